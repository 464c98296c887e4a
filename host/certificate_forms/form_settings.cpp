// Filling the host's certificate forms (TF_CertificadoInspecao,
// TF_CertificadoInspecaoAvulsa) by the names of their controls.
#include "host/certificate_forms/form_settings.h"

#include <functional>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/ui/property.h"
#include "quelm/certificate_form.h"
#include "quelm/standalone_certificate_form.h"

namespace quelm::host {
namespace {

using Setter = std::function<void(TF_CertificadoInspecao&, const std::string&)>;

// Ties a name to the conversion that stores its text in the form. These fields are plain members
// of the form, so they need this table to be reached by name.
struct WorkingField {
    const char* name;
    Setter set;
};

int wholeNumber(const std::string& value) { return static_cast<int>(StrToInt(Trim(value))); }

// The member is a template argument, so the lambda captures nothing: integerField<&F::Contador>()
// gives a setter that turns " 12 " into 12 and stores it in Contador. The conversion runs before
// the assignment, so text that does not fit leaves the field unchanged.
template <int TF_CertificadoInspecao::*field>
Setter integerField() {
    return [](TF_CertificadoInspecao& form, const std::string& value) { form.*field = wholeNumber(value); };
}
template <bool TF_CertificadoInspecao::*field>
Setter flagField() {
    return [](TF_CertificadoInspecao& form, const std::string& value) { form.*field = ui::propertyBool(value); };
}
template <double TF_CertificadoInspecao::*field>
Setter numberField() {
    return [](TF_CertificadoInspecao& form, const std::string& value) { form.*field = StrToFloat(Trim(value)); };
}
// Text is stored as given, spaces included, unlike the numbers, which are trimmed.
template <std::string TF_CertificadoInspecao::*field>
Setter textField() {
    return [](TF_CertificadoInspecao& form, const std::string& value) { form.*field = value; };
}

const std::vector<WorkingField>& workingFields() {
    using F = TF_CertificadoInspecao;
    // Built once, on first use. A new working field can be set by name only after it gets an entry
    // here, with the factory that matches its type.
    static const std::vector<WorkingField> fields = {
        {"DeslocamentoColuna", integerField<&F::DeslocamentoColuna>()},
        {"Diversos", flagField<&F::Diversos>()},
        {"DiversosVerificado", flagField<&F::DiversosVerificado>()},
        {"ConsignatarioAnterior", textField<&F::ConsignatarioAnterior>()},
        {"ConsignatarioAtual", textField<&F::ConsignatarioAtual>()},
        {"DestinoAnterior", textField<&F::DestinoAnterior>()},
        {"DestinoAtual", textField<&F::DestinoAtual>()},
        {"TotalQuantidadeRodape", numberField<&F::TotalQuantidadeRodape>()},
        {"TotalPesoRodape", numberField<&F::TotalPesoRodape>()},
        {"ConsignatarioPrimeiro", textField<&F::ConsignatarioPrimeiro>()},
        {"DestinoPrimeiro", textField<&F::DestinoPrimeiro>()},
        {"TotalQuantidade", numberField<&F::TotalQuantidade>()},
        {"TotalPeso", numberField<&F::TotalPeso>()},
        {"NumeroCertificado", integerField<&F::NumeroCertificado>()},
        {"Contador", integerField<&F::Contador>()},
        {"LayoutAlternativo", integerField<&F::LayoutAlternativo>()},
    };
    return fields;
}

TDateTime timeOfDay(const std::string& value) {
    const std::vector<std::string> parts = SplitString(Trim(value), ':');
    // Parts not given stay 0, so "7:05" becomes 7, 5, 0.
    int hms[3] = {0, 0, 0};
    bool valid = parts.size() == 2 || parts.size() == 3;
    for (size_t i = 0; valid && i < parts.size(); ++i) {
        const std::optional<int64_t> number = TryStrToInt(parts[i]);
        // The same limit of 59 applies to each part, so an hour such as 25 passes here and is
        // refused by IsValidTime below. An empty part, as in "12:", is not a number and ends the
        // loop.
        valid = number.has_value() && *number >= 0 && *number < 60;
        if (valid) hms[i] = static_cast<int>(*number);
    }
    if (!valid || !IsValidTime(hms[0], hms[1], hms[2], 0))
        throw EConvertError("'" + value + "' is not a valid time (hh:mm or hh:mm:ss)");
    return EncodeTime(hms[0], hms[1], hms[2]);
}

// Sets a control the user fills; false when the component is none of those.
bool setControl(Component& component, const std::string& value) {
    // Tested before CustomEdit because a data-aware memo is an edit as well, yet its text comes
    // from a dataset.
    if (dynamic_cast<ui::DBMemo*>(&component)) return false;
    if (auto* edit = dynamic_cast<ui::CustomEdit*>(&component)) {
        edit->setText(value);
    } else if (auto* box = dynamic_cast<ui::CheckBox*>(&component)) {
        box->setChecked(ui::propertyBool(value));
    } else if (auto* group = dynamic_cast<ui::RadioGroup*>(&component)) {
        const int index = wholeNumber(value);
        // -1 is allowed and means no item chosen; with three items, -1 to 2 pass and 3 is refused.
        if (index < -1 || index >= static_cast<int>(group->items().size()))
            throw EConvertError(component.name() + " has no item " + value);
        group->setItemIndex(index);
    } else if (auto* date = dynamic_cast<ui::DateEdit*>(&component)) {
        // Blank text clears the date.
        date->setDate(Trim(value).empty() ? std::nullopt : std::optional<TDateTime>(StrToDate(Trim(value))));
    } else if (auto* time = dynamic_cast<ui::TimeEdit*>(&component)) {
        // Blank text sets the time to 0, which is midnight; timeOfDay() would refuse it.
        time->setTime(Trim(value).empty() ? 0 : timeOfDay(value));
    } else {
        return false;
    }
    return true;
}

// The order grid: exactly the rows of Q_Pedidos whose SEQUENCIAL_PEDIDO
// are listed (comma separated, none for an empty list) are selected, in the
// list's order; Q_Pedidos is left on its first row.
void selectOrderRows(TF_CertificadoInspecao& form, const std::string& list) {
    // The numbers are resolved to rows before the grid is touched, so a bad or unknown number
    // raises with the old selection intact. With records 10, 20, 30, the list "30,10" gives rows 2
    // and 0.
    std::vector<int> rows;
    // A blank list skips the split, since an empty part would be refused as not a number.
    for (const std::string& part : Trim(list).empty() ? std::vector<std::string>() : SplitString(list, ',')) {
        const std::optional<int64_t> order = TryStrToInt(Trim(part));
        if (!order) throw EConvertError("DBGrid2 takes order numbers, not \"" + part + "\"");
        if (!form.Q_Pedidos.locate("SEQUENCIAL_PEDIDO", Variant(*order)))
            throw Exception("DBGrid2 shows no order " + std::to_string(*order));
        rows.push_back(form.Q_Pedidos.recNo() - 1);
    }
    form.DBGrid2.clearSelection();
    // A number listed twice is selected once, at its first place.
    for (int row : rows)
        if (!form.DBGrid2.rowSelected(row)) form.DBGrid2.selectRow(row, true);
    form.Q_Pedidos.first();
}

// An unknown name and a component that cannot be filled give different messages; the second
// follows from setControl() returning false.
void setComponent(ui::Form& form, const std::string& formClass, const std::string& name, const std::string& value) {
    Component* component = form.findComponent(name);
    if (!component) throw Exception("the form " + formClass + " has no control or working field named \"" + name + "\"");
    if (!setControl(*component, value))
        throw Exception(component->name() + " of the form " + formClass + " is not a value to fill in");
}

}  // namespace

// Working fields are tried first, then the grid, then the controls. DBGrid2 needs its own step
// because setControl() does not handle grids and would report it as not fillable.
void setFormValue(TF_CertificadoInspecao& form, const std::string& name, const std::string& value) {
    for (const WorkingField& field : workingFields()) {
        if (SameText(field.name, name)) {
            field.set(form, value);
            return;
        }
    }
    if (SameText(name, form.DBGrid2.name())) {
        selectOrderRows(form, value);
        return;
    }
    setComponent(form, "TF_CertificadoInspecao", name, value);
}

// This form has no working field table or order grid here, so only its controls can be set.
void setFormValue(TF_CertificadoInspecaoAvulsa& form, const std::string& name, const std::string& value) {
    setComponent(form, "TF_CertificadoInspecaoAvulsa", name, value);
}

}  // namespace quelm::host
