// The order's standard texts: the bank-note and requirement picks of the
// pages "Dados Bancários" and "Exigências", and the two registers they come
// from, opened from those pages.
#include "export_order/bank_note_register.h"
#include "export_order/order_text_picks.h"
#include "export_order/requirement_register.h"
#include "foundation/forms/user_rights.h"
#include "foundation/search/global_search5.h"
#include "support/order_workspace_fixture.h"
#include "support/older_file_rows.h"

namespace quelm::export_order::testing_support {
namespace {

// A text of n characters, numbered so that any cut shows.
std::string LongText(const std::string& head, size_t n) {
    // Digits are appended until the text is long enough, and the last step may overshoot, so the
    // result is cut to exactly n. LongText("AB", 6) grows from "AB" to "AB 0" to "AB 0 1" and
    // stops. A head already longer than n skips the loop and is simply cut.
    std::string text = head;
    for (int i = 0; text.size() < n; ++i) text += " " + std::to_string(i);
    return text.substr(0, n);
}

const std::string kFirstNote = "BANCO DO BRASIL - AG. 0180 - SWIFT BRASBRRJ";
// At 320 characters this is longer than the 250 the search shows, so a pick that copied the shown
// text instead of the stored one would fail the comparison.
const std::string kSecondNote = LongText("BANCO DO BRASIL - NEW YORK BRANCH - ABA 026003557", 320);
const std::string kItauNote = "ITAU UNIBANCO - NASSAU BRANCH - SWIFT ITAUBSNX";
const std::string kHalal = "CERTIFICADO HALAL EM TODOS OS EMBARQUES";
const std::string kLongRequirement = LongText("INSPECAO PRE-EMBARQUE PELO IMPORTADOR", 400);
// Also longer than 250, but here the cut is expected: the co-responsible pick is checked against
// the first 250 characters only.
const std::string kClientBank = LongText("BANK OF CHINA SHANGHAI - SWIFT BKCHCNBJ300", 300);

// Notes (two of bank 1, one of bank 341, one of a bank that no longer
// exists) and requirements, keyed far from what the sequences hand out.
class StandardTexts : public OrderWorkspaceTest {
protected:
    void SetUp() override {
        OrderWorkspaceTest::SetUp();
        sql::Session& s = database().session();
        // Both tables are emptied first because the tests below compare exact row counts: four
        // notes and two requirements after this set-up, plus whatever each test adds.
        s.execute("DELETE FROM QUELM_VEN.ORDEM_VENDA_OBS_BANCO");
        s.execute("DELETE FROM QUELM_VEN.ORDEM_VENDA_EXIGENCIA");
        // Each entry is key, bank code, text. Bank 1 has two notes so that a pick has to tell them
        // apart by key and not by bank.
        const std::tuple<int, int, std::string> notes[] = {
            {9001, 1, kFirstNote}, {9002, 1, kSecondNote}, {9003, 341, kItauNote}};
        for (const auto& [id, bank, text] : notes)
            host::demo::insertRow(s, "QUELM_VEN.ORDEM_VENDA_OBS_BANCO",
                                  {{"ID_ORDEM_VENDA_OBS_BANCO", id}, {"CODIGO_BANCO", bank}, {"OBSERVACAO", text}});
        // A note of a bank that no longer exists, as an older file may hold.
        quelm::testing_support::writeAsAnOlderFile(
            s, "INSERT INTO QUELM_VEN.ORDEM_VENDA_OBS_BANCO (ID_ORDEM_VENDA_OBS_BANCO, CODIGO_BANCO, OBSERVACAO) "
               "VALUES (9004, 999, 'BANCO EXTINTO')");
        host::demo::insertRow(s, "QUELM_VEN.ORDEM_VENDA_EXIGENCIA",
                              {{"ID_ORDEM_VENDA_EXIGENCIA", 9001}, {"OBSERVACAO", kHalal}});
        host::demo::insertRow(s, "QUELM_VEN.ORDEM_VENDA_EXIGENCIA",
                              {{"ID_ORDEM_VENDA_EXIGENCIA", 9002}, {"OBSERVACAO", kLongRequirement}});
        // The text goes to order 1 while the tests edit order 4, so the co-responsible search has
        // something to find that does not come from the open order.
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA SET BANCO_EXTERIOR = :T WHERE ID_ORDEM_VENDA = 1",
                  {{"T", Variant(kClientBank)}});
    }

