// Demo export orders: proformas, orders with items and production
// distribution, invoices, containers with their products, exchange
// contracts, documents and integration queue rows.
#include <memory>
#include <string>
#include <vector>

#include "host/demo_data.h"
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

// One line sold by weight, shared by proformas and orders. Orders store both numbers as they
// stand, while loadProformas converts them to tonnes.
struct Item {
    int product;
    double kilograms;
    double pricePerKilogram;  // in the order's currency
};

// A container of an invoice. A released container needs a loading day, because loadInvoices counts
// two days back from it for the release date; the plans leave the day Null on the others.
struct ContainerPlan {
    const char* number;
    // Each product should also be an item of the order, since the price is taken from there by
    // priceOf, which gives 0 for a product it does not find. In the plans the containers of an
    // order add up to its items: the first order's 54000 kg of product 1 are 27000 + 13500 +
    // 13500.
    std::vector<std::pair<int, double>> products;  // product, kilograms
    bool released;              // released for expedition and invoiced
    Variant loadingDay;
};

// An invoice of an order with its voyage. It may have no containers at all, as SA-0002 shows,
// which also has no ship and no dates.
struct InvoicePlan {
    const char* number;
    const char* ship;
    const char* booking;
    int shippingLine;  // 0: not chosen yet
    int originPort;
    // May be Null; the cargo deadline is derived from it and is then Null too.
    Variant departure;
    Variant arrival;
    int situation;
    std::vector<ContainerPlan> containers;
};

// Everything loadExportOrders needs to write one order and its dependent rows. The plans fill it
// by position, so a field added or moved here must be added or moved in each plan as well. Variant
// fields are the ones that can be left Null; the plain numbers and texts are written as they are.
struct OrderPlan {
    int company;
    const char* description;
    const char* meatPackerReference;
    const char* clientReference;
    int client;
    Variant consignee;
    Variant notified;
    int country;
    int port;
    int incoterms;
    int paymentForm;
    int currency;
    Variant agent;
    double commission;
    const char* commissionType;
    Variant forwarder;
    int bank;
    // The first character is read to decide on the preferred exchange contract, so the text must
    // not be a null pointer.
    const char* category;
    const char* type;
    // Must be the number of a plan in proformaPlans, because it is looked up there by text to find
    // the id.
    Variant proforma;     // proforma number, Null without
    Variant buyer;        // entity
    Variant destination;  // slaughter destination
    int language;
    Variant created;
    // Also decides whether the user and the state of the closing are written: the three columns
    // are filled together or not at all.
    Variant closed;       // shipping closed at, Null while open
    // Weeks of shipYear, which need not be the year of creation: the last order is created in
    // December 2025 and ships in weeks 2 and 3 of 2026.
    int shipYear, shipWeekFrom, shipWeekTo;
    std::vector<Item> items;
    // The order matters: the first company gets the main volume and the second a fixed part of the
    // first item. Empty means that no production rows are written.
    std::vector<int> productionCompanies;
    std::vector<InvoicePlan> invoices;
    // Compared as a string, so an order without a queue row needs "" and not a null pointer.
    const char* zozuStatus;  // status of the inclusion row in the queue, "" for none
};

// A proforma with its items, also filled by position. The number is the key under which orders
// find it, so it must be unique; a repeated number would make the later id replace the earlier one
// in the map.
struct ProformaPlan {
    const char* number;
    int company;
    int client;
    int entity;
    int country, port, currency, paymentForm, incoterms;
    Variant issued;
    std::vector<Item> items;
    std::vector<int> productionCompanies;
};

// The plans are built on each call: their dates follow the demo's present.
std::vector<ProformaPlan> proformaPlans() {
    // The ids follow this order, starting at 1. Orders name the first three; VV-0004 is named by
    // none of them, so loadExportOrders leaves it without an order.
    const std::vector<ProformaPlan> plans = {
        {"VV-0001", 1, 101, 1, 2, 4, 2, 2, 2, day(2026, 1, 12), {{1, 54000, 7.85}, {2, 27000, 6.90}}, {1, 2}},
        {"VV-0002", 1, 102, 2, 3, 6, 2, 1, 2, day(2026, 1, 5), {{7, 24000, 2.95}, {8, 3000, 5.40}}, {1}},
        {"VV-0003", 1, 103, 3, 4, 7, 2, 3, 3, day(2026, 1, 30), {{6, 27000, 5.05}}, {1}},
        {"VV-0004", 1, 104, 4, 5, 8, 2, 2, 2, day(2026, 3, 3), {{6, 26000, 5.20}, {4, 25000, 4.10}}, {1}},
    };
    return plans;
}

// The importer's own bank, as the orders of the two Asian importers name it.
Variant clientBankText(int client) {
    // The text depends on the client alone, so both orders of client 101 carry the same bank,
    // although one belongs to company 1 and the other to company 3.
    if (client == 101) return Variant("BANK OF CHINA - SHANGHAI BRANCH - SWIFT BKCHCNBJ300");
    if (client == 102) return Variant("HSBC - HONG KONG MAIN OFFICE - SWIFT HSBCHKHHHKH");
    return Variant::null();
}

