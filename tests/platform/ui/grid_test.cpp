// Grids: the plain data grid (columns, multi-select, cell editing) and table
// views (order, footer and group summaries, detail levels over flat
// datasets, validation, fixed lists, selection delete, banded widths).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_dataset.h"
#include "platform/core/format_settings.h"
#include "platform/ui/ui.h"
#include "ui_fixture.h"

namespace quelm::ui {
namespace {

using testing::MemoryDataset;
using testing::UiTest;

// Drives a plain grid and linked table views over in-memory datasets through simulated clicks,
// keystrokes and typed cell edits, then checks the texts shown and the records behind them. One
// fixture builds three invoices and four container rows, and the one derived from it adds a master
// view and a detail view joined on ID_INVOICE. Focusing a master row decides which container rows
// the detail view lists, so tests focus or select a master row before they touch detail rows.
// Edits go from the view through validation and conversion into the dataset, whose state the tests
// read back directly.
class GridTest : public UiTest {
protected:
    GridTest() {
        form = makeForm<Form>("F_Grid");
        invoices = &form->make<MemoryDataset>(
            "Q_Invoice", std::vector<FieldInfo>{{"ID_INVOICE", "Id", FieldKind::Integer},
                                                {"NUMERO", "Invoice"},
                                                {"VALOR", "Valor", FieldKind::Float}});
        invoices->addRow({Variant(1), Variant("INV-1"), Variant(100.5)});
        // The null VALOR is deliberate data: sums have to pass over it and its cell has to show as
        // empty text.
        invoices->addRow({Variant(2), Variant("INV-2"), Variant::null()});
        invoices->addRow({Variant(3), Variant("INV-3"), Variant(20.25)});
        containers = &form->make<MemoryDataset>(
            "Q_Container", std::vector<FieldInfo>{{"ID_CONTAINER", "Id", FieldKind::Integer},
                                                  {"ID_INVOICE", "Invoice", FieldKind::Integer},
                                                  {"LINHA", "Linha"},
                                                  {"PECAS", "Peças", FieldKind::Integer}});
        // Invoice 1 owns the rows at indexes 0, 1 and 3, invoice 3 owns index 2 and invoice 2 owns
        // none. The gap at index 2 makes a display position differ from a dataset row: the third
        // detail row of invoice 1 is dataset row 3. Reordering these rows changes the expected
        // numbers in most detail tests.
        const std::vector<std::vector<Variant>> rows = {
            {Variant(10), Variant(1), Variant("B"), Variant(5)},    {Variant(11), Variant(1), Variant("A"), Variant(7)},
            {Variant(12), Variant(3), Variant("A"), Variant(1000)}, {Variant(13), Variant(1), Variant("A"), Variant(2)}};
        for (const auto& r : rows) containers->addRow(r);
    }

