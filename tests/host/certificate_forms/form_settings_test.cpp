// Filling the certificate forms by name, as the print command does.
#include <gtest/gtest.h>

#include "host/certificate_forms/form_settings.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "quelm/certificate_form.h"
#include "quelm/standalone_certificate_form.h"
#include "support/certificate_fixture.h"

namespace quelm::host {
namespace {

// Checks setFormValue, which finds a control or working field by name and converts the text to
// what that member holds. Failures come in two kinds that the tests keep apart: EConvertError when
// the text doesn't fit the member, and another Exception naming the culprit when the name or order
// is refused. Each test gets its own form, so values set in one are not seen by another.
class FormSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        testing_fixture::certificateDatabase();
        form_ = ui::makeForm<TF_CertificadoInspecao>();
    }
    ui::FormPtr<TF_CertificadoInspecao> form_;
};

TEST_F(FormSettingsTest, ControlsTakeWhatTheUserTypes) {
    setFormValue(*form_, "edit_consignatario", "Mercado Sol");
    // Names match whatever their case, so EDOBSGERAL reaches edObsGeral. This control also turns
    // its text to capitals, accented letters included, while edit_consignatario keeps it as typed.
    setFormValue(*form_, "EDOBSGERAL", "frágil");
    setFormValue(*form_, "Memo1", "linha 1\r\nlinha 2");
    // The leading zero must survive: the control holds text, not a number.
    setFormValue(*form_, "edVias", "03");
    setFormValue(*form_, "CheckBox1", "0");
    setFormValue(*form_, "CheckBox2", "True");
    setFormValue(*form_, "AdrockRadioGroup1", "0");
    // Dates are read day first, so this is 15 March 2026.
    setFormValue(*form_, "edit_data_emissao", "15/03/2026");
    setFormValue(*form_, "AdrockDateTimeEdit3", "14:30");
    EXPECT_EQ(form_->edit_consignatario.text(), "Mercado Sol");
    EXPECT_EQ(form_->edObsGeral.text(), "FRÁGIL");
    EXPECT_EQ(form_->Memo1.lines(), (std::vector<std::string>{"linha 1", "linha 2"}));
    EXPECT_EQ(form_->edVias.text(), "03");
    EXPECT_FALSE(form_->CheckBox1.checked());
    EXPECT_TRUE(form_->CheckBox2.checked());
    EXPECT_EQ(form_->AdrockRadioGroup1.itemIndex(), 0);
    EXPECT_EQ(form_->edit_data_emissao.date(), EncodeDate(2026, 3, 15));
    EXPECT_DOUBLE_EQ(form_->AdrockDateTimeEdit3.time(), EncodeTime(14, 30, 0));
    // Empty text is a valid date entry: it clears the control and is not a conversion error.
    setFormValue(*form_, "edit_data_emissao", "");
    EXPECT_FALSE(form_->edit_data_emissao.date().has_value());
}

TEST_F(FormSettingsTest, WorkingFieldsTakeTheirValues) {
    setFormValue(*form_, "DeslocamentoColuna", "-5");
    setFormValue(*form_, "Contador", "3");
    setFormValue(*form_, "NumeroCertificado", "120");
    setFormValue(*form_, "LayoutAlternativo", "1");
    setFormValue(*form_, "diversos", "1");
    setFormValue(*form_, "ConsignatarioAnterior", "CASA DE CARNES LUA");
    // The decimal separator is a comma, so this reads as 1234.5.
    setFormValue(*form_, "TotalPesoRodape", "1234,5");
    EXPECT_EQ(form_->DeslocamentoColuna, -5);
    EXPECT_EQ(form_->Contador, 3);
    EXPECT_EQ(form_->NumeroCertificado, 120);
    EXPECT_EQ(form_->LayoutAlternativo, 1);
    EXPECT_TRUE(form_->Diversos);
    EXPECT_EQ(form_->ConsignatarioAnterior, "CASA DE CARNES LUA");
    EXPECT_DOUBLE_EQ(form_->TotalPesoRodape, 1234.5);
}

