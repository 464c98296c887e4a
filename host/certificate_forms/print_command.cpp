#include "host/certificate_forms/print_command.h"

#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

#include "host/background_task.h"
#include "host/certificate_forms/certificate_print.h"
#include "host/certificate_forms/print_files.h"
#include "host/database_file.h"
#include "host/host_programs.h"
#include "host/host_session.h"
#include "host/module_bridge.h"
#include "host/module_library.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/dotmatrix/error_message_box.h"
#include "platform/dotmatrix/interrupted_prints.h"
#include "platform/ui/message_service.h"

namespace quelm::host {

const char* const kPrintUsage =
    "  print --db FILE --export NAME --out DIR [--company N] [--orders N,N...]\n"
    "        [--load-list N] [--certificate-number N] [--document-kind 0|1|2]\n"
    "        [--set CONTROL=VALUE ...] [--language 1|2|3]\n"
    "                                    run one print export of the module on the host's\n"
    "                                    certificate form; writes DIR/<component>-page-NNN.txt,\n"
    "                                    DIR/print.prn (ESC/P) and DIR/print.pdf and shows the\n"
    "                                    pages; --orders go to QUELM.CLAUSULA_IN key 0 (default:\n"
    "                                    every order of the load list) and are selected in the\n"
    "                                    order grid; --set fills a control or working field of\n"
    "                                    the form by its name; --set DBGrid2=N,N... selects\n"
    "                                    exactly those orders in the grid, in that order (empty:\n"
    "                                    none); a print that fails writes nothing and leaves DIR\n"
    "                                    as it was\n";

namespace {

namespace fs = std::filesystem;

struct UsageError {
    std::string message;
};

struct PrintCommandLine {
    std::string database;
    fs::path out;
    int language = 1;  // the session's interface language
    PrintRequest request;
};

int64_t wholeNumber(const std::string& option, const std::string& text) {
    const std::optional<int64_t> number = TryStrToInt(Trim(text));
    if (!number) throw UsageError{option + " needs a whole number, not \"" + text + "\""};
    return *number;
}

// A whole number that the form holds in a 32-bit integer: refused when it
// does not fit, never cut.
int integerOption(const std::string& option, const std::string& text) {
    const int64_t number = wholeNumber(option, text);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw UsageError{option + " is out of range: " + Trim(text) + " (the largest is " +
                         std::to_string(std::numeric_limits<int>::max()) + ")"};
    }
    return static_cast<int>(number);
}

std::vector<int64_t> orderList(const std::string& text) {
    std::vector<int64_t> orders;
    for (const std::string& part : SplitString(text, ',')) orders.push_back(wholeNumber("--orders", part));
    return orders;
}

PrintCommandLine parse(int argc, char** argv) {
    PrintCommandLine line;
    std::optional<std::string> database, exportName, out;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw UsageError{argument + " needs a value"};
            return argv[++i];
        };
        if (argument == "--db") {
            database = value();
        } else if (argument == "--export") {
            exportName = value();
        } else if (argument == "--out") {
            out = value();
        } else if (argument == "--company") {
            line.request.company = integerOption(argument, value());
        } else if (argument == "--orders") {
            line.request.orders = orderList(value());
        } else if (argument == "--load-list") {
            line.request.loadList = wholeNumber(argument, value());
        } else if (argument == "--certificate-number") {
            line.request.certificateNumber = integerOption(argument, value());
        } else if (argument == "--document-kind") {
            const int64_t kind = wholeNumber(argument, value());
            if (kind < 0 || kind > 2) throw UsageError{"--document-kind is 0, 1 or 2"};
            line.request.documentKind = static_cast<int>(kind);
        } else if (argument == "--language") {
            const std::string text = value();
            const std::optional<int> language = languageOption(text);
            if (!language) throw UsageError{languageOptionRefusal(text)};
            line.language = *language;
        } else if (argument == "--set") {
            const std::string setting = value();
            const size_t equals = setting.find('=');
            if (equals == std::string::npos || equals == 0)
                throw UsageError{"--set needs CONTROL=VALUE, not \"" + setting + "\""};
            line.request.values.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
        } else {
            throw UsageError{"unknown option " + argument + " for print"};
        }
    }
    if (!database) throw UsageError{"print needs --db FILE"};
    if (!exportName) throw UsageError{"print needs --export NAME"};
    if (!out) throw UsageError{"print needs --out DIR"};
    if (!findPrintSetup(*exportName)) throw UsageError{"unknown print export \"" + *exportName + "\""};
    line.database = *database;
    line.request.exportName = *exportName;
    line.out = *out;
    return line;
}

