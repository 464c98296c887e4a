// Demo shipments for the full-page sanitary certificates (and the large
// transit guides on the same page flow), all of the first company:
//  - load list 9201: orders 9201 and 9202, edible goods in nineteen product
//    lines, so that a full-page certificate runs over two pages; order 9201
//    carries an observation of two lines, printed at the foot of the body of
//    the first page and again on the last one;
//  - load list 9202: order 9203 with goods that are not edible, printed on
//    the plants' non-edible plan.
#include <string>
#include <vector>

#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {
namespace {

struct Order {
    int number;
    int loadList;
    int client;
    int invoiceNumber;
    const char* note;
    std::vector<int> products;  // two boxes of each
};

struct LoadList {
    int number;
    const char* vehicle;
    const char* trailer;
    const char* seal;
};

constexpr const char* kTwoLineNote =
    "PRODUTO DESTINADO A EXPORTACAO. MANTER A TEMPERATURA DE -18 GRAUS OU INFERIOR DURANTE TODO O TRANSPORTE E "
    "ARMAZENAGEM, SEM ROMPIMENTO DO LACRE.";

}  // namespace

void loadFullPageCertificates(sql::Session& s) {
    const LoadList loadLists[] = {{9201, "MSX4F20", "MSX4F21", "LC-92001"}, {9202, "MSX4F30", nullptr, "LC-92002"}};
    for (const LoadList& load : loadLists) {
        insertRow(s, "QUELM_VEN.ROMANEIO",
                  {{"SEQUENCIAL_ROMANEIO", load.number}, {"CODIGO_EMPRESA", 1}, {"DATA_ROMANEIO", day(2026, 3, 9)},
                   {"DATA_SAIDA", moment(2026, 3, 9, 7, 15)}, {"CODIGO_VEICULO", 1}, {"PLACA_VEICULO", load.vehicle},
                   {"PLACA_CARRETA", load.trailer ? Variant(load.trailer) : Variant::null()},
                   {"NUMERO_LACRE", load.seal}, {"SEQUENCIAL_TRANSPORTADORA", 1}, {"CODIGO_MOTORISTA", 1}});
    }
    const Order orders[] = {
        {9201, 9201, 201, 150001, kTwoLineNote, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {9202, 9201, 203, 150002, kTwoLineNote, {1, 2, 3, 4, 5, 6, 7, 8}},
        {9203, 9202, 201, 150003, "MATERIAL NAO COMESTIVEL", {11, 12}},
    };
    int loadingOrder = 0;
    int64_t id = 920000;
    for (const Order& order : orders) {
        const int64_t invoice = order.number;
        insertRow(s, "QUELM_VEN.PEDIDO",
                  {{"SEQUENCIAL_PEDIDO", order.number}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", order.client},
                   {"DATA_PEDIDO", day(2026, 3, 6)}, {"SITUACAO", "F"}, {"SEQUENCIAL_ROMANEIO", order.loadList},
                   {"ORDEM_CARREGAMENTO", ++loadingOrder}, {"OBSERVACAO_CERTIFICADO", order.note}});
        insertRow(s, "QUELM_MAT.NOTA_SAIDA",
                  {{"SEQUENCIAL_NOTA_SAIDA", invoice}, {"NOTA_SAIDA", order.invoiceNumber}, {"SERIE", "1"},
                   {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", order.client}, {"SEQUENCIAL_PEDIDO", order.number},
                   {"SEQUENCIAL_ROMANEIO", order.loadList}, {"DATA_EMISSAO", day(2026, 3, 9)},
                   {"MARCA", "VALE VERDE"}, {"SITUACAO", "I"}, {"VALOR_TOTAL", 0.0}});
        for (int product : order.products) {
            const int64_t orderItem = ++id;
            const int64_t invoiceItem = ++id;
            const double weight = 18.5 + product * 0.5;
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
                           {"CODIGO_SIF", "1234"}, {"DATA_PRODUCAO", day(2026, 3, 2)},
                           {"DATA_VALIDADE", day(2028, 3, 2)}, {"NUMERO_CAIXA", boxNumber}});
            }
        }
    }
}

}  // namespace quelm::host::demo
