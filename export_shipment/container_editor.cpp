// TF_OrdemVendaExportacaoDetalheContainer: the container editor's controls,
// datasets and entry operations, and its product rows (the list the order
// detail fills from a storage remittance note, the totals of a row, the
// grid with its bands and the repair of rows without id).
#include "export_shipment/container_editor.h"

#include <utility>
#include <vector>

#include "export_shipment/container_editor_statements.h"
#include "export_shipment/container_product_dialog.h"
#include "foundation/data_base_query.h"
#include "foundation/global_routines.h"
#include "platform/core/exceptions.h"
#include "platform/db/custom_connection.h"
#include "platform/ui/memo.h"

namespace quelm::export_shipment {

TF_OrdemVendaExportacaoDetalheContainer* F_OrdemVendaExportacaoDetalheContainer = nullptr;

namespace {

// The form is the owner and parent is the control it is shown in. The two differ for most controls
// here: DBEdit1 belongs to the form but sits on Panel1.
template <class T>
T& Make(ui::Form& form, ui::Control* parent, const char* name) {
    return ui::create<T>(form, parent, name);
}

// Prepares the query without opening it. A query with an :id_container parameter still needs a
// value before its first open, as openContainerProducts gives it.
db::Query& MakeQuery(ui::Form& form, const char* name, const std::string& sql) {
    auto& query = form.make<db::Query>(name);
    query.setDatabaseName("Data_Base");
    query.sql().setText(sql);
    return query;
}

data_controls::LinkedDataSource& MakeSource(ui::Form& form, const char* name, db::Query& query) {
    auto& source = form.make<data_controls::LinkedDataSource>(name);
    source.setDataset(&query);
    return source;
}

// A sub-list written at once: cached updates through its own statements.
void MakeWritten(ui::Form& form, db::Query& query, const char* updateName, const std::string& insertSql,
                 const std::string& modifySql, const std::string& deleteSql) {
    // The update object has no member in the class. The form owns it and the query points to it,
    // so it can be reached later through the query or by updateName.
    auto& update = form.make<db::UpdateObject>(updateName);
    update.insertSql().setText(insertSql);
    update.modifySql().setText(modifySql);
    update.deleteSql().setText(deleteSql);
    query.setCachedUpdates(true);
    query.setUpdateObject(&update);
}

// One column of the products grid. The field name serves twice: it binds the column and, behind a
// fixed prefix, becomes the column's component name. The band is an index into the bands that
// declareProducts adds, counted from 0.
struct ProductColumn {
    const char* field;
    const char* caption;
    int band;
    int width;
};

// The products grid: five bands, columns named after the view.
const ProductColumn kProductColumns[] = {
    {"CODIGO_EMPRESA", "Empresa", 0, 55},
    {"SEQUENCIA_EMBARQUE", "Seq.", 0, 40},
    {"CODIGO_PRODUTO", "Produto", 0, 70},
    {"DESCRICAO_PRODUTO", "Descrição", 0, 220},
    {"DESCRICAO_TIPO_UNIDADE", "Und", 0, 55},
    {"QUANTIDADE", "Quantidade", 0, 80},
    {"ID_CONTAINER", "ID_CONTAINER", 0, 60},
    {"LOCAL_EXPEDICAO", "Expedir", 0, 70},
    {"QUANTIDADE_EXPEDIDO", "Und", 1, 60},
    {"PESO_EXPEDIDO", "Peso Liq.", 1, 80},
    {"PESO_BRUTO_EXPEDIDO", "Peso Bruto", 1, 80},
    {"VALOR_UNITARIO_FOB", "Vlr Unitário FOB", 2, 90},
    {"VALOR", "Vlr Unitário", 2, 90},
    {"VALOR_TOTAL_FOB", "Vlr Total FOB", 2, 90},
    {"VALOR_FRETE", "Vlr Frete", 2, 80},
    {"VALOR_TOTAL", "Vlr Total Venda", 2, 95},
    {"VALOR_DESCONTO_TRANSFERENCIA", "Vlr Desconto", 3, 80},
    {"VALOR_TOTAL_FOB_TRANSFERENCIA", "Vlr  Total Fob", 3, 90},
    {"VALOR_TOTAL_TRANSFERENCIA", "Vlr Total", 3, 90},
    {"CRITERIOS", "Critérios", 4, 60},
};

}  // namespace

// The members are references, initialised in the order the class declares them. A parent must
// therefore be declared before its children (Panel1 before DBEdit1, PageControl1 before TabSheet1,
// GroupBox2 before grdNotas) and a query before its data source. Moving a declaration in the
// header can make one of these calls use a reference that is not bound yet.
TF_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer(Component* owner, std::string name)
    : foundation::TF_DetailGrid5(owner, std::move(name)),
      Panel1(Make<ui::Panel>(*this, this, "Panel1")),
      DBEdit1(Make<ui::DBEdit>(*this, &Panel1, "DBEdit1")),
      cxDBDateEdit1(Make<ui::DBDateEdit>(*this, &Panel1, "cxDBDateEdit1")),
      rgTipoEstufagem(Make<ui::DBRadioGroup>(*this, &Panel1, "rgTipoEstufagem")),
      DBEdit2(Make<ui::DBEdit>(*this, &Panel1, "DBEdit2")),
      SpeedButton1(Make<ui::SpeedButton>(*this, &Panel1, "SpeedButton1")),
      DBText1(Make<ui::DBText>(*this, &Panel1, "DBText1")),
      lblTransportadora(Make<ui::Label>(*this, &Panel1, "lblTransportadora")),
      DBEdit4(Make<ui::DBEdit>(*this, &Panel1, "DBEdit4")),
      SpeedButton2(Make<ui::SpeedButton>(*this, &Panel1, "SpeedButton2")),
      DBText2(Make<ui::DBText>(*this, &Panel1, "DBText2")),
      DBEdit5(Make<ui::DBEdit>(*this, &Panel1, "DBEdit5")),
      DBEdit6(Make<ui::DBEdit>(*this, &Panel1, "DBEdit6")),
      DBEdit12(Make<ui::DBEdit>(*this, &Panel1, "DBEdit12")),
      rgCambio(Make<ui::DBRadioGroup>(*this, &Panel1, "rgCambio")),
      cxDBDateEdit2(Make<ui::DBDateEdit>(*this, &Panel1, "cxDBDateEdit2")),
      DBEdit8(Make<ui::DBEdit>(*this, &Panel1, "DBEdit8")),
      DBEdit13(Make<ui::DBEdit>(*this, &Panel1, "DBEdit13")),
      lblFrete(Make<ui::Label>(*this, &Panel1, "lblFrete")),
      DBEdit9(Make<ui::DBEdit>(*this, &Panel1, "DBEdit9")),
      DBEdit14(Make<ui::DBEdit>(*this, &Panel1, "DBEdit14")),
      lblTituloPagar(Make<ui::Label>(*this, &Panel1, "lblTituloPagar")),
      DBText3(Make<ui::DBText>(*this, &Panel1, "DBText3")),
      lblVencimento(Make<ui::Label>(*this, &Panel1, "lblVencimento")),
      DBText4(Make<ui::DBText>(*this, &Panel1, "DBText4")),
      lblFreteCompanhia(Make<ui::Label>(*this, &Panel1, "lblFreteCompanhia")),
      DBEdit15(Make<ui::DBEdit>(*this, &Panel1, "DBEdit15")),
      DBEdit16(Make<ui::DBEdit>(*this, &Panel1, "DBEdit16")),
      DBCheckBox1(Make<ui::DBCheckBox>(*this, &Panel1, "DBCheckBox1")),
      DBCheckBox2(Make<ui::DBCheckBox>(*this, &Panel1, "DBCheckBox2")),
      GroupBox1(Make<ui::GroupBox>(*this, &Panel1, "GroupBox1")),
      PageControl1(Make<ui::PageControl>(*this, this, "PageControl1")),
      TabSheet1(Make<ui::TabSheet>(*this, &PageControl1, "TabSheet1")),
      b_adiciona(Make<ui::SpeedButton>(*this, &TabSheet1, "b_adiciona")),
      b_modifica(Make<ui::SpeedButton>(*this, &TabSheet1, "b_modifica")),
      b_exclui(Make<ui::SpeedButton>(*this, &TabSheet1, "b_exclui")),
      cxGrdProdutos(Make<ui::GridControl>(*this, &TabSheet1, "cxGrdProdutos")),
      DBTVContainerProdutoDetalhe(make<ui::BandedTableView>("DBTVContainerProdutoDetalhe")),
      TabSheet2(Make<ui::TabSheet>(*this, &PageControl1, "TabSheet2")),
      TabSheet3(Make<ui::TabSheet>(*this, &PageControl1, "TabSheet3")),
      btnAdicionaCertificado(Make<ui::SpeedButton>(*this, &TabSheet3, "btnAdicionaCertificado")),
      btnExcluiCertificado(Make<ui::SpeedButton>(*this, &TabSheet3, "btnExcluiCertificado")),
      grdCertificado(Make<ui::GridControl>(*this, &TabSheet3, "grdCertificado")),
      DBTVCertificado(make<ui::TableView>("DBTVCertificado")),
      TabSheet4(Make<ui::TabSheet>(*this, &PageControl1, "TabSheet4")),
      DBCheckBox3(Make<ui::DBCheckBox>(*this, &TabSheet4, "DBCheckBox3")),
      lblFornecedor(Make<ui::Label>(*this, &TabSheet4, "lblFornecedor")),
      DBEdit11(Make<ui::DBEdit>(*this, &TabSheet4, "DBEdit11")),
      SpeedButton3(Make<ui::SpeedButton>(*this, &TabSheet4, "SpeedButton3")),
      DBText10(Make<ui::DBText>(*this, &TabSheet4, "DBText10")),
      GroupBox2(Make<ui::GroupBox>(*this, &TabSheet4, "GroupBox2")),
      btnAdicionaNota(Make<ui::SpeedButton>(*this, &GroupBox2, "btnAdicionaNota")),
      btnExcluiNota(Make<ui::SpeedButton>(*this, &GroupBox2, "btnExcluiNota")),
      grdNotas(Make<ui::GridControl>(*this, &GroupBox2, "grdNotas")),
      DBTVNotas(make<ui::TableView>("DBTVNotas")),
      tabShiping(Make<ui::TabSheet>(*this, &PageControl1, "tabShiping")),
      btnAdicionaShiping(Make<ui::SpeedButton>(*this, &tabShiping, "btnAdicionaShiping")),
      btnExcluiShiping(Make<ui::SpeedButton>(*this, &tabShiping, "btnExcluiShiping")),
      grdShiping(Make<ui::GridControl>(*this, &tabShiping, "grdShiping")),
      DBTVShiping(make<ui::TableView>("DBTVShiping")),
      PopupMenuCertificado(make<ui::PopupMenu>("PopupMenuCertificado")),
      PopupMenuNotas(make<ui::PopupMenu>("PopupMenuNotas")),
      PopupMenuShiping(make<ui::PopupMenu>("PopupMenuShiping")),
      DS_Container(make<data_controls::LinkedDataSource>("DS_Container")),
      Q_ContainerProduto(MakeQuery(*this, "Q_ContainerProduto", ContainerProductsSql())),
      Upd_ContainerProdutoDetalhe(make<db::UpdateObject>("Upd_ContainerProdutoDetalhe")),
      DS_ContainerProduto(MakeSource(*this, "DS_ContainerProduto", Q_ContainerProduto)),
      Q_ContainerCertificado(MakeQuery(*this, "Q_ContainerCertificado", CertificatesSql())),
      DS_ContainerCertificado(MakeSource(*this, "DS_ContainerCertificado", Q_ContainerCertificado)),
      Q_ExportIndireta(MakeQuery(*this, "Q_ExportIndireta", IndirectExportNotesSql())),
      DS_ExportIndireta(MakeSource(*this, "DS_ExportIndireta", Q_ExportIndireta)),
      Q_ShipingMarks(MakeQuery(*this, "Q_ShipingMarks", ShippingMarksSql())),
      DS_ShipingMarks(MakeSource(*this, "DS_ShipingMarks", Q_ShipingMarks)),
      Q_TituloPagar(MakeQuery(*this, "Q_TituloPagar", FreightTitleSql())),
      Q_Consulta_Pedido(MakeQuery(*this, "Q_Consulta_Pedido", ShippingOrderSql())),
      Q_DescricaoLocal(MakeQuery(*this, "Q_DescricaoLocal", ShippingPlacesSql())),
      DS_DescricaoLocal(MakeSource(*this, "DS_DescricaoLocal", Q_DescricaoLocal)) {
    setCaption(kContainerEditorCaption);
    // The parameter gets its type up front because a null container id carries none of its own.
    // Q_DescricaoLocal is left out: its list of places does not depend on a container.
    for (db::Query* list : {&Q_ContainerProduto, &Q_ContainerCertificado, &Q_ExportIndireta, &Q_ShipingMarks,
                            &Q_TituloPagar, &Q_Consulta_Pedido})
        list->paramByName("id_container").setDataType(db::FieldType::Float);
    // The same wiring as MakeWritten, done by hand because Upd_ContainerProdutoDetalhe is a member
    // that already exists, while MakeWritten would make another object.
    Upd_ContainerProdutoDetalhe.insertSql().setText(ContainerProductInsertSql());
    Upd_ContainerProdutoDetalhe.modifySql().setText(ContainerProductModifySql());
    Upd_ContainerProdutoDetalhe.deleteSql().setText(ContainerProductDeleteSql());
    Q_ContainerProduto.setCachedUpdates(true);
    Q_ContainerProduto.setUpdateObject(&Upd_ContainerProdutoDetalhe);
    MakeWritten(*this, Q_ContainerCertificado, "Upd_ContainerCertificado", CertificateInsertSql(),
                CertificateModifySql(), CertificateDeleteSql());
    MakeWritten(*this, Q_ExportIndireta, "Upd_ExportIndireta", IndirectExportNoteInsertSql(),
                IndirectExportNoteModifySql(), IndirectExportNoteDeleteSql());
    MakeWritten(*this, Q_ShipingMarks, "Upd_ShipingMarks", ShippingMarkInsertSql(), ShippingMarkModifySql(),
                ShippingMarkDeleteSql());
    // These steps work on controls and queries that the initialiser list has already made.
    // DS_Container has no dataset yet at this point, so binding a control to it merely records the
    // source and the field name. The container row arrives later, with an entry operation.
    declareLayout();
    declareProducts();
    declareLists();
    bindHandlers();
    bindProductCommands();
    setActiveControl(&DBEdit1);
    // Published last: if a step above throws, as the binding in declareLayout can, the global
    // never points to a half-built editor.
    F_OrdemVendaExportacaoDetalheContainer = this;
}

// Takes things down from the outside in: first the dialog that works on this editor, then the
// rules and handlers that call back into it, then the link to the container's dataset. The
// controls and queries themselves are components of the form and still exist throughout this body.
TF_OrdemVendaExportacaoDetalheContainer::~TF_OrdemVendaExportacaoDetalheContainer() {
    if (TF_OrdemVendaExportacaoDetalheContainerProduto* dialog = productDialog_) {
        // The member is emptied before the form is freed, so nothing that runs during the free can
        // find the dialog through it.
        productDialog_ = nullptr;
        dialog->destroying();
        free(*dialog);
    }
    // The rules hold lambdas that read host_ and MainTable through this, so they are taken off the
    // product query while both can still be read.
    productRules_.unbind();
    // The lists are destroyed after this body, when the editor's own members are gone. An event
    // left set could then call into them. Q_ContainerProduto is included because its afterOpen is
    // set by declareProducts and not by the rules.
    for (db::Query* list : {&Q_ContainerProduto, &Q_ContainerCertificado, &Q_ExportIndireta, &Q_ShipingMarks}) {
        list->afterOpen = nullptr;
        list->afterInsert = nullptr;
        list->beforePost = nullptr;
        list->afterPost = nullptr;
        list->afterDelete = nullptr;
    }
    // The dataset is the one given to the entry operation and is not made by this editor, so the
    // source lets go of it before the form disappears.
    DS_Container.setDataset(nullptr);
    // Another editor built after this one will have put itself in the global. In that case the
    // pointer is left alone.
    if (F_OrdemVendaExportacaoDetalheContainer == this) F_OrdemVendaExportacaoDetalheContainer = nullptr;
}

// Binds the header from a table of controls and fields, then makes the labels, dates and texts
// that have no member in the class. Those are owned by the form and can be found later by their
// component name alone.
void TF_OrdemVendaExportacaoDetalheContainer::declareLayout() {
    struct Bound {
        ui::Control& control;
        const char* field;
    };
    const Bound header[] = {
        {DBEdit1, "NUMERO_CONTAINER"},
        {cxDBDateEdit1, "DATA_CARREGAMENTO"},
        {rgTipoEstufagem, "TIPO_ESTUFAGEM"},
        {DBEdit2, "ID_ARMAZEM_EXPORTACAO"},
        {DBText1, "DESCRICAO_ARMAZEM"},
        {DBEdit4, "SEQUENCIAL_TRANSPORTADORA"},
        {DBText2, "RAZAO_SOCIAL_TRANSPORTADORA"},
        {DBEdit5, "PLACA_VEICULO"},
        {DBEdit6, "LACRE"},
        {DBEdit12, "LACRE_SIF"},
        {rgCambio, "CAMBIO"},
        {cxDBDateEdit2, "DATA_TAXA_CAMBIO"},
        {DBEdit8, "VALOR_TAXA_CAMBIO"},
        {DBEdit13, "NUMERO_RIEX"},
        {DBEdit9, "VALOR_FRETE"},
        {DBEdit14, "VALOR_SEGURO"},
        {DBText3, "NUMERO_TITULO"},
        {DBText4, "DATA_VENCIMENTO"},
        {DBEdit15, "FRETE_COMPANHIA"},
        {DBEdit16, "MARCA"},
        {DBCheckBox1, "FATURAMENTO_ANTECIPADO"},
        {DBCheckBox2, "DESTACA_FRETE_SEGURO_NOTA"},
        {DBCheckBox3, "EXPORTACAO_INDIRETA"},
        {DBEdit11, "CODIGO_FORNECEDOR_IND"},
        {DBText10, "RAZAO_FORNECEDOR_IND"},
    };
    // Tries the data-aware types in turn, since the table holds plain ui::Control references and
    // the binding calls are made on the concrete type. attach returns false for a failed cast, and
    // the || chain stops at the first success. For DBText1 the DBEdit cast gives null, the DBText
    // cast matches and the others are not tried.
    auto bind = [this](ui::Control& control, const char* field) {
        auto attach = [&](auto* bound) {
            if (!bound) return false;
            bound->setDataSource(&DS_Container);
            bound->setDataField(field);
            return true;
        };
        if (attach(dynamic_cast<ui::DBEdit*>(&control)) || attach(dynamic_cast<ui::DBText*>(&control)) ||
            attach(dynamic_cast<ui::DBDateEdit*>(&control)) || attach(dynamic_cast<ui::DBRadioGroup*>(&control)) ||
            attach(dynamic_cast<ui::DBCheckBox*>(&control)) || attach(dynamic_cast<ui::DBMemo*>(&control)))
            return;
        // A control type missing from the chain stops the construction of the editor, so a new
        // kind of control in the table needs its own attach above.
        throw Exception(std::string("The container editor cannot bind ") + control.name());
    };
    for (const Bound& each : header) bind(each.control, each.field);

    // Captions of the header's labels (named after their fields).
    const std::pair<const char*, const char*> labels[] = {
        {"lblNumeroContainer", "No. Container"}, {"lblDataEstufagem", "Data Estufagem"},
        {"lblPlaca", "Placa Veículo"},           {"lblLacre", "Lacre"},
        {"lblLacreSif", "Lacre SIF"},            {"lblCambioFaturamento", "Câmbio Faturamento"},
        {"lblRiex", "Número RIEX"},              {"lblSeguro", "Valor Seguro"},
        {"lblMarca", "Health Certificate"},      {"lblDataAbate", "Data Abate"},
        {"lblDataProducao", "Data Produção"},    {"lblDataValidade", "Data Validade"},
    };
    for (const auto& [label, caption] : labels) Make<ui::Label>(*this, &Panel1, label).setCaption(caption);
    lblTransportadora.setCaption("Transportadora");
    lblFrete.setCaption("Frete");
    lblTituloPagar.setCaption("Título Pagar");
    lblVencimento.setCaption("Vencimento");
    lblFreteCompanhia.setCaption("Frete Companhia");
    // The production dates (from .. "à" .. to) are only shown.
    const std::pair<const char*, const char*> dates[] = {
        {"cxDBDateEdit3", "DATA_ABATE"},    {"cxDBDateEdit4", "DATA_ABATE_FINAL"},
        {"cxDBDateEdit5", "DATA_PRODUCAO"}, {"cxDBDateEdit6", "DATA_PRODUCAO_FINAL"},
        {"cxDBDateEdit7", "DATA_VALIDADE"}, {"cxDBDateEdit8", "DATA_VALIDADE_FINAL"},
    };
    // These dates are bound to the container row like the header's edits, so they follow it, but
    // each is read-only and coloured as such.
    for (const auto& [name, field] : dates) {
        auto& date = Make<ui::DBDateEdit>(*this, &Panel1, name);
        bind(date, field);
        date.setReadOnly(true);
        date.setColor(ui::Color::BtnFace);
    }
    for (const char* to : {"lblAteAbate", "lblAteProducao", "lblAteValidade"})
        Make<ui::Label>(*this, &Panel1, to).setCaption("à");

    rgTipoEstufagem.setCaption("Tipo Estufagem");
    rgTipoEstufagem.setColumns(3);
    rgTipoEstufagem.setItems({"Local", "Armazem", "Ambos"});
    // Values pair with the items by position, and the letters do not follow the captions:
    // "Armazem" is stored as T, and A means "Ambos". In the product rows' LOCAL_EXPEDICAO, A is
    // "Armazem", so the two codes cannot be compared directly.
    rgTipoEstufagem.setValues({"L", "T", "A"});
    rgCambio.setCaption("Câmbio");
    rgCambio.setColumns(2);
    rgCambio.setItems({"Negociado", "Movimentação Índice"});
    // Paired by position as well: "Negociado" stores N and "Movimentação Índice" stores M.
    // Reordering one list without the other would change the meaning of stored rows.
    rgCambio.setValues({"N", "M"});
    DBEdit5.setCharCase(ui::CharCase::Upper);
    // The flags are kept as 1 and 0, so both values are given to each box explicitly.
    for (ui::DBCheckBox* box : {&DBCheckBox1, &DBCheckBox2, &DBCheckBox3}) {
        box->setValueChecked("1");
        box->setValueUnchecked("0");
    }
    DBCheckBox1.setCaption("Faturamento Antecipado");
    DBCheckBox2.setCaption("Destaca Valores no DANFE");
    DBCheckBox3.setCaption("Exportação Indireta");

    // The shipping order's note and load, only shown.
    GroupBox1.setCaption("Faturamento");
    const std::pair<const char*, const char*> invoicing[] = {
        {"NUMERO_NOTA", "No. NF"},
        {"RAZAO_TRANSPORTADORA_CONTAINER", "Transportadora"},
        {"MOTORISTA", "Motorista"},
        {"PLACA_VEICULO_CONTAINER", "Placa Veículo"},
        {"PLACA_CARRETA", "Placa Carreta"},
    };
    // Numbering starts at 5 because DBText1 to DBText4 are used by the header. The five rows take
    // DBText5 to DBText9, and DBText10 is already the supplier's name on the indirect export tab.
    // A sixth row would get that same name, so it would need another numbering.
    int index = 5;
    for (const auto& [field, caption] : invoicing) {
        Make<ui::Label>(*this, &GroupBox1, ("lblFaturamento" + std::to_string(index)).c_str()).setCaption(caption);
        bind(Make<ui::DBText>(*this, &GroupBox1, ("DBText" + std::to_string(index)).c_str()), field);
        ++index;
    }

    TabSheet1.setCaption("Produtos");
    TabSheet2.setCaption("Observação Expedição");
    TabSheet3.setCaption("Certificados");
    TabSheet4.setCaption("Exportação Indireta");
    tabShiping.setCaption("Shipping Marks");
    PageControl1.setActivePage(&TabSheet1);
    // The observation is a field of the container row, not a list of its own, so it is bound to
    // DS_Container and saved with the header.
    bind(Make<ui::DBMemo>(*this, &TabSheet2, "DBMemo1"), "OBSERVACAO_EXPEDICAO");
    lblFornecedor.setCaption("Fornecedor");
    GroupBox2.setCaption("Notas Fiscais Referenciadas");
    b_adiciona.setHint("Inclui Item");
    b_modifica.setHint("Altera Item");
    b_exclui.setHint("Exclui Item");
}

// ---- product rows ----------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheContainer::declareProducts() {
    ui::BandedTableView& view = DBTVContainerProdutoDetalhe;
    view.setDataSource(&DS_ContainerProduto);
    cxGrdProdutos.addLevel(*this, "cxGrdProdutosLevel1", view);
    // The order matters, because the band numbers in kProductColumns index this list. VALOR_TOTAL
    // has band 2 and falls under "Venda"; VALOR_TOTAL_TRANSFERENCIA has band 3 and falls under the
    // transfer discounts. Bands 0 and 4 have no caption. A band inserted in the middle means
    // renumbering the columns after it.
    for (const char* band : {"", "Estufado", "Venda", "Venda (Descontos Transferência)", ""}) view.addBand(band);
    for (const ProductColumn& column : kProductColumns) {
        // The name is the view's name followed by the field, for example
        // DBTVContainerProdutoDetalheVALOR. The findColumn calls below rely on this pattern.
        ui::GridColumn& added = view.addColumn(*this, std::string("DBTVContainerProdutoDetalhe") + column.field,
                                               column.field, column.caption, column.width);
        added.setBandIndex(column.band);
        // Every column starts read-only, and the one exception is lifted after the loop.
        added.setReadOnly(true);
    }
    // Rows are added and deleted through the product dialog, so the grid itself offers neither.
    view.setInserting(false);
    view.setDeleting(false);
    // The id stays in the view as a hidden column. It is found by the name built in the loop, so a
    // renamed field in kProductColumns has to be renamed here too.
    view.findColumn("DBTVContainerProdutoDetalheID_CONTAINER")->setVisible(false);
    // "Expedir" is the one editable column: a choice of Q_DescricaoLocal.
    ui::GridColumn& place = *view.findColumn("DBTVContainerProdutoDetalheLOCAL_EXPEDICAO");
    place.setReadOnly(false);
    place.setEditor(ui::EditorKind::LookupComboBox);
    // The row stores the code from LOCAL_EXPEDICAO, while the list shows its DESCRICAO.
    place.setLookup(&DS_DescricaoLocal, "LOCAL_EXPEDICAO", "DESCRICAO");
    view.setFooter(true);
    // Quantities and weights are summed with three decimals, the money totals below with two,
    // matching the formats given to the same fields in afterOpen.
    for (const char* field : {"QUANTIDADE", "QUANTIDADE_EXPEDIDO", "PESO_EXPEDIDO", "PESO_BRUTO_EXPEDIDO"})
        view.addFooterSummary(field, ui::SummaryKind::Sum, ",0.000");
    for (const char* field :
         {"VALOR_TOTAL", "VALOR_TOTAL_FOB", "VALOR_TOTAL_TRANSFERENCIA", "VALOR_TOTAL_FOB_TRANSFERENCIA"})
        view.addFooterSummary(field, ui::SummaryKind::Sum, ",0.00");

