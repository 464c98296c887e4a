#pragma once
// The statements every connection of the module runs when it connects by
// itself: the role QUELM_USER with its password, the session's language
// settings and its current company.
#include <string>

#include "platform/db/custom_connection.h"

namespace quelm::foundation {

inline constexpr const char* kSetNlsParametersStatement = "BEGIN QUELM.SET_NLS_PARAMETERS; END;";
inline constexpr const char* kSetEmpresaStatement =
    "BEGIN QUELM.PKG_QUELM.SET_EMPRESA(:empresa); END;";

// The connection parameter "DEFAULT COMPANY" read as a number with the
// workstation's settings; fallback when it is missing or not a number.
double DefaultCompanyOf(const db::Lines& params, double fallback);

// Runs on the connection, in this order, with one query: the role statement
// (module_passwords.h), "BEGIN QUELM.SET_NLS_PARAMETERS; END;" and
// "BEGIN QUELM.PKG_QUELM.SET_EMPRESA(:empresa); END;" with empresa bound as a
// number: DefaultCompanyOf(connection's parameters, defaultCompany). The
// first error stops the rest and reaches the caller; an error of the role
// statement never shows the password.
void RunSessionStatements(db::CustomConnection& connection, double defaultCompany);

// "BEGIN QUELM.PKG_QUELM.SET_EMPRESA(:empresa); END;" on the connection with
// empresa bound as a number.
void SetEmpresaOn(db::CustomConnection& connection, double codigoEmpresa);

}  // namespace quelm::foundation
