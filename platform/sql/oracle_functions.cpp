// The Oracle functions the emitted SQLite text calls (ORA_*), registered on
// every connection with the session as user data, plus the case-sensitive
// LIKE and the concatenation that ignores NULL.
#include <algorithm>
#include <cmath>
#include <memory>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>
#include <string>

#include "platform/core/text.h"
#include "platform/sql/identifiers.h"
#include "platform/sql/number_arithmetic.h"
#include "platform/sql/number_storage.h"
#include "platform/sql/oracle_error.h"
#include "platform/sql/oracle_format.h"
#include "platform/sql/session_impl.h"
#include "platform/sql/stored_form.h"

namespace quelm::sql {
namespace {

Session::Impl& sessionOf(sqlite3_context* ctx) {
    return *static_cast<Session::Impl*>(sqlite3_user_data(ctx));
}

const NlsSettings& nlsOf(sqlite3_context* ctx) { return sessionOf(ctx).options.nls; }

// The number of a text or a BLOB argument (numberArg): kept apart from the
// numbers every row passes, which need none of its texts and handlers.
[[gnu::noinline]] std::optional<OracleNumber> numberOfTextArg(sqlite3_value* v, const NlsSettings& nls) {
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        std::string text(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
        if (text.empty()) return std::nullopt;
        // A text that SQLite wrote for a number (from a column) reads with '.'.
        try {
            return parseNumber(text, nullptr, nls);
        } catch (const EDatabaseError& e) {
            if (e.code() != ora::InvalidNumber) throw;
            NlsSettings dot = nls;
            dot.decimalCharacter = '.';
            dot.groupCharacter = ',';
            return parseNumber(text, nullptr, dot);
        }
    }
    if (auto n = wideNumber(v)) return n;
    raiseOracle(ora::InvalidNumber, "invalid number");
}

// (Inline: the row arithmetic reads two for every row.)
[[gnu::always_inline]] inline std::optional<OracleNumber> numberArg(sqlite3_value* v, const NlsSettings& nls) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: return std::nullopt;
        case SQLITE_INTEGER: return wholeNumber(sqlite3_value_int64(v));
        case SQLITE_FLOAT: return realNumber(sqlite3_value_double(v));
        default: return numberOfTextArg(v, nls);
    }
}

std::optional<double> doubleArg(sqlite3_value* v, const NlsSettings& nls) {
    auto n = numberArg(v, nls);
    if (!n) return std::nullopt;
    return n->value();
}

std::optional<std::string> textArg(sqlite3_value* v, const NlsSettings& nls) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: return std::nullopt;
        case SQLITE_INTEGER: return std::to_string(sqlite3_value_int64(v));
        case SQLITE_FLOAT: return numberText(sqlite3_value_double(v), nls);
        default: {
            if (auto n = wideNumber(v)) return numberText(*n, nls);
            std::string s(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
            if (s.empty()) return std::nullopt;
            return s;
        }
    }
}

std::optional<int64_t> intArg(sqlite3_value* v, const NlsSettings& nls) {
    auto n = numberArg(v, nls);
    if (!n) return std::nullopt;
    return n->isInteger ? n->integer : static_cast<int64_t>(std::trunc(n->real));
}

void resultText(sqlite3_context* ctx, const std::string& s) {
    if (s.empty()) sqlite3_result_null(ctx);  // Oracle: the empty text is NULL
    else sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

void fail(sqlite3_context* ctx, std::exception_ptr error, const char* message) {
    sessionOf(ctx).pendingError = error;
    sqlite3_result_error(ctx, message, -1);
}

// Runs body, turning an exception into a SQLite function error that the
// statement re-raises as it was.
template <typename F>
void guarded(sqlite3_context* ctx, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        fail(ctx, std::current_exception(), e.what());
    }
}

#define ORA_FUNCTION(name) void name(sqlite3_context* ctx, int argc, sqlite3_value** argv)

bool isNull(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_NULL) return true;
    return sqlite3_value_type(v) == SQLITE_TEXT && sqlite3_value_bytes(v) == 0;
}

bool numberArgIsNumeric(sqlite3_value* v) {
    int t = sqlite3_value_numeric_type(v);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

// ---- operators -----------------------------------------------------------------

ORA_FUNCTION(oraConcat) {
    guarded(ctx, [&] {
        std::string out;
        const NlsSettings& nls = nlsOf(ctx);
        for (int i = 0; i < argc; ++i)
            if (auto t = textArg(argv[i], nls)) out += *t;
        resultText(ctx, out);
    });
}

// ---- NUMBER arithmetic: decimal results (number_arithmetic.h) --------------------

// ORA_ADD, ORA_SUB, ORA_MUL, ORA_DIV (a, b): NULL when either is NULL.
template <OracleNumber (*Operation)(const OracleNumber&, const OracleNumber&, RecentDecimals*)>
void numberOperator(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        Session::Impl& session = sessionOf(ctx);
        const NlsSettings& nls = session.options.nls;
        auto a = numberArg(argv[0], nls);
        auto b = numberArg(argv[1], nls);
        if (!a || !b) return sqlite3_result_null(ctx);
        resultNumber(ctx, Operation(*a, *b, &session.recentDecimals));
    });
}

// ORA_NUMBER(x): a floating-point result as NUMBER keeps it.
ORA_FUNCTION(oraNumber) {
    guarded(ctx, [&] {
        if (sqlite3_value_type(argv[0]) != SQLITE_FLOAT) return sqlite3_result_value(ctx, argv[0]);
        sqlite3_result_double(ctx, checkedNumber(sqlite3_value_double(argv[0])));
    });
}

// ORA_STORED(x): a value read from a column that may hold wide numbers, a
// REAL as the REAL of the decimal it stands for (oracle_number.h); any other
// value as it is.
ORA_FUNCTION(oraStored) {
    if (sqlite3_value_type(argv[0]) != SQLITE_FLOAT) return sqlite3_result_value(ctx, argv[0]);
    const double v = sqlite3_value_double(argv[0]);
    const double canonical = canonicalReal(v);
    if (canonical == v) return sqlite3_result_value(ctx, argv[0]);
    sqlite3_result_double(ctx, canonical);
}

