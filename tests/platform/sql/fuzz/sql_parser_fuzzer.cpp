// libFuzzer target over the Oracle SQL front end: every input is prepared on
// a session whose file holds the corpus schema, so the lexer, the parser, the
// translator and SQLite's own parser all see it. Any outcome but success or an
// Oracle-style EDatabaseError is a fault.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/exceptions.h"
#include "platform/sql/database.h"

namespace {

struct Fixture {
    std::filesystem::path folder;
    std::shared_ptr<quelm::sql::Database> database;
    std::unique_ptr<quelm::sql::Session> session;

    Fixture() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quelm-sql-fuzz-XXXXXX").string();
        folder = ::mkdtemp(tmpl.data());
        database = quelm::sql::Database::open((folder / "fuzz.db").string());
        session = database->openSession();
        std::ifstream in(std::filesystem::path(QUELM_SQL_CORPUS) / "schema.sql");
        std::string line, current;
        while (std::getline(in, line)) {
            if (line == "/") {
                session->execute(current);
                current.clear();
            } else if (line.rfind("--", 0) != 0) {
                current += line + "\n";
            }
        }
        if (current.find_first_not_of(" \n") != std::string::npos) session->execute(current);
    }
    ~Fixture() {
        session.reset();
        database.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        fixture.session->prepare(text);
    } catch (const quelm::EDatabaseError& e) {
        if (std::string(e.what()).rfind("ORA-", 0) != 0) std::abort();
    }
    return 0;
}
