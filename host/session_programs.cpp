// QUELM.SET_NLS_PARAMETERS and the current company of QUELM.PKG_QUELM.
#include "host/host_programs.h"
#include "host/program_support.h"

namespace quelm::host {

namespace {

// The language settings of a session of this installation: Brazilian dates
// and numbers, as the workstations use them.
Variant setNlsParameters(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 0, "SET_NLS_PARAMETERS");
    sql::NlsSettings& nls = session.nls();
    nls.decimalCharacter = ',';
    nls.groupCharacter = '.';
    nls.dateFormat = "DD/MM/YYYY";
    nls.dateLanguage = "BRAZILIAN PORTUGUESE";
    return Variant::null();
}

// Makes the company the session's current one; Null clears it.
Variant setCompany(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "SET_EMPRESA");
    const Variant& company = args[0];
    if (company.isNullOrEmpty()) {
        session.state()[kStateCompany] = Variant::null();
    } else {
        session.state()[kStateCompany] = Variant::int64(company.toInt64());
    }
    return Variant::null();
}

// The session's current company, Null when none was set.
Variant getCompany(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 0, "GET_EMPRESA");
    auto& state = session.state();
    auto found = state.find(kStateCompany);
    return found == state.end() ? Variant::null() : found->second;
}

}  // namespace

void registerSessionPrograms() {
    sql::registerHostProgram("QUELM.SET_NLS_PARAMETERS", procedureProgram(setNlsParameters));
    sql::registerHostProgram("QUELM.PKG_QUELM.SET_EMPRESA", procedureProgram(setCompany));
    sql::registerHostProgram("QUELM.PKG_QUELM.GET_EMPRESA",
                             functionProgram(getCompany, sql::ColumnType::Integer));
}

}  // namespace quelm::host
