// The rules of a container's product rows on the container editor's list:
// the production sequence, the defaults of a new row, the in-memory totals,
// the checks before a post (also from the "Expedir" column), what follows a
// write (the sea-freight apportionment, the invoice totals) and the delete
// refused while the row has shipping criteria.
#include "container_product_support.h"
#include "foundation/container_product_rules.h"
#include "platform/core/exceptions.h"

namespace quelm::export_order::testing_support {
namespace {

using ContainerProductRows = ContainerProductTest;

// Appends a row to the editor's list with the given fields (after the defaults).
void NewRow(db::Query& rows, const std::vector<std::pair<const char*, Variant>>& fields) {
    // append() runs first so that the editor fills in its defaults, and the given values then
    // replace them. The row is not posted: it stays in insert state, and the caller decides when
    // to post and what to expect.
    rows.append();
    // Fields are set in the order of the list. A null Variant also counts as a value: the "no
    // sequence" case passes one to wipe the sequence that the defaults had supplied.
    for (const auto& [field, value] : fields) rows.fieldByName(field).setValue(value);
}

// Three editor sessions in turn: the suggested sequence, a company change under transfer type "I",
// and a sequence conflict under type "F". The parameters are set before each withProducts, so the
// detail and editor opened there start out with them.
TEST_F(ContainerProductRows, TheSequenceOfACompanyInAContainer) {
    sql::Session& s = database().session();
    // The container hangs on the same invoice as 40 and 41, because withProducts first locates
    // that invoice and then looks for the container in the detail's list.
    insertRow(s, "QUELM_VEN.CONTAINER",
              {{"ID_CONTAINER", 42}, {"ID_INVOICE", kProductInvoice}, {"NUMERO_CONTAINER", "MSKU 400042"},
               {"TIPO_ESTUFAGEM", "L"}, {"CAMBIO", "M"}});
    // Company 2 holds sequence 1 here, the reverse of container 40 where it holds 2. This is the
    // row that the type "F" part below collides with.
    product(3, 42, 2, 1, 2, 5.0, 7.0, 6.5, "U");
    // Stays on for the rest of the test, since the later setParameters calls update just the
    // columns they name. The row added to container 42 is given no price by the test.
    setParameters("PERMITE_ALTERAR_VLR_CONTAINER = 1");
    withProducts(kProductContainer, [&](TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoDetalheContainer& editor) {
        // Container 40: company 1 on 1, company 2 on 2.
        const struct { int container, company, sequence; } suggested[] = {
            {kProductContainer, 1, 1}, {kProductContainer, 2, 2}, {kProductContainer, 3, 3}, {kEmptyContainer, 1, 1}};
        // A company that already has a row gets its own sequence back. Company 3 has none in
        // container 40, where the highest is 2, so it gets 3; a container without rows starts at
        // 1.
        for (const auto& c : suggested)
            EXPECT_EQ(editor.SugereSequenciaEmpresa(c.container, c.company), c.sequence)
                << c.container << "/" << c.company;

        // A new row takes the invoice's billing company and its sequence.
        db::Query& rows = editor.Q_ContainerProduto;
        // Nothing is typed after the append: both values come from the defaults. Company 1 bills
        // the invoice and already holds sequence 1 in container 40, so the new row shares that
        // sequence instead of getting 3.
        rows.append();
        EXPECT_EQ(rows.fieldByName("CODIGO_EMPRESA").asInteger(), 1);
        EXPECT_EQ(rows.fieldByName("SEQUENCIA_EMBARQUE").asInteger(), 1);
        rows.cancel();
    });

    // Transfer type "I": a row moved to another company takes that company's sequence at post.
    setParameters("TIPO_TRANSFERENCIA = 'I'");
    withProducts(kProductContainer, [&](TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoDetalheContainer& editor) {
        db::Query& rows = editor.Q_ContainerProduto;
        // Row 2 starts as company 2 with sequence 2. A failing ASSERT here leaves the lambda
        // alone, so withProducts still cancels the edit and the checks after it still run.
        ASSERT_TRUE(rows.locate("ID_CONTAINER_PRODUTO", Variant(2)));
        rows.edit();
        // Only the company is changed by the test. The sequence has to go from 2 to 1 through the
        // post itself, because company 1 already ships as number 1 in this container.
        rows.fieldByName("CODIGO_EMPRESA").setAsInteger(1);
        ASSERT_TRUE(attempt([&] { rows.post(); })) << lastError << lastBox();
    });
    // Read from the table once the editor session is over, so it proves what was written and not
    // just what the list shows. The rows helper separates columns with ":" and ends a row with
    // ";".
    EXPECT_EQ(rows("SELECT CODIGO_EMPRESA, SEQUENCIA_EMBARQUE FROM QUELM_VEN.CONTAINER_PRODUTO "
                   "WHERE ID_CONTAINER_PRODUTO = 2"),
              "1:1;");

    // Transfer type "F": a sequence another company holds is refused, naming it.
    setParameters("TIPO_TRANSFERENCIA = 'F'");
    withProducts(42, [&](TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoDetalheContainer& editor) {
        db::Query& rows = editor.Q_ContainerProduto;
        // Company 1 asks for sequence 1, which row 3 already holds for company 2. The sequence is
        // given explicitly, so it replaces whatever the defaults suggested.
        NewRow(rows, {{"CODIGO_EMPRESA", Variant(1)}, {"SEQUENCIA_EMBARQUE", Variant(1)},
                      {"CODIGO_PRODUTO", Variant(1001)}, {"QUANTIDADE", Variant(4.0)}});
        // The answer must be queued before the post, since the box comes up while post() is still
        // running.
        answerBox();
        EXPECT_FALSE(attempt([&] { rows.post(); }));
        EXPECT_EQ(lastBox(), box("A sequência 1 já foi informada para a empresa 2 - ALFA FILIAL NORTE\r"
                                 "Informe uma seqência posterior ainda não usada!",
                                 kWarningCaption, ui::MessageKind::Warning));
        // The refused post leaves the row in insert state, so the same row can be corrected and
        // posted again without a new append.
        EXPECT_EQ(rows.state(), db::DatasetState::Insert);
        // The same company may share it; the row keeps its place in the sequence.
        rows.fieldByName("CODIGO_EMPRESA").setAsInteger(2);
        // Changing the company to 2 is enough: sequence 1 now belongs to the row's own company. No
        // box answer is queued, as none is expected.
        EXPECT_TRUE(attempt([&] { rows.post(); })) << lastError << lastBox();
    });
    // Row 3 from the start of the test and the row just posted, both of company 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 42 AND SEQUENCIA_EMBARQUE = 1"),
              2);
}

TEST_F(ContainerProductRows, ANewRowTakesItsDefaults) {
    // METODO_J is what sets PERMITE_CARREGAR_PRODUCAO_DIA to 1 on a new row; the second half of
    // the test switches to METODO_C and expects 0.
    database().session().execute("UPDATE QUELM.CONFIG_QUELM SET CALCULO_FATURAMENTO = 'METODO_J'");
    setParameters("DESATIVAR_CONTRATO = 1");
    withProducts(kEmptyContainer, [&](TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoDetalheContainer& editor) {
        db::Query& rows = editor.Q_ContainerProduto;
        rows.append();
        std::string text;
        // The order of this list is the order of the values in the expected text below, so a field
        // added here needs its value at the same place there.
        for (const char* field : {"ID_CONTAINER", "ID_ORDEM_VENDA", "ID_INVOICE", "QUANTIDADE", "VALOR",
                                  "VALOR_DESCONTO_TRANSFERENCIA", "DESATIVAR_CONTRATO", "DESATIVAR_TOLERANCIA_EXPEDICAO",
                                  "TIPO_UNIDADE", "DESCRICAO_TIPO_UNIDADE", "PERMITE_CARREGAR_PRODUCAO_DIA",
                                  "CODIGO_EMPRESA", "SEQUENCIA_EMBARQUE", "LOCAL_EXPEDICAO"})
            text += rows.fieldByName(field).asString() + ";";
        // 41, 1 and 9040 tie the row to its container, order and invoice. The 1 after the three
        // zero amounts follows the DESATIVAR_CONTRATO parameter set above. Company 1 is the
        // invoice's billing company, and its sequence is 1 because container 41 has no rows yet.
        EXPECT_EQ(text, "41;1;9040;0;0;0;1;0;P;Peso;1;1;1;L;");
        // SetUp draws from the id sequence until it reaches 100, so a generated key cannot clash
        // with the hand-numbered fixture rows.
        EXPECT_GE(rows.fieldByName("ID_CONTAINER_PRODUTO").asInteger(), 100);
    });
    // Without the METODO_J billing, and without a billing company, neither comes.
    database().session().execute("UPDATE QUELM.CONFIG_QUELM SET CALCULO_FATURAMENTO = 'METODO_C'");
    // Without a billing company there is no company to suggest a sequence for, so both fields are
    // expected to stay null, not zero.
    database().session().execute("UPDATE QUELM_VEN.INVOICE SET CODIGO_EMPRESA_FATURAMENTO = NULL");
    withProducts(kEmptyContainer, [&](TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoDetalheContainer& editor) {
        db::Query& rows = editor.Q_ContainerProduto;
        rows.append();
        EXPECT_EQ(rows.fieldByName("PERMITE_CARREGAR_PRODUCAO_DIA").asInteger(), 0);
        EXPECT_TRUE(rows.fieldByName("CODIGO_EMPRESA").isNull());
        EXPECT_TRUE(rows.fieldByName("SEQUENCIA_EMBARQUE").isNull());
    });
}

TEST_F(ContainerProductRows, TheTotalsOfARow) {
    // A total is amount x price. The amount is QUANTIDADE_EXPEDIDO for unit "U", PESO_EXPEDIDO for
    // "P", and QUANTIDADE when nothing is stuffed. With the fixed 10 at price 5 and FOB 4, a
    // discount of 1 comes off the unit price: transfer 10 x (5 - 1) = 40, FOB transfer 10 x (4 -
    // 1) = 30. The "U" case carries a weight of 99 as well, to show that it is ignored: 8 x 5 =
    // 40.
    const struct {
        const char* unit;
        Variant stuffedUnits, stuffedWeight;
        double discount;
        int fobBase;
        double total, transfer, fob, fobTransfer;
    } cases[] = {
        {"P", Variant::null(), Variant::null(), 0, 1, 50, 50, 40, 40},     // nothing stuffed: the quantity
        {"P", Variant::null(), Variant(12.5), 0, 1, 62.5, 62.5, 50, 50},   // the stuffed weight
        {"U", Variant(8.0), Variant(99.0), 0, 1, 40, 40, 32, 32},          // the stuffed units
        {"P", Variant::null(), Variant::null(), 1, 1, 50, 40, 40, 30},     // the discount
        {"P", Variant::null(), Variant::null(), 1, 0, 50, 40, 0, 0},       // no FOB totals without the FOB base
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.stuffedUnits.toString() + "/" + c.stuffedWeight.toString() +
                     " discount " + std::to_string(c.discount) + " fob " + std::to_string(c.fobBase));
        setParameters("UTILIZA_VALOR_BASE_FOB = " + std::to_string(c.fobBase));
        withProducts(kProductContainer, [&](TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoDetalheContainer& editor) {
            db::Query& rows = editor.Q_ContainerProduto;
            ASSERT_TRUE(rows.locate("ID_CONTAINER_PRODUTO", Variant(1)));
            // The row must be in edit for the totals to be computed; the last part of this test
            // shows that the same call does nothing while browsing.
            rows.edit();
            for (const auto& [field, value] :
                 std::vector<std::pair<const char*, Variant>>{{"TIPO_UNIDADE", Variant(c.unit)},
                                                              {"QUANTIDADE", Variant(10.0)},
                                                              {"VALOR", Variant(5.0)},
                                                              {"VALOR_UNITARIO_FOB", Variant(4.0)},
                                                              {"VALOR_DESCONTO_TRANSFERENCIA", Variant(c.discount)},
                                                              {"QUANTIDADE_EXPEDIDO", c.stuffedUnits},
                                                              {"PESO_EXPEDIDO", c.stuffedWeight}})
                rows.fieldByName(field).setValue(value);
            // Called directly, without a post. withProducts cancels the edit afterwards, so the
            // next case starts again from the stored row.
            editor.CalculaTotalProduto();
            EXPECT_DOUBLE_EQ(rows.fieldByName("VALOR_TOTAL").asFloat(), c.total);
            EXPECT_DOUBLE_EQ(rows.fieldByName("VALOR_TOTAL_TRANSFERENCIA").asFloat(), c.transfer);
            EXPECT_DOUBLE_EQ(rows.fieldByName("VALOR_TOTAL_FOB").asFloat(), c.fob);
            EXPECT_DOUBLE_EQ(rows.fieldByName("VALOR_TOTAL_FOB_TRANSFERENCIA").asFloat(), c.fobTransfer);
        });
    }
    // Not rounded in memory; the list read again shows them with 2 decimals.
    setParameters("PERMITE_ALTERAR_VLR_CONTAINER = 1");
    withProducts(kProductContainer, [&](TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoDetalheContainer& editor) {
        db::Query& rows = editor.Q_ContainerProduto;
        ASSERT_TRUE(rows.locate("ID_CONTAINER_PRODUTO", Variant(1)));
        rows.edit();
        rows.fieldByName("QUANTIDADE").setAsFloat(3);
        rows.fieldByName("VALOR").setAsFloat(2.12345);
        editor.CalculaTotalProduto();
        // 3 x 2,12345 = 6,37035, with all five decimals kept while the row is in memory.
        EXPECT_DOUBLE_EQ(rows.fieldByName("VALOR_TOTAL").asFloat(), 6.37035);
        ASSERT_TRUE(attempt([&] { rows.post(); })) << lastError << lastBox();
        // Opening the list again replaces the in-memory total by the one read with the rows, which
        // is where 6,37035 becomes 6,37.
        editor.openContainerProducts(Variant(kProductContainer));
        ASSERT_TRUE(rows.locate("ID_CONTAINER_PRODUTO", Variant(1)));
        EXPECT_DOUBLE_EQ(rows.fieldByName("VALOR_TOTAL").asFloat(), 6.37);
    });
    // Every digit of quantity x price, beyond what a double holds.
    withProducts(kProductContainer, [&](TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoDetalheContainer& editor) {
        db::Query& rows = editor.Q_ContainerProduto;
        ASSERT_TRUE(rows.locate("ID_CONTAINER_PRODUTO", Variant(1)));
        rows.edit();
        // Leftover stuffed amounts would take precedence over the quantity, so both are cleared to
        // make QUANTIDADE the factor.
        for (const char* stuffed : {"QUANTIDADE_EXPEDIDO", "PESO_EXPEDIDO"}) rows.fieldByName(stuffed).clear();
        // Set as text with a decimal comma, because passing the numbers through a double would
        // already lose digits before the multiplication.
        rows.fieldByName("QUANTIDADE").setAsString("123456789012,345");
        rows.fieldByName("VALOR").setAsString("1234567890,12345");
        rows.fieldByName("VALOR_DESCONTO_TRANSFERENCIA").setAsString("0,05");
        editor.CalculaTotalProduto();
        // The exact product has 29 significant digits, while a double keeps about 15 to 17. The
        // transfer total is lower by 0,05 x 123456789012,345 = 6172839450,61725. Comparing as
        // strings keeps the check itself exact.
        EXPECT_EQ(rows.fieldByName("VALOR_TOTAL").asString(), "152415787532386691205,62399025");
        EXPECT_EQ(rows.fieldByName("VALOR_TOTAL_TRANSFERENCIA").asString(), "152415787526213851755,00674025");
        rows.cancel();
    });
    // Browsing: nothing is computed.
    withProducts(kProductContainer, [&](TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoDetalheContainer& editor) {
        // The call must neither fail nor put the dataset into edit, so it can be made without
        // looking at the row's state first.
        EXPECT_NO_THROW(editor.CalculaTotalProduto());
        EXPECT_FALSE(editor.Q_ContainerProduto.modified());
    });
}

