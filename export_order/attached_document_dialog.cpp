// TF_OrdemVendaExportacaoDetalheDocsAnexos: the attached-document dialog's
// controls, the file it attaches and the write of that file's content.
#include "export_order/attached_document_dialog.h"

#include <filesystem>
#include <string>

#include "export_order/order_detail_form.h"
#include "export_order/order_document_statements.h"
#include "export_order/order_document_texts.h"
#include "platform/core/exceptions.h"
#include "platform/db/file_bytes.h"
#include "platform/ui/form_declaration.h"
#include "platform/ui/label.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order {

namespace {

using ui::kind;

// Returns true only so that the constructor can run it as the initializer of declared_. Members
// initialize in the order the class declares them, and declared_ stands before the control
// references, so the controls exist by the time find looks them up. Moving declared_ below those
// references would make find run too early.
bool DeclareAttachedDocumentDialog(TF_OrdemVendaExportacaoDetalheDocsAnexos& form,
                                   TF_OrdemVendaExportacaoDetalhe& detail) {
    ui::declareControls(form, {
                                  {kind<ui::Label>(), "lblNomeArquivo", "", {{"Caption", "Nome Arquivo"}}},
                                  {kind<ui::DBEdit>(), "dbeNomeArquivo", "", {{"ReadOnly", "True"}}},
                                  {kind<ui::Label>(), "lblObservacao", "", {{"Caption", "Observação"}}},
                                  {kind<ui::DBMemo>(), "dbmObservacao", "", {{"MaxLength", "500"}}},
                                  {kind<ui::SpeedButton>(), "btnAnexarDocumento", "",
                                   {{"Caption", "Anexar Documento"}}},
                              });
    // Both controls show the current row of the detail form's dsDocsAnexos, so the dialog holds no
    // copy of the document, and detail must outlive this form.
    auto& name = form.find<ui::DBEdit>("dbeNomeArquivo");
    name.setDataSource(&detail.dsDocsAnexos);
    name.setDataField("NOME_ARQUIVO");
    auto& observation = form.find<ui::DBMemo>("dbmObservacao");
    observation.setDataSource(&detail.dsDocsAnexos);
    observation.setDataField("OBSERVACAO");
    form.make<foundation::TOpenDialog>("OpenDialog1").Filter = kAllFilesFilter;
    form.setActiveControl(&observation);
    return true;
}

}  // namespace

TF_OrdemVendaExportacaoDetalheDocsAnexos::TF_OrdemVendaExportacaoDetalheDocsAnexos(
    Component* owner, TF_OrdemVendaExportacaoDetalhe& detail)
    : foundation::TF_DetailGrid5(owner, "F_OrdemVendaExportacaoDetalheDocsAnexos"),
      detail_(detail),
      declared_(DeclareAttachedDocumentDialog(*this, detail)),
      dbeNomeArquivo(find<ui::DBEdit>("dbeNomeArquivo")),
      dbmObservacao(find<ui::DBMemo>("dbmObservacao")),
      btnAnexarDocumento(find<ui::SpeedButton>("btnAnexarDocumento")),
      OpenDialog1(find<foundation::TOpenDialog>("OpenDialog1")) {
    setCaption(kAttachedDocumentDialogCaption);
    btnAnexarDocumento.onClick = [this](Component* sender) { btnAnexarDocumentoClick(sender); };
}

void TF_OrdemVendaExportacaoDetalheDocsAnexos::FormShow(Component* Sender) {
    foundation::TF_DetailGrid5::FormShow(Sender);
    // Evaluated after the base show, at each showing. Without a MainTable, or with an existing
    // document in edit, the button stays disabled.
    btnAnexarDocumento.setEnabled(MainTable && MainTable->state() == db::DatasetState::Insert);
}

void TF_OrdemVendaExportacaoDetalheDocsAnexos::btnAnexarDocumentoClick(Component*) {
    db::Query& document = detail_.qryDocsAnexos;
    if (!OpenDialog1.Execute()) return;
    // A cancelled choice has already returned above, with the document untouched.
    const std::filesystem::path chosen(OpenDialog1.FileName);
    std::error_code error;
    // The overload with an error code does not throw: a path that cannot be examined gives false
    // and gets the same message as a missing file or a folder.
    if (!std::filesystem::is_regular_file(chosen, error)) {
        ui::messageDlg(kAttachedFileNotFound, ui::MessageKind::Error);
        Abort();
    }
    // Read before anything is saved: a file that cannot be read changes nothing.
    const std::string content = db::readFileBytes(chosen.string());
    // What the user typed in the focused control is saved with the file's name.
    ExecutaOnExit();
    if (!document.isEditing()) document.edit();
    document.fieldByName("NOME_ARQUIVO").setAsString(chosen.filename().string());
    // The order matters: the name is set before the save, and the keys used by the content write
    // are read only after it, from the stored row. Altera then returns the document to edit so
    // that the observation can still be changed.
    Grava();
    Altera();
    btnAnexarDocumento.setEnabled(false);
    try {
        // The content goes through a query of its own, so the record editor's dataset never
        // carries the file's bytes.
        db::Query write;
        write.setDatabaseName("Data_Base");
        write.sql().setText(AttachedDocumentFileWriteSql());
        write.paramByName("ANEXO").setAsBlob(content);
        write.paramByName("ID_ORDEM_VENDA").setValue(document.fieldByName("ID_ORDEM_VENDA").value());
        write.paramByName("ID_ORDEM_VENDA_DOCUMENTO_ANEXO")
            .setValue(document.fieldByName("ID_ORDEM_VENDA_DOCUMENTO_ANEXO").value());
        write.execSql();
    } catch (const EAbort&) {
        // An abort is silent by convention. It has to be caught ahead of the general handler,
        // which would otherwise report it as a failed attachment.
        throw;
    } catch (const std::exception& e) {
        ui::messageDlg(std::string(kAttachFailed) + e.what(), ui::MessageKind::Error);
    }
}

}  // namespace quelm::export_order
