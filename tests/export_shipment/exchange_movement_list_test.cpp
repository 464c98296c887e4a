// The movement list: on its own (the session's company, the last 30 days,
// the search), every company with the parameter 0, restricted to one
// invoice and movement as the invoice editor does, and what it reads of
// each movement.
#include "export_shipment/exchange_movement_fixture.h"

namespace quelm::export_shipment::testing_support {
namespace {

using MovementList = MovementTest;

// The ids of MainTable's rows, in order.
std::string Ids(db::Dataset& table) {
    std::string ids;
    table.first();
    while (!table.eof()) {
        ids += (ids.empty() ? "" : ",") + table.fieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").asString();
        table.next();
    }
    table.first();
    return ids;
}

TEST_F(MovementList, OnItsOwnShowsTheSessionsCompanyInTheLastThirtyDaysAndSearches) {
    runOnList(
        "expect F_MovimentoContratoCambio.Caption \"Movimento de Contratos de Câmbio\"\n"
        "expect DBLookupComboBox1.Text \"( 01) FRIGORIFICO ALFA S/A\"\n"
        "expect cxDateEdit1.Text 01/03/2026\n"
        "expect cxDateEdit2.Text 31/03/2026\n"
        "expect B_Print.Visible False\n"
        "expect cxGrid1DBTableView1.RowCount 2\n");
    EXPECT_EQ(Ids(list().MainTable), "1,2");
    run("text cxDateEdit1 01/01/2026\n"
        "text cxDateEdit2 31/03/2026\n"
        "click B_Localiza\n"
        "expect cxGrid1DBTableView1.RowCount 3\n"
        "text DBLookupComboBox1 \"( 02) CARNES BETA LTDA\"\n"
        "expect cxGrid1DBTableView1.RowCount 1\n");
    EXPECT_EQ(Ids(list().MainTable), "3");
}

TEST_F(MovementList, CompanyZeroListsEveryCompanyAndTheInvoiceRestrictionOneMovement) {
    db::Query& table = list().MainTable;
    list().Q_Empresa.open();
    list().chooseCompany(Variant(1));
    table.paramByName("CODIGO_EMPRESA").setAsInteger(0);
    table.paramByName("DATA_INICIAL").setAsDate(EncodeDate(2026, 1, 1));
    table.paramByName("DATA_FINAL").setAsDate(EncodeDate(2026, 3, 31));
    table.open();
    EXPECT_EQ(Ids(table), "4,3,1,2");

    list().RestringeInvoice(Variant(10));
    table.open();
    EXPECT_EQ(Ids(table), "4,1,2");

    list().RestringeInvoice(Variant(10), Variant(2));
    table.open();
    EXPECT_EQ(Ids(table), "2");
}

TEST_F(MovementList, ReadsEachMovementWithItsContractOutputInvoiceRateAndCompany) {
    list().Q_Empresa.open();
    list().chooseCompany(Variant(1));
    openForInvoice(10, 1, Variant(2));
    db::Query& table = list().MainTable;
    ASSERT_EQ(table.recordCount(), 1);
    EXPECT_EQ(table.fieldByName("NUMERO_CONTRATO").asString(), "ACC - CC-100");
    EXPECT_EQ(table.fieldByName("ORDEM_VENDA").asString(), "REF-001");
    EXPECT_EQ(table.fieldByName("NUMERO_INVOICE").asString(), "INV-10");
    EXPECT_EQ(table.fieldByName("CIFRA").asString(), "US$");
    EXPECT_EQ(table.fieldByName("DESC_NOTA_SAIDA").asString(), "NF: 123 Serie: 1 Valor: US$1.234,56");
    EXPECT_EQ(table.fieldByName("EMPRESA_INVOICE_ORDEM").asString(), "(1) FRIGORIFICO ALFA S/A");
    EXPECT_EQ(table.fieldByName("CODIGO_EMPRESA_INVOICE").asInteger(), 1);
    // No rate stored: the quotation of the contract currency on the liquidation day (the latest before it).
    EXPECT_DOUBLE_EQ(table.fieldByName("TAXA_CONVERSAO").asFloat(), 5.1);
    EXPECT_EQ(table.fieldByName("TAXA_CONVERSAO").displayText(), "5,1000");
    EXPECT_EQ(table.fieldByName("VALOR").displayText(), "100,00");

    list().RestringeInvoice(Variant(10), Variant(1));
    table.open();
    EXPECT_TRUE(table.fieldByName("DESC_NOTA_SAIDA").isNull());  // no output invoice
    EXPECT_TRUE(table.fieldByName("TAXA_CONVERSAO").isNull());   // not liquidated
}

}  // namespace
}  // namespace quelm::export_shipment::testing_support
