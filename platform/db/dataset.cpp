#include "platform/db/dataset.h"

#include <algorithm>
#include <cctype>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/db/data_source.h"

namespace quelm::db {

const char* DatasetStateName(DatasetState state) {
    switch (state) {
        case DatasetState::Inactive: return "Inactive";
        case DatasetState::Browse: return "Browse";
        case DatasetState::Edit: return "Edit";
        case DatasetState::Insert: return "Insert";
        case DatasetState::Filter: return "Filter";
    }
    return "Inactive";
}

// ---- RowChange --------------------------------------------------------------

const Field* RowChange::findField(const std::string& name) const { return dataset_->findField(name); }

Variant RowChange::valueOf(const Variant* values, const Field& field) const {
    if (!values || !dataset_->hasColumn(field.column_)) return Variant::null();
    return toFieldValue(field.dataType(), values[field.column_]);
}

Variant RowChange::newValue(const Field& field) const {
    return valueOf(newValues_ ? newValues_ : oldValues_, field);
}

Variant RowChange::oldValue(const Field& field) const { return valueOf(oldValues_, field); }

// ---- Construction -----------------------------------------------------------

Dataset::Dataset(Component* owner, std::string name) : Component(owner, std::move(name)) {}

Dataset::~Dataset() {
    std::vector<DataSource*> sources = sources_;
    sources_.clear();
    for (DataSource* source : sources) {
        source->dataset_ = nullptr;
        source->each([](DataObserver& o) { o.activeChanged(); });
    }
}

void Dataset::error(const std::string& message) const {
    throw EDatabaseError(name().empty() ? message : name() + ": " + message);
}

void Dataset::checkActive() const {
    if (!active()) error("Cannot perform this operation on a closed dataset");
}

void Dataset::checkInactive() const {
    if (active()) error("Cannot perform this operation on an open dataset");
}

// ---- Opening ------------------------------------------------------------------

void Dataset::open() {
    if (active()) return;
    fire(beforeOpen, *this);
    if (active()) return;
    freeRows();
    try {
        openData();
    } catch (...) {
        freeRows();
        if (persistent_.empty()) fields_.clear();
        closeData();
        throw;
    }
    state_ = DatasetState::Browse;
    rebuildView(std::nullopt, 0);
    bof_ = true;
    eof_ = view_.empty();
    activeChanged();
    notify(Notice::ActiveChanged);
    fire(afterOpen, *this);
    if (!view_.empty()) fire(afterScroll, *this);
}

void Dataset::close() {
    if (!active()) return;
    fire(beforeClose, *this);
    if (!active()) return;
    closeQuietly();
    activeChanged();
    notify(Notice::ActiveChanged);
    fire(afterClose, *this);
}

void Dataset::closeQuietly() {
    if (!active()) return;
    discardEdit();
    state_ = DatasetState::Inactive;
    freeRows();
    if (persistent_.empty()) fields_.clear();
    closeData();
}

void Dataset::removeAllRows() {
    checkActive();
    discardEdit();
    freeRows();
    notify(Notice::StateChanged);
    notify(Notice::DataChanged);
}

void Dataset::freeRows() {
    rows_.clear();
    store_.reset(rowWidth_);
    view_.clear();
    cursor_ = -1;
    bof_ = eof_ = true;
}

void Dataset::defineFields(const std::vector<FieldSpec>& columns) {
    rowWidth_ = static_cast<int>(columns.size());
    rows_.clear();
    store_.reset(rowWidth_);
    fields_.clear();
    if (!persistent_.empty()) {
        for (auto& field : persistent_) {
            auto it = std::find_if(columns.begin(), columns.end(),
                                   [&](const FieldSpec& c) { return SameText(c.name, field->fieldName_); });
            if (it == columns.end()) error("Field '" + field->fieldName_ + "' not found");
            field->column_ = static_cast<int>(it - columns.begin());
            field->dataType_ = field->declaredType_ != FieldType::Unknown ? field->declaredType_ : it->type;
            field->size_ = field->declaredSize_ != 0 ? field->declaredSize_ : it->size;
            field->originTable_ = it->originTable;
            field->originColumn_ = it->originColumn;
            fields_.push_back(field.get());
        }
        return;
    }
    std::vector<std::unique_ptr<Field>> spare = std::move(dynamic_);
    dynamic_.clear();
    for (size_t i = 0; i < columns.size(); ++i) {
        const FieldSpec& column = columns[i];
        std::string name = column.name;
        for (int n = 1; findField(name); ++n) name = column.name + "_" + std::to_string(n);
        std::unique_ptr<Field> field;
        auto it = std::find_if(spare.begin(), spare.end(),
                               [&](const auto& f) { return f && SameText(f->fieldName_, name); });
        if (it != spare.end()) {
            field = std::move(*it);
            field->fieldName_ = name;
            field->reset(column.type, column.size);
        } else {
            field = std::make_unique<Field>(*this, name, column.type, column.size);
        }
        field->column_ = static_cast<int>(i);
        field->originTable_ = column.originTable;
        field->originColumn_ = column.originColumn;
        fields_.push_back(field.get());
        dynamic_.push_back(std::move(field));
    }
}

void Dataset::appendRow(Variant* values) {
    Row row;
    row.values = values;
    row.id = nextRowId_++;
    rows_.push_back(std::move(row));
}

// ---- Fields ---------------------------------------------------------------------

Field& Dataset::field(int index) const {
    if (index < 0 || index >= fieldCount()) error("List index out of bounds (" + std::to_string(index) + ")");
    return *fields_[index];
}

Field* Dataset::findField(const std::string& name) const {
    for (Field* f : fields_)
        if (SameText(f->fieldName_, name)) return f;
    return nullptr;
}

Field& Dataset::fieldByName(const std::string& name) const {
    Field* f = findField(name);
    if (!f) error("Field '" + name + "' not found");
    return *f;
}

std::vector<std::string> Dataset::fieldNames() const {
    std::vector<std::string> names;
    for (Field* f : fields_) names.push_back(f->fieldName_);
    return names;
}

Field& Dataset::addField(const std::string& name, FieldType type, int size) {
    checkInactive();
    if (findField(name)) error("Duplicate field name '" + name + "'");
    if (persistent_.empty()) fields_.clear();
    auto field = std::make_unique<Field>(*this, name, type, size);
    field->column_ = static_cast<int>(persistent_.size());
    fields_.push_back(field.get());
    persistent_.push_back(std::move(field));
    return *persistent_.back();
}

void Dataset::clearFields() {
    checkInactive();
    persistent_.clear();
    fields_.clear();
}

const Variant* Dataset::readBuffer() const {
    if (readingRow_) return readingValues_;
    switch (state_) {
        case DatasetState::Edit:
        case DatasetState::Insert:
            return editBuffer_.data();
        case DatasetState::Filter:
            return filterValues_;
        case DatasetState::Browse: {
            const Row* row = currentRow();
            return row ? row->values : nullptr;
        }
        default:
            return nullptr;
    }
}

const Variant* Dataset::oldBuffer() const {
    if (readingRow_) return readingRow_->status == UpdateStatus::Inserted ? nullptr : readingRow_->stored();
    switch (state_) {
        case DatasetState::Edit:
        case DatasetState::Browse: {
            const Row* row = currentRow();
            if (!row || row->status == UpdateStatus::Inserted) return nullptr;
            return row->stored();
        }
        case DatasetState::Filter:
            return filterValues_;
        default:
            return nullptr;
    }
}

void Dataset::writeField(Field& field, Variant value) {
    if (readingRow_) error("Cannot modify a record while another one is read");
    if (!isEditing())
        error("Dataset not in edit or insert mode");
    if (field.readOnly) throw EDatabaseError("Field '" + field.displayName() + "' cannot be modified");
    if (field.column_ < 0 || field.column_ >= rowWidth_) error("Field '" + field.fieldName() + "' not found");
    editBuffer_[field.column_] = toFieldValue(field.dataType(), value);
    editWritten_[field.column_] = true;
    modified_ = true;
    notify(Notice::RecordChanged, &field);
}

void Dataset::refreshValue(Field& field, const Variant& value) {
    checkActive();
    if (readingRow_) error("Cannot modify a record while another one is read");
    if (field.column_ < 0 || field.column_ >= rowWidth_) error("Field '" + field.fieldName() + "' not found");
    Variant converted = toFieldValue(field.dataType(), value);
    if (isEditing()) editBuffer_[field.column_] = converted;
    Row* row = state_ == DatasetState::Insert ? nullptr : currentRow();
    if (!row && state_ != DatasetState::Insert) error("Cannot perform this operation on an empty dataset");
    if (row) {
        row->values[field.column_] = converted;
        if (row->original) (*row->original)[field.column_] = converted;
    }
    notify(Notice::RecordChanged, &field);
}

bool Dataset::valuesDiffer(const Variant* values, const Variant* stored) const {
    for (int column = 0; column < rowWidth_; ++column)
        if (!(values[column] == stored[column])) return true;
    return false;
}

bool Dataset::fieldModified(const Field& field) const {
    if (!isEditing() || (readingRow_ && readingValues_ != editBuffer_.data())) return false;
    return field.column_ >= 0 && field.column_ < static_cast<int>(editWritten_.size()) &&
           editWritten_[field.column_];
}

// ---- Rows and view -----------------------------------------------------------------

Dataset::Row* Dataset::currentRow() {
    return cursor_ >= 0 && cursor_ < static_cast<int>(view_.size()) ? &rows_[view_[cursor_]] : nullptr;
}

const Dataset::Row* Dataset::currentRow() const {
    return cursor_ >= 0 && cursor_ < static_cast<int>(view_.size()) ? &rows_[view_[cursor_]] : nullptr;
}

bool Dataset::accepts(const Row& row) {
    if (!filtered_ || !filter_) return true;
    DatasetState saved = state_;
    const Variant* savedValues = filterValues_;
    state_ = DatasetState::Filter;
    filterValues_ = row.values;
    bool ok = false;
    try {
        ok = filter_(*this);
    } catch (...) {
        state_ = saved;
        filterValues_ = savedValues;
        throw;
    }
    state_ = saved;
    filterValues_ = savedValues;
    return ok;
}

void Dataset::rebuildView(std::optional<uint64_t> keepRow, size_t fallback) {
    view_.clear();
    view_.reserve(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].status != UpdateStatus::Deleted && accepts(rows_[i])) view_.push_back(i);
    cursor_ = -1;
    if (keepRow) {
        for (size_t p = 0; p < view_.size(); ++p)
            if (rows_[view_[p]].id == *keepRow) {
                cursor_ = static_cast<int>(p);
                break;
            }
    }
    if (cursor_ < 0 && !view_.empty()) cursor_ = static_cast<int>(std::min(fallback, view_.size() - 1));
    bof_ = eof_ = view_.empty();
}

