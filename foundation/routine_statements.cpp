#include "foundation/routine_statements.h"

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::foundation {

namespace {

// The column line of the insert for a value of this kind.
std::string inClauseColumnLine(const Variant& valor) {
    switch (valor.type()) {
        case VarType::Int16:
        case VarType::Int32:
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
        case VarType::Decimal:
        case VarType::UInt8:
            return "NUMERO ) ";
        case VarType::Date:
            return "DATA )";
        case VarType::String:
        case VarType::UString:
            return "CARACTER ) ";
        default:
            throw Exception("Tipo de dado inválido!");
    }
}

}  // namespace

std::string LookupSql(const std::string& table, const std::string& column, const std::string& keyColumn,
                      const std::string& filter) {
    std::string sql = "SELECT " + column + " FROM " + table + " WHERE " + keyColumn + " = :1";
    if (!filter.empty()) sql += "\r\nAND (" + filter + ")";
    return sql;
}

std::string ConfigSql(const std::string& column) { return "SELECT " + column + " FROM QUELM.CONFIG_QUELM"; }

std::string NextValueSql(const std::string& sequence) {
    return "SELECT " + Trim(sequence) + ".NEXTVAL SEQUENCIAL FROM DUAL";
}

std::string InClauseInsertSql(const Variant& valor) {
    return "INSERT INTO QUELM.CLAUSULA_IN ( CHAVE , \r\n" + inClauseColumnLine(valor) +
           "\r\nVALUES ( :CHAVE , :DADOS )";
}

}  // namespace quelm::foundation
