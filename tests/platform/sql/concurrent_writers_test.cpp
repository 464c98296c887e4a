// Writers on one database file at the same time: separate processes (fork)
// and separate connections on threads, each bounded in time.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/exceptions.h"
#include "sql_fixture.h"

namespace quelm::sql::testing {
namespace {

using namespace std::chrono_literals;

// Runs body in a child process that ends within the time limit; returns the
// child's exit status (0 when body returned normally).
pid_t startChild(const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(60);
        int status = 0;
        try {
            body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "child %d: %s\n", ::getpid(), e.what());
            status = 1;
        }
        std::fflush(stderr);
        ::_exit(status);
    }
    return pid;
}

int waitChild(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ConcurrentWritersTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_ = db_.database().openSession();
        session_->execute("CREATE TABLE QUELM.MOVIMENTO (ID NUMBER(10) PRIMARY KEY, ORIGEM VARCHAR2(10), VALOR NUMBER(12,2))");
    }
    std::string path() { return db_.database().path(); }

    TempDatabase db_;
    std::unique_ptr<Session> session_;
};

// Each child reads the table inside its transaction before it writes (the
// pattern of a record editor: look the key up, then insert), 200 times.
TEST_F(ConcurrentWritersTest, TwoProcessesInsertingAtOnceLoseNoRow) {
    const std::string file = path();
    std::vector<pid_t> children;
    for (int writer = 0; writer < 2; ++writer) {
        children.push_back(startChild([file, writer] {
            std::shared_ptr<Database> database = Database::open(file);
            std::unique_ptr<Session> session = database->openSession();
            for (int i = 0; i < 200; ++i) {
                session->startTransaction();
                queryRows(*session, "SELECT COUNT(*) FROM QUELM.MOVIMENTO WHERE ORIGEM = :ORIGEM",
                          {{"ORIGEM", Variant("P" + std::to_string(writer))}});
                session->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM, VALOR) VALUES (:ID, :ORIGEM, :VALOR)",
                                 {{"ID", Variant(writer * 1000 + i)},
                                  {"ORIGEM", Variant("P" + std::to_string(writer))},
                                  {"VALOR", Variant(i * 1.5)}});
                session->commit();
            }
        }));
    }
    for (pid_t child : children) EXPECT_EQ(waitChild(child), 0);
    EXPECT_EQ(queryValue(*session_, "SELECT COUNT(*) FROM QUELM.MOVIMENTO").toInt64(), 400);
    EXPECT_EQ(queryValue(*session_, "SELECT COUNT(DISTINCT ORIGEM) FROM QUELM.MOVIMENTO").toInt64(), 2);
}

// A transaction that read before another connection committed still writes.
TEST_F(ConcurrentWritersTest, AWriteAfterAReadTakesTheLatestData) {
    std::unique_ptr<Session> other = db_.database().openSession();
    session_->startTransaction();
    EXPECT_EQ(queryValue(*session_, "SELECT COUNT(*) FROM QUELM.MOVIMENTO").toInt64(), 0);
    other->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (1, 'OUTRA')");
    session_->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (2, 'ESTA')");
    EXPECT_EQ(queryValue(*session_, "SELECT COUNT(*) FROM QUELM.MOVIMENTO").toInt64(), 2);
    session_->rollback();
    EXPECT_EQ(queryValue(*session_, "SELECT COUNT(*) FROM QUELM.MOVIMENTO").toInt64(), 1);
}

// The writer waits while another holds the lock, and writes once it is let go.
TEST_F(ConcurrentWritersTest, AWriterWaitsForAnotherWritersCommit) {
    std::unique_ptr<Session> holder = db_.database().openSession();
    holder->startTransaction();
    holder->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (1, 'PRIMEIRO')");

    std::shared_ptr<Database> database = db_.shared();
    auto waiting = std::async(std::launch::async, [database] {
        std::unique_ptr<Session> session = database->openSession();
        session->startTransaction();
        queryRows(*session, "SELECT COUNT(*) FROM QUELM.MOVIMENTO");
        session->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (2, 'SEGUNDO')");
        session->commit();
    });
    EXPECT_EQ(waiting.wait_for(300ms), std::future_status::timeout);
    holder->commit();
    ASSERT_EQ(waiting.wait_for(10s), std::future_status::ready);
    EXPECT_NO_THROW(waiting.get());
    EXPECT_EQ(queryValue(*session_, "SELECT COUNT(*) FROM QUELM.MOVIMENTO").toInt64(), 2);
}

