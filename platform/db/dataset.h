#pragma once
// Dataset: rows with a current row, fields, states and events; the common
// ground of queries and in-memory datasets.
//
// States: inactive (closed), browse, edit, insert. Operations follow the
// platform's rules:
//  - open/close; every before-event may raise the silent abort (Abort()), which
//    refuses the operation, leaves the dataset as it was and reaches the
//    caller (the application object keeps it silent);
//  - navigation (first, next, prior, last, moveBy, recNo, locate, bookmarks)
//    first posts the row being edited when a field was written, cancels it
//    otherwise; after next past the last row the current row stays the last
//    one and eof() is true;
//  - edit, insert, append, post, cancel, deleteRecord; post outside edit or
//    insert does nothing; a failing post keeps the edit state and the typed
//    values;
//  - with cached updates, posts and deletes are kept in the dataset until
//    applyUpdates writes them; without, each post or delete is written at once
//    (inside the connection's transaction when one is open, committed by
//    itself otherwise);
//  - a change that leaves every value of the row as stored (fields written
//    with the values they held, or changed and changed back) has nothing to
//    write: a post without cached updates writes nothing, and applyUpdates
//    skips such a cached row (which counts as posted and pending until
//    commitUpdates all the same). So saving what was not changed reaches no
//    database statement: it takes no write lock and cannot be refused for
//    one (another session writing, a read-only database).
// Events are reassignable slots; each receives the dataset.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/variant.h"
#include "platform/db/field.h"
#include "platform/db/field_type.h"
#include "platform/db/row_store.h"

namespace quelm::db {

class DataSource;

// Filter is the state only while the filter test of a row runs.
enum class DatasetState { Inactive, Browse, Edit, Insert, Filter };
const char* DatasetStateName(DatasetState state);

// What a cached row holds for the database.
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
// The statement a cached change needs.
enum class UpdateKind { Modify, Insert, Delete };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;  // text values match when they begin with the key
};

