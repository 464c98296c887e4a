/*
 * Models a page viewer: it holds a generated document, the current page, the zoom and the scroll
 * position. Page changes go through showPage(), which announces them, and changes of zoom, client
 * size or position end in clampScroll(). The status event fires only when the status text differs
 * from the last one announced. Images, printing and PDF output all use the pages already held, so
 * they do not run the report again.
 */
#include "platform/report/previewer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/exceptions.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/report_engine.h"

namespace quelm::report {

namespace {
constexpr double kPixelsPerPoint = 96.0 / 72.0;
}

Previewer::Previewer() = default;

void Previewer::setReport(Report* report) {
    report_ = report;
    document_ = Document();
    page_ = 0;
    if (report_) {
        regenerate();
    } else {
        notifyStatus();
    }
}

void Previewer::regenerate() {
    if (!report_) throw Exception("The previewer has no report");
    // Kept to return to the same page: with page 7 shown and 5 pages generated, page 5 is shown.
    const int shown = page_;
    Document generated;
    try {
        generated = generateDocument(*report_);
    } catch (...) {
        // The old pages are dropped and the status announced before the error goes on, so that a
        // window does not keep showing them.
        document_ = Document();
        page_ = 0;
        notifyStatus();
        throw;
    }
    ++generations_;
    document_ = std::move(generated);
    // Resetting to 0 makes showPage() see a change even when the number stays the same, so the
    // scroll returns to the top and onPageChange fires for the new content.
    page_ = 0;
    showPage(shown == 0 ? 1 : std::min(shown, pageCount()));
    // Needed when no pages came out: showPage() then returns early, and the status may have become
    // empty.
    notifyStatus();
}

void Previewer::setDocument(Document document) {
    // With the report detached, a later regenerate() raises instead of replacing these pages.
    report_ = nullptr;
    document_ = std::move(document);
    page_ = 0;
    showPage(1);
    notifyStatus();
}

void Previewer::showPage(int n) {
    // Zero pages are handled apart because std::clamp requires its lower bound not to exceed the
    // upper one.
    const int target = pageCount() == 0 ? 0 : std::clamp(n, 1, pageCount());
    if (target == page_) return;
    page_ = target;
    vertical_ = 0;
    clampScroll();
    fire(onPageChange);
    notifyStatus();
}

void Previewer::firstPage() { showPage(1); }
void Previewer::priorPage() { showPage(page_ - 1); }
void Previewer::nextPage() { showPage(page_ + 1); }
void Previewer::lastPage() { showPage(pageCount()); }
void Previewer::gotoPage(int n) { showPage(n); }

void Previewer::setZoomSetting(ZoomSetting setting) {
    zoomSetting_ = setting;
    clampScroll();
}

void Previewer::setZoomPercentage(int percentage) {
    if (percentage < 1 || percentage > 1000) {
        throw Exception("Zoom of " + std::to_string(percentage) + "% out of range");
    }
    zoomPercentage_ = percentage;
    zoomSetting_ = ZoomSetting::Percentage;
    clampScroll();
}

double Previewer::zoom() const {
    const double pageWidth = (document_.pageWidth > 0 ? document_.pageWidth : 595.28) * kPixelsPerPoint;
    const double pageHeight = (document_.pageHeight > 0 ? document_.pageHeight : 841.89) * kPixelsPerPoint;
    // The dead space is taken off both sides. The default client width of 979 leaves 919 pixels,
    // which over an A4 width of 793.7 gives a zoom of about 1.158.
    const double byWidth = std::max(1.0, clientWidth_ - 2.0 * kDeadSpace) / pageWidth;
    const double byHeight = std::max(1.0, clientHeight_ - 2.0 * kDeadSpace) / pageHeight;
    switch (zoomSetting_) {
        case ZoomSetting::PageWidth: return byWidth;
        case ZoomSetting::WholePage: return std::min(byWidth, byHeight);
        case ZoomSetting::Percentage: return zoomPercentage_ / 100.0;
    }
    return 1.0;
}

void Previewer::setClientSize(int width, int height) {
    clientWidth_ = std::max(1, width);
    clientHeight_ = std::max(1, height);
    clampScroll();
}

int Previewer::verticalRange() const {
    return static_cast<int>(std::lround(document_.pageHeight * kPixelsPerPoint * zoom())) + 2 * kDeadSpace;
}

int Previewer::horizontalRange() const {
    return static_cast<int>(std::lround(document_.pageWidth * kPixelsPerPoint * zoom())) + 2 * kDeadSpace;
}

void Previewer::setVerticalPosition(int position) {
    vertical_ = position;
    clampScroll();
}

void Previewer::setHorizontalPosition(int position) {
    horizontal_ = position;
    clampScroll();
}

void Previewer::clampScroll() {
    // A page smaller than the client gets 0 as its only position. A4 at zoom 1.158 has a vertical
    // range of 1300 + 60 = 1360, so a client height of 600 allows 0 to 760.
    vertical_ = std::clamp(vertical_, 0, std::max(0, verticalRange() - clientHeight_));
    horizontal_ = std::clamp(horizontal_, 0, std::max(0, horizontalRange() - clientWidth_));
}

std::string Previewer::status() const {
    if (page_ == 0) return "";
    return "Página " + std::to_string(page_) + " de " + std::to_string(pageCount());
}

void Previewer::notifyStatus() {
    const std::string now = status();
    if (now == lastStatus_) return;
    // Stored before firing, so a handler that gets back here with the same text does not fire the
    // event again.
    lastStatus_ = now;
    fire(onStatusChange);
}

PageImage Previewer::currentPageImage() const {
    if (page_ == 0) throw Exception("There is no page to show");
    // page_ counts from 1, renderPageImage() from 0.
    return renderPageImage(document_, page_ - 1, zoom());
}

void Previewer::print(const PrintSettings& settings) const { printDocument(document_, settings); }

void Previewer::printToPdf(const std::string& path) const { writePdf(document_, path); }

}  // namespace quelm::report