    FormPtr<Form> form;
    MemoryDataset *invoices, *containers;
    // As a member it exists before the constructor body runs and lasts as long as the fixture. The
    // texts expected below use a decimal comma and a dot for thousands, as in "100,5" and
    // "(1.234,50)".
    ScopedFormatSettings settings;
};

TEST_F(GridTest, ThePlainGridShowsFieldsSelectsRowsAndEditsCells) {
    auto& grid = create<DBGrid>(*form, form.get(), "DBGrid2");
    grid.setDataSource(invoices);
    form->show();
    EXPECT_EQ(grid.fieldCount(), 3);
    EXPECT_EQ(grid.column(1).title, "Invoice");
    EXPECT_EQ(grid.cellText(0, 2), "100,5");

    grid.setMultiSelect(true);
    // The second argument stands for Ctrl: false starts a selection and true toggles one row. Rows
    // 0, 2 and 1 go in and row 1 comes out again, which leaves two.
    grid.userSelectRow(0, false);
    grid.userSelectRow(2, true);
    grid.userSelectRow(1, true);
    grid.userSelectRow(1, true);  // a second Ctrl+click takes it out
    ASSERT_EQ(grid.selectedCount(), 2);
    // The selection is kept by bookmark: it survives a row removed before it.
    invoices->moveTo(1);
    // This removes INV-2, so INV-3 slides from index 2 to index 1. A selection kept by row number
    // would now point past the end, while the second bookmark still leads to INV-3.
    invoices->deleteRecord();
    EXPECT_TRUE(invoices->gotoBookmark(grid.selectedRows()[1]));
    EXPECT_EQ(invoices->value(invoices->recNo(), "NUMERO").toString(), "INV-3");

    std::string clicked;
    grid.onTitleClick = [&](Component*, DBGridColumn& c) { clicked = c.fieldName; };
    // The click names the column by its title, while the handler receives the column itself and
    // reads its field name, hence "Valor" in and "VALOR" out.
    grid.userClickTitle("Valor");
    EXPECT_EQ(clicked, "VALOR");

    // The edit lands on the current record, which the bookmark jump above left at INV-3. "7,5" is
    // read with the decimal comma and stored as 7.5, and the dataset stays in edit state because
    // nothing has posted it yet.
    grid.userEditCell("Valor", "7,5");
    EXPECT_TRUE(invoices->isEditing());
    EXPECT_DOUBLE_EQ(invoices->value(invoices->recNo(), "VALOR").toDouble(), 7.5);
    grid.setReadOnly(true);
    EXPECT_THROW(grid.userEditCell("Valor", "1"), UserActionRefused);
}

class ViewTest : public GridTest {
protected:
    // Both views get their dataset before their columns, and the form is shown once levels and
    // columns are in place. The second level names ID_INVOICE twice, once for each dataset, and
    // that pair is what narrows the flat container rows to those of one invoice.
    ViewTest() {
        grid = &create<GridControl>(*form, form.get(), "cxGrid1");
        master = &form->make<TableView>("DTVInvoice");
        detail = &form->make<TableView>("DTVContainer");
        master->setDataSource(invoices);
        detail->setDataSource(containers);
        master->addColumn(*form, "DTVInvoiceNUMERO", "NUMERO", "Invoice");
        valor = &master->addColumn(*form, "DTVInvoiceVALOR", "VALOR", "Valor");
        lineColumn = &detail->addColumn(*form, "DTVContainerLINHA", "LINHA", "Linha Produção");
        piecesColumn = &detail->addColumn(*form, "DTVContainerPECAS", "PECAS", "Peças");
        auto& level1 = grid->addLevel(*form, "cxGrid1Level1", *master);
        level1.addLevel(*form, "cxGrid1Level2", *detail, "ID_INVOICE", "ID_INVOICE");
        form->show();
    }
    GridControl* grid;
    TableView *master, *detail;
    GridColumn *valor, *lineColumn, *piecesColumn;
};

TEST_F(ViewTest, FooterSummariesAreReadByCodeAsTheFooterShowsThem) {
    master->addFooterSummary("VALOR", SummaryKind::Sum, ",0.00", valor);
    // The text before the number pattern is copied as it stands, so a count of 3 becomes
    // "Total:3". No column is passed here, and the summary can still be read by its index.
    master->addFooterSummary("NUMERO", SummaryKind::Count, "Total:,0");
    EXPECT_DOUBLE_EQ(master->footerSummaryValue(0).toDouble(), 120.75);  // the null row is skipped
    EXPECT_EQ(master->footerSummaryText(0), "120,75");
    EXPECT_EQ(master->footerSummaryText(1), "Total:3");
    invoices->setActive(false);
    // Closing the dataset leaves nothing to sum: the value turns null and its text empty, not
    // "0,00".
    EXPECT_TRUE(master->footerSummaryValue(0).isNull());
    EXPECT_EQ(master->footerSummaryText(0), "");
}

TEST_F(ViewTest, DetailLevelsShowTheRowsOfTheFocusedMasterRecord) {
    master->focusRow(0);
    // The numbers returned by rows() are dataset row indexes, not positions in the view, which is
    // why invoice 1 gives 0, 1, 3 rather than 0, 1, 2.
    EXPECT_EQ(detail->rows(), (std::vector<int>{0, 1, 3}));
    master->focusRow(2);
    EXPECT_EQ(detail->rows(), std::vector<int>{2});
    master->focusRow(1);
    EXPECT_TRUE(detail->rows().empty());
    detail->addFooterSummary("PECAS", SummaryKind::Sum);
    // A sum over no rows is null, not zero. Invoice 2 has no containers, so callers have to expect
    // null here even though the dataset is open.
    EXPECT_TRUE(detail->footerSummaryValue(0).isNull());

    // Expanding with all detail levels, collapsing closes them again.
    master->expand(0, true);
    EXPECT_TRUE(master->isExpanded(0));
    // The expansion follows the row that was passed, not the focused one. Row 1 still has the
    // focus and has no details, yet the container rows of master row 0 open, and row 2 stays shut
    // because it belongs to invoice 3.
    EXPECT_TRUE(detail->isExpanded(0) && detail->isExpanded(1) && detail->isExpanded(3));
    EXPECT_FALSE(detail->isExpanded(2));
    master->collapse(0);
    EXPECT_FALSE(master->isExpanded(0) || detail->isExpanded(1));

    // A record the view refuses to focus stays unfocused.
    master->onCanFocusRecord = [](Component*, int row, bool& allow) { allow = row != 2; };
    EXPECT_FALSE(master->focusRow(2));
    EXPECT_EQ(master->focusedRow(), 1);
}

TEST_F(ViewTest, GroupingOrdersRowsAndSummarisesEachGroup) {
    master->focusRow(0);
    // Grouping by this column also sorts by it, so A comes before B without a sort order being
    // set. The descending order on the pieces then applies inside each group, putting 7 ahead of
    // 2.
    lineColumn->setGroupIndex(0);
    piecesColumn->setSortOrder(SortOrder::Descending);
    detail->addGroupSummary("PECAS", SummaryKind::Count, "Etiquetas -> ,0");
    detail->addGroupSummary("PECAS", SummaryKind::Sum, ",0");
    EXPECT_EQ(detail->rows(), (std::vector<int>{1, 3, 0}));  // A (7, 2) then B (5)
    const auto groups = detail->groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].valueText, "A");
    EXPECT_EQ(detail->groupSummaryText(groups[0], 0), "Etiquetas -> 2");
    // The row text is built from the column caption, the group value and then the group summaries
    // in the order they were added, joined by commas in brackets. Group A holds 7 and 2, so its
    // count is 2 and its sum is 9.
    EXPECT_EQ(detail->groupRowText(groups[0]), "Linha Produção : A (Etiquetas -> 2, 9)");
    // Groups start collapsed. The descriptors fetched before fullExpand() can still be used
    // afterwards to ask for the new state.
    EXPECT_FALSE(detail->groupExpanded(groups[1]));
    detail->fullExpand();
    EXPECT_TRUE(detail->groupExpanded(groups[0]) && detail->groupExpanded(groups[1]));
}