// After the session's busy timeout the write fails with ORA-00054 and the
// transaction stays open for a rollback.
TEST_F(ConcurrentWritersTest, AfterTheBusyTimeoutTheWriteFailsWithResourceBusy) {
    std::unique_ptr<Session> holder = db_.database().openSession();
    holder->startTransaction();
    holder->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (1, 'PRIMEIRO')");

    SessionOptions options;
    options.busyTimeoutMs = 200;
    for (bool readFirst : {false, true}) {
        SCOPED_TRACE(readFirst ? "read before the write" : "write first");
        std::unique_ptr<Session> session = db_.database().openSession(options);
        session->startTransaction();
        if (readFirst) queryRows(*session, "SELECT COUNT(*) FROM QUELM.MOVIMENTO");
        const auto started = std::chrono::steady_clock::now();
        try {
            session->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (2, 'SEGUNDO')");
            ADD_FAILURE() << "the write did not wait for the lock";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.code(), 54) << e.what();
            EXPECT_NE(std::string(e.what()).find("ORA-00054"), std::string::npos) << e.what();
        }
        EXPECT_GE(std::chrono::steady_clock::now() - started, 150ms);
        EXPECT_TRUE(session->inTransaction());
        session->rollback();
    }
    holder->rollback();
}

// The session's own rows, in a global temporary table, are written at once
// while another connection holds the file's write lock: alone, after the
// transaction read the file, in a PL/SQL block; the file itself is still
// waited for.
TEST_F(ConcurrentWritersTest, TheSessionsTemporaryRowsNeverWaitForAnotherWriter) {
    session_->execute("CREATE GLOBAL TEMPORARY TABLE QUELM.LISTA (CHAVE NUMBER, NUMERO NUMBER) ON COMMIT PRESERVE ROWS");
    std::unique_ptr<Session> holder = db_.database().openSession();
    holder->startTransaction();
    holder->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (1, 'PRIMEIRO')");

    SessionOptions options;
    options.busyTimeoutMs = 2000;
    std::unique_ptr<Session> session = db_.database().openSession(options);
    const struct {
        const char* how;
        bool transaction;
        const char* statement;
    } writes[] = {
        {"a statement alone", false, "INSERT INTO QUELM.LISTA (CHAVE, NUMERO) VALUES (1, 10)"},
        {"in a transaction that read the file", true, "DELETE FROM QUELM.LISTA WHERE CHAVE = 1"},
        {"a PL/SQL block", false,
         "BEGIN DELETE FROM QUELM.LISTA; INSERT INTO QUELM.LISTA (CHAVE, NUMERO) VALUES (2, 20); END;"},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.how);
        if (write.transaction) {
            session->startTransaction();
            queryRows(*session, "SELECT COUNT(*) FROM QUELM.MOVIMENTO");
        }
        const auto started = std::chrono::steady_clock::now();
        EXPECT_NO_THROW(session->execute(write.statement));
        if (write.transaction) {
            EXPECT_NO_THROW(session->commit());
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    }
    EXPECT_EQ(queryValue(*session, "SELECT SUM(NUMERO) FROM QUELM.LISTA").toInt64(), 20);

    // A write of the file after the temporary rows waits for the holder up
    // to the timeout; the rollback takes the temporary rows back too.
    session->startTransaction();
    queryRows(*session, "SELECT COUNT(*) FROM QUELM.MOVIMENTO");
    session->execute("INSERT INTO QUELM.LISTA (CHAVE, NUMERO) VALUES (3, 30)");
    const auto started = std::chrono::steady_clock::now();
    try {
        session->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (2, 'SEGUNDO')");
        ADD_FAILURE() << "the write of the file did not wait for the lock";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.code(), 54) << e.what();
    }
    EXPECT_GE(std::chrono::steady_clock::now() - started, 1500ms);
    ASSERT_TRUE(session->inTransaction());
    session->rollback();
    EXPECT_EQ(queryValue(*session, "SELECT SUM(NUMERO) FROM QUELM.LISTA").toInt64(), 20);
    holder->rollback();
}

