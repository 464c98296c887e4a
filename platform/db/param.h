#pragma once
// Param and Params: the named values a statement is run with.
//
// A Params list is a standalone object too (a routine may hand one back as a
// list of named results). Names compare case-insensitively; one name appears
// once however often the statement uses it, so every use shares one value.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/variant.h"
#include "platform/db/field_type.h"

namespace quelm::db {

enum class ParamType { Unknown, Input, Output, InputOutput, Result };

class Param {
public:
    explicit Param(std::string name, FieldType dataType = FieldType::Unknown,
                   ParamType paramType = ParamType::Input);

    const std::string& name() const { return name_; }
    // The declared type; the value is converted to it when the statement runs.
    FieldType dataType() const { return dataType_; }
    // Retypes the parameter; the value is kept and converted when bound.
    void setDataType(FieldType type) { dataType_ = type; }
    ParamType paramType() const { return paramType_; }
    void setParamType(ParamType type) { paramType_ = type; }

    // True once a value was given (set or cleared); a statement refuses to
    // run with a parameter that was never given one.
    bool bound() const { return bound_; }

    // The value as given (Empty until set).
    const Variant& value() const { return value_; }
    // Sets the value with its own type: the declared type is taken from the
    // value's kind when none was declared, otherwise kept.
    void setValue(const Variant& value);
    // Typed setters: each declares the type and sets the value.
    void setAsString(const std::string& value);
    void setAsInteger(int64_t value);
    void setAsFloat(double value);
    void setAsCurrency(double value);
    void setAsDate(TDateTime value);
    void setAsDateTime(TDateTime value);
    void setAsBoolean(bool value);
    // Bytes of a large object.
    void setAsBlob(const std::string& bytes);
    // Reads the file's bytes as a large object; EInOutError when unreadable.
    void loadFromFile(const std::string& path);
    // Sets Null, keeping the declared type.
    void clear();

    bool isNull() const { return value_.isNullOrEmpty(); }
    std::string asString() const { return value_.toString(); }
    int64_t asInteger() const { return isNull() ? 0 : value_.toInt64(); }
    double asFloat() const { return isNull() ? 0.0 : value_.toDouble(); }
    TDateTime asDateTime() const { return isNull() ? 0.0 : value_.toDateTime(); }

    // The value converted to the declared type, as the statement receives it
    // (EConvertError when it cannot be).
    Variant boundValue() const;

    // Copies type, direction and value from other (not the name).
    void assign(const Param& other);

private:
    void set(FieldType type, Variant value);
    std::string name_;
    FieldType dataType_;
    ParamType paramType_;
    Variant value_;
    bool bound_ = false;
};

class Params {
public:
    Params() = default;
    Params(const Params& other);
    Params& operator=(const Params& other);
    Params(Params&&) = default;
    Params& operator=(Params&&) = default;

    int count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    Param& operator[](int index);
    const Param& operator[](int index) const;

    // The parameter of that name, or nullptr.
    Param* findParam(const std::string& name);
    const Param* findParam(const std::string& name) const;
    // The parameter of that name; EDatabaseError "Parameter 'X' not found".
    Param& paramByName(const std::string& name);
    const Param& paramByName(const std::string& name) const;

    // Adds a parameter (or returns the existing one of that name).
    Param& createParam(const std::string& name, FieldType dataType = FieldType::Unknown,
                       ParamType paramType = ParamType::Input);
    void clear();

    // Replaces the list by the parameters of the statement text, all without
    // value (the previous values are lost).
    void parseSql(const std::string& sql);

    // Gives each parameter the value of the parameter of the same name in
    // other (those without a namesake keep theirs).
    void assignValues(const Params& other);

    std::vector<std::string> names() const;

private:
    std::vector<std::unique_ptr<Param>> items_;
};

}  // namespace quelm::db
