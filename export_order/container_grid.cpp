// The container and container-product levels of the invoices grid
// (TF_OrdemVendaExportacaoDetalhe): their columns, the locks that follow the
// focused container (stuffing type, stored products, output invoice, the
// integration's permissions), the stuffing combo, the warehouse, remittance
// note and carrier lookups with the checks of typed codes, and the state of
// the release buttons as the focus moves.
#include <string>
#include <vector>

#include "export_order/container_grid_statements.h"
#include "export_order/order_detail_form.h"
#include "export_order/order_search.h"
#include "foundation/global_routines.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order {

namespace {

// The container level's normal style (light lavender); cxStyle15 is the grey one.
inline const ui::Color kContainerNormal = ui::Color(0x00FFDFDF);
// The shipped figures of a product row (light blue).
inline const ui::Color kShippedFigures = ui::Color(0x00FFE6CC);

inline constexpr const char* kInactiveCarrier =
    "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ";

// How a column behaves, applied once by AddColumns. ReadOnlyGrey and ReadOnlyPlain differ only in
// colour. FixedGrey switches editing off altogether, a setting separate from the read-only flag
// that the locks below turn on and off.
enum ColumnKind { Plain, Hidden, Date, Combo, Lookup, Memo, ReadOnlyGrey, ReadOnlyPlain, FixedGrey, Shipped };

struct ColumnRow {
    const char* name;  // after the view's name
    const char* field;
    const char* caption;
    int width;
    ColumnKind kind;
};

// The first name identifies the column in code, the second is the dataset field, and they can
// differ: containerColumn("TIPO_ESTUFAGEM") finds the column that displays DESC_TIPO_ESTUFAGEM,
// while the field TIPO_ESTUFAGEM holds the one-letter code. The hidden rows carry no caption and
// have width 0.
const ColumnRow kContainerColumns[] = {
    {"ID_CONTAINER", "ID_CONTAINER", "", 0, Hidden},
    {"NUMERO_CONTAINER", "NUMERO_CONTAINER", "No. Container", 100, Plain},
    {"DATA_CARREGAMENTO", "DATA_CARREGAMENTO", "Data Estufagem", 80, Date},
    {"TIPO_ESTUFAGEM", "DESC_TIPO_ESTUFAGEM", "Tipo Estufagem", 90, Combo},
    {"ID_ARMAZEM_EXPORTACAO", "ID_ARMAZEM_EXPORTACAO", "Armazem", 60, Lookup},
    {"DESCRICAO_ARMAZEM", "DESCRICAO_ARMAZEM", "Nome Armazem", 150, ReadOnlyGrey},
    {"NOTA_SAIDA", "NOTA_SAIDA", "NF Remessa", 70, Lookup},
    {"SEQUENCIAL_TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA", "Transportadora", 80, Lookup},
    {"RAZAO_SOCIAL_TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA", "Razão Social Transportadora", 180, ReadOnlyPlain},
    {"PLACA_VEICULO", "PLACA_VEICULO", "Placa Veículo", 70, Plain},
    {"LACRE", "LACRE", "Lacre", 70, Plain},
    {"LACRE_SIF", "LACRE_SIF", "Lacre SIF", 70, Plain},
    {"DATA_TAXA_CAMBIO", "DATA_TAXA_CAMBIO", "Data Câmbio", 75, Date},
    {"VALOR_TAXA_CAMBIO", "VALOR_TAXA_CAMBIO", "Valor Câmbio", 80, Plain},
    {"OBSERVACAO_EXPEDICAO", "OBSERVACAO_EXPEDICAO", "Observação Expedição", 200, Memo},
    {"VALOR_FRETE", "VALOR_FRETE", "Frete", 80, Plain},
    {"SEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO", "Pedido Venda", 70, FixedGrey},
    {"NUMERO_NOTA", "NUMERO_NOTA", "No. NF Venda", 90, FixedGrey},
    {"PedidoBO", "PEDIDO_REFATURAMENTO", "Pedido Refaturamento", 80, FixedGrey},
    {"NumeroNotaBo", "NOTA_REFATURAMENTO", "No. NF Refaturamento", 90, FixedGrey},
    {"ID_INVOICE", "ID_INVOICE", "", 0, Hidden},
    {"INICIOU_EXPEDICAO", "INICIOU_EXPEDICAO", "", 0, Hidden},
    {"Column1", "DESCRICAO_SITUACAO", "Situação", 80, Plain},
};

// The locks find these columns by their first name, so renaming one here means changing the
// productColumn calls as well. The two Combo price columns get an empty list in bindContainerGrid.
const ColumnRow kProductColumns[] = {
    {"CODIGO_EMPRESA", "CODIGO_EMPRESA", "Empresa", 55, Lookup},
    {"SEQUENCIA_EMBARQUE", "SEQUENCIA_EMBARQUE", "Seq.", 40, Plain},
    {"CODIGO_PRODUTO", "CODIGO_PRODUTO", "Produto", 60, Lookup},
    {"DESCRICAO_PRODUTO", "DESCRICAO_PRODUTO", "Descrição", 200, ReadOnlyPlain},
    {"DESCRICAO_TIPO_UNIDADE", "DESCRICAO_TIPO_UNIDADE", "Und", 60, ReadOnlyGrey},
    {"QUANTIDADE", "QUANTIDADE", "Quantidade Pedido", 80, Plain},
    {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_EXPEDIDO", "Estufado (Und)", 80, Shipped},
    {"PESO_EXPEDIDO", "PESO_EXPEDIDO", "Estufado (Peso Liq.)", 90, Shipped},
    {"PESO_BRUTO_EXPEDIDO", "PESO_BRUTO_EXPEDIDO", "Estufado (Peso Bruto)", 90, Shipped},
    {"VALOR", "VALOR", "Valor", 80, Combo},
    {"VALOR_UNITARIO_FOB", "VALOR_UNITARIO_FOB", "Unitário FOB", 80, Combo},
    {"VALOR_TOTAL_FOB", "VALOR_TOTAL_FOB", "Total FOB", 90, ReadOnlyPlain},
    {"VALOR_FRETE", "VALOR_FRETE", "Frete", 80, ReadOnlyPlain},
    {"VALOR_TOTAL", "VALOR_TOTAL", "Total Geral", 90, ReadOnlyPlain},
};

void AddColumns(ui::Form& form, ui::TableView& view, const ColumnRow* rows, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const ColumnRow& row = rows[i];
        // The component name is the view's name plus the row's, for example "DTVContainer" and
        // "LACRE" give "DTVContainerLACRE". containerColumn and productColumn build the same name
        // when they search. A width of 0 becomes 64, which matters only if a hidden column is made
        // visible.
        ui::GridColumn& column =
            view.addColumn(form, view.name() + row.name, row.field, row.caption, row.width == 0 ? 64 : row.width);
        switch (row.kind) {
            case Hidden: column.setVisible(false); break;
            case Date: column.setEditor(ui::EditorKind::Date); break;
            case Combo: column.setEditor(ui::EditorKind::ComboBox); break;
            case Lookup:
                column.setEditor(ui::EditorKind::ButtonEdit);
                column.setClickKey(ui::keys::F3);
                break;
            case Memo: column.setEditor(ui::EditorKind::Memo); break;
            case ReadOnlyGrey:
                column.setReadOnly(true);
                column.setContentColor(cxStyle15);
                break;
            case ReadOnlyPlain: column.setReadOnly(true); break;
            case FixedGrey:
                column.setEditing(false);
                column.setContentColor(cxStyle15);
                break;
            case Shipped: column.setContentColor(kShippedFigures); break;
            case Plain: break;
        }
    }
}

// The stuffing code of the text the grid shows ("Local" L, "Armazem" T, any other A).
std::string StuffingCode(const std::string& text) {
    // Works from the displayed text because the row about to be focused is read through the grid.
    // "Terceirizado" and an empty text both end as A.
    if (text == "Local") return "L";
    if (text == "Armazem") return "T";
    return "A";
}

// Null and zero both count as nothing shipped.
bool HasFigure(const db::Field& field) { return !field.isNull() && field.asFloat() != 0; }

}  // namespace