    // Set on opening, when the fields can be reached by name, and applied again on each later
    // open. The formats affect display alone: the unit value VALOR shows five decimals and its
    // total two, but the stored numbers are not rounded here. A column dropped from the query has
    // to leave these lists as well.
    Q_ContainerProduto.afterOpen = [](db::Dataset& rows) {
        for (const char* field : {"VALOR_UNITARIO_FOB", "PESO_EXPEDIDO", "PESO_BRUTO_EXPEDIDO", "VALOR_FRETE", "QUANTIDADE"})
            rows.fieldByName(field).displayFormat = ",0.000";
        for (const char* field : {"VALOR", "VALOR_DESCONTO_TRANSFERENCIA"})
            rows.fieldByName(field).displayFormat = ",0.00000";
        for (const char* field :
             {"VALOR_TOTAL", "VALOR_TOTAL_FOB", "VALOR_TOTAL_TRANSFERENCIA", "VALOR_TOTAL_FOB_TRANSFERENCIA"})
            rows.fieldByName(field).displayFormat = ",0.00";
    };
    // Every insert, post and delete of a product row runs the product rules.
    productRules_.bind(Q_ContainerProduto);
}

// Closes first, because a new parameter value has no effect on rows already read. Calling it again
// with the same id is therefore the way to refresh the list. The query comes back open, on its
// first row if there is one, so the caller can go on with it directly.
db::Query& TF_OrdemVendaExportacaoDetalheContainer::openContainerProducts(const Variant& containerId) {
    Q_ContainerProduto.close();
    Q_ContainerProduto.paramByName("id_container").setValue(containerId);
    Q_ContainerProduto.open();
    return Q_ContainerProduto;
}

