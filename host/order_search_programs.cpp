// Functions that the order search statements call:
//  - QUELM_FIN.VALOR_INDICE(codigo_indice, data): the index's value on that
//    day (QUELM_FIN.COTACAO_INDICE), the latest earlier value when the day
//    has none (rates are not published on every day); Null when the index
//    has no value up to that day;
//  - QUELM_VEN.NOTAS_PEDIDO(sequencial_pedido): the numbers of the sales
//    order's outgoing invoices that are not cancelled, in ascending order,
//    joined by ", "; Null when it has none.
#include "host/host_programs.h"
#include "host/program_support.h"

namespace quelm::host {

namespace {

Variant indexValue(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 2, "VALOR_INDICE");
    if (args[0].isNullOrEmpty() || args[1].isNullOrEmpty()) return Variant::null();
    return queryValue(session,
                      "SELECT C.VALOR FROM QUELM_FIN.COTACAO_INDICE C "
                      " WHERE C.CODIGO_INDICE = :CODIGO_INDICE "
                      "   AND C.DATA = (SELECT MAX(C2.DATA) FROM QUELM_FIN.COTACAO_INDICE C2 "
                      "                  WHERE C2.CODIGO_INDICE = :CODIGO_INDICE "
                      "                    AND C2.DATA <= TRUNC(:DATA))",
                      {{"CODIGO_INDICE", args[0]}, {"DATA", Variant::date(args[1].toDateTime())}});
}

Variant orderNotes(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "NOTAS_PEDIDO");
    std::unique_ptr<sql::Statement> statement = session.prepare(
        "SELECT N.NOTA_SAIDA FROM QUELM_MAT.NOTA_SAIDA N "
        " WHERE N.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "
        "   AND NVL(N.SITUACAO, 'G') <> 'C' "
        " ORDER BY N.NOTA_SAIDA");
    statement->bind("SEQUENCIAL_PEDIDO", args[0]);
    statement->execute();
    std::string numbers;
    while (statement->next()) {
        if (!numbers.empty()) numbers += ", ";
        numbers += std::to_string(statement->value(0).toInt64());
    }
    return numbers.empty() ? Variant::null() : Variant(numbers);
}

}  // namespace

void registerOrderSearchPrograms() {
    sql::registerHostProgram("QUELM_FIN.VALOR_INDICE", functionProgram(indexValue, sql::ColumnType::Number));
    sql::registerHostProgram("QUELM_VEN.NOTAS_PEDIDO", functionProgram(orderNotes, sql::ColumnType::Text));
}

}  // namespace quelm::host
