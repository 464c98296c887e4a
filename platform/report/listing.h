#pragma once
// Listing: the run-time listing printed from a grid. It is the default report
// layout (title, logo and line in the page header; product caption, issue
// date and time, page number and line in the page footer) with a column
// header band and a detail band filled from the grid's columns. The listing
// prints to PDF like any report and exports its columns to a workbook.
//
// Layout unit is the screen pixel (Unit::Pixel), as grid column widths are.
#include <string>
#include <vector>

#include "platform/report/report.h"
#include "platform/report/xlsx_export.h"

namespace quelm::report {

// The grid a listing is built from: a plain data grid, or a table view or a
// banded table view of the richer grid.
enum class GridKind { DataGrid, TableView, BandedTableView };

struct GridColumn {
    std::string caption;
    std::string field;
    int width = 64;  // pixels
    bool visible = true;
};

// Whether a listing column of that field kind is right-aligned: for a data
// grid the small, integer, word, float, currency, BCD and large-integer
// kinds; for the table views those and also string and date-time fields.
bool listingRightAligned(GridKind kind, FieldType type);

class Listing {
public:
    // Builds the default layout (A4 portrait, nothing in the column header
    // and detail bands yet).
    Listing();

    Report& report() { return report_; }

    // Fills the column header and detail bands from the grid's columns over
    // the source (every column, or only the visible ones of a banded view):
    // each column gets a bold title label and a field text of the column's
    // width, 10 pixels right of the previous column (the first at 1),
    // right-aligned by listingRightAligned. The first column that passes the
    // band's width turns the page to landscape, moving the footer's issue
    // and page items 328 pixels right; a column that still does not fit is
    // left out and the next one takes its place. Without a source nothing is
    // added. Raises quelm::Exception for a column whose field the source
    // does not have.
    void build(RowSource* source, GridKind kind, const std::vector<GridColumn>& columns);

    // The columns placed by build(), in order.
    const std::vector<GridColumn>& placedColumns() const { return placed_; }
    // The captions of the columns left out for want of room.
    const std::vector<std::string>& droppedColumns() const { return dropped_; }

    // Writes the listing's rows to a workbook at path: a header of the
    // placed columns' captions, cells typed by field kind, column widths
    // from the grid's. Raises as exportRowsToXlsx; Exception when the listing
    // has no source.
    void exportToXlsx(const std::string& path);
    // Prints the listing to a PDF file at path (as writePdf).
    void exportToPdf(const std::string& path);

private:
    void buildDefaultLayout();

    Report report_;
    RowSource* source_ = nullptr;
    std::vector<GridColumn> placed_;
    std::vector<std::string> dropped_;
};

}  // namespace quelm::report