// ORA_POWER(base, exponent): NULL when either is NULL or the power is no
// real number.
ORA_FUNCTION(oraPower) {
    guarded(ctx, [&] {
        const NlsSettings& nls = nlsOf(ctx);
        auto a = numberArg(argv[0], nls);
        auto b = numberArg(argv[1], nls);
        if (!a || !b) return sqlite3_result_null(ctx);
        const std::optional<OracleNumber> p = powerNumbers(*a, *b);
        if (!p) return sqlite3_result_null(ctx);
        resultNumber(ctx, *p);
    });
}

// ---- numbers that may be wide (oracle_number.h) ------------------------------

// ORA_KEY(x): the sort key of a number (NULL for NULL); ORA_UNKEY(key): the
// number again. Comparisons, ORDER BY, MIN and MAX of a value that may be
// wide go through them.
ORA_FUNCTION(oraKey) {
    guarded(ctx, [&] {
        auto n = numberArg(argv[0], nlsOf(ctx));
        if (!n) return sqlite3_result_null(ctx);
        const std::string key = numberKey(*n);
        sqlite3_result_blob(ctx, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    });
}

ORA_FUNCTION(oraUnkey) {
    guarded(ctx, [&] {
        if (sqlite3_value_type(argv[0]) != SQLITE_BLOB) return sqlite3_result_value(ctx, argv[0]);
        const std::string_view key(static_cast<const char*>(sqlite3_value_blob(argv[0])),
                                   static_cast<size_t>(sqlite3_value_bytes(argv[0])));
        auto n = numberOfKey(key);
        if (!n) raiseOracle(ora::InvalidNumber, "invalid number");
        resultNumber(ctx, *n);
    });
}

// ORA_APPROX(x): a wide number as the nearest double, any other value as it
// is (a bound value compared with a column that holds no wide numbers, an
// operand of date arithmetic or of a floating-point function).
ORA_FUNCTION(oraApprox) {
    if (auto n = wideNumber(argv[0])) return sqlite3_result_double(ctx, n->real);
    sqlite3_result_value(ctx, argv[0]);
}

// ORA_BOUND(x, direction): a wide number as the double just below it (-1)
// or just above it (1), any other value as it is. A comparison of a value
// that cannot be wide with a constant that may be narrows its rows by them.
ORA_FUNCTION(oraBound) {
    if (auto n = wideNumber(argv[0])) {
        // Its nearest double is less than half a step from it either way.
        const double towards = sqlite3_value_int(argv[1]) < 0 ? -HUGE_VAL : HUGE_VAL;
        return sqlite3_result_double(ctx, std::nextafter(n->real, towards));
    }
    sqlite3_result_value(ctx, argv[0]);
}

// ORA_ABS(x) and ORA_SIGN(x) of a number that may be wide.
ORA_FUNCTION(oraAbs) {
    guarded(ctx, [&] {
        auto n = numberArg(argv[0], nlsOf(ctx));
        if (!n) return sqlite3_result_null(ctx);
        if (compareNumbers(*n, wholeNumber(0)) >= 0) return resultNumber(ctx, *n);
        resultNumber(ctx, subtractNumbers(wholeNumber(0), *n));
    });
}

ORA_FUNCTION(oraSign) {
    guarded(ctx, [&] {
        auto n = numberArg(argv[0], nlsOf(ctx));
        if (!n) return sqlite3_result_null(ctx);
        sqlite3_result_int(ctx, compareNumbers(*n, wholeNumber(0)));
    });
}

// ORA_SUM(x), ORA_AVG(x): aggregates and window functions over a decimal total.
// SQLite's aggregate memory is zeroed and only 8-byte aligned; the total's 128-bit
// coefficient needs 16, so the total sits at the first suitably aligned address of a
// slightly larger block (the same block, hence the same address, on every call).
DecimalTotal* totalOf(sqlite3_context* ctx, bool create) {
    constexpr std::size_t alignment = alignof(DecimalTotal);
    void* block = sqlite3_aggregate_context(ctx, create ? int(sizeof(DecimalTotal) + alignment) : 0);
    if (!block) return nullptr;
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    return reinterpret_cast<DecimalTotal*>((address + alignment - 1) & ~std::uintptr_t(alignment - 1));
}

void totalStep(sqlite3_context* ctx, sqlite3_value** argv, int sign) {
    guarded(ctx, [&] {
        auto n = numberArg(argv[0], nlsOf(ctx));
        if (!n) return;
        DecimalTotal* total = totalOf(ctx, true);
        if (!total) return sqlite3_result_error_nomem(ctx);
        total->add(*n, sign);
    });
}

void totalAdd(sqlite3_context* ctx, int, sqlite3_value** argv) { totalStep(ctx, argv, 1); }
void totalRemove(sqlite3_context* ctx, int, sqlite3_value** argv) { totalStep(ctx, argv, -1); }

template <bool Average>
void totalValue(sqlite3_context* ctx) {
    guarded(ctx, [&] {
        const DecimalTotal* total = totalOf(ctx, false);
        if (!total || total->count() == 0) return sqlite3_result_null(ctx);
        resultNumber(ctx, Average ? total->average() : total->sum());
    });
}

// Case-sensitive LIKE on characters: like(pattern, value[, escape]).
// The pattern is read into elements first; matching backtracks only to the
// last '%', so it takes at most pattern x value steps.
struct LikeElement {
    enum Kind { Char, One, Many } kind;
    char32_t c;
};

std::vector<LikeElement> likeElements(const std::u32string& p, char32_t escape, bool hasEscape) {
    std::vector<LikeElement> out;
    for (size_t i = 0; i < p.size(); ++i) {
        char32_t c = p[i];
        if (hasEscape && c == escape) {
            if (i + 1 >= p.size() || (p[i + 1] != U'%' && p[i + 1] != U'_' && p[i + 1] != escape))
                raiseOracle(1424, "missing or illegal character following the escape character");
            out.push_back({LikeElement::Char, p[++i]});
        } else if (c == U'%') {
            if (out.empty() || out.back().kind != LikeElement::Many) out.push_back({LikeElement::Many, 0});
        } else if (c == U'_') {
            out.push_back({LikeElement::One, 0});
        } else {
            out.push_back({LikeElement::Char, c});
        }
    }
    return out;
}

bool likeMatch(const std::vector<LikeElement>& p, const std::u32string& s) {
    size_t pi = 0, si = 0;
    size_t starP = std::string::npos, starS = 0;
    while (si < s.size()) {
        if (pi < p.size() && p[pi].kind == LikeElement::Many) {
            starP = pi++;
            starS = si;
        } else if (pi < p.size() && (p[pi].kind == LikeElement::One || p[pi].c == s[si])) {
            ++pi;
            ++si;
        } else if (starP != std::string::npos) {
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi].kind == LikeElement::Many) ++pi;
    return pi == p.size();
}

ORA_FUNCTION(oraLike) {
    guarded(ctx, [&] {
        const NlsSettings& nls = nlsOf(ctx);
        auto pattern = textArg(argv[0], nls);
        auto value = textArg(argv[1], nls);
        char32_t escape = 0;
        bool hasEscape = false;
        if (argc > 2) {
            auto e = textArg(argv[2], nls);
            if (!e) return sqlite3_result_null(ctx);
            std::u32string ec = ToCodePoints(*e);
            if (ec.size() != 1) raiseOracle(1425, "escape character must be character string of length 1");
            escape = ec[0];
            hasEscape = true;
        }
        if (!pattern || !value) return sqlite3_result_null(ctx);
        std::u32string p = ToCodePoints(*pattern), s = ToCodePoints(*value);
        sqlite3_result_int(ctx, likeMatch(likeElements(p, escape, hasEscape), s) ? 1 : 0);
    });
}

// ---- session values --------------------------------------------------------------

ORA_FUNCTION(oraSysdate) {
    guarded(ctx, [&] {
        const SessionOptions& options = sessionOf(ctx).options;
        TDateTime now = options.clock ? options.clock() : Now();
        // DATE holds whole seconds.
        double seconds = std::round((now - std::floor(now)) * 86400.0);
        sqlite3_result_double(ctx, std::floor(now) + seconds / 86400.0);
    });
}

ORA_FUNCTION(oraUser) { resultText(ctx, sessionOf(ctx).options.userName); }

// ORA_NEXTVAL(sequence, statement, place)
ORA_FUNCTION(oraNextval) {
    guarded(ctx, [&] {
        std::string name(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
        sqlite3_result_int64(ctx, sessionOf(ctx).nextValueInRow(name, sqlite3_value_int64(argv[1]),
                                                                sqlite3_value_int(argv[2])));
    });
}

ORA_FUNCTION(oraCurrval) {
    guarded(ctx, [&] {
        std::string name(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
        sqlite3_result_int64(ctx, sessionOf(ctx).currentValue(name));
    });
}

void resultVariant(sqlite3_context* ctx, const Variant& v) {
    if (v.isNullOrEmpty()) return sqlite3_result_null(ctx);
    if (auto n = numberOfDecimal(v)) return resultNumber(ctx, *n);
    if (v.type() == VarType::Boolean) return sqlite3_result_int(ctx, v.toBool() ? 1 : 0);
    if (v.isIntegerKind()) return sqlite3_result_int64(ctx, v.toInt64());
    if (v.type() == VarType::Date) return sqlite3_result_double(ctx, v.toDouble());
    if (v.isFloatKind()) return sqlite3_result_double(ctx, canonicalReal(v.toDouble()));
    if (v.type() == VarType::String) {
        std::string bytes = v.toString();
        return sqlite3_result_blob(ctx, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    resultText(ctx, v.toString());
}

// The program a call names, found once per statement run: SQLite keeps it
// with the call's constant first argument (the name) while the statement
// runs, so a program called for every row of a list is looked up once.
std::shared_ptr<const HostProgramInfo> calledProgram(sqlite3_context* ctx, sqlite3_value* nameArgument) {
    using Held = std::shared_ptr<const HostProgramInfo>;
    if (auto* held = static_cast<Held*>(sqlite3_get_auxdata(ctx, 0))) return *held;
    std::string name(reinterpret_cast<const char*>(sqlite3_value_text(nameArgument)));
    Held info = hostProgram(name);
    if (!info) raiseOracle(6550, "PLS-00201: identifier '" + name + "' must be declared");
    sqlite3_set_auxdata(ctx, 0, new Held(info), [](void* held) { delete static_cast<Held*>(held); });
    return info;
}

ORA_FUNCTION(oraHost) {
    guarded(ctx, [&] {
        const std::shared_ptr<const HostProgramInfo> info = calledProgram(ctx, argv[0]);
        std::vector<Variant> args;
        args.reserve(static_cast<size_t>(argc - 1));
        for (int i = 1; i < argc; ++i) args.push_back(toVariant(argv[i]));
        Session::Impl& s = sessionOf(ctx);
        Variant result = info->call(*s.owner, args);
        resultVariant(ctx, result);
    });
}

// ---- conversions -------------------------------------------------------------------

std::optional<std::string> formatArg(sqlite3_value* v) {
    if (isNull(v)) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

bool looksLikeDateFormat(const std::string& f) {
    std::string u = UpperCase(f);
    return u.find('Y') != std::string::npos || u.find("DD") != std::string::npos ||
           u.find("HH") != std::string::npos || u.find("SS") != std::string::npos ||
           u.find("MON") != std::string::npos || u.find("RR") != std::string::npos ||
           u.find("DAY") != std::string::npos || u.find("MM") != std::string::npos;
}

// ORA_TO_CHAR(value, format, kind, nls): kind 'D' date, 'N' number, '?' unknown.
ORA_FUNCTION(oraToChar) {
    guarded(ctx, [&] {
        if (isNull(argv[0])) return sqlite3_result_null(ctx);
        NlsSettings nls = nlsOf(ctx);
        if (auto p = formatArg(argv[3])) nls = withNlsParameter(nls, *p);
        auto format = formatArg(argv[1]);
        char kind = '?';
        if (auto k = formatArg(argv[2])) kind = (*k)[0];
        int type = sqlite3_value_type(argv[0]);
        if (kind == '?') {
            if (type == SQLITE_TEXT && !format) {
                return sqlite3_result_value(ctx, argv[0]);
            }
            kind = format && looksLikeDateFormat(*format) && type != SQLITE_TEXT ? 'D' : 'N';
        }
        if (kind == 'D') {
            auto v = doubleArg(argv[0], nls);
            return resultText(ctx, formatDate(*v, format ? *format : nls.dateFormat, nls));
        }
        auto n = numberArg(argv[0], nls);
        if (!format) return resultText(ctx, numberText(*n, nls));
        resultText(ctx, formatNumber(*n, *format, nls));
    });
}

ORA_FUNCTION(oraToNumber) {
    guarded(ctx, [&] {
        if (isNull(argv[0])) return sqlite3_result_null(ctx);
        NlsSettings nls = nlsOf(ctx);
        if (argc > 2)
            if (auto p = formatArg(argv[2])) nls = withNlsParameter(nls, *p);
        if (storedNumber(argv[0])) return sqlite3_result_value(ctx, argv[0]);
        std::string text(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0]));
        auto format = argc > 1 ? formatArg(argv[1]) : std::nullopt;
        resultNumber(ctx, parseNumber(text, format ? &*format : nullptr, nls));
    });
}

ORA_FUNCTION(oraToDate) {
    guarded(ctx, [&] {
        if (isNull(argv[0])) return sqlite3_result_null(ctx);
        const NlsSettings& nls = nlsOf(ctx);
        if (auto n = storedNumber(argv[0])) return sqlite3_result_double(ctx, n->value());
        std::string text(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0]));
        auto format = formatArg(argv[1]);
        // TO_DATE(text, format, 'NLS_DATE_LANGUAGE = ...') reads month and day
        // names of that language.
        const auto parameter = formatArg(argv[2]);
        const NlsSettings settings = parameter ? withNlsParameter(nls, *parameter) : nls;
        sqlite3_result_double(ctx, parseDate(text, format ? *format : nls.dateFormat, settings, Now()));
    });
}

// ---- numbers and dates ---------------------------------------------------------------

// ORA_TRUNC / ORA_ROUND (value, digits-or-format, kind)
void truncOrRound(sqlite3_context* ctx, sqlite3_value** argv, bool round) {
    guarded(ctx, [&] {
        if (isNull(argv[0])) return sqlite3_result_null(ctx);
        const NlsSettings& nls = nlsOf(ctx);
        auto kind = formatArg(argv[2]);
        bool date = (kind && (*kind)[0] == 'D') ||
                    (sqlite3_value_type(argv[1]) == SQLITE_TEXT && !numberArgIsNumeric(argv[1]));
        if (date) {
            auto v = doubleArg(argv[0], nls);
            std::string format = isNull(argv[1]) ? "DD" : *formatArg(argv[1]);
            double r = round ? roundDate(*v, format) : truncDate(*v, format);
            return sqlite3_result_double(ctx, r);
        }
        auto n = numberArg(argv[0], nls);
        int digits = 0;
        if (!isNull(argv[1])) {
            auto d = intArg(argv[1], nls);
            digits = static_cast<int>(std::clamp<int64_t>(*d, -1000, 1000));
        }
        if (n->isInteger && digits >= 0) return sqlite3_result_int64(ctx, n->integer);
        const std::optional<Decimal> d = decimalOf(*n);
        if (!d) return resultNumber(ctx, *n);  // a double beyond the range, never stored
        resultNumber(ctx, exactNumber(roundDecimal(*d, digits, !round), digits <= 0));
    });
}

ORA_FUNCTION(oraTrunc) { truncOrRound(ctx, argv, false); }
ORA_FUNCTION(oraRound) { truncOrRound(ctx, argv, true); }

// CEIL (towards 1) and FLOOR (towards -1) of the decimal a number stands
// for (oracle_number.h), exactly, beyond 64 bits too.
void wholePart(sqlite3_context* ctx, sqlite3_value* value, int towards) {
    guarded(ctx, [&] {
        auto n = numberArg(value, nlsOf(ctx));
        if (!n) return sqlite3_result_null(ctx);
        if (n->isInteger) return sqlite3_result_int64(ctx, n->integer);
        const std::optional<Decimal> d = decimalOf(*n);
        if (!d) return resultNumber(ctx, *n);  // a double beyond the range, never stored
        // The decimal has no zero after its last decimal: it has a fraction
        // when it has decimals.
        Decimal whole = roundDecimal(*d, 0, true);
        if (d->scale > 0 && (towards > 0) == (d->coefficient > 0)) whole.coefficient += towards;
        resultNumber(ctx, exactNumber(whole, true));
    });
}

ORA_FUNCTION(oraCeil) { wholePart(ctx, argv[0], 1); }
ORA_FUNCTION(oraFloor) { wholePart(ctx, argv[0], -1); }

ORA_FUNCTION(oraMod) {
    guarded(ctx, [&] {
        const NlsSettings& nls = nlsOf(ctx);
        auto a = numberArg(argv[0], nls);
        auto b = numberArg(argv[1], nls);
        if (!a || !b) return sqlite3_result_null(ctx);
        resultNumber(ctx, remainderNumbers(*a, *b));
    });
}

// ORA_GREATEST_LEAST(greatest, value...): NULL when a value is NULL, else the
// greatest (greatest 1) or least value in the kind of the first one: numbers
// (a text read as one with the session's settings, ORA-01722 when it is
// none) or texts by their bytes, a CHR(0) among them (a number as its text).
ORA_FUNCTION(oraGreatestLeast) {
    guarded(ctx, [&] {
        const bool greatest = sqlite3_value_int(argv[0]) == 1;
        for (int i = 1; i < argc; ++i)
            if (isNull(argv[i])) return sqlite3_result_null(ctx);
        const NlsSettings& nls = nlsOf(ctx);
        if (std::optional<OracleNumber> best = storedNumber(argv[1])) {
            for (int i = 2; i < argc; ++i) {
                const OracleNumber n = *numberArg(argv[i], nls);
                const int cmp = compareNumbers(n, *best);
                if (greatest ? cmp > 0 : cmp < 0) best = n;
            }
            return resultNumber(ctx, *best);
        }
        std::string best = *textArg(argv[1], nls);
        for (int i = 2; i < argc; ++i) {
            std::string t = *textArg(argv[i], nls);
            const int cmp = t.compare(best);
            if (greatest ? cmp > 0 : cmp < 0) best = std::move(t);
        }
        resultText(ctx, best);
    });
}

ORA_FUNCTION(oraAddMonths) {
    guarded(ctx, [&] {
        const NlsSettings& nls = nlsOf(ctx);
        auto d = doubleArg(argv[0], nls);
        auto n = intArg(argv[1], nls);
        if (!d || !n) return sqlite3_result_null(ctx);
        sqlite3_result_double(ctx, addMonths(*d, static_cast<int>(*n)));
    });
}

ORA_FUNCTION(oraLastDay) {
    guarded(ctx, [&] {
        auto d = doubleArg(argv[0], nlsOf(ctx));
        if (!d) return sqlite3_result_null(ctx);
        sqlite3_result_double(ctx, lastDay(*d));
    });
}

ORA_FUNCTION(oraMonthsBetween) {
    guarded(ctx, [&] {
        const NlsSettings& nls = nlsOf(ctx);
        auto a = doubleArg(argv[0], nls);
        auto b = doubleArg(argv[1], nls);
        if (!a || !b) return sqlite3_result_null(ctx);
        resultNumber(ctx, monthsBetween(*a, *b));
    });
}

ORA_FUNCTION(oraExtract) {
    guarded(ctx, [&] {
        std::string field(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
        auto d = doubleArg(argv[1], nlsOf(ctx));
        if (!d) return sqlite3_result_null(ctx);
        DateParts p = DecodeDate(platformDate(checkedStoredDate(*d)));
        TimeParts t = DecodeTime(platformDate(*d));
        int v = field == "YEAR" ? p.year : field == "MONTH" ? p.month : field == "DAY" ? p.day
              : field == "HOUR" ? t.hour : field == "MINUTE" ? t.minute : t.second;
        sqlite3_result_int(ctx, v);
    });
}

// ---- values stored into columns ----------------------------------------------

ORA_FUNCTION(oraColumnNumber) {
    guarded(ctx, [&] {
        auto n = numberArg(argv[0], nlsOf(ctx));
        if (!n) return sqlite3_result_null(ctx);
        resultNumber(ctx, columnNumber(*n, sqlite3_value_int(argv[1]), sqlite3_value_int(argv[2])));
    });
}

ORA_FUNCTION(oraColumnText) {
    guarded(ctx, [&] {
        int type = sqlite3_value_type(argv[0]);
        if (type == SQLITE_BLOB && !wideNumber(argv[0])) return sqlite3_result_value(ctx, argv[0]);
        auto s = textArg(argv[0], nlsOf(ctx));
        if (!s) return sqlite3_result_null(ctx);
        int64_t size = sqlite3_value_int64(argv[1]);
        int64_t length = static_cast<int64_t>(ToCodePoints(*s).size());
        if (length > size) {
            std::string name(reinterpret_cast<const char*>(sqlite3_value_text(argv[2])));
            raiseOracle(12899, "value too large for column " + quoteDottedName(name) + " (actual: " +
                                   std::to_string(length) + ", maximum: " + std::to_string(size) + ")");
        }
        resultText(ctx, *s);
    });
}

ORA_FUNCTION(oraColumnDate) {
    guarded(ctx, [&] {
        int type = sqlite3_value_type(argv[0]);
        if (isNull(argv[0])) return sqlite3_result_null(ctx);
        const NlsSettings& nls = nlsOf(ctx);
        double v;
        if (type == SQLITE_TEXT) {
            std::string text(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0]));
            v = parseDate(text, nls.dateFormat, nls, Now());
        } else {
            v = *doubleArg(argv[0], nls);
        }
        // DATE keeps whole seconds of a stored date, in the years 1 to 9999.
        checkedStoredDate(v);
        sqlite3_result_double(ctx, checkedStoredDate(wholeSecondsDate(v)));
    });
}

// ---- text --------------------------------------------------------------------------

// The length of the character at byte i when its UTF-8 is canonical (read
// by ToCodePoints and written back by FromCodePoints byte for byte); 0 when
// it is not.
size_t canonicalCharacterLength(const std::string& s, size_t i) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return 1;
    size_t length;
    char32_t cp, least;
    if ((lead >> 5) == 6) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if ((lead >> 4) == 14) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if ((lead >> 3) == 30) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(s[i + k]);
        if ((next >> 6) != 2) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    return cp >= least ? length : 0;
}

