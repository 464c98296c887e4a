#pragma once
// The word search of the search dialogs: the condition that narrows the
// rows of the dialog's statement to those whose chosen column compares with
// the typed word, the word itself always reaching the database as one bound
// text parameter.
#include <string>
#include <vector>

namespace quelm::foundation {

// The name of the bound parameter of the word-search condition.
inline constexpr const char* kWordSearchParam = "PALAVRA_PESQUISA";

// The operators of the dialogs' operator list, in the two orders they are offered.
const std::vector<std::string>& SearchOperators();         // "Iniciado", "Finalizado", "Contendo", "=", ...
const std::vector<std::string>& SearchOperatorsContendo();  // "Contendo", "Iniciado", "Finalizado", "=", ...

// How the column and the word are compared.
enum class SearchCase {
    Upper,     // Upper(column) against the word in upper case
    Lower,     // Lower(column) against the word in lower case
    Identical  // the column against the word as typed
};

// The comparison part of a condition and the value of its parameter.
struct SearchPredicate {
    std::string comparison;  // "LIKE :PALAVRA_PESQUISA", "<= :PALAVRA_PESQUISA" ...
    std::string valor;       // what the parameter is bound to
};

// The comparison for an operator of the list and a prepared word:
// "Contendo" LIKE "%word%", "Iniciado" LIKE "word%", "Finalizado" LIKE
// "%word", "=", "<", "<=", ">", ">=", "<>" that operator against the word.
// Raises quelm::Exception for any other operator text (none chosen).
SearchPredicate Predicado(const std::string& operador, const std::string& valor);

// The word prepared for a case mode: converted to upper or lower case with
// full Unicode rules (accented letters too, so "ação" finds "AÇÃO"), or left
// as typed; then its surrounding blanks removed.
std::string PrepareSearchWord(const std::string& word, SearchCase mode);

struct WordSearchCondition {
    std::string line;   // "WHERE Upper("Descrição") LIKE :PALAVRA_PESQUISA"
    std::string value;  // the parameter's value
};

// The condition line for a result column (quoted, any double quote inside
// doubled), a word, a case mode and an operator of the list.
WordSearchCondition BuildWordSearch(const std::string& column, const std::string& word, SearchCase mode,
                                    const std::string& operador);

}  // namespace quelm::foundation
