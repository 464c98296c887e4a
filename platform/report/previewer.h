#pragma once
// Previewer: the model of a report viewer on screen. It holds the generated
// pages, the page shown, the zoom and the scroll box over the page; a window
// draws currentPageImage() and moves the scroll box, tests drive it directly.
//
// Pixel sizes are screen pixels; zoom 100 % shows the page at its real size
// on a 96 pixels per inch screen. Around the page is a dead space of 30
// pixels.
#include <string>

#include "platform/core/event.h"
#include "platform/report/document.h"
#include "platform/report/page_image.h"
#include "platform/report/print_settings.h"
#include "platform/report/report.h"

namespace quelm::report {

enum class ZoomSetting { PageWidth, WholePage, Percentage };

class Previewer {
public:
    static constexpr int kDeadSpace = 30;

    Previewer();

    // Takes the report (not owned; it must outlive its showing), generates
    // all its pages and shows the first. Errors of the generation propagate
    // and leave the previewer empty.
    void setReport(Report* report);
    Report* report() const { return report_; }
    // Generates the report's pages again (handlers run again); the page
    // shown stays when it still exists, else the last page is shown.
    void regenerate();
    // Shows pages generated elsewhere (no report attached).
    void setDocument(Document document);
    const Document& document() const { return document_; }
    // How many times the report's pages have been generated.
    int generationCount() const { return generations_; }

    int pageCount() const { return document_.pageCount(); }
    // The page shown, 1-based; 0 when there are no pages.
    int absolutePageNo() const { return page_; }
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    // Shows page n, kept within the first and the last page.
    void gotoPage(int n);

    ZoomSetting zoomSetting() const { return zoomSetting_; }
    void setZoomSetting(ZoomSetting setting);
    int zoomPercentage() const { return zoomPercentage_; }
    // Sets the percentage and the setting Percentage; raises quelm::Exception
    // unless 1..1000.
    void setZoomPercentage(int percentage);
    // The scale in effect (1.0 = 100 %), from the setting and the client size.
    double zoom() const;

    // The visible part of the viewer, in pixels (default 979 by 600).
    void setClientSize(int width, int height);
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }

    // The scroll box: ranges are the page at the zoom plus the dead space on
    // both sides; positions stay within 0 and range minus client size.
    int verticalRange() const;
    int horizontalRange() const;
    int verticalPosition() const { return vertical_; }
    int horizontalPosition() const { return horizontal_; }
    void setVerticalPosition(int position);
    void setHorizontalPosition(int position);
    int lineIncrement() const { return 8; }

    // "Página n de m", or "" without pages.
    std::string status() const;

    // The page shown, drawn at the zoom; raises quelm::Exception without pages.
    PageImage currentPageImage() const;

    // Prints every page (printDocument) / writes them to a PDF file (writePdf).
    void print(const PrintSettings& settings = printSettings()) const;
    void printToPdf(const std::string& path) const;

    Event<> onPageChange;
    Event<> onStatusChange;

private:
    void showPage(int n);
    void clampScroll();
    void notifyStatus();

    Report* report_ = nullptr;
    Document document_;
    int generations_ = 0;
    int page_ = 0;
    ZoomSetting zoomSetting_ = ZoomSetting::PageWidth;
    int zoomPercentage_ = 100;
    int clientWidth_ = 979;
    int clientHeight_ = 600;
    int vertical_ = 0;
    int horizontal_ = 0;
    std::string lastStatus_;
};

}  // namespace quelm::report
