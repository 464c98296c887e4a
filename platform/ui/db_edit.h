#pragma once
// Data-aware edit boxes. While focused the box holds the field's edit text
// and whatever the user typed; otherwise it shows the field's display text.
// Typing puts the dataset into edit state first (a dataset that cannot be
// edited refuses the key with a beep); the typed text is written to the
// field on exit, on the dataset's record update (post) or by updateRecord.
// Esc gives the field's text back.
#include "platform/ui/data_bound.h"
#include "platform/ui/edit.h"
#include "platform/ui/memo.h"

namespace quelm::ui {

template <class EditBase>
class DataAwareEdit : public DataBound<EditBase> {
public:
    using DataBound<EditBase>::DataBound;

    std::string displayText() const override {
        if (this->focused() || this->link_.modified()) return this->text();
        return this->link_.displayText();
    }

protected:
    void refreshFromField() override {
        if (this->link_.modified()) return;
        refreshing_ = true;
        try {
            this->assignText(this->focused() ? this->link_.editText() : this->link_.displayText());
        } catch (...) {
            refreshing_ = false;
            throw;
        }
        refreshing_ = false;
        this->setModified(false);
    }
    void commitToField() override { this->link_.writeText(this->text()); }
    bool beforeUserEdit() override { return !this->readOnly() && this->link_.edit(); }
    void changed() override {
        if (!refreshing_) this->link_.setModified();
        EditBase::changed();
    }
    void focusChanged(bool focused) override {
        EditBase::focusChanged(focused);
        refreshFromField();
    }
    bool doExit() override {
        try {
            this->link_.updateRecord();
        } catch (...) {
            this->selectAll();
            throw;
        }
        return EditBase::doExit();
    }
    void keyPress(char32_t& key) override {
        if (key == 27 && this->link_.modified()) {  // Esc: give the field's text back
            this->link_.dataChanged();
            this->selectAll();
            key = 0;
            return;
        }
        EditBase::keyPress(key);
    }

private:
    bool refreshing_ = false;
};

class DBEdit : public DataAwareEdit<CustomEdit> {
public:
    using DataAwareEdit<CustomEdit>::DataAwareEdit;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "DBEdit"; }
};

class DBMemo : public DataAwareEdit<Memo> {
public:
    using DataAwareEdit<Memo>::DataAwareEdit;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "DBMemo"; }
};

// Property rows shared by data-aware controls: DataField and DataSource.
template <class T>
std::vector<Property> dataProperties() {
    return {
        property<T>("DataField", &T::dataField, &T::setDataField),
        Property{"DataSource",
                 [](const Component& c) {
                     const auto* source = static_cast<const T&>(c).dataSource();
                     return source ? source->linkName() : std::string();
                 },
                 {}},
    };
}

}  // namespace quelm::ui
