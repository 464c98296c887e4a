#pragma once
// A fresh database file per test with two small tables, a host session on it
// and the older database component "Data_Base" attached to that session —
// the way the host hands its open session to the module.
//
//   QUELM.CLIENTE      ID_CLIENTE (key), NOME, CIDADE, LIMITE, CADASTRO, FOTO
//     1 'Frigorífico Alfa'  'Campo Grande'  1500,5  10/01/2024
//     2 'Beta Carnes'       'Dourados'       300    02/05/2023
//     3 'alfa exportação'   'Campo Grande'  Null    Null
//     4 'Gama'               Null             0     15/08/2022
//   QUELM_VEN.PEDIDO   ID_PEDIDO (key), ID_CLIENTE, VALOR, SITUACAO
//     10 (client 1) 100   'A'     11 (client 1) 250,75 'F'     20 (client 2) 80 'A'
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/datetime.h"
#include "platform/core/format_settings.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/sql/database.h"

namespace quelm::db::testing {

// A temporary folder removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quelm-db-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

class DbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file("quelm.db");
        database = sql::Database::open(path);
        host = database->openSession();
        createTables(*host);
        host->startTransaction();  // one write to the disk for all the rows
        insertRows(*host);
        host->commit();
        dataBase = std::make_unique<Database>(nullptr, "Database1");
        dataBase->setDatabaseName("Data_Base");
        dataBase->attach(*host);
    }

    void TearDown() override {
        dataBase.reset();
        host.reset();
        database.reset();
    }

    static void createTables(sql::Session& s) {
        s.execute(
            "CREATE TABLE QUELM.CLIENTE (ID_CLIENTE NUMBER(10) NOT NULL PRIMARY KEY, "
            "NOME VARCHAR2(60) NOT NULL, CIDADE VARCHAR2(40), LIMITE NUMBER(12,2), "
            "CADASTRO DATE, FOTO BLOB)");
        s.execute(
            "CREATE TABLE QUELM_VEN.PEDIDO (ID_PEDIDO NUMBER(10) NOT NULL PRIMARY KEY, "
            "ID_CLIENTE NUMBER(10), VALOR NUMBER(12,2), SITUACAO VARCHAR2(1))");
    }

    static void insertRows(sql::Session& s) {
        const char* insertClient =
            "INSERT INTO QUELM.CLIENTE (ID_CLIENTE, NOME, CIDADE, LIMITE, CADASTRO) "
            "VALUES (:ID, :NOME, :CIDADE, :LIMITE, :CADASTRO)";
        s.execute(insertClient, {{"ID", 1}, {"NOME", "Frigorífico Alfa"}, {"CIDADE", "Campo Grande"},
                                  {"LIMITE", 1500.5}, {"CADASTRO", Variant::date(EncodeDate(2024, 1, 10))}});
        s.execute(insertClient, {{"ID", 2}, {"NOME", "Beta Carnes"}, {"CIDADE", "Dourados"},
                                  {"LIMITE", 300}, {"CADASTRO", Variant::date(EncodeDate(2023, 5, 2))}});
        s.execute(insertClient, {{"ID", 3}, {"NOME", "alfa exportação"}, {"CIDADE", "Campo Grande"},
                                  {"LIMITE", Variant::null()}, {"CADASTRO", Variant::null()}});
        s.execute(insertClient, {{"ID", 4}, {"NOME", "Gama"}, {"CIDADE", Variant::null()},
                                  {"LIMITE", 0}, {"CADASTRO", Variant::date(EncodeDate(2022, 8, 15))}});
        const char* insertOrder =
            "INSERT INTO QUELM_VEN.PEDIDO (ID_PEDIDO, ID_CLIENTE, VALOR, SITUACAO) "
            "VALUES (:ID, :CLIENTE, :VALOR, :SITUACAO)";
        s.execute(insertOrder, {{"ID", 10}, {"CLIENTE", 1}, {"VALOR", 100}, {"SITUACAO", "A"}});
        s.execute(insertOrder, {{"ID", 11}, {"CLIENTE", 1}, {"VALOR", 250.75}, {"SITUACAO", "F"}});
        s.execute(insertOrder, {{"ID", 20}, {"CLIENTE", 2}, {"VALOR", 80}, {"SITUACAO", "A"}});
    }

    // The first column of the first row of sql, run on a session of its own
    // (so it sees only what was committed), Null when there is no row.
    Variant committedValue(const std::string& sqlText) {
        auto session = database->openSession();
        return valueOn(*session, sqlText);
    }
    // The same on the host session (sees its open transaction).
    Variant hostValue(const std::string& sqlText) { return valueOn(*host, sqlText); }

    static Variant valueOn(sql::Session& session, const std::string& sqlText) {
        auto statement = session.prepare(sqlText);
        statement->execute();
        return statement->next() ? statement->value(0) : Variant::null();
    }

    // A query on "Data_Base" with the text given.
    std::unique_ptr<Query> query(const std::string& text, const std::string& alias = "Data_Base") {
        auto q = std::make_unique<Query>(nullptr, "Q");
        q->setDatabaseName(alias);
        q->sql().setText(text);
        return q;
    }

    ScopedFormatSettings settings;  // Brazilian workstation
    TempFolder folder;
    std::string path;
    std::shared_ptr<sql::Database> database;
    std::unique_ptr<sql::Session> host;
    std::unique_ptr<Database> dataBase;
};

}  // namespace quelm::db::testing
