// quelm-host: the host stand-in. Creates the host database (schema, demo
// data), runs Oracle statements on it, and runs the module in it.
#include <filesystem>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "host/database_file.h"
#include "host/demo_data.h"
#include "host/host_programs.h"
#include "host/certificate_forms/print_command.h"
#include "host/contract_listing.h"
#include "host/host_session.h"
#include "host/module_bridge.h"
#include "host/module_library.h"
#include "platform/db/server_registry.h"
#include "platform/ui/script_driver.h"
#include "host/query_output.h"
#include "host/schema.h"
#include "host/script_scan_step.h"
#include "host/script_sql_step.h"
#include "host/host_main_form.h"
#include "platform/core/application.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/settings/module_config.h"
#include "platform/soap/registries.h"
#include "platform/sql/database.h"

namespace {

namespace fs = std::filesystem;
using namespace quelm;

// Text of --help; main appends host::kPrintUsage for the print command, which is parsed elsewhere.
// The defaults quoted here repeat those set in CommandLine, HostSessionSettings and
// createDatabase, so a change on one side needs the same change on the other.
const char kUsage[] =
    "Usage: quelm-host COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  init-db --db FILE [--force]       create a database with the host schema\n"
    "  demo-db --db FILE [--force] [--day DD/MM/YYYY]\n"
    "                                    create a database with the schema and the demo data;\n"
    "                                    the demo's present is the day given (default today):\n"
    "                                    its dates move with it, the same day gives the same file;\n"
    "                                    writes the module configuration ($QUELM_CONFIG) when missing\n"
    "  sql --db FILE \"STATEMENT\"         run one Oracle statement or PL/SQL block and commit it;\n"
    "                                    a query prints its column names, then one line per row,\n"
    "                                    fields separated by tabs: NULL empty, numbers with \".\",\n"
    "                                    dates dd/mm/yyyy hh:mm:ss, blobs [BLOB n bytes]; inside\n"
    "                                    texts \\, tab, line feed and carriage return are written\n"
    "                                    \\\\, \\t, \\n and \\r\n"
    "  run --db FILE --script FILE [--language 1|2|3]\n"
    "                                    run a script of the headless test driver in the module,\n"
    "                                    bound to the database; it starts on the host's window\n"
    "                                    F_QuelmHost (B_OrdemVendaExportacao opens the export\n"
    "                                    order workspace); print writes to standard output;\n"
    "                                    the host's command sql STATEMENT / sql rows N /\n"
    "                                    sql row N TEXT runs a statement between the steps and\n"
    "                                    checks its rows (docs/script-driver.md); with --reader-pty\n"
    "                                    the workstation's barcode reader is a pseudo-terminal\n"
    "                                    and scan CODE sends CODE with CR LF as the reader does\n"
    "  contracts [--contract NAME]       load the module and list the SOAP contracts it registers:\n"
    "                                    namespaces, interfaces with their binding and operations,\n"
    "                                    classes with their properties, arrays, enumerations\n"
    "                                    (docs/quelm-host-contracts.md)\n"
    "\n"
    "Options:\n"
    "  --db FILE        the database file\n"
    "  --force          replace an existing database file\n"
    "  --day DD/MM/YYYY the demo's present (demo-db)\n"
    "  --user NAME      database user of the session (default QUELM)\n"
    "  --company N      current company of the session (default 1)\n"
    "  --script FILE    the test-driver script (run)\n"
    "  --reader-pty     the barcode reader is a pseudo-terminal fed by scan CODE (run)\n"
    "  --language N     the session's interface language: 1 Portuguese (default),\n"
    "                   2 Spanish, 3 English (run, print)\n"
    "  --contract NAME  only the contract of that unit (contracts)\n"
    "  --help           show this text\n";

// A command line error: shown with the usage hint, exit status 2.
struct UsageError {
    // The type stands outside std::exception, so main tells a wrong command line (status 2) from a
    // failed run (status 1) by its catch clauses.
    std::string message;
};

// The parsed command line. An empty optional means the option was not given, which lets a command
// raise its own usage error or choose a default; arguments holds the plain words after the
// command, such as the SQL text.
struct CommandLine {
    std::string command;
    std::optional<std::string> database;
    std::optional<std::string> script;
    std::optional<TDateTime> day;
    std::optional<std::string> contract;
    int language = 1;
    std::vector<std::string> arguments;
    bool force = false;
    bool readerPty = false;
    host::HostSessionSettings session;
};

// A calendar day written dd/mm/yyyy.
TDateTime parseDay(const std::string& text) {
    // Day and month need two digits: 1/2/2024 is refused, 01/02/2024 is 1 February.
    static const std::regex pattern(R"(^(\d{2})/(\d{2})/(\d{4})$)");
    std::smatch match;
    if (std::regex_match(text, match, pattern)) {
        const int day = std::stoi(match[1].str()), month = std::stoi(match[2].str()), year = std::stoi(match[3].str());
        // The pattern alone lets 31/02/2024 through; the calendar check sends it on to the throw
        // below.
        if (IsValidDate(year, month, day)) return EncodeDate(year, month, day);
    }
    throw UsageError{"--day needs a day written DD/MM/YYYY, not \"" + text + "\""};
}

// Reads the words from left to right. The first word that is neither an option nor an option's
// value becomes the command, later ones its arguments, so options may stand before or after the
// command. A repeated option overwrites the earlier value. The parser ties no option to a command;
// that is left to the command functions.
CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Captures i by reference: taking the value advances the loop, so the next turn starts
        // after it. The value is taken as it stands, even when it begins with two dashes.
        auto value = [&](const char* option) -> std::string {
            if (i + 1 >= argc) throw UsageError{std::string(option) + " needs a value"};
            return argv[++i];
        };
        // Help ends the parsing at once: words after it are not checked, while an error before it
        // has already been raised.
        if (argument == "--help" || argument == "-h") {
            line.command = "help";
            return line;
        } else if (argument == "--db") {
            line.database = value("--db");
        } else if (argument == "--script") {
            line.script = value("--script");
        } else if (argument == "--day") {
            line.day = parseDay(value("--day"));
        } else if (argument == "--contract") {
            line.contract = value("--contract");
        } else if (argument == "--language") {
            const std::string text = value("--language");
            const std::optional<int> language = host::languageOption(text);
            if (!language) throw UsageError{host::languageOptionRefusal(text)};
            line.language = *language;
        } else if (argument == "--force") {
            line.force = true;
        } else if (argument == "--reader-pty") {
            line.readerPty = true;
        } else if (argument == "--user") {
            line.session.userName = value("--user");
        } else if (argument == "--company") {
            const std::string text = value("--company");
            try {
                size_t used = 0;
                line.session.company = std::stoi(text, &used);
                // stoi stops at the first character that does not belong to the number: for 12x it
                // returns 12 with used 2, while the text has 3 characters. The exception thrown
                // here ends in the same handler as text without any number.
                if (used != text.size()) throw std::invalid_argument(text);
            } catch (const std::out_of_range&) {
                // This handler must stand before the one for std::exception, its base class, or an
                // overflow such as 99999999999 would be reported as not being a whole number.
                throw UsageError{"--company is out of range: " + text + " (the largest is " +
                                 std::to_string(std::numeric_limits<int>::max()) + ")"};
            } catch (const std::exception&) {
                throw UsageError{"--company needs a whole number, not \"" + text + "\""};
            }
        } else if (argument.rfind("--", 0) == 0) {
            // Reached only by words with two dashes that match no option. A word with a single
            // dash, such as -x, goes on to become the command or an argument.
            throw UsageError{"unknown option " + argument};
        } else if (line.command.empty()) {
            line.command = argument;
        } else {
            line.arguments.push_back(argument);
        }
    }
    return line;
}

