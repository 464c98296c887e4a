/*
 * Writes the demo rows of a truck shipment through insertRow, from the load list down to the
 * single box, and looks up a company's plant. insertTruckOrders builds an InvoicedOrder per order,
 * hands it to insertInvoicedOrder and then calls insertInvoicedLine per product, which calls
 * insertBox per box. Rows go in before the rows that name them, so a caller keeping to that order
 * writes the load list first. The caller's lastId is the shared id counter: it must be carried
 * from call to call, or item and box ids repeat.
 */
#include "host/demo_shipment_rows.h"

#include <string>

#include "host/demo_rows.h"
#include "platform/core/datetime.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

// The table is a function-local static, so callers may keep the returned reference, or its
// address, for the whole run. The scan falls through to the first entry: plantOf(2) gives code
// "002", while plantOf(9) gives company 1's plant.
const Plant& plantOf(int company) {
    static const Plant plants[] = {{1, 1234, "001", 1, 1}, {2, 2345, "002", 3, 2}, {3, 3456, "003", 4, 3}};
    for (const Plant& plant : plants) {
        if (plant.company == company) return plant;
    }
    return plants[0];
}

void insertTruckLoadList(sql::Session& s, const TruckLoadList& loadList) {
    insertRow(s, "QUELM_VEN.ROMANEIO",
              {{"SEQUENCIAL_ROMANEIO", loadList.number}, {"CODIGO_EMPRESA", loadList.company},
               {"DATA_ROMANEIO", Variant::date(DateOf(loadList.departure.toDateTime()))},
               {"DATA_SAIDA", loadList.departure}, {"CODIGO_VEICULO", 1}, {"PLACA_VEICULO", loadList.plate},
               {"PLACA_CARRETA", loadList.trailer ? Variant(loadList.trailer) : Variant::null()},
               {"NUMERO_LACRE", loadList.seal}, {"SEQUENCIAL_TRANSPORTADORA", 1}, {"CODIGO_MOTORISTA", 1}});
}

void insertInvoicedOrder(sql::Session& s, const InvoicedOrder& order) {
    // The order goes in before the invoice, which names it in SEQUENCIAL_PEDIDO. Both rows use
    // order.number as their key, so a number used twice would repeat in both tables.
    insertRow(s, "QUELM_VEN.PEDIDO",
              {{"SEQUENCIAL_PEDIDO", order.number}, {"CODIGO_EMPRESA", order.company},
               {"CODIGO_CLIENTE", order.client}, {"DATA_PEDIDO", daysAfter(order.issued, -3)}, {"SITUACAO", "F"},
               {"SEQUENCIAL_ROMANEIO", order.loadList}, {"ORDEM_CARREGAMENTO", order.loadingOrder},
               {"OBSERVACAO_CERTIFICADO", order.certificateNote}});
    insertRow(s, "QUELM_MAT.NOTA_SAIDA",
              {{"SEQUENCIAL_NOTA_SAIDA", order.number}, {"NOTA_SAIDA", order.invoiceNumber}, {"SERIE", "1"},
               {"CODIGO_EMPRESA", order.company}, {"CODIGO_CLIENTE", order.client},
               {"SEQUENCIAL_PEDIDO", order.number}, {"SEQUENCIAL_ROMANEIO", order.loadList},
               {"DATA_EMISSAO", order.issued}, {"MARCA", order.brand}, {"SITUACAO", "I"}, {"VALOR_TOTAL", 0.0}});
}

