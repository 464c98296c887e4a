// TF_OrdemVendaExportacaoDetalhe: the rules every container row of the
// order (Q_Container) obeys, whoever edits it (the invoices grid or the
// container editor): the order saved before its first container, the
// defaults, the checks before a post, what follows a container's write (the
// sea-freight apportionment, the products of a storage remittance note, the
// invoice's totals), the negotiated exchange check, and the move and copy
// commands.
//
// A container's write and what follows it are one unit: written together in
// one transaction, or not at all.
#include "export_order/container_statements.h"
#include "export_order/data_base_query.h"
#include "export_order/order_detail_form.h"
#include "export_order/order_validation.h"
#include "foundation/container_product_rows.h"
#include "foundation/container_product_rules.h"
#include "foundation/container_transfer_host.h"
#include "foundation/form_creators.h"
#include "foundation/registered_form_classes.h"
#include "foundation/global_routines.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/db/custom_connection.h"
#include "platform/db/exact_number.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order {

namespace {

inline constexpr const char* kWarehouseFieldsRequired =
    "Os campos: Armazenagem, Transportadora, Placa do Veículo e Lacre são obrigatórios! Verifique se todos estão "
    "preenchidos! ";
inline constexpr const char* kIndirectExportWithoutSupplier =
    "Este Container está marcado como Exportação Indireta e não foi informado o Fornecedor! Por favor, verifique! ";
inline constexpr const char* kNegotiatedExchangeIncomplete =
    "Atenção!  Para câmbio negociado é obrigatório informar a data e o valor do câmbio! Por favor, verifique!";

// The container's carrier and its indirect-export supplier, whose entities
// must be active.
const OrderParty& ContainerCarrier() {
    static const OrderParty carrier{
        "SEQUENCIAL_TRANSPORTADORA", "Transportadora", "quelm_ven.transportadora", "sequencial_transportadora",
        "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "};
    return carrier;
}

const OrderParty& IndirectExportSupplier() {
    static const OrderParty supplier{
        "CODIGO_FORNECEDOR_IND", "Fornecedor", "quelm_mat.fornecedor", "codigo_fornecedor",
        "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "};
    return supplier;
}

// A code that names a party: neither empty nor 0.
bool NamesParty(const db::Field& field) { return !field.isNull() && field.asFloat() != 0; }

bool Empty(const db::Field& field) { return field.isNull() || Trim(field.asString()).empty(); }

[[noreturn]] void Refuse(const std::string& message, ui::MessageKind kind = ui::MessageKind::Error) {
    ui::messageDlg(message, kind);
    Abort();
}

}  // namespace

void TF_OrdemVendaExportacaoDetalhe::bindContainerHandlers() {
    Q_Container.paramByName("id_ordem_venda").setDataType(db::FieldType::Float);
    Q_ContainerProduto.paramByName("id_ordem_venda").setDataType(db::FieldType::Float);
    Q_Container.beforeInsert = [this](db::Dataset& dataset) { Q_ContainerBeforeInsert(dataset); };
    Q_Container.afterInsert = [this](db::Dataset& dataset) { Q_ContainerAfterInsert(dataset); };
    Q_Container.beforePost = [this](db::Dataset& dataset) { Q_ContainerBeforePost(dataset); };
    Q_Container.afterPost = [this](db::Dataset& dataset) { Q_ContainerAfterPost(dataset); };
    Q_Container.beforeDelete = [this](db::Dataset& dataset) { Q_ContainerBeforeDelete(dataset); };
    Q_Container.afterDelete = [this](db::Dataset& dataset) { Q_ContainerAfterDelete(dataset); };
    Q_Container.afterOpen = [this](db::Dataset& dataset) { Q_ContainerAfterOpen(dataset); };
    Q_ContainerProduto.afterOpen = [this](db::Dataset& dataset) { Q_ContainerProdutoAfterOpen(dataset); };

    // The products' statements (the grid's product level writes through
    // them, container_product_grid.cpp); no row is deleted there.
    auto& products = make<db::UpdateObject>("Upd_ContainerProduto");
    products.insertSql().setText(ContainerProductInsertSql());
    products.modifySql().setText(ContainerProductModifySql());
    products.deleteSql().setText(ContainerProductDeleteSql());
    Q_ContainerProduto.setUpdateObject(&products);
    DTVContainerProduto.setDeleting(false);

    auto& move = find<ui::SpeedButton>("b_MoverContainer");
    auto& copy = find<ui::SpeedButton>("b_CopiarContainer");
    move.onClick = [this](Component* sender) { b_MoverContainerClick(sender); };
    copy.onClick = [this](Component* sender) { b_CopiarContainerClick(sender); };
}

