// TF_OrdemVendaExportacaoDetalheContainer: what a showing sets up, the
// stuffing-type, exchange and product-button rules, and the editor's save,
// exit and close.
#include "export_shipment/container_editor.h"

#include "platform/core/exceptions.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

namespace {

// FormClose shows this text and then cancels the close.
constexpr const char* kIndirectExportWithoutNotes =
    "Este Container está marcado como Exportação Indireta e não foi informado nenhuma Nota de Entrada! Por favor, "
    "verifique!";

// Null and the text "0" both count as having no note: "0" gives false, "12" gives true.
bool NotNullNorZeroText(const db::Field& field) { return !field.isNull() && field.asString() != "0"; }

}  // namespace

// ---- helpers ----------------------------------------------------------------------------------

foundation::ContainerEditorHost& TF_OrdemVendaExportacaoDetalheContainer::host() const {
    // Callers get a reference and need no null test of their own, because an editor without a host
    // ends here with an exception.
    if (!host_) throw Exception("O editor de container não está ligado a uma Ordem de Venda");
    return *host_;
}

db::Query& TF_OrdemVendaExportacaoDetalheContainer::container() const {
    if (!MainTable) throw Exception("O editor de container não tem container");
    return *MainTable;
}

int TF_OrdemVendaExportacaoDetalheContainer::parameter(const char* column) const {
    // No host, closed or empty parameters and a null column all read as 0, so a caller cannot tell
    // an unset parameter from a stored 0. A rule tested with == 1 is thus off by default, while
    // one tested with == 0 holds by default.
    if (!host_) return 0;
    db::Query& parameters = host_->exportParameters();
    if (!parameters.active() || parameters.isEmpty()) return 0;
    const db::Field& field = parameters.fieldByName(column);
    return field.isNull() ? 0 : field.asInteger();
}

Variant TF_OrdemVendaExportacaoDetalheContainer::containerId() const {
    return container().fieldByName("ID_CONTAINER").value();
}

bool TF_OrdemVendaExportacaoDetalheContainer::containerEditing() const {
    // Answers false when there is no MainTable, where container() would throw.
    return MainTable && MainTable->isEditing();
}

void TF_OrdemVendaExportacaoDetalheContainer::saveContainerAndEdit() {
    // Altera is reached only if Grava returns; an exception from the save leaves before the
    // container goes back into edit.
    Grava();
    Altera();
}

void TF_OrdemVendaExportacaoDetalheContainer::reopenList(db::Query& list) {
    // The list's statement must have an id_container parameter. Closing first makes open() run the
    // statement again for the current container. The id is read after the close, so if container()
    // throws, the list stays closed.
    list.close();
    list.paramByName("id_container").setValue(containerId());
    list.open();
}

void TF_OrdemVendaExportacaoDetalheContainer::setEditable(ui::Control& control, bool editable) {
    control.setEnabled(editable);
    control.setColor(editable ? ui::Color::Window : ui::Color::BtnFace);
}

void TF_OrdemVendaExportacaoDetalheContainer::writeChoice(ui::DBRadioGroup& choice, const char* field) {
    // An index below 0 means that no option is chosen; the stored value is then left as it is.
    if (!MainTable || !MainTable->isEditing() || choice.itemIndex() < 0) return;
    db::Field& stored = MainTable->fieldByName(field);
    // Writing only a different value keeps a click on the option already stored from touching the
    // row.
    if (stored.asString() != choice.value()) stored.setAsString(choice.value());
}

