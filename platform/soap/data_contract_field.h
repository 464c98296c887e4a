#pragma once
// Storage of one data-contract property: its value and, for an optional
// property, its presence flag. The class tables of data_contract.h declare
// one Field per property; the class's accessors delegate to it.
//
// Rules (the same for every contract):
// - a new object holds zero, false, empty or nil everywhere and every presence
//   flag is false;
// - a setter stores whatever it is given (empty text, zero, nil included) and
//   sets the presence flag of an optional property;
// - an owned object or array of objects passed to a setter becomes owned by
//   the holder, and the setter hands the value held before back to the caller
//   (nothing is freed behind the caller's back);
// - the holder's destructor frees, in declaration order, every array of
//   objects (each element taken out of its slot, then freed, then the array
//   emptied), then every owned object, then releases every document.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/soap/class_info.h"
#include "platform/soap/occurrence_flags.h"
#include "platform/soap/type_of.h"
#include "platform/soap/xml_document.h"
#include "platform/soap/xs_date_time.h"
#include "platform/soap/xs_decimal.h"

namespace quelm::soap {

// The kinds of property a class table names (first column of a table line).
namespace field_kind {
struct Value;        // VALUE: simple type tag, named simple type or enumeration
struct Object;       // OBJECT: a class (data-contract class, XSDateTime, XSDecimal)
struct ObjectArray;  // OBJECTS: an array type of objects
struct ValueArray;   // VALUES: an array type of simple values
struct Document;     // DOCUMENT: XmlDocument
}  // namespace field_kind

// Storage and no-mark flags of a value type: a simple-type tag or a named
// simple type (their Storage and kNoMarkFlags), or an enumeration (one-byte
// ordinal, optional by default).
template <class T>
struct ValueTraits {
    using Storage = typename T::Storage;
    static constexpr XmlFlags kNoMarkFlags = T::kNoMarkFlags;
};
template <class E>
    requires std::is_enum_v<E>
struct ValueTraits<E> {
    using Storage = E;
    static constexpr XmlFlags kNoMarkFlags = kScalarKindDefault;
};

namespace detail {

constexpr XmlFlags resolveFlags(XmlFlags written, XmlFlags noMarkDefault) {
    return written == kNoMark ? noMarkDefault : written;
}

// Objects held by reference default to optional and nillable, except the
// date-time and decimal value objects (optional). T may be incomplete here.
template <class T>
constexpr XmlFlags objectNoMarkFlags() {
    return std::is_same_v<T, XSDateTime> || std::is_same_v<T, XSDecimal> ? kScalarKindDefault
                                                                         : kReferenceKindDefault;
}

template <bool kHasFlag>
class Presence {
public:
    bool isStored() const { return true; }

protected:
    void markSpecified() {}
};

template <>
class Presence<true> {
public:
    bool isStored() const { return specified_; }

protected:
    void markSpecified() { specified_ = true; }

private:
    bool specified_ = false;
};

// Common part of every field: its kind, resolved flags and presence flag.
template <PropertyKind Kind, XmlFlags Flags, class TypeTag>
class FieldBase : public Presence<(Flags & kOptional) != 0> {
public:
    static constexpr PropertyKind kKind = Kind;
    static constexpr XmlFlags kFlags = Flags;
    static constexpr bool kHasPresence = (Flags & kOptional) != 0;
    static constexpr TypeRef typeRef() { return &typeOf<TypeTag>; }

