// TF_OrdemVendaExportacaoDetalhe, the order detail's save ("&Grava"), save and new ("&Novo"), exit
// ("&Sair"), the write-through of its child rows and the integration queue
// rows ("Integrar ZOZU" and the update rows of later saves).
//
// A save is one transaction: the pending child rows, a due queue row and the
// order row are written together and committed once; a failure anywhere
// rolls all of it back and leaves the form in edit with what was typed (the
// child rows stay pending, to be written by the next save).
#include "export_order/integration_queue.h"
#include "export_order/order_detail_form.h"
#include "export_order/order_list_form.h"
#include "foundation/global_routines.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/db/custom_connection.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order {

namespace {

// The workstation's date and time to the second, as the queue row stores it.
TDateTime TransactionMoment() { return StrToDateTime(FormatDateTime("dd/mm/yyyy hh:mm:ss", Now())); }

}  // namespace

// Keeps posted child rows and queue rows for the save while it lives.
class TF_OrdemVendaExportacaoDetalhe::DeferWrites {
public:
    // The guard counts instead of setting a flag because guards nest: B_GravaClick holds one while
    // Grava takes another, so the counter goes 0, 1, 2, 1, 0. With a flag, the end of the inner
    // guard would switch immediate writing back on while the outer one still lives.
    explicit DeferWrites(TF_OrdemVendaExportacaoDetalhe& form) : form_(form) { ++form_.deferWrites_; }
    ~DeferWrites() { --form_.deferWrites_; }
    // A copy would lower the counter in its destructor without ever having raised it, so copying
    // is ruled out.
    DeferWrites(const DeferWrites&) = delete;
    DeferWrites& operator=(const DeferWrites&) = delete;

private:
    TF_OrdemVendaExportacaoDetalhe& form_;
};

// This one list decides which datasets get the write-through handlers and which ones Grava applies
// and then marks as written. Q_ContainerProduto is posted together with them by the buttons but is
// not part of the list.
std::vector<db::Query*> TF_OrdemVendaExportacaoDetalhe::childrenWritten() {
    return {&Q_Invoice, &Q_Container, &Q_Desconto};
}

void TF_OrdemVendaExportacaoDetalhe::bindSaveHandlers() {
    for (db::Query* child : childrenWritten()) {
        child->afterPost = [this](db::Dataset& dataset) { writeChildRow(dataset); };
        child->afterDelete = [this](db::Dataset& dataset) { writeChildRow(dataset); };
    }
    Q_Integracao_ZOZU.afterOpen = [this](db::Dataset& dataset) { Q_Integracao_ZOZUAfterOpen(dataset); };
    Q_Integracao_ZOZU.afterInsert = [this](db::Dataset& dataset) { Q_Integracao_ZOZUAfterInsert(dataset); };
    Q_Integracao_ZOZU.afterPost = [this](db::Dataset& dataset) { Q_Integracao_ZOZUAfterPost(dataset); };
    B_Integrar_ZOZU.onClick = [this](Component* sender) { B_Integrar_ZOZUClick(sender); };
}

// Posting fires the after-post event, which for the datasets of childrenWritten leads to
// writeChildRow. A caller whose rows must wait for the save therefore holds a DeferWrites around
// this call. Datasets that are not being edited are skipped.
void TF_OrdemVendaExportacaoDetalhe::postPending(const std::vector<db::Query*>& datasets) {
    for (db::Query* dataset : datasets)
        if (dataset->isEditing()) dataset->post();
}

// ---- write-through of the child rows ----------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::writeChildRow(db::Dataset& DataSet) {
    // With a guard alive the row stays in the dataset's cache for a later applyUpdates; without
    // one it is written and committed at once.
    if (deferWrites_ > 0) return;
    DataSet.applyAndCommitUpdates();
}

void TF_OrdemVendaExportacaoDetalhe::deleteSelectedRows(ui::TableView& view, db::Query& rows) {
    db::CustomConnection* database = rows.connection();
    if (!database) throw EDatabaseError(rows.name() + ": Missing Database property");
    database->startTransaction();
    try {
        // Each deleted row fires afterDelete. Without the guard, writeChildRow would apply and
        // commit the rows one by one instead of leaving the whole selection to the single
        // applyUpdates below.
        DeferWrites deferred(*this);
        view.deleteSelection();
        rows.applyUpdates();
        runContainerFollowUps();
        database->commit();
    } catch (...) {
        // The failure may come from commit itself, when the transaction can already be over, so it
        // is rolled back only while still open.
        if (database->inTransaction()) database->rollback();
        // The cached deletions are dropped too, so the grid shows again the rows that the database
        // still holds.
        rows.cancelUpdates();
        finishContainerFollowUps(false);
        containerFollowUps_.clear();
        throw;
    }
    // The cache is cleared only after the database commit; cleared earlier, a failed commit would
    // leave cancelUpdates nothing to restore.
    rows.commitUpdates();
    finishContainerFollowUps(true);
}

