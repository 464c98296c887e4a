// The order's items on the "Produtos" page: the list and its derived
// columns, prices and totals, the rules of every post and delete, the
// write-through, the proforma lock and the user's rights in the grid.
#include "export_order/order_item_statements.h"
#include "export_order/order_item_texts.h"
#include "export_order/order_validation.h"
#include "foundation/forms/user_rights.h"
#include "order_items_support.h"
#include "platform/ui/menu.h"

namespace quelm::export_order::testing_support {
namespace {

using OrderItems = OrderItemsTest;

// Each statement is prepared but never executed, so no parameter values or rows are needed. The
// check covers what the database verifies while preparing, not what a statement returns.
TEST_F(OrderItems, EveryItemStatementPreparesAgainstTheSchema) {
    for (const std::string& sql :
         {ItemListSql(), UnitTypeListSql(), ItemLabelFileWriteSql(), ProductKeySql(), ProductDescriptionSql(),
          PrintingImageCountSql(), TechnicalSheetSql(), ItemProducedLabelsSql(), GridProductSearchSql(),
          DialogProductSearchSql(), ExportTemplateSql(), SummaryNamesSql(), StoredLabelFileSql(),
          PrintingImageFileSql(), LayoutLookupSql().search, LayoutLookupSql().description, ImageLookupSql().search,
          ImageLookupSql().description, TechnicalSheetLookupSql().search, TechnicalSheetLookupSql().description}) {
        // Puts the SQL text into the failure report. Without it a failure in the loop would not
        // tell which statement was refused.
        SCOPED_TRACE(sql);
        EXPECT_NO_THROW(database().session().prepare(sql));
    }
}

// The advance is worked out over the whole order and repeated on each row: 1 x 100 plus 2 x 25 is
// 150, and 30 % of that is 45,00. Item 1 gets a label file, an image, a sheet and a layout, while
// item 2 goes without them, so both the filled and the empty form of the derived columns appear.
TEST_F(OrderItems, TheListCarriesTheDerivedColumnsAndTheAdvanceOnEveryRow) {
    // Items of 100,00 and 50,00 under a payment form of 30 % advance.
    database().session().execute(
        "UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET QUANTIDADE = 1, VALOR_UNITARIO = 100, TIPO_UNIDADE = 'U', "
        "LAYOUT_TESTEIRA = 1, ID_IMAGEM_ETIQUETA = 1, ID_FICHA_TECNICA = 1, NOME_ARQUIVO_ETIQUETA = 'a.jpg' "
        "WHERE ID_ORDEM_VENDA_ITEM = 1");
    database().session().execute(
        "UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET QUANTIDADE = 2, VALOR_UNITARIO = 25, TIPO_UNIDADE = 'P' "
        "WHERE ID_ORDEM_VENDA_ITEM = 2");
    // The script checks the row count and the advance caption on the page, then prints the dataset
    // so that the derived columns can be compared as text below.
    runInWorkspace(std::string(kOpenOrder1Items) +
                   "expect DTVProduto.RecordCount 2\n"
                   "expect dbtTotalAdiantamento.Caption 45,00\n"
                   "print Q_Produto\n" + kLeaveOrder);
    const std::string list = printed();
    // Ordered by product code; both rows carry the advance.
    EXPECT_NE(list.find("1001 | CONTRAFILE"), std::string::npos) << list;
    // CONTRAFILE (1001) before ALCATRA (1002) tells the two orders apart: sorting by description
    // would put ALCATRA first.
    EXPECT_LT(list.find("CONTRAFILE"), list.find("ALCATRA"));
    EXPECT_NE(list.find("TESTEIRA PADRAO"), std::string::npos);
    // One run of adjacent columns is matched as a whole, so a value that slips into a neighbouring
    // column fails the test. The stored 'U' must read "Unidade", and the image and sheet keys must
    // read as their descriptions.
    EXPECT_NE(list.find("100,00000 | Unidade | a.jpg | LOGO PRODUTO | FT-01 | ALCATRA EXPORTACAO | 30 | 45,00"),
              std::string::npos)
        << list;
    // Item 2 has no label file, image or sheet. The missing file reads "<nenhum>" and the columns
    // looked up from the other keys stay blank, yet the row is still listed: 2 x 25 gives its
    // 50,00000.
    EXPECT_NE(list.find("50,00000 | Peso | <nenhum> |  |  |  | 30 | 45,00"), std::string::npos) << list;
}

// In this mode the unit price is read-only and follows from two typed cells: 10,5 FOB plus 0,25
// freight gives 10,75. Leaving the row posts the item, and the post alone must bring it to the
// database, with no save of the order in between.
TEST_F(OrderItems, FobModeDerivesTheUnitPriceAndTheGridWritesAtOnce) {
    runInWorkspace(std::string(kOpenOrder1Items) +
                   "expect DTVProdutoVALOR_UNITARIO.ReadOnly True\n"
                   "row DTVProduto 2\n"
                   "cell DTVProduto \"Unitário FOB\" 10,5\n"
                   "cell DTVProduto Frete 0,25\n"
                   "cell DTVProduto Quantidade 2\n"
                   "expect state Q_Produto Edit\n"
                   "expect DTVProdutoVALOR_UNITARIO.Visible True\n"
                   "row DTVProduto 1\n"  // the item is posted, and written
                   "expect pending Q_Produto no\n" +
                   std::string(kLeaveOrder));
    // Read from the table rather than the grid, as only that proves the write. The price stored is
    // the derived 10,75, although no one typed it.
    EXPECT_DOUBLE_EQ(number("SELECT VALOR_UNITARIO FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = 2"),
                     10.75);
    // 2 x 10,75 = 21,5, so the quantity typed in the same edit was stored together with the price.
    EXPECT_DOUBLE_EQ(number("SELECT QUANTIDADE * VALOR_UNITARIO FROM QUELM_VEN.ORDEM_VENDA_ITEM "
                            "WHERE ID_ORDEM_VENDA_ITEM = 2"),
                     21.5);
}

// With the FOB base switched off, the FOB and freight columns disappear and the unit price becomes
// a typed column. The test then follows one edit from the cell through the row total and the
// footer to the stored row.
TEST_F(OrderItems, TypedPricesFootersAndFormatsWithoutFobMode) {
    // The parameter must be changed before the detail opens, since the columns are already
    // expected to follow it at the first look.
    database().session().execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_VALOR_BASE_FOB = 0 "
                                 "WHERE CODIGO_EMPRESA = 1");
    // The number is the row of the order list, not an order key. The list runs newest first as 7,
    // 6, 4, 1, so row 4 is order 1 and row 1 is order 7.
    withDetail(4, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        detail.PageControl1.setActivePage(&detail.TabProdutos);
        // The change handler is called directly after the page is set. The checks below need the
        // items it opens.
        detail.PageControl1Change(&detail.PageControl1);
        EXPECT_FALSE(detail.DTVProduto.findColumn("Unitário FOB")->visible());
        EXPECT_FALSE(detail.DTVProduto.findColumn("Frete")->visible());
        EXPECT_FALSE(detail.DTVProduto.findColumn("Unitário Venda")->readOnly());
        db::Query& items = detail.Q_Produto;
        EXPECT_EQ(items.fieldByName("VALOR_UNITARIO").displayFormat, ",0.00000");
        EXPECT_EQ(items.fieldByName("TARA").displayFormat, ",0.000");
        EXPECT_EQ(items.fieldByName("TOTAL_ADIANTAMENTO").displayFormat, ",0.00");
        EXPECT_TRUE(detail.find<db::Query>("Q_TipoUnidade").active());
        // 1000 x 8 + 500 x 7.
        EXPECT_EQ(detail.DTVProduto.footerSummaryText(0), "11.500,00");
        // The second footer sums the quantities, 1000 + 500, with the three decimals of a weight.
        EXPECT_EQ(detail.DTVProduto.footerSummaryText(1), "1.500,000");
        detail.DTVProduto.focusRow(detail.DTVProduto.rows().at(1));  // ALCATRA, no labels
        detail.DTVProduto.editCell(*detail.DTVProduto.findColumn("Unitário Venda"), "9,5");
        detail.DTVProduto.editCell(*detail.DTVProduto.findColumn("Tipo Und"), "Unidade");
        // 500 x 9,5 = 4750, read before the post: the row total must follow the typed cells while
        // the item is still being edited.
        EXPECT_DOUBLE_EQ(items.fieldByName("VALOR_TOTAL").asFloat(), 4750);
        items.post();
        EXPECT_FALSE(items.updatesPending());
        // The footer takes in the new row total: 8.000 of the untouched row plus 4.750. The 3.500
        // the edited row had before must no longer be counted.
        EXPECT_EQ(detail.DTVProduto.footerSummaryText(0), "12.750,00");
    });
    // The grid takes the description "Unidade" while the table holds its code, so this checks the
    // way back from the shown text to 'U'.
    EXPECT_EQ(database().value("SELECT TIPO_UNIDADE FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = 2")
                  .toString(),
              "U");
    EXPECT_DOUBLE_EQ(number("SELECT VALOR_UNITARIO FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = 2"), 9.5);
}

