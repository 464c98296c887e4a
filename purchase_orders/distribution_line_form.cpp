// TF_OrdemCompraDiretaDetalheItemDistribuicao: the record editor of one cost
// distribution line of a purchase item.
#include "purchase_orders/distribution_line_form.h"

#include "foundation/global_library.h"
#include "foundation/global_routines.h"
#include "foundation/search/bound_search.h"
#include "platform/core/exceptions.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"
#include "purchase_orders/cost_distribution_messages.h"
#include "purchase_orders/cost_distribution_statements.h"
#include "purchase_orders/form_controls.h"
#include "purchase_orders/purchase_order_item_form.h"

namespace quelm::purchase_orders {

namespace {

ui::Label& Caption(ui::Form& form, ui::Control* parent, const char* name, const char* caption) {
    ui::Label& label = ui::create<ui::Label>(form, parent, name);
    label.setCaption(caption);
    return label;
}

bool Filled(const db::Field& field) { return !field.isNull() && !field.asString().empty(); }

}  // namespace

TF_OrdemCompraDiretaDetalheItemDistribuicao* F_OrdemCompraDiretaDetalheItemDistribuicao = nullptr;

TF_OrdemCompraDiretaDetalheItemDistribuicao::TF_OrdemCompraDiretaDetalheItemDistribuicao(
    Component* AOwner, TF_OrdemCompraDiretaDetalheItem& item)
    : TCF_DetailGridXE(AOwner, "F_OrdemCompraDiretaDetalheItemDistribuicao"),
      Q_ContaContabil(make<db::Query>("Q_ContaContabil")),
      dbValor(Bound<ui::DBEdit>(*this, this, "dbValor", item.DS_Distrib, "VALOR")),
      gbDestino(ui::create<ui::GroupBox>(*this, this, "gbDestino")),
      lblEmpenho(Caption(*this, &gbDestino, "lblEmpenho", "Empenho")),
      dbEmpenho(Bound<ui::DBEdit>(*this, &gbDestino, "dbEmpenho", item.DS_Distrib, "CODIGO_EMPENHO")),
      b_Empenho(ui::create<ui::SpeedButton>(*this, &gbDestino, "b_Empenho")),
      dbLbl_Empenho(Bound<ui::DBText>(*this, &gbDestino, "dbLbl_Empenho", item.DS_Distrib, "DESCRICAO_EMPENHO")),
      lblObjCusto(Caption(*this, &gbDestino, "lblObjCusto", "Objeto Custo")),
      dbObjCusto(Bound<ui::DBEdit>(*this, &gbDestino, "dbObjCusto", item.DS_Distrib, "CODIGO_OBJETO_CUSTO")),
      b_ObjCusto(ui::create<ui::SpeedButton>(*this, &gbDestino, "b_ObjCusto")),
      dbLbl_Objeto(Bound<ui::DBText>(*this, &gbDestino, "dbLbl_Objeto", item.DS_Distrib, "DESCRICAO_OBJ")),
      lblDistribuido(Caption(*this, this, "lblDistribuido", "Distribuído")),
      dbLbl_Distribuido(
          Bound<ui::DBText>(*this, this, "dbLbl_Distribuido", item.DS_TotalDistrib, "VALOR_DISTRIBUIDO")),
      lblADistribuir(Caption(*this, this, "lblADistribuir", "A Distribuir")),
      dbLbl_ADistribuir(
          Bound<ui::DBText>(*this, this, "dbLbl_ADistribuir", item.DS_TotalDistrib, "VALOR_A_DISTRIBUIR")),
      item_(item) {
    build();
}

TF_OrdemCompraDiretaDetalheItemDistribuicao::~TF_OrdemCompraDiretaDetalheItemDistribuicao() {
    if (F_OrdemCompraDiretaDetalheItemDistribuicao == this) F_OrdemCompraDiretaDetalheItemDistribuicao = nullptr;
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::build() {
    setCaption("Distribuição Financeira");
    gbDestino.setCaption("Destino");
    Q_ContaContabil.sql().setText(kLedgerAccountSql);
    Q_ContaContabil.paramByName("CODIGO_EMPENHO").setDataType(db::FieldType::Float);
    Q_ContaContabil.paramByName("CODIGO_EMPRESA").setDataType(db::FieldType::Float);
    if (foundation::Global_Library) Q_ContaContabil.setConnection(&foundation::Global_Library->DBXConnection);

    dbEmpenho.onExit = [this](Component* sender) { dbEmpenhoExit(sender); };
    b_Empenho.onClick = [this](Component* sender) { b_EmpenhoClick(sender); };
    dbEmpenho.onKeyDown = [this](Component*, ui::Key& key, ui::ShiftState) {
        if (key == ui::keys::F3) b_Empenho.click();
    };
    dbObjCusto.onExit = [this](Component* sender) { dbObjCustoExit(sender); };
    b_ObjCusto.onClick = [this](Component* sender) { b_ObjCustoClick(sender); };
    dbObjCusto.onKeyDown = [this](Component*, ui::Key& key, ui::ShiftState) {
        if (key == ui::keys::F3 && b_ObjCusto.enabled()) b_ObjCusto.click();
    };

    setActiveControl(&dbValor);
    onCreate = [this](Component* sender) { FormCreate(sender); };
    onShow = [this](Component* sender) { FormShow(sender); };
    onActivate = [this](Component* sender) { FormActivate(sender); };
    onClose = [this](Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
    Novo1.onClick = [this](Component* sender) { Novo1Click(sender); };
    Grava1.onClick = [this](Component* sender) { Grava1Click(sender); };
    Sair1.onClick = [this](Component* sender) { Sair1Click(sender); };
}

db::Dataset& TF_OrdemCompraDiretaDetalheItemDistribuicao::line() const { return item_.Q_Distrib; }

void TF_OrdemCompraDiretaDetalheItemDistribuicao::lockCostObject(bool locked) {
    b_ObjCusto.setEnabled(!locked);
    dbObjCusto.setReadOnly(locked);
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::FormShow(Component* Sender) {
    FirstTabField = &dbValor;
    TCF_DetailGridXE::FormShow(Sender);
    Empresa = item_.order().fieldByName("CODIGO_EMPRESA").asInteger();
    const Variant unified = foundation::GetConfigXE("plano_contas_unificado");
    plano_contas_unificado = unified.isNullOrEmpty() ? 0 : unified.toInt();
    if (line().state() == db::DatasetState::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil(line().fieldByName("CODIGO_EMPENHO").asFloat());
    lblEmpenho.setCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::B_NovoClick(Component* Sender) {
    TCF_DetailGridXE::B_NovoClick(Sender);
    db::Query& totals = item_.Q_TotalDistrib;
    totals.close();
    totals.open();
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::verifica_conta_contabil(double codigo_empenho) {
    Q_ContaContabil.close();
    Q_ContaContabil.paramByName("CODIGO_EMPENHO").setAsFloat(codigo_empenho);
    Q_ContaContabil.paramByName("CODIGO_EMPRESA").setAsFloat(Empresa);
    Q_ContaContabil.open();
    db::Dataset& linha = line();
    if (!linha.isEditing()) linha.edit();
    const int centroCusto = Q_ContaContabil.fieldByName("POSSUI_CENTRO_CUSTO").asInteger();
    const int objetosCusto = Q_ContaContabil.fieldByName("POSSUI_OBJETO_CUSTO").asInteger();
    if (centroCusto == 1 && objetosCusto == 1) {
        linha.fieldByName("CODIGO_OBJETO_CUSTO").setValue(Q_ContaContabil.fieldByName("CODIGO_OBJETO_CUSTO").value());
        linha.fieldByName("DESCRICAO_OBJ").setValue(Q_ContaContabil.fieldByName("DESCRICAO").value());
        lockCostObject(true);
    } else if (centroCusto != 0) {
        lockCostObject(false);
    } else {
        linha.fieldByName("CODIGO_OBJETO_CUSTO").clear();
        linha.fieldByName("DESCRICAO_OBJ").clear();
        lockCostObject(true);
    }
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::dbEmpenhoExit(Component*) {
    db::Dataset& linha = line();
    const db::Field& empenho = linha.fieldByName("CODIGO_EMPENHO");
    if (!Filled(empenho)) {
        if (!linha.isEditing()) linha.edit();
        linha.fieldByName("DESCRICAO_EMPENHO").clear();
        return;
    }
    if (plano_contas_unificado == 1) verifica_conta_contabil(empenho.asFloat());

    db::Query& item = item_.itemDataset();
    const long long material = static_cast<long long>(item.fieldByName("CODIGO_MATERIAL").asFloat());
    AccountRule rule = AccountRule::User;
    const char* refusal = kCommitmentNotForUser;
    if (item.fieldByName("TIPO_APLICACAO").asString() != "E") {
        rule = AccountRule::Material;
        refusal = kAccountNotInMaterialGroup;
    } else if (plano_contas_unificado != 0) {
        rule = AccountRule::Chart;
        refusal = kAccountNotInChart;
    }
    db::Query check;
    check.setConnection(item_.Q_Distrib.connection());
    check.sql().setText(AccountCheckSql(rule));
    const AccountListValue list = AccountListBinding(rule, Empresa, material);
    check.paramByName(list.name).setAsFloat(static_cast<double>(list.value));
    check.paramByName("CODIGO_EMPENHO").setAsFloat(empenho.asFloat());
    check.open();
    if (check.isEmpty()) {
        ui::messageDlg(refusal, ui::MessageKind::Warning);
        Abort();  // the focus stays on the account
    }
    if (!linha.isEditing()) linha.edit();
    linha.fieldByName("DESCRICAO_EMPENHO")
        .setAsString(foundation::BuscaValorXE("QUELM_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", empenho.value())
                         .toString());
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::b_EmpenhoClick(Component*) {
    dbEmpenho.setFocus();
    db::Query& item = item_.itemDataset();
    const long long material = static_cast<long long>(item.fieldByName("CODIGO_MATERIAL").asFloat());
    AccountRule rule = AccountRule::User;
    if (item.fieldByName("TIPO_APLICACAO").asString() != "E")
        rule = AccountRule::Material;
    else if (plano_contas_unificado != 0)
        rule = AccountRule::Chart;
    const AccountListValue list = AccountListBinding(rule, Empresa, material);
    const Variant chosen =
        foundation::OpenBoundSearchXE(AccountSearchSql(rule), {{list.name, Variant(static_cast<double>(list.value))}},
                                      2, 2, 1, foundation::pgWordSearch);
    if (chosen.isNull()) return;
    db::Dataset& linha = line();
    if (!linha.isEditing()) linha.edit();
    linha.fieldByName("CODIGO_EMPENHO").setAsString(chosen.toString());
    linha.fieldByName("DESCRICAO_EMPENHO")
        .setAsString(
            foundation::BuscaValorXE("QUELM_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "ATIVO = 1", chosen).toString());
    dbEmpenhoExit(&dbEmpenho);
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::dbObjCustoExit(Component*) {
    db::Dataset& linha = line();
    if (!linha.isEditing()) linha.edit();
    const db::Field& objeto = linha.fieldByName("CODIGO_OBJETO_CUSTO");
    db::Field& descricao = linha.fieldByName("DESCRICAO_OBJ");
    if (!Filled(objeto)) {
        descricao.clear();
        return;
    }
    db::Query costObject;
    costObject.setConnection(item_.Q_Distrib.connection());
    costObject.sql().setText(kCostObjectSql);
    costObject.paramByName("CODIGO_OBJETO_CUSTO").setAsFloat(objeto.asFloat());
    costObject.open();
    // Both warnings bring the focus back to the cost object but let the exit
    // go on (a click that left the field still runs); the line is checked
    // again when saved.
    if (costObject.isEmpty()) {
        ui::messageBox(kCostObjectNotFound, kWarningCaption, ui::MessageKind::Warning);
        returnFocusToCostObject();
        return;
    }
    if (costObject.fieldByName("ATIVO").asInteger() == 0) {
        ui::messageBox(kCostObjectInactive, kWarningCaption, ui::MessageKind::Warning);
        returnFocusToCostObject();
        return;
    }
    descricao.setValue(costObject.fieldByName("DESCRICAO").value());
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::returnFocusToCostObject() {
    // Not while the editor is being hidden: the exit of a closing form.
    if (dbObjCusto.canFocus()) dbObjCusto.setFocus();
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::b_ObjCustoClick(Component*) {
    dbObjCusto.setFocus();
    std::string sql = kCostObjectSearchSql;
    foundation::SearchValues values;
    if (plano_contas_unificado == 1) {
        verifica_conta_contabil(line().fieldByName("CODIGO_EMPENHO").asFloat());
        if (Q_ContaContabil.fieldByName("POSSUI_OBJETO_CUSTO").asInteger() > 1) {
            sql = kLinkedCostObjectSearchSql;
            values = {{"CODIGO_CONTA_CONTABIL", Variant(Q_ContaContabil.fieldByName("CODIGO_CONTA_CONTABIL").asFloat())}};
        }
    }
    const Variant chosen = foundation::OpenBoundSearchXE(sql, values, 1, 2, 1, foundation::pgWordSearch);
    if (chosen.isNull()) return;
    db::Dataset& linha = line();
    if (!linha.isEditing()) linha.edit();
    linha.fieldByName("CODIGO_OBJETO_CUSTO").setAsString(chosen.toString());
    linha.fieldByName("DESCRICAO_OBJ")
        .setAsString(foundation::BuscaValorXE("QUELM_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                                              "ATIVO = 1", chosen)
                         .toString());
}

}  // namespace quelm::purchase_orders
