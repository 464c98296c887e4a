// Keys: key preview order, the Enter rule, menu short-cuts, typing rules.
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

// Sends parsed keystrokes to a form holding an edit, a memo and a button, and checks who sees each
// key, in which order, and what it changes. A key enters at the form, may be taken by a menu
// short-cut or by focus movement, and otherwise passes through the form's and the focused
// control's handlers before it alters any text. Tests therefore set the focus before they press
// keys. The controls are created in tab order and key preview starts switched on, which the Enter
// rule test relies on.
class KeysTest : public UiTest {
protected:
    KeysTest() {
        form = makeForm<Form>("F_Keys");
        form->setKeyPreview(true);
        edit = &create<Edit>(*form, form.get(), "Edit1");
        memo = &create<Memo>(*form, form.get(), "Memo1");
        button = &create<Button>(*form, form.get(), "Button1");
        form->show();
    }
    void press(const std::string& key) { form->pressKey(KeyStroke::parse(key)); }

    FormPtr<Form> form;
    Edit* edit;
    Memo* memo;
    Button* button;
};

TEST_F(KeysTest, KeyPreviewShowsEveryKeyToTheFormFirst) {
    std::vector<std::string> log;
    form->onKeyDown = [&](Component* s, Key& k, ShiftState) { log.push_back(s->name() + " down " + keyName(k)); };
    form->onKeyPress = [&](Component* s, char32_t& c) {
        log.push_back(s->name() + " press " + std::string(1, char(c)));
        // Zeroing the character by reference stops it here: the edit gets neither its press event
        // nor the letter. The key-down for X has already reached both, since down events come
        // before the press.
        if (c == 'x') c = 0;  // consumed by the form
    };
    edit->onKeyDown = [&](Component* s, Key& k, ShiftState) { log.push_back(s->name() + " down " + keyName(k)); };
    edit->onKeyPress = [&](Component* s, char32_t& c) { log.push_back(s->name() + " press " + std::string(1, char(c))); };
    edit->setFocus();
    press("a");
    press("x");
    EXPECT_EQ(log, (std::vector<std::string>{"F_Keys down A", "Edit1 down A", "F_Keys press a", "Edit1 press a",
                                             "F_Keys down X", "Edit1 down X", "F_Keys press x"}));
    EXPECT_EQ(edit->text(), "a");

    form->setKeyPreview(false);
    log.clear();
    press("b");
    EXPECT_EQ(log, (std::vector<std::string>{"Edit1 down B", "Edit1 press b"}));
}

TEST_F(KeysTest, TypingFollowsCaretSelectionLengthAndCase) {
    edit->setFocus();
    edit->setMaxLength(5);
    edit->setCharCase(CharCase::Upper);
    for (const char* k : {"a", "b", "c", "d", "e", "f"}) press(k);
    // The sixth letter is dropped at the limit of 5, and the letters are raised as they are typed.
    EXPECT_EQ(edit->text(), "ABCDE");
    press("BkSp");
    edit->setSelStart(1);
    edit->setSelLength(2);
    // Backspace has left "ABCD", and the selection covers "BC". The typed letter replaces both,
    // giving "AZD" with the caret right after the Z.
    press("z");
    EXPECT_EQ(edit->text(), "AZD");
    EXPECT_EQ(edit->selStart(), 2);
    // Clipboard keys.
    edit->selectAll();
    press("Ctrl+C");
    EXPECT_EQ(services.clipboard.text(), "AZD");
    // Placing the caret at the end also drops the selection made by selectAll(). Otherwise the
    // paste would replace the whole text instead of adding to it.
    edit->setSelStart(3);
    press("Ctrl+V");
    EXPECT_EQ(edit->text(), "AZDAZ");  // the maximum length limits pasting too
    edit->setReadOnly(true);
    press("q");
    EXPECT_EQ(edit->text(), "AZDAZ");
    // The count covers the whole test, so only the key typed into the read-only edit beeped. The
    // letter dropped at the length limit was silent.
    EXPECT_EQ(services.beeper.count(), 1);
}

TEST_F(KeysTest, TabMovesTheFocusWithoutReachingTheKeyEvents) {
    bool sawTab = false;
    // The flag is accumulated, so one Tab seen at any point in the test would keep it set.
    edit->onKeyDown = [&](Component*, Key& k, ShiftState) { sawTab |= k == keys::Tab; };
    edit->setFocus();
    press("Tab");
    EXPECT_EQ(form->activeControl(), memo);
    press("Shift+Tab");
    EXPECT_EQ(form->activeControl(), edit);
    EXPECT_FALSE(sawTab);
    memo->setWantTabs(true);
    memo->setFocus();
    press("Tab");
    EXPECT_EQ(form->activeControl(), memo);
    EXPECT_EQ(memo->text(), "\t");
}

TEST_F(KeysTest, EnterClicksAFocusedButton) {
    int clicks = 0;
    button->onClick = [&](Component*) { ++clicks; };
    button->setFocus();
    press("Enter");
    press("Space");
    EXPECT_EQ(clicks, 2);
}

