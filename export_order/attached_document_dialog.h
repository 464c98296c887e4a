#pragma once
// TF_OrdemVendaExportacaoDetalheDocsAnexos ("Documentos Anexos"): the record
// editor of one attached document of the export order, over the detail
// form's qryDocsAnexos, opened by the page's commands with NovoRegistro (a
// new document) or AlteraRegistro (the current one). The file of a document
// is chosen once, on a new document ("Anexar Documento"); afterwards only
// its observation changes.
//
// Its save is the record editor's; a document cannot be saved without a
// file name ("É necessário anexar um arquivo! Por favor verifique!").
#include "foundation/forms/detail_grid5.h"
#include "foundation/print/open_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/db_edit.h"

namespace quelm::export_order {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDetalheDocsAnexos : public foundation::TF_DetailGrid5 {
private:
    TF_OrdemVendaExportacaoDetalhe& detail_;
    bool declared_;

public:
    TF_OrdemVendaExportacaoDetalheDocsAnexos(Component* owner, TF_OrdemVendaExportacaoDetalhe& detail);

    ui::DBEdit& dbeNomeArquivo;            // NOME_ARQUIVO ("Nome Arquivo"), read-only
    ui::DBMemo& dbmObservacao;             // OBSERVACAO ("Observação")
    ui::SpeedButton& btnAnexarDocumento;   // "Anexar Documento"
    foundation::TOpenDialog& OpenDialog1;  // over "Todos os Arquivos (*.*)|*.*"

    // The base show; "Anexar Documento" enabled only for a new document.
    void FormShow(Component* Sender) override;
    // "Anexar Documento": a file chosen over all files; a missing one gives
    // "O arquivo não foi encontrado!" (error, silent abort). Otherwise its
    // name without folder becomes NOME_ARQUIVO, the document is saved and
    // put back into edit, and the file's content is written with its own
    // statement; when that write fails, "Erro ao anexar o documento. Erro: "
    // and the error's text are shown and the document stays saved without
    // content. Once a file is attached the button is disabled: the stored
    // file of a saved document never changes.
    virtual void btnAnexarDocumentoClick(Component* Sender);
};

}  // namespace quelm::export_order