// The number of characters of a text whose UTF-8 is canonical throughout;
// none when some of it is not.
std::optional<int64_t> canonicalCharacterCount(const std::string& s) {
    int64_t count = 0;
    for (size_t i = 0; i < s.size(); ++count) {
        const size_t length = canonicalCharacterLength(s, i);
        if (length == 0) return std::nullopt;
        i += length;
    }
    return count;
}

// The byte n characters after byte from of a canonical text (its size past
// its last character).
size_t characterOffset(const std::string& s, size_t from, int64_t n) {
    size_t i = from;
    for (; n > 0 && i < s.size(); --n) i += canonicalCharacterLength(s, i);
    return i;
}

ORA_FUNCTION(oraSubstr) {
    guarded(ctx, [&] {
        const NlsSettings& nls = nlsOf(ctx);
        auto s = textArg(argv[0], nls);
        auto pos = intArg(argv[1], nls);
        if (!s || !pos) return sqlite3_result_null(ctx);
        // A canonical UTF-8 text is cut on its bytes, at the characters'
        // boundaries; any other is read as code points.
        const std::optional<int64_t> canonicalLength = canonicalCharacterCount(*s);
        std::u32string cps;
        if (!canonicalLength) cps = ToCodePoints(*s);
        int64_t len = canonicalLength ? *canonicalLength : static_cast<int64_t>(cps.size());
        int64_t start = *pos;
        if (start == 0) start = 1;
        if (start < 0) start = len + start + 1;
        if (start < 1 || start > len) return sqlite3_result_null(ctx);
        int64_t count = len - start + 1;
        if (argc > 2) {
            auto c = intArg(argv[2], nls);
            if (!c || *c < 1) return sqlite3_result_null(ctx);
            count = std::min(count, *c);
        }
        if (canonicalLength) {
            const size_t from = characterOffset(*s, 0, start - 1);
            const size_t to = characterOffset(*s, from, count);
            return resultText(ctx, s->substr(from, to - from));
        }
        resultText(ctx, FromCodePoints(cps.substr(start - 1, count)));
    });
}

