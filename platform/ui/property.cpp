#include "platform/ui/property.h"

#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/text.h"

namespace quelm::ui {

PropertyTable::PropertyTable(const PropertyTable* base, std::vector<Property> own)
    : base_(base), own_(std::move(own)) {}

const Property* PropertyTable::find(const std::string& name) const {
    for (const auto& p : own_)
        if (SameText(p.name, name)) return &p;
    return base_ ? base_->find(name) : nullptr;
}

std::vector<std::string> PropertyTable::names() const {
    std::vector<std::string> out = base_ ? base_->names() : std::vector<std::string>{};
    for (const auto& p : own_) out.push_back(p.name);
    return out;
}

namespace {
const Property& requireProperty(const Component& component, const std::string& name) {
    const auto* inspectable = dynamic_cast<const Inspectable*>(&component);
    const Property* property = inspectable ? inspectable->properties().find(name) : nullptr;
    if (!property)
        throw Exception("'" + component.name() + "' has no property '" + name + "'");
    return *property;
}
}  // namespace

std::string readProperty(const Component& component, const std::string& name) {
    return requireProperty(component, name).get(component);
}

void writeProperty(Component& component, const std::string& name, const std::string& value) {
    const Property& property = requireProperty(component, name);
    if (!property.set)
        throw Exception("property '" + name + "' of '" + component.name() + "' is read-only");
    property.set(component, value);
}

std::string propertyText(const std::string& value) { return value; }
std::string propertyText(const char* value) { return value; }
std::string propertyText(bool value) { return value ? "True" : "False"; }
std::string propertyText(int value) { return std::to_string(value); }
std::string propertyText(long value) { return std::to_string(value); }
std::string propertyText(double value) { return FloatToStr(value); }
std::string propertyText(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return out;
}

bool propertyBool(const std::string& text) {
    const std::string t = Trim(text);
    if (SameText(t, "True") || SameText(t, "Yes") || t == "1") return true;
    if (SameText(t, "False") || SameText(t, "No") || t == "0") return false;
    throw EConvertError("'" + text + "' is not a valid Boolean value");
}

int propertyInt(const std::string& text) { return static_cast<int>(StrToInt(text)); }
double propertyDouble(const std::string& text) { return StrToFloat(text); }

}  // namespace quelm::ui