// ---- Navigation ---------------------------------------------------------------------

void Dataset::first() {
    checkActive();
    checkBrowseMode();
    fire(beforeScroll, *this);
    cursor_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
    notify(Notice::Scrolled);
    fire(afterScroll, *this);
}

void Dataset::last() {
    checkActive();
    checkBrowseMode();
    fire(beforeScroll, *this);
    cursor_ = static_cast<int>(view_.size()) - 1;
    eof_ = true;
    bof_ = view_.empty();
    notify(Notice::Scrolled);
    fire(afterScroll, *this);
}

void Dataset::next() { moveBy(1); }
void Dataset::prior() { moveBy(-1); }

int Dataset::moveBy(int distance) {
    checkActive();
    checkBrowseMode();
    fire(beforeScroll, *this);
    if (!((distance > 0 && !eof_) || (distance < 0 && !bof_))) return 0;
    bof_ = eof_ = false;
    int moved = 0;
    if (view_.empty()) {
        bof_ = eof_ = true;
    } else {
        int size = static_cast<int>(view_.size());
        int target = cursor_ + distance;
        if (target >= size) {
            target = size - 1;
            eof_ = true;
        }
        if (target < 0) {
            target = 0;
            bof_ = true;
        }
        moved = target - cursor_;
        cursor_ = target;
    }
    notify(Notice::Scrolled);
    fire(afterScroll, *this);
    return moved;
}