TEST_F(ViewTest, CellEditsAreValidatedConvertedAndWritten) {
    master->focusRow(0);
    // The focused detail row decides which record the edits below are written to. Here it is
    // container 11, which is why every check reads dataset row 1.
    detail->focusRow(1);
    std::vector<std::string> changes;
    piecesColumn->onValidate = [](Component*, std::string& value, std::string& error, bool& refuse) {
        if (value == "0") {
            refuse = true;
            error = "Quantidade inválida!";
        }
    };
    piecesColumn->onChange = [&](Component* s) { changes.push_back(s->name()); };
    EXPECT_THROW(detail->userEditCell("Peças", "0"), Exception);
    // Validation runs before the dataset enters edit state, so a refused value leaves the record
    // untouched and there is nothing to cancel.
    EXPECT_FALSE(containers->isEditing());
    detail->userEditCell("Peças", "8");
    EXPECT_EQ(containers->value(1, "PECAS").toInt(), 8);
    // One entry proves that the refused "0" raised no change event. The sender is the column, not
    // the view, so the logged name is the column's.
    EXPECT_EQ(changes, std::vector<std::string>{"DTVContainerPECAS"});

    lineColumn->setEditor(EditorKind::ComboBox);
    lineColumn->setItems({"A", "B"});
    // With a list of items set, typed text has to match one of them. The match ignores case and
    // the item's own spelling is stored: "b" is written as "B", while "Z" is refused.
    EXPECT_THROW(detail->userEditCell("LINHA", "Z"), UserActionRefused);
    detail->userEditCell("LINHA", "b");
    EXPECT_EQ(containers->value(1, "LINHA").toString(), "B");

    // A second column on the LINHA field, so the edit below addresses it by its caption "Sel". The
    // editor takes "True" and writes the checked value "S" in its place.
    auto& check = detail->addColumn(*form, "DTVContainerSEL", "LINHA", "Sel");
    check.setEditor(EditorKind::CheckBox);
    check.setCheckValues("S", "N");
    detail->userEditCell("Sel", "True");
    EXPECT_EQ(containers->value(1, "LINHA").toString(), "S");

    piecesColumn->setEditing(false);
    EXPECT_THROW(detail->userEditCell("Peças", "9"), UserActionRefused);
}

