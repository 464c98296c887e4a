// The user's restrictions through every path of the list and the editor:
// commands enabled by the rights, refusals, and the editor's read-only mode.
#include <gtest/gtest.h>

#include "foundation/forms/user_rights.h"
#include "register_forms_fixture.h"

namespace quelm::foundation {
namespace {

using testing_support::RegisterFormsTest;

using RightsTest = RegisterFormsTest;

TEST_F(RightsTest, TheRightsQueryReadsOneAsForbidden) {
    database().setRights(true, false, true);
    const UserRights rights = ReadUserRights();
    EXPECT_TRUE(rights.noInsert);
    EXPECT_FALSE(rights.noUpdate);
    EXPECT_TRUE(rights.noDelete);
    database().session().execute("DELETE FROM QUELM.USUARIO_RESTRICAO");
    const UserRights none = ReadUserRights();
    EXPECT_FALSE(none.noInsert || none.noUpdate || none.noDelete);
}

TEST_F(RightsTest, CommandsFollowTheRightsAndWhetherARowIsCurrent) {
    struct Case {
        bool noInsert, noDelete, rows;
        bool novo, altera, exclui, print;
    };
    const Case cases[] = {
        {false, false, true, true, true, true, true},
        {true, false, true, false, true, true, true},
        {false, true, true, true, true, false, true},
        {false, false, false, true, false, false, false},
        {true, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.noInsert << c.noDelete << c.rows);
        database().setRights(c.noInsert, false, c.noDelete);
        list().MainTable.close();
        list().FormShow(&list());
        if (!c.rows) {
            list().MainTable.paramByName("LIMITE").setAsInteger(0);
            list().MainTable.close();
            list().MainTable.open();
        }
        EXPECT_EQ(list().B_Novo.enabled(), c.novo);
        EXPECT_EQ(list().B_Altera.enabled(), c.altera);
        EXPECT_EQ(list().B_Exclui.enabled(), c.exclui);
        EXPECT_EQ(list().B_Print.enabled(), c.print);
        EXPECT_EQ(list().Novo1.enabled(), c.novo);
        EXPECT_EQ(list().Altera1.enabled(), c.altera);
        EXPECT_EQ(list().Exclui1.enabled(), c.exclui);
        EXPECT_EQ(list().Imprime1.enabled(), c.print);
    }
}

TEST_F(RightsTest, WithoutTheInsertRightNoPathAddsARow) {
    database().setRights(true, false, false);
    run(R"(
expect B_Novo.Enabled False
key DBGrid1 Ins
row DBGrid1 1
click B_Altera
answer OK "Usuário sem permissão para incluir registros!"
key DBEdit_NOME Ins
expect F_TesteCadastroDetalhe.Visible True
click B_Sair
)");
    EXPECT_TRUE(services().modal.shownForms() == std::vector<std::string>{"F_TesteCadastroDetalhe"});

    // The editor's entry operation refuses before showing anything.
    services().messages.answer(ui::MessageButton::Ok);
    EXPECT_FALSE(application().run([&] { editor().NovoRegistro(list().MainTable); }));
    EXPECT_EQ(messages().back(), kNoInsertMessage);
    EXPECT_EQ(services().modal.shownForms().size(), 1u);
    EXPECT_EQ(list().MainTable.recordCount(), 3);

    // Saving a new row directly refuses too.
    editor().MainTable = &list().MainTable;
    list().MainTable.insert();
    list().MainTable.fieldByName("ID").setAsInteger(9);
    list().MainTable.fieldByName("NOME").setAsString("NOVE");
    services().messages.answer(ui::MessageButton::Ok);
    EXPECT_THROW(editor().Grava(), EAbort);
    list().MainTable.cancel();
    EXPECT_EQ(database().count(), 3);
}

TEST_F(RightsTest, WithoutTheDeleteRightNothingIsAskedOrDeleted) {
    database().setRights(false, false, true);
    run(R"(
expect B_Exclui.Enabled False
expect Exclui1.Enabled False
key DBGrid1 Ctrl+Del
)");
    services().messages.answer(ui::MessageButton::Ok);
    EXPECT_FALSE(application().run([&] { editor().ExcluiRegistro(list().MainTable, true); }));
    EXPECT_EQ(messages(), std::vector<std::string>{kNoDeleteMessage});
    EXPECT_EQ(database().count(), 3);
}

TEST_F(RightsTest, WithoutTheUpdateRightTheEditorIsReadOnlyUntilTheNextNew) {
    database().setRights(false, true, false);
    run(R"(
row DBGrid1 1
click B_Altera
expect B_Grava.Enabled False
expect B_Novo.Enabled False
expect B_Historico.Enabled False
expect B_Sair.Enabled True
expect Grava1.Enabled False
expect Novo1.Enabled False
expect N1.Enabled False
expect Adiciona1.Enabled False
expect Modifica1.Enabled False
expect Exclui1.Enabled False
expect Sair1.Enabled True
expect DBGrid_Itens.ReadOnly True
expect tvItens.Editing False
expect tvItens.Inserting False
expect tvItens.Deleting False
text DBEdit_NOME MUDADO
key DBEdit_NOME Ctrl+S
click B_Sair
# a second read-only showing keeps the first record of the states
click B_Altera
expect B_Grava.Enabled False
key DBEdit_NOME Esc
)");
    EXPECT_EQ(database().nameOf(1), "ALFA");
    EXPECT_EQ(list().MainTable.state(), db::DatasetState::Browse);
    EXPECT_EQ(list().MainTable.fieldByName("NOME").asString(), "ALFA");
    EXPECT_TRUE(services().messages.shown().empty());
    EXPECT_EQ(editor().shows, 2);

    // Saving the changed row directly is refused as well.
    editor().MainTable = &list().MainTable;
    list().MainTable.edit();
    list().MainTable.fieldByName("NOME").setAsString("OUTRO");
    services().messages.answer(ui::MessageButton::Ok);
    EXPECT_THROW(editor().Grava(), EAbort);
    EXPECT_EQ(messages(), std::vector<std::string>{kNoUpdateMessage});
    list().MainTable.cancel();

    run(R"(
click B_Novo
expect B_Grava.Enabled True
expect B_Novo.Enabled True
expect B_Historico.Enabled True
expect B_Imprimir.Enabled False
expect Grava1.Enabled True
expect Adiciona1.Enabled True
expect DBGrid_Itens.ReadOnly False
expect tvItens.Editing True
text DBEdit_ID 10
text DBEdit_NOME DEZ
click B_Grava
)");
    EXPECT_EQ(database().nameOf(10), "DEZ");
    EXPECT_EQ(editor().shows, 3);
}

TEST_F(RightsTest, ARightGrantedAgainGivesTheReadOnlyStatesBackOnTheNextChange) {
    database().setRights(false, true, false);
    run(R"(
click B_Altera
click B_Sair
)");
    database().setRights(false, false, false);
    run(R"(
click B_Altera
expect B_Grava.Enabled True
text DBEdit_NOME ALFA NOVA
click B_Grava
)");
    EXPECT_EQ(database().nameOf(1), "ALFA NOVA");
}

}  // namespace
}  // namespace quelm::foundation