ORA_FUNCTION(oraInstr) {
    guarded(ctx, [&] {
        const NlsSettings& nls = nlsOf(ctx);
        auto s = textArg(argv[0], nls);
        auto sub = textArg(argv[1], nls);
        int64_t pos = 1, occurrence = 1;
        if (argc > 2) {
            auto p = intArg(argv[2], nls);
            if (!p) return sqlite3_result_null(ctx);
            pos = *p;
        }
        if (argc > 3) {
            auto o = intArg(argv[3], nls);
            if (!o) return sqlite3_result_null(ctx);
            occurrence = *o;
        }
        if (!s || !sub) return sqlite3_result_null(ctx);
        if (occurrence < 1) raiseOracle(1428, "argument '" + std::to_string(occurrence) + "' is out of range");
        if (pos == 0) return sqlite3_result_int(ctx, 0);
        std::u32string h = ToCodePoints(*s), n = ToCodePoints(*sub);
        int64_t hl = static_cast<int64_t>(h.size()), nl = static_cast<int64_t>(n.size());
        int64_t found = 0;
        if (pos > 0) {
            for (int64_t i = pos - 1; i + nl <= hl; ++i)
                if (h.compare(i, nl, n) == 0 && ++found == occurrence) return sqlite3_result_int64(ctx, i + 1);
        } else {
            for (int64_t i = std::min(hl + pos, hl - nl); i >= 0; --i)
                if (h.compare(i, nl, n) == 0 && ++found == occurrence) return sqlite3_result_int64(ctx, i + 1);
        }
        sqlite3_result_int(ctx, 0);
    });
}

