// The demo data set: its size, that every reference points at a row, that
// derived figures agree with their details, that the sequences continue
// after it, and that it serves the screens and prints it is made for.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/datetime.h"
#include "platform/core/format.h"

#include "printing/common/entry_batch_update.h"
#include "support/host_database.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

class DemoData : public ::testing::Test {
protected:
    DemoData() : db_(HostData::Demo), session_(db_.plainSession()) {}
    int64_t count(const std::string& oracleSql) { return scalar(*session_, oracleSql).toInt64(); }

    HostDatabase db_;
    std::unique_ptr<sql::Session> session_;
};

TEST_F(DemoData, HasTheRowsOfASmallInstallation) {
    const std::pair<const char*, int64_t> expected[] = {
        {"QUELM_FIS.EMPRESA", 3},          {"QUELM_FIS.FILIAL", 1},
        {"QUELM_FIN.CLIENTE", 9},          {"QUELM_VEN.PRODUTO", 12},
        {"QUELM_VEN.PROFORMA", 4},         {"QUELM_VEN.ORDEM_VENDA", 11},
        {"QUELM_VEN.ORDEM_VENDA_ITEM", 16}, {"QUELM_VEN.INVOICE", 10},
        {"QUELM_VEN.CONTAINER", 11},       {"QUELM_VEN.ROMANEIO", 15},
        {"QUELM_VEN.PEDIDO", 22},          {"QUELM_MAT.NOTA_SAIDA", 22},
        {"QUELM_MAT.ORDEM_COMPRA", 21},    {"QUELM_VEN.PARAMETRO_EXPORTACAO", 3},
        {"QUELM.CONFIG_QUELM", 1},         {"QUELM.USUARIO_RESTRICAO", 3},
    };
    for (const auto& [table, rows] : expected) {
        EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM ") + table), rows) << table;
    }
    // Boxes: every loaded box has its entry batch, and every box of an
    // invoiced sales order was invoiced (a container's picking is under way).
    const int64_t boxes = count("SELECT COUNT(*) FROM QUELM_VEN.ITEM_PEDIDO_LOTE");
    EXPECT_GT(boxes, 1000);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ITEM_SAIDA_PRODUTO_LOTE"),
              count("SELECT COUNT(*) FROM QUELM_VEN.ITEM_PEDIDO_LOTE L, QUELM_VEN.ITEM_PEDIDO I "
                    " WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO "
                    "   AND EXISTS (SELECT 1 FROM QUELM_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO)"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_PCP.LOTE_ENTRADA WHERE ID_ITEM_PEDIDO_LOTE IS NOT NULL"), boxes);
}

TEST_F(DemoData, EveryReferencePointsAtARow) {
    const char* orphans[] = {
        "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_ITEM I WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.ORDEM_VENDA O WHERE O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA)",
        "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_ITEM I WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)",
        "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA O WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = O.CODIGO_CLIENTE)",
        "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA O WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_FIS.PAIS P WHERE P.ID_PAIS = O.PAIS_DESTINO)",
        "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA O WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.PORTO P WHERE P.SEQUENCIAL_PORTO = O.PORTO_DESTINO AND P.ID_PAIS = O.PAIS_DESTINO)",
        "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA O WHERE O.ID_PROFORMA IS NOT NULL AND NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.PROFORMA P WHERE P.ID_PROFORMA = O.ID_PROFORMA AND P.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA)",
        "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA O WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.PARAMETRO_EXPORTACAO P WHERE P.CODIGO_EMPRESA = O.CODIGO_EMPRESA)",
        "SELECT COUNT(*) FROM QUELM_VEN.INVOICE I WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.ORDEM_VENDA O WHERE O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA)",
        "SELECT COUNT(*) FROM QUELM_VEN.CONTAINER C WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.INVOICE I WHERE I.ID_INVOICE = C.ID_INVOICE)",
        "SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO P WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.CONTAINER C WHERE C.ID_CONTAINER = P.ID_CONTAINER)",
        "SELECT COUNT(*) FROM QUELM_VEN.CONTAINER C WHERE C.SEQUENCIAL_PEDIDO IS NOT NULL AND NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO)",
        // A sales order is on a load list and invoiced, unless a container
        // released to it is not yet.
        "SELECT COUNT(*) FROM QUELM_VEN.PEDIDO P WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO) AND NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.CONTAINER C WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND C.SITUACAO IS NULL)",
        "SELECT COUNT(*) FROM QUELM_VEN.PEDIDO P WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND N.SITUACAO <> 'C') "
        "AND NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.CONTAINER C WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND C.SITUACAO IS NULL)",
        "SELECT COUNT(*) FROM QUELM_VEN.ROMANEIO R WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_FRO.EQUIPAMENTO E WHERE E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO)",
        "SELECT COUNT(*) FROM QUELM_VEN.ITEM_PEDIDO I WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO)",
        "SELECT COUNT(*) FROM QUELM_VEN.ITEM_PEDIDO_LOTE L WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO)",
        "SELECT COUNT(*) FROM QUELM_PCP.LOTE_ENTRADA L WHERE L.ID_ITEM_PEDIDO_LOTE IS NOT NULL AND NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.ITEM_PEDIDO_LOTE I WHERE I.ID_ITEM_PEDIDO_LOTE = L.ID_ITEM_PEDIDO_LOTE)",
        "SELECT COUNT(*) FROM QUELM_VEN.ITEM_SAIDA_PRODUTO I WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA)",
        "SELECT COUNT(*) FROM QUELM_VEN.ITEM_SAIDA_PRODUTO_LOTE L WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.ITEM_SAIDA_PRODUTO I WHERE I.ID_ITEM_SAIDA_PRODUTO = L.ID_ITEM_SAIDA_PRODUTO)",
        "SELECT COUNT(*) FROM QUELM_FIN.CLIENTE C WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE)",
        "SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA O WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR)",
        "SELECT COUNT(*) FROM QUELM_MAT.ITEM_COMPRA I WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_MAT.ORDEM_COMPRA O WHERE O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA "
        "    AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA)",
        "SELECT COUNT(*) FROM QUELM_VEN.CONTAINER C WHERE C.SEQUENCIAL_NOTA_REMESSA IS NOT NULL AND NOT EXISTS "
        "(SELECT 1 FROM QUELM_MAT.NOTA_SAIDA N, QUELM_VEN.REMESSA_ARMAZENAGEM R "
        "  WHERE N.SEQUENCIAL_NOTA_SAIDA = C.SEQUENCIAL_NOTA_REMESSA AND R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO)",
        "SELECT COUNT(*) FROM QUELM_VEN.REMESSA_ARMAZENAGEM_ITEM I WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.REMESSA_ARMAZENAGEM R WHERE R.ID_REMESSA_ARMAZENAGEM = I.ID_REMESSA_ARMAZENAGEM)",
        "SELECT COUNT(*) FROM QUELM_VEN.BOLETIM_PEDIDO_REFATURADO B WHERE NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.BOLETIM_OCORRENCIA_DEV D, QUELM_VEN.PEDIDO P "
        "  WHERE D.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV AND P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO)",
        "SELECT COUNT(*) FROM QUELM_VEN.CONTAINER C WHERE (C.SEQUENCIAL_TITULO_ADIANTAMENTO IS NOT NULL AND NOT EXISTS "
        "(SELECT 1 FROM QUELM_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_ADIANTAMENTO)) "
        "   OR (C.TITULO_PAGAR_FRETE IS NOT NULL AND NOT EXISTS "
        "(SELECT 1 FROM QUELM_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = C.TITULO_PAGAR_FRETE))",
        "SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA O WHERE O.ORIGEM = 'O' AND NOT EXISTS "
        "(SELECT 1 FROM QUELM_VEN.ORDEM_VENDA V WHERE V.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA)",
    };
    for (const char* query : orphans) EXPECT_EQ(count(query), 0) << query;
}

TEST_F(DemoData, FiguresAgreeWithTheirDetails) {
    // An invoice item's quantity and weight are those of its invoiced boxes.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ITEM_SAIDA_PRODUTO I "
                    " WHERE I.QUANTIDADE <> (SELECT COUNT(*) FROM QUELM_VEN.ITEM_SAIDA_PRODUTO_LOTE L "
                    "                         WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO) "
                    "    OR ABS(I.PESO - (SELECT SUM(L.PESO) FROM QUELM_VEN.ITEM_SAIDA_PRODUTO_LOTE L "
                    "                      WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)) > 0.001"),
              0);
    // The containers carry exactly what their orders sold, product by product.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_ITEM I "
                    " WHERE EXISTS (SELECT 1 FROM QUELM_VEN.INVOICE V, QUELM_VEN.CONTAINER C "
                    "                WHERE V.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA AND C.ID_INVOICE = V.ID_INVOICE) "
                    "   AND I.QUANTIDADE <> (SELECT SUM(P.QUANTIDADE) "
                    "                          FROM QUELM_VEN.INVOICE V, QUELM_VEN.CONTAINER C, "
                    "                               QUELM_VEN.CONTAINER_PRODUTO P "
                    "                         WHERE V.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA "
                    "                           AND C.ID_INVOICE = V.ID_INVOICE AND P.ID_CONTAINER = C.ID_CONTAINER "
                    "                           AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)"),
              0);
    // The production distribution covers the ordered volume.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_ITEM I "
                    " WHERE EXISTS (SELECT 1 FROM QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO L "
                    "                WHERE L.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA) "
                    "   AND I.QUANTIDADE <> (SELECT SUM(D.QUANTIDADE) FROM QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO D "
                    "                         WHERE D.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA "
                    "                           AND D.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)"),
              0);
    // A box number ends with the code of the plant that labelled it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_PCP.LOTE_ENTRADA L, QUELM_PCP.LINHA_PRODUCAO P "
                    " WHERE L.ID_LINHA_PRODUCAO = P.ID_LINHA_PRODUCAO "
                    "   AND SUBSTR(L.NUMERO_CAIXA, LENGTH(L.NUMERO_CAIXA) - 2, 3) <> P.CODIGO_FABRICA"),
              0);
}

