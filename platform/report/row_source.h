#pragma once
// RowSource: the rows a report or a listing reads, one current row at a time.
//
// The report engine reads its data through this small interface so that any
// data set can feed it: the dataset layer adapts its queries to it, tests and
// callers with values at hand use MemoryRowSource. Field names compare
// case-insensitively.
#include <string>

#include "platform/core/variant.h"

namespace quelm::report {

// The kinds of field a report or a listing tells apart (alignment of listing
// columns, typing of spreadsheet cells).
enum class FieldType {
    Unknown,
    String,
    Memo,
    Boolean,
    SmallInt,
    Integer,
    Word,
    LargeInt,
    Float,
    Currency,
    BCD,
    Date,
    Time,
    DateTime,
    Blob,
};

// True for the whole-number kinds (SmallInt, Integer, Word, LargeInt).
bool isIntegerField(FieldType type);
// True for the fractional kinds (Float, Currency, BCD).
bool isFloatField(FieldType type);
// True for Date, Time and DateTime.
bool isDateTimeField(FieldType type);

class RowSource {
public:
    virtual ~RowSource() = default;

    // Moves to the first row (eof() is then true only when there is none).
    virtual void first() = 0;
    // Moves to the next row; after the last row eof() becomes true and the
    // current row stays the last one.
    virtual void next() = 0;
    // Moves to the previous row (also when eof() is true) and clears eof();
    // stays on the first row.
    virtual void prior() = 0;
    // True after next() passed the last row, or when there are no rows.
    virtual bool eof() const = 0;
    virtual bool isEmpty() const = 0;

    virtual int fieldCount() const = 0;
    // Name, kind and caption of field index (0-based); out of range raises
    // quelm::Exception.
    virtual std::string fieldName(int index) const = 0;
    virtual FieldType fieldType(int index) const = 0;
    // The caption shown for the field (the field name unless the source
    // knows better).
    virtual std::string displayLabel(int index) const { return fieldName(index); }
    // The current row's value of field index; Null when the source is empty.
    virtual Variant value(int index) const = 0;
    // The current row's value as the source displays it (default: the value
    // as text under the workstation settings).
    virtual std::string displayText(int index) const { return value(index).toString(); }

    // Index of the field with this name (case-insensitive), -1 when absent.
    int fieldIndex(const std::string& name) const;
    // Index of the field with this name; raises quelm::Exception
    // "Field 'NAME' not found" when absent.
    int requireField(const std::string& name) const;
    // The current row's value of the named field (raises as requireField).
    Variant value(const std::string& name) const { return value(requireField(name)); }
};

}  // namespace quelm::report
