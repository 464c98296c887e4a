#pragma once
// The page flow of the certificates printed on short pre-printed stationery:
// a body of a fixed number of lines from a first line, the item lines with
// the page totals of weight and quantity, a line of asterisks closing the
// items, the observation lines, and on every page the plant's footer block
// with its date line. A full body breaks the page: footer block, the
// "CONTINUA..." marker, a new page, the page totals back at 0.
//
// The flow prints on one report component over one items dataset and leaves
// what a page holds to the plant's hooks, so that it serves either
// certificate form. It writes nothing to the form itself.
//
// A print may hold several documents (one certificate per invoice): when
// the plant's hook says the current row starts another one, the document
// ends with its footer block and a new page, without the marker, and the
// page totals go back to 0.
//
// The body is full once the line counter reaches the line below it; a
// block that the plant prints after an item breaks the page itself when it
// runs on (breakPage), so that nothing is printed over the footer.
//
// Plants whose observation block fills the rest of the body give it an
// area of its own (observationLines from the first line) and print it with
// fillObservation: the text, then filler lines down to the end of the area.
// A text that finds the area already full begins on the next page, so that
// it is never left out.
//
// The marker of a page break stands on the plant's line (the line of the
// last item printed, or a line below it). Where that line of the page being
// closed holds the asterisk line or observation text, or where the last item
// stood on an earlier page (or no item was printed at all), the marker goes
// on the first line below the body instead, so that it never overprints
// those texts nor is lost off the page.
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace quelm::db {
class Dataset;
}
namespace quelm::dotmatrix {
class TextReport;
}

namespace quelm::printing {

class ShortBodyPrint;

// What the plant prints; each hook prints on the flow's report.
struct ShortBodyHooks {
    // The current items row at the flow's line.
    std::function<void(const ShortBodyPrint&)> item;
    // Called before each item, on its row, before the body-full check: the
    // plant ends the document there (endDocument) when the row starts
    // another one. Nothing when empty.
    std::function<void(ShortBodyPrint&)> beforeItem;
    // Called after each item line and its page totals, with the line counter
    // on the line below it and the items still on its row: lines the plant
    // prints under the item (an observation block). Nothing when empty.
    std::function<void(ShortBodyPrint&)> afterItemLine;
    // Called after each item, once the items have moved to the next row
    // (VerificaDiversos).
    std::function<void()> afterItem;
    // The asterisk line at the flow's line.
    std::function<void(const ShortBodyPrint&)> asterisks;
    // One observation slice, as it came from the text, made printable
    // (trimmed, line breaks removed).
    std::function<std::string(const std::string&)> cleanSlice;
    // A printable observation slice at the flow's line.
    std::function<void(const ShortBodyPrint&, const std::string&)> observation;
    // The footer block and date line of a page; finalFooter is true for the
    // footer that ends the certificate (not for one that ends a document).
    std::function<void(const ShortBodyPrint&, bool finalFooter)> footer;
    // "CONTINUA..." at the line given.
    std::function<void(const ShortBodyPrint&, int line)> marker;
    // The plant's marker line: the line of the last item plus this offset.
    int markerOffset = 0;
    // The marker on the line of the next body text instead (the line below
    // the last item or the block under it; below the body when it is full).
    bool markerOnNextLine = false;
    // The columns of the items that the page totals add up.
    const char* weightColumn = "PESO";
    const char* quantityColumn = "QUANTIDADE";
    // Lines of the observation area from the first line; 0: the whole body.
    int observationLines = 0;
};

class ShortBodyPrint {
public:
    // The body: bodyLines lines from firstLine on every page.
    ShortBodyPrint(dotmatrix::TextReport& report, db::Dataset& items, int firstLine, int bodyLines,
                   ShortBodyHooks hooks);

    dotmatrix::TextReport& report;
    db::Dataset& items;
    const int firstLine;
    const int bodyLines;

    int line;               // the line of the next body text
    int lastItemLine = 0;   // the line of the last item printed (set by items only)
    double pageWeight = 0;  // the weight and quantity columns summed over the items of the page
    double pageQuantity = 0;

    // Whether the body of the page is used up.
    bool bodyFull() const { return line - firstLine >= bodyLines; }
    // Whether the observation area of the page is used up.
    bool observationAreaFull() const;

    // From the first items row to the end: a page break first when the body
    // is full, the item, the page totals, the next row, the line counter,
    // the afterItem hook.
    void printItems();
    // When closing holds: a page break when the body is full, then the
    // asterisk line when the page has a body line in use.
    void closeItems(bool closing);
    // Each slice: a page break first when the body is full, the slice made
    // printable, printed, the line counter advanced.
    void printObservation(const std::vector<std::string>& slices);
    // The observation area filled: while textLeft() holds or the area has a
    // free line, a page break first when the area is full, then nextLine()
    // printed as it comes and the line counter advanced. A text left when
    // the area is already full goes on the next page; when none is left the
    // area stays as it is.
    void fillObservation(const std::function<bool()>& textLeft, const std::function<std::string()>& nextLine);
    // The footer that ends the certificate (no marker, no new page).
    void finish();
    // Footer block and date line, marker, line counter to the first line,
    // NovaPagina, page totals 0.
    void breakPage();
    // The end of a document within the print: footer block and date line,
    // line counter to the first line, NovaPagina, page totals 0; no marker.
    void endDocument();

private:
    int markerLine() const;
    void startPage();

    ShortBodyHooks hooks_;
    bool itemOnPage_ = false;
    std::set<int> closingLines_;  // lines of the page holding asterisks or observation
};

// Slices of width characters from the front of text until what remains is
// empty after trimming.
std::vector<std::string> slicesUntilBlank(const std::string& text, int width);
// Up to three slices of width characters of text: the first when length > 1,
// the second when length > width, the third when length > 2 * width;
// characters after the third slice are left out.
std::vector<std::string> threeSlices(const std::string& text, int length, int width);

}  // namespace quelm::printing
