/*
 * Sorts a list by rewriting the tail of its query's SQL and opening it again. The two click
 * functions find the query behind a grid or view and pass the column's field to SortQueryByField,
 * which builds the new text with SortedText and falls back to the old text and parameter values
 * when opening fails.
 */
#include "foundation/forms/title_sort.h"

#include "foundation/forms/query_text.h"

namespace quelm::foundation {

namespace {

db::Lines SortedText(const db::Lines& current, const std::string& fieldName, WhereMarkerRule rule,
                     const std::string& direction) {
    db::Lines lines(current);
    const int sortPart = LastLineContaining(lines, kOrderByMarker);
    if (sortPart >= 0) {
        while (lines.count() > sortPart) lines.remove(lines.count() - 1);
    } else if (rule == WhereMarkerRule::WhenNoSortPart || LastLineContaining(lines, kWhereMarker) < 0) {
        lines.add(kWhereMarker);
    }
    lines.add(kOrderByMarker);
    std::string orderBy = "ORDER BY " + QuoteIdentifier(fieldName);
    if (!direction.empty()) orderBy += " " + direction;
    lines.add(orderBy);
    return lines;
}

}  // namespace

void SortQueryByField(db::Query& query, const std::string& fieldName, WhereMarkerRule rule,
                      const std::string& direction) {
    const std::string name = query.fieldByName(fieldName).fieldName();
    const db::Lines previousText(query.sql());
    const db::Params previousParams(query.params());
    const bool wasActive = query.active();

    ReplaceQueryText(query, SortedText(previousText, name, rule, direction));
    try {
        query.open();
    } catch (...) {
        query.close();
        query.sql().assign(previousText);
        query.params().assignValues(previousParams);
        if (wasActive) {
            try {
                query.open();
            } catch (...) {
                // The sort's own failure is the one the user is told about.
            }
        }
        // Rethrows the error of the first open, even when the reopening above failed too.
        throw;
    }
}

}  // namespace quelm::foundation

#include "platform/data_controls/linked_data_source.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/table_view.h"

namespace quelm::foundation {

void SortGridByTitle(ui::DBGrid& grid, const ui::DBGridColumn& column, WhereMarkerRule rule) {
    ui::ScopedCursor hourglass(ui::Cursor::HourGlass);
    // The cast gives null for a dataset that is not a Query as well as for no dataset.
    auto* query = dynamic_cast<db::Query*>(data_controls::DatasetOf(grid.dataSource()));
    if (!query) return;
    SortQueryByField(*query, column.fieldName, rule);
}

void SortViewByHeader(ui::TableView& view, ui::GridColumn& column) {
    ui::ScopedCursor hourglass(ui::Cursor::HourGlass);
    auto* query = dynamic_cast<db::Query*>(data_controls::DatasetOf(view.dataSource()));
    if (!query) return;
    const bool descending = column.sortOrder() == ui::SortOrder::Ascending;
    SortQueryByField(*query, column.fieldName(), WhereMarkerRule::WhenNoWhereMarker, descending ? "DESC" : "ASC");
    // Reached only when the sort succeeded, so a failed one leaves the headers as they were. The
    // loop does not skip the clicked column, so its new order is set afterwards.
    for (ui::GridColumn* other : view.columns()) other->setSortOrder(ui::SortOrder::None);
    column.setSortOrder(descending ? ui::SortOrder::Descending : ui::SortOrder::Ascending);
}

}  // namespace quelm::foundation