    static std::string text(const std::string& sql) { return database().value(sql).toString(); }
    static int64_t number(const std::string& sql) { return database().value(sql).toInt64(); }
    // The next value the sequence will hand out (one is taken to see it).
    static int64_t nextKey(const std::string& sequence) {
        // Looking uses up a value: if the sequence gives 57 here, 58 is returned and the next
        // insert gets 58. Call it before the action that inserts, and let nothing else draw from
        // the sequence in between, or the key no longer matches the new row.
        return database().value("SELECT " + sequence + ".NEXTVAL FROM DUAL").toInt64() + 1;
    }
};

// Order 4 is the third row of the default list.
constexpr int kOrder4Row = 3;

// One pick to play through. The value chosen and the text expected are separate because most
// searches return a key, from which the full text is then fetched, while the co-responsible one
// returns the text itself.
struct PickCase {
    const char* button;
    const char* field;
    std::string chosen;        // the value the search returns
    std::string expected;      // the memo's text afterwards
    std::string sql;           // the statement searched
    const char* resultColumn;  // the column returned
};

TEST_F(StandardTexts, EachPickReplacesItsMemoWithTheChosenFullTextAndACancelChangesNothing) {
    // The bank is stored before the order is opened because the beneficiary pick (SpeedButton13)
    // refuses an order without one.
    database().session().execute("UPDATE QUELM_VEN.ORDEM_VENDA SET CODIGO_BANCO = 1 WHERE ID_ORDEM_VENDA = 4");
    const std::vector<PickCase> cases{
        // The second of bank 1's two notes, past the 250 characters shown.
        {"SpeedButton13", "BANCO_BRASIL", "9002", kSecondNote, BeneficiaryBankNotesSql(), "ROWID"},
        {"btnBancoCliente", "BANCO_EXTERIOR", "9003", kItauNote, ClientBankNotesSql(), "ROWID"},
        // A client-bank text of another order, as the search shows it.
        {"SpeedButton14", "BANCO_CO_RESPONSAVEL", kClientBank.substr(0, 250), kClientBank.substr(0, 250),
         CoResponsibleBankTextsSql(), "Observação"},
        {"btnObservacaoExigencia", "OBSERVACAO_EXIGENCIA", "9002", kLongRequirement, RequirementPickSql(), "Código"},
    };
    withDetail(kOrder4Row, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // Guards the row number above: if the default list changed its order, the picks would run
        // on another record. A failed ASSERT leaves only this lambda, so the checks after
        // withDetail still run.
        ASSERT_EQ(detail.orderField("ID_ORDEM_VENDA").asInteger(), 4);
        for (const PickCase& c : cases) {
            SCOPED_TRACE(c.button);
            // A known old text serves both halves: after the cancel it must still be there, and
            // after the pick it must be gone, which also rules out appending.
            detail.orderField(c.field).setAsString("TEXTO ANTERIOR");
            // The answer is queued before the click, since the search runs inside the click.
            services().search.answerCancel();
            detail.find<ui::SpeedButton>(c.button).click();
            EXPECT_EQ(detail.orderField(c.field).asString(), "TEXTO ANTERIOR");
            services().search.answerValue(c.chosen);
            detail.find<ui::SpeedButton>(c.button).click();
            EXPECT_EQ(detail.orderField(c.field).asString(), c.expected);
            // The search offers its first column and hides the notes' key.
            const std::vector<std::string> offered = foundation::F_PesquisaGlobal5->ComboBox1.items();
            ASSERT_FALSE(offered.empty());
            EXPECT_EQ(foundation::F_PesquisaGlobal5->ComboBox1.text(), offered.front());
            EXPECT_EQ(std::count(offered.begin(), offered.end(), "ROWID"), 0);
        }
    });
    const auto& requests = services().search.requests();
    // Every case searches twice, first cancelled and then answered, so four cases give eight
    // requests. It is an ASSERT because the loop below indexes into the list.
    ASSERT_EQ(requests.size(), cases.size() * 2);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].button);
        // Request 2 * i is the cancelled search of case i and 2 * i + 1 the answered one; for the
        // third case (i = 2) that is request 5.
        EXPECT_EQ(requests[2 * i + 1].sql, cases[i].sql);
        EXPECT_EQ(requests[2 * i + 1].resultField, cases[i].resultColumn);
    }
    EXPECT_TRUE(services().failures.empty());
}

