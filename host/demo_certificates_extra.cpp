// Demo shipment for the compact sanitary certificates: one truck of the first
// company with two customers in different cities, thirteen product lines
// (edible and not edible), so that a compact certificate of the load list
// runs over two pages and prints "DIVERSOS" for consignee and destination.
#include <vector>

#include "host/demo_rows.h"
#include "host/demo_shipment_rows.h"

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
    insertTruckLoadList(s, {kLoadList, 1, moment(2026, 3, 5, 5, 45), "MSX3E10", "MSX3E11", "LC-78001"});
    const Order orders[] = {
        {9101, 201, 130001, "TRANSPORTAR A -18 GRAUS", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {9102, 203, 130002, "", {11, 12, 3}},
    };
    int loadingOrder = 0;
    int64_t id = 910000;
    for (const Order& order : orders) {
        const InvoicedOrder invoiced{.number = order.number,
                                     .company = 1,
                                     .client = order.client,
                                     .loadList = kLoadList,
                                     .loadingOrder = ++loadingOrder,
                                     .certificateNote = order.note,
                                     .invoiceNumber = order.invoiceNumber,
                                     .issued = day(2026, 3, 5),
                                     .brand = "VALE VERDE"};
        insertInvoicedOrder(s, invoiced);
        for (int product : order.products) {
            insertInvoicedLine(s, invoiced,
                               {product, 2, 19.5 + product * 0.25, day(2026, 2, 26), day(2028, 2, 26)}, id);
        }
    }
}

}  // namespace quelm::host::demo
