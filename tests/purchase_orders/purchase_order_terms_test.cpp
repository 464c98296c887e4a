// The commercial terms of a purchase order: the totals worked out from the
// items, the discounts and the surcharge; the payment condition and the
// instalments rebuilt from it; the check of the terms before "&Novo",
// "&Grava" and Yes of the close question.
#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
#include "purchase_order_fixture.h"
#include "purchase_orders/purchase_order_messages.h"

namespace quelm::purchase_orders {
namespace {

using testing_support::database;
using testing_support::PurchaseOrderTest;

// Drives the editor of a purchase order through its real forms and database, then compares
// captions, messages and stored rows. A test sets the order's columns by SQL, opens it with
// editOrder, posts items, and then either calls an editor method directly or plays a script of
// clicks and expected captions. The header being edited lives in the list's MainTable, which the
// editor shares, so a test that leaves it in Edit must cancel it before going on. Answers to
// message boxes are queued before the action that shows them.
class TermsTest : public PurchaseOrderTest {
protected:
    static void execute(const std::string& sql) { database().session().execute(sql); }
    // The assignments go into the statement as SQL text, so the caller supplies quotes and
    // TO_DATE. The row is picked by order number alone, without the year.
    static void updateOrder(int numero, const std::string& assignments) {
        execute("UPDATE QUELM_MAT.ORDEM_COMPRA SET " + assignments +
                " WHERE NUMERO_ORDEM_COMPRA = " + std::to_string(numero));
    }
    // The order's instalments as "due date=cents", by due date.
    static std::string instalments(int numero) {
        // Amounts are rounded to whole cents, so the comparison doesn't depend on decimal
        // formatting. An advance gets an "A", and an order without instalments gives "-" because
        // LISTAGG over no rows is Null. Two instalments due on one date are ordered by amount,
        // which keeps the text stable.
        return scalar("SELECT NVL(LISTAGG(TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') || '=' || ROUND(VALOR_PARCELA * 100) "
                      "|| DECODE(GERAR_ADIANTAMENTO, 1, 'A', ''), ' ') WITHIN GROUP (ORDER BY DATA_VENCIMENTO, "
                      "VALOR_PARCELA), '-') FROM QUELM_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = " +
                      std::to_string(numero));
    }
    // Order 101 with goods of 800.00, IPI of 120.00 and ST of 80.00 in two items.
    void itemsWorthAThousand() {
        // Goods 500 + 300 = 800, IPI 60 + 60 = 120 and ST 40 + 40 = 80, hence 1,000.00 in all.
        TF_OrdemCompraDiretaDetalhe& detail = editOrder(101);
        postItem(detail, 7001, 500, 60, 40);
        postItem(detail, 7004, 300, 60, 40);
        // Ends the header edit that editOrder began and puts the editor away, so that the test can
        // open the order afresh.
        list().MainTable.cancel();
        detail.hide();
    }
    // Order 101 issued on Saturday 14/03/2026, delivery forecast Wednesday
    // 01/04/2026, with an item of 100.00 and the condition chosen.
    TF_OrdemCompraDiretaDetalhe& orderOfAHundred(int condition) {
        // The columns are written before editOrder, so that the header is loaded with these dates
        // and this condition.
        updateOrder(101, "DATA_EMISSAO = TO_DATE('14/03/2026', 'DD/MM/YYYY'), "
                         "PREVISAO_ENTREGA = TO_DATE('01/04/2026', 'DD/MM/YYYY'), ID_CONDICAO_PAGAMENTO_COMPRA = " +
                             std::to_string(condition));
        TF_OrdemCompraDiretaDetalhe& detail = editOrder(101);
        postItem(detail, 7001, 100);
        // The editor is returned with the order still being edited; the caller cancels MainTable
        // when done.
        return detail;
    }
};

// Checks the totals in three situations: worked out on opening, worked out again while typing, and
// left as stored for an order that may not change.
TEST_F(TermsTest, TotalsFollowTheItemsTheDiscountsAndTheSurcharge) {
    itemsWorthAThousand();
    struct Case {
        const char* terms;  // the header's commercial terms
        const char* desconto;
        const char* acrescimo;
        const char* geral;
    };
    // The second discount is a percentage of what the first one leaves, and freight is added last.
    // First row: 10 % of 1,000.00 is 100.00, 5 % of the remaining 900.00 is 45.00, so the discount
    // is 145.00 and the total 855.00 + 15.00 = 870.00. Second row: 10.00 off leaves 990.00, 5 % of
    // that is 49.50, so 59.50 and 940.50. The surcharge of 2.5 is 25.00 as a percentage and 2.50
    // as a value.
    const Case cases[] = {
        {"DESCONTO = 10, TIPO_DESCONTO = 'P', DESCONTO2 = 5, FRETE = 15", "145,00", "0,00", "870,00"},
        {"DESCONTO = 10, TIPO_DESCONTO = 'V', DESCONTO2 = 5", "59,50", "0,00", "940,50"},
        {"DESCONTO = 0, DESCONTO2 = 5", "50,00", "0,00", "950,00"},
        {"DESCONTO = 10, TIPO_DESCONTO = 'P'", "100,00", "0,00", "900,00"},
        {"DESCONTO = 10, TIPO_DESCONTO = 'V'", "10,00", "0,00", "990,00"},
        {"ACRESCIMOS = 2.5, TIPO_ACRESCIMO = 'P'", "0,00", "25,00", "1.025,00"},
        {"ACRESCIMOS = 2.5, TIPO_ACRESCIMO = 'V'", "0,00", "2,50", "1.002,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terms);
        // Puts the terms back to zero before a case sets its own, since a case names just the
        // columns it needs and would otherwise inherit the previous one's.
        updateOrder(101, "DESCONTO = 0, TIPO_DESCONTO = 'P', DESCONTO2 = 0, ACRESCIMOS = 0, TIPO_ACRESCIMO = 'P', "
                         "FRETE = 0");
        updateOrder(101, c.terms);
        // Rows 105, 102, 101: the third is order 101.
        run(std::string(R"(
click btnLocaliza
row cxGridPrincipalDBTV 3
click btnAltera
expect txtSubTotal.Caption 800,00
expect txtTotalIPI.Caption 120,00
expect txtTotalST.Caption 80,00
expect txtTotalDesconto.Caption )") + c.desconto + R"(
expect txtTotalAcrescimo.Caption )" + c.acrescimo + R"(
expect txtTotalGeral.Caption )" + c.geral + R"(
expect txtTotal.Caption )" + c.geral + R"(
answer No "Dados alterados. Deseja gravar o registro?"
click B_Sair
)");
    }
    // Leaving the discount, its kind or the surcharge works the totals out again.
    updateOrder(101, "DESCONTO = 0, TIPO_DESCONTO = 'P', DESCONTO2 = 0, ACRESCIMOS = 0, TIPO_ACRESCIMO = 'P', FRETE = 0");
    // 10 as a percentage of 1,000.00 gives 100.00; changing the kind to $ turns the same 10 into
    // 10.00. With the surcharge of 25.00 the total becomes 1,000.00 - 10.00 + 25.00 = 1,015.00.
    // The answer No is queued ahead of B_Sair, which asks it.
    run(R"(
click btnLocaliza
row cxGridPrincipalDBTV 3
click btnAltera
click tabCondicoesComerciais
text edtDesconto 10
key edtDesconto Tab
click tabItensComprados
expect txtTotalDesconto.Caption 100,00
click tabCondicoesComerciais
text cmbTipoDesconto $
text edtAcrescimo 2,5
key edtAcrescimo Tab
click tabItensComprados
expect txtTotalDesconto.Caption 10,00
expect txtTotalAcrescimo.Caption 25,00
expect txtTotal.Caption 1.015,00
answer No "Dados alterados. Deseja gravar o registro?"
click B_Sair
)");
    // An order that may not change keeps its stored total (shown after an
    // editable one).
    updateOrder(105, "VALOR_TOTAL = 77, DESCONTO = 10, TIPO_DESCONTO = 'P'");
    // The two captions differ on purpose: txtTotalGeral shows the total worked out with the 10 %
    // discount, 90.00, while txtTotal shows the stored 77.00.
    run(R"(
click btnLocaliza
row cxGridPrincipalDBTV 1
click btnAltera
expect txtTotalGeral.Caption 90,00
expect txtTotal.Caption 77,00
click B_Sair
)");
    // Opening and closing the order must not write the worked-out 90.00 over the stored total.
    EXPECT_EQ(scalar("SELECT VALOR_TOTAL FROM QUELM_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 105"), "77");
}

// Calls GeraParcelas for three conditions and checks the dates, the split and the header it saves
// on the way.
TEST_F(TermsTest, InstalmentsSplitTheTotalAndFallDueAtTheForecastOrTheIssueMovedOffWeekends) {
    struct Case {
        const char* what;
        int condition;
        const char* expected;  // due date=cents, "A" for an advance
        const char* total;
    };
    // The last instalment takes what rounding leaves: 3333 + 3333 + 3334 = 10000 cents. With the
    // advance, 98.00 splits into 39.20 and 58.80. Where the percentages fall short of 100, the
    // amounts still add up to the total.
    const Case cases[] = {
        // 01/04 + 30 = Fri 01/05; + 60 = Sun 31/05 -> Mon 01/06; + 90 = Tue 30/06.
        {"three items of 33.33 %", 10, "01/05/2026=3333 01/06/2026=3333 30/06/2026=3334", "100,00"},
        // The advance: Sat 14/03 + 0 -> Mon 16/03; the term discount of 2 %
        // makes the total 98.00 before it is split.
        {"an advance and 60 days", 11, "16/03/2026=3920A 01/06/2026=5880", "98,00"},
        {"percentages short of 100", 12, "01/05/2026=5000 01/06/2026=5000", "100,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from fresh data, so neither the instalments nor the term discount saved by the
        // previous case remain.
        resetData();
        TF_OrdemCompraDiretaDetalhe& detail = orderOfAHundred(c.condition);
        detail.GeraParcelas();
        EXPECT_EQ(instalments(101), c.expected);
        EXPECT_EQ(detail.Q_CondicaoPagamento.fieldByName("TOTAL_PARCELAS").displayText(), c.total);
        EXPECT_EQ(detail.cxGridParcelasDBTV.footerSummaryText(0), c.total);
        // The rebuild saves the header and yet leaves it in Edit, so the user can go on working;
        // the cancel that follows ends that edit without undoing what was saved.
        EXPECT_EQ(list().MainTable.state(), db::DatasetState::Edit);
        list().MainTable.cancel();
    }
    // The condition's term discount and the total were saved with the header.
    EXPECT_EQ(scalar("SELECT DESCONTO2 || '|' || VALOR_TOTAL FROM QUELM_MAT.ORDEM_COMPRA "
                     "WHERE NUMERO_ORDEM_COMPRA = 101"),
              "0|100");
    // The last case above has no term discount, so condition 11 is run once more: 2 % of 100.00
    // leaves 98.00, and both figures must be in the stored header.
    resetData();
    orderOfAHundred(11).GeraParcelas();
    EXPECT_EQ(scalar("SELECT DESCONTO2 || '|' || VALOR_TOTAL FROM QUELM_MAT.ORDEM_COMPRA "
                     "WHERE NUMERO_ORDEM_COMPRA = 101"),
              "2|98");
    list().MainTable.cancel();
}

// Provokes a refusal before the rebuild and a database error in the middle of it; in both cases
// the instalment stored beforehand must survive.
TEST_F(TermsTest, ARefusedOrFailedRebuildLeavesTheStoredInstalments) {
    TF_OrdemCompraDiretaDetalhe& detail = orderOfAHundred(11);
    // An instalment written by SQL that the rebuild would not produce itself: for condition 11 it
    // would give two others, so finding this one proves that nothing was replaced.
    execute("INSERT INTO QUELM_MAT.PAGAMENTO_ORDEM (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
            "CODIGO_FORMA_PAGAMENTO, DATA_VENCIMENTO, VALOR_PARCELA) "
            "VALUES (900, 2025, 101, 1, TO_DATE('10/04/2026', 'DD/MM/YYYY'), 100)");
    const std::string stored = "10/04/2026=10000";
    ASSERT_EQ(instalments(101), stored);

    // Without a forecast: refused after the header (with the term discount) was saved.
    list().MainTable.fieldByName("PREVISAO_ENTREGA").clear();
    services().messages.answer(ui::MessageButton::Ok);
    // The refusal arrives as EAbort after its message box has been answered.
    EXPECT_THROW(detail.GeraParcelas(), EAbort);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{kForecastBeforeInstalments});
    EXPECT_EQ(scalar("SELECT DESCONTO2 || '|' || NVL(TO_CHAR(PREVISAO_ENTREGA), '-') FROM QUELM_MAT.ORDEM_COMPRA "
                     "WHERE NUMERO_ORDEM_COMPRA = 101"),
              "2|-");
    EXPECT_EQ(instalments(101), stored);
    EXPECT_EQ(list().MainTable.state(), db::DatasetState::Edit);

    // A failure inside the rebuild (the second instalment's id is taken)
    // undoes the whole rebuild; the instalments reopen all the same.
    list().MainTable.fieldByName("PREVISAO_ENTREGA").setAsDateTime(EncodeDate(2026, 4, 1));
    // Drawing a number here tells which ids come next: the rebuild gets next + 1 for its first
    // instalment and next + 2 for its second. Taking next + 2 for order 102 makes the second
    // insert fail after the first has succeeded, which is what puts the undoing to the test.
    const int next = std::stoi(scalar("SELECT QUELM_MAT.SQ_PAGAMENTO_ORDEM.NEXTVAL FROM DUAL"));
    execute("INSERT INTO QUELM_MAT.PAGAMENTO_ORDEM (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) "
            "VALUES (" + std::to_string(next + 2) + ", 2025, 102)");
    // Closed by hand, so that finding it active afterwards shows that the failed rebuild itself
    // reopened it.
    detail.Q_CondicaoPagamento.close();
    EXPECT_THROW(detail.GeraParcelas(), EDatabaseError);
    EXPECT_EQ(instalments(101), stored);
    EXPECT_TRUE(detail.Q_CondicaoPagamento.active());
    EXPECT_EQ(detail.Q_CondicaoPagamento.recordCount(), 1);
    // A transaction left open here would take later statements of the session into it.
    EXPECT_FALSE(database().connection().inTransaction());
    list().MainTable.cancel();
}

// Plays the change of payment condition as a user does: refused once, accepted once, then rebuilt
// by the button and saved.
TEST_F(TermsTest, ChangingTheConditionAsksBeforeRebuildingAndNoPutsTheOldOneBack) {
    updateOrder(101, "VALOR_TOTAL = 0, PREVISAO_ENTREGA = TO_DATE('01/04/2099', 'DD/MM/YYYY'), "
                     "ID_CONDICAO_PAGAMENTO_COMPRA = 10");
    TF_OrdemCompraDiretaDetalhe& detail = editOrder(101);
    postItem(detail, 7001, 100);
    // Gives the order its three stored instalments before the script starts, so that the row
    // counts there show whether a rebuild took place.
    detail.GeraParcelas();
    list().MainTable.cancel();
    detail.hide();
    const std::string before = instalments(101);
    // "-" would mean that the preparation wrote no instalment.
    ASSERT_NE(before, "-");
    // Picking another condition asks before it takes effect: No leaves the old name and three
    // rows, Yes brings two rows and the 2 % discount. The button asks a question of its own and
    // rebuilds the same two rows instead of adding to them.
    run(R"(
click btnLocaliza
row cxGridPrincipalDBTV 3
click btnAltera
click tabCondicoesComerciais
expect cmbPrazoPagamento.Text "30/60/90 DIAS"
expect txtPercentualDescontoPrazoPagamento.Caption 0,00
expect cxGridParcelasDBTV.RowCount 3
answer No "Esta mudança irá regerar as parcelas! Deseja prosseguir?"
text cmbPrazoPagamento "METADE E RESTO"
expect cmbPrazoPagamento.Text "30/60/90 DIAS"
expect cxGridParcelasDBTV.RowCount 3
answer Yes "Esta mudança irá regerar as parcelas! Deseja prosseguir?"
text cmbPrazoPagamento "SINAL E 60 DIAS"
expect cxGridParcelasDBTV.RowCount 2
expect txtPercentualDescontoPrazoPagamento.Caption 2,00
answer Yes "Deseja regerar as Parcelas?"
click btnGeraParcelas
expect cxGridParcelasDBTV.RowCount 2
click B_Grava
expect F_OrdemCompraDiretaDetalhe.Visible False
)");
    EXPECT_EQ(scalar("SELECT ID_CONDICAO_PAGAMENTO_COMPRA || '|' || VALOR_TOTAL FROM QUELM_MAT.ORDEM_COMPRA "
                     "WHERE NUMERO_ORDEM_COMPRA = 101"),
              "11|98");
    // 39.20 + 58.80 = 98.00, equal to the stored total, so the save is not stopped by the
    // divergence check.
    EXPECT_EQ(scalar("SELECT COUNT(*) || '|' || SUM(VALOR_PARCELA) FROM QUELM_MAT.PAGAMENTO_ORDEM "
                     "WHERE NUMERO_ORDEM_COMPRA = 101"),
              "2|98");
}

// Calls ValidaCondicoesComerciais directly. The result is true exactly when no message was shown,
// and a failed check doesn't stop the ones after it.
TEST_F(TermsTest, TheCommercialTermsAreCheckedInTurnAndEachFailureShown) {
    const std::string diverge =
        "ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ 0,00) está divergente do Valor Total da "
        "Compra(R$ 1.000,00). Por favor verifique.";
    struct Case {
        const char* what;
        bool items;              // goods, IPI and ST of 1,000.00 and no instalments
        const char* category;    // "MAN" asks for a justification
        const char* observacao;
        bool forecast;
        std::vector<std::string> shown;
    };
    // The justification needs at least 8 characters: 8 pass and 7 are refused. The last row fixes
    // the order of the messages: divergence, justification, forecast.
    const Case cases[] = {
        {"all right", false, "EMB", "", true, {}},
        {"no instalments for a total above 0", true, "EMB", "", true, {diverge}},
        {"a justification of 8 characters", false, "MAN", "12345678", true, {}},
        {"a justification of 7 characters", false, "MAN", "1234567", true, {kJustificationRequired}},
        {"no forecast", false, "EMB", "", false, {kDeliveryForecastRequired}},
        {"every check failing", true, "MAN", "CURTA", false,
         {diverge, kJustificationRequired, kDeliveryForecastRequired}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetData();
        // The forecast is counted from the database's current day, so the case doesn't age.
        // Category 3 stands for the one that asks for a justification, 2 for the other.
        updateOrder(101, std::string("VALOR_TOTAL = 0, OBSERVACAO = '") + c.observacao +
                             "', PREVISAO_ENTREGA = " + (c.forecast ? "TRUNC(SYSDATE) + 10" : "NULL") +
                             ", ID_CATEGORIA_COMPRA_DIRETA = " + (std::string(c.category) == "MAN" ? "3" : "2"));
        if (c.items) itemsWorthAThousand();
        TF_OrdemCompraDiretaDetalhe& detail = editOrder(101);
        services().messages.clear();
        // Queues one OK for each message expected.
        for (size_t i = 0; i < c.shown.size(); ++i) services().messages.answer(ui::MessageButton::Ok);
        EXPECT_EQ(detail.ValidaCondicoesComerciais(), c.shown.empty());
        EXPECT_EQ(shownTexts(), c.shown);
        for (const auto& box : services().messages.shown())
            EXPECT_EQ(box.kind, box.text == kJustificationRequired ? ui::MessageKind::Warning : ui::MessageKind::Error);
        // The divergence saves the header (with its new total) before it is shown.
        EXPECT_EQ(scalar("SELECT VALOR_TOTAL FROM QUELM_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 101"),
                  c.items ? "1000" : "0");
        // The order may or may not still be in Edit after the checks, so the state is asked first.
        if (list().MainTable.isEditing()) list().MainTable.cancel();
    }
    // An order that may not change passes unchecked: 105 is "Reprovado".
    resetData();
    updateOrder(105, "PREVISAO_ENTREGA = NULL");
    TF_OrdemCompraDiretaDetalhe& detail = editOrder(105);
    services().messages.clear();
    // The missing forecast would be reported for an order that may be changed; here it gives
    // neither a message nor a refusal.
    EXPECT_TRUE(detail.ValidaCondicoesComerciais());
    EXPECT_TRUE(shownTexts().empty());
    list().MainTable.cancel();
}

// Runs the three ways out of the editor, B_Grava, B_Novo and B_Sair, against terms that fail two
// checks, and expects the same two messages from each.
TEST_F(TermsTest, NewSaveAndTheCloseQuestionKeepTheFormOpenWhileTheTermsFail) {
    // Order 101: a total of 100.00, no instalments, no forecast.
    const std::string diverge =
        "ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ 0,00) está divergente do Valor Total da "
        "Compra(R$ 100,00). Por favor verifique.";
    openList();
    // The last B_Sair closes without a question: the divergence check has already saved the
    // freight, so no change is pending.
    run(R"(
row cxGridPrincipalDBTV 3
click btnAltera
answer OK ")" + diverge + R"("
answer OK "ATENÇÃO! É obrigatório informar o Prazo Entrega. Por favor verifique"
click B_Grava
expect F_OrdemCompraDiretaDetalhe.Visible True
answer OK ")" + diverge + R"("
answer OK "ATENÇÃO! É obrigatório informar o Prazo Entrega. Por favor verifique"
click B_Novo
expect txtOrdemCompra.Caption 2025/101
click tabEntrega
text edtValorFrete 5
answer Yes "Dados alterados. Deseja gravar o registro?"
answer OK ")" + diverge + R"("
answer OK "ATENÇÃO! É obrigatório informar o Prazo Entrega. Por favor verifique"
click B_Sair
expect F_OrdemCompraDiretaDetalhe.Visible True
click B_Sair
expect F_OrdemCompraDiretaDetalhe.Visible False
)");
    // The divergence check saved the header before its message; nothing else was written.
    EXPECT_EQ(scalar("SELECT FRETE || '|' || VALOR_TOTAL FROM QUELM_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 101"),
              "5|100");
    // B_Novo was stopped by the checks and added no order.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA"), "6");
}

// Uses the editor over a list that is opened but not shown, first to change an order and then to
// add one.
TEST_F(TermsTest, TheOrderWorkspaceEditsAndAddsOrdersOfAListNeverShown) {
    // As the export order's purchase tab does: the list's show handler run
    // directly, then the editor's operations over its MainTable.
    TF_OrdemCompraDireta& list = openList("O", 6, 3);
    // The form is not shown, so its show handler has to be called by hand before MainTable is
    // used.
    list.FormShow(&list);
    ASSERT_TRUE(list.MainTable.locate("NUMERO_ORDEM_COMPRA", Variant(106)));
    TF_OrdemCompraDiretaDetalhe& detail = *F_OrdemCompraDiretaDetalhe;
    bool shown = false;
    // The handler is registered first and runs while AlteraRegistro has the editor open. It
    // changes the local shown, whose later check also proves that the editor was opened at all.
    services().modal.expect("F_OrdemCompraDiretaDetalhe", [&](ui::Form& form) {
        // The whole show sequence ran: items, conditions, discount kinds.
        shown = detail.Q_ItemCompra.active() && detail.Q_CondicaoPagamento.active() &&
                detail.Q_ListaCondicaoPagamento.active() && detail.Q_TipoAcrescimoDesconto.recordCount() == 2;
        // Makes a change, so that closing has something to ask about.
        list.MainTable.fieldByName("FRETE").setAsFloat(12);
        services().messages.answer(ui::MessageButton::No);  // "Dados alterados..."
        form.close();
    });
    detail.AlteraRegistro(list.MainTable);
    EXPECT_TRUE(shown);
    // No discards the change altogether: no edit, no pending update, and the stored freight is
    // still 0.
    EXPECT_EQ(list.MainTable.state(), db::DatasetState::Browse);
    EXPECT_FALSE(list.MainTable.updatesPending());
    EXPECT_EQ(scalar("SELECT FRETE FROM QUELM_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 106"), "0");

    // A new order with a forecast and no items passes the terms and is saved.
    services().modal.expect("F_OrdemCompraDiretaDetalhe", [&](ui::Form&) {
        list.MainTable.fieldByName("CODIGO_FORNECEDOR").setAsInteger(401);
        list.MainTable.fieldByName("PREVISAO_ENTREGA").setAsDateTime(today() + 15);
        detail.B_Grava.click();
    });
    detail.NovoRegistro(list.MainTable);
    EXPECT_EQ(list.MainTable.state(), db::DatasetState::Browse);
    EXPECT_FALSE(list.MainTable.updatesPending());
    // The new order is counted under sale order 6 and company 3, the values the list was opened
    // with, although the handler set neither.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA WHERE ID_ORDEM_VENDA = 6 AND CODIGO_EMPRESA = 3"), "3");
    // The one message is the question answered No above; saving the new order showed none.
    EXPECT_TRUE(services().messages.shown().size() == 1);
}

}  // namespace
}  // namespace quelm::purchase_orders