std::vector<OrderPlan> orderPlans() {
    // The position of a plan decides its order id, since ids are drawn from the sequence in this
    // order. Later code names orders 1, 2 and 6, invoice 3 and order item 1 by number, so a plan,
    // invoice or item inserted ahead of these would make those rows point to something else. New
    // orders go at the end.
    const std::vector<OrderPlan> plans = {
        {1, "CHINA - CONTRAFILE E ALCATRA - MAR/26", "VV-0012/26", "HX-26-0331", 101, Variant(101), Variant(101),
         2, 4, 2, 2, 2, Variant(501), 2.0, "G", Variant(301), 1, "C", "ED", Variant("VV-0001"), Variant(22),
         Variant(1), 4, moment(2026, 1, 15, 9, 12), Variant::null(), 2026, 10, 12,
         {{1, 54000, 7.85}, {2, 27000, 6.90}}, {1, 2},
         {{"001/26", "ATLANTICA STAR", "ATL2603118", 1, 1, day(2026, 3, 12), day(2026, 4, 20), 2,
           {{"AZLU 410233-5", {{1, 27000}}, true, day(2026, 3, 6)},
            {"AZLU 410871-2", {{1, 13500}, {2, 13500}}, true, day(2026, 3, 7)}}},
          {"002/26", "OCEANO AZUL II", "OAS2603250", 2, 1, day(2026, 3, 26), day(2026, 5, 2), 1,
           {{"OAZU 553012-9", {{1, 13500}, {2, 13500}}, false, Variant::null()}}}},
         "I"},
        {1, "HONG KONG - MIUDOS - FEV/26", "VV-0007/26", "PR-7781", 102, Variant(102), Variant::null(),
         3, 6, 2, 1, 2, Variant(501), 1.5, "G", Variant(301), 341, "C", "ED", Variant("VV-0002"), Variant(2),
         Variant(4), 2, moment(2026, 1, 8, 14, 40), moment(2026, 2, 27, 17, 5, 30), 2026, 6, 7,
         {{7, 24000, 2.95}, {8, 3000, 5.40}}, {1},
         {{"003/26", "ATLANTICA SPIRIT", "ATL2602077", 1, 1, day(2026, 2, 14), day(2026, 3, 25), 3,
           {{"AZLU 398120-4", {{7, 24000}, {8, 3000}}, true, day(2026, 2, 10)}}}},
         "I"},
        {1, "CHILE - DIANTEIRO DESOSSADO", "VV-0015/26", "ADP-0415", 103, Variant(103), Variant(103),
         4, 7, 3, 3, 2, Variant(503), 0.0, "S", Variant(302), 1, "C", "IE", Variant("VV-0003"), Variant(3),
         Variant(4), 3, moment(2026, 2, 3, 10, 5), Variant::null(), 2026, 14, 15,
         {{6, 27000, 5.05}}, {},
         {{"004/26", "CRUZEIRO DO PACIFICO", "OAS2604031", 0, 2, day(2026, 4, 3), day(2026, 4, 24), 1,
           {{"OAZU 560044-1", {{6, 27000}}, false, Variant::null()}}}},
         "P"},
        {1, "ARABIA SAUDITA - HALAL - SEM CONTRATO", "VV-0018/26", "", 104, Variant(104), Variant::null(),
         5, 8, 2, 1, 2, Variant(502), 3.0, "R", Variant::null(), 1, "S", "ED", Variant::null(), Variant(4),
         Variant(3), 5, moment(2026, 2, 20, 16, 30), Variant::null(), 2026, 16, 18,
         {{6, 26000, 5.10}}, {}, {}, ""},
        {1, "EGITO - CLIENTE BLOQUEADO", "VV-0021/26", "NV-118", 105, Variant(105), Variant::null(),
         6, 9, 2, 1, 2, Variant::null(), 0.0, "S", Variant::null(), 1, "S", "ED", Variant::null(), Variant(5),
         Variant(3), 5, moment(2026, 3, 1, 8, 45), Variant::null(), 2026, 18, 18,
         {{4, 25000, 4.20}}, {}, {}, ""},
        {3, "CHINA - COSTELA E PATINHO", "SA-031/26", "HX-26-0210", 101, Variant(101), Variant(101),
         2, 5, 1, 4, 2, Variant::null(), 0.0, "S", Variant(301), 237, "C", "IC", Variant::null(), Variant::null(),
         Variant::null(), 4, moment(2026, 2, 10, 11, 0), Variant::null(), 2026, 11, 13,
         {{10, 28000, 4.75}, {5, 20000, 6.30}}, {},
         {{"SA-0001", "OCEANO AZUL III", "OAS2603199", 2, 2, day(2026, 3, 19), day(2026, 4, 28), 2,
           {{"OAZU 571180-6", {{10, 28000}}, true, day(2026, 3, 13)},
            {"OAZU 571934-0", {{5, 20000}}, false, Variant::null()}}}},
         ""},
        {3, "HONG KONG - MUSCULO", "SA-034/26", "PR-7820", 102, Variant(102), Variant::null(),
         3, 6, 2, 1, 2, Variant::null(), 0.0, "S", Variant::null(), 237, "C", "ED", Variant::null(), Variant::null(),
         Variant(4), 2, moment(2026, 3, 5, 15, 20), Variant::null(), 2026, 15, 16,
         {{4, 25000, 4.35}}, {3},
         {{"SA-0002", "", "", 1, 2, Variant::null(), Variant::null(), 1, {}}},
         ""},
        {2, "RUSSIA - TRASEIRO RESFRIADO", "VR-0003/25", "", 103, Variant::null(), Variant::null(),
         7, 10, 3, 1, 3, Variant::null(), 0.0, "S", Variant::null(), 33, "S", "ED", Variant::null(), Variant::null(),
         Variant(4), 1, moment(2025, 12, 10, 9, 0), moment(2025, 12, 30, 18, 0), 2026, 2, 3,
         {{9, 19000, 6.80}}, {}, {}, ""},
    };
    return plans;
}

