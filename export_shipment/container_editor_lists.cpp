// TF_OrdemVendaExportacaoDetalheContainer: the lookups of the header and
// the indirect export, the certificates, entry notes and shipping marks of
// the container (each post and delete written at once), the "Expedir"
// choice of the products and the handlers' bindings.
#include <functional>
#include <string>
#include <vector>

#include "export_shipment/container_editor.h"
#include "export_shipment/container_editor_statements.h"
#include "foundation/data_base_query.h"
#include "foundation/global_routines.h"
#include "foundation/search/bound_search.h"
#include "platform/core/exceptions.h"
#include "platform/db/custom_connection.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

namespace {

// Ties the editor's edits, buttons and grids to the container row and to three child lists that
// carry its ID_CONTAINER. declareLists has to come before bindHandlers, which looks up grid
// columns by name. A search button writes the chosen code into the row and then calls the edit's
// exit handler, so typed and searched codes go through the same check. The add buttons save a new
// container before they append, because child rows are written as soon as they are posted.
// Defaults and keys are set in the datasets' insert events, not in the buttons.
constexpr const char* kInactiveCarrier =
    "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ";
constexpr const char* kInactiveSupplier =
    "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
constexpr const char* kSupplierMissing = "Fornecedor não informado! Por favor, verifique! ";
constexpr const char* kShippingMarkMissing = "Informe o Shiping! ";
constexpr const char* kDeleteQuestion = "Deseja excluir registro?";
constexpr const char* kNewItemRow = "Clique aqui para incluir um novo Registro";

// Zero counts as no code: with 0 in the carrier field the name is still looked up, but the check
// for an inactive party is skipped.
bool GivenCode(const Variant& code) { return !code.isNullOrEmpty() && code.toDouble() != 0; }

// Writes a sub-list's posted or deleted row at once.
void WriteAtOnce(db::Dataset& list) { list.applyAndCommitUpdates(); }

}  // namespace

// ---- declarations ------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheContainer::declareLists() {
    struct Column {
        ui::TableView& view;
        const char* field;
        const char* caption;
        int width;
    };
    const Column columns[] = {
        {DBTVCertificado, "DESCRICAO_TIPO", "Tipo", 120},
        {DBTVCertificado, "NUMERO", "Número", 200},
        {DBTVNotas, "CODIGO_CLIENTE_FORNECEDOR", "Código", 70},
        {DBTVNotas, "NOME_CLIENTE_FORNECEDOR", "Fornecedor", 250},
        {DBTVNotas, "ESPECIE", "Espécie", 60},
        {DBTVNotas, "SERIE", "Série", 50},
        {DBTVNotas, "NOTA_ENTRADA", "Documento", 80},
        {DBTVNotas, "DATA_ENTRADA", "Data Entrada", 90},
        {DBTVShiping, "SHIPING_MARK", "Shipping Marks", 400},
    };
    // The component name is the view's name plus the field, so DBTVCertificado with NUMERO gives
    // DBTVCertificadoNUMERO. The findColumn calls here and in bindHandlers rely on that pattern;
    // renaming a field in the table above means changing them too.
    for (const Column& column : columns)
        column.view.addColumn(*this, column.view.name() + column.field, column.field, column.caption, column.width);
    DBTVCertificado.setDataSource(&DS_ContainerCertificado);
    grdCertificado.addLevel(*this, "grdCertificadoLevel1", DBTVCertificado);
    // The type is filled in by code when a row is inserted, so the user is kept from typing over
    // it.
    DBTVCertificado.findColumn("DBTVCertificadoDESCRICAO_TIPO")->setReadOnly(true);
    // A certificate can also be started in the grid itself, without the add button.
    DBTVCertificado.setNewItemRow(true, kNewItemRow);
    DBTVNotas.setDataSource(&DS_ExportIndireta);
    grdNotas.addLevel(*this, "grdNotasLevel1", DBTVNotas);
    // Notes are picked through a search and removed through the button that asks first, so the
    // grid is for display.
    DBTVNotas.setEditing(false);
    DBTVNotas.setInserting(false);
    DBTVNotas.setDeleting(false);
    DBTVShiping.setDataSource(&DS_ShipingMarks);
    grdShiping.addLevel(*this, "grdShipingLevel1", DBTVShiping);
    DBTVShiping.setNewItemRow(true, kNewItemRow);

    // Each list's menu: add and delete as its buttons, no change.
    struct Menu {
        ui::PopupMenu& menu;
        ui::GridControl& grid;
        // Placed after the verb despite its name: "Nota" gives AdicionaNota, ModificaNota and
        // ExcluiNota.
        const char* prefix;
        ui::SpeedButton& add;
        ui::SpeedButton& remove;
    };
    const Menu menus[] = {
        {PopupMenuCertificado, grdCertificado, "Certificado", btnAdicionaCertificado, btnExcluiCertificado},
        {PopupMenuNotas, grdNotas, "Nota", btnAdicionaNota, btnExcluiNota},
        {PopupMenuShiping, grdShiping, "Shiping", btnAdicionaShiping, btnExcluiShiping},
    };
    for (const Menu& each : menus) {
        const std::string prefix = each.prefix;
        // The menu handlers outlive this loop and its table. They capture the button behind the
        // reference, which belongs to the form, and not the table entry.
        ui::SpeedButton& add = each.add;
        ui::SpeedButton& remove = each.remove;
        each.menu.addItem(*this, "Adiciona" + prefix, "&Adiciona", "Ins").onClick = [&add](Component*) { add.click(); };
        ui::MenuItem& change = each.menu.addItem(*this, "Modifica" + prefix, "&Modifica");
        // Hidden as well as disabled, because enableIndirectExport enables the visible items of
        // the notes menu and would otherwise bring this one back.
        change.setVisible(false);
        change.setEnabled(false);
        each.menu.addItem(*this, "Exclui" + prefix, "&Exclui", "Ctrl+Del").onClick = [&remove](Component*) {
            remove.click();
        };
        each.grid.setPopupMenu(&each.menu);
    }
}

