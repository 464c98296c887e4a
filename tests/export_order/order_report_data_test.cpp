// The order report's rows (Q_Relatorio of the order detail): one per item
// with the order's header, the "BRAZIL" rule, the observation on one line,
// the advance and the sales person.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "order_report_support.h"

namespace quelm::export_order::testing_support {
namespace {

std::string Text(TF_OrdemVendaExportacaoDetalhe& detail, const char* field) {
    return detail.Q_Relatorio.fieldByName(field).asString();
}

double Number(TF_OrdemVendaExportacaoDetalhe& detail, const char* field) {
    return detail.Q_Relatorio.fieldByName(field).asFloat();
}

TEST_F(OrderReportTest, OneRowPerItemCarryingTheOrdersHeader) {
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        ASSERT_EQ(detail.orderField("ID_ORDEM_VENDA").asInteger(), kChinaOrder);
        openReport(detail, kChinaOrder);
        ASSERT_EQ(detail.Q_Relatorio.recordCount(), 2);

        detail.Q_Relatorio.first();
        EXPECT_EQ(Number(detail, "CODIGO_PRODUTO"), 1001);
        EXPECT_EQ(Text(detail, "DESCRICAO_PRODUTO"), "BEEF STRIPLOIN");
        EXPECT_DOUBLE_EQ(Number(detail, "QUANTIDADE_TONELADA"), 1000.0);
        EXPECT_DOUBLE_EQ(Number(detail, "VALOR_UNITARIO"), 5.0);
        EXPECT_DOUBLE_EQ(Number(detail, "VALOR_TOTAL"), 5000.0);
        // The advance is the whole order's: 30 % of 7000,00.
        EXPECT_DOUBLE_EQ(Number(detail, "VALOR_ADIANTAMENTO"), 2100.0);

        const std::vector<std::pair<const char*, const char*>> header{
            {"REFERENCE", "HX-2026-07"},
            {"NUMBER_CONTRACT", "Contract Nº: AF-0001/26"},
            {"DESTIANTION_COUNTRY", "CHINA"},
            {"EMPRESA_RAZAO", "FRIGORIFICO ALFA S/A"},
            {"EMPRESA_ENDERECO_SIMPLIFICADO", "RUA DAS INDUSTRIAS, 1500"},
            {"EMPRESA_CIDADE_PAIS", "ANDRADINA - BRAZIL"},
            {"EMPRESA_PAIS", "BRAZIL"},
            {"EMPRESA_CNPJ", "12.345.678/0001-90"},
            {"ORIGIN", "ANDRADINA - BRAZIL"},
            {"ENDERECO_CLIENTE", kBuyerFreeAddress},
            {"IMPORTER_NOME", "HUAXIN FOOD IMPORT"},
            {"IMPORTER_ENDERECO", "NANJING ROAD,88"},
            {"IMPORTER_CIDADE", "SHANGHAI"},
            {"IMPORTER_PAIS", "CHINA"},
            {"IMPORTER_EMAIL", "buy@huaxin.cn"},
            {"CONSIGNEE_NOME", "PACIFICO SPA"},
            // A blank street number adds nothing to the street.
            {"CONSIGNEE_ENDERECO", "AV. COSTANERA"},
            {"CONSIGNEE_PAIS", "CHILE"},
            {"CONSIGNEE_FONE", "+56 2 2345 6789"},
            {"NOTIFY_RAZAO_SOCIAL", "GULF STAR FOOD"},
            {"NOTIFY_ENDERECO", "SHEIKH ZAYED ROAD,7"},
            // Without a country id of its own, the client's country is its entity's.
            {"NOTIFY_PAIS", "EMIRADOS"},
            {"NOTIFY_FONE", "+971 4 555 0000"},
            {"TRADER_NOME", "ASIA MEAT AGENCY"},
            {"TRADER_ENDERECO", "QUEENS ROAD,12"},
            {"TRADER_PAIS", "HONG KONG"},
            {"SALES_NOME", "MARIA SOUZA"},
            {"BANCO_BRASIL", "BANCO DO BRASIL - AG 0001"},
            {"BANCO_EXTERIOR_OV", "HSBC HONG KONG"},
            {"BRAND", "ALFA"},
            {"MARCA", "ALFA BEEF"},
            {"DESTINATION", "CHINA"},
            {"PAYMENT_CONDITIONS", "30% ADVANCE"},
            {"FREIGHT_CONDITIONS", "COST AND FREIGHT"},
            {"DESCRICAO_PORTO", "XANGAI"},
            {"INSURANCE", "BY THE BUYER"},
            {"EXIGENCIA", "YES"},
            {"SHIP_SEMANA_INICIO", "Week 12"},
            {"SHIP_SEMANA_FINAL", "Week 20"},
        };
        for (const auto& [field, expected] : header) EXPECT_EQ(Text(detail, field), expected) << field;

        detail.Q_Relatorio.next();
        EXPECT_EQ(Number(detail, "CODIGO_PRODUTO"), 1002);
        EXPECT_DOUBLE_EQ(Number(detail, "VALOR_TOTAL"), 2000.0);
        EXPECT_EQ(Text(detail, "REFERENCE"), "HX-2026-07");

        // An order without items gives no rows.
        openReport(detail, kOrderWithoutContract);
        EXPECT_EQ(detail.Q_Relatorio.recordCount(), 0);
    });
}

