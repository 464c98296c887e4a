#pragma once
// The binding seam between data-aware controls and a dataset.
//
// DatasetLink is what a data-aware control (data edit, memo, check box,
// lookup combo, grids) sees of a dataset: its state, its fields, its rows and
// current row, the display and edit texts of values, and the few changes a
// control makes (enter edit state, write typed text to a field, append,
// post, cancel, delete). The dataset layer provides an adapter; tests use
// small in-memory fakes. Controls observe a link through DataObserver.
//
// Rows are 0-based positions in the dataset's current order.
//
// An implementation tells its observers: notifyUpdateRecord before it posts
// (also the post a scroll does implicitly), so typed text reaches the record;
// notifyDataChanged after the current row, the rows or a value changed
// (notifyFieldChanged when one field of the current row was written);
// notifyStateChanged after it opened, closed or changed state.
#include <string>
#include <vector>

#include "platform/core/variant.h"

namespace quelm::ui {

// An opaque position of a row that stays valid while the row exists.
using Bookmark = std::string;

enum class FieldKind { Text, Integer, Float, Currency, Date, DateTime, Time, Boolean, Memo, Blob };

struct FieldInfo {
    std::string name;
    std::string displayLabel;  // the default column title
    FieldKind kind = FieldKind::Text;
    int displayWidth = 10;     // characters
    bool visible = true;
    bool readOnly = false;
};

class DataObserver {
public:
    virtual ~DataObserver() = default;
    // Rows, values or the current row changed: show them again.
    virtual void dataChanged() {}
    // One field of the current row was written (field: its name): by
    // default the same as dataChanged. A control holding typed text for
    // another field keeps it.
    virtual void fieldChanged(const std::string& field) { dataChanged(); }
    // The state changed (opened, closed, edit, insert, browse).
    virtual void stateChanged() {}
    // The dataset is about to post or leave the row: write any typed text
    // into the record now. May raise (a conversion error refuses the post).
    virtual void updateRecord() {}
    // The link is being destroyed: forget it.
    virtual void linkDestroyed() {}
};

class DatasetLink {
public:
    DatasetLink() = default;
    DatasetLink(const DatasetLink&) = delete;
    DatasetLink& operator=(const DatasetLink&) = delete;
    // Tells every observer that the link is gone.
    virtual ~DatasetLink();

    // Name for messages (the dataset's name).
    virtual std::string linkName() const = 0;
    virtual bool isActive() const = 0;
    // The dataset may be edited at all (open, not read-only).
    virtual bool canModify() const = 0;
    // In edit or insert state.
    virtual bool isEditing() const = 0;
    virtual bool isInserting() const = 0;

    virtual std::vector<FieldInfo> fields() const = 0;
    // A field of that name (case-insensitive) is among fields().
    virtual bool hasField(const std::string& name) const;

    virtual int recordCount() const = 0;
    // The current row; -1 when the dataset is empty or closed.
    virtual int recNo() const = 0;
    // Makes row the current row (the dataset may post a pending edit first,
    // which may raise).
    virtual void moveTo(int row) = 0;
    // The bookmark of a row; bookmark() is the current row's.
    virtual Bookmark bookmarkAt(int row) const = 0;
    Bookmark bookmark() const { return recNo() < 0 ? Bookmark() : bookmarkAt(recNo()); }
    // Goes to the bookmarked row; false when it no longer exists.
    virtual bool gotoBookmark(const Bookmark& bookmark) = 0;

    // The text shown for a value (display format applied); "" for Null.
    virtual std::string displayText(int row, const std::string& field) const = 0;
    // The text of the current row's value for editing (no display format).
    virtual std::string editText(const std::string& field) const = 0;
    // The value (Null when null).
    virtual Variant value(int row, const std::string& field) const = 0;

    // Enters edit state on the current row (an inserted row stays in insert).
    // May raise (a silent abort from a before-edit rule refuses it).
    virtual void edit() = 0;
    // Appends a new row and enters insert state.
    virtual void append() = 0;
    // Writes typed text into a field of the current row (the field converts
    // it; EConvertError when it cannot).
    virtual void setFieldText(const std::string& field, const std::string& text) = 0;
    // Writes a value into a field of the current row.
    virtual void setFieldValue(const std::string& field, const Variant& value) = 0;
    virtual void post() = 0;
    virtual void cancel() = 0;
    virtual void deleteRecord() = 0;

    // Observers are not owned; an observer detaches itself before it dies.
    void attach(DataObserver& observer);
    void detach(DataObserver& observer);

protected:
    // For implementations: tell the observers.
    void notifyDataChanged();
    void notifyFieldChanged(const std::string& field);
    void notifyStateChanged();
    // Asks every observer to write its typed text; exceptions propagate.
    void notifyUpdateRecord();

private:
    std::vector<DataObserver*> observers_;
};

}  // namespace quelm::ui
