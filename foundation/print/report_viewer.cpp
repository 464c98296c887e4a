/*
 * Forwards the previewer model's notifications as control events and publishes its state as
 * read-only properties. The state stays in viewer_; the getters read it at each call, so nothing
 * here needs refreshing.
 */
#include "foundation/print/report_viewer.h"

#include <cmath>

namespace quelm::foundation {

ReportViewer::ReportViewer(Component* owner, std::string name) : ui::Control(owner, std::move(name)) {
    // The event member is read when the model notifies, so a form may assign or clear it at any
    // time after construction.
    viewer_.onPageChange = [this] { fire(onPageChange, this); };
    viewer_.onStatusChange = [this] { fire(onStatusChange, this); };
}

std::string ReportViewer::zoomSettingName() const {
    switch (viewer_.zoomSetting()) {
        case report::ZoomSetting::PageWidth: return "PageWidth";
        case report::ZoomSetting::WholePage: return "WholePage";
        case report::ZoomSetting::Percentage: break;
    }
    // Reached through the break above for Percentage, and for a value outside the enumeration.
    return "Percentage";
}

// Rounds to the nearest whole percent: a scale of 0.667 gives 67, where a plain cast would give
// 66.
int ReportViewer::zoomInEffect() const { return static_cast<int>(std::lround(viewer_.zoom() * 100)); }

const ui::PropertyTable& ReportViewer::classProperties() {
    using ui::readOnlyProperty;
    // Built once, on the first call, and shared by all viewers; it links to Control's table
    // instead of copying its entries.
    static const ui::PropertyTable table(&ui::Control::classProperties(), {
        readOnlyProperty<ReportViewer>("AbsolutePageNo", &ReportViewer::absolutePageNo),
        readOnlyProperty<ReportViewer>("PageCount", &ReportViewer::pageCount),
        readOnlyProperty<ReportViewer>("Status", &ReportViewer::status),
        readOnlyProperty<ReportViewer>("ZoomSetting", &ReportViewer::zoomSettingName),
        readOnlyProperty<ReportViewer>("ZoomPercentage", &ReportViewer::zoomPercentage),
        readOnlyProperty<ReportViewer>("Zoom", &ReportViewer::zoomInEffect),
        readOnlyProperty<ReportViewer>("VerticalPosition", &ReportViewer::verticalPosition),
        readOnlyProperty<ReportViewer>("HorizontalPosition", &ReportViewer::horizontalPosition),
        readOnlyProperty<ReportViewer>("Generations", &ReportViewer::generationCount),
    });
    return table;
}

}  // namespace quelm::foundation
