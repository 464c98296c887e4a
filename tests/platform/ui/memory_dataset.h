/*
 * Keeps rows of variants in memory and serves them to linked controls through the dataset
 * interface. Reads by field go through one lookup that substitutes the edit buffer for the current
 * row while editing. Starting an edit or insert fills that buffer, the field setters change it,
 * and posting copies it into the row while cancelling abandons it. Listeners are notified after a
 * change, and posting also notifies them before the copy, while the buffer can still be written.
 */
#pragma once
// A small in-memory dataset behind the binding seam, for the tests of the
// forms layer: rows of values, a current row, edit/insert state with a row
// buffer, post/cancel/delete, and hooks to refuse an edit or a post.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/ui/data_link.h"

namespace quelm::ui::testing {

class MemoryDataset : public Component, public DatasetLink {
public:
    MemoryDataset(Component* owner, std::string name, std::vector<FieldInfo> fields)
        : Component(owner, std::move(name)), fields_(std::move(fields)) {}

    // Short rows are padded with nulls and long ones cut, so that each row has one value per
    // field: with three fields, a row given one value gets two nulls. The first row added becomes
    // the current one.
    void addRow(std::vector<Variant> values) {
        values.resize(fields_.size(), Variant::null());
        rows_.push_back(Row{++nextId_, std::move(values)});
        if (current_ < 0) current_ = 0;
        notifyDataChanged();
    }
    void setReadOnly(bool v) { readOnly_ = v; }
    void setActive(bool v) {
        active_ = v;
        notifyStateChanged();
        notifyDataChanged();
    }
    // Display format of a numeric field (FormatFloat pattern).
    void setDisplayFormat(const std::string& field, std::string format) { formats_[index(field)] = std::move(format); }

    // Either hook may stay empty. A throw from beforeEdit leaves the dataset browsing, and one
    // from beforePost leaves it editing with the row unwritten and posts unchanged.
    std::function<void()> beforeEdit, beforePost;
    int posts = 0;

