#pragma once
// The shared search dialog (F_PesquisaGlobal5) as the order forms open it:
// the statement's own values are bound as parameters, never written into
// its text.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/variant.h"

namespace quelm::export_order {

// Named values of a search statement (":name" in its text).
using SearchParams = std::vector<std::pair<std::string, Variant>>;

// Opens the search dialog on sql with params bound (also when the dialog
// reopens it for a word search or a title sort), with the word-search panel,
// the search column defaultField (1-based) offered first and the operator
// "Contendo". Returns column resultField (1-based) of the chosen row, or
// Null when the user cancels.
// Raises quelm::Exception when the dialog does not exist (the library was
// not started), and the database's error when the statement fails.
Variant SearchOrder(const std::string& sql, const SearchParams& params = {}, int resultField = 1,
                    int defaultField = 2);

}  // namespace quelm::export_order