// The certificate columns and the product column LOCAL_EXPEDICAO must exist by now, as handlers
// are assigned through the pointers findColumn returns.
void TF_OrdemVendaExportacaoDetalheContainer::bindHandlers() {
    onClose = [this](Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
    rgTipoEstufagem.onClick = [this](Component* sender) { rgTipoEstufagemClick(sender); };
    rgCambio.onClick = [this](Component* sender) { rgCambioClick(sender); };
    // The lookup family: F3 in the code edit clicks its button while it is enabled.
    auto f3 = [](ui::SpeedButton& button) {
        // The enabled test keeps F3 in step with the mouse: while the indirect export is off,
        // SpeedButton3 is disabled and F3 in DBEdit11 does nothing.
        return [&button](Component*, ui::Key& key, ui::ShiftState) {
            if (key == ui::keys::F3 && button.enabled()) button.click();
        };
    };
    SpeedButton1.onClick = [this](Component* sender) { SpeedButton1Click(sender); };
    DBEdit2.onKeyDown = f3(SpeedButton1);
    DBEdit2.onExit = [this](Component* sender) { DBEdit2Exit(sender); };
    SpeedButton2.onClick = [this](Component* sender) { SpeedButton2Click(sender); };
    DBEdit4.onKeyDown = f3(SpeedButton2);
    DBEdit4.onExit = [this](Component* sender) { DBEdit4Exit(sender); };
    SpeedButton3.onClick = [this](Component* sender) { SpeedButton3Click(sender); };
    DBEdit11.onKeyDown = f3(SpeedButton3);
    DBEdit11.onExit = [this](Component* sender) { DBEdit11Exit(sender); };
    btnAdicionaCertificado.onClick = [this](Component* sender) { btnAdicionaCertificadoClick(sender); };
    btnExcluiCertificado.onClick = [this](Component* sender) { btnExcluiCertificadoClick(sender); };
    DBCheckBox3.onClick = [this](Component* sender) { DBCheckBox3Click(sender); };
    btnAdicionaNota.onClick = [this](Component* sender) { btnAdicionaNotaClick(sender); };
    btnExcluiNota.onClick = [this](Component* sender) { btnExcluiNotaClick(sender); };
    btnAdicionaShiping.onClick = [this](Component* sender) { btnAdicionaShipingClick(sender); };
    btnExcluiShiping.onClick = [this](Component* sender) { btnExcluiShipingClick(sender); };
    Adiciona1.onClick = [this](Component* sender) { Adiciona1Click(sender); };
    Exclui1.onClick = [this](Component* sender) { Exclui1Click(sender); };

    // Certificates: always sanitary.
    Q_ContainerCertificado.afterInsert = [this](db::Dataset& row) {
        // Runs for rows started by the button and by the grid's new item row alike, so both get
        // their key and container before the user types.
        row.fieldByName("ID_CONTAINER_CERTIFICADO")
            .setValue(Variant(foundation::GetSequencia("QUELM_VEN.SQ_CONTAINER_CERTIFICADO")));
        row.fieldByName("ID_CONTAINER").setValue(containerId());
        // TIPO holds the code and DESCRICAO_TIPO the text shown for it. They are set as a pair,
        // and the text is repeated in the sanitary handler below; a change to one needs the
        // others.
        row.fieldByName("TIPO").setAsString("SA");
        row.fieldByName("DESCRICAO_TIPO").setAsString("Sanitário");
    };
    Q_ExportIndireta.afterInsert = [this](db::Dataset& row) {
        row.fieldByName("ID_CONTAINER_EXPORT_INDIRETA")
            .setValue(Variant(foundation::GetSequencia("quelm_ven.sq_container_export_indireta")));
        row.fieldByName("ID_CONTAINER").setValue(containerId());
    };
    Q_ShipingMarks.afterInsert = [this](db::Dataset& row) {
        row.fieldByName("ID_CONTAINER_SHIPING").setValue(Variant(foundation::GetSequencia("QUELM_VEN.SQ_CONTAINER_SHIPING")));
        row.fieldByName("ID_CONTAINER").setValue(containerId());
    };
    // Runs before the row is posted, so Abort keeps a missing mark from reaching afterPost and the
    // database. The message comes first because Abort itself shows nothing.
    Q_ShipingMarks.beforePost = [](db::Dataset& row) {
        if (row.fieldByName("SHIPING_MARK").asString().empty()) {
            ui::messageDlg(kShippingMarkMissing, ui::MessageKind::Error);
            Abort();
        }
    };
    // The entry notes are left out of this loop because their handlers must also refresh the
    // supplier controls after writing.
    for (db::Query* list : {&Q_ContainerCertificado, &Q_ShipingMarks}) {
        list->afterPost = WriteAtOnce;
        list->afterDelete = WriteAtOnce;
    }
    Q_ExportIndireta.afterPost = [this](db::Dataset& list) {
        WriteAtOnce(list);
        followNotesSupplierRule();
    };
    Q_ExportIndireta.afterDelete = [this](db::Dataset& list) {
        WriteAtOnce(list);
        followNotesSupplierRule();
    };
    // Clicking or validating a cell shows the certificate's type again.
    auto sanitary = [this] {
        // A field can be set only while its row is being edited, so a click on a row that is
        // merely being viewed changes nothing.
        if (Q_ContainerCertificado.active() && Q_ContainerCertificado.isEditing())
            Q_ContainerCertificado.fieldByName("DESCRICAO_TIPO").setAsString("Sanitário");
    };
    DBTVCertificado.onCellClick = [sanitary](Component*, ui::GridColumn&) { sanitary(); };
    DBTVNotas.onCellClick = [sanitary](Component*, ui::GridColumn&) { sanitary(); };
    DBTVCertificado.findColumn("DBTVCertificadoNUMERO")->onValidate =
        [sanitary](Component*, std::string&, std::string&, bool&) { sanitary(); };

    // "Expedir": the choice is posted at once (the product rules write it).
    DBTVContainerProdutoDetalhe.findColumn("DBTVContainerProdutoDetalheLOCAL_EXPEDICAO")->onChange =
        [this](Component*) {
            if (Q_ContainerProduto.isEditing()) Q_ContainerProduto.post();
        };
}

// ---- lookups -----------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheContainer::lookupExit(const char* codeField, const char* descriptionField,
                                                         const char* table, const char* column, const char* key,
                                                         const char* inactiveMessage) {
    // The edit can lose focus before the editor has been given an open row; there is then nothing
    // to look up.
    if (!MainTable || !MainTable->active()) return;
    db::Query& row = *MainTable;
    const Variant code = row.fieldByName(codeField).value();
    if (code.isNullOrEmpty()) return;
    const Variant description = foundation::BuscaValor(table, column, key, "", code);
    // Leaving the edit with a code in it puts the row in edit mode even if the code is unchanged,
    // since the description is written each time.
    if (!row.isEditing()) row.edit();
    row.fieldByName(descriptionField).setValue(description);
    // Three cases end here without a check: the caller gave no message, as for the warehouse, the
    // code is zero, or no description was found for it.
    if (!inactiveMessage || !GivenCode(code) || description.isNullOrEmpty()) return;
    // A party registered without an entity cannot be shown active.
    const Variant entity = foundation::BuscaValor(table, "ID_ENTIDADE", key, "", code);
    // Only a result of exactly 1 passes. A missing entity is refused without asking EntidadeAtiva,
    // as there is no number to pass. By now the code and description are already in the row, and
    // Abort does not take them back.
    if (entity.isNullOrEmpty() || foundation::EntidadeAtiva(entity.toDouble()) != 1) {
        ui::messageDlg(inactiveMessage, ui::MessageKind::Error);
        Abort();
    }
}

