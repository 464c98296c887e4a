// TF_OrdemVendaExportacaoDetalhe, the order's papers: the picture
// attachments of the items page (Q_Anexos), the document models of
// "Documentos" (Q_OrdemVendaDocumento) and the attached documents of
// "Documentos Anexos" (qryDocsAnexos), with AbreAnexo and the print button
// of the document models.
#include <filesystem>
#include <memory>
#include <string>

#include "export_order/attached_document_dialog.h"
#include "export_order/data_base_query.h"
#include "export_order/order_detail_form.h"
#include "export_order/order_document_statements.h"
#include "export_order/order_document_texts.h"
#include "export_order/order_item_texts.h"
#include "export_order/order_search.h"
#include "export_order/picture_file.h"
#include "foundation/form_creators.h"
#include "foundation/global_routines.h"
#include "foundation/print/open_dialog.h"
#include "foundation/stored_file.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/db/file_bytes.h"
#include "platform/ui/keys.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_service.h"
#include "foundation/registered_form_classes.h"

namespace quelm::export_order {

namespace {

// "Relatório" for a report model ("R"), "Documento" otherwise.
std::string ModelTypeText(const std::string& type) { return type == "R" ? "Relatório" : "Documento"; }

// A closed list counts as one without rows. Active is tested first, so isEmpty is asked only of an
// open dataset.
bool HasRows(const db::Query& rows) { return rows.active() && !rows.isEmpty(); }

}  // namespace

// ---- handlers --------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::bindDocumentHandlers() {
    // A new row's key from its sequence, and the order shown.
    auto newRow = [this](const char* key, const char* sequence) {
        // The returned handler outlives this method. It holds key and sequence as bare pointers,
        // which is sound because the callers below pass string literals; a pointer into a
        // temporary string would dangle.
        return [this, key, sequence](db::Dataset& DataSet) {
            // The key is set when the row is started, not when it is posted, so loadAttachmentFile
            // can rely on it for its UPDATE.
            DataSet.fieldByName(key).setValue(Variant(foundation::GetSequencia(sequence)));
            DataSet.fieldByName("ID_ORDEM_VENDA").setValue(orderField("ID_ORDEM_VENDA").value());
        };
    };
    // Attachments.
    Q_Anexos.beforeInsert = [this](db::Dataset&) {
        // The three flags stand for insert, edit and delete in that order, as the handlers below
        // show. The check runs before the new row is started.
        checkGridRight(true, false, false);
        // The attachment needs the order's row in the database first.
        if (orderEditing()) {
            // Both calls run only while the order itself is being edited. Grava has to come first,
            // as it is what stores the order's row the attachment refers to.
            Grava();
            Altera();
        }
    };
    Q_Anexos.onNewRecord = newRow("ID_ORDEM_VENDA_ANEXO", "QUELM_VEN.SQ_ORDEM_VENDA_ANEXO");
    // Models.
    Q_OrdemVendaDocumento.beforeInsert = [this](db::Dataset&) { checkGridRight(true, false, false); };
    Q_OrdemVendaDocumento.onNewRecord = newRow("ID_ORDEM_VENDA_DOCUMENTO", "QUELM_VEN.SQ_ORDEM_VENDA_DOCUMENTO");
    // The two lists share these handlers because their rows are written as soon as they are posted
    // or deleted. qryDocsAnexos stays out, since its dialog saves it.
    for (db::Query* rows : {&Q_Anexos, &Q_OrdemVendaDocumento}) {
        rows->beforeEdit = [this](db::Dataset&) { checkGridRight(false, true, false); };
        rows->beforeDelete = [this](db::Dataset&) { checkGridRight(false, false, true); };
        // One handler serves both lists and both events. Comparing addresses tells which dataset
        // raised it, and only a change in the models can alter whether there is something to
        // print.
        auto written = [this](db::Dataset& DataSet) {
            writeChildRow(DataSet);
            if (&DataSet == &Q_OrdemVendaDocumento) enablePrintDocument();
        };
        rows->afterPost = written;
        rows->afterDelete = written;
    }
    // Attached documents (saved by their dialog).
    qryDocsAnexos.onNewRecord = newRow("ID_ORDEM_VENDA_DOCUMENTO_ANEXO", "QUELM_VEN.SQ_ORDEM_VENDA_DOCUMENTO_ANEXO");
    // The name is trimmed first, so one made only of spaces is refused like an empty one. Abort
    // leaves the handler by an exception, which keeps the row from being posted.
    qryDocsAnexos.beforePost = [](db::Dataset& DataSet) {
        if (Trim(DataSet.fieldByName("NOME_ARQUIVO").asString()).empty()) {
            ui::messageDlg(kAttachedFileRequired, ui::MessageKind::Error);
            Abort();
        }
    };

