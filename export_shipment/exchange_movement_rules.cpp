// TF_MovimentoContratoCambio: the rules of every movement row of MainTable,
// whoever edits it: the defaults of a new movement, the checks before a
// post and the refusal to delete a liquidated movement.
#include "export_shipment/exchange_movement_rules.h"

#include "export_shipment/exchange_movement_editor_form.h"
#include "export_shipment/exchange_movement_list_form.h"
#include "export_shipment/exchange_movement_statements.h"
#include "foundation/data_base_query.h"
#include "foundation/global_routines.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

namespace {

constexpr const char* kContractMissing = "Não Informado um Contrato de Câmbio, por favor verifique!";
constexpr const char* kContractOfOtherCompany = "Este Contrato de Câmbio não pertence à empresa selecionada! ";
constexpr const char* kLiquidationBeforeBinding =
    "Operação não permitida!  A Data Liquidação deverá ser maior ou igual a Data de Movimento. Por favor verifique!";
constexpr const char* kLiquidationWithoutOutputInvoice =
    "Operação não permitida!  Para a Liquidação precisa ser Informado o Número da Nota Fiscal. Por favor verifique!";
constexpr const char* kBindingDateMissing =
    "Operação não permitida!  A Data Vinculação tem que ser preenchida. Por favor verifique!";
constexpr const char* kInvoiceWithoutBalance = "A Invoice não possui saldo a ser vinculado.";
constexpr const char* kContractWithoutBalance = "O Contrato Câmbio não possui saldo a ser vinculado.";
constexpr const char* kValueRequired = "Informe o Valor Maior que 0.";
constexpr const char* kInvoiceRequired = "Invoice Precisa ser Informada. Por favor verifique!";
constexpr const char* kOutputInvoiceNotFound = "Nota Fiscal não localizada. Por favor verifique.";
constexpr const char* kLiquidatedNotDeleted =
    "Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado.";

// Abort leaves by exception and the function is declared noreturn, so code after a failed check
// never runs. Each later check of MainTableBeforePost can therefore rely on the earlier ones
// having passed. Whatever replaces Abort must not return either.
[[noreturn]] void Refuse(const std::string& text, ui::MessageKind kind = ui::MessageKind::Error) {
    ui::messageDlg(text, kind);
    Abort();
}

// Empty, or not above 0.
bool NotPositive(const Variant& value) { return value.isNullOrEmpty() || value.toDouble() <= 0; }

}  // namespace

// Both values are bound by name into OutputInvoiceByNumberSql, and one row is read. No row gives
// nullopt, which MainTableBeforePost treats as an unknown number rather than as an error.
std::optional<OutputInvoice> FindOutputInvoice(const Variant& idInvoice, const Variant& number) {
    auto query = foundation::OpenDataBaseQuery(OutputInvoiceByNumberSql(),
                                               {{"ID_INVOICE", idInvoice}, {"NOTA_SAIDA", number}});
    if (query->isEmpty()) return std::nullopt;
    // The initializers follow the member order of OutputInvoice. All four members are Variants, so
    // the compiler would not notice a swapped pair.
    return OutputInvoice{query->fieldByName("SEQUENCIAL_NOTA_SAIDA").value(), query->fieldByName("NOTA_SAIDA").value(),
                         query->fieldByName("DESC_NOTA_SAIDA").value(),
                         query->fieldByName("DESC_NOTA_SAIDA_POST").value()};
}

void TF_MovimentoContratoCambio::MainTableAfterInsert(db::Dataset& DataSet) {
    // The key is drawn at insert, not at post, so a cancelled insert leaves a gap in the
    // numbering.
    DataSet.fieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").setValue(Variant(foundation::GetSequencia(kMovementSequence)));
    DataSet.fieldByName("CODIGO_EMPRESA").setValue(selectedCompany());
    // The server's day, with its time cut off, so the default does not depend on the workstation's
    // clock.
    DataSet.fieldByName("DATA_MOVIMENTO").setValue(Variant::date(DateOf(foundation::GetDataServidor())));
    DataSet.fieldByName("ADIANTAMENTO").setValue(Variant(0));
    // A starting value of 0 cannot be stored as it is: check 5 of MainTableBeforePost refuses it
    // until a value is entered.
    DataSet.fieldByName("VALOR").setValue(Variant(0));
    // Runs after the general defaults because it overwrites ADIANTAMENTO, for example 0 becomes 1
    // when vAdiantamentoInvoice is set.
    if (CadastroInvoice) {
        DataSet.fieldByName("ID_INVOICE").setValue(Variant(vId_Invoice));
        DataSet.fieldByName("ADIANTAMENTO").setValue(Variant(vAdiantamentoInvoice ? 1 : 0));
    }
}