// Each case posts a new row of container 41; the first failing check
// refuses it with its box, and the row keeps what was typed.
TEST_F(ContainerProductRows, TheChecksBeforeAPostInTheirOrder) {
    // The sale and the FOB price are checked separately and have their own texts, so a refused
    // case also tells which of the two prices was rejected.
    const std::string saleMessage = "Valor Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.";
    const std::string fobMessage = "Valor FOB Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.";
    // Shared by two cases: 1003 is a product added by SetUp that the order does not have, and 9999
    // is no product at all. The user sees the same box for both.
    const std::string notItem = box("Produto inexistente nesta ordem de venda !", "", ui::MessageKind::Error);
    // The last case holds the values that pass: company 1, sequence 1, product 1001, sale price 8
    // and FOB 7,5. A refused case changes one of them; "other prices allowed" changes both prices
    // and turns the parameter on.
    const struct {
        const char* name;
        Variant company, sequence, code, price, fob;
        int otherPrices;
        std::string expected;  // "" : accepted
    } cases[] = {
        {"unknown company", Variant(9), Variant(1), Variant(1001), Variant(8.0), Variant(7.5), 0,
         box("Informe uma empresa válida !", kWarningCaption, ui::MessageKind::Warning)},
        {"no sequence", Variant(1), Variant::null(), Variant(1001), Variant(8.0), Variant(7.5), 0,
         box("Informe uma sequência de produção válida !", kWarningCaption, ui::MessageKind::Warning)},
        {"not an item of the order", Variant(1), Variant(1), Variant(1003), Variant(8.0), Variant(7.5), 0, notItem},
        {"not a product", Variant(1), Variant(1), Variant(9999), Variant(8.0), Variant(7.5), 0, notItem},
        {"another sale price", Variant(1), Variant(1), Variant(1001), Variant(8.5), Variant(7.5), 0,
         box(saleMessage, kWarningCaption, ui::MessageKind::Warning)},
        {"another FOB price", Variant(1), Variant(1), Variant(1001), Variant(8.0), Variant(7.0), 0,
         box(fobMessage, kWarningCaption, ui::MessageKind::Warning)},
        {"other prices allowed", Variant(1), Variant(1), Variant(1001), Variant(8.5), Variant(7.0), 1, ""},
        {"the order's prices", Variant(1), Variant(1), Variant(1001), Variant(8.0), Variant(7.5), 0, ""},
    };
    // The order of the cases matters at the end: the last one is accepted, and its row is still in
    // container 41 for the check after the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the row an accepted case leaves behind, so that the count after each case is 1
        // or 0 for that case alone.
        database().session().execute("DELETE FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 41");
        setParameters("PERMITE_ALTERAR_VLR_CONTAINER = " + std::to_string(c.otherPrices));
        // lastBox() returns the latest box shown; clearing the list keeps a box of an earlier case
        // from being taken for this one's.
        services().messages.clear();
        withProducts(kEmptyContainer, [&](TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoDetalheContainer& editor) {
            db::Query& rows = editor.Q_ContainerProduto;
            NewRow(rows, {{"CODIGO_EMPRESA", c.company}, {"SEQUENCIA_EMBARQUE", c.sequence},
                          {"CODIGO_PRODUTO", c.code}, {"QUANTIDADE", Variant(4.0)}, {"VALOR", c.price},
                          {"VALOR_UNITARIO_FOB", c.fob}});
            // An answer is queued only where a box is due, so none is left over for a later box.
            if (!c.expected.empty()) answerBox();
            const bool posted = attempt([&] { rows.post(); });
            EXPECT_EQ(posted, c.expected.empty()) << lastError;
            if (c.expected.empty()) {
                // The sale total on the ordered quantity (nothing stuffed).
                EXPECT_DOUBLE_EQ(rows.fieldByName("VALOR_TOTAL").asFloat(), 4 * c.price.toDouble());
            } else {
                EXPECT_EQ(lastBox(), c.expected);
                // A refusal must not drop the row or wipe the typed code: the user corrects it and
                // posts again.
                EXPECT_EQ(rows.state(), db::DatasetState::Insert);
                EXPECT_EQ(rows.fieldByName("CODIGO_PRODUTO").value().toString(), c.code.toString());
            }
        });
        // Counted in the table after the editor session, so a refused row is shown to have left
        // nothing behind.
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 41"),
                  c.expected.empty() ? 1 : 0);
    }
    // The posted row took its product's key and the product's same-day loading.
    EXPECT_EQ(rows("SELECT SEQUENCIAL_PRODUTO, PERMITE_CARREGAR_PRODUCAO_DIA FROM QUELM_VEN.CONTAINER_PRODUTO "
                   "WHERE ID_CONTAINER = 41"),
              "1:0;");
}