// The returned reference points into line, so it is valid only as long as line is.
const std::string& requireDatabase(const CommandLine& line) {
    if (!line.database) throw UsageError{line.command + " needs --db FILE"};
    return *line.database;
}

void requireNoArguments(const CommandLine& line) {
    if (!line.arguments.empty()) throw UsageError{"unexpected argument \"" + line.arguments.front() + "\""};
}

// Serves both init-db and demo-db. The usage checks come before the first write, so a mistyped
// command line creates neither a configuration nor a database.
int createDatabase(const CommandLine& line, bool withDemoData) {
    requireNoArguments(line);
    if (line.day && !withDemoData) throw UsageError{"--day is an option of demo-db"};
    const fs::path file = requireDatabase(line);
    if (withDemoData) {
        const fs::path config = settings::moduleConfigPath();
        if (host::writeDemoConfiguration(config)) {
            // Makes the settings of this process those of the file just written, before the
            // database is created.
            settings::reloadModuleConfig();
            std::cout << "wrote the module configuration " << config.string() << " (mode 0600)\n";
        }
    }
    // The callback receives the new database's session and creates the schema first, because the
    // demo rows need its tables.
    host::createDatabaseFile(file, line.force, [&](sql::Session& session) {
        host::createSchema(session);
        if (withDemoData) host::loadDemoData(session, line.day.value_or(Date()));
    });
    std::cout << "created " << file.string() << (withDemoData ? " (schema and demo data)\n" : " (schema)\n");
    return 0;
}