TEST_F(StandardTexts, TheBeneficiaryPickOffersOnlyTheOrdersBankAndRefusesAnOrderWithoutOne) {
    withDetail(kOrder4Row, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // Without a bank: the warning, no search, nothing changed.
        detail.orderField("BANCO_BRASIL").setAsString("TEXTO ANTERIOR");
        services().messages.answer(ui::MessageButton::Ok);
        detail.find<ui::SpeedButton>("SpeedButton13").click();
        // An empty request list shows that the refusal comes before the search is opened, not
        // after it.
        EXPECT_TRUE(services().search.requests().empty());
        EXPECT_EQ(detail.orderField("BANCO_BRASIL").asString(), "TEXTO ANTERIOR");

        // With bank 341, Itaú's note is found and bank 1's is not offered.
        detail.orderField("CODIGO_BANCO").setAsInteger(341);
        // Bank 341 was set only in the open order's field and has not been saved, so the pick has
        // to take the bank from the form and not from the stored order.
        services().search.answerValue("9003");
        detail.find<ui::SpeedButton>("SpeedButton13").click();
        EXPECT_EQ(detail.orderField("BANCO_BRASIL").asString(), kItauNote);
        services().search.answerValue("9002");
        // Note 9002 exists but belongs to bank 1, so it is not among the rows searched for bank
        // 341. The answer cannot be met, the click throws, and the memo must keep the text of the
        // previous pick.
        EXPECT_ANY_THROW(detail.find<ui::SpeedButton>("SpeedButton13").click());
        EXPECT_EQ(detail.orderField("BANCO_BRASIL").asString(), kItauNote);
        // The failure provoked above is expected, so the recorded failures are dropped here.
        services().failures.clear();
    });
    // One message in all: the warning of the first click. The two later picks had a bank and must
    // add none. The ASSERT also makes front() valid.
    ASSERT_EQ(services().messages.shown().size(), 1u);
    const ui::MessageBox& box = services().messages.shown().front();
    EXPECT_EQ(box.text, "Informe o Banco.");
    EXPECT_EQ(box.caption, ".:: Advertência ::.");
    EXPECT_EQ(box.kind, ui::MessageKind::Warning);
    // The bank reaches the search as a parameter, not as text.
    EXPECT_NE(BeneficiaryBankNotesSql().find(":codigo_banco"), std::string::npos);
}

// The row number here must stay equal to kOrder4Row; the scripts carry it as text.
const char* kOpenOrder4 = "row grdOVDBTableView1 3\nclick B_Altera\n";
// Leaves the register and the order (unchanged).
const char* kLeaveRegister = "click B_Sair\nclick B_Sair\n";

TEST_F(StandardTexts, TheRequirementRegisterAddsChangesAndDeletesThroughItsEditor) {
    // Taken before the script runs, and the script creates exactly one row, so this is the key
    // that row gets.
    const int64_t key = nextKey(kRequirementSequence);
    // The std::string is needed because two character pointers cannot be joined with +. The text
    // is kept apart because both runs below open the register anew.
    const std::string openRegister = std::string(kOpenOrder4) +
                                     "click tabExigencias\n"
                                     "click btnAddObservacaoExigencia\n"
                                     "expect F_OrdemVendaDetalheExigencia.Caption \"Exigências Ordem Venda\"\n";
    runInWorkspace(openRegister +
                   "expect B_Localiza.Visible False\nexpect B_Filtro.Visible False\nexpect B_Print.Visible False\n"
                   "expect DBGrid1.ReadOnly True\n"
                   "click B_Novo\n"
                   "expect F_OrdemVendaDetalheExigenciaDetalhe.Caption \"Detalhes Exigência Ordem de Venda\"\n"
                   "text memNote \"EMBALAGEM COM ROTULO EM ARABE\"\n"
                   "click B_Grava\n"
                   // A double click changes the current row, the new one.
                   "dblclick DBGrid1\n"
                   "text memNote \"EMBALAGEM COM ROTULO EM ARABE E INGLES\"\n"
                   "click B_Grava\n"
                   "print MainTable\n" +
                   kLeaveRegister);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(services().failures.empty()) << services().failures.entries().front();
    EXPECT_NE(printed().find("(3 rows)"), std::string::npos);
    // Finding the second wording under the predicted key shows that the double click changed the
    // new row rather than adding another or touching a seeded one.
    EXPECT_EQ(text("SELECT OBSERVACAO FROM QUELM_VEN.ORDEM_VENDA_EXIGENCIA WHERE ID_ORDEM_VENDA_EXIGENCIA = " +
                   std::to_string(key)),
              "EMBALAGEM COM ROTULO EM ARABE E INGLES");
    EXPECT_EQ(F_OrdemVendaDetalheExigenciaDetalhe, nullptr);  // freed with its register

    // "Exclui" asks first; No keeps the row, Yes deletes it.
    runInWorkspace(openRegister + "answer No\nclick B_Exclui\nanswer Yes\nclick B_Exclui\nprint MainTable\n" +
                   kLeaveRegister);
    EXPECT_TRUE(services().failures.empty()) << services().failures.entries().front();
    // Three rows less one. Had the No also deleted, only one row would be left.
    EXPECT_NE(printed().find("(2 rows)"), std::string::npos);
    EXPECT_EQ(number("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_EXIGENCIA"), 2);
}

