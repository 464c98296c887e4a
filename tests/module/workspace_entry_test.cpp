// The workspace's entry point: the clock check of a modal opening, the
// modeless opening and its reuse.
#include "support/module_call.h"
#include "support/order_workspace_fixture.h"

namespace quelm::export_order::testing_support {
namespace {

using WorkspaceEntry = OrderWorkspaceTest;

TEST_F(WorkspaceEntry, OpensModallyFromTheHostAndIsFreedWhenClosed) {
    runInWorkspace(
        "expect F_OrdemVendaExportacao.Caption Ordem Venda de Exportação\n"
        "expect F_OrdemVendaExportacao.Modal True\n"
        "expect grdOVDBTableView1.RowCount 4\n");
    EXPECT_EQ(F_OrdemVendaExportacao, nullptr);
    EXPECT_EQ(F_OrdemVendaExportacaoDetalhe, nullptr);
    EXPECT_TRUE(messages().empty());
}

// Server clock minus workstation clock, and whether the workspace opens.
struct ClockCase {
    double serverAhead;  // days
    bool opens;
};

TEST_F(WorkspaceEntry, RefusesAModalOpeningWhenTheClocksDifferByMoreThanThreeHours) {
    const double second = 1.0 / 86400;
    const ClockCase cases[] = {
        {0.125, true}, {0.125 + second, false}, {-0.125, true}, {-0.125 - second, false}, {0, true}};
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.serverAhead);
        database().setServerClockOffset(c.serverAhead);
        services().messages.clear();
        if (c.opens) {
            runInWorkspace("expect F_OrdemVendaExportacao.Visible True");
            EXPECT_TRUE(messages().empty());
        } else {
            const size_t shownBefore = services().modal.shownForms().size();
            run("answer OK \"Data/hora do servidor é muito diferente do computador local.\"\n"
                "click B_OrdemVendaExportacao\n");
            ASSERT_EQ(services().messages.shown().size(), 1u);
            EXPECT_EQ(services().messages.shown()[0].kind, ui::MessageKind::Warning);
            EXPECT_EQ(services().modal.shownForms().size(), shownBefore);  // the workspace was not shown
        }
        EXPECT_EQ(F_OrdemVendaExportacao, nullptr);
    }
}

TEST_F(WorkspaceEntry, AModelessOpeningSkipsTheClockCheckAndIsReusedByTheNextCall) {
    database().setServerClockOffset(1.0);  // a day apart: only a modal opening minds
    quelm::testing_support::callModule(&Ex_F_OrdemVendaExportacao, nullptr, false);
    ASSERT_NE(F_OrdemVendaExportacao, nullptr);
    TF_OrdemVendaExportacao* first = F_OrdemVendaExportacao;
    EXPECT_TRUE(first->visible());
    EXPECT_FALSE(first->isModal());
    EXPECT_TRUE(messages().empty());

    first->close();  // closing only hides it
    EXPECT_FALSE(first->visible());
    quelm::testing_support::callModule(&Ex_F_OrdemVendaExportacao, nullptr, false);
    EXPECT_EQ(F_OrdemVendaExportacao, first);
    EXPECT_TRUE(first->visible());
}

TEST_F(WorkspaceEntry, RefusesToRunBeforeTheModuleIsBound) {
    module::releaseLibrary();
    EXPECT_THROW(quelm::testing_support::callModule(&Ex_F_OrdemVendaExportacao, nullptr, false), Exception);
    EXPECT_EQ(F_OrdemVendaExportacao, nullptr);
    database().rebind();
}

TEST_F(WorkspaceEntry, AModelessWorkspaceGoesWithTheLibrary) {
    quelm::testing_support::callModule(&Ex_F_OrdemVendaExportacao, nullptr, false);
    ASSERT_NE(F_OrdemVendaExportacao, nullptr);
    ASSERT_NE(F_OrdemVendaExportacaoDetalhe, nullptr);
    module::releaseLibrary();  // LibExit
    EXPECT_EQ(F_OrdemVendaExportacao, nullptr);
    EXPECT_EQ(F_OrdemVendaExportacaoDetalhe, nullptr);
    database().rebind();
}

}  // namespace
}  // namespace quelm::export_order::testing_support
