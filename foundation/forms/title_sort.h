#pragma once
// The title-click sort: clicking a column title of a list reorders its query
// by that column, rewriting the sort part after "/* Clausula ORDER BY */".
#include <string>

#include "platform/db/query.h"

namespace quelm::foundation {

// Where the "/* Clausula WHERE */" line is added when the sort part is new.
enum class WhereMarkerRule {
    // The single forms and record editors: appended whenever the text has no
    // ORDER BY marker yet.
    WhenNoSortPart,
    // The browse form: appended only when the text has no WHERE marker anywhere.
    WhenNoWhereMarker,
};

// Reorders query by its field fieldName:
//  1. the last line holding "/* Clausula ORDER BY */" and every line after it
//     are removed; when there is none, "/* Clausula WHERE */" is appended
//     first (as rule says);
//  2. "/* Clausula ORDER BY */" and "ORDER BY " + the quoted field name (+ " "
//     + direction when direction is not empty) are appended;
//  3. the query is opened again, its parameters keeping their values.
// The field name must be one of the query's fields: EDatabaseError
// "<query>: Field 'X' not found" otherwise, before anything changes. When
// the reopening fails, the previous text and parameter values come back
// (the query is reopened on them when it can be) and the error propagates.
void SortQueryByField(db::Query& query, const std::string& fieldName, WhereMarkerRule rule,
                      const std::string& direction = {});

}  // namespace quelm::foundation

namespace quelm::ui {
class DBGrid;
struct DBGridColumn;
class TableView;
class GridColumn;
}  // namespace quelm::ui

namespace quelm::foundation {

// A click on the title of a data grid's column: the grid's query (through
// its LinkedDataSource) is sorted by the column's field with the hourglass
// cursor shown, the previous cursor coming back on every path. Nothing
// happens when the grid shows no query.
void SortGridByTitle(ui::DBGrid& grid, const ui::DBGridColumn& column, WhereMarkerRule rule);

// A click on the header of a table view's column: its query is sorted by the
// column's field, descending when the column is sorted ascending now and
// ascending otherwise ("ORDER BY "X" DESC" / "... ASC"); the column then
// shows that sort order and the view's other columns none.
void SortViewByHeader(ui::TableView& view, ui::GridColumn& column);

}  // namespace quelm::foundation
