// Functions of the host's financial packages that the module's statements
// call:
//  - QUELM_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(codigo_empresa, data): the
//    due date moved by the company's financial calendar. The calendar here
//    is the working week of every company: a date on a Saturday or a Sunday
//    moves to the next Monday; any other date is kept. The time of day is
//    dropped; a Null date gives Null.
//  - QUELM_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA(
//    sequencial_recebimento_fatura): what the receipt brought in national
//    currency: its VALOR times its TAXA_CAMBIO, rounded to the cent; Null for
//    no receipt, an unknown one, or one without value or rate.
//  - QUELM_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(sequencial_titulo_pagar): what
//    is still open of a payable title: its VALOR (none = 0) less the sum of
//    its payments (QUELM_FIN.PAGAMENTO_TITULO_PAGAR, what VALOR_PAGO
//    reports), in the title's own amounts, never below 0; Null for no title
//    or an unknown one.
#include "host/host_programs.h"
#include "host/program_support.h"
#include "platform/core/datetime.h"

namespace quelm::host {

namespace {

Variant extendedDueDate(sql::Session&, std::vector<Variant>& args) {
    requireArgumentCount(args, 2, "VENCIMENTO_PRORROGADO");
    if (args[1].isNull()) return Variant::null();
    TDateTime day = DateOf(args[1].toDateTime());
    switch (DayOfWeek(day)) {
        case 7: day += 2; break;  // Saturday
        case 1: day += 1; break;  // Sunday
        default: break;
    }
    return Variant::date(day);
}

Variant receivedInNationalCurrency(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "VALOR_RECEBIMENTO_MOEDA");
    if (args[0].isNullOrEmpty()) return Variant::null();
    return queryValue(session,
                      "SELECT ROUND(R.VALOR * R.TAXA_CAMBIO, 2) FROM QUELM_FIN.RECEBIMENTO_FATURA R "
                      " WHERE R.SEQUENCIAL_RECEBIMENTO_FATURA = :RECEBIMENTO",
                      {{"RECEBIMENTO", args[0]}});
}

Variant openValue(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "VALOR_ABERTO");
    if (args[0].isNullOrEmpty()) return Variant::null();
    return queryValue(session,
                      "SELECT GREATEST(NVL(T.VALOR, 0) - NVL((SELECT SUM(P.VALOR) FROM QUELM_FIN.PAGAMENTO_TITULO_PAGAR P "
                      "                                        WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0), 0) "
                      "  FROM QUELM_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :TITULO",
                      {{"TITULO", args[0]}});
}

}  // namespace

void registerFinancialPrograms() {
    sql::registerHostProgram("QUELM_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO",
                             functionProgram(extendedDueDate, sql::ColumnType::Date));
    sql::registerHostProgram("QUELM_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA",
                             functionProgram(receivedInNationalCurrency, sql::ColumnType::Number));
    sql::registerHostProgram("QUELM_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO",
                             functionProgram(openValue, sql::ColumnType::Number));
}

}  // namespace quelm::host