    SpeedButton5.onClick = [this](Component* sender) { SpeedButton5Click(sender); };
    SpeedButton6.onClick = [this](Component* sender) { SpeedButton6Click(sender); };
    SpeedButton7.onClick = [this](Component* sender) { SpeedButton7Click(sender); };
    // The column's name is its view's name followed by its field's, as DeclareOrderDocuments
    // builds it. The result is used without a null test, so the layout must be declared before the
    // handlers are bound.
    DTVAnexos.findColumn("DTVAnexosNOME_ARQUIVO")->onButtonClick = [this](Component*, int) { loadAttachmentFile(); };

    ui::GridColumn& model = *DTVDocumento.findColumn("DTVDocumentoID_MODELO_DOCUMENTO");
    model.onButtonClick = [this](Component*, int) { searchDocumentModel(); };
    // The error text and the flag are left unnamed and untouched, so this handler does not itself
    // reject a typed key. It only fills in the row from it.
    model.onValidate = [this](Component*, std::string& display, std::string&, bool&) {
        validateDocumentModel(display);
    };
    DTVDocumento.onKeyDown = [this](Component*, ui::Key& key, ui::ShiftState) {
        // F3 anywhere in this grid opens the same search as the button in the key's cell.
        if (key == ui::keys::F3) searchDocumentModel();
    };
    B_AdicionaDocumento.onClick = [this](Component* sender) { B_AdicionaDocumentoClick(sender); };
    B_ExcluiDocumento.onClick = [this](Component* sender) { B_ExcluiDocumentoClick(sender); };
    B_ImprimeDocumento.onClick = [this](Component* sender) { B_ImprimeDocumentoClick(sender); };
    // The menu entries are found by the names DeclareOrderDocuments gave them, and they run the
    // same methods as the buttons.
    find<ui::MenuItem>("mnuAdicionaDocumento").onClick = [this](Component* sender) {
        B_AdicionaDocumentoClick(sender);
    };
    find<ui::MenuItem>("mnuExcluiDocumento").onClick = [this](Component* sender) { B_ExcluiDocumentoClick(sender); };
    // The entry prints as the button does, while the button may.
    find<ui::MenuItem>("mnuImprimeDocumento").onClick = [this](Component*) {
        if (B_ImprimeDocumento.enabled()) B_ImprimeDocumento.click();
    };

    btnAdicionarDoc.onClick = [this](Component* sender) { btnAdicionarDocClick(sender); };
    btnAlterarDoc.onClick = [this](Component* sender) { btnAlterarDocClick(sender); };
    btnExcluirDoc.onClick = [this](Component* sender) { btnExcluirDocClick(sender); };
    // A double click goes through the button's own method, which tests btnAlterarDoc.enabled().
    // Disabling the button therefore stops the double click as well.
    grdDocsAnexosDBTableView1.onDblClick = [this](Component* sender) { btnAlterarDocClick(sender); };
    grdDocsAnexosDBTableView1.onCellClick = [this](Component* sender, ui::GridColumn& column) {
        grdDocsAnexosDBTableView1CellClick(sender, column);
    };
}

