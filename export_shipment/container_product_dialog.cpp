// TF_OrdemVendaExportacaoDetalheContainerProduto: the product dialog's
// controls, its enabling rules and show steps, the exits and lookups of
// company, product and prices, its save and delete as one transaction with
// what follows the row's write, and the step to the shipping criteria.
#include "export_shipment/container_product_dialog.h"

#include <memory>

#include "export_shipment/container_editor.h"
#include "export_shipment/container_product_dialog_statements.h"
#include "foundation/container_product_rules.h"
#include "foundation/data_base_query.h"
#include "foundation/form_creators.h"
#include "foundation/registered_form_classes.h"
#include "foundation/forms/tool_bar.h"
#include "foundation/global_routines.h"
#include "foundation/search/bound_search.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

TF_OrdemVendaExportacaoDetalheContainerProduto* F_OrdemVendaExportacaoDetalheContainerProduto = nullptr;

namespace {

// The two captions differ only in the case of one letter. The price refusal uses this one, the
// criteria and product refusals the other. Both are texts on the screen, so merging them changes
// what the user sees.
constexpr const char* kWarningCaption = ".:: Advertência ::.";
constexpr const char* kCriteriaCaption = ".:: advertência ::.";
constexpr const char* kProductNotFound = "Produto não localizado.";
constexpr const char* kPriceNotOrdered = "Valor digitado não pertence ao produto desta Ordem de Venda.";

// The form becomes the owner and the parent is the panel or group the control sits in. That is why
// disabling gbEstufado, for example, reaches the two edits inside it.
template <class T>
T& Make(ui::Form& form, ui::Control& parent, const char* name) {
    return ui::create<T>(form, &parent, name);
}

// A caption before a control.
void Caption(ui::Form& form, ui::Control& parent, const char* name, const char* caption) {
    // No member keeps the label, so later code can reach it only through its name.
    ui::create<ui::Label>(form, &parent, name).setCaption(caption);
}

}  // namespace

// Members are initialised in the order in which the class declares them, not in the order of this
// list. Each panel or group box must therefore be declared before the controls that take it as
// parent, or Make would be given an unbound reference.
TF_OrdemVendaExportacaoDetalheContainerProduto::TF_OrdemVendaExportacaoDetalheContainerProduto(
    Component* owner, TF_OrdemVendaExportacaoDetalheContainer& editor, std::string name)
    : foundation::TF_DetailGrid5(owner, std::move(name)),
      editor_(editor),
      B_CriteriosExpedicao(foundation::MakeToolButton(*this, ToolBar1, "B_CriteriosExpedicao", "&Critérios Expedição",
                                                      "Critérios de expedição do item")),
      pnlDados(ui::create<ui::Panel>(*this, this, "pnlDados")),
      edtCodigoEmpresa(Make<ui::DBEdit>(*this, pnlDados, "edtCodigoEmpresa")),
      btnEmpresa(Make<ui::SpeedButton>(*this, pnlDados, "btnEmpresa")),
      txtRazaoSocialEmpresa(Make<ui::DBText>(*this, pnlDados, "txtRazaoSocialEmpresa")),
      pnlSequencia(Make<ui::Panel>(*this, pnlDados, "pnlSequencia")),
      edtSequencia(Make<ui::DBEdit>(*this, pnlSequencia, "edtSequencia")),
      edtCodigoProduto(Make<ui::DBEdit>(*this, pnlDados, "edtCodigoProduto")),
      btnProduto(Make<ui::SpeedButton>(*this, pnlDados, "btnProduto")),
      txtDescricaoProduto(Make<ui::DBText>(*this, pnlDados, "txtDescricaoProduto")),
      edtDescricaoCliente(Make<ui::DBEdit>(*this, pnlDados, "edtDescricaoCliente")),
      rgTipoUnidade(Make<ui::DBRadioGroup>(*this, pnlDados, "rgTipoUnidade")),
      rgLocalExpedicao(Make<ui::DBRadioGroup>(*this, pnlDados, "rgLocalExpedicao")),
      gbEstufado(Make<ui::GroupBox>(*this, pnlDados, "gbEstufado")),
      edtQuantidadeExpedido(Make<ui::DBEdit>(*this, gbEstufado, "edtQuantidadeExpedido")),
      edtPesoExpedido(Make<ui::DBEdit>(*this, gbEstufado, "edtPesoExpedido")),
      edtQuantidade(Make<ui::DBEdit>(*this, pnlDados, "edtQuantidade")),
      edtValor(Make<ui::DBEdit>(*this, pnlDados, "edtValor")),
      btnValor(Make<ui::SpeedButton>(*this, pnlDados, "btnValor")),
      pnlFOB(Make<ui::Panel>(*this, pnlDados, "pnlFOB")),
      edtValorUnitarioFOB(Make<ui::DBEdit>(*this, pnlFOB, "edtValorUnitarioFOB")),
      btnValorFOB(Make<ui::SpeedButton>(*this, pnlFOB, "btnValorFOB")),
      edtValorFrete(Make<ui::DBEdit>(*this, pnlFOB, "edtValorFrete")),
      edtValorDesconto(Make<ui::DBEdit>(*this, pnlDados, "edtValorDesconto")),
      gbVenda(Make<ui::GroupBox>(*this, pnlDados, "gbVenda")),
      edtValorTotal(Make<ui::DBEdit>(*this, gbVenda, "edtValorTotal")),
      gbVendaTransferencia(Make<ui::GroupBox>(*this, pnlDados, "gbVendaTransferencia")),
      edtValorTotalTransferencia(Make<ui::DBEdit>(*this, gbVendaTransferencia, "edtValorTotalTransferencia")),
      pnlTotaisFOB(Make<ui::Panel>(*this, pnlDados, "pnlTotaisFOB")),
      edtValorTotalFOB(Make<ui::DBEdit>(*this, pnlTotaisFOB, "edtValorTotalFOB")),
      edtValorTotalFOBTransferencia(Make<ui::DBEdit>(*this, pnlTotaisFOB, "edtValorTotalFOBTransferencia")) {
    setCaption(kContainerProductDialogCaption);
    // The data bindings are set before the handlers are attached, so no handler of this dialog is
    // in place while the controls are being set up.
    declareControls();
    bindHandlers();
    setActiveControl(&edtCodigoEmpresa);
    F_OrdemVendaExportacaoDetalheContainerProduto = this;
}