// Throws instead of returning null, so a misspelt name shows up at the first call with the name in
// the message, and callers can use the reference without a test.
ui::GridColumn& TF_OrdemVendaExportacaoDetalhe::containerColumn(const std::string& name) const {
    ui::GridColumn* column = DTVContainer.findColumn("DTVContainer" + name);
    if (!column) throw Exception("DTVContainer has no column " + name);
    return *column;
}

ui::GridColumn& TF_OrdemVendaExportacaoDetalhe::productColumn(const std::string& name) const {
    ui::GridColumn* column = DTVContainerProduto.findColumn("DTVContainerProduto" + name);
    if (!column) throw Exception("DTVContainerProduto has no column " + name);
    return *column;
}

// Columns come first, since everything after looks them up by name. Meant to run once per form: a
// second call would add the columns again and wrap the afterOpen handler around itself.
void TF_OrdemVendaExportacaoDetalhe::bindContainerGrid() {
    AddColumns(*this, DTVContainer, kContainerColumns, std::size(kContainerColumns));
    AddColumns(*this, DTVContainerProduto, kProductColumns, std::size(kProductColumns));
    containerColumn("TIPO_ESTUFAGEM").setItems({"Local", "Terceirizado"});
    containerColumn("PLACA_VEICULO").setUpperCase(true);
    // The column table has already made this column read-only and grey. Changing its editor to a
    // combo leaves both settings as they are.
    productColumn("DESCRICAO_TIPO_UNIDADE").setEditor(ui::EditorKind::ComboBox);
    productColumn("DESCRICAO_TIPO_UNIDADE").setItems({"Peso", "Unidade"});
    // Takes away the F3 key that the Lookup kind assigned. The column keeps its button.
    productColumn("CODIGO_EMPRESA").setClickKey(0);
    // The price lists accept typed prices.
    productColumn("VALOR").setItems({}, false);
    productColumn("VALOR_UNITARIO_FOB").setItems({}, false);

    // Cells written on the container level write the row through at once:
    // they need the update right.
    for (ui::GridColumn* column : DTVContainer.columns())
        column->onValidate = [this](Component*, std::string&, std::string&, bool&) {
            // Of the three flags only the update right is asked for. This loop assigns the
            // handlers, so it must stay ahead of the chained checks below, which it would
            // otherwise overwrite.
            checkGridRight(false, true, false);
        };
    // Adds a check behind the handler a column already has. The former handler is copied into the
    // new one, because the assignment replaces the original. It runs first, so if the rights check
    // throws, the code is not looked up and the row is not put into edit. The text is passed by
    // reference, which lets a check replace what the user typed.
    auto chain = [](ui::GridColumn& column, std::function<void(std::string&)> check) {
        auto previous = column.onValidate;
        column.onValidate = [previous, check](Component* sender, std::string& display, std::string& errorText,
                                              bool& error) {
            if (previous) previous(sender, display, errorText, error);
            check(display);
        };
    };
    chain(containerColumn("ID_ARMAZEM_EXPORTACAO"), [this](std::string& display) {
        DTVContainerID_ARMAZEM_EXPORTACAOPropertiesValidate(display);
    });
    chain(containerColumn("NOTA_SAIDA"), [this](std::string& display) { DTVContainerNOTA_SAIDAPropertiesValidate(display); });
    chain(containerColumn("SEQUENCIAL_TRANSPORTADORA"), [this](std::string& display) {
        DTVContainerSEQUENCIAL_TRANSPORTADORAPropertiesValidate(display);
    });
    containerColumn("TIPO_ESTUFAGEM").onChange = [this](Component* sender) {
        DTVContainerTIPO_ESTUFAGEMPropertiesChange(sender);
    };
    containerColumn("ID_ARMAZEM_EXPORTACAO").onButtonClick = [this](Component* sender, int index) {
        DTVContainerID_ARMAZEM_EXPORTACAOPropertiesButtonClick(sender, index);
    };
    containerColumn("NOTA_SAIDA").onButtonClick = [this](Component* sender, int index) {
        DTVContainerNOTA_SAIDAPropertiesButtonClick(sender, index);
    };
    containerColumn("SEQUENCIAL_TRANSPORTADORA").onButtonClick = [this](Component* sender, int index) {
        DTVContainerSEQUENCIAL_TRANSPORTADORAPropertiesButtonClick(sender, index);
    };

    Q_Container.afterScroll = [this](db::Dataset& dataset) { Q_ContainerAfterScroll(dataset); };
    // The grid's formats of the exchange rate and the freight (negative figures in parentheses).
    Q_Container.afterOpen = [opened = Q_Container.afterOpen](db::Dataset& rows) {
        // The handler that was set before is captured and runs first, so the formats are added to
        // its work and do not replace it.
        if (opened) opened(rows);
        // The part after the semicolon is for negative figures: a rate of -5.25 reads (5.2500),
        // and a freight of -5.25 reads (5.250). The formats are set on the fields at each opening
        // of the dataset.
        rows.fieldByName("VALOR_TAXA_CAMBIO").displayFormat = ",0.0000;(,0.0000)";
        rows.fieldByName("VALOR_FRETE").displayFormat = ",0.000;(,0.000)";
    };
    DTVContainer.onCanFocusRecord = [this](Component* sender, int record, bool& allow) {
        DTVContainerCanFocusRecord(sender, record, allow);
    };
    DTVContainerProduto.onCanFocusRecord = [this](Component* sender, int record, bool& allow) {
        DTVContainerProdutoCanFocusRecord(sender, record, allow);
    };
}