ORA_FUNCTION(oraLength) {
    guarded(ctx, [&] {
        auto s = textArg(argv[0], nlsOf(ctx));
        if (!s) return sqlite3_result_null(ctx);
        sqlite3_result_int64(ctx, static_cast<int64_t>(ToCodePoints(*s).size()));
    });
}

void pad(sqlite3_context* ctx, sqlite3_value** argv, int argc, bool left) {
    guarded(ctx, [&] {
        const NlsSettings& nls = nlsOf(ctx);
        auto s = textArg(argv[0], nls);
        auto n = intArg(argv[1], nls);
        std::optional<std::string> fill = std::string(" ");
        if (argc > 2) fill = textArg(argv[2], nls);
        if (!s || !n || !fill || *n < 1) return sqlite3_result_null(ctx);
        if (*n > 32767) raiseOracle(1489, "result of string concatenation is too long");
        std::u32string cps = ToCodePoints(*s), f = ToCodePoints(*fill);
        size_t width = static_cast<size_t>(*n);
        if (cps.size() >= width) return resultText(ctx, FromCodePoints(cps.substr(0, width)));
        std::u32string padding;
        while (padding.size() < width - cps.size()) padding += f[padding.size() % f.size()];
        resultText(ctx, FromCodePoints(left ? padding + cps : cps + padding));
    });
}

