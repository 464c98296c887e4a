#pragma once
// Report: a banded report definition (page, bands, groups, data) that the
// engine (report_engine.h) turns into a Document of pages.
//
// The report does not own its row sources; they must outlive generation.
// Without a row source the detail band prints once.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/exceptions.h"
#include "platform/report/band.h"
#include "platform/report/page_setup.h"
#include "platform/report/row_source.h"

namespace quelm::report {

class Report {
public:
    explicit Report(std::string name = {});
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    std::string name;
    std::string title;  // document title (PDF metadata, previewer caption)
    PageSetup page;
    Unit unit = Unit::Millimetre;
    RowSource* rowSource = nullptr;
    // With no rows and printWhenEmpty false the document has no pages.
    bool printWhenEmpty = true;

    Band& titleBand() { return title_; }
    Band& pageHeader() { return pageHeader_; }
    Band& columnHeader() { return columnHeader_; }
    Band& detail() { return detail_; }
    Band& summary() { return summary_; }
    Band& pageFooter() { return pageFooter_; }

    // Adds a group inside the groups already added (the first is outermost).
    Group& addGroup(std::string name, std::string breakField);
    int groupCount() const { return static_cast<int>(groups_.size()); }
    Group& group(int index) { return *groups_.at(static_cast<size_t>(index)); }
    Group* findGroup(const std::string& name) const;

    // Called once when generation starts and once when it ends.
    Event<> beforePrint;
    Event<> afterPrint;

    // Every band in print order: title, page header, column header, group
    // headers (outermost first), detail, group footers (innermost first),
    // summary, page footer.
    std::vector<Band*> bands();
    Band* findBand(const std::string& name);
    // The item with this name in any band, region or sub-report; nullptr
    // when absent.
    ReportItem* findItem(const std::string& name);
    // The item with this name as its kind; raises quelm::Exception when it
    // is absent or of another kind.
    template <class T>
    T& item(const std::string& name) {
        ReportItem* found = findItem(name);
        if (!found) throw Exception("Report item '" + name + "' not found");
        T* typed = dynamic_cast<T*>(found);
        if (!typed) throw Exception("Report item '" + name + "' is a " + found->kindName());
        return *typed;
    }

    // Printable width and height of a page in the report's unit.
    double printableWidth() const;
    double printableHeight() const;

private:
    Band title_;
    Band pageHeader_;
    Band columnHeader_;
    Band detail_;
    Band summary_;
    Band pageFooter_;
    std::vector<std::unique_ptr<Group>> groups_;
};

}  // namespace quelm::report
