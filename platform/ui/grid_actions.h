#pragma once
// What a user does to a grid, as the script driver asks for it. Rows are
// the grid's records in display order (0-based); columns are named by
// caption, field name or component name.
#include <string>

namespace quelm::ui {

class GridActions {
public:
    virtual ~GridActions() = default;
    // Records shown (group rows not counted).
    virtual int displayRowCount() const = 0;
    // Focuses the grid and clicks a record; add keeps the other selected
    // records (a Ctrl+click). Raises quelm::Exception when out of range.
    virtual void userSelectRow(int displayRow, bool add) = 0;
    // Clicks the new-item row (or inserts a row): the dataset appends one.
    virtual void userNewRow() = 0;
    // Types text into a cell of the focused record. Raises quelm::Exception
    // when the column is unknown or cannot be edited.
    virtual void userEditCell(const std::string& column, const std::string& text) = 0;
    // Clicks a column title.
    virtual void userClickTitle(const std::string& column) = 0;
};

}  // namespace quelm::ui
