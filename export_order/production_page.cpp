// TF_OrdemVendaExportacaoDetalhe, page "Produção": the producing companies
// released for the order (Q_OrdemLinhaOP) with their release rules, and the
// free labels produced for the order (Q_EtqOv) with their marking by
// production line and the start of their transfer to another order.
//
// The company list's update object writes nothing: a posted row is written
// by its release rules, at once, or inside the order's save when the save
// posts it. The label list's ticks never reach the database.
#include "export_order/production_page.h"

#include <memory>
#include <string>
#include <vector>

#include "export_order/order_detail_form.h"
#include "export_order/order_detail_statements.h"
#include "export_order/production_statements.h"
#include "foundation/form_creators.h"
#include "foundation/global_routines.h"
#include "foundation/label_transfer_origin.h"
#include "platform/core/exceptions.h"
#include "platform/db/custom_connection.h"
#include "platform/ui/form_declaration.h"
#include "platform/ui/message_service.h"
#include "foundation/registered_form_classes.h"

namespace quelm::export_order {

namespace {

constexpr const char* kInsertFailed = "Problemas ao inserir a Linha!";
constexpr const char* kDeleteFailed = "Problemas ao eliminar a Empresa!";
constexpr const char* kConfirmationCaption = ".:: Confirmação ::.";

std::string DistributionQuestion(const std::string& companyName) {
    return "Existe Distribuição feita para a Empresa \"" + companyName +
           "\"!\rDeseja desmarcá-la e excluir os itens distribuídos relativos a esta Empresa?";
}

// Runs a statement on "Data_Base" with its parameters bound.
void Execute(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& params) {
    db::Query statement;
    statement.setDatabaseName("Data_Base");
    statement.sql().setText(sql);
    for (const auto& [name, value] : params) statement.paramByName(name).setValue(value);
    statement.execSql();
}

struct ColumnRow {
    const char* view;
    const char* field;
    const char* caption;
    int width;
};

const ColumnRow kColumns[] = {
    {"DbtvProducao", "EMPRESA", "Empresa", 60},
    {"DbtvProducao", "RAZAO_SOCIAL", "Razão Social", 220},
    {"DbtvProducao", "SIF", "SIF", 60},
    {"DbtvProducao", "LIBERADO", "Liberado", 60},
    {"DbtvEtiquetas", "SELECIONADO", "...", 30},
    {"DbtvEtiquetas", "LINHA_PRODUCAO", "Linha Produção", 200},
    {"DbtvEtiquetas", "DATA_PRODUCAO", "Data Produção", 80},
    {"DbtvEtiquetas", "CODIGO_PRODUTO", "Cód. Produto", 70},
    {"DbtvEtiquetas", "DESCRICAO_PRODUTO", "Descrição Produto", 220},
    {"DbtvEtiquetas", "NUMERO_CAIXA", "N° Etiqueta", 100},
    {"DbtvEtiquetas", "PECAS", "Peças", 60},
    {"DbtvEtiquetas", "PESO_LIQUIDO", "Peso Líq.", 80},
    {"DbtvEtiquetas", "PESO_BRUTO", "Peso Bruto", 80},
    {"DbtvEtiquetas", "DATA_ETIQUETA", "Data Criação", 80},
    {"DbtvEtiquetas", "USUARIO_CRIACAO", "Usuário Criação", 100},
};

// The columns a user ticks; every other column of the page only shows.
bool TickColumn(const std::string& field) { return field == "LIBERADO" || field == "SELECIONADO"; }

void DeclareSummaries(ui::TableView& labels) {
    auto column = [&labels](const char* field) { return labels.findColumn(std::string("DbtvEtiquetas") + field); };
    labels.addGroupSummary("ID_LOTE_ENTRADA", ui::SummaryKind::Count, "Etiquetas -> ,0", column("LINHA_PRODUCAO"));
    labels.setFooter(true);
    for (const auto& [field, format] : {std::pair{"PECAS", ",0"}, {"PESO_LIQUIDO", ",0.000"}, {"PESO_BRUTO", ",0.000"}}) {
        labels.addGroupSummary(field, ui::SummaryKind::Sum, format, column(field));
        labels.addFooterSummary(field, ui::SummaryKind::Sum, format, column(field));
    }
}

}  // namespace

void DeclareProductionPage(TF_OrdemVendaExportacaoDetalhe& form) {
    using ui::kind;
    ui::declareControls(
        form, {
                  {kind<ui::SpeedButton>(), "b_SelecionarTodosEtqOV", "TabLinhaProducao",
                   {{"Hint", "Marcar todas etiquetas da Linha de Produção"}}},
                  {kind<ui::SpeedButton>(), "b_DesmarcarTodosEtqOv", "TabLinhaProducao",
                   {{"Hint", "Desmarcar todas etiquetas da Linha de Produção"}}},
                  {kind<ui::SpeedButton>(), "b_InverterSelecaoEtqOV", "TabLinhaProducao",
                   {{"Hint", "Inverter marcação das etiquetas da Linha de Produção"}}},
                  {kind<ui::SpeedButton>(), "btnTransfEtqOV", "TabLinhaProducao", {{"Caption", "Transferir"}}},
              });

    auto& companies = form.make<db::UpdateObject>("upd_OrdemLinhaOP");
    companies.modifySql().setText(ProductionCompanyNoWriteSql());
    form.find<db::Query>("Q_OrdemLinhaOP").setUpdateObject(&companies);
    form.find<db::Query>("Q_EtqOv").setUpdateObject(&form.make<db::UpdateObject>("upd_EtqOv"));

    for (const ColumnRow& row : kColumns) {
        auto& view = form.find<ui::TableView>(row.view);
        ui::GridColumn& column =
            view.addColumn(form, std::string(row.view) + row.field, row.field, row.caption, row.width);
        if (TickColumn(row.field)) {
            column.setEditor(ui::EditorKind::CheckBox);
            column.setCheckValues("1", "0");
        } else {
            column.setReadOnly(true);
        }
    }
    auto& labels = form.find<ui::TableView>("DbtvEtiquetas");
    labels.findColumn("DbtvEtiquetasLINHA_PRODUCAO")->setGroupIndex(0);
    labels.findColumn("DbtvEtiquetasDATA_PRODUCAO")->setGroupIndex(1);
    DeclareSummaries(labels);
    for (const char* view : {"DbtvProducao", "DbtvEtiquetas"}) {
        form.find<ui::TableView>(view).setInserting(false);
        form.find<ui::TableView>(view).setDeleting(false);
    }
}

// ---- binding ----------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::bindProductionPage() {
    Q_OrdemLinhaOP.beforeInsert = [this](db::Dataset& dataset) { Q_OrdemLinhaOPBeforeInsert(dataset); };
    Q_OrdemLinhaOP.beforeEdit = [this](db::Dataset& dataset) { Q_OrdemLinhaOPBeforeEdit(dataset); };
    Q_OrdemLinhaOP.beforePost = [this](db::Dataset& dataset) { Q_OrdemLinhaOPBeforePost(dataset); };
    Q_OrdemLinhaOP.afterPost = [this](db::Dataset& dataset) { Q_OrdemLinhaOPAfterPost(dataset); };
    Q_OrdemLinhaOP.afterCancel = [this](db::Dataset& dataset) { Q_OrdemLinhaOPAfterCancel(dataset); };
    Q_EtqOv.afterOpen = [this](db::Dataset& dataset) { Q_EtqOvAfterOpen(dataset); };
    DbtvProducao.findColumn("DbtvProducaoLIBERADO")->onChange = [this](Component* sender) {
        DbtvProducaoLIBERADOPropertiesEditValueChanged(sender);
    };
    cxGrdProducao.onExit = [this](Component* sender) { cxGrdProducaoExit(sender); };
    cxGrdEtiquetas.onExit = [this](Component* sender) { cxGrdEtiquetasExit(sender); };
    b_SelecionarTodosEtqOV.onClick = [this](Component* sender) { b_SelecionarTodosEtqOVClick(sender); };
    b_DesmarcarTodosEtqOv.onClick = [this](Component* sender) { b_DesmarcarTodosEtqOvClick(sender); };
    b_InverterSelecaoEtqOV.onClick = [this](Component* sender) { b_InverterSelecaoEtqOVClick(sender); };
    btnTransfEtqOV.onClick = [this](Component* sender) { btnTransfEtqOVClick(sender); };
}

