// QUELM_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(id_ordem_venda):
// whether the pre-payment of the order is to be checked before it receives
// production or is invoiced. The rule is the company's: 1 when the export
// parameters (QUELM_VEN.PARAMETRO_EXPORTACAO) of the order's company have
// VALIDA_PRE_PAGTO_FATURAMENTO = 1, else 0; also 0 for an unknown order, a
// company without parameters and a Null argument.
#include "host/host_programs.h"
#include "host/program_support.h"

namespace quelm::host {

namespace {

Variant validatesPrePayment(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "VALIDA_PRE_PAGTO_FATURAMENTO");
    if (args[0].isNullOrEmpty()) return Variant(0);
    const Variant flag = queryValue(session,
                                    "SELECT PE.VALIDA_PRE_PAGTO_FATURAMENTO "
                                    "  FROM QUELM_VEN.ORDEM_VENDA OV, QUELM_VEN.PARAMETRO_EXPORTACAO PE "
                                    " WHERE PE.CODIGO_EMPRESA = OV.CODIGO_EMPRESA "
                                    "   AND OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA",
                                    {{"ID_ORDEM_VENDA", args[0]}});
    return Variant(!flag.isNullOrEmpty() && flag.toInt64() == 1 ? 1 : 0);
}

}  // namespace

void registerPrePaymentProgram() {
    sql::registerHostProgram("QUELM_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO",
                             functionProgram(validatesPrePayment, sql::ColumnType::Integer));
}

}  // namespace quelm::host
