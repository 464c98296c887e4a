/*
 * Pairs enumeration values with their template words in constant tables and looks them up in both
 * directions. wordOf goes from a value to its word, valueOf from a word to its value. Both scan a
 * table from its start and stop at the first match, so if a value ever gets a second word, the one
 * listed first is the one written. The tables are constants, so a lookup needs no setup.
 */
#pragma once
// The words a report template uses for the enumerations of the report model,
// shared by the template reader and writer.
#include <array>
#include <optional>
#include <string>

#include "platform/core/text.h"
#include "platform/report/band.h"
#include "platform/report/page_setup.h"
#include "platform/report/report_items.h"

namespace quelm::report::names {

// E ties a table to one enumeration, so looking up a Unit in kPapers does not compile. The word
// points to a string literal, which lives as long as the program, so wordOf can return it without
// a copy.
template <class E>
struct Named {
    const char* word;
    E value;
};

// The size must match the list: one too small does not compile, while one too large compiles and
// leaves entries with a null word, which valueOf would hand to SameText.
inline constexpr std::array<Named<Unit>, 4> kUnits{{
    {"mm", Unit::Millimetre}, {"inch", Unit::Inch}, {"point", Unit::Point}, {"pixel", Unit::Pixel}}};
inline constexpr std::array<Named<PaperSize>, 4> kPapers{{
    {"A4", PaperSize::A4}, {"Letter", PaperSize::Letter}, {"Legal", PaperSize::Legal},
    {"custom", PaperSize::Custom}}};
inline constexpr std::array<Named<Orientation>, 2> kOrientations{{
    {"portrait", Orientation::Portrait}, {"landscape", Orientation::Landscape}}};
inline constexpr std::array<Named<HeightMode>, 3> kHeightModes{{
    {"fixed", HeightMode::Fixed}, {"grow", HeightMode::Grow}, {"fit", HeightMode::Fit}}};
inline constexpr std::array<Named<TextAlignment>, 3> kAlignments{{
    {"left", TextAlignment::Left}, {"center", TextAlignment::Center}, {"right", TextAlignment::Right}}};
inline constexpr std::array<Named<SystemVariableKind>, 9> kSystemVariables{{
    {"printDate", SystemVariableKind::PrintDate},
    {"printTime", SystemVariableKind::PrintTime},
    {"printDateTime", SystemVariableKind::PrintDateTime},
    {"pageNumber", SystemVariableKind::PageNumber},
    {"pageCount", SystemVariableKind::PageCount},
    {"pageNofM", SystemVariableKind::PageNofM},
    {"pageSetNumber", SystemVariableKind::PageSetNumber},
    {"pageSetCount", SystemVariableKind::PageSetCount},
    {"pageSetNofM", SystemVariableKind::PageSetNofM}}};
inline constexpr std::array<Named<CalcFunction>, 5> kCalcFunctions{{
    {"sum", CalcFunction::Sum}, {"count", CalcFunction::Count}, {"min", CalcFunction::Min},
    {"max", CalcFunction::Max}, {"average", CalcFunction::Average}}};
inline constexpr std::array<Named<LinePosition>, 4> kLinePositions{{
    {"top", LinePosition::Top}, {"bottom", LinePosition::Bottom}, {"left", LinePosition::Left},
    {"right", LinePosition::Right}}};
inline constexpr std::array<Named<BandKind>, 6> kReportBands{{
    {"title", BandKind::Title}, {"pageHeader", BandKind::PageHeader},
    {"columnHeader", BandKind::ColumnHeader}, {"detail", BandKind::Detail},
    {"summary", BandKind::Summary}, {"pageFooter", BandKind::PageFooter}}};

// The word for a value.
template <class E, size_t N>
const char* wordOf(const std::array<Named<E>, N>& table, E value) {
    for (const auto& entry : table) {
        if (entry.value == value) return entry.word;
    }
    // A value the table lacks gets the first entry's word, "mm" in kUnits, so the order of entries
    // matters and a table needs at least one.
    return table[0].word;
}

// The value for a word (any letter case), nullopt when the table lacks it.
template <class E, size_t N>
std::optional<E> valueOf(const std::array<Named<E>, N>& table, const std::string& word) {
    // In kPapers "a4" gives PaperSize::A4, while "A5" matches nothing and leaves it to the caller
    // to report the unknown word.
    for (const auto& entry : table) {
        if (SameText(entry.word, word)) return entry.value;
    }
    return std::nullopt;
}

}  // namespace quelm::report::names
