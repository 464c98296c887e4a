#include "platform/db/field.h"

#include <algorithm>

#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/db/dataset.h"
#include "platform/db/edit_mask.h"
#include "platform/db/exact_number.h"
#include "platform/db/file_bytes.h"

namespace quelm::db {

Field::Field(Dataset& dataset, std::string fieldName, FieldType dataType, int size)
    : dataset_(&dataset),
      fieldName_(std::move(fieldName)),
      dataType_(dataType),
      size_(size),
      declaredType_(dataType),
      declaredSize_(size) {}

void Field::reset(FieldType dataType, int size) {
    dataType_ = declaredType_ = dataType;
    size_ = declaredSize_ = size;
    displayLabel.clear();
    displayFormat.clear();
    editMask.clear();
    required = false;
    readOnly = false;
    visible = true;
    providerFlags = ProviderFlags::defaults();
}

int Field::index() const {
    for (int i = 0; i < dataset_->fieldCount(); ++i)
        if (&dataset_->field(i) == this) return i;
    return -1;
}

std::string Field::origin() const {
    if (originColumn_.empty()) return {};
    return originTable_.empty() ? originColumn_ : originTable_ + "." + originColumn_;
}

Variant Field::typed(const Variant& raw) const { return toFieldValue(dataType_, raw); }

Variant Field::value() const {
    const Variant* values = dataset_->readBuffer();
    if (!values || !dataset_->hasColumn(column_)) return Variant::null();
    return typed(values[column_]);
}

void Field::setValue(const Variant& value) { dataset_->writeField(*this, value); }

Variant Field::oldValue() const {
    const Variant* values = dataset_->oldBuffer();
    if (!values || !dataset_->hasColumn(column_)) return Variant::null();
    return typed(values[column_]);
}

std::string Field::asString() const {
    Variant v = value();
    if (v.isNullOrEmpty()) return {};
    switch (dataType_) {
        case FieldType::Float:
        case FieldType::Currency:
            // A decimal of more digits than a double holds shows them all.
            if (v.type() == VarType::Decimal) return v.toString();
            return FloatToStr(v.toDouble());
        case FieldType::BCD:
            return CurrToStr(v.toDouble());
        case FieldType::Date:
            return DateToStr(v.toDateTime());
        case FieldType::Time:
            return TimeToStr(v.toDateTime());
        case FieldType::DateTime:
        case FieldType::TimeStamp:
            return DateTimeToStr(v.toDateTime());
        default:
            return v.toString();
    }
}

void Field::setAsString(const std::string& text) {
    if (text.empty()) {
        setValue(Variant::null());
        return;
    }
    switch (dataType_) {
        case FieldType::Date:
        case FieldType::Time:
        case FieldType::DateTime:
        case FieldType::TimeStamp:
            setValue(Variant::date(StrToDateTime(text)));
            return;
        case FieldType::Blob:
        case FieldType::Graphic:
            setValue(Variant::ansiString(text));
            return;
        default:
            if (isFloatField(dataType_)) {
                // Every digit typed: a rate of 18 digits is no double.
                setValue(ExactNumber::parse(text).value());
                return;
            }
            if (isIntegerField(dataType_)) {
                setValue(Variant::int64(StrToInt(text)));
                return;
            }
            setValue(Variant(text));
    }
}

int Field::asInteger() const {
    Variant v = value();
    return v.isNullOrEmpty() ? 0 : v.toInt();
}

void Field::setAsInteger(int value) { setValue(Variant::int32(value)); }

int64_t Field::asLargeInt() const {
    Variant v = value();
    return v.isNullOrEmpty() ? 0 : v.toInt64();
}

void Field::setAsLargeInt(int64_t value) { setValue(Variant::int64(value)); }

double Field::asFloat() const {
    Variant v = value();
    return v.isNullOrEmpty() ? 0.0 : v.toDouble();
}

void Field::setAsFloat(double value) { setValue(Variant(value)); }

void Field::setAsCurrency(double value) { setValue(Variant::currency(value)); }

TDateTime Field::asDateTime() const {
    Variant v = value();
    return v.isNullOrEmpty() ? 0.0 : v.toDateTime();
}

void Field::setAsDateTime(TDateTime value) { setValue(Variant::date(value)); }

bool Field::asBoolean() const {
    Variant v = value();
    return v.isNullOrEmpty() ? false : v.toBool();
}

void Field::setAsBoolean(bool value) { setValue(Variant(value)); }

std::string Field::asBytes() const { return value().toString(); }

void Field::setAsBytes(const std::string& bytes) {
    if (isBlobField(dataType_) && dataType_ != FieldType::Memo)
        setValue(Variant::ansiString(bytes));
    else
        setValue(Variant(bytes));
}

std::string Field::displayText() const {
    Variant v = value();
    if (v.isNullOrEmpty()) return {};
    if (isNumericField(dataType_)) {
        if (!displayFormat.empty()) return FormatFloat(displayFormat, v);
        return asString();
    }
    if (isDateTimeField(dataType_)) {
        if (!displayFormat.empty()) return FormatDateTime(displayFormat, v.toDateTime());
        return asString();
    }
    switch (dataType_) {
        case FieldType::String:
            return editMask.empty() ? v.toString() : formatMaskText(editMask, v.toString());
        case FieldType::Blob:
            return "(BLOB)";
        case FieldType::Graphic:
            return "(GRAPHIC)";
        case FieldType::Boolean:
            return v.toBool() ? "True" : "False";
        default:
            return v.toString();
    }
}

bool Field::modified() const { return dataset_->fieldModified(*this); }

void Field::loadFromFile(const std::string& path) { setAsBytes(readFileBytes(path)); }

void Field::saveToFile(const std::string& path) const { writeFileBytes(path, asBytes()); }

}  // namespace quelm::db