// Quantity has three decimals and price five, so the exact product has eight. The result is
// compared as text, because reading it as a double would round away the very digits under test.
TEST_F(OrderItems, TheTotalKeepsEveryDigitOfQuantityTimesPrice) {
    database().session().execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_VALOR_BASE_FOB = 0 "
                                 "WHERE CODIGO_EMPRESA = 1");
    withDetail(4, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        detail.PageControl1.setActivePage(&detail.TabProdutos);
        detail.PageControl1Change(&detail.PageControl1);
        ui::TableView& grid = detail.DTVProduto;
        grid.focusRow(grid.rows().at(1));
        grid.editCell(*grid.findColumn("Quantidade"), "123456789012,345");
        grid.editCell(*grid.findColumn("Unitário Venda"), "1234567890,12345");
        // 29 digits, as the list works it out; doubles keep 17.
        EXPECT_EQ(detail.Q_Produto.fieldByName("VALOR_TOTAL").asString(), "152415787532386691205,62399025");
        // The item is still being edited. Cancelling drops the huge values, so that leaving the
        // detail finds nothing to post.
        detail.Q_Produto.cancel();
    });
}

// Posts order 1's first item (product 1001, three labels of 12,5 kg) after
// change, reporting the box shown (if any) and what became of the item.
struct PostCase {
    // Shown through SCOPED_TRACE, so a failure names its case.
    const char* name;
    // Runs on the item once it is in edit state and before the post, so it only sets fields.
    std::function<void(db::Query&)> change;
    // A text ending in ")" is just the tail of the message, with the produced amount; the check
    // below puts kBelowProduced in front of it.
    const char* message;  // "" = accepted
    // Compared only when a box is expected. The accepted cases carry None to fill the place.
    ui::MessageKind kind;
    // Edit means the refused values stay open for correction, Browse that the whole edit was
    // dropped. An accepted post also ends in Browse, so this is checked in both kinds of case.
    db::DatasetState after;  // the item's state after the refusal
};