bool Dataset::isEmpty() const { return view_.empty() && state_ != DatasetState::Insert; }

int Dataset::recordCount() const { return active() ? static_cast<int>(view_.size()) : 0; }

int Dataset::recNo() const { return active() && cursor_ >= 0 ? cursor_ + 1 : 0; }

void Dataset::setRecNo(int recNo) {
    checkActive();
    checkBrowseMode();
    if (view_.empty()) return;
    int target = std::clamp(recNo, 1, static_cast<int>(view_.size())) - 1;
    if (target == cursor_) return;
    scrollTo(target);
}

void Dataset::scrollTo(int position) {
    fire(beforeScroll, *this);
    cursor_ = position;
    bof_ = eof_ = false;
    notify(Notice::Scrolled);
    fire(afterScroll, *this);
}

Bookmark Dataset::bookmark() const {
    const Row* row = readingRow_ ? readingRow_ : currentRow();
    return row && active() ? Bookmark(row->id) : Bookmark();
}

bool Dataset::bookmarkValid(const Bookmark& bookmark) const {
    if (bookmark.empty() || !active()) return false;
    for (size_t index : view_)
        if (rows_[index].id == bookmark.id_) return true;
    return false;
}

void Dataset::gotoBookmark(const Bookmark& bookmark) {
    checkActive();
    checkBrowseMode();
    for (size_t p = 0; p < view_.size(); ++p)
        if (!bookmark.empty() && rows_[view_[p]].id == bookmark.id_) {
            scrollTo(static_cast<int>(p));
            return;
        }
    error("Record not found");
}