// A column's own display format shapes its numbers (a null cell stays
// empty, a text cell keeps its text); its maximum length cuts typed text.
TEST_F(ViewTest, AColumnsFormatShowsItsNumbersAndItsMaximumLengthCutsTypedText) {
    EXPECT_EQ(master->cellText(0, *valor), "100,5");
    // The part after the semicolon formats negative numbers and supplies its own brackets in place
    // of a minus sign, so -1234.5 shows as "(1.234,50)" while 100.5 uses the first part and shows
    // as "100,50".
    valor->setDisplayFormat(",0.00;(,0.00)");
    invoices->addRow({Variant(4), Variant("INV-4"), Variant(-1234.5)});
    EXPECT_EQ(master->cellText(0, *valor), "100,50");
    EXPECT_EQ(master->cellText(1, *valor), "");
    EXPECT_EQ(master->cellText(3, *valor), "(1.234,50)");
    EXPECT_EQ(master->cellText(3, *master->findColumn("Invoice")), "INV-4");

    master->focusRow(0);
    detail->focusRow(0);
    lineColumn->setEditor(EditorKind::Memo);
    lineColumn->setMaxLength(4);
    std::string validated;
    // The handler records what it is given, which shows that the cut comes before validation:
    // "ABCDEFG" arrives as "ABCD", and the same four characters are stored.
    lineColumn->onValidate = [&](Component*, std::string& value, std::string&, bool&) { validated = value; };
    detail->userEditCell("LINHA", "ABCDEFG");
    EXPECT_EQ(validated, "ABCD");
    EXPECT_EQ(containers->value(0, "LINHA").toString(), "ABCD");
    detail->userEditCell("LINHA", "XY");
    EXPECT_EQ(containers->value(0, "LINHA").toString(), "XY");
}

TEST_F(ViewTest, MultiSelectDeletesTheSelectionOrTheFocusedRecord) {
    master->focusRow(0);
    detail->setMultiSelect(true);
    detail->userSelectRow(0, false);
    // The row passed here is a position in the view. Position 2 of the rows 0, 1, 3 is dataset row
    // 3, so containers 10 and 13 are selected, not 10 and 12.
    detail->userSelectRow(2, true);
    EXPECT_EQ(detail->selectedCount(), 2);
    EXPECT_EQ(grid->focusedView(), detail);  // the site that took the focus
    detail->deleteSelection();
    EXPECT_EQ(containers->recordCount(), 2);
    // Container 11 moves up to dataset row 0 and is the only one left for invoice 1. The other
    // remaining record, container 12, belongs to invoice 3.
    EXPECT_EQ(detail->rows(), std::vector<int>{0});
    detail->focusRow(0);
    detail->deleteSelection();  // nothing selected: the focused record
    EXPECT_EQ(containers->recordCount(), 1);
}

TEST_F(ViewTest, TheNewItemRowAppendsAndArrowKeysMoveTheFocusedRecord) {
    master->setNewItemRow(true, "Clique aqui para incluir um novo registro");
    std::vector<std::string> keysSeen;
    master->onKeyDown = [&](Component*, Key& key, ShiftState) {
        keysSeen.push_back(keyName(key));
        // The view has no expansion of its own under test here: the handler expands the focused
        // row when it sees Right. Invoice 2 has no containers, and its row still counts as
        // expanded.
        if (key == keys::Right) master->expand(master->focusedRow(), true);
    };
    master->userSelectRow(0, false);
    form->pressKey(KeyStroke::parse("Down"));
    EXPECT_EQ(master->focusedRow(), 1);
    form->pressKey(KeyStroke::parse("Right"));
    EXPECT_TRUE(master->isExpanded(1));
    EXPECT_EQ(keysSeen, (std::vector<std::string>{"Down", "Right"}));
    master->userNewRow();
    EXPECT_TRUE(invoices->isInserting());
    // The row being inserted is counted before it is posted, so three invoices become four.
    EXPECT_EQ(master->recordCount(), 4);
    master->setInserting(false);
    EXPECT_THROW(master->userNewRow(), UserActionRefused);
}

