#pragma once
// Field: one column of a dataset, read and written through the dataset's
// current row.
//
// Reading is Null-safe the way the platform's forms and reports rely on:
// on a Null value (and on an empty or closed dataset) asString gives "",
// asInteger/asFloat 0 and asDateTime 0 (30/12/1899). Writing needs the dataset
// in edit or insert state; a value is converted to the field's type (text is
// read with the workstation settings) and an empty text stores Null.
#include <string>

#include "platform/core/variant.h"
#include "platform/db/field_type.h"
#include "platform/db/provider_flags.h"

namespace quelm::db {

class Dataset;

class Field {
public:
    Field(Dataset& dataset, std::string fieldName, FieldType dataType, int size = 0);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    Dataset& dataset() const { return *dataset_; }
    const std::string& fieldName() const { return fieldName_; }
    FieldType dataType() const { return dataType_; }
    // Declared text length (0 when not known).
    int size() const { return size_; }
    // Position in the dataset's field list.
    int index() const;
    // "SCHEMA.TABLE.COLUMN" of a plain table column, "" for an expression.
    std::string origin() const;
    const std::string& originTable() const { return originTable_; }
    const std::string& originColumn() const { return originColumn_; }

    // Caption shown for the field; the field name when empty.
    std::string displayLabel;
    // displayLabel, or the field name when it is empty.
    std::string displayName() const { return displayLabel.empty() ? fieldName_ : displayLabel; }
    // FormatFloat / FormatDateTime pattern used by displayText ("" = default).
    std::string displayFormat;
    // Edit mask ("" = none); string fields show their value through it.
    std::string editMask;
    // Post refuses a Null value: "Field 'X' must have a value".
    bool required = false;
    // Writing raises "Field 'X' cannot be modified".
    bool readOnly = false;
    bool visible = true;
    // A code in which 0 names no row (the code of a parent table that the
    // column references): a post stores a 0 as Null, so that the row names
    // no parent. The before-post event already sees Null, and a 0 it writes
    // is stored as Null too.
    bool zeroMeansNone = false;
    // How generated update statements use the field.
    ProviderFlags providerFlags = ProviderFlags::defaults();

    // The current row's value, of the kind of the field's type (Null when the
    // row has none or there is no current row).
    Variant value() const;
    // Stores value (converted) in the row being edited; raises EDatabaseError
    // when the dataset is not in edit or insert state or the field is
    // read-only, EConvertError when the value does not convert.
    void setValue(const Variant& value);
    // The value as stored in the database: before the row's cached changes,
    // or before the current edit; Null for a row being inserted or one that
    // was inserted in the cache.
    Variant oldValue() const;
    // The value including the current edit (the same as value()).
    Variant newValue() const { return value(); }
    bool isNull() const { return value().isNullOrEmpty(); }
    // Stores Null.
    void clear() { setValue(Variant::null()); }

    std::string asString() const;
    // Stores text read as the field's type; a float field reads all the
    // digits typed (a number of more than a double holds becomes a Decimal).
    void setAsString(const std::string& text);
    int asInteger() const;
    void setAsInteger(int value);
    int64_t asLargeInt() const;
    void setAsLargeInt(int64_t value);
    double asFloat() const;
    void setAsFloat(double value);
    double asCurrency() const { return asFloat(); }
    void setAsCurrency(double value);
    TDateTime asDateTime() const;
    void setAsDateTime(TDateTime value);
    bool asBoolean() const;  // Null reads false
    void setAsBoolean(bool value);
    // The bytes of a large object (the text of any other field).
    std::string asBytes() const;
    void setAsBytes(const std::string& bytes);

    // The value as shown: displayFormat for numbers and dates, the edit mask
    // for strings; "" for Null.
    std::string displayText() const;

    // True when the field was written during the current edit (the blob
    // "modified" test).
    bool modified() const;

    // Large objects: reads the file's bytes into the field (edit state
    // needed; EInOutError when the file cannot be read) / writes the field's
    // bytes to a file (EInOutError when it cannot be written).
    void loadFromFile(const std::string& path);
    void saveToFile(const std::string& path) const;

private:
    friend class Dataset;
    friend class RowChange;
    void reset(FieldType dataType, int size);
    Variant typed(const Variant& raw) const;

    Dataset* dataset_;
    std::string fieldName_;
    FieldType dataType_;
    int size_;
    FieldType declaredType_;  // as defined in code (Unknown: from the column)
    int declaredSize_;
    std::string originTable_;
    std::string originColumn_;
    int column_ = -1;  // position of the value in the dataset's rows
};

}  // namespace quelm::db
