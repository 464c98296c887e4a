#pragma once
// Published properties: every component of this layer lists the properties a
// script or a test may read and write by name ("Caption", "Enabled", "Text").
// A class's table extends its base class's table; lookups are case-insensitive.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"

namespace quelm::ui {

struct Property {
    std::string name;
    // Reads the value as text (Booleans "True"/"False", numbers in plain digits).
    std::function<std::string(const Component&)> get;
    // Writes the value from text; empty for a read-only property. Raises
    // EConvertError when the text does not convert.
    std::function<void(Component&, const std::string&)> set;
};

class PropertyTable {
public:
    PropertyTable(const PropertyTable* base, std::vector<Property> own);
    // The property with this name (case-insensitive), own ones first; nullptr when absent.
    const Property* find(const std::string& name) const;
    // Every property name, base class first.
    std::vector<std::string> names() const;

private:
    const PropertyTable* base_;
    std::vector<Property> own_;
};

// A component with published properties. Components of this layer implement it;
// the script driver reaches properties through it.
class Inspectable {
public:
    virtual ~Inspectable() = default;
    virtual const PropertyTable& properties() const = 0;
};

// Reads a property of a component as text. Raises quelm::Exception when the
// component publishes no such property.
std::string readProperty(const Component& component, const std::string& name);
// Writes a property from text. Raises quelm::Exception when the property is
// unknown or read-only, EConvertError when the text does not convert.
void writeProperty(Component& component, const std::string& name, const std::string& value);

// Text conversions used by property tables.
std::string propertyText(const std::string& value);
std::string propertyText(const char* value);
std::string propertyText(bool value);
std::string propertyText(int value);
std::string propertyText(long value);
std::string propertyText(double value);
std::string propertyText(const std::vector<std::string>& lines);  // joined with "\n"

// Reads a Boolean property value: True/False, Yes/No or 1/0 (any case).
bool propertyBool(const std::string& text);
int propertyInt(const std::string& text);
double propertyDouble(const std::string& text);

namespace detail {
template <class T>
T fromPropertyText(const std::string& text) {
    if constexpr (std::is_same_v<T, bool>) return propertyBool(text);
    else if constexpr (std::is_same_v<T, int>) return propertyInt(text);
    else if constexpr (std::is_same_v<T, long>) return static_cast<long>(propertyInt(text));
    else if constexpr (std::is_same_v<T, double>) return propertyDouble(text);
    else if constexpr (std::is_same_v<T, std::string>) return text;
    else return T::parse(text);  // value types with a parse(text) and name()
}
template <class T>
std::string toPropertyText(const T& value) {
    if constexpr (requires { value.name(); }) return value.name();
    else return propertyText(value);
}
template <class C, class A>
std::decay_t<A> setterArg(void (C::*)(A));
}  // namespace detail

// A property read and written through member functions of T.
template <class T, class Getter, class Setter>
Property property(std::string name, Getter getter, Setter setter) {
    using Arg = decltype(detail::setterArg(setter));
    return Property{
        std::move(name),
        [getter](const Component& c) {
            return detail::toPropertyText((static_cast<const T&>(c).*getter)());
        },
        [setter](Component& c, const std::string& text) {
            (static_cast<T&>(c).*setter)(detail::fromPropertyText<Arg>(text));
        }};
}

// A read-only property.
template <class T, class Getter>
Property readOnlyProperty(std::string name, Getter getter) {
    return Property{std::move(name),
                    [getter](const Component& c) {
                        return detail::toPropertyText((static_cast<const T&>(c).*getter)());
                    },
                    {}};
}

}  // namespace quelm::ui
