/*
 * Keeps a search statement as a list of lines in which two marker comments act as anchors, so
 * condition and ordering can be replaced independently. Each setter looks its markers up again,
 * since earlier edits shift the indexes, and throws before changing anything when one is missing.
 */
#include "foundation/search/search_statement.h"

#include "foundation/forms/query_text.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::foundation {

namespace {

int RequireMarker(const db::Lines& lines, const char* marker) {
    const int index = LastLineContaining(lines, marker);
    if (index < 0) throw Exception(std::string("A pesquisa perdeu a marca ") + marker);
    return index;
}

}  // namespace

db::Lines WrapSearchStatement(const std::string& sql, const std::string& orderField) {
    db::Lines lines{"SELECT * FROM (", sql, ")", kWhereMarker, kOrderByMarker};
    const std::string order = Trim(orderField);
    if (!order.empty()) lines.add("ORDER BY " + QuoteIdentifier(order));
    return lines;
}

void SetSearchCondition(db::Lines& lines, const std::string& conditionLine) {
    const int where = RequireMarker(lines, kWhereMarker);
    const int orderBy = RequireMarker(lines, kOrderByMarker);
    if (orderBy < where) throw Exception("A pesquisa tem as marcas fora de ordem");
    for (int i = orderBy - 1; i >= where; --i) lines.remove(i);
    lines.insert(where, kWhereMarker);
    lines.insert(where + 1, conditionLine);
}

void SetSearchOrder(db::Lines& lines, const std::string& column) {
    const int orderBy = RequireMarker(lines, kOrderByMarker);
    while (lines.count() > orderBy) lines.remove(lines.count() - 1);
    lines.add(kOrderByMarker);
    lines.add("ORDER BY " + QuoteIdentifier(column));
}

}  // namespace quelm::foundation
