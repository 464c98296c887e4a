/*
 * Turns a column, a typed word, a case mode and an operator into a condition line and the value
 * for its bound parameter. BuildWordSearch folds the column in SQL and the word here, in the same
 * direction, so both sides compare alike. The word stays out of the SQL text; the quoted column
 * name and the operator go into it.
 */
#include "foundation/search/word_search.h"

#include "foundation/forms/query_text.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::foundation {

const std::vector<std::string>& SearchOperators() {
    static const std::vector<std::string> operators{"Iniciado", "Finalizado", "Contendo", "=", "<",
                                                    "<=",       ">",          ">=",       "<>"};
    return operators;
}

const std::vector<std::string>& SearchOperatorsContendo() {
    static const std::vector<std::string> operators{"Contendo", "Iniciado", "Finalizado", "=", "<",
                                                    "<=",       ">",        ">=",         "<>"};
    return operators;
}

// The wildcards go into the value, not into the comparison text, because the parameter is bound as
// a whole.
SearchPredicate Predicado(const std::string& operador, const std::string& valor) {
    const std::string parameter = std::string(":") + kWordSearchParam;
    if (operador == "Contendo") return {"LIKE " + parameter, "%" + valor + "%"};
    if (operador == "Iniciado") return {"LIKE " + parameter, valor + "%"};
    if (operador == "Finalizado") return {"LIKE " + parameter, "%" + valor};
    // The operator is copied into the SQL text, so it has to match this fixed list exactly;
    // anything else, an empty string included, reaches the throw.
    for (const char* comparison : {"=", "<", "<=", ">", ">=", "<>"})
        if (operador == comparison) return {operador + " " + parameter, valor};
    throw Exception("Operador de pesquisa inválido: \"" + operador + "\"");
}

std::string PrepareSearchWord(const std::string& word, SearchCase mode) {
    switch (mode) {
        case SearchCase::Upper: return Trim(AnsiUpperCase(word));
        case SearchCase::Lower: return Trim(AnsiLowerCase(word));
        case SearchCase::Identical: break;
    }
    return Trim(word);
}

WordSearchCondition BuildWordSearch(const std::string& column, const std::string& word, SearchCase mode,
                                    const std::string& operador) {
    const std::string quoted = QuoteIdentifier(column);
    std::string expression = quoted;
    if (mode == SearchCase::Upper) expression = "Upper(" + quoted + ")";
    if (mode == SearchCase::Lower) expression = "Lower(" + quoted + ")";
    // The word is trimmed before Predicado adds wildcards, so no typed blank ends up between word
    // and "%". Column Nome, word " ana ", Upper and "Iniciado" give WHERE Upper("Nome") LIKE
    // :PALAVRA_PESQUISA with the value "ANA%".
    const SearchPredicate predicate = Predicado(operador, PrepareSearchWord(word, mode));
    return {"WHERE " + expression + " " + predicate.comparison, predicate.valor};
}

}  // namespace quelm::foundation