void TF_OrdemVendaExportacaoDetalhe::unbindContainerHandlers() {
    for (Event<db::Dataset&>* event : {&Q_Container.beforeInsert, &Q_Container.afterInsert, &Q_Container.beforePost,
                                       &Q_Container.afterPost, &Q_Container.beforeDelete, &Q_Container.afterDelete,
                                       &Q_Container.afterOpen,
                                       &Q_ContainerProduto.afterOpen})
        *event = nullptr;
}

// ---- open ----------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterOpen(db::Dataset& DataSet) {
    DataSet.fieldByName("VALOR_TAXA_CAMBIO").displayFormat = ",0.0000";
    for (const char* field : {"VALOR_PREVISTO", "VALOR_ADIANTAMENTO", "VALOR_FECHAMENTO", "VALOR_SEGURO"})
        DataSet.fieldByName(field).displayFormat = ",0.00";
    for (const char* field : {"VALOR_FRETE", "FRETE_COMPANHIA"}) DataSet.fieldByName(field).displayFormat = ",0.000";
    // A carrier of 0 is none: the container names no carrier.
    DataSet.fieldByName("SEQUENCIAL_TRANSPORTADORA").zeroMeansNone = true;
    if (DataSet.isEmpty()) return;
    if (!Q_ParametroExportacao.active()) buscaParametrosExp();
    const bool parameters = Q_ParametroExportacao.active() && !Q_ParametroExportacao.isEmpty();
    auto mask = [&](const char* column) {
        return parameters ? Trim(Q_ParametroExportacao.fieldByName(column).asString()) : std::string();
    };
    DataSet.fieldByName("NUMERO_RE").editMask = mask("MASCARA_NUMERO_RE");
    DataSet.fieldByName("NUMERO_SD").editMask = mask("MASCARA_NUMERO_SD");
    if (!mask("MASCARA_NUMERO_CONTAINER").empty())
        DataSet.fieldByName("NUMERO_CONTAINER").editMask = mask("MASCARA_NUMERO_CONTAINER");
}

void TF_OrdemVendaExportacaoDetalhe::Q_ContainerProdutoAfterOpen(db::Dataset& DataSet) {
    for (const char* field : {"PESO_EXPEDIDO", "PESO_BRUTO_EXPEDIDO"}) DataSet.fieldByName(field).displayFormat = ",0.000";
    if (!Q_ParametroExportacao.active()) buscaParametrosExp();
    const bool transfers = Q_ParametroExportacao.active() && !Q_ParametroExportacao.isEmpty() &&
                           Q_ParametroExportacao.fieldByName("TIPO_TRANSFERENCIA").asString() == "F";
    if (ui::GridColumn* sequence = DTVContainerProduto.findColumn("DTVContainerProdutoSEQUENCIA_EMBARQUE"))
        sequence->setVisible(transfers);
}

// ---- insert --------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::Q_ContainerBeforeInsert(db::Dataset& DataSet) {
    if (orderEditing() && DataSet.isEmpty()) {
        // Its first container refers to the order: the order is written first.
        Grava();
        Altera();
    }
}

