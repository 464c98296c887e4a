// Owner and parent model, class tests, published properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "ui_fixture.h"

namespace quelm::ui {
namespace {

using testing::UiTest;

// A control that writes its name to a log when it is freed.
class Logged : public Panel {
public:
    // The log is borrowed. A Logged control writes to it while it is being destroyed, so the
    // vector has to outlive the form that owns the control.
    Logged(Component* owner, std::string name, std::vector<std::string>* log) : Panel(owner, std::move(name)), log_(log) {}
    // name() still works here because this body runs before the Panel and Component destructors
    // take the base part apart.
    ~Logged() override { log_->push_back(name()); }

private:
    std::vector<std::string>* log_;
};

TEST(ComponentModel, OwnerKeepsCreationOrderAndFreesLastFirst) {
    std::vector<std::string> log;
    {
        auto form = makeForm<Form>("F_Owner");
        // The first argument is the owner, which frees the control; the second is the parent,
        // which contains it. The two may differ, as they do for B.
        auto& a = create<Logged>(*form, form.get(), "A", &log);
        create<Logged>(*form, &a, "B", &log);  // placed inside A, owned by the form
        create<Logged>(*form, form.get(), "C", &log);
        std::vector<std::string> names;
        for (Component* c : form->components()) names.push_back(c->name());
        EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(&form->find<Panel>("b"), form->findComponent("B"));  // case-insensitive
        EXPECT_TRUE(a.contains(form->find<Panel>("B")));
        EXPECT_EQ(form->find<Panel>("B").parentForm(), form.get());
        EXPECT_THROW(form->find<Button>("B"), Exception);     // another kind
        EXPECT_THROW(form->find<Panel>("Nope"), Exception);   // none
        // Freeing one early removes it from its parent's children too.
        form->free(form->find<Panel>("C"));
        EXPECT_EQ(log, std::vector<std::string>{"C"});
        EXPECT_EQ(form->controlCount(), 1);
    }
    // C was freed by hand. The form then frees what is left from the back of the creation order,
    // so B goes before A, the parent that contains it.
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A"}));
}

TEST(ComponentModel, ApplicationFormsAreFreedByTheApplication) {
    Component& owner = application();
    auto& form = createForm<Form>(owner, "F_AppOwned");
    EXPECT_EQ(screen().findForm("F_AppOwned"), &form);
    // free takes the form from its owner and destroys it, so the reference must not be used after
    // this call except for its address.
    EXPECT_TRUE(owner.free(form));
    EXPECT_EQ(screen().findForm("F_AppOwned"), nullptr);
}

// The class table of the enable-or-lock routine, as forms use it: plain and
// data edits become read-only, other editors and buttons are disabled,
// containers and labels are left alone.
void enableControls(Control& container, bool enable) {
    for (Control* c : container.controls()) {
        // Children are handled before the container itself, at any depth. The container then goes
        // through the same class tests; a Panel matches none of them and keeps its state.
        if (c->controlCount() > 0) enableControls(*c, enable);
        // The two read-only branches come before the CustomEdit test, so a control that matches
        // both is locked but stays enabled. The flag is inverted: enable false means read-only
        // true.
        if (is<Edit>(c)) static_cast<Edit*>(c)->setReadOnly(!enable);
        else if (is<DBEdit>(c)) static_cast<DBEdit*>(c)->setReadOnly(!enable);
        else if (is<CustomEdit>(c) || is<Button>(c) || is<SpeedButton>(c) || is<CheckBox>(c) ||
                 is<RadioGroup>(c) || is<DateEdit>(c) || is<GridControl>(c) || is<DBLookupComboBox>(c) ||
                 is<SpinEdit>(c))
            c->setEnabled(enable);
    }
}

TEST(ComponentModel, ClassTestsDriveATableOfKinds) {
    auto form = makeForm<Form>("F_Kinds");
    // Everything below sits on this panel, so enableControls reaches those controls by recursing
    // into it from the form.
    auto& panel = create<Panel>(*form, form.get(), "Panel1");
    auto& edit = create<Edit>(*form, &panel, "Edit1");
    auto& dbEdit = create<DBEdit>(*form, &panel, "DBEdit1");
    auto& memo = create<DBMemo>(*form, &panel, "DBMemo1");
    auto& mask = create<MaskEdit>(*form, &panel, "MaskEdit1");
    auto& button = create<Button>(*form, &panel, "Button1");
    auto& speed = create<SpeedButton>(*form, &panel, "SpeedButton1");
    auto& tool = create<ToolButton>(*form, &panel, "ToolButton1");
    auto& label = create<Label>(*form, &panel, "Label1");

    // Kinds the forms tell apart.
    EXPECT_TRUE(is<Memo>(&memo));
    // A DBMemo is a Memo but not a DBEdit, so it misses the read-only branches and ends up
    // disabled.
    EXPECT_FALSE(is<DBEdit>(&memo));
    EXPECT_FALSE(is<Edit>(&dbEdit));
    EXPECT_FALSE(is<Edit>(&mask));
    EXPECT_TRUE(is<CustomEdit>(&mask));
    EXPECT_FALSE(is<SpeedButton>(&tool));

    enableControls(*form, false);
    EXPECT_TRUE(edit.readOnly());
    EXPECT_TRUE(edit.enabled());
    EXPECT_TRUE(dbEdit.readOnly());
    EXPECT_TRUE(dbEdit.enabled());
    EXPECT_FALSE(memo.enabled());
    EXPECT_FALSE(mask.enabled());
    EXPECT_FALSE(button.enabled());
    EXPECT_FALSE(speed.enabled());
    EXPECT_TRUE(tool.enabled());
    EXPECT_TRUE(label.enabled());
    EXPECT_TRUE(panel.enabled());
}

TEST(ComponentModel, PropertiesReadAndWriteByName) {
    auto form = makeForm<Form>("F_Props");
    auto& edit = create<Edit>(*form, form.get(), "Edit1");
    auto& check = create<CheckBox>(*form, form.get(), "Check1");
    auto& item = form->make<MenuItem>("Item1", "&Sair", ShortCut::parse("Esc"));
    int clicks = 0;
    check.onClick = [&](Component*) { ++clicks; };

    // value is the text written and reads the text expected back. They differ where reading gives
    // the canonical spelling: false becomes False and ctrl+del becomes Ctrl+Del.
    struct Case {
        Component* component;
        const char* property;
        const char* value;
        const char* reads;
    };
    const Case cases[] = {
        {&edit, "Text", "abc", "abc"},
        {&edit, "enabled", "false", "False"},
        {&edit, "Color", "BtnFace", "BtnFace"},
        {&edit, "Color", "$00CFCFCF", "$00CFCFCF"},
        {&edit, "Left", "70", "70"},
        {&edit, "Tag", "3", "3"},
        {&edit, "Cursor", "No", "No"},
        {&check, "Checked", "True", "True"},
        {&item, "ShortCut", "ctrl+del", "Ctrl+Del"},
        {form.get(), "ClientHeight", "300", "300"},
    };
    // Rows run in order on the same controls, so the second Color row overwrites the first. The
    // lower-case enabled row shows that property names ignore case.
    for (const Case& c : cases) {
        writeProperty(*c.component, c.property, c.value);
        EXPECT_EQ(readProperty(*c.component, c.property), c.reads) << c.property;
    }
    EXPECT_EQ(clicks, 1);  // setting Checked runs the click handler
    // ClientHeight measures the inside of the form, so writing 300 makes the outer height 300 plus
    // the frame.
    EXPECT_EQ(form->height(), 300 + Form::kFrameHeight);
    EXPECT_EQ(readProperty(item, "Caption"), "&Sair");
    EXPECT_THROW(readProperty(edit, "Nothing"), Exception);
    EXPECT_THROW(writeProperty(edit, "Focused", "True"), Exception);  // read-only
    EXPECT_THROW(writeProperty(edit, "Left", "x"), EConvertError);
}

TEST(ComponentModel, ControlsAreDeclaredAsATable) {
    auto form = makeForm<Form>("F_Declared");
    // A row gives the kind, the name, the name of the parent and the properties, whose values are
    // written as text.
    declareControls(*form, {
        {kind<ToolBar>(), "ToolBar1", "", {}},
        {kind<SpeedButton>(), "B_Sair", "ToolBar1", {{"Caption", "&Sair"}, {"Hint", "Fechar a tela"}}},
        {kind<Edit>(), "edtSenha", "", {{"Left", "70"}, {"MaxLength", "20"}}},
    });
    auto& sair = form->find<SpeedButton>("B_Sair");
    EXPECT_EQ(sair.parent(), &form->find<ToolBar>("ToolBar1"));
    EXPECT_EQ(sair.hint(), "Fechar a tela");
    EXPECT_EQ(form->find<Edit>("edtSenha").maxLength(), 20);
    EXPECT_THROW(declareControls(*form, {{kind<Edit>(), "E2", "Nowhere", {}}}), Exception);
    // EXPECT_THROW would not let the message be read, so the exception is caught by hand. Naming
    // both the control and the property lets a bad row be found in a long table.
    try {
        declareControls(*form, {{kind<Edit>(), "E3", "", {{"Left", "abc"}}}});
        ADD_FAILURE() << "a bad value was accepted";
    } catch (const EConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("control E3, Left"), std::string::npos) << e.what();
    }
}

TEST_F(UiTest, EventsAreReassignableSlotsADescendantCanChain) {
    auto form = makeForm<Form>("F_Slots");
    auto& button = create<Button>(*form, form.get(), "B_Sair");
    std::vector<std::string> calls;
    button.onClick = [&](Component* sender) { calls.push_back("base:" + sender->name()); };
    // A descendant keeps the previous handler and calls it explicitly.
    auto base = button.onClick;
    // base is captured by value, so the handler holds its own copy of the earlier one. Calling
    // button.onClick here instead would call this same handler again without end.
    button.onClick = [&, base](Component* sender) {
        calls.push_back("own");
        base(sender);
    };
    // A menu item reuses the button's click.
    auto& item = form->make<MenuItem>("Sair1", "&Sair");
    // Going through button.click() makes the button the sender, so the log shows base:B_Sair and
    // not the menu item's name.
    item.onClick = [&](Component*) { button.click(); };
    item.click();
    item.setEnabled(false);
    item.click();  // a disabled item does nothing
    EXPECT_EQ(calls, (std::vector<std::string>{"own", "base:B_Sair"}));
}

}  // namespace
}  // namespace quelm::ui
