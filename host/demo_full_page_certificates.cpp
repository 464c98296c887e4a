// Demo shipments for the full-page sanitary certificates (and the large
// transit guides on the same page flow), all of the first company:
//  - load list 9201: orders 9201 and 9202, edible goods in nineteen product
//    lines, so that a full-page certificate runs over two pages; order 9201
//    carries an observation of two lines, printed at the foot of the body of
//    the first page and again on the last one;
//  - load list 9202: order 9203 with goods that are not edible, printed on
//    the plants' non-edible plan.
#include <vector>

#include "host/demo_rows.h"
#include "host/demo_shipment_rows.h"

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
        insertTruckLoadList(s, {load.number, 1, moment(2026, 3, 9, 7, 15), load.vehicle, load.trailer, load.seal});
    }
    const Order orders[] = {
        {9201, 9201, 201, 150001, kTwoLineNote, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {9202, 9201, 203, 150002, kTwoLineNote, {1, 2, 3, 4, 5, 6, 7, 8}},
        {9203, 9202, 201, 150003, "MATERIAL NAO COMESTIVEL", {11, 12}},
    };
    int loadingOrder = 0;
    int64_t id = 920000;
    for (const Order& order : orders) {
        const InvoicedOrder invoiced{.number = order.number,
                                     .company = 1,
                                     .client = order.client,
                                     .loadList = order.loadList,
                                     .loadingOrder = ++loadingOrder,
                                     .certificateNote = order.note,
                                     .invoiceNumber = order.invoiceNumber,
                                     .issued = day(2026, 3, 9),
                                     .brand = "VALE VERDE"};
        insertInvoicedOrder(s, invoiced);
        for (int product : order.products) {
            insertInvoicedLine(s, invoiced, {product, 2, 18.5 + product * 0.5, day(2026, 3, 2), day(2028, 3, 2)},
                               id);
        }
    }
}

}  // namespace quelm::host::demo