    // ---- DatasetLink ----
    std::string linkName() const override { return name(); }
    bool isActive() const override { return active_; }
    bool canModify() const override { return active_ && !readOnly_; }
    bool isEditing() const override { return state_ != State::Browse; }
    bool isInserting() const override { return state_ == State::Insert; }
    std::vector<FieldInfo> fields() const override { return fields_; }
    // An inactive dataset reports no rows, but keeps them for when it is made active again.
    int recordCount() const override { return active_ ? int(rows_.size()) : 0; }
    int recNo() const override { return active_ ? current_ : -1; }
    void moveTo(int row) override {
        if (row < 0 || row >= int(rows_.size())) throw Exception("row out of range");
        // A pending edit must be posted before current_ changes, because post writes to
        // rows_[current_]. If the post throws, the move does not happen.
        if (isEditing()) post();
        current_ = row;
        notifyDataChanged();
    }
    Bookmark bookmarkAt(int row) const override { return std::to_string(rows_.at(row).id); }
    bool gotoBookmark(const Bookmark& b) override {
        for (size_t i = 0; i < rows_.size(); ++i)
            if (std::to_string(rows_[i].id) == b) {
                // Going through moveTo posts a pending edit. An unknown bookmark neither moves nor
                // posts.
                moveTo(int(i));
                return true;
            }
        return false;
    }
    std::string displayText(int row, const std::string& field) const override {
        const int f = index(field);
        const Variant v = valueAt(row, f);
        if (v.isNullOrEmpty()) return "";
        if (!formats_[f].empty() && v.isNumeric()) return FormatFloat(formats_[f], v.toDouble());
        return v.toString();
    }
    std::string editText(const std::string& field) const override {
        return valueAt(current_, index(field)).toString();
    }
    Variant value(int row, const std::string& field) const override { return valueAt(row, index(field)); }
    void edit() override {
        if (!canModify()) throw Exception("Cannot modify a read-only dataset");
        if (isEditing()) return;
        // With no row to edit this becomes an insert, and beforeEdit is not run.
        if (current_ < 0) return append();
        if (beforeEdit) beforeEdit();
        buffer_ = rows_[current_].values;
        state_ = State::Edit;
        notifyStateChanged();
    }
    void append() override {
        if (!canModify()) throw Exception("Cannot modify a read-only dataset");
        if (isEditing()) post();
        // The blank row joins rows_ at once, so recordCount includes it during the insert and
        // cancel has to erase it.
        rows_.push_back(Row{++nextId_, std::vector<Variant>(fields_.size(), Variant::null())});
        current_ = int(rows_.size()) - 1;
        buffer_ = rows_.back().values;
        state_ = State::Insert;
        notifyStateChanged();
        notifyDataChanged();
    }
    void setFieldText(const std::string& field, const std::string& text) override {
        const int f = index(field);
        Variant v = Variant::null();
        // Empty text stores null whatever the field kind. A conversion that throws leaves the
        // buffer as it was.
        if (!text.empty()) {
            switch (fields_[f].kind) {
                case FieldKind::Integer: v = Variant(long(StrToInt(text))); break;
                case FieldKind::Float:
                case FieldKind::Currency: v = Variant(StrToFloat(text)); break;
                case FieldKind::Date:
                case FieldKind::DateTime: v = Variant::date(StrToDateTime(text)); break;
                default: v = Variant(text); break;
            }
        }
        setFieldValue(field, v);
    }
    void setFieldValue(const std::string& field, const Variant& value) override {
        if (!isEditing()) throw Exception("Dataset not in edit or insert mode");
        buffer_[index(field)] = value;
        notifyDataChanged();
    }
    void post() override {
        if (!isEditing()) return;
        // This runs while still editing, since setFieldValue throws in Browse. Values set by
        // listeners or by beforePost reach the buffer before it is copied.
        notifyUpdateRecord();
        if (beforePost) beforePost();
        rows_[current_].values = buffer_;
        state_ = State::Browse;
        ++posts;
        notifyStateChanged();
        notifyDataChanged();
    }
    void cancel() override {
        if (!isEditing()) return;
        if (state_ == State::Insert) {
            rows_.erase(rows_.begin() + current_);
            // The last remaining row becomes current, not the one left by append: with three rows
            // the insert sits at index 3, and cancelling gives min(3, 2) = 2. With no rows left
            // the result is -1.
            current_ = std::min(current_, int(rows_.size()) - 1);
        }
        state_ = State::Browse;
        notifyStateChanged();
        notifyDataChanged();
    }
    void deleteRecord() override {
        if (current_ < 0) return;
        if (state_ == State::Insert) return cancel();
        state_ = State::Browse;
        rows_.erase(rows_.begin() + current_);
        // The following row moves into the freed index. Deleting index 2 of three steps back to 1,
        // and deleting the only row gives -1.
        current_ = std::min(current_, int(rows_.size()) - 1);
        notifyDataChanged();
    }

    // Stored value of a row (the edit buffer for the current row while editing).
    Variant stored(int row, const std::string& field) const { return rows_.at(row).values.at(index(field)); }

private:
    enum class State { Browse, Edit, Insert };
    struct Row {
        // Ids are not reused after a delete, so the bookmark of a deleted row matches nothing
        // instead of another row.
        int id;
        std::vector<Variant> values;
    };
    int index(const std::string& field) const {
        for (size_t i = 0; i < fields_.size(); ++i)
            if (SameText(fields_[i].name, field)) return int(i);
        // Throwing, rather than returning -1, lets callers index formats_ and buffer_ with the
        // result directly.
        throw Exception("Field '" + field + "' not found");
    }
    Variant valueAt(int row, int f) const {
        // This also covers current_ being -1, so reading an empty dataset gives null.
        if (row < 0 || row >= int(rows_.size())) return Variant::null();
        if (row == current_ && isEditing()) return buffer_.at(f);
        return rows_[row].values.at(f);
    }

    std::vector<FieldInfo> fields_;
    std::vector<Row> rows_;
    // Must stay declared after fields_, because members are initialized in declaration order and
    // this one takes its size from it.
    std::vector<std::string> formats_ = std::vector<std::string>(fields_.size());
    std::vector<Variant> buffer_;
    int current_ = -1, nextId_ = 0;
    bool active_ = true, readOnly_ = false;
    State state_ = State::Browse;
};

}  // namespace quelm::ui::testing
