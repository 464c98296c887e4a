#pragma once
// The billing date of a company (BillingDateOf), which dates a printed
// document when no issue date is typed.
#include <string>

#include "platform/core/datetime.h"

namespace quelm::db {
class Dataset;
}

namespace quelm::printing {

// The statement: the company's current billing date from the database's
// billing package, under the column Data_Faturamento; the company code is
// the parameter CODIGO_EMPRESA.
std::string billingDateText();

// Runs the statement on "Data_Base" (a query of its own, released on every
// path) for the company CODIGO_EMPRESA of the items' current row. Returns the
// date of its row; today's date of the workstation when it returns no row or
// a null date, or when anything fails on the way, the read of the company
// included (nothing is reported).
TDateTime BillingDateOf(const db::Dataset& items);

}  // namespace quelm::printing
