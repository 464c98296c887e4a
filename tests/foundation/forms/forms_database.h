#pragma once
// The database of the form tests: the host's shared test database with the
// alias "Data_Base" attached to its host session, and a small register
// table of the tests, QUELM.TESTE_CADASTRO, for the sample list and editor.
#include <string>

#include "foundation/error/error_dialog.h"
#include "platform/core/application.h"
#include "platform/db/database.h"
#include "platform/sql/database.h"
#include "support/host_database.h"

namespace quelm::foundation::testing_support {

using quelm::testing_support::HostDatabase;

class FormsDatabase {
public:
    static FormsDatabase& instance() {
        static FormsDatabase database;
        return database;
    }

    sql::Session& session() { return host_.hostSession(); }
    db::Database& dataBase() { return dataBase_; }

    // Empties the test table and fills it with three rows; clears the rights
    // of user QUELM and the accounting inconsistencies.
    void reset() {
        if (session().inTransaction()) session().rollback();
        session().execute("DELETE FROM QUELM.TESTE_CADASTRO");
        insert(1, "ALFA", "01/03/2024", "10,5");
        insert(2, "BETA", "15/01/2023", "20");
        insert(3, "GAMA", "", "");
        setRights(false, false, false);
        session().execute("DELETE FROM QUELM_FIS.INCONSISTENCIA_CONTABILIZACAO");
        session().execute("DELETE FROM QUELM_FIS.INCONSISTENCIA_PENDENTE");
    }

    void insert(int id, const std::string& nome, const std::string& data, const std::string& valor) {
        session().execute(
            "INSERT INTO QUELM.TESTE_CADASTRO (ID, NOME, DATA, VALOR) "
            "VALUES (:ID, :NOME, TO_DATE(:DATA, 'DD/MM/YYYY'), TO_NUMBER(:VALOR))",
            {{"ID", Variant(id)}, {"NOME", Variant(nome)}, {"DATA", Variant(data)}, {"VALOR", Variant(valor)}});
    }

    // The restrictions of the session's user QUELM (true = forbidden).
    void setRights(bool noInsert, bool noUpdate, bool noDelete) {
        host_.setRights(noInsert, noUpdate, noDelete);
    }

    int64_t count(const std::string& where = "1 = 1") {
        auto statement = session().prepare("SELECT COUNT(*) FROM QUELM.TESTE_CADASTRO WHERE " + where);
        statement->execute();
        statement->next();
        return statement->value(0).toInt64();
    }

    std::string nameOf(int id) {
        auto statement = session().prepare("SELECT NOME FROM QUELM.TESTE_CADASTRO WHERE ID = :ID");
        statement->bind("ID", Variant(id));
        statement->execute();
        return statement->next() ? statement->value(0).toString() : std::string("<none>");
    }

private:
    // The host database is made first, so it goes last.
    FormsDatabase() : host_(HostDatabase::instance()), dataBase_(createTable(host_)) {}

    static db::Database& createTable(HostDatabase& host) {
        host.execute(
            "CREATE TABLE QUELM.TESTE_CADASTRO ("
            "  ID    NUMBER(6) NOT NULL,"
            "  NOME  VARCHAR2(40),"
            "  DATA  DATE,"
            "  VALOR NUMBER(12,2),"
            "  CONSTRAINT PK_TESTE_CADASTRO PRIMARY KEY (ID))");
        return host.attachDataBaseAlias();
    }

    HostDatabase& host_;
    db::Database& dataBase_;
};

// The shared error dialog for a test: the library's F_Erro when it made one,
// otherwise one made for the test and freed after it (a form must not outlive
// the forms layer's screen at the process's end).
class ScopedErrorDialog {
public:
    ScopedErrorDialog() {
        if (!F_Erro) made_ = &CreateF_Erro(application());
    }
    ~ScopedErrorDialog() {
        if (!made_ || F_Erro != made_) return;
        F_Erro = nullptr;
        made_->destroying();
        application().free(*made_);
    }
    ScopedErrorDialog(const ScopedErrorDialog&) = delete;
    ScopedErrorDialog& operator=(const ScopedErrorDialog&) = delete;

private:
    TF_Erro* made_ = nullptr;
};

}  // namespace quelm::foundation::testing_support
