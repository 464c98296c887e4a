/*
 * Turns criteria rows into the WHERE lines of a query and the values those lines refer to. A
 * Composer lives for one call: it walks the rows in order, resolves field and operator, and lets
 * bind name each parameter and record its value in the same step, so text and values cannot drift
 * apart. A row that cannot be used throws, and the caller gets no partial result. The caller puts
 * the lines into a query first and then calls BindFilterValues, which finds the parameters by the
 * names given here.
 */
#include "foundation/forms/filter_criteria.h"

#include <map>
#include <optional>

#include "foundation/forms/query_text.h"
#include "platform/core/format.h"
#include "platform/core/text.h"

namespace quelm::foundation {

namespace {

// How many values an operator binds: one for One and Like, two for Between, one per item for List,
// nothing for None. A new kind also needs its case in valuePart.
enum class ValuePart { One, Like, Between, List, None };

struct OperatorRule {
    const char* sql;
    ValuePart part;
    const char* prefix = "";  // around the value of LIKE
    const char* suffix = "";
};

// The keys must match the texts of FilterOperators, since the dialog stores those in the row. The
// lookup is exact after trimming: "IGUAL " is found, "igual" is not.
const std::map<std::string, OperatorRule>& OperatorRules() {
    static const std::map<std::string, OperatorRule> rules{
        {"IGUAL", {"=", ValuePart::One}},
        {"DIFERENTE", {"<>", ValuePart::One}},
        {"MAIOR", {">", ValuePart::One}},
        {"MAIOR IGUAL", {">=", ValuePart::One}},
        {"MENOR", {"<", ValuePart::One}},
        {"MENOR IGUAL", {"<=", ValuePart::One}},
        {"INICIADO", {"LIKE", ValuePart::Like, "", "%"}},
        {"FINALIZADO", {"LIKE", ValuePart::Like, "%", ""}},
        {"CONTENDO", {"LIKE", ValuePart::Like, "%", "%"}},
        {"ENTRE", {"BETWEEN", ValuePart::Between}},
        {"DENTRO", {"IN", ValuePart::List}},
        {"NULO", {"IS NULL", ValuePart::None}},
    };
    return rules;
}

std::string Connector(const std::string& connector) {
    // A blank connector is an error too, but compose lets the first row through without asking for
    // one.
    const std::string c = Trim(connector);
    if (c == "E") return "AND";
    if (c == "OU") return "OR";
    throw EInvalidFilterCriterion("Conector inválido: \"" + c + "\"");
}

// An item of a "DENTRO" list: trimmed, without one pair of quotes around it.
std::string ListItem(const std::string& raw) {
    std::string item = Trim(raw);
    // Trimming comes first, so the quotes are found in " 'SP' ", which gives SP. The length test
    // keeps a lone quote from counting as both ends.
    if (item.size() >= 2 && item.front() == '\'' && item.back() == '\'') item = item.substr(1, item.size() - 2);
    return item;
}

// Yields at least one item: an empty text gives one empty item, so an IN list never comes out as
// "()". "A, 'B'" gives A and B.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        items.push_back(ListItem(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

class Composer {
public:
    Composer(const db::Query& query, const db::Params& reserved) : query_(query), reserved_(reserved) {}

    ComposedFilter compose(const std::vector<FilterCriterion>& criteria) {
        for (size_t i = 0; i < criteria.size(); ++i) {
            if (i == 0) {
                // The marker is what lets the dialog find this part in the query's text and cut it
                // off before the next filter goes in.
                result_.lines.push_back(kWhereMarker);
                result_.lines.push_back("WHERE ");
            }
            result_.lines.push_back(condition(criteria[i], i == 0));
        }
        // Moves the result out, so a Composer is good for one compose.
        return std::move(result_);
    }

private:
    std::string condition(const FilterCriterion& criterion, bool first) {
        const std::string connector = first ? std::string() : Connector(criterion.connector);
        // The typed name serves only for the lookup; the text below takes the name from the field
        // found. Field and operator are both checked before valuePart binds anything for the row.
        const db::Field* field = FindQueryField(query_, Trim(criterion.campo));
        if (!field) throw EInvalidFilterCriterion("Campo inválido: \"" + Trim(criterion.campo) + "\"");
        const std::string op = Trim(criterion.operador);
        auto rule = OperatorRules().find(op);
        if (rule == OperatorRules().end()) throw EInvalidFilterCriterion("Operador inválido: \"" + op + "\"");

        return connector + "  " + QuoteIdentifier(field->fieldName()) + " " + rule->second.sql + " " +
               valuePart(rule->second, *field, criterion);
    }

