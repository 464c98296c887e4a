// Focus: enter/exit order, an exit that aborts keeps the focus, clearing the
// active control posts a data edit's typed text, tab order, hidden pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_dataset.h"
#include "platform/ui/ui.h"
#include "ui_fixture.h"

namespace quelm::ui {
namespace {

using testing::MemoryDataset;
using testing::UiTest;

// First and Second sit inside Group, Outside directly on the form, so a move to Outside crosses a
// container and a move between the first two does not. All four report to one log, whose order the
// tests compare.
class FocusTest : public UiTest {
protected:
    FocusTest() {
        form = makeForm<Form>("F_Focus");
        group = &create<GroupBox>(*form, form.get(), "Group");
        first = &create<Edit>(*form, group, "First");
        second = &create<Edit>(*form, group, "Second");
        outside = &create<Edit>(*form, form.get(), "Outside");
        for (Control* c : std::vector<Control*>{group, first, second, outside}) {
            c->onEnter = [this](Component* s) { log.push_back("enter " + s->name()); };
            c->onExit = [this](Component* s) { log.push_back("exit " + s->name()); };
        }
        form->show();
        // Showing the form focuses First and logs the enter events; they are dropped so that a
        // test starts from an empty log.
        log.clear();
    }

    FormPtr<Form> form;
    GroupBox* group;
    Edit *first, *second, *outside;
    std::vector<std::string> log;
};

TEST_F(FocusTest, ShowingFocusesTheFirstControlInTabOrder) {
    // Group comes first in tab order but is no tab stop, so the focus goes to First inside it.
    EXPECT_EQ(form->activeControl(), first);
    EXPECT_TRUE(first->focused());
}

// Leaving runs from the inside out and entering from the outside in. The last move stays within
// Group, so the group's own handlers keep quiet.
TEST_F(FocusTest, ContainersRunTheirEnterAndExitWhenTheFocusCrossesThem) {
    outside->setFocus();
    second->setFocus();
    first->setFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"exit First", "exit Group", "enter Outside", "exit Outside",
                                             "enter Group", "enter Second", "exit Second", "enter First"}));
}

TEST_F(FocusTest, AnExitThatAbortsKeepsTheFocusAndStaysSilent) {
    // This replaces the logging handler. The abort leaves setFocus as an exception, with the
    // active control unchanged.
    first->onExit = [](Component*) { Abort(); };
    EXPECT_THROW(second->setFocus(), EAbort);
    EXPECT_EQ(form->activeControl(), first);
    // Played as a user click, the abort is swallowed and never reaches the handler.
    EXPECT_FALSE(application().run([&] { second->setFocus(); }));
    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(form->activeControl(), first);
    // Clearing the active control is refused the same way.
    EXPECT_THROW(form->setActiveControl(nullptr), EAbort);
    EXPECT_EQ(form->activeControl(), first);
}

TEST_F(FocusTest, AnExitHandlerMayMoveTheFocusItself) {
    // The handler's nested request wins: the outer call does not go on to Second afterwards.
    first->onExit = [this](Component*) { outside->setFocus(); };
    second->setFocus();
    EXPECT_EQ(form->activeControl(), outside);
}

// An edit that keeps the focus silently while its value is out of range, as a numeric edit does.
class RangeEdit : public Edit {
public:
    using Edit::Edit;
    int limit = 10;

protected:
    // Returning false refuses the exit without an exception; a value within the limit goes on to
    // Edit's own exit.
    bool doExit() override {
        // The leading 0 lets empty text parse as 0 where stoi would throw; 50 becomes 050, still
        // 50 in base ten, and exceeds the limit.
        if (std::stoi("0" + text()) > limit) return false;
        return Edit::doExit();
    }
};

TEST_F(FocusTest, AControlMayRefuseToLoseTheFocusWithoutAnError) {
    auto& range = create<RangeEdit>(*form, form.get(), "Range");
    range.setFocus();
    range.setText("50");
    // setFocus returns normally even though the focus stayed, so a caller that depends on the move
    // has to check activeControl.
    EXPECT_NO_THROW(first->setFocus());
    EXPECT_EQ(form->activeControl(), &range);
    range.setText("5");
    first->setFocus();
    EXPECT_EQ(form->activeControl(), first);
}

TEST_F(FocusTest, TabOrderSkipsWhatCannotTakeTheFocusAndWraps) {
    auto& stop = create<Edit>(*form, form.get(), "NoStop");
    stop.setTabStop(false);
    auto& hidden = create<Edit>(*form, form.get(), "Hidden");
    hidden.setVisible(false);
    auto& last = create<Button>(*form, form.get(), "Last");
    outside->setTabOrder(0);  // now first of the form's controls
    std::vector<std::string> order;
    // tabOrderList puts nested controls right after their container and keeps those that are
    // hidden or have no tab stop; selectNext does the skipping.
    for (Control* c : form->tabOrderList()) order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Outside", "Group", "First", "Second", "NoStop", "Hidden", "Last"}));

    second->setFocus();
    form->selectNext(second);
    EXPECT_EQ(form->activeControl(), &last);
    form->selectNext(&last);
    EXPECT_EQ(form->activeControl(), outside);  // wraps, skipping the group (no tab stop)
    // Passing false walks backwards; from Outside, the first stop, it wraps to Last.
    form->selectNext(outside, false);
    EXPECT_EQ(form->activeControl(), &last);
    EXPECT_THROW(hidden.setFocus(), Exception);
}

