// DML forms, anonymous PL/SQL blocks, host programs, SET ROLE and
// transactions of the Oracle layer.
#include <gtest/gtest.h>

#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "sql_fixture.h"

namespace quelm::sql::testing {
namespace {

// Runs Oracle SQL and PL/SQL text through one session and checks the rows, affected-row counts,
// bind values and error codes that come back. The constructor fixes the clock and creates the
// tables and starting rows that the tests share, so expected values such as 104 or 20/03/2026
// follow from that setup. Failing statements are checked for their Oracle number and also for
// leaving no half-done work behind. The derived HostProgramsTest adds C++ functions that SQL can
// call by name. The clock and those programs are set through free functions, not through the
// session, so the destructors have to take them back.
class DmlAndBlocksTest : public SqlTest {
protected:
    DmlAndBlocksTest() {
        // Fixes the time at 20 March 2026, 09:00, which gives the SYSDATE tests exact answers:
        // TRUNC(SYSDATE) + 1 is 21 March at midnight.
        SetClockForTesting(EncodeDate(2026, 3, 20) + EncodeTime(9, 0, 0, 0));
        // Beside the key there is one column for each of number, text and date, so a test can bind
        // a value of another type and see how the column converts it.
        exec("CREATE TABLE QUELM.CLAUSULA_IN (CHAVE NUMBER(4), NUMERO NUMBER(15,4), CARACTER VARCHAR2(200), DATA DATE)");
        exec("CREATE TABLE QUELM_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA NUMBER(4) PRIMARY KEY,"
             " ULTIMO_NUMERO_INVOICE NUMBER(10), SUFIXO_NUMERACAO_INVOICE VARCHAR2(5))");
        exec("CREATE TABLE QUELM_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA NUMBER(10) PRIMARY KEY, CODIGO_SIF VARCHAR2(10),"
             " TIPO_DOCUMENTO CHAR(1), NUMERO_DOCUMENTO NUMBER(10))");
        exec("CREATE TABLE QUELM.NOTIFICACAO (ID_NOTIFICACAO NUMBER(10) PRIMARY KEY, DATA_CRIACAO DATE,"
             " USUARIO_CRIACAO VARCHAR2(30), TIPO CHAR(1), ASSUNTO VARCHAR2(100), ENVIADO NUMBER(1))");
        exec("CREATE SEQUENCE QUELM.SQ_NOTIFICACAO");
        // The null counter and suffix of company 1 exercise the NVL paths, while company 2 has
        // both values set and yields '41/B' in the DECODE query.
        exec("insert into quelm_ven.parametro_exportacao values (1, null, null)");
        exec("insert into quelm_ven.parametro_exportacao values (2, 41, 'B')");
        // Odd ids get '1234' and even ids '77', so rows 1 and 3 match the filters used below. The
        // document columns stay null, which lets a test tell an updated row from an untouched one.
        for (int i = 1; i <= 4; ++i)
            exec("insert into quelm_pcp.lote_entrada (id_lote_entrada, codigo_sif) values (:id, :sif)",
                 {{"id", i}, {"sif", i % 2 ? "1234" : "77"}});
    }
    // Without this, tests that run later in the same process would go on reading the fixed time.
    ~DmlAndBlocksTest() override { ClearClockForTesting(); }
};

TEST_F(DmlAndBlocksTest, DeleteWithoutFromAndTypedInsertsOfText) {
    // Text is bound to number columns here, with a decimal comma: '12,5' has to be stored as 12.5.
    exec("INSERT INTO QUELM.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )", {{"CHAVE", "0"}, {"DADOS", "12,5"}});
    // The text is read day first when it goes into a DATE column, so 14/03/2026 is 14 March.
    exec("INSERT INTO QUELM.CLAUSULA_IN ( CHAVE , DATA ) VALUES ( :CHAVE , :DADOS )", {{"CHAVE", 0}, {"DADOS", "14/03/2026"}});
    // The opposite direction: the number 12 goes into a VARCHAR2 column and reads back as the text
    // 12.
    exec("INSERT INTO QUELM.CLAUSULA_IN ( CHAVE , CARACTER ) VALUES ( :CHAVE , :DADOS )", {{"CHAVE", 1}, {"DADOS", 12}});
    // Both rows with key 0 come first. Within them Oracle sorts a null NUMERO last in ascending
    // order, so the 12.5 row precedes the one that only has a date.
    EXPECT_EQ(text("select numero, to_char(data, 'DD/MM/YYYY'), caracter from quelm.clausula_in order by chave, numero"),
              "12.5|<null>|<null>;<null>|14/03/2026|<null>;<null>|<null>|12");
    auto del = session_->prepare("DELETE QUELM.CLAUSULA_IN WHERE CHAVE = :Chave");
    // The text '0' is compared with a NUMBER column and must match both rows with key 0, leaving
    // just the row with key 1.
    del->bind("Chave", "0");
    del->execute();
    EXPECT_EQ(del->rowsAffected(), 2);
    EXPECT_EQ(text("select count(*) from quelm.clausula_in"), "1");
}

TEST_F(DmlAndBlocksTest, InsertSelectAndUpdateOfSeveralColumnsFromASelect) {
    // Rows 1 and 3 have the code '1234', so the select feeds two inserts, both with key 5.
    exec("insert into quelm.clausula_in (chave, numero) select 5, id_lote_entrada from quelm_pcp.lote_entrada "
         "where codigo_sif = '1234'");
    EXPECT_EQ(text("select numero from quelm.clausula_in where chave = 5 order by 1"), "1;3");
    // Both columns are taken from the single row the subselect returns: the greater of 1 and 3,
    // and the literal X. The outer WHERE keeps the values of company 2 as they were.
    exec("update quelm_ven.parametro_exportacao p set (ultimo_numero_invoice, sufixo_numeracao_invoice) = "
         "(select max(numero), 'X' from quelm.clausula_in c where c.chave = 5) where p.codigo_empresa = 1");
    EXPECT_EQ(text("select ultimo_numero_invoice, sufixo_numeracao_invoice from quelm_ven.parametro_exportacao "
                   "where codigo_empresa = 1"),
              "3|X");
    // The alias qualifies the column on the left of SET as well, a form Oracle accepts.
    exec("update quelm_pcp.lote_entrada le set le.tipo_documento = 'G' where le.id_lote_entrada = 2");
    EXPECT_EQ(text("select tipo_documento from quelm_pcp.lote_entrada where id_lote_entrada = 2"), "G");
}

TEST_F(DmlAndBlocksTest, CursorLoopUpdatesEveryRowItReads) {
    // The loop variable REG supplies the key for each UPDATE, while the binds are shared by the
    // cursor query and the loop body. The body writes to the same table the cursor selects from,
    // and both matching rows must still be reached.
    auto st = session_->prepare(
        "BEGIN FOR REG IN (SELECT /*PRG# 6111*/ LE.ID_LOTE_ENTRADA FROM QUELM_PCP.LOTE_ENTRADA LE "
        "WHERE LE.CODIGO_SIF = TO_CHAR(:SIF)) LOOP UPDATE QUELM_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO, "
        "NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA; END LOOP; END;");
    EXPECT_EQ(st->parameterNames(), (std::vector<std::string>{"SIF", "TIPO_DOCUMENTO", "NUMERO_DOCUMENTO"}));
    // SIF is bound as a number although the column is text; TO_CHAR in the query turns it into
    // '1234' before the comparison.
    st->bind("SIF", 1234);
    st->bind("TIPO_DOCUMENTO", "C");
    st->bind("NUMERO_DOCUMENTO", 77);
    st->execute();
    // Rows 2 and 4 must keep their nulls, which shows that the UPDATE was limited to the ids the
    // cursor delivered.
    EXPECT_EQ(text("select id_lote_entrada, tipo_documento, numero_documento from quelm_pcp.lote_entrada order by 1"),
              "1|C|77;2|<null>|<null>;3|C|77;4|<null>|<null>");
}

TEST_F(DmlAndBlocksTest, CounterBlockCommitsAtOnce) {
    session_->startTransaction();
    exec("insert into quelm.clausula_in (chave, numero) values (9, 9)");
    // NVL turns the null counter of company 1 into 0, so the stored value becomes 1. The
    // mixed-case Commit is part of the block and takes effect while the caller's own transaction
    // is open.
    exec("BEGIN\n  UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO\n  SET ULTIMO_NUMERO_INVOICE = NVL(ULTIMO_NUMERO_INVOICE, 0) + 1\n"
         "  WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA;\n  Commit;\nEND;",
         {{"CODIGO_EMPRESA", 1}});
    // Oracle's COMMIT ends the whole transaction, the insert before it too.
    EXPECT_FALSE(session_->inTransaction());
    // The block has already ended the transaction, so this call finds nothing to undo: the counter
    // stays 1 and the row with key 9 stays in the table.
    session_->rollback();
    EXPECT_EQ(text("select ultimo_numero_invoice from quelm_ven.parametro_exportacao where codigo_empresa = 1"), "1");
    EXPECT_EQ(text("select count(*) from quelm.clausula_in"), "1");
    // Oracle treats '' as null and DECODE treats two nulls as equal, so a missing suffix would
    // select the bare number. Company 2 has the suffix B, so the default branch applies and 41,
    // '/' and 'B' join to '41/B'.
    EXPECT_EQ(text("select 1 existe from quelm_ven.parametro_exportacao p where p.codigo_empresa = :c and "
                   "'41/B' = DECODE(NVL(p.sufixo_numeracao_invoice, ''), '', TO_CHAR(p.ultimo_numero_invoice), "
                   "p.ultimo_numero_invoice || '/' || p.sufixo_numeracao_invoice)",
                   {{"c", 2}}),
              "1");
}

TEST_F(DmlAndBlocksTest, BlockWithDeclarationsBranchesAndSelectInto) {
    // The loop adds 1 for row 1, does nothing for row 2, adds 3 for row 3, then adds 100 for row 4
    // and leaves, which gives 104. The last SELECT INTO finds no row for id 99; the inner block's
    // handler deals with that, so the outer block still ends normally.
    auto st = session_->prepare(
        "DECLARE\n"
        "  v_total NUMBER := 0;\n"
        "  v_sif QUELM_PCP.LOTE_ENTRADA.CODIGO_SIF%TYPE;\n"
        "  v_data DATE;\n"
        "BEGIN\n"
        "  FOR r IN (SELECT id_lote_entrada, codigo_sif FROM quelm_pcp.lote_entrada ORDER BY 1) LOOP\n"
        "    IF r.codigo_sif = '1234' THEN\n"
        "      v_total := v_total + r.id_lote_entrada;\n"
        "    ELSIF r.id_lote_entrada = 4 THEN\n"
        "      v_total := v_total + 100;\n"
        "      EXIT;\n"
        "    ELSE\n"
        "      NULL;\n"
        "    END IF;\n"
        "  END LOOP;\n"
        "  SELECT codigo_sif INTO v_sif FROM quelm_pcp.lote_entrada WHERE id_lote_entrada = 2;\n"
        "  v_data := TRUNC(SYSDATE) + 1;\n"
        "  :total := v_total;\n"
        "  :sif := v_sif || '!';\n"
        "  :data := v_data;\n"
        "  BEGIN\n"
        "    SELECT codigo_sif INTO v_sif FROM quelm_pcp.lote_entrada WHERE id_lote_entrada = 99;\n"
        "  EXCEPTION\n"
        "    WHEN NO_DATA_FOUND THEN :achou := 'nao';\n"
        "  END;\n"
        "END;");
    // The block only writes its binds, so none needs a value beforehand; the test reads them from
    // the statement after the run.
    st->execute();
    EXPECT_EQ(st->parameterValue("total").toInt64(), 104);
    // The name is looked up without regard to case, since the block writes it as :sif. Row 2
    // supplies '77' before the mark is appended.
    EXPECT_EQ(st->parameterValue("SIF").toString(), "77!");
    // A DATE variable must come out as a date and not as a bare number, even after the addition of
    // one day.
    EXPECT_EQ(st->parameterValue("data").type(), VarType::Date);
    EXPECT_DOUBLE_EQ(st->parameterValue("data").toDouble(), EncodeDate(2026, 3, 21));
    EXPECT_EQ(st->parameterValue("achou").toString(), "nao");
}

TEST_F(DmlAndBlocksTest, NotificationBlockWithSequenceTruncSysdateAndTrimUser) {
    // The sequence has no START WITH, so its first value is 1. TRUNC removes the 09:00 of the
    // fixed clock, and USER gives QUELM for the fixture's session.
    exec("BEGIN\n"
         "  insert into QUELM.notificacao (id_notificacao, data_criacao, usuario_criacao, tipo, assunto, enviado)\n"
         "  values (QUELM.SQ_NOTIFICACAO.NEXTVAL, trunc(sysdate), trim(user), 'E', :assunto, 0);\n"
         "  COMMIT;\n"
         "END;",
         {{"assunto", "Aviso"}});
    EXPECT_EQ(text("select id_notificacao, to_char(data_criacao, 'DD/MM/YYYY HH24:MI'), usuario_criacao, tipo, assunto "
                   "from quelm.notificacao"),
              "1|20/03/2026 00:00|QUELM|E|Aviso");
}

TEST_F(DmlAndBlocksTest, RollbackInsideABlockUndoesWhatCameBefore) {
    // ROLLBACK cancels the first insert but does not stop the block. The second insert is kept
    // when the block ends, because the caller had no transaction open, so 2 is the only value
    // left.
    exec("BEGIN\n"
         "  INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 1);\n"
         "  ROLLBACK;\n"
         "  INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 2);\n"
         "END;");
    EXPECT_EQ(text("select numero from quelm.clausula_in"), "2");
    EXPECT_FALSE(session_->inTransaction());
}

TEST_F(DmlAndBlocksTest, AFailingBlockLeavesNothingBehind) {
    // The UPDATE succeeds on four rows before the INSERT repeats the primary key 1. The error has
    // to undo the UPDATE too, hence the count of 0 afterwards.
    EXPECT_THROW(exec("BEGIN\n"
                      "  UPDATE QUELM_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = 'X';\n"
                      "  INSERT INTO QUELM_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA) VALUES (1);\n"
                      "END;"),
                 EDatabaseError);
    EXPECT_EQ(text("select count(*) from quelm_pcp.lote_entrada where tipo_documento is not null"), "0");
    EXPECT_FALSE(session_->inTransaction());
    try {
        // The block raises the negative number -20001; the exception carries it as the positive
        // code 20001 and puts the ORA prefix before the text.
        exec("BEGIN RAISE_APPLICATION_ERROR(-20001, 'Pedido bloqueado'); END;");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.code(), 20001);
        EXPECT_STREQ(e.what(), "ORA-20001: Pedido bloqueado");
    }
}

TEST_F(DmlAndBlocksTest, BlockErrorsAreReportedAtCompileTime) {
    // The 6550 cases break PL/SQL rules: an unknown program, an undeclared variable, a missing
    // semicolon, EXIT outside a loop and a SELECT without INTO. A missing table keeps its SQL code
    // 942. WHILE is valid Oracle that this layer refuses, and it reports 3001 for it.
    struct Case {
        const char* sql;
        int code;
    } cases[] = {
        {"BEGIN QUELM.PKG_NADA.FAZ(1); END;", 6550},
        {"BEGIN v_nada := 1; END;", 6550},
        {"DECLARE v NUMBER; BEGIN v := 1 END;", 6550},
        {"BEGIN EXIT; END;", 6550},
        {"BEGIN UPDATE QUELM_PCP.NADA SET X = 1; END;", 942},
        {"DECLARE v NUMBER; BEGIN SELECT 1 FROM DUAL; END;", 6550},
        {"BEGIN WHILE 1 = 1 LOOP NULL; END LOOP; END;", 3001},
    };
    for (const Case& c : cases) {
        try {
            // Only prepare is called, so the error must come before anything runs. ADD_FAILURE
            // does not leave the test, so the remaining cases are still checked.
            session_->prepare(c.sql);
            ADD_FAILURE() << "no error for " << c.sql;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.code(), c.code) << c.sql << " -> " << e.what();
        }
    }
}

