// The checks before a movement is posted, in their order: the first that
// fails shows its message with its box kind and nothing is written.
#include <functional>

#include "export_shipment/exchange_movement_fixture.h"
#include "platform/core/exceptions.h"

namespace quelm::export_shipment::testing_support {
namespace {

using K = ui::MessageKind;

// Result of one attempt: the boxes shown while the editor was open, in order, and whether Grava
// returned normally. saved stays false when the save aborts.
struct Outcome {
    std::vector<ui::MessageBox> boxes;
    bool saved = false;
};

// post drives a whole save: it opens the list, registers a callback for the modal editor, then
// starts an insert or an edit. The callback runs inside that call, so the outcome is complete once
// the call returns.
class MovementPost : public MovementTest {
protected:
    // Opens the editor on the list shown on its own (company 1) for a new
    // movement (or the movement existing), lets set change the row, then
    // saves through the editor and closes it, answering boxes message boxes.
    Outcome post(const std::function<void(db::Dataset&)>& set, int boxes, int existing = 0) {
        // The list on its own starts at 01/03/2026, so the earlier start date brings older
        // movements into reach of locate.
        runOnList("text cxDateEdit1 01/01/2026\nclick B_Localiza\n");
        // Drops what opening the list may have left, so that the outcome holds only the boxes of
        // this save.
        services().messages.clear();
        for (int i = 0; i < boxes; ++i) services().messages.queue(ui::MessageAnswer{});
        Outcome outcome;
        // The expectation must be registered before NovoRegistro or AlteraRegistro, because those
        // run the editor modally and return only after this callback has closed it. Capturing
        // locals by reference works for the same reason.
        services().modal.expect("F_MovimentoContratoCambioDetalhe", [&](ui::Form&) {
            db::Query& row = list().MainTable;
            set(row);
            // A refused check surfaces as EAbort, which is an expected result here. Any other
            // exception is not caught and fails the test.
            try {
                editor().Grava();
                outcome.saved = true;
            } catch (const EAbort&) {
            }
            // After a refusal the row still holds its edits. The open edit is cancelled first and
            // the pending updates after it, so that close finds nothing unsaved to ask about.
            // After a successful save this does not undo the written row.
            row.cancel();
            row.cancelUpdates();
            editor().close();
        });
        // Zero means a new movement. For an existing one the list must first stand on its row, as
        // AlteraRegistro is handed the dataset and not an id.
        if (existing) {
            EXPECT_TRUE(list().MainTable.locate("ID_MOVIMENTO_CONTRATO_CAMBIO", Variant(existing)));
            editor().AlteraRegistro(list().MainTable);
        } else {
            editor().NovoRegistro(list().MainTable);
        }
        outcome.boxes = services().messages.shown();
        services().messages.clear();
        return outcome;
    }
};

// A bound movement that passes every check: contract 3 (balance 1000),
// invoice 10, bound on 15/03/2026, 100.
void Valid(db::Dataset& row) {
    // Liquidation date and output invoice stay unset, so the row is merely bound and the balance
    // checks apply to it.
    row.fieldByName("ID_CONTRATO_CAMBIO").setAsInteger(3);
    row.fieldByName("ID_INVOICE").setAsInteger(10);
    row.fieldByName("DATA_MOVIMENTO").setAsDateTime(EncodeDate(2026, 3, 15));
    row.fieldByName("VALOR").setAsFloat(100);
}

// Applies Valid first and the change on top, so a case differs from an accepted row only in what
// it names. The change is captured by value because the returned function outlives this call.
std::function<void(db::Dataset&)> With(std::function<void(db::Dataset&)> change) {
    return [change](db::Dataset& row) {
        Valid(row);
        change(row);
    };
}

TEST_F(MovementPost, TheFirstFailingCheckRefusesWithItsMessageAndWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(db::Dataset&)> set;
        const char* text;  // nullptr: accepted
        K kind;
    };
    // Replaces a single field of the valid row; a null Variant empties it.
    auto field = [](const char* name, Variant value) {
        return With([name, value](db::Dataset& row) { row.fieldByName(name).setValue(value); });
    };
    // The day falls in March 2026 and is measured against the binding date of Valid, the 15th: 14
    // is refused and 15 is accepted.
    auto liquidation = [](int day, Variant number) {
        return With([day, number](db::Dataset& row) {
            row.fieldByName("DATA_LIQUIDACAO").setAsDateTime(EncodeDate(2026, 3, day));
            row.fieldByName("NOTA_SAIDA").setValue(number);
        });
    };
    // Rows that break two rules at once pin the order of the checks, since only the message of the
    // earlier one may appear.
    const Case cases[] = {
        {"contract 0", field("ID_CONTRATO_CAMBIO", Variant(0)),
         "Não Informado um Contrato de Câmbio, por favor verifique!", K::Error},
        {"no contract, no value", With([](db::Dataset& row) {
             // The missing value would be refused too, but the contract is checked first.
             row.fieldByName("ID_CONTRATO_CAMBIO").clear();
             row.fieldByName("VALOR").clear();
         }),
         "Não Informado um Contrato de Câmbio, por favor verifique!", K::Error},
        {"contract of company 2", field("ID_CONTRATO_CAMBIO", Variant(2)),
         "Este Contrato de Câmbio não pertence à empresa selecionada! ", K::Error},
        {"liquidation the day before the binding", liquidation(14, Variant(123)),
         "Operação não permitida!  A Data Liquidação deverá ser maior ou igual a Data de Movimento. Por favor "
         "verifique!",
         K::Error},
        {"liquidation on the binding day", liquidation(15, Variant(123)), nullptr, K::None},
        {"liquidation without output invoice", liquidation(20, Variant::null()),
         "Operação não permitida!  Para a Liquidação precisa ser Informado o Número da Nota Fiscal. Por favor "
         "verifique!",
         K::Error},
        {"no binding date", field("DATA_MOVIMENTO", Variant::null()),
         "Operação não permitida!  A Data Vinculação tem que ser preenchida. Por favor verifique!", K::Error},
        {"invoice without balance before the contract without balance", With([](db::Dataset& row) {
             // Neither invoice 30 nor contract 4 has a balance left; the invoice's message must
             // win.
             row.fieldByName("ID_INVOICE").setAsInteger(30);
             row.fieldByName("ID_CONTRATO_CAMBIO").setAsInteger(4);
         }),
         "A Invoice não possui saldo a ser vinculado.", K::Error},
        {"contract without balance", field("ID_CONTRATO_CAMBIO", Variant(4)),
         "O Contrato Câmbio não possui saldo a ser vinculado.", K::Error},
        {"value equal to the contract balance", field("VALOR", Variant(1000.0)), nullptr, K::None},
        {"value over the contract balance", field("VALOR", Variant(1000.01)),
         "O  valor vinculado (1000,01)ultrapassa o Saldo disponível do Contrato (1000).", K::Error},
        {"value 0", field("VALOR", Variant(0)), "Informe o Valor Maior que 0.", K::Error},
        {"negative value", field("VALOR", Variant(-5)), "Informe o Valor Maior que 0.", K::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs the untouched balance. If the 100 saved by an earlier accepted case
        // stayed, contract 3 would have 900 left and the case that binds exactly 1000 would be
        // refused.
        database().reset();
        const auto before = allMovements();
        // A refusal needs one queued answer, an accepted row none.
        const Outcome outcome = post(c.set, c.text ? 1 : 0);
        if (!c.text) {
            EXPECT_TRUE(outcome.saved);
            EXPECT_TRUE(outcome.boxes.empty());
            EXPECT_EQ(allMovements().size(), before.size() + 1);
            continue;
        }
        EXPECT_FALSE(outcome.saved);
        // Fatal, because the next lines index the first box.
        ASSERT_EQ(outcome.boxes.size(), 1u);
        EXPECT_EQ(outcome.boxes[0].text, c.text);
        EXPECT_EQ(outcome.boxes[0].kind, c.kind);
        // Compares the contents and not only the count, so a changed existing movement is noticed
        // as well.
        EXPECT_EQ(allMovements(), before);
    }
}

TEST_F(MovementPost, AMovementLiquidatedWhenOpenedSkipsTheBalances) {
    // Movement 2 (liquidated) takes a value far over its contract's balance.
    const Outcome liquidated = post([](db::Dataset& row) { row.fieldByName("VALOR").setAsFloat(5000); }, 0, 2);
    EXPECT_TRUE(liquidated.saved);
    EXPECT_TRUE(liquidated.boxes.empty());
    EXPECT_EQ(stored(2, "VALOR"), "5000");

    // Movement 1 (bound, not liquidated) is checked again, itself left out
    // of its contract's balance (1000 less movements 2 and 4).
    database().reset();
    const auto before = allMovements();
    // Movements 2 and 4 take 110 of the 1000, which leaves 890, so 891 is the first whole value
    // refused.
    const Outcome bound = post([](db::Dataset& row) { row.fieldByName("VALOR").setAsFloat(891); }, 1, 1);
    EXPECT_FALSE(bound.saved);
    ASSERT_EQ(bound.boxes.size(), 1u);
    EXPECT_EQ(bound.boxes[0].text, "O  valor vinculado (891)ultrapassa o Saldo disponível do Contrato (890).");
    EXPECT_EQ(allMovements(), before);
}

// A number that matches no output invoice of the invoice's orders only warns while the movement is
// bound. With a liquidation date the same number also leads to the refusal for a missing output
// invoice, so two boxes appear.
TEST_F(MovementPost, OutputInvoicesOfTheInvoiceAreResolvedAtPost) {
    struct Case {
        const char* name;
        int number;
        bool liquidated;
        const char* warning;   // nullptr: none
        const char* refusal;   // nullptr: saved
        // An empty text means saved without a sequence number; nullptr goes with a refusal, where
        // the loop continues before reading it.
        const char* stored;    // SEQUENCIAL_NOTA_SAIDA stored
    };
    const Case cases[] = {
        {"order loaded in the container", 123, true, nullptr, nullptr, "9001"},
        {"order that re-invoiced a return bulletin", 456, true, nullptr, nullptr, "9002"},
        {"unrelated order, bound only", 789, false, "Nota Fiscal não localizada. Por favor verifique.", nullptr, ""},
        {"unrelated order, liquidated", 789, true, "Nota Fiscal não localizada. Por favor verifique.",
         "Operação não permitida!  Para a Liquidação precisa ser Informado o Número da Nota Fiscal. Por favor "
         "verifique!",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database().reset();
        const auto before = allMovements();
        // The warning and the refusal each use one queued answer, so the unrelated liquidated
        // order needs two.
        const Outcome outcome = post(With([&c](db::Dataset& row) {
            row.fieldByName("NOTA_SAIDA").setAsInteger(c.number);
            if (c.liquidated) row.fieldByName("DATA_LIQUIDACAO").setAsDateTime(EncodeDate(2026, 3, 30));
        }), (c.warning ? 1 : 0) + (c.refusal ? 1 : 0));
        std::vector<std::string> texts;
        for (const ui::MessageBox& box : outcome.boxes) texts.push_back(box.text);
        std::vector<std::string> expected;
        if (c.warning) expected.push_back(c.warning);
        if (c.refusal) expected.push_back(c.refusal);
        EXPECT_EQ(texts, expected);
        if (c.warning) {
            EXPECT_EQ(outcome.boxes[0].kind, K::Warning);
        }
        if (c.refusal) {
            EXPECT_EQ(outcome.boxes[1].kind, K::Error);
            EXPECT_FALSE(outcome.saved);
            EXPECT_EQ(allMovements(), before);
            continue;
        }
        EXPECT_TRUE(outcome.saved);
        // The id filter leaves out the fixture's movements 1 to 4 and finds the one just saved.
        // MAX yields a row even when nothing is stored, and NVL turns its null into 'none', the
        // text an empty expectation is compared with.
        EXPECT_EQ(database().value("SELECT NVL(TO_CHAR(MAX(SEQUENCIAL_NOTA_SAIDA)), 'none') FROM "
                                   "QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_MOVIMENTO_CONTRATO_CAMBIO >= 100")
                      .toString(),
                  *c.stored ? c.stored : "none");
    }
}

// The confirmation comes before the liquidation check, so the refused deletion shows two boxes and
// needs both answers, Yes and then OK. Movement 1 is not liquidated and goes after the
// confirmation alone.
TEST_F(MovementPost, ALiquidatedMovementIsNotDeleted) {
    runOnList("text cxDateEdit1 01/01/2026\nclick B_Localiza\n");
    services().messages.clear();
    ASSERT_TRUE(list().MainTable.locate("ID_MOVIMENTO_CONTRATO_CAMBIO", Variant(2)));
    run("answer Yes\n"
        "answer OK\n"
        "click B_Exclui\n"
        "expect message kind=Confirmation\n"
        "expect message kind=Error \"Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado.\"\n");
    EXPECT_NE(stored(2, "ID_MOVIMENTO_CONTRATO_CAMBIO"), "<none>");
    ASSERT_TRUE(list().MainTable.locate("ID_MOVIMENTO_CONTRATO_CAMBIO", Variant(1)));
    run("answer Yes\n"
        "click B_Exclui\n");
    EXPECT_EQ(stored(1, "ID_MOVIMENTO_CONTRATO_CAMBIO"), "<none>");
}

}  // namespace
}  // namespace quelm::export_shipment::testing_support
