// TF_OrdemVendaExportacaoDetalhe, the proforma of the order: its acceptance
// rules and the fields it locks; the commission group frozen once invoices
// exist; the currency frozen once a container was released and invoiced; the
// pre-payment choice.
#include "export_order/order_proforma.h"

#include "export_order/edit_lock.h"
#include "export_order/order_detail_form.h"
#include "export_order/order_item_dialog.h"
#include "export_order/order_detail_statements.h"
#include "export_order/order_header_lookups.h"
#include "export_order/order_search.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order {

// Offers proformas no other order uses: the first NOT EXISTS spares the order's own current
// proforma, the second looks at the link table and spares the order itself. :id_proforma must not
// be NULL, since a comparison with NULL is never true and used proformas would then appear.
// SITUACAO 'V' is always offered, with 'O' when the company uses the web process and 'F' when it
// does not. A NULL approval counts as approved, a NULL REGULARIZADO as not regularized.
std::string ProformaSearchSql() {
    return "SELECT /*PRG# 7313*/ pf.id_proforma \"Código\", pf.numero_proforma \"Proforma\",\r\n"
           "       NVL(pf.importador, e.nome) \"Importador\"\r\n"
           "  FROM quelm_ven.proforma pf, quelm_ven.entidade e, quelm_ven.parametro_exportacao pe\r\n"
           " WHERE pf.codigo_entidade = e.id_entidade (+)\r\n"
           "   AND pe.codigo_empresa = pf.codigo_empresa\r\n"
           "   AND pf.codigo_empresa = :codigo_empresa\r\n"
           "   AND NOT EXISTS (SELECT 1 FROM quelm_ven.ordem_venda ov\r\n"
           "                    WHERE ov.id_proforma = pf.id_proforma\r\n"
           "                      AND ov.id_proforma <> :id_proforma)\r\n"
           "   AND NOT EXISTS (SELECT 1 FROM quelm_ven.ordem_venda_proforma ovp\r\n"
           "                    WHERE ovp.id_proforma = pf.id_proforma\r\n"
           "                      AND ovp.id_ordem_venda <> :id_ordem_venda)\r\n"
           "   AND pf.situacao IN ('V', DECODE(pe.utiliza_processo_web_proforma, 1, 'O', 'F'))\r\n"
           "   AND NVL(PF.SITUACAO_APROVACAO, 'A') = 'A'\r\n"
           "   AND NVL(PF.REGULARIZADO, 'N') = 'S'";
}

namespace {

// Codes and ids count as absent when they are NULL or 0; the NULL test comes first.
bool HasValue(const db::Field& field) { return !field.isNull() && field.asFloat() != 0; }


}  // namespace

// ---- proforma ------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::btnProformaClick(Component*) {
    if (edtProforma.canFocus()) edtProforma.setFocus();
    const Variant numero =
        SearchOrder(ProformaSearchSql(),
                      {{"codigo_empresa", orderField("CODIGO_EMPRESA").value()},
                       {"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()},
                       {"id_proforma", Variant(orderField("ID_PROFORMA").asFloat())}},
                      2);
    // Leaving the search without a choice changes nothing on the order.
    if (numero.isNullOrEmpty()) return;
    // Only the number is set here. The exit handler then puts it through the same checks as a
    // typed number and fills in the id and the importer.
    setOrderField("NUMERO_PROFORMA", numero);
    edtProformaExit(this);
}

// Does not return: Abort leaves by a silent exception. The checks in edtProformaExit rely on this
// and read on without a return after each refusal. numeroProformaOld is left as it was, so the
// last accepted number is still known at the next exit.
void TF_OrdemVendaExportacaoDetalhe::proformaRefused(const std::string& message) {
    ui::messageDlg(message, ui::MessageKind::Warning);
    for (const char* field : {"ID_PROFORMA", "NUMERO_PROFORMA", "IMPORTADOR_PROFORMA"})
        setOrderField(field, Variant::null());
    Abort();
}

