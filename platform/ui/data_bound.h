#pragma once
// DataBound<Base>: a control of kind Base bound to one field of a dataset
// through a FieldLink. The control shows the field (refreshFromField), keeps
// the user's change pending and writes it (commitToField) when the dataset
// updates the record or when the control loses the focus: a failed write
// keeps the focus and propagates, before the control's exit handler runs.
#include <string>

#include "platform/ui/field_link.h"

namespace quelm::ui {

template <class Base>
class DataBound : public Base {
public:
    using Base::Base;

    DatasetLink* dataSource() const { return link_.dataSource(); }
    void setDataSource(DatasetLink* source) { link_.setDataSource(source); }
    const std::string& dataField() const { return link_.dataField(); }
    void setDataField(std::string field) { link_.setDataField(std::move(field)); }
    FieldLink& fieldLink() { return link_; }
    const FieldLink& fieldLink() const { return link_; }
    // Writes the pending change into the field now (UpdateRecord).
    void updateRecord() { link_.updateRecord(); }

protected:
    // Shows the field of the current row.
    virtual void refreshFromField() = 0;
    // Writes the control's pending value through the link.
    virtual void commitToField() = 0;

    bool doExit() override {
        link_.updateRecord();
        return Base::doExit();
    }

    FieldLink link_{[this] { refreshFromField(); }, [this] { commitToField(); }};
};

}  // namespace quelm::ui
