// The supplier's payment preference and bank data: the controls by payment
// form, the instant-payment key's typing and checks, the validation before
// saving and the stored supplier; and the form offered by the close of a
// purchase order while the supplier's data are incomplete.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/exceptions.h"
#include "platform/ui/keys.h"
#include "purchase_order_fixture.h"
#include "purchase_orders/purchase_order_messages.h"
#include "purchase_orders/supplier_bank_data_form.h"
#include "purchase_orders/supplier_bank_data_messages.h"

namespace quelm::purchase_orders {
namespace {

using testing_support::database;
using testing_support::PurchaseOrderTest;
using Form = TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios;

// Opens the bank data form on supplier 401, edits it as a user would and compares the message, the
// focus and the stored row. openForm first empties the supplier's payment columns, applies the
// case's own values, and replaces any form left from before, so references to an earlier form are
// no longer valid. save presses the button and turns a refusal into false, while stored reads the
// row back from the database rather than from the form. typeKeys goes through the key handling of
// the form, whereas userType enters a whole text at once.
class BankDataTest : public PurchaseOrderTest {
protected:
    // Removes the two bank codes before inserting them, so the names the tests look up are these,
    // whatever the base fixture loaded.
    void SetUp() override {
        PurchaseOrderTest::SetUp();
        execute("DELETE FROM QUELM_FIN.BANCO WHERE CODIGO_BANCO IN (1, 341)");
        execute("INSERT INTO QUELM_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO DO BRASIL')");
        execute("INSERT INTO QUELM_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'ITAU')");
    }
    void TearDown() override {
        // The form is freed before the base fixture takes its own environment down.
        closeForm();
        PurchaseOrderTest::TearDown();
    }
    static void execute(const std::string& sql) { database().session().execute(sql); }

    // Supplier 401 with only the payment columns given, shown in the form.
    Form& openForm(const std::string& assignments) {
        closeForm();
        // Empties all eight payment columns first, so a case names just what it needs and inherits
        // nothing from the one before.
        execute("UPDATE QUELM_MAT.FORNECEDOR SET FORMA_LANCAMENTO = NULL, CODIGO_BANCO = NULL, CODIGO_AGENCIA = NULL, "
                "DIGITO_AGENCIA = NULL, CONTA_CORRENTE_FORNECEDOR = NULL, DIGITO_CONTA_CORRENTE = NULL, "
                "TIPO_CHAVE = NULL, CHAVE_PIX = NULL WHERE CODIGO_FORNECEDOR = 401");
        // Without assignments the statement would have an empty SET list, so it is skipped and the
        // supplier stays without payment data.
        if (!assignments.empty())
            execute("UPDATE QUELM_MAT.FORNECEDOR SET " + assignments + " WHERE CODIGO_FORNECEDOR = 401");
        if (!list_) openList();
        form_ = &ui::createForm<Form>(application());
        // The supplier is chosen and the query opened before show, so the form appears with its
        // record loaded.
        form_->Qr_FornecedorDadosBancario.paramByName("CODIGO_FORNECEDOR").setAsFloat(401);
        form_->Qr_FornecedorDadosBancario.open();
        form_->show();
        // Forgets messages from the opening, so that later checks see just those caused by the
        // test.
        services().messages.clear();
        return *form_;
    }
    void closeForm() {
        // The application owns the form and frees it; resetting the pointer lets closeForm be
        // called again with no form open, as openForm and TearDown do.
        if (form_) application().free(*form_);
        form_ = nullptr;
    }
    // Types the characters one key at a time into control.
    void typeKeys(ui::Control& control, const std::string& characters) {
        // The keys go to the form, which needs the control focused to pass them on. Moving the
        // focus can itself run the leaving check of the control that had it.
        control.setFocus();
        for (char c : characters) form_->pressKey(ui::KeyStroke::parse(std::string(1, c)));
    }
    // Saves, answering OK to a refusal; true when the form closed.
    bool save() {
        // Queued before the click, because a refusal shows its message during it. A save that
        // succeeds leaves the answer unused.
        services().messages.answer(ui::MessageButton::Ok);
        try {
            form_->B_Grava.click();
        } catch (const EAbort&) {
            // EAbort is how the form reports a refusal; another exception is not caught and fails
            // the test.
            return false;
        }
        return !form_->visible();
    }
    // The stored payment columns of 401, "-" for Null.
    static std::string stored() {
        // Eight fields in a fixed order: payment form, bank, agency and its digit, account and its
        // digit, key kind, key. A bank slip with just bank 1 reads "B|1|-|-|-|-|-|-". Oracle
        // treats an empty string as Null, so both come out as "-".
        return scalar("SELECT NVL(FORMA_LANCAMENTO, '-') || '|' || NVL(TO_CHAR(CODIGO_BANCO), '-') || '|' || "
                      "NVL(TO_CHAR(CODIGO_AGENCIA), '-') || '|' || NVL(DIGITO_AGENCIA, '-') || '|' || "
                      "NVL(TO_CHAR(CONTA_CORRENTE_FORNECEDOR), '-') || '|' || NVL(DIGITO_CONTA_CORRENTE, '-') || '|' "
                      "|| NVL(TIPO_CHAVE, '-') || '|' || NVL(CHAVE_PIX, '-') FROM QUELM_MAT.FORNECEDOR "
                      "WHERE CODIGO_FORNECEDOR = 401");
    }
    std::string lastMessage() {
        const auto& shown = services().messages.shown();
        return shown.empty() ? std::string() : shown.back().text;
    }