// The company-3 China order goes to the Chinese market, which asks for
// counter-marks within its maxima (1400 boxes, 27000 kg): besides its weight
// items it sells picanha by the box, and its counter-mark HX-C1 holds part of
// the short ribs (scheduled by production order 2) and of the picanha boxes.
void loadCounterMarkOrder(sql::Session& s) {
    // The sixth entry of orderPlans, which draws id 6 when the sequence starts at 1.
    const int64_t order = 6;
    s.execute("UPDATE QUELM_VEN.ORDEM_VENDA SET ID_DESTINO_ABATE = 1 WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA",
              {{"ID_ORDEM_VENDA", Variant::int64(order)}});
    // Kept because the counter-mark below refers to this item. It is drawn after the items of all
    // the planned orders, so it does not disturb their numbers.
    const int64_t boxes = nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_ITEM");
    // Unit "U" makes the quantity 800 boxes and the price 126.00 a box, where the items written by
    // loadItems use "P" with kilograms and a price per kilogram.
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_ITEM",
              {{"ID_ORDEM_VENDA_ITEM", boxes}, {"ID_ORDEM_VENDA", order}, {"SEQUENCIAL_PRODUTO", 3},
               {"TIPO_UNIDADE", "U"}, {"QUANTIDADE", 800.0}, {"VALOR_UNITARIO", 126.0}, {"VALOR_FRETE", 0.0},
               {"RESUMIDO", "0"}});
    // The item id came from a sequence inside loadItems and was not kept, so it is found again by
    // order and product. Product 10 occurs once in this order, which makes the first row the right
    // one.
    std::unique_ptr<sql::Statement> ribs = s.prepare(
        "SELECT ID_ORDEM_VENDA_ITEM FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA "
        "AND SEQUENCIAL_PRODUTO = 10");
    ribs->bind("ID_ORDEM_VENDA", Variant::int64(order));
    ribs->execute();
    // Without the short ribs there is nothing to schedule, so the counter-mark and the production
    // order are left out; the box item and the market set above remain.
    if (!ribs->next()) return;
    const Variant ribsItem = ribs->value(0);
    const int64_t mark = nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_CONTRA_MARCA");
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_CONTRA_MARCA",
              {{"ID_ORDEM_VENDA_CONTRA_MARCA", mark}, {"ID_ORDEM_VENDA", order}, {"CONTRA_MARCA", "HX-C1"},
               {"QUANTIDADE_MAXIMA_VOLUME", 1400}, {"QUANTIDADE_MAXIMA_PESO", 27000.0}});
    // Held in a variable because two rows need it: the counter-mark item here and the production
    // order item at the end, which points back to it.
    const int64_t scheduled = nextValue(s, "QUELM_VEN.SQ_OV_CONTRA_MARCA_ITEM");
    // Half of the 28000 kg ordered, so part of the item stays outside any counter-mark.
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM",
              {{"ID_OV_CONTRA_MARCA_ITEM", scheduled}, {"ID_ORDEM_VENDA_CONTRA_MARCA", mark},
               {"ID_ORDEM_VENDA_ITEM", ribsItem}, {"QUANTIDADE", 14000.0}});
    // The quantity is in the unit of the order item it refers to: 300 of the 800 boxes, not
    // kilograms.
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM",
              {{"ID_OV_CONTRA_MARCA_ITEM", nextValue(s, "QUELM_VEN.SQ_OV_CONTRA_MARCA_ITEM")},
               {"ID_ORDEM_VENDA_CONTRA_MARCA", mark}, {"ID_ORDEM_VENDA_ITEM", Variant::int64(boxes)},
               {"QUANTIDADE", 300.0}});
    // These ids are fixed numbers and not drawn from a sequence. Production order 1 with its items
    // 1 and 2 belongs to the first order and is written after this function returns, so this one
    // takes 2 and its item takes 3.
    insertRow(s, "QUELM_PCP.TABELA_PCP", {{"ID_TABELA_PCP", 2}, {"ID_ORDEM_VENDA", order}, {"DATA", day(2026, 3, 2)},
                                          {"CODIGO_EMPRESA", 3}});
    // Plans the same 14000 kg that the counter-mark item holds; the two quantities should be
    // changed together.
    insertRow(s, "QUELM_PCP.ITEM_TABELA_PCP",
              {{"ID_ITEM_TABELA_PCP", 3}, {"ID_TABELA_PCP", 2}, {"ID_ORDEM_VENDA", order}, {"SEQUENCIAL_PRODUTO", 10},
               {"ID_OV_CONTRA_MARCA_ITEM", Variant::int64(scheduled)}, {"QUANTIDADE_PRODUZIR", 14000.0}});
}

