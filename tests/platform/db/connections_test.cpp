// The older database component (alias, attach/detach, connecting by itself,
// open datasets), the newer connection, transactions and type mapping.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/core/exceptions.h"
#include "platform/db/connection.h"
#include "platform/db/server_registry.h"

namespace quelm::db::testing {
namespace {

class ConnectionsTest : public DbFixture {};

TEST_F(ConnectionsTest, QueriesFindTheDatabaseComponentByAliasInAnyCase) {
    EXPECT_EQ(findDatabase("DATA_BASE"), dataBase.get());
    auto q = query("select nome from quelm.cliente where id_cliente = 1", "data_base");
    q->open();
    EXPECT_EQ(q->fieldByName("NOME").asString(), "Frigorífico Alfa");
    EXPECT_EQ(q->connection(), dataBase.get());

    Database other(nullptr, "Outro");
    EXPECT_THROW(other.setDatabaseName("DATA_BASE"), EDatabaseError);
    auto missing = query("select 1 from dual", "Nenhum");
    try {
        missing->open();
        FAIL() << "opened on an unknown alias";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Q: Database 'Nenhum' not found");
    }
    Query orphan;
    orphan.sql().setText("select 1 from dual");
    EXPECT_THROW(orphan.open(), EDatabaseError);

    dataBase.reset();
    EXPECT_EQ(findDatabase("Data_Base"), nullptr);
    EXPECT_FALSE(q->active());  // closed with its database component
}

TEST_F(ConnectionsTest, AttachingRunsNoAfterConnectButConnectingByItselfDoes) {
    Database base(nullptr, "Database2");
    base.setDatabaseName("Base2");
    int connects = 0;
    base.afterConnect = [&](CustomConnection& c) {
        ++connects;
        c.session().execute("UPDATE QUELM.CLIENTE SET CIDADE = 'conectado' WHERE ID_CLIENTE = 4");
    };
    base.attach(*host);
    EXPECT_TRUE(base.attached());
    EXPECT_EQ(connects, 0);
    base.detach();
    EXPECT_FALSE(base.connected());

    base.params().setText("SERVER NAME=" + path + "\r\nUSER NAME=QUELM\r\nPASSWORD=segredo\r\nLANGUAGE=2\r\n");
    EXPECT_EQ(base.params().value("LANGUAGE"), "2");
    auto q = query("SELECT CIDADE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 4", "BASE2");
    q->open();  // connects the component by itself
    EXPECT_EQ(connects, 1);
    EXPECT_FALSE(base.attached());
    EXPECT_EQ(q->fieldByName("CIDADE").asString(), "conectado");
    EXPECT_EQ(base.dataSetCount(), 1);
    base.close();
    EXPECT_FALSE(q->active());
}

TEST_F(ConnectionsTest, TheComponentListsItsOpenDatasetsAndClosesThemWhenDetached) {
    auto a = query("SELECT * FROM QUELM.CLIENTE");
    auto b = query("SELECT * FROM QUELM_VEN.PEDIDO");
    auto c = query("SELECT * FROM QUELM_VEN.PEDIDO");
    a->open();
    b->open();
    EXPECT_EQ(dataBase->dataSets(), (std::vector<Dataset*>{a.get(), b.get()}));
    b->close();
    c->open();
    EXPECT_EQ(dataBase->dataSets(), (std::vector<Dataset*>{a.get(), c.get()}));

    // what binding to the host's session again does: close, detach, attach
    dataBase->closeDataSets();
    EXPECT_FALSE(a->active());
    EXPECT_FALSE(c->active());
    dataBase->detach();
    dataBase->attach(*host);
    a->open();
    EXPECT_EQ(a->recordCount(), 4);
}

TEST_F(ConnectionsTest, OneTransactionPerSessionActingOnWhateverIsOpen) {
    dataBase->startTransaction();
    EXPECT_TRUE(dataBase->inTransaction());
    EXPECT_THROW(dataBase->startTransaction(), EDatabaseError);  // no nesting
    auto q = query("UPDATE QUELM.CLIENTE SET LIMITE = 1 WHERE ID_CLIENTE = :ID");
    q->paramByName("ID").setAsInteger(2);
    q->execSql();
    EXPECT_EQ(q->rowsAffected(), 1);
    EXPECT_DOUBLE_EQ(committedValue("SELECT LIMITE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 2").toDouble(), 300);
    dataBase->rollback();
    EXPECT_DOUBLE_EQ(committedValue("SELECT LIMITE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 2").toDouble(), 300);

    // a transaction the host began is the component's too
    host->startTransaction();
    EXPECT_TRUE(dataBase->inTransaction());
    q->execSql();
    dataBase->commit();
    EXPECT_FALSE(host->inTransaction());
    EXPECT_DOUBLE_EQ(committedValue("SELECT LIMITE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 2").toDouble(), 1);

    dataBase->commit();  // nothing open: nothing happens
    dataBase->rollback();
    // outside a transaction each statement commits by itself
    q->paramByName("ID").setAsInteger(3);
    q->execSql();
    EXPECT_DOUBLE_EQ(committedValue("SELECT LIMITE FROM QUELM.CLIENTE WHERE ID_CLIENTE = 3").toDouble(), 1);
}

TEST_F(ConnectionsTest, NewerConnectionConnectsByItselfWithItsEvents) {
    registerServer("PRODUCAO", database);
    Connection connection(nullptr, "DBXConnection");
    std::vector<std::string> events;
    connection.beforeConnect = [&](CustomConnection& c) {
        events.push_back("before");
        c.params().setValue("DATABASE", "producao");
    };
    connection.afterConnect = [&](CustomConnection& c) {
        events.push_back("after " + c.params().value("DEFAULT COMPANY"));
    };
    connection.params().setValue("USER_NAME", "COMPRAS");
    connection.params().setValue("PASSWORD", "segredo");
    connection.params().setValue("DEFAULT COMPANY", "12");
    connection.open();
    EXPECT_TRUE(connection.connected());
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after 12"}));

    Query q(nullptr, "qry");
    q.setConnection(&connection);
    q.sql().setText("SELECT COUNT(*) N FROM QUELM_VEN.PEDIDO");
    q.open();
    EXPECT_EQ(q.fieldByName("N").asInteger(), 3);
    connection.close();
    EXPECT_FALSE(q.active());
    unregisterServer("PRODUCAO");

    // the server's role password reaches the session; an after-connect
    // that fails (a wrong role password) leaves the connection closed
    sql::SessionOptions options;
    options.roleName = "QUELM_USER";
    options.rolePassword = "certa";
    registerServer("HOMOLOGACAO", database, options);
    Connection withRole;
    withRole.params().setValue("DATABASE", "homologacao");
    std::string password = "errada";
    withRole.afterConnect = [&](CustomConnection& c) {
        c.session().execute("SET ROLE QUELM_USER IDENTIFIED BY " + password);
    };
    EXPECT_THROW(withRole.open(), EDatabaseError);
    EXPECT_FALSE(withRole.connected());
    password = "certa";
    withRole.open();
    EXPECT_TRUE(withRole.connected());
    unregisterServer("HOMOLOGACAO");

    Connection nowhere;
    nowhere.params().setText("DATABASE=servidor_inexistente\r\nPASSWORD=segredo\r\n");
    try {
        nowhere.open();
        FAIL() << "connected to an unknown server";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot connect to database 'servidor_inexistente'");
    }
}

TEST_F(ConnectionsTest, EachGenerationMapsColumnTypesItsWay) {
    host->execute(
        "CREATE TABLE QUELM.TIPOS (N2 NUMBER(2), N4 NUMBER(4), N8 NUMBER(8), N12 NUMBER(12), "
        "N30 NUMBER(30), D NUMBER(12,2), N NUMBER, DT DATE, T VARCHAR2(10), B BLOB)");
    host->execute("INSERT INTO QUELM.TIPOS (N2, N4, N8, N12, N30, D, N, DT, T) VALUES "
                  "(12, 1234, 12345678, 123456789012, 5, 2.5, 7, SYSDATE, 'x')");
    const char* text = "SELECT N2, N4, N8, N12, N30, D, N, DT, T, B FROM QUELM.TIPOS";

    Connection connection;
    connection.params().setValue("DATABASE", path);
    Query newer;
    newer.setConnection(&connection);
    newer.sql().setText(text);
    newer.open();
    std::vector<FieldType> newerTypes{FieldType::ShortInt, FieldType::SmallInt, FieldType::Integer,
                                      FieldType::LargeInt, FieldType::Float,    FieldType::Float,
                                      FieldType::Float,    FieldType::TimeStamp, FieldType::String,
                                      FieldType::Blob};
    for (int i = 0; i < newer.fieldCount(); ++i)
        EXPECT_EQ(newer.field(i).dataType(), newerTypes[i]) << newer.field(i).fieldName();
    EXPECT_EQ(newer.fieldByName("N2").value().type(), VarType::Int8);
    EXPECT_EQ(newer.fieldByName("N12").value().type(), VarType::Int64);
    EXPECT_EQ(newer.fieldByName("D").value().type(), VarType::Double);
    EXPECT_EQ(newer.fieldByName("DT").value().type(), VarType::Date);
    EXPECT_EQ(newer.fieldByName("T").size(), 10);

    auto older = query(text);
    older->open();
    for (const char* name : {"N2", "N8", "N12", "D", "N"})
        EXPECT_EQ(older->fieldByName(name).dataType(), FieldType::Float) << name;
    EXPECT_EQ(older->fieldByName("DT").dataType(), FieldType::DateTime);
    EXPECT_EQ(older->fieldByName("T").dataType(), FieldType::String);
    EXPECT_EQ(older->fieldByName("N12").origin(), "QUELM.TIPOS.N12");
}

}  // namespace
}  // namespace quelm::db::testing