void TF_MovimentoContratoCambio::MainTableBeforePost(db::Dataset& DataSet) {
    auto value = [&DataSet](const char* field) { return DataSet.fieldByName(field).value(); };

    // 1. The contract belongs to the movement's company.
    const Variant contract = value("ID_CONTRATO_CAMBIO");
    // An empty contract skips the query. Otherwise ContractOfCompanySql gives back the contract's
    // own key, so a Null result means that no contract matched both the key and the company.
    const bool contractFound =
        !contract.isNullOrEmpty() &&
        !foundation::FirstDataBaseValue(ContractOfCompanySql(), {{"ID_CONTRATO_CAMBIO", contract},
                                                                 {"codigo_empresa", value("CODIGO_EMPRESA")}})
             .isNull();
    // The value picks the message: empty, 0 or negative counts as no contract given. A positive
    // key such as 57 that finds no row is reported as belonging to another company, even if no
    // such contract exists.
    if (!contractFound) Refuse(NotPositive(contract) ? kContractMissing : kContractOfOtherCompany);

    // 2. A liquidation on or after the binding day, with its output invoice.
    const Variant liquidation = value("DATA_LIQUIDACAO");
    const Variant binding = value("DATA_MOVIMENTO");
    if (!liquidation.isNullOrEmpty()) {
        // Whole days are compared: bound on the 10th at 15:00 and liquidated on the 10th at 00:00
        // passes, while bound on the 11th and liquidated on the 10th is refused. An empty binding
        // date is passed over here because check 3 refuses it.
        if (!binding.isNullOrEmpty() && DateOf(binding.toDateTime()) > DateOf(liquidation.toDateTime()))
            Refuse(kLiquidationBeforeBinding);
        // This only asks that a number was entered; check 6 finds out whether it exists for the
        // invoice.
        if (value("NOTA_SAIDA").isNullOrEmpty()) Refuse(kLiquidationWithoutOutputInvoice);
    }

    // 3. The binding date.
    if (binding.isNullOrEmpty()) Refuse(kBindingDateMissing);

    // 4. The balances, unless the movement was liquidated when the editor
    // opened (or the liquidation field was entered).
    TF_MovimentoContratoCambioDetalhe* editor = F_MovimentoContratoCambioDetalhe;
    // A new row is checked whatever oldDataLiquidacao holds. For an existing row, 0 there means
    // that it was not yet liquidated. Without an editor this whole step is skipped.
    if (editor && (DataSet.state() == db::DatasetState::Insert || editor->oldDataLiquidacao == 0)) {
        // Closed and opened again because an open query would keep giving the balances it fetched
        // earlier.
        editor->Q_Total.close();
        editor->Q_Total.open();
        const Variant financial = editor->Q_Total.fieldByName("VALOR_SALDO_FINANCEIRO").value();
        const Variant contractBalance = editor->Q_Total.fieldByName("VALOR_SALDO_CONTRATO").value();
        // The invoice's balance only has to be above 0, while the value being bound is measured
        // against the contract's. With a contract balance of 500, binding 500 passes and 500.01 is
        // refused. A Null balance counts as none.
        if (NotPositive(financial)) Refuse(kInvoiceWithoutBalance);
        if (NotPositive(contractBalance)) Refuse(kContractWithoutBalance);
        const double bound = DataSet.fieldByName("VALOR").asFloat();
        if (contractBalance.toDouble() < bound)
            Refuse("O  valor vinculado (" + FloatToStr(bound) + ")ultrapassa o Saldo disponível do Contrato (" +
                   FloatToStr(contractBalance.toDouble()) + ").");
    }

    // 5. A value above 0.
    if (NotPositive(value("VALOR"))) Refuse(kValueRequired);

    // 6. The output invoice resolved among the invoice's.
    const Variant number = value("NOTA_SAIDA");
    if (!number.isNullOrEmpty()) {
        const Variant invoice = value("ID_INVOICE");
        if (invoice.isNullOrEmpty()) Refuse(kInvoiceRequired, ui::MessageKind::Warning);
        if (const std::optional<OutputInvoice> found = FindOutputInvoice(invoice, number)) {
            // The key is what gets stored: MovementInsertSql and MovementModifySql write
            // SEQUENCIAL_NOTA_SAIDA but not the number. Resolving it at each post with a number
            // keeps the key in step with what was typed.
            DataSet.fieldByName("SEQUENCIAL_NOTA_SAIDA").setValue(found->sequencial);
            DataSet.fieldByName("DESC_NOTA_SAIDA").setValue(found->descricaoSemFormato);
        } else {
            // Shown with messageDlg and not Refuse, because a movement without a liquidation date
            // still goes on to be posted, just without an output invoice.
            ui::messageDlg(kOutputInvoiceNotFound, ui::MessageKind::Warning);
            // All three are cleared together, so that no earlier key or description stays behind
            // after its number is gone.
            for (const char* field : {"NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "DESC_NOTA_SAIDA"})
                DataSet.fieldByName(field).clear();
            // A liquidation is never stored without its output invoice.
            if (!liquidation.isNullOrEmpty()) Refuse(kLiquidationWithoutOutputInvoice);
        }
    }
}

void TF_MovimentoContratoCambio::MainTableBeforeDelete(db::Dataset& DataSet) {
    if (!DataSet.fieldByName("DATA_LIQUIDACAO").isNull()) Refuse(kLiquidatedNotDeleted);
}

}  // namespace quelm::export_shipment
