// The four shared search dialogs as the library's start creates them and
// LibExit frees them.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/search/search_dialogs.h"
#include "platform/core/application.h"

namespace quelm::foundation {
namespace {

// Follows the four shared dialogs through their global variables, from creation under the
// application to release. After creation they must stand next to one another in the owner's
// component list, so PositionIn turns a pointer into its index there, or into the list's size when
// it is not owned. Freeing is then checked from three sides: the variable, the component count and
// the search by name. The test ends with the variables null, so a later user has to create the
// dialogs again.
int PositionIn(const Component& owner, const Component* component) {
    const std::vector<Component*> owned = owner.components();
    return static_cast<int>(std::find(owned.begin(), owned.end(), component) - owned.begin());
}

TEST(SharedSearchDialogsTest, CreatedInTheStartOrderAndFreedVariableFirst) {
    // Dialogs left by an earlier test would shift the positions below, so the creation starts from
    // released ones.
    FreeF_PesquisaGlobal();
    FreeF_PesquisaGlobal2();
    FreeF_PesquisaGlobal5();
    FreeF_PesquisaGlobalXE();

    Application& owner = application();
    CreateF_PesquisaGlobal(owner);
    CreateF_PesquisaGlobal2(owner);
    CreateF_PesquisaGlobal5(owner);
    CreateF_PesquisaGlobalXE(owner);
    ASSERT_NE(F_PesquisaGlobalXE, nullptr);
    EXPECT_EQ(F_PesquisaGlobal->name(), "F_PesquisaGlobal");
    EXPECT_EQ(F_PesquisaGlobal2->name(), "F_PesquisaGlobal2");
    EXPECT_EQ(F_PesquisaGlobal5->name(), "F_PesquisaGlobal5");
    EXPECT_EQ(F_PesquisaGlobalXE->name(), "F_PesquisaGlobalXE");
    // Positions are compared with the first dialog's, not with zero, because the application may
    // own other components before it.
    const int first = PositionIn(owner, F_PesquisaGlobal);
    EXPECT_EQ(PositionIn(owner, F_PesquisaGlobal2), first + 1);
    EXPECT_EQ(PositionIn(owner, F_PesquisaGlobal5), first + 2);
    EXPECT_EQ(PositionIn(owner, F_PesquisaGlobalXE), first + 3);

    // Freeing: the variable is already clear when the dialog goes.
    bool clearedFirst = false;
    // The handler reads the global while the dialog is being destroyed, so the flag becomes true
    // if the variable was cleared beforehand. It captures a local by reference, which holds
    // because the dialog is freed inside this test.
    F_PesquisaGlobal5->onDestroy = [&clearedFirst](Component*) { clearedFirst = F_PesquisaGlobal5 == nullptr; };
    const int before = owner.componentCount();
    FreeF_PesquisaGlobal();
    FreeF_PesquisaGlobal2();
    FreeF_PesquisaGlobal5();
    FreeF_PesquisaGlobalXE();
    EXPECT_TRUE(clearedFirst);
    EXPECT_EQ(owner.componentCount(), before - 4);
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_PesquisaGlobalXE, nullptr);
    EXPECT_EQ(owner.findComponent("F_PesquisaGlobal5"), nullptr);
    // Freeing again is harmless.
    FreeF_PesquisaGlobal5();
}

}  // namespace
}  // namespace quelm::foundation