TEST_F(OrderReportTest, CountriesDestinationAndPortStoredAsBrasilReadBrazil) {
    // The buyer's country, the destination country, the port and the
    // slaughter destination all carry the same stored text.
    execute("UPDATE QUELM_VEN.ORDEM_VENDA SET PAIS_DESTINO = 1, PORTO_DESTINO = 1 WHERE ID_ORDEM_VENDA = 1");
    execute("UPDATE QUELM_FIN.CLIENTE SET ID_PAIS = 1 WHERE CODIGO_CLIENTE = 101");
    const struct { const char* stored; const char* printed; } cases[] = {
        {"Brasil", "BRAZIL"}, {"BRASIL", "BRAZIL"}, {"brasil", "BRAZIL"}, {"Brasília", "Brasília"}, {"Chile", "Chile"}};
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        for (const auto& c : cases) {
            execute("UPDATE QUELM_FIS.PAIS SET DESCRICAO = :D WHERE ID_PAIS = 1", {{"D", Variant(c.stored)}});
            execute("UPDATE QUELM_VEN.PORTO SET DESCRICAO = :D WHERE SEQUENCIAL_PORTO = 1", {{"D", Variant(c.stored)}});
            execute("UPDATE QUELM_PEC.DESTINO_ABATE SET DESCRICAO = :D WHERE ID_DESTINO_ABATE = 1",
                    {{"D", Variant(c.stored)}});
            openReport(detail, kChinaOrder);
            for (const char* field : {"IMPORTER_PAIS", "DESTIANTION_COUNTRY", "DESCRICAO_PORTO",
                                      "DESTINATION"})
                EXPECT_EQ(Text(detail, field), c.printed) << field << " stored as " << c.stored;
            // The consignee's country is another one and stays as stored.
            EXPECT_EQ(Text(detail, "CONSIGNEE_PAIS"), "CHILE");
        }
    });
}

TEST_F(OrderReportTest, ObservationAdvanceAndSalesPerson) {
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // An observation typed on several lines comes as one line.
        execute("UPDATE QUELM_VEN.ORDEM_VENDA SET OBSERVACAO_CONDICAO = :O WHERE ID_ORDEM_VENDA = 1",
                {{"O", Variant("FIRST LINE. \r\nSECOND LINE.\nTHIRD\r")}});
        openReport(detail, kChinaOrder);
        EXPECT_EQ(Text(detail, "OBSERVACAO_CONDICAO"), "FIRST LINE. SECOND LINE.THIRD");

        // The advance is rounded to 2 decimals: 7001,50 x 33,33 % = 2333,59995.
        execute("UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET VALOR_UNITARIO = 4.003 WHERE ID_ORDEM_VENDA_ITEM = 2");
        execute("UPDATE QUELM_VEN.FORMA_PAGAMENTO_EXPORTACAO SET PERCENTUAL_ADIANTAMENTO = 33.33"
                " WHERE ID_FORMA_PAGAMENTO_EXPORTACAO = 2");
        openReport(detail, kChinaOrder);
        EXPECT_DOUBLE_EQ(Number(detail, "VALOR_ADIANTAMENTO"), 2333.6);

        // The sales person: the employee of the creating user, else that
        // user's name; without a creating user, the database user's.
        const struct { Variant creator; const char* salesPerson; } cases[] = {
            {Variant("QUELM"), "MARIA SOUZA"}, {Variant("JOAO"), "JOAO"}, {Variant::null(), "MARIA SOUZA"}};
        for (const auto& c : cases) {
            execute("UPDATE QUELM_VEN.ORDEM_VENDA SET USUARIO_CRIACAO = :U WHERE ID_ORDEM_VENDA = 1",
                    {{"U", c.creator}});
            openReport(detail, kChinaOrder);
            EXPECT_EQ(Text(detail, "SALES_NOME"), c.salesPerson) << c.creator.toString();
        }
        execute("DELETE FROM QUELM_RH.FUNCIONARIO");
        openReport(detail, kChinaOrder);
        EXPECT_EQ(Text(detail, "SALES_NOME"), "QUELM");
    });
}

}  // namespace
}  // namespace quelm::export_order::testing_support
