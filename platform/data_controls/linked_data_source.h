#pragma once
// LinkedDataSource: the one bridge between a dataset and the data-aware
// controls. It is a db::DataSource (detail queries and other sources follow
// it as usual) and, at once, the controls' binding seam (ui::DatasetLink)
// over the same dataset: controls show its fields, put it in edit state,
// write typed text into its fields and post, cancel or delete through it;
// the dataset's notices reach the controls.
//
// Any row can be read at any time (a grid cell, a summary, a print): the
// dataset shows the row's values without moving and without leaving its
// state, so a row being edited or inserted keeps its edit, no scroll event
// runs and no control is told. The row being edited reads its typed
// values, every other row what it holds. While the dataset is inserting,
// the new row is shown as the last row.
//
// Moving to another row (a click in a grid) posts the row being edited
// first, as the dataset does before it scrolls, and then lands on the row
// that was clicked even when the post moved rows about; a post that is
// refused raises, and the dataset stays in edit on the same row.
//
// Read-only mode: the controls follow the rows and may move the current
// row, but cannot change a value: canModify() is false, every field reads
// as read-only, edit, append, writing a field and delete raise
// quelm::Exception ("<dataset>: os dados são somente leitura"), post and
// cancel do nothing. A row's bookmark is then its 1-based position as text,
// which holds while no row comes or goes (nothing can, through the link).
//
// The layer also registers, for the script driver's "print" command, a
// printer of any dataset of the dataset layer (or of a data source's).
#include <string>
#include <vector>

#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_link.h"

namespace quelm::data_controls {

class LinkedDataSource : public db::DataSource, public ui::DatasetLink {
public:
    explicit LinkedDataSource(Component* owner = nullptr, std::string name = {});
    ~LinkedDataSource() override;

    // The read-only mode (off from creation).
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool value) { readOnly_ = value; }

    // ---- ui::DatasetLink -------------------------------------------------
    std::string linkName() const override;
    bool isActive() const override;
    bool canModify() const override;
    bool isEditing() const override;
    bool isInserting() const override;
    std::vector<ui::FieldInfo> fields() const override;
    // Asked of the dataset itself, without describing every field.
    bool hasField(const std::string& name) const override;
    int recordCount() const override;
    int recNo() const override;
    // Raises quelm::Exception when there is no such row.
    void moveTo(int row) override;
    ui::Bookmark bookmarkAt(int row) const override;
    bool gotoBookmark(const ui::Bookmark& bookmark) override;
    std::string displayText(int row, const std::string& field) const override;
    std::string editText(const std::string& field) const override;
    Variant value(int row, const std::string& field) const override;
    void edit() override;
    void append() override;
    void setFieldText(const std::string& field, const std::string& text) override;
    void setFieldValue(const std::string& field, const Variant& value) override;
    void post() override;
    void cancel() override;
    void deleteRecord() override;

private:
    // Passes the dataset's notices on to the controls.
    class Forwarder : public db::DataObserver {
    public:
        explicit Forwarder(LinkedDataSource& owner) : owner_(owner) {}
        void activeChanged() override;
        void dataChanged() override;
        void scrolled() override;
        void recordChanged(db::Field* field) override;
        void stateChanged() override;
        void updateData() override;

    private:
        LinkedDataSource& owner_;
    };

    db::Dataset& requireDataset() const;
    // The dataset, for a change the controls ask for; raises in read-only mode.
    db::Dataset& datasetToChange() const;
    // Runs read with the dataset's fields reading row (0-based).
    template <class Read>
    auto readRow(int row, Read read) const -> decltype(read());
    bool isCurrentRow(int row) const;

    Forwarder forwarder_{*this};
    mutable std::vector<db::Bookmark> bookmarks_;  // the rows named by ui bookmarks ("1", "2" ...)
    bool readOnly_ = false;
};

// The dataset behind a control's link when the link is a LinkedDataSource
// (nullptr otherwise).
db::Dataset* DatasetOf(const ui::DatasetLink* link);

}  // namespace quelm::data_controls
