#pragma once
// Export of a row source's rows to an Excel workbook: a header row of
// captions, then one row per record with typed cells.
#include <string>
#include <vector>

#include "platform/report/row_source.h"

namespace quelm::report {

// How a cell's kind is chosen.
enum class CellTyping {
    // By the field's kind: fractional fields as numbers, whole-number fields
    // as integers, date and date-time fields as dates, Booleans as Booleans,
    // every other field as its display text.
    ByFieldType,
    // By the value's text: a number when it reads as a number under the
    // workstation settings, else a date when it reads as a date, else text.
    ByText,
};

struct XlsxColumn {
    std::string field;    // field of the row source
    std::string caption;  // header text; the field's display label when empty
    double width = 0;     // characters; 0 leaves the default
};

struct XlsxExportOptions {
    std::string sheetName = "Relatório";
    CellTyping typing = CellTyping::ByFieldType;
    // The columns to write, in order; empty means the fields of the source
    // in order (only the first maxColumns of them when maxColumns > 0).
    std::vector<XlsxColumn> columns;
    int maxColumns = 0;
    // Write the header row only when there is at least one row (otherwise
    // always).
    bool headerOnlyWithRows = false;
    // Widen columns to their contents: to the caption's length + 3 when
    // narrower, then to a value's length + 10 when narrower.
    bool fitColumnWidths = false;
};

// Writes every row of the source, from the first, to a new workbook at path
// (replacing a file there only when the whole workbook was written). Null
// values leave their cell empty. The source is left after its last row.
// Raises quelm::Exception for a column naming a field the source does not
// have (before anything is written), and as XlsxSheet/XlsxWorkbook do.
void exportRowsToXlsx(RowSource& rows, const std::string& path, const XlsxExportOptions& options);

}  // namespace quelm::report