// The handlers hold a pointer to this form. Clearing them keeps a later change in the datasets
// from calling back into it. The whole set of events is cleared on each dataset, bound or not, so
// the list need not follow bindDocumentHandlers.
void TF_OrdemVendaExportacaoDetalhe::unbindDocumentHandlers() {
    for (db::Query* rows : {&Q_Anexos, &Q_OrdemVendaDocumento, &qryDocsAnexos})
        for (Event<db::Dataset&>* event : {&rows->beforeInsert, &rows->onNewRecord, &rows->beforeEdit,
                                           &rows->beforeDelete, &rows->beforePost, &rows->afterPost,
                                           &rows->afterDelete})
            *event = nullptr;
}

// ---- the lists ---------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::CarregaAnexos() {
    // Without an open order there is no key to bind, so the list is left as it was. The other two
    // loaders keep the same rule.
    if (!MainTable || !MainTable->active()) return;
    reopen(Q_Anexos, {{"ID_ORDEM_VENDA", orderField("ID_ORDEM_VENDA").value()}});
}

void TF_OrdemVendaExportacaoDetalhe::CarregaDocumentos() {
    if (!MainTable || !MainTable->active()) return;
    reopen(Q_OrdemVendaDocumento, {{"ID_ORDEM_VENDA", orderField("ID_ORDEM_VENDA").value()}});
    // The reload may have changed an empty list into a filled one or the reverse, so the button is
    // set again.
    enablePrintDocument();
}

void TF_OrdemVendaExportacaoDetalhe::CarregaDocsAnexos() {
    if (!MainTable || !MainTable->active()) return;
    reopen(qryDocsAnexos, {{"ID_ORDEM_VENDA", orderField("ID_ORDEM_VENDA").value()}});
}

// The print button is enabled only while the order has at least one document model.
// CarregaDocumentos and the handlers after a post or a delete call this to keep the two in step.
void TF_OrdemVendaExportacaoDetalhe::enablePrintDocument() {
    B_ImprimeDocumento.setEnabled(HasRows(Q_OrdemVendaDocumento));
}

// ---- attachments ---------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::SpeedButton6Click(Component*) {
    // The list may not have been loaded yet, and a row can only be inserted in an open dataset.
    // The insert then fires beforeInsert, which checks the right and may save the order, and
    // onNewRecord, which sets the keys.
    if (!Q_Anexos.active()) CarregaAnexos();
    if (cxGrdAnexos.canFocus()) cxGrdAnexos.setFocus();
    Q_Anexos.insert();
}

// Stores a picked picture in two steps: the file's name goes into the current row and is posted,
// then the content follows in an UPDATE of its own. Cancelling the dialog changes nothing, and a
// file of another type only brings a message before the row is opened for editing.
void TF_OrdemVendaExportacaoDetalhe::loadAttachmentFile() {
    if (!Q_Anexos.active()) return;
    foundation::TOpenDialog dialog;
    dialog.Filter = kPictureFileFilter;
    if (!dialog.Execute()) return;
    const std::filesystem::path chosen(dialog.FileName);
    if (IsPictureFile(chosen.string())) {
        // The file is read before the row is touched, so a read that throws leaves the row as it
        // was.
        const std::string content = db::readFileBytes(chosen.string());
        if (!Q_Anexos.isEditing()) Q_Anexos.edit();
        // Only the name is kept, without the folder: "C:/fotos/lote.jpg" is stored as "lote.jpg".
        Q_Anexos.fieldByName("NOME_ARQUIVO").setAsString(chosen.filename().string());
        // Posting runs the afterPost handler, and with it writeChildRow, before the UPDATE below.
        // That UPDATE finds its row by key, so the order of the two must not be swapped.
        Q_Anexos.post();
        db::Query write;
        write.setDatabaseName("Data_Base");
        write.sql().setText(AttachmentFileWriteSql());
        write.paramByName("ARQUIVO").setAsBlob(content);
        write.paramByName("ID_ORDEM_VENDA_ANEXO").setValue(Q_Anexos.fieldByName("ID_ORDEM_VENDA_ANEXO").value());
        write.execSql();
    } else {
        ui::messageDlg(kInvalidFileType, ui::MessageKind::Error);
    }
    // The row stays open for its description, where the user may change it.
    if (!Q_Anexos.isEditing() && !Q_Anexos.isEmpty() && !NO_Update) Q_Anexos.edit();
}

