/*
 * Builds the SQL texts with which the invoice editor's contract grids look up exchange contracts
 * and write their movements. The write statements are assembled from two column lists, so a column
 * is added in one place, and the grids' update objects receive them. The lookups share a
 * company-group subquery, except those that search by bank alone or spell out the branches
 * themselves. Nothing is executed here: callers bind the named parameters, and CODIGO_EMPRESA may
 * occur several times in one text.
 */
#include "export_shipment/invoice_contract_statements.h"

namespace quelm::export_shipment {

namespace {

// The columns the grids' update objects insert, in order.
const char* const kInsertedColumns[] = {"ID_MOVIMENTO_CONTRATO_CAMBIO", "ID_CONTRATO_CAMBIO", "ID_INVOICE",
                                        "CODIGO_EMPRESA",               "DATA_MOVIMENTO",     "VALOR",
                                        "ADIANTAMENTO",                 "OBSERVACAO"};
// The columns a change writes.
const char* const kModifiedColumns[] = {"ID_CONTRATO_CAMBIO", "DATA_MOVIMENTO", "VALOR", "OBSERVACAO"};

}  // namespace

// Collects the company itself, the companies it is a branch of, and the other branches of those.
// If 10 has branches 11 and 12, then 11 gives 10, 11 and 12, with UNION dropping the repeated 11.
// Starting from 10 gives 10 alone, unless 10 is itself listed as a branch.
std::string CompanyGroupSql() {
    return "SELECT E.CODIGO_EMPRESA FROM QUELM_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
           "UNION\r\n"
           "SELECT H.CODIGO_EMPRESA FROM QUELM_FIS.FILIAL H WHERE H.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA\r\n"
           "UNION\r\n"
           "SELECT B.CODIGO_EMPRESA_FILIAL FROM QUELM_FIS.FILIAL H, QUELM_FIS.FILIAL B\r\n"
           " WHERE H.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA\r\n"
           "   AND B.CODIGO_EMPRESA = H.CODIGO_EMPRESA";
}

// The column name goes into the text as it is, so it must be a fixed name with its alias. The
// statement around it has to bind :CODIGO_EMPRESA.
std::string InCompanyGroup(const std::string& column) { return column + " IN (" + CompanyGroupSql() + ")"; }

std::string ContractMovementInsertSql() {
    std::string columns, values;
    // Names and parameters grow in the same loop, which keeps them paired: VALOR in the first list
    // meets :VALOR at the same position in the second.
    for (const char* column : kInsertedColumns) {
        columns += std::string(columns.empty() ? "" : ", ") + column;
        values += std::string(values.empty() ? ":" : ", :") + column;
    }
    return "INSERT INTO QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO /*PRG #7309*/\r\n(" + columns + ")\r\nVALUES\r\n(" +
           values + ")";
}

// Invoice, company and ADIANTAMENTO are not written, so they keep the values of the insert. The
// row is found by the key's old value, bound as :OLD_ plus the column name.
std::string ContractMovementModifySql() {
    std::string sets;
    for (const char* column : kModifiedColumns) {
        if (!sets.empty()) sets += ",\r\n";
        sets += std::string("       ") + column + " = :" + column;
    }
    return "UPDATE QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO /*PRG #7309*/\r\n   SET\r\n" + sets +
           "\r\n WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO";
}

std::string ContractMovementDeleteSql() {
    return "DELETE FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO /*PRG #7309*/\r\n"
           " WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO";
}

std::string ContractBankSearchSql() {
    return "SELECT /*PRG# 7309*/ B.CODIGO_BANCO \"Código\", B.NOME \"Nome\"\r\n"
           "  FROM QUELM_FIN.BANCO B";
}

// The number is the first column and is what contractButtonClick() puts on the row. An operation
// code other than the three listed shows as empty.
std::string GroupContractSearchSql() {
    return "SELECT /*PRG# 7309*/ C.NUMERO_CONTRATO \"Número\",\r\n"
           "       DECODE(C.OPERACAO, 'P', 'Pronto', 'C', 'ACC', 'E', 'ACE') \"Operação\"\r\n"
           "  FROM QUELM_FIN.CONTRATO_CAMBIO C\r\n"
           " WHERE " + InCompanyGroup("C.CODIGO_EMPRESA") + "\r\n"
           "   AND C.CODIGO_BANCO = :CODIGO_BANCO";
}

std::string GroupContractSql() {
    return "SELECT /*PRG# 7309*/ C.ID_CONTRATO_CAMBIO, C.VALOR_CAMBIO\r\n"
           "  FROM QUELM_FIN.CONTRATO_CAMBIO C\r\n"
           " WHERE C.CODIGO_BANCO = :CODIGO_BANCO\r\n"
           "   AND C.NUMERO_CONTRATO = :NUMERO_CONTRATO\r\n"
           "   AND " + InCompanyGroup("C.CODIGO_EMPRESA");
}

// There is no company test here: the number has just been picked from GroupContractSearchSql(),
// which already limits it to the group.
std::string BankContractSql() {
    return "SELECT /*PRG# 7309*/ C.VALOR_CAMBIO, B.NOME\r\n"
           "  FROM QUELM_FIN.CONTRATO_CAMBIO C, QUELM_FIN.BANCO B\r\n"
           " WHERE C.CODIGO_BANCO = B.CODIGO_BANCO\r\n"
           "   AND C.NUMERO_CONTRATO = :NUMERO_CONTRATO\r\n"
           "   AND C.CODIGO_BANCO = :CODIGO_BANCO";
}

// The outer join (+) keeps a contract whose bank has no BANCO row, with a null name. The companies
// are the given one and the branches sharing its parent; in the example of 10, 11 and 12, starting
// from 11 gives 11 and 12.
std::string BranchContractSql() {
    return "SELECT /*PRG# 7309*/ C.VALOR_CAMBIO, B.NOME\r\n"
           "  FROM QUELM_FIN.CONTRATO_CAMBIO C, QUELM_FIN.BANCO B\r\n"
           " WHERE C.CODIGO_BANCO = B.CODIGO_BANCO (+)\r\n"
           "   AND C.NUMERO_CONTRATO = :NUMERO_CONTRATO\r\n"
           "   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
           "        OR C.CODIGO_EMPRESA IN (SELECT B2.CODIGO_EMPRESA_FILIAL\r\n"
           "                                  FROM QUELM_FIS.FILIAL H, QUELM_FIS.FILIAL B2\r\n"
           "                                 WHERE H.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA\r\n"
           "                                   AND B2.CODIGO_EMPRESA = H.CODIGO_EMPRESA))";
}

}  // namespace quelm::export_shipment
