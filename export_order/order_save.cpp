// The order detail's save ("&Grava"), save and new ("&Novo"), exit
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
TDateTime MomentoTransacao() { return StrToDateTime(FormatDateTime("dd/mm/yyyy hh:mm:ss", Now())); }

}  // namespace

// Keeps posted child rows and queue rows for the save while it lives.
class TF_OrdemVendaExportacaoDetalhe::AdiaEscrita {
public:
    explicit AdiaEscrita(TF_OrdemVendaExportacaoDetalhe& form) : form_(form) { ++form_.adiaEscrita_; }
    ~AdiaEscrita() { --form_.adiaEscrita_; }
    AdiaEscrita(const AdiaEscrita&) = delete;
    AdiaEscrita& operator=(const AdiaEscrita&) = delete;

private:
    TF_OrdemVendaExportacaoDetalhe& form_;
};

std::vector<db::Query*> TF_OrdemVendaExportacaoDetalhe::filhosGravados() {
    return {&Q_Invoice, &Q_Container, &Q_Desconto};
}

void TF_OrdemVendaExportacaoDetalhe::bindSaveHandlers() {
    for (db::Query* child : filhosGravados()) {
        child->afterPost = [this](db::Dataset& dataset) { GravaLinhaFilha(dataset); };
        child->afterDelete = [this](db::Dataset& dataset) { GravaLinhaFilha(dataset); };
    }
    Q_Integracao_ZOZU.afterOpen = [this](db::Dataset& dataset) { Q_Integracao_ZOZUAfterOpen(dataset); };
    Q_Integracao_ZOZU.afterInsert = [this](db::Dataset& dataset) { Q_Integracao_ZOZUAfterInsert(dataset); };
    Q_Integracao_ZOZU.afterPost = [this](db::Dataset& dataset) { Q_Integracao_ZOZUAfterPost(dataset); };
    B_Integrar_ZOZU.onClick = [this](Component* sender) { B_Integrar_ZOZUClick(sender); };
}

void TF_OrdemVendaExportacaoDetalhe::postaPendentes(const std::vector<db::Query*>& datasets) {
    for (db::Query* dataset : datasets)
        if (dataset->isEditing()) dataset->post();
}

// ---- write-through of the child rows ----------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::GravaLinhaFilha(db::Dataset& DataSet) {
    if (adiaEscrita_ > 0) return;
    DataSet.applyAndCommitUpdates();
}

// ---- the save -------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::Grava() {
    db::Query& row = order();
    db::CustomConnection* database = row.connection();
    if (!database) throw EDatabaseError(row.name() + ": Missing Database property");
    if (!database->inTransaction()) database->startTransaction();
    try {
        AdiaEscrita adia(*this);
        for (db::Query* child : filhosGravados())
            if (child->active() && child->updatesPending()) child->applyUpdates();
        if (Q_Integracao_ZOZU.active() && Q_Integracao_ZOZU.updatesPending()) Q_Integracao_ZOZU.applyUpdates();
        // Post (the order's rules), apply, the proforma's products, commit.
        foundation::TF_DetailGrid5::Grava();
    } catch (...) {
        if (database->inTransaction()) database->rollback();
        descartaLinhaFila();
        throw;
    }
    for (db::Query* child : filhosGravados())
        if (child->active()) child->commitUpdates();
    if (Q_Integracao_ZOZU.active() && Q_Integracao_ZOZU.updatesPending()) {
        Q_Integracao_ZOZU.commitUpdates();
        mostraLinhaGravada();
    }
}

bool TF_OrdemVendaExportacaoDetalhe::atualizacaoDevida() {
    db::Query& row = order();
    if (row.state() != db::DatasetState::Edit || row.updateStatus() == db::UpdateStatus::Inserted) return false;
    if (parametro("UTILIZA_INTEGRACAO_ZOZU") != 1) return false;
    if (!Q_Integracao_ZOZU.active() || Q_Integracao_ZOZU.isEditing()) return false;
    const Variant ordem = orderField("ID_ORDEM_VENDA").value();
    db::Query inclusao;
    inclusao.setDatabaseName("Data_Base");
    inclusao.sql().setText(InclusaoIntegradaSql());
    inclusao.paramByName("CHAVE").setValue(ordem);
    inclusao.paramByName("CODIGO_EMPRESA").setValue(orderField("CODIGO_EMPRESA").value());
    inclusao.open();
    return !inclusao.isEmpty() && FilaSemAtualizacaoPendente(ordem.toDouble());
}

void TF_OrdemVendaExportacaoDetalhe::B_GravaClick(Component* Sender) {
    if (DBEdit1.canFocus()) DBEdit1.setFocus();
    try {
        AdiaEscrita adia(*this);
        postaPendentes({&Q_Invoice, &Q_Container, &Q_ContainerProduto, &Q_Desconto, &Q_OrdemLinhaOP});
        if (atualizacaoDevida()) insereLinhaFila("U");
        ExecutaOnExit();
        Grava();
    } catch (...) {
        descartaLinhaFila();
        throw;
    }
    close();
}

