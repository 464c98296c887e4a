#pragma once
// The statements of the order's papers: its picture attachments
// (Q_Anexos), the document models chosen for it (Q_OrdemVendaDocumento)
// and its attached documents (qryDocsAnexos), with the reads and writes of
// their rules. Every value is a bound parameter.
#include <string>

namespace quelm::export_order {

// Every column of the order's attachments (:ID_ORDEM_VENDA).
std::string AttachmentListSql();
// One attachment again, every column (:ID_ORDEM_VENDA_ANEXO).
std::string AttachmentReadSql();
// Writes an attachment's content (:ARQUIVO, :ID_ORDEM_VENDA_ANEXO).
std::string AttachmentFileWriteSql();

// The order's document models (:ID_ORDEM_VENDA), each with its MODELO and
// TIPO ("Relatório" / "Documento"), ordered by key.
std::string OrderDocumentListSql();
// The model search: the models of the folders of the document groups the
// database user belongs to, not yet chosen for the order (:ID_ORDEM_VENDA).
// Columns "Código", "Modelo", "Tipo".
std::string DocumentModelSearchSql();
// A model's DESCRICAO and TIPO (:ID_MODELO_DOCUMENTO).
std::string DocumentModelSql();

// Every column of the order's attached documents (:ID_ORDEM_VENDA), ordered by key.
std::string AttachedDocumentListSql();
// Writes an attached document's content (:ANEXO, :ID_ORDEM_VENDA,
// :ID_ORDEM_VENDA_DOCUMENTO_ANEXO).
std::string AttachedDocumentFileWriteSql();

}  // namespace quelm::export_order
