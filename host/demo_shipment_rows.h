#pragma once
// The rows of a truck's shipment in the demo data: the truck's load list, the
// orders loaded on it with their outgoing invoices, and per product the order
// item and invoice item with their boxes and the boxes' entry batches.
#include <cstdint>
#include <vector>

#include "platform/core/variant.h"

namespace quelm::sql {
class Session;
}

namespace quelm::host::demo {

// A packing plant of a demo company.
struct Plant {
    int company;
    int sif;           // S.I.F. number, printed on the labels
    const char* code;  // ends the box numbers
    int line;          // production line
    int warehouse;
};

// The plant of a company (the first company's for an unknown one).
const Plant& plantOf(int company);

// A load list of a truck of the demo fleet (vehicle, carrier and driver 1).
struct TruckLoadList {
    int number;           // SEQUENCIAL_ROMANEIO
    int company;
    Variant departure;    // DATA_SAIDA; the load list is dated on its day
    const char* plate;
    const char* trailer;  // nullptr: no trailer
    const char* seal;
};

// Inserts the load list (QUELM_VEN.ROMANEIO).
void insertTruckLoadList(sql::Session& session, const TruckLoadList& loadList);

// An order on a load list, invoiced ("F") with a printed invoice ("I") of no
// value whose key is the order's number; ordered three days before the
// invoice was issued.
struct InvoicedOrder {
    int number;  // SEQUENCIAL_PEDIDO and SEQUENCIAL_NOTA_SAIDA
    int company;
    int client;
    int loadList;
    int loadingOrder;  // ORDEM_CARREGAMENTO
    const char* certificateNote;
    int invoiceNumber;  // NOTA_SAIDA
    Variant issued;     // DATA_EMISSAO
    const char* brand;  // MARCA
};

// Inserts the order (QUELM_VEN.PEDIDO) and its invoice (QUELM_MAT.NOTA_SAIDA).
void insertInvoicedOrder(sql::Session& session, const InvoicedOrder& order);

// Boxes of one product of the same weight, packed at the seller's plant on
// one day.
struct BoxedProduct {
    int product;
    int boxes;
    double boxWeight;  // kilograms
    Variant produced;  // DATA_PRODUCAO
    Variant expires;   // DATA_VALIDADE
};

// Inserts one invoiced product line of `order`: the order item and invoice
// item ("KG"), and per box the order's box, the invoiced box and the box's
// shipped entry batch (its id drawn from QUELM_PCP.SQ_LOTE_ENTRADA). The
// order item, the invoice item and then each box take the ids after `lastId`
// (the box's id also makes its number), and `lastId` is left at the last one.
void insertInvoicedLine(sql::Session& session, const InvoicedOrder& order, const BoxedProduct& line,
                        int64_t& lastId);

// An order on a truck with the products it carries, all packed alike.
struct TruckOrder {
    int number;  // SEQUENCIAL_PEDIDO and SEQUENCIAL_NOTA_SAIDA
    int loadList;
    int client;
    int invoiceNumber;  // NOTA_SAIDA
    const char* certificateNote;
    std::vector<int> products;  // one invoiced line each
};

// How every line of a set of orders is packed: `boxes` boxes of
// baseWeight + product * weightStep kilograms each, packed and expiring on the
// given days.
struct UniformPacking {
    int boxes;
    double baseWeight;
    double weightStep;
    Variant produced;
    Variant expires;
};

// Inserts `orders` of `company`, invoiced on `issued` under `brand` (as
// insertInvoicedOrder), their loading order counted 1, 2... as listed, and an
// invoiced line per product packed as `packing` says (as insertInvoicedLine,
// with the ids after `lastId`).
void insertTruckOrders(sql::Session& session, int company, const char* brand, const Variant& issued,
                       const std::vector<TruckOrder>& orders, const UniformPacking& packing, int64_t& lastId);

}  // namespace quelm::host::demo