TEST_F(DemoData, SequencesContinueAfterTheDemoRows) {
    const std::pair<const char*, const char*> pairs[] = {
        {"QUELM_VEN.SQ_ORDEM_VENDA", "SELECT MAX(ID_ORDEM_VENDA) FROM QUELM_VEN.ORDEM_VENDA"},
        {"QUELM_VEN.SQ_ORDEM_VENDA_ITEM", "SELECT MAX(ID_ORDEM_VENDA_ITEM) FROM QUELM_VEN.ORDEM_VENDA_ITEM"},
        {"QUELM_VEN.SQ_INVOICE", "SELECT MAX(ID_INVOICE) FROM QUELM_VEN.INVOICE"},
        {"QUELM_VEN.SQ_CONTAINER", "SELECT MAX(ID_CONTAINER) FROM QUELM_VEN.CONTAINER"},
        {"QUELM_VEN.SQ_CONTAINER_PRODUTO", "SELECT MAX(ID_CONTAINER_PRODUTO) FROM QUELM_VEN.CONTAINER_PRODUTO"},
        {"QUELM_VEN.SQ_INTEGRACAO_ZOZU", "SELECT MAX(ID_INTEGRACAO_ZOZU) FROM QUELM_VEN.INTEGRACAO_ZOZU"},
        {"QUELM_PCP.SQ_LOTE_ENTRADA", "SELECT MAX(ID_LOTE_ENTRADA) FROM QUELM_PCP.LOTE_ENTRADA"},
        {"QUELM_MAT.SQ_NUMERO_ORDEM_COMPRA", "SELECT MAX(SEQUENCIAL_ORDEM_COMPRA) FROM QUELM_MAT.ORDEM_COMPRA"},
        {"QUELM_MAT.SQ_ITEM_COMPRA", "SELECT MAX(ID_ITEM_COMPRA) FROM QUELM_MAT.ITEM_COMPRA"},
        {"QUELM_MAT.SQ_PAGAMENTO_ORDEM", "SELECT MAX(ID_PAGAMENTO_ORDEM) FROM QUELM_MAT.PAGAMENTO_ORDEM"},
    };
    for (const auto& [sequence, maxQuery] : pairs) {
        EXPECT_GT(count(std::string("SELECT ") + sequence + ".NEXTVAL FROM DUAL"), count(maxQuery)) << sequence;
    }
}