// Each case changes the same stored item, posts it and looks at three things: the one box shown,
// the state the item is left in and the stored quantity. A case that breaks two rules must show
// only the box of the earlier one.
TEST_F(OrderItems, TheRulesBeforeEveryPostFirstFailingRuleFirst) {
    // Field and value are captured by copy because the returned function runs later, after the
    // arguments of set are gone.
    auto set = [](const char* field, Variant value) {
        return [field, value](db::Query& item) { item.fieldByName(field).setValue(value); };
    };
    // Applies two changes in the order given, for cases that need two fields changed before a
    // single post.
    auto both = [](std::function<void(db::Query&)> a, std::function<void(db::Query&)> b) {
        return [a, b](db::Query& item) { a(item); b(item); };
    };
    // Held as a std::string so that the tail of a case's message can be joined to it; two plain
    // character pointers could not be added.
    const std::string below = kBelowProduced;
    // Three labels of 12,5 kg make 37,5 kg, and the guard is tried on both sides of its limit: 37
    // is refused and 37,5 accepted by weight, 2 refused and 3 accepted by units. The missing image
    // also has quantity 1, which would break the guard, so its box proves the image rule runs
    // first. Moving the item to 1002 does not escape the guard: the labels of its earlier code
    // still count.
    const PostCase cases[] = {
        {"unknown product", set("CODIGO_PRODUTO", Variant(9999)), kInvalidProduct, ui::MessageKind::Warning,
         db::DatasetState::Edit},
        {"image of another kind", set("ID_IMAGEM_ETIQUETA", Variant(2)), kImageNotPrinting,
         ui::MessageKind::Information, db::DatasetState::Edit},
        {"image that does not exist", both(set("ID_IMAGEM_ETIQUETA", Variant(99)), set("QUANTIDADE", Variant(1))),
         kImageNotPrinting, ui::MessageKind::Information, db::DatasetState::Edit},
        {"unknown sheet", set("CODIGO_FICHA_TECNICA", Variant("FT-99")), kSheetNotFound, ui::MessageKind::Error,
         db::DatasetState::Edit},
        {"sheet not of a finished product", set("CODIGO_FICHA_TECNICA", Variant("FT-MP")), kSheetNotFinishedProduct,
         ui::MessageKind::Error, db::DatasetState::Edit},
        {"weight below the produced 37,5 kg", set("QUANTIDADE", Variant(37)), "37,5)", ui::MessageKind::Warning,
         db::DatasetState::Browse},
        {"units below the 3 labels", both(set("TIPO_UNIDADE", Variant("U")), set("QUANTIDADE", Variant(2))), "3)",
         ui::MessageKind::Warning, db::DatasetState::Browse},
        {"labels of the code the item had", both(set("CODIGO_PRODUTO", Variant(1002)), set("QUANTIDADE", Variant(10))),
         "37,5)", ui::MessageKind::Warning, db::DatasetState::Browse},
        {"weight down to the produced", set("QUANTIDADE", Variant(37.5)), "", ui::MessageKind::None,
         db::DatasetState::Browse},
        {"units at the label count", both(set("TIPO_UNIDADE", Variant("U")), set("QUANTIDADE", Variant(3))), "",
         ui::MessageKind::None, db::DatasetState::Browse},
        {"a finished product's sheet", set("CODIGO_FICHA_TECNICA", Variant("FT-01")), "", ui::MessageKind::None,
         db::DatasetState::Browse},
    };
    for (const PostCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Accepted cases write to the database, so each case starts from reset tables with the
        // item rows put back. Otherwise the stored 1000 checked below would depend on the case
        // before.
        database().reset();
        insertItemRows();
        // Drops the boxes of the previous case, so that the count of exactly one below belongs to
        // this case.
        services().messages.clear();
        withDetail(4, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
            detail.CarregaProdutos();
            db::Query& item = detail.Q_Produto;
            // Inside a lambda, ASSERT_TRUE returns from the lambda only. The checks after
            // withDetail still run when the item is not found.
            ASSERT_TRUE(item.locate("ID_ORDEM_VENDA_ITEM", Variant(1)));
            item.edit();
            c.change(item);
            if (*c.message) {
                // The answer has to be queued before the post, as the box opens while post() is
                // running.
                services().messages.answer(ui::MessageButton::Ok);
                // EAbort ends the post after the rule has shown its own box, so it brings no
                // second message.
                EXPECT_THROW(item.post(), EAbort);
            } else {
                EXPECT_NO_THROW(item.post());
            }
            EXPECT_EQ(item.state(), c.after);
            // Holds for both outcomes: a refused item leaves no pending change behind, and an
            // accepted one has already been written.
            EXPECT_FALSE(item.updatesPending());
        });
        const auto& boxes = services().messages.shown();
        if (*c.message) {
            // Exactly one box: the first failing rule ends the check and the later rules stay
            // silent. ASSERT also protects the index in the next lines.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].kind, c.kind);
            // The closing bracket marks the production guard's messages, whose full text is
            // kBelowProduced plus the amount, such as "37,5)". Calling back() is valid here
            // because this branch runs only for a non-empty message.
            if (std::string(c.message).back() == ')')
                EXPECT_EQ(boxes[0].text, below + c.message);
            else
                EXPECT_EQ(boxes[0].text, c.message);
            // The refused change never reached the table, including the cases that dropped the
            // edit and returned to Browse.
            EXPECT_DOUBLE_EQ(number("SELECT QUANTIDADE FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = 1"),
                             1000);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
    // The accepted sheet is stored by its key.
    EXPECT_EQ(count("SELECT ID_FICHA_TECNICA FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = 1"), 1);
}

// The defaults are checked straight after append, before a field is set. The item is then posted
// with a quantity that would be refused on an existing item.
TEST_F(OrderItems, NewItemsTakeTheDefaultsAndAreExemptFromTheProductionGuard) {
    withDetail(4, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        detail.CarregaProdutos();
        db::Query& item = detail.Q_Produto;
        item.append();
        EXPECT_EQ(item.fieldByName("ID_ORDEM_VENDA").asInteger(), 1);
        // The key is already there before the post. Only a lower bound is checked, so the test
        // does not depend on the exact number drawn.
        EXPECT_GE(item.fieldByName("ID_ORDEM_VENDA_ITEM").asInteger(), 100);
        EXPECT_EQ(item.fieldByName("TIPO_UNIDADE").asString(), "P");
        // The description is derived from the defaulted 'P', so the grid can show the unit type of
        // a row that is not yet stored.
        EXPECT_EQ(item.fieldByName("DESCRICAO_TIPO_UNIDADE").asString(), "Peso");
        EXPECT_EQ(item.fieldByName("RESUMIDO").asString(), "0");
        EXPECT_EQ(item.fieldByName("VALOR_FRETE").asFloat(), 0);
        item.fieldByName("CODIGO_PRODUTO").setAsInteger(1001);
        item.fieldByName("QUANTIDADE").setAsFloat(1);  // below the product's 37,5 kg produced
        // 1 kg against 37,5 kg produced would fail the guard for a stored item. No answer is
        // queued here, and the post must go through without a refusal.
        item.post();
        EXPECT_FALSE(item.updatesPending());
    });
    // The typed code 1001 is stored as the product's key 1. Item 1 has that same product, so the
    // quantity of 1 is what singles out the new row from the one with 1000.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 1 AND "
                    "SEQUENCIAL_PRODUTO = 1 AND QUANTIDADE = 1"),
              1);
}

