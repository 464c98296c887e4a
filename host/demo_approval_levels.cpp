// Demo approval authority for direct purchase orders: company levels with
// the administrator above and the sales user below the pending order of
// company 3 (13,128.00), a special level of family 1 group 1 in company 3
// that replaces them for that order, and a workflow on base table 2 whose
// active approver is the administrator. Supplier 401 has complete deposit
// data; 402 (no payment form) and 403 (no agency digit) are incomplete.
#include "host/demo_data.h"
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

void loadApprovalLevels(sql::Session& s) {
    struct Level { int sequential; int company; double limit; const char* user; };
    const Level levels[] = {
        {1, 1, 20000.0, kDemoUserAdmin},
        {2, 1, 5000.0, kDemoUserSales},
        {3, 3, 20000.0, kDemoUserAdmin},
        {4, 3, 5000.0, kDemoUserSales},
    };
    for (const Level& l : levels) {
        insertRow(s, "QUELM_MAT.ALCADA",
                  {{"SEQUENCIAL_ALCADA", l.sequential}, {"CODIGO_EMPRESA", l.company}, {"VALOR_LIMITE", l.limit},
                   {"NUMERO_ASSINATURA_ELETRONICA", 1}});
        insertRow(s, "QUELM_MAT.USUARIO_ALCADA",
                  {{"SEQUENCIAL_ALCADA", l.sequential}, {"CODIGO_USUARIO", l.user}, {"PRIORIDADE", 1}});
    }
    insertRow(s, "QUELM_MAT.ALCADA_ESPECIAL",
              {{"SEQUENCIAL_ALCADA_ESPECIAL", 1}, {"CODIGO_FAMILIA", 1}, {"CODIGO_GRUPO", 1}, {"CODIGO_EMPRESA", 3},
               {"VALOR_LIMITE", 15000.0}, {"NUMERO_ASSINATURA_ELETRONICA", 2}});
    insertRow(s, "QUELM_MAT.USUARIO_ALCADA_ESPECIAL",
              {{"SEQUENCIAL_ALCADA_ESPECIAL", 1}, {"CODIGO_USUARIO", kDemoUserAdmin}, {"PRIORIDADE", 1}});
    insertRow(s, "QUELM_GER.WORKFLOW",
              {{"ID_WORKFLOW", 2}, {"ID_TABELA_BASE", 2}, {"DESCRICAO", "APROVACAO DE ORDEM DE COMPRA"}});
    insertRow(s, "QUELM_GER.WORKFLOW_ITEM",
              {{"ID_WORKFLOW", 2}, {"OPERACAO", "A"}, {"ATIVO", 1}, {"USERNAME", kDemoUserAdmin}});
    s.execute("UPDATE QUELM_MAT.FORNECEDOR SET DIGITO_AGENCIA = '3' WHERE CODIGO_FORNECEDOR = 401");
}

}  // namespace quelm::host::demo
