/*
 * Exercises two helpers on control trees built in memory: one locks or unlocks the controls under
 * a container, the other brings a nested control into view and focuses it. The first test builds
 * two levels of panels and compares the state of several kinds of control after locking and again
 * after unlocking. The focus tests share a fixture whose target edit lies behind two nested page
 * controls, both showing another sheet at the start, so one call has to switch both.
 */
#include "foundation/control_utilities.h"

#include <gtest/gtest.h>

#include "foundation/num_edit.h"
#include "platform/ui/ui.h"

namespace quelm::foundation {
namespace {

using ui::create;

TEST(HabilitaControles, LocksEditsAsReadOnlyAndDisablesTheOtherKindsThroughTheTree) {
    auto form = ui::makeForm<ui::Form>("F_Teste");
    auto& panel = create<ui::Panel>(*form, form.get(), "Panel1");
    auto& edit = create<ui::Edit>(*form, &panel, "Edit1");
    auto& dbEdit = create<ui::DBEdit>(*form, &panel, "DBEdit1");
    auto& button = create<ui::Button>(*form, &panel, "Button1");
    auto& memo = create<ui::Memo>(*form, &panel, "Memo1");
    auto& numEdit = create<TNumEdit>(*form, &panel, "NumEdit1");
    auto& check = create<ui::CheckBox>(*form, &panel, "CheckBox1");
    auto& label = create<ui::Label>(*form, &panel, "Label1");
    auto& combo = create<ui::ComboBox>(*form, &panel, "ComboBox1");
    auto& inner = create<ui::Panel>(*form, &panel, "Panel2");
    auto& innerEdit = create<ui::Edit>(*form, &inner, "Edit2");
    auto& speed = create<ui::SpeedButton>(*form, &inner, "SpeedButton1");
    auto& radios = create<ui::RadioGroup>(*form, &inner, "RadioGroup1");
    auto& date = create<ui::DateEdit>(*form, &inner, "DateEdit1");
    auto& spin = create<ui::SpinEdit>(*form, &inner, "SpinEdit1");
    auto& dbSpin = create<ui::DBSpinEdit>(*form, &inner, "DBSpinEdit1");

    // Edit2 and the controls after it sit in Panel2, inside the panel passed here, so their state
    // shows that the walk goes below the direct children.
    HabilitaControles(panel, false);

    for (ui::CustomEdit* e : {&edit, &innerEdit}) {
        EXPECT_TRUE(e->readOnly()) << e->name();
        EXPECT_TRUE(e->enabled()) << e->name();
    }
    EXPECT_TRUE(dbEdit.readOnly());
    EXPECT_TRUE(dbEdit.enabled());
    // The list type is spelled out because these pointers have different classes, and a bare
    // braced list could not deduce a common one.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&button, &memo, &numEdit, &check, &speed,
                                                              &radios, &date, &dbSpin})
        EXPECT_FALSE(c->enabled()) << c->name();
    // The containers themselves stay enabled, and SpinEdit is left alone although DBSpinEdit above
    // is disabled.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&panel, &inner, &label, &combo, &spin})
        EXPECT_TRUE(c->enabled()) << c->name() << " is outside the table";
    // The memo is switched off through enabled alone; unlike the edits, it does not get the
    // read-only flag.
    EXPECT_FALSE(memo.readOnly());

    HabilitaControles(panel, true);
    EXPECT_FALSE(edit.readOnly());
    EXPECT_FALSE(innerEdit.readOnly());
    EXPECT_TRUE(button.enabled());
    EXPECT_TRUE(dbSpin.enabled());
}

class FocaControleTest : public testing::Test {
protected:
    void SetUp() override {
        form_ = ui::makeForm<ui::Form>("F_Teste");
        first_ = &create<ui::Edit>(*form_, form_.get(), "Edit0");
        outer_ = &create<ui::PageControl>(*form_, form_.get(), "PageControl1");
        sheetA_ = &create<ui::TabSheet>(*form_, outer_, "TabSheetA");
        sheetB_ = &create<ui::TabSheet>(*form_, outer_, "TabSheetB");
        create<ui::Edit>(*form_, sheetA_, "EditA");
        inner_ = &create<ui::PageControl>(*form_, sheetB_, "PageControl2");
        sheetX_ = &create<ui::TabSheet>(*form_, inner_, "TabSheetX");
        sheetY_ = &create<ui::TabSheet>(*form_, inner_, "TabSheetY");
        create<ui::Edit>(*form_, sheetX_, "EditX");
        auto& panel = create<ui::Panel>(*form_, sheetY_, "PanelY");
        target_ = &create<ui::Edit>(*form_, &panel, "EditY");
        // EditY lies on sheetY_ of the inner page control, which itself lies on sheetB_ of the
        // outer one. Starting on sheetA_ and sheetX_ hides it twice; without this the page checks
        // could pass with nothing switched.
        outer_->setActivePage(sheetA_);
        inner_->setActivePage(sheetX_);
        form_->show();
    }
    ui::FormPtr<ui::Form> form_;
    ui::Edit* first_ = nullptr;
    ui::PageControl *outer_ = nullptr, *inner_ = nullptr;
    ui::TabSheet *sheetA_ = nullptr, *sheetB_ = nullptr, *sheetX_ = nullptr, *sheetY_ = nullptr;
    ui::Edit* target_ = nullptr;
};

TEST_F(FocaControleTest, BringsEveryHidingSheetToTheFrontAndFocuses) {
    FocaControle(*target_);
    EXPECT_EQ(outer_->activePage(), sheetB_);
    EXPECT_EQ(inner_->activePage(), sheetY_);
    EXPECT_TRUE(target_->focused());
}

TEST_F(FocaControleTest, AControlThatCannotTakeTheFocusStillGetsItsSheetsShown) {
    // The focus starts on a visible edit outside the page controls, and the disabled target must
    // not take it over.
    first_->setFocus();
    target_->setEnabled(false);
    EXPECT_NO_THROW(FocaControle(*target_));
    EXPECT_EQ(outer_->activePage(), sheetB_);
    EXPECT_EQ(inner_->activePage(), sheetY_);
    EXPECT_FALSE(target_->focused());
}

}  // namespace
}  // namespace quelm::foundation