    // Destructor steps of the holder; each kind overrides the step it owns.
    void releaseArrays() {}
    void releaseObjects() {}
    void releaseDocuments() {}
};

}  // namespace detail

template <class Kind, class Type, XmlFlags Flags>
class Field;

template <class Type, XmlFlags Flags>
class Field<field_kind::Value, Type, Flags>
    : public detail::FieldBase<PropertyKind::Value,
                               detail::resolveFlags(Flags, ValueTraits<Type>::kNoMarkFlags), Type> {
public:
    using Value = typename ValueTraits<Type>::Storage;

    const Value& get() const { return value_; }
    void set(Value value) {
        value_ = std::move(value);
        this->markSpecified();
    }

private:
    Value value_{};
};

template <class T, XmlFlags Flags>
class Field<field_kind::Object, T, Flags>
    : public detail::FieldBase<PropertyKind::Object,
                               detail::resolveFlags(Flags, detail::objectNoMarkFlags<T>()), T> {
public:
    using Value = std::unique_ptr<T>;
    using Element = T;

    T* get() const { return value_.get(); }
    // Takes ownership of `value`; returns the object held before.
    Value set(Value value) {
        Value previous = std::move(value_);
        value_ = std::move(value);
        this->markSpecified();
        return previous;
    }
    // Destructor step 2: take the reference, nil the field, free the object.
    void releaseObjects() {
        Value taken = std::move(value_);
        taken.reset();
    }

private:
    Value value_;
};

template <class ArrayType, XmlFlags Flags>
class Field<field_kind::ObjectArray, ArrayType, Flags>
    : public detail::FieldBase<PropertyKind::ObjectArray,
                               detail::resolveFlags(Flags, kReferenceKindDefault), ArrayType> {
    static_assert(ArrayType::kOfObjects, "OBJECTS needs an array type of objects");

public:
    using Value = typename ArrayType::Items;
    using Element = typename ArrayType::ElementType;

    const Value& get() const { return items_; }
    // Takes ownership of `items` and their elements; returns the array held before.
    Value set(Value items) {
        Value previous = std::move(items_);
        items_ = std::move(items);
        this->markSpecified();
        return previous;
    }
    // Destructor step 1: each element from the first to the last is taken out
    // of its slot (the slot becomes nil) and freed; then the array is emptied.
    void releaseArrays() {
        for (auto& slot : items_) {
            auto taken = std::move(slot);
            taken.reset();
        }
        items_.clear();
    }

private:
    Value items_;
};

template <class ArrayType, XmlFlags Flags>
class Field<field_kind::ValueArray, ArrayType, Flags>
    : public detail::FieldBase<PropertyKind::ValueArray,
                               detail::resolveFlags(Flags, kReferenceKindDefault), ArrayType> {
    static_assert(!ArrayType::kOfObjects, "VALUES needs an array type of simple values");

public:
    using Value = typename ArrayType::Items;

    const Value& get() const { return items_; }
    void set(Value items) {
        items_ = std::move(items);
        this->markSpecified();
    }

private:
    Value items_;
};

template <class Type, XmlFlags Flags>
class Field<field_kind::Document, Type, Flags>
    : public detail::FieldBase<PropertyKind::Document, Flags, XmlDocument> {
    static_assert(Flags != kNoMark, "a document property carries an explicit mark");

public:
    using Value = XmlDocumentRef;

    const Value& get() const { return document_; }
    void set(Value document) {
        document_ = std::move(document);
        this->markSpecified();
    }
    // Destructor step 3: release the reference.
    void releaseDocuments() { document_.reset(); }

private:
    Value document_;
};

namespace detail {

// Raises quelm::Exception: `object` is not of the class `expected` that a
// property of `holder` holds.
[[noreturn]] void raiseClassMismatch(const Remotable& holder, const TypeInfo& expected,
                                     const Remotable& object);

template <class T>
std::unique_ptr<T> castOwned(const Remotable& holder, std::unique_ptr<Remotable> object) {
    if (!object) return nullptr;
    T* typed = dynamic_cast<T*>(object.get());
    if (!typed) raiseClassMismatch(holder, typeOf<T>(), *object);
    object.release();
    return std::unique_ptr<T>(typed);
}

// The descriptor of one property of Owner, stored in Owner's member `member`.
template <class Owner, class F, F Owner::*member>
constexpr PropertyInfo makeProperty(std::string_view name, std::string_view itemName) {
    PropertyInfo property;
    property.name = name;
    property.kind = F::kKind;
    property.type = F::typeRef();
    property.flags = F::kFlags;
    property.itemName = itemName;
    property.isStored = [](const Remotable& holder) {
        return (static_cast<const Owner&>(holder).*member).isStored();
    };
    if constexpr (F::kKind == PropertyKind::Object) {
        property.putObject = [](Remotable& holder,
                                std::unique_ptr<Remotable> object) -> std::unique_ptr<Remotable> {
            auto typed = castOwned<typename F::Element>(holder, std::move(object));
            return (static_cast<Owner&>(holder).*member).set(std::move(typed));
        };
    }
    if constexpr (F::kKind == PropertyKind::ObjectArray) {
        property.putObjects = [](Remotable& holder, std::vector<std::unique_ptr<Remotable>> items)
            -> std::vector<std::unique_ptr<Remotable>> {
            typename F::Value typed;
            typed.reserve(items.size());
            for (auto& item : items) {
                if (item && !dynamic_cast<typename F::Element*>(item.get()))
                    raiseClassMismatch(holder, typeOf<typename F::Element>(), *item);
            }
            for (auto& item : items) typed.push_back(castOwned<typename F::Element>(holder, std::move(item)));
            auto previous = (static_cast<Owner&>(holder).*member).set(std::move(typed));
            return {std::make_move_iterator(previous.begin()), std::make_move_iterator(previous.end())};
        };
    }
    return property;
}

template <class Cls>
constexpr ClassInfo makeClassInfo(std::string_view name, const ContractScope* scope,
                                  std::span<const PropertyInfo> properties) {
    ClassInfo info;
    info.kind = TypeKind::Class;
    info.name = name;
    info.scope = scope;
    if constexpr (!std::is_same_v<typename Cls::BaseClass, Remotable>) info.base = &Cls::BaseClass::classInfo;
    info.properties = properties;
    info.create = []() -> std::unique_ptr<Remotable> { return std::make_unique<Cls>(); };
    return info;
}

}  // namespace detail

}  // namespace quelm::soap
