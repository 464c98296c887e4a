#pragma once
// The product check of the compact certificates: whether the selected orders
// (QUELM.CLAUSULA_IN key 0) have invoiced products, and whether the first of
// them is edible.
#include <string>

namespace quelm::printing {

// The check's query text, its first line tagged with programTag ("PRG#8641").
std::string productCheckText(const std::string& programTag);

// Runs the check on "Data_Base" (its query released on every path) and
// returns COMESTIVEL of the first row as an integer. No row: the refusal
// "Não há produtos para imprimir!" and the silent abort (EAbort). Database
// errors propagate.
int VerificaProdutos(const std::string& programTag);

}  // namespace quelm::printing