void TF_OrdemVendaExportacaoDetalheContainer::CalculaTotalProduto() { productRules_.CalculaTotalProduto(); }

void TF_OrdemVendaExportacaoDetalheContainer::fitProductBands() {
    ui::BandedTableView& view = DBTVContainerProdutoDetalhe;
    for (size_t band = 0; band < view.bands().size(); ++band) {
        // The old fixed width is removed before measuring, so that bandWidth works from the
        // columns and not from the result of an earlier call. The measured width is then fixed
        // again.
        view.bands()[band].fixedWidth = 0;
        view.bands()[band].fixedWidth = view.bandWidth(static_cast<int>(band));
    }
}

void TF_OrdemVendaExportacaoDetalheContainer::corrigeProdutosSemId() {
    // The query has to be open. isEmpty is tested first because TOTAL_SEM_ID is read from the
    // current row, and without a row there is no count to read. A count of zero ends the method
    // before a transaction is started.
    if (Q_ContainerProduto.isEmpty() || Q_ContainerProduto.fieldByName("TOTAL_SEM_ID").asInteger() <= 0) return;
    // Kept in a local because it is needed for the statements and again for the final read.
    const Variant id = containerId();
    db::CustomConnection* database = Q_ContainerProduto.connection();
    if (!database) throw EDatabaseError(Q_ContainerProduto.name() + ": Missing Database property");
    // A transaction is started only if none is running. Inside a caller's transaction the updates
    // join it, and both the commit and the rollback are left to the caller.
    const bool own = !database->inTransaction();
    if (own) database->startTransaction();
    try {
        auto groups = foundation::OpenDataBaseQuery(ProductRowsWithoutIdSql(), {{"id_container", id}});
        // Each row read here is a group and draws one sequence number. If product 10 of a company
        // has two rows with place L and one with place A, all without id, that makes two groups:
        // the two L rows share one new id and the A row gets another.
        for (groups->first(); !groups->eof(); groups->next()) {
            const foundation::StatementValues values{
                {"id_container_produto", Variant(foundation::GetSequencia("QUELM_VEN.SQ_CONTAINER_PRODUTO"))},
                {"id_container", id},
                {"sequencial_produto", groups->fieldByName("SEQUENCIAL_PRODUTO").value()},
                {"codigo_empresa", groups->fieldByName("CODIGO_EMPRESA").value()},
            };
            // The place is added to a copy because it belongs to the product row statement alone.
            // The criteria statement is given just the four shared values.
            foundation::StatementValues rowValues = values;
            rowValues.emplace_back("local_expedicao", groups->fieldByName("LOCAL_EXPEDICAO").value());
            foundation::ExecDataBaseStatement(ProductRowIdSql(), rowValues);
            foundation::ExecDataBaseStatement(CriterionProductIdSql(), values);
        }
        // Inside the try, so that a failing commit also reaches the rollback below.
        if (own) database->commit();
    } catch (...) {
        // Rolls back only what this method started. inTransaction is asked again because a failed
        // commit may already have ended the transaction, and a second error here would hide the
        // first. Numbers already drawn from the sequence are not given back, which leaves gaps but
        // no duplicates.
        if (own && database->inTransaction()) database->rollback();
        throw;
    }
    // The statements went straight to the database and not through the query, so the rows in the
    // grid still lack their ids until this read. It stands after the try because the updates are
    // finished by then, and an error while reading must not undo them.
    openContainerProducts(id);
}

}  // namespace quelm::export_shipment
