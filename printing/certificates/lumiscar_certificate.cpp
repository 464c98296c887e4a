// The lumiscar sanitary certificate, on RDprint2: twelve body lines from
// line 11, up to three lines of the body observation box, the page totals,
// seal time and copies in every footer and the day of printing in the date
// line. A load sent as "CORVEDA" prints company 3's legal name as sender and
// "FRIGORIFICO LUMISCAR LTDA" as shipper.
#include "platform/core/datetime.h"
#include "printing/certificates/lumiscar_stationery.h"
#include "printing/certificates/short_body_certificate.h"
#include "quelm/certificate_form.h"
#include "printing/common/print_routines.h"

namespace quelm::printing {
namespace {

using C = const ShortBodyCertificate&;

const ShortBodyTable& footer() {
    static const ShortBodyTable table = lumiscarFooter({
        .invoice = [](C c) { return c.row("NOTAS"); },
        .quantityColumn = 97,
        .sender = [](C c) { return tickedElse(c, c.form.edtRemetente, c.sender); },
        .shipper = [](C c) { return tickedElse(c, c.form.edtEmbarcador, c.shipper); },
        .date = [](C) { return Date(); },
    });
    return table;
}

// The consignee of the first row (the typed one is not used); the sender
// and the shipper of the first row, or those of a load sent as "CORVEDA".
void startTexts(ShortBodyCertificate& c) {
    c.consignee = c.row("CONSIGNATARIO");
    if (corvedaSenderAndShipper(c)) return;
    c.sender = c.row("REMETENTE");
    c.shipper = c.row("EMBARCADOR");
}

const ShortBodyLayout& layout() {
    static const ShortBodyLayout layout = [] {
        ShortBodyLayout l = lumiscarLayout(footer());
        l.start = startTexts;
        return l;
    }();
    return layout;
}

}  // namespace

void ImprimeCertificadoSanitarioLumiscar(TF_CertificadoInspecao*& form) { printShortBodyCertificate(*form, layout()); }

}  // namespace quelm::printing
