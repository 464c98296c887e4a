// Demo rows of the invoice editor's exchange-contract page: a second
// contract of the head company (at another bank) and one of its branch, so
// that a contract of the head's group and one outside it can be bound to the
// China order's invoice, whose order prefers the head's first contract; and
// the head company lets its users bind contracts to invoices while the
// external integration runs.
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

void loadInvoiceContracts(sql::Session& s) {
    const struct {
        int id;
        const char* number;
        int bank, company;
        const char* operation;
        double rate, amount;
        int month, dayOfMonth;
    } contracts[] = {
        {21, "000207781", 237, 1, "E", 5.3650, 60000.0, 3, 4},
        {22, "000211045", 1, 2, "C", 5.4010, 40000.0, 3, 11},
    };
    for (const auto& c : contracts)
        insertRow(s, "QUELM_FIN.CONTRATO_CAMBIO",
                  {{"ID_CONTRATO_CAMBIO", c.id}, {"NUMERO_CONTRATO", c.number}, {"CODIGO_BANCO", c.bank},
                   {"CODIGO_EMPRESA", c.company}, {"OPERACAO", c.operation}, {"MOEDA", 2},
                   {"DATA_CONTRATO", day(2026, c.month, c.dayOfMonth)}, {"VALOR_CONTRATO", c.amount},
                   {"VALOR_CAMBIO", c.rate}});
    s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET ZOZU_PERMITE_EDITAR_CONTRATO = 1 WHERE CODIGO_EMPRESA = 1");
}

}  // namespace quelm::host::demo
