#pragma once
// A schema built or changed as one unit: a script of DDL (and the rows a
// new schema starts with) run in one write transaction of a session, kept
// whole or not at all.
//
// Run one by one, each DDL statement commits by itself (Oracle's rule), and
// each ALTER TABLE ... ADD CONSTRAINT rewrites its table's definition in the
// file's schema, which every connection then reads again whole. A schema
// change runs its statements in its one transaction and gives the
// references of all its ALTER TABLE ... ADD CONSTRAINT statements to their
// tables together, in one rewrite: a file it makes holds the same tables,
// references, indexes, views and sequences, with the same definitions, as
// the statements run one by one make.
#include <string>

namespace quelm::sql {

class Session;

class SchemaChange {
public:
    // Commits what the session has open (as DDL does) and starts the
    // change's write transaction, waiting for another writer up to the
    // session's busy timeout (ORA-00054 after it). EDatabaseError when the
    // session already runs a schema change.
    explicit SchemaChange(Session& session);
    // Rolls back everything the change did when commit() was not reached.
    ~SchemaChange();
    SchemaChange(const SchemaChange&) = delete;
    SchemaChange& operator=(const SchemaChange&) = delete;

    // Runs one statement (DDL, a query or DML) as a step of the change;
    // meanwhile the session runs nothing else. The references an ALTER
    // TABLE ... ADD CONSTRAINT adds are checked at once (ORA-00942,
    // ORA-00904, ORA-02256, ORA-02270, ORA-02275 as table_references.h
    // says) and given to their tables before the first later statement
    // that is neither a CREATE nor another such ALTER, else at commit.
    // COMMIT, ROLLBACK, SET ROLE and PL/SQL blocks are refused (ORA-03001).
    // When the statement fails, the whole change is rolled back and the
    // error (EDatabaseError) propagates; the change is then over (a later
    // execute or commit raises EDatabaseError).
    void execute(const std::string& statement);

    // Gives the waiting references to their tables, refuses them with
    // ORA-02298 when a row already breaks one (the change is then rolled
    // back whole), and commits the change.
    void commit();

private:
    void end(bool keep);
    Session& session_;
    bool open_ = true;
};

}  // namespace quelm::sql
