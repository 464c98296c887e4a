#pragma once
// Occurrence flags of a data-contract property, a parameter or a return value.
//
// The same bit set is a property's index value, the XMLOptions argument of
// method and parameter registrations, and what a serializer reads to decide
// whether and how an element is written.
#include <cstdint>

namespace quelm::soap {

using XmlFlags = std::uint16_t;

inline constexpr XmlFlags kRequired = 0x0000;     // no bit: always written
inline constexpr XmlFlags kOptional = 0x0001;     // may be absent; has a presence flag
inline constexpr XmlFlags kUnbounded = 0x0002;    // the element repeats
inline constexpr XmlFlags kNillable = 0x0004;     // may be written as nil
inline constexpr XmlFlags kUnqualified = 0x0008;  // element name without namespace
inline constexpr XmlFlags kAttribute = 0x0010;    // written as an XML attribute
inline constexpr XmlFlags kText = 0x0020;         // the element's text content
inline constexpr XmlFlags kAny = 0x0040;          // any XML content
inline constexpr XmlFlags kRef = 0x0080;          // reference to a global element
inline constexpr XmlFlags kQualified = 0x0100;    // element name with namespace

// Not a flag: written in a class table where the property carries no mark,
// it stands for the default set of the property's kind (optional and
// nillable for text, Variant, classes and arrays; optional for numbers,
// Booleans, enumerations, date-times and decimals).
inline constexpr XmlFlags kNoMark = 0x8000;

// The default sets by kind.
inline constexpr XmlFlags kReferenceKindDefault = kOptional | kNillable;
inline constexpr XmlFlags kScalarKindDefault = kOptional;

}  // namespace quelm::soap