// The "Expedir" choice posts the row at once, through the same checks.
TEST_F(ContainerProductRows, TheShippingPlaceChoicePostsThroughTheChecks) {
    // The order's price for this product is 8 and PERMITE_ALTERAR_VLR_CONTAINER is 0 from SetUp,
    // so a stored 9 fails the price check at the next post. It is written before withProducts so
    // that the list loads it.
    database().session().execute("UPDATE QUELM_VEN.CONTAINER_PRODUTO SET VALOR = 9 WHERE ID_CONTAINER_PRODUTO = 1");
    withProducts(kProductContainer, [&](TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoDetalheContainer& editor) {
        ui::BandedTableView& view = editor.DBTVContainerProdutoDetalhe;
        editor.Q_DescricaoLocal.open();
        // Focusing a grid row must also move the dataset, since the edit acts on the current
        // record; the next line makes sure that it is row 1.
        ASSERT_TRUE(view.focusRow(view.rows().front()));
        ASSERT_EQ(editor.Q_ContainerProduto.fieldByName("ID_CONTAINER_PRODUTO").asInteger(), 1);
        answerBox();
        // No post() appears here: the cell edit alone has to set it off, and the refusal comes
        // back out of editCell.
        EXPECT_FALSE(attempt([&] {
            view.editCell(*view.findColumn("DBTVContainerProdutoDetalheLOCAL_EXPEDICAO"), "Armazem");
        }));
        EXPECT_EQ(lastBox(), box("Valor Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.",
                                 kWarningCaption, ui::MessageKind::Warning));
    });
    // "L" is the value SetUp gave the row, so the choice was not written on its own when the price
    // check refused the post.
    EXPECT_EQ(rows("SELECT LOCAL_EXPEDICAO FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = 1"), "L;");
}

