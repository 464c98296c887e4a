#pragma once
// The texts of the order's papers: attachments, document models and
// attached documents.
namespace quelm::export_order {

inline constexpr const char* kNewAttachmentRowText = "Clique aqui para incluir um novo anexo";
inline constexpr const char* kAttachedDocumentDialogCaption = "Documentos Anexos";
inline constexpr const char* kAttachedFileRequired = "É necessário anexar um arquivo! Por favor verifique!";
inline constexpr const char* kAttachedFileNotFound = "O arquivo não foi encontrado!";
// Followed by the error's text.
inline constexpr const char* kAttachFailed = "Erro ao anexar o documento. Erro: ";
inline constexpr const char* kAllFilesFilter = "Todos os Arquivos (*.*)|*.*";
// The invoice documents form the print button opens.

}  // namespace quelm::export_order
