// The single form and dialog bases: the Enter rule of each, OK posting a
// pending edit, the password prompt, and the translated texts.
#include <gtest/gtest.h>

#include "foundation/data_module_library.h"
#include "foundation/forms/password_prompt.h"
#include "foundation/forms/consult_form5.h"
#include "foundation/forms/filter5.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edit.h"
#include "platform/ui/memo.h"
#include "platform/ui/scripted_services.h"
#include "register_forms_fixture.h"

namespace quelm::foundation {
namespace {

// A single form with two edits around a memo and a grid.
class SampleSingleForm : public TF_Single_Form5 {
public:
    // The controls are created in the order Edit1, Memo1, Edit2, which is the order Enter follows
    // in the tests. The reference members below are declared in the same order because that, not
    // this list, decides the order of initialisation.
    explicit SampleSingleForm(Component* owner)
        : TF_Single_Form5(owner, "F_Sample"),
          Edit1(ui::create<ui::Edit>(*this, this, "Edit1")),
          Memo1(ui::create<ui::Memo>(*this, this, "Memo1")),
          Edit2(ui::create<ui::Edit>(*this, this, "Edit2")) {}
    ui::Edit& Edit1;
    ui::Memo& Memo1;
    ui::Edit& Edit2;
};

class SampleDialog : public TFilter5 {
public:
    explicit SampleDialog(Component* owner)
        : TFilter5(owner, "F_SampleDialog"),
          Edit1(ui::create<ui::Edit>(*this, this, "Edit1")),
          Memo1(ui::create<ui::Memo>(*this, this, "Memo1")),
          Edit2(ui::create<ui::Edit>(*this, this, "Edit2")) {}
    ui::Edit& Edit1;
    ui::Memo& Memo1;
    ui::Edit& Edit2;
};

class BaseFormsTest : public ::testing::Test {
protected:
    // Answers modal windows and message boxes from a script, so showModal() runs the registered
    // callback instead of waiting for a user. It also records the cursor changes.
    ui::ScriptedServices services;
};

TEST_F(BaseFormsTest, SingleFormEnterMovesOnButAMemoKeepsIt) {
    auto form = ui::makeForm<SampleSingleForm>();
    form->show();
    form->Edit1.setFocus();
    form->pressKey(ui::KeyStroke::parse("Enter"));
    EXPECT_EQ(form->activeControl(), &form->Memo1);
    form->Memo1.setText("a");
    // Puts the caret behind the "a", so the line break typed by Enter lands at the end of the
    // text.
    form->Memo1.setSelStart(1);
    form->pressKey(ui::KeyStroke::parse("Enter"));
    EXPECT_EQ(form->activeControl(), &form->Memo1);
    EXPECT_EQ(form->Memo1.text(), "a\r\n");

    // Esc clicks B_Sair through the menu, whatever handler it has.
    int clicks = 0;
    form->B_Sair.onClick = [&clicks](Component*) { ++clicks; };
    form->pressKey(ui::KeyStroke::parse("Esc"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form->caption(), "<Inserir um Título>");
}

TEST_F(BaseFormsTest, DialogEnterMovesOnEvenFromAMemoAndOkPostsThePendingEdit) {
    auto dialog = ui::makeForm<SampleDialog>();
    bool exited = false;
    dialog->Edit1.onExit = [&exited](Component*) { exited = true; };
    // Only registered here; the callback runs inside the showModal() call further down and closes
    // the dialog with the OK button.
    services.modal.expect("F_SampleDialog", [&](ui::Form&) {
        dialog->Memo1.setFocus();
        dialog->pressKey(ui::KeyStroke::parse("Enter"));
        EXPECT_EQ(dialog->activeControl(), &dialog->Edit2);
        EXPECT_TRUE(dialog->Memo1.text().empty());
        dialog->Edit1.userType("typed");
        // OK must leave no control active: that fires Edit1's onExit while the dialog is still
        // open, so code that takes over the typed text on exit gets its turn before the dialog
        // closes.
        dialog->SpeedButton2.userClick();
        EXPECT_TRUE(exited);
        EXPECT_EQ(dialog->activeControl(), nullptr);
    });
    EXPECT_EQ(dialog->showModal(), ui::ModalResult::Ok);

    // Nothing happens without a focused control.
    char32_t key = U'\r';
    // The handler is called directly while activeControl() is still null from the OK click. An
    // unchanged key means that it did not swallow the Enter.
    dialog->FormKeyPress(dialog.get(), key);
    EXPECT_EQ(key, U'\r');
}

TEST_F(BaseFormsTest, EnterInADataGridMovesToTheNextColumnAndWraps) {
    testing_support::FormsDatabase::instance().reset();
    auto form = ui::makeForm<TF_Consult_Form5>();
    db::Query query;
    query.setDatabaseName("Data_Base");
    query.sql().setText("SELECT ID, NOME, DATA FROM QUELM.TESTE_CADASTRO");
    data_controls::LinkedDataSource source;
    source.setDataset(&query);
    query.open();
    auto& grid = ui::create<ui::DBGrid>(*form, form.get(), "DBGrid1");
    grid.setDataSource(&source);
    // The grid is created by the test, so its title click has to be connected to the form's sort
    // handler by hand.
    grid.onTitleClick = [&form](Component* sender, ui::DBGridColumn& column) { form->CliqueTitulo(sender, column); };
    form->show();
    grid.setFocus();
    // The query has three columns, indexes 0 to 2. Enter goes from 1 to 2 and then wraps to 0, and
    // the focus stays in the grid.
    grid.setSelectedIndex(1);
    form->pressKey(ui::KeyStroke::parse("Enter"));
    EXPECT_EQ(grid.selectedIndex(), 2);
    form->pressKey(ui::KeyStroke::parse("Enter"));
    EXPECT_EQ(grid.selectedIndex(), 0);
    EXPECT_EQ(form->activeControl(), &grid);

    grid.userClickTitle("NOME");
    // The sort is added as a last line of the query text, with the column name quoted. The cursor
    // history shows the hourglass during the work and the default cursor after it.
    EXPECT_EQ(query.sql().lines().back(), "ORDER BY \"NOME\"");
    EXPECT_EQ(services.cursor.history(), (std::vector<ui::Cursor>{ui::Cursor::HourGlass, ui::Cursor::Default}));
    EXPECT_FALSE(form->b_grafico.visible());
    EXPECT_EQ(form->B_Sair.hint(), "Fechar a janela");
}

TEST_F(BaseFormsTest, PasswordPromptRefusesBlanksAndCancelLeavesItUnauthenticated) {
    auto prompt = ui::makeForm<TF_AutenticaSenha>();
    // The reply has to be queued before the click that brings up the message for the three blanks.
    services.messages.queue({ui::MessageButton::Ok, kEmptyPasswordMessage, 0});
    services.modal.expect("F_AutenticaSenha", [&](ui::Form&) {
        EXPECT_EQ(prompt->B_Sair.left(), 70);
        prompt->edtSenha.userType("   ");
        prompt->B_Confirma.userClick();
        EXPECT_FALSE(prompt->Autenticou);
        EXPECT_EQ(prompt->activeControl(), &prompt->edtSenha);
        // After the refusal the prompt is still open with the focus back in the password edit, so
        // a second attempt can follow in the same modal run.
        prompt->edtSenha.userType("segredo");
        prompt->B_Confirma.userClick();
    });
    prompt->showModal();
    EXPECT_TRUE(prompt->Autenticou);

    // The same prompt is shown again with Autenticou still true from the first run. Cancelling has
    // to end with false, or the earlier success would count for this run too.
    services.modal.expect("F_AutenticaSenha", [&](ui::Form&) { prompt->pressKey(ui::KeyStroke::parse("Esc")); });
    prompt->showModal();
    EXPECT_FALSE(prompt->Autenticou);
    EXPECT_EQ(prompt->B_Sair.caption(), "C&ancelar");
    EXPECT_FALSE(prompt->edtEmail.enabled());
}

TEST_F(BaseFormsTest, TheEditorSpeaksTheLanguageActiveWhenItIsCreatedAndAsks) {
    ASSERT_NE(DataModule_Library, nullptr);
    LanguageDispatcher& dispatcher = DataModule_Library->siLangDispatcher_Main;
    // Set before the form is made, because the captions take the language active at creation.
    // Texts fetched with text() follow the language active at the call, as the switch to English
    // below shows.
    dispatcher.setActiveLanguage(Language::Spanish);
    auto editor = ui::makeForm<TF_DetailGrid5>();
    EXPECT_EQ(editor->B_Novo.caption(), "&Nuevo");
    EXPECT_EQ(editor->Sair1.caption(), "&Salir");
    // Some captions have no translation and keep their Portuguese text; B_Pesquisa_Principal does
    // the same under English.
    EXPECT_EQ(editor->B_Grava.caption(), "&Grava");
    EXPECT_EQ(editor->siLang_F_DetailGrid5.text("IDS_1"), "Desea gravar el registro?");
    dispatcher.setActiveLanguage(Language::English);
    EXPECT_EQ(editor->siLang_F_DetailGrid5.text("IDS_0"), "Do you delete record?");
    auto list = ui::makeForm<TF_EntryGrid5>();
    EXPECT_EQ(list->B_Localiza.caption(), "&Find");
    EXPECT_EQ(list->siLang_F_EntryGrid5.text("IDS_0"), "Report");
    EXPECT_EQ(list->B_Pesquisa_Principal.caption(), "&Pesquisa");
    // Besides the last check, this puts the shared dispatcher back to Portuguese, which forms made
    // by later tests would otherwise not get.
    dispatcher.setActiveLanguage(Language::Portuguese);
    EXPECT_EQ(list->siLang_F_EntryGrid5.text("IDS_0"), "Listagem ");
}

}  // namespace
}  // namespace quelm::foundation