void TF_OrdemVendaExportacaoDetalheContainer::DBEdit2Exit(Component*) {
    // The null message switches the activity check off, so leaving this edit only fills in the
    // warehouse's name.
    lookupExit("ID_ARMAZEM_EXPORTACAO", "DESCRICAO_ARMAZEM", "QUELM_VEN.ARMAZEM_EXPORTACAO", "NOME",
               "ID_ARMAZEM_EXPORTACAO", nullptr);
}

void TF_OrdemVendaExportacaoDetalheContainer::DBEdit4Exit(Component*) {
    lookupExit("SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA", "QUELM_VEN.TRANSPORTADORA", "RAZAO_SOCIAL",
               "SEQUENCIAL_TRANSPORTADORA", kInactiveCarrier);
}

void TF_OrdemVendaExportacaoDetalheContainer::DBEdit11Exit(Component*) {
    // The row's field is CODIGO_FORNECEDOR_IND while the supplier table's key is
    // CODIGO_FORNECEDOR, which is why lookupExit takes the two names separately.
    lookupExit("CODIGO_FORNECEDOR_IND", "RAZAO_FORNECEDOR_IND", "QUELM_MAT.FORNECEDOR", "RAZAO_SOCIAL",
               "CODIGO_FORNECEDOR", kInactiveSupplier);
}