namespace {

void insertBox(sql::Session& s, const BoxedProduct& line, const Plant& plant, int64_t orderItem,
               int64_t invoiceItem, int64_t box) {
    // The plant code is appended as text, not added: box 17 of company 2 becomes "260000017002".
    // The order's box and the entry batch both store this string, so it is built once.
    const std::string boxNumber = std::to_string(260000000 + box) + plant.code;
    insertRow(s, "QUELM_VEN.ITEM_PEDIDO_LOTE",
              {{"ID_ITEM_PEDIDO_LOTE", box}, {"SEQUENCIAL_ITEM_PEDIDO", orderItem}, {"NUMERO_CAIXA", boxNumber},
               {"PESO", line.boxWeight}});
    insertRow(s, "QUELM_VEN.ITEM_SAIDA_PRODUTO_LOTE",
              {{"ID_ITEM_SAIDA_PRODUTO_LOTE", box}, {"ID_ITEM_SAIDA_PRODUTO", invoiceItem},
               {"ID_ITEM_PEDIDO_LOTE", box}, {"PESO", line.boxWeight}});
    // The batch takes its own id from the sequence, unlike the two rows above, which share `box`
    // as their key. ID_ITEM_PEDIDO_LOTE is what ties the batch back to the order's box.
    insertRow(s, "QUELM_PCP.LOTE_ENTRADA",
              {{"ID_LOTE_ENTRADA", nextValue(s, "QUELM_PCP.SQ_LOTE_ENTRADA")}, {"SEQUENCIAL_PRODUTO", line.product},
               {"PESO", line.boxWeight}, {"QUANTIDADE", 1}, {"ID_ITEM_PEDIDO_LOTE", box}, {"EXPEDIDO", 1},
               {"CANCELADO", 0}, {"CODIGO_SIF", std::to_string(plant.sif)}, {"DATA_PRODUCAO", line.produced},
               {"DATA_VALIDADE", line.expires}, {"NUMERO_CAIXA", boxNumber}});
}

}  // namespace

void insertInvoicedLine(sql::Session& s, const InvoicedOrder& order, const BoxedProduct& line, int64_t& lastId) {
    // With lastId at 100 and three boxes, the order item gets 101, the invoice item 102 and the
    // boxes 103 to 105, which is where lastId stays.
    const int64_t orderItem = ++lastId;
    const int64_t invoiceItem = ++lastId;
    const double quantity = line.boxes;
    const double weight = line.boxes * line.boxWeight;
    insertRow(s, "QUELM_VEN.ITEM_PEDIDO",
              {{"SEQUENCIAL_ITEM_PEDIDO", orderItem}, {"SEQUENCIAL_PEDIDO", order.number},
               {"SEQUENCIAL_PRODUTO", line.product}, {"QUANTIDADE", quantity}, {"PESO", weight}});
    insertRow(s, "QUELM_VEN.ITEM_SAIDA_PRODUTO",
              {{"ID_ITEM_SAIDA_PRODUTO", invoiceItem}, {"SEQUENCIAL_NOTA_SAIDA", order.number},
               {"SEQUENCIAL_PRODUTO", line.product}, {"TIPO_UNIDADE_MEDIDA", "KG"}, {"QUANTIDADE", quantity},
               {"PESO", weight}});
    const Plant& plant = plantOf(order.company);
    for (int unit = 0; unit < line.boxes; ++unit) insertBox(s, line, plant, orderItem, invoiceItem, ++lastId);
}

void insertTruckOrders(sql::Session& s, int company, const char* brand, const Variant& issued,
                       const std::vector<TruckOrder>& orders, const UniformPacking& packing, int64_t& lastId) {
    // Counts over the whole call, not per load list: orders of two load lists passed together are
    // numbered in one run.
    int loadingOrder = 0;
    for (const TruckOrder& order : orders) {
        const InvoicedOrder invoiced{.number = order.number,
                                     .company = company,
                                     .client = order.client,
                                     .loadList = order.loadList,
                                     .loadingOrder = ++loadingOrder,
                                     .certificateNote = order.certificateNote,
                                     .invoiceNumber = order.invoiceNumber,
                                     .issued = issued,
                                     .brand = brand};
        insertInvoicedOrder(s, invoiced);
        for (int product : order.products) {
            // The product number itself sets the weight: with a base of 20 and a step of 0.5,
            // product 4 is packed in boxes of 22 kg.
            const double boxWeight = packing.baseWeight + product * packing.weightStep;
            insertInvoicedLine(s, invoiced, {product, packing.boxes, boxWeight, packing.produced, packing.expires},
                               lastId);
        }
    }
}

}  // namespace quelm::host::demo