// The same click is made twice. Answered No it must leave both rows; answered Yes it removes the
// current row and writes the deletion at once, without a save of the order. Each answer is queued
// before its click because the question opens during the click.
TEST_F(OrderItems, ExcluiItemAsksAndDeletesAtOnce) {
    runInWorkspace(std::string(kOpenOrder1Items) +
                   "row DTVProduto 2\n"
                   "answer No\n"
                   "click b_ExcluiProduto\n"
                   "expect message kind=Confirmation buttons=Yes,No \"Deseja excluir registro?\"\n"
                   "expect DTVProduto.RecordCount 2\n"
                   "answer Yes\n"
                   "click b_ExcluiProduto\n"
                   "expect message \"Deseja excluir registro?\"\n"
                   "expect DTVProduto.RecordCount 1\n"
                   "expect pending Q_Produto no\n" +
                   std::string(kLeaveOrder));
    // ALCATRA (the second row by code) is gone; the first stays.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 1"), 1);
    // Together with the count above this shows which row went: one item is left, and it is item 1.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = 1"), 1);
}

// Tries one edit, one insert and two ways of deleting with all three rights withdrawn. Each must
// stop with its own message and leave both the dataset and the table as they were.
TEST_F(OrderItems, TheGridObeysTheUsersRights) {
    withDetail(4, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        detail.PageControl1.setActivePage(&detail.TabProdutos);
        detail.PageControl1Change(&detail.PageControl1);
        // The rights are withdrawn after the items are open, so the refusals below depend on
        // rights looked up when the action runs, not on ones kept from the opening.
        database().session().execute(
            "UPDATE QUELM.USUARIO_RESTRICAO SET NO_INSERT = 1, NO_UPDATE = 1, NO_DELETE = 1 WHERE USUARIO = 'QUELM'");
        services().messages.clear();
        // One Ok for each of the four refusals that follow. An action added below needs its own
        // answer.
        for (int i = 0; i < 4; ++i) services().messages.answer(ui::MessageButton::Ok);
        ui::TableView& grid = detail.DTVProduto;
        grid.focusRow(grid.rows().at(0));
        EXPECT_THROW(grid.editCell(*grid.findColumn("Quantidade"), "2000"), EAbort);
        EXPECT_THROW(grid.startNewItem(), EAbort);
        EXPECT_THROW(detail.b_ExcluiProduto.click(), EAbort);
        // Deletes through the dataset, without the button. The same refusal shows that the rule
        // also holds for code that bypasses the grid's controls.
        EXPECT_THROW(detail.Q_Produto.deleteRecord(), EAbort);
        // The refused edit and the refused new row must not leave the item half open in Edit or
        // Insert.
        EXPECT_EQ(detail.Q_Produto.state(), db::DatasetState::Browse);
        EXPECT_FALSE(detail.Q_Produto.updatesPending());
        // The rights are given back while the detail is still open, so that leaving it is not
        // subject to the restriction.
        database().session().execute(
            "UPDATE QUELM.USUARIO_RESTRICAO SET NO_INSERT = 0, NO_UPDATE = 0, NO_DELETE = 0 WHERE USUARIO = 'QUELM'");
    });
    // The list is exact and in the order of the actions. The question "Deseja excluir registro?"
    // is not in it, so the missing right is noticed before the user is asked to confirm.
    std::vector<std::string> expected{foundation::kNoUpdateMessage, foundation::kNoInsertMessage,
                                      foundation::kNoDeleteMessage, foundation::kNoDeleteMessage};
    EXPECT_EQ(messages(), expected);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 1 AND QUANTIDADE = 1000"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_ITEM"), 2);
}