// After a post the row is written; the apportionment of its freight runs
// only with both switches on; the invoice shows the totals that follow.
TEST_F(ContainerProductRows, AWrittenRowIsApportionedOnlyWithBothSwitchesOn) {
    for (const auto& [seaFreight, fobBase] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        SCOPED_TRACE(std::to_string(seaFreight) + "/" + std::to_string(fobBase));
        setParameters("ATIVA_CALCULO_FRETE_MARITIMO = " + std::to_string(seaFreight) +
                      ", UTILIZA_VALOR_BASE_FOB = " + std::to_string(fobBase));
        // Puts back what the previous round changed: the quantity it raised to 15 and, after an
        // apportionment, the freight.
        database().session().execute("UPDATE QUELM_VEN.CONTAINER_PRODUTO SET QUANTIDADE = 10, VALOR_FRETE = 0.5 "
                                     "WHERE ID_CONTAINER_PRODUTO = 1");
        // A new spy per round starts with an empty call list. It passes the call on to the real
        // program, so the freight checked below is really computed.
        FreightSpy spy;
        withProducts(kProductContainer, [&](TF_OrdemVendaExportacaoDetalhe& detail, TF_OrdemVendaExportacaoDetalheContainer& editor) {
            db::Query& rows = editor.Q_ContainerProduto;
            ASSERT_TRUE(rows.locate("ID_CONTAINER_PRODUTO", Variant(1)));
            rows.edit();
            rows.fieldByName("QUANTIDADE").setAsFloat(15);
            ASSERT_TRUE(attempt([&] { rows.post(); })) << lastError << lastBox();
            // post() alone has to send the change to the database; nothing is left waiting for a
            // separate save.
            EXPECT_FALSE(rows.updatesPending());
            // 15 x 8 of this row and 5 x 7 of company 2's.
            ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kProductInvoice)));
            // 120 + 35 = 155. The test does not reload the invoices itself, so the new total must
            // have reached the detail's dataset through the post.
            EXPECT_DOUBLE_EQ(detail.Q_Invoice.fieldByName("VALOR_MOEDA_VENDA").asFloat(), 155.0);
        });
        // With just one of the switches on, the program must not be called at all, and the row
        // keeps its freight of 0,5.
        const bool apportioned = seaFreight == 1 && fobBase == 1;
        // The recorded text is company, container and row: company 1, container 40, row 1. It is
        // company 1's row that was posted, and a single call is expected for it.
        EXPECT_EQ(spy.calls, apportioned ? std::vector<std::string>{"1,40,1"} : std::vector<std::string>{});
        // The container's freight of 100 over the 20 units of its rows.
        EXPECT_EQ(rows("SELECT QUANTIDADE, VALOR_FRETE FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = 1"),
                  apportioned ? "15:5;" : "15:0,5;");
    }
}

