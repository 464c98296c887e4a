// Demo shipments for the full-page sanitary certificates (and the large
// transit guides on the same page flow), all of the first company:
//  - load list 9201: orders 9201 and 9202, edible goods in nineteen product
//    lines, so that a full-page certificate runs over two pages; order 9201
//    carries an observation of two lines, printed at the foot of the body of
//    the first page and again on the last one;
//  - load list 9202: order 9203 with goods that are not edible, printed on
//    the plants' non-edible plan.
#include "host/demo_rows.h"
#include "host/demo_shipment_rows.h"

namespace quelm::host::demo {
namespace {

constexpr const char* kTwoLineNote =
    "PRODUTO DESTINADO A EXPORTACAO. MANTER A TEMPERATURA DE -18 GRAUS OU INFERIOR DURANTE TODO O TRANSPORTE E "
    "ARMAZENAGEM, SEM ROMPIMENTO DO LACRE.";

}  // namespace

void loadFullPageCertificates(sql::Session& s) {
    const Variant departure = moment(2026, 3, 9, 7, 15);
    insertTruckLoadList(s, {9201, 1, departure, "MSX4F20", "MSX4F21", "LC-92001"});
    insertTruckLoadList(s, {9202, 1, departure, "MSX4F30", nullptr, "LC-92002"});
    int64_t id = 920000;
    insertTruckOrders(s, 1, "VALE VERDE", day(2026, 3, 9),
                      {{9201, 9201, 201, 150001, kTwoLineNote, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                       {9202, 9201, 203, 150002, kTwoLineNote, {1, 2, 3, 4, 5, 6, 7, 8}},
                       {9203, 9202, 201, 150003, "MATERIAL NAO COMESTIVEL", {11, 12}}},
                      {2, 18.5, 0.5, day(2026, 3, 2), day(2028, 3, 2)}, id);  // two boxes of each
}

}  // namespace quelm::host::demo