ORA_FUNCTION(oraLpad) { pad(ctx, argv, argc, true); }
ORA_FUNCTION(oraRpad) { pad(ctx, argv, argc, false); }

ORA_FUNCTION(oraUpper) {
    guarded(ctx, [&] {
        auto s = textArg(argv[0], nlsOf(ctx));
        if (!s) return sqlite3_result_null(ctx);
        resultText(ctx, AnsiUpperCase(*s));
    });
}

ORA_FUNCTION(oraLower) {
    guarded(ctx, [&] {
        auto s = textArg(argv[0], nlsOf(ctx));
        if (!s) return sqlite3_result_null(ctx);
        resultText(ctx, AnsiLowerCase(*s));
    });
}

ORA_FUNCTION(oraInitcap) {
    guarded(ctx, [&] {
        auto s = textArg(argv[0], nlsOf(ctx));
        if (!s) return sqlite3_result_null(ctx);
        std::u32string lower = ToCodePoints(AnsiLowerCase(*s));
        std::u32string upper = ToCodePoints(AnsiUpperCase(*s));
        bool startOfWord = true;
        for (size_t i = 0; i < lower.size(); ++i) {
            char32_t c = lower[i];
            bool alnum = (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c >= 0xC0 ||
                         upper[i] != lower[i];
            if (alnum && startOfWord && i < upper.size()) lower[i] = upper[i];
            startOfWord = !alnum;
        }
        resultText(ctx, FromCodePoints(lower));
    });
}

// ORA_TRIM(value, set, mode): mode 'B' both, 'L' leading, 'T' trailing.
ORA_FUNCTION(oraTrim) {
    guarded(ctx, [&] {
        const NlsSettings& nls = nlsOf(ctx);
        auto s = textArg(argv[0], nls);
        auto set = textArg(argv[1], nls);
        if (!s || !set) return sqlite3_result_null(ctx);
        char mode = reinterpret_cast<const char*>(sqlite3_value_text(argv[2]))[0];
        std::u32string cps = ToCodePoints(*s), chars = ToCodePoints(*set);
        size_t b = 0, e = cps.size();
        if (mode != 'T')
            while (b < e && chars.find(cps[b]) != std::u32string::npos) ++b;
        if (mode != 'L')
            while (e > b && chars.find(cps[e - 1]) != std::u32string::npos) --e;
        resultText(ctx, FromCodePoints(cps.substr(b, e - b)));
    });
}

ORA_FUNCTION(oraReplace) {
    guarded(ctx, [&] {
        const NlsSettings& nls = nlsOf(ctx);
        auto s = textArg(argv[0], nls);
        if (!s) return sqlite3_result_null(ctx);
        auto from = textArg(argv[1], nls);
        if (!from) return resultText(ctx, *s);
        auto to = textArg(argv[2], nls);
        resultText(ctx, StringReplaceAll(*s, *from, to ? *to : ""));
    });
}

ORA_FUNCTION(oraTranslate) {
    guarded(ctx, [&] {
        const NlsSettings& nls = nlsOf(ctx);
        auto s = textArg(argv[0], nls);
        auto from = textArg(argv[1], nls);
        auto to = textArg(argv[2], nls);
        if (!s || !from || !to) return sqlite3_result_null(ctx);
        std::u32string cps = ToCodePoints(*s), f = ToCodePoints(*from), t = ToCodePoints(*to);
        std::u32string out;
        for (char32_t c : cps) {
            size_t k = f.find(c);
            if (k == std::u32string::npos) out += c;
            else if (k < t.size()) out += t[k];
        }
        resultText(ctx, FromCodePoints(out));
    });
}

// ASCII(text): the code of the first character, 0 for CHR(0).
ORA_FUNCTION(oraAscii) {
    guarded(ctx, [&] {
        auto s = textArg(argv[0], nlsOf(ctx));
        if (!s) return sqlite3_result_null(ctx);
        sqlite3_result_int64(ctx, static_cast<int64_t>(ToCodePoints(s->substr(0, 4))[0]));
    });
}

ORA_FUNCTION(oraChr) {
    guarded(ctx, [&] {
        auto n = intArg(argv[0], nlsOf(ctx));
        if (!n) return sqlite3_result_null(ctx);
        // CHR(0) is the character 0, one character like any other.
        if (*n < 0 || *n > 0x10FFFF) return sqlite3_result_null(ctx);
        std::string s = FromCodePoints(std::u32string(1, static_cast<char32_t>(*n)));
        sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    });
}

// ---- LISTAGG ----------------------------------------------------------------------
// ORA_LISTAGG(value, separator, directions, key...): the group's non-null values
// in the order of the keys ("AL" ascending nulls last, "DF" descending nulls
// first, one pair per key), joined by the separator.

struct ListAggKey {
    int type = SQLITE_NULL;  // SQLITE_FLOAT for any number
    OracleNumber number;
    std::string text;
};

struct ListAggState {
    std::string separator;
    std::string directions;
    std::vector<std::pair<std::vector<ListAggKey>, std::string>> items;
};

int compareKeys(const ListAggKey& a, const ListAggKey& b, bool nullsFirst) {
    bool an = a.type == SQLITE_NULL, bn = b.type == SQLITE_NULL;
    if (an || bn) return an == bn ? 0 : (an == nullsFirst ? -1 : 1);
    bool anum = a.type == SQLITE_FLOAT;
    bool bnum = b.type == SQLITE_FLOAT;
    if (anum && bnum) return compareNumbers(a.number, b.number);
    if (anum != bnum) return anum ? -1 : 1;
    return a.text.compare(b.text);
}

ListAggState*& listAggSlot(sqlite3_context* ctx, bool create) {
    static ListAggState* none = nullptr;
    auto** slot = static_cast<ListAggState**>(sqlite3_aggregate_context(ctx, create ? sizeof(ListAggState*) : 0));
    return slot ? *slot : none;
}

void listAggStep(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    guarded(ctx, [&] {
        ListAggState*& state = listAggSlot(ctx, true);
        if (!state) {
            state = new ListAggState();
            if (auto sep = textArg(argv[1], nlsOf(ctx))) state->separator = *sep;
            state->directions = reinterpret_cast<const char*>(sqlite3_value_text(argv[2]));
        }
        auto value = textArg(argv[0], nlsOf(ctx));
        if (!value) return;
        std::vector<ListAggKey> keys;
        for (int i = 3; i < argc; ++i) {
            ListAggKey k;
            k.type = sqlite3_value_type(argv[i]);
            if (k.type == SQLITE_TEXT && sqlite3_value_bytes(argv[i]) == 0) k.type = SQLITE_NULL;
            if (auto n = storedNumber(argv[i])) {
                k.type = SQLITE_FLOAT;
                k.number = *n;
            } else if (k.type != SQLITE_NULL)
                k.text.assign(reinterpret_cast<const char*>(sqlite3_value_text(argv[i])), sqlite3_value_bytes(argv[i]));
            keys.push_back(std::move(k));
        }
        state->items.emplace_back(std::move(keys), std::move(*value));
    });
}

void listAggFinal(sqlite3_context* ctx) {
    ListAggState*& slot = listAggSlot(ctx, false);
    std::unique_ptr<ListAggState> state(slot);
    slot = nullptr;
    if (!state || state->items.empty()) return sqlite3_result_null(ctx);
    const std::string& dirs = state->directions;
    std::stable_sort(state->items.begin(), state->items.end(), [&](const auto& x, const auto& y) {
        for (size_t k = 0; k < x.first.size(); ++k) {
            bool descending = k * 2 < dirs.size() && dirs[k * 2] == 'D';
            bool nullsFirst = k * 2 + 1 < dirs.size() && dirs[k * 2 + 1] == 'F';
            int c = compareKeys(x.first[k], y.first[k], descending ? !nullsFirst : nullsFirst);
            if (c != 0) return descending ? c > 0 : c < 0;
        }
        return false;
    });
    std::string out;
    for (size_t i = 0; i < state->items.size(); ++i) {
        if (i) out += state->separator;
        out += state->items[i].second;
    }
    resultText(ctx, out);
}

}  // namespace