    std::string valuePart(const OperatorRule& rule, const db::Field& field, const FilterCriterion& criterion) {
        const std::string value1 = Trim(criterion.value1);
        switch (rule.part) {
            case ValuePart::One:
                return bind(field, value1);
            case ValuePart::Like:
                // The percent signs belong to the bound value, not to the SQL: INICIADO with Sil
                // binds "Sil%", CONTENDO binds "%Sil%".
                return bind(field, rule.prefix + value1 + rule.suffix);
            case ValuePart::Between: {
                // Bound in a statement of its own because C++ does not fix the order in which the
                // operands of + are evaluated. This way the low value gets the lower number, as in
                // ":FILTRO1 AND :FILTRO2".
                const std::string low = bind(field, value1);
                return low + " AND " + bind(field, Trim(criterion.value2));
            }
            case ValuePart::List: {
                std::string list;
                for (const std::string& item : SplitAtCommas(value1)) {
                    if (!list.empty()) list += ", ";
                    list += bind(field, item);
                }
                return "(" + list + ")";
            }
            case ValuePart::None:
                break;
        }
        return {};
    }

    // Adds a bound value of the field's kind; returns ":name".
    std::string bind(const db::Field& field, const std::string& text) {
        FilterValue value;
        value.paramName = nextParamName();
        // The field decides the type, not the look of the text: "10" is bound as text for a text
        // field and as a number for a numeric one. A field of unknown type counts as text. A
        // failed conversion throws before the value is added.
        const db::FieldType type = field.dataType();
        if (db::isDateTimeField(type)) {
            value.type = db::FieldType::DateTime;
            value.value = Variant::date(ReadDate(text));
        } else if (db::isTextField(type) || type == db::FieldType::Unknown) {
            value.type = db::FieldType::String;
            value.value = Variant(text);
        } else {
            std::optional<double> number = TryStrToFloat(text);
            if (!number) throw EInvalidFilterCriterion("'" + text + "' is not a valid floating point value");
            value.type = db::FieldType::Float;
            value.value = Variant(*number);
        }
        result_.values.push_back(value);
        return ":" + value.paramName;
    }

    static TDateTime ReadDate(const std::string& text) {
        try {
            return StrToDate(text);
        } catch (const EConvertError&) {
            // A separate exception type, because the dialog answers a bad date with its own
            // message and an abort, unlike other bad criteria.
            throw EInvalidFilterDate();
        }
    }

    std::string nextParamName() {
        while (true) {
            // The counter only goes up, so no name repeats within one filter, and taken names are
            // skipped: with FILTRO1 reserved, the first value becomes FILTRO2.
            std::string name = "FILTRO" + std::to_string(++counter_);
            if (!reserved_.findParam(name)) return name;
        }
    }

    // Both are references and must outlive the Composer; ComposeFilter uses it within a single
    // expression.
    const db::Query& query_;
    const db::Params& reserved_;
    ComposedFilter result_;
    int counter_ = 0;
};

}  // namespace

const std::vector<std::string>& FilterOperators() {
    static const std::vector<std::string> operators{"CONTENDO", "DENTRO", "DIFERENTE", "ENTRE",
                                                    "FINALIZADO", "IGUAL", "INICIADO", "MAIOR",
                                                    "MAIOR IGUAL", "MENOR", "MENOR IGUAL", "NULO"};
    return operators;
}

ComposedFilter ComposeFilter(const std::vector<FilterCriterion>& criteria, const db::Query& query) {
    return ComposeFilter(criteria, query, query.params());
}

ComposedFilter ComposeFilter(const std::vector<FilterCriterion>& criteria, const db::Query& query,
                             const db::Params& reserved) {
    return Composer(query, reserved).compose(criteria);
}

// The setter follows the type that bind stored, so a further type there needs its branch here, or
// it would be set as a string.
void BindFilterValues(const ComposedFilter& filter, db::Params& params) {
    for (const FilterValue& value : filter.values) {
        db::Param& param = params.paramByName(value.paramName);
        if (value.type == db::FieldType::DateTime)
            param.setAsDateTime(value.value.toDateTime());
        else if (value.type == db::FieldType::Float)
            param.setAsFloat(value.value.toDouble());
        else
            param.setAsString(value.value.toString());
    }
}

}  // namespace quelm::foundation
