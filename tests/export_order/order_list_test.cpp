// The export order list: its filter (company, situation, category, creation
// period), what it reads of each order, its week list and the defaults of a
// new order.
#include "export_order/order_list_statements.h"
#include "support/order_workspace_fixture.h"

namespace quelm::export_order::testing_support {
namespace {

using OrderList = OrderWorkspaceTest;

// The period starts out as the year that ends on the session's day, 10/03/2025 to 10/03/2026, with
// open orders under contract chosen. The companies are listed with their two-digit code in front
// of the name.
TEST_F(OrderList, ShowsTheCompaniesAndTheLastYearOfTheSessionsCompany) {
    runInWorkspace(
        "expect DBLookupComboBox1.Text \"( 01) FRIGORIFICO ALFA S/A\"\n"
        "expect edtDataInicial.Text 10/03/2025\n"
        "expect edtDataFinal.Text 10/03/2026\n"
        "expect RdBtnAbertas.Checked True\n"
        "expect rbComContrato.Checked True\n"
        "print Q_Empresa\n"
        "print MainTable\n");
    const std::string text = printed();
    EXPECT_NE(text.find("( 01) FRIGORIFICO ALFA S/A"), std::string::npos);
    EXPECT_NE(text.find("( 03) CARNES BETA LTDA"), std::string::npos);
    // Four orders under the starting filter, the same 7, 6, 4 and 1 that the first case of the
    // filter test lists.
    EXPECT_NE(text.find("(4 rows)"), std::string::npos) << text;
}

// Situation and category choices and the orders they list, newest first.
struct FilterCase {
    const char* clicks;  // script lines choosing the filter
    // An empty text means that the list must come out empty.
    const char* ids;     // ID_ORDEM_VENDA of the rows, in order
};

// No case clicks B_Localiza: choosing a situation, a category or a company runs the search by
// itself. The expected keys fit together: open 7, 6, 4, 1 and closed 2 make up the five of "both",
// while order 3 shows only under the other category and order 5 only under company 3.
TEST_F(OrderList, FiltersBySituationCategoryAndCompanyAtOnce) {
    const FilterCase cases[] = {
        {"", "7,6,4,1"},
        {"click RdBtnFechadas\n", "2"},
        {"click RdBtnAmbas\n", "7,6,4,2,1"},
        {"click rbSemContrato\n", "3"},
        {"click RdBtnFechadas\nclick rbSemContrato\n", ""},
        {"text DBLookupComboBox1 \"( 03) CARNES BETA LTDA\"\n", "5"},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.clicks);
        runInWorkspace(std::string(c.clicks) + "print MainTable\n");
        std::string ids;
        std::istringstream lines(printed());
        std::string line;
        std::getline(lines, line);  // header
        // rfind with position 0 tests whether the line starts with "(", which is the closing "(n
        // rows)" line. An empty list has just the header and that line, so ids stays empty.
        while (std::getline(lines, line) && line.rfind("(", 0) != 0) {
            // ID_ORDEM_VENDA is the first column.
            if (!ids.empty()) ids += ",";
            // Keeps the text before the first separator: a row beginning "4 | 1 | ULTIMO DIA"
            // gives "4".
            ids += line.substr(0, line.find(" | "));
        }
        EXPECT_EQ(ids, c.ids);
    }
}

// Both dates are set to the same day, so the period is one day long and must still find an order
// created during it. The count of 4 before the click and 1 after it shows that dates, unlike the
// other choices, wait for the button.
TEST_F(OrderList, APeriodHoldsItsWholeLastDayAndWaitsForLocaliza) {
    runInWorkspace(
        "text edtDataInicial 10/03/2026\n"
        "text edtDataFinal 10/03/2026\n"
        "expect grdOVDBTableView1.RowCount 4\n"  // a changed date runs no search
        "click B_Localiza\n"
        "expect grdOVDBTableView1.RowCount 1\n"
        "print MainTable\n");
    const std::string text = printed();
    // The leading line break ties the match to the start of a row, so a key that merely ends in 4
    // cannot pass.
    EXPECT_NE(text.find("\n4 | 1 | ULTIMO DIA"), std::string::npos) << text;
}

// The first half reads the columns as the list shows them. The second half runs the list query
// alone for a single order, to check the values it derives when a column is empty.
TEST_F(OrderList, ReadsClosingIntegrationAndDefaultsOfEachOrder) {
    // Both situations are chosen so that the closed order, and with it the closing text, is in the
    // printout.
    runInWorkspace(
        "click RdBtnAmbas\n"
        "print MainTable\n");
    const std::string text = printed();
    EXPECT_NE(text.find("JOAO - 05/03/2026 14:07:09"), std::string::npos) << text;
    EXPECT_NE(text.find("CONTRAFILE, ALCATRA"), std::string::npos);
    EXPECT_NE(text.find("REALIZADA"), std::string::npos);

    // Read as stored or by their rules, straight from the list query.
    db::Query list;
    list.setDatabaseName("Data_Base");
    list.sql().setText(OrderListSql());
    list.paramByName("codigo_empresa").setAsInteger(1);
    // The key narrows the result to one order, so the field checks below need no search for the
    // right row.
    list.paramByName("CHAVE").setAsInteger(kClosedOrder);
    list.paramByName("CATEGORIA").setAsString("C");
    list.paramByName("DATA_INI").setAsDate(EncodeDate(2026, 1, 1));
    list.paramByName("DATA_FIM").setAsDate(EncodeDate(2026, 12, 31));
    list.paramByName("Situacao").setAsString("AB");
    list.open();
    // The fields are read from the current row, so the test stops here unless exactly the one
    // order came back.
    ASSERT_EQ(list.recordCount(), 1);
    EXPECT_EQ(list.fieldByName("TIPO_EXPORTACAO_ZOZU").asString(), "08");  // empty column
    EXPECT_EQ(list.fieldByName("PRE_PAGAMENTO").asString(), "P");          // empty, company validates
    EXPECT_EQ(list.fieldByName("FECHAMENTO").asString(), "JOAO - 05/03/2026 14:07:09");
    EXPECT_EQ(list.fieldByName("NUMERO_PROFORMA").asString(), "P-OUTRA");
    EXPECT_EQ(list.fieldByName("CIFRA_MOEDA_NACIONAL").asString(), "R$");
    EXPECT_EQ(list.fieldByName("QTD_INVOICE").asInteger(), 0);
}

// The column follows the chosen company as soon as the company changes. The last choice then
// empties the list, and the button that alters an order must be disabled with no order to act on.
TEST_F(OrderList, HidesTheIntegrationColumnForACompanyWithoutIt) {
    runInWorkspace(
        "expect grdOVDBTableView1STATUS_INTEGRACAO.Visible True\n"
        "text DBLookupComboBox1 \"( 03) CARNES BETA LTDA\"\n"
        "expect grdOVDBTableView1STATUS_INTEGRACAO.Visible False\n"
        "click rbSemContrato\n"  // no rows
        "expect grdOVDBTableView1.RowCount 0\n"
        "expect B_Altera.Enabled False\n");
}

// Enter moves the focus from the first date to the last and then to the situation, where it lands
// on the choice that is checked at the start.
TEST_F(OrderList, EnterWalksTheDatesToTheSituation) {
    runInWorkspace(
        "key edtDataInicial Enter\n"
        "expect edtDataFinal.Focused True\n"
        "key edtDataFinal Enter\n"
        "expect RdBtnAbertas.Focused True\n");
}

// With no company granted to the user there is none to choose, and the list must come out empty
// instead of showing orders of other companies.
TEST_F(OrderList, AUserWithoutCompaniesSeesNoOrders) {
    database().session().execute("DELETE FROM QUELM.USUARIO_EMPRESA");
    runInWorkspace(
        "expect DBLookupComboBox1.Text \"\"\n"
        "expect grdOVDBTableView1.RowCount 0\n"
        "print Q_Empresa\n");
    // Q_Empresa is the only dataset printed, so this count belongs to the companies.
    EXPECT_NE(printed().find("(0 rows)"), std::string::npos);
}

// The week number is stored plain and padded to two digits in its text, as in "1 | Week 01". The
// row count fixes the list at 52, so there is no week 53.
TEST_F(OrderList, KeepsFiftyTwoWeeks) {
    runInWorkspace("print cdsSemanas\n");
    const std::string text = printed();
    EXPECT_NE(text.find("1 | Week 01"), std::string::npos);
    EXPECT_NE(text.find("52 | Week 52"), std::string::npos);
    EXPECT_NE(text.find("(52 rows)"), std::string::npos);
}

}  // namespace
}  // namespace quelm::export_order::testing_support