// Writes the proformas before any order exists and returns their ids by number, so that
// loadExportOrders can link both sides. The ids of proformas and items are counted here from 1,
// which relies on the tables being empty.
std::map<std::string, int64_t> loadProformas(sql::Session& s) {
    std::map<std::string, int64_t> ids;
    int64_t nextId = 1, nextItem = 1;
    for (const ProformaPlan& p : proformaPlans()) {
        const int64_t id = nextId++;
        ids[p.number] = id;
        insertRow(s, "QUELM_VEN.PROFORMA",
                  {{"ID_PROFORMA", id}, {"NUMERO_PROFORMA", p.number}, {"CODIGO_EMPRESA", p.company},
                   {"CODIGO_ENTIDADE", p.entity}, {"CODIGO_IMPORTADOR", p.client},
                   {"CUSTOMERS_NUMBER", std::string("PO-") + p.number}, {"DATA_EMISSAO", p.issued},
                   {"PAIS_DESTINO", p.country}, {"PORTO_DESTINO", p.port}, {"PORTO_ORIGEM", 1},
                   {"CODIGO_MOEDA", p.currency}, {"ID_FORMA_PAGAMENTO_EXPORTACAO", p.paymentForm},
                   {"ID_INCOTERMS", p.incoterms}, {"SITUACAO", "V"}, {"REGULARIZADO", "S"},
                   {"PRE_PAGAMENTO", "P"}});
        // Proformas are kept in tonnes: 54000 kg at 7.85 a kilogram become a weight of 54 and a
        // value of 7850. The product number also serves as the technical sheet number, which holds
        // as long as the proformas use products 1 to 8.
        for (const Item& item : p.items) {
            insertRow(s, "QUELM_VEN.PROFORMA_ITEM",
                      {{"ID_PROFORMA_ITEM", nextItem++}, {"ID_PROFORMA", id},
                       {"SEQUENCIAL_PRODUTO", item.product}, {"ID_FICHA_TECNICA", item.product},
                       {"TIPO_UNIDADE", "P"}, {"VALOR", item.pricePerKilogram * 1000},
                       {"PESO_LIQUIDO", item.kilograms / 1000}});
        }
        for (int company : p.productionCompanies) {
            insertRow(s, "QUELM_VEN.PROFORMA_LINHA_PRODUCAO", {{"ID_PROFORMA", id}, {"CODIGO_EMPRESA", company}});
        }
    }
    return ids;
}

