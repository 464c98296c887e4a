#pragma once
// Text helpers with the platform's semantics. Texts are UTF-8 std::strings;
// positions and lengths count characters (code points), 1-based, as the
// platform's Unicode strings do, with its clipping rules.
#include <string>
#include <vector>

namespace quelm {

// Number of characters (code points) in a UTF-8 text.
int Length(const std::string& s);
// Copy(s, index, count): index < 1 counts as 1; past the end gives ""; count
// is clipped to what remains; count <= 0 gives "".
std::string Copy(const std::string& s, int index, int count);
// Delete(s, index, count): removes characters in place; index out of 1..Length
// or count <= 0 leaves s unchanged; count is clipped.
void Delete(std::string& s, int index, int count);
// Insert(source, s, index): index < 1 inserts at the start, past the end appends.
void Insert(const std::string& source, std::string& s, int index);
// Position (1-based) of the first occurrence of sub in s, 0 when absent or sub is "".
int Pos(const std::string& sub, const std::string& s);
// Position of the first occurrence at or after offset (1-based); 0 when absent.
int PosEx(const std::string& sub, const std::string& s, int offset);

// Trim removes leading and trailing characters <= ' ' (control characters and blank).
std::string Trim(const std::string& s);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);

// UpperCase/LowerCase convert ASCII letters only; accented letters stay.
std::string UpperCase(const std::string& s);
std::string LowerCase(const std::string& s);
// AnsiUpperCase/AnsiLowerCase convert every letter, accented ones too.
std::string AnsiUpperCase(const std::string& s);
std::string AnsiLowerCase(const std::string& s);
// Case-insensitive comparisons (Unicode-aware): 0 when equal.
int AnsiCompareText(const std::string& a, const std::string& b);
bool SameText(const std::string& a, const std::string& b);

// StringOfChar: count copies of the character c (a UTF-8 character given as text).
std::string StringOfChar(const std::string& c, int count);
std::string StringOfChar(char c, int count);
// StringReplace of every occurrence (case-sensitive).
std::string StringReplaceAll(const std::string& s, const std::string& from, const std::string& to);
// Splits on a single-character separator, keeping empty fields.
std::vector<std::string> SplitString(const std::string& s, char separator);
// QuotedStr: encloses in single quotes, doubling the quotes inside.
std::string QuotedStr(const std::string& s);

// UTF-8 helpers: the code points of a text and back.
std::u32string ToCodePoints(const std::string& s);
std::string FromCodePoints(const std::u32string& s);

}  // namespace quelm
