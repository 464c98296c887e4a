// Demo shipments for the large and medium transit guides: load list 9151
// carries one order of goods that are not edible (hides and tallow) with a
// long certificate observation; load list 9152 carries two orders of the ten
// edible cuts, so that a large guide of the load list runs over two pages.
#include <vector>

#include "host/demo_rows.h"
#include "host/demo_shipment_rows.h"

namespace quelm::host::demo {

namespace {

void insertLoadList(sql::Session& s, int loadList, const char* plate, const char* seal) {
    insertTruckLoadList(s, {loadList, 1, moment(2026, 3, 9, 7, 15), plate, "QAZ7H22", seal});
}

// Three boxes of each product.
void insertOrders(sql::Session& s, const std::vector<TruckOrder>& orders, int64_t& id) {
    insertTruckOrders(s, 1, "VALE VERDE", day(2026, 3, 9), orders, {3, 18.0, 0.5, day(2026, 3, 1), day(2028, 3, 1)},
                      id);
}

}  // namespace

void loadLargeGuides(sql::Session& s) {
    int64_t id = 915000;
    insertLoadList(s, 9151, "QAZ7H21", "LC-91510");
    insertOrders(s,
                 {{9151, 9151, 201, 140001,
                   "PRODUTO NAO COMESTIVEL DESTINADO A INDUSTRIA. TRANSPORTAR EM VEICULO LIMPO E SEPARADO DE "
                   "PRODUTOS COMESTIVEIS, COM LACRE INTACTO ATE O DESTINO FINAL.",
                   {11, 12}}},
                 id);
    insertLoadList(s, 9152, "QAZ7H31", "LC-91520");
    const std::vector<int> cuts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    insertOrders(s,
                 {{9152, 9152, 201, 140002, "MANTER CONGELADO A -18 GRAUS", cuts},
                  {9153, 9152, 203, 140003, "", cuts}},
                 id);
}

}  // namespace quelm::host::demo
