// Demo shipments: the sales orders of the released export containers and of
// domestic customers, on load lists, with their items, the labelled boxes
// loaded for each item (entry batches), and the outgoing invoices with their
// items and invoiced boxes.
#include <string>
#include <vector>

#include "host/demo_data.h"
#include "host/demo_rows.h"
#include "host/demo_shipment_rows.h"
#include "platform/core/datetime.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

// One product of a sales order. The producers' units are counted from the first box on, and what
// they leave over falls to the selling company, so an empty list means the seller labelled
// everything.
struct Line {
    int product;
    int units;                                   // invoiced units (boxes, or pieces of a bale)
    std::vector<std::pair<int, int>> producers;  // plant company, units it labelled (the rest: the seller)
};

// One order and its single invoice, filled by position in braces in loadShipments, so the order of
// the fields matters. `unit` stands last because it has a default that most of those lists rely
// on. The two Variant references, representative and exportOrder, are null for a domestic sale.
struct SalesOrder {
    int64_t number;
    int company;
    int client;
    Variant representative;
    Variant exportOrder;
    const char* certificateNote;
    Variant issued;
    int invoiceNumber;
    const char* invoiceSituation;  // G generated, I printed
    std::vector<Line> lines;
    const char* unit = "KG";  // the invoice items' unit (TIPO_UNIDADE_MEDIDA)
};

// One truck departure with the orders on it. The plates and the seal are borrowed pointers, so the
// strings behind them must live until ShipmentWriter::write returns.
struct LoadList {
    int company;
    Variant departure;
    int vehicle;
    const char* plate;
    const char* trailer;
    const char* trailer2;
    const char* seal;
    int carrier;
    int driver;
    std::vector<SalesOrder> orders;
};

// The product master values that box weights, box counts and expiry dates are worked out from.
struct ProductInfo {
    double nominalWeight;
    double unitsPerPackage;
    int shelfDays;
};

// Reads the product's row from the database, so the product must be loaded before any shipment
// that carries it. It runs one query per call, and loadShipments and writeLine each ask for
// themselves.
ProductInfo productInfo(sql::Session& s, int product) {
    std::unique_ptr<sql::Statement> st = s.prepare(
        "SELECT PESO_LIQUIDO, QUANTIDADE_EMBALAGEM, DIAS_VALIDADE FROM QUELM_VEN.PRODUTO "
        " WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO");
    st->bind("SEQUENCIAL_PRODUTO", Variant(product));
    st->execute();
    st->next();
    return {st->value(0).toDouble(), st->value(1).toDouble(), st->value(2).toInt()};
}

// Writes load lists with everything below them: write() numbers the load list, writeOrder() adds
// an order and its invoice, and writeLine() adds an item with its boxes. The id counters and the
// random generator live in the object, so one writer has to serve the whole load; a second one
// would start again at id 1.
class ShipmentWriter {
public:
    // The seed is a constant, so it does not vary from run to run. Draws are consumed in the order
    // boxes are written, so adding a box or moving a load changes the weights and dates of the
    // boxes after it.
    explicit ShipmentWriter(sql::Session& s) : s_(s), random_(20260302u) {}

