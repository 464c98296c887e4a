#pragma once
// Oracle-style database errors: "ORA-00942: table or view does not exist".
// Every error of this layer is an EDatabaseError whose code is the Oracle
// error number and whose message starts with the "ORA-nnnnn: " prefix.
#include <string>

#include "platform/core/exceptions.h"

namespace quelm::sql {

// Where a construct stands in a statement text (1-based line and column).
struct SourcePosition {
    int offset = 0;
    int line = 1;
    int column = 1;
};

// Oracle error numbers used by this layer.
namespace ora {
constexpr int UniqueViolated = 1;
constexpr int ResourceBusy = 54;
constexpr int CannotOpenDatabase = 12154;
constexpr int ReadOnlyDatabase = 16000;
constexpr int InvalidSqlStatement = 900;
constexpr int InvalidIdentifier = 904;
constexpr int MissingRightParenthesis = 907;
constexpr int InvalidCharacter = 911;
constexpr int FromNotFound = 923;
constexpr int NotProperlyEnded = 933;
constexpr int MissingExpression = 936;
constexpr int InconsistentDatatypes = 932;
constexpr int TableNotFound = 942;
constexpr int ColumnAmbiguous = 918;
constexpr int NotGroupBy = 979;
constexpr int NotNullViolated = 1400;
constexpr int NoDataFound = 1403;
constexpr int TooManyRows = 1422;
constexpr int DivisorIsZero = 1476;
constexpr int InvalidNumber = 1722;
constexpr int QuotedStringNotTerminated = 1756;
constexpr int DateFormatNotRecognized = 1821;
constexpr int DateNotValid = 1830;
constexpr int LiteralDoesNotMatchFormat = 1861;
constexpr int InvalidMonth = 1843;
constexpr int DayOfMonthInvalid = 1847;
constexpr int RoleDoesNotExist = 1919;
constexpr int RolePasswordInvalid = 1979;
constexpr int CheckViolated = 2290;
constexpr int ParentKeyNotFound = 2291;
constexpr int ChildRecordFound = 2292;
constexpr int SequenceNotFound = 2289;
constexpr int UnimplementedFeature = 3001;
constexpr int PlsqlCompilation = 6550;
constexpr int PlsqlNumericOrValue = 6502;
constexpr int CurrvalNotDefined = 8002;
constexpr int ObjectExists = 955;
constexpr int InvalidNumberFormat = 1481;
constexpr int UnhandledUserError = 6510;
constexpr int GenericError = 604;
}  // namespace ora

// "ORA-00942: text" with the number zero-padded to five digits.
std::string oracleMessage(int code, const std::string& text);

// Raises EDatabaseError(oracleMessage(code, text), code).
[[noreturn]] void raiseOracle(int code, const std::string& text);

// Raises with " at line L, column C" appended: the construct's position.
[[noreturn]] void raiseOracleAt(int code, const std::string& text, const SourcePosition& pos);

}  // namespace quelm::sql