TEST_F(DemoData, ServesTheOrderScreensOfEachUser) {
    // Companies each user may work for.
    const std::pair<const char*, int64_t> companies[] = {{"QUELM", 3}, {"VENDAS", 2}, {"CONSULTA", 1}};
    for (const auto& [user, expected] : companies) {
        auto session = db_.plainSession(user);
        EXPECT_EQ(scalar(*session, "SELECT COUNT(*) FROM QUELM.EMPRESAS_PERMITIDAS").toInt64(), expected) << user;
    }
    // Open and closed orders of the head company, with and without contract.
    EXPECT_GE(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA WHERE CODIGO_EMPRESA = 1 AND DATA_CONCLUSAO_EXPEDICAO IS NULL"), 3);
    EXPECT_GE(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA WHERE CODIGO_EMPRESA = 1 AND DATA_CONCLUSAO_EXPEDICAO IS NOT NULL"), 1);
    EXPECT_GE(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA WHERE CATEGORIA = 'S'"), 1);
    // A proforma free to be linked to a new order.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.PROFORMA P WHERE P.ID_ORDEM_VENDA IS NULL "
                    "   AND P.SITUACAO = 'V' AND P.REGULARIZADO = 'S'"),
              1);
    // Purchase orders in the statuses the purchase screens tell apart.
    const auto statuses = rows(*session_, "SELECT DISTINCT SITUACAO_COMPRA FROM QUELM_MAT.V_ORDEM_COMPRA_DIRETA ORDER BY 1");
    std::set<std::string> found;
    for (const auto& row : statuses) found.insert(row[0]);
    for (const char* status : {"Pendente", "Liberado Aprovação", "Aprovado", "Reprovado", "Recebido"}) {
        EXPECT_TRUE(found.count(status)) << status;
    }
}

// What the containers of an export order show: each stuffing type; a
// warehouse container without products whose remittance note has an item
// sent for each of its products; a sales order invoiced in two notes; a
// returned container whose goods another sales order invoiced; a settled
// advance and a partly paid freight title.
TEST_F(DemoData, ServesTheContainerRows) {
    EXPECT_EQ(count("SELECT COUNT(DISTINCT TIPO_ESTUFAGEM) FROM QUELM_VEN.CONTAINER"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER C, QUELM_VEN.ITEM_SAIDA_PRODUTO I, "
                    "       QUELM_MAT.NOTA_SAIDA N, QUELM_VEN.REMESSA_ARMAZENAGEM R, "
                    "       QUELM_VEN.REMESSA_ARMAZENAGEM_ITEM RI "
                    " WHERE C.TIPO_ESTUFAGEM = 'T' AND I.SEQUENCIAL_NOTA_SAIDA = C.SEQUENCIAL_NOTA_REMESSA "
                    "   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA "
                    "   AND R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND RI.ID_REMESSA_ARMAZENAGEM = R.ID_REMESSA_ARMAZENAGEM "
                    "   AND RI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.TIPO_UNIDADE_MEDIDA = 'P' "
                    "   AND NOT EXISTS (SELECT 1 FROM QUELM_VEN.CONTAINER_PRODUTO P WHERE P.ID_CONTAINER = C.ID_CONTAINER)"),
              2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER C WHERE C.SEQUENCIAL_PEDIDO IS NOT NULL "
                    "   AND (SELECT COUNT(*) FROM QUELM_MAT.NOTA_SAIDA N "
                    "         WHERE N.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO AND N.SITUACAO <> 'C') = 2"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER C, QUELM_VEN.BOLETIM_OCORRENCIA_DEV B, "
                    "       QUELM_VEN.BOLETIM_PEDIDO_REFATURADO BR, QUELM_MAT.NOTA_SAIDA N "
                    " WHERE C.SITUACAO = 'D' AND B.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO "
                    "   AND BR.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV "
                    "   AND N.SEQUENCIAL_PEDIDO = BR.SEQUENCIAL_PEDIDO AND N.SITUACAO <> 'C'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER C, QUELM_FIN.TITULO_PAGAR A, QUELM_FIN.TITULO_PAGAR F "
                    " WHERE A.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_ADIANTAMENTO AND A.DATA_BAIXA IS NOT NULL "
                    "   AND QUELM_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(A.SEQUENCIAL_TITULO_PAGAR) = A.VALOR "
                    "   AND F.SEQUENCIAL_TITULO_PAGAR = C.TITULO_PAGAR_FRETE AND F.DATA_BAIXA IS NULL "
                    "   AND QUELM_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(F.SEQUENCIAL_TITULO_PAGAR) BETWEEN 0.01 AND F.VALOR - 0.01"),
              1);
    // Every load list names its driver.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ROMANEIO R WHERE NOT EXISTS "
                    "(SELECT 1 FROM QUELM_RH.FUNCIONARIO F WHERE F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA)"),
              0);
}

