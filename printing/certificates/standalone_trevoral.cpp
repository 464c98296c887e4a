// The trevoral standalone documents printed from the standalone certificate
// form TF_CertificadoInspecaoAvulsa on RDprint1: the animal-product transit
// guide (ImprimeGuiaTransitoAvulsoTrevoral) and the sanitary certificate
// (ImprimeCertificadoSanitarioAvulsoTrevoral). Every header datum is what
// the user typed into the form's edits; the product lines are the rows of
// Q_Certificado_Avulsa, read in the dataset's order and left at its end.
//
// Both run on the short-body page flow: item lines from a first line with
// the page totals of weight and volume, a line of asterisks closing them,
// the observation in lines of 126 characters whose last line and the free
// lines of the observation area below it are completed with "X", and on
// every page the footer block with the typed data, the page totals and the
// date line of today. The certificate breaks its pages with "CONTINUA...";
// the guide without a marker.
//
// The dataset's rows group identical lines typed twice: each item line
// shows its group's PESO_TOTAL and VOLUME_TOTAL (PESO and VOLUME for a
// single line), and the page totals add them up, so no typed line is lost.
// An observation that finds the observation area already full (the items
// and the asterisk line took it) begins on the next page instead of being
// left out. Neither routine runs SQL of its own, writes to the form or
// touches a table.
#include <functional>
#include <string>

#include "foundation/fixed_width_text.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "printing/certificates/short_body_print.h"
#include "printing/common/filled_observation.h"
#include "printing/common/layout_table.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"
#include "quelm/standalone_certificate_form.h"

namespace quelm::printing {
namespace {

constexpr int kSliceWidth = 126;
constexpr int kBody = 64;
constexpr int kDateLine = 16;  // the date line's style, which the asterisk line shares

// What the standalone tables read: the form and the flow's page totals.
struct StandaloneDocument {
    const TF_CertificadoInspecaoAvulsa& form;
    const ShortBodyPrint* flow = nullptr;