void TF_OrdemVendaExportacaoDetalhe::SpeedButton5Click(Component*) {
    if (!HasRows(Q_Anexos)) return;
    // The content was written by a separate UPDATE, past Q_Anexos, so the row in the grid need not
    // hold it. Reading the row again by key gets what is stored; if it has gone meanwhile, nothing
    // is opened.
    auto stored =
        OpenQuery(AttachmentReadSql(), {{"ID_ORDEM_VENDA_ANEXO", Q_Anexos.fieldByName("ID_ORDEM_VENDA_ANEXO").value()}});
    if (stored->isEmpty()) return;
    foundation::OpenStoredFile(TempQuelm, stored->fieldByName("NOME_ARQUIVO").asString(),
                               stored->fieldByName("ARQUIVO").asBytes());
}

void TF_OrdemVendaExportacaoDetalhe::SpeedButton7Click(Component*) {
    if (!HasRows(Q_Anexos)) return;
    if (ui::messageDlg(kDeleteItemQuestion, ui::MessageKind::Confirmation, ui::buttons::YesNo) != ui::ModalResult::Yes)
        return;
    // The beforeDelete handler checks the right to delete, and afterDelete writes the change.
    Q_Anexos.deleteRecord();
}

// ---- document models -------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::B_AdicionaDocumentoClick(Component*) {
    if (!Q_OrdemVendaDocumento.active()) CarregaDocumentos();
    if (cxGrdDocumento.canFocus()) cxGrdDocumento.setFocus();
    Q_OrdemVendaDocumento.insert();
}

void TF_OrdemVendaExportacaoDetalhe::B_ExcluiDocumentoClick(Component*) {
    if (!HasRows(Q_OrdemVendaDocumento)) return;
    if (ui::messageDlg(kDeleteItemQuestion, ui::MessageKind::Confirmation, ui::buttons::YesNo) != ui::ModalResult::Yes)
        return;
    // The afterDelete handler also sets the print button again, which turns it off when the last
    // model goes.
    Q_OrdemVendaDocumento.deleteRecord();
}

void TF_OrdemVendaExportacaoDetalhe::searchDocumentModel() {
    if (!Q_OrdemVendaDocumento.active()) return;
    const Variant code =
        SearchOrder(DocumentModelSearchSql(), {{"ID_ORDEM_VENDA", orderField("ID_ORDEM_VENDA").value()}});
    // No code means nothing was chosen, so the row is left alone and no edit is started.
    if (code.isNullOrEmpty()) return;
    auto model = OpenQuery(DocumentModelSql(), {{"ID_MODELO_DOCUMENTO", code}});
    // A row already being typed is filled where it stands. Otherwise an empty list gets a new row,
    // and a filled one has its current row changed to the chosen model.
    if (!Q_OrdemVendaDocumento.isEditing()) {
        if (Q_OrdemVendaDocumento.isEmpty())
            Q_OrdemVendaDocumento.append();
        else
            Q_OrdemVendaDocumento.edit();
    }
    Q_OrdemVendaDocumento.fieldByName("ID_MODELO_DOCUMENTO").setValue(code);
    // MODELO and TIPO come from the joined model table in the list's query, so they are filled
    // here for the grid to show before the list is read again. The row is not posted here.
    Q_OrdemVendaDocumento.fieldByName("MODELO").setValue(model->fieldByName("DESCRICAO").value());
    Q_OrdemVendaDocumento.fieldByName("TIPO").setAsString(ModelTypeText(model->fieldByName("TIPO").asString()));
}

