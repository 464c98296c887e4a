/*
 * Turns a layout into a printed certificate. The product check picks the edible or non-edible
 * plan, then callbacks for the start, the observation, each item and the footer are hung on a
 * FullPagePrint, whose run drives them. The callbacks share one FullPageCertificate, which carries
 * the form, the layout and the values read at the start.
 */
#include "printing/certificates/full_page_certificate.h"

#include "platform/core/text.h"
#include "quelm/certificate_form.h"
#include "printing/common/order_product_check.h"

namespace quelm::printing {
namespace {

// The memo, one blank and the current row's certificate observation, trimmed.
std::string observationOf(const FullPageCertificate& certificate) {
    const host::TF_CertificadoInspecao& form = certificate.form;
    const std::string memo = certificate.layout.memoTrimmed ? Trim(form.Memo1.text()) : form.Memo1.text();
    // The outer trim drops the joining blank when either part is empty: an empty memo and "X" give
    // "X".
    return Trim(memo + " " + form.Q_Relatorio.fieldByName("OBSERVACAO_CERTIFICADO").asString());
}

void printFooter(const FullPageCertificate& certificate, const FullPagePrint& print, FooterPlace place) {
    const FullPageCertificatePlan& plan = certificate.plan();
    // A copy, because moveFooter edits the positions for this one footer while the layout is
    // shared by later pages and prints.
    FullPageFooterPositions positions = plan.footer;
    if (certificate.layout.moveFooter) certificate.layout.moveFooter(positions, certificate.edible, place);
    FullPageFooterContext context{certificate, print, place};
    const FullPageCertificateLayout& layout = certificate.layout;
    // A footerDate function runs before context.date is assigned here, so it has to take the issue
    // date from context.certificate.
    context.date = layout.footerDate ? layout.footerDate(context) : certificate.issueDate;
    LayoutPosition at;
    at.C = plan.page.columnBase;
    printLayout(certificate.form.RDprint1, fullPageFooterTable(positions, certificate.layout), context, at);
    printLayout(certificate.form.RDprint1, fullPageDateLineTable(plan.dateLine), context, at);
}

}  // namespace

void PrintFullPageCertificate(host::TF_CertificadoInspecao& form, const FullPageCertificateLayout& layout) {
    const int64_t order = form.Q_Relatorio.fieldByName("SEQUENCIAL_PEDIDO").asLargeInt();
    const bool edible = CheckOrderProducts(order);
    if (layout.setUpReport) layout.setUpReport(form.RDprint1);

    FullPageCertificate certificate{form, layout, edible};
    FullPagePrint print(form, certificate.plan().page);
    // The callbacks hold references to locals and to the layout, which is sound because run
    // finishes before this function returns.
    print.onStart = [&certificate](FullPagePrint&) { readNamedValues(certificate); };
    print.observationText = [&certificate](const FullPagePrint&) { return observationOf(certificate); };
    print.beforeItem = [&layout](FullPagePrint& p) { UpdateEntryBatchesOfItem(p.form, layout.entryBatchTags); };
    print.footer = [&certificate](FullPagePrint& p, FooterPlace place) { printFooter(certificate, p, place); };
    print.run();
}

}  // namespace quelm::printing