    std::string row(const char* column) const { return form.Q_Certificado_Avulsa.fieldByName(column).asString(); }
    double number(const char* column) const { return form.Q_Certificado_Avulsa.fieldByName(column).asFloat(); }
};

using D = const StandaloneDocument&;
using StandaloneTable = LayoutTable<StandaloneDocument>;

std::string grades(D d) { return d.form.Edit10.text() + " " + d.form.Edit11.text(); }
std::string sealAndOrigin(D d) { return d.form.Edit6.text() + " / " + d.form.Edit14.text(); }

struct StandaloneLayout {
    int firstLine;
    int itemLines;         // item lines a page from the first line
    int observationLines;  // observation and filler lines a page from the first line
    const StandaloneTable* itemLine;
    const StandaloneTable* footer;
    int asteriskColumn;
    int asteriskCount;
    int observationColumn;
    // "CONTINUA..." at this column when a page breaks: on the line of the
    // last item printed, or below the body on a page without an item line;
    // 0: no marker.
    int markerColumn;
    // Whether the items are closed (a page break when full, the asterisk line).
    std::function<bool(const ShortBodyPrint&, const TF_CertificadoInspecaoAvulsa&)> closing;
    // Observacao, built from the form.
    std::function<std::string(const TF_CertificadoInspecaoAvulsa&)> observation;
    // Whether the observation still has a line to print.
    std::function<bool(const FilledObservation&)> observationLeft;
};

void printStandalone(TF_CertificadoInspecaoAvulsa& form, const StandaloneLayout& layout) {
    dotmatrix::TextReport& report = form.RDprint1;
    StandaloneDocument document{form};

    ShortBodyHooks hooks;
    hooks.item = [&](const ShortBodyPrint& flow) {
        printLayout(report, *layout.itemLine, document, LayoutPosition{.L = flow.line});
    };
    hooks.asterisks = [&](const ShortBodyPrint& flow) {
        queueLayoutText(report, flow.line, layout.asteriskColumn, foundation::ReplicaChar('*', layout.asteriskCount),
                        kDateLine);
    };
    hooks.observation = [&](const ShortBodyPrint& flow, const std::string& line) {
        queueLayoutText(report, flow.line, layout.observationColumn, line, kBody);
    };
    hooks.footer = [&](const ShortBodyPrint&, bool) { printLayout(report, *layout.footer, document); };
    hooks.marker = [&](const ShortBodyPrint&, int line) {
        if (layout.markerColumn > 0) queueLayoutText(report, line, layout.markerColumn, "CONTINUA...", kBody);
    };
    hooks.weightColumn = "PESO_TOTAL";
    hooks.quantityColumn = "VOLUME_TOTAL";
    hooks.observationLines = layout.observationLines;

    ShortBodyPrint flow(report, form.Q_Certificado_Avulsa, layout.firstLine, layout.itemLines, std::move(hooks));
    document.flow = &flow;
    FilledObservation observation(layout.observation(form), kSliceWidth, 'X');
    flow.printItems();
    flow.closeItems(layout.closing(flow, form));
    flow.fillObservation([&] { return layout.observationLeft(observation); },
                         [&] { return observation.takeLine(form); });
    flow.finish();
}

// ---- The transit guide ---------------------------------------------------------

const StandaloneTable& guideItemLine() {
    static const StandaloneTable table = {
        {fromL(), atColumn(5), kBody, [](D d) { return d.row("DESCRICAO"); }},
        {fromL(), atColumn(76), kBody, [](D d) { return formatWeight(d.number("PESO_TOTAL"), 15); }},
        {fromL(), atColumn(96), kBody, [](D d) { return formatQuantity(d.number("VOLUME_TOTAL"), 9); }},
        {fromL(), atColumn(115), kBody, [](D d) { return d.row("NATUREZA"); }},
    };
    return table;
}

const StandaloneTable& guideFooter() {
    static const StandaloneTable table = {
        {atLine(27), atColumn(18), kBody, [](D d) { return d.form.Edit8.text(); }},
        {atLine(27), atColumn(58), kBody, [](D d) { return d.form.Edit9.text(); }},
        {atLine(27), atColumn(122), kBody, grades},
        {atLine(27), atColumn(76), kBody, [](D d) { return formatWeight(d.flow->pageWeight, 15); }},
        {atLine(27), atColumn(96), kBody, [](D d) { return formatQuantity(d.flow->pageQuantity, 9); }},
        {atLine(29), atColumn(28), kBody, [](D d) { return d.form.Edit12.text(); }},
        {atLine(29), atColumn(84), kBody, [](D d) { return d.form.Edit13.text(); }},
        {atLine(31), atColumn(28), kBody, [](D) { return std::string("CARIMBO OFICIAL"); }},
        {atLine(31), atColumn(84), kBody, [](D d) { return d.form.Edit2.text(); }},
        {atLine(32), atColumn(35), kBody, [](D d) { return d.form.Edit14.text(); }},
        {atLine(32), atColumn(86), kBody, [](D d) { return d.form.Edit15.text(); }},
        {atLine(34), atColumn(33), kBody, [](D d) { return d.form.Edit3.text(); }},
        {atLine(34), atColumn(84), kBody, [](D d) { return d.form.Edit4.text(); }},
        {atLine(35), atColumn(35), kBody, [](D d) { return d.form.Edit5.text(); }},
        {atLine(35), atColumn(84), kBody, sealAndOrigin},
        {atLine(37), atColumn(74), kBody, [](D d) { return d.form.Edit7.text(); }},
        {atLine(39), atColumn(72), kBody, [](D d) { return d.form.Q_Empresa.fieldByName("DESCRICAO_CIDADE").asString(); }},
        {atLine(39), atColumn(98), kDateLine, [](D) { return dayText(Date()); }},
        {atLine(39), atColumn(110), kDateLine, [](D) { return monthName(Date()); }},
        {atLine(39), atColumn(128), kDateLine, [](D) { return yearText(Date(), 4); }},
    };
    return table;
}

// "OBS:" and the memo's text trimmed; empty when the memo holds nothing
// but blanks.
std::string guideObservation(const TF_CertificadoInspecaoAvulsa& form) {
    const std::string memo = Trim(form.Memo1.text());
    return memo.empty() ? std::string() : "OBS:" + memo;
}

const StandaloneLayout kGuide{
    .firstLine = 12,
    .itemLines = 15,
    .observationLines = 14,
    .itemLine = &guideItemLine(),
    .footer = &guideFooter(),
    .asteriskColumn = 5,
    .asteriskCount = 74,
    .observationColumn = 5,
    .markerColumn = 0,
    // Closed when the memo holds a line or the page has a free item line.
    .closing = [](const ShortBodyPrint& flow,
                  const TF_CertificadoInspecaoAvulsa& form) { return form.Memo1.lineCount() > 0 || !flow.bodyFull(); },
    .observation = guideObservation,
    .observationLeft = [](const FilledObservation& text) { return !text.text().empty(); },
};

// ---- The sanitary certificate --------------------------------------------------

const StandaloneTable& certificateItemLine() {
    static const StandaloneTable table = {
        {fromL(), atColumn(9), kBody, [](D d) { return d.row("DESCRICAO"); }},
        {fromL(), atColumn(76), kBody, [](D d) { return formatWeight(d.number("PESO_TOTAL"), 15); }},
        {fromL(), atColumn(97), kBody, [](D d) { return formatQuantity(d.number("VOLUME_TOTAL"), 10); }},
        {fromL(), atColumn(110), kBody, [](D d) { return d.row("NATUREZA"); }},
    };
    return table;
}

const StandaloneTable& certificateFooter() {
    static const StandaloneTable table = {
        {atLine(24), atColumn(22), kBody, [](D d) { return d.form.Edit8.text(); }},
        {atLine(24), atColumn(52), kBody, [](D d) { return d.form.Edit9.text(); }},
        {atLine(24), atColumn(76), kBody, [](D d) { return formatWeight(d.flow->pageWeight, 15); }},
        {atLine(24), atColumn(97), kBody, [](D d) { return formatQuantity(d.flow->pageQuantity, 10); }},
        {atLine(24), atColumn(116), kBody, grades},
        {atLine(26), atColumn(86), kBody, [](D d) { return d.form.Edit13.text(); }},
        {atLine(27), atColumn(86), kBody, [](D d) { return d.form.Edit2.text(); }},
        {atLine(28), atColumn(86), kBody, [](D d) { return d.form.Edit15.text(); }},
        {atLine(28), atColumn(36), kBody, [](D d) { return d.form.Edit14.text(); }},
        {atLine(29), atColumn(29), kBody, [](D d) { return d.form.Edit3.text(); }},
        {atLine(29), atColumn(86), kBody, [](D d) { return d.form.Edit4.text(); }},
        {atLine(30), atColumn(30), kBody, [](D d) { return d.form.Edit5.text(); }},
        {atLine(30), atColumn(86), kBody, sealAndOrigin},
        {atLine(31), atColumn(61), kBody, [](D d) { return d.form.Edit7.text(); }},
        {atLine(34), atColumn(76), kDateLine, [](D) { return dayText(Date()); }},
        {atLine(34), atColumn(86), kDateLine, [](D) { return monthName(Date()); }},
        {atLine(34), atColumn(126), kDateLine, [](D) { return yearText(Date(), 2); }},
    };
    return table;
}

const StandaloneLayout kCertificate{
    .firstLine = 11,
    .itemLines = 12,
    .observationLines = 12,
    .itemLine = &certificateItemLine(),
    .footer = &certificateFooter(),
    .asteriskColumn = 9,
    .asteriskCount = 73,
    .observationColumn = 9,
    .markerColumn = 124,
    .closing = [](const ShortBodyPrint&, const TF_CertificadoInspecaoAvulsa&) { return true; },
    .observation = [](const TF_CertificadoInspecaoAvulsa& form) { return Trim(form.Memo1.text()); },
    // A last single character is not printed on its own.
    .observationLeft = [](const FilledObservation& text) { return text.remains(); },
};

}  // namespace

void ImprimeGuiaTransitoAvulsoTrevoral(TF_CertificadoInspecaoAvulsa*& form) { printStandalone(*form, kGuide); }

void ImprimeCertificadoSanitarioAvulsoTrevoral(TF_CertificadoInspecaoAvulsa*& form) {
    printStandalone(*form, kCertificate);
}

}  // namespace quelm::printing
