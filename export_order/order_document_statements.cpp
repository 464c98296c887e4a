/*
 * Builds the SQL text for an order's papers, each function returning one complete statement for
 * the caller to run. The lists come back sorted by their own key, and file contents are written by
 * separate UPDATE statements that set one column of the row with the given key. A caller must bind
 * the parameter names exactly as they stand in the text.
 */
#include "export_order/order_document_statements.h"

namespace quelm::export_order {

std::string AttachmentListSql() {
    return "SELECT /*PROG# 7313*/ A.*\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA_ANEXO A\r\n"
           " WHERE A.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           " ORDER BY A.ID_ORDEM_VENDA_ANEXO";
}

std::string AttachmentReadSql() {
    return "SELECT /*PROG# 7313*/ A.*\r\n"
           "FROM QUELM_VEN.ORDEM_VENDA_ANEXO A\r\n"
           "WHERE A.ID_ORDEM_VENDA_ANEXO = :ID_ORDEM_VENDA_ANEXO";
}

std::string AttachmentFileWriteSql() {
    // No row is changed when the key is not found, so the attachment's row has to be stored before
    // this runs.
    return "UPDATE QUELM_VEN.ORDEM_VENDA_ANEXO \r\n"
           "SET ARQUIVO = :ARQUIVO\r\n"
           "WHERE ID_ORDEM_VENDA_ANEXO = :ID_ORDEM_VENDA_ANEXO";
}

// The (+) makes the join outer: a row whose ID_MODELO_DOCUMENTO matches no model still comes back,
// with MODELO and TIPO null. TIPO is also null for a type other than 'R' or 'D', as the DECODE has
// no default.
std::string OrderDocumentListSql() {
    // A key typed by hand is kept even when no model has it.
    return "SELECT /*PROG# 7313*/ D.ID_ORDEM_VENDA_DOCUMENTO, D.ID_ORDEM_VENDA, D.ID_MODELO_DOCUMENTO,\r\n"
           "       M.DESCRICAO MODELO,\r\n"
           "       DECODE(M.TIPO, 'R', 'Relatório', 'D', 'Documento') TIPO\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA_DOCUMENTO D, QUELM.MODELO_DOCUMENTO M\r\n"
           " WHERE M.ID_MODELO_DOCUMENTO(+) = D.ID_MODELO_DOCUMENTO\r\n"
           "   AND D.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           " ORDER BY D.ID_ORDEM_VENDA_DOCUMENTO";
}

// EXISTS only tests the user's membership, so several matching rows in the group do not repeat a
// model. With models 1, 2 and 3 allowed and 2 already on the order, the search offers 1 and 3.
std::string DocumentModelSearchSql() {
    return "SELECT /*PRG# 7313*/ M.ID_MODELO_DOCUMENTO \"Código\", M.DESCRICAO \"Modelo\", "
           "DECODE(M.TIPO, 'R', 'Relatório', 'D', 'Documento') \"Tipo\"   "
           "FROM QUELM.MODELO_DOCUMENTO M, QUELM.GRUPO_DOCUMENTO_PASTA P      "
           "WHERE M.ID_GRUPO_DOCUMENTO_PASTA = P.ID_GRUPO_DOCUMENTO_PASTA        "
           "AND EXISTS (SELECT 1 FROM QUELM.GRUPO_DOCUMENTO_USUARIO U                       "
           "WHERE U.ID_GRUPO_DOCUMENTO = P.ID_GRUPO_DOCUMENTO                    "
           "AND U.USUARIO = TRIM(USER))     "
           "AND NOT EXISTS (SELECT 1 FROM QUELM_VEN.ORDEM_VENDA_DOCUMENTO O "
           "WHERE O.ID_MODELO_DOCUMENTO = M.ID_MODELO_DOCUMENTO AND O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA)";
}

std::string DocumentModelSql() {
    return "SELECT /*PROG# 7313*/ M.DESCRICAO, M.TIPO\r\n"
           "  FROM QUELM.MODELO_DOCUMENTO M\r\n"
           " WHERE M.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO";
}

std::string AttachedDocumentListSql() {
    return "SELECT /*PROG# 7313*/ A.*\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO A\r\n"
           " WHERE A.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           " ORDER BY A.ID_ORDEM_VENDA_DOCUMENTO_ANEXO";
}

std::string AttachedDocumentFileWriteSql() {
    // The order's key narrows the update too, so the key of another order's document changes
    // nothing.
    return "UPDATE QUELM_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO SET ANEXO = :ANEXO\r\n"
           " WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           "   AND ID_ORDEM_VENDA_DOCUMENTO_ANEXO = :ID_ORDEM_VENDA_DOCUMENTO_ANEXO";
}

}  // namespace quelm::export_order
