// Demo shipments for the large and medium transit guides: load list 9151
// carries one order of goods that are not edible (hides and tallow) with a
// long certificate observation; load list 9152 carries two orders of the ten
// edible cuts, so that a large guide of the load list runs over two pages.
#include <string>
#include <vector>

#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

struct GuideOrder {
    int number;
    int client;
    int invoiceNumber;
    const char* note;
    std::vector<int> products;  // three boxes of each
};

void insertLoadList(sql::Session& s, int loadList, const char* plate, const char* seal) {
    insertRow(s, "QUELM_VEN.ROMANEIO",
              {{"SEQUENCIAL_ROMANEIO", loadList}, {"CODIGO_EMPRESA", 1}, {"DATA_ROMANEIO", day(2026, 3, 9)},
               {"DATA_SAIDA", moment(2026, 3, 9, 7, 15)}, {"CODIGO_VEICULO", 1}, {"PLACA_VEICULO", plate},
               {"PLACA_CARRETA", "QAZ7H22"}, {"NUMERO_LACRE", seal}, {"SEQUENCIAL_TRANSPORTADORA", 1},
               {"CODIGO_MOTORISTA", 1}});
}

void insertOrders(sql::Session& s, int loadList, const std::vector<GuideOrder>& orders, int64_t& id) {
    int loadingOrder = 0;
    for (const GuideOrder& order : orders) {
        insertRow(s, "QUELM_VEN.PEDIDO",
                  {{"SEQUENCIAL_PEDIDO", order.number}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", order.client},
                   {"DATA_PEDIDO", day(2026, 3, 6)}, {"SITUACAO", "F"}, {"SEQUENCIAL_ROMANEIO", loadList},
                   {"ORDEM_CARREGAMENTO", ++loadingOrder}, {"OBSERVACAO_CERTIFICADO", order.note}});
        insertRow(s, "QUELM_MAT.NOTA_SAIDA",
                  {{"SEQUENCIAL_NOTA_SAIDA", order.number}, {"NOTA_SAIDA", order.invoiceNumber}, {"SERIE", "1"},
                   {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", order.client}, {"SEQUENCIAL_PEDIDO", order.number},
                   {"SEQUENCIAL_ROMANEIO", loadList}, {"DATA_EMISSAO", day(2026, 3, 9)}, {"MARCA", "VALE VERDE"},
                   {"SITUACAO", "I"}, {"VALOR_TOTAL", 0.0}});
        for (int product : order.products) {
            const int64_t orderItem = ++id;
            const int64_t invoiceItem = ++id;
            const double weight = 18.0 + product * 0.5;
            insertRow(s, "QUELM_VEN.ITEM_PEDIDO",
                      {{"SEQUENCIAL_ITEM_PEDIDO", orderItem}, {"SEQUENCIAL_PEDIDO", order.number},
                       {"SEQUENCIAL_PRODUTO", product}, {"QUANTIDADE", 3.0}, {"PESO", 3 * weight}});
            insertRow(s, "QUELM_VEN.ITEM_SAIDA_PRODUTO",
                      {{"ID_ITEM_SAIDA_PRODUTO", invoiceItem}, {"SEQUENCIAL_NOTA_SAIDA", order.number},
                       {"SEQUENCIAL_PRODUTO", product}, {"TIPO_UNIDADE_MEDIDA", "KG"}, {"QUANTIDADE", 3.0},
                       {"PESO", 3 * weight}});
            for (int unit = 0; unit < 3; ++unit) {
                const int64_t box = ++id;
                const std::string boxNumber = std::to_string(260000000 + box) + "001";
                insertRow(s, "QUELM_VEN.ITEM_PEDIDO_LOTE",
                          {{"ID_ITEM_PEDIDO_LOTE", box}, {"SEQUENCIAL_ITEM_PEDIDO", orderItem},
                           {"NUMERO_CAIXA", boxNumber}, {"PESO", weight}});
                insertRow(s, "QUELM_VEN.ITEM_SAIDA_PRODUTO_LOTE",
                          {{"ID_ITEM_SAIDA_PRODUTO_LOTE", box}, {"ID_ITEM_SAIDA_PRODUTO", invoiceItem},
                           {"ID_ITEM_PEDIDO_LOTE", box}, {"PESO", weight}});
                insertRow(s, "QUELM_PCP.LOTE_ENTRADA",
                          {{"ID_LOTE_ENTRADA", nextValue(s, "QUELM_PCP.SQ_LOTE_ENTRADA")},
                           {"SEQUENCIAL_PRODUTO", product}, {"PESO", weight}, {"QUANTIDADE", 1},
                           {"ID_ITEM_PEDIDO_LOTE", box}, {"EXPEDIDO", 1}, {"CANCELADO", 0},
                           {"CODIGO_SIF", "1234"}, {"DATA_PRODUCAO", day(2026, 3, 1)},
                           {"DATA_VALIDADE", day(2028, 3, 1)}, {"NUMERO_CAIXA", boxNumber}});
            }
        }
    }
}

}  // namespace

void loadLargeGuides(sql::Session& s) {
    int64_t id = 915000;
    insertLoadList(s, 9151, "QAZ7H21", "LC-91510");
    insertOrders(s, 9151,
                 {{9151, 201, 140001,
                   "PRODUTO NAO COMESTIVEL DESTINADO A INDUSTRIA. TRANSPORTAR EM VEICULO LIMPO E SEPARADO DE "
                   "PRODUTOS COMESTIVEIS, COM LACRE INTACTO ATE O DESTINO FINAL.",
                   {11, 12}}},
                 id);
    insertLoadList(s, 9152, "QAZ7H31", "LC-91520");
    const std::vector<int> cuts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    insertOrders(s, 9152,
                 {{9152, 201, 140002, "MANTER CONGELADO A -18 GRAUS", cuts}, {9153, 203, 140003, "", cuts}}, id);
}

}  // namespace quelm::host::demo
