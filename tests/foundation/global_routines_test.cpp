/*
 * Runs the database helper routines against a real test database, often an older routine side by
 * side with its XE twin. The older ones work through the host session that SetUp binds the module
 * to; the XE ones work through the connection of the object Global_Library points to, so a test
 * calls createGlobalLibrary before it uses them. Both connections reach the same tables, which
 * SetUp empties and refills, but the selection rows in CLAUSULA_IN are seen per session. Tests
 * that change the shared host session must put it back themselves.
 */
#include "foundation/global_routines.h"

#include <gtest/gtest.h>

#include "foundation/data_module_library.h"
#include "foundation/global_library.h"
#include "support/host_database.h"
#include "platform/core/exceptions.h"
#include "platform/core/format_settings.h"
#include "platform/db/query.h"

namespace quelm::foundation {
namespace {

using quelm::testing_support::HostDatabase;
using quelm::testing_support::kTestServerName;

// The length is given because the text contains zero bytes; without it the string would end before
// the first of them.
const std::string kPngLogo("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x18\0\0\0\x10\x08\x02\0\0\0", 29);

class GlobalRoutinesTest : public testing::Test {
protected:
    void SetUp() override {
        host_ = &HostDatabase::instance();
        // Binding comes first, since the older routines need the module attached to the host
        // session.
        host_->bindModule();
        sql::Session& s = host_->hostSession();
        // The database outlives a single test, so rows left by the previous one are removed before
        // the fixed set goes in. CONFIG_QUELM stays empty, which the GetConfig test relies on.
        s.execute("DELETE FROM QUELM_FIS.FILIAL");
        s.execute("DELETE FROM QUELM_FIS.EMPRESA");
        s.execute("DELETE FROM QUELM_VEN.ENTIDADE");
        s.execute("DELETE FROM QUELM.CLAUSULA_IN");
        s.execute("DELETE FROM QUELM.CONFIG_QUELM");
        // The three companies cover the three logo cases: 1 has a picture, 2 has Null and 3 has
        // bytes that are no picture.
        s.execute("INSERT INTO QUELM_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO) "
                  "VALUES (1, 'Frigorífico Açaí Ltda', :LOGO)",
                  {{"LOGO", Variant::ansiString(kPngLogo)}});
        s.execute("INSERT INTO QUELM_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Filial Dois')");
        s.execute("INSERT INTO QUELM_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO) "
                  "VALUES (3, 'Sem Logo', :LOGO)",
                  {{"LOGO", Variant::ansiString("isto não é uma imagem")}});
        // Makes company 2 a branch of company 1, the link GetEmpresaMatriz follows from 2 to 1.
        s.execute("INSERT INTO QUELM_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 2)");
        // Entity 7 is active with a Null city, entity 8 inactive with a city; the lookups use them
        // to tell a Null column from a missing row and to test the filter.
        s.execute("INSERT INTO QUELM_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, CIDADE) "
                  "VALUES (7, 'Importadora Sete', 1, NULL)");
        s.execute("INSERT INTO QUELM_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, CIDADE) "
                  "VALUES (8, 'Importadora Oito', 0, 'Lisboa')");
    }

    // The newer connection holder on the test server, without the session
    // statements (offline mode), as the XE routines need it.
    void createGlobalLibrary() {
        holder_ = std::make_unique<TGlobal_Library>();
        holder_->FePDVOFFLine = true;
        holder_->DBXConnection.params().setValue("DATABASE", kTestServerName);
        holder_->DBXConnection.params().setValue("USER_NAME", "QUELM");
        // Global_Library is a plain pointer here; holder_ keeps the ownership.
        Global_Library = holder_.get();
    }
    void TearDown() override {
        // The pointer is cleared before the object is destroyed, so that it never refers to a dead
        // library.
        Global_Library = nullptr;
        holder_.reset();
    }

