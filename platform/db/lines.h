#pragma once
// Lines: an ordered list of text lines, edited by index or as one text, with
// "name=value" access. It holds a query's SQL text, an update object's
// statements and the parameter list of a database connection.
#include <functional>
#include <string>
#include <vector>

namespace quelm::db {

class Lines {
public:
    Lines() = default;
    Lines(std::initializer_list<std::string> lines);
    // Copies the lines only; the change handler is not copied.
    Lines(const Lines& other) : lines_(other.lines_) {}
    Lines& operator=(const Lines& other);

    int count() const { return static_cast<int>(lines_.size()); }
    bool empty() const { return lines_.empty(); }
    // The line at index (0-based); Exception "List index out of bounds (i)"
    // when there is none.
    const std::string& operator[](int index) const;
    const std::vector<std::string>& lines() const { return lines_; }

    // Replaces the line at index.
    void set(int index, std::string line);
    // Appends one line.
    void add(std::string line);
    // Inserts before index (index == count appends).
    void insert(int index, std::string line);
    // Removes the line at index.
    void remove(int index);
    void clear();
    // Replaces every line with those of other.
    void assign(const Lines& other);

    // Index of the first line equal to text (case-insensitive), -1 when absent.
    int indexOf(const std::string& text) const;

    // Every line followed by a CR LF line break ("" when empty).
    std::string text() const;
    // Splits text at CR LF, LF or CR; a final line break adds no empty line.
    void setText(const std::string& text);

    // "name=value" access. Names compare case-insensitively.
    // Index of the first line named name, -1 when absent.
    int indexOfName(const std::string& name) const;
    // The name part of line index (the whole line when it has no "=").
    std::string nameAt(int index) const;
    // The value part of line index ("" when it has no "=").
    std::string valueAt(int index) const;
    // The value of the first line named name, "" when absent.
    std::string value(const std::string& name) const;
    // Sets the value of the line named name, appending "name=value" when
    // absent; an empty value removes the line.
    void setValue(const std::string& name, const std::string& value);

    // Called after every change (the owner re-reads what depends on the text).
    std::function<void()> onChange;

private:
    void changed();
    void checkIndex(int index, bool allowEnd) const;
    std::vector<std::string> lines_;
};

}  // namespace quelm::db
