// Demo shipment for the compact sanitary certificates: one truck of the first
// company with two customers in different cities, thirteen product lines
// (edible and not edible), so that a compact certificate of the load list
// runs over two pages and prints "DIVERSOS" for consignee and destination.
#include "host/demo_rows.h"
#include "host/demo_shipment_rows.h"

namespace quelm::host::demo {

void loadCertificateExtras(sql::Session& s) {
    constexpr int kLoadList = 9101;
    insertTruckLoadList(s, {kLoadList, 1, moment(2026, 3, 5, 5, 45), "MSX3E10", "MSX3E11", "LC-78001"});
    int64_t id = 910000;
    insertTruckOrders(s, 1, "VALE VERDE", day(2026, 3, 5),
                      {{9101, kLoadList, 201, 130001, "TRANSPORTAR A -18 GRAUS", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                       {9102, kLoadList, 203, 130002, "", {11, 12, 3}}},
                      {2, 19.5, 0.25, day(2026, 2, 26), day(2028, 2, 26)}, id);  // two boxes of each
}

}  // namespace quelm::host::demo