    void write(const LoadList& load) {
        const int64_t loadList = ++lastLoadList_;
        insertRow(s_, "QUELM_VEN.ROMANEIO",
                  {{"SEQUENCIAL_ROMANEIO", loadList}, {"CODIGO_EMPRESA", load.company},
                   {"DATA_ROMANEIO", Variant::date(DateOf(load.departure.toDateTime()))},
                   {"DATA_SAIDA", load.departure}, {"CODIGO_VEICULO", load.vehicle},
                   {"PLACA_VEICULO", load.plate}, {"PLACA_CARRETA", load.trailer}, {"PLACA_CARRETA2", load.trailer2},
                   {"NUMERO_LACRE", load.seal}, {"SEQUENCIAL_TRANSPORTADORA", load.carrier},
                   {"CODIGO_MOTORISTA", load.driver}});
        // Starts at 1 again for each load list and follows the order of load.orders.
        int loadingOrder = 1;
        for (const SalesOrder& order : load.orders) writeOrder(order, loadList, loadingOrder++);
    }

private:
    void writeOrder(const SalesOrder& order, int64_t loadList, int loadingOrder) {
        insertRow(s_, "QUELM_VEN.PEDIDO",
                  {{"SEQUENCIAL_PEDIDO", order.number}, {"CODIGO_EMPRESA", order.company},
                   {"CODIGO_CLIENTE", order.client}, {"CODIGO_REPRESENTANTE", order.representative},
                   {"DATA_PEDIDO", daysAfter(order.issued, -3)}, {"SITUACAO", "F"},
                   {"SEQUENCIAL_ROMANEIO", loadList}, {"ORDEM_CARREGAMENTO", loadingOrder},
                   {"OBSERVACAO_CERTIFICADO", order.certificateNote}, {"ID_ORDEM_VENDA", order.exportOrder}});
        // The invoice has its own key, apart from the order number; the two are linked through
        // SEQUENCIAL_PEDIDO. Code that looks for an invoice by its order's number must go through
        // that column.
        const int64_t invoice = ++lastInvoice_;
        double invoiceTotal = 0;
        // Invoice item ids are handed out for all lines before any line is written, so an
        // invoice's items are numbered without gaps in line order. The pointers lead into
        // order.lines, which stays unchanged during this call.
        std::vector<std::pair<int64_t, const Line*>> invoiceItems;
        for (const Line& line : order.lines) {
            invoiceItems.emplace_back(++lastInvoiceItem_, &line);
        }
        // The invoice goes in without VALOR_TOTAL, because its items must name it while their
        // values are not known until the boxes are weighed.
        insertRow(s_, "QUELM_MAT.NOTA_SAIDA",
                  {{"SEQUENCIAL_NOTA_SAIDA", invoice}, {"NOTA_SAIDA", order.invoiceNumber}, {"SERIE", "1"},
                   {"CODIGO_EMPRESA", order.company}, {"CODIGO_CLIENTE", order.client},
                   {"SEQUENCIAL_PEDIDO", order.number}, {"SEQUENCIAL_ROMANEIO", loadList},
                   {"DATA_EMISSAO", order.issued}, {"MARCA", order.company == 3 ? "SERRA AZUL" : "VALE VERDE"},
                   {"SITUACAO", order.invoiceSituation}});
        for (const auto& [invoiceItem, line] : invoiceItems) {
            invoiceTotal += writeLine(order, *line, invoice, invoiceItem);
        }
        // Sets the total to the sum of the item values, already rounded to cents, so header and
        // items agree. An order without lines ends with 0.
        s_.execute("UPDATE QUELM_MAT.NOTA_SAIDA SET VALOR_TOTAL = :VALOR WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA",
                   {{"VALOR", invoiceTotal}, {"NOTA", Variant::int64(invoice)}});
    }

