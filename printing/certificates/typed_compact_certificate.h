#pragma once
// The compact certificates whose consignee, sender, shipper and issue date
// the user may type on the form (kestrova, zfy): a fixed item area and a
// footer at fixed lines, as data run by the compact page flow.
namespace quelm::host {
class TF_CertificadoInspecao;
}

namespace quelm::printing {

struct TextPlace {
    int line;    // absolute page line
    int column;  // from the column base (0)
};

struct TypedCompactLayout {
    const char* programTag;  // of the product check
    int firstLine;
    int linesPerPage;
    int consigneeLimit;  // characters kept of the consignee; 0: all
    // Item line columns: description, weight, quantity, packing species.
    int itemColumns[4];
    int observationColumn;
    int observationWidth;  // also of the filler lines
    int footerLeadAdvance;  // lines the footer adds to the counter before its first row
    // The footer, in printing order.
    TextPlace notes, series, weight, quantity, grades, boardingPoint, sender, brand, consignee, origin, shipper,
        transport, destination, sealTime, sealNumber, copies, day, month, year;
};

// Prints the certificate of the layout on the form (see the routines'
// contract in printing/common/print_routines.h).
void PrintTypedCompactCertificate(host::TF_CertificadoInspecao& form, const TypedCompactLayout& layout);

}  // namespace quelm::printing
