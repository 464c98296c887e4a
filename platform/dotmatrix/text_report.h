#pragma once
// The dot-matrix text report component: a report is a grid of lines and
// columns on which texts are queued at a line and a column with a style,
// page after page. The print routines see it under the names they use
// (`ImpF`, `Imp`, `NovaPagina`, `TamanhoQteLinhas`, ...); the host opens the
// report before a print routine runs and closes it afterwards, then renders
// the queued pages (text_grid.h, escp_output.h, pdf_preview.h).
//
// Errors of the operations are not exceptions: the component reports their
// text to its error event `OnError` and goes on. Without a handler, a refused
// position stays silent and a report that is not open is shown in an error
// message box (error_message_box.h).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/dotmatrix/print_style.h"
#include "platform/dotmatrix/report_page.h"

namespace quelm::dotmatrix {

class TextReport : public Component {
public:
    // The colour value that stands for the component's default colour.
    static constexpr std::uint32_t DefaultColor = 0x1FFFFFFF;
    // Accepted lines: 1 to LastLine (the line count of the form is not a bound).
    static constexpr int LastLine = 999;

    explicit TextReport(Component* owner = nullptr, std::string name = {});

    // Settings. Read when a text is queued (the column bound) and when a page
    // ends (the page keeps the settings it ends with). Values written by a
    // print routine stay until someone writes them again.
    int TamanhoQteLinhas = 66;                       // lines per page
    int TamanhoQteColunas = 80;                      // columns at the default pitch
    LinesPerInch TamanhoQteLPP = LinesPerInch::Seis;  // line spacing
    Pitch FonteTamanhoPadrao = Pitch::S10cpp;        // default pitch
    int FonteEstiloPadrao = 0;                       // default style value (empty)
    int NumerodeCopias = 1;                          // copies the printer output repeats

    // Raised when a page begins: by open for page 1 and by NovaPagina for
    // every further page, after the page has begun, so that texts the handler
    // queues land on the new page. Arguments: the component, the page number.
    Event<TextReport&, int> OnNewPage;
    // Receives the text of every error of the operations.
    Event<TextReport&, const std::string&> OnError;

    // Queues text at (line, column) in the style (print_style.h). Accepted
    // positions: line 1..999 and column 1..TamanhoQteColunas; the text may run
    // past the last column. Returns true when the text was queued. A refused
    // position queues nothing and reports
    // "Erro #09 - (POSIÇÃO INVÁLIDA) Linha %d, Coluna %d"; a report that is
    // not open queues nothing and reports
    // "Erro #06 - (IMP/IMPF) Relatório não foi aberto...". The colour is kept
    // with the text; DefaultColor stands for the default colour.
    bool ImpF(int line, int column, const std::string& text, int style, std::uint32_t colour = DefaultColor);
    // ImpF in the default style FonteEstiloPadrao.
    bool Imp(int line, int column, const std::string& text, std::uint32_t colour = DefaultColor);
    // Ends the current page and begins the next; raises OnNewPage and returns
    // the new page's number. When the report is not open: reports
    // "Erro #04 - (NOVA PÁGINA) Relatório não foi aberto..." and returns -1.
    int NovaPagina();

    // Opens the report: drops the pages of an earlier report, begins page 1
    // and raises OnNewPage for it.
    void open();
    // Closes the report: the current page ends with the settings of that
    // moment. The pages stay for the renderers until the next open. Closing a
    // report that is not open does nothing.
    void close();
    bool isOpen() const { return open_; }

    // The pages since the last open, in order; while the report is open the
    // last one is the page in progress. Valid until the next open.
    const std::vector<ReportPage>& pages() const { return pages_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // The settings of this moment, as a page would keep them.
    PageSettings currentSettings() const;

private:
    int beginPage();  // returns the new page's number
    void endPage();
    void reportError(const std::string& text, bool showWithoutHandler);

    bool open_ = false;
    std::vector<ReportPage> pages_;
};

// The name under which the print routines know the component.
using TRDprint = TextReport;

}  // namespace quelm::dotmatrix