// numeroProformaOld holds the last number accepted, and an exit with that same number does no
// work. A changed number first needs permission to change, then is either cleared or looked up and
// checked, and only then are its terms applied and the fields locked.
void TF_OrdemVendaExportacaoDetalhe::edtProformaExit(Component*) {
    const std::string numero = orderField("NUMERO_PROFORMA").asString();
    if (numero == numeroProformaOld) {
        if (numero.empty()) {
            setOrderField("ID_PROFORMA", Variant::null());
            setOrderField("IMPORTADOR_PROFORMA", Variant::null());
            numeroProformaOld.clear();
        }
        return;
    }
    // Asked before anything is looked up or cleared. On refusal only the number has to be put
    // back, because the id and the importer still belong to the old proforma.
    if (!permiteAlterarProforma()) {
        ui::messageDlg(kProformaProduction, ui::MessageKind::Warning);
        setOrderField("NUMERO_PROFORMA", numeroProformaOld.empty() ? Variant::null() : Variant(numeroProformaOld));
        Abort();
    }
    // An emptied number takes the proforma off the order. No check is needed, and AplicaProforma
    // below unlocks the fields since the id is now NULL.
    if (numero.empty()) {
        setOrderField("ID_PROFORMA", Variant::null());
        setOrderField("IMPORTADOR_PROFORMA", Variant::null());
    } else {
        reopen(Q_Proforma, {{"NUMERO_PROFORMA", Variant(numero)},
                            {"ID_ORDEM_VENDA", orderField("ID_ORDEM_VENDA").value()},
                            {"CODIGO_EMPRESA", orderField("CODIGO_EMPRESA").value()}});
        db::Query keys;
        keys.setDatabaseName("Data_Base");
        keys.sql().setText(ProformaCompanySwitchesSql());
        // The switches are those of the proforma's own company. When no proforma was found the
        // order's company stands in, so the query still has a key; the refusal follows below.
        keys.paramByName("codigo_empresa")
            .setValue(Q_Proforma.isEmpty() ? orderField("CODIGO_EMPRESA").value()
                                           : Q_Proforma.fieldByName("CODIGO_EMPRESA").value());
        keys.open();
        vUtilizaAprovacaoWorkflow = keys.fieldByName("UTILIZA_WORKFLOW_PROFORMA").asInteger() == 1;
        vUtilizaProcessoAceiteWEB = keys.fieldByName("UTILIZA_PROCESSO_WEB_PROFORMA").asInteger() == 1;

        auto text = [this](const char* field) { return Q_Proforma.fieldByName(field).asString(); };
        // Must stay the first check, as the later ones read fields of the row found.
        if (Q_Proforma.isEmpty()) proformaRefused(kProformaNotFound);
        if (Q_Proforma.fieldByName("CODIGO_IMPORTADOR").isNull()) proformaRefused(kProformaWithoutImporter);
        if (Q_Proforma.fieldByName("QTDE_ITENS").asInteger() == 0) proformaRefused(kProformaWithoutItems);
        if (Q_Proforma.fieldByName("QTDE_ITENS_SEM_PRODUTO").asInteger() > 0) proformaRefused(kProformaItemWithoutProduct);
        if (parameter("DISTRIBUI_PRODUCAO_ENCOMENDADA") == 1 &&
            Q_Proforma.fieldByName("QTDE_EMPRESAS_PRODUCAO").asInteger() == 0)
            proformaRefused(kProformaWithoutProductionCompany);
        // Applies only where the company uses the approval workflow. Just 'P' and 'R' are refused;
        // another value passes.
        if (vUtilizaAprovacaoWorkflow && (text("SITUACAO_APROVACAO") == "P" || text("SITUACAO_APROVACAO") == "R"))
            proformaRefused(kProformaNotApproved);
        // Without the web process SITUACAO is not checked here, although the search list does
        // restrict it.
        if (vUtilizaProcessoAceiteWEB && text("SITUACAO") != "O" && text("SITUACAO") != "V")
            proformaRefused(kProformaNotAccepted);
        if (text("REGULARIZADO") != "S") proformaRefused(kProformaNotRegularized);

        // The id is set only once every check has passed, so an order never gets the id of a
        // refused proforma. It must also be set before AplicaProforma, which reads it for the
        // production companies and the locks.
        setOrderField("ID_PROFORMA", Q_Proforma.fieldByName("ID_PROFORMA").value());
        setOrderField("IMPORTADOR_PROFORMA", Q_Proforma.fieldByName("IMPORTADOR_PROFORMA").value());
        abriuProdutosInvoice = false;
    }
    AplicaProforma(numero, numeroProformaOld);
    // Updated last, because AplicaProforma compares the two numbers. If applying fails with an
    // exception, the old number remains and the next exit tries again.
    numeroProformaOld = numero;
}

