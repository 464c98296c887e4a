#pragma once
// XlsxWorkbook: an Excel workbook (.xlsx) written with typed cells.
//
// Cells are written by 0-based row and column. Numbers are stored as
// numbers, dates as date serials with a date format, texts as texts. The
// file appears at its path only when close() succeeds; a workbook destroyed
// without close() writes nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/datetime.h"

typedef struct lxw_workbook lxw_workbook;
typedef struct lxw_worksheet lxw_worksheet;
typedef struct lxw_format lxw_format;

namespace quelm {
class OutputFile;
}

namespace quelm::report {

// Width of a column when nothing set it, in characters.
inline constexpr double kDefaultColumnWidth = 8.43;

class XlsxSheet {
public:
    XlsxSheet(lxw_worksheet* sheet, lxw_format* dateFormat, lxw_format* dateTimeFormat);

    // Each raises quelm::Exception for a cell outside the sheet's limits;
    // writeNumber also for an infinite or undefined number.
    void writeNumber(int row, int column, double value);
    void writeInteger(int row, int column, int64_t value);
    // A date (the date format "dd/mm/yyyy") or a date and time (with
    // "hh:mm:ss"); a date before 1900, which the format cannot hold, is
    // written as text.
    void writeDateTime(int row, int column, TDateTime value);
    // Raises quelm::Exception for a text longer than a cell holds (32767
    // characters) rather than cutting it.
    void writeText(int row, int column, const std::string& text);
    void writeBoolean(int row, int column, bool value);

    // Column widths in characters.
    void setColumnWidth(int column, double width);
    double columnWidth(int column) const;

private:
    void check(int result, int row, int column) const;

    lxw_worksheet* sheet_;
    lxw_format* dateFormat_;
    lxw_format* dateTimeFormat_;
    std::map<int, double> widths_;
};

class XlsxWorkbook {
public:
    // Prepares a workbook for path; raises EInOutError when the folder
    // cannot be written.
    explicit XlsxWorkbook(std::string path);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // Adds a sheet; the workbook owns it. Raises quelm::Exception for a name
    // Excel refuses (empty, too long, with []:*?/\ or a repeated name).
    XlsxSheet& addSheet(const std::string& name);
    // Writes the file; raises EInOutError when it cannot. A workbook without
    // sheets gets one empty sheet.
    void close();

private:
    std::string path_;
    std::unique_ptr<OutputFile> file_;
    lxw_workbook* workbook_ = nullptr;
    lxw_format* dateFormat_ = nullptr;
    lxw_format* dateTimeFormat_ = nullptr;
    std::vector<std::unique_ptr<XlsxSheet>> sheets_;
};

}  // namespace quelm::report