void TF_OrdemVendaExportacaoDetalhe::B_NovoClick(Component* Sender) {
    if (DBEdit1.canFocus()) DBEdit1.setFocus();
    {
        AdiaEscrita adia(*this);
        postaPendentes({&Q_Invoice, &Q_Container, &Q_ContainerProduto, &Q_Desconto});
    }
    foundation::TF_DetailGrid5::B_NovoClick(Sender);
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

bool TF_OrdemVendaExportacaoDetalhe::FilaSemAtualizacaoPendente(double idOrdemVenda) {
    reabre(Q_VerificaIntegracaoFila, {{"CHAVE", Variant(idOrdemVenda)}});
    const bool semPendencia = Q_VerificaIntegracaoFila.isEmpty();
    Q_VerificaIntegracaoFila.close();
    return semPendencia;
}

void TF_OrdemVendaExportacaoDetalhe::B_Integrar_ZOZUClick(Component*) {
    if (orderField("TIPO_EXPORTACAO_ZOZU").isNull() || dbTipoExportacao.text().empty()) {
        ui::messageDlg(kInformeTipoExportacao, ui::MessageKind::Error);
        dbIntegracao.setCaption("");
        dbOperacao.setCaption("");
        if (dbTipoExportacao.canFocus()) dbTipoExportacao.setFocus();
        Abort();
    }
    Grava();
    Altera();
    insereLinhaFila("I");
    mostraLinhaGravada();
    B_Integrar_ZOZU.setEnabled(false);
}

void TF_OrdemVendaExportacaoDetalhe::insereLinhaFila(const std::string& tipo) {
    Q_Integracao_ZOZU.append();
    Q_Integracao_ZOZU.fieldByName("TIPO_TRANSACAO").setAsString(tipo);
    Q_Integracao_ZOZU.post();
}

void TF_OrdemVendaExportacaoDetalhe::Q_Integracao_ZOZUAfterInsert(db::Dataset& DataSet) {
    auto set = [&DataSet](const char* field, const Variant& value) { DataSet.fieldByName(field).setValue(value); };
    try {
        set("ID_INTEGRACAO_ZOZU", foundation::GetSequencia(kSequenciaIntegracao));
        set("CODIGO_EMPRESA", orderField("CODIGO_EMPRESA").value());
        set("DATA_TRANSACAO", Variant::date(MomentoTransacao()));
        set("USUARIO", Variant(foundation::GetUsuarioBanco()));
        set("TABELA", kTabelaOrdemVenda);
        set("CHAVE", orderField("ID_ORDEM_VENDA").value());
        set("TIPO_TRANSACAO", "I");
        set("STATUS_INTEGRACAO", "P");
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& error) {
        DataSet.cancel();
        ui::messageDlg(error.what(), ui::MessageKind::Error);
        Abort();
    }
}

void TF_OrdemVendaExportacaoDetalhe::Q_Integracao_ZOZUAfterPost(db::Dataset& DataSet) {
    if (adiaEscrita_ == 0) DataSet.applyAndCommitUpdates();
    mostraStatusFila(DataSet.fieldByName("STATUS_INTEGRACAO").asString(),
                     DataSet.fieldByName("TIPO_TRANSACAO").asString());
}

void TF_OrdemVendaExportacaoDetalhe::mostraStatusFila(const std::string& status, const std::string& tipo) {
    const std::string statusTexto = StatusIntegracaoTexto(status);
    dbIntegracao.setCaption(statusTexto);
    dbOperacao.setCaption(TipoTransacaoTexto(tipo));
    ui::Color cor;
    if (CorDoStatus(statusTexto, cor)) dbIntegracao.setFontColor(cor);
}

void TF_OrdemVendaExportacaoDetalhe::Q_Integracao_ZOZUAfterOpen(db::Dataset& DataSet) {
    ui::Color cor;
    if (CorDoStatus(DataSet.fieldByName("STATUS_INTEGRACAO").asString(), cor)) dbIntegracao.setFontColor(cor);
}

void TF_OrdemVendaExportacaoDetalhe::descartaLinhaFila() {
    if (!Q_Integracao_ZOZU.active()) return;
    if (Q_Integracao_ZOZU.isEditing()) Q_Integracao_ZOZU.cancel();
    if (!Q_Integracao_ZOZU.updatesPending()) return;
    Q_Integracao_ZOZU.cancelUpdates();
    mostraLinhaGravada();
}

void TF_OrdemVendaExportacaoDetalhe::mostraLinhaGravada() {
    Q_Integracao_ZOZU.close();
    Q_Integracao_ZOZU.open();
}

}  // namespace quelm::export_order