TEST_F(StandardTexts, TheBankNoteRegisterTakesTheBanksNameAndReopensItsListAtEveryShowing) {
    const int64_t key = nextKey(kBankNoteSequence);
    // The list is printed on opening, before anything is added: four notes are stored and three
    // are listed, because bank 999 does not exist.
    const std::string openRegister =
        std::string(kOpenOrder4) +
        "click tabDadosBancarios\n"
        "click btnBankNotes\n"
        "expect F_OrdemVendaExportacaoObservacaoBanco.Caption \"Observação Banco Exportação\"\n"
        "print MainTable\n";
    // The name is filled in three ways: by the button, by F3 in the code, and by leaving the code
    // after typing. Code 77 has no bank, so the name must turn blank and not keep the previous
    // one. The last 341 is typed without Tab, so moving on to the memo has to bring the name.
    runInWorkspace(openRegister +
                   "expect B_Localiza.Visible False\nexpect B_Print.Visible False\nexpect B_Filtro.Visible True\n"
                   "click B_Novo\n"
                   "expect F_OrdemVendaExportacaoObservacaoBancoDetalhe.Caption "
                   "\"Detalhes Observação Banco Exportação\"\n"
                   "search 341\n"
                   "click btnBank\n"
                   "expect edtBankCode.Text 341\n"
                   "expect edtBankName.Text \"ITAU UNIBANCO\"\n"
                   "search 1\n"
                   "key edtBankCode F3\n"
                   "expect edtBankName.Text \"BANCO DO BRASIL\"\n"
                   "text edtBankCode 77\n"
                   "key edtBankCode Tab\n"
                   "expect edtBankName.Text \"\"\n"
                   "text edtBankCode 341\n"
                   "text memNote \"ITAU - GRAND CAYMAN BRANCH\"\n"
                   "expect edtBankName.Text \"ITAU UNIBANCO\"\n"
                   "click B_Grava\n" +
                   kLeaveRegister);
    EXPECT_TRUE(services().failures.empty()) << services().failures.entries().front();
    // The note of a bank that no longer exists is not listed.
    EXPECT_NE(printed().find("(3 rows)"), std::string::npos);
    EXPECT_EQ(text("SELECT CODIGO_BANCO || ' ' || OBSERVACAO FROM QUELM_VEN.ORDEM_VENDA_OBS_BANCO "
                   "WHERE ID_ORDEM_VENDA_OBS_BANCO = " + std::to_string(key)),
              "341 ITAU - GRAND CAYMAN BRANCH");

    // A note written elsewhere shows at the next showing.
    database().session().execute("INSERT INTO QUELM_VEN.ORDEM_VENDA_OBS_BANCO VALUES (9005, 341, 'OUTRA')");
    // Five rows are the three listed before, the one saved in the editor and 9005. Note 9004 stays
    // out of the list.
    runInWorkspace(openRegister + kLeaveRegister);
    EXPECT_NE(printed().find("(5 rows)"), std::string::npos);
    EXPECT_EQ(F_OrdemVendaExportacaoObservacaoBancoDetalhe, nullptr);
}

TEST_F(StandardTexts, AUserWithoutTheDeleteRightDeletesNoNote) {
    // The restriction is set before the order and its registers are opened, since the button's
    // state is checked as soon as each register shows.
    database().session().execute("UPDATE QUELM.USUARIO_RESTRICAO SET NO_DELETE = 1 WHERE USUARIO = 'QUELM'");
    withDetail(kOrder4Row, [&](TF_OrdemVendaExportacaoDetalhe&) {
        for (bool notes : {true, false}) {
            const char* form = notes ? "F_OrdemVendaExportacaoObservacaoBanco" : "F_OrdemVendaDetalheExigencia";
            // Registered before the click further down, because the register is shown modally from
            // inside that click and this body runs while it is open.
            services().modal.expect(form, [&](ui::Form& shown) {
                auto& list = static_cast<TextRegister&>(shown);
                EXPECT_FALSE(list.B_Exclui.enabled());
                services().messages.answer(ui::MessageButton::Ok);
                // The handler is called directly because the button is disabled. This shows that
                // the handler refuses by itself, with a message and an EAbort, and does not rely
                // on the button's state.
                EXPECT_THROW(list.B_ExcluiClick(&list), EAbort);
                list.close();
            });
            F_OrdemVendaExportacaoDetalhe->find<ui::SpeedButton>(notes ? "btnBankNotes" : "btnAddObservacaoExigencia")
                .click();
        }
    });
    database().session().execute("UPDATE QUELM.USUARIO_RESTRICAO SET NO_DELETE = 0 WHERE USUARIO = 'QUELM'");
    // One message per register, both with the same text. The counts that follow are those of the
    // set-up, so neither refused delete removed a row; the four notes include the one of bank 999.
    EXPECT_EQ(messages(), (std::vector<std::string>{foundation::kNoDeleteMessage, foundation::kNoDeleteMessage}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_OBS_BANCO"), 4);
    EXPECT_EQ(number("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_EXIGENCIA"), 2);
}

}  // namespace
}  // namespace quelm::export_order::testing_support
