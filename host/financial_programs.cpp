// Functions of the host's financial package that the purchase order
// statements call:
//  - QUELM_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(codigo_empresa, data): the
//    due date moved by the company's financial calendar. The calendar here
//    is the working week of every company: a date on a Saturday or a Sunday
//    moves to the next Monday; any other date is kept. The time of day is
//    dropped; a Null date gives Null.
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

}  // namespace

void registerFinancialPrograms() {
    sql::registerHostProgram("QUELM_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO",
                             functionProgram(extendedDueDate, sql::ColumnType::Date));
}

}  // namespace quelm::host
