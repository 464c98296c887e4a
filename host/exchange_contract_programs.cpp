// QUELM_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO: the balances that limit a movement
// of an exchange contract. Every balance leaves the given movement out (a
// Null id leaves none out), so a movement being changed is not counted
// against itself. A movement's binding date is DATA_MOVIMENTO, or the day it
// was created when that is empty.
//
// The value of an invoice is what its containers' products sell for:
// quantity (the shipped weight truncated to two decimals for products sold
// by weight, else the shipped quantity, else the quantity) times the unit
// value, each product rounded to two decimals.
//
//  - RETORNA_SALDO_CONTRATO(movement, contract): the contract's amount
//    (CONTRATO_CAMBIO.VALOR_CONTRATO) less every movement of the contract.
//    Null when the contract does not exist.
//  - RETORNA_SALDO_INVOICE_FINANC(movement, invoice, date): the invoice's
//    value less the movements of the invoice (advances and applications)
//    bound on or before the date (the day; the time does not count). Null
//    when the invoice does not exist.
//  - RETORNA_SALDO_INVOICE(movement, invoice, date, operation): the same
//    balance for the operation: 'A' counts the advances only; any other
//    operation ('C', a contract binding) counts every movement.
//  - RETORNA_SALDO_APLICACAO(invoice, movement): the invoice's value less its
//    applications (ADIANTAMENTO 0), whatever their date: what applications
//    can still take. Null when the invoice does not exist.
#include "host/host_programs.h"
#include "host/program_support.h"

namespace quelm::host {

namespace {

const char* const kInvoiceValue =
    "SELECT NVL(SUM(ROUND(NVL(DECODE(CP.TIPO_UNIDADE, 'P', TRUNC(CP.PESO_EXPEDIDO, 2), CP.QUANTIDADE_EXPEDIDO),"
    "                         CP.QUANTIDADE) * CP.VALOR, 2)), 0) "
    "  FROM QUELM_VEN.CONTAINER C, QUELM_VEN.CONTAINER_PRODUTO CP "
    " WHERE CP.ID_CONTAINER = C.ID_CONTAINER "
    "   AND C.ID_INVOICE = :ID_INVOICE";

bool invoiceExists(sql::Session& session, const Variant& invoice) {
    return !queryValue(session, "SELECT 1 FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = :ID_INVOICE",
                       {{"ID_INVOICE", invoice}})
                .isNull();
}

double invoiceValue(sql::Session& session, const Variant& invoice) {
    return queryValue(session, kInvoiceValue, {{"ID_INVOICE", invoice}}).toDouble();
}

// The sum of the invoice's movements other than the given one; only
// advances when advancesOnly; only those bound on or before the day when
// one is given; only applications when applicationsOnly.
double boundToInvoice(sql::Session& session, const Variant& invoice, const Variant& movement,
                      const Variant& day, bool advancesOnly, bool applicationsOnly) {
    std::string sql =
        "SELECT NVL(SUM(M.VALOR), 0) FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO M "
        " WHERE M.ID_INVOICE = :ID_INVOICE "
        "   AND M.ID_MOVIMENTO_CONTRATO_CAMBIO <> NVL(:ID_MOVIMENTO, -1)";
    std::map<std::string, Variant> params{{"ID_INVOICE", invoice}, {"ID_MOVIMENTO", movement}};
    if (!day.isNull()) {
        sql += "   AND NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)) <= TRUNC(:DATA)";
        params["DATA"] = Variant::date(day.toDateTime());
    }
    if (advancesOnly) sql += "   AND M.ADIANTAMENTO = 1";
    if (applicationsOnly) sql += "   AND NVL(M.ADIANTAMENTO, 0) = 0";
    return queryValue(session, sql, params).toDouble();
}

Variant contractBalance(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 2, "RETORNA_SALDO_CONTRATO");
    const Variant& movement = args[0];
    const Variant& contract = args[1];
    if (contract.isNullOrEmpty()) return Variant::null();
    const Variant amount = queryValue(session,
                                      "SELECT NVL(VALOR_CONTRATO, 0) FROM QUELM_FIN.CONTRATO_CAMBIO "
                                      " WHERE ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO",
                                      {{"ID_CONTRATO_CAMBIO", contract}});
    if (amount.isNull()) return Variant::null();
    const Variant bound = queryValue(session,
                                     "SELECT NVL(SUM(M.VALOR), 0) FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO M "
                                     " WHERE M.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO "
                                     "   AND M.ID_MOVIMENTO_CONTRATO_CAMBIO <> NVL(:ID_MOVIMENTO, -1)",
                                     {{"ID_CONTRATO_CAMBIO", contract}, {"ID_MOVIMENTO", movement}});
    return queryValue(session, "SELECT :A - :B FROM DUAL", {{"A", amount}, {"B", bound}});
}

// The invoice's value less what boundToInvoice counts, computed by the
// database so the result is an exact decimal.
Variant invoiceBalance(sql::Session& session, const Variant& invoice, const Variant& movement, const Variant& day,
                       bool advancesOnly, bool applicationsOnly) {
    if (invoice.isNullOrEmpty() || !invoiceExists(session, invoice)) return Variant::null();
    return queryValue(session, "SELECT ROUND(:A - :B, 2) FROM DUAL",
                      {{"A", Variant(invoiceValue(session, invoice))},
                       {"B", Variant(boundToInvoice(session, invoice, movement, day, advancesOnly, applicationsOnly))}});
}

Variant financialBalance(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 3, "RETORNA_SALDO_INVOICE_FINANC");
    if (args[2].isNullOrEmpty()) return Variant::null();
    return invoiceBalance(session, args[1], args[0], args[2], false, false);
}

Variant operationBalance(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 4, "RETORNA_SALDO_INVOICE");
    if (args[2].isNullOrEmpty()) return Variant::null();
    const bool advances = !args[3].isNull() && args[3].toString() == "A";
    return invoiceBalance(session, args[1], args[0], args[2], advances, false);
}

Variant applicationBalance(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 2, "RETORNA_SALDO_APLICACAO");
    return invoiceBalance(session, args[0], args[1], Variant::null(), false, true);
}

}  // namespace

void registerExchangeContractPrograms() {
    const std::string package = "QUELM_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.";
    sql::registerHostProgram(package + "RETORNA_SALDO_CONTRATO",
                             functionProgram(contractBalance, sql::ColumnType::Number));
    sql::registerHostProgram(package + "RETORNA_SALDO_INVOICE_FINANC",
                             functionProgram(financialBalance, sql::ColumnType::Number));
    sql::registerHostProgram(package + "RETORNA_SALDO_INVOICE",
                             functionProgram(operationBalance, sql::ColumnType::Number));
    sql::registerHostProgram(package + "RETORNA_SALDO_APLICACAO",
                             functionProgram(applicationBalance, sql::ColumnType::Number));
}

}  // namespace quelm::host
