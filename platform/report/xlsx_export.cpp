/*
 * Copies the records of a row source into one sheet of a new workbook. resolveColumns settles
 * which field goes into which sheet column; exportRowsToXlsx then writes the captions and walks
 * the source once, passing values to writeByFieldType or writeByText. Closing the workbook comes
 * last, so an exception on the way leaves it to the workbook's destructor to discard the work.
 */
#include "platform/report/xlsx_export.h"

#include <cmath>

#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/report/xlsx_workbook.h"

namespace quelm::report {

namespace {

// The position in the vector is the sheet column; field is the index in the row source. A width of
// 0 means none was asked for.
struct ResolvedColumn {
    int field;
    std::string caption;
    double width;
};

// With 12 fields, maxColumns 5 takes the first five, while 0 or 20 takes all twelve. Once columns
// are listed, maxColumns has no effect.
std::vector<ResolvedColumn> resolveColumns(const RowSource& rows, const XlsxExportOptions& options) {
    std::vector<ResolvedColumn> columns;
    if (options.columns.empty()) {
        int count = rows.fieldCount();
        if (options.maxColumns > 0 && options.maxColumns < count) count = options.maxColumns;
        for (int i = 0; i < count; ++i) columns.push_back({i, rows.displayLabel(i), 0});
        return columns;
    }
    for (const XlsxColumn& column : options.columns) {
        const int index = rows.requireField(column.field);
        columns.push_back(
            {index, column.caption.empty() ? rows.displayLabel(index) : column.caption, column.width});
    }
    return columns;
}

void writeByFieldType(XlsxSheet& sheet, int row, int column, const RowSource& rows, int field) {
    const Variant value = rows.value(field);
    // Leaving before the conversions gives a null an empty cell whatever the field's type.
    if (value.isNullOrEmpty()) return;
    const FieldType type = rows.fieldType(field);
    if (isFloatField(type)) {
        sheet.writeNumber(row, column, value.toDouble());
    } else if (isIntegerField(type)) {
        sheet.writeInteger(row, column, value.toInt64());
    } else if (type == FieldType::Date || type == FieldType::DateTime) {
        sheet.writeDateTime(row, column, value.toDateTime());
    } else if (type == FieldType::Boolean) {
        sheet.writeBoolean(row, column, value.toBool());
    } else {
        const std::string text = rows.displayText(field);
        if (!text.empty()) sheet.writeText(row, column, text);
    }
}

// The number test comes first, so a text that reads both as a number and as a date becomes a
// number.
void writeByText(XlsxSheet& sheet, int row, int column, const std::string& text) {
    if (text.empty()) return;
    // writeNumber raises for an infinite or undefined number, so such a text goes on to the date
    // test and may end as plain text.
    if (auto number = TryStrToFloat(text); number && std::isfinite(*number)) {
        sheet.writeNumber(row, column, *number);
    } else if (auto date = TryStrToDateTime(text)) {
        sheet.writeDateTime(row, column, *date);
    } else {
        sheet.writeText(row, column, text);
    }
}

// Only ever widens. From the default 8.43, a caption of 10 characters with extra 3 gives 13; a
// later value of 13 characters changes nothing, and one of 14 with extra 10 gives 24.
void widen(XlsxSheet& sheet, int column, int length, int extra) {
    if (sheet.columnWidth(column) < length) sheet.setColumnWidth(column, length + extra);
}

}  // namespace

void exportRowsToXlsx(RowSource& rows, const std::string& path, const XlsxExportOptions& options) {
    // Comes before the workbook is created, so an unknown field raises with no output started.
    const std::vector<ResolvedColumn> columns = resolveColumns(rows, options);
    XlsxWorkbook workbook(path);
    XlsxSheet& sheet = workbook.addSheet(options.sheetName);
    // Set before any fitting, so widen starts from the widths asked for and can only enlarge them.
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].width > 0) sheet.setColumnWidth(static_cast<int>(c), columns[c].width);
    }

    rows.first();
    // The header is left out only when there are no rows, so records can start at row 1 without
    // leaving a gap above them.
    const bool writeHeader = !options.headerOnlyWithRows || !rows.eof();
    if (writeHeader) {
        for (size_t c = 0; c < columns.size(); ++c) {
            const int column = static_cast<int>(c);
            if (options.fitColumnWidths) widen(sheet, column, Length(columns[c].caption), 3);
            sheet.writeText(0, column, columns[c].caption);
        }
    }
    for (int row = 1; !rows.eof(); ++row, rows.next()) {
        for (size_t c = 0; c < columns.size(); ++c) {
            const int column = static_cast<int>(c);
            const int field = columns[c].field;
            if (options.typing == CellTyping::ByFieldType) {
                writeByFieldType(sheet, row, column, rows, field);
            } else {
                const Variant value = rows.value(field);
                const std::string text = value.toString();
                if (options.fitColumnWidths && !value.isNullOrEmpty()) {
                    widen(sheet, column, Length(text), 10);
                }
                writeByText(sheet, row, column, text);
            }
        }
    }
    workbook.close();
}

}  // namespace quelm::report