void TF_OrdemVendaExportacaoDetalhe::unbindProductionPage() {
    for (Event<db::Dataset&>* event : {&Q_OrdemLinhaOP.beforeInsert, &Q_OrdemLinhaOP.beforeEdit,
                                           &Q_OrdemLinhaOP.beforePost, &Q_OrdemLinhaOP.afterPost,
                                           &Q_OrdemLinhaOP.afterCancel, &Q_EtqOv.afterOpen})
        *event = nullptr;
}

// ---- companies ----------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::Q_OrdemLinhaOPBeforeInsert(db::Dataset&) { Abort(); }

void TF_OrdemVendaExportacaoDetalhe::Q_OrdemLinhaOPBeforeEdit(db::Dataset&) { checkGridRight(false, true, false); }

void TF_OrdemVendaExportacaoDetalhe::DbtvProducaoLIBERADOPropertiesEditValueChanged(Component*) {
    db::Query& rows = Q_OrdemLinhaOP;
    distributionToRemove_ = Variant::null();
    if (rows.fieldByName("LIBERADO").asInteger() == 0) {
        const Variant company = rows.fieldByName("EMPRESA").value();
        db::Query distribution;
        distribution.setDatabaseName("Data_Base");
        distribution.sql().setText(ProductionDistributionExistsSql());
        distribution.paramByName("codigo_empresa").setValue(company);
        distribution.paramByName("id_ordem_venda").setValue(orderField("ID_ORDEM_VENDA").value());
        distribution.open();
        if (!distribution.isEmpty()) {
            const ui::ModalResult answer =
                ui::messageBox(DistributionQuestion(rows.fieldByName("RAZAO_SOCIAL").asString()),
                               kConfirmationCaption, ui::MessageKind::Confirmation, ui::buttons::YesNo);
            if (answer != ui::ModalResult::Yes) {
                rows.cancel();
                Abort();
            }
            distributionToRemove_ = company;
        }
    }
    rows.post();
}