// A remembered row. A default Bookmark refers to no row.
class Bookmark {
public:
    Bookmark() = default;
    bool empty() const { return id_ == 0; }
    bool operator==(const Bookmark&) const = default;

private:
    friend class Dataset;
    explicit Bookmark(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

// One row change as it is written to the database: its kind and the new and
// stored values of every field (typed as the fields are).
class RowChange {
public:
    UpdateKind kind() const { return kind_; }
    const Dataset& dataset() const { return *dataset_; }
    // The field of that name, or nullptr.
    const Field* findField(const std::string& name) const;
    // New value of a field (for a delete: the stored value).
    Variant newValue(const Field& field) const;
    // Stored value of a field (Null for an insert).
    Variant oldValue(const Field& field) const;

private:
    friend class Dataset;
    RowChange(const Dataset& dataset, UpdateKind kind, const Variant* newValues, const Variant* oldValues)
        : dataset_(&dataset), kind_(kind), newValues_(newValues), oldValues_(oldValues) {}
    Variant valueOf(const Variant* values, const Field& field) const;
    const Dataset* dataset_;
    UpdateKind kind_;
    const Variant* newValues_;
    const Variant* oldValues_;
};

class Dataset : public Component {
public:
    explicit Dataset(Component* owner = nullptr, std::string name = {});
    ~Dataset() override;

    // ---- Opening ---------------------------------------------------------
    // Opens (no-op when open): before-open, fetch, browse state on the first
    // row, after-open, after-scroll. Errors leave the dataset closed.
    void open();
    // Closes (no-op when closed): before-close; a row being edited is
    // dropped and pending cached updates are discarded; after-close.
    void close();
    bool active() const { return state_ != DatasetState::Inactive; }
    void setActive(bool value) { value ? open() : close(); }
    DatasetState state() const { return state_; }
    // True while a row is being edited or inserted (edit or insert state).
    bool isEditing() const { return state_ == DatasetState::Edit || state_ == DatasetState::Insert; }
    // True when the row being edited or inserted has a written field.
    bool modified() const { return modified_; }

    // ---- Fields ----------------------------------------------------------
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    // Field by index; EDatabaseError "List index out of bounds" when none.
    Field& field(int index) const;
    // Field by name, case-insensitive; EDatabaseError "<ds>: Field 'X' not
    // found" when none.
    Field& fieldByName(const std::string& name) const;
    Field* findField(const std::string& name) const;
    std::vector<std::string> fieldNames() const;
    // Defines a persistent field (dataset closed): it keeps its properties
    // across close and open. A dataset with persistent fields shows only
    // those; a query binds them to the result columns by name (type Unknown
    // takes the column's type). Owned by the dataset.
    Field& addField(const std::string& name, FieldType type = FieldType::Unknown, int size = 0);
    // Removes the persistent fields (dataset closed).
    void clearFields();

    // ---- Navigation ------------------------------------------------------
    void first();
    void last();
    void next();
    void prior();
    // Moves by distance rows; returns how many rows it moved (signed).
    int moveBy(int distance);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    // No row (a row being inserted counts as one).
    bool isEmpty() const;
    // Rows visible (filtered out and cached deletions excluded).
    int recordCount() const;
    // 1-based position of the current row, 0 when there is none.
    int recNo() const;
    // Moves to the 1-based position (clipped to the rows).
    void setRecNo(int recNo);

    // The current row (an empty Bookmark when there is none); while
    // readRecord runs, the row being read.
    Bookmark bookmark() const;
    // True when the row still exists and is visible.
    bool bookmarkValid(const Bookmark& bookmark) const;
    // Makes the row current; EDatabaseError "Record not found" when the
    // bookmark is no longer valid.
    void gotoBookmark(const Bookmark& bookmark);

    // Finds the first row whose fields (names separated by ";") equal the
    // values (one value, or an array Variant / vector for several fields) and
    // makes it current; false (and no move) when none matches.
    bool locate(const std::string& keyFields, const Variant& keyValues, LocateOptions options = {});
    bool locate(const std::string& keyFields, const std::vector<Variant>& keyValues,
                LocateOptions options = {});

    // ---- Reading any row -------------------------------------------------
    // Runs read with the fields reading the row at the 1-based position
    // recNo, as a grid reads the rows it shows: nothing moves, the state,
    // the current row and a row being edited or inserted (with its typed
    // values) stay as they are, no event runs and no control is told. The
    // current row of the edit state reads its edited values; any other row
    // reads what it holds (its posted, cached values). While read runs,
    // bookmark() and updateStatus() are the row's, oldValue() its stored
    // value, and writing a field raises EDatabaseError. Reads nest.
    // EDatabaseError "Record not found" when recNo names no visible row.
    template <class Read>
    auto readRecord(int recNo, Read&& read) const -> decltype(read()) {
        const RecordReading reading(*this, recNo);
        return read();
    }

    // ---- Client-side filter ---------------------------------------------
    // The row test used while filtered; it reads the fields of the row being
    // tested.
    void setFilter(std::function<bool(Dataset&)> accept);
    void setFiltered(bool value);
    bool filtered() const { return filtered_; }

    // ---- Editing ---------------------------------------------------------
    // Puts the current row in edit state (insert when the dataset is empty).
    void edit();
    // A new row before the current one / after the last one, in insert state.
    void insert();
    void append();
    // Stores the row being edited or inserted; nothing when not editing.
    // A 0 in a field whose 0 means none (Field::zeroMeansNone) becomes Null
    // before the before-post event and again after it.
    void post();
    // Drops the row's edit (or the row being inserted).
    void cancel();
    // Deletes the current row (cancels a row being inserted); EDatabaseError
    // "Cannot perform this operation on an empty dataset" when there is none.
    void deleteRecord();
    // Posts when the row was changed, cancels otherwise.
    void checkBrowseMode();
    // Asks attached controls to write their pending text into the fields.
    void updateRecord();
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool value) { readOnly_ = value; }
    bool canModify() const { return active() && !readOnly_; }

    // Sets a value of the current row as if it had been read: a computed
    // value shown with the row that nothing writes. The row's state, update
    // status and cached changes stay as they are (a changed row keeps it as
    // its stored value too); a row being edited or inserted shows it at once.
    // EDatabaseError when there is no current row.
    void refreshValue(Field& field, const Variant& value);

    // ---- Cached updates ----------------------------------------------------
    bool cachedUpdates() const { return cachedUpdates_; }
    // Turning it off discards pending changes.
    void setCachedUpdates(bool value);
    bool updatesPending() const;
    UpdateStatus updateStatus() const;
    // Writes the pending changes in the order they were made (a row being
    // edited is posted first); a changed row that holds its stored values
    // is skipped, and with nothing to write nothing is run. Inside the connection's open transaction when
    // there is one; otherwise in a transaction of its own that it commits, so
    // a failure writes nothing. On failure the changes stay pending and the
    // error is raised. The changes stay in the cache until commitUpdates.
    void applyUpdates();
    // Forgets the applied changes: they become the stored values.
    void commitUpdates();
    // Discards every pending change: changed rows get their stored values
    // back, inserted rows go, deleted rows come back.
    void cancelUpdates();
    // Discards the pending change of the current row.
    void revertRecord();
    // What child rows do after each post or delete: applyUpdates then
    // commitUpdates; when the apply fails the pending change is reverted
    // (cancelUpdates) and the error raised again.
    void applyAndCommitUpdates();

    // ---- Attached controls ----------------------------------------------
    // While disabled, data sources do not notify their observers (master-
    // detail links included); the last enableControls tells them the data
    // changed.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disableCount_ > 0; }

    // ---- Events ------------------------------------------------------------
    Event<Dataset&> beforeOpen, afterOpen, beforeClose, afterClose;
    Event<Dataset&> beforeInsert, afterInsert, beforeEdit, afterEdit;
    Event<Dataset&> beforePost, afterPost, beforeCancel, afterCancel;
    Event<Dataset&> beforeDelete, afterDelete, beforeScroll, afterScroll;
    // A new row was started (before after-insert): set default values here.
    Event<Dataset&> onNewRecord;

protected:
    struct FieldSpec {
        std::string name;
        FieldType type = FieldType::Unknown;
        int size = 0;
        std::string originTable;
        std::string originColumn;
    };

    // Fills the dataset when it opens: calls defineFields once, then
    // fills the values of addFetchedRow for every row. Raising leaves the
    // dataset closed.
    virtual void openData() = 0;
    // Releases what openData acquired (the dataset is closing).
    virtual void closeData() {}
    // Writes one change at once (datasets without cached updates).
    virtual void writeChange(const RowChange& change) {}
    // Writes the pending changes of applyUpdates, in order.
    virtual void writeChanges(const std::vector<RowChange>& changes) {}
    // The dataset opened, closed or changed rows (for subclasses that link
    // to a connection or master).
    virtual void activeChanged() {}

    // The result columns, in order; builds the field list.
    void defineFields(const std::vector<FieldSpec>& columns);
    // A new row at the end whose value i (one per result column) is make(i).
    template <class Make>
    void addFetchedRow(Make make) {
        appendRow(store_.emplace(make));
    }
    // Raises EDatabaseError prefixed with the dataset's name.
    [[noreturn]] void error(const std::string& message) const;
    void checkActive() const;
    void checkInactive() const;
    // Closes without events (for destructors of derived datasets).
    void closeQuietly();
    // Removes every row (the dataset stays open, on no row).
    void removeAllRows();

private:
    friend class Field;
    friend class DataSource;
    friend class RowChange;

    struct Row;
    // Points the fields at one row for as long as it lives (readRecord).
    class RecordReading {
    public:
        RecordReading(const Dataset& dataset, int recNo);
        ~RecordReading();
        RecordReading(const RecordReading&) = delete;
        RecordReading& operator=(const RecordReading&) = delete;

    private:
        const Dataset& dataset_;
        const Row* previousRow_;
        const Variant* previousValues_;
    };

    struct Row {
        Variant* values = nullptr;  // rowWidth_ values in store_
        // The stored values while the row has changes in the cache.
        std::unique_ptr<std::vector<Variant>> original;
        uint64_t id = 0;
        uint64_t changeOrder = 0;
        UpdateStatus status = UpdateStatus::Unmodified;
        const Variant* stored() const { return original ? original->data() : values; }
    };

    enum class Notice { ActiveChanged, DataChanged, Scrolled, RecordChanged, StateChanged, UpdateData };

    // Values read and written by fields.
    const Variant* readBuffer() const;
    const Variant* oldBuffer() const;
    bool hasColumn(int column) const { return column >= 0 && column < rowWidth_; }
    void writeField(Field& field, Variant value);
    bool fieldModified(const Field& field) const;
    // True when a value of the row differs from the stored one (of the same
    // column): a change that has something to write.
    bool valuesDiffer(const Variant* values, const Variant* stored) const;

    void appendRow(Variant* values);
    Row* currentRow();
    const Row* currentRow() const;
    void rebuildView(std::optional<uint64_t> keepRow, size_t fallback);
    bool accepts(const Row& row);
    void scrollTo(int position);
    void startInsert(bool atEnd);
    void postRecord();
    // Stores Null in place of a 0 in the edited row's fields whose 0 means none.
    void clearZeroCodes();
    void postEdit();
    void postInsert();
    void discardEdit();
    void freeRows();
    std::vector<Row*> pendingRows();

    void notify(Notice notice, Field* field = nullptr);
    void attachSource(DataSource* source);
    void detachSource(DataSource* source);

    DatasetState state_ = DatasetState::Inactive;
    std::vector<std::unique_ptr<Field>> persistent_;
    std::vector<std::unique_ptr<Field>> dynamic_;
    std::vector<Field*> fields_;
    int rowWidth_ = 0;

    RowStore store_;                 // the values of every row
    std::vector<Row> rows_;          // every row, cached deletions included
    std::vector<size_t> view_;       // indexes of the visible rows, in order
    int cursor_ = -1;                // position in view_, -1 when none
    bool bof_ = true;
    bool eof_ = true;
    uint64_t nextRowId_ = 1;
    uint64_t nextChangeOrder_ = 1;

    std::vector<Variant> editBuffer_;
    std::vector<bool> editWritten_;
    bool modified_ = false;
    std::optional<uint64_t> insertBefore_;  // row the new row goes before; none = at the end
    const Variant* filterValues_ = nullptr;
    // The row readRecord reads and the values its fields show (the edit
    // buffer for the row being edited), or none.
    mutable const Row* readingRow_ = nullptr;
    mutable const Variant* readingValues_ = nullptr;

    std::function<bool(Dataset&)> filter_;
    bool filtered_ = false;
    bool readOnly_ = false;
    bool cachedUpdates_ = false;

    int disableCount_ = 0;
    bool pendingActiveChange_ = false;
    std::vector<DataSource*> sources_;
};

}  // namespace quelm::db