TEST_F(KeysTest, TheEnterRuleMovesOnExceptInExemptKindsAndGrids) {
    MemoryDataset& data = form->make<MemoryDataset>(
        "Q_Grid", std::vector<FieldInfo>{{"A", "A"}, {"B", "B"}, {"C", "C"}});
    auto& grid = create<DBGrid>(*form, form.get(), "DBGrid1");
    grid.setDataSource(&data);
    const EnterRule rule{[](const Control& c) { return is<Memo>(&c); }, false, false};
    // The rule runs in the form's key press, which key preview puts ahead of the focused control,
    // so it can act on Enter before an edit or a grid handles it.
    form->onKeyPress = [&](Component*, char32_t& key) { applyEnterRule(*form, key, rule); };

    edit->setFocus();
    press("Enter");
    EXPECT_EQ(form->activeControl(), memo);
    press("Enter");  // exempt: the memo gets its line break
    EXPECT_EQ(form->activeControl(), memo);
    EXPECT_EQ(memo->text(), "\r\n");

    grid.setFocus();
    grid.setSelectedIndex(1);
    press("Enter");
    // The grid has columns 0 to 2. Enter steps from 1 to 2 and then back to 0, keeping the focus
    // inside the grid instead of moving to the next control.
    EXPECT_EQ(grid.selectedIndex(), 2);
    press("Enter");
    EXPECT_EQ(grid.selectedIndex(), 0);  // wraps to the first column
    EXPECT_EQ(form->activeControl(), &grid);

    // The dialog variant does nothing without a focused control.
    form->setActiveControl(nullptr);
    char32_t key = U'\r';
    applyEnterRule(*form, key, EnterRule{nullptr, true, true});
    // The key is left as it was, so a rule that did nothing has not swallowed it either.
    EXPECT_EQ(key, U'\r');
    EXPECT_EQ(form->activeControl(), nullptr);
}

TEST_F(KeysTest, MenuShortCutsDispatchToTheNearestEnabledItem) {
    auto& formMenu = form->make<PopupMenu>("PopupMenu1");
    auto& editMenu = form->make<PopupMenu>("PopupMenu2");
    form->setPopupMenu(&formMenu);
    edit->setPopupMenu(&editMenu);
    std::vector<std::string> clicks;
    auto& sair = formMenu.addItem(*form, "Sair1", "&Sair", "Esc");
    auto& grava = formMenu.addItem(*form, "Grava1", "&Grava", "Ctrl+S");
    auto& exclui = editMenu.addItem(*form, "Exclui1", "&Exclui", "Ctrl+Del");
    // Shares Ctrl+S with the form's menu item on purpose, so that the nearer menu and the enabled
    // state decide which one answers.
    auto& saveLocal = editMenu.addItem(*form, "GravaLocal", "Grava aqui", "Ctrl+S");
    for (MenuItem* item : {&sair, &grava, &exclui, &saveLocal})
        item->onClick = [&clicks](Component* s) { clicks.push_back(s->name()); };
    bool typed = false;
    edit->onKeyPress = [&](Component*, char32_t&) { typed = true; };

    edit->setFocus();
    press("Ctrl+S");  // the edit's own menu comes first
    press("Ctrl+Del");
    press("Esc");     // found in the form's menu
    saveLocal.setEnabled(false);
    press("Ctrl+S");  // disabled nearest item: the form's menu answers
    memo->setFocus();
    press("Ctrl+Del");  // not in the memo's reach
    EXPECT_EQ(clicks, (std::vector<std::string>{"GravaLocal", "Exclui1", "Sair1", "Grava1"}));
    EXPECT_FALSE(typed);  // a short-cut consumes the key
    // Parsing ignores case, and name() gives back the standard spelling. An unknown key name
    // raises an error instead of giving an empty short-cut.
    EXPECT_EQ(ShortCut::parse("alt+enter").name(), "Alt+Enter");
    EXPECT_THROW(ShortCut::parse("Ctrl+Nothing"), EConvertError);
}

// A numeric box built on the edit seam: digits and one decimal comma only.
class DigitsEdit : public Edit {
public:
    using Edit::Edit;

protected:
    // A point is turned into a comma first, so it falls under the same single-comma check. Code 8
    // is backspace and has to pass, or typed text could not be removed. A refused key is zeroed
    // and returns before the base class, which would otherwise insert it.
    void keyPress(char32_t& key) override {
        if (key == '.') key = ',';
        const bool digit = key >= '0' && key <= '9';
        const bool comma = key == ',' && text().find(',') == std::string::npos;
        if (!digit && !comma && key != 8) {
            Beep();
            key = 0;
            return;
        }
        Edit::keyPress(key);
    }
    std::string formatted() const { return "[" + text() + "]"; }

public:
    // Only the shown text changes with the focus, while text() keeps the plain value that the
    // comma check reads. The brackets are built from text(), since building them from this method
    // would make it call itself.
    std::string displayText() const override { return focused() ? text() : formatted(); }
};

TEST_F(KeysTest, TheEditSeamLetADescendantFilterKeysAndShowAnotherText) {
    auto& digits = create<DigitsEdit>(*form, form.get(), "NumEdit1");
    digits.setFocus();
    for (const char* k : {"1", "a", ".", "5", ","}) press(k);
    EXPECT_EQ(digits.text(), "1,5");
    // The two beeps come from the letter and from the second comma. The point was accepted as the
    // first comma, which gives "1,5".
    EXPECT_EQ(services.beeper.count(), 2);
    EXPECT_EQ(digits.displayText(), "1,5");
    edit->setFocus();
    EXPECT_EQ(digits.displayText(), "[1,5]");
}

}  // namespace
}  // namespace quelm::ui
