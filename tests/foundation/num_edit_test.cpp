/*
 * Drives a numeric edit through a real form to check focus, key strokes, range checks and what is
 * displayed. The control keeps a plain text for editing and shows a grouped one when it lacks the
 * focus, so most checks depend on which of the two edits is focused. Refused keys are observed
 * through the scripted beeper.
 */
#include "foundation/num_edit.h"

#include <gtest/gtest.h>

#include "platform/core/format_settings.h"
#include "platform/ui/ui.h"

namespace quelm::foundation {
namespace {

class NumEditTest : public testing::Test {
protected:
    void SetUp() override {
        form_ = ui::makeForm<ui::Form>("F_Teste");
        other_ = &ui::create<ui::Edit>(*form_, form_.get(), "Edit1");
        edit_ = &ui::create<TNumEdit>(*form_, form_.get(), "NumEdit1");
        form_->show();
        // The focus starts elsewhere, so each test decides when the numeric edit is entered.
        other_->setFocus();
    }
    // Sends one key stroke per char, so it suits ASCII text only.
    void type(const std::string& strokes) {
        for (char c : strokes) form_->pressKey(ui::KeyStroke::parse(std::string(1, c)));
    }
    // Members are destroyed in reverse order, so the form goes before the services and the format
    // settings it relies on.
    ScopedFormatSettings brazilian_;
    ui::ScriptedServices services_;
    ui::FormPtr<ui::Form> form_;
    ui::Edit* other_ = nullptr;
    TNumEdit* edit_ = nullptr;
};

TEST_F(NumEditTest, RawTextWhileFocusedFormattedValueOtherwise) {
    EXPECT_EQ(edit_->Decimals(), 2);
    EXPECT_EQ(edit_->alignment(), TNumEdit::Alignment::Right);
    EXPECT_TRUE(edit_->ShowSeparator());

    edit_->SetValue(1234.5);
    EXPECT_EQ(edit_->text(), "1234,50");
    EXPECT_EQ(edit_->displayText(), "1.234,50");
    edit_->SetShowSeparator(false);
    EXPECT_EQ(edit_->displayText(), "1234,50");

    edit_->setText("-1.234,5");
    edit_->setFocus();  // entering rewrites the text and selects it all
    EXPECT_EQ(edit_->text(), "-1234,50");
    EXPECT_EQ(edit_->displayText(), "-1234,50");
    EXPECT_EQ(edit_->selLength(), 8);
    EXPECT_DOUBLE_EQ(edit_->GetValue(), -1234.5);

    // Changing the decimals while focused rewrites the text from the value, rounding -1234.5 to
    // -1235, and selects all 5 characters again.
    edit_->SetDecimals(0);
    EXPECT_EQ(edit_->text(), "-1235");
    EXPECT_EQ(edit_->selLength(), 5);
}

TEST_F(NumEditTest, ItsOwnNameReadsAsZero) {
    edit_->setText("NumEdit1");
    EXPECT_EQ(edit_->GetValue(), 0);
    // Only the first separator counts; later ones are skipped, so the digits 2 and 3 both become
    // decimals.
    edit_->setText("1,2,3");
    EXPECT_DOUBLE_EQ(edit_->GetValue(), 1.23);
}

TEST_F(NumEditTest, TypingKeepsTheNumberWellFormed) {
    edit_->setFocus();
    type("12x.345");  // x beeps; the point becomes the separator; the third decimal beeps
    EXPECT_EQ(edit_->text(), "12,34");
    EXPECT_EQ(services_.beeper.count(), 2);
    type("-");
    EXPECT_EQ(edit_->text(), "-12,34");
    // The caret moves from 5 to 6 with the inserted sign, staying behind the same digit.
    EXPECT_EQ(edit_->selStart(), 6);
    edit_->setSelStart(0);
    type("9");  // before the minus sign
    EXPECT_EQ(edit_->text(), "-12,34");
    EXPECT_EQ(services_.beeper.count(), 3);
    EXPECT_DOUBLE_EQ(edit_->Value(), -12.34);
}

TEST_F(NumEditTest, NoDecimalsRefusesTheSeparator) {
    edit_->SetDecimals(0);
    edit_->setFocus();
    type("7,");
    type(".");
    EXPECT_EQ(edit_->text(), "7");
    EXPECT_EQ(services_.beeper.count(), 2);
}

TEST_F(NumEditTest, ReadOnlyEditKeepsItsSign) {
    edit_->SetValue(5);
    edit_->setReadOnly(true);
    edit_->setFocus();
    type("-");
    EXPECT_EQ(edit_->text(), "5,00");
}

TEST_F(NumEditTest, LeavingOutOfRangeKeepsTheFocus) {
    edit_->MinValue = 1;  // MaxValue stays 0: every value is out of range
    edit_->setFocus();
    type("5");
    // Without an OnOutOfRange handler the refused exit beeps and the focus comes back.
    other_->setFocus();
    EXPECT_TRUE(edit_->focused());
    EXPECT_EQ(services_.beeper.count(), 1);

    Component* sender = nullptr;
    int exits = 0;
    edit_->OnOutOfRange = [&](Component* s) { sender = s; };
    edit_->onExit = [&](Component*) { ++exits; };
    other_->setFocus();
    EXPECT_EQ(sender, edit_);
    // onExit must not run for a refused exit; it fires only once the focus really leaves.
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(edit_->selLength(), edit_->text().size());

    // Now 5 lies within 1 to 10, so the same attempt succeeds.
    edit_->MaxValue = 10;
    other_->setFocus();
    EXPECT_TRUE(other_->focused());
    EXPECT_EQ(exits, 1);
}

TEST_F(NumEditTest, ClickOnAnUnfocusedControlSelectsAll) {
    edit_->SetValue(42);
    edit_->userClick();
    EXPECT_TRUE(edit_->focused());
    EXPECT_EQ(edit_->selStart(), 0);
    // The whole text "42,00" is selected, hence 5.
    EXPECT_EQ(edit_->selLength(), 5);
}

}  // namespace
}  // namespace quelm::foundation
