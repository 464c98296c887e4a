// What the detail form offers its pages and what the record editor base
// saves of an order through the list's statements.
#include "export_order/order_detail_statements.h"
#include "export_order/order_list_statements.h"
#include "platform/sql/session_impl.h"
#include "support/order_workspace_fixture.h"

namespace quelm::export_order::testing_support {
namespace {

using DetailOperations = OrderWorkspaceTest;

TEST_F(DetailOperations, EveryStatementOfTheFormPreparesAgainstTheSchema) {
    int count = 0;
    const DatasetStatement* statements = OrderDetailStatements(count);
    ASSERT_GT(count, 20);
    auto prepares = [](const std::string& name, const std::string& sql) {
        SCOPED_TRACE(name);
        db::Query query;
        query.setDatabaseName("Data_Base");
        query.sql().setText(sql);
        EXPECT_NO_THROW(query.prepare());
    };
    for (int i = 0; i < count; ++i) prepares(statements[i].dataset, statements[i].sql);
    for (const std::string& sql : {OrderInsertSql(), OrderModifySql(), OrderDeleteSql(), CompaniesSql(),
                                   NationalCurrencySymbolSql(), OrderMasksSql(), FinancialControlSql(),
                                   ProformaCompanySwitchesSql(), AgentCommissionTypeSql(), ContainerReleasedSql(),
                                   AdvancePercentSql(), DeleteProductionDistributionSql(),
                                   SuggestionHistorySql("PACKING"), SuggestionDefaultSql("VALIDITY")})
        prepares(sql.substr(0, 40), sql);
}

TEST_F(DetailOperations, TheListTakesTheCompanysMasksAndFormats) {
    withDetail(4, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& orders = detail.list().MainTable;
        EXPECT_EQ(orders.fieldByName("NUMERO_REFERENCIA_FRIGORIFICO").editMask, "AA-9999/99");
        EXPECT_EQ(orders.fieldByName("NUMERO_CONTRATO_PREFERENCIA").editMask, "999999;0");
        EXPECT_EQ(orders.fieldByName("PERCENTUAL_COMISSAO").displayFormat, ",0.00");
        EXPECT_EQ(orders.fieldByName("VALOR_ADIANTAMENTO").displayFormat, ",0.00");
    });
}

TEST_F(DetailOperations, ProductionCompaniesLabelsAndDistribution) {
    withDetail(4, [&](TF_OrdemVendaExportacaoDetalhe& detail) {  // order 1: with contract, direct export
        ASSERT_TRUE(detail.TabLinhaProducao.tabVisible());
        detail.CarregaEmpresasProducao();
        ASSERT_EQ(detail.Q_OrdemLinhaOP.recordCount(), 3);  // every company with an active line
        ASSERT_TRUE(detail.Q_OrdemLinhaOP.locate("EMPRESA", Variant(2)));
        EXPECT_EQ(detail.Q_OrdemLinhaOP.fieldByName("LIBERADO").asInteger(), 1);
        ASSERT_TRUE(detail.Q_OrdemLinhaOP.locate("EMPRESA", Variant(1)));
        EXPECT_EQ(detail.Q_OrdemLinhaOP.fieldByName("LIBERADO").asInteger(), 0);
        detail.CarregaEtiquetasOrdem();
        EXPECT_TRUE(detail.Q_EtqOv.active());
        EXPECT_TRUE(detail.ExcluiDistribuicaoProducao(kChinaOrder, 1));
    });
    EXPECT_EQ(database().value("SELECT COUNT(*) FROM QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO WHERE ID_ORDEM_VENDA = 1 "
                               "AND CODIGO_EMPRESA = 1").toInt64(),
              0);
    EXPECT_EQ(database().value("SELECT COUNT(*) FROM QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO").toInt64(), 1);
}

TEST_F(DetailOperations, FinancialSummaryAndPaymentOrderMovements) {
    withDetail(4, [&](TF_OrdemVendaExportacaoDetalhe& detail) {  // order 1
        ASSERT_TRUE(detail.Q_ResumoFinanceiro.active());
        auto value = [&](const char* field) { return detail.Q_ResumoFinanceiro.fieldByName(field).asFloat(); };
        EXPECT_DOUBLE_EQ(value("VALOR_ESTIMADO_PREVISTO"), 11500);  // 1000 x 8 + 500 x 7
        EXPECT_DOUBLE_EQ(value("VALOR_ADTO_PREVISTO"), 3450);       // 30 % in advance
        EXPECT_DOUBLE_EQ(value("VALOR_SALDO_PREVISTO"), 8050);
        EXPECT_DOUBLE_EQ(value("VALOR_SALDO_RECEBIDO"), 11440);
        EXPECT_DOUBLE_EQ(value("VALOR_TOTAL_LIQUIDO"), 11497);
        EXPECT_DOUBLE_EQ(value("VALOR_TOTAL_LIQUIDO_OP"), 57);
        ASSERT_EQ(detail.qryResumoFinanceiroHistorico.recordCount(), 2);
        EXPECT_EQ(detail.qryResumoFinanceiroHistorico.fieldByName("DESC_HISTORICO").asString(), "ESTORNO");
        EXPECT_EQ(detail.qryResumoFinanceiroHistorico.fieldByName("DESC_TIPO_ESPECIE").asString(), "CRE");

        detail.Q_OrdensPagamento.paramByName("id_ordem_venda").setAsInteger(kChinaOrder);
        detail.Q_OrdensPagamento.open();
        ASSERT_EQ(detail.Q_OrdensPagamento.recordCount(), 1);
        EXPECT_EQ(detail.Q_OrdensPagamento.fieldByName("NUMERO_CONTA").asString(), "12345-0");
        EXPECT_EQ(detail.Q_OrdensPagamento.fieldByName("DESCRICAO_MOEDA").asString(), "US$ - DOLAR AMERICANO");
        detail.CarregaMovimentacaoFinanceira();
        ASSERT_EQ(detail.qryOPInvoice.recordCount(), 2);
        EXPECT_EQ(detail.qryOPInvoice.fieldByName("DESCRICAO_CLASSE").asString(), "Adiantamento");
        EXPECT_EQ(detail.qryMovimentacaoFinanceira.recordCount(), 2);
        EXPECT_TRUE(detail.qryInvoiceContrato.isEmpty());
    });
}

TEST_F(DetailOperations, InvoiceCaptionsFollowTheTransportMode) {
    withDetail(2, [&](TF_OrdemVendaExportacaoDetalhe& detail) {  // order 6: a sea invoice
        auto caption = [&](const char* field) { return detail.DTVInvoice.findColumn(std::string("DTVInvoice") + field); };
        struct ModeCase {
            const char* mode;
            const char* ship;
            const char* document;
            const char* date;
            bool deadLine;
        };
        const ModeCase cases[] = {
            {"A", "No. Vôo", "Número AWB", "Data AWB", true},
            {"R", "No. Veículo", "Número Doc. Transporte", "Data Doc. Transporte", false},
            {"M", "Navio", "Número BL", "Data BL", true},
        };
        for (const ModeCase& c : cases) {
            detail.Q_Invoice.edit();
            detail.Q_Invoice.fieldByName("MODO_TRANSPORTE").setAsString(c.mode);
            detail.AjustaColunasTransporte();
            EXPECT_EQ(caption("NOME_NAVIO")->caption(), c.ship);
            EXPECT_EQ(caption("NUMERO_BL")->caption(), c.document);
            EXPECT_EQ(caption("DATA_BL")->caption(), c.date);
            EXPECT_EQ(caption("DEAD_LINE_CARGA")->visible(), c.deadLine);
            EXPECT_EQ(caption("NOME_NAVIO")->width(), 110);
            detail.Q_Invoice.cancel();
        }
    });
}

TEST_F(DetailOperations, TheBaseSavesANewOrderWithItsDefaultsAndTheListShowsItFirst) {
    const int64_t numero = database().value("SELECT QUELM_VEN.SQ_ORDEM_VENDA.NEXTVAL FROM DUAL").toInt64() + 1;
    // What a save of the company's new order without contract asks for:
    // country, Incoterms (the integration is on) and buyer.
    runInWorkspace(
        "click B_Novo\n"
        "text DBEdit1 NOVA ORDEM CHILE\n"
        "text rgCategoria \"Sem Contrato\"\n"
        "text DBEdit6 1589\n"
        "text dbeComprador 20\n"
        "click tabCondicao\n"
        "text DBEdit8 FOB\n"
        "click B_Grava\n"
        "click rbSemContrato\n"
        "expect grdOVDBTableView1.RowCount 2\n"
        "print MainTable\n");
    const std::string text = printed();
    // The first row after the header: the newest order.
    EXPECT_EQ(text.find(std::to_string(numero) + " | 1 | NOVA ORDEM CHILE"), text.find('\n') + 1) << text;
    auto column = [&](const char* name) {
        return database().value(std::string("SELECT ") + name + " FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :ID",
                                {{"ID", Variant(numero)}});
    };
    EXPECT_EQ(column("DESCRICAO").toString(), "NOVA ORDEM CHILE");
    EXPECT_EQ(column("CODIGO_EMPRESA").toInt64(), 1);
    EXPECT_EQ(column("TIPO_CONSIGNATARIO").toString(), "N");
    EXPECT_EQ(column("TIPO_COMISSAO").toString(), "G");
    EXPECT_EQ(column("EXIGENCIA").toString(), "0");
    EXPECT_EQ(column("USUARIO_CRIACAO").toString(), "QUELM");
    EXPECT_EQ(column("PRE_PAGAMENTO").toString(), "P");
    EXPECT_EQ(column("CATEGORIA").toString(), "S");
    EXPECT_EQ(column("TIPO").toString(), "ED");
    EXPECT_EQ(column("PAIS_DESTINO").toInt64(), 3);
    EXPECT_EQ(column("ID_INCOTERMS").toInt64(), 1);
    EXPECT_EQ(column("TIPO_EXPORTACAO_ZOZU").toString(), "01");
    EXPECT_EQ(column("MARCA").toString(), "ALFA");
    EXPECT_EQ(column("PACKING").toString(), "CARTON BOXES");
    EXPECT_DOUBLE_EQ(column("DATA_CRIACAO").toDateTime(), WorkstationNow());  // the database fills it
    // A new order is not sent to the integration by its save.
    EXPECT_EQ(database().value("SELECT COUNT(*) FROM QUELM_VEN.INTEGRACAO_ZOZU WHERE CHAVE = :ID",
                               {{"ID", Variant(numero)}})
                  .toInt64(),
              0);
}

// The rows of the file that name a missing parent (PRAGMA foreign_key_check).
int brokenReferences(sql::Session& session) {
    int rows = 0;
    sqlite3_exec(
        session.impl().db, "PRAGMA foreign_key_check",
        [](void* count, int, char**, char**) {
            ++*static_cast<int*>(count);
            return 0;
        },
        &rows, nullptr);
    return rows;
}

TEST_F(DetailOperations, TheBaseSavesAChangedOrderAndDeletesOneAfterTheQuestion) {
    // Order 4 made to pass the rules of a save: Incoterms, proforma, buyer
    // and a production company.
    database().session().execute(
        "UPDATE QUELM_VEN.ORDEM_VENDA SET ID_INCOTERMS = 1, ID_PROFORMA = 1, CODIGO_COMPRADOR = 20 "
        "WHERE ID_ORDEM_VENDA = 4");
    database().session().execute(
        "INSERT INTO QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA, "
        "CODIGO_EMPRESA) VALUES (9002, 4, 1)");
    runInWorkspace(
        "row grdOVDBTableView1 3\n"  // order 4
        "click B_Altera\n"
        "text DBEdit1 ULTIMO DIA REVISTO\n"
        "click B_Grava\n"
        "row grdOVDBTableView1 2\n"  // order 6
        "answer No \"Deseja excluir registro?\"\n"
        "click B_Exclui\n"
        "expect grdOVDBTableView1.RowCount 4\n"
        "row grdOVDBTableView1 1\n"  // order 7, whose production is planned
        "answer Yes \"Deseja excluir registro?\"\n"
        "click B_Exclui\n"
        "expect error ORA-02292: integrity constraint (QUELM_PCP.FK_ITEM_TABELA_PCP_ORDEM_VENDA) violated - child "
        "record found\n"
        "expect grdOVDBTableView1.RowCount 4\n");
    EXPECT_EQ(database().value("SELECT DESCRICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 4").toString(),
              "ULTIMO DIA REVISTO");
    EXPECT_EQ(database().value("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 6").toInt64(), 1);
    // The database refused to delete order 7 from under its production plan.
    EXPECT_EQ(database().value("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 7").toInt64(), 1);
    EXPECT_EQ(database().value("SELECT COUNT(*) FROM QUELM_PCP.TABELA_PCP WHERE ID_ORDEM_VENDA = 7").toInt64(), 1);

    // Without the plan it goes, with its released company and the
    // production distributed to it; order 4's stay.
    database().session().execute("DELETE FROM QUELM_PCP.ITEM_TABELA_PCP WHERE ID_ORDEM_VENDA = 7");
    database().session().execute("DELETE FROM QUELM_PCP.TABELA_PCP WHERE ID_ORDEM_VENDA = 7");
    for (int order : {7, 4}) {
        database().session().execute(
            "INSERT INTO QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA, "
            "CODIGO_EMPRESA) VALUES (" + std::to_string(9100 + order) + ", " + std::to_string(order) + ", 1)");
        database().session().execute(
            "INSERT INTO QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO (ID_ITEM_DISTRIBUICAO_PRODUCAO, ID_ORDEM_VENDA, "
            "SEQUENCIAL_PRODUTO, QUANTIDADE, CODIGO_EMPRESA) VALUES (" + std::to_string(9100 + order) + ", " +
            std::to_string(order) + ", 1, 10, 1)");
    }
    auto rowsOf = [&](const char* table, int order) {
        return database()
            .value(std::string("SELECT COUNT(*) FROM ") + table + " WHERE ID_ORDEM_VENDA = " + std::to_string(order))
            .toInt64();
    };
    const int64_t releasesOf4 = rowsOf("QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO", 4);
    const int64_t distributionOf4 = rowsOf("QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO", 4);
    runInWorkspace(
        "row grdOVDBTableView1 1\n"  // order 7
        "answer Yes \"Deseja excluir registro?\"\n"
        "click B_Exclui\n"
        "expect grdOVDBTableView1.RowCount 3\n");
    EXPECT_EQ(database().value("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 7").toInt64(), 0);
    EXPECT_EQ(rowsOf("QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO", 7), 0);
    EXPECT_EQ(rowsOf("QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO", 7), 0);
    EXPECT_EQ(rowsOf("QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO", 4), releasesOf4);
    EXPECT_EQ(rowsOf("QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO", 4), distributionOf4);
    EXPECT_EQ(brokenReferences(database().session()), 0);
}

TEST_F(DetailOperations, AClosedOrderOffersToReopenItsShipping) {
    runInWorkspace(
        "click RdBtnFechadas\n"
        "click B_Altera\n"  // order 2
        "expect SpeedButton15.Caption &Desfazer Encerramento Expedição\n"
        "expect DBText16.Caption \"JOAO - 05/03/2026 14:07:09\"\n"
        "click B_Sair\n");
}

}  // namespace
}  // namespace quelm::export_order::testing_support