    // Null while no form is open; typeKeys and save need openForm to have been called.
    Form* form_ = nullptr;
};

// Switches between payment forms and key kinds and checks which controls are enabled, their colour
// and their limits.
TEST_F(BankDataTest, TheControlsFollowThePaymentForm) {
    Form& form = openForm("FORMA_LANCAMENTO = 'P', TIPO_CHAVE = '02', CHAVE_PIX = 'contas@sul.com.br'");
    EXPECT_EQ(form.caption(), "Preferência de Pagamento e Dados Bancários");
    EXPECT_FALSE(form.B_Novo.visible());
    EXPECT_EQ(form.Qr_FornecedorDadosBancario.state(), db::DatasetState::Edit);
    EXPECT_EQ(form.DBT_NomeFornecedor.caption(), "401   EMBALAGENS SUL LTDA");
    EXPECT_TRUE(form.DBRG_TipoChavePix.enabled());
    EXPECT_TRUE(form.DBM_ChavePix.enabled());
    EXPECT_FALSE(form.DBE_Agencia.enabled());
    // A disabled field also takes the colour of the form's face, and the window colour once it is
    // enabled again.
    EXPECT_EQ(form.DBE_Agencia.color(), ui::Color::BtnFace);

    // Changing to a deposit disables the key's controls and also clears the chosen kind, so a
    // later change back starts without one.
    form.DBRG_FormaLancamento.userClick("Depósito");
    EXPECT_FALSE(form.DBRG_TipoChavePix.enabled());
    EXPECT_EQ(form.DBRG_TipoChavePix.itemIndex(), -1);
    EXPECT_FALSE(form.DBM_ChavePix.enabled());
    for (ui::DBEdit* edit : {&form.DBE_Agencia, &form.DBE_DigitoAgencia, &form.DBE_ContaCorrente, &form.DBE_DigitoConta}) {
        EXPECT_TRUE(edit->enabled());
        EXPECT_EQ(edit->color(), ui::Color::Window);
    }
    EXPECT_TRUE(form.DBE_Banco.enabled());

    // The key kind sets the key's maximum length.
    form.DBRG_FormaLancamento.userClick("PIX");
    // The limit for a phone, 14, is "+55" and eleven digits; for a tax number it is the fourteen
    // digits of a CNPJ, the longer of the two.
    const std::pair<const char*, int> lengths[] = {{"Telefone", 14}, {"E-mail", 77}, {"CPF/CNPJ", 14},
                                                   {"Chave Aleatória", 40}};
    for (const auto& [kind, length] : lengths) {
        form.DBRG_TipoChavePix.userClick(kind);
        EXPECT_EQ(form.DBM_ChavePix.maxLength(), length) << kind;
        EXPECT_TRUE(form.DBM_ChavePix.enabled());
    }
    // Upper case in the bank data fields; the key keeps its case.
    EXPECT_EQ(form.DBE_DigitoConta.charCase(), ui::CharCase::Upper);
    EXPECT_EQ(form.DBM_ChavePix.charCase(), ui::CharCase::Normal);
    EXPECT_EQ(form.DBE_Banco.maxLength(), 3);
    EXPECT_EQ(form.DBE_DigitoAgencia.maxLength(), 10);
}

// Follows the key field while it is typed in and when the focus leaves it, for the kinds phone,
// tax number and e-mail.
TEST_F(BankDataTest, TheKeyIsTypedAndCheckedByItsKind) {
    Form& form = openForm("FORMA_LANCAMENTO = 'P'");
    // "Telefone": digits only, "+55" put before the second digit.
    form.DBRG_TipoChavePix.userClick("Telefone");
    form.DBM_ChavePix.setFocus();
    // A single digit stays as it is; the prefix waits for the second.
    typeKeys(form.DBM_ChavePix, "1");
    EXPECT_EQ(form.DBM_ChavePix.text(), "1");
    // The second digit turns "1" into "+5511"; the letter and the hyphen are dropped, and the
    // remaining nine digits fill the field to 14 characters.
    typeKeys(form.DBM_ChavePix, "1a98765-4321");
    EXPECT_EQ(form.DBM_ChavePix.text(), "+5511987654321");
    typeKeys(form.DBM_ChavePix, "9");  // the maximum length is reached
    EXPECT_EQ(form.DBM_ChavePix.text(), "+5511987654321");

    // "CPF/CNPJ": letters never reach the field; leaving checks 11 or 14 characters.
    struct Case {
        const char* typed;
        const char* text;
        bool refused;
    };
    // Twelve digits are neither a CPF nor a CNPJ. In the second row the letter is dropped, which
    // leaves eleven digits, a valid length. An empty key may be left; it is the save that asks for
    // one.
    const Case cases[] = {
        {"123456789012", "123456789012", true},
        {"1234567890a1", "12345678901", false},
        {"12345678000190", "12345678000190", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Empties the field first, because typeKeys adds to what is there and a key refused in the
        // previous case is still in it.
        form.DBM_ChavePix.userType("");
        form.DBRG_TipoChavePix.userClick("CPF/CNPJ");
        typeKeys(form.DBM_ChavePix, c.typed);
        EXPECT_EQ(form.DBM_ChavePix.text(), c.text);
        services().messages.clear();
        services().messages.answer(ui::MessageButton::Ok);
        if (c.refused) {
            // The refusal throws out of setFocus, and the focus stays on the key.
            EXPECT_THROW(form.DBE_Banco.setFocus(), EAbort);
            EXPECT_EQ(lastMessage(), kTaxNumberKeyPattern);
            EXPECT_EQ(form.activeControl(), &form.DBM_ChavePix);
        } else {
            form.DBE_Banco.setFocus();
            EXPECT_TRUE(services().messages.shown().empty());
        }
    }
    // "E-mail": refused on leaving only when not empty.
    form.DBRG_TipoChavePix.userClick("E-mail");
    form.DBM_ChavePix.userType("contas.sul.com.br");
    services().messages.clear();
    services().messages.answer(ui::MessageButton::Ok);
    EXPECT_THROW(form.DBE_Banco.setFocus(), EAbort);
    EXPECT_EQ(lastMessage(), kEmailKeyPattern);
    // A lone blank counts as empty, so the focus may leave without a message.
    form.DBM_ChavePix.userType(" ");
    form.DBE_Banco.setFocus();
}

// One table for saves that go through and saves that are refused. A refused save must leave the
// stored supplier exactly as it was when the form opened.
TEST_F(BankDataTest, SavingChecksWhatThePaymentFormNeedsAndStoresIt) {
    struct Case {
        const char* what;
        const char* row;                       // the stored supplier when the form opens
        std::function<void(Form&)> edit;       // what the user does
        const char* refusal;                   // "" when saved
        std::function<ui::Control*(Form&)> focus;  // the control focused after a refusal
        const char* stored;                    // the stored supplier afterwards
    };
    // Fills the focus column for cases that save; it is not called there, since the focus is
    // compared after a refusal alone.
    const auto none = [](Form&) -> ui::Control* { return nullptr; };
    // A supplier without payment data. The table keeps a pointer into this string, so it has to
    // outlive the table.
    const std::string before = "-|-|-|-|-|-|-|-";
    const Case cases[] = {
        {"PIX to deposit empties the key", "FORMA_LANCAMENTO = 'P', TIPO_CHAVE = '02', CHAVE_PIX = 'a@b.com'",
         [](Form& f) {
             // The key kind and key stored at the start must both be gone after the save, not just
             // disabled on screen.
             f.DBRG_FormaLancamento.userClick("Depósito");
             f.DBE_Banco.userType("341");
             f.DBE_Agencia.userType("1234");
             f.DBE_DigitoAgencia.userType("5");
             f.DBE_ContaCorrente.userType("98765");
             // Typed in lower case and stored as "X", as the field converts to upper case.
             f.DBE_DigitoConta.userType("x");
         },
         "", none, "D|341|1234|5|98765|X|-|-"},
        {"a phone of eleven digits", "FORMA_LANCAMENTO = 'P'",
         [this](Form& f) {
             f.DBRG_TipoChavePix.userClick("Telefone");
             // Eleven digits with the prefix make the 14 characters a phone key needs.
             typeKeys(f.DBM_ChavePix, "11987654321");
         },
         "", none, "P|-|-|-|-|-|01|+5511987654321"},
        {"a phone of ten digits", "FORMA_LANCAMENTO = 'P'",
         [this](Form& f) {
             f.DBRG_TipoChavePix.userClick("Telefone");
             // Ten digits with the prefix make 13 characters, one short. The chosen kind isn't
             // stored either, so the row keeps "-" in both key columns.
             typeKeys(f.DBM_ChavePix, "1198765432");
         },
         kPhoneKeyPattern, [](Form& f) -> ui::Control* { return &f.DBM_ChavePix; }, "P|-|-|-|-|-|-|-"},
        {"a CPF of twelve digits", "FORMA_LANCAMENTO = 'P', TIPO_CHAVE = '03', CHAVE_PIX = '123456789012'",
         [](Form&) {}, kTaxNumberKeyPattern, [](Form& f) -> ui::Control* { return &f.DBM_ChavePix; },
         "P|-|-|-|-|-|03|123456789012"},
        {"an e-mail without @", "FORMA_LANCAMENTO = 'P', TIPO_CHAVE = '02', CHAVE_PIX = 'contas'", [](Form&) {},
         kEmailKeyPattern, [](Form& f) -> ui::Control* { return &f.DBM_ChavePix; }, "P|-|-|-|-|-|02|contas"},
        {"no key kind", "FORMA_LANCAMENTO = 'P'", [](Form&) {}, kKeyKindRequired,
         [](Form& f) -> ui::Control* { return &f.DBRG_TipoChavePix; }, "P|-|-|-|-|-|-|-"},
        {"an empty key", "FORMA_LANCAMENTO = 'P', TIPO_CHAVE = '04'", [](Form&) {}, kKeyRequired,
         [](Form& f) -> ui::Control* { return &f.DBM_ChavePix; }, "P|-|-|-|-|-|04|-"},
        {"a random key holding quotes, stored as typed", "FORMA_LANCAMENTO = 'P', TIPO_CHAVE = '04'",
         [](Form& f) { f.DBM_ChavePix.userType("ab'c\"d; --"); }, "", none, "P|-|-|-|-|-|04|ab'c\"d; --"},
        {"a bank slip drops agency and account",
         "FORMA_LANCAMENTO = 'B', CODIGO_BANCO = 1, CODIGO_AGENCIA = 12, DIGITO_AGENCIA = '3', "
         "CONTA_CORRENTE_FORNECEDOR = 45, DIGITO_CONTA_CORRENTE = '6', TIPO_CHAVE = '01', CHAVE_PIX = '+5511'",
         [](Form&) {}, "", none, "B|1|-|-|-|-|-|-"},
        {"a bank slip needs a bank", "FORMA_LANCAMENTO = 'B'", [](Form&) {}, kBankRequired,
         [](Form& f) -> ui::Control* { return &f.DBE_Banco; }, "B|-|-|-|-|-|-|-"},
        {"bank code 0 is stored as none", "FORMA_LANCAMENTO = 'B'", [](Form& f) { f.DBE_Banco.userType("0"); }, "",
         none, "B|-|-|-|-|-|-|-"},
        {"no payment form", "", [](Form&) {}, kPaymentFormRequired,
         [](Form& f) -> ui::Control* { return &f.DBRG_FormaLancamento; }, before.c_str()},
        {"an agency longer than its column",
         "FORMA_LANCAMENTO = 'D', CODIGO_BANCO = 341, DIGITO_AGENCIA = '5', CONTA_CORRENTE_FORNECEDOR = 9, "
         "DIGITO_CONTA_CORRENTE = '1'",
         [](Form& f) { f.DBE_Agencia.userType("1234567"); },
         "Atenção! O campo Agência deve ser um número inteiro válido! Por favor, verifique!!",
         [](Form& f) -> ui::Control* { return &f.DBE_Agencia; }, "D|341|-|5|9|1|-|-"},
        {"an agency with letters",
         "FORMA_LANCAMENTO = 'D', CODIGO_BANCO = 341, DIGITO_AGENCIA = '5', CONTA_CORRENTE_FORNECEDOR = 9, "
         "DIGITO_CONTA_CORRENTE = '1'",
         [](Form& f) { f.DBE_Agencia.userType("12a"); },
         "Atenção! O campo Agência deve ser um número inteiro válido! Por favor, verifique!!",
         [](Form& f) -> ui::Control* { return &f.DBE_Agencia; }, "D|341|-|5|9|1|-|-"},
        {"an account with letters",
         "FORMA_LANCAMENTO = 'D', CODIGO_BANCO = 341, CODIGO_AGENCIA = 12, DIGITO_AGENCIA = '5', "
         "DIGITO_CONTA_CORRENTE = '1'",
         [](Form& f) { f.DBE_ContaCorrente.userType("98X7"); },
         "Atenção! O campo Conta deve ser um número inteiro válido! Por favor, verifique!!",
         [](Form& f) -> ui::Control* { return &f.DBE_ContaCorrente; }, "D|341|12|5|-|1|-|-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opens a new form on the case's own row, so no edit or focus carries over.
        Form& form = openForm(c.row);
        c.edit(form);
        const bool closed = save();
        // An empty refusal text means that the save is expected to succeed and close the form.
        EXPECT_EQ(closed, *c.refusal == 0);
        if (*c.refusal) {
            EXPECT_EQ(lastMessage(), c.refusal);
            EXPECT_EQ(services().messages.shown().back().kind, ui::MessageKind::Error);
            EXPECT_EQ(form.activeControl(), c.focus(form));
            // Still in Edit after a refusal, so the user can correct the field and save again.
            EXPECT_EQ(form.Qr_FornecedorDadosBancario.state(), db::DatasetState::Edit);
        }
        // Compared for both outcomes: the new values after a save, the opening row after a
        // refusal.
        EXPECT_EQ(stored(), c.stored);
    }
}

// Leaves out one of the five deposit fields at a time and checks that the message and the focus
// both point to that field.
TEST_F(BankDataTest, EachRequiredFieldOfADepositIsNamedWithTheFocusOnIt) {
    struct Case {
        const char* missing;
        const char* message;
        // A function instead of a pointer to the control, because the form is created anew for
        // each case.
        ui::DBEdit& (*control)(Form&);
    };
    const Case cases[] = {
        {"CODIGO_BANCO", kBankRequired, [](Form& f) -> ui::DBEdit& { return f.DBE_Banco; }},
        {"CODIGO_AGENCIA", kAgencyRequired, [](Form& f) -> ui::DBEdit& { return f.DBE_Agencia; }},
        {"DIGITO_AGENCIA", kAgencyDigitRequired, [](Form& f) -> ui::DBEdit& { return f.DBE_DigitoAgencia; }},
        {"CONTA_CORRENTE_FORNECEDOR", kAccountRequired, [](Form& f) -> ui::DBEdit& { return f.DBE_ContaCorrente; }},
        {"DIGITO_CONTA_CORRENTE", kAccountDigitRequired, [](Form& f) -> ui::DBEdit& { return f.DBE_DigitoConta; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        Form& form = openForm(std::string("FORMA_LANCAMENTO = 'D', CODIGO_BANCO = 341, CODIGO_AGENCIA = 1234, "
                                          "DIGITO_AGENCIA = '5', CONTA_CORRENTE_FORNECEDOR = 98765, "
                                          "DIGITO_CONTA_CORRENTE = 'X', ") +
                              c.missing + " = NULL");
        EXPECT_FALSE(save());
        EXPECT_EQ(lastMessage(), c.message);
        // Compares addresses, so it must be this very control and not another with the same
        // content.
        EXPECT_EQ(form.activeControl(), &c.control(form));
    }
}

// Leaving the bank field looks the code up and shows the bank's name beside it, or refuses to let
// the focus go.
TEST_F(BankDataTest, TheBankCodeIsLookedUpOnLeaving) {
    Form& form = openForm("FORMA_LANCAMENTO = 'B'");
    form.DBE_Banco.userType("341");
    // Moving the focus elsewhere is what triggers the lookup; typing the code alone does not.
    form.DBRG_FormaLancamento.setFocus();
    EXPECT_EQ(form.DBText2.caption(), "ITAU");
    // One code that no bank has and one that isn't a number; both give the same message.
    for (const char* unknown : {"999", "4X"}) {
        SCOPED_TRACE(unknown);
        form.DBE_Banco.userType(unknown);
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_THROW(form.DBRG_FormaLancamento.setFocus(), EAbort);
        EXPECT_EQ(lastMessage(), kBankNotFound);
        // The name found for the previous code is cleared, so it doesn't stand beside a code it
        // doesn't belong to.
        EXPECT_EQ(form.DBText2.caption(), "");
        EXPECT_EQ(form.activeControl(), &form.DBE_Banco);
    }
    // A bank code read as a number: leading zeros name the same bank.
    form.DBE_Banco.userType("001");
    form.DBRG_FormaLancamento.setFocus();
    EXPECT_EQ(form.DBText2.caption(), "BANCO DO BRASIL");
}

}  // namespace
}  // namespace quelm::purchase_orders