TEST_F(ViewTest, TabAndEnterMoveTheFocusedCellAlongTheRowAndOnToTheNextRecord) {
    auto& after = create<Edit>(*form, form.get(), "Edit1");
    auto& hidden = detail->addColumn(*form, "DTVContainerID", "ID_CONTAINER", "Id");
    hidden.setVisible(false);
    auto& seq = detail->addColumn(*form, "DTVContainerSEQ", "ID_INVOICE", "Seq");
    master->userSelectRow(0, false);
    detail->userSelectRow(0, false);  // containers 10, 11, 13 of invoice 1 (display order)
    // Focusing a row without naming a column puts the focus on the first visible column.
    ASSERT_EQ(detail->focusedColumn(), lineColumn);

    // Options off: Tab leaves the grid.
    form->pressKey(KeyStroke::parse("Tab"));
    EXPECT_EQ(form->activeControl(), &after);

    detail->setTabMovesBetweenCells(true);
    detail->setEnterMovesToNextCell(true);
    detail->userSelectRow(0, false);
    struct Step {
        const char* key;
        GridColumn* column;
        int row;
    };
    // The steps run as one chain, each starting from the cell where the previous one ended.
    // Visible columns go line, pieces, seq. Rows are dataset indexes, so Tab from the end of row 1
    // goes to row 3, because row 2 belongs to another invoice.
    const Step steps[] = {
        {"Tab", piecesColumn, 0},       {"Enter", &seq, 0},     // the hidden column is skipped
        {"Tab", lineColumn, 1},         {"Shift+Tab", &seq, 0}, // over the row's end and back
        {"Shift+Enter", piecesColumn, 0}, {"Enter", &seq, 0},   {"Enter", lineColumn, 1},
        {"Tab", piecesColumn, 1},       {"Tab", &seq, 1},       {"Tab", lineColumn, 3},
        {"Tab", piecesColumn, 3},       {"Tab", &seq, 3},       {"Tab", &seq, 3},  // the last cell stays
    };
    for (const Step& step : steps) {
        form->pressKey(KeyStroke::parse(step.key));
        EXPECT_EQ(detail->focusedColumn(), step.column) << step.key;
        EXPECT_EQ(detail->focusedRow(), step.row) << step.key;
        EXPECT_EQ(form->activeControl(), detail->site()) << step.key;
    }
    // A record that refuses the focus keeps the cell where it was.
    detail->userSelectRow(1, false);
    // The last visible cell is chosen so that Tab has to change the record, which is the move the
    // handler below refuses.
    detail->setFocusedColumn(seq);
    detail->onCanFocusRecord = [](Component*, int, bool& allow) { allow = false; };
    form->pressKey(KeyStroke::parse("Tab"));
    EXPECT_EQ(detail->focusedColumn(), &seq);
    EXPECT_EQ(detail->focusedRow(), 1);
    EXPECT_THROW(detail->setFocusedColumn(hidden), Exception);
    // A hidden column cannot take the focus, and neither can a column of another view, such as
    // this one from the master.
    EXPECT_THROW(detail->setFocusedColumn(*valor), Exception);
}