namespace {

std::vector<std::string> splitFieldNames(const std::string& names) {
    std::vector<std::string> out;
    for (auto& part : SplitString(names, ';')) {
        std::string name = Trim(part);
        if (!name.empty()) out.push_back(name);
    }
    return out;
}

// Case folding with a fast path for plain ASCII text.
std::string foldCase(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0x80) return AnsiUpperCase(text);
    std::string out = text;
    for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// One key of a locate, converted once to what the rows are compared with.
struct LocateKey {
    int column = 0;
    FieldType type = FieldType::Unknown;
    enum class Kind { Null, Text, Number, Value } kind = Kind::Value;
    std::string text;  // Text: folded when case-insensitive
    double number = 0;
    Variant value;
};

bool isNullValue(const Variant& v) { return v.isNullOrEmpty() || (v.isText() && v.equalsText("")); }

bool matches(const Variant* values, const std::vector<LocateKey>& keys, LocateOptions options) {
    for (const LocateKey& key : keys) {
        const Variant& raw = values[key.column];
        bool rawNull = isNullValue(raw);
        if (key.kind == LocateKey::Kind::Null) {
            if (!rawNull) return false;
            continue;
        }
        if (rawNull) return false;
        switch (key.kind) {
            case LocateKey::Kind::Text: {
                std::string text = raw.toString();
                if (options.caseInsensitive) text = foldCase(text);
                bool equal = options.partialKey ? text.compare(0, key.text.size(), key.text) == 0
                                                : text == key.text;
                if (!equal) return false;
                break;
            }
            case LocateKey::Kind::Number:
                if (raw.toDouble() != key.number) return false;
                break;
            default:
                if (!(toFieldValue(key.type, raw) == key.value)) return false;
        }
    }
    return true;
}

}  // namespace

