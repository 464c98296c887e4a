// Demo shipment for the compact sanitary certificates: one truck of the first
// company with two customers in different cities, thirteen product lines
// (edible and not edible), so that a compact certificate of the load list
// runs over two pages and prints "DIVERSOS" for consignee and destination.
#include <string>

#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

struct Order {
    int number;
    int client;
    int invoiceNumber;
    const char* note;
    std::vector<int> products;  // two boxes of each
};

}  // namespace

void loadCertificateExtras(sql::Session& s) {
    constexpr int kLoadList = 9101;
    insertRow(s, "QUELM_VEN.ROMANEIO",
              {{"SEQUENCIAL_ROMANEIO", kLoadList}, {"CODIGO_EMPRESA", 1}, {"DATA_ROMANEIO", day(2026, 3, 5)},
               {"DATA_SAIDA", moment(2026, 3, 5, 5, 45)}, {"CODIGO_VEICULO", 1}, {"PLACA_VEICULO", "MSX3E10"},
               {"PLACA_CARRETA", "MSX3E11"}, {"NUMERO_LACRE", "LC-78001"}, {"SEQUENCIAL_TRANSPORTADORA", 1},
               {"CODIGO_MOTORISTA", 1}});
    const Order orders[] = {
        {9101, 201, 130001, "TRANSPORTAR A -18 GRAUS", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {9102, 203, 130002, "", {11, 12, 3}},
    };
    int loadingOrder = 0;
    int64_t id = 910000;
    for (const Order& order : orders) {
        const int64_t invoice = order.number;
        insertRow(s, "QUELM_VEN.PEDIDO",
                  {{"SEQUENCIAL_PEDIDO", order.number}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", order.client},
                   {"DATA_PEDIDO", day(2026, 3, 2)}, {"SITUACAO", "F"}, {"SEQUENCIAL_ROMANEIO", kLoadList},
                   {"ORDEM_CARREGAMENTO", ++loadingOrder}, {"OBSERVACAO_CERTIFICADO", order.note}});
        insertRow(s, "QUELM_MAT.NOTA_SAIDA",
                  {{"SEQUENCIAL_NOTA_SAIDA", invoice}, {"NOTA_SAIDA", order.invoiceNumber}, {"SERIE", "1"},
                   {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", order.client}, {"SEQUENCIAL_PEDIDO", order.number},
                   {"SEQUENCIAL_ROMANEIO", kLoadList}, {"DATA_EMISSAO", day(2026, 3, 5)}, {"MARCA", "VALE VERDE"},
                   {"SITUACAO", "I"}, {"VALOR_TOTAL", 0.0}});
        for (int product : order.products) {
            const int64_t orderItem = ++id;
            const int64_t invoiceItem = ++id;
            const double weight = 19.5 + product * 0.25;
            insertRow(s, "QUELM_VEN.ITEM_PEDIDO",
                      {{"SEQUENCIAL_ITEM_PEDIDO", orderItem}, {"SEQUENCIAL_PEDIDO", order.number},
                       {"SEQUENCIAL_PRODUTO", product}, {"QUANTIDADE", 2.0}, {"PESO", 2 * weight}});
            insertRow(s, "QUELM_VEN.ITEM_SAIDA_PRODUTO",
                      {{"ID_ITEM_SAIDA_PRODUTO", invoiceItem}, {"SEQUENCIAL_NOTA_SAIDA", invoice},
                       {"SEQUENCIAL_PRODUTO", product}, {"TIPO_UNIDADE_MEDIDA", "KG"}, {"QUANTIDADE", 2.0},
                       {"PESO", 2 * weight}});
            for (int unit = 0; unit < 2; ++unit) {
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
                           {"CODIGO_SIF", "1234"}, {"DATA_PRODUCAO", day(2026, 2, 26)},
                           {"DATA_VALIDADE", day(2028, 2, 26)}, {"NUMERO_CAIXA", boxNumber}});
            }
        }
    }
}

}  // namespace quelm::host::demo
