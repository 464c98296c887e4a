#include "platform/sql/lexer.h"

#include <cctype>

#include "platform/core/text.h"

namespace quelm::sql {
namespace {

bool isWordStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool isWordChar(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '$' || c == '#' || c >= 0x80;
}

class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    std::vector<Token> run() {
        std::vector<Token> out;
        for (;;) {
            skipBlanksAndComments();
            Token t;
            t.pos = position();
            if (at_ >= text_.size()) {
                t.kind = TokenKind::End;
                out.push_back(std::move(t));
                return out;
            }
            readToken(t);
            out.push_back(std::move(t));
        }
    }

private:
    std::string_view text_;
    size_t at_ = 0;
    int line_ = 1;
    size_t lineStart_ = 0;

    SourcePosition position() const {
        return SourcePosition{static_cast<int>(at_), line_, static_cast<int>(at_ - lineStart_) + 1};
    }
    char peek(size_t ahead = 0) const {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }
    void advance() {
        if (text_[at_] == '\n') {
            ++line_;
            lineStart_ = at_ + 1;
        }
        ++at_;
    }

    void skipBlanksAndComments() {
        while (at_ < text_.size()) {
            char c = peek();
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
                advance();
            } else if (c == '-' && peek(1) == '-') {
                while (at_ < text_.size() && peek() != '\n') advance();
            } else if (c == '/' && peek(1) == '*') {
                SourcePosition start = position();
                advance();
                advance();
                while (at_ < text_.size() && !(peek() == '*' && peek(1) == '/')) advance();
                if (at_ >= text_.size())
                    raiseOracleAt(ora::InvalidSqlStatement, "comment not terminated", start);
                advance();
                advance();
            } else {
                return;
            }
        }
    }

    void readToken(Token& t) {
        unsigned char c = static_cast<unsigned char>(peek());
        if (isWordStart(c)) {
            // N'text' national character literal reads as a plain literal.
            if ((c == 'N' || c == 'n') && peek(1) == '\'') {
                advance();
                readString(t);
                return;
            }
            size_t start = at_;
            while (at_ < text_.size() && isWordChar(static_cast<unsigned char>(peek()))) advance();
            t.kind = TokenKind::Word;
            t.text = foldIdentifier(text_.substr(start, at_ - start));
            return;
        }
        if (c == '.' && peek(1) == '.') return symbol(t, 2);
        if (std::isdigit(c) || (c == '.' && std::isdigit(static_cast<unsigned char>(peek(1))))) {
            readNumber(t);
            return;
        }
        switch (c) {
            case '\'':
                readString(t);
                return;
            case '"':
                readQuotedIdentifier(t);
                return;
            case ':':
                if (peek(1) == '=') return symbol(t, 2);
                readParameter(t);
                return;
            case '(': {
                // The outer-join marker "(+)", blanks allowed inside.
                size_t k = at_ + 1;
                while (k < text_.size() && (text_[k] == ' ' || text_[k] == '\t')) ++k;
                if (k < text_.size() && text_[k] == '+') {
                    size_t m = k + 1;
                    while (m < text_.size() && (text_[m] == ' ' || text_[m] == '\t')) ++m;
                    if (m < text_.size() && text_[m] == ')') return symbol(t, m + 1 - at_, "(+)");
                }
                return symbol(t, 1);
            }
            case '|':
                if (peek(1) == '|') return symbol(t, 2);
                break;
            case '<':
                if (peek(1) == '>' || peek(1) == '=') return symbol(t, 2);
                return symbol(t, 1);
            case '>':
                if (peek(1) == '=') return symbol(t, 2);
                return symbol(t, 1);
            case '!':
            case '^':
                if (peek(1) == '=') return symbol(t, 2, "<>");
                break;
            case '=':
                if (peek(1) == '>') return symbol(t, 2);
                return symbol(t, 1);
            case ')': case ',': case '.': case ';': case '+': case '-': case '*': case '/':
            case '%': case '@':
                return symbol(t, 1);
            default:
                break;
        }
        raiseOracleAt(ora::InvalidCharacter, "invalid character", t.pos);
    }

    void symbol(Token& t, size_t length, const char* text = nullptr) {
        t.kind = TokenKind::Symbol;
        t.text = text ? std::string(text) : std::string(text_.substr(at_, length));
        for (size_t i = 0; i < length; ++i) advance();
    }

    void readNumber(Token& t) {
        size_t start = at_;
        while (std::isdigit(static_cast<unsigned char>(peek()))) advance();
        if (peek() == '.' && peek(1) != '.') {
            advance();
            while (std::isdigit(static_cast<unsigned char>(peek()))) advance();
        }
        if ((peek() == 'e' || peek() == 'E') &&
            (std::isdigit(static_cast<unsigned char>(peek(1))) ||
             ((peek(1) == '+' || peek(1) == '-') &&
              std::isdigit(static_cast<unsigned char>(peek(2)))))) {
            advance();
            if (peek() == '+' || peek() == '-') advance();
            while (std::isdigit(static_cast<unsigned char>(peek()))) advance();
        }
        t.kind = TokenKind::Number;
        t.text = std::string(text_.substr(start, at_ - start));
    }

    void readString(Token& t) {
        SourcePosition start = t.pos;
        advance();  // opening quote
        std::string value;
        for (;;) {
            if (at_ >= text_.size())
                raiseOracleAt(ora::QuotedStringNotTerminated, "quoted string not properly terminated",
                              start);
            char c = peek();
            advance();
            if (c == '\'') {
                if (peek() == '\'') {
                    value += '\'';
                    advance();
                    continue;
                }
                break;
            }
            value += c;
        }
        t.kind = TokenKind::String;
        t.text = std::move(value);
    }

    void readQuotedIdentifier(Token& t) {
        SourcePosition start = t.pos;
        advance();
        size_t begin = at_;
        while (at_ < text_.size() && peek() != '"') advance();
        if (at_ >= text_.size())
            raiseOracleAt(ora::QuotedStringNotTerminated, "quoted identifier not properly terminated",
                          start);
        t.kind = TokenKind::QuotedIdentifier;
        t.text = std::string(text_.substr(begin, at_ - begin));
        advance();
        if (t.text.empty())
            raiseOracleAt(ora::InvalidIdentifier, "zero-length identifier", start);
    }

    void readParameter(Token& t) {
        SourcePosition start = t.pos;
        advance();  // colon
        size_t begin = at_;
        if (peek() == '"') {
            Token quoted;
            readQuotedIdentifier(quoted);
            t.kind = TokenKind::Parameter;
            t.text = quoted.text;
            return;
        }
        while (at_ < text_.size() && isWordChar(static_cast<unsigned char>(peek()))) advance();
        if (at_ == begin) raiseOracleAt(ora::InvalidCharacter, "bind variable name missing", start);
        t.kind = TokenKind::Parameter;
        t.text = foldIdentifier(text_.substr(begin, at_ - begin));
    }
};

}  // namespace

std::string foldIdentifier(std::string_view word) {
    bool ascii = true;
    for (unsigned char c : word)
        if (c >= 0x80) ascii = false;
    if (!ascii) return AnsiUpperCase(std::string(word));
    return UpperCase(std::string(word));
}

std::vector<Token> tokenize(std::string_view text) { return Lexer(text).run(); }

}  // namespace quelm::sql