TEST_F(FocusTest, HidingOrDisablingTheFocusedControlTakesTheFocusAway) {
    second->setFocus();
    log.clear();
    // Hiding the parent takes the focus from the child inside it. The exit handlers run as in a
    // normal move, and no other control is picked.
    group->setVisible(false);
    EXPECT_EQ(form->activeControl(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"exit Second", "exit Group"}));
    outside->setFocus();
    outside->setEnabled(false);
    EXPECT_EQ(form->activeControl(), nullptr);
}

TEST_F(UiTest, FocusingAControlOnAHiddenPageNeedsThePageBroughtForward) {
    auto form = makeForm<Form>("F_Pages");
    auto& pages = create<PageControl>(*form, form.get(), "PageControl1");
    auto& sheet1 = create<TabSheet>(*form, &pages, "TabSheet1");
    auto& sheet2 = create<TabSheet>(*form, &pages, "TabSheet2");
    auto& onFirst = create<Edit>(*form, &sheet1, "OnFirst");
    auto& onSecond = create<Edit>(*form, &sheet2, "OnSecond");
    form->show();
    EXPECT_EQ(pages.activePage(), &sheet1);
    EXPECT_FALSE(onSecond.canFocus());
    EXPECT_THROW(onSecond.setFocus(), Exception);

    // Bring every sheet of the parent chain forward, then focus (as forms do).
    std::vector<Control*> chain;
    // The chain runs from the control up to, but not including, the form: OnSecond, TabSheet2,
    // PageControl1.
    for (Control* c = &onSecond; c && c != form.get(); c = c->parent()) chain.push_back(c);
    // Walking it backwards starts at the outermost container, so with nested page controls an
    // outer page is shown before the inner one. The cast skips what is not a sheet.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (auto* sheet = dynamic_cast<TabSheet*>(*it); sheet && sheet->pageControl())
            sheet->pageControl()->setActivePage(sheet);
    onSecond.setFocus();
    EXPECT_EQ(form->activeControl(), &onSecond);

    // Switching back hides the focused control: the focus leaves it.
    int changes = 0;
    pages.onChange = [&](Component*) { ++changes; };
    pages.setActivePage(&sheet1);
    EXPECT_EQ(form->activeControl(), nullptr);
    EXPECT_EQ(changes, 0);  // code does not run OnChange
    onFirst.setFocus();
    // Unlike setActivePage, selectByUser runs onChange, and onChanging can veto the switch by
    // clearing allow.
    pages.selectByUser(sheet2);
    EXPECT_EQ(changes, 1);
    pages.onChanging = [](Component*, bool& allow) { allow = false; };
    pages.selectByUser(sheet1);
    EXPECT_EQ(pages.activePage(), &sheet2);
}

class PostOnExitTest : public UiTest {
protected:
    PostOnExitTest() {
        form = makeForm<Form>("F_Post");
        data = &form->make<MemoryDataset>("Q_Item", std::vector<FieldInfo>{{"NOME", "Nome"}, {"QTD", "Qtd", FieldKind::Integer}});
        data->addRow({Variant("abc"), Variant(1)});
        name = &create<DBEdit>(*form, form.get(), "edtNome");
        name->setDataSource(data);
        name->setDataField("NOME");
        qty = &create<DBEdit>(*form, form.get(), "edtQtd");
        qty->setDataSource(data);
        qty->setDataField("QTD");
        other = &create<Button>(*form, form.get(), "B_Ok");
        form->show();
    }
    FormPtr<Form> form;
    MemoryDataset* data;
    DBEdit *name, *qty;
    Button* other;
};

TEST_F(PostOnExitTest, ClearingTheActiveControlPostsTypedTextBeforeTheExitHandler) {
    std::string seenInExit;
    // The handler reads the field while the exit is running, which proves that the typed text is
    // written before onExit is called.
    name->onExit = [&](Component*) { seenInExit = data->value(0, "NOME").toString(); };
    name->userType("xyz");
    EXPECT_TRUE(data->isEditing());
    EXPECT_EQ(data->value(0, "NOME").toString(), "abc");  // typed, not yet posted to the field
    form->setActiveControl(nullptr);
    EXPECT_EQ(seenInExit, "xyz");
    EXPECT_EQ(data->value(0, "NOME").toString(), "xyz");
    EXPECT_EQ(form->activeControl(), nullptr);
}

TEST_F(PostOnExitTest, AFailedPostKeepsTheFocusAndTheTypedText) {
    // The text is accepted while typing and converted to an integer on exit, where 12x fails. The
    // exception comes out of setFocus and the focus stays.
    qty->userType("12x");
    EXPECT_THROW(other->setFocus(), EConvertError);
    EXPECT_EQ(form->activeControl(), qty);
    EXPECT_EQ(qty->text(), "12x");
    EXPECT_EQ(qty->selLength(), 3);  // everything selected for retyping
    qty->userType("12");
    other->setFocus();
    EXPECT_EQ(data->value(0, "QTD").toInt(), 12);
}

TEST_F(PostOnExitTest, ASpeedButtonLeavesTheTypedTextPendingUntilTheDatasetPosts) {
    auto& save = create<SpeedButton>(*form, form.get(), "B_Grava");
    // The edit does not exit in this test, so post itself has to collect the pending text; without
    // that, abc would be stored.
    save.onClick = [&](Component*) { data->post(); };
    name->userType("typed");
    save.userClick();
    EXPECT_EQ(form->activeControl(), name);  // a speed button never takes the focus
    EXPECT_EQ(data->stored(0, "NOME").toString(), "typed");  // the post asked the edit for its text
    EXPECT_EQ(data->posts, 1);
}

}  // namespace
}  // namespace quelm::ui