TEST_F(DemoData, ServesTheCertificateOfALoadList) {
    // The host's item text over the first domestic truck: three customers,
    // five products, the invoices in one range.
    const int64_t loadList = count("SELECT SEQUENCIAL_ROMANEIO FROM QUELM_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 5101");
    session_->execute("INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO) "
                      "SELECT 0, SEQUENCIAL_PEDIDO FROM QUELM_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R",
                      {{"R", Variant::int64(loadList)}});
    const std::string itemText =
        "SELECT TMP.*, DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), NOTA_INI||' a '||NOTA_FIM) NOTAS "
        "  FROM (SELECT PROD.DESCRICAO_FATURAMENTO DESCRICAO, COUNT(*) QUANTIDADE, SUM(LOTE.PESO) PESO, "
        "               MIN(MIN(NOTA.NOTA_SAIDA)) OVER() NOTA_INI, MAX(MAX(NOTA.NOTA_SAIDA)) OVER() NOTA_FIM "
        "          FROM QUELM_MAT.NOTA_SAIDA NOTA, QUELM_VEN.ITEM_SAIDA_PRODUTO ITEM, "
        "               QUELM_VEN.ITEM_SAIDA_PRODUTO_LOTE LOTE, QUELM_VEN.PRODUTO PROD "
        "         WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA "
        "           AND ITEM.ID_ITEM_SAIDA_PRODUTO = LOTE.ID_ITEM_SAIDA_PRODUTO "
        "           AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO "
        "           AND NOTA.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM QUELM.CLAUSULA_IN WHERE CHAVE = 0) "
        "           AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I') "
        "         GROUP BY PROD.DESCRICAO_FATURAMENTO) TMP "
        " ORDER BY DESCRICAO";
    const auto items = rows(*session_, itemText);
    ASSERT_EQ(items.size(), 5u);
    int64_t boxes = 0;
    for (const auto& item : items) {
        boxes += std::stoll(item[1]);
        EXPECT_EQ(item[5], items.front()[5]);  // one invoice range for the whole print
    }
    EXPECT_EQ(boxes, 40 + 30 + 35 + 12 + 25);
    EXPECT_NE(items.front()[5].find(" a "), std::string::npos) << items.front()[5];
}

