/*
 * Handles UTF-8 text held in std::string. Character positions are 1-based and are turned into byte
 * offsets before the string is cut or searched, while trimming, replacing and splitting work
 * directly on bytes. Case changes beyond ASCII decode the text to code points, map each one and
 * encode the result again; comparison without case does the same mapping but decodes only from the
 * first non-ASCII byte. Malformed bytes raise no error.
 */
#include "platform/core/text.h"

#include <algorithm>

namespace quelm {
namespace {

// Upper/lower case of one code point, covering the Latin letters of the
// languages the system speaks (ASCII, Latin-1, Latin Extended-A) and Greek/Cyrillic basics.
char32_t upperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c < 0x80) return c;
    // The division sign U+00F7 sits among the letters but has no case. ß (U+00DF) lies below the
    // range and also stays as it is; é 0xE9 becomes É 0xC9.
    if ((c >= 0xE0 && c <= 0xFE) && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x131) return U'I';
        // Capitals are odd in these two runs and even in the rest of the block, so the parity test
        // is reversed: ź 0x17A becomes Ź 0x179.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
        if (c == 0x138 || c == 0x149 || c == 0x17F) return c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    // Final sigma U+03C2 is left alone because 32 below it there is no letter; it therefore does
    // not compare equal to σ, which becomes Σ.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

char32_t lowerOf(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c < 0x80) return c;
    if ((c >= 0xC0 && c <= 0xDE) && c != 0xD7) return c + 32;
    // Must come before the block below, whose parity rule would turn Ÿ into 0x179, a different
    // letter.
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130) return U'i';
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
        if (c == 0x138 || c == 0x149 || c == 0x17F) return c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3A9) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

// Byte offset of the character at 0-based character index (or s.size()).
size_t byteOffset(const std::string& s, int charIndex) {
    size_t i = 0;
    int n = 0;
    while (i < s.size() && n < charIndex) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte alone gives the length, 0xC3 >> 5 being 6 for two bytes. A byte that
        // cannot lead counts as one character, and the minimum below stops a cut sequence at the
        // end of the text.
        size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        i = std::min(s.size(), i + len);
        ++n;
    }
    return i;
}

// Control characters count as blanks too. Bytes from 0x80 up do not, so trimming never cuts into a
// multi-byte character.
bool isBlank(unsigned char c) { return c <= ' '; }

}  // namespace

std::u32string ToCodePoints(const std::string& s) {
    // Never more code points than bytes: written in place, cut to size last.
    std::u32string out(s.size(), U'\0');
    char32_t* at = out.data();
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            *at++ = b;
            ++i;
            continue;
        }
        char32_t cp;
        size_t len;
        if ((b >> 5) == 6) {
            cp = b & 0x1F;
            len = 2;
        } else if ((b >> 4) == 14) {
            cp = b & 0x0F;
            len = 3;
        } else if ((b >> 3) == 30) {
            cp = b & 0x07;
            len = 4;
        } else {
            // A stray byte stands for itself (Latin-1), so nothing is lost.
            *at++ = b;
            ++i;
            continue;
        }
        // The length is checked first, so the loop never reads past the text.
        bool ok = i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) {
            const unsigned char cb = static_cast<unsigned char>(s[i + k]);
            if ((cb >> 6) != 2) ok = false;
            // Each continuation byte adds six bits: 0xC3 0xA9 starts as 3 and becomes 0xC0 | 0x29
            // = 0xE9, é.
            cp = (cp << 6) | (cb & 0x3F);
        }
        // Only the first byte of a broken sequence is consumed and decoding restarts at the next,
        // so the bytes E9 41 give é and A.
        if (!ok) {
            *at++ = b;
            ++i;
            continue;
        }
        *at++ = cp;
        i += len;
    }
    out.resize(static_cast<size_t>(at - out.data()));
    return out;
}

