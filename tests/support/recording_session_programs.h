#pragma once
// Records the calls of the host's session programs QUELM.SET_NLS_PARAMETERS
// and QUELM.PKG_QUELM.SET_EMPRESA (and still runs them) while it lives.
#include <string>
#include <vector>

#include "host/host_programs.h"
#include "platform/core/format.h"
#include "platform/sql/database.h"

namespace quelm::foundation::testing_support {

class RecordingSessionPrograms {
public:
    RecordingSessionPrograms() {
        wrap("QUELM.SET_NLS_PARAMETERS", "SET_NLS_PARAMETERS");
        wrap("QUELM.PKG_QUELM.SET_EMPRESA", "SET_EMPRESA");
    }
    ~RecordingSessionPrograms() { host::registerSessionPrograms(); }
    RecordingSessionPrograms(const RecordingSessionPrograms&) = delete;
    RecordingSessionPrograms& operator=(const RecordingSessionPrograms&) = delete;

    // "SET_NLS_PARAMETERS", "SET_EMPRESA(12)", in call order.
    std::vector<std::string> calls;

private:
    void wrap(const std::string& fullName, const std::string& label) {
        const sql::HostProgramInfo* found = sql::findHostProgram(fullName);
        if (!found) throw std::runtime_error(fullName + " is not registered");
        sql::HostProgramInfo original = *found;
        sql::HostProgramInfo recording = original;
        recording.call = [this, label, call = original.call](sql::Session& session,
                                                             std::vector<Variant>& args) {
            std::string entry = label;
            if (!args.empty()) entry += "(" + args.front().toString() + ")";
            calls.push_back(entry);
            return call(session, args);
        };
        sql::registerHostProgram(fullName, recording);
    }
};

}  // namespace quelm::foundation::testing_support