void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterInsert(db::Dataset& DataSet) {
    auto set = [&DataSet](const char* field, const Variant& value) { DataSet.fieldByName(field).setValue(value); };
    set("ID_CONTAINER", Variant(foundation::GetSequencia("QUELM_VEN.SQ_CONTAINER")));
    set("ID_INVOICE", Q_Invoice.active() ? Q_Invoice.fieldByName("ID_INVOICE").value() : Variant::null());
    for (const char* field : {"VALOR_TAXA_CAMBIO", "VALOR_PREVISTO", "VALOR_ADIANTAMENTO", "INICIOU_EXPEDICAO",
                              "SD_RE_DIFERENTE_INVOICE", "VALOR_FRETE", "VALOR_SEGURO", "DESTACA_FRETE_SEGURO_NOTA",
                              "FATURAMENTO_ANTECIPADO", "EXPORTACAO_INDIRETA"})
        set(field, Variant(0));
    set("TIPO_ESTUFAGEM", "L");
    set("DESC_TIPO_ESTUFAGEM", "Local");
    set("CAMBIO", "M");
}

// ---- post ----------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::Q_ContainerBeforePost(db::Dataset& DataSet) {
    auto field = [&DataSet](const char* name) -> db::Field& { return DataSet.fieldByName(name); };
    const std::string stuffing = field("DESC_TIPO_ESTUFAGEM").asString();
    if (stuffing == "Local") {
        field("TIPO_ESTUFAGEM").setAsString("L");
        for (const char* name : {"ID_ARMAZEM_EXPORTACAO", "DESCRICAO_ARMAZEM", "NOTA_SAIDA", "SEQUENCIAL_NOTA_REMESSA",
                                 "SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA", "PLACA_VEICULO"})
            field(name).clear();
    } else {
        field("TIPO_ESTUFAGEM").setAsString(stuffing == "Armazem" ? "T" : "A");
    }
    if (field("TIPO_ESTUFAGEM").asString() == "T") {
        for (const char* name : {"ID_ARMAZEM_EXPORTACAO", "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO", "LACRE"})
            if (Empty(field(name))) Refuse(kWarehouseFieldsRequired);
    }
    if (field("EXPORTACAO_INDIRETA").asInteger() == 1 && field("CODIGO_FORNECEDOR_IND").isNull())
        Refuse(kIndirectExportWithoutSupplier);
    for (const OrderParty* party : {&ContainerCarrier(), &IndirectExportSupplier()}) {
        const db::Field& code = field(party->field.c_str());
        if (!NamesParty(code)) continue;
        if (auto refusal = PartyRefusal(*party, code.value(), code.asString())) Refuse(*refusal);
    }
    validaCambio(DataSet);
}

void TF_OrdemVendaExportacaoDetalhe::validaCambio(db::Dataset& DataSet) {
    if (DataSet.fieldByName("CAMBIO").asString() != "N") return;
    const db::Field& rate = DataSet.fieldByName("VALOR_TAXA_CAMBIO");
    if (DataSet.fieldByName("DATA_TAXA_CAMBIO").isNull() || rate.isNull() || rate.asFloat() == 0)
        Refuse(kNegotiatedExchangeIncomplete, ui::MessageKind::Warning);
}

void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterPost(db::Dataset& DataSet) {
    const Variant containerId = DataSet.fieldByName("ID_CONTAINER").value();
    db::CustomConnection* database = Q_Container.connection();
    if (deferWrites_ > 0 || (database && database->inTransaction())) {
        // The running save writes the row; what follows runs after that.
        std::erase_if(containerFollowUps_, [&containerId](const ContainerFollowUp& waiting) {
            return !waiting.deleted && waiting.containerId.toString() == containerId.toString();
        });
        containerFollowUps_.push_back({containerId, DataSet.fieldByName("ID_INVOICE").value(), false});
        return;
    }
    if (!database) throw EDatabaseError(Q_Container.name() + ": Missing Database property");
    database->startTransaction();
    try {
        Q_Container.applyUpdates();
        followContainerWrite(containerId);
        database->commit();
    } catch (...) {
        if (database->inTransaction()) database->rollback();
        Q_Container.cancelUpdates();
        finishContainerFollowUps(false);
        throw;
    }
    Q_Container.commitUpdates();
    finishContainerFollowUps(true);
    if (Q_Container.locate("ID_CONTAINER", containerId))
        recalculateInvoiceTotals(Q_Container.fieldByName("ID_INVOICE").value());
}

