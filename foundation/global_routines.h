#pragma once
// Global database routines: the small questions every form asks again and
// again (a value by key, a configuration column, the next number of a
// sequence, the server's clock, whether the current record changed) and the
// shared selection table QUELM.CLAUSULA_IN through which selections of orders
// travel to other forms' SQL and to the print routines.
//
// Two twins: the older runs on the host's session through the alias
// "Data_Base" (DataModule_Library.Database1); the newer, named with "XE",
// runs on Global_Library->DBXConnection (quelm::Exception when Global_Library
// does not exist). Each call uses a query of its own, freed on every path.
//
// Table, column, key-column, filter, column and sequence names are program
// text: never pass what a user typed. Key values, codes and selection values
// are always bound as parameters. Database errors reach the caller unchanged
// unless a routine says otherwise.
#include <memory>
#include <string>

#include "foundation/picture.h"
#include "platform/core/variant.h"
#include "platform/db/dataset.h"
#include "platform/db/param.h"

namespace quelm::foundation {

// ---- Older twin ("Data_Base") ---------------------------------------------

// "<Todas>" for a code of 0 or less (no query); otherwise RAZAO_SOCIAL of
// QUELM_FIS.EMPRESA for the code, letters a to z upper-cased ("" when there
// is no such company).
std::string GetNomeEmpresa(double codigoEmpresa);

// The current company's logo (QUELM_FIS.EMPRESA.LOGOTIPO of
// QUELM.PKG_QUELM.GET_EMPRESA) as a new picture the caller owns; nullptr when
// there is none, it is not a picture (BMP, PNG, JPEG), or anything fails: never raises.
std::unique_ptr<Picture> GetLogotipoEmpresa();

// The database user of the session.
std::string GetUsuarioBanco();

// "SELECT column FROM table WHERE keyColumn = :1", plus the line
// "AND (filter)" when filter is not empty, with :1 bound to the text of
// keyValue; the first row's first column with the column's own type, or
// Null when no row comes back. column may be any select-list expression and
// table several tables with aliases.
Variant BuscaValor(const std::string& table, const std::string& column,
                   const std::string& keyColumn, const std::string& filter,
                   const Variant& keyValue);

// The same statement with :1 bound with keyValue's own type; for the first
// row, a new parameter list the caller owns: one input-output parameter per
// column, named and typed as the column, holding its value as text ("" for
// Null). nullptr when no row comes back.
std::unique_ptr<db::Params> BuscaValores(const std::string& table, const std::string& columns,
                                         const std::string& keyColumn,
                                         const std::string& filter, const Variant& keyValue);

// The column named column of QUELM.CONFIG_QUELM's first row; Null when the table has no
// row. A column that does not exist raises the database's error.
Variant GetConfig(const std::string& column);

// The session's current company (QUELM.PKG_QUELM.GET_EMPRESA) as an integer.
Variant GetEmpresa();

// The next value of the sequence (its name trimmed of blanks). A failure
// (a sequence that does not exist, no privilege, a lost session, any other)
// raises quelm::Exception "Sequence <name> não existe!" (the database's
// error nested in it), with one exception: a busy database. In the host's
// database a sequence's next value never waits for another session; here
// it is drawn by a write to the database file, which waits for another
// session's write up to the busy timeout and then fails with ORA-00054.
// That error is raised unchanged (EDatabaseError, code 54), so the user
// reads that the database is busy, as after any save it makes wait, and
// not that the sequence is missing. The newer twin does the same.
double GetSequencia(const std::string& sequence);

// The database server's date and time (SYSDATE).
TDateTime GetDataServidor();

// True when the dataset is open, has a current record, and one of its fields
// counts as changed: a large object whose content was modified; in edit
// state a field whose new value's text differs from its old value's; in
// insert state a field that is not Null.
bool RegistroAlterado(const db::Dataset* dataset);

// Clears selection chave of QUELM.CLAUSULA_IN.
void LimpaClausulaIn(int chave);

// Adds valor to selection chave of QUELM.CLAUSULA_IN: 16/32-bit integers,
// bytes, single, double and currency go to NUMERO, dates to DATA, texts to
// CARACTER, bound as the value's text (the module's formats). Any other kind
// (Empty, Null, Boolean, 64-bit and other integers, arrays, objects) raises
// quelm::Exception "Tipo de dado inválido!" before touching the database.
void InsereClausulaIn(int chave, const Variant& valor);

// The head company of a branch, the company itself for a company, 0 for a
// code found nowhere.
int GetEmpresaMatriz(double codigoEmpresa);

// ATIVA of QUELM_VEN.ENTIDADE for the entity: 1 active, 0 inactive or unknown.
int EntidadeAtiva(double idEntidade);

// ---- Newer twin (Global_Library->DBXConnection) ---------------------------

std::unique_ptr<Picture> GetLogotipoEmpresaXE();
std::string GetUsuarioBancoXE();
// As BuscaValor, with :1 bound with keyValue's own type; the value comes
// back as a text variant ("" for a Null column), Null when no row.
Variant BuscaValorXE(const std::string& table, const std::string& column,
                     const std::string& keyColumn, const std::string& filter,
                     const Variant& keyValue);
std::unique_ptr<db::Params> BuscaValoresXE(const std::string& table, const std::string& columns,
                                           const std::string& keyColumn,
                                           const std::string& filter, const Variant& keyValue);
Variant GetConfigXE(const std::string& column);
Variant GetEmpresaXE();
double GetSequenciaXE(const std::string& sequence);
TDateTime GetDataServidorXE();
bool RegistroAlteradoXE(const db::Dataset* dataset);
void LimpaClausulaInXE(int chave);
// As InsereClausulaIn, with the value bound with its own type.
void InsereClausulaInXE(int chave, const Variant& valor);

}  // namespace quelm::foundation
