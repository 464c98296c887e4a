#pragma once
// The lumiscar stationery, on which the lumiscar, lumiscarnorte and
// trevoral certificates print: item lines from line 11 (description at 9,
// weight at 76, quantity at 97, kind at 110), and on every page the footer
// block on lines 24 to 31 with the date line on 34. The plants differ in
// a few footer cells only, given as data (LumiscarFooter).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/datetime.h"
#include "printing/certificates/short_body_certificate.h"

namespace quelm::printing {

// The footer cells in which the plants differ.
struct LumiscarFooter {
    // The invoice number at (24, 22).
    std::function<std::string(const ShortBodyCertificate&)> invoice;
    // The column of the page's quantity total on line 24.
    int quantityColumn;
    // The sender at (26, 86) and the shipper at (28, 86).
    std::function<std::string(const ShortBodyCertificate&)> sender;
    std::function<std::string(const ShortBodyCertificate&)> shipper;
    // The date of the date line.
    std::function<TDateTime(const ShortBodyCertificate&)> date;
};

// The item line at L.
const ShortBodyTable& lumiscarItemLine();
// The footer block and date line: invoice, edSerie, page totals, grades,
// sender, consignee ("DIVERSOS" when Diversos is set), shipper, transport
// and destination ("DIVERSOS" likewise) of the current row, seal time,
// seal number, copies as "00", and the date's day, month name and year
// (two digits).
ShortBodyTable lumiscarFooter(const LumiscarFooter& cells);

// The layout on the stationery with the plant's footer: RDprint2, twelve
// body lines from line 11, the item line, the asterisk line of 73 "*" at
// column 9 in style 16 when Memo1 has a line or the body has room
// (memoOrRoomCloses), the memo's slices at column 9 (memoSlices), the marker
// at column 124 on the last item's line. The plant sets its start rule and
// changes what differs.
ShortBodyLayout lumiscarLayout(const ShortBodyTable& footer);

// The items closed (asterisk line) when Memo1 has a line or the body has
// room left.
bool memoOrRoomCloses(const ShortBodyCertificate& certificate);
// Up to three observation slices of 126 characters of Memo1's text as typed,
// counted on its trimmed length (threeSlices).
std::vector<std::string> memoSlices(const ShortBodyCertificate& certificate);

// The rule of loads sent as "CORVEDA": when REMETENTE of the items' current
// row is exactly "CORVEDA", the sender becomes the legal name of company 3
// (read by a query of its own on "Data_Base", freed on every path; empty
// when there is no such company) and the shipper "FRIGORIFICO LUMISCAR
// LTDA", and true is returned; otherwise nothing changes and false is
// returned. Database errors propagate.
bool corvedaSenderAndShipper(ShortBodyCertificate& certificate);

}  // namespace quelm::printing