Variant toVariant(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL: return Variant::null();
        case SQLITE_INTEGER: return Variant(static_cast<long long>(sqlite3_value_int64(value)));
        case SQLITE_FLOAT: return Variant(sqlite3_value_double(value));
        case SQLITE_BLOB:
            if (auto n = wideNumber(value)) return numberVariant(*n);
            return Variant::ansiString(std::string(static_cast<const char*>(sqlite3_value_blob(value)),
                                                   sqlite3_value_bytes(value)));
        default: {
            std::string s(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
            if (s.empty()) return Variant::null();
            return Variant(std::move(s));
        }
    }
}

void registerOracleFunctions(sqlite3* db, Session::Impl* session) {
    struct Fn {
        const char* name;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
        bool deterministic;
    };
    static const Fn functions[] = {
        {"ORA_CONCAT", -1, oraConcat, true},
        {"ORA_ADD", 2, numberOperator<addNumbers>, true},
        {"ORA_SUB", 2, numberOperator<subtractNumbers>, true},
        {"ORA_MUL", 2, numberOperator<multiplyNumbers>, true},
        {"ORA_DIV", 2, numberOperator<divideNumbers>, true},
        {"ORA_NUMBER", 1, oraNumber, true},
        {"ORA_STORED", 1, oraStored, true},
        {"ORA_POWER", 2, oraPower, true},
        {"ORA_KEY", 1, oraKey, true},
        {"ORA_UNKEY", 1, oraUnkey, true},
        {"ORA_APPROX", 1, oraApprox, true},
        {"ORA_BOUND", 2, oraBound, true},
        {"ORA_ABS", 1, oraAbs, true},
        {"ORA_SIGN", 1, oraSign, true},
        {"like", 2, oraLike, true},
        {"like", 3, oraLike, true},
        {"ORA_SYSDATE", 0, oraSysdate, false},
        {"ORA_USER", 0, oraUser, false},
        {"ORA_NEXTVAL", 3, oraNextval, false},
        {"ORA_CURRVAL", 1, oraCurrval, false},
        {"ORA_HOST", -1, oraHost, false},
        {"ORA_TO_CHAR", 4, oraToChar, true},
        {"ORA_TO_NUMBER", 3, oraToNumber, true},
        {"ORA_TO_DATE", 3, oraToDate, false},
        {"ORA_TRUNC", 3, oraTrunc, true},
        {"ORA_ROUND", 3, oraRound, true},
        {"ORA_CEIL", 1, oraCeil, true},
        {"ORA_FLOOR", 1, oraFloor, true},
        {"ORA_MOD", 2, oraMod, true},
        {"ORA_GREATEST_LEAST", -1, oraGreatestLeast, true},
        {"ORA_ADD_MONTHS", 2, oraAddMonths, true},
        {"ORA_LAST_DAY", 1, oraLastDay, true},
        {"ORA_MONTHS_BETWEEN", 2, oraMonthsBetween, true},
        {"ORA_EXTRACT", 2, oraExtract, true},
        {"ORA_SUBSTR", 2, oraSubstr, true},
        {"ORA_SUBSTR", 3, oraSubstr, true},
        {"ORA_INSTR", 2, oraInstr, true},
        {"ORA_INSTR", 3, oraInstr, true},
        {"ORA_INSTR", 4, oraInstr, true},
        {"ORA_LENGTH", 1, oraLength, true},
        {"ORA_LPAD", 2, oraLpad, true},
        {"ORA_LPAD", 3, oraLpad, true},
        {"ORA_RPAD", 2, oraRpad, true},
        {"ORA_RPAD", 3, oraRpad, true},
        {"ORA_UPPER", 1, oraUpper, true},
        {"ORA_LOWER", 1, oraLower, true},
        {"ORA_INITCAP", 1, oraInitcap, true},
        {"ORA_TRIM", 3, oraTrim, true},
        {"ORA_REPLACE", 3, oraReplace, true},
        {"ORA_TRANSLATE", 3, oraTranslate, true},
        {"ORA_CHR", 1, oraChr, true},
        {"ORA_ASCII", 1, oraAscii, true},
        {"ORA_COLUMN_NUMBER", 4, oraColumnNumber, true},
        {"ORA_COLUMN_TEXT", 3, oraColumnText, true},
        {"ORA_COLUMN_DATE", 1, oraColumnDate, true},
    };
    for (const Fn& f : functions) {
        int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS : 0);
        sqlite3_create_function_v2(db, f.name, f.args, flags, session, f.fn, nullptr, nullptr, nullptr);
    }
    const int aggregateFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_window_function(db, "ORA_SUM", 1, aggregateFlags, session, totalAdd, totalValue<false>,
                                   totalValue<false>, totalRemove, nullptr);
    sqlite3_create_window_function(db, "ORA_AVG", 1, aggregateFlags, session, totalAdd, totalValue<true>,
                                   totalValue<true>, totalRemove, nullptr);
    sqlite3_create_function_v2(db, "ORA_LISTAGG", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, session,
                               nullptr, listAggStep, listAggFinal, nullptr);
}

}  // namespace quelm::sql
