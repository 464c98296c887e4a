#pragma once
// Lookup combo boxes: a choice among the rows of a list dataset, shown by
// ListField and identified by KeyField. The data-aware box also writes the
// chosen key into its field at once (the dataset enters edit state first).
// A user's choice runs OnClick, then OnCloseUp.
#include <string>

#include "platform/core/variant.h"
#include "platform/ui/control.h"
#include "platform/ui/data_bound.h"

namespace quelm::ui {

class LookupComboBox : public Control, public DataObserver {
public:
    explicit LookupComboBox(Component* owner, std::string name = {});
    ~LookupComboBox() override;
    bool isWindowed() const override { return true; }

    DatasetLink* listSource() const { return listSource_; }
    void setListSource(DatasetLink* source);
    const std::string& keyField() const { return keyField_; }
    void setKeyField(std::string f) { keyField_ = std::move(f); showKey(); }
    const std::string& listField() const { return listField_; }
    void setListField(std::string f) { listField_ = std::move(f); showKey(); }
    const Variant& keyValue() const { return keyValue_; }
    // Selects the row with that key (code: no events).
    void setKeyValue(const Variant& key);
    // The list text of the chosen row ("" when none).
    const std::string& text() const { return text_; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v) { readOnly_ = v; }

    NotifyEvent onCloseUp, onDropDown;

    // The user chooses the row whose list text is text (case-insensitive).
    void userType(const std::string& text) override;
    void userClick(const std::string& part = {}) override;

    void dataChanged() override { showKey(); }
    void linkDestroyed() override;

    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "LookupComboBox"; }

protected:
    // The user chose key; false refuses (the data-aware box cannot edit).
    virtual bool chooseByUser(const Variant& key);
    void showKey();

private:
    DatasetLink* listSource_ = nullptr;
    std::string keyField_, listField_, text_;
    Variant keyValue_ = Variant::null();
    bool readOnly_ = false;
};

class DBLookupComboBox : public DataBound<LookupComboBox> {
public:
    using DataBound<LookupComboBox>::DataBound;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "DBLookupComboBox"; }

protected:
    bool chooseByUser(const Variant& key) override;
    void refreshFromField() override { setKeyValue(link_.value()); }
    void commitToField() override { link_.writeValue(keyValue()); }
};

// Values compare as numbers when both are numeric, else as texts; Null equals only Null.
bool sameValue(const Variant& a, const Variant& b);

}  // namespace quelm::ui