// A transaction that wrote temporary rows and then writes the file: what it
// wrote stays one change, written or taken back whole.
TEST_F(ConcurrentWritersTest, TemporaryRowsAndTheFilesRowsOfOneTransactionGoTogether) {
    session_->execute("CREATE GLOBAL TEMPORARY TABLE QUELM.LISTA (CHAVE NUMBER, NUMERO NUMBER) ON COMMIT PRESERVE ROWS");
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "rolled back");
        session_->startTransaction();
        queryRows(*session_, "SELECT COUNT(*) FROM QUELM.MOVIMENTO");
        session_->execute("INSERT INTO QUELM.LISTA (CHAVE, NUMERO) VALUES (1, 10)");
        session_->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (1, 'PRIMEIRO')");
        if (commit) session_->commit();
        else session_->rollback();
        EXPECT_EQ(queryValue(*session_, "SELECT COUNT(*) FROM QUELM.LISTA").toInt64(), commit ? 1 : 0);
        EXPECT_EQ(queryValue(*session_, "SELECT COUNT(*) FROM QUELM.MOVIMENTO").toInt64(), commit ? 1 : 0);
    }

    // Another writer that commits while this transaction waits for the lock:
    // the write lands on the latest data once the lock is let go.
    std::unique_ptr<Session> holder = db_.database().openSession();
    holder->startTransaction();
    holder->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (2, 'OUTRA')");
    std::shared_ptr<Database> database = db_.shared();
    auto waiting = std::async(std::launch::async, [database] {
        std::unique_ptr<Session> session = database->openSession();
        session->startTransaction();
        queryRows(*session, "SELECT COUNT(*) FROM QUELM.MOVIMENTO");
        session->execute("INSERT INTO QUELM.LISTA (CHAVE, NUMERO) VALUES (3, 30)");
        session->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (3, 'ESTA')");
        const int64_t seen = queryValue(*session, "SELECT COUNT(*) FROM QUELM.MOVIMENTO").toInt64();
        session->commit();
        return seen;
    });
    EXPECT_EQ(waiting.wait_for(300ms), std::future_status::timeout);
    holder->commit();
    ASSERT_EQ(waiting.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(waiting.get(), 3);
    EXPECT_EQ(queryValue(*session_, "SELECT COUNT(*) FROM QUELM.MOVIMENTO").toInt64(), 3);
}

// A number drawn from a sequence (a query of NEXTVAL, as a form draws the
// number of its new row) waits for another writer as a write does, outside
// a transaction and inside one that has read; it is committed at once, so a
// rollback of the asking transaction does not give it back, and past the
// busy timeout it fails with ORA-00054.
TEST_F(ConcurrentWritersTest, ANumberDrawnFromASequenceWaitsForAnotherWriterAndStaysDrawn) {
    session_->execute("CREATE SEQUENCE QUELM.SQ_MOVIMENTO START WITH 1 INCREMENT BY 1");
    std::shared_ptr<Database> database = db_.shared();
    SessionOptions patient;
    patient.busyTimeoutMs = 10000;
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction that has read" : "outside a transaction");
        std::unique_ptr<Session> holder = db_.database().openSession();
        holder->startTransaction();
        holder->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (:ID, 'OUTRA')",
                        {{"ID", Variant(inTransaction ? 2 : 1)}});
        auto drawing = std::async(std::launch::async, [database, patient, inTransaction] {
            std::unique_ptr<Session> session = database->openSession(patient);
            if (inTransaction) {
                session->startTransaction();
                queryRows(*session, "SELECT COUNT(*) FROM QUELM.MOVIMENTO");
            }
            const int64_t drawn = queryValue(*session, "SELECT QUELM.SQ_MOVIMENTO.NEXTVAL FROM DUAL").toInt64();
            if (inTransaction) session->rollback();
            return drawn;
        });
        EXPECT_EQ(drawing.wait_for(300ms), std::future_status::timeout);
        holder->commit();
        ASSERT_EQ(drawing.wait_for(10s), std::future_status::ready);
        EXPECT_EQ(drawing.get(), inTransaction ? 2 : 1);
    }
    // Neither value is given again, also the one of the rolled-back transaction.
    EXPECT_EQ(queryValue(*session_, "SELECT QUELM.SQ_MOVIMENTO.NEXTVAL FROM DUAL").toInt64(), 3);

    std::unique_ptr<Session> holder = db_.database().openSession();
    holder->startTransaction();
    holder->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (3, 'OUTRA')");
    SessionOptions impatient;
    impatient.busyTimeoutMs = 200;
    std::unique_ptr<Session> session = db_.database().openSession(impatient);
    const auto started = std::chrono::steady_clock::now();
    try {
        queryValue(*session, "SELECT QUELM.SQ_MOVIMENTO.NEXTVAL FROM DUAL");
        ADD_FAILURE() << "the draw did not wait for the lock";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.code(), 54) << e.what();
    }
    EXPECT_GE(std::chrono::steady_clock::now() - started, 150ms);
    holder->rollback();
    EXPECT_EQ(queryValue(*session, "SELECT QUELM.SQ_MOVIMENTO.NEXTVAL FROM DUAL").toInt64(), 4);
}

