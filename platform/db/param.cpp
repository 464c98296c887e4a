#include "platform/db/param.h"

#include <limits>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/db/file_bytes.h"
#include "platform/db/statement_text.h"

namespace quelm::db {

Param::Param(std::string name, FieldType dataType, ParamType paramType)
    : name_(std::move(name)), dataType_(dataType), paramType_(paramType) {}

void Param::set(FieldType type, Variant value) {
    dataType_ = type;
    value_ = std::move(value);
    bound_ = true;
}

void Param::setValue(const Variant& value) {
    if (dataType_ == FieldType::Unknown) dataType_ = fieldTypeOfValue(value);
    value_ = value.isEmpty() ? Variant::null() : value;
    bound_ = true;
}

void Param::setAsString(const std::string& value) { set(FieldType::String, Variant(value)); }

void Param::setAsInteger(int64_t value) {
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
        set(FieldType::Integer, Variant::int32(static_cast<int32_t>(value)));
    else
        set(FieldType::LargeInt, Variant::int64(value));
}

void Param::setAsFloat(double value) { set(FieldType::Float, Variant(value)); }
void Param::setAsCurrency(double value) { set(FieldType::Currency, Variant::currency(value)); }
void Param::setAsDate(TDateTime value) { set(FieldType::Date, Variant::date(value)); }
void Param::setAsDateTime(TDateTime value) { set(FieldType::DateTime, Variant::date(value)); }
void Param::setAsBoolean(bool value) { set(FieldType::Boolean, Variant(value)); }
void Param::setAsBlob(const std::string& bytes) { set(FieldType::Blob, Variant::ansiString(bytes)); }

void Param::loadFromFile(const std::string& path) { setAsBlob(readFileBytes(path)); }

void Param::clear() {
    value_ = Variant::null();
    bound_ = true;
}

Variant Param::boundValue() const { return toFieldValue(dataType_, value_); }

void Param::assign(const Param& other) {
    dataType_ = other.dataType_;
    paramType_ = other.paramType_;
    value_ = other.value_;
    bound_ = other.bound_;
}

Params::Params(const Params& other) {
    for (const auto& p : other.items_) items_.push_back(std::make_unique<Param>(*p));
}

Params& Params::operator=(const Params& other) {
    if (this != &other) {
        Params copy(other);
        items_ = std::move(copy.items_);
    }
    return *this;
}

Param& Params::operator[](int index) { return *items_.at(index); }
const Param& Params::operator[](int index) const { return *items_.at(index); }

Param* Params::findParam(const std::string& name) {
    for (auto& p : items_)
        if (SameText(p->name(), name)) return p.get();
    return nullptr;
}

const Param* Params::findParam(const std::string& name) const {
    return const_cast<Params*>(this)->findParam(name);
}

Param& Params::paramByName(const std::string& name) {
    Param* p = findParam(name);
    if (!p) throw EDatabaseError("Parameter '" + name + "' not found");
    return *p;
}

const Param& Params::paramByName(const std::string& name) const {
    return const_cast<Params*>(this)->paramByName(name);
}

Param& Params::createParam(const std::string& name, FieldType dataType, ParamType paramType) {
    if (Param* existing = findParam(name)) return *existing;
    items_.push_back(std::make_unique<Param>(name, dataType, paramType));
    return *items_.back();
}

void Params::clear() { items_.clear(); }

void Params::parseSql(const std::string& sql) {
    items_.clear();
    for (auto& name : parameterNamesOf(sql)) items_.push_back(std::make_unique<Param>(name));
}

void Params::assignValues(const Params& other) {
    for (auto& p : items_)
        if (const Param* source = other.findParam(p->name())) p->assign(*source);
}

std::vector<std::string> Params::names() const {
    std::vector<std::string> out;
    for (const auto& p : items_) out.push_back(p->name());
    return out;
}

}  // namespace quelm::db