// The product dialog's save is one transaction: a failing apportionment
// leaves no row, and the dialog keeps it in edit with what was typed.
TEST_F(ContainerProductRows, AFailedApportionmentLeavesNothingOfTheSave) {
    // The other switch, UTILIZA_VALOR_BASE_FOB, is already 1 from SetUp, so this line is enough to
    // make the save apportion.
    setParameters("ATIVA_CALCULO_FRETE_MARITIMO = 1");
    // Told to fail, the spy records the call and then throws, so the real program is not reached.
    FreightSpy spy(true);
    withEditorShown(kEmptyContainer, [&](TF_OrdemVendaExportacaoDetalhe& detail, TF_OrdemVendaExportacaoDetalheContainer& editor) {
        TF_OrdemVendaExportacaoDetalheContainerProduto& dialog = editor.productDialog();
        // The handler is registered before b_adiciona is clicked further down, because that click
        // opens the dialog and the handler's body runs while it is shown.
        services().modal.expect("F_OrdemVendaExportacaoDetalheContainerProduto", [&](ui::Form&) {
            db::Query& row = editor.Q_ContainerProduto;
            row.fieldByName("CODIGO_PRODUTO").setAsInteger(1001);
            row.fieldByName("QUANTIDADE").setAsFloat(12);
            row.fieldByName("VALOR").setAsFloat(8);
            row.fieldByName("VALOR_UNITARIO_FOB").setAsFloat(7.5);
            EXPECT_FALSE(attempt([&] { dialog.B_Grava.click(); }));
            // The database error has to reach the caller with its code, not be swallowed by the
            // dialog.
            EXPECT_NE(lastError.find("ORA-20010"), std::string::npos) << lastError;
            EXPECT_TRUE(dialog.visible());
            EXPECT_TRUE(row.isEditing());
            EXPECT_DOUBLE_EQ(row.fieldByName("QUANTIDADE").asFloat(), 12.0);
            // Checked between the two tries: the row had been sent before the apportionment
            // failed, so finding none shows that the insert was undone too.
            EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 41"), 0);
            // The second try, with the apportionment working again, writes the row once.
            host::registerHostPrograms();
            // The typed values are still in the row, so a second click is all it takes.
            // registerHostPrograms() has just replaced the spy, and this save runs the real
            // program.
            EXPECT_TRUE(attempt([&] { dialog.B_Grava.click(); })) << lastError << lastBox();
        });
        // Runs the whole handler above, both save attempts included, before the next line is
        // reached.
        editor.b_adiciona.click();
        ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kProductInvoice)));
        // 12 x 8, 10 x 8 and 5 x 7.
        EXPECT_DOUBLE_EQ(detail.Q_Invoice.fieldByName("VALOR_MOEDA_VENDA").asFloat(), 211.0);
    });
    // Just the failed first try went through the spy; the second went to the program registered
    // again in the handler.
    EXPECT_EQ(spy.calls.size(), 1u);
    // The container's freight of 100 over the 12 units of its single row, kept with five decimals:
    // 8,33333. One row in the result also shows that the failed try did not leave a duplicate.
    EXPECT_EQ(rows("SELECT QUANTIDADE, VALOR_FRETE FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 41"),
              "12:8,33333;");
}

