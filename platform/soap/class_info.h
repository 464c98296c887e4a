#pragma once
// Descriptors of data-contract classes and of their published properties:
// the run-time type information a serializer (or a test) walks.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/soap/occurrence_flags.h"
#include "platform/soap/remotable.h"
#include "platform/soap/type_info.h"

namespace quelm::soap {

enum class PropertyKind {
    Value,        // text, number, Boolean, enumeration, Variant: held by value
    Object,       // an owned object (data-contract class, date-time, decimal)
    ObjectArray,  // a dynamic array of owned objects
    ValueArray,   // a dynamic array of simple values
    Document,     // a counted reference to an XML document
};

// One published property, in declaration order.
struct PropertyInfo {
    std::string_view name;
    PropertyKind kind = PropertyKind::Value;
    TypeRef type = nullptr;  // the field type (simple, enumeration, class or array)
    XmlFlags flags = 0;      // the occurrence flags (the property's index value)
    // Array properties: the name of the item elements ("" = none registered).
    std::string_view itemName;

    // The stored test: the presence flag of an optional property (bit
    // kOptional); true for a property without presence flag.
    bool (*isStored)(const Remotable& holder) = nullptr;
    // Object properties only (null otherwise): puts `object` into the
    // property through its setter and hands back the object held before.
    // Raises quelm::Exception when the object's class does not fit the field.
    std::unique_ptr<Remotable> (*putObject)(Remotable& holder, std::unique_ptr<Remotable> object) = nullptr;
    // ObjectArray properties only (null otherwise): puts `items` into the
    // property through its setter and hands back the array held before.
    // Raises quelm::Exception when an item's class does not fit (nothing is
    // changed then; the items are freed).
    std::vector<std::unique_ptr<Remotable>> (*putObjects)(
        Remotable& holder, std::vector<std::unique_ptr<Remotable>> items) = nullptr;

    bool hasPresenceFlag() const { return (flags & kOptional) != 0; }
};

struct ClassInfo : TypeInfo {
    // The base class when it is a data-contract class (an element class's
    // type class, or a derived type class's base); null for the runtime base.
    const ClassInfo& (*base)() = nullptr;
    // The properties this class declares itself, in declaration order (an
    // element class declares none).
    std::span<const PropertyInfo> properties;
    // Creates an empty object of the class.
    std::unique_ptr<Remotable> (*create)() = nullptr;

    const ClassInfo* baseClass() const { return base ? &base() : nullptr; }
};

// Every published property of the class, base class properties first (the
// order in which the platform's type information lists them).
std::vector<const PropertyInfo*> publishedProperties(const ClassInfo& cls);

// True when `cls` is `ancestor` or derives from it.
bool inheritsFrom(const ClassInfo& cls, const ClassInfo& ancestor);

}  // namespace quelm::soap