bool Dataset::locate(const std::string& keyFields, const Variant& keyValues, LocateOptions options) {
    std::vector<Variant> values;
    if (keyValues.type() == VarType::Array)
        values = keyValues.toArray();
    else
        values.push_back(keyValues);
    return locate(keyFields, values, options);
}

bool Dataset::locate(const std::string& keyFields, const std::vector<Variant>& keyValues,
                     LocateOptions options) {
    checkActive();
    checkBrowseMode();
    std::vector<Field*> fields;
    for (const auto& name : splitFieldNames(keyFields)) fields.push_back(&fieldByName(name));
    if (fields.size() != keyValues.size())
        error("Locate needs one value per key field (" + std::to_string(fields.size()) + ")");
    fire(beforeScroll, *this);
    std::vector<LocateKey> keys;
    for (size_t k = 0; k < fields.size(); ++k) {
        LocateKey key;
        key.column = fields[k]->column_;
        key.type = fields[k]->dataType();
        const Variant& wanted = keyValues[k];
        if (isNullValue(wanted)) {
            key.kind = LocateKey::Kind::Null;
        } else if (isTextField(key.type) || key.type == FieldType::Unknown) {
            key.kind = LocateKey::Kind::Text;
            key.text = options.caseInsensitive ? foldCase(wanted.toString()) : wanted.toString();
        } else {
            try {
                key.value = toFieldValue(key.type, wanted);
            } catch (const EConvertError&) {
                return false;  // no row of this type can hold the value
            }
            if (isNumericField(key.type) || isDateTimeField(key.type)) {
                key.kind = LocateKey::Kind::Number;
                key.number = key.value.toDouble();
            }
        }
        keys.push_back(std::move(key));
    }
    for (size_t p = 0; p < view_.size(); ++p) {
        if (matches(rows_[view_[p]].values, keys, options)) {
            cursor_ = static_cast<int>(p);
            bof_ = eof_ = false;
            notify(Notice::Scrolled);
            fire(afterScroll, *this);
            return true;
        }
    }
    return false;
}

// ---- Reading any row -----------------------------------------------------------------

Dataset::RecordReading::RecordReading(const Dataset& dataset, int recNo)
    : dataset_(dataset), previousRow_(dataset.readingRow_), previousValues_(dataset.readingValues_) {
    if (!dataset.active() || recNo < 1 || recNo > static_cast<int>(dataset.view_.size()))
        dataset.error("Record not found");
    const int position = recNo - 1;
    const Row& row = dataset.rows_[dataset.view_[position]];
    const bool edited = dataset.state_ == DatasetState::Edit && position == dataset.cursor_;
    dataset.readingRow_ = &row;
    dataset.readingValues_ = edited ? dataset.editBuffer_.data() : row.values;
}

Dataset::RecordReading::~RecordReading() {
    dataset_.readingRow_ = previousRow_;
    dataset_.readingValues_ = previousValues_;
}

// ---- Filter -------------------------------------------------------------------------

void Dataset::setFilter(std::function<bool(Dataset&)> accept) {
    filter_ = std::move(accept);
    if (active() && filtered_) {
        checkBrowseMode();
        rebuildView(std::nullopt, 0);
        notify(Notice::DataChanged);
        first();
    }
}

void Dataset::setFiltered(bool value) {
    if (filtered_ == value) return;
    if (active()) checkBrowseMode();
    filtered_ = value;
    if (active()) {
        rebuildView(std::nullopt, 0);
        notify(Notice::DataChanged);
        first();
    }
}

// ---- Editing ------------------------------------------------------------------------

