// Data-aware controls over the binding seam.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "memory_dataset.h"
#include "platform/core/format_settings.h"
#include "platform/ui/ui.h"
#include "ui_fixture.h"

namespace quelm::ui {
namespace {

using testing::MemoryDataset;
using testing::UiTest;

// The form owns the two datasets and the controls, so the raw pointers below stay good as long as
// form does. Row 0 of Q_Ordem is current when a test starts.
class DataControlsTest : public UiTest {
protected:
    DataControlsTest() {
        form = makeForm<Form>("F_Data");
        order = &form->make<MemoryDataset>(
            "Q_Ordem", std::vector<FieldInfo>{{"VALOR", "Valor", FieldKind::Float},
                                              {"ATIVO", "Ativo"},
                                              {"MODO", "Modo"},
                                              {"EMPRESA", "Empresa", FieldKind::Integer},
                                              {"DATA", "Data", FieldKind::Date}});
        // With this format 1234.5 is displayed as 1.234,50: grouped thousands and two decimals.
        order->setDisplayFormat("VALOR", ",0.00");
        order->addRow({Variant(1234.5), Variant("1"), Variant("A"), Variant(2), Variant::date(EncodeDate(2024, 3, 1))});
        order->addRow({Variant(7.0), Variant("0"), Variant("R"), Variant(1), Variant::null()});
        companies = &form->make<MemoryDataset>(
            "Q_Empresa", std::vector<FieldInfo>{{"CODIGO", "Código", FieldKind::Integer}, {"RAZAO", "Razão"}});
        companies->addRow({Variant(1), Variant("(01) Matriz")});
        companies->addRow({Variant(2), Variant("(02) Filial")});
        // A place to send the focus, which makes a data control exit and write its pending value.
        other = &create<Button>(*form, form.get(), "Other");
    }
    template <class T>
    T& bound(const std::string& name, const std::string& field) {
        auto& c = create<T>(*form, form.get(), name);
        c.setDataSource(order);
        c.setDataField(field);
        return c;
    }