// Prepares, checks, runs and prints one statement inside a transaction that is committed only
// after the rows have been written out.
int runStatement(const CommandLine& line) {
    const std::string& file = requireDatabase(line);
    if (line.arguments.size() != 1) throw UsageError{"sql needs exactly one statement"};
    const std::string& text = line.arguments.front();
    std::shared_ptr<sql::Database> database = host::openExistingDatabase(file);
    std::unique_ptr<sql::Session> session = host::openHostSession(*database, line.session);
    session->startTransaction();
    try {
        std::unique_ptr<sql::Statement> statement = session->prepare(text);
        // Nothing supplies values here, so a statement such as SELECT :X FROM DUAL is refused
        // before it runs.
        if (!statement->parameterNames().empty()) {
            throw Exception("the statement has the parameter :" + statement->parameterNames().front() +
                            "; quelm-host sql runs statements without parameters");
        }
        statement->execute();
        if (statement->isQuery()) host::writeQueryResult(*statement, std::cout);
        // Releases the statement before the transaction ends. On an error the unwinding does the
        // same, since the pointer lives inside the try block, so rollback also runs after the
        // statement is gone.
        statement.reset();
        session->commit();
    } catch (...) {
        session->rollback();
        throw;
    }
    std::cout.flush();
    return 0;
}