std::string FromCodePoints(const std::u32string& s) {
    // The length first (one byte, and one more from each bound a character
    // reaches), then each character written in place.
    size_t length = s.size();
    // The euro sign U+20AC passes two of the three bounds, so it takes 1 + 2 = 3 bytes.
    for (char32_t c : s) length += size_t{c >= 0x80} + size_t{c >= 0x800} + size_t{c >= 0x10000};
    std::string out(length, '\0');
    char* at = out.data();
    if (length == s.size()) {
        for (char32_t c : s) *at++ = static_cast<char>(c);  // all ASCII
        return out;
    }
    for (char32_t c : s) {
        if (c < 0x80) {
            *at++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *at++ = static_cast<char>(0xC0 | (c >> 6));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *at++ = static_cast<char>(0xE0 | (c >> 12));
            *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *at++ = static_cast<char>(0xF0 | (c >> 18));
            *at++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Counts every byte that is not a continuation byte: "ação" has six bytes and four characters.
int Length(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Copy(const std::string& s, int index, int count) {
    if (index < 1) index = 1;
    int len = Length(s);
    if (index > len || count <= 0) return {};
    // Limiting count to what remains also keeps the sum below from overflowing when a caller
    // passes a huge count for "to the end". For "ação", index 2 and count 2 give bytes 1 to 5,
    // "çã".
    count = std::min(count, len - index + 1);
    size_t start = byteOffset(s, index - 1);
    size_t end = byteOffset(s, index - 1 + count);
    return s.substr(start, end - start);
}

void Delete(std::string& s, int index, int count) {
    int len = Length(s);
    // Unlike Copy, an index below 1 is not moved to 1: nothing is deleted.
    if (index < 1 || index > len || count <= 0) return;
    count = std::min(count, len - index + 1);
    size_t start = byteOffset(s, index - 1);
    size_t end = byteOffset(s, index - 1 + count);
    s.erase(start, end - start);
}

void Insert(const std::string& source, std::string& s, int index) {
    if (index < 1) index = 1;
    // An index past the end gives the text's size, so source is appended.
    size_t at = byteOffset(s, index - 1);
    s.insert(at, source);
}

int Pos(const std::string& sub, const std::string& s) { return PosEx(sub, s, 1); }

int PosEx(const std::string& sub, const std::string& s, int offset) {
    if (sub.empty() || offset < 1) return 0;
    size_t from = byteOffset(s, offset - 1);
    size_t at = s.find(sub, from);
    if (at == std::string::npos) return 0;
    // The match is found in bytes and reported in characters: "o" in "ação" is at byte 5, after
    // three characters, which gives 4.
    return Length(s.substr(0, at)) + 1;
}

std::string Trim(const std::string& s) { return TrimLeft(TrimRight(s)); }

std::string TrimLeft(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && isBlank(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i);
}

std::string TrimRight(const std::string& s) {
    size_t n = s.size();
    while (n > 0 && isBlank(static_cast<unsigned char>(s[n - 1]))) --n;
    return s.substr(0, n);
}

// Changes ASCII letters only, so the length stays the same and accented letters keep their case.
std::string UpperCase(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

std::string LowerCase(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

std::string AnsiUpperCase(const std::string& s) {
    std::u32string cps = ToCodePoints(s);
    for (char32_t& c : cps) c = upperOf(c);
    return FromCodePoints(cps);
}

std::string AnsiLowerCase(const std::string& s) {
    std::u32string cps = ToCodePoints(s);
    for (char32_t& c : cps) c = lowerOf(c);
    return FromCodePoints(cps);
}

namespace {

// Compares the texts as code points, upper case.
int compareCodePointsUpperCase(const std::string& a, const std::string& b) {
    std::u32string x = ToCodePoints(a), y = ToCodePoints(b);
    size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        char32_t cx = upperOf(x[i]), cy = upperOf(y[i]);
        if (cx != cy) return cx < cy ? -1 : 1;
    }
    if (x.size() == y.size()) return 0;
    return x.size() < y.size() ? -1 : 1;
}

}  // namespace

int AnsiCompareText(const std::string& a, const std::string& b) {
    // The ASCII start of both texts (all of them for the names of components,
    // fields and parameters) compares byte by byte; from the first other byte
    // on, at a character's start in both, the rest compares as code points.
    const size_t common = std::min(a.size(), b.size());
    size_t i = 0;
    for (; i < common; ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 0x80 || y >= 0x80) return compareCodePointsUpperCase(a.substr(i), b.substr(i));
        const char32_t ux = upperOf(x), uy = upperOf(y);
        // Order follows the upper-case codes, so "_" (0x5F) sorts after every ASCII letter.
        if (ux != uy) return ux < uy ? -1 : 1;
    }
    // One text is the other's start: the longer one has more characters.
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool SameText(const std::string& a, const std::string& b) { return AnsiCompareText(a, b) == 0; }

std::string StringOfChar(const std::string& c, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += c;
    return out;
}

// The test keeps a negative count from converting to an enormous size.
std::string StringOfChar(char c, int count) { return count > 0 ? std::string(count, c) : std::string(); }

std::string StringReplaceAll(const std::string& s, const std::string& from, const std::string& to) {
    // An empty text is found at every position without moving forward, so the loop would never
    // end.
    if (from.empty()) return s;
    std::string out;
    size_t i = 0;
    while (true) {
        size_t at = s.find(from, i);
        if (at == std::string::npos) break;
        out.append(s, i, at - i);
        out += to;
        // The search resumes after the match in the source, so replacement text is never searched
        // again, even when it contains from.
        i = at + from.size();
    }
    out.append(s, i, std::string::npos);
    return out;
}

// Gives one more piece than there are separators, empty ones included: "a;;b" gives "a", "", "b",
// and an empty text gives one empty piece.
std::vector<std::string> SplitString(const std::string& s, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = s.find(separator, start);
        if (at == std::string::npos) {
            out.push_back(s.substr(start));
            break;
        }
        out.push_back(s.substr(start, at - start));
        start = at + 1;
    }
    return out;
}

// Doubles the quotes inside before adding the outer ones: d'água becomes 'd''água'.
std::string QuotedStr(const std::string& s) { return "'" + StringReplaceAll(s, "'", "''") + "'"; }

}  // namespace quelm
