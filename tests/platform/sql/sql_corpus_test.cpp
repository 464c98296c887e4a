// The regression corpus: SQL texts of the kinds the module runs, each
// prepared and executed against a schema holding their tables. Texts live
// one per file in corpus/; later work adds its own. The module's and the
// host's own statements are prepared from their code by the tests beside
// that code (the certificate form's item texts in
// tests/host/certificate_forms), not from copies here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/exceptions.h"
#include "sql_fixture.h"

namespace quelm::sql::testing {
namespace {

const std::filesystem::path kCorpus = std::filesystem::path(QUELM_SOURCE_DIR) / "tests/platform/sql/corpus";

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The statements of schema.sql: blocks separated by lines holding "/".
std::vector<std::string> schemaStatements() {
    std::vector<std::string> out;
    std::istringstream in(readFile(kCorpus / "schema.sql"));
    std::string line, current;
    while (std::getline(in, line)) {
        if (line == "/") {
            out.push_back(current);
            current.clear();
        } else if (line.rfind("--", 0) != 0) {
            current += line + "\n";
        }
    }
    if (current.find_first_not_of(" \n") != std::string::npos) out.push_back(current);
    return out;
}

class SqlCorpusTest : public SqlTest {
protected:
    SqlCorpusTest() {
        std::istringstream in(readFile(kCorpus / "host_programs.txt"));
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            std::string name, kind, type;
            words >> name >> kind >> type;
            HostProgramInfo info;
            info.isProcedure = kind == "procedure";
            info.resultType = type == "integer" ? ColumnType::Integer : type == "number" ? ColumnType::Number
                            : type == "date"    ? ColumnType::Date    : type == "text"   ? ColumnType::Text
                                                                                         : ColumnType::Unknown;
            info.call = [](Session&, std::vector<Variant>&) { return Variant::null(); };
            registerHostProgram(name, info);
            programs_.push_back(name);
        }
        for (const std::string& ddl : schemaStatements()) exec(ddl);
    }
    ~SqlCorpusTest() override {
        for (const std::string& p : programs_) unregisterHostProgram(p);
    }
    std::vector<std::string> programs_;
};

std::vector<std::filesystem::path> corpusFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(kCorpus))
        if (e.path().extension() == ".sql" && e.path().filename() != "schema.sql") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(SqlCorpusTest, EveryTextPreparesAndRuns) {
    auto files = corpusFiles();
    ASSERT_GE(files.size(), 80u);
    for (const auto& file : files) {
        std::string sql = readFile(file);
        try {
            auto st = session_->prepare(sql);
            for (const std::string& p : st->parameterNames()) st->bind(p, Variant::null());
            st->execute();
            if (st->isQuery())
                while (st->next()) {
                }
        } catch (const std::exception& e) {
            ADD_FAILURE() << file.filename() << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace quelm::sql::testing