// Adds four C++ programs and a small company table to the base fixture. The programs take the
// session and an argument vector, and between them cover a procedure, functions, session state and
// an out parameter.
class HostProgramsTest : public DmlAndBlocksTest {
protected:
    HostProgramsTest() {
        HostProgramInfo setCompany;
        setCompany.isProcedure = true;
        setCompany.call = [](Session& s, std::vector<Variant>& args) {
            // The value is kept in the session's own state, which is how a later statement in that
            // session can read it through GET_EMPRESA.
            s.state()["EMPRESA"] = args.at(0);
            return Variant();
        };
        registerHostProgram("QUELM.PKG_QUELM.SET_EMPRESA", setCompany);
        HostProgramInfo getCompany;
        getCompany.resultType = ColumnType::Integer;
        getCompany.call = [](Session& s, std::vector<Variant>&) {
            auto it = s.state().find("EMPRESA");
            // A session that has not set a company gets null, not an error; the test with a second
            // session relies on this.
            return it == s.state().end() ? Variant::null() : it->second;
        };
        registerHostProgram("QUELM.PKG_QUELM.GET_EMPRESA", getCompany);
        HostProgramInfo companyPermission;
        companyPermission.resultType = ColumnType::Integer;
        // Company 2 is refused with 0 and other companies get 1, so a filter on = 1 drops only
        // Beta from the three rows.
        companyPermission.call = [](Session&, std::vector<Variant>& args) { return Variant(args.at(0).toInt() == 2 ? 0 : 1); };
        registerHostProgram("quelm.permissao_empresa", companyPermission);
        HostProgramInfo twice;
        twice.isProcedure = true;
        // The index counts from zero, so this marks the second argument as the one whose value
        // goes back to the caller.
        twice.outParameters = {1};
        twice.call = [](Session&, std::vector<Variant>& args) {
            // The result is left in the argument vector, since a procedure has no return value to
            // use: 21 in the first place puts 42 in the second.
            args.at(1) = Variant(args.at(0).toInt64() * 2);
            return Variant();
        };
        registerHostProgram("QUELM_VEN.PKG_TESTE.DOBRO", twice);
        exec("CREATE TABLE QUELM_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(4), RAZAO_SOCIAL VARCHAR2(60))");
        exec("insert into quelm_fis.empresa values (1, 'Alfa')");
        exec("insert into quelm_fis.empresa values (2, 'Beta')");
        exec("insert into quelm_fis.empresa values (3, 'Gama')");
    }
    ~HostProgramsTest() override {
        // Registrations are not tied to a session or fixture object, so each name has to be
        // removed here before another test registers it again.
        for (const char* n : {"QUELM.PKG_QUELM.SET_EMPRESA", "QUELM.PKG_QUELM.GET_EMPRESA", "QUELM.PERMISSAO_EMPRESA",
                              "QUELM_VEN.PKG_TESTE.DOBRO"})
            unregisterHostProgram(n);
    }
};

