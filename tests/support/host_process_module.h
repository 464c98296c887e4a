#pragma once
// The module as a host process finds it, for a host command run in the
// test's own process.
//
// A host process loads the module when it starts and ends after LibExit.
// The tests link the module, so the host's dlopen finds it already mapped:
// its loading does not run again, and after the command's LibExit it stays
// released for the rest of the test program. While a HostProcessModule
// lives the module is freshly loaded, as a new host process finds it; when
// it goes, the module is put back as it was found: not loaded, freshly
// loaded, or bound again to the session it was bound to, with the session
// parameters it had.
#include <exception>
#include <optional>

#include <gtest/gtest.h>

#include "foundation/data_module_library.h"
#include "host/module_bridge.h"
#include "module/library.h"
#include "platform/core/format.h"
#include "platform/sql/database.h"

namespace quelm::testing_support {

class HostProcessModule {
public:
    HostProcessModule() : found_(module::libraryState()) {
        if (found_ == module::LibraryState::Bound) binding_ = currentBinding();
        reload();
    }
    ~HostProcessModule() {
        try {
            switch (found_) {
                case module::LibraryState::Loaded:
                    reload();
                    break;
                case module::LibraryState::Bound:
                    reload();
                    bindAgain();
                    break;
                default:
                    module::unloadLibrary();
                    break;
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the module could not be put back as the test found it: " << error.what();
        }
    }
    HostProcessModule(const HostProcessModule&) = delete;
    HostProcessModule& operator=(const HostProcessModule&) = delete;

private:
    // The session the module was bound to and the parameters it read there.
    struct Binding {
        sql::Session* session;
        host::SessionParameters parameters;
    };

    static void reload() {
        module::unloadLibrary();
        module::loadLibrary();
    }
    static Binding currentBinding() {
        db::Database& database = foundation::DataModule_Library->Database1;
        const auto number = [&](const char* name, int otherwise) {
            return static_cast<int>(StrToIntDef(database.params().value(name), otherwise));
        };
        host::SessionParameters parameters;
        parameters.language = number("LANGUAGE", parameters.language);
        parameters.defaultCompany = number("DEFAULT COMPANY", parameters.defaultCompany);
        parameters.serverName = database.params().value("SERVER NAME");
        parameters.userName = database.params().value("USER NAME");
        parameters.password = database.params().value("PASSWORD");
        return {&database.session(), parameters};
    }
    // DBSync again on the session, with the parameters it read before.
    void bindAgain() const {
        host::writeSessionParameters(*binding_->session, binding_->parameters);
        module::bindToHostSession(*binding_->session);
    }

    module::LibraryState found_;
    std::optional<Binding> binding_;
};

}  // namespace quelm::testing_support