// Goes through both states of the lock on one open detail: locked while the order has a proforma,
// and free once the key is cleared and the lock applied again.
TEST_F(OrderItems, AProformaLocksTheItemsAndItsRemovalFreesThem) {
    // Gives order 7 an item, so that the grid has a row on which the refused edit further down can
    // be tried.
    database().session().execute(
        "INSERT INTO QUELM_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE, "
        "VALOR_UNITARIO) VALUES (3, 7, 1, 10, 1)");
    // Company 1 works with proformas again (a show would drop order 7's otherwise).
    database().session().execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 1 WHERE CODIGO_EMPRESA = 1");
    withDetail(1, [&](TF_OrdemVendaExportacaoDetalhe& detail) {  // order 7, proforma P-PROD
        detail.CarregaProdutos();
        auto& dialog = *detail.F_OrdemVendaExportacaoDetalheProduto;
        // Checks the grid, the buttons and the item dialog's panels together, since a control left
        // out of the lock would still let an item be changed. The trace tells which of the two
        // calls failed.
        auto expectLock = [&](bool locked) {
            SCOPED_TRACE(locked ? "locked" : "free");
            EXPECT_EQ(detail.DTVProduto.newItemRowVisible(), !locked);
            EXPECT_EQ(detail.DTVProduto.inserting(), !locked);
            EXPECT_EQ(detail.DTVProduto.editing(), !locked);
            EXPECT_EQ(detail.DTVProduto.deleting(), !locked);
            EXPECT_EQ(detail.b_AdicionaProduto.enabled(), !locked);
            EXPECT_EQ(detail.b_ExcluiProduto.enabled(), !locked);
            EXPECT_EQ(detail.btnCopiar.enabled(), !locked);
            // Expected enabled in both states: this button opens the item dialog, where a locked
            // item can still be looked at because the panels there are disabled.
            EXPECT_TRUE(detail.SpeedButton8.enabled());
            EXPECT_EQ(dialog.pnlProduto.enabled(), !locked);
            EXPECT_EQ(dialog.pnlPreco.enabled(), !locked);
        };
        expectLock(true);
        // No search is answered: the grid's product search must not open one.
        EXPECT_NO_THROW(detail.PesquisaProdutoGrid());
        EXPECT_NO_THROW(detail.DTVProduto.findColumn("Produto")->clickButton());
        // Neither the method nor the cell's button reached the search. Checking the requests is
        // needed because both return quietly when locked.
        EXPECT_EQ(services().search.requests().size(), 0u);
        // Typing into a locked cell raises, unlike the product search, which simply does nothing.
        EXPECT_THROW(detail.DTVProduto.editCell(*detail.DTVProduto.findColumn("Quantidade"), "5"), Exception);

        detail.setOrderField("ID_PROFORMA", Variant::null());
        // Clearing the field is not relied on to refresh the controls; this call works out the
        // lock again from the order's current proforma key.
        detail.BloqueiaCamposProforma();
        expectLock(false);
        // Now that the lock is off the same search must open, and the chosen code 1002 must bring
        // in the description of ALCATRA.
        services().search.answerValue("1002");
        detail.PesquisaProdutoGrid();
        EXPECT_EQ(detail.Q_Produto.fieldByName("DESC_PRODUTO").asString(), "ALCATRA");
        // The search left the item with a changed product. It is dropped here so that it is not
        // posted when the detail closes.
        detail.Q_Produto.cancel();
    });
}

