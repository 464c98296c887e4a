// The program of the host's invoice package that the invoice editor's
// expense lists call:
//  - QUELM_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE(id_invoice,
//    codigo_conta_contabil, sequencial_nota_entrada): the export invoice's
//    share of the incoming invoice's cost on the ledger account. The cost
//    (QUELM_MAT.NOTA_ENTRADA_CUSTO.VALOR, summed over the incoming invoice's
//    rows of that account) is divided in equal parts among the export
//    invoices the incoming invoice is linked to (QUELM_MAT.NOTA_ENTRADA_INVOICE).
//    Null when an argument is Null, when the export invoice is not linked to
//    the incoming invoice, or when the incoming invoice has no cost on the
//    account.
#include "host/host_programs.h"
#include "host/program_support.h"

namespace quelm::host {

namespace {

Variant invoiceExpenseShare(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 3, "RATEIO_DESPESAS_INVOICE");
    for (const Variant& arg : args)
        if (arg.isNullOrEmpty()) return Variant::null();
    const std::map<std::string, Variant> note{{"NOTA", args[2]}};
    const Variant linked = queryValue(session,
                                      "SELECT COUNT(*) FROM QUELM_MAT.NOTA_ENTRADA_INVOICE "
                                      "WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND ID_INVOICE = :INVOICE",
                                      {{"NOTA", args[2]}, {"INVOICE", args[0]}});
    if (linked.toDouble() == 0) return Variant::null();
    const Variant cost = queryValue(session,
                                    "SELECT SUM(VALOR) FROM QUELM_MAT.NOTA_ENTRADA_CUSTO "
                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_CONTA_CONTABIL = :CONTA",
                                    {{"NOTA", args[2]}, {"CONTA", args[1]}});
    if (cost.isNullOrEmpty()) return Variant::null();
    const Variant invoices = queryValue(
        session, "SELECT COUNT(*) FROM QUELM_MAT.NOTA_ENTRADA_INVOICE WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA", note);
    return Variant(cost.toDouble() / invoices.toDouble());
}

}  // namespace

void registerInvoiceExpensePrograms() {
    sql::registerHostProgram("QUELM_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE",
                             functionProgram(invoiceExpenseShare, sql::ColumnType::Number));
}

}  // namespace quelm::host
