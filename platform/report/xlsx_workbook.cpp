/*
 * Wraps libxlsxwriter so that its error codes become exceptions and its memory has one owner.
 * XlsxWorkbook creates the library workbook and two date formats, and hands the formats to each
 * XlsxSheet it adds; the sheets write through pointers the library owns. Sheets must therefore be
 * added and filled before close(), which frees those objects. The library writes to the path
 * OutputFile gives, and only the commit at the end of close() completes the export.
 */
#include "platform/report/xlsx_workbook.h"

#include <xlsxwriter.h>

#include <cmath>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/core/format.h"
#include "platform/core/output_file.h"

namespace quelm::report {

namespace {

// Excel holds at most this many characters in a cell.
constexpr int kMaxCellText = 32767;

// Letters count in base 26 without a zero, hence the c - 1 in both places. Row 4, column 27 starts
// with c = 28, which gives 'B', then c = 1 gives 'A': "AB5". Column 25 gives "Z".
std::string cellName(int row, int column) {
    std::string letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    }
    return letters + std::to_string(row + 1);
}

}  // namespace

XlsxSheet::XlsxSheet(lxw_worksheet* sheet, lxw_format* dateFormat, lxw_format* dateTimeFormat)
    : sheet_(sheet), dateFormat_(dateFormat), dateTimeFormat_(dateTimeFormat) {}

// Negative positions are tested before the message is built, since cellName has no name for them.
// The write methods pass -1 as the result for such a position, which always raises, so a negative
// number never reaches the casts to the library's unsigned types.
void XlsxSheet::check(int result, int row, int column) const {
    if (result == LXW_NO_ERROR) return;
    if (row < 0 || column < 0) throw Exception("Cell outside the sheet");
    throw Exception("Cannot write cell " + cellName(row, column) + ": " +
                    lxw_strerror(static_cast<lxw_error>(result)));
}

void XlsxSheet::writeNumber(int row, int column, double value) {
    if (row < 0 || column < 0) check(-1, row, column);
    if (!std::isfinite(value)) {
        throw Exception("Cannot write cell " + cellName(row, column) + ": the number is not finite");
    }
    check(worksheet_write_number(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                 value, nullptr),
          row, column);
}

// Excel stores numbers as doubles, so whole numbers are exact up to 2^53; 9007199254740993 is
// stored as 9007199254740992.
void XlsxSheet::writeInteger(int row, int column, int64_t value) {
    writeNumber(row, column, static_cast<double>(value));
}

void XlsxSheet::writeDateTime(int row, int column, TDateTime value) {
    if (row < 0 || column < 0) check(-1, row, column);
    const DateParts date = DecodeDate(value);
    // Decided before the library is called; the text goes through writeText and its checks.
    if (date.year < 1900) {
        writeText(row, column, DateTimeToStr(value));
        return;
    }
    const TimeParts time = DecodeTime(value);
    // The library takes seconds with a fraction: 5 seconds and 250 milliseconds become 5.25.
    lxw_datetime stamp{date.year, date.month, date.day, time.hour, time.minute,
                       time.second + time.millisecond / 1000.0};
    // A value at exactly midnight shows as a date alone, even if it came from a date-time field.
    const bool hasTime = time.hour || time.minute || time.second || time.millisecond;
    check(worksheet_write_datetime(sheet_, static_cast<lxw_row_t>(row),
                                   static_cast<lxw_col_t>(column), &stamp,
                                   hasTime ? dateTimeFormat_ : dateFormat_),
          row, column);
}

void XlsxSheet::writeText(int row, int column, const std::string& text) {
    if (row < 0 || column < 0) check(-1, row, column);
    // A text of 32767 characters still passes; the next longer one raises.
    if (Length(text) > kMaxCellText) {
        throw Exception("Cannot write cell " + cellName(row, column) + ": a text of " +
                        std::to_string(Length(text)) + " characters is longer than a cell holds");
    }
    check(worksheet_write_string(sheet_, static_cast<lxw_row_t>(row),
                                 static_cast<lxw_col_t>(column), text.c_str(), nullptr),
          row, column);
}

void XlsxSheet::writeBoolean(int row, int column, bool value) {
    if (row < 0 || column < 0) check(-1, row, column);
    check(worksheet_write_boolean(sheet_, static_cast<lxw_row_t>(row),
                                  static_cast<lxw_col_t>(column), value ? 1 : 0, nullptr),
          row, column);
}

void XlsxSheet::setColumnWidth(int column, double width) {
    if (column < 0) check(-1, 0, column);
    // Widths belong to no row, so row 0 only serves the error text: column 2 is reported as C1.
    check(worksheet_set_column(sheet_, static_cast<lxw_col_t>(column),
                               static_cast<lxw_col_t>(column), width, nullptr),
          0, column);
    // Remembered only after the library accepted it, so that columnWidth can answer from this map.
    widths_[column] = width;
}

double XlsxSheet::columnWidth(int column) const {
    auto it = widths_.find(column);
    return it == widths_.end() ? kDefaultColumnWidth : it->second;
}

// file_ is built from path_, which works because path_ is declared first. If the constructor
// raises, the destructor body does not run, but the members already built are still released.
XlsxWorkbook::XlsxWorkbook(std::string path)
    : path_(std::move(path)), file_(std::make_unique<OutputFile>(path_)) {
    workbook_ = workbook_new(file_->writtenPath().c_str());
    if (!workbook_) throw EInOutError("Cannot write '" + path_ + "'");
    dateFormat_ = workbook_add_format(workbook_);
    format_set_num_format(dateFormat_, "dd/mm/yyyy");
    dateTimeFormat_ = workbook_add_format(workbook_);
    format_set_num_format(dateTimeFormat_, "dd/mm/yyyy hh:mm:ss");
}

// After close() workbook_ is null and nothing is left to do here. This body runs before the
// members are destroyed, so file_ still exists while the library writes.
XlsxWorkbook::~XlsxWorkbook() {
    if (workbook_) {
        // Discard: let the library free its memory by writing to the
        // new file, which OutputFile then removes.
        workbook_close(workbook_);
    }
}

XlsxSheet& XlsxWorkbook::addSheet(const std::string& name) {
    if (workbook_validate_sheet_name(workbook_, name.c_str()) != LXW_NO_ERROR) {
        throw Exception("Invalid sheet name '" + name + "'");
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook_, name.c_str());
    if (!sheet) throw Exception("Invalid sheet name '" + name + "'");
    // Held by pointer, so the returned reference stays valid when further sheets make the vector
    // grow.
    sheets_.push_back(std::make_unique<XlsxSheet>(sheet, dateFormat_, dateTimeFormat_));
    return *sheets_.back();
}

void XlsxWorkbook::close() {
    if (!workbook_) throw Exception("Workbook '" + path_ + "' already closed");
    if (sheets_.empty()) addSheet("Sheet1");
    const lxw_error result = workbook_close(workbook_);
    // workbook_close frees the workbook even when it fails, so the pointer is cleared before the
    // result is tested; otherwise the destructor would free it a second time.
    workbook_ = nullptr;
    if (result != LXW_NO_ERROR) {
        throw EInOutError("Cannot write '" + path_ + "': " + lxw_strerror(result));
    }
    // Reached only after a successful write; on failure the file stays uncommitted.
    file_->commit();
}

}  // namespace quelm::report