// With equal numbers it only refreshes the locks. With a new one it reads the proforma again,
// copies its terms if the order is being edited, and writes the production companies. If no row is
// found, as when the proforma was removed, the terms already on the order stay.
void TF_OrdemVendaExportacaoDetalhe::AplicaProforma(const std::string& newProforma, const std::string& oldProforma) {
    if (newProforma != oldProforma) {
        reopen(Q_Proforma, {{"NUMERO_PROFORMA", newProforma.empty() ? Variant::null() : Variant(newProforma)},
                            {"ID_ORDEM_VENDA", orderField("ID_ORDEM_VENDA").value()},
                            {"CODIGO_EMPRESA", orderField("CODIGO_EMPRESA").value()}});
        if (!Q_Proforma.isEmpty()) {
            if (orderEditing()) {
                setOrderField("PRE_PAGAMENTO", Q_Proforma.fieldByName("PRE_PAGAMENTO").value());
                // Each copied term goes through its field's own exit.
                const std::pair<const char*, const char*> terms[] = {
                    {"CODIGO_MOEDA", "CODIGO_MOEDA"},
                    {"CODIGO_CLIENTE", "CODIGO_IMPORTADOR"},
                    {"CODIGO_PAIS", "CODIGO_PAIS"},
                    {"PORTO_DESTINO", "PORTO_DESTINO"},
                    {"CODIGO_FORMA_PAGAMENTO", "CODIGO_FORMA_PAGAMENTO"},
                    {"CODIGO_INCOTERMS", "CODIGO_INCOTERMS"},
                };
                // Each pair is target, then source. Only the client differs in name:
                // CODIGO_CLIENTE is filled from CODIGO_IMPORTADOR. The value must be in the field
                // before its exit runs.
                for (const auto& [targetField, sourceField] : terms) {
                    setOrderField(targetField, Q_Proforma.fieldByName(sourceField).value());
                    RunFieldExit(targetField);
                }
            }
            // The production companies are written at once, so only for a
            // user who may save this order (a read-only showing writes nothing).
            const bool inserting = order().state() == db::DatasetState::Insert;
            // A new order needs the insert right, an existing one the update right. A user who may
            // only update therefore writes nothing here for a new order.
            if (inserting ? !NO_Insert : !NO_Update) {
                Q_AtualizaEmpresaProducaoProforma.paramByName("ID_ORDEM_VENDA")
                    .setValue(orderField("ID_ORDEM_VENDA").value());
                Q_AtualizaEmpresaProducaoProforma.paramByName("ID_PROFORMA")
                    .setValue(orderField("ID_PROFORMA").value());
                Q_AtualizaEmpresaProducaoProforma.execSql();
            }
        }
    }
    // Outside the comparison, so the locks follow ID_PROFORMA even when the number did not change.
    BloqueiaCamposProforma();
}

// Works in both directions: with a proforma the terms and items it dictates are locked, without
// one they open again. It goes by ID_PROFORMA, not by the number, so the id must be up to date.
void TF_OrdemVendaExportacaoDetalhe::BloqueiaCamposProforma() {
    const bool free = !HasValue(orderField("ID_PROFORMA"));
    const std::pair<ui::DBEdit*, ui::SpeedButton*> terms[] = {
        {&DBEdit11, &b_moeda}, {&DBEdit6, &b_pais}, {&edtPortoDestino, &btnPortoDestino},
        {&DBEdit10, &b_FormaPagamento}, {&DBEdit8, &b_incoterms}};
    for (const auto& [edit, button] : terms) {
        SetEditable(*edit, free, ui::Color::BtnFace);
        button->setEnabled(free);
    }
    // A released and invoiced container keeps the currency frozen.
    if (currencyFrozen_) {
        // Comes after the loop, which may just have freed the currency of an order without a
        // proforma. The flag is set by HabilitaMoeda, which has to run first for the freeze to
        // hold.
        DBEdit11.setColor(ui::Color::Menu);
        b_moeda.setEnabled(false);
    }

    DTVProduto.setNewItemRow(free, "Clique aqui para incluir um novo registro");
    DTVProduto.setInserting(free);
    DTVProduto.setEditing(free);
    DTVProduto.setDeleting(free);
    b_AdicionaProduto.setEnabled(free);
    b_ExcluiProduto.setEnabled(free);
    btnCopiar.setEnabled(free);
    SpeedButton8.setEnabled(true);
    // The item dialog may not exist yet; when it does, it follows the same lock as the grid.
    if (F_OrdemVendaExportacaoDetalheProduto) F_OrdemVendaExportacaoDetalheProduto->HabilitaControles(free);

    // A proforma locks the client only if the order has one. If CODIGO_CLIENTE is still NULL, the
    // user can fill it in despite the proforma.
    const bool importerFree = free || orderField("CODIGO_CLIENTE").isNull();
    SetEditable(DBEdit4, importerFree, ui::Color::BtnFace);
    b_cliente.setEnabled(importerFree);
    SpeedButton9.setEnabled(importerFree);
}