// A transaction that writes draws in itself (another connection would wait
// for its own lock); a value it rolls back is not handed out again.
TEST_F(ConcurrentWritersTest, ATransactionThatWritesDrawsItsNumbersInItself) {
    session_->execute("CREATE SEQUENCE QUELM.SQ_MOVIMENTO START WITH 1 INCREMENT BY 1");
    SessionOptions impatient;
    impatient.busyTimeoutMs = 200;
    std::unique_ptr<Session> session = db_.database().openSession(impatient);
    session->startTransaction();
    session->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (QUELM.SQ_MOVIMENTO.NEXTVAL, 'ESTA')");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(queryValue(*session, "SELECT QUELM.SQ_MOVIMENTO.NEXTVAL FROM DUAL").toInt64(), 2);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 150ms);
    session->rollback();
    EXPECT_EQ(queryValue(*session, "SELECT QUELM.SQ_MOVIMENTO.NEXTVAL FROM DUAL").toInt64(), 3);
}

// A write made while a query of the session still reads (a function of it,
// or rows not yet fetched) waits for another writer where the data stands;
// when the other writer committed meanwhile the write cannot be made on
// what the query reads: ORA-00054.
TEST_F(ConcurrentWritersTest, AWriteUnderAQueryStillReadingWaitsForAnotherWriter) {
    session_->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (1, 'PRIMEIRO')");
    std::shared_ptr<Database> database = db_.shared();
    for (bool otherCommits : {false, true}) {
        SCOPED_TRACE(otherCommits ? "the other writer commits" : "the other writer rolls back");
        std::unique_ptr<Session> reader = db_.database().openSession();
        std::unique_ptr<Statement> reading = reader->prepare("SELECT ID FROM QUELM.MOVIMENTO");
        reading->execute();
        ASSERT_TRUE(reading->next());
        std::unique_ptr<Session> holder = db_.database().openSession();
        holder->startTransaction();
        holder->execute("INSERT INTO QUELM.MOVIMENTO (ID, ORIGEM) VALUES (10, 'OUTRA')");
        auto release = std::async(std::launch::async, [&holder, otherCommits] {
            std::this_thread::sleep_for(300ms);
            if (otherCommits) holder->commit();
            else holder->rollback();
        });
        const auto started = std::chrono::steady_clock::now();
        try {
            reader->execute("UPDATE QUELM.MOVIMENTO SET VALOR = 1 WHERE ID = 1");
            EXPECT_FALSE(otherCommits) << "written on data older than the other writer's commit";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(otherCommits) << e.what();
            EXPECT_EQ(e.code(), 54) << e.what();
        }
        EXPECT_GE(std::chrono::steady_clock::now() - started, 250ms);
        release.get();
        reading.reset();
        session_->execute("DELETE FROM QUELM.MOVIMENTO WHERE ID = 10");
    }
}

}  // namespace
}  // namespace quelm::sql::testing