TEST_F(HostProgramsTest, PackageCallsWithAndWithoutParentheses) {
    // The company is set in one statement and read in the next ones, both as a selected value and
    // inside a WHERE clause where the call has no parentheses.
    exec("BEGIN QUELM.PKG_QUELM.SET_EMPRESA(:empresa); END;", {{"empresa", 3}});
    EXPECT_EQ(text("select QUELM.PKG_QUELM.Get_Empresa EMPRESA from dual"), "3");
    EXPECT_EQ(text("SELECT RAZAO_SOCIAL FROM QUELM_FIS.EMPRESA WHERE CODIGO_EMPRESA = QUELM.PKG_QUELM.GET_EMPRESA"),
              "Gama");
    // The '09' format keeps a leading blank for the sign, so 1 becomes ' 01' and the joined text
    // reads '( 01) Alfa'.
    EXPECT_EQ(text("select '(' || to_char(codigo_empresa, '09') || ') ' || razao_social razao_social from quelm_fis.empresa "
                   "where quelm.permissao_empresa(codigo_empresa) = 1 order by razao_social"),
              "( 01) Alfa;( 03) Gama");
    auto st = session_->prepare("select quelm.pkg_quelm.get_empresa() e from dual");
    // The column type comes from the resultType given at registration and is known before the
    // statement runs.
    EXPECT_EQ(st->column(0).type, ColumnType::Integer);
    // Each session keeps its own state.
    auto other = db_.database().openSession();
    // The first session still holds company 3 at this point, so a null here proves that the state
    // is not shared.
    EXPECT_EQ(queryRows(*other, "select quelm.pkg_quelm.get_empresa from dual")[0][0].isNull(), true);
}