// ---- locks -------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::lockContainerLogistics(bool warehouse, bool remittanceNote, bool carrier) {
    // The flags state what stays editable, not what is locked: three times false closes all four
    // columns. The vehicle plate follows the carrier and has no button to switch.
    auto set = [this](const char* name, bool editable, bool withButton) {
        ui::GridColumn& column = containerColumn(name);
        column.setReadOnly(!editable);
        column.setContentColor(editable ? cxStyle15 : kContainerNormal);
        if (withButton) column.setButtonEnabled(editable);
    };
    set("ID_ARMAZEM_EXPORTACAO", warehouse, true);
    set("NOTA_SAIDA", remittanceNote, true);
    set("SEQUENCIAL_TRANSPORTADORA", carrier, true);
    set("PLACA_VEICULO", carrier, false);
}

int TF_OrdemVendaExportacaoDetalhe::storedProductCount() {
    auto& count = find<db::Query>("Q_VerificaProduto");
    // The query is closed before its parameter changes, so that opening it counts for the current
    // container and not for the one before. It runs again at each call, and a scroll calls it only
    // for warehouse containers.
    count.close();
    count.paramByName("ID_CONTAINER").setValue(Q_Container.fieldByName("ID_CONTAINER").value());
    count.open();
    return count.fieldByName("QUANTIDADE").asInteger();
}