// ---- the save -------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::Grava() {
    db::Query& row = order();
    db::CustomConnection* database = row.connection();
    if (!database) throw EDatabaseError(row.name() + ": Missing Database property");
    // Every save of the edited order ("&Grava", "&Novo", the close
    // question's Yes) queues the update it is due, once.
    const bool queueRowPending = Q_Integracao_ZOZU.active() && Q_Integracao_ZOZU.updatesPending();
    // A transaction that is already open is joined, not nested, so a failure below also rolls back
    // what was written in it before this call.
    if (!database->inTransaction()) database->startTransaction();
    try {
        if (!queueRowPending && updateDue()) insertQueueRow("U");
        postCompanyRowInSave();
        DeferWrites deferred(*this);
        // applyUpdates sends the rows but keeps them pending; commitUpdates marks them as written
        // only after the commit. That is why the next save still finds them after a rollback.
        for (db::Query* child : childrenWritten())
            if (child->active() && child->updatesPending()) child->applyUpdates();
        writeContainerProductsInSave();
        runContainerFollowUps();
        if (Q_Integracao_ZOZU.active() && Q_Integracao_ZOZU.updatesPending()) Q_Integracao_ZOZU.applyUpdates();
        // Post (the order's rules), apply, the proforma's products, commit.
        foundation::TF_DetailGrid5::Grava();
    } catch (...) {
        if (database->inTransaction()) database->rollback();
        finishContainerFollowUps(false);
        finishContainerProductsInSave(false);
        finishCompanyRowInSave(false);
        // Unlike the child rows, a queue row is not kept for the next save, which decides anew
        // through updateDue whether one is due.
        discardQueueRow();
        throw;
    }
    finishCompanyRowInSave(true);
    for (db::Query* child : childrenWritten())
        if (child->active()) child->commitUpdates();
    finishContainerProductsInSave(true);
    finishContainerFollowUps(true);
    if (Q_Integracao_ZOZU.active() && Q_Integracao_ZOZU.updatesPending()) {
        Q_Integracao_ZOZU.commitUpdates();
        showWrittenRow();
    }
}

// The tests on the row and the form come first, so a new order never costs the queries below. An
// update is due only when the inclusion query finds a row for this order and company, and
// Q_VerificaIntegracaoFila finds none for its key.
bool TF_OrdemVendaExportacaoDetalhe::updateDue() {
    db::Query& row = order();
    if (row.state() != db::DatasetState::Edit || row.updateStatus() == db::UpdateStatus::Inserted) return false;
    if (parameter("UTILIZA_INTEGRACAO_ZOZU") != 1) return false;
    if (!Q_Integracao_ZOZU.active() || Q_Integracao_ZOZU.isEditing()) return false;
    const Variant orderId = orderField("ID_ORDEM_VENDA").value();
    db::Query inclusion;
    inclusion.setDatabaseName("Data_Base");
    inclusion.sql().setText(IntegratedInclusionSql());
    inclusion.paramByName("CHAVE").setValue(orderId);
    inclusion.paramByName("CODIGO_EMPRESA").setValue(orderField("CODIGO_EMPRESA").value());
    inclusion.open();
    return !inclusion.isEmpty() && FilaSemAtualizacaoPendente(orderId.toDouble());
}

void TF_OrdemVendaExportacaoDetalhe::B_GravaClick(Component* Sender) {
    // Taking the focus away from the control in use lets its exit handling run before the rows are
    // posted.
    if (DBEdit1.canFocus()) DBEdit1.setFocus();
    try {
        // The guard lives until Grava has returned, so rows posted here or during ExecutaOnExit
        // wait for the save.
        DeferWrites deferred(*this);
        postPending({&Q_Invoice, &Q_Container, &Q_ContainerProduto, &Q_Desconto});
        ExecutaOnExit();
        Grava();
    } catch (...) {
        // This covers failures before Grava starts, such as a refused child post. When Grava has
        // already discarded the row, the second call finds nothing pending and returns.
        discardQueueRow();
        throw;
    }
    close();
}

void TF_OrdemVendaExportacaoDetalhe::B_NovoClick(Component* Sender) {
    if (DBEdit1.canFocus()) DBEdit1.setFocus();
    {
        DeferWrites deferred(*this);
        postPending({&Q_Invoice, &Q_Container, &Q_ContainerProduto, &Q_Desconto});
    }
    foundation::TF_DetailGrid5::B_NovoClick(Sender);
    // Both handlers are called directly so that their logic runs for the new row without a click
    // from the user.
    rgCategoria.setEnabled(true);
    rdgTipo.setEnabled(true);
    rgCategoriaClick(Sender);
    rdgTipoClick(Sender);
}

void TF_OrdemVendaExportacaoDetalhe::B_SairClick(Component* Sender) {
    if (DBEdit1.canFocus()) DBEdit1.setFocus();
    foundation::TF_DetailGrid5::B_SairClick(Sender);
}

// ---- the integration queue --------------------------------------------------------------------