// The order grid takes order numbers: exactly those rows, in the order
// given; an empty list selects none; an order the grid does not show is
// refused by its number and the selection stays as it was.
TEST_F(FormSettingsTest, TheOrderGridSelectsTheOrdersGiven) {
    form_->Q_Pedidos.paramByName("SEQUENCIAL_ROMANEIO").setValue(Variant(700));
    form_->Q_Pedidos.open();  // 801, 802, 803
    // Turns the marked rows into order numbers by moving the query to each bookmark in turn. The
    // order of selection is kept, and the query is left on the last row visited.
    auto chosen = [this] {
        std::vector<std::string> orders;
        for (const ui::Bookmark& row : form_->DBGrid2.selectedRows()) {
            form_->DBGrid2.dataSource()->gotoBookmark(row);
            orders.push_back(form_->Q_Pedidos.fieldByName("SEQUENCIAL_PEDIDO").asString());
        }
        return orders;
    };
    // Marks 801 beforehand. It must be gone after the next call, which shows that a list replaces
    // the selection and doesn't add to it.
    form_->DBGrid2.selectRow(0, true);
    setFormValue(*form_, "DBGrid2", "803, 802");
    EXPECT_EQ(chosen(), (std::vector<std::string>{"803", "802"}));
    // An order given twice is selected once.
    setFormValue(*form_, "dbgrid2", "802,802");
    EXPECT_EQ(chosen(), (std::vector<std::string>{"802"}));
    // 801 is a valid order and comes first, so the whole list has to be checked before any row is
    // marked; otherwise the selection of 802 would be lost.
    try {
        setFormValue(*form_, "DBGrid2", "801,9999");
        ADD_FAILURE() << "an unknown order was selected";
    } catch (const EConvertError&) {
        ADD_FAILURE() << "conversion error instead of a refusal";
    } catch (const Exception& error) {
        EXPECT_NE(error.message().find("9999"), std::string::npos) << error.message();
    }
    EXPECT_EQ(chosen(), (std::vector<std::string>{"802"}));
    // Text that is no number is a conversion error, unlike a well-formed number that the grid
    // doesn't show.
    EXPECT_THROW(setFormValue(*form_, "DBGrid2", "80x"), EConvertError);
    setFormValue(*form_, "DBGrid2", "");
    EXPECT_EQ(form_->DBGrid2.selectedCount(), 0);
}

TEST_F(FormSettingsTest, RefusesWhatIsNotAValueToFillIn) {
    // One name that doesn't exist, then a dataset, a report and a database memo, which exist on
    // the form but can't be filled in.
    const std::pair<const char*, const char*> refused[] = {
        {"edNaoExiste", "x"}, {"Q_Relatorio", "x"}, {"RDprint1", "x"}, {"DBMemo1", "x"},
    };
    for (const auto& [name, value] : refused) {
        // EConvertError is also an Exception, so its handler must stand first; in the other order
        // a wrong error type would pass as a refusal.
        try {
            setFormValue(*form_, name, value);
            ADD_FAILURE() << name << " was set";
        } catch (const EConvertError&) {
            ADD_FAILURE() << name << ": conversion error instead of a refusal";
        } catch (const Exception& error) {
            EXPECT_NE(error.message().find(name), std::string::npos) << error.message();
        }
    }
    // These names are all accepted and only the values fail, among them a radio item beyond the
    // last, a day that February lacks and an hour past 23.
    const std::pair<const char*, const char*> misfit[] = {
        {"Contador", "dois"}, {"CheckBox1", "talvez"}, {"AdrockRadioGroup1", "3"},
        {"edit_data_emissao", "31/02/2026"}, {"AdrockDateTimeEdit3", "25:00"}, {"TotalPeso", "x"},
    };
    for (const auto& [name, value] : misfit) EXPECT_THROW(setFormValue(*form_, name, value), EConvertError) << name;
    // A failed conversion leaves the member as it was: 0 and item 1 are the values of the
    // untouched form.
    EXPECT_EQ(form_->Contador, 0);
    EXPECT_EQ(form_->AdrockRadioGroup1.itemIndex(), 1);
}

TEST_F(FormSettingsTest, StandaloneFormHasOnlyItsControls) {
    auto standalone = ui::makeForm<TF_CertificadoInspecaoAvulsa>();
    setFormValue(*standalone, "Edit2", "casa de carnes lua");
    setFormValue(*standalone, "Memo1", "observação");
    EXPECT_EQ(standalone->Edit2.text(), "CASA DE CARNES LUA");
    EXPECT_EQ(standalone->Memo1.text(), "observação");
    // Contador is a working field of the other form only. The dataset on the next line does belong
    // to this form, but it is refused all the same.
    EXPECT_THROW(setFormValue(*standalone, "Contador", "2"), Exception);
    EXPECT_THROW(setFormValue(*standalone, "Q_Certificado_Avulsa", "2"), Exception);
}

}  // namespace
}  // namespace quelm::host
