/*
 * Splits template text into tokens in one pass from left to right, stamping each with a line
 * number for error messages. The first malformed piece stops the pass with an exception, so
 * callers get either the complete list or none.
 */
#include "platform/report/template_lexer.h"

#include <cctype>

#include "platform/core/exceptions.h"

namespace quelm::report {

// Always throws, so the code after a call relies on not being reached.
void templateError(int line, const std::string& message) {
    throw Exception("Report template, line " + std::to_string(line) + ": " + message);
}

namespace {

// The cast is needed because the <cctype> functions are undefined for negative char values other
// than EOF.
bool isWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }

}  // namespace

std::vector<Token> tokenizeTemplate(const std::string& text) {
    std::vector<Token> tokens;
    int line = 1;
    size_t i = 0;
    auto push = [&](TokenKind kind, std::string value) { tokens.push_back({kind, std::move(value), line}); };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n' || c == ';') {
            // Pushed before the line count goes up, so the token carries the number of the line it
            // ends. Blank lines produce such tokens too.
            push(TokenKind::EndOfStatement, "");
            if (c == '\n') ++line;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#' && (tokens.empty() || tokens.back().kind != TokenKind::Equals)) {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '#') {
            // Directly after '=' a '#' starts a colour; elsewhere it starts a comment, which stops
            // before the newline so that the statement still ends.
            size_t j = i + 1;
            while (j < text.size() && std::isxdigit(static_cast<unsigned char>(text[j]))) ++j;
            // Seven counts the '#' and six digits: #FF8000 passes and yields FF8000, while #FFF
            // stops at 4 and fails.
            if (j - i != 7) templateError(line, "a colour is written #RRGGBB");
            push(TokenKind::Colour, text.substr(i + 1, 6));
            i = j;
        } else if (c == '{') {
            push(TokenKind::Open, "{");
            ++i;
        } else if (c == '}') {
            push(TokenKind::Close, "}");
            ++i;
        } else if (c == '=') {
            push(TokenKind::Equals, "=");
            ++i;
        } else if (c == '"') {
            std::string value;
            ++i;
            // Quoted text may span lines, so the opening line is kept for the token and for the
            // missing-quote error.
            const int startLine = line;
            for (;;) {
                if (i >= text.size()) templateError(startLine, "text without closing quote");
                const char d = text[i++];
                if (d == '"') break;
                if (d == '\n') ++line;
                if (d != '\\') {
                    value += d;
                    continue;
                }
                if (i >= text.size()) templateError(startLine, "text without closing quote");
                const char e = text[i++];
                switch (e) {
                    case 'n': value += '\n'; break;
                    case 'r': value += '\r'; break;
                    case 't': value += '\t'; break;
                    case '"': value += '"'; break;
                    case '\\': value += '\\'; break;
                    default: templateError(line, std::string("unknown escape \\") + e);
                }
            }
            // Bypasses push(), which would stamp the line where the text ends.
            tokens.push_back({TokenKind::Text, std::move(value), startLine});
        } else if (isDigit(c) || ((c == '-' || c == '.') && i + 1 < text.size() &&
                                  (isDigit(text[i + 1]) || text[i + 1] == '.'))) {
            size_t j = i + 1;
            // A sign continues the number only right after an exponent letter: 1e-5 is one token,
            // but 2-3 becomes 2 and -3.
            while (j < text.size() && (isDigit(text[j]) || text[j] == '.' || text[j] == 'e' ||
                                       text[j] == 'E' ||
                                       ((text[j] == '-' || text[j] == '+') &&
                                        (text[j - 1] == 'e' || text[j - 1] == 'E')))) {
                ++j;
            }
            push(TokenKind::Number, text.substr(i, j - i));
            i = j;
        } else if (isWordStart(c)) {
            size_t j = i + 1;
            while (j < text.size() && isWordChar(text[j])) ++j;
            push(TokenKind::Word, text.substr(i, j - i));
            i = j;
        } else {
            templateError(line, std::string("unexpected character '") + c + "'");
        }
    }
    // The list always ends with this token, so even empty input gives one element.
    push(TokenKind::End, "");
    return tokens;
}

}  // namespace quelm::report