// ---- showing -----------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheContainer::FormShow(Component* Sender) {
    // The base form's showing runs first. container() and host() below throw when their object is
    // absent, so the rest of the method can use both without tests.
    foundation::TF_DetailGrid5::FormShow(Sender);
    db::Query& row = container();
    db::Query& parameters = host().exportParameters();
    // The parameters belong to the host and are fetched only while closed. The fetch may still
    // leave them closed or empty, which is why the blocks below test again before reading a
    // column.
    if (!parameters.active()) host().buscaParametrosExp();

    reopenList(Q_ExportIndireta);
    enableIndirectExport(row.fieldByName("EXPORTACAO_INDIRETA").asInteger() == 1);

    openContainerProducts(containerId());
    // The repair gives ids to product rows that have none. Until then the grid's update and delete
    // statements, which look for ID_CONTAINER_PRODUTO, cannot find those rows.
    corrigeProdutosSemId();
    reopenList(Q_ContainerCertificado);

    // Edit masks of the parameters.
    if (parameters.active() && !parameters.isEmpty()) {
        // An empty mask parameter leaves the field with the edit mask it already has.
        const std::string certificateMask = parameters.fieldByName("MASCARA_CERTIFICADO_SANITARIO").asString();
        if (!certificateMask.empty()) Q_ContainerCertificado.fieldByName("NUMERO").editMask = certificateMask;
        const std::string containerMask = parameters.fieldByName("MASCARA_NUMERO_CONTAINER").asString();
        if (!containerMask.empty()) row.fieldByName("NUMERO_CONTAINER").editMask = containerMask;
    }

    if (row.state() == db::DatasetState::Edit) {
        // Any stored type but "L" opens the five controls and loads the host's count list for this
        // container. aplicaTipoEstufagem() below sets the same controls again, from the radio
        // group instead of the stored code.
        const bool thirdParty = row.fieldByName("TIPO_ESTUFAGEM").asString() != "L";
        for (ui::Control* control : {static_cast<ui::Control*>(&DBEdit2), static_cast<ui::Control*>(&DBEdit4),
                                     static_cast<ui::Control*>(&DBEdit5), static_cast<ui::Control*>(&SpeedButton1),
                                     static_cast<ui::Control*>(&SpeedButton2)})
            setEditable(*control, thirdParty);
        if (thirdParty) reopenList(host().containerProductCount());
    }

    ui::BandedTableView& view = DBTVContainerProdutoDetalhe;
    if (parameters.active() && !parameters.isEmpty()) {
        // The FOB base swaps two views of the price: with the parameter at 1 the freight label and
        // DBEdit9 disappear and the four FOB and freight columns appear; with 0 or null it is the
        // reverse.
        const bool fobBase = parameter("UTILIZA_VALOR_BASE_FOB") == 1;
        lblFrete.setVisible(!fobBase);
        DBEdit9.setVisible(!fobBase);
        // A column's component name is the view's name followed by the field name, as in
        // DBTVContainerProdutoDetalheVALOR_FRETE. The result of findColumn is used at once, so a
        // renamed column must be renamed here too.
        for (const char* column : {"VALOR_UNITARIO_FOB", "VALOR_TOTAL_FOB", "VALOR_FRETE", "VALOR_TOTAL_FOB_TRANSFERENCIA"})
            view.findColumn(std::string("DBTVContainerProdutoDetalhe") + column)->setVisible(fobBase);
        view.findColumn("DBTVContainerProdutoDetalheVALOR")->setVisible(true);
        view.findColumn("DBTVContainerProdutoDetalheSEQUENCIA_EMBARQUE")
            ->setVisible(parameters.fieldByName("TIPO_TRANSFERENCIA").asString() == "F");
        reopenList(Q_ShipingMarks);
    }

    // This date can be changed only while the container has no NUMERO_NOTA; here a stored "0"
    // counts as a number.
    setEditable(cxDBDateEdit1, row.fieldByName("NUMERO_NOTA").isNull());

    // The quantity column before the stuffing-type rule sets it again.
    const std::string stuffing = row.fieldByName("TIPO_ESTUFAGEM").asString();
    // With note "12" the column shows for every type except "T"; with a null or "0" note it shows
    // only for "L".
    view.findColumn("DBTVContainerProdutoDetalheQUANTIDADE")
        ->setVisible(NotNullNorZeroText(row.fieldByName("NUMERO_NOTA")) ? stuffing != "T" : stuffing == "L");
    fitProductBands();
    aplicaTipoEstufagem();
    aplicaRegraBotoesProduto();

    // Exchange, first pass.
    const bool negotiated = row.fieldByName("CAMBIO").asString() == "N";
    // A container whose exchange is not "N" has both fields locked. For "N", a missing release
    // date opens them without asking for the order, and after release the order's situation
    // decides.
    if (!negotiated) {
        setEditable(cxDBDateEdit2, false);
        setEditable(DBEdit8, false);
    } else if (row.fieldByName("DATA_LIBERACAO_EXPEDICAO").isNull()) {
        setEditable(cxDBDateEdit2, true);
        setEditable(DBEdit8, true);
    } else {
        // This is the only branch that also sets DBCheckBox2, DBEdit9 and DBEdit14; the second
        // pass leaves those three alone.
        const bool open = !exchangeRowInvoiced();
        for (ui::Control* control : {static_cast<ui::Control*>(&cxDBDateEdit2), static_cast<ui::Control*>(&DBEdit8),
                                     static_cast<ui::Control*>(&DBCheckBox2), static_cast<ui::Control*>(&DBEdit9),
                                     static_cast<ui::Control*>(&DBEdit14)})
            setEditable(*control, open);
    }

    // Freight caption by the invoice's transport mode; another mode keeps it.
    const std::string mode = row.fieldByName("MODO_TRANSPORTE").asString();
    if (mode == "M") lblFreteCompanhia.setCaption("Frete Marítimo");
    else if (mode == "A") lblFreteCompanhia.setCaption("Frete Aéreo");
    else if (mode == "R") lblFreteCompanhia.setCaption("Frete Terrestre");

    // The freight payable title.
    const db::Field& freight = row.fieldByName("FRETE_COMPANHIA");
    // Null, zero and negative freight all hide the title fields, and the title is then not looked
    // up.
    const bool hasFreight = !freight.isNull() && freight.asFloat() > 0;
    for (ui::Control* control : {static_cast<ui::Control*>(&lblTituloPagar), static_cast<ui::Control*>(&lblVencimento),
                                 static_cast<ui::Control*>(&DBText3), static_cast<ui::Control*>(&DBText4)})
        control->setVisible(hasFreight);
    if (hasFreight) {
        reopenList(Q_TituloPagar);
        // The title's number and due date are copied only into a row being edited. With no title
        // found, the row keeps the values it had.
        if (!Q_TituloPagar.isEmpty() && row.isEditing()) {
            row.fieldByName("NUMERO_TITULO").setValue(Q_TituloPagar.fieldByName("NUMERO_TITULO").value());
            row.fieldByName("DATA_VENCIMENTO").setValue(Q_TituloPagar.fieldByName("DATA_VENCIMENTO").value());
        }
    }

    // Exchange, second pass: the choice itself follows the shipping order.
    rgCambio.setEnabled(!exchangeRowInvoiced());
    aplicaCambio();

    view.findColumn("DBTVContainerProdutoDetalheLOCAL_EXPEDICAO")
        ->setVisible(row.fieldByName("DESC_TIPO_ESTUFAGEM").asString() == "Ambos");
    // This list has no id_container parameter, so it is reopened directly and not through
    // reopenList().
    Q_DescricaoLocal.close();
    Q_DescricaoLocal.open();
    // The bands are fitted a second time because the stuffing-type rule and the line above may
    // have shown or hidden columns since the first.
    fitProductBands();

    if (!row.fieldByName("SEQUENCIAL_PEDIDO").isNull()) {
        b_adiciona.setEnabled(false);
        b_exclui.setEnabled(false);
    }
}