    // Declared before form, so the format settings are in force before the form is built and until
    // after it is destroyed.
    ScopedFormatSettings settings;
    FormPtr<Form> form;
    MemoryDataset *order, *companies;
    Button* other;
};

TEST_F(DataControlsTest, ADataEditShowsDisplayTextUnfocusedAndEditTextFocused) {
    auto& valor = bound<DBEdit>("edtValor", "VALOR");
    form->show();
    other->setFocus();
    EXPECT_EQ(valor.text(), "1.234,50");
    valor.setFocus();
    // With the focus the edit drops the display format: no grouping and no padding zero, just the
    // plain number for editing.
    EXPECT_EQ(valor.text(), "1234,5");
    other->setFocus();
    order->moveTo(1);
    EXPECT_EQ(valor.displayText(), "7,00");

    // Esc gives the field's text back.
    valor.userType("99");
    // userType has put the focus on the edit, so Esc reaches it. The text returns as 7, not 7,00,
    // because the edit is still focused.
    form->pressKey(KeyStroke::parse("Esc"));
    EXPECT_EQ(valor.text(), "7");
    EXPECT_FALSE(valor.fieldLink().modified());
}

TEST_F(DataControlsTest, TypingNeedsADatasetThatCanBeEdited) {
    auto& valor = bound<DBEdit>("edtValor", "VALOR");
    form->show();
    order->setReadOnly(true);
    EXPECT_THROW(valor.userType("5"), UserActionRefused);
    valor.setFocus();
    // The same refusal shows in two ways: userType throws, while a key press beeps and leaves the
    // text alone.
    form->pressKey(KeyStroke::parse("5"));
    EXPECT_EQ(services.beeper.count(), 1);
    EXPECT_EQ(valor.text(), "1234,5");

    // A before-edit rule that aborts refuses the key silently.
    order->setReadOnly(false);
    // The first key has to put the dataset into edit mode, which runs beforeEdit. run catches the
    // abort and returns false, with nothing passed to the handler.
    order->beforeEdit = [] { Abort(); };
    EXPECT_FALSE(application().run([&] { form->pressKey(KeyStroke::parse("5")); }));
    EXPECT_TRUE(handled.empty());
    EXPECT_FALSE(order->isEditing());

    auto& unbound = create<DBEdit>(*form, form.get(), "edtSolto");
    EXPECT_THROW(unbound.userType("x"), UserActionRefused);
}

TEST_F(DataControlsTest, CheckBoxesAndRadioGroupsMapFieldValues) {
    auto& ativo = bound<DBCheckBox>("chkAtivo", "ATIVO");
    ativo.setValueChecked("1");
    ativo.setValueUnchecked("0");
    auto& mode = bound<DBRadioGroup>("rgModo", "MODO");
    mode.setItems({"Marítimo", "Aéreo", "Rodoviário"});
    // Items and values pair up by index: field value A is at position 1, so Aéreo is selected.
    mode.setValues({"M", "A", "R"});
    int modeChanges = 0;
    mode.onChange = [&](Component*) { ++modeChanges; };
    form->show();
    EXPECT_TRUE(ativo.checked());
    EXPECT_EQ(mode.itemIndex(), 1);

    ativo.userClick();
    mode.userClick("Rodoviário");
    EXPECT_EQ(order->value(0, "ATIVO").toString(), "0");  // the check box was posted when it lost the focus
    // The radio group's own value waits for its exit, so Other has to take the focus before MODO
    // reads R.
    other->setFocus();
    EXPECT_EQ(order->value(0, "MODO").toString(), "R");
    order->post();
    order->moveTo(1);
    EXPECT_FALSE(ativo.checked());
    EXPECT_EQ(mode.value(), "R");
    EXPECT_EQ(modeChanges, 1);  // the user's change; the move kept the value
}

TEST_F(DataControlsTest, ALookupComboWritesTheChosenKeyAtOnce) {
    auto& empresa = bound<DBLookupComboBox>("DBLookupComboBox1", "EMPRESA");
    empresa.setListSource(companies);
    empresa.setKeyField("CODIGO");
    empresa.setListField("RAZAO");
    std::vector<std::string> events;
    empresa.onClick = [&](Component*) { events.push_back("click"); };
    empresa.onCloseUp = [&](Component*) { events.push_back("closeup"); };
    form->show();
    EXPECT_EQ(empresa.text(), "(02) Filial");
    // The typed text is looked up in RAZAO and the CODIGO of that row, 1, goes to EMPRESA with no
    // exit needed. A text outside the list is refused.
    empresa.userType("(01) Matriz");
    EXPECT_TRUE(order->isEditing());
    EXPECT_EQ(order->value(0, "EMPRESA").toInt(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "closeup"}));
    EXPECT_THROW(empresa.userType("(09) Nenhuma"), UserActionRefused);
}

TEST_F(DataControlsTest, CombosAndDateEditsPostOnExitOrOnTheDatasetsPost) {
    auto& mode = bound<DBComboBox>("cbModo", "MODO");
    mode.setStyle(ComboStyle::DropDownList);
    mode.setItems({"A", "M", "R"});
    auto& data = bound<DBDateEdit>("cxDBDateEdit1", "DATA");
    std::vector<std::string> events;
    mode.onChange = [&](Component*) { events.push_back("change"); };
    mode.onCloseUp = [&](Component*) { events.push_back("closeup"); };
    form->show();
    EXPECT_EQ(data.text(), "01/03/2024");
    mode.userType("M");
    EXPECT_EQ(events, (std::vector<std::string>{"change", "closeup"}));
    EXPECT_THROW(mode.userType("X"), UserActionRefused);
    data.userType("15/04/2024");  // the combo exits and posts on the way
    EXPECT_EQ(order->value(0, "MODO").toString(), "M");
    // February has no 31st, so the text fails to convert. The date typed before stays pending, and
    // the post below stores 15 April.
    EXPECT_THROW(data.userType("31/02/2024"), EConvertError);
    order->post();  // the post asks the date edit for its pending value
    EXPECT_EQ(order->stored(0, "DATA").toDateTime(), EncodeDate(2024, 4, 15));
}

TEST_F(DataControlsTest, ControlsForgetADatasetThatGoesAway) {
    // No owner is passed, so the unique_ptr alone holds the dataset and the test can destroy it
    // while the controls bound to it live on.
    auto data = std::make_unique<MemoryDataset>(nullptr, "Q_Temp", std::vector<FieldInfo>{{"A", "A"}});
    data->addRow({Variant("x")});
    auto& edit = create<DBEdit>(*form, form.get(), "edtA");
    auto& label = create<DBText>(*form, form.get(), "lblA");
    edit.setDataSource(data.get());
    edit.setDataField("A");
    label.setDataSource(data.get());
    label.setDataField("A");
    EXPECT_EQ(label.caption(), "x");
    data.reset();
    // The controls must drop their pointer when the dataset dies; a kept one would dangle the next
    // time they read their text.
    EXPECT_EQ(edit.dataSource(), nullptr);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(label.caption(), "");
}

}  // namespace
}  // namespace quelm::ui
