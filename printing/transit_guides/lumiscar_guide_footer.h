#pragma once
// The footer block of the lumiscar and trevoralbeef transit guides, on
// lines 27 to 39 of the pre-printed guide: invoices, series, the page's
// totals and the temperature on 27; boarding point and sender on 29;
// "CARIMBO OFICIAL" and the consignee on 31; origin establishment and
// shipper on 32; transport and destination on 34; seal time, seal and
// S.I.F. on 35; copies on 37; the date line on 39. The two plants differ in
// a few cells, given as data.
#include "printing/transit_guides/medium_guide.h"

namespace quelm::printing {

struct LumiscarGuideFooter {
    // With CheckBox2 ticked, the transfer edits in place of the boarding
    // point, sender, origin establishment and shipper.
    bool transferEdits;
    // The copies printed only when edVias is above 0 (else always).
    bool copiesAboveZero;
    // CIDADE of the current row at (39, 72).
    bool city;
};

// The block over the guide's state: NOTAS, the boarding point, the
// transport, destination and seal of the current row; the captured sender,
// consignee and shipper ("DIVERSOS" for consignee and destination when the
// form's Diversos is set); the document date's day, month name and year.
MediumGuideTable lumiscarGuideFooter(const LumiscarGuideFooter& cells);

// The page of both guides: fifteen lines from line 12; the item line
// (description at 5, weight at 76, quantity 9 wide at 96, kind at 115); the
// asterisk line of 74 at column 5; the footer given; the report's style
// left as the host set it. The plant sets its date, memo handling and steps.
MediumGuideLayout lumiscarGuideLayout(const MediumGuideTable& footer);

}  // namespace quelm::printing
