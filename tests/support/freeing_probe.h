#pragma once
// Objects that record their own destruction, to watch the order in which a
// data-contract holder frees what it owns.
//
// A probe of class T behaves as a T; when it is freed it appends its label to
// freedProbes() before T's destructor frees what the probe itself owns.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quelm::testing_support {

// The labels of the probes freed so far, oldest first. Clear it before use.
inline std::vector<std::string>& freedProbes() {
    static std::vector<std::string> labels;
    return labels;
}

template <class T>
class FreeingProbe : public T {
public:
    explicit FreeingProbe(std::string label) : label_(std::move(label)) {}
    ~FreeingProbe() override { freedProbes().push_back(label_); }

private:
    std::string label_;
};

template <class T>
std::unique_ptr<T> freeingProbe(std::string label) {
    return std::make_unique<FreeingProbe<T>>(std::move(label));
}

// "<name>[0]", "<name>[2]" for each array name: the labels the filler below
// gives the two probes of an array.
inline std::vector<std::string> probedArrayItems(std::initializer_list<std::string> arrays) {
    std::vector<std::string> labels;
    for (const auto& array : arrays) {
        labels.push_back(array + "[0]");
        labels.push_back(array + "[2]");
    }
    return labels;
}

}  // namespace quelm::testing_support

// Fills every owned property of the object `record` from its field list
// (FIELDS(FILL_WITH_PROBES)): each object with a probe labelled with the
// property's name, each object array with two probes around a nil slot
// ("<name>[0]", "<name>[2]"). Simple values are left alone.
#define FILL_WITH_PROBES(Kind, Name, Type, Flags, Item) FILL_WITH_PROBES_##Kind(Name, Type)
#define FILL_WITH_PROBES_VALUE(Name, Type)
#define FILL_WITH_PROBES_VALUES(Name, Type)
#define FILL_WITH_PROBES_DOCUMENT(Name, Type)
#define FILL_WITH_PROBES_OBJECT(Name, Type) record.set_##Name(::quelm::testing_support::freeingProbe<Type>(#Name));
#define FILL_WITH_PROBES_OBJECTS(Name, Type)                                                  \
    {                                                                                         \
        Type::Items items;                                                                    \
        items.push_back(::quelm::testing_support::freeingProbe<Type::ElementType>(#Name "[0]")); \
        items.push_back(nullptr);                                                             \
        items.push_back(::quelm::testing_support::freeingProbe<Type::ElementType>(#Name "[2]")); \
        EXPECT_TRUE(record.set_##Name(std::move(items)).empty());                             \
    }
