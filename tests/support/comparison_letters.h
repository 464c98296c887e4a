#pragma once
// The six comparisons of two SQL expressions in one text: a letter for each,
// T when it holds and F when it does not, in the order <, <=, =, <>, >=, >
// ("TTFTFF" when x is the smaller). A test of how numbers compare selects it.
#include <string>

namespace quelm::testing_support {

inline std::string comparisonLetters(const std::string& x, const std::string& y) {
    std::string out;
    for (const char* op : {"<", "<=", "=", "<>", ">=", ">"})
        out += std::string(out.empty() ? "" : " || ") + "CASE WHEN " + x + " " + op + " " + y +
               " THEN 'T' ELSE 'F' END";
    return "(" + out + ")";
}

}  // namespace quelm::testing_support