// Entering the page does two things: it posts the order row into its pending changes, and it opens
// the items unless that was already done for this order. The second part is seen by adding a row
// behind the page's back and counting.
TEST_F(OrderItems, TheProdutosPagePostsTheOrderRowAndOpensTheItemsOncePerOrder) {
    withDetail(4, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        detail.setOrderField("DESCRICAO", "CHINA ALTERADA");
        EXPECT_FALSE(detail.Q_Produto.active());
        detail.PageControl1.setActivePage(&detail.TabProdutos);
        detail.PageControl1Change(&detail.PageControl1);
        EXPECT_TRUE(detail.abriuProdutosInvoice);
        // The order is back in edit after its row was posted, so the user can go on changing it,
        // while the change itself waits as a pending update.
        EXPECT_EQ(detail.order().state(), db::DatasetState::Edit);
        EXPECT_TRUE(detail.order().updatesPending());  // posted, not saved
        EXPECT_EQ(detail.Q_Produto.recordCount(), 2);
        // A row written meanwhile shows only when the items are reopened for a new order.
        database().session().execute(
            "INSERT INTO QUELM_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO) "
            "VALUES (5, 1, 2)");
        detail.PageControl1.setActivePage(&detail.TabDados);
        detail.PageControl1Change(&detail.PageControl1);
        detail.PageControl1.setActivePage(&detail.TabProdutos);
        detail.PageControl1Change(&detail.PageControl1);
        // Leaving the page and coming back does not read the items again: the table now has three
        // rows for the order, the page still two.
        EXPECT_EQ(detail.Q_Produto.recordCount(), 2);
        // Resets the page's state as for a new order, so the next page change opens the items
        // afresh and finds the third row.
        detail.reiniciaControlesTela();
        detail.PageControl1Change(&detail.PageControl1);
        EXPECT_EQ(detail.Q_Produto.recordCount(), 3);
    });
    // The changed description was posted but never saved, so once the detail is left the table
    // still holds the old one.
    EXPECT_EQ(database().value("SELECT DESCRICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1").toString(),
              "CHINA CONTRAFILE");
}

}  // namespace
}  // namespace quelm::export_order::testing_support

