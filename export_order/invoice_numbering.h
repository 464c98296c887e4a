#pragma once
// Automatic invoice numbering: the counter ULTIMO_NUMERO_INVOICE of the head
// company's export parameters, shared by every workstation.
//
// A draw increments the counter and reads the value it produced inside one
// transaction of a connection of its own, and commits it at once: the
// number stays consumed whatever becomes of the invoice, and a transaction
// the caller has open on its own connection is neither committed nor ended.
// A value that already names an invoice of any order and company (with the
// head company's suffix) is skipped by drawing again.
#include <cstdint>
#include <string>

#include "platform/sql/database.h"

namespace quelm::export_order {

// Draws the next free counter value of headCompany's parameters on a new
// session of the caller's database (with the caller's options, so waiting
// for another writer up to its busy timeout) and returns it. quelm::Exception
// naming the counter when the company has no parameters row or the counter
// cannot be reached: at once when the caller's own transaction writes (the
// draw would wait for that very transaction), else after the wait. A failed
// draw leaves the counter as it was.
int64_t DrawInvoiceCounter(sql::Session& caller, double headCompany);

// The invoice number of a counter value: the value as a plain number,
// followed by "/" and the suffix when the suffix is not empty.
std::string InvoiceNumberText(int64_t counter, const std::string& suffix);

}  // namespace quelm::export_order
