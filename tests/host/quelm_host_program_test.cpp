// quelm-host run as a program: its commands, outputs and errors.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/file_content.h"
#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

class QuelmHost : public ::testing::Test {
protected:
    QuelmHost() : config_("QUELM_CONFIG", (folder_ / "module.ini").string()) {}
    ProcessResult run(const std::vector<std::string>& arguments) { return runHost(arguments, folder_.path()); }
    std::string db() const { return (folder_ / "host.db").string(); }

    ScratchFolder folder_;
    ScopedEnv config_;
};

TEST_F(QuelmHost, InitDbCreatesTheSchemaAndRefusesToOverwrite) {
    ProcessResult created = run({"init-db", "--db", db()});
    ASSERT_EQ(created.exitCode, 0) << created.err;
    EXPECT_EQ(run({"sql", "--db", db(), "SELECT COUNT(*) N FROM QUELM_VEN.ORDEM_VENDA"}).out, "N\n0\n");

    run({"sql", "--db", db(), "INSERT INTO QUELM_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, 1058, 'BRASIL')"});
    ProcessResult again = run({"init-db", "--db", db()});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.err.find("already exists"), std::string::npos) << again.err;
    EXPECT_EQ(run({"sql", "--db", db(), "SELECT COUNT(*) N FROM QUELM_FIS.PAIS"}).out, "N\n1\n");

    ASSERT_EQ(run({"init-db", "--db", db(), "--force"}).exitCode, 0);
    EXPECT_EQ(run({"sql", "--db", db(), "SELECT COUNT(*) N FROM QUELM_FIS.PAIS"}).out, "N\n0\n");
    EXPECT_FALSE(fs::exists(folder_ / "module.ini"));  // only the demo writes a configuration
}

TEST_F(QuelmHost, DemoDbWritesTheConfigurationOwnerOnly) {
    ProcessResult created = run({"demo-db", "--db", db()});
    ASSERT_EQ(created.exitCode, 0) << created.err;
    struct stat info {};
    ASSERT_EQ(::stat((folder_ / "module.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string config = readFile(folder_ / "module.ini");
    EXPECT_NE(config.find("role_password="), std::string::npos);
    // The passwords are never printed.
    const size_t at = config.find("role_password=") + 14;
    const std::string password = config.substr(at, 29);
    EXPECT_EQ(created.out.find(password), std::string::npos);
    EXPECT_EQ(created.err.find(password), std::string::npos);

    // A second demo database keeps the existing configuration.
    ASSERT_EQ(run({"demo-db", "--db", (folder_ / "second.db").string()}).exitCode, 0);
    EXPECT_EQ(readFile(folder_ / "module.ini"), config);
}

TEST_F(QuelmHost, SqlPrintsQueriesAsTabSeparatedLines) {
    ASSERT_EQ(run({"demo-db", "--db", db()}).exitCode, 0);
    ProcessResult companies =
        run({"sql", "--db", db(), "select codigo_empresa, nome_fantasia, sif, logotipo from quelm_fis.empresa order by 1"});
    ASSERT_EQ(companies.exitCode, 0) << companies.err;
    EXPECT_EQ(companies.out,
              "CODIGO_EMPRESA\tNOME_FANTASIA\tSIF\tLOGOTIPO\n"
              "1\tVALE VERDE\t1234\t[BLOB 153 bytes]\n"
              "2\tVALE VERDE ROLIM\t2345\t[BLOB 153 bytes]\n"
              "3\tSERRA AZUL\t3456\t[BLOB 153 bytes]\n");
    ProcessResult order = run({"sql", "--db", db(),
                               "SELECT ID_ORDEM_VENDA, DATA_CRIACAO, DATA_CONCLUSAO_EXPEDICAO, PERCENTUAL_COMISSAO "
                               "FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA IN (1, 2) ORDER BY 1"});
    EXPECT_EQ(order.out,
              "ID_ORDEM_VENDA\tDATA_CRIACAO\tDATA_CONCLUSAO_EXPEDICAO\tPERCENTUAL_COMISSAO\n"
              "1\t15/01/2026 09:12:00\t\t2\n"
              "2\t08/01/2026 14:40:00\t27/02/2026 17:05:30\t1.5\n");
    // The host session belongs to the given user and company.
    EXPECT_EQ(run({"sql", "--db", db(), "--user", "VENDAS", "--company", "2",
                   "SELECT USER U, QUELM.PKG_QUELM.GET_EMPRESA E, NVL(quelm.pkg_quelm.get_NO_DELETE,0) D FROM DUAL"})
                  .out,
              "U\tE\tD\nVENDAS\t2\t1\n");
}

TEST_F(QuelmHost, SqlCommitsStatementsAndBlocksSilently) {
    ASSERT_EQ(run({"init-db", "--db", db()}).exitCode, 0);
    ProcessResult insert =
        run({"sql", "--db", db(), "INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 5101)"});
    EXPECT_EQ(insert.exitCode, 0) << insert.err;
    EXPECT_EQ(insert.out, "");
    ProcessResult block = run({"sql", "--db", db(),
                               "BEGIN INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 5102); "
                               "DELETE QUELM.CLAUSULA_IN WHERE NUMERO = 5101; END;"});
    EXPECT_EQ(block.exitCode, 0) << block.err;
    EXPECT_EQ(block.out, "");
    EXPECT_EQ(run({"sql", "--db", db(), "SELECT NUMERO FROM QUELM.CLAUSULA_IN"}).out, "NUMERO\n5102\n");
}

TEST_F(QuelmHost, ReportsErrorsWithoutLeavingFilesBehind) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    };
    ASSERT_EQ(run({"init-db", "--db", db()}).exitCode, 0);
    const std::string missing = (folder_ / "missing.db").string();
    const Case cases[] = {
        {{"sql", "--db", missing, "SELECT 1 FROM DUAL"}, 1, "database file not found"},
        {{"sql", "--db", db(), "SELECT NADA FROM QUELM_FIS.EMPRESA"}, 1, "NADA"},
        {{"sql", "--db", db(), "SELECT * FROM QUELM_FIS.NAO_EXISTE"}, 1, "NAO_EXISTE"},
        {{"sql", "--db", db(), "SELECT :X FROM DUAL"}, 1, "parameter"},
        {{"sql", "--db", db()}, 2, "exactly one statement"},
        {{"sql", "SELECT 1 FROM DUAL"}, 2, "--db"},
        {{"run", "--db", db(), "--script", "x.txt"}, 1, "cannot read the script x.txt"},
        {{"print"}, 2, "--db"},
        {{"init-db", "--db"}, 2, "needs a value"},
        {{"init-db", "--db", db(), "--bogus"}, 2, "unknown option --bogus"},
    };
    for (const Case& c : cases) {
        ProcessResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.front() << " " << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
    EXPECT_FALSE(fs::exists(missing));
    // A failed statement commits nothing.
    run({"sql", "--db", db(), "BEGIN INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 1); "
                              "INSERT INTO QUELM.NAO_EXISTE VALUES (1); END;"});
    EXPECT_EQ(run({"sql", "--db", db(), "SELECT COUNT(*) N FROM QUELM.CLAUSULA_IN"}).out, "N\n0\n");
}

TEST_F(QuelmHost, PrintsItsUsage) {
    ProcessResult help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* command : {"init-db", "demo-db", "sql", "run"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
    EXPECT_EQ(run({}).exitCode, 2);
}

}  // namespace
}  // namespace quelm::host