    // The selection rows of a key as the session sees them (the host's own
    // by default): each session sees only the rows it wrote.
    std::vector<std::string> inClause(int chave, sql::Session* session = nullptr) {
        auto statement = (session ? *session : host_->hostSession()).prepare(
            "SELECT NUMERO, CARACTER, TO_CHAR(DATA, 'DD/MM/YYYY') FROM QUELM.CLAUSULA_IN "
            "WHERE CHAVE = :C ORDER BY NUMERO, CARACTER, DATA");
        statement->bind("C", Variant(chave));
        statement->execute();
        std::vector<std::string> rows;
        // A Null column adds nothing between the bars, so the column that was filled shows by
        // position: "12||" is a number, "|ABC|" a text and "||14/03/2026" a date.
        while (statement->next())
            rows.push_back(statement->value(0).toString() + "|" + statement->value(1).toString() +
                           "|" + statement->value(2).toString());
        return rows;
    }

    HostDatabase* host_ = nullptr;
    std::unique_ptr<TGlobal_Library> holder_;
};

// For the same column the older twin keeps the numeric type and the XE twin returns text, so a
// caller that moves from one to the other gets "1" where it had 1.
TEST_F(GlobalRoutinesTest, BuscaValorTwinsDifferInKeyAndResultTyping) {
    const Variant older = BuscaValor("quelm_ven.entidade", "ativa", "id_entidade", "", 7);
    EXPECT_TRUE(older.isNumeric()) << VarTypeName(older.type());
    EXPECT_EQ(older.toInt(), 1);
    EXPECT_EQ(BuscaValor("quelm_ven.entidade", "nome", "id_entidade", "", "7").toString(),
              "Importadora Sete");  // the older twin binds the key's text
    EXPECT_TRUE(BuscaValor("quelm_ven.entidade", "ativa", "id_entidade", "", 99).isNull());

    createGlobalLibrary();
    const Variant newer = BuscaValorXE("quelm_ven.entidade", "ativa", "id_entidade", "", 7);
    EXPECT_EQ(newer.type(), VarType::UString);
    EXPECT_EQ(newer.toString(), "1");
    // The row exists and its city is Null, which gives an empty text; the key 99 below has no row,
    // and that gives Null.
    EXPECT_EQ(BuscaValorXE("quelm_ven.entidade", "cidade", "id_entidade", "", 7).toString(), "");
    EXPECT_TRUE(BuscaValorXE("quelm_ven.entidade", "ativa", "id_entidade", "", 99).isNull());
}

TEST_F(GlobalRoutinesTest, BuscaValorFilterIsASecondCondition) {
    // Entity 8 matches the key but has ATIVA 0, so the filter leaves no row and the result is
    // Null. Entity 7 meets both conditions.
    EXPECT_TRUE(BuscaValor("quelm_ven.entidade e", "e.nome", "e.id_entidade", "e.ATIVA = 1", 8).isNull());
    EXPECT_EQ(BuscaValor("quelm_ven.entidade e", "max( nvl(e.ativa,0) )", "e.id_entidade",
                         "e.ATIVA = 1", 7)
                  .toInt(),
              1);
}

TEST_F(GlobalRoutinesTest, BuscaValoresListsEveryColumnAsText) {
    // The first pass uses the older routine; the library is created just before the second, which
    // expects the same results from the XE twin.
    for (bool newer : {false, true}) {
        if (newer) createGlobalLibrary();
        auto values = newer ? BuscaValoresXE("quelm_ven.entidade", "nome, ativa, cidade", "id_entidade", "", 7)
                            : BuscaValores("quelm_ven.entidade", "nome, ativa, cidade", "id_entidade", "", 7);
        ASSERT_NE(values, nullptr);
        ASSERT_EQ(values->count(), 3);
        EXPECT_EQ((*values)[0].name(), "NOME");
        EXPECT_EQ((*values)[0].asString(), "Importadora Sete");
        EXPECT_EQ((*values)[0].paramType(), db::ParamType::InputOutput);
        EXPECT_EQ((*values)[0].dataType(), db::FieldType::String);
        // The item keeps the column's numeric field type although its value is held as text.
        EXPECT_TRUE(db::isNumericField((*values)[1].dataType()));
        EXPECT_EQ((*values)[1].value().type(), VarType::UString);
        EXPECT_EQ((*values)[1].asString(), "1");
        EXPECT_EQ((*values)[2].name(), "CIDADE");
        EXPECT_EQ((*values)[2].asString(), "");
        // A key without a row gives a null pointer, not an empty list, so callers must test the
        // pointer before reading.
        EXPECT_EQ(newer ? BuscaValoresXE("quelm_ven.entidade", "nome", "id_entidade", "", 99)
                        : BuscaValores("quelm_ven.entidade", "nome", "id_entidade", "", 99),
                  nullptr);
    }
}

TEST_F(GlobalRoutinesTest, GetSequenciaDrawsNumbersAndNamesAMissingSequence) {
    // Blanks around the name are cut off, so both calls draw from one sequence and the second
    // number is one higher.
    const double first = GetSequencia("  QUELM.SQ_NOTIFICACAO ");
    EXPECT_EQ(GetSequencia("QUELM.SQ_NOTIFICACAO"), first + 1);
    for (bool newer : {false, true}) {
        if (newer) createGlobalLibrary();
        try {
            newer ? GetSequenciaXE(" QUELM.SQ_X ") : GetSequencia(" QUELM.SQ_X ");
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            // The message carries the trimmed name, without the blanks that were passed in.
            EXPECT_STREQ(error.what(), "Sequence QUELM.SQ_X não existe!");
        }
    }
    // Both twins draw from the same sequence, and the failed calls for SQ_X used up none of its
    // numbers: after first and first + 1 comes first + 2.
    EXPECT_EQ(GetSequenciaXE("QUELM.SQ_NOTIFICACAO"), first + 2);
}

// Drawing a number writes the database file: while another session holds a
// write for longer than the busy timeout, both twins fail with the busy
// database's own error, not with the missing sequence's message.
TEST_F(GlobalRoutinesTest, GetSequenciaLetsABusyDatabaseSayItIsBusy) {
    createGlobalLibrary();
    auto writer = host_->plainSession();
    writer->startTransaction();
    // Setting the column to itself takes the write lock without changing data; the open
    // transaction holds it until the rollback.
    writer->execute("UPDATE QUELM_FIS.EMPRESA SET RAZAO_SOCIAL = RAZAO_SOCIAL WHERE CODIGO_EMPRESA = 2");
    for (bool newer : {false, true}) {
        SCOPED_TRACE(newer ? "newer twin" : "older twin");
        try {
            newer ? GetSequenciaXE("QUELM.SQ_NOTIFICACAO") : GetSequencia("QUELM.SQ_NOTIFICACAO");
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError& error) {
            // The database error is caught ahead of the general handler because its code is
            // checked too; any other exception fails the test with its text.
            EXPECT_EQ(error.code(), 54);
            EXPECT_STREQ(error.what(),
                         "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    // Ends the write so that later tests can write again.
    writer->rollback();
}

TEST_F(GlobalRoutinesTest, InsereClausulaInChoosesTheColumnByTheValuesKind) {
    InsereClausulaIn(0, 4711.0);
    InsereClausulaIn(0, Variant::int16(12));
    InsereClausulaIn(0, "ABC");
    InsereClausulaIn(0, Variant::date(EncodeDate(2026, 3, 14)));
    // Goes under another key, to show that clearing key 0 leaves the rows of key 1 alone.
    InsereClausulaIn(1, Variant::uint8(9));
    // Numbers come out in ascending order and the rows without a number last, so 12 stands before
    // 4711 although it was inserted later.
    EXPECT_EQ(inClause(0), (std::vector<std::string>{"12||", "4711||", "|ABC|", "||14/03/2026"}));
    LimpaClausulaIn(0);
    EXPECT_TRUE(inClause(0).empty());
    EXPECT_EQ(inClause(1), std::vector<std::string>{"9||"});
}

TEST_F(GlobalRoutinesTest, InsereClausulaInRefusesOtherKindsBeforeTouchingTheDatabase) {
    createGlobalLibrary();
    // Acceptance depends on the exact kind, not on being a whole number: int16 and uint8 pass in
    // the test above, while int64, int8 and uint16 are refused here.
    const Variant refused[] = {Variant(), Variant::null(), Variant(true), Variant::int64(5),
                               Variant::int8(1), Variant::uint16(2), Variant::array({Variant(1)})};
    for (const Variant& value : refused) {
        try {
            InsereClausulaIn(0, value);
            ADD_FAILURE() << "accepted " << VarTypeName(value.type());
        } catch (const Exception& error) {
            EXPECT_STREQ(error.what(), "Tipo de dado inválido!");
        }
        EXPECT_THROW(InsereClausulaInXE(0, value), Exception);
    }
    EXPECT_TRUE(inClause(0).empty());
}

TEST_F(GlobalRoutinesTest, InsereClausulaInTwinsBindTextOrTheTypedValue) {
    ScopedFormatSettings brazilian;
    InsereClausulaIn(2, 12.5);  // bound as "12,5", read under the session's settings
    createGlobalLibrary();
    InsereClausulaInXE(2, 7.25);
    InsereClausulaInXE(2, Variant::date(EncodeDate(2026, 1, 31)));
    LimpaClausulaInXE(3);
    // Both twins wrote under key 2, yet each session lists just its own rows: 12,5 in the host
    // session, 7,25 and the date in the library's session.
    EXPECT_EQ(inClause(2), (std::vector<std::string>{"12,5||"}));
    EXPECT_EQ(inClause(2, &holder_->DBXConnection.session()),
              (std::vector<std::string>{"7,25||", "||31/01/2026"}));
}

TEST_F(GlobalRoutinesTest, CompanyRoutines) {
    EXPECT_EQ(GetNomeEmpresa(0), "<Todas>");
    EXPECT_EQ(GetNomeEmpresa(-3), "<Todas>");
    EXPECT_EQ(GetNomeEmpresa(1), "FRIGORíFICO AçAí LTDA");  // a to z only
    EXPECT_EQ(GetNomeEmpresa(99), "");
    EXPECT_EQ(GetEmpresaMatriz(2), 1);
    EXPECT_EQ(GetEmpresaMatriz(1), 1);
    // Company 2 leads to its parent 1 and company 1, which is no branch, to itself; an unknown
    // company gives 0.
    EXPECT_EQ(GetEmpresaMatriz(99), 0);
    EXPECT_EQ(EntidadeAtiva(7), 1);
    EXPECT_EQ(EntidadeAtiva(8), 0);
    // An unknown entity gives 0 just like an inactive one, so the result can't tell the two apart.
    EXPECT_EQ(EntidadeAtiva(999), 0);
    EXPECT_EQ(GetEmpresa().type(), VarType::Int32);
    EXPECT_EQ(GetEmpresa().toInt(), 1);
    EXPECT_EQ(GetUsuarioBanco(), "QUELM");
}

TEST_F(GlobalRoutinesTest, GetConfigReadsTheOneRow) {
    // Has to run before the insert: without a row the result is Null, while an unknown column
    // raises, as checked below.
    EXPECT_TRUE(GetConfig("calculo_faturamento").isNull());  // no row
    host_->hostSession().execute("INSERT INTO QUELM.CONFIG_QUELM (CALCULO_FATURAMENTO, MOEDA_NACIONAL) "
                                 "VALUES ('METODO_C', 790)");
    EXPECT_EQ(GetConfig("calculo_faturamento").toString(), "METODO_C");
    EXPECT_EQ(GetConfig("MOEDA_NACIONAL").toInt(), 790);
    EXPECT_THROW(GetConfig("COLUNA_INEXISTENTE"), EDatabaseError);
    createGlobalLibrary();
    EXPECT_EQ(GetConfigXE("calculo_faturamento").toString(), "METODO_C");
}

TEST_F(GlobalRoutinesTest, GetDataServidorIsTheServersClock) {
    // Date values count days, so 1.0 / 24 / 60 allows a difference of one minute between the two
    // clocks.
    EXPECT_NEAR(GetDataServidor(), Now(), 1.0 / 24 / 60);
    createGlobalLibrary();
    EXPECT_NEAR(GetDataServidorXE(), Now(), 1.0 / 24 / 60);
}

TEST_F(GlobalRoutinesTest, GetLogotipoEmpresaNeverRaises) {
    auto logo = GetLogotipoEmpresa();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->format(), PictureFormat::Png);
    EXPECT_EQ(logo->bytes(), kPngLogo);

    // This is a reference into the host session's state, so each assignment switches the current
    // company at once. It is set back to 1 at the end because later tests share the session.
    auto& company = host_->hostSession().state()[host::kStateCompany];
    company = Variant::int64(2);  // no logo stored
    EXPECT_EQ(GetLogotipoEmpresa(), nullptr);
    company = Variant::int64(3);  // bytes that are no picture
    EXPECT_EQ(GetLogotipoEmpresa(), nullptr);
    company = Variant::int64(1);

    EXPECT_EQ(GetLogotipoEmpresaXE(), nullptr);  // no Global_Library: still no exception
    // Without the library this routine raises, unlike the logo routine, which returns a null
    // pointer.
    EXPECT_THROW(GetUsuarioBancoXE(), Exception);
}

TEST_F(GlobalRoutinesTest, RegistroAlteradoByState) {
    db::Query query;
    query.setDatabaseName("Data_Base");
    query.sql().setText("SELECT ID_ENTIDADE, NOME, ATIVA FROM QUELM_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID");
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&query));  // closed
    // No entity has this number, so the query opens without rows.
    query.paramByName("ID").setAsInteger(999);
    query.open();
    EXPECT_FALSE(RegistroAlterado(&query));  // no current record

    query.insert();
    EXPECT_FALSE(RegistroAlterado(&query));  // inserting, every field Null
    query.fieldByName("NOME").setAsString("Nova");
    EXPECT_TRUE(RegistroAlterado(&query));
    EXPECT_TRUE(RegistroAlteradoXE(&query));
    query.cancel();

    // The query is closed first so that opening it again runs with the new parameter value 7.
    query.close();
    query.paramByName("ID").setAsInteger(7);
    query.open();
    EXPECT_FALSE(RegistroAlterado(&query));  // browsing
    query.edit();
    EXPECT_FALSE(RegistroAlterado(&query));
    query.fieldByName("NOME").setAsString("Outro Nome");
    EXPECT_TRUE(RegistroAlterado(&query));
    // An edit counts by comparing values, so typing the stored name again makes the record
    // unaltered.
    query.fieldByName("NOME").setAsString("Importadora Sete");  // same text again
    EXPECT_FALSE(RegistroAlterado(&query));
    query.cancel();
}

TEST_F(GlobalRoutinesTest, RegistroAlteradoCountsAModifiedLargeObject) {
    db::Query query;
    query.setDatabaseName("Data_Base");
    query.sql().setText("SELECT CODIGO_EMPRESA, LOGOTIPO FROM QUELM_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
    query.open();
    query.edit();
    EXPECT_FALSE(RegistroAlterado(&query));
    // These are the very bytes already stored for company 1. A large object counts as altered once
    // it is written, whereas a text field set back to its old value does not.
    query.fieldByName("LOGOTIPO").setAsBytes(kPngLogo);
    EXPECT_TRUE(RegistroAlterado(&query));
    query.cancel();
}

}  // namespace
}  // namespace quelm::foundation
