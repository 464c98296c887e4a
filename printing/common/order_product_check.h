#pragma once
// The product check of the full-page documents, the full-page certificates
// and the large transit guides (CheckOrderProducts): whether one order
// has invoiced products, and whether they are edible.
#include <cstdint>
#include <string>

namespace quelm::printing {

// The check's query text, with programTag (as written, "/*PRG# 8273*/")
// after its SELECT when given. It lists the distinct COMESTIVEL values of the
// order's invoiced products (:SEQUENCIAL_PEDIDO), edible first, so that an
// order with edible and non-edible products always gives the edible value.
std::string orderProductCheckText(const std::string& programTag = {});

// Runs the check for the order on "Data_Base" (its query released on every
// path) and returns whether the first row's COMESTIVEL is 1. No row: the
// refusal "Não há produtos para imprimir!" and the silent abort (EAbort).
// Database errors propagate.
bool CheckOrderProducts(int64_t order, const std::string& programTag = {});

}  // namespace quelm::printing