void TF_OrdemVendaExportacaoDetalhe::Q_OrdemLinhaOPBeforePost(db::Dataset& DataSet) {
    db::Field& key = DataSet.fieldByName("ID_ORDEM_VENDA_LINHA_PRODUCAO");
    const Variant company = DataSet.fieldByName("EMPRESA").value();
    if (DataSet.fieldByName("LIBERADO").asInteger() != 0) {
        distributionToRemove_ = Variant::null();
        const Variant stored = foundation::BuscaValor("QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO",
                                                      "ID_ORDEM_VENDA_LINHA_PRODUCAO",
                                                      "ID_ORDEM_VENDA_LINHA_PRODUCAO", "", key.value());
        if (!stored.isNullOrEmpty()) return;
        try {
            key.setValue(Variant(foundation::GetSequencia("QUELM_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO")));
            Execute(ProductionCompanyInsertSql(), {{"ID_ORDEM_VENDA_LINHA_PRODUCAO", key.value()},
                                                   {"ID_ORDEM_VENDA", orderField("ID_ORDEM_VENDA").value()},
                                                   {"CODIGO_EMPRESA", company}});
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& error) {
            throw Exception(std::string(error.what()) + kInsertFailed);
        }
        return;
    }
    // The distribution and the company's row go together or not at all.
    const bool withDistribution = !distributionToRemove_.isNull() && distributionToRemove_ == company;
    db::CustomConnection* database = Q_OrdemLinhaOP.connection();
    if (!database) throw EDatabaseError(Q_OrdemLinhaOP.name() + ": Missing Database property");
    const bool ownTransaction = !database->inTransaction();
    if (ownTransaction) database->startTransaction();
    try {
        if (withDistribution)
            ExcluiDistribuicaoProducao(orderField("ID_ORDEM_VENDA").asFloat(), company.toDouble());
        Execute(ProductionCompanyDeleteSql(), {{"ID_ORDEM_VENDA_LINHA_PRODUCAO", key.value()}});
        if (ownTransaction) database->commit();
    } catch (const std::exception& error) {
        if (ownTransaction && database->inTransaction()) database->rollback();
        // The company stays released: its tick comes back.
        distributionToRemove_ = Variant::null();
        DataSet.fieldByName("LIBERADO").setValue(Variant(1));
        throw Exception(std::string(error.what()) + kDeleteFailed);
    }
}

void TF_OrdemVendaExportacaoDetalhe::Q_OrdemLinhaOPAfterPost(db::Dataset& DataSet) {
    distributionToRemove_ = Variant::null();
    if (companyRowInSave_) return;  // the save forgets it once it is written
    DataSet.applyAndCommitUpdates();
}

void TF_OrdemVendaExportacaoDetalhe::Q_OrdemLinhaOPAfterCancel(db::Dataset&) {
    distributionToRemove_ = Variant::null();
}

void TF_OrdemVendaExportacaoDetalhe::cxGrdProducaoExit(Component*) {
    if (Q_OrdemLinhaOP.isEditing()) Q_OrdemLinhaOP.post();
}

void TF_OrdemVendaExportacaoDetalhe::cxGrdEtiquetasExit(Component*) {
    if (Q_OrdemLinhaOP.isEditing()) Q_OrdemLinhaOP.post();
}