bool TF_OrdemVendaExportacaoDetalheContainer::exchangeRowInvoiced() {
    // The order is read afresh on each call, so the answer follows its present situation. A
    // container without an order yields no row and counts as not invoiced.
    reopenList(Q_Consulta_Pedido);
    return !Q_Consulta_Pedido.isEmpty() && Q_Consulta_Pedido.fieldByName("SITUACAO").asString() == "F";
}

// ---- rules ----------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheContainer::showQuantityColumn() {
    const db::Query& row = container();
    const int choice = rgTipoEstufagem.itemIndex();
    const bool local = choice == 0;
    ui::GridColumn& quantity = *DBTVContainerProdutoDetalhe.findColumn("DBTVContainerProdutoDetalheQUANTIDADE");
    // With a note, only indexes 1 and 2 hide the column, so it stays visible when nothing is
    // chosen (-1). Without a note only index 0 shows it, and -1 hides it.
    if (NotNullNorZeroText(row.fieldByName("NUMERO_NOTA"))) quantity.setVisible(choice != 1 && choice != 2);
    else quantity.setVisible(local);
}

void TF_OrdemVendaExportacaoDetalheContainer::aplicaTipoEstufagem() {
    db::Query& row = container();
    const bool local = rgTipoEstufagem.itemIndex() == 0;
    for (ui::Control* control : {static_cast<ui::Control*>(&DBEdit2), static_cast<ui::Control*>(&DBEdit4),
                                 static_cast<ui::Control*>(&DBEdit5), static_cast<ui::Control*>(&SpeedButton1),
                                 static_cast<ui::Control*>(&SpeedButton2)})
        setEditable(*control, !local);
    if (!local) reopenList(host().containerProductCount());
    // The text goes into the row before the place column's visibility is read from it below. Index
    // 2 writes "Ambos" and shows the column. A row not being edited keeps its stored text, and
    // that text decides.
    if (row.isEditing())
        row.fieldByName("DESC_TIPO_ESTUFAGEM")
            .setAsString(local ? "Local" : rgTipoEstufagem.itemIndex() == 1 ? "Armazem" : "Ambos");
    showQuantityColumn();
    DBTVContainerProdutoDetalhe.findColumn("DBTVContainerProdutoDetalheLOCAL_EXPEDICAO")
        ->setVisible(row.fieldByName("DESC_TIPO_ESTUFAGEM").asString() == "Ambos");
}

