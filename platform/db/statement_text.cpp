#include "platform/db/statement_text.h"

#include <cctype>

#include "platform/core/text.h"

namespace quelm::db {
namespace {

bool isNameChar(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '$' || c == '#' || c >= 0x80;
}

// Calls onCode(i) for every character outside literals, quoted names and
// comments (it returns where to go on), and onQuoted() for each literal or
// quoted name.
template <class OnCode, class OnQuoted>
void scan(const std::string& sql, OnCode onCode, OnQuoted onQuoted) {
    size_t i = 0;
    const size_t n = sql.size();
    while (i < n) {
        char c = sql[i];
        if (c == '\'' || c == '"') {
            onQuoted();
            char quote = c;
            ++i;
            while (i < n) {
                if (sql[i] == quote) {
                    if (i + 1 < n && sql[i + 1] == quote) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n' && sql[i] != '\r') ++i;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            auto end = sql.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
        } else {
            i = onCode(i);
        }
    }
}

// Where the next character that may start a literal, a quoted name, a
// comment or a parameter stands, from i on (the text's end when none).
size_t nextMarked(const std::string& sql, size_t i) {
    const size_t n = sql.size();
    while (i < n) {
        const char c = sql[i];
        if (c == ':' || c == '\'' || c == '"' || c == '-' || c == '/') return i;
        ++i;
    }
    return n;
}

}  // namespace

std::vector<std::string> parameterNamesOf(const std::string& sql) {
    std::vector<std::string> names;
    scan(sql, [&](size_t i) -> size_t {
        if (sql[i] != ':') return nextMarked(sql, i + 1);
        if (i + 1 < sql.size() && sql[i + 1] == ':') return i + 2;  // "::"
        size_t j = i + 1;
        while (j < sql.size() && isNameChar(static_cast<unsigned char>(sql[j]))) ++j;
        if (j == i + 1) return i + 1;  // ":=" or a lone colon
        std::string name = sql.substr(i + 1, j - i - 1);
        bool seen = false;
        for (const auto& existing : names)
            if (SameText(existing, name)) seen = true;
        if (!seen) names.push_back(std::move(name));
        return j;
    }, [] {});
    return names;
}

bool isBlankStatement(const std::string& sql) {
    bool blank = true;
    scan(
        sql,
        [&](size_t i) -> size_t {
            if (!std::isspace(static_cast<unsigned char>(sql[i]))) blank = false;
            return i + 1;
        },
        [&] { blank = false; });
    return blank;
}

}  // namespace quelm::db
