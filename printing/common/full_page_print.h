#pragma once
// The page flow of the full-page documents (the full-page sanitary
// certificates and the large transit guides): a body of a fixed number of
// lines per page filled with item lines, an observation block at the foot of
// the body, crossing-out filler lines on the free body lines of the last page,
// and a footer block (with its date line) at the end of every page.
//
// Quantities of one print, under the names the layouts use:
//   P  firstLine of the plan: the first body line of every page;
//   A  bodyLines of the plan: the body is lines P to P+A-1;
//   L  line: the line of the next item, observation or filler line;
//   K  itemCount: items printed over the whole print (never reset);
//   N  observationLines: lines of the observation block (0 to 8);
//   U  lastFillerLine: the last body line above the observation block.
//
// The flow, run():
//  1. Q_Relatorio to its first row; onStart; the observation text from the
//     first row, N and U from its length (N = 0 and U = P for a text longer
//     than the block holds).
//  2. For every items row: K + 1; beforeItem; when K + N > A and the body is
//     full (L = P + A) the page breaks (footer of place ItemBreak, L = P,
//     NovaPagina, page totals 0); the item line at L; the row's QUANTIDADE
//     and PESO into the page totals; the next row, L + 1, VerificaDiversos;
//     right after item K = A - N, the observation lines from L while text
//     remains and U < L < P + A.
//  3. When the block was not printed under the last item (K differs from
//     A - N), the observation text is built again from the current (last)
//     row; N and U keep their values, unless the print's lastBlock rule is
//     WholeOnOnePage (below).
//  4. Closing the body, while text remains or L < P + A: when the body is
//     full the page breaks (place ClosingBreak); a filler line at L while
//     L <= U; an observation line (an empty one once the text is used up)
//     while U < L < P + A.
//  5. The footer of place End.
//
// The closing loop always ends: after a page break in step 4 the observation
// block of the new page takes N lines, or as many as the rest of the text
// needs when that is more (up to the whole body), so every further page
// prints part of the text. With a text that fits its block (the usual case)
// this is exactly the block of N lines.
//
// Under the rule LastBlock::WholeOnOnePage the block of the last page takes
// as many lines as the rebuilt text needs (never fewer than N, never more
// than the body), U moves up to match, and when the items of the page have
// already passed the line above the block (L > U + 1) while text remains, the
// page breaks first (place ClosingBreak): the block is then printed whole on
// one page, under filler lines, instead of right under the last item.
//
// The flow prints on the form's RDprint1 (opened by the host) in the plan's
// style, through ImpF; positions the component refuses are dropped by it.
#include <functional>
#include <string>

namespace quelm::host {
class TF_CertificadoInspecao;
}

namespace quelm::printing {

// Columns of the texts of an item line, counted from the column base C.
struct FullPageItemColumns {
    int description = 8;
    int weight = 80;
    int quantity = 103;
    int packing = 122;
};

// The geometry of one page plan.
struct FullPagePlan {
    int firstLine = 16;   // P
    int bodyLines = 18;   // A
    int columnBase = 0;   // C, added to every column of the plan
    FullPageItemColumns items;
    int weightWidth = 15;       // PESO as ",0.000" right-aligned in this width
    int quantityWidth = 10;     // QUANTIDADE as ",0.00" right-aligned in this width
    int observationColumn = 8;  // from C: observation and filler lines
    int observationWidth = 120; // characters per observation line; a filler line's length
    int maxObservationLines = 8;
    char fillerCharacter = 'x';
    int style = 64;

    // P + A: the first line below the body.
    int bodyEnd() const { return firstLine + bodyLines; }
};

// Where a footer block is printed.
enum class FooterPlace {
    ItemBreak,     // page break before an item (the current row opens the next page)
    ClosingBreak,  // page break while closing the body (the current row is the last)
    End,           // end of the print (the current row is the last)
};

// Where the observation block of the last page goes (step 3).
enum class LastBlock {
    // N and U as the first row's text set them; lines the block cannot take
    // follow right under the last item and on further pages.
    FollowsTheItems,
    // Sized to the rebuilt text and printed whole on one page (the page
    // breaks first when its items leave the block no room).
    WholeOnOnePage,
};

class FullPagePrint {
public:
    // The flow over the form's Q_Relatorio and RDprint1. The form outlives it.
    FullPagePrint(host::TF_CertificadoInspecao& form, const FullPagePlan& plan);

    host::TF_CertificadoInspecao& form;
    const FullPagePlan plan;

    // ---- What the layout adds -------------------------------------------
    // The observation text built from the current items row (step 1, and
    // step 3 from the last row). Empty hook: no observation.
    std::function<std::string(const FullPagePrint&)> observationText;
    // Called once Q_Relatorio stands on its first row, before the
    // observation text is built. Optional.
    std::function<void(FullPagePrint&)> onStart;
    // Called for every items row after K is counted and before the page
    // break test (the entry-batch update of the certificates). Optional.
    std::function<void(FullPagePrint&)> beforeItem;
    // Prints the item line of the current row at L. Empty hook: the plan's
    // four texts (description, weight, quantity, packing).
    std::function<void(FullPagePrint&)> itemLine;
    // Prints the footer block and the date line of the current page with the
    // page totals. Required.
    std::function<void(FullPagePrint&, FooterPlace)> footer;
    // The rule for the last page's observation block.
    LastBlock lastBlock = LastBlock::FollowsTheItems;

    // ---- State of the print ---------------------------------------------
    int line;                 // L
    int itemCount = 0;        // K
    int observationLines = 0; // N
    int lastFillerLine;       // U
    std::string observation;  // the text still to print
    double pageWeight = 0;    // PESO of the items on the current page
    double pageQuantity = 0;  // QUANTIDADE of the items on the current page

    // Runs the whole flow (steps 1 to 5). Database and dataset errors
    // propagate; what was queued and run before stays.
    void run();

    // The block size of an observation text: lines of observationWidth
    // characters (line breaks count), 0 for an empty text and for a text
    // longer than maxObservationLines lines.
    int blockLinesFor(const std::string& text) const;
    // Lines of observationWidth characters the text needs, without limit.
    int linesNeededFor(const std::string& text) const;

    // ---- Pieces of the flow (the hooks may use them) ----------------------
    // Queues text at (atLine, C + column) in the plan's style.
    void printAt(int atLine, int column, const std::string& text);
    // The plan's item line of the current row at L.
    void printPlanItemLine();
    // The next observationWidth characters of the text, trimmed and with
    // their line breaks made blanks, at L; L + 1.
    void printObservationLine();
    // observationWidth filler characters at L; L + 1.
    void printFillerLine();
    // Footer of the place, L = P, NovaPagina, page totals 0.
    void breakPage(FooterPlace place);

private:
    bool bodyFull() const { return line >= plan.bodyEnd(); }
    // Lines of a block for the rest of the text: N, or more when the rest
    // needs more, never beyond the body.
    int blockForTheRest() const;
    void takeObservation(std::string text);
    void printItems();
    void keepLastBlockWhole();
    void closeBody();
};

}  // namespace quelm::printing