// Brings locks and buttons in line with the container that has just become current. Read-only
// flags belong to a column and not to a row, so they have to be worked out again as the focus
// moves. It runs on each scroll of Q_Container, and storedProductCount adds a query for stuffing
// type T.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterScroll(db::Dataset&) {
    // Without a current container there is nothing to read, and the locks and buttons stay as they
    // were.
    if (!Q_Container.active() || Q_Container.isEmpty()) return;
    // Invoiced refers to NUMERO_NOTA, the sales invoice. NOTA_SAIDA, used further down, is the
    // remittance note and has its own rules.
    const bool invoiced = !Q_Container.fieldByName("NUMERO_NOTA").isNull();
    const std::string stuffing = Q_Container.fieldByName("TIPO_ESTUFAGEM").asString();

    // 1. The stuffing date until the sales order is invoiced.
    ui::GridColumn& stuffingDate = containerColumn("DATA_CARREGAMENTO");
    stuffingDate.setReadOnly(invoiced);
    stuffingDate.setContentColor(invoiced ? cxStyle15 : kContainerNormal);

    // 2, 3. The logistics data of a warehouse container.
    if (stuffing != "T") {
        lockContainerLogistics(false, false, false);
    } else {
        const bool products = storedProductCount() > 0;
        const bool noteSet = !Q_Container.fieldByName("NOTA_SAIDA").isNull();
        // Warehouse and carrier are open for any container of type T. The remittance note is
        // closed in one case only: products are stored and no note is set. With no products, or
        // with a note already there, it can be changed.
        lockContainerLogistics(true, !products || noteSet, true);
        if (products) {
            // The shipped figures run the other way: with stored products they can be typed while
            // no remittance note is set, and are locked once there is one.
            productColumn("QUANTIDADE_EXPEDIDO").setReadOnly(noteSet);
            productColumn("PESO_EXPEDIDO").setReadOnly(noteSet);
        }
    }

    // 4, 5. The products' code, quantity and prices until the sales order is invoiced.
    for (const char* name : {"CODIGO_PRODUTO", "QUANTIDADE", "VALOR_UNITARIO_FOB", "VALOR"})
        productColumn(name).setReadOnly(invoiced);
    // The button is switched together with the read-only flag, so that the product search closes
    // along with typing.
    productColumn("CODIGO_PRODUTO").setButtonEnabled(!invoiced);
    const bool pricesGrey = invoiced || parameter("PERMITE_ALTERAR_VLR_CONTAINER") != 1;
    for (const char* name : {"VALOR_UNITARIO_FOB", "VALOR"})
        productColumn(name).setContentColor(pricesGrey ? cxStyle15 : ui::Color::Window);
    // One permission is enough to avoid the lock: with the integration in use, invoice editing at
    // 0 and container editing at 1, the result is false. Only when neither parameter is 1 are
    // adding and deleting shut off.
    const bool integrationLocks = parameter("UTILIZA_INTEGRACAO_ZOZU") != 0 &&
                                  parameter("ZOZU_PERMITE_EDITAR_INVOICE") != 1 &&
                                  parameter("ZOZU_PERMITE_EDITAR_CONTAINER") != 1;
    // The integration's lock is tested first and wins whatever the invoice state. After it, a
    // container without a sales invoice allows both commands.
    if (integrationLocks) {
        b_adiciona.setEnabled(false);
        b_exclui.setEnabled(false);
    } else if (!invoiced) {
        b_adiciona.setEnabled(true);
        b_exclui.setEnabled(true);
    } else {
        // On an invoiced container nothing can be deleted. Adding depends on the focused level: it
        // is off on the products and stays on elsewhere in the grid.
        b_adiciona.setEnabled(cxGrid1.focusedView() != &DTVContainerProduto);
        b_exclui.setEnabled(false);
    }

    // 6. The container editor's quantity column of an invoiced container.
    if (invoiced && Q_ContainerProduto.active() && containerEditor) {
        // The editor's column is found by name at run time. If the component is missing or of
        // another type, the cast gives null and the step is skipped. The outer test guards the
        // rest: there must be an editor, and the product dataset must be open before its fields
        // are read.
        if (auto* quantity =
                dynamic_cast<ui::GridColumn*>(containerEditor->findComponent("DBTVContainerProdutoDetalheQUANTIDADE"))) {
            const bool shipped = HasFigure(Q_ContainerProduto.fieldByName("QUANTIDADE_EXPEDIDO")) ||
                                 HasFigure(Q_ContainerProduto.fieldByName("PESO_EXPEDIDO"));
            // The column is hidden only when the current product has a shipped quantity or weight
            // and the container is of type L. For example, a shipped weight of 500 with type T
            // leaves it visible.
            quantity->setVisible(!shipped || stuffing != "L");
        }
    }

    // 7. The release buttons.
    setaBotaoLiberarExpedicao(Q_Container.fieldByName("TIPO_ESTUFAGEM").value(),
                              Q_Container.fieldByName("INICIOU_EXPEDICAO").value(),
                              Q_Container.fieldByName("NUMERO_NOTA").value(),
                              Q_Container.fieldByName("SEQUENCIAL_PEDIDO").value());
}

