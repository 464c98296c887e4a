#pragma once
// The order report tests' world: the workspace fixture with order 1 made a
// full sales confirmation: company 1 with its address and tax number, the
// buyer (client 101) with a free address text, the consignee (client 104)
// and the notify party (client 102, made active) without one, addresses, e-mail and
// phones on their entities, the agent 501 as trader, a reference, a
// contract number, conditions, banks and requirements, and its two items
// changed to 1000 kg at 5,00 and 500 kg at 4,00 with the payment form's
// 30 % advance. The employee MARIA SOUZA uses the system as QUELM.
#include <map>
#include <string>

#include "support/order_workspace_fixture.h"

namespace quelm::export_order::testing_support {

// Row of order 1 in the default list (newest first).
inline constexpr int kChinaOrderRow = 4;

inline constexpr const char* kBuyerFreeAddress = "ROOM 801, 88 NANJING ROAD - SHANGHAI";

class OrderReportTest : public OrderWorkspaceTest {
protected:
    void SetUp() override {
        OrderWorkspaceTest::SetUp();
        insertReportRows();
    }

    void insertReportRows() {
        sql::Session& s = database().session();
        s.startTransaction();
        s.execute(
            "UPDATE QUELM_FIS.EMPRESA SET ENDERECO = 'RUA DAS INDUSTRIAS', NUMERO = '1500', CIDADE = 'ANDRADINA',"
            " PAIS = 'Brasil', CNPJ = '12.345.678/0001-90' WHERE CODIGO_EMPRESA = 1");
        const struct { int entity; const char* street; const char* number; const char* district; const char* city;
                       const char* country; const char* mail; const char* phone; } entities[] = {
            {1, "NANJING ROAD", "88", "HUANGPU", "SHANGHAI", "CHINA", "buy@huaxin.cn", "+86 21 5555 0101"},
            {3, "AV. COSTANERA", " ", "VITACURA", "SANTIAGO", "CHILE", "import@pacifico.cl", "+56 2 2345 6789"},
            {2, "SHEIKH ZAYED ROAD", "7", "TRADE CENTRE", "DUBAI", "EMIRADOS", "ops@gulfstar.ae", "+971 4 555 0000"},
            {10, "QUEENS ROAD", "12", "CENTRAL", "HONG KONG", "HONG KONG", "trade@asiameat.hk", "+852 2555 0000"},
        };
        for (const auto& e : entities)
            s.execute("UPDATE QUELM_VEN.ENTIDADE SET ENDERECO = :RUA, NUMERO = :NUM, BAIRRO = :BAIRRO, CIDADE = :CIDADE,"
                      " PAIS = :PAIS, EMAIL = :EMAIL, TELEFONE = :FONE WHERE ID_ENTIDADE = :ID",
                      {{"RUA", Variant(e.street)}, {"NUM", Variant(e.number)}, {"BAIRRO", Variant(e.district)},
                       {"CIDADE", Variant(e.city)}, {"PAIS", Variant(e.country)}, {"EMAIL", Variant(e.mail)},
                       {"FONE", Variant(e.phone)}, {"ID", Variant(e.entity)}});
        s.execute("UPDATE QUELM_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 2");
        s.execute("UPDATE QUELM_FIN.CLIENTE SET ID_PAIS = 2 WHERE CODIGO_CLIENTE = 101");
        s.execute("UPDATE QUELM_FIN.CLIENTE SET ID_PAIS = 3 WHERE CODIGO_CLIENTE = 104");
        s.execute(
            "UPDATE QUELM_VEN.ORDEM_VENDA SET NUMERO_REFERENCIA_CLIENTE = 'HX-2026-07',"
            " NUMERO_REFERENCIA_FRIGORIFICO = 'AF-0001/26', CODIGO_CONSIGNATARIO = 104, CODIGO_NOTIFICADO = 102,"
            " ENDERECO_CLIENTE = :ENDERECO, CODIGO_AGENTE = 501, ID_INCOTERMS = 2, MARCA = 'alfa beef',"
            " VALIDITY = '24 MONTHS', TEMPERATURE = '-18 C', SHIPMENTS_DATE = 'MARCH 2026',"
            " INSURANCE = 'BY THE BUYER', OBSERVACAO_CONDICAO = 'PALLETIZED CARGO',"
            " BANCO_BRASIL = 'BANCO DO BRASIL - AG 0001', BANCO_EXTERIOR = 'HSBC HONG KONG',"
            " EXIGENCIA = '1', REQUER_INSPECAO = 'YES', INSPETOR = 'SGS', LICENCA_IMPORTACAO = 'IL-778',"
            " OUTRAS_INSTRUCOES = 'LABELS IN CHINESE', OBSERVACAO_EXIGENCIA = 'NONE',"
            " SHIP_ANO_INICIO = 2026, SHIP_SEMANA_INICIO = 12, SHIP_ANO_FINAL = 2026, SHIP_SEMANA_FINAL = 20"
            " WHERE ID_ORDEM_VENDA = 1",
            {{"ENDERECO", Variant(kBuyerFreeAddress)}});
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET VALOR_UNITARIO = 5.0, DESCRICAO_PRODUTO = 'BEEF STRIPLOIN'"
                  " WHERE ID_ORDEM_VENDA_ITEM = 1");
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET VALOR_UNITARIO = 4.0, DESCRICAO_PRODUTO = 'BEEF RUMP'"
                  " WHERE ID_ORDEM_VENDA_ITEM = 2");
        // The order passes its own rules when it is saved: a buyer, no
        // proforma asked of company 1, production only by company 2.
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA SET CODIGO_COMPRADOR = 20 WHERE ID_ORDEM_VENDA = 1");
        s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 0 WHERE CODIGO_EMPRESA = 1");
        s.execute("DELETE FROM QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO WHERE ID_ORDEM_VENDA = 1 AND CODIGO_EMPRESA = 1");
        s.execute("DELETE FROM QUELM_RH.FUNCIONARIO");
        insertRow(s, "QUELM_RH.FUNCIONARIO",
                  {{"CODIGO_FUNCIONARIO", 1}, {"NOME", "MARIA SOUZA"}, {"USERNAME", "QUELM"}});
        s.commit();
    }

    // Reopens the detail's report rows for order id.
    static void openReport(TF_OrdemVendaExportacaoDetalhe& detail, int id) {
        detail.Q_Relatorio.close();
        detail.Q_Relatorio.paramByName("id_ordem_venda").setValue(Variant(id));
        detail.Q_Relatorio.open();
    }

    // Runs one statement on the fixture's session.
    void execute(const std::string& sql, const std::map<std::string, Variant>& params = {}) {
        database().session().execute(sql, params);
    }
};

}  // namespace quelm::export_order::testing_support