namespace {

// Searches, writes the chosen code into the row and runs the edit's exit
// handler with the focus in the edit (a refusal keeps it there).
void SearchInto(db::Query& row, const char* field, const std::string& sql, ui::DBEdit& edit,
                const std::function<void()>& exit) {
    if (edit.canFocus()) edit.setFocus();
    const Variant chosen = foundation::OpenBoundSearch5(sql);
    // A search closed without a choice leaves the row as it was, without even putting it in edit
    // mode.
    if (chosen.isNullOrEmpty()) return;
    if (!row.isEditing()) row.edit();
    row.fieldByName(field).setValue(chosen);
    // Called by hand because the focus is still in the edit, so its own exit event has not fired
    // for the new code. It comes last, after the code is in the row, since the handler reads it
    // from there and may end in Abort.
    exit();
}

}  // namespace

void TF_OrdemVendaExportacaoDetalheContainer::SpeedButton1Click(Component* Sender) {
    // Capturing by reference is sound here because SearchInto calls the handler before it returns
    // and does not keep it.
    SearchInto(container(), "ID_ARMAZEM_EXPORTACAO", WarehouseSearchSql(), DBEdit2, [&] { DBEdit2Exit(Sender); });
}

void TF_OrdemVendaExportacaoDetalheContainer::SpeedButton2Click(Component* Sender) {
    SearchInto(container(), "SEQUENCIAL_TRANSPORTADORA", CarrierSearchSql(), DBEdit4, [&] { DBEdit4Exit(Sender); });
}

void TF_OrdemVendaExportacaoDetalheContainer::SpeedButton3Click(Component* Sender) {
    SearchInto(container(), "CODIGO_FORNECEDOR_IND", SupplierSearchSql(), DBEdit11, [&] { DBEdit11Exit(Sender); });
}

