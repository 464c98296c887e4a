// The lumiscar transit guide, a medium guide on RDprint2 over an item
// statement of its own (the certificate composition of the chosen orders,
// one group of lines per load): fifteen lines a page from line 12, the
// footer block on lines 27 to 39 of every page. The observation (a line of
// 126 asterisks, "Obs:" and the body observation) closes the item area of
// every full page it fits on, in lines of 126 characters, its last one
// completed with "X"; after the last item it follows the items and lines of
// "X" fill the page. Consignee, sender and shipper come from the form's
// edits when they are filled; a load sent as "CORVEDA" prints company 3 as
// sender and the lumiscar plant as shipper. The date is the one typed, else
// the day of printing. The form is only read.
#include <string>

#include "foundation/fixed_width_text.h"
#include "platform/core/text.h"
#include "platform/db/query.h"
#include "printing/common/composition_item_statement.h"
#include "printing/common/filled_observation.h"
#include "printing/common/form_state_on_failure.h"
#include "printing/common/lumiscar_parties.h"
#include "printing/common/print_routines.h"
#include "printing/transit_guides/lumiscar_guide_footer.h"
#include "printing/transit_guides/medium_guide.h"
#include "quelm/certificate_form.h"

namespace quelm::printing {
namespace {

constexpr int kObservationWidth = 126;

const MediumGuideTable& footer() {
    static const MediumGuideTable table =
        lumiscarGuideFooter({.transferEdits = true, .copiesAboveZero = true, .city = true});
    return table;
}

// The items: the load's composition statement, as one text, the only SQL
// of the dataset.
void RecarregaItensGuia(db::Query& items) {
    items.close();
    items.sql().clear();
    std::string statement;
    for (const std::string& line : compositionItemStatement(CompositionStatement::LumiscarGuide))
        statement += (statement.empty() ? "" : "\n") + line;
    items.sql().add(statement);
    items.open();
}

void startParties(MediumGuide& g) {
    g.consignee = typedConsignee(g.form, g.row("CONSIGNATARIO"));
    SenderAndShipper parties = typedSenderAndShipper(g.form, g.row("REMETENTE"), g.row("EMBARCADOR"));
    g.sender = std::move(parties.sender);
    g.shipper = std::move(parties.shipper);
}

// The observation of one print: the memo's text trimmed, the text still to
// print and the number of lines it takes.
class Observation {
public:
    explicit Observation(const host::TF_CertificadoInspecao& form)
        : memo_(Trim(form.Memo1.text())), text_(fullText()) {
        lines_ = memo_.empty() ? 0 : (Length(fullText()) + kObservationWidth - 1) / kObservationWidth;
    }

    // After an item: the whole observation when it exactly fills the rest
    // of the page's item area; then the text again from its start.
    void afterItem(MediumGuide& g) {
        if (lines_ == 0 || g.relativeLine() != g.layout.linesPerPage - lines_) return;
        while (text_.remains()) printLine(g);
        text_ = FilledObservation(fullText());
    }

    // After the last item: the asterisk line when there is no observation
    // and the page has an item and room.
    void closeItems(MediumGuide& g) const {
        if (!memo_.empty() || g.relativeLine() < 1 || g.bandFull()) return;
        g.printAt(5, foundation::ReplicaChar('*', 74), 16);
        ++g.line;
    }

    // What is left of the observation, then lines of "X" to the end of the
    // item area (an observation of at least two characters only).
    void fillPage(MediumGuide& g) {
        while (Length(memo_) >= 2 && !g.bandFull()) printLine(g);
    }

private:
    std::string fullText() const { return foundation::ReplicaChar('*', kObservationWidth) + "Obs:" + memo_; }

    void printLine(MediumGuide& g) {
        g.printAt(5, text_.takeLine(g.form), 64);
        ++g.line;
    }

    std::string memo_;
    FilledObservation text_;
    int lines_ = 0;
};

void printGuide(host::TF_CertificadoInspecao& form) {
    Observation observation(form);
    RecarregaItensGuia(form.Q_Relatorio);
    MediumGuideLayout layout = lumiscarGuideLayout(footer());
    layout.documentDate = DocumentDate::TypedElseToday;
    layout.steps = {
        .start = startParties,
        .afterItemLine = [&observation](MediumGuide& g) { observation.afterItem(g); },
        .closeItems = [&observation](MediumGuide& g) { observation.closeItems(g); },
        .observation = [&observation](MediumGuide& g) { observation.fillPage(g); },
    };
    printMediumGuide(form, layout);
}

}  // namespace

void ImprimeGuiaTransitoLumiscar(TF_CertificadoInspecao*& form) {
    printRestoringFormOnFailure(*form, [&form] { printGuide(*form); });
}

}  // namespace quelm::printing