namespace quelm::export_order::testing_support {
namespace {

// An item needs a stored order to belong to, so appending one first saves the order. Here that
// save is refused, and the refusal must stop the append as well.
TEST_F(OrderItems, AnItemOfANewOrderSavesTheOrderFirst) {
    withDetail(4, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        detail.B_Novo.click();  // order 1 saved, a new order started
        ASSERT_EQ(detail.order().state(), db::DatasetState::Insert);
        detail.CarregaProdutos();
        // The new order cannot be saved yet (no description): no item either.
        services().messages.clear();
        services().messages.answer(ui::MessageButton::Ok);
        // The refusal comes from the order's own rule, yet it surfaces through the append on the
        // items.
        EXPECT_THROW(detail.Q_Produto.append(), EAbort);
        EXPECT_EQ(messages(), std::vector<std::string>{kDescriptionRequired});
        // No half-made item remains, and the order stays in Insert, so the user can fill in the
        // description and try again.
        EXPECT_EQ(detail.Q_Produto.state(), db::DatasetState::Browse);
        EXPECT_EQ(detail.order().state(), db::DatasetState::Insert);
    });
}

// The menu entries act through the page's buttons, so what holds for a button, its question and
// its enabled state, also holds for its entry.
TEST_F(OrderItems, TheGridsMenuRunsTheButtonsItAllows) {
    withDetail(4, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        detail.CarregaProdutos();
        ui::PopupMenu* menu = detail.cxGrdProdutos.popupMenu();
        ASSERT_NE(menu, nullptr);
        // The entries are indexed below, so the test stops here if the number is wrong.
        ASSERT_EQ(menu->items().size(), 3u);
        EXPECT_EQ(menu->items()[0]->caption(), "Adiciona");
        EXPECT_EQ(menu->items()[1]->caption(), "Modifica");
        EXPECT_EQ(menu->items()[2]->caption(), "Exclui");
        // "Exclui" asks as the button does; a disabled button is not clicked.
        services().messages.answer(ui::MessageButton::No);
        menu->items()[2]->click();
        EXPECT_EQ(messages(), std::vector<std::string>{kDeleteItemQuestion});
        detail.b_ExcluiProduto.setEnabled(false);
        menu->items()[2]->click();
        // Still the one message from before: with the button disabled, the entry did not even ask.
        EXPECT_EQ(messages().size(), 1u);
        // "Modifica" opens the item dialog on the current item.
        services().modal.expect("F_OrdemVendaExportacaoDetalheProduto", [&](ui::Form& dialog) {
            // The item is put into edit before the dialog appears, so the dialog works directly on
            // the current row.
            EXPECT_EQ(detail.Q_Produto.state(), db::DatasetState::Edit);
            dialog.close();
        });
        // The dialog's script is registered before this click, because the click does not return
        // until the dialog has been closed.
        menu->items()[1]->click();
    });
}

}  // namespace
}  // namespace quelm::export_order::testing_support