int runScript(const CommandLine& line) {
    requireNoArguments(line);
    requireDatabase(line);
    if (!line.script) throw UsageError{"run needs --script FILE"};
    // Checked before the database is opened and the module loaded, so a wrong script path is
    // reported before either has begun.
    if (!fs::is_regular_file(*line.script)) throw EInOutError("cannot read the script " + *line.script);
    const std::string& file = requireDatabase(line);
    std::shared_ptr<sql::Database> database = host::openExistingDatabase(file);
    // Declared before module and therefore destroyed after it: the module is given this session's
    // address as its handle, so the session has to outlive it.
    std::unique_ptr<sql::Session> session = host::openHostSession(*database, line.session);
    // Connections the module opens by itself find the host's database by
    // the server name of the session parameters.
    db::registerServer(file, database, host::hostSessionOptions(line.session.userName));
    // The link /proc/self/exe gives the running program's own path, from which findModule derives
    // the folders to search; the empty first argument means no explicit path.
    host::ModuleLibrary module(host::findModule({}, fs::read_symlink("/proc/self/exe"), QUELM_MODULE_BUILD_PATH));
    host::SessionParameters parameters;
    parameters.language = line.language;
    parameters.defaultCompany = line.session.company;
    // Must be the same text as the name passed to registerServer above, or connections the module
    // opens by itself would not find this database.
    parameters.serverName = file;
    parameters.userName = line.session.userName;
    const host::OrderWorkspaceEntry openWorkspace = module.entryTable().Ex_F_OrdemVendaExportacao;
    // The workstation's reader: the module's serial device becomes the
    // slave end of a pseudo-terminal that the script's scan lines feed.
    std::optional<host::ScriptScanStep> reader;
    // The optional is declared outside the callback, so the reader exists from before DBSync until
    // after LibExit.
    if (line.readerPty) reader.emplace();
    // DBSync has run when this callback starts, and LibExit follows it. The driver, the SQL step
    // and the window are locals of the callback, so they are gone before LibExit, also when the
    // script raises.
    host::runBoundModule(host::lifecycleEntryPoints(module), *session, parameters, [&] {
        ui::ScriptDriver driver(std::cout, std::cerr);
        // Between the user's steps the script may run statements on the
        // database and check their rows.
        host::ScriptSqlStep sqlStep(*database, line.session);
        // The extra commands are added before runFile, which needs them to carry out the script's
        // sql and scan lines.
        sqlStep.addTo(driver);
        if (reader) reader->addTo(driver);
        // The script starts on the host's main window, from which it opens
        // the module's screens as a user of the host does.
        host::TF_QuelmHost& window = ui::createForm<host::TF_QuelmHost>(
            application(), openWorkspace, module.entryTable().LastEntryPointFailure);
        // Frees the window on every way out of the callback, including an exception from the
        // script. As the last local declared it is destroyed first, while the driver and the SQL
        // step still exist.
        struct FreeWindow {
            host::TF_QuelmHost& form;
            ~FreeWindow() {
                form.destroying();
                application().free(form);
            }
        } freeWindow{window};
        window.show();
        driver.runFile(*line.script);
    });
    std::cout.flush();
    return 0;
}

int listContracts(const CommandLine& line) {
    requireNoArguments(line);
    // The module registers its contracts when it is loaded and removes them
    // when it is unloaded: the listing is written while it is loaded.
    host::ModuleLibrary module(host::findModule({}, fs::read_symlink("/proc/self/exe"), QUELM_MODULE_BUILD_PATH));
    // The listing reads the registries of this process, so loading the module is enough: no
    // database is opened and DBSync is not called.
    host::writeContracts(soap::processRegistries(), line.contract, std::cout);
    std::cout.flush();
    return 0;
}

}  // namespace

// Returns 0 on success or requested help, 1 when a command fails and 2 for a wrong command line,
// including one without a command. The print command returns a status of its own.
int main(int argc, char** argv) {
    // print receives the raw words and is branched off before parseCommandLine sees its options,
    // so it must be the first word.
    if (argc > 1 && std::string(argv[1]) == "print") return quelm::host::runPrintCommand(argc, argv);
    try {
        const CommandLine line = parseCommandLine(argc, argv);
        if (line.command.empty() || line.command == "help") {
            std::cout << kUsage << host::kPrintUsage;
            return line.command.empty() ? 2 : 0;
        }
        // Comes before the commands because openHostSession needs the host programs registered.
        host::registerHostPrograms();
        if (line.command == "init-db") return createDatabase(line, false);
        if (line.command == "demo-db") return createDatabase(line, true);
        if (line.command == "sql") return runStatement(line);
        if (line.command == "run") return runScript(line);
        if (line.command == "contracts") return listContracts(line);
        // The options have been parsed by now, so a wrong option is reported ahead of an unknown
        // command.
        throw UsageError{"unknown command \"" + line.command + "\""};
    } catch (const UsageError& e) {
        std::cerr << "quelm-host: " << e.message << "\n(quelm-host --help shows the commands)\n";
        return 2;
    } catch (const std::exception& e) {
        // Pushes out what a command has already printed, so that it comes before the error text
        // when both streams share a terminal or file.
        std::cout.flush();
        std::cerr << "quelm-host: error: " << e.what() << '\n';
        return 1;
    }
}