void Dataset::edit() {
    checkActive();
    if (isEditing()) return;
    if (view_.empty()) {
        insert();
        return;
    }
    if (!canModify()) error("Cannot modify a read-only dataset");
    fire(beforeEdit, *this);
    const Row* row = currentRow();
    if (state_ != DatasetState::Browse || !row) return;
    editBuffer_.assign(row->values, row->values + rowWidth_);
    editWritten_.assign(rowWidth_, false);
    modified_ = false;
    state_ = DatasetState::Edit;
    notify(Notice::StateChanged);
    fire(afterEdit, *this);
}

void Dataset::insert() { startInsert(false); }
void Dataset::append() { startInsert(true); }

void Dataset::startInsert(bool atEnd) {
    checkActive();
    checkBrowseMode();
    if (!canModify()) error("Cannot modify a read-only dataset");
    fire(beforeInsert, *this);
    fire(beforeScroll, *this);
    if (state_ != DatasetState::Browse) return;
    const Row* row = currentRow();
    insertBefore_.reset();
    if (!atEnd && row) insertBefore_ = row->id;
    editBuffer_.assign(rowWidth_, Variant::null());
    editWritten_.assign(rowWidth_, false);
    state_ = DatasetState::Insert;
    bof_ = eof_ = false;
    notify(Notice::StateChanged);
    try {
        fire(onNewRecord, *this);
    } catch (...) {
        discardEdit();
        bof_ = eof_ = view_.empty();
        notify(Notice::StateChanged);
        throw;
    }
    modified_ = false;
    notify(Notice::DataChanged);
    fire(afterInsert, *this);
    fire(afterScroll, *this);
}

void Dataset::discardEdit() {
    if (isEditing()) state_ = DatasetState::Browse;
    editBuffer_.clear();
    editWritten_.clear();
    modified_ = false;
    insertBefore_.reset();
}

void Dataset::updateRecord() {
    if (!isEditing())
        error("Dataset not in edit or insert mode");
    notify(Notice::UpdateData);
}

void Dataset::post() {
    checkActive();
    if (!isEditing()) return;
    updateRecord();
    postRecord();
}

void Dataset::postRecord() {
    clearZeroCodes();
    fire(beforePost, *this);
    if (!isEditing()) return;
    clearZeroCodes();
    for (Field* f : fields_) {
        if (!f->required || f->readOnly) continue;
        const Variant& v = editBuffer_[f->column_];
        if (v.isNullOrEmpty() || (v.isText() && v.equalsText("")))
            throw EDatabaseError("Field '" + f->displayName() + "' must have a value");
    }
    if (state_ == DatasetState::Edit)
        postEdit();
    else
        postInsert();
    discardEdit();
    notify(Notice::StateChanged);
    notify(Notice::DataChanged);
    fire(afterPost, *this);
}

void Dataset::clearZeroCodes() {
    for (Field* f : fields_) {
        if (!f->zeroMeansNone) continue;
        Variant& v = editBuffer_[f->column_];
        if (!v.isNumeric() || v.toDouble() != 0) continue;
        v = Variant::null();
        notify(Notice::RecordChanged, f);
    }
}

void Dataset::postEdit() {
    Row* row = currentRow();
    if (!row) error("Record not found");
    if (!modified_) return;
    if (!cachedUpdates_) {
        // Fields written with the values the row holds: nothing to write.
        if (valuesDiffer(editBuffer_.data(), row->values))
            writeChange(RowChange(*this, UpdateKind::Modify, editBuffer_.data(), row->values));
    } else if (row->status == UpdateStatus::Unmodified) {
        row->original = std::make_unique<std::vector<Variant>>(row->values, row->values + rowWidth_);
        row->status = UpdateStatus::Modified;
        row->changeOrder = nextChangeOrder_++;
    }
    std::move(editBuffer_.begin(), editBuffer_.end(), row->values);
    if (filtered_) rebuildView(row->id, cursor_);
}