// The order may change its proforma as long as the query finds no row for it. The query is
// reopened at each call, so a production order made meanwhile counts.
bool TF_OrdemVendaExportacaoDetalhe::permiteAlterarProforma() {
    reopen(Q_VerificaOrdemProducao, {{"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()}});
    return Q_VerificaOrdemProducao.isEmpty();
}

// ---- commission ------------------------------------------------------------------------------

bool TF_OrdemVendaExportacaoDetalhe::AgentePossuiTipoComissao(double agentCode) {
    db::Query agent;
    agent.setDatabaseName("Data_Base");
    agent.sql().setText(AgentCommissionTypeSql());
    agent.paramByName("codigo_representante").setAsFloat(agentCode);
    agent.open();
    // An unknown agent and an agent without a commission type both give false; the row test comes
    // first because the field is read from that row.
    return !agent.isEmpty() && !agent.fieldByName("ID_TIPO_COMISSAO").isNull();
}

void TF_OrdemVendaExportacaoDetalhe::ConfiguraCamposComissao(bool enable) {
    SetEditable(DBEdit12, enable, ui::Color::Menu);
    SetEditable(DBEdit13, enable, ui::Color::Menu);
    SetEditable(dbmDadosBanco, enable, ui::Color::Menu);
    rgTipoComissao.setEnabled(enable);
    b_agente.setEnabled(enable);
}

// Takes the enabled state set by ConfiguraCamposComissao as the sign that the group is frozen, and
// tells the user why on entering it.
void TF_OrdemVendaExportacaoDetalhe::GroupBoxComissaoEnter(Component*) {
    if (!rgTipoComissao.enabled()) ui::showMessage(kCommissionWithInvoices);
}

// ---- currency and pre-payment -------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::HabilitaMoeda(double salesOrderId) {
    db::Query released;
    released.setDatabaseName("Data_Base");
    released.sql().setText(ContainerReleasedSql());
    released.paramByName("id_ordem_venda").setAsFloat(salesOrderId);
    released.open();
    // Kept in a member because BloqueiaCamposProforma must repeat the freeze each time it resets
    // the fields.
    currencyFrozen_ = released.field(0).asInteger() > 0;
    DBEdit11.setEnabled(!currencyFrozen_);
    DBEdit11.setColor(currencyFrozen_ ? ui::Color::Menu : ui::Color::Window);
    // The button is stricter than the edit above: a proforma disables it too. The order's field is
    // read only after the table is known to exist and be open.
    b_moeda.setEnabled(!currencyFrozen_ && !(MainTable && MainTable->active() && HasValue(orderField("ID_PROFORMA"))));
}

void TF_OrdemVendaExportacaoDetalhe::HabilitaPrePagamento() {
    const std::string forma = orderField("CODIGO_FORMA_PAGAMENTO").asString();
    double percentage = 0;
    if (!forma.empty()) {
        db::Query adiantamento;
        adiantamento.setDatabaseName("Data_Base");
        adiantamento.sql().setText(AdvancePercentSql());
        adiantamento.paramByName("codigo_forma_pagamento").setAsString(forma);
        adiantamento.open();
        percentage = adiantamento.field(0).asFloat();
    }
    // All three conditions must hold. A payment form with a 30 percent advance enables the choice
    // on an order without a proforma; with one it stays off, as AplicaProforma takes PRE_PAGAMENTO
    // from the proforma. Without a payment form no query runs and the percentage stays 0.
    rgPrePagamento.setEnabled(!forma.empty() && !HasValue(orderField("ID_PROFORMA")) && percentage > 0);
}

}  // namespace quelm::export_order