void loadItems(sql::Session& s, int64_t order, const OrderPlan& plan, bool fob) {
    for (const Item& item : plan.items) {
        insertRow(s, "QUELM_VEN.ORDEM_VENDA_ITEM",
                  {{"ID_ORDEM_VENDA_ITEM", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_ITEM")},
                   {"ID_ORDEM_VENDA", order},
                   {"SEQUENCIAL_PRODUTO", item.product},
                   {"TIPO_UNIDADE", "P"},
                   {"QUANTIDADE", item.kilograms},
                   {"VALOR_UNITARIO", item.pricePerKilogram},
                   {"VALOR_UNITARIO_FOB", fob ? Variant(item.pricePerKilogram - 0.12) : Variant::null()},
                   {"VALOR_FRETE", fob ? Variant(0.12) : Variant(0.0)},
                   {"RESUMIDO", "0"},
                   {"EMBALAGEM_PRIMARIA", "VACUO INDIVIDUAL"},
                   {"EMBALAGEM_SECUNDARIA", "CAIXA DE PAPELAO"},
                   {"ETIQUETA_INTERNA", "BILINGUE"},
                   {"ETIQUETA_EXTERNA", "PADRAO EXPORTACAO"},
                   {"VALIDADE", "24 MONTHS"},
                   {"PESO_PADRAO", 20.0},
                   {"ID_FICHA_TECNICA", item.product <= 8 ? Variant(item.product) : Variant::null()},
                   {"SIF_DIPOA", "SIF 1234"}});
    }
}

// The production companies of the order and the volume each one makes:
// the first company takes the whole volume unless a second one shares the
// first product.
void loadProduction(sql::Session& s, int64_t order, const OrderPlan& plan) {
    // Each company is listed, whether or not it receives volume below.
    for (int company : plan.productionCompanies) {
        insertRow(s, "QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO",
                  {{"ID_ORDEM_VENDA_LINHA_PRODUCAO", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO")},
                   {"ID_ORDEM_VENDA", order}, {"CODIGO_EMPRESA", company}});
    }
    // The code below reads the first company, so an order without any has to stop here.
    if (plan.productionCompanies.empty()) return;
    for (size_t i = 0; i < plan.items.size(); ++i) {
        const Item& item = plan.items[i];
        // Only the first item is divided, and only when there is a second company to take a part.
        const bool shared = i == 0 && plan.productionCompanies.size() > 1;
        // The second company's part is a fixed 20000 kg, so a shared first item must weigh more
        // than that. In the first order the 54000 kg of product 1 split into 34000 for company 1
        // and 20000 for company 2, while the 27000 kg of product 2 go to company 1 whole.
        const double first = shared ? item.kilograms - 20000 : item.kilograms;
        insertRow(s, "QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO",
                  {{"ID_ITEM_DISTRIBUICAO_PRODUCAO", nextValue(s, "QUELM_VEN.SQ_ITEM_DISTRIBUICAO_PRODUCAO")},
                   {"ID_ORDEM_VENDA", order}, {"SEQUENCIAL_PRODUTO", item.product}, {"QUANTIDADE", first},
                   {"CODIGO_EMPRESA", plan.productionCompanies[0]}});
        if (shared) {
            insertRow(s, "QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO",
                      {{"ID_ITEM_DISTRIBUICAO_PRODUCAO", nextValue(s, "QUELM_VEN.SQ_ITEM_DISTRIBUICAO_PRODUCAO")},
                       {"ID_ORDEM_VENDA", order}, {"SEQUENCIAL_PRODUTO", item.product}, {"QUANTIDADE", 20000.0},
                       {"CODIGO_EMPRESA", plan.productionCompanies[1]}});
        }
    }
}

// Lets a container product repeat the price agreed in its order, so the plans state each price
// once. If a product were listed twice, the first item would count.
double priceOf(const OrderPlan& plan, int product) {
    for (const Item& item : plan.items) {
        if (item.product == product) return item.pricePerKilogram;
    }
    return 0;
}

// The containers released for expedition name their sales orders once the
// shipments wrote them (loadShipments).
void loadInvoices(sql::Session& s, int64_t order, const OrderPlan& plan, Variant proformaId, bool fob) {
    // Handles one invoice at a time, from its own row to its containers and their products,
    // because each level needs the id drawn for the level above.
    for (const InvoicePlan& invoicePlan : plan.invoices) {
        const int64_t invoice = nextValue(s, "QUELM_VEN.SQ_INVOICE");
        insertRow(s, "QUELM_VEN.INVOICE",
                  {{"ID_INVOICE", invoice}, {"NUMERO_INVOICE", invoicePlan.number}, {"ID_ORDEM_VENDA", order},
                   {"NUMERO_RESERVA", invoicePlan.booking}, {"NOME_NAVIO", invoicePlan.ship},
                   {"DEAD_LINE_CARGA", invoicePlan.departure.isNull() ? Variant::null()
                                                                      : daysAfter(invoicePlan.departure, -3)},
                   {"DATA_EXPECTATIVA_SAIDA", invoicePlan.departure},
                   {"DATA_EXPECTATIVA_CHEGADA", invoicePlan.arrival},
                   {"MODO_TRANSPORTE", "M"}, {"ID_COMPANHIA_TRANSPORTE", invoicePlan.shippingLine ? Variant(invoicePlan.shippingLine) : Variant::null()},
                   {"PORTO_ORIGEM", invoicePlan.originPort}, {"PORTO_DESTINO", plan.port},
                   {"CODIGO_EMPRESA_FATURAMENTO", plan.company}, {"PERCENTUAL_COMISSAO", plan.commission},
                   {"TIPO_COMISSAO", plan.commissionType}, {"CODIGO_AGENTE", plan.agent},
                   {"CODIGO_DESPACHANTE", plan.forwarder}, {"ID_SITUACAO_INVOICE", invoicePlan.situation}});
        // The link row reuses the invoice id as its own id. That stays unique because an invoice
        // is linked to at most one proforma, the one of its order.
        if (!proformaId.isNull()) {
            insertRow(s, "QUELM_VEN.PROFORMA_INVOICE",
                      {{"ID_PROFORMA_INVOICE", invoice}, {"ID_PROFORMA", proformaId}, {"ID_INVOICE", invoice}});
        }
        for (const ContainerPlan& c : invoicePlan.containers) {
            const int64_t container = nextValue(s, "QUELM_VEN.SQ_CONTAINER");
            // The released flag decides a whole group of columns: seals, exchange rate, release
            // date and user, and state are filled for a released container and Null for the
            // others. Seal numbers are built from the container id, so container 1 gets ML-880001
            // and SIF-4411. A loading day of 6 March gives a release on 4 March.
            insertRow(s, "QUELM_VEN.CONTAINER",
                      {{"ID_CONTAINER", container}, {"ID_INVOICE", invoice}, {"NUMERO_CONTAINER", c.number},
                       {"DATA_CARREGAMENTO", c.loadingDay},
                       {"LACRE", c.released ? Variant("ML-" + std::to_string(880000 + container)) : Variant::null()},
                       {"LACRE_SIF", c.released ? Variant("SIF-" + std::to_string(4410 + container)) : Variant::null()},
                       {"CAMBIO", c.released ? "N" : "M"}, {"DATA_TAXA_CAMBIO", c.loadingDay},
                       {"VALOR_TAXA_CAMBIO", c.released ? Variant(5.4317) : Variant::null()},
                       {"DATA_LIBERACAO_EXPEDICAO", c.released ? daysAfter(c.loadingDay, -2) : Variant::null()},
                       {"USUARIO_LIBERACAO_EXPEDICAO", c.released ? Variant(kDemoUserAdmin) : Variant::null()},
                       {"VALOR_FRETE", 2850.0}, {"TIPO_ESTUFAGEM", "L"},
                       {"SEQUENCIAL_TRANSPORTADORA", plan.company == 3 ? 2 : 1},
                       {"PLACA_VEICULO", plan.company == 3 ? "CGR2B35" : "BRV4A21"},
                       {"SD_RE_DIFERENTE_INVOICE", 0},
                       {"SITUACAO", c.released ? Variant("F") : Variant::null()},
                       {"MARCA", plan.company == 3 ? "SERRA AZUL" : "VALE VERDE"},
                       {"EXPORTACAO_INDIRETA", 0}});
            // Starts again at 1 in each container, so it numbers the products within one container
            // only.
            int sequence = 1;
            for (const auto& [product, kilograms] : c.products) {
                const double price = priceOf(plan, product);
                // The price is split between goods and freight in the same way as in loadItems,
                // and the two must stay equal for the container to agree with its order. A
                // released container counts as shipped in full: the shipped quantity and weight
                // both equal the planned kilograms.
                insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
                          {{"ID_CONTAINER_PRODUTO", nextValue(s, "QUELM_VEN.SQ_CONTAINER_PRODUTO")},
                           {"ID_CONTAINER", container}, {"CODIGO_EMPRESA", plan.company},
                           {"SEQUENCIA_EMBARQUE", sequence++}, {"SEQUENCIAL_PRODUTO", product},
                           {"TIPO_UNIDADE", "P"}, {"QUANTIDADE", kilograms}, {"VALOR", price},
                           {"VALOR_UNITARIO_FOB", fob ? Variant(price - 0.12) : Variant::null()},
                           {"VALOR_FRETE", fob ? Variant(0.12) : Variant(0.0)},
                           {"QUANTIDADE_EXPEDIDO", c.released ? Variant(kilograms) : Variant::null()},
                           {"PESO_EXPEDIDO", c.released ? Variant(kilograms) : Variant::null()}});
            }
        }
    }
}

void loadQueueRows(sql::Session& s, int64_t order, const OrderPlan& plan) {
    if (std::string(plan.zozuStatus).empty()) return;
    // The row refers to the order by its id in CHAVE together with the table name. It is dated one
    // day after the order was created, so the first order, of 15 January, is queued on 16 January.
    insertRow(s, "QUELM_VEN.INTEGRACAO_ZOZU",
              {{"ID_INTEGRACAO_ZOZU", nextValue(s, "QUELM_VEN.SQ_INTEGRACAO_ZOZU")}, {"CHAVE", order},
               {"DATA_TRANSACAO", daysAfter(plan.created, 1)}, {"TABELA", "ORDEM_VENDA"}, {"TIPO_TRANSACAO", "I"},
               {"STATUS_INTEGRACAO", plan.zozuStatus}, {"CODIGO_EMPRESA", plan.company},
               {"USUARIO", kDemoUserAdmin}});
}

}  // namespace

