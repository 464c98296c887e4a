#include "platform/sql/oracle_error.h"

#include <cstdio>

namespace quelm::sql {

std::string oracleMessage(int code, const std::string& text) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", code);
    return prefix + text;
}

void raiseOracle(int code, const std::string& text) {
    throw EDatabaseError(oracleMessage(code, text), code);
}

void raiseOracleAt(int code, const std::string& text, const SourcePosition& pos) {
    raiseOracle(code, text + " at line " + std::to_string(pos.line) + ", column " +
                          std::to_string(pos.column));
}

}  // namespace quelm::sql