void TF_OrdemVendaExportacaoDetalhe::validateDocumentModel(const std::string& typed) {
    // Typing in the cell starts the row's edit, as it does in the grid.
    if (!Q_OrdemVendaDocumento.isEditing()) Q_OrdemVendaDocumento.edit();
    db::Field& key = Q_OrdemVendaDocumento.fieldByName("ID_MODELO_DOCUMENTO");
    // The typed text goes through the field first, and the query is then given the field's value
    // instead of the raw text.
    key.setAsString(typed);
    auto model = OpenQuery(DocumentModelSql(), {{"ID_MODELO_DOCUMENTO", key.value()}});
    Q_OrdemVendaDocumento.fieldByName("MODELO").setValue(model->fieldByName("DESCRICAO").value());
    // An unknown key must clear the type explicitly: ModelTypeText turns anything but "R" into
    // "Documento", an empty type included, and would show a type for a model that does not exist.
    if (model->isEmpty())
        Q_OrdemVendaDocumento.fieldByName("TIPO").clear();
    else
        Q_OrdemVendaDocumento.fieldByName("TIPO").setAsString(ModelTypeText(model->fieldByName("TIPO").asString()));
}

void TF_OrdemVendaExportacaoDetalhe::B_ImprimeDocumentoClick(Component*) {
    ui::FormPtr<ui::Form> created = foundation::CreateRegisteredForm(foundation::kInvoiceDocumentsFormClass);
    // Owned by this form while it is shown, freed afterwards whatever happens.
    Component& owned = adopt(std::unique_ptr<Component>(created.release()));
    // The destructor runs on a normal return and also when showModal throws, so the form is freed
    // either way.
    struct Release {
        Component& owner;
        Component& form;
        ~Release() { owner.free(form); }
    } release{*this, owned};
    // The cast back is valid because the component was created as a ui::Form just above; adopt
    // only returns it under its base type.
    static_cast<ui::Form&>(owned).showModal();
}

// ---- attached documents ------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::btnAdicionarDocClick(Component*) {
    if (!btnAdicionarDoc.enabled() || !F_OrdemVendaExportacaoDetalheDocsAnexos) return;
    if (!qryDocsAnexos.active()) CarregaDocsAnexos();
    // The dialog works on the list itself, so the list must be open before the call. It is read
    // again afterwards, whether the user saved or cancelled.
    F_OrdemVendaExportacaoDetalheDocsAnexos->NovoRegistro(qryDocsAnexos);
    CarregaDocsAnexos();
}

void TF_OrdemVendaExportacaoDetalhe::btnAlterarDocClick(Component*) {
    if (!btnAlterarDoc.enabled() || !F_OrdemVendaExportacaoDetalheDocsAnexos || !HasRows(qryDocsAnexos)) return;
    // Reopening shows the row the user chose again.
    const Variant chosen = qryDocsAnexos.fieldByName("ID_ORDEM_VENDA_DOCUMENTO_ANEXO").value();
    // The key was copied before this call because the dialog and the reload can both move the
    // current row; locate then searches for that copy.
    F_OrdemVendaExportacaoDetalheDocsAnexos->AlteraRegistro(qryDocsAnexos);
    CarregaDocsAnexos();
    qryDocsAnexos.locate("ID_ORDEM_VENDA_DOCUMENTO_ANEXO", chosen);
}

void TF_OrdemVendaExportacaoDetalhe::btnExcluirDocClick(Component*) {
    if (!btnExcluirDoc.enabled() || !F_OrdemVendaExportacaoDetalheDocsAnexos || !HasRows(qryDocsAnexos)) return;
    // Unlike adding and changing, deleting does not read the list again, so the grid shows what
    // ExcluiRegistro leaves in qryDocsAnexos.
    F_OrdemVendaExportacaoDetalheDocsAnexos->ExcluiRegistro(qryDocsAnexos, true);
}

void TF_OrdemVendaExportacaoDetalhe::grdDocsAnexosDBTableView1CellClick(Component*, ui::GridColumn& Column) {
    // Only a click on the file's name opens the document; one on the remarks column does nothing.
    if (Column.fieldName() == "NOME_ARQUIVO") AbreAnexo();
}

void TF_OrdemVendaExportacaoDetalhe::AbreAnexo() {
    if (!HasRows(qryDocsAnexos)) return;
    // The list's query selects every column, so the content is taken from the current row without
    // the second read that SpeedButton5Click makes.
    foundation::OpenStoredFile(TempQuelm, qryDocsAnexos.fieldByName("NOME_ARQUIVO").asString(),
                               qryDocsAnexos.fieldByName("ANEXO").asBytes());
}

}  // namespace quelm::export_order