    // Writes one order item with its boxes and the invoice item; returns the
    // item's value.
    double writeLine(const SalesOrder& order, const Line& line, int64_t invoice, int64_t invoiceItem) {
        const ProductInfo info = productInfo(s_, line.product);
        const double unitWeight = info.nominalWeight;
        const int64_t orderItem = ++lastOrderItem_;
        // Rises with the product number: product 1 costs 19.35 and product 4 costs 23.40.
        const double price = 18.0 + line.product * 1.35;  // R$ per kilogram
        std::vector<int> plantOfUnit;
        for (const auto& [company, units] : line.producers) plantOfUnit.insert(plantOfUnit.end(), units, company);
        // Fills the rest with the seller. Order 5102 has 35 units with {2, 10}: the first 10
        // entries are company 2 and the other 25 are company 1. If the producers added up to more
        // than line.units, resize would cut the surplus off the end.
        plantOfUnit.resize(line.units, order.company);

        // The boxes are weighed first: the item, written before them, carries their weight.
        struct Box {
            int64_t number;
            double weight;
            Variant produced;
            const Plant* plant;
        };
        double totalWeight = 0;
        std::vector<Box> boxes;
        for (int unit = 0; unit < line.units; ++unit) {
            const Plant& plant = plantOf(plantOfUnit[unit]);
            // A box may be up to 0.4 lighter or heavier than the nominal weight. The weight is
            // drawn before the production date below, and swapping the two draws would change the
            // generated data.
            const double weight = random_.between(unitWeight - 0.4, unitWeight + 0.4, 3);
            const int64_t box = ++lastBox_;
            // Production lies 4 to 11 days before the invoice date. The cast to int comes before
            // the minus sign, so the offset is negated as a signed number.
            const Variant produced = daysAfter(order.issued, -static_cast<int>(4 + random_.below(8)));
            // Keeping the plant's address is valid because plantOf returns a reference into a
            // static table.
            boxes.push_back({box, weight, produced, &plant});
            totalWeight += weight;
        }
        const double quantity = line.units;
        insertRow(s_, "QUELM_VEN.ITEM_PEDIDO",
                  {{"SEQUENCIAL_ITEM_PEDIDO", orderItem}, {"SEQUENCIAL_PEDIDO", order.number},
                   {"SEQUENCIAL_PRODUTO", line.product}, {"QUANTIDADE", quantity}, {"PESO", totalWeight},
                   {"VALOR_UNITARIO", price}});
        // Order boxes and entry batches follow the order item they belong to. The batch expires
        // shelfDays after its own production date, so boxes of one item can have different expiry
        // dates.
        for (const Box& box : boxes) {
            const Plant& plant = *box.plant;
            // Uses the same number format as insertBox in demo_shipment_rows.cpp: the first box,
            // from company 1, is "260000001001". Both tables below store it.
            const std::string boxNumber = std::to_string(260000000 + box.number) + plant.code;
            insertRow(s_, "QUELM_VEN.ITEM_PEDIDO_LOTE",
                      {{"ID_ITEM_PEDIDO_LOTE", box.number}, {"SEQUENCIAL_ITEM_PEDIDO", orderItem},
                       {"NUMERO_CAIXA", boxNumber}, {"PESO", box.weight}});
            insertRow(s_, "QUELM_PCP.LOTE_ENTRADA",
                      {{"ID_LOTE_ENTRADA", nextValue(s_, "QUELM_PCP.SQ_LOTE_ENTRADA")},
                       {"ID_ORDEM_VENDA", order.exportOrder}, {"SEQUENCIAL_PRODUTO", line.product},
                       {"PESO", box.weight}, {"QUANTIDADE", 1}, {"TARA_TOTAL", 0.8}, {"ID_ITEM_PEDIDO_LOTE", box.number},
                       {"EXPEDIDO", 1}, {"CANCELADO", 0}, {"ID_LINHA_PRODUCAO", plant.line},
                       {"CODIGO_ALMOXARIFADO", plant.warehouse}, {"CODIGO_SIF", std::to_string(plant.sif)},
                       {"DATA_PRODUCAO", box.produced}, {"DATA_VALIDADE", daysAfter(box.produced, info.shelfDays)},
                       {"NUMERO_CAIXA", boxNumber}, {"DATA_ETIQUETA", box.produced},
                       {"USUARIO_CRIACAO", kDemoUserAdmin}});
        }
        // Rounds half up to whole cents by way of an integer, which works for values that are not
        // negative. For 40.12 kg of product 3 at 22.05, the product 884.646 becomes 88464.6, then
        // 88465 after adding 0.5 and truncating, and so 884.65.
        const double value = static_cast<double>(static_cast<int64_t>(totalWeight * price * 100 + 0.5)) / 100;
        insertRow(s_, "QUELM_VEN.ITEM_SAIDA_PRODUTO",
                  {{"ID_ITEM_SAIDA_PRODUTO", invoiceItem}, {"SEQUENCIAL_NOTA_SAIDA", invoice},
                   {"SEQUENCIAL_PRODUTO", line.product}, {"TIPO_UNIDADE_MEDIDA", order.unit}, {"QUANTIDADE", quantity},
                   {"PESO", totalWeight}, {"VALOR_UNITARIO", price}, {"VALOR_TOTAL", value}});
        // Invoiced boxes come last because they name both the invoice item just written and the
        // order's box from the loop above. All the boxes of a line are invoiced, with the same ids
        // and weights.
        for (const Box& box : boxes) {
            insertRow(s_, "QUELM_VEN.ITEM_SAIDA_PRODUTO_LOTE",
                      {{"ID_ITEM_SAIDA_PRODUTO_LOTE", box.number}, {"ID_ITEM_SAIDA_PRODUTO", invoiceItem},
                       {"ID_ITEM_PEDIDO_LOTE", box.number}, {"PESO", box.weight}});
        }
        return value;
    }