// ---- certificates and shipping marks ------------------------------------------------------------

bool TF_OrdemVendaExportacaoDetalheContainer::askDelete() {
    // Anything but Yes, such as closing the dialog, counts as a refusal.
    return ui::messageDlg(kDeleteQuestion, ui::MessageKind::Confirmation,
                          {ui::MessageButton::Yes, ui::MessageButton::No}) == ui::ModalResult::Yes;
}

void TF_OrdemVendaExportacaoDetalheContainer::btnAdicionaCertificadoClick(Component*) {
    // A certificate is written with the container's key as soon as it is posted, so a container
    // still being inserted has to be stored first. One that is merely being edited is already
    // stored and is left alone.
    if (container().state() == db::DatasetState::Insert) saveContainerAndEdit();
    if (grdCertificado.canFocus()) grdCertificado.setFocus();
    // Starts the row only; its defaults come from afterInsert, and it is written when the grid
    // posts it.
    Q_ContainerCertificado.append();
}

void TF_OrdemVendaExportacaoDetalheContainer::btnExcluiCertificadoClick(Component*) {
    // An empty list stops here unless a row is being entered: a first certificate not yet posted
    // can still be removed.
    if (Q_ContainerCertificado.isEmpty() && !Q_ContainerCertificado.isEditing()) return;
    if (askDelete()) Q_ContainerCertificado.deleteRecord();
}

void TF_OrdemVendaExportacaoDetalheContainer::btnAdicionaShipingClick(Component*) {
    // As with certificates, the mark needs a stored container to refer to.
    if (container().state() == db::DatasetState::Insert) saveContainerAndEdit();
    if (grdShiping.canFocus()) grdShiping.setFocus();
    Q_ShipingMarks.append();
}

void TF_OrdemVendaExportacaoDetalheContainer::btnExcluiShipingClick(Component*) {
    // A mark still being typed may be dropped even when the list counts as empty.
    if (Q_ShipingMarks.isEmpty() && !Q_ShipingMarks.isEditing()) return;
    if (askDelete()) Q_ShipingMarks.deleteRecord();
}

// ---- indirect export --------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheContainer::enableIndirectExport(bool enabled) {
    GroupBox2.setEnabled(enabled);
    SpeedButton3.setEnabled(enabled);
    setEditable(DBEdit11, enabled);
    btnAdicionaNota.setEnabled(enabled);
    btnExcluiNota.setEnabled(enabled);
    // The visibility test passes over the hidden Modifica item, which stays disabled whatever is
    // asked for.
    for (ui::MenuItem* item : PopupMenuNotas.allItems())
        if (item->visible()) item->setEnabled(enabled);
}

void TF_OrdemVendaExportacaoDetalheContainer::followNotesSupplierRule() {
    // Read from the list as it stands, so it must run after a post, delete or reopening. With one
    // note left, deleting it makes withNotes false and closes the supplier edit and its search
    // button.
    const bool withNotes = !Q_ExportIndireta.isEmpty();
    SpeedButton3.setEnabled(withNotes);
    setEditable(DBEdit11, withNotes);
}

