#pragma once
// Band: a horizontal strip of a report printed at a fixed moment (once, per
// page, per group, per row).
#include <string>

#include "platform/core/event.h"
#include "platform/report/report_items.h"

namespace quelm::report {

enum class BandKind {
    Title,         // once, on the first page below the page header
    PageHeader,    // top of every page
    ColumnHeader,  // every page, below the page header (and the title)
    GroupHeader,   // when a group's value starts
    Detail,        // once per row
    GroupFooter,   // when a group's value ends
    Summary,       // once, after the last row
    PageFooter,    // bottom of every page
};

class Band : public ItemContainer {
public:
    Band(BandKind kind, std::string name);

    BandKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double height = 0;  // report units
    bool visible = true;
    HeightMode heightMode = HeightMode::Grow;
    // Page header and page footer: print on the first page too.
    bool printOnFirstPage = true;
    // Page footer: print on the last page too.
    bool printOnLastPage = true;

    // Called before each printing of the band; a handler may hide the band
    // (then it takes no room) or change its items.
    Event<> beforePrint;
    // Called after each printing of the band.
    Event<> afterPrint;

private:
    BandKind kind_;
    std::string name_;
};

// A group of consecutive rows with the same value of breakField: its header
// prints before the first row of each run, its footer after the last.
class Group {
public:
    Group(std::string name, std::string breakField);

    const std::string& name() const { return name_; }
    std::string breakField;
    RowSource* source = nullptr;  // the report's row source when empty
    // Each group after the first starts on a new page.
    bool startNewPage = false;
    // Each group starts a new page set: "page n of m" counts its pages only
    // (implies a new page).
    bool resetPageNumber = false;
    // The header prints again at the top of every further page the group
    // runs on (laid out as it is: its beforePrint does not run again).
    bool reprintHeader = false;

    Band& header() { return header_; }
    Band& footer() { return footer_; }
    const Band& header() const { return header_; }
    const Band& footer() const { return footer_; }

private:
    std::string name_;
    Band header_;
    Band footer_;
};

}  // namespace quelm::report
