// Demo shipment for the compact transit guides: one truck of the third
// company (which prints the full guide footers: it does not print its own
// data on the certificate) with one customer, twelve product lines and an
// order note for the certificate, so that every compact guide of the load
// list breaks its page, and the guides that add the order's note to the body
// observation have one to add. Load list 9101 (demo_certificates_extra.cpp)
// serves the first company, whose guides print the shorter company footer.
#include <string>
#include <vector>

#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

void loadCompactGuides(sql::Session& s) {
    constexpr int kLoadList = 9301;
    constexpr int kOrder = 9301;
    constexpr int kClient = 202;
    insertRow(s, "QUELM_VEN.ROMANEIO",
              {{"SEQUENCIAL_ROMANEIO", kLoadList}, {"CODIGO_EMPRESA", 3}, {"DATA_ROMANEIO", day(2026, 3, 9)},
               {"DATA_SAIDA", moment(2026, 3, 9, 4, 15)}, {"CODIGO_VEICULO", 1}, {"PLACA_VEICULO", "QAZ7K21"},
               {"PLACA_CARRETA", "QAZ7K22"}, {"NUMERO_LACRE", "LC-93010"}, {"SEQUENCIAL_TRANSPORTADORA", 1},
               {"CODIGO_MOTORISTA", 1}});
    insertRow(s, "QUELM_VEN.PEDIDO",
              {{"SEQUENCIAL_PEDIDO", kOrder}, {"CODIGO_EMPRESA", 3}, {"CODIGO_CLIENTE", kClient},
               {"DATA_PEDIDO", day(2026, 3, 6)}, {"SITUACAO", "F"}, {"SEQUENCIAL_ROMANEIO", kLoadList},
               {"ORDEM_CARREGAMENTO", 1}, {"OBSERVACAO_CERTIFICADO", "CARGA LACRADA NA ORIGEM"}});
    insertRow(s, "QUELM_MAT.NOTA_SAIDA",
              {{"SEQUENCIAL_NOTA_SAIDA", kOrder}, {"NOTA_SAIDA", 160001}, {"SERIE", "1"}, {"CODIGO_EMPRESA", 3},
               {"CODIGO_CLIENTE", kClient}, {"SEQUENCIAL_PEDIDO", kOrder}, {"SEQUENCIAL_ROMANEIO", kLoadList},
               {"DATA_EMISSAO", day(2026, 3, 9)}, {"MARCA", "SERRA AZUL"}, {"SITUACAO", "I"},
               {"VALOR_TOTAL", 0.0}});
    const std::vector<int> products = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    int64_t id = 930000;
    for (int product : products) {
        const int64_t orderItem = ++id;
        const int64_t invoiceItem = ++id;
        const int boxes = 1 + product % 3;
        const double weight = 18.0 + product * 0.5;
        insertRow(s, "QUELM_VEN.ITEM_PEDIDO",
                  {{"SEQUENCIAL_ITEM_PEDIDO", orderItem}, {"SEQUENCIAL_PEDIDO", kOrder},
                   {"SEQUENCIAL_PRODUTO", product}, {"QUANTIDADE", double(boxes)}, {"PESO", boxes * weight}});
        insertRow(s, "QUELM_VEN.ITEM_SAIDA_PRODUTO",
                  {{"ID_ITEM_SAIDA_PRODUTO", invoiceItem}, {"SEQUENCIAL_NOTA_SAIDA", kOrder},
                   {"SEQUENCIAL_PRODUTO", product}, {"TIPO_UNIDADE_MEDIDA", "KG"}, {"QUANTIDADE", double(boxes)},
                   {"PESO", boxes * weight}});
        for (int unit = 0; unit < boxes; ++unit) {
            const int64_t box = ++id;
            const std::string boxNumber = std::to_string(260000000 + box) + "003";
            insertRow(s, "QUELM_VEN.ITEM_PEDIDO_LOTE",
                      {{"ID_ITEM_PEDIDO_LOTE", box}, {"SEQUENCIAL_ITEM_PEDIDO", orderItem},
                       {"NUMERO_CAIXA", boxNumber}, {"PESO", weight}});
            insertRow(s, "QUELM_VEN.ITEM_SAIDA_PRODUTO_LOTE",
                      {{"ID_ITEM_SAIDA_PRODUTO_LOTE", box}, {"ID_ITEM_SAIDA_PRODUTO", invoiceItem},
                       {"ID_ITEM_PEDIDO_LOTE", box}, {"PESO", weight}});
            insertRow(s, "QUELM_PCP.LOTE_ENTRADA",
                      {{"ID_LOTE_ENTRADA", nextValue(s, "QUELM_PCP.SQ_LOTE_ENTRADA")},
                       {"SEQUENCIAL_PRODUTO", product}, {"PESO", weight}, {"QUANTIDADE", 1},
                       {"ID_ITEM_PEDIDO_LOTE", box}, {"EXPEDIDO", 1}, {"CANCELADO", 0}, {"CODIGO_SIF", "3456"},
                       {"DATA_PRODUCAO", day(2026, 3, 1)}, {"DATA_VALIDADE", day(2028, 3, 1)},
                       {"NUMERO_CAIXA", boxNumber}});
        }
    }
}

}  // namespace quelm::host::demo
