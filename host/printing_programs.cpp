// Functions that the certificate and transit-guide statements call:
//  - QUELM_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(codigo_empresa): the company's
//    current billing date (QUELM_VEN.PARAMETROS), today when none is set;
//  - QUELM_FRO.DESCRICAO_EQUIPAMENTO(codigo_equipamento): the vehicle's
//    description (QUELM_FRO.EQUIPAMENTO), Null when unknown;
//  - QUELM_VEN.PKG_PEDIDO.DATA_PRODUCAO_VALIDADE_CERTF(pedido, layout, produto):
//    the production and expiry dates of the product's boxes loaded for the
//    sales order, as printed under a certificate item
//    ("PRODUÇÃO: 01/03/2026 VALIDADE: 01/03/2028", a range written
//    "01/03/2026 A 05/03/2026"); Null when no box of the product has a
//    production date. Layout 1 (certificate) is the only layout.
#include "host/host_programs.h"
#include "host/program_support.h"
#include "platform/core/format.h"

namespace quelm::host {

namespace {

Variant billingDate(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "DATA_FATURAMENTO");
    return queryValue(session,
                      "SELECT NVL(MAX(P.DATA_FATURAMENTO), TRUNC(SYSDATE)) "
                      "  FROM QUELM_VEN.PARAMETROS P "
                      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                      {{"CODIGO_EMPRESA", args[0]}});
}

Variant equipmentDescription(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "DESCRICAO_EQUIPAMENTO");
    return queryValue(session,
                      "SELECT E.DESCRICAO FROM QUELM_FRO.EQUIPAMENTO E "
                      " WHERE E.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO",
                      {{"CODIGO_EQUIPAMENTO", args[0]}});
}

// "01/03/2026", or "01/03/2026 A 05/03/2026" when the days differ.
std::string dayRange(const Variant& first, const Variant& last) {
    std::string text = FormatDateTime("dd/mm/yyyy", first.toDateTime());
    std::string lastText = FormatDateTime("dd/mm/yyyy", last.toDateTime());
    if (lastText != text) text += " A " + lastText;
    return text;
}

Variant productionValidityDate(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 3, "DATA_PRODUCAO_VALIDADE_CERTF");
    std::unique_ptr<sql::Statement> statement = session.prepare(
        "SELECT MIN(LE.DATA_PRODUCAO), MAX(LE.DATA_PRODUCAO), MIN(LE.DATA_VALIDADE), MAX(LE.DATA_VALIDADE) "
        "  FROM QUELM_VEN.ITEM_PEDIDO IP, QUELM_VEN.ITEM_PEDIDO_LOTE IPL, QUELM_PCP.LOTE_ENTRADA LE "
        " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "
        "   AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO "
        "   AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO "
        "   AND LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE "
        "   AND NVL(LE.CANCELADO, 0) = 0");
    statement->bind("SEQUENCIAL_PEDIDO", args[0]);
    statement->bind("SEQUENCIAL_PRODUTO", args[2]);
    statement->execute();
    if (!statement->next() || statement->value(0).isNull()) return Variant::null();
    std::string text = "PRODUÇÃO: " + dayRange(statement->value(0), statement->value(1));
    if (!statement->value(2).isNull()) {
        text += " VALIDADE: " + dayRange(statement->value(2), statement->value(3));
    }
    return Variant(text);
}

}  // namespace

void registerPrintingPrograms() {
    sql::registerHostProgram("QUELM_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO",
                             functionProgram(billingDate, sql::ColumnType::Date));
    sql::registerHostProgram("QUELM_FRO.DESCRICAO_EQUIPAMENTO",
                             functionProgram(equipmentDescription, sql::ColumnType::Text));
    sql::registerHostProgram("QUELM_VEN.PKG_PEDIDO.DATA_PRODUCAO_VALIDADE_CERTF",
                             functionProgram(productionValidityDate, sql::ColumnType::Text));
}

}  // namespace quelm::host