TEST_F(ViewTest, AButtonColumnClicksOnItsKeyOnlyWhileEnabledAndUpperCasesTypedText) {
    int clicks = 0;
    lineColumn->setEditor(EditorKind::ButtonEdit);
    lineColumn->setClickKey(keys::F3);
    lineColumn->onButtonClick = [&](Component*, int) { ++clicks; };
    master->userSelectRow(0, false);
    detail->userSelectRow(0, false);
    form->pressKey(KeyStroke::parse("F3"));
    EXPECT_EQ(clicks, 1);
    form->pressKey(KeyStroke::parse("Shift+F3"));  // only the key itself
    lineColumn->setButtonEnabled(false);
    form->pressKey(KeyStroke::parse("F3"));
    // Calling the button from code respects the disabled state just as the key does, so the count
    // stays at 1.
    lineColumn->clickButton();
    EXPECT_EQ(clicks, 1);
    detail->setFocusedColumn(*piecesColumn);  // another cell: F3 is not its key
    lineColumn->setButtonEnabled(true);
    form->pressKey(KeyStroke::parse("F3"));
    EXPECT_EQ(clicks, 1);

    lineColumn->setUpperCase(true);
    // The text is passed to the column directly, without a caption lookup. Letters are raised
    // before writing, while the digit and the hyphen stay as typed.
    detail->editCell(*lineColumn, "abc-1x");
    EXPECT_EQ(containers->value(containers->recNo(), "LINHA").toString(), "ABC-1X");
}

TEST_F(GridTest, BandWidthIsTheSumOfItsVisibleColumns) {
    auto& view = form->make<BandedTableView>("DBTVContainerProdutoDetalhe");
    view.addBand("Produto");
    view.addBand("Quantidade");
    view.addColumn(*form, "c1", "ID_CONTAINER", "", 50).setBandIndex(0);
    view.addColumn(*form, "c2", "LINHA", "", 70).setBandIndex(1);
    auto& hidden = view.addColumn(*form, "c3", "PECAS", "", 30);
    hidden.setBandIndex(1);
    // Band 1 holds columns of 70 and 30, giving 100. Hiding the second one takes its 30 off again.
    EXPECT_EQ(view.bandWidth(1), 100);
    hidden.setVisible(false);
    EXPECT_EQ(view.bandWidth(1), 70);
    // A fixed width replaces the sum: band 0 reports 200 although its only column is 50 wide.
    view.bands()[0].fixedWidth = 200;
    EXPECT_EQ(view.bandWidth(0), 200);
}

TEST_F(GridTest, ColumnsAreMadeFromTheFieldsRemovedAndFittedToTheirTexts) {
    auto& view = form->make<TableView>("tvResult");
    view.addColumn(*form, "tvResultOLD", "OLD", "Old");
    view.setDataSource(invoices);
    view.removeAllColumns();
    EXPECT_TRUE(view.columns().empty());
    // Removing a column also takes it off the form, so its name can no longer be found there.
    EXPECT_EQ(form->findComponent("tvResultOLD"), nullptr);

    view.createColumnsForFields(*form);
    ASSERT_EQ(view.columns().size(), 3u);
    // Generated names join the view's name and the field name, and captions come from the field's
    // label.
    EXPECT_EQ(view.columns()[1]->name(), "tvResultNUMERO");
    EXPECT_EQ(view.columns()[1]->caption(), "Invoice");
    EXPECT_TRUE(view.columns()[2]->readOnly());
    // Title "Id" (2) against the texts "1".."3"; "Invoice" (7) against
    // "INV-1"; "Valor" (5) against "100,5" and "20,25" (5).
    view.applyBestFit();
    const int perChar = TableView::kBestFitCharWidth, margin = TableView::kBestFitMargin;
    EXPECT_EQ(view.columns()[0]->width(), 2 * perChar + margin);
    EXPECT_EQ(view.columns()[1]->width(), 7 * perChar + margin);
    EXPECT_EQ(view.columns()[2]->width(), 5 * perChar + margin);
    invoices->moveTo(0);
    invoices->edit();
    invoices->setFieldValue("NUMERO", Variant("INVOICE Nº 000001"));
    invoices->post();
    view.applyBestFit();
    // The text has 17 characters but takes more bytes in UTF-8 because of the "º", so a byte count
    // would make the column too wide.
    EXPECT_EQ(view.columns()[1]->width(), 17 * perChar + margin);  // characters, not bytes

    invoices->setActive(false);
    view.removeAllColumns();
    view.createColumnsForFields(*form);
    // A closed dataset yields no columns, even though its field list was given when it was made.
    EXPECT_TRUE(view.columns().empty());
}

}  // namespace
}  // namespace quelm::ui
