#pragma once
// Lexer of Oracle SQL and PL/SQL texts: words, quoted identifiers, string and
// number literals, bind parameters and operators. Comments and optimizer hints
// are skipped. Errors are Oracle-style EDatabaseError with the position.
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/oracle_error.h"

namespace quelm::sql {

enum class TokenKind {
    Word,              // unquoted identifier or keyword; text is upper-cased
    QuotedIdentifier,  // "Name"; text is the name exactly as written
    String,            // 'text' with '' unescaped
    Number,            // 12, 12.5, .5, 1e3
    Parameter,         // :name or :1; text is the name upper-cased, without the colon
    Symbol,            // ( ) , . ; + - * / || = <> != ^= < > <= >= := => (+) %
    End,
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
    SourcePosition pos;

    bool isWord(std::string_view upper) const { return kind == TokenKind::Word && text == upper; }
    bool isSymbol(std::string_view s) const { return kind == TokenKind::Symbol && text == s; }
};

// Splits the whole text into tokens, ending with one End token.
std::vector<Token> tokenize(std::string_view text);

// Upper case of an unquoted identifier (accented letters too).
std::string foldIdentifier(std::string_view word);

}  // namespace quelm::sql
