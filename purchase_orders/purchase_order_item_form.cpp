// TF_OrdemCompraDiretaDetalheItem: the record editor of one purchase order
// item: its controls, the show sequence, the material, the recalculation,
// editability and the save. The cost distribution is in
// purchase_order_item_distribution.cpp.
#include "purchase_orders/purchase_order_item_form.h"

#include "foundation/error/error_dialog.h"
#include "foundation/global_library.h"
#include "foundation/global_routines.h"
#include "foundation/search/global_search_xe.h"
#include "platform/core/application.h"
#include "platform/core/exceptions.h"
#include "platform/db/exact_number.h"
#include "platform/ui/color.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"
#include "purchase_orders/cost_distribution_messages.h"
#include "purchase_orders/cost_distribution_statements.h"
#include "purchase_orders/form_controls.h"
#include "purchase_orders/distribution_line_form.h"
#include "purchase_orders/payment_condition_statements.h"
#include "purchase_orders/purchase_order_detail_form.h"
#include "purchase_orders/purchase_order_list_form.h"

namespace quelm::purchase_orders {

namespace {

ui::GroupBox& MakeGroup(ui::Form& form, const char* name, const char* caption) {
    ui::GroupBox& group = ui::create<ui::GroupBox>(form, &form, name);
    group.setCaption(caption);
    return group;
}

// F3 in the edit clicks its search button.
void SearchOnF3(ui::CustomEdit& edit, ui::SpeedButton& button) {
    edit.onKeyDown = [&button](Component*, ui::Key& key, ui::ShiftState) {
        if (key == ui::keys::F3) button.click();
    };
}

constexpr int kEditorHeight = 520;
constexpr int kDistributionGroupHeight = 260;

}  // namespace

TF_OrdemCompraDiretaDetalheItem* F_OrdemCompraDiretaDetalheItem = nullptr;

TF_OrdemCompraDiretaDetalheItem::TF_OrdemCompraDiretaDetalheItem(Component* AOwner,
                                                                 TF_OrdemCompraDiretaDetalhe& detail,
                                                                 TF_OrdemCompraDireta& list)
    : TCF_DetailGridXE(AOwner, "F_OrdemCompraDiretaDetalheItem"),
      Q_TipoAcrescimoDesconto(make<db::Query>("Q_TipoAcrescimoDesconto")),
      DS_TipoAcrescimoDesconto(make<data_controls::LinkedDataSource>("DS_TipoAcrescimoDesconto")),
      Q_Distrib(make<db::Query>("Q_Distrib")),
      DS_Distrib(make<data_controls::LinkedDataSource>("DS_Distrib")),
      Q_TotalDistrib(make<db::Query>("Q_TotalDistrib")),
      DS_TotalDistrib(make<data_controls::LinkedDataSource>("DS_TotalDistrib")),
      Q_DadosPrimeiroItemIncluido(make<db::Query>("Q_DadosPrimeiroItemIncluido")),
      edtMaterial(Bound<ui::DBEdit>(*this, this, "edtMaterial", detail.DS_ItemCompra, "CODIGO_MATERIAL")),
      btnMaterial(MakeButton(*this, this, "btnMaterial")),
      txtMaterial(Bound<ui::DBText>(*this, this, "txtMaterial", detail.DS_ItemCompra, "DESCRICAO_MATERIAL")),
      txtUnidade(Bound<ui::DBText>(*this, this, "txtUnidade", detail.DS_ItemCompra, "CODIGO_UNIDADE_MEDIDA")),
      rgAplicacao(Bound<ui::DBRadioGroup>(*this, this, "rgAplicacao", detail.DS_ItemCompra, "TIPO_APLICACAO")),
      edtQuantidade(Bound<ui::DBEdit>(*this, this, "edtQuantidade", detail.DS_ItemCompra, "QUANTIDADE")),
      edtValorUnitario(Bound<ui::DBEdit>(*this, this, "edtValorUnitario", detail.DS_ItemCompra, "VALOR_UNITARIO")),
      edtIPI(Bound<ui::DBEdit>(*this, this, "edtIPI", detail.DS_ItemCompra, "IPI")),
      cmbTipo(Bound<ui::DBLookupComboBox>(*this, this, "cmbTipo", detail.DS_ItemCompra, "TIPO_IPI")),
      edtST(Bound<ui::DBEdit>(*this, this, "edtST", detail.DS_ItemCompra, "VALOR_ICMS_ST")),
      edtAcrescimo(Bound<ui::DBEdit>(*this, this, "edtAcrescimo", detail.DS_ItemCompra, "ACRESCIMO_VALOR")),
      edtDesconto(Bound<ui::DBEdit>(*this, this, "edtDesconto", detail.DS_ItemCompra, "DESCONTO_VALOR")),
      txtValorTotal(Bound<ui::DBText>(*this, this, "txtValorTotal", detail.DS_ItemCompra, "VALOR_TOTAL")),
      gbDistribuicao(MakeGroup(*this, "gbDistribuicao", "Distribuição Financeira")),
      edtTabelaDistribuicao(ui::create<ui::Edit>(*this, &gbDistribuicao, "edtTabelaDistribuicao")),
      btnTabelaDistribuicao(MakeButton(*this, &gbDistribuicao, "btnTabelaDistribuicao")),
      txtTabelaDistribuicao(ui::create<ui::Label>(*this, &gbDistribuicao, "txtTabelaDistribuicao")),
      btnGerarDistribuicao(MakeButton(*this, &gbDistribuicao, "btnGerarDistribuicao")),
      B_Adiciona(MakeButton(*this, &gbDistribuicao, "B_Adiciona", "Inclui Itens Pedido")),
      B_Altera(MakeButton(*this, &gbDistribuicao, "B_Altera", "Altera Itens Pedido")),
      B_Exclui(MakeButton(*this, &gbDistribuicao, "B_Exclui", "Exclui Itens Pedido")),
      cxGridItem(ui::create<ui::GridControl>(*this, &gbDistribuicao, "cxGridItem")),
      cxGridItemDBTV(make<ui::TableView>("cxGridItemDBTV")),
      detail_(detail),
      list_(list) {
    build();
}

TF_OrdemCompraDiretaDetalheItem::~TF_OrdemCompraDiretaDetalheItem() {
    lineEditor_.reset();
    if (F_OrdemCompraDiretaDetalheItem == this) F_OrdemCompraDiretaDetalheItem = nullptr;
}

void TF_OrdemCompraDiretaDetalheItem::build() {
    setCaption("Detalhes Itens Compra Direta");
    setHeight(kEditorHeight);
    gbDistribuicao.setHeight(kDistributionGroupHeight);

    rgAplicacao.setCaption("Aplicação");
    rgAplicacao.setColumns(2);
    rgAplicacao.setItems({"Estoque", "Aplicação Direta"});
    rgAplicacao.setValues({"E", "A"});

    Q_TipoAcrescimoDesconto.sql().setText(kDiscountKindSql);
    DS_TipoAcrescimoDesconto.setDataset(&Q_TipoAcrescimoDesconto);
    cmbTipo.setListSource(&DS_TipoAcrescimoDesconto);
    cmbTipo.setKeyField("TIPO");
    cmbTipo.setListField("DESCRICAO");

    Q_Distrib.sql().setText(kDistributionLinesSql);
    Q_Distrib.updateTableName = kDistributionUpdateTable;
    Q_Distrib.paramByName("ID_ITEM_COMPRA").setDataType(db::FieldType::Float);
    Q_Distrib.setCachedUpdates(true);
    DS_Distrib.setDataset(&Q_Distrib);
    Q_TotalDistrib.sql().setText(kDistributionTotalsSql);
    Q_TotalDistrib.paramByName("ID_ITEM_COMPRA").setDataType(db::FieldType::Float);
    DS_TotalDistrib.setDataset(&Q_TotalDistrib);
    Q_DadosPrimeiroItemIncluido.sql().setText(kFirstLineSql);
    for (db::Query* query : {&Q_TipoAcrescimoDesconto, &Q_Distrib, &Q_TotalDistrib, &Q_DadosPrimeiroItemIncluido})
        if (foundation::Global_Library) query->setConnection(&foundation::Global_Library->DBXConnection);
    Q_Distrib.afterOpen = [this](db::Dataset& dataset) { Q_DistribAfterOpen(dataset); };
    Q_Distrib.beforeInsert = [this](db::Dataset& dataset) { Q_DistribBeforeInsert(dataset); };
    Q_Distrib.afterInsert = [this](db::Dataset& dataset) { Q_DistribAfterInsert(dataset); };
    Q_Distrib.beforeEdit = [this](db::Dataset& dataset) { Q_DistribBeforeEdit(dataset); };
    Q_Distrib.beforePost = [this](db::Dataset& dataset) { Q_DistribBeforePost(dataset); };
    Q_TotalDistrib.afterOpen = [this](db::Dataset& dataset) { Q_TotalDistribAfterOpen(dataset); };

    // The lines: not editable in place.
    cxGridItem.addLevel(*this, "cxGridItemLevel1", cxGridItemDBTV);
    cxGridItemDBTV.setDataSource(&DS_Distrib);
    cxGridItemDBTV.setEditing(false);
    cxGridItemDBTV.setInserting(false);
    cxGridItemDBTV.setDeleting(false);
    struct Coluna { const char* name; const char* field; const char* caption; };
    const Coluna lines[] = {
        {"cxGridItemDBTVCODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO", "Objeto Custo"},
        {"cxGridItemDBTVDESCRICAO_OBJ", "DESCRICAO_OBJ", "Descrição"},
        {"cxGridItemDBTVCODIGO_EMPENHO", "CODIGO_EMPENHO", "Conta Contábil"},
        {"cxGridItemDBTVDESCRICAO_EMPENHO", "DESCRICAO_EMPENHO", "Descrição"},
        {"cxGridItemDBTVVALOR", "VALOR", "Valor"},
    };
    for (const Coluna& c : lines) cxGridItemDBTV.addColumn(*this, c.name, c.field, c.caption).setReadOnly(true);
    cxGridItemDBTV.onDblClick = [this](Component*) { if (B_Altera.enabled()) B_Altera.click(); };

    btnMaterial.onClick = [this](Component* sender) { btnMaterialClick(sender); };
    edtMaterial.onExit = [this](Component* sender) { edtMaterialExit(sender); };
    SearchOnF3(edtMaterial, btnMaterial);
    for (ui::DBEdit* value : {&edtQuantidade, &edtValorUnitario, &edtIPI, &edtST, &edtAcrescimo, &edtDesconto})
        value->onExit = [this](Component*) { RecalculaItem(); };
    cmbTipo.onCloseUp = [this](Component*) { RecalculaItem(); };
    cmbTipo.onExit = [this](Component*) { RecalculaItem(); };
    rgAplicacao.onExit = [this](Component* sender) { rgAplicacaoExit(sender); };
    btnTabelaDistribuicao.onClick = [this](Component* sender) { btnTabelaDistribuicaoClick(sender); };
    edtTabelaDistribuicao.onExit = [this](Component* sender) { edtTabelaDistribuicaoExit(sender); };
    SearchOnF3(edtTabelaDistribuicao, btnTabelaDistribuicao);
    btnGerarDistribuicao.onClick = [this](Component* sender) { btnGerarDistribuicaoClick(sender); };
    B_Adiciona.onClick = [this](Component* sender) { B_AdicionaClick(sender); };
    B_Altera.onClick = [this](Component* sender) { B_AlteraClick(sender); };
    B_Exclui.onClick = [this](Component* sender) { B_ExcluiClick(sender); };

    setActiveControl(&edtMaterial);
    onCreate = [this](Component* sender) { FormCreate(sender); };
    onShow = [this](Component* sender) { FormShow(sender); };
    onActivate = [this](Component* sender) { FormActivate(sender); };
    onDestroy = [this](Component* sender) { FormDestroy(sender); };
    onClose = [this](Component* sender, ui::CloseAction& action) {
        bool canClose = true;
        FormCloseQuery(sender, canClose);
        if (!canClose) {
            action = ui::CloseAction::None;
            return;
        }
        FormClose(sender, action);
    };
    Novo1.onClick = [this](Component* sender) { Novo1Click(sender); };
    Grava1.onClick = [this](Component* sender) { Grava1Click(sender); };
    Sair1.onClick = [this](Component* sender) { Sair1Click(sender); };
}

db::Query& TF_OrdemCompraDiretaDetalheItem::itemDataset() const { return detail_.Q_ItemCompra; }
db::Dataset& TF_OrdemCompraDiretaDetalheItem::order() const { return list_.MainTable; }

bool TF_OrdemCompraDiretaDetalheItem::directApplicationShown() const { return rgAplicacao.itemIndex() == 1; }

// The order may change and the user may change this item.
bool TF_OrdemCompraDiretaDetalheItem::itemMayChange() const {
    const bool changeWithoutRight = NO_Update && itemDataset().state() != db::DatasetState::Insert;
    return detail_.permiteAlteracao && !changeWithoutRight;
}

// ---- lifecycle -------------------------------------------------------------------------------

void TF_OrdemCompraDiretaDetalheItem::FormCreate(Component* Sender) {
    TCF_DetailGridXE::FormCreate(Sender);
    tamanhoOriginalTela = height();
    tamanhoOriginalGrupoDistribuicao = gbDistribuicao.height();
}

void TF_OrdemCompraDiretaDetalheItem::FormShow(Component* Sender) {
    FirstTabField = &edtMaterial;
    TCF_DetailGridXE::FormShow(Sender);
    vNaoValidarDistribuicao = false;
    Q_TipoAcrescimoDesconto.close();
    Q_TipoAcrescimoDesconto.open();

    const std::string aplicacao = order().fieldByName("APLICACAO").asString();
    db::Query& item = itemDataset();
    if (aplicacao == "A") {
        rgAplicacao.setEnabled(true);
    } else {
        rgAplicacao.setEnabled(false);
        if (item.isEditing()) item.fieldByName("TIPO_APLICACAO").setAsString(aplicacao == "E" ? "E" : "A");
    }
    ConfiguraDistribuicao();
    HabilitaEdicao();
}

void TF_OrdemCompraDiretaDetalheItem::FormDestroy(Component*) {
    lineEditor_.reset();
    F_OrdemCompraDiretaDetalheItemDistribuicao = nullptr;
}

// An item another user deleted meanwhile (its lines with it) can never
// pass the check again: the user is told so and may leave; the close
// question that follows discards the change on No.
void TF_OrdemCompraDiretaDetalheItem::FormCloseQuery(Component*, bool& CanClose) {
    if (vNaoValidarDistribuicao) {
        CanClose = true;
    } else if (itemRemovedMeanwhile()) {
        foundation::ShowRecordRemoved();
        CanClose = true;
    } else {
        CanClose = ValidaDistribuicao();
    }
}

bool TF_OrdemCompraDiretaDetalheItem::itemRemovedMeanwhile() const {
    const db::Query& item = itemDataset();
    if (item.state() != db::DatasetState::Edit) return false;
    db::Query stored;
    stored.setConnection(item.connection());
    stored.sql().setText(kItemStoredSql);
    stored.paramByName("ID_ITEM_COMPRA").setAsFloat(item.fieldByName("ID_ITEM_COMPRA").asFloat());
    stored.open();
    return stored.fieldByName("N").asInteger() == 0;
}

// The check sees what the controls show: the focused field's text is
// written and its exit (the recalculation) runs before it.
void TF_OrdemCompraDiretaDetalheItem::B_NovoClick(Component* Sender) {
    if (itemDataset().isEditing()) ExecutaOnExit();
    if (ValidaDistribuicao()) TCF_DetailGridXE::B_NovoClick(Sender);
}

void TF_OrdemCompraDiretaDetalheItem::B_GravaClick(Component* Sender) {
    if (itemDataset().isEditing()) ExecutaOnExit();
    if (ValidaDistribuicao()) TCF_DetailGridXE::B_GravaClick(Sender);
}

void TF_OrdemCompraDiretaDetalheItem::Grava() {
    db::Query& item = itemDataset();
    db::CustomConnection* connection = item.connection();
    const bool dropLines = MainTable == &item && connection && item.isEditing() &&
                           item.fieldByName("TIPO_APLICACAO").asString() != "A";
    if (!dropLines) {
        TCF_DetailGridXE::Grava();
        return;
    }
    // An item saved as stock keeps no distribution: its lines go in the
    // save's own transaction, so a refused save keeps them.
    if (!connection->inTransaction()) connection->startTransaction();
    try {
        db::Query deletion;
        deletion.setConnection(connection);
        deletion.sql().setText(kDeleteLinesSql);
        deletion.paramByName("ID_ITEM_COMPRA").setAsFloat(item.fieldByName("ID_ITEM_COMPRA").asFloat());
        deletion.execSql();
        TCF_DetailGridXE::Grava();
    } catch (...) {
        if (connection->inTransaction()) connection->rollback();
        throw;
    }
    if (Q_Distrib.active()) {
        Q_Distrib.close();
        Q_Distrib.open();
    }
}

// ---- the material ----------------------------------------------------------------------------

void TF_OrdemCompraDiretaDetalheItem::btnMaterialClick(Component*) {
    if (!btnMaterial.enabled()) return;
    edtMaterial.setFocus();
    db::Query& item = itemDataset();
    const bool directApplication = item.fieldByName("TIPO_APLICACAO").asString() == "A";
    const Variant chosen =
        foundation::F_PesquisaGlobalXE->Open(MaterialSearchSql(directApplication), 1, 2, 1, foundation::pgWordSearch, "");
    if (chosen.isNull()) return;
    if (!item.isEditing()) item.edit();
    item.fieldByName("CODIGO_MATERIAL").setAsString(chosen.toString());
    edtMaterialExit(&edtMaterial);
}

void TF_OrdemCompraDiretaDetalheItem::edtMaterialExit(Component*) {
    db::Query& item = itemDataset();
    if (!btnMaterial.enabled() || !item.isEditing()) return;
    const char* const filled[] = {"DESCRICAO_MATERIAL", "CODIGO_UNIDADE_MEDIDA", "ID_TIPO_MATERIAL_BRC",
                                  "DESCRICAO_TIPO_MATERIAL_BRC"};
    auto clearFilled = [&item, &filled] {
        for (const char* name : filled) item.fieldByName(name).clear();
    };
    const db::Field& codigo = item.fieldByName("CODIGO_MATERIAL");
    if (codigo.isNull() || codigo.asString() == "0") {
        clearFilled();
        return;
    }
    const bool directApplication = item.fieldByName("TIPO_APLICACAO").asString() == "A";
    auto material = foundation::BuscaValoresXE(kMaterialLookupTables, kMaterialLookupColumns, "M.CODIGO_MATERIAL",
                                               MaterialLookupFilter(directApplication), codigo.value());
    if (!material) {
        ui::messageDlg(kMaterialNotFound, ui::MessageKind::Error);
        clearFilled();
        Abort();
    }
    item.fieldByName("DESCRICAO_MATERIAL").setAsString(material->paramByName("NOME").asString());
    item.fieldByName("CODIGO_UNIDADE_MEDIDA").setAsString(material->paramByName("CODIGO_UNIDADE_MEDIDA").asString());
    item.fieldByName("ID_TIPO_MATERIAL_BRC").setAsString(material->paramByName("ID_TIPO_MATERIAL_BRC").asString());
    item.fieldByName("DESCRICAO_TIPO_MATERIAL_BRC")
        .setAsString(material->paramByName("DESCRICAO_TIPO_MATERIAL_BRC").asString());
}

// ---- values ------------------------------------------------------------------------------------

void TF_OrdemCompraDiretaDetalheItem::RecalculaItem() {
    db::Query& item = itemDataset();
    if (!detail_.permiteAlteracao || !item.isEditing()) return;
    // Exact, as the database works: quantity x price may have more digits than a double holds.
    auto number = [&item](const char* name) { return db::ExactNumber::of(item.fieldByName(name)); };
    const db::ExactNumber hundred(100);
    const db::ExactNumber subtotal = (number("QUANTIDADE") * number("VALOR_UNITARIO")).rounded(2);
    const db::ExactNumber ipi = number("IPI");
    if (item.fieldByName("TIPO_IPI").asString() != "V") {
        item.fieldByName("VALOR_IPI").setValue((ipi * subtotal / hundred).rounded(2).value());
        item.fieldByName("PERCENTUAL_IPI").setValue(ipi.value());
    } else {
        // A value over a subtotal of 0 has no percentage: 0.
        item.fieldByName("PERCENTUAL_IPI")
            .setValue(subtotal.toDouble() == 0 ? Variant(0.0) : (ipi / subtotal * hundred).rounded(2).value());
        item.fieldByName("VALOR_IPI").setValue(ipi.value());
    }
    item.fieldByName("VALOR_TOTAL")
        .setValue((subtotal + number("ACRESCIMO_VALOR") - number("DESCONTO_VALOR")).rounded(2).value());
}

void TF_OrdemCompraDiretaDetalheItem::rgAplicacaoExit(Component*) { ConfiguraDistribuicao(); }

void TF_OrdemCompraDiretaDetalheItem::HabilitaEdicao() {
    const bool canChange = itemMayChange();
    const ui::Color color = canChange ? ui::Color::Window : ui::Color::BtnFace;
    for (ui::DBEdit* edit :
         {&edtMaterial, &edtQuantidade, &edtValorUnitario, &edtIPI, &edtST, &edtAcrescimo, &edtDesconto}) {
        edit->setReadOnly(!canChange);
        edit->setColor(color);
    }
    cmbTipo.setReadOnly(!canChange);
    cmbTipo.setColor(color);
    edtTabelaDistribuicao.setReadOnly(!canChange);
    edtTabelaDistribuicao.setColor(color);
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &btnMaterial, &btnTabelaDistribuicao, &btnGerarDistribuicao, &B_Adiciona, &B_Altera, &B_Exclui,
             &B_Novo, &B_Grava})
        control->setEnabled(canChange);
    // Editable, the application choice keeps the state the show gave it.
    if (!canChange) rgAplicacao.setEnabled(false);
}

}  // namespace quelm::purchase_orders