TEST_F(HostProgramsTest, OutParametersReachBindsAndVariables) {
    // With x = 21 the first call writes 42 into the variable v, y becomes 43, and the second call
    // writes 84 straight into the bind z. Only x needs a value before execution.
    auto st = session_->prepare(
        "DECLARE v NUMBER; BEGIN QUELM_VEN.PKG_TESTE.DOBRO(:x, v); :y := v + 1; "
        "QUELM_VEN.PKG_TESTE.DOBRO(v, :z); END;");
    st->bind("x", 21);
    st->execute();
    EXPECT_EQ(st->parameterValue("y").toInt64(), 43);
    EXPECT_EQ(st->parameterValue("z").toInt64(), 84);
    // A literal cannot receive an out value, so this is refused when it is prepared. The next call
    // is refused as well, because a procedure gives a SELECT no value.
    EXPECT_THROW(session_->prepare("BEGIN QUELM_VEN.PKG_TESTE.DOBRO(1, 2); END;"), EDatabaseError);
    EXPECT_THROW(session_->prepare("select QUELM_VEN.PKG_TESTE.DOBRO(1, 2) from dual"), EDatabaseError);
}

TEST_F(HostProgramsTest, AHostErrorReachesTheCallerAsItWas) {
    HostProgramInfo failing;
    failing.call = [](Session&, std::vector<Variant>&) -> Variant {
        throw EDatabaseError("ORA-20100: Container sem pedido", 20100);
    };
    registerHostProgram("QUELM_VEN.PKG_CONTAINER.FALHA", failing);
    // The same program is reached through a query and through a block, since the two take
    // different paths and must both pass the code and message on unchanged.
    for (const char* sql : {"select quelm_ven.pkg_container.falha(1) from dual",
                            "begin quelm_ven.pkg_container.falha(1); end;"}) {
        try {
            session_->execute(sql);
            // A query may raise its error only when its rows are read, so they are fetched here if
            // execute alone has not thrown. The rfind call at position 0 tests whether the text
            // starts with select.
            if (std::string(sql).rfind("select", 0) == 0) rows(sql);
            ADD_FAILURE() << sql;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.code(), 20100) << sql;
            EXPECT_STREQ(e.what(), "ORA-20100: Container sem pedido");
        }
    }
    // This name is not in the fixture destructor's list, so the test removes it itself.
    unregisterHostProgram("QUELM_VEN.PKG_CONTAINER.FALHA");
}