void TF_OrdemVendaExportacaoDetalhe::removeCompaniesOfMissingOrder(const Variant& salesOrderId) {
    if (salesOrderId.isNullOrEmpty()) return;
    Execute(ProductionCompaniesOfMissingOrderDeleteSql(), {{"ID_ORDEM_VENDA", salesOrderId}});
}

void TF_OrdemVendaExportacaoDetalhe::postCompanyRowInSave() {
    if (!Q_OrdemLinhaOP.isEditing()) return;
    companyRowInSave_ = PendingCompanyRow{Q_OrdemLinhaOP.bookmark(), Q_OrdemLinhaOP.fieldByName("LIBERADO").value(),
                                          distributionToRemove_};
    Q_OrdemLinhaOP.post();
}

void TF_OrdemVendaExportacaoDetalhe::finishCompanyRowInSave(bool written) {
    if (!companyRowInSave_) return;
    const PendingCompanyRow pending = *companyRowInSave_;
    companyRowInSave_.reset();
    if (!Q_OrdemLinhaOP.active()) return;
    if (Q_OrdemLinhaOP.isEditing()) {
        // The release rules refused the row: it is still pending as it was.
        if (!written) return;
        Q_OrdemLinhaOP.cancel();
    }
    if (Q_OrdemLinhaOP.updatesPending()) Q_OrdemLinhaOP.commitUpdates();
    if (written || !Q_OrdemLinhaOP.bookmarkValid(pending.row)) return;
    // The rolled-back release is pending again, to be written by the next post.
    Q_OrdemLinhaOP.gotoBookmark(pending.row);
    Q_OrdemLinhaOP.edit();
    Q_OrdemLinhaOP.fieldByName("LIBERADO").setValue(pending.released);
    distributionToRemove_ = pending.distributionToRemove;
}

// ---- labels -------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::Q_EtqOvAfterOpen(db::Dataset& DataSet) {
    DataSet.fieldByName("PECAS").displayFormat = ",0";
    DataSet.fieldByName("PESO_LIQUIDO").displayFormat = ",0.000";
    DataSet.fieldByName("PESO_BRUTO").displayFormat = ",0.000";
}

void TF_OrdemVendaExportacaoDetalhe::markLabelsOfLine(LabelMark mark) {
    db::Query& labels = Q_EtqOv;
    if (!labels.active() || labels.isEmpty()) return;
    if (labels.isEditing()) labels.post();
    const double line = labels.fieldByName("id_linha_Producao").asFloat();
    const db::Bookmark remembered = labels.bookmark();
    {
        struct SuspendedUpdates {
            ui::TableView& view;
            explicit SuspendedUpdates(ui::TableView& v) : view(v) { view.beginUpdate(); }
            ~SuspendedUpdates() { view.endUpdate(); }
        } suspended(DbtvEtiquetas);
        labels.first();
        while (!labels.eof()) {
            if (labels.fieldByName("ID_LINHA_PRODUCAO").asFloat() == line) {
                db::Field& ticked = labels.fieldByName("SELECIONADO");
                int value = 1;
                if (mark == LabelMark::Untick) value = 0;
                if (mark == LabelMark::Invert) value = ticked.asInteger() == 1 ? 0 : 1;
                labels.edit();
                ticked.setValue(Variant(value));
                labels.post();
            }
            labels.next();
        }
    }
    if (labels.bookmarkValid(remembered)) labels.gotoBookmark(remembered);
}

void TF_OrdemVendaExportacaoDetalhe::b_SelecionarTodosEtqOVClick(Component*) { markLabelsOfLine(LabelMark::Tick); }

void TF_OrdemVendaExportacaoDetalhe::b_DesmarcarTodosEtqOvClick(Component*) { markLabelsOfLine(LabelMark::Untick); }

void TF_OrdemVendaExportacaoDetalhe::b_InverterSelecaoEtqOVClick(Component*) {
    markLabelsOfLine(LabelMark::Invert);
}

void TF_OrdemVendaExportacaoDetalhe::btnTransfEtqOVClick(Component*) {
    if (Q_EtqOv.isEditing()) Q_EtqOv.post();
    ui::FormPtr<ui::Form> created = foundation::CreateRegisteredForm(foundation::kLabelTransferFormClass);
    ui::Form& transfer = *created;
    adopt(std::unique_ptr<Component>(created.release()));
    struct Release {
        Component& owner;
        ui::Form& form;
        ~Release() { owner.free(form); }
    } release{*this, transfer};
    if (auto* origin = dynamic_cast<foundation::LabelTransferOrigin*>(&transfer))
        origin->setOriginOrder(orderField("id_ordem_venda").asFloat());
    transfer.showModal();
}

}  // namespace quelm::export_order
