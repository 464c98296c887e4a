#pragma once
// The kinds of field a dataset tells apart, and the conversion of a value to
// the kind of variant a field of that type holds.
#include <string>

#include "platform/core/variant.h"

namespace quelm::db {

enum class FieldType {
    Unknown,    // value kept as read (an expression the database could not type)
    String,     // text            -> UString
    Memo,       // long text       -> UString
    ShortInt,   // 8-bit integer   -> Int8
    SmallInt,   // 16-bit integer  -> Int16
    Integer,    // 32-bit integer  -> Int32
    Word,       // 16-bit unsigned -> UInt16
    LargeInt,   // 64-bit integer  -> Int64
    Float,      // double          -> Double
    Currency,   // money           -> Currency
    BCD,        // fixed decimal   -> Currency
    Date,       // date only       -> Date
    Time,       // time of day     -> Date
    DateTime,   // date and time   -> Date
    TimeStamp,  // date and time   -> Date
    Boolean,    //                 -> Boolean
    Blob,       // bytes           -> String (the single-byte kind)
    Graphic,    // image bytes     -> String
};

// "String", "Float", ... for messages and tests.
const char* FieldTypeName(FieldType type);

bool isIntegerField(FieldType type);   // ShortInt, SmallInt, Integer, Word, LargeInt
bool isFloatField(FieldType type);     // Float, Currency, BCD
bool isNumericField(FieldType type);   // either of the above
bool isDateTimeField(FieldType type);  // Date, Time, DateTime, TimeStamp
bool isTextField(FieldType type);      // String, Memo
bool isBlobField(FieldType type);      // Blob, Graphic, Memo

// The field type a value of this kind gets when nothing else says
// ("the value with its own type"): Int32 -> Integer, Double -> Float, ...
FieldType fieldTypeOfValue(const Variant& value);

// Converts value to the variant kind that a field (or parameter) of this type
// holds: Null and Empty stay Null; an empty text is Null (the database's
// rule); text is read with the workstation settings ("12,5", "31/12/2024").
// Raises EConvertError when the value cannot be converted.
Variant toFieldValue(FieldType type, const Variant& value);

}  // namespace quelm::db