bool TF_OrdemVendaExportacaoDetalhe::FilaSemAtualizacaoPendente(double salesOrderId) {
    reopen(Q_VerificaIntegracaoFila, {{"CHAVE", Variant(salesOrderId)}});
    // The answer is taken before the close, because it depends on the rows of the open query.
    const bool nothingPending = Q_VerificaIntegracaoFila.isEmpty();
    Q_VerificaIntegracaoFila.close();
    return nothingPending;
}

void TF_OrdemVendaExportacaoDetalhe::B_Integrar_ZOZUClick(Component*) {
    if (orderField("TIPO_EXPORTACAO_ZOZU").isNull() || dbTipoExportacao.text().empty()) {
        ui::messageDlg(kEnterExportType, ui::MessageKind::Error);
        dbIntegracao.setCaption("");
        dbOperacao.setCaption("");
        if (dbTipoExportacao.canFocus()) dbTipoExportacao.setFocus();
        // Abort raises a silent exception, so without an export type neither the order is saved
        // nor a row queued.
        Abort();
    }
    // The order is saved first, so that the queue row carries the key of an order that is already
    // stored.
    Grava();
    Altera();
    insertQueueRow("I");
    showWrittenRow();
    // An exception above skips this line and leaves the button usable for another try; after a
    // success it prevents a second inclusion from being queued.
    B_Integrar_ZOZU.setEnabled(false);
}

// Append runs the after-insert handler, which fills the row with type "I"; tipo then replaces that
// value, and post runs the after-post handler. The queue dataset must be open.
void TF_OrdemVendaExportacaoDetalhe::insertQueueRow(const std::string& tipo) {
    Q_Integracao_ZOZU.append();
    Q_Integracao_ZOZU.fieldByName("TIPO_TRANSACAO").setAsString(tipo);
    Q_Integracao_ZOZU.post();
}

void TF_OrdemVendaExportacaoDetalhe::Q_Integracao_ZOZUAfterInsert(db::Dataset& DataSet) {
    auto set = [&DataSet](const char* field, const Variant& value) { DataSet.fieldByName(field).setValue(value); };
    try {
        set("ID_INTEGRACAO_ZOZU", foundation::GetSequencia(kIntegrationSequence));
        set("CODIGO_EMPRESA", orderField("CODIGO_EMPRESA").value());
        set("DATA_TRANSACAO", Variant::date(TransactionMoment()));
        set("USUARIO", Variant(foundation::GetUsuarioBanco()));
        set("TABELA", kSalesOrderTable);
        set("CHAVE", orderField("ID_ORDEM_VENDA").value());
        set("TIPO_TRANSACAO", "I");
        set("STATUS_INTEGRACAO", "P");
    } catch (const EAbort&) {
        // A silent abort has no message to show and is passed on unchanged.
        throw;
    } catch (const std::exception& error) {
        // The half-filled row is removed before the message appears. Abort then stops the caller
        // silently, so that the same error is not reported twice.
        DataSet.cancel();
        ui::messageDlg(error.what(), ui::MessageKind::Error);
        Abort();
    }
}

void TF_OrdemVendaExportacaoDetalhe::Q_Integracao_ZOZUAfterPost(db::Dataset& DataSet) {
    if (deferWrites_ == 0) DataSet.applyAndCommitUpdates();
    // The captions follow the posted row even while it is only pending; discardQueueRow reopens
    // the dataset if that row is dropped.
    showQueueStatus(DataSet.fieldByName("STATUS_INTEGRACAO").asString(),
                     DataSet.fieldByName("TIPO_TRANSACAO").asString());
}

void TF_OrdemVendaExportacaoDetalhe::showQueueStatus(const std::string& status, const std::string& tipo) {
    const std::string statusText = IntegrationStatusText(status);
    dbIntegracao.setCaption(statusText);
    dbOperacao.setCaption(TransactionTypeText(tipo));
    ui::Color color;
    if (StatusColor(statusText, color)) dbIntegracao.setFontColor(color);
}

void TF_OrdemVendaExportacaoDetalhe::Q_Integracao_ZOZUAfterOpen(db::Dataset& DataSet) {
    ui::Color color;
    if (StatusColor(DataSet.fieldByName("STATUS_INTEGRACAO").asString(), color)) dbIntegracao.setFontColor(color);
}

void TF_OrdemVendaExportacaoDetalhe::discardQueueRow() {
    if (!Q_Integracao_ZOZU.active()) return;
    // A row still being edited is not yet in the cache, so it needs cancel; cancelUpdates then
    // removes one that was already posted.
    if (Q_Integracao_ZOZU.isEditing()) Q_Integracao_ZOZU.cancel();
    if (!Q_Integracao_ZOZU.updatesPending()) return;
    Q_Integracao_ZOZU.cancelUpdates();
    showWrittenRow();
}

void TF_OrdemVendaExportacaoDetalhe::showWrittenRow() {
    Q_Integracao_ZOZU.close();
    Q_Integracao_ZOZU.open();
}

}  // namespace quelm::export_order