void TF_OrdemVendaExportacaoDetalheContainer::DBCheckBox3Click(Component*) {
    // Clicks raised before the form is shown, or with no open row, must not clear fields or delete
    // notes.
    if (!visible() || !MainTable || !MainTable->active()) return;
    if (DBCheckBox3.checked()) {
        // Ticking only opens the controls; nothing is saved or deleted until the user goes on.
        enableIndirectExport(true);
        return;
    }
    db::Query& row = container();
    if (!row.isEditing()) row.edit();
    // The order matters: values are saved and put back by position, so before[1] belongs to
    // CODIGO_FORNECEDOR_IND.
    const char* const cleared[] = {"EXPORTACAO_INDIRETA", "CODIGO_FORNECEDOR_IND", "RAZAO_FORNECEDOR_IND"};
    std::vector<Variant> before;
    for (const char* field : cleared) before.push_back(row.fieldByName(field).value());
    row.fieldByName("EXPORTACAO_INDIRETA").setAsInteger(0);
    row.fieldByName("CODIGO_FORNECEDOR_IND").clear();
    row.fieldByName("RAZAO_FORNECEDOR_IND").clear();
    // The container's save and the deletion of its notes are one unit.
    db::CustomConnection* database = row.connection();
    if (!database) throw EDatabaseError(row.name() + ": Missing Database property");
    // Only a transaction begun here is rolled back here; one that was already open is left to
    // whoever began it.
    const bool own = !database->inTransaction();
    if (own) database->startTransaction();
    try {
        foundation::ExecDataBaseStatement(IndirectExportNotesDeleteSql(), {{"id_container", containerId()}});
        Grava();
    } catch (...) {
        // Checked again because the step that failed may already have ended the transaction.
        if (own && database->inTransaction()) database->rollback();
        // Nothing was written: the row shows what it held again.
        if (row.isEditing())
            for (size_t i = 0; i < before.size(); ++i) row.fieldByName(cleared[i]).setValue(before[i]);
        // Passing the error on skips the lines below, so the indirect export controls stay
        // enabled, matching the restored row.
        throw;
    }
    Altera();
    // The notes were deleted by a statement and not through this list, so it still holds them
    // until it is opened again.
    reopenList(Q_ExportIndireta);
    enableIndirectExport(false);
}

void TF_OrdemVendaExportacaoDetalheContainer::btnAdicionaNotaClick(Component*) {
    // Wider than for certificates: pending edits of an existing container are saved too, so the
    // supplier used below is the stored one.
    if (containerEditing()) saveContainerAndEdit();
    const Variant supplier = container().fieldByName("CODIGO_FORNECEDOR_IND").value();
    if (supplier.isNullOrEmpty()) {
        ui::messageDlg(kSupplierMissing, ui::MessageKind::Error);
        return;
    }
    // The search is bound to this supplier and this container, so both values are read after the
    // save above.
    const Variant chosen = foundation::OpenBoundSearch5(
        CandidateEntryNotesSql(),
        {{"codigo_fornecedor", Variant(supplier.toDouble())}, {"id_container", Variant(containerId().toDouble())}}, 5,
        3);
    if (chosen.isNullOrEmpty()) return;
    // The append fires afterInsert, which sets the key and ID_CONTAINER; the chosen note is added
    // next, and the post then writes the row through afterPost.
    Q_ExportIndireta.append();
    Q_ExportIndireta.fieldByName("SEQUENCIAL_NOTA_ENTRADA").setValue(chosen);
    Q_ExportIndireta.post();
    // The new row was given only its keys. Reopening fetches what the grid shows, such as
    // NOTA_ENTRADA and DATA_ENTRADA.
    reopenList(Q_ExportIndireta);
    followNotesSupplierRule();
}

void TF_OrdemVendaExportacaoDetalheContainer::btnExcluiNotaClick(Component*) {
    // The save comes before the question, so answering No keeps the note but does not undo the
    // save.
    if (containerEditing()) saveContainerAndEdit();
    if (Q_ExportIndireta.isEmpty()) return;
    if (askDelete()) Q_ExportIndireta.deleteRecord();
}

// ---- the editor's menu ----------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheContainer::Adiciona1Click(Component*) {
    // The menu item obeys the button's state, so a disabled button cannot be reached through the
    // menu.
    if (b_adiciona.enabled()) b_adiciona.click();
}

void TF_OrdemVendaExportacaoDetalheContainer::Exclui1Click(Component*) {
    if (b_exclui.enabled()) b_exclui.click();
}

// ---- entry --------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheContainer::NovoRegistro(db::Query& MTable) {
    // The data source is pointed at the caller's table before the base class starts the new
    // record, so controls bound to it follow that row. The table is held by address and must
    // outlive its use here.
    DS_Container.setDataset(&MTable);
    foundation::TF_DetailGrid5::NovoRegistro(MTable);
}

void TF_OrdemVendaExportacaoDetalheContainer::AlteraRegistro(db::Query& MTable) {
    // Same order as for a new record: the source is switched first, then the base class begins the
    // change.
    DS_Container.setDataset(&MTable);
    foundation::TF_DetailGrid5::AlteraRegistro(MTable);
}

}  // namespace quelm::export_shipment
