#pragma once
// ReportViewer: the report viewer control of the previewer forms. It holds
// the previewer model (pages, page shown, zoom, scroll box) and tells the
// form when the page shown or the status text changes. Nothing is drawn
// here; a renderer draws viewer().currentPageImage().
#include <string>

#include "platform/report/previewer.h"
#include "platform/ui/control.h"

namespace quelm::foundation {

class ReportViewer : public ui::Control {
public:
    explicit ReportViewer(Component* owner, std::string name = {});

    report::Previewer& viewer() { return viewer_; }
    const report::Previewer& viewer() const { return viewer_; }

    // The page shown changed (sender: the viewer).
    ui::NotifyEvent onPageChange;
    // The status text changed (sender: the viewer).
    ui::NotifyEvent onStatusChange;

    int absolutePageNo() const { return viewer_.absolutePageNo(); }
    int pageCount() const { return viewer_.pageCount(); }
    std::string status() const { return viewer_.status(); }
    // "PageWidth", "WholePage" or "Percentage".
    std::string zoomSettingName() const;
    int zoomPercentage() const { return viewer_.zoomPercentage(); }
    // The scale in effect, in percent (rounded).
    int zoomInEffect() const;
    int verticalPosition() const { return viewer_.verticalPosition(); }
    int horizontalPosition() const { return viewer_.horizontalPosition(); }
    int generationCount() const { return viewer_.generationCount(); }

    const ui::PropertyTable& properties() const override { return classProperties(); }
    // Control's properties plus AbsolutePageNo, PageCount, Status,
    // ZoomSetting, ZoomPercentage, Zoom (in effect), VerticalPosition,
    // HorizontalPosition and Generations, all read-only.
    static const ui::PropertyTable& classProperties();
    const char* kindName() const override { return "ReportViewer"; }
    // The viewer takes the focus (its keys scroll the page).
    bool isWindowed() const override { return true; }

private:
    report::Previewer viewer_;
};

}  // namespace quelm::foundation
