#pragma once
// The product check of the compact certificates and of the pradonel guide
// (CheckProducts): whether the selected orders (QUELM.CLAUSULA_IN key 0)
// have invoiced products, and whether they are edible.
#include <string>

namespace quelm::printing {

// The check's query text, its first line tagged with programTag ("PRG#8641").
// It lists the distinct COMESTIVEL values of the selected orders' invoiced
// products, edible first, so that a selection with edible and non-edible
// products always gives the edible value.
std::string productCheckText(const std::string& programTag);

// Runs the check on "Data_Base" (its query released on every path) and
// returns COMESTIVEL of the first row (the highest value) as an integer. No
// row: the refusal "Não há produtos para imprimir!" and the silent abort
// (EAbort). Database errors propagate.
int CheckProducts(const std::string& programTag);

}  // namespace quelm::printing
