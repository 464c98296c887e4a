#pragma once
// RepeatedTexts: the texts each column of a long list of rows repeats, kept
// once. A list repeats the names of its lookups (company, customer, country,
// port, currency...) on row after row, not always on the row just before:
// each column remembers the distinct longer texts it has read, so a text it
// reads again shares what was made the first time instead of being made
// anew. A column that has read more distinct texts than it keeps room for
// holds a text of its own on most rows; it is no longer looked through.
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/variant.h"

namespace quelm {

class RepeatedTexts {
public:
    // Distinct texts a column keeps before it is no longer looked through.
    static constexpr size_t kTextsPerColumn = 256;

    // Makes into the text of the kind (String or UString) read in the column:
    // into itself when it already holds it (the same column of the row
    // before), the one the column read before when there is one, else a new
    // text the column keeps while it has room.
    void assign(size_t column, VarType kind, std::string_view text, Variant& into);

private:
    struct Column {
        // Keyed by the bytes of the Variant they map to.
        std::unordered_map<std::string_view, Variant> texts;
        bool full = false;
    };
    std::vector<Column> columns_;
};

}  // namespace quelm
