// Demo data of the purchase order document sent to suppliers: the city of
// the central warehouse, the ledger account of the boxes' group, two
// requisitions (one of them for stock) bought by the approved order of
// company 1 still to be sent, the workflow answers that approved it, and
// conditions of supply: company 3's levels print them, company 1's do not
// (its orders close with the electronic approval).
#include <memory>
#include <string>

#include "host/demo_data.h"
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

// The item of the material in the approved, unsent order of company 1 and
// supplier 401, with the order's key.
struct OrderItem {
    Variant itemId, year, number, sequential, approved;
};

OrderItem approvedUnsentItem(sql::Session& s, int material) {
    auto statement = s.prepare(
        "SELECT IC.ID_ITEM_COMPRA, OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA, OC.SEQUENCIAL_ORDEM_COMPRA, "
        "OC.DATA_APROVADO FROM QUELM_MAT.ORDEM_COMPRA OC, QUELM_MAT.ITEM_COMPRA IC "
        "WHERE OC.CODIGO_EMPRESA = 1 AND OC.CODIGO_FORNECEDOR = 401 AND OC.APROVADO = 'S' "
        "AND NVL(OC.ENVIADA, 0) = 0 AND IC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA "
        "AND IC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA AND IC.CODIGO_MATERIAL = :MATERIAL");
    statement->bind("MATERIAL", Variant(material));
    statement->execute();
    if (!statement->next()) return {};
    return {statement->value(0), statement->value(1), statement->value(2), statement->value(3), statement->value(4)};
}

}  // namespace

void loadPurchaseOrderDocuments(sql::Session& s) {
    insertRow(s, "QUELM_FIN.CIDADE", {{"CODIGO_CIDADE", 3505500}, {"NOME", "BARRETOS"}, {"UF", "SP"}});
    s.execute("UPDATE QUELM_MAT.LOCAL_ENTREGA SET CODIGO_CIDADE = 3505500");
    s.execute("UPDATE QUELM_MAT.GRUPO SET CONTA_CONTABIL = 3101 WHERE CODIGO_FAMILIA = 1 AND CODIGO_GRUPO = 1");
    s.execute("UPDATE QUELM_VEN.TRANSPORTADORA SET CNPJ = '45987654000133' WHERE CNPJ IS NULL");

    const OrderItem boxes = approvedUnsentItem(s, 7001);
    if (!boxes.itemId.isNull()) {
        struct Requisition { int id; int number; double quantity; int type; int costObject; const char* note; };
        const Requisition requisitions[] = {
            {1, 41, 3000, 2, 110, "CAIXAS PARA O EMBARQUE DE ABRIL"},
            {2, 42, 2000, 1, 110, nullptr},
        };
        for (const Requisition& r : requisitions) {
            insertRow(s, "QUELM_MAT.SOLICITACAO_COMPRA",
                      {{"ID_SOLICITACAO_COMPRA", r.id}, {"ANO_SOLICITACAO", boxes.year},
                       {"NUMERO_SOLICITACAO", r.number}, {"CODIGO_EMPRESA", 1}, {"CODIGO_MATERIAL", 7001},
                       {"QUANTIDADE", r.quantity}, {"TIPO", r.type}, {"CODIGO_OBJETO_CUSTO", r.costObject},
                       {"CODIGO_EMPENHO", 3101}, {"CODIGO_FUNCIONARIO", 3},
                       {"OBSERVACAO", r.note ? Variant(r.note) : Variant::null()}, {"USUARIO", kDemoUserSales}});
            insertRow(s, "QUELM_MAT.ITEM_COMPRA_SOLICITACAO",
                      {{"ID_ITEM_COMPRA", boxes.itemId}, {"ID_SOLICITACAO_COMPRA", r.id}});
        }
        insertRow(s, "QUELM_GER.HISTORICO_WORKFLOW",
                  {{"ID_HISTORICO_WORKFLOW", 1}, {"ID_TABELA_BASE", 2}, {"CHAVE", boxes.sequential},
                   {"USUARIO", kDemoUserAdmin}, {"RESPOSTA", "A"}, {"DATA", boxes.approved}});
        s.execute("UPDATE QUELM_MAT.ORDEM_COMPRA SET OBSERVACAO = 'ENTREGAR EM PALETES DE 500 CAIXAS.' || CHR(10) || "
                  "'RECEBIMENTO DAS 7H AS 16H.' WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQ",
                  {{"SEQ", boxes.sequential}});
    }

    const char* const conditions[] = {
        "O PRAZO DE ENTREGA E CONDICAO ESSENCIAL DESTA ORDEM",
        "A NOTA FISCAL DEVE CITAR O NUMERO DA ORDEM DE COMPRA",
        "MATERIAL EM DESACORDO COM A ESPECIFICACAO SERA DEVOLVIDO",
    };
    for (int company : {1, 3}) {
        int code = 0;
        for (const char* text : conditions)
            insertRow(s, "QUELM_MAT.CONDICOES_COMPRA",
                      {{"CODIGO_EMPRESA", company}, {"CODIGO_CONDICAO", ++code}, {"DESCRICAO", text}});
    }
    s.execute("UPDATE QUELM_MAT.ALCADA SET IMPRIME = CASE WHEN CODIGO_EMPRESA = 3 THEN 1 ELSE 0 END");
    s.execute("UPDATE QUELM_MAT.ALCADA_ESPECIAL SET IMPRIME_CONDICOES = 1 WHERE CODIGO_EMPRESA = 3");
}

}  // namespace quelm::host::demo