    // Borrowed: the session must outlive the writer.
    sql::Session& s_;
    DemoRandom random_;
    // The counters hold the last id used and are raised before use, so the first row of each kind
    // gets 1. They run on across load lists, which keeps box numbers distinct.
    int64_t lastLoadList_ = 0;
    // loadShipments also inserts an invoice under the fixed key 900, so this count has to stay
    // below that.
    int64_t lastInvoice_ = 0;
    int64_t lastInvoiceItem_ = 0;
    int64_t lastOrderItem_ = 0;
    int64_t lastBox_ = 0;
};

// The sales order the first released export container made.
constexpr int64_t kFirstReleasedSalesOrder = 5001;

// A released container as read from the database, with the number of the sales order it will get.
// The plate and seal are owned strings here, since LoadList only points to them.
struct ReleasedContainer {
    int64_t container;
    int64_t salesOrder;
    int company;
    int client;
    Variant agent;
    int64_t exportOrder;
    Variant loaded;
    std::string plate;
    std::string seal;
    std::vector<std::pair<int, double>> products;  // product, kilograms
};

// The export containers released for expedition, in the order they were
// made; releasing them made their sales orders, numbered from 5001.
std::vector<ReleasedContainer> releasedContainers(sql::Session& s) {
    // Sales order numbers are given by row position, so the sorting by ID_CONTAINER and the
    // release filter decide which container becomes 5001, 5002 and so on. Changing either
    // renumbers the orders, and the commission rows and the branch's share in loadShipments are
    // tied to the first ones.
    std::vector<ReleasedContainer> containers;
    std::unique_ptr<sql::Statement> st = s.prepare(
        "SELECT C.ID_CONTAINER, OV.CODIGO_EMPRESA, OV.CODIGO_CLIENTE, OV.CODIGO_AGENTE, "
        "       OV.ID_ORDEM_VENDA, C.DATA_CARREGAMENTO, C.PLACA_VEICULO, C.LACRE "
        "  FROM QUELM_VEN.CONTAINER C, QUELM_VEN.INVOICE I, QUELM_VEN.ORDEM_VENDA OV "
        " WHERE C.ID_INVOICE = I.ID_INVOICE AND I.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA "
        "   AND C.DATA_LIBERACAO_EXPEDICAO IS NOT NULL "
        " ORDER BY C.ID_CONTAINER");
    st->execute();
    std::vector<int64_t> ids;
    int64_t salesOrder = kFirstReleasedSalesOrder;
    // Reads the containers to the end before any product query runs. The product lists stay empty
    // until the second loop.
    while (st->next()) {
        ids.push_back(st->value(0).toInt64());
        containers.push_back({st->value(0).toInt64(), salesOrder++, st->value(1).toInt(), st->value(2).toInt(),
                              st->value(3), st->value(4).toInt64(), st->value(5), st->value(6).toString(),
                              st->value(7).toString(), {}});
    }
    // ids[i] and containers[i] describe the same container, as both were appended together.
    // SEQUENCIA_EMBARQUE fixes the order of the products and so the order of the later invoice
    // lines.
    for (size_t i = 0; i < ids.size(); ++i) {
        std::unique_ptr<sql::Statement> products = s.prepare(
            "SELECT SEQUENCIAL_PRODUTO, QUANTIDADE FROM QUELM_VEN.CONTAINER_PRODUTO "
            " WHERE ID_CONTAINER = :ID_CONTAINER ORDER BY SEQUENCIA_EMBARQUE");
        products->bind("ID_CONTAINER", Variant::int64(ids[i]));
        products->execute();
        while (products->next()) {
            containers[i].products.emplace_back(products->value(0).toInt(), products->value(1).toDouble());
        }
    }
    return containers;
}

}  // namespace