TEST_F(DmlAndBlocksTest, SetRoleChecksTheConfiguredPassword) {
    // The password is accepted both bare and in double quotes, and the role name in either case.
    EXPECT_NO_THROW(exec("SET ROLE QUELM_USER IDENTIFIED BY Segredo#1"));
    EXPECT_NO_THROW(exec("set role quelm_user identified by \"Segredo#1\""));
    try {
        // Only the case of the first letter differs, which must be enough to refuse the password.
        exec("SET ROLE QUELM_USER IDENTIFIED BY segredo#1");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.code(), 1979);
        // Leaving out the first letter makes the search find the password in the spelling just
        // sent and in the configured one.
        EXPECT_EQ(std::string(e.what()).find("egredo"), std::string::npos) << "the password is not shown";
    }
    try {
        exec("SET ROLE OUTRO_PAPEL IDENTIFIED BY x");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.code(), 1919);
    }
}

TEST_F(DmlAndBlocksTest, TransactionsAreOnePerSessionWithoutNesting) {
    // A second session acts as the observer, because the session that made a change would see it
    // before the commit.
    auto other = db_.database().openSession();
    session_->startTransaction();
    // The refused second start must leave the first transaction open: the insert that follows
    // stays invisible to the other session until commit.
    EXPECT_THROW(session_->startTransaction(), EDatabaseError);
    exec("insert into quelm.clausula_in (chave) values (1)");
    EXPECT_EQ(queryRows(*other, "select count(*) from quelm.clausula_in")[0][0].toInt64(), 0);
    session_->commit();
    EXPECT_EQ(queryRows(*other, "select count(*) from quelm.clausula_in")[0][0].toInt64(), 1);
    session_->startTransaction();
    exec("delete quelm.clausula_in");
    // The deleted row comes back, so the count is 1 again and the later delete still has something
    // to remove.
    session_->rollback();
    EXPECT_EQ(text("select count(*) from quelm.clausula_in"), "1");
    session_->commit();  // nothing open: no-op
    EXPECT_FALSE(session_->inTransaction());
    // Outside a transaction each statement commits by itself.
    exec("delete quelm.clausula_in");
    EXPECT_EQ(queryRows(*other, "select count(*) from quelm.clausula_in")[0][0].toInt64(), 0);
}

TEST_F(DmlAndBlocksTest, BlobsAndTextRoundTrip) {
    exec("CREATE TABLE QUELM.ANEXO (ID NUMBER(10), ARQUIVO BLOB, NOME VARCHAR2(100))");
    // The length is passed explicitly because the data holds a zero byte; built from the bare
    // literal, the string would stop after four of its seven bytes.
    std::string bytes("\x89PNG\0\x01\xff", 7);
    exec("insert into quelm.anexo values (1, :a, :n)", {{"a", Variant::ansiString(bytes)}, {"n", "logo.png"}});
    auto st = session_->prepare("select arquivo, nome from quelm.anexo");
    st->execute();
    ASSERT_TRUE(st->next());
    // A BLOB comes back as a string value whose bytes, the zero included, must equal those that
    // were bound.
    EXPECT_EQ(st->value(0).type(), VarType::String);
    EXPECT_EQ(st->value(0).toString(), bytes);
    EXPECT_EQ(st->value(1).toString(), "logo.png");
}

}  // namespace
}  // namespace quelm::sql::testing