void TF_OrdemVendaExportacaoDetalhe::DTVContainerTIPO_ESTUFAGEMPropertiesChange(Component*) {
    // "Armazem" sets its code right here, before the code is read for the locks below. It is not
    // among the combo's own items, "Local" and "Terceirizado".
    if (Q_Container.fieldByName("DESC_TIPO_ESTUFAGEM").asString() == "Armazem")
        Q_Container.fieldByName("TIPO_ESTUFAGEM").setAsString("T");
    const std::string stuffing = Q_Container.fieldByName("TIPO_ESTUFAGEM").asString();
    if (stuffing != "T" && stuffing != "A") lockContainerLogistics(false, false, false);
    else lockContainerLogistics(true, storedProductCount() == 0, true);
    // The combo posts the row at once (its code comes with the post).
    if (Q_Container.isEditing()) Q_Container.post();
}

// ---- focus -------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::DTVContainerCanFocusRecord(Component*, int ARecord, bool&) {
    // The record index is kept in RecordContainer on the form. The allow argument is never
    // touched, so this handler does not refuse the focus. It uses the moment only to prepare the
    // release buttons.
    RecordContainer = ARecord;
    try {
        // The grid asks before the focus moves, so Q_Container may still stand on the row being
        // left. The values are therefore read by record index through the grid's data link, not
        // from the dataset's current fields.
        ui::DatasetLink* rows = DTVContainer.dataSource();
        setaBotaoLiberarExpedicao(Variant(StuffingCode(rows->displayText(ARecord, "DESC_TIPO_ESTUFAGEM"))),
                                  rows->value(ARecord, "INICIOU_EXPEDICAO"), rows->value(ARecord, "NUMERO_NOTA"),
                                  rows->value(ARecord, "SEQUENCIAL_PEDIDO"));
    } catch (const std::exception&) {
        // When the row's values cannot be read, both buttons go off, so neither keeps the state
        // worked out for another container.
        b_LiberarExpedicao.setEnabled(false);
        b_LiberarFaturamento.setEnabled(false);
    }
}