void Dataset::postInsert() {
    if (!cachedUpdates_) writeChange(RowChange(*this, UpdateKind::Insert, editBuffer_.data(), nullptr));
    Row row;
    row.values = store_.allocate();
    std::move(editBuffer_.begin(), editBuffer_.end(), row.values);
    row.id = nextRowId_++;
    if (cachedUpdates_) {
        row.status = UpdateStatus::Inserted;
        row.changeOrder = nextChangeOrder_++;
    }
    uint64_t id = row.id;
    auto at = rows_.end();
    if (insertBefore_) {
        at = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.id == *insertBefore_; });
    }
    rows_.insert(at, std::move(row));
    rebuildView(id, cursor_ < 0 ? 0 : cursor_);
}

void Dataset::cancel() {
    checkActive();
    if (!isEditing()) return;
    fire(beforeCancel, *this);
    if (!isEditing()) return;
    discardEdit();
    bof_ = eof_ = view_.empty();
    notify(Notice::StateChanged);
    notify(Notice::DataChanged);
    fire(afterCancel, *this);
}

void Dataset::deleteRecord() {
    checkActive();
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    if (view_.empty()) error("Cannot perform this operation on an empty dataset");
    if (!canModify()) error("Cannot modify a read-only dataset");
    if (state_ == DatasetState::Edit) notify(Notice::UpdateData);
    fire(beforeDelete, *this);
    fire(beforeScroll, *this);
    Row* row = currentRow();
    if (!row) return;
    size_t position = static_cast<size_t>(cursor_);
    size_t index = view_[cursor_];
    if (!cachedUpdates_) {
        writeChange(RowChange(*this, UpdateKind::Delete, row->values, row->values));
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
    } else if (row->status == UpdateStatus::Inserted) {
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        if (row->status == UpdateStatus::Unmodified) row->changeOrder = nextChangeOrder_++;
        row->status = UpdateStatus::Deleted;
    }
    discardEdit();
    rebuildView(std::nullopt, position);
    notify(Notice::StateChanged);
    notify(Notice::DataChanged);
    fire(afterDelete, *this);
    fire(afterScroll, *this);
}

void Dataset::checkBrowseMode() {
    checkActive();
    if (!isEditing()) return;
    notify(Notice::UpdateData);
    if (modified_)
        postRecord();
    else
        cancel();
}

// ---- Cached updates -------------------------------------------------------------------

void Dataset::setCachedUpdates(bool value) {
    if (cachedUpdates_ == value) return;
    if (!value && active()) cancelUpdates();
    cachedUpdates_ = value;
}

bool Dataset::updatesPending() const {
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const Row& r) { return r.status != UpdateStatus::Unmodified; });
}

UpdateStatus Dataset::updateStatus() const {
    const Row* row = readingRow_ ? readingRow_ : currentRow();
    return row ? row->status : UpdateStatus::Unmodified;
}

std::vector<Dataset::Row*> Dataset::pendingRows() {
    std::vector<Row*> pending;
    for (Row& r : rows_)
        if (r.status != UpdateStatus::Unmodified) pending.push_back(&r);
    std::stable_sort(pending.begin(), pending.end(),
                     [](const Row* a, const Row* b) { return a->changeOrder < b->changeOrder; });
    return pending;
}

void Dataset::applyUpdates() {
    checkActive();
    if (isEditing()) post();
    std::vector<RowChange> changes;
    for (Row* row : pendingRows()) {
        switch (row->status) {
            case UpdateStatus::Modified:
                // Posted with what is stored (written with its own values,
                // or changed back): nothing to write.
                if (valuesDiffer(row->values, row->original->data()))
                    changes.push_back(RowChange(*this, UpdateKind::Modify, row->values, row->original->data()));
                break;
            case UpdateStatus::Inserted:
                changes.push_back(RowChange(*this, UpdateKind::Insert, row->values, nullptr));
                break;
            case UpdateStatus::Deleted:
                changes.push_back(RowChange(*this, UpdateKind::Delete, row->stored(), row->stored()));
                break;
            case UpdateStatus::Unmodified:
                break;
        }
    }
    if (!changes.empty()) writeChanges(changes);
}

