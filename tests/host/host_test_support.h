/*
 * Gives each test a private database and a way to run the host program as a separate process. The
 * schema and demo templates are built on first use in one shared temporary folder, and a
 * TestDatabase copies one of them into its own folder and opens the copy, so changes made by a
 * test do not reach the template. Queries go through scalar and rows, which prepare, bind and
 * execute on a session and turn the result into plain values. runHost starts the built program,
 * waits for it, and returns its exit code with the captured output.
 */
#pragma once
// Helpers of the host tests: temporary folders, databases built from the
// host schema (and the demo data) once per test program and copied for each
// test, environment variables set for one test, and running quelm-host.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/database_file.h"
#include "host/demo_data.h"
#include "host/host_programs.h"
#include "host/schema.h"
#include "platform/sql/database.h"

namespace quelm::host::testing {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place with a unique suffix, so it needs a
        // writable string rather than a literal.
        std::string pattern = (fs::temp_directory_path() / "quelm-host-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The overload taking an error_code reports a failed removal there instead of throwing,
        // which matters because an exception leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // Not copyable: two objects holding the same path would both remove the folder, the first
    // while the other still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

class ScopedEnv {
public:
    // Passing nullopt removes the variable for the object's lifetime, which differs from setting
    // it to an empty text. The old value is copied before the change, because the pointer from
    // getenv need not survive a later setenv.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = ::getenv(name)) saved_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // An empty saved_ means the variable did not exist before, so it is removed again rather
        // than left set to an empty text.
        if (saved_) {
            ::setenv(name_.c_str(), saved_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> saved_;
};

// Template databases built once per test program.
inline const TempFolder& templateFolder() {
    // The static folder lives until the program ends, and its destructor then removes the template
    // files with it.
    static TempFolder folder;
    return folder;
}

inline const fs::path& schemaTemplate() {
    // The initialiser of a function-local static runs once, on the first call, so later calls
    // return the path without building the database again.
    static const fs::path file = [] {
        fs::path path = templateFolder() / "schema.db";
        createDatabaseFile(path, false, [](sql::Session& session) { createSchema(session); });
        return path;
    }();
    return file;
}

inline const fs::path& demoTemplate() {
    static const fs::path file = [] {
        registerHostPrograms();
        fs::path path = templateFolder() / "demo.db";
        createDatabaseFile(path, false, [](sql::Session& session) {
            createSchema(session);
            loadDemoData(session);
        });
        return path;
    }();
    return file;
}

// A private copy of a template database, removed with the object.
class TestDatabase {
public:
    explicit TestDatabase(const fs::path& templateFile) {
        registerHostPrograms();
        fs::copy_file(templateFile, folder_ / "test.db");
        database_ = sql::Database::open((folder_ / "test.db").string());
    }
    sql::Database& database() { return *database_; }
    fs::path file() const { return folder_ / "test.db"; }

    // A session of the given user (QUELM by default).
    std::unique_ptr<sql::Session> session(const std::string& user = "QUELM") {
        sql::SessionOptions options;
        options.userName = user;
        return database_->openSession(options);
    }

private:
    // Declared before database_ so that it is destroyed after it: the object's hold on the
    // database is released before the folder containing its file is removed.
    TempFolder folder_;
    std::shared_ptr<sql::Database> database_;
};

// The first column of the first row (Null when no row).
inline Variant scalar(sql::Session& session, const std::string& oracleSql,
                      const std::map<std::string, Variant>& params = {}) {
    std::unique_ptr<sql::Statement> statement = session.prepare(oracleSql);
    for (const auto& [name, value] : params) statement->bind(name, value);
    statement->execute();
    // Only the first row is fetched, so a query returning several rows is not reported as an
    // error. A Null result can mean either no row or a Null in the first column.
    return statement->next() ? statement->value(0) : Variant::null();
}

// Every row of a query, each field as text (Null as "<null>").
inline std::vector<std::vector<std::string>> rows(sql::Session& session, const std::string& oracleSql,
                                                  const std::map<std::string, Variant>& params = {}) {
    std::unique_ptr<sql::Statement> statement = session.prepare(oracleSql);
    for (const auto& [name, value] : params) statement->bind(name, value);
    statement->execute();
    std::vector<std::vector<std::string>> result;
    while (statement->next()) {
        std::vector<std::string> row;
        for (int i = 0; i < statement->columnCount(); ++i) {
            Variant v = statement->value(i);
            // The marker keeps a Null apart from an empty text in the expected rows.
            row.push_back(v.isNull() ? "<null>" : v.toString());
        }
        result.push_back(row);
    }
    return result;
}

// The module's SQL texts collected in tests/host/module_statements.sql.
struct ModuleStatement {
    std::string name;
    std::string text;
};

// Declared here because moduleStatements calls it ahead of its definition further down.
inline std::string readWhole(const fs::path& file);

inline std::vector<ModuleStatement> moduleStatements() {
    std::vector<ModuleStatement> statements;
    std::istringstream in(readWhole(fs::path(QUELM_SOURCE_DIR) / "tests/host/module_statements.sql"));
    const std::string marker = "-- @statement ";
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        // A line "-- @statement orders" opens a statement named "orders"; the lines after it form
        // its text until the next marker, and lines before the first marker are dropped.
        if (line.rfind(marker, 0) == 0) {
            statements.push_back({line.substr(marker.size()), ""});
        } else if (!statements.empty()) {
            statements.back().text += line + "\n";
        }
    }
    for (ModuleStatement& s : statements) {
        while (!s.text.empty() && s.text.back() == '\n') s.text.pop_back();
    }
    return statements;
}

// One of them by name; an empty text when there is none.
inline std::string moduleStatement(const std::string& name) {
    for (const ModuleStatement& s : moduleStatements()) {
        if (s.name == name) return s.text;
    }
    return {};
}

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the built quelm-host with the arguments; standard output and error
// are captured through files of the folder.
inline ProcessResult runHost(const std::vector<std::string>& arguments, const fs::path& folder) {
    const fs::path program = fs::path(QUELM_BINARY_DIR) / "host" / "quelm-host";
    const fs::path out = folder / "stdout.txt";
    const fs::path err = folder / "stderr.txt";
    pid_t child = ::fork();
    if (child == 0) {
        int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The child leaves through _exit so that it does not run the parent's exit handlers or
        // flush its copied output buffers. Status 126 means the redirection failed, and 127 below
        // means execv did.
        if (outFd < 0 || errFd < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) _exit(126);
        std::vector<char*> argv;
        std::string name = program.string();
        argv.push_back(name.data());
        // execv takes writable char pointers, so the arguments are copied. The loop must go by
        // reference: the pointers then refer to the strings in this vector, which last until the
        // call.
        std::vector<std::string> copies = arguments;
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(name.c_str(), argv.data());
        // Reached only when execv fails, since on success it does not return.
        _exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ProcessResult result;
    // A child ended by a signal has no exit status and is reported as -1, a value that a normal
    // exit cannot give.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The files are read after waitpid has returned, when the child has finished writing to them.
    result.out = readWhole(out);
    result.err = readWhole(err);
    return result;
}

}  // namespace quelm::host::testing
