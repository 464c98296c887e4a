#pragma once
// A dataset shown to data-aware controls (the order grid and the order's
// observation memo of the certificate form) through the controls' data link,
// read only: the controls follow the dataset's rows and current row, and may
// move the current row; they cannot change a value.
//
// Bookmarks are the rows' 1-based positions as text: valid while no row is
// inserted or deleted, which holds for the read-only order list.
#include <string>

#include "platform/db/data_source.h"
#include "platform/ui/data_link.h"

namespace quelm::host {

class DatasetView : public ui::DatasetLink, private db::DataObserver {
public:
    // Shows the dataset of source (which must outlive the view).
    explicit DatasetView(db::DataSource& source);
    ~DatasetView() override;

    std::string linkName() const override;
    bool isActive() const override;
    bool canModify() const override { return false; }
    bool isEditing() const override { return false; }
    bool isInserting() const override { return false; }

    std::vector<ui::FieldInfo> fields() const override;
    int recordCount() const override;
    int recNo() const override;
    void moveTo(int row) override;
    ui::Bookmark bookmarkAt(int row) const override;
    bool gotoBookmark(const ui::Bookmark& bookmark) override;

    std::string displayText(int row, const std::string& field) const override;
    std::string editText(const std::string& field) const override;
    Variant value(int row, const std::string& field) const override;

    // Changes are refused: quelm::Exception naming the dataset.
    void edit() override;
    void append() override;
    void setFieldText(const std::string& field, const std::string& text) override;
    void setFieldValue(const std::string& field, const Variant& value) override;
    void post() override {}
    void cancel() override {}
    void deleteRecord() override;

private:
    void activeChanged() override { notifyStateChanged(); notifyDataChanged(); }
    void dataChanged() override { notifyDataChanged(); }
    void scrolled() override { notifyDataChanged(); }
    void recordChanged(db::Field*) override { notifyDataChanged(); }
    void stateChanged() override { notifyStateChanged(); }

    db::Dataset& rows() const;
    // Reads a field of another row: the current row moves there and back
    // with the controls' notices held.
    template <class Read>
    auto atRow(int row, Read read) const;
    [[noreturn]] void refuseChange() const;
};

}  // namespace quelm::host