TF_OrdemVendaExportacaoDetalheContainerProduto::~TF_OrdemVendaExportacaoDetalheContainerProduto() {
    // Guards against clearing the global after another instance has put itself there.
    if (F_OrdemVendaExportacaoDetalheContainerProduto == this) F_OrdemVendaExportacaoDetalheContainerProduto = nullptr;
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::declareControls() {
    // The controls are held by their common base because the table mixes edits, texts and radio
    // groups. The loop below finds the real type again.
    struct Bound {
        ui::Control& control;
        const char* field;
    };
    // The one place where controls and fields are paired. A new data control needs its row here,
    // otherwise it is created but shows no field.
    const Bound bound[] = {
        {edtCodigoEmpresa, "CODIGO_EMPRESA"},
        {txtRazaoSocialEmpresa, "RAZAO_SOCIAL_EMPRESA"},
        {edtSequencia, "SEQUENCIAL_ITEM_PEDIDO"},
        {edtCodigoProduto, "CODIGO_PRODUTO"},
        {txtDescricaoProduto, "DESCRICAO_PRODUTO"},
        {edtDescricaoCliente, "DESCRICAO_CLIENTE"},
        {rgTipoUnidade, "TIPO_UNIDADE"},
        {rgLocalExpedicao, "LOCAL_EXPEDICAO"},
        {edtQuantidadeExpedido, "QUANTIDADE_EXPEDIDO"},
        {edtPesoExpedido, "PESO_EXPEDIDO"},
        {edtQuantidade, "QUANTIDADE"},
        {edtValor, "VALOR"},
        {edtValorUnitarioFOB, "VALOR_UNITARIO_FOB"},
        {edtValorFrete, "VALOR_FRETE"},
        {edtValorDesconto, "VALOR_DESCONTO_TRANSFERENCIA"},
        {edtValorTotal, "VALOR_TOTAL"},
        {edtValorTotalTransferencia, "VALOR_TOTAL_TRANSFERENCIA"},
        {edtValorTotalFOB, "VALOR_TOTAL_FOB"},
        {edtValorTotalFOBTransferencia, "VALOR_TOTAL_FOB_TRANSFERENCIA"},
    };
    for (const Bound& each : bound) {
        // Takes the result of a dynamic_cast. A null pointer means the control is of another type
        // and gives false, so that the condition below goes on to the next type.
        auto attach = [&](auto* control) {
            if (!control) return false;
            control->setDataSource(&editor_.DS_ContainerProduto);
            control->setDataField(each.field);
            return true;
        };
        // The chain stops at the first type that fits. For rgTipoUnidade the casts to DBEdit and
        // DBText give null and the third one binds it. A control of any other type in the table
        // fits none, and the constructor fails with its name instead of leaving it unbound.
        if (!attach(dynamic_cast<ui::DBEdit*>(&each.control)) && !attach(dynamic_cast<ui::DBText*>(&each.control)) &&
            !attach(dynamic_cast<ui::DBRadioGroup*>(&each.control)))
            throw Exception(std::string("The product dialog cannot bind ") + each.control.name());
    }
    Caption(*this, pnlDados, "lblEmpresa", "Empresa");
    Caption(*this, pnlSequencia, "lblSequencia", "Sequência");
    Caption(*this, pnlDados, "lblProduto", "Produto");
    Caption(*this, pnlDados, "lblDescricaoCliente", "Descrição do Produto no Cliente");
    Caption(*this, gbEstufado, "lblQuantidadeExpedido", "Und");
    Caption(*this, gbEstufado, "lblPesoExpedido", "Peso");
    Caption(*this, pnlDados, "lblQuantidade", "Quantidade");
    Caption(*this, pnlDados, "lblValor", "Vlr Venda Unitário");
    Caption(*this, pnlFOB, "lblValorUnitarioFOB", "Vlr FOB Unitário");
    Caption(*this, pnlFOB, "lblValorFrete", "Vlr Frete");
    Caption(*this, pnlDados, "lblValorDesconto", "Vlr Desconto Unitário");
    Caption(*this, gbVenda, "lblValorTotal", "Valor Total");
    Caption(*this, gbVendaTransferencia, "lblValorTotalTransferencia", "Valor Total");
    Caption(*this, pnlTotaisFOB, "lblValorTotalFOB", "Valor Total(FOB)");
    gbEstufado.setCaption("Estufado");
    gbVenda.setCaption("Venda");
    gbVendaTransferencia.setCaption("Venda (Descontos Transferência)");
    rgTipoUnidade.setCaption("Unidade");
    rgTipoUnidade.setColumns(2);
    rgTipoUnidade.setItems({"Peso", "Unidade"});
    // Values pair with the items by position: "Peso" stands for P and "Unidade" for U. Changing
    // the order of one list alone would show the wrong unit.
    rgTipoUnidade.setValues({"P", "U"});
    // The unit is not the user's choice here. edtCodigoProdutoExit takes it from the order's item.
    rgTipoUnidade.setReadOnly(true);
    rgLocalExpedicao.setCaption("Local Expedição");
    rgLocalExpedicao.setColumns(2);
    rgLocalExpedicao.setItems({"Local", "Armazem"});
    // The same letters that FormShow writes into LOCAL_EXPEDICAO when the container's stuffing
    // type fixes the place.
    rgLocalExpedicao.setValues({"L", "A"});
    // The four totals are for display only: they cannot be typed in, are left out of the tab order
    // and have the grey of a locked edit.
    for (ui::DBEdit* total :
         {&edtValorTotal, &edtValorTotalTransferencia, &edtValorTotalFOB, &edtValorTotalFOBTransferencia}) {
        total->setReadOnly(true);
        total->setTabStop(false);
        total->setColor(ui::Color::BtnFace);
    }
    btnEmpresa.setHint("Pesquisar empresa");
    btnProduto.setHint("Pesquisar produto");
    btnValor.setHint("Pesquisar valor de venda");
    btnValorFOB.setHint("Pesquisar valor FOB");
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::bindHandlers() {
    // F3 in a code or price edit clicks its search while that is enabled.
    auto f3 = [](ui::SpeedButton& button) {
        // The capture refers to the button object itself, not to anything local to f3, so the
        // handler works for as long as the button lives.
        return [&button](Component*, ui::Key& key, ui::ShiftState) {
            // Going through click keeps one path for mouse and key. The test of enabled means that
            // a search switched off by habilitaCampos does not open through F3 either.
            if (key == ui::keys::F3 && button.enabled()) button.click();
        };
    };
    edtCodigoEmpresa.onKeyDown = f3(btnEmpresa);
    edtCodigoProduto.onKeyDown = f3(btnProduto);
    edtValor.onKeyDown = f3(btnValor);
    edtValorUnitarioFOB.onKeyDown = f3(btnValorFOB);
    edtCodigoEmpresa.onExit = [this](Component* sender) { edtCodigoEmpresaExit(sender); };
    edtCodigoProduto.onExit = [this](Component* sender) { edtCodigoProdutoExit(sender); };
    edtValor.onExit = [this](Component* sender) { edtValorExit(sender); };
    edtValorUnitarioFOB.onExit = [this](Component* sender) { edtValorUnitarioFOBExit(sender); };
    edtQuantidade.onExit = [this](Component* sender) { edtQuantidadeExit(sender); };
    edtValorDesconto.onExit = [this](Component* sender) { edtValorDescontoExit(sender); };
    btnEmpresa.onClick = [this](Component* sender) { btnEmpresaClick(sender); };
    btnProduto.onClick = [this](Component* sender) { btnProdutoClick(sender); };
    btnValor.onClick = [this](Component* sender) { btnValorClick(sender); };
    btnValorFOB.onClick = [this](Component* sender) { btnValorFOBClick(sender); };
    B_CriteriosExpedicao.onClick = [this](Component* sender) { B_CriteriosExpedicaoClick(sender); };
}

// ---- helpers ------------------------------------------------------------------------------------

db::Query& TF_OrdemVendaExportacaoDetalheContainerProduto::item() const {
    // MainTable is a pointer that is set from outside this class. The check turns a missing table
    // into an error naming the dialog, where using it would dereference null.
    if (!MainTable) throw Exception(name() + ": MainTable não informada");
    return *MainTable;
}

db::Query& TF_OrdemVendaExportacaoDetalheContainerProduto::container() const { return editor_.productContainer(); }

// Reads a numeric export parameter, with 0 for a closed or empty parameter query and for a null
// field. A missing setting thus counts as switched off: without PERMITE_ALTERAR_VLR_CONTAINER,
// FormShow locks the price edits and checkPrice compares prices with the order.
int TF_OrdemVendaExportacaoDetalheContainerProduto::parameter(const char* column) const {
    db::Query& parameters = editor_.orderDetail().exportParameters();
    if (!parameters.active() || parameters.isEmpty()) return 0;
    const db::Field& field = parameters.fieldByName(column);
    return field.isNull() ? 0 : static_cast<int>(field.asInteger());
}

// The colour goes with the state, so the user can see which edits are locked. Calling setEnabled
// alone on one of these edits would leave the two out of step.
void TF_OrdemVendaExportacaoDetalheContainerProduto::setEditable(ui::Control& control, bool editable) {
    control.setEnabled(editable);
    control.setColor(editable ? ui::Color::Window : ui::Color::BtnFace);
}

// The edits that open and close with the container's notes. edtDescricaoCliente is left out on
// purpose of this list, so neither habilitaCampos nor desabilitarCampos touches it, and FormShow
// can fall back on it for the focus.
void TF_OrdemVendaExportacaoDetalheContainerProduto::setRowEditsEditable(bool editable) {
    for (ui::Control* edit : {static_cast<ui::Control*>(&edtCodigoEmpresa), static_cast<ui::Control*>(&edtSequencia),
                              static_cast<ui::Control*>(&edtCodigoProduto), static_cast<ui::Control*>(&edtQuantidade),
                              static_cast<ui::Control*>(&edtValor), static_cast<ui::Control*>(&edtValorUnitarioFOB),
                              static_cast<ui::Control*>(&edtValorFrete), static_cast<ui::Control*>(&edtValorDesconto)})
        setEditable(*edit, editable);
}

// isEditing also holds for a row being inserted, as the exits below rely on, so calling this on a
// new row leaves it in insert.
void TF_OrdemVendaExportacaoDetalheContainerProduto::editItem() {
    if (!item().isEditing()) item().edit();
}

bool TF_OrdemVendaExportacaoDetalheContainerProduto::verificaValorCampoOVItem(double idOV,
                                                                              const std::string& codProduto,
                                                                              const std::string& campo,
                                                                              const Variant& valor) {
    // The comparison itself belongs to the rules class. The dialog only passes the values on, so
    // there is no second version of the check here.
    return foundation::ContainerProductRules::verificaValorCampoOVItem(idOV, codProduto, campo, valor);
}

// ---- enabling -----------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheContainerProduto::habilitaCampos() {
    const db::Query& row = container();
    // One note is enough to close the container. With NUMERO_NOTA null and NOTA_SAIDA filled, open
    // is false and the row's edits are locked.
    const bool open = row.fieldByName("NUMERO_NOTA").isNull() && row.fieldByName("NOTA_SAIDA").isNull();
    for (ui::Control* control :
         {static_cast<ui::Control*>(&B_Novo), static_cast<ui::Control*>(&B_CriteriosExpedicao),
          static_cast<ui::Control*>(&btnEmpresa), static_cast<ui::Control*>(&btnProduto),
          static_cast<ui::Control*>(&gbEstufado), static_cast<ui::Control*>(&btnValor)})
        control->setEnabled(open);
    setRowEditsEditable(open);
    Novo1.setEnabled(open);
    // The place is a choice only when the container's stuffing description is "Ambos". In the
    // other cases the group stays locked, even without notes.
    rgLocalExpedicao.setEnabled(open && row.fieldByName("DESC_TIPO_ESTUFAGEM").asString() == "Ambos");
    // Has to come after the loop above, which would switch the button off for a container with
    // notes. With this parameter at 1 the criteria stay reachable there.
    if (Parametro_ZOZU == 1) B_CriteriosExpedicao.setEnabled(true);
}

// Locks the row whatever its notes say. B_CriteriosExpedicao is not in the list, so it keeps the
// state habilitaCampos gave it and the criteria can still be opened for a released container.
void TF_OrdemVendaExportacaoDetalheContainerProduto::desabilitarCampos() {
    for (ui::Control* control :
         {static_cast<ui::Control*>(&B_Novo), static_cast<ui::Control*>(&btnEmpresa),
          static_cast<ui::Control*>(&btnProduto), static_cast<ui::Control*>(&gbEstufado),
          static_cast<ui::Control*>(&btnValor), static_cast<ui::Control*>(&rgLocalExpedicao)})
        control->setEnabled(false);
    setRowEditsEditable(false);
    Novo1.setEnabled(false);
}

// ---- showing ------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheContainerProduto::FormCreate(Component* Sender) {
    foundation::TF_DetailGrid5::FormCreate(Sender);
    // A save writes the row; what follows its write runs before the commit.
    OnCommit = [this](bool) { editor_.productRules().followWrites(); };
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::FormShow(Component* Sender) {
    foundation::TF_DetailGrid5::FormShow(Sender);
    // Sets the starting state from the notes. The steps below narrow it for prices, stuffed
    // amounts and released containers, so they must run after this call.
    habilitaCampos();
    foundation::ContainerEditorHost& detail = editor_.orderDetail();
    db::Query& parameters = detail.exportParameters();
    // The parameters are loaded on the first showing that finds them closed. The reference stays
    // the same, so the next line tests the query again and copes with a load that brought no row.
    if (!parameters.active()) detail.buscaParametrosExp();
    const bool withParameters = parameters.active() && !parameters.isEmpty();
    // The item's sequence is asked for only with transfer type F. Without a parameter row the
    // panel is hidden.
    pnlSequencia.setVisible(withParameters && parameters.fieldByName("TIPO_TRANSFERENCIA").asString() == "F");
    const db::Query& row = container();
    const bool withoutNotes = row.fieldByName("NUMERO_NOTA").isNull() && row.fieldByName("NOTA_SAIDA").isNull();
    // The prices of a container with notes stay locked as habilitaCampos left them.
    const bool otherPrices = parameter("PERMITE_ALTERAR_VLR_CONTAINER") == 1 && withoutNotes;
    // Overrides what habilitaCampos did for the two price edits. A container without notes has
    // them enabled there, but with the parameter at 0 they are locked again here.
    setEditable(edtValor, otherPrices);
    setEditable(edtValorUnitarioFOB, otherPrices);
    const bool fobBase = parameter("UTILIZA_VALOR_BASE_FOB") == 1;
    pnlFOB.setVisible(fobBase);
    pnlTotaisFOB.setVisible(fobBase);

    const std::string stuffing = row.fieldByName("TIPO_ESTUFAGEM").asString();
    // The stuffed quantity and weight can be typed only for stuffing type T without notes. The two
    // edits get their own state besides that of gbEstufado around them.
    const bool stuffedHere = withoutNotes && stuffing == "T";
    setEditable(edtQuantidadeExpedido, stuffedHere);
    setEditable(edtPesoExpedido, stuffedHere);

    // Locked means the integration is in use and editing is not allowed. With 1 and 0 it is
    // locked, with 1 and 1 or with 0 and 0 it is not. The result decides only whether the focus is
    // placed.
    const bool integrationLocked =
        parameter("UTILIZA_INTEGRACAO_ZOZU") != 0 && parameter("ZOZU_PERMITE_EDITAR_CONTAINER") != 1;
    if (!integrationLocked) {
        // The company edit cannot take the focus once habilitaCampos has disabled it. The
        // customer's description is not locked there and is tried next.
        if (edtCodigoEmpresa.canFocus()) edtCodigoEmpresa.setFocus();
        else if (edtDescricaoCliente.canFocus()) edtDescricaoCliente.setFocus();
    }

    db::Query& product = item();
    if (withParameters)
        product.fieldByName("NUMERO_RE").editMask = Trim(parameters.fieldByName("MASCARA_NUMERO_RE").asString());
    // Stuffing type L gives place L and type T gives place A. Any other type gives no place, and
    // the row keeps what it has.
    const char* place = stuffing == "L" ? "L" : stuffing == "T" ? "A" : nullptr;
    // Writes only into a row that is being edited and only when the place differs. Showing a row
    // that is just being viewed does not change it, and a row that already has the right place is
    // not written again.
    if (place && product.isEditing() && product.fieldByName("LOCAL_EXPEDICAO").asString() != place)
        product.fieldByName("LOCAL_EXPEDICAO").setAsString(place);

    // Must stay the last step, because the lines above may have enabled edits that a released
    // container has to keep locked.
    if (containerLiberadoExpedicao) desabilitarCampos();
}

// ---- exits ----------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheContainerProduto::edtCodigoEmpresaExit(Component*) {
    db::Query& row = item();
    // The exit fires also when the user only passes through the edit, and writing a field of a row
    // not in edit has to be avoided.
    if (!row.isEditing()) return;
    const Variant code = row.fieldByName("CODIGO_EMPRESA").value();
    // An empty code clears the company's name without a lookup. Unlike the product's exit, a code
    // that is not found is not refused here.
    const Variant name = code.isNullOrEmpty()
                             ? Variant::null()
                             : foundation::BuscaValor("QUELM_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", code);
    row.fieldByName("RAZAO_SOCIAL_EMPRESA").setValue(name);
    // The shipping sequence is given only to a new row. An existing one keeps its sequence even if
    // its company changes.
    if (row.state() != db::DatasetState::Insert) return;
    if (code.isNullOrEmpty()) row.fieldByName("SEQUENCIA_EMBARQUE").clear();
    else editor_.setaSequenciaEmbarque();
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::edtCodigoProdutoExit(Component*) {
    db::Query& row = item();
    if (!row.isEditing()) return;
    // A reference to the field, not a copy of its value, so the later reads see the row's present
    // code.
    const db::Field& code = row.fieldByName("CODIGO_PRODUTO");
    // 1. A row with shipping criteria keeps its product.
    if (UpperCase(row.fieldByName("CRITERIOS").asString()) == "SIM" && row.state() == db::DatasetState::Edit &&
        code.value().toString() != code.oldValue().toString()) {
        // Reached only for an existing row whose code really differs from the stored one, so
        // passing through the edit does not bring up the message. The criteria must be removed
        // first because they were entered for the old product.
        ui::messageBox(std::string("Existe \"critério de expedição\" lançado para esse Item!\r") +
                           "Remova os critérios para poder alterar o produto ou a empresa.",
                       kCriteriaCaption, ui::MessageKind::Warning);
        // Ends the exit before the description and prices of the new code are read. The typed code
        // itself is not put back here.
        Abort();
    }
    // 2. The product's description.
    if (code.isNull()) {
        row.fieldByName("DESCRICAO_PRODUTO").clear();
    } else {
        const Variant description = foundation::BuscaValor("quelm_ven.produto", "DESCRICAO", "CODIGO_PRODUTO", "",
                                                           code.value());
        if (description.isNullOrEmpty()) {
            ui::messageBox(kProductNotFound, kCriteriaCaption, ui::MessageKind::Warning);
            // Leaves before the description is written, so the row still has the earlier one.
            Abort();
        }
        row.fieldByName("DESCRICAO_PRODUTO").setValue(description);
    }
    // 3. Unit, prices, freight and the customer's description from the order's first item of the product.
    foundation::ContainerEditorHost& detail = editor_.orderDetail();
    auto items = foundation::OpenDataBaseQuery(ProductDialogOrderItemSql(),
                                               {{"id_ordem_venda", row.fieldByName("ID_ORDEM_VENDA").value()},
                                                {"codigo_produto", Variant(code.asString())},
                                                {"id_idioma", detail.exportOrderLanguage()}});
    // A product that exists but is not among the order's items is not refused at this point. The
    // row gets its description and keeps the unit and prices it had.
    if (items->isEmpty()) return;
    // Overwrites whatever the row holds, and a null in the order's item becomes a null in the row.
    auto copy = [&](const char* field, const char* column) {
        row.fieldByName(field).setValue(items->fieldByName(column).value());
    };
    // Needed beyond the display: searchPrice binds this value to find the prices of the product.
    copy("SEQUENCIAL_PRODUTO", "SEQUENCIAL_PRODUTO");
    copy("TIPO_UNIDADE", "TIPO_UNIDADE");
    copy("VALOR", "VALOR_UNITARIO");
    copy("VALOR_UNITARIO_FOB", "VALOR_UNITARIO_FOB");
    copy("VALOR_FRETE", "VALOR_FRETE");
    // Only P gives "Peso". Every other unit is described as "Unidade".
    row.fieldByName("DESCRICAO_TIPO_UNIDADE")
        .setAsString(items->fieldByName("TIPO_UNIDADE").asString() == "P" ? "Peso" : "Unidade");
    copy("DESCRICAO_CLIENTE", "DESCRICAO_IDIOMA");
}

// Takes two names because the row and the order's item call the same price differently: field is
// the row's, column the one looked up in the order.
void TF_OrdemVendaExportacaoDetalheContainerProduto::checkPrice(const char* field, const char* column) {
    db::Query& row = item();
    // The check applies only while the parameter is 0 or missing. With any other value the user
    // may use prices the order does not have.
    if (!row.isEditing() || parameter("PERMITE_ALTERAR_VLR_CONTAINER") != 0) return;
    const db::Field& order = row.fieldByName("ID_ORDEM_VENDA");
    if (verificaValorCampoOVItem(order.isNull() ? 0 : order.asFloat(), row.fieldByName("CODIGO_PRODUTO").asString(),
                                 column, row.fieldByName(field).value()))
        return;
    ui::messageBox(kPriceNotOrdered, kWarningCaption, ui::MessageKind::Warning);
    // The price is set to 0 before the abort, so the refused value does not stay in the row. If
    // the check turns down 13.00, the user sees the message and then finds 0 in the field.
    row.fieldByName(field).setAsFloat(0);
    Abort();
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::edtValorExit(Component*) { checkPrice("VALOR", "valor_unitario"); }

void TF_OrdemVendaExportacaoDetalheContainerProduto::edtValorUnitarioFOBExit(Component*) {
    checkPrice("VALOR_UNITARIO_FOB", "valor_unitario_fob");
}

// The totals cannot be typed in this dialog, so a changed quantity, like a changed discount, has
// to go through the editor's calculation.
void TF_OrdemVendaExportacaoDetalheContainerProduto::edtQuantidadeExit(Component*) { editor_.CalculaTotalProduto(); }

void TF_OrdemVendaExportacaoDetalheContainerProduto::edtValorDescontoExit(Component*) {
    editor_.CalculaTotalProduto();
}

// ---- lookups ----------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheContainerProduto::btnEmpresaClick(Component* Sender) {
    if (edtCodigoEmpresa.canFocus()) edtCodigoEmpresa.setFocus();
    const Variant chosen = foundation::OpenBoundSearch5(ProductDialogCompanySearchSql());
    // Tested before editItem, so a search closed without a choice does not put a viewed row in
    // edit.
    if (chosen.isNullOrEmpty()) return;
    editItem();
    item().fieldByName("CODIGO_EMPRESA").setValue(chosen);
    // The code was set by the program, not typed, so the exit is called directly to fill in the
    // company's name and, for a new row, the shipping sequence.
    edtCodigoEmpresaExit(Sender);
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::btnProdutoClick(Component* Sender) {
    if (edtCodigoProduto.canFocus()) edtCodigoProduto.setFocus();
    const Variant chosen = foundation::OpenBoundSearch5(
        ProductDialogProductSearchSql(), {{"id_ordem_venda", item().fieldByName("ID_ORDEM_VENDA").value()}});
    if (chosen.isNullOrEmpty()) return;
    editItem();
    item().fieldByName("CODIGO_PRODUTO").setValue(chosen);
    // Runs the same steps as for a typed code. A chosen product can therefore still be refused
    // when the row has shipping criteria, and otherwise brings the unit and prices of the order's
    // item.
    edtCodigoProdutoExit(Sender);
}

// The common part of both price searches. The query offers prices for the row's order and product
// sequence, so it depends on edtCodigoProdutoExit having filled SEQUENCIAL_PRODUTO.
void TF_OrdemVendaExportacaoDetalheContainerProduto::searchPrice(const std::string& sql, const char* field,
                                                                 ui::DBEdit& edit) {
    if (edit.canFocus()) edit.setFocus();
    const Variant chosen =
        foundation::OpenBoundSearch5(sql, {{"id_ordem_venda", item().fieldByName("ID_ORDEM_VENDA").value()},
                                           {"sequencial_produto", item().fieldByName("SEQUENCIAL_PRODUTO").value()}});
    if (chosen.isNullOrEmpty()) return;
    editItem();
    // Only the field is set. Unlike the company and product searches this does not call the exit,
    // so checkPrice runs when the edit is left.
    item().fieldByName(field).setValue(chosen);
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::btnValorClick(Component*) {
    searchPrice(ProductDialogSalePriceSearchSql(), "VALOR", edtValor);
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::btnValorFOBClick(Component*) {
    searchPrice(ProductDialogFobPriceSearchSql(), "VALOR_UNITARIO_FOB", edtValorUnitarioFOB);
}

// ---- save, delete, criteria ------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheContainerProduto::Grava() {
    foundation::ContainerProductRules& rules = editor_.productRules();
    // A guard, so that finishWrites runs on a normal return as well as when the save aborts or
    // fails. Destructors do not let exceptions out by default, so an exception leaving
    // finishWrites here would end the program.
    struct Finish {
        foundation::ContainerProductRules& rules;
        ~Finish() { rules.finishWrites(); }
    } finish{rules};
    // Declared after finish and therefore destroyed before it: the deferring ends first, then
    // finishWrites runs. Swapping the two declarations would turn that order round. While it
    // lives, the base's save writes the row and the OnCommit handler set in FormCreate calls
    // followWrites.
    foundation::ContainerProductRules::DeferWrites deferred(rules);
    foundation::TF_DetailGrid5::Grava();
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::ExcluiRegistro(db::Query& MTable, bool Pergunta,
                                                                    ui::ModalResult Retorno) {
    foundation::ContainerProductRules& rules = editor_.productRules();
    // The same frame as in Grava, needed here because a delete also has follow-up work on the
    // rules. It runs on every way out of the base's method, including one that deletes nothing.
    struct Finish {
        foundation::ContainerProductRules& rules;
        ~Finish() { rules.finishWrites(); }
    } finish{rules};
    // Must be in place before the base's delete starts and must end before finish does, hence its
    // position between the two.
    foundation::ContainerProductRules::DeferWrites deferred(rules);
    foundation::TF_DetailGrid5::ExcluiRegistro(MTable, Pergunta, Retorno);
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::B_CriteriosExpedicaoClick(Component*) {
    db::Query& row = item();
    // A row in edit is saved first so that the criteria are entered for a stored item. If an exit
    // or the save aborts, the method ends here and the form is not created. A row that is not
    // being edited skips the save.
    if (row.isEditing()) {
        ExecutaOnExit();
        Grava();
        Altera();
    }
    // Declared only after the save, so a failed save does not pass through it. From here on the
    // row is put back in edit on every way out, provided its query is still open.
    struct BackInEdit {
        db::Query& row;
        ~BackInEdit() {
            // The destructor may run while an exception from the form is on its way. A second one
            // leaving it would end the program, so errors from edit are swallowed.
            try {
                if (row.active() && !row.isEditing()) row.edit();
            } catch (...) {
                // The criteria step's own outcome is the one reported.
            }
        }
    } backInEdit{row};
    // The form is created through its registered class, so this dialog needs to know it only as a
    // plain ui::Form.
    ui::FormPtr<ui::Form> created = foundation::CreateRegisteredForm(foundation::kShippingCriteriaFormClass);
    // Owned by this dialog while it is shown, released afterwards.
    ui::Form& criteria = static_cast<ui::Form&>(adopt(std::unique_ptr<Component>(created.release())));
    // Created last and so destroyed first: the criteria form is gone before backInEdit touches the
    // row. It also frees the form when showModal throws, which would otherwise stay owned by the
    // dialog and pile up with each click.
    struct Release {
        TF_OrdemVendaExportacaoDetalheContainerProduto& owner;
        ui::Form& form;
        ~Release() {
            form.destroying();
            owner.free(form);
        }
    } release{*this, criteria};
    // The modal result is not used. Whatever the user did in the criteria, the same two guards
    // clean up afterwards.
    criteria.showModal();
}

}  // namespace quelm::export_shipment
