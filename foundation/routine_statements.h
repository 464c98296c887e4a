#pragma once
// The statements of the global database routines (global_routines.h), the
// same for both twins. The composed ones take program text (table, column,
// key-column, filter and sequence names), never what a user typed.
#include <string>

#include "platform/core/variant.h"

namespace quelm::foundation {

inline constexpr const char* kCompanyNameSql =
    "select RAZAO_SOCIAL NOME from QUELM_FIS.EMPRESA WHERE Codigo_Empresa=:empresa";
inline constexpr const char* kCompanyLogoSql =
    "SELECT LOGOTIPO FROM QUELM_FIS.EMPRESA\r\n"
    " WHERE CODIGO_EMPRESA = QUELM.PKG_QUELM.GET_EMPRESA";
inline constexpr const char* kDatabaseUserSql = "select user \"USER\" from dual";
inline constexpr const char* kCurrentCompanySql = "select QUELM.PKG_QUELM.Get_Empresa EMPRESA from dual";
inline constexpr const char* kServerDateSql = "SELECT SYSDATE \"Data\" FROM DUAL";
inline constexpr const char* kInClauseClearSql = "DELETE QUELM.CLAUSULA_IN WHERE CHAVE = :Chave";
// The head company of a branch (:codigo_empresa), else the company itself.
inline constexpr const char* kHeadCompanySql =
    "SELECT CODIGO_EMPRESA FROM (\r\n"
    "  SELECT F.CODIGO_EMPRESA FROM QUELM_FIS.FILIAL F\r\n"
    "   WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa\r\n"
    "  UNION ALL\r\n"
    "  SELECT E.CODIGO_EMPRESA FROM QUELM_FIS.EMPRESA E\r\n"
    "   WHERE E.CODIGO_EMPRESA = :codigo_empresa\r\n"
    ") WHERE ROWNUM = 1";
inline constexpr const char* kEntityActiveSql =
    " select ativa \r\n"
    "   from quelm_ven.entidade \r\n"
    "  where id_entidade = :id_entidade ";

// The column of the row of keyColumn = :1, within the filter when one is given.
std::string LookupSql(const std::string& table, const std::string& column, const std::string& keyColumn,
                      const std::string& filter);
// The column of QUELM.CONFIG_QUELM.
std::string ConfigSql(const std::string& column);
// The next value of the sequence (blanks around its name dropped), as SEQUENCIAL.
std::string NextValueSql(const std::string& sequence);
// The insert of a selection value (:CHAVE, :DADOS) into the column of
// QUELM.CLAUSULA_IN that holds a value of its kind; Exception "Tipo de dado
// inválido!" for a kind the table cannot hold.
std::string InClauseInsertSql(const Variant& valor);

}  // namespace quelm::foundation
