#pragma once
// What the movement list and its editor share of the rules of a movement:
// the output invoices of an export invoice.
#include <optional>

#include "platform/core/variant.h"

namespace quelm::export_shipment {

// An output invoice of an export invoice, as a movement records it.
struct OutputInvoice {
    Variant sequencial;       // SEQUENCIAL_NOTA_SAIDA
    Variant numero;           // NOTA_SAIDA
    Variant descricao;        // "NF: n Serie: s Valor: " symbol and the total formatted
    Variant descricaoSemFormato;  // the same with the total as plain text
};

// The output invoice numbered number among those of the export invoice
// idInvoice (see OutputInvoicesSql), or nullopt.
std::optional<OutputInvoice> FindOutputInvoice(const Variant& idInvoice, const Variant& number);

}  // namespace quelm::export_shipment
