/*
 * Answers small database questions through shared helpers, where a Twin value picks the connection
 * and, in some of them, how a value is bound or returned. Most public functions are one-line
 * wrappers that fix the twin. A helper that needs the database gets its query from routineQuery,
 * sets the text, binds the parameters, runs it and copies the answer out before the query is freed
 * on return. The change test is the exception: it reads only the dataset it is given. The
 * selection routines keep their state in a database table, keyed by chave, not in this module.
 */
#include "foundation/global_routines.h"

#include <exception>

#include "foundation/data_module_library.h"
#include "foundation/global_library.h"
#include "foundation/routine_statements.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/db/field_type.h"
#include "platform/db/query.h"
#include "platform/sql/oracle_error.h"

namespace quelm::foundation {

namespace {

// Which connection a routine runs on and how it binds values.
enum class Twin { Older, Newer };

// A query of the routine's twin: on "Data_Base", or on
// Global_Library->DBXConnection.
std::unique_ptr<db::Query> routineQuery(Twin twin) {
    auto query = std::make_unique<db::Query>();
    if (twin == Twin::Older) {
        query->setDatabaseName(kDatabaseAlias);
    } else {
        // Tested on each call, since the global starts as null and may be set at any time; the
        // next step would otherwise take a member's address through a null pointer.
        if (!Global_Library)
            throw Exception("Global_Library não foi criado: as rotinas XE precisam da conexão "
                            "DBXConnection.");
        query->setConnection(&Global_Library->DBXConnection);
    }
    return query;
}

// The twin's way of binding a value: its text (older) or its own type (newer).
void bindValue(db::Param& param, const Variant& value, Twin twin) {
    // With the older twin the number 15 is bound as the text "15"; with the newer it stays a
    // number.
    if (twin == Twin::Older)
        param.setAsString(value.toString());
    else
        param.setValue(value);
}

// The whole body sits in the try because an exception leaving a noexcept function ends the
// program. In the newer twin a null Global_Library therefore gives nullptr here, not the exception
// that routineQuery throws.
std::unique_ptr<Picture> companyLogo(Twin twin) noexcept {
    try {
        auto query = routineQuery(twin);
        query->sql().setText(kCompanyLogoSql);
        query->open();
        // The row test comes first, so the field is read only when there is a row to read.
        if (query->isEmpty() || query->field(0).isNull()) return nullptr;
        return Picture::loadFromBytes(query->field(0).asBytes());
    } catch (...) {
        return nullptr;
    }
}

std::string databaseUser(Twin twin) {
    auto query = routineQuery(twin);
    query->sql().setText(kDatabaseUserSql);
    query->open();
    return query->fieldByName("USER").asString();
}

Variant lookUpValue(Twin twin, const std::string& table, const std::string& column,
                   const std::string& keyColumn, const std::string& filter,
                   const Variant& keyValue) {
    auto query = routineQuery(twin);
    query->sql().setText(LookupSql(table, column, keyColumn, filter));
    // The text has to be set before this, because the parameter named "1" comes from the :1 in it.
    bindValue(query->paramByName("1"), keyValue, twin);
    query->open();
    if (query->isEmpty()) return Variant::null();
    // Only the first row counts. When the key and filter match several, nothing here decides which
    // one comes first.
    if (twin == Twin::Older) return query->field(0).value();
    return Variant(query->field(0).asString());
}

std::unique_ptr<db::Params> lookUpValues(Twin twin, const std::string& table,
                                         const std::string& columns,
                                         const std::string& keyColumn,
                                         const std::string& filter, const Variant& keyValue) {
    auto query = routineQuery(twin);
    query->sql().setText(LookupSql(table, columns, keyColumn, filter));
    // Unlike lookUpValue, both twins bind the key with its own type here, so twin decides only the
    // connection.
    query->paramByName("1").setValue(keyValue);
    query->open();
    if (query->isEmpty()) return nullptr;
    auto values = std::make_unique<db::Params>();
    // Copies the current row into a list that does not depend on the query, which is freed on
    // return.
    for (int i = 0; i < query->fieldCount(); ++i) {
        const db::Field& field = query->field(i);
        // The declared type is the column's but the content is text: a numeric column holding 12
        // gives a numeric parameter with "12". A Null gives "", so the reader cannot tell it from
        // an empty text.
        values->createParam(field.fieldName(), field.dataType(), db::ParamType::InputOutput)
            .setValue(Variant(field.isNull() ? std::string() : field.asString()));
    }
    return values;
}

Variant config(Twin twin, const std::string& column) {
    auto query = routineQuery(twin);
    query->sql().setText(ConfigSql(column));
    query->open();
    return query->isEmpty() ? Variant::null() : query->field(0).value();
}

Variant company(Twin twin) {
    auto query = routineQuery(twin);
    query->sql().setText(kCurrentCompanySql);
    query->open();
    return Variant(query->fieldByName("EMPRESA").asInteger());
}

double nextValue(Twin twin, const std::string& sequence) {
    // The trimmed name serves both the statement and the message, so " SEQ_A " is drawn and
    // reported as "SEQ_A".
    const std::string trimmed = Trim(sequence);
    // Making the query is inside the try too, so failing to get a connection is reported with the
    // same message as a failing statement.
    try {
        auto query = routineQuery(twin);
        query->sql().setText(NextValueSql(trimmed));
        query->open();
        return query->fieldByName("SEQUENCIAL").asFloat();
    } catch (const EDatabaseError& failure) {
        // Drawing a value writes the sequences table of the database file,
        // so it waits for another session's write like any save and, after
        // the busy timeout, fails as a save does: that error is the user's
        // to read (the database is busy), not a missing sequence.
        if (failure.code() == sql::ora::ResourceBusy) throw;
        // The caught error travels inside the new one, and std::rethrow_if_nested can bring it
        // back for whoever needs the real cause.
        std::throw_with_nested(Exception("Sequence " + trimmed + " não existe!"));
    } catch (const std::exception&) {
        std::throw_with_nested(Exception("Sequence " + trimmed + " não existe!"));
    }
}

TDateTime serverDate(Twin twin) {
    auto query = routineQuery(twin);
    query->sql().setText(kServerDateSql);
    query->open();
    return query->fieldByName("Data").asDateTime();
}

bool fieldCountsAsChanged(const db::Field& field, db::DatasetState state) {
    // Decided before the state is looked at, so a large object counts in whatever state the
    // dataset is, and its content is never turned into text for comparing.
    if (db::isBlobField(field.dataType())) return field.modified();
    switch (state) {
        case db::DatasetState::Edit:
            // Comparing texts ignores a difference of type alone: a new value "5" over an old
            // number 5 is no change.
            return field.newValue().toString() != field.oldValue().toString();
        case db::DatasetState::Insert:
            // A new row has no earlier value to compare with, so a field filled by a default
            // counts as much as one the user typed.
            return !field.isNull();
        default:
            // In the remaining states only a modified large object can make the record count as
            // changed.
            return false;
    }
}

bool rowChanged(const db::Dataset* dataset) {
    // The order matters: null is turned away before any call on the dataset, and a closed one
    // before it is asked about rows.
    if (!dataset || !dataset->active() || dataset->isEmpty()) return false;
    for (int i = 0; i < dataset->fieldCount(); ++i)
        if (fieldCountsAsChanged(dataset->field(i), dataset->state())) return true;
    return false;
}

// Neither this nor insertInClause starts or ends a transaction; that stays with the connection and
// the caller.
void clearInClause(Twin twin, int chave) {
    auto query = routineQuery(twin);
    query->sql().setText(kInClauseClearSql);
    query->paramByName("Chave").setAsInteger(chave);
    query->execSql();
}

void insertInClause(Twin twin, int chave, const Variant& valor) {
    // Built before the query is made, so in the newer twin an unsupported value is reported even
    // when Global_Library is null.
    const std::string insert = InClauseInsertSql(valor);
    auto query = routineQuery(twin);
    query->sql().setText(insert);
    query->paramByName("CHAVE").setAsInteger(chave);
    bindValue(query->paramByName("DADOS"), valor, twin);
    query->execSql();
}

}  // namespace

// ---- Older twin -------------------------------------------------------------

std::string GetNomeEmpresa(double codigoEmpresa) {
    if (codigoEmpresa <= 0) return "<Todas>";
    auto query = routineQuery(Twin::Older);
    query->sql().setText(kCompanyNameSql);
    query->paramByName("empresa").setAsFloat(codigoEmpresa);
    query->open();
    // There is no branch for an unknown code: the name then reads as "", which upper-casing leaves
    // unchanged.
    return UpperCase(query->fieldByName("NOME").asString());
}

std::unique_ptr<Picture> GetLogotipoEmpresa() { return companyLogo(Twin::Older); }
std::string GetUsuarioBanco() { return databaseUser(Twin::Older); }

Variant BuscaValor(const std::string& table, const std::string& column,
                   const std::string& keyColumn, const std::string& filter,
                   const Variant& keyValue) {
    return lookUpValue(Twin::Older, table, column, keyColumn, filter, keyValue);
}

std::unique_ptr<db::Params> BuscaValores(const std::string& table, const std::string& columns,
                                         const std::string& keyColumn,
                                         const std::string& filter, const Variant& keyValue) {
    return lookUpValues(Twin::Older, table, columns, keyColumn, filter, keyValue);
}

Variant GetConfig(const std::string& column) { return config(Twin::Older, column); }
Variant GetEmpresa() { return company(Twin::Older); }
double GetSequencia(const std::string& sequence) { return foundation::nextValue(Twin::Older, sequence); }
TDateTime GetDataServidor() { return serverDate(Twin::Older); }
bool RegistroAlterado(const db::Dataset* dataset) { return rowChanged(dataset); }
void LimpaClausulaIn(int chave) { clearInClause(Twin::Older, chave); }
void InsereClausulaIn(int chave, const Variant& valor) { insertInClause(Twin::Older, chave, valor); }

int GetEmpresaMatriz(double codigoEmpresa) {
    auto query = routineQuery(Twin::Older);
    query->sql().setText(kHeadCompanySql);
    query->paramByName("codigo_empresa").setAsFloat(codigoEmpresa);
    query->open();
    // The explicit 0 keeps "found nowhere" apart from a real company code without raising an
    // error.
    return query->isEmpty() ? 0 : query->fieldByName("CODIGO_EMPRESA").asInteger();
}

int EntidadeAtiva(double idEntidade) {
    auto query = routineQuery(Twin::Older);
    query->sql().setText(kEntityActiveSql);
    query->paramByName("id_entidade").setAsFloat(idEntidade);
    query->open();
    // No row test here: an unknown entity has to come out as 0 from the statement or from the
    // field itself.
    return query->fieldByName("ativa").asInteger();
}

// ---- Newer twin -------------------------------------------------------------

std::unique_ptr<Picture> GetLogotipoEmpresaXE() { return companyLogo(Twin::Newer); }
std::string GetUsuarioBancoXE() { return databaseUser(Twin::Newer); }

Variant BuscaValorXE(const std::string& table, const std::string& column,
                     const std::string& keyColumn, const std::string& filter,
                     const Variant& keyValue) {
    return lookUpValue(Twin::Newer, table, column, keyColumn, filter, keyValue);
}

std::unique_ptr<db::Params> BuscaValoresXE(const std::string& table, const std::string& columns,
                                           const std::string& keyColumn,
                                           const std::string& filter, const Variant& keyValue) {
    return lookUpValues(Twin::Newer, table, columns, keyColumn, filter, keyValue);
}

Variant GetConfigXE(const std::string& column) { return config(Twin::Newer, column); }
Variant GetEmpresaXE() { return company(Twin::Newer); }
double GetSequenciaXE(const std::string& sequence) { return foundation::nextValue(Twin::Newer, sequence); }
TDateTime GetDataServidorXE() { return serverDate(Twin::Newer); }
// Runs the same test as RegistroAlterado and uses no connection, so it works while Global_Library
// is still null.
bool RegistroAlteradoXE(const db::Dataset* dataset) { return rowChanged(dataset); }
void LimpaClausulaInXE(int chave) { clearInClause(Twin::Newer, chave); }
void InsereClausulaInXE(int chave, const Variant& valor) { insertInClause(Twin::Newer, chave, valor); }

}  // namespace quelm::foundation