TEST_F(ContainerProductRows, ARowWithShippingCriteriaIsNotDeleted) {
    // The criterion points at row 2 and leaves row 1 without any, so the two deletes below differ
    // in that alone.
    insertRow(database().session(), "QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER",
              {{"ID_CRITERIO_EXP_CONTAINER", 1}, {"ID_CONTAINER_PRODUTO", 2}, {"ID_CONTAINER", kProductContainer},
               {"CODIGO_EMPRESA", 2}, {"SEQUENCIAL_PRODUTO", 2}, {"QUANTIDADE", 5.0}});
    withEditorShown(kProductContainer, [&](TF_OrdemVendaExportacaoDetalhe& detail, TF_OrdemVendaExportacaoDetalheContainer& editor) {
        db::Query& rows = editor.Q_ContainerProduto;
        ASSERT_TRUE(rows.locate("ID_CONTAINER_PRODUTO", Variant(2)));
        // Two answers for one click, in the order the boxes come: Yes to the delete question, then
        // the default button for the warning that refuses it.
        services().messages.answer(ui::MessageButton::Yes);
        answerBox();
        EXPECT_FALSE(attempt([&] { editor.b_exclui.click(); }));
        EXPECT_EQ(lastBox(), box("Existe \"critério de expedição\" lançado para esse Item!\r"
                                 "Remova os critérios para poder excluir o Item.",
                                 ".:: advertência ::.", ui::MessageKind::Warning));
        // The refused row must still be in the list as well, not only in the table.
        EXPECT_EQ(rows.recordCount(), 2);
        // A row without criteria goes, and the invoice's totals follow.
        ASSERT_TRUE(rows.locate("ID_CONTAINER_PRODUTO", Variant(1)));
        // A single answer this time: the question is confirmed and no warning follows.
        services().messages.answer(ui::MessageButton::Yes);
        EXPECT_TRUE(attempt([&] { editor.b_exclui.click(); })) << lastError << lastBox();
        ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kProductInvoice)));
        // Row 1's 10 x 8 = 80 is gone from the invoice, and row 2's 5 x 7 = 35 remains.
        EXPECT_DOUBLE_EQ(detail.Q_Invoice.fieldByName("VALOR_MOEDA_VENDA").asFloat(), 35.0);
    });
    EXPECT_EQ(rows("SELECT ID_CONTAINER_PRODUTO FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 40"), "2;");
}

// Only the two price columns its callers use may be asked for.
TEST_F(ContainerProductRows, ThePriceCheckTakesOnlyTheTwoPriceColumns) {
    using foundation::ContainerProductRules;
    // An unexpected column name raises an exception instead of returning false, so a caller cannot
    // mistake it for a price that does not match.
    EXPECT_THROW(ContainerProductRules::verificaValorCampoOVItem(1, "1001", "valor_unitario; DELETE", Variant(8.0)),
                 Exception);
    EXPECT_TRUE(ContainerProductRules::verificaValorCampoOVItem(kChinaOrder, "1001", "valor_unitario", Variant(8.0)));
    // One cent off is already another price: the comparison has no tolerance of that size.
    EXPECT_FALSE(ContainerProductRules::verificaValorCampoOVItem(kChinaOrder, "1001", "valor_unitario", Variant(8.01)));
    // 6,5 is the FOB price SetUp gave the order's second item, whose sale price is 7, so this
    // passes only if the column asked for is the one compared.
    EXPECT_TRUE(ContainerProductRules::verificaValorCampoOVItem(kChinaOrder, "1002", "valor_unitario_fob", Variant(6.5)));
}

}  // namespace
}  // namespace quelm::export_order::testing_support