TEST_F(DemoData, MarksOnlyTheBoxesOfTheSellersPlantWithTheDocument) {
    // The first container of the China order carries 1000 boxes labelled by
    // the branch (another S.I.F.) and 350 by the head company.
    session_->execute("INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 5001)");
    const std::string update = printing::entryBatchUpdateText(printing::EntryBatchScope::Selection);
    session_->execute(update, {{"TIPO_DOCUMENTO", Variant("C")}, {"NUMERO_DOCUMENTO", Variant(4711)}});
    EXPECT_EQ(rows(*session_, "SELECT LE.CODIGO_SIF, LE.TIPO_DOCUMENTO, LE.NUMERO_DOCUMENTO, COUNT(*) "
                              "  FROM QUELM_PCP.LOTE_ENTRADA LE, QUELM_VEN.ITEM_PEDIDO_LOTE IPL, QUELM_VEN.ITEM_PEDIDO IP "
                              " WHERE LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE "
                              "   AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO AND IP.SEQUENCIAL_PEDIDO = 5001 "
                              " GROUP BY LE.CODIGO_SIF, LE.TIPO_DOCUMENTO, LE.NUMERO_DOCUMENTO ORDER BY 1"),
              (std::vector<std::vector<std::string>>{{"1234", "C", "4711", "350"}, {"2345", "<null>", "<null>", "1000"}}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_PCP.LOTE_ENTRADA WHERE NUMERO_DOCUMENTO IS NOT NULL"), 350);
}

TEST(DemoDataLoad, IsTheSameOnEveryLoad) {
    HostDatabase first(HostData::Demo);
    ScratchFolder folder;
    createDatabaseFile(folder / "again.db", false, [](sql::Session& session) {
        createSchema(session);
        loadDemoData(session);
    });
    auto second = sql::Database::open((folder / "again.db").string());
    const char* queries[] = {
        "SELECT ID_ITEM_PEDIDO_LOTE, NUMERO_CAIXA, PESO FROM QUELM_VEN.ITEM_PEDIDO_LOTE ORDER BY 1",
        "SELECT ID_LOTE_ENTRADA, DATA_PRODUCAO, DATA_VALIDADE, CODIGO_SIF FROM QUELM_PCP.LOTE_ENTRADA ORDER BY 1",
        "SELECT ID_ORDEM_VENDA, DESCRICAO, DATA_CRIACAO FROM QUELM_VEN.ORDEM_VENDA ORDER BY 1",
        "SELECT CODIGO_INDICE, DATA, VALOR FROM QUELM_FIN.COTACAO_INDICE ORDER BY 1, 2",
    };
    auto a = first.plainSession();
    auto b = second->openSession();
    for (const char* query : queries) EXPECT_EQ(rows(*a, query), rows(*b, query)) << query;
}


// ---- the demo's present ------------------------------------------------------------

// The demo made for a given present, in its own file.
fs::path demoFor(const ScratchFolder& folder, const std::string& name, TDateTime present) {
    registerHostPrograms();
    const fs::path file = folder / name;
    createDatabaseFile(file, false, [present](sql::Session& session) {
        createSchema(session);
        loadDemoData(session, present);
    });
    return file;
}

std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(DemoDataPresent, TheSameDayGivesTheSameFile) {
    ScratchFolder folder;
    const TDateTime sunday = EncodeDate(2027, 2, 14);
    const std::string first = fileBytes(demoFor(folder, "a.db", sunday));
    EXPECT_EQ(fileBytes(demoFor(folder, "b.db", sunday)), first);
    EXPECT_NE(fileBytes(demoFor(folder, "c.db", EncodeDate(2027, 2, 15))), first);
}

// Two pinned days: the day the rows are written for, and a Sunday 320 days
// (45 weeks and 5 days) later, past a turn of the year.
TEST(DemoDataPresent, EveryDateMovesWithThePresent) {
    ScratchFolder folder;
    const struct {
        TDateTime present;
        const char* firstOrderCreated;
        const char* firstOrderWeeks;            // ship year and weeks, from / to
        std::vector<std::vector<std::string>> purchaseYears;  // year, orders
    } cases[] = {
        {EncodeDate(2026, 3, 31), "15/01/2026 09:12:00", "2026 10 2026 12", {{"2025", "2"}, {"2026", "19"}}},
        {EncodeDate(2027, 2, 14), "01/12/2026 09:12:00", "2027 3 2027 5",
         {{"2025", "2"}, {"2026", "14"}, {"2027", "5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatDateTime("dd/mm/yyyy", c.present));
        auto database =
            sql::Database::open(demoFor(folder, "demo-" + std::to_string(int(c.present)) + ".db", c.present).string());
        auto session = database->openSession();
        const std::map<std::string, Variant> present = {{"HOJE", Variant::date(c.present)}};
        // The rate history reaches the present, whatever day of the week it is.
        EXPECT_EQ(rows(*session, "SELECT CODIGO_INDICE, TO_CHAR(MAX(DATA), 'DD/MM/YYYY') FROM QUELM_FIN.COTACAO_INDICE "
                                 "GROUP BY CODIGO_INDICE ORDER BY 1"),
                  (std::vector<std::vector<std::string>>{{"2", FormatDateTime("dd/mm/yyyy", c.present)},
                                                         {"3", FormatDateTime("dd/mm/yyyy", c.present)}}));
        EXPECT_EQ(scalar(*session, "SELECT COUNT(*) FROM QUELM_FIN.COTACAO_INDICE WHERE DATA > :HOJE", present).toInt64(), 0);
        EXPECT_EQ(scalar(*session, "SELECT TO_CHAR(DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') FROM QUELM_VEN.ORDEM_VENDA "
                                   "WHERE ID_ORDEM_VENDA = 1").toString(),
                  c.firstOrderCreated);
        EXPECT_EQ(scalar(*session, "SELECT SHIP_ANO_INICIO || ' ' || SHIP_SEMANA_INICIO || ' ' || SHIP_ANO_FINAL || ' ' || "
                                   "SHIP_SEMANA_FINAL FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1").toString(),
                  c.firstOrderWeeks);
        // A purchase order's year is its issue's.
        EXPECT_EQ(rows(*session, "SELECT ANO_ORDEM_COMPRA, COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA "
                                 "WHERE ANO_ORDEM_COMPRA = TO_NUMBER(TO_CHAR(DATA_EMISSAO, 'YYYY')) "
                                 "GROUP BY ANO_ORDEM_COMPRA ORDER BY 1"),
                  c.purchaseYears);
        // Nothing of the demo lies after its present but what is planned ahead
        // (shipments, deliveries, expiry dates).
        EXPECT_EQ(scalar(*session, "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA WHERE DATA_CRIACAO > :HOJE", present)
                      .toInt64(),
                  0);
        // The order list's default period (the last year) holds every export
        // order; the purchase list's (the last 30 days), two purchase orders.
        EXPECT_EQ(scalar(*session, "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA "
                                   "WHERE DATA_CRIACAO >= :HOJE - 365 AND DATA_CRIACAO < :HOJE + 1", present)
                      .toInt64(),
                  11);
        EXPECT_EQ(scalar(*session, "SELECT COUNT(*) FROM QUELM_MAT.V_ORDEM_COMPRA_DIRETA "
                                   "WHERE DATA_EMISSAO BETWEEN :HOJE - 30 AND :HOJE", present)
                      .toInt64(),
                  2);
    }
}

}  // namespace
}  // namespace quelm::host