void TF_OrdemVendaExportacaoDetalhe::DTVContainerProdutoCanFocusRecord(Component*, int, bool&) {
    // The release commands act on a container, so both go off when a product row takes the focus.
    // They are worked out again when a container is focused or Q_Container scrolls.
    b_LiberarExpedicao.setEnabled(false);
    b_LiberarFaturamento.setEnabled(false);
}

// ---- lookups -----------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::editContainerRow() {
    // An edit or insert already under way is left alone, so several fields can be written in one
    // edit. Posting is up to the caller or the grid.
    if (!Q_Container.isEditing()) Q_Container.edit();
}

// Shared end of the three button lookups: it writes the chosen key and the text that goes with it.
// For a warehouse with key 12, ID_ARMAZEM_EXPORTACAO becomes 12 and DESCRICAO_ARMAZEM the NOME
// found under key 12. A cancelled search returns before the row is put into edit.
void TF_OrdemVendaExportacaoDetalhe::pickIntoContainer(const Variant& chosen, const ContainerPickTarget& target) {
    if (chosen.isNullOrEmpty()) return;
    editContainerRow();
    Q_Container.fieldByName(target.codeField).setValue(chosen);
    Q_Container.fieldByName(target.shownField)
        .setValue(foundation::BuscaValor(target.table, target.column, target.keyColumn, "", chosen));
}

void TF_OrdemVendaExportacaoDetalhe::DTVContainerID_ARMAZEM_EXPORTACAOPropertiesButtonClick(Component*, int) {
    pickIntoContainer(SearchOrder(WarehouseSearchSql()),
                      {"ID_ARMAZEM_EXPORTACAO", "DESCRICAO_ARMAZEM", "QUELM_VEN.ARMAZEM_EXPORTACAO", "NOME",
                       "ID_ARMAZEM_EXPORTACAO"});
}

