// Functions of the host's supplier package that the purchase order forms call:
//  - QUELM_MAT.PKG_FORNECEDOR.VERIFICA_PENDENCIA_FORMA_PAGTO(codigo_fornecedor):
//    1 while the supplier's payment preference is incomplete, else 0. It is
//    incomplete when the supplier has no payment form (FORMA_LANCAMENTO), or
//    when the form lacks what it needs: a bank for "B" (bank slip); bank,
//    agency, account and both check digits for "D" (deposit); the key kind
//    and the key for "P" (instant payment). A bank, agency or account of 0
//    counts as missing, and so does a text that is empty after trimming. A
//    code that names no supplier (or Null) gives 0: there is nothing to
//    complete.
#include "host/host_programs.h"
#include "host/program_support.h"

namespace quelm::host {

namespace {

constexpr const char* kPendingPaymentDataSql =
    "SELECT CASE\r\n"
    "         WHEN F.FORMA_LANCAMENTO IS NULL THEN 1\r\n"
    "         WHEN F.FORMA_LANCAMENTO = 'B' AND NVL(F.CODIGO_BANCO, 0) = 0 THEN 1\r\n"
    "         WHEN F.FORMA_LANCAMENTO = 'D' AND (NVL(F.CODIGO_BANCO, 0) = 0\r\n"
    "                                         OR NVL(F.CODIGO_AGENCIA, 0) = 0\r\n"
    "                                         OR TRIM(F.DIGITO_AGENCIA) IS NULL\r\n"
    "                                         OR NVL(F.CONTA_CORRENTE_FORNECEDOR, 0) = 0\r\n"
    "                                         OR TRIM(F.DIGITO_CONTA_CORRENTE) IS NULL) THEN 1\r\n"
    "         WHEN F.FORMA_LANCAMENTO = 'P' AND (TRIM(F.TIPO_CHAVE) IS NULL\r\n"
    "                                         OR TRIM(F.CHAVE_PIX) IS NULL) THEN 1\r\n"
    "         WHEN F.FORMA_LANCAMENTO NOT IN ('B', 'D', 'P') THEN 1\r\n"
    "         ELSE 0\r\n"
    "       END PENDENCIA\r\n"
    "  FROM QUELM_MAT.FORNECEDOR F\r\n"
    " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR";

Variant pendingPaymentData(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "VERIFICA_PENDENCIA_FORMA_PAGTO");
    if (args[0].isNullOrEmpty()) return Variant::int64(0);
    const Variant pending = queryValue(session, kPendingPaymentDataSql, {{"CODIGO_FORNECEDOR", args[0]}});
    return Variant::int64(pending.toInt64Def(0) == 1 ? 1 : 0);
}

}  // namespace

void registerSupplierPrograms() {
    sql::registerHostProgram("QUELM_MAT.PKG_FORNECEDOR.VERIFICA_PENDENCIA_FORMA_PAGTO",
                             functionProgram(pendingPaymentData, sql::ColumnType::Integer));
}

}  // namespace quelm::host