// Writes proformas and exchange contracts first because the orders refer to both, then each order
// with its dependent rows, and last the extras that name orders, items and invoices by fixed
// numbers. Those numbers hold only if the sequences start at 1 and nothing has drawn from them
// before.
void loadExportOrders(sql::Session& s) {
    const std::map<std::string, int64_t> proformas = loadProformas(s);
    insertRow(s, "QUELM_FIN.CONTRATO_CAMBIO",
              {{"ID_CONTRATO_CAMBIO", 1}, {"NUMERO_CONTRATO", "000184422"}, {"CODIGO_BANCO", 1},
               {"CODIGO_EMPRESA", 1}, {"OPERACAO", "C"}, {"MOEDA", 2}, {"DATA_CONTRATO", day(2026, 1, 20)},
               {"VALOR_CONTRATO", 250000.0}, {"VALOR_CAMBIO", 5.4410}});
    insertRow(s, "QUELM_FIN.CONTRATO_CAMBIO",
              {{"ID_CONTRATO_CAMBIO", 2}, {"NUMERO_CONTRATO", "000190017"}, {"CODIGO_BANCO", 341},
               {"CODIGO_EMPRESA", 2}, {"OPERACAO", "E"}, {"MOEDA", 2}, {"DATA_CONTRATO", day(2026, 2, 2)},
               {"VALOR_CONTRATO", 120000.0}, {"VALOR_CAMBIO", 5.3975}});

    // The plans are taken in their listed order, which gives the orders the ids 1 to 8 that the
    // rest of the function counts on.
    for (const OrderPlan& plan : orderPlans()) {
        const int64_t order = nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA");
        // Only company 1 separates freight from the price; the flag is passed on so that order
        // items and container products follow the same rule.
        const bool fob = plan.company == 1;
        // The weeks move with the demo's present, and a moved week can fall in another year. Each
        // end of the range therefore keeps its own year, although the plan states just one.
        const YearWeek shipFrom = week(plan.shipYear, plan.shipWeekFrom);
        const YearWeek shipTo = week(plan.shipYear, plan.shipWeekTo);
        // An unknown proforma number makes at() throw, which ends the load and rolls everything
        // back instead of leaving an order without its link.
        Variant proformaId = plan.proforma.isNull() ? Variant::null()
                                                    : Variant::int64(proformas.at(plan.proforma.toString()));
        // Contract 1 becomes the preferred one for orders of company 1 with category C, which are
        // the first three. Orders 6 and 7 have that category too but belong to company 3, so
        // theirs stays Null.
        insertRow(s, "QUELM_VEN.ORDEM_VENDA",
                  {{"ID_ORDEM_VENDA", order}, {"CODIGO_EMPRESA", plan.company}, {"DESCRICAO", plan.description},
                   {"NUMERO_REFERENCIA_FRIGORIFICO", plan.meatPackerReference},
                   {"NUMERO_REFERENCIA_CLIENTE", plan.clientReference}, {"CODIGO_CLIENTE", plan.client},
                   {"CODIGO_CONSIGNATARIO", plan.consignee}, {"TIPO_CONSIGNATARIO", "N"},
                   {"CODIGO_NOTIFICADO", plan.notified}, {"PAIS_DESTINO", plan.country},
                   {"PORTO_DESTINO", plan.port}, {"ID_INCOTERMS", plan.incoterms},
                   {"SHIPPING_MARKS", "AS PER IMPORTER INSTRUCTIONS"},
                   {"ID_FORMA_PAGAMENTO_EXPORTACAO", plan.paymentForm}, {"CODIGO_MOEDA", plan.currency},
                   {"CODIGO_AGENTE", plan.agent}, {"PERCENTUAL_COMISSAO", plan.commission},
                   {"TIPO_COMISSAO", plan.commissionType}, {"CODIGO_DESPACHANTE", plan.forwarder},
                   {"CODIGO_BANCO", plan.bank}, {"VALOR_ADIANTAMENTO", 0.0},
                   {"BANCO_EXTERIOR", clientBankText(plan.client)},
                   {"ID_CONTRATO_CAMBIO_PREFERENCIA", plan.company == 1 && plan.category[0] == 'C'
                                                          ? Variant(1) : Variant::null()},
                   {"ID_DESTINO_ABATE", plan.destination},
                   {"VALIDITY", plan.company == 3 ? "2 YEARS" : "24 MONTHS FROM PRODUCTION DATE"},
                   {"TEMPERATURE", plan.company == 3 ? "-18 C" : "-18 C OR COLDER"},
                   {"PACKING", plan.company == 3 ? "CARTON BOXES 20 KG" : "CARTON BOXES, VACUUM PACKED"},
                   {"EXIGENCIA", plan.country == 5 ? "1" : "0"},
                   {"OBSERVACAO_EXIGENCIA", plan.country == 5 ? Variant("CERTIFICADO HALAL OBRIGATORIO EM TODOS OS EMBARQUES")
                                                              : Variant::null()},
                   {"USUARIO_CRIACAO", kDemoUserAdmin},
                   {"SHIP_ANO_INICIO", shipFrom.year}, {"SHIP_ANO_FINAL", shipTo.year},
                   {"SHIP_SEMANA_INICIO", shipFrom.week}, {"SHIP_SEMANA_FINAL", shipTo.week},
                   {"ID_PROFORMA", proformaId}, {"ID_IDIOMA", plan.language}, {"PRE_PAGAMENTO", "P"},
                   {"CATEGORIA", plan.category}, {"MARCA", plan.company == 3 ? "SERRA AZUL" : "VALE VERDE"},
                   {"TIPO_EXPORTACAO_ZOZU", plan.company == 1 ? "01" : "08"}, {"TIPO", plan.type},
                   {"CODIGO_COMPRADOR", plan.buyer}, {"DATA_CRIACAO", plan.created},
                   {"USUARIO_CONCLUSAO_EXPEDICAO", plan.closed.isNull() ? Variant::null() : Variant(kDemoUserAdmin)},
                   {"DATA_CONCLUSAO_EXPEDICAO", plan.closed},
                   {"SITUACAO_CONCLUSAO_EXPEDICAO", plan.closed.isNull() ? Variant::null() : Variant(1)}});
        // The proforma names its order once the order is there.
        if (!proformaId.isNull()) {
            // Order and proforma point to each other, so one side has to be filled in afterwards.
            // The proforma was inserted without an order, and the order already carries the
            // proforma's id.
            s.execute("UPDATE QUELM_VEN.PROFORMA SET ID_ORDEM_VENDA = :ID_ORDEM_VENDA WHERE ID_PROFORMA = :ID_PROFORMA",
                      {{"ID_ORDEM_VENDA", Variant::int64(order)}, {"ID_PROFORMA", proformaId}});
        }
        // These calls come after the order row because all of them write its id into their own
        // rows.
        loadItems(s, order, plan, fob);
        loadProduction(s, order, plan);
        loadInvoices(s, order, plan, proformaId, fob);
        loadQueueRows(s, order, plan);
    }

    // The first order carries a document to print and an attachment.
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_DOCUMENTO",
              {{"ID_ORDEM_VENDA_DOCUMENTO", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_DOCUMENTO")},
               {"ID_ORDEM_VENDA", 1}, {"ID_MODELO_DOCUMENTO", 1}});
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO",
              {{"ID_ORDEM_VENDA_DOCUMENTO_ANEXO", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_DOCUMENTO_ANEXO")},
               {"ID_ORDEM_VENDA", 1}, {"OBSERVACAO", "INSTRUCOES DE EMBARQUE DO IMPORTADOR"},
               {"NOME_ARQUIVO", "instrucoes_embarque.txt"},
               {"ANEXO", Variant::ansiString("SHIPPING INSTRUCTIONS\r\nCONSIGNEE: SHANGHAI HUAXIN FOOD IMPORT CO LTD\r\n")}});
    // Pictures attached to the first order: the master carton and its label.
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_ANEXO",
              {{"ID_ORDEM_VENDA_ANEXO", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_ANEXO")}, {"ID_ORDEM_VENDA", 1},
               {"DESCRICAO", "CAIXA MASTER"}, {"NOME_ARQUIVO", "caixa_master.jpg"},
               {"ARQUIVO", Variant::ansiString(std::string("\xff\xd8\xff\xe0\0\x10JFIF\0caixa master", 23))}});
    // A plain literal is enough here because the text holds no zero byte. The carton picture above
    // has two, so it needs its explicit length of 23; without it the content would end after the
    // first four bytes.
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_ANEXO",
              {{"ID_ORDEM_VENDA_ANEXO", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_ANEXO")}, {"ID_ORDEM_VENDA", 1},
               {"DESCRICAO", "ETIQUETA DA CAIXA"}, {"NOME_ARQUIVO", "etiqueta_caixa.BMP"},
               {"ARQUIVO", Variant::ansiString("BM etiqueta da caixa")}});
    // Counter-marks of the China order (its market asks for them).
    const int64_t mark = nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_CONTRA_MARCA");
    // Drawn before loadCounterMarkOrder runs, so HX-A takes the first counter-mark id and HX-C1
    // the second.
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_CONTRA_MARCA",
              {{"ID_ORDEM_VENDA_CONTRA_MARCA", mark}, {"ID_ORDEM_VENDA", 1}, {"CONTRA_MARCA", "HX-A"},
               {"QUANTIDADE_MAXIMA_VOLUME", 1400}, {"QUANTIDADE_MAXIMA_PESO", 27000.0}});
    // Order item 1 is the first item of the first order, product 1 with 54000 kg. Half of it,
    // 27000 kg, is assigned, which fills the counter-mark exactly to its maximum weight.
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM",
              {{"ID_OV_CONTRA_MARCA_ITEM", nextValue(s, "QUELM_VEN.SQ_OV_CONTRA_MARCA_ITEM")},
               {"ID_ORDEM_VENDA_CONTRA_MARCA", mark}, {"ID_ORDEM_VENDA_ITEM", 1}, {"QUANTIDADE", 27000.0}});
    // Has to wait until the loop has written all orders, since it changes order 6 and searches for
    // one of its items.
    loadCounterMarkOrder(s);
    // Production planning of the first order (its proforma can no longer change).
    insertRow(s, "QUELM_PCP.TABELA_PCP", {{"ID_TABELA_PCP", 1}, {"ID_ORDEM_VENDA", 1}, {"DATA", day(2026, 2, 23)},
                                          {"CODIGO_EMPRESA", 1}});
    // Plans the whole 54000 kg of the order item. The labelled boxes below refer to this row by
    // its fixed id 1, so the id and the product must match theirs.
    insertRow(s, "QUELM_PCP.ITEM_TABELA_PCP",
              {{"ID_ITEM_TABELA_PCP", 1}, {"ID_TABELA_PCP", 1}, {"ID_ORDEM_VENDA", 1}, {"SEQUENCIAL_PRODUTO", 1},
               {"QUANTIDADE_PRODUZIR", 54000.0}});
    // The second product is planned in full as well, but no boxes are labelled for it here.
    insertRow(s, "QUELM_PCP.ITEM_TABELA_PCP",
              {{"ID_ITEM_TABELA_PCP", 2}, {"ID_TABELA_PCP", 1}, {"ID_ORDEM_VENDA", 1}, {"SEQUENCIAL_PRODUTO", 2},
               {"QUANTIDADE_PRODUZIR", 27000.0}});
    // The striploin of the first order is in production: four boxes labelled.
    for (int box = 1; box <= 4; ++box)
        insertRow(s, "QUELM_PCP.LOTE_ENTRADA",
                  {{"ID_LOTE_ENTRADA", nextValue(s, "QUELM_PCP.SQ_LOTE_ENTRADA")}, {"ID_ORDEM_VENDA", 1},
                   {"ID_TABELA_PCP", 1}, {"ID_ITEM_TABELA_PCP", 1}, {"SEQUENCIAL_PRODUTO", 1}, {"PESO", 20.0},
                   {"QUANTIDADE", 1}, {"DATA_PRODUCAO", day(2026, 2, 24)},
                   {"NUMERO_CAIXA", "VV-" + std::to_string(box)}});
    // Invoice 3 is 003/26, the only invoice of order 2: the first order uses up invoice ids 1 and
    // 2. The discount has its own exchange rate and date, separate from the rate stored on the
    // container.
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_DESCONTO",
              {{"ID_ORDEM_VENDA_DESCONTO", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_DESCONTO")},
               {"ID_ORDEM_VENDA", 2}, {"ID_INVOICE", 3}, {"VALOR", 1200.0}, {"DATA_TAXA_CAMBIO", day(2026, 2, 27)},
               {"VALOR_TAXA_CAMBIO", 5.3890}, {"MOTIVO", "DIFERENCA DE PESO NA CHEGADA"}});
}

}  // namespace quelm::host::demo