void Dataset::commitUpdates() {
    if (!active()) return;
    const Row* current = currentRow();
    std::optional<uint64_t> keep = current ? std::optional<uint64_t>(current->id) : std::nullopt;
    size_t position = cursor_ < 0 ? 0 : static_cast<size_t>(cursor_);
    std::erase_if(rows_, [](const Row& r) { return r.status == UpdateStatus::Deleted; });
    for (Row& r : rows_) {
        r.status = UpdateStatus::Unmodified;
        r.original.reset();
        r.changeOrder = 0;
    }
    rebuildView(keep, position);
    notify(Notice::DataChanged);
}

void Dataset::cancelUpdates() {
    if (!active()) return;
    cancel();
    const Row* current = currentRow();
    std::optional<uint64_t> keep = current ? std::optional<uint64_t>(current->id) : std::nullopt;
    size_t position = cursor_ < 0 ? 0 : static_cast<size_t>(cursor_);
    std::erase_if(rows_, [](const Row& r) { return r.status == UpdateStatus::Inserted; });
    for (Row& r : rows_) {
        if (r.original) std::move(r.original->begin(), r.original->end(), r.values);
        r.original.reset();
        r.status = UpdateStatus::Unmodified;
        r.changeOrder = 0;
    }
    rebuildView(keep, position);
    notify(Notice::DataChanged);
}

void Dataset::revertRecord() {
    checkActive();
    cancel();
    Row* row = currentRow();
    if (!row || row->status == UpdateStatus::Unmodified) return;
    size_t position = static_cast<size_t>(cursor_);
    uint64_t id = row->id;
    if (row->status == UpdateStatus::Inserted) {
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(view_[cursor_]));
    } else {
        if (row->original) std::move(row->original->begin(), row->original->end(), row->values);
        row->original.reset();
        row->status = UpdateStatus::Unmodified;
        row->changeOrder = 0;
    }
    rebuildView(id, position);
    notify(Notice::DataChanged);
}

void Dataset::applyAndCommitUpdates() {
    checkActive();
    if (isEditing()) post();
    try {
        applyUpdates();
    } catch (...) {
        try {
            cancelUpdates();
        } catch (...) {
        }
        throw;
    }
    commitUpdates();
}

// ---- Controls and notices -------------------------------------------------------------

void Dataset::disableControls() { ++disableCount_; }

void Dataset::enableControls() {
    if (disableCount_ == 0 || --disableCount_ > 0) return;
    bool activeChange = pendingActiveChange_;
    pendingActiveChange_ = false;
    if (activeChange)
        notify(Notice::ActiveChanged);
    else if (active())
        notify(Notice::DataChanged);
}

void Dataset::notify(Notice notice, Field* field) {
    if (disableCount_ > 0 && notice != Notice::UpdateData) {
        if (notice == Notice::ActiveChanged) pendingActiveChange_ = true;
        return;
    }
    std::vector<DataSource*> sources = sources_;
    for (DataSource* source : sources) {
        if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) continue;
        source->each([&](DataObserver& o) {
            switch (notice) {
                case Notice::ActiveChanged: o.activeChanged(); break;
                case Notice::DataChanged: o.dataChanged(); break;
                case Notice::Scrolled: o.scrolled(); break;
                case Notice::RecordChanged: o.recordChanged(field); break;
                case Notice::StateChanged: o.stateChanged(); break;
                case Notice::UpdateData: o.updateData(); break;
            }
        });
    }
}

void Dataset::attachSource(DataSource* source) { sources_.push_back(source); }

void Dataset::detachSource(DataSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

}  // namespace quelm::db
