// TF_OrdemCompraDiretaDetalhe: closing and reopening the order, the
// approval-authority test and the supplier's payment-data check (which
// offers the supplier's bank data form).
#include <memory>

#include "foundation/forms/user_rights.h"
#include "foundation/global_library.h"
#include "foundation/global_routines.h"
#include "platform/core/application.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/ui/message_service.h"
#include "purchase_orders/purchase_order_closing_statements.h"
#include "purchase_orders/purchase_order_detail_form.h"
#include "purchase_orders/purchase_order_list_form.h"
#include "purchase_orders/purchase_order_messages.h"
#include "purchase_orders/supplier_bank_data_form.h"

namespace quelm::purchase_orders {

namespace {

// A query on the newer connection made for one statement; freed with its owner.
std::unique_ptr<db::Query> StatementQuery(const char* sql) {
    auto query = std::make_unique<db::Query>();
    // Dereferences Global_Library, so a connection holder must exist before a caller gets here.
    query->setConnection(&foundation::Global_Library->DBXConnection);
    query->sql().setText(sql);
    return query;
}

bool ReturnsRow(db::Query& query) {
    query.open();
    return !query.isEmpty();
}

// Shows the error and leaves by Abort's silent exception, so nothing after the call runs and
// callers need no return.
[[noreturn]] void RefuseClose(const std::string& message) {
    ui::messageDlg(message, ui::MessageKind::Error);
    Abort();
}

bool Confirmed(const char* question) {
    return ui::messageDlg(question, ui::MessageKind::Confirmation, ui::buttons::YesNo) == ui::ModalResult::Yes;
}

}  // namespace

void TF_OrdemCompraDiretaDetalhe::B_FecharReabrirClick(Component*) {
    // Both operations change the stored order, and their blocks commit at once.
    if (NO_Update) foundation::RefuseUpdate();
    // The caption is the state that picks the operation: fechaOrdem and reabreOrdem set it for the
    // next click, so the texts there and here must stay identical, ampersand included.
    if (B_FecharReabrir.caption() == "&Fechar")
        fechaOrdem();
    else
        reabreOrdem();
}

// Closes the order by one of two paths once the checks pass: a user with authority approves it at
// once, others send it to the workflow. Answering No skips both, but the fields are still
// refreshed and a pending header edit is still saved.
void TF_OrdemCompraDiretaDetalhe::fechaOrdem() {
    db::Dataset& header = orderId();
    if (Confirmed(kCloseQuestion)) {
        // The check has already shown its messages, so a plain return is enough; the order stays
        // open.
        if (!ValidaCondicoesComerciais()) return;
        const db::Field& previsao = header.fieldByName("PREVISAO_ENTREGA");
        if (previsao.isNull() || previsao.asDateTime() <= 0) RefuseClose(kForecastRequired);
        if (!list_.possuiItens(header.fieldByName("NUMERO_ORDEM_COMPRA").asFloat(),
                               header.fieldByName("ANO_ORDEM_COMPRA").asFloat()))
            RefuseClose(kItemsRequired);
        // Runs only where the company's parameter is 1. It leaves by Abort while the supplier's
        // data stay pending, so it has to come before the first write of the closing.
        if (list_.Q_Parametros.fieldByName("ATIVA_VALIDACAO_PAGAMENTO_OC").asInteger() == 1)
            VerificaDadosBancariosFornecedor(header.fieldByName("CODIGO_FORNECEDOR").asFloat());

        if (PossuiAlcadaAprovacao()) {
            auto block = StatementQuery(kApproveOrderSql);
            block->paramByName("SEQUENCIAL_ORDEM_COMPRA")
                .setAsFloat(header.fieldByName("SEQUENCIAL_ORDEM_COMPRA").asFloat());
            block->paramByName("USUARIO").setAsString(foundation::GetUsuarioBancoXE());
            block->execSql();
            // The block changed the stored row behind the dataset, so ENVIADA is repeated here to
            // keep the edited copy in step. SITUACAO_COMPRA is not in the block and is set only
            // through the header.
            if (!header.isEditing()) header.edit();
            header.fieldByName("SITUACAO_COMPRA").setAsString(kAwaitingReceipt);
            header.fieldByName("ENVIADA").setAsInteger(1);
            Grava();
            Altera();
        } else {
            if (!header.isEditing()) header.edit();
            header.fieldByName("WORKFLOW").setAsInteger(1);
            header.fieldByName("SITUACAO_COMPRA").setAsString(kReleasedForApproval);
            header.post();  // the list's post checks pass over an order sent to the workflow
            header.applyUpdates();
            header.edit();
        }
        B_FecharReabrir.setCaption("&Reabrir");
        permiteAlteracao = false;
    }
    HabilitaCampos();
    AtualizaCorSituacao();
    gravaCabecalhoEmEdicao();
}

void TF_OrdemCompraDiretaDetalhe::reabreOrdem() {
    db::Dataset& header = orderId();
    if (Confirmed(kReopenQuestion)) {
        // Serves both paths of fechaOrdem: the block clears approval and sending, and the header
        // then drops WORKFLOW to 0, whether or not the order had been sent to the workflow.
        auto block = StatementQuery(kReopenOrderSql);
        block->paramByName("SEQUENCIAL_ORDEM_COMPRA")
            .setAsFloat(header.fieldByName("SEQUENCIAL_ORDEM_COMPRA").asFloat());
        block->execSql();
        if (!header.isEditing()) header.edit();
        header.fieldByName("WORKFLOW").setAsInteger(0);
        header.fieldByName("SITUACAO_COMPRA").setAsString(kPending);
        header.fieldByName("ENVIADA").setAsInteger(0);
        Grava();
        Altera();
        B_FecharReabrir.setCaption("&Fechar");
        permiteAlteracao = true;
        HabilitaCampos();
        AtualizaCorSituacao();
    }
    gravaCabecalhoEmEdicao();
}

// Saves an open header edit and goes back into editing; a header that is only being browsed is
// left alone.
void TF_OrdemCompraDiretaDetalhe::gravaCabecalhoEmEdicao() {
    if (!orderId().isEditing()) return;
    Grava();
    Altera();
}

// Looks for authority in up to three places: the special level of the item's family and group, or
// the company's levels when there is no special one, and then the workflow approvers. One matching
// row is enough.
bool TF_OrdemCompraDiretaDetalhe::PossuiAlcadaAprovacao() {
    const db::Dataset& header = orderId();
    const std::string usuario = foundation::GetUsuarioBancoXE();
    const double empresa = header.fieldByName("CODIGO_EMPRESA").asFloat();
    const double total = header.fieldByName("VALOR_TOTAL").asFloat();

    double nivelEspecial = 0;
    {
        auto query = StatementQuery(kSpecialLevelSql);
        // Family and group come from the item row on which Q_ItemCompra stands, so the item
        // dataset must be open.
        query->paramByName("CODIGO_FAMILIA").setAsFloat(Q_ItemCompra.fieldByName("CODIGO_FAMILIA").asFloat());
        query->paramByName("CODIGO_GRUPO").setAsFloat(Q_ItemCompra.fieldByName("CODIGO_GRUPO").asFloat());
        query->paramByName("CODIGO_EMPRESA").setAsFloat(empresa);
        query->open();
        // The statement is an aggregate with NVL: it returns one row even when nothing matches,
        // and 0 then means no special level.
        nivelEspecial = query->fieldByName("SEQUENCIAL_ALCADA_ESPECIAL").asFloat();
    }

    bool alcada = false;
    // A special level replaces the company's levels instead of adding to them. With a special
    // limit of 3000 and a total of 5000 no row comes back, and the company's levels are not tried.
    if (nivelEspecial > 0) {
        auto query = StatementQuery(kSpecialLevelUserSql);
        query->paramByName("SEQUENCIAL_ALCADA_ESPECIAL").setAsFloat(nivelEspecial);
        query->paramByName("CODIGO_USUARIO").setAsString(usuario);
        query->paramByName("VALOR_TOTAL").setAsFloat(total);
        alcada = ReturnsRow(*query);
    } else {
        auto query = StatementQuery(kCompanyLevelUserSql);
        query->paramByName("CODIGO_EMPRESA").setAsFloat(empresa);
        query->paramByName("CODIGO_USUARIO").setAsString(usuario);
        query->paramByName("VALOR_TOTAL").setAsFloat(total);
        alcada = ReturnsRow(*query);
    }
    if (alcada) return true;

    // The last resort compares no amount: an active approver of a matching workflow passes
    // whatever the order's total is.
    auto query = StatementQuery(kWorkflowApproverSql);
    query->paramByName("USERNAME").setAsString(usuario);
    return ReturnsRow(*query);
}

bool TF_OrdemCompraDiretaDetalhe::PossuiPendenciaFormaPagamento(double codigoFornecedor) {
    auto query = StatementQuery(kPendingPaymentDataSql);
    query->paramByName("CODIGO_FORNECEDOR").setAsFloat(codigoFornecedor);
    query->open();
    return query->fieldByName("PENDENCIA").asInteger() == 1;
}

// Gives the user one chance to complete the supplier's data in a modal form. It returns normally
// when nothing is pending, before or after the form, and otherwise stops the caller.
void TF_OrdemCompraDiretaDetalhe::VerificaDadosBancariosFornecedor(double codigoFornecedor) {
    if (!PossuiPendenciaFormaPagamento(codigoFornecedor)) return;
    ui::messageDlg(kPaymentDataPendingStart + FormatFloat("0", codigoFornecedor) + kPaymentDataPendingEnd,
                   ui::MessageKind::Warning);
    {
        // Created for this check and released with it, whatever happens.
        auto& form = ui::createForm<TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios>(application());
        F_OrdemCompraDiretaDetalhePagamentoDadosBancarios = &form;
        struct Release {
            ui::Form& form;
            ~Release() { application().free(form); }
        } release{form};
        db::Query& supplier = form.Qr_FornecedorDadosBancario;
        supplier.close();
        supplier.paramByName("CODIGO_FORNECEDOR").setAsFloat(codigoFornecedor);
        supplier.open();
        form.showModal();
    }
    // The database is asked again, since closing the form does not tell whether the data were
    // completed.
    if (PossuiPendenciaFormaPagamento(codigoFornecedor)) Abort();
}

}  // namespace quelm::purchase_orders