void TF_OrdemVendaExportacaoDetalheContainer::aplicaCambio() {
    const db::Query& row = container();
    bool editable = false;
    // The order query runs only for an "N" container that already has a release date; the first
    // two branches settle the rest without it.
    if (rgCambio.value() != "N") editable = false;
    else if (row.fieldByName("DATA_LIBERACAO_EXPEDICAO").isNull()) editable = true;
    else editable = !exchangeRowInvoiced();
    setEditable(cxDBDateEdit2, editable);
    setEditable(DBEdit8, editable);
}

void TF_OrdemVendaExportacaoDetalheContainer::aplicaRegraBotoesProduto() {
    const db::Query& row = container();
    // An external integration that may not change containers keeps them off.
    const bool integrationLocked =
        parameter("UTILIZA_INTEGRACAO_ZOZU") == 1 && parameter("ZOZU_PERMITE_EDITAR_CONTAINER") == 0;
    // Both note fields must be null for products to be added or removed. A null permission reads
    // as 0, so an active integration locks the buttons unless the permission is set.
    const bool noNotes = row.fieldByName("NUMERO_NOTA").isNull() && row.fieldByName("NOTA_SAIDA").isNull();
    b_adiciona.setEnabled(noNotes && !integrationLocked);
    b_exclui.setEnabled(noNotes && !integrationLocked);
    // A container already tied to an order keeps both buttons off, whatever the notes and the
    // integration say.
    if (!row.fieldByName("SEQUENCIAL_PEDIDO").isNull()) {
        b_adiciona.setEnabled(false);
        b_exclui.setEnabled(false);
    }
}

void TF_OrdemVendaExportacaoDetalheContainer::rgTipoEstufagemClick(Component*) {
    // A click event can arrive before the container is open; the rules below need its row.
    if (!MainTable || !MainTable->active()) return;
    // The choice is in the row before the rule writes its text beside it.
    writeChoice(rgTipoEstufagem, "TIPO_ESTUFAGEM");
    aplicaTipoEstufagem();
}

void TF_OrdemVendaExportacaoDetalheContainer::rgCambioClick(Component*) {
    if (!MainTable || !MainTable->active()) return;
    writeChoice(rgCambio, "CAMBIO");
    aplicaCambio();
}

// ---- save, exit, close ------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheContainer::B_GravaClick(Component* Sender) {
    // Focus moves before anything is posted, so a control that stores its text on losing focus has
    // done so by then. The marks are posted next, ahead of the base save.
    if (DBEdit1.canFocus()) DBEdit1.setFocus();
    if (Q_ShipingMarks.isEditing()) Q_ShipingMarks.post();
    foundation::TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_OrdemVendaExportacaoDetalheContainer::B_SairClick(Component* Sender) {
    // The check precedes the base exit, so an exception from it keeps the editor open.
    host().validaCambio(container());
    foundation::TF_DetailGrid5::B_SairClick(Sender);
}

void TF_OrdemVendaExportacaoDetalheContainer::FormClose(Component* Sender, ui::CloseAction& Action) {
    foundation::TF_DetailGrid5::FormClose(Sender, Action);
    // The base class decides first, and a close it has already refused gets no second message.
    if (Action == ui::CloseAction::None || !MainTable || !MainTable->active()) return;
    const db::Field& indirect = MainTable->fieldByName("EXPORTACAO_INDIRETA");
    // Only a flag of 1 with an open but empty list cancels the close. A null flag, or a list that
    // is not open, lets it go on.
    if (!indirect.isNull() && indirect.asInteger() == 1 && Q_ExportIndireta.active() && Q_ExportIndireta.isEmpty()) {
        ui::messageDlg(kIndirectExportWithoutNotes, ui::MessageKind::Error);
        Action = ui::CloseAction::None;
    }
}

}  // namespace quelm::export_shipment