void TF_OrdemVendaExportacaoDetalhe::DTVContainerNOTA_SAIDAPropertiesButtonClick(Component*, int) {
    // The search is limited by the order and by the warehouse of the current container, so the
    // warehouse has to be chosen before the note.
    const SearchParams params{
        {"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()},
        {"id_armazem_exportacao", Q_Container.fieldByName("ID_ARMAZEM_EXPORTACAO").value()}};
    // The cell shows the note's number, but the link is the note's key, stored in
    // SEQUENCIAL_NOTA_REMESSA. The note table calls that key SEQUENCIAL_NOTA_SAIDA, hence the two
    // different names here.
    pickIntoContainer(SearchOrder(RemittanceNoteSearchSql(), params, 6),
                      {"SEQUENCIAL_NOTA_REMESSA", "NOTA_SAIDA", "QUELM_MAT.NOTA_SAIDA", "NOTA_SAIDA",
                       "SEQUENCIAL_NOTA_SAIDA"});
}

void TF_OrdemVendaExportacaoDetalhe::DTVContainerSEQUENCIAL_TRANSPORTADORAPropertiesButtonClick(Component*, int) {
    pickIntoContainer(SearchOrder(CarrierSearchSql()),
                      {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA", "QUELM_VEN.TRANSPORTADORA",
                       "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA"});
}

// ---- typed codes -------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::DTVContainerID_ARMAZEM_EXPORTACAOPropertiesValidate(std::string& DisplayValue) {
    if (Trim(DisplayValue).empty()) return;
    editContainerRow();
    // An unknown code is not refused at this point: whatever the lookup returns becomes the name.
    // Blanks around the typed code are removed first, so " 12 " is looked up as "12".
    Q_Container.fieldByName("DESCRICAO_ARMAZEM")
        .setValue(foundation::BuscaValor("QUELM_VEN.ARMAZEM_EXPORTACAO", "NOME", "ID_ARMAZEM_EXPORTACAO", "",
                                         Variant(Trim(DisplayValue))));
}

void TF_OrdemVendaExportacaoDetalhe::DTVContainerNOTA_SAIDAPropertiesValidate(std::string& DisplayValue) {
    // Comes before the test for an empty text because clearing the cell changes the row too.
    editContainerRow();
    if (Trim(DisplayValue).empty()) {
        // Emptying the cell removes the link: key and number are cleared together, so no key
        // remains behind an empty number.
        Q_Container.fieldByName("SEQUENCIAL_NOTA_REMESSA").clear();
        Q_Container.fieldByName("NOTA_SAIDA").clear();
        return;
    }
    // The note is chosen through the button: a typed number gives way to the chosen note's.
    const Variant note = Q_Container.fieldByName("SEQUENCIAL_NOTA_REMESSA").value();
    // Without a chosen note there is no lookup and the number stays null.
    const Variant number = note.isNullOrEmpty()
                               ? Variant::null()
                               : foundation::BuscaValor("QUELM_MAT.NOTA_SAIDA", "NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA",
                                                        "", note);
    // Written through the reference, so it replaces the typed text. If the chosen note has number
    // 1234 and the user types 999, the cell returns to 1234. If no note was chosen, it becomes
    // empty.
    DisplayValue = number.isNull() ? std::string() : number.toString();
}

void TF_OrdemVendaExportacaoDetalhe::DTVContainerSEQUENCIAL_TRANSPORTADORAPropertiesValidate(std::string& DisplayValue) {
    const std::string code = Trim(DisplayValue);
    if (code.empty()) return;
    // Reads one column of the typed carrier per call. The name is needed for every code, the
    // entity only for codes other than 0.
    auto carrier = [&code](const char* column) {
        return foundation::BuscaValor("QUELM_VEN.TRANSPORTADORA", column, "SEQUENCIAL_TRANSPORTADORA", "",
                                      Variant(code));
    };
    const Variant name = carrier("RAZAO_SOCIAL");
    // The code 0 skips both checks and takes whatever name the lookup gives. The comparison is on
    // the trimmed text, so "00" is checked like any other code.
    if (code != "0") {
        const Variant entity = carrier("ID_ENTIDADE");
        // A carrier that does not exist and one without an entity end in the same message, which
        // covers both cases. The entity must be present before its activity can be asked for
        // below.
        if (name.isNull() || entity.isNullOrEmpty()) {
            ui::messageDlg("Atenção! A Transportadora " + code +
                               " não foi encontrada ou não possui entidade no Sistema. Verificar o Cadastro de "
                               "Entidades! ",
                           ui::MessageKind::Error);
            Abort();
        }
        if (foundation::EntidadeAtiva(entity.toDouble()) != 1) {
            ui::messageDlg(kInactiveCarrier, ui::MessageKind::Error);
            Abort();
        }
    }
    // Reached only after the checks, since Abort leaves the method by an exception. A refused
    // carrier therefore neither starts an edit nor changes the name shown.
    editContainerRow();
    Q_Container.fieldByName("RAZAO_SOCIAL_TRANSPORTADORA").setValue(name);
}

}  // namespace quelm::export_order
