#pragma once
// Check boxes. Changing Checked (by code or by the user) runs OnClick, as on
// the platform. The data-aware box is checked when the field's text equals
// ValueChecked; the user's toggle puts the dataset into edit state and is
// written to the field (ValueChecked / ValueUnchecked) on exit or post.
#include "platform/ui/control.h"
#include "platform/ui/data_bound.h"

namespace quelm::ui {

class CheckBox : public Control {
public:
    explicit CheckBox(Component* owner, std::string name = {});
    bool isWindowed() const override { return true; }
    bool checked() const { return checked_; }
    // Runs OnClick when the state changes.
    void setChecked(bool v);
    // Focus, then toggle as a user does.
    void userClick(const std::string& part = {}) override;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "CheckBox"; }

protected:
    // The user's toggle; a descendant may refuse it (false).
    virtual bool toggleByUser();
    void keyPress(char32_t& key) override;  // Space toggles
    // Sets the state without OnClick.
    void assignChecked(bool v) { checked_ = v; }

private:
    bool checked_ = false;
};

class DBCheckBox : public DataBound<CheckBox> {
public:
    explicit DBCheckBox(Component* owner, std::string name = {});
    const std::string& valueChecked() const { return valueChecked_; }
    void setValueChecked(std::string v) { valueChecked_ = std::move(v); refreshFromField(); }
    const std::string& valueUnchecked() const { return valueUnchecked_; }
    void setValueUnchecked(std::string v) { valueUnchecked_ = std::move(v); refreshFromField(); }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v) { readOnly_ = v; }
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "DBCheckBox"; }

protected:
    bool toggleByUser() override;
    void refreshFromField() override;
    void commitToField() override;

private:
    std::string valueChecked_ = "True", valueUnchecked_ = "False";
    bool readOnly_ = false;
};

}  // namespace quelm::ui