fs::path programFile(const char* argv0) {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path(argv0) : self;
}

// What a print leaves once the module, the session and the database have
// gone: its files (the preview may still be drawn), the print's own failure
// and a failure of the module's release after it.
struct PrintOutcome {
    std::unique_ptr<PrintFiles> files;  // null: no pages, or the print failed
    std::exception_ptr failure;
    std::exception_ptr releaseFailure;

    // Waits for the preview, shows the pages as the files hold them, then
    // raises the first failure: the preview's, the print's, the release's.
    void finish(const fs::path& out) {
        if (files) {
            const std::vector<dotmatrix::TextPageFile>& pages = files->finish();
            for (const dotmatrix::TextPageFile& page : pages)
                std::cout << "==> " << page.path.filename().string() << " <==\n" << page.text;
            std::cout << "wrote " << pages.size() << " page(s), print.prn and print.pdf in " << out.string() << '\n';
        }
        if (failure) std::rethrow_exception(failure);
        if (releaseFailure) std::rethrow_exception(releaseFailure);
    }
};

PrintOutcome print(const PrintCommandLine& line, const ModuleLibrary& module) {
    CertificatePrint print(
        line.request, [&module](const std::string& name) -> std::optional<print_exports::PrintExportFunction> {
            const print_exports::PrintExportFunction* function = module.entryTable().printExport(name);
            if (!function) return std::nullopt;
            return *function;
        },
        module.entryTable().LastEntryPointFailure);
    PrintOutcome outcome;
    try {
        print.run();
    } catch (...) {
        // A print that failed, before its pages or during them, prints
        // nothing: the pages it queued are not written.
        outcome.failure = std::current_exception();
        return outcome;
    }
    const dotmatrix::TextReport& report = print.report();
    if (report.pageCount() > 0) outcome.files = std::make_unique<PrintFiles>(report, line.out);
    return outcome;
}

// Runs the print with the module bound to a host session on the database.
// The module loads on a thread of its own while the database and the
// session open here: its load stays in the module and the platform's
// registries, their opening in the SQL layer. A database that cannot be
// opened still fails the print before a module that cannot be loaded (the
// module then goes unused). The preview is drawn while the module, the
// session and the database go.
PrintOutcome runPrint(const PrintCommandLine& line, const char* argv0) {
    registerHostPrograms();
    BackgroundTask<std::unique_ptr<ModuleLibrary>> loading(
        [file = findModule({}, programFile(argv0), {})] { return std::make_unique<ModuleLibrary>(file); });
    std::shared_ptr<sql::Database> database = openExistingDatabase(line.database);
    HostSessionSettings settings;
    if (line.request.company) settings.company = *line.request.company;
    std::unique_ptr<sql::Session> session = openHostSession(*database, settings);

    const std::unique_ptr<ModuleLibrary> loaded = loading.get();  // goes before the session and the database
    const ModuleLibrary& module = *loaded;
    SessionParameters parameters;
    parameters.language = line.language;
    parameters.defaultCompany = settings.company;
    parameters.serverName = line.database;
    parameters.userName = settings.userName;

    const dotmatrix::ErrorMessageBox previousBox = dotmatrix::setErrorMessageBox(
        [](const std::string& text) { ui::messageDlg(text, ui::MessageKind::Error); });
    struct RestoreBox {
        dotmatrix::ErrorMessageBox previous;
        ~RestoreBox() { dotmatrix::setErrorMessageBox(previous); }
    } restoreBox{previousBox};
    PrintOutcome outcome;
    bool printed = false;
    try {
        runBoundModule(lifecycleEntryPoints(module), *session, parameters, [&] {
            outcome = print(line, module);
            printed = true;
        });
    } catch (...) {
        if (!printed) throw;  // the print itself failed: the module is already released
        outcome.releaseFailure = std::current_exception();
    }
    return outcome;
}

}  // namespace

int runPrintCommand(int argc, char** argv) {
    try {
        const PrintCommandLine line = parse(argc, argv);
        // What a print killed while it put its files in that folder left is put right first.
        dotmatrix::recoverOutputFolder(line.out);
        runPrint(line, argv[0]).finish(line.out);
        std::cout.flush();
        return 0;
    } catch (const UsageError& error) {
        std::cerr << "quelm-host: " << error.message << "\n(quelm-host --help shows the commands)\n";
        return 2;
    } catch (const EAbort&) {
        std::cout.flush();
        std::cerr << "quelm-host: the print was refused\n";
        return 1;
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "quelm-host: error: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace quelm::host
