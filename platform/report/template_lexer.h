#pragma once
// Tokens of the report template text (docs/report-templates.md).
#include <string>
#include <vector>

namespace quelm::report {

enum class TokenKind { Word, Text, Number, Colour, Open, Close, Equals, EndOfStatement, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;  // the word, the unescaped text, the number or colour as written
    int line = 1;
};

// Splits template text into tokens; a line break or ";" ends a statement,
// "#" starts a comment up to the end of the line (right after "=" it starts
// a colour #RRGGBB instead). Raises quelm::Exception
// "Report template, line N: ..." for an unterminated text, an unknown escape
// or a character that starts no token.
std::vector<Token> tokenizeTemplate(const std::string& text);

// "Report template, line N: message" as a quelm::Exception.
[[noreturn]] void templateError(int line, const std::string& message);

}  // namespace quelm::report
