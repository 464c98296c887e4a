#pragma once
// The database of the print tests: the host's shared test database with the
// alias "Data_Base" attached to its host session, and a sales table of the tests, QUELM.TESTE_VENDA: 70 rows of "Casa
// Norte", 20 of "Frigorífico Sul" and 3 of "Mercado Leste" (ID 1..93).
//
// The module configuration points at a file of the tests whose [print]
// section sends printing to a PDF file of the test (printFile()).
#include <filesystem>
#include <string>

#include "platform/db/database.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/module_config.h"
#include "platform/sql/database.h"
#include "support/host_database.h"

namespace quelm::foundation::testing_support {

using quelm::testing_support::HostDatabase;

class PrintDatabase {
public:
    static PrintDatabase& instance() {
        static PrintDatabase database;
        return database;
    }

    sql::Session& session() { return host_.hostSession(); }
    db::Database& dataBase() { return dataBase_; }
    const std::filesystem::path& folder() const { return host_.folder(); }

    // Where printing writes (the [print] pdf_file of the configuration).
    std::string printFile() const { return (folder() / "impresso.pdf").string(); }

    // Writes the [print] section of the configuration file: the command
    // (none when empty) and the PDF file.
    void configurePrinting(const std::string& command, const std::string& pdfFile) {
        const auto path = settings::moduleConfigPath();
        auto ini = settings::IniFile::load(path);
        ini.eraseSection("print");
        if (!command.empty()) ini.writeString("print", "command", command);
        if (!pdfFile.empty()) ini.writeString("print", "pdf_file", pdfFile);
        ini.save(path);
    }

    // The sales rows back as described above; printing to printFile().
    void reset() {
        if (session().inTransaction()) session().rollback();
        session().execute("DELETE FROM QUELM.TESTE_VENDA");
        session().startTransaction();
        int id = 0;
        auto add = [&](const char* cliente, int count) {
            for (int i = 1; i <= count; ++i) {
                ++id;
                session().execute(
                    "INSERT INTO QUELM.TESTE_VENDA (ID, CLIENTE, PRODUTO, QTD, VALOR, DATA, CODIGO) "
                    "VALUES (:ID, :CLIENTE, :PRODUTO, :QTD, :VALOR, TO_DATE('01/03/2024', 'DD/MM/YYYY') + :DIA, "
                    ":CODIGO)",
                    {{"ID", Variant(id)},
                     {"CLIENTE", Variant(std::string(cliente))},
                     {"PRODUTO", Variant("Produto " + std::to_string(id))},
                     {"QTD", Variant(i)},
                     {"VALOR", Variant(i * 10.5)},
                     {"DIA", Variant(i)},
                     {"CODIGO", Variant(std::to_string(id) + ",5")}});
            }
        };
        add("Casa Norte", 70);
        add("Frigorífico Sul", 20);
        add("Mercado Leste", 3);
        session().commit();
        std::error_code ignored;
        std::filesystem::remove(printFile(), ignored);
        configurePrinting("", printFile());
    }

private:
    // The host database is made first, so it goes last.
    PrintDatabase() : host_(HostDatabase::instance()), dataBase_(createTable(host_)) {}

    static db::Database& createTable(HostDatabase& host) {
        host.execute(
            "CREATE TABLE QUELM.TESTE_VENDA ("
            "  ID      NUMBER(6) NOT NULL,"
            "  CLIENTE VARCHAR2(40),"
            "  PRODUTO VARCHAR2(40),"
            "  QTD     NUMBER(6),"
            "  VALOR   NUMBER(12,2),"
            "  DATA    DATE,"
            "  CODIGO  VARCHAR2(10),"
            "  CONSTRAINT PK_TESTE_VENDA PRIMARY KEY (ID))");
        return host.attachDataBaseAlias();
    }

    HostDatabase& host_;
    db::Database& dataBase_;
};

}  // namespace quelm::foundation::testing_support