void TF_OrdemVendaExportacaoDetalhe::Q_ContainerBeforeDelete(db::Dataset& DataSet) {
    db::Query criteria;
    criteria.setDatabaseName("Data_Base");
    criteria.sql().setText(ContainerCriteriaExistSql());
    criteria.paramByName("ID_CONTAINER").setValue(DataSet.fieldByName("ID_CONTAINER").value());
    criteria.open();
    if (!criteria.isEmpty()) foundation::RefuseDeleteOfItemWithCriteria();
}

void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterDelete(db::Dataset& DataSet) {
    db::CustomConnection* database = Q_Container.connection();
    if (deferWrites_ > 0 || (database && database->inTransaction())) {
        // The deleted row's invoice is the current one.
        containerFollowUps_.push_back(
            {Variant::null(), Q_Invoice.active() ? Q_Invoice.fieldByName("ID_INVOICE").value() : Variant::null(), true});
        return;
    }
    DataSet.applyAndCommitUpdates();
    RecalculaTotalInvoice();
}

// What follows the write of a container, the row stored.
void TF_OrdemVendaExportacaoDetalhe::followContainerWrite(const Variant& containerId) {
    if (!Q_Container.locate("ID_CONTAINER", containerId)) return;
    if (parameter("ATIVA_CALCULO_FRETE_MARITIMO") == 1 && parameter("UTILIZA_VALOR_BASE_FOB") == 1) {
        db::Query apportionment;
        apportionment.setDatabaseName("Data_Base");
        apportionment.sql().setText(FreightApportionmentSql());
        apportionment.paramByName("codigo_empresa").setValue(orderField("CODIGO_EMPRESA").value());
        apportionment.paramByName("id_container").setValue(containerId);
        apportionment.paramByName("id_container_produto").setAsInteger(0);
        apportionment.execSql();
    }
    auto& count = find<db::Query>("Q_VerificaProduto");
    reopen(count, {{"ID_CONTAINER", containerId}});
    const int64_t stored = count.fieldByName("QUANTIDADE").asInteger();
    count.close();
    if (Q_Container.fieldByName("TIPO_ESTUFAGEM").asString() != "T") return;
    if (stored == 0 && !Q_Container.fieldByName("SEQUENCIAL_NOTA_REMESSA").isNull()) {
        BuscaDadosProdutoNFRemessa();
    } else {
        reopen(Q_ContainerProduto, {{"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()}});
    }
}

void TF_OrdemVendaExportacaoDetalhe::runContainerFollowUps() {
    for (const ContainerFollowUp& followUp : containerFollowUps_)
        if (!followUp.deleted) followContainerWrite(followUp.containerId);
}

void TF_OrdemVendaExportacaoDetalhe::finishContainerFollowUps(bool written) {
    auto* editor = dynamic_cast<foundation::ContainerProductRows*>(containerEditor);
    auto* rows = editor ? dynamic_cast<db::Query*>(containerEditor->findComponent("Q_ContainerProduto")) : nullptr;
    if (rows && rows->active()) {
        if (written) {
            rows->commitUpdates();
        } else {
            if (rows->isEditing()) rows->cancel();
            rows->cancelUpdates();
        }
    }
    if (editor) editor->productRules().finishWrites();
    if (!written) return;
    std::vector<ContainerFollowUp> done;
    done.swap(containerFollowUps_);
    for (const ContainerFollowUp& followUp : done) recalculateInvoiceTotals(followUp.invoiceId);
}

// ---- products of a storage remittance note ---------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::BuscaDadosProdutoNFRemessa() {
    auto* editor = dynamic_cast<foundation::ContainerProductRows*>(containerEditor);
    if (!editor)
        foundation::RaiseFormUnavailable(foundation::kContainerEditorClass);
    const Variant containerId = Q_Container.fieldByName("ID_CONTAINER").value();
    auto items = OpenQuery(RemittanceNoteItemsSql(),
                           {{"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()},
                            {"sequencial_nota_saida", Variant(Q_Container.fieldByName("SEQUENCIAL_NOTA_REMESSA").asString())}});
    db::Query& products = editor->openContainerProducts(containerId);
    // Each row obeys the product rules; the container's unit writes them.
    foundation::ContainerProductRules::DeferWrites deferred(editor->productRules());
    for (items->first(); !items->eof(); items->next()) {
        auto item = [&items](const char* column) { return items->fieldByName(column).value(); };
        products.append();
        auto set = [&products](const char* field, const Variant& value) { products.fieldByName(field).setValue(value); };
        set("CODIGO_EMPRESA", item("CODIGO_EMPRESA_ARMAZENAGEM"));
        set("SEQUENCIA_EMBARQUE", Variant(1));
        set("SEQUENCIAL_PRODUTO", item("SEQUENCIAL_PRODUTO"));
        set("CODIGO_PRODUTO", item("CODIGO_PRODUTO"));
        set("DESCRICAO_PRODUTO", item("DESCRICAO"));
        set("TIPO_UNIDADE", item("TIPO_UNIDADE_MEDIDA"));
        set("QUANTIDADE", item("QUANTIDADE_REMESSA"));
        set("VALOR", item("VALOR_UNITARIO"));
        set("VALOR_UNITARIO_FOB", item("VALOR_UNITARIO_FOB"));
        set("VALOR_FRETE", item("VALOR_FRETE"));
        set("DESCRICAO_TIPO_UNIDADE", item("TIPO_UNIDADE_MEDIDA").toString() == "P" ? "Peso" : "Unidade");
        set("ID_CONTAINER", containerId);
        set("QUANTIDADE_EXPEDIDO", item("QUANTIDADE"));
        set("PESO_EXPEDIDO", item("PESO"));
        editor->CalculaTotalProduto();
        products.post();
    }
    // Written in the caller's transaction; taken as stored when it commits.
    products.applyUpdates();
    editor->productRules().followWrites();
}

// ---- invoice totals ------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::RecalculaTotalInvoice() {
    if (!Q_Invoice.active() || Q_Invoice.isEmpty()) return;
    recalculateInvoiceTotals(Q_Invoice.fieldByName("ID_INVOICE").value());
}

void TF_OrdemVendaExportacaoDetalhe::recalculateInvoiceTotals(const Variant& invoiceId) {
    if (invoiceId.isNullOrEmpty() || !Q_Invoice.active()) return;
    auto totals = OpenQuery(InvoiceTotalsSql(), {{"id_invoice", invoiceId},
                                                 {"utiliza_valor_base_fob", Variant(parameter("UTILIZA_VALOR_BASE_FOB"))}});
    const db::ExactNumber sale = db::ExactNumber::of(totals->fieldByName("VALOR_TOTAL"));
    const db::ExactNumber notes = db::ExactNumber::of(totals->fieldByName("VALOR_TOTAL_NF"));
    const db::ExactNumber freight = db::ExactNumber::of(totals->fieldByName("VALOR_FRETE"));
    // The invoice's row, left current as it was.
    const bool current = Q_Invoice.fieldByName("ID_INVOICE").value().toString() == invoiceId.toString();
    if (!current && Q_Invoice.isEditing()) return;
    const db::Bookmark back = Q_Invoice.bookmark();
    if (!current && !Q_Invoice.locate("ID_INVOICE", invoiceId)) return;
    // Exact: the rate may have more digits than a double holds.
    const db::ExactNumber national =
        notes.toDouble() > 0 ? notes : sale * db::ExactNumber::of(Q_Invoice.fieldByName("VALOR_TAXA_CAMBIO"));
    Q_Invoice.refreshValue(Q_Invoice.fieldByName("VALOR_MOEDA_VENDA"), sale.value());
    Q_Invoice.refreshValue(Q_Invoice.fieldByName("VALOR_MOEDA_NACIONAL"), national.value());
    Q_Invoice.refreshValue(Q_Invoice.fieldByName("VALOR_FRETE"), freight.value());
    if (!current && Q_Invoice.bookmarkValid(back)) Q_Invoice.gotoBookmark(back);
}

// ---- move and copy -------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::showContainerDialog(ui::Form* dialog, const char* formClass) {
    if (!dialog) throw Exception(std::string("O formulário ") + formClass + " não está disponível neste módulo");
    dialog->setModalResult(ui::ModalResult::None);
    dialog->showModal();
}

void TF_OrdemVendaExportacaoDetalhe::b_MoverContainerClick(Component*) {
    showContainerDialog(moveContainerDialog_.get(), foundation::kMoveContainerDialogClass);
}

void TF_OrdemVendaExportacaoDetalhe::b_CopiarContainerClick(Component*) {
    showContainerDialog(copyContainerDialog_.get(), foundation::kCopyContainerDialogClass);
}

Variant TF_OrdemVendaExportacaoDetalhe::orderId() const { return orderField("ID_ORDEM_VENDA").value(); }

void TF_OrdemVendaExportacaoDetalhe::MoverContainer1Click(Component*) {
    auto& button = find<ui::SpeedButton>("b_MoverContainer");
    if (button.enabled()) button.click();
}

void TF_OrdemVendaExportacaoDetalhe::CopiarContainer1Click(Component*) {
    auto& button = find<ui::SpeedButton>("b_CopiarContainer");
    if (button.enabled()) button.click();
}

// ---- the container editor --------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::createContainerEditor() {
    // The move and copy dialogs are made once with the editor.
    if (foundation::FormCreator create = foundation::RegisteredFormCreator(foundation::kMoveContainerDialogClass))
        moveContainerDialog_ = create();
    if (foundation::FormCreator create = foundation::RegisteredFormCreator(foundation::kCopyContainerDialogClass))
        copyContainerDialog_ = create();
    for (ui::Form* dialog : {moveContainerDialog_.get(), copyContainerDialog_.get()})
        if (auto* transfer = dynamic_cast<foundation::ContainerTransferDialog*>(dialog)) transfer->attachHost(this);
    foundation::FormCreator create = foundation::RegisteredFormCreator(foundation::kContainerEditorClass);
    if (!create) return;
    containerEditorForm_ = create();
    containerEditor = containerEditorForm_.get();
    if (auto* rows = dynamic_cast<foundation::ContainerProductRows*>(containerEditor)) rows->attachHost(this);
    // Its save writes the container; what follows the write runs before it commits.
    if (auto* commands = dynamic_cast<foundation::RecordEditorCommands*>(containerEditor))
        commands->OnCommit = [this](bool deleted) {
            if (deleted) return;
            try {
                runContainerFollowUps();
            } catch (...) {
                finishContainerFollowUps(false);
                throw;
            }
            finishContainerFollowUps(true);
        };
}

void TF_OrdemVendaExportacaoDetalhe::releaseContainerEditor() {
    if (auto* rows = dynamic_cast<foundation::ContainerProductRows*>(containerEditor)) rows->attachHost(nullptr);
    containerEditor = nullptr;
    containerEditorForm_.reset();
    for (ui::Form* dialog : {moveContainerDialog_.get(), copyContainerDialog_.get()})
        if (auto* transfer = dynamic_cast<foundation::ContainerTransferDialog*>(dialog)) transfer->attachHost(nullptr);
    moveContainerDialog_.reset();
    copyContainerDialog_.reset();
}

}  // namespace quelm::export_order
