// The browse form over the sample list: the criteria filter and its dialog,
// the title sorts and the print command.
#include <gtest/gtest.h>

#include "foundation/forms/filter_dialog2.h"
#include "foundation/forms/query_text.h"
#include "register_forms_fixture.h"

namespace quelm::foundation {
namespace {

using testing_support::RegisterFormsTest;

using BrowseFormTest = RegisterFormsTest;

// The sample list's own query, wrapped in an outer SELECT. Filter and sort lines follow the
// closing parenthesis, so they can use the plain column names and stay apart from the inner WHERE
// with its LIMITE parameter.
const std::string kSelect[] = {"SELECT * FROM (", "SELECT C.ID, C.NOME, C.DATA, C.VALOR",
                               "  FROM QUELM.TESTE_CADASTRO C", " WHERE C.ID < :LIMITE", ")"};

// Puts the given lines behind the five fixed ones, so the first line of the tail has index 5 in
// the query text.
std::vector<std::string> WithSelect(std::vector<std::string> tail) {
    std::vector<std::string> lines(std::begin(kSelect), std::end(kSelect));
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
}

// Script lines that add one criteria row in the filter dialog.
std::string Criterion(const std::string& connector, const std::string& campo, const std::string& operador,
                      const std::string& value1) {
    // An empty connector or value writes no script line and leaves that field of the new row as it
    // is; the first criterion of a filter is added without a connector. The value is quoted
    // because it may contain blanks.
    return "click DBNavigator1 Insert\n" + (connector.empty() ? "" : "text DBComboBox3 " + connector + "\n") +
           "text DBComboBox1 " + campo + "\ntext DBComboBox2 " + operador + "\n" +
           (value1.empty() ? "" : "text DBEdit1 \"" + value1 + "\"\n");
}

TEST_F(BrowseFormTest, TheFilterComposesTheWhereLinesKeepsTheSortAndTheCriteria) {
    run("click B_Filtro\n" + Criterion("", "NOME", "CONTENDO", "LF") + Criterion("OU", "DATA", "MAIOR", "01/01/2024") +
        "click B_OK\nprint MainTable\n");
    // The first criterion has no connector, and OU on the second becomes OR. The values do not
    // appear in the text: each becomes a numbered FILTRO parameter.
    EXPECT_EQ(list().MainTable.sql().lines(),
              WithSelect({kWhereMarker, "WHERE ", "  \"NOME\" LIKE :FILTRO1", "OR  \"DATA\" > :FILTRO2",
                          kOrderByMarker, "ORDER BY ID"}));
    // CONTENDO turns into LIKE, with the percent signs added to the parameter's value.
    EXPECT_EQ(list().MainTable.paramByName("FILTRO1").asString(), "%LF%");
    EXPECT_DOUBLE_EQ(list().MainTable.paramByName("FILTRO2").asDateTime(), EncodeDate(2024, 1, 1));
    // LIMITE belongs to the inner query and has to keep its value when the text around it is
    // rebuilt.
    EXPECT_EQ(list().MainTable.paramByName("LIMITE").asInteger(), 1000);
    // ALFA contains LF. BETA, dated 15/01/2023, meets neither condition.
    EXPECT_EQ(printed(), "ID | NOME | DATA | VALOR\n1 | ALFA | 01/03/2024 | 10,5\n(1 row)\n");
    EXPECT_EQ(list().Q_Criterio_Filtro2.recordCount(), 2);

    // The next filter starts from the stored rows; a row is changed to ENTRE.
    run(R"(
click B_Filtro
expect DBComboBox1.Text NOME
click DBCtrlGrid1 2
expect DBComboBox3.Text OU
text DBComboBox2 ENTRE
click DBEdit2
expect DBEdit2.ReadOnly False
text DBEdit1 01/01/2023
text DBEdit2 31/12/2023
click B_OK
print MainTable
)");
    // Index 8 is the second criterion: five SELECT lines, the marker, WHERE and the first
    // criterion come before it. ENTRE uses two parameters, so the first row takes number 1 and
    // this one 2 and 3. The new range now lets BETA in.
    EXPECT_EQ(list().MainTable.sql()[8], "OR  \"DATA\" BETWEEN :FILTRO2 AND :FILTRO3");
    EXPECT_EQ(printed(), "ID | NOME | DATA | VALOR\n1 | ALFA | 01/03/2024 | 10,5\n2 | BETA | 15/01/2023 | 20\n(2 rows)\n");
}

TEST_F(BrowseFormTest, ConfirmingWithoutCriteriaRemovesTheFilterAndCancelTouchesNothing) {
    run("click B_Filtro\n" + Criterion("", "ID", "MAIOR", "1") + "click B_OK\n");
    // ID greater than 1 leaves two of the three sample rows.
    ASSERT_EQ(list().MainTable.recordCount(), 2);
    const std::vector<std::string> filtered = list().MainTable.sql().lines();

    run("click B_Filtro\n" + Criterion("", "NOME", "IGUAL", "X") + "click B_Cancela\n");
    EXPECT_EQ(list().MainTable.sql().lines(), filtered);
    // Still the confirmed value 1, not the X typed before Cancel; the criterion inserted then is
    // gone from the stored rows as well.
    EXPECT_EQ(list().MainTable.paramByName("FILTRO1").asString(), "1");
    EXPECT_EQ(list().Q_Criterio_Filtro2.recordCount(), 1);

    run(R"(
click B_Filtro
click DBNavigator1 Delete
click B_OK
)");
    // With the last criterion deleted, neither the WHERE lines nor their marker remain; only the
    // sort part follows the SELECT.
    EXPECT_EQ(list().MainTable.sql().lines(), WithSelect({kOrderByMarker, "ORDER BY ID"}));
    EXPECT_EQ(list().MainTable.recordCount(), 3);
    EXPECT_EQ(list().Q_Criterio_Filtro2.recordCount(), 0);
}

TEST_F(BrowseFormTest, AValueWithQuotesAndSemicolonsFiltersLiterally) {
    database().insert(4, "D'AVILA'; DELETE QUELM.TESTE_CADASTRO", "", "");
    run("click B_Filtro\n" + Criterion("", "NOME", "IGUAL", "D'AVILA'; DELETE QUELM.TESTE_CADASTRO") +
        "click B_OK\n");
    // The value travels as a parameter, so its quote, semicolon and DELETE are plain data. The
    // filter finds the row with exactly that name, and the table keeps its three sample rows plus
    // this one.
    EXPECT_EQ(list().MainTable.recordCount(), 1);
    EXPECT_EQ(list().MainTable.fieldByName("ID").asInteger(), 4);
    EXPECT_EQ(database().count(), 4);
}

TEST_F(BrowseFormTest, AnInvalidDateOrARefusedCriterionLeavesTheListAsItWas) {
    // The text the list starts with: both markers, no criteria and the sort by ID.
    const std::vector<std::string> before = WithSelect({kWhereMarker, kOrderByMarker, "ORDER BY ID"});
    // February has no 31st day, so the value is refused with the message about the date format.
    // The rejected row must not be stored either, or the next filter would start from it.
    run("click B_Filtro\n" + Criterion("", "DATA", "IGUAL", "31/02/2024") +
        "answer OK \"Data Inválida!\\n\\rFormato válido : DD/MM/AAAA\"\nclick B_OK\n");
    EXPECT_EQ(list().MainTable.sql().lines(), before);
    EXPECT_EQ(list().Q_Criterio_Filtro2.recordCount(), 0);

    // The word is no number for the VALOR column, and this refusal has the general criterion
    // message instead of the date one.
    run("click B_Filtro\n" + Criterion("", "VALOR", "MAIOR", "dez") +
        "answer OK \"Erro no Critério de Seleção!\"\nclick B_OK\n");
    EXPECT_EQ(list().MainTable.sql().lines(), before);
    EXPECT_EQ(list().MainTable.recordCount(), 3);
    EXPECT_EQ(list().Q_Criterio_Filtro2.recordCount(), 0);
}

TEST_F(BrowseFormTest, ATextTheDatabaseRefusesNeverReplacesTheList) {
    // NOME_1 is a field of the dataset that the database does not know.
    list().MainTable.sql().setText("SELECT C.ID, C.NOME, C.NOME, :LIMITE LIMITE FROM QUELM.TESTE_CADASTRO C\r\n" +
                                   std::string(kWhereMarker) + "\r\n" + kOrderByMarker + "\r\nORDER BY ID");
    const std::vector<std::string> before = list().MainTable.sql().lines();
    // NOME is selected twice, so the dataset calls the second one NOME_1. The dialog can offer
    // that name, but the database refuses it when the new text runs, and the list must then return
    // to its earlier text and be open again.
    run("click B_Filtro\n" + Criterion("", "NOME_1", "IGUAL", "ALFA") +
        "answer OK \"Erro no Critério de Seleção!\"\nclick B_OK\n");
    EXPECT_EQ(list().MainTable.sql().lines(), before);
    EXPECT_TRUE(list().MainTable.active());
}

TEST_F(BrowseFormTest, FilterRowEditingRules) {
    services().modal.expect("F_FiltroGlobal2", [](ui::Form& form) {
        auto& dialog = static_cast<TF_FiltroGlobal2&>(form);
        dialog.DBNavigator1.userClick("Insert");
        // A new row comes with connector E, operator IGUAL and the field ID already filled in.
        EXPECT_EQ(dialog.Q_Criterio.fieldByName("CONECTOR").asString(), "E");
        EXPECT_EQ(dialog.Q_Criterio.fieldByName("OPERADOR").asString(), "IGUAL");
        EXPECT_EQ(dialog.Q_Criterio.fieldByName("CAMPO").asString(), "ID");
        EXPECT_EQ(dialog.DBComboBox2.items().front(), "CONTENDO");
        dialog.DBEdit1.userType("1");
        // The second value belongs to ENTRE alone. Under IGUAL a click leaves DBEdit2 read-only
        // with the No cursor; after the change to ENTRE the same click opens it for typing.
        dialog.DBEdit2.userClick();
        EXPECT_TRUE(dialog.DBEdit2.readOnly());
        EXPECT_EQ(dialog.DBEdit2.cursor(), ui::Cursor::No);
        dialog.DBComboBox2.userType("ENTRE");
        dialog.DBEdit2.userClick();
        EXPECT_FALSE(dialog.DBEdit2.readOnly());
        EXPECT_EQ(dialog.DBEdit2.cursor(), ui::Cursor::IBeam);
        dialog.DBEdit2.userType("2");
        // Leaving ENTRE clears the second value and keeps the first. NULO needs no value at all,
        // so it clears the first too and DBEdit1 becomes read-only.
        dialog.DBComboBox2.userType("MAIOR");
        EXPECT_TRUE(dialog.Q_Criterio.fieldByName("VALOR2").isNull());
        EXPECT_EQ(dialog.Q_Criterio.fieldByName("VALOR1").asString(), "1");
        dialog.DBComboBox2.userType("NULO");
        EXPECT_TRUE(dialog.Q_Criterio.fieldByName("VALOR1").isNull());
        dialog.DBEdit1.userClick();
        EXPECT_TRUE(dialog.DBEdit1.readOnly());
        dialog.B_Cancela.userClick();
    });
    list().show();
    list().B_FiltroClick(&list().B_Filtro);
    EXPECT_EQ(services().modal.shownForms(), std::vector<std::string>{"F_FiltroGlobal2"});
    // The list's pointer to the dialog must be null again once the handler is done, so that
    // nothing reaches a dialog that was closed.
    EXPECT_EQ(list().F_FiltroGlobal2, nullptr);
}

TEST_F(BrowseFormTest, TitleClicksReplaceTheSortPartAndKeepTheParameters) {
    run(R"(
title DBGrid1 NOME
title DBGrid1 DATA
expect cursor Default
)");
    // The second title click replaces the sort by NOME instead of adding to it, and everything
    // before the sort part stays.
    EXPECT_EQ(list().MainTable.sql().lines(), WithSelect({kWhereMarker, kOrderByMarker, "ORDER BY \"DATA\""}));
    EXPECT_EQ(list().MainTable.fieldByName("NOME").asString(), "BETA");  // the oldest date first, Null last
    EXPECT_EQ(list().MainTable.paramByName("LIMITE").asInteger(), 1000);

    // A list without markers gets the WHERE marker once.
    list().MainTable.sql().setText("SELECT ID, NOME FROM QUELM.TESTE_CADASTRO");
    list().MainTable.open();
    list().CliqueTitulo(&list().DBGrid1, list().DBGrid1.column(1));
    // This click finds the markers left by the one before. It must reuse them and change only the
    // sort line, so NOME gives way to ID.
    list().CliqueTitulo(&list().DBGrid1, list().DBGrid1.column(0));
    EXPECT_EQ(list().MainTable.sql().lines(), (std::vector<std::string>{"SELECT ID, NOME FROM QUELM.TESTE_CADASTRO",
                                                                        kWhereMarker, kOrderByMarker,
                                                                        "ORDER BY \"ID\""}));
}

TEST_F(BrowseFormTest, HeaderClicksOfATableViewToggleTheDirection) {
    auto& view = list().make<ui::TableView>("cxGridTV_Teste");
    view.setDataSource(&list().DS_MainTable);
    ui::GridColumn& nome = view.addColumn(list(), "cxGridTV_TesteNOME", "NOME", "Nome");
    list().show();
    list().CliqueTituloCxGrid(view, nome);
    EXPECT_EQ(list().MainTable.sql().lines().back(), "ORDER BY \"NOME\" ASC");
    EXPECT_EQ(nome.sortOrder(), ui::SortOrder::Ascending);
    // A second click on the same column turns the ascending sort around, which brings GAMA, the
    // last of the names, to the top.
    list().CliqueTituloCxGrid(view, nome);
    EXPECT_EQ(list().MainTable.sql().lines().back(), "ORDER BY \"NOME\" DESC");
    EXPECT_EQ(list().MainTable.fieldByName("NOME").asString(), "GAMA");
    // Two sorts in a row must still leave a single sort marker in the text.
    EXPECT_EQ(std::count(list().MainTable.sql().lines().begin(), list().MainTable.sql().lines().end(),
                         std::string(kOrderByMarker)),
              1);
}

TEST_F(BrowseFormTest, PrintRefusesClearlyWithoutAListingAndOtherwiseListsTheGrid) {
    // The library installs the listing at start; without one the print
    // button refuses clearly.
    const auto installed = TF_EntryGrid5::listingPreview();
    // The function returns a reference to a slot that belongs to the class, not to this list. The
    // installed listing was therefore saved above and is put back before the final checks.
    TF_EntryGrid5::listingPreview() = nullptr;
    run(R"(
answer OK "A impressão de listagens ainda não está disponível neste módulo."
key DBGrid1 Ctrl+P
)");
    std::string title;
    ui::DBGrid* grid = nullptr;
    // Stands in for the listing and only notes what the print button passes on: the title and the
    // grid of the list.
    TF_EntryGrid5::listingPreview() = [&](const std::string& t, const TF_EntryGrid5::ListingSource& source) {
        title = t;
        grid = source.grid;
    };
    list().B_Print.click();
    TF_EntryGrid5::listingPreview() = installed;
    EXPECT_EQ(title, "Listagem Cadastro de Teste");
    EXPECT_EQ(grid, &list().DBGrid1);
}

}  // namespace
}  // namespace quelm::foundation
