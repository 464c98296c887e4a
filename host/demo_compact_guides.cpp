// Demo shipment for the compact transit guides: one truck of the third
// company (which prints the full guide footers: it does not print its own
// data on the certificate) with one customer, twelve product lines and an
// order note for the certificate, so that every compact guide of the load
// list breaks its page, and the guides that add the order's note to the body
// observation have one to add. Load list 9101 (demo_certificates_extra.cpp)
// serves the first company, whose guides print the shorter company footer.
#include "host/demo_rows.h"
#include "host/demo_shipment_rows.h"

namespace quelm::host::demo {

void loadCompactGuides(sql::Session& s) {
    constexpr int kLoadList = 9301;
    insertTruckLoadList(s, {kLoadList, 3, moment(2026, 3, 9, 4, 15), "QAZ7K21", "QAZ7K22", "LC-93010"});
    const InvoicedOrder order{.number = 9301,
                              .company = 3,
                              .client = 202,
                              .loadList = kLoadList,
                              .loadingOrder = 1,
                              .certificateNote = "CARGA LACRADA NA ORIGEM",
                              .invoiceNumber = 160001,
                              .issued = day(2026, 3, 9),
                              .brand = "SERRA AZUL"};
    insertInvoicedOrder(s, order);
    int64_t id = 930000;
    for (int product = 1; product <= 12; ++product) {
        const int boxes = 1 + product % 3;
        insertInvoicedLine(s, order, {product, boxes, 18.0 + product * 0.5, day(2026, 3, 1), day(2028, 3, 1)}, id);
    }
}

}  // namespace quelm::host::demo