// Products and export containers must already be in the database, because weights, shelf lives and
// the released containers are read from it. Export shipments are written first, then the domestic
// ones, all through the same writer.
void loadShipments(sql::Session& s) {
    ShipmentWriter writer(s);
    // Shared by the export and domestic invoices, so the domestic numbers depend on how many
    // containers were released: with three, the first domestic invoice is 120304. Braced lists are
    // evaluated from left to right, so several increments within one write() call follow the order
    // of the sales orders.
    int invoiceNumber = 120301;

    // Each released export container left on a load list of its own.
    for (const ReleasedContainer& c : releasedContainers(s)) {
        SalesOrder order{c.salesOrder, c.company, c.client, c.agent, Variant::int64(c.exportOrder),
                         "PRODUTO DESTINADO A EXPORTACAO", c.loaded, invoiceNumber++, "I", {}};
        for (const auto& [product, kilograms] : c.products) {
            const ProductInfo info = productInfo(s, product);
            // Turns kilograms into whole boxes, rounded to the nearest: 1010 kg at 20 kg a box
            // gives 50.5, plus 0.5 is 51. The nominal weight must not be zero. The weight invoiced
            // later is the sum of the drawn box weights, so it can differ from the container's
            // kilograms.
            Line line{product, static_cast<int>(kilograms / info.nominalWeight + 0.5), {}};
            // The China order's striploin was shared with the branch: the
            // first container carries the branch's 1000 boxes.
            if (c.exportOrder == 1 && c.salesOrder == kFirstReleasedSalesOrder && product == 1) line.producers = {{2, 1000}};
            order.lines.push_back(line);
        }
        // Date values count in days, so 14.0 / 24 adds 14 hours. This gives 14:00 only if
        // DATA_CARREGAMENTO holds a plain day; a time in it would be added on top.
        const Variant departure = Variant::date(c.loaded.toDateTime() + 14.0 / 24);  // 14:00 of the loading day
        // Company 3 travels with vehicle, carrier and driver 2, the others with 1. The c_str()
        // pointers stay valid because c outlives the call.
        writer.write({c.company, departure, c.company == 3 ? 2 : 1, c.plate.c_str(), "", "", c.seal.c_str(),
                      c.company == 3 ? 2 : 1, c.company == 3 ? 2 : 1, {order}});
        // The container names its sales order once that is written.
        s.execute("UPDATE QUELM_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = :PEDIDO WHERE ID_CONTAINER = :CONTAINER",
                  {{"PEDIDO", Variant::int64(c.salesOrder)}, {"CONTAINER", Variant::int64(c.container)}});
    }

    // The agent's commission on the China order's first invoiced shipments
    // was calculated.
    for (int64_t salesOrder : {kFirstReleasedSalesOrder, kFirstReleasedSalesOrder + 1})
        insertRow(s, "QUELM_FIN.HISTORICO_CALCULO_COMISSAO",
                  {{"ID_HISTORICO_CALCULO_COMISSAO", salesOrder - kFirstReleasedSalesOrder + 1},
                   {"CODIGO_REPRESENTANTE", 501}, {"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_PEDIDO", Variant::int64(salesOrder)},
                   {"ID_ORDEM_VENDA", 1}, {"DATA", day(2026, 3, 9)}, {"LIBEROU_COMISSAO_BLOQUEADA", 0}});

    // Domestic load lists: one truck with three customers, one with
    // inedible goods, one of the second company.
    writer.write({1, moment(2026, 3, 2, 6, 30), 2, "CGR2B35", "CGR2B36", "", "LC-77812", 1, 1,
                  {{5101, 1, 201, Variant::null(), Variant::null(), "MANTER SOB REFRIGERACAO", day(2026, 3, 2), invoiceNumber++,
                    "I", {{3, 40, {}}, {5, 30, {}}}},
                   {5102, 1, 202, Variant::null(), Variant::null(), "", day(2026, 3, 2), invoiceNumber++, "I",
                    {{1, 35, {{2, 10}}}}},
                   {5103, 1, 203, Variant::null(), Variant::null(), "", day(2026, 3, 2), invoiceNumber++, "G",
                    {{9, 12, {}}, {7, 25, {}}}}}});
    // This truck has a second trailer; the other loads here pass an empty string for
    // PLACA_CARRETA2.
    writer.write({1, moment(2026, 3, 3, 8, 15), 1, "BRV4A21", "BRV4A22", "BRV4A23", "LC-77840", 1, 2,
                  {{5104, 1, 201, Variant::null(), Variant::null(), "PRODUTO NAO COMESTIVEL", day(2026, 3, 3),
                    invoiceNumber++, "I", {{11, 20, {}}, {12, 30, {}}}}}});
    // The invoice number is fixed at 88017 and does not advance invoiceNumber, so the count
    // carries on without a gap in the next load.
    writer.write({3, moment(2026, 3, 4, 7, 0), 3, "QAZ7C88", "QAZ7C89", "", "SA-5521", 2, 2,
                  {{5105, 3, 202, Variant::null(), Variant::null(), "", day(2026, 3, 4), 88017, "I",
                    {{4, 30, {}}, {5, 24, {}}}}}});

    // The China order's goods sent for storage to the Santos export
    // warehouse (the remittance note of its warehouse container, its items
    // counted by weight as the export order's), and the
    // goods of its returned container invoiced again to a domestic customer.
    writer.write({1, moment(2026, 3, 16, 9, 30), 1, "BRV4A21", "BRV4A22", "", "LC-77911", 1, 1,
                  {{kRemittanceSalesOrder, 1, 101, Variant::null(), Variant::null(), "PRODUTO DESTINADO A EXPORTACAO",
                    day(2026, 3, 16), invoiceNumber++, "I", {{1, 675, {}}, {2, 660, {}}}, "P"}}});
    // No unit is given, so these items are invoiced in the default "KG", unlike the remittance
    // above, which passes "P". With no producers listed, all 1350 boxes count as labelled by
    // company 1.
    writer.write({1, moment(2026, 3, 20, 7, 45), 2, "CGR2B35", "CGR2B36", "", "LC-77935", 1, 2,
                  {{kReinvoicingSalesOrder, 1, 202, Variant::null(), Variant::null(), "MANTER CONGELADO",
                    day(2026, 3, 20), invoiceNumber++, "I", {{1, 675, {}}, {2, 675, {}}}}}});

    // A cancelled invoice of a domestic order, replaced by the one above.
    insertRow(s, "QUELM_MAT.NOTA_SAIDA",
              {{"SEQUENCIAL_NOTA_SAIDA", 900}, {"NOTA_SAIDA", 120299}, {"SERIE", "1"}, {"CODIGO_EMPRESA", 1},
               {"CODIGO_CLIENTE", 202}, {"SEQUENCIAL_PEDIDO", 5102}, {"DATA_EMISSAO", day(2026, 3, 1)},
               {"MARCA", "VALE VERDE"}, {"SITUACAO", "C"}, {"VALOR_TOTAL", 0.0}});

    // Boxes already labelled for the Chile order, not shipped yet.
    for (int i = 0; i < 40; ++i) {
        // Spreads the boxes in turn over 10, 11 and 12 March: i = 0 gives the 10th, i = 2 the
        // 12th, and i = 3 the 10th again.
        const Variant produced = day(2026, 3, 10 + i % 3);
        // These batches set no ID_ITEM_PEDIDO_LOTE and have EXPEDIDO 0, as no order item holds
        // them yet. Their numbers run from "261000000001" to "261000039001", a million above the
        // writer's base, so the two ranges stay apart while the writer makes fewer than a million
        // boxes.
        insertRow(s, "QUELM_PCP.LOTE_ENTRADA",
                  {{"ID_LOTE_ENTRADA", nextValue(s, "QUELM_PCP.SQ_LOTE_ENTRADA")}, {"ID_ORDEM_VENDA", 3},
                   {"SEQUENCIAL_PRODUTO", 6}, {"PESO", 27.0}, {"QUANTIDADE", 1}, {"TARA_TOTAL", 0.8},
                   {"EXPEDIDO", 0}, {"CANCELADO", 0}, {"ID_LINHA_PRODUCAO", 2}, {"CODIGO_ALMOXARIFADO", 1},
                   {"CODIGO_SIF", "1234"}, {"DATA_PRODUCAO", produced}, {"DATA_VALIDADE", daysAfter(produced, 730)},
                   {"NUMERO_CAIXA", std::to_string(261000000 + i) + "001"}, {"DATA_ETIQUETA", produced},
                   {"USUARIO_CRIACAO", kDemoUserAdmin}});
    }
}

}  // namespace quelm::host::demo
