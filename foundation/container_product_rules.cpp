#include "foundation/container_product_rules.h"

#include <algorithm>

#include "foundation/container_product_statements.h"
#include "foundation/data_base_query.h"
#include "foundation/global_routines.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/db/custom_connection.h"
#include "platform/db/exact_number.h"
#include "platform/ui/message_service.h"

namespace quelm::foundation {

namespace {

constexpr const char* kWarningCaption = ".:: Advertência ::.";
constexpr const char* kCriteriaCaption = ".:: advertência ::.";
constexpr const char* kUnknownCompany = "Informe uma empresa válida !";
constexpr const char* kNoSequence = "Informe uma sequência de produção válida !";
constexpr const char* kNotAnOrderItem = "Produto inexistente nesta ordem de venda !";
constexpr const char* kSalePriceNotOrdered =
    "Valor Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.";
constexpr const char* kFobPriceNotOrdered =
    "Valor FOB Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.";

[[noreturn]] void Refuse(const std::string& message) {
    ui::messageBox(message, kWarningCaption, ui::MessageKind::Warning);
    Abort();
}

double NumberOrZero(const db::Field& field) { return field.isNull() ? 0.0 : field.asFloat(); }

// The amount a row's totals are priced on: the stuffed weight (weight rows)
// or quantity, the ordered quantity while nothing was stuffed; exact, as
// the totals work on it.
db::ExactNumber BaseQuantity(const db::Dataset& row) {
    auto number = [&row](const char* name) { return db::ExactNumber::of(row.fieldByName(name)); };
    if (row.fieldByName("QUANTIDADE_EXPEDIDO").isNull() && row.fieldByName("PESO_EXPEDIDO").isNull())
        return number("QUANTIDADE");
    return number(row.fieldByName("TIPO_UNIDADE").asString() == "P" ? "PESO_EXPEDIDO" : "QUANTIDADE_EXPEDIDO");
}

// A field the dataset may lack (the invoices grid's rows carry no invoice).
void SetIfPresent(db::Dataset& rows, const char* field, const Variant& value) {
    if (db::Field* present = rows.findField(field)) present->setValue(value);
}

}  // namespace

ContainerProductRules::ContainerProductRules(std::function<ContainerEditorHost*()> host,
                                             std::function<Variant()> containerOfNewRow)
    : host_(std::move(host)), containerOfNewRow_(std::move(containerOfNewRow)) {}

ContainerProductRules::~ContainerProductRules() { unbind(); }

void ContainerProductRules::bind(db::Query& rows, std::function<bool()> writesDeferred) {
    unbind();
    rows_ = &rows;
    writesDeferred_ = std::move(writesDeferred);
    rows.afterInsert = [this](db::Dataset& dataset) { afterInsert(dataset); };
    rows.beforePost = [this](db::Dataset& dataset) { beforePost(dataset); };
    rows.afterPost = [this](db::Dataset& dataset) { afterPost(dataset); };
    rows.beforeDelete = [this](db::Dataset& dataset) { beforeDelete(dataset); };
    rows.afterDelete = [this](db::Dataset& dataset) { afterDelete(dataset); };
}

void ContainerProductRules::unbind() {
    if (!rows_) return;
    for (Event<db::Dataset&>* event :
         {&rows_->afterInsert, &rows_->beforePost, &rows_->afterPost, &rows_->beforeDelete, &rows_->afterDelete})
        *event = nullptr;
    rows_ = nullptr;
}

db::Query& ContainerProductRules::rows() const {
    if (!rows_) throw Exception("As regras dos produtos do container não estão ligadas a uma lista");
    return *rows_;
}

ContainerEditorHost& ContainerProductRules::host() const {
    ContainerEditorHost* detail = host_ ? host_() : nullptr;
    if (!detail) throw Exception("Os produtos do container não estão ligados a uma Ordem de Venda");
    return *detail;
}

int ContainerProductRules::parameter(const char* column) const {
    db::Query& parameters = host().exportParameters();
    if (!parameters.active()) host().buscaParametrosExp();
    if (!parameters.active() || parameters.isEmpty()) return 0;
    const db::Field& field = parameters.fieldByName(column);
    return field.isNull() ? 0 : static_cast<int>(field.asInteger());
}

bool ContainerProductRules::deferred() const { return deferred_ > 0 || (writesDeferred_ && writesDeferred_()); }

// ---- operations -----------------------------------------------------------------------------

int ContainerProductRules::SugereSequenciaEmpresa(double idContainer, double codigoEmpresa) const {
    const StatementValues container{{"id_container", Variant(idContainer)}};
    StatementValues company = container;
    company.emplace_back("codigo_empresa", Variant(codigoEmpresa));
    auto kept = OpenDataBaseQuery(CompanySequenceSql(), company);
    if (!kept->isEmpty() && !kept->fieldByName("SEQUENCIA_EMBARQUE").isNull())
        return static_cast<int>(kept->fieldByName("SEQUENCIA_EMBARQUE").asInteger());
    const Variant last = FirstDataBaseValue(LastSequenceSql(), container);
    return (last.isNullOrEmpty() ? 0 : static_cast<int>(last.toDouble())) + 1;
}

void ContainerProductRules::setaSequenciaEmbarque() { setSequence(rows()); }

void ContainerProductRules::setSequence(db::Dataset& row) {
    if (!row.active()) return;
    const db::Field& company = row.fieldByName("CODIGO_EMPRESA");
    const bool inserting = row.state() == db::DatasetState::Insert;
    const bool companyChanged = row.state() == db::DatasetState::Edit &&
                                company.value().toString() != company.oldValue().toString();
    if (!inserting && !companyChanged) return;
    row.fieldByName("SEQUENCIA_EMBARQUE")
        .setAsInteger(SugereSequenciaEmpresa(NumberOrZero(row.fieldByName("ID_CONTAINER")), NumberOrZero(company)));
}

void ContainerProductRules::CalculaTotalProduto() {
    db::Query& row = rows();
    if (!row.isEditing()) return;
    auto field = [&row](const char* name) -> db::Field& { return row.fieldByName(name); };
    // Exact: a product of quantity and price may have more digits than a double holds.
    auto number = [&field](const char* name) { return db::ExactNumber::of(field(name)); };
    const db::ExactNumber quantity = BaseQuantity(row);
    const db::ExactNumber discount = number("VALOR_DESCONTO_TRANSFERENCIA");
    const db::ExactNumber price = number("VALOR");
    if (parameter("UTILIZA_VALOR_BASE_FOB") == 1) {
        const db::ExactNumber fob = number("VALOR_UNITARIO_FOB");
        field("VALOR_TOTAL_FOB").setValue((quantity * fob).value());
        field("VALOR_TOTAL_FOB_TRANSFERENCIA").setValue(((fob - discount) * quantity).value());
    } else {
        field("VALOR_TOTAL_FOB").setAsFloat(0);
        field("VALOR_TOTAL_FOB_TRANSFERENCIA").setAsFloat(0);
    }
    field("VALOR_TOTAL").setValue((quantity * price).value());
    field("VALOR_TOTAL_TRANSFERENCIA").setValue(((price - discount) * quantity).value());
}

bool ContainerProductRules::verificaValorCampoOVItem(double idOV, const std::string& codProduto,
                                                     const std::string& campo, const Variant& valor) {
    if (campo != "valor_unitario" && campo != "valor_unitario_fob")
        throw Exception("verificaValorCampoOVItem: coluna de preço desconhecida '" + campo + "'");
    db::Query price;
    price.setDatabaseName("Data_Base");
    price.sql().setText(OrderItemPriceSql(campo));
    price.paramByName("id_ordem_venda").setAsFloat(idOV);
    price.paramByName("codigo_produto").setAsString(codProduto);
    db::Param& value = price.paramByName(campo);
    value.setDataType(db::FieldType::Float);
    if (valor.isNullOrEmpty()) value.clear();
    else value.setAsFloat(valor.toDouble());
    price.open();
    return !price.isEmpty();
}

// ---- new row --------------------------------------------------------------------------------

void ContainerProductRules::afterInsert(db::Dataset& DataSet) {
    ContainerEditorHost& detail = host();
    auto set = [&DataSet](const char* field, const Variant& value) { DataSet.fieldByName(field).setValue(value); };
    const Variant container = containerOfNewRow_ ? containerOfNewRow_() : Variant::null();
    set("ID_CONTAINER_PRODUTO", Variant(GetSequencia("QUELM_VEN.SQ_CONTAINER_PRODUTO")));
    set("ID_CONTAINER", container);
    set("ID_ORDEM_VENDA", detail.exportOrderId());
    SetIfPresent(DataSet, "ID_INVOICE", detail.currentInvoiceId());
    for (const char* field : {"QUANTIDADE", "VALOR", "VALOR_DESCONTO_TRANSFERENCIA", "DESATIVAR_CONTRATO",
                              "DESATIVAR_TOLERANCIA_EXPEDICAO"})
        set(field, Variant(0));
    set("TIPO_UNIDADE", "P");
    set("DESCRICAO_TIPO_UNIDADE", "Peso");
    auto contract = OpenDataBaseQuery(ContractSwitchSql(), {{"codigo_empresa", detail.exportOrderCompany()}});
    if (!contract->isEmpty()) set("DESATIVAR_CONTRATO", contract->fieldByName("DESATIVAR_CONTRATO").value());
    set("PERMITE_CARREGAR_PRODUCAO_DIA", Variant(GetConfig("CALCULO_FATURAMENTO").toString() == "METODO_J" ? 1 : 0));
    auto billing = OpenDataBaseQuery(ContainerBillingCompanySql(), {{"id_container", container}});
    const Variant company = billing->isEmpty() ? Variant::null() : billing->field(0).value();
    if (!company.isNullOrEmpty()) {
        set("CODIGO_EMPRESA", company);
        set("SEQUENCIA_EMBARQUE",
            Variant(SugereSequenciaEmpresa(container.isNullOrEmpty() ? 0 : container.toDouble(), company.toDouble())));
    }
    set("LOCAL_EXPEDICAO", "L");
}

// ---- checks ---------------------------------------------------------------------------------

void ContainerProductRules::beforePost(db::Dataset& DataSet) {
    auto field = [&DataSet](const char* name) -> db::Field& { return DataSet.fieldByName(name); };
    // 1. The product's key from its code.
    const Variant code = field("CODIGO_PRODUTO").value();
    field("SEQUENCIAL_PRODUTO")
        .setValue(code.isNullOrEmpty()
                      ? Variant::null()
                      : BuscaValor("quelm_ven.produto", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "", code));
    // 2. The sale total on the stuffed amount of the unit, the ordered quantity while nothing was stuffed.
    field("VALOR_TOTAL").setValue((BaseQuantity(DataSet) * db::ExactNumber::of(field("VALOR"))).value());
    // 3. The unit from its text.
    field("TIPO_UNIDADE").setAsString(field("DESCRICAO_TIPO_UNIDADE").asString() == "Peso" ? "P" : "U");
    // 4. A company that exists.
    const Variant company = field("CODIGO_EMPRESA").value();
    if (company.isNullOrEmpty() ||
        BuscaValor("QUELM_FIS.EMPRESA", "CODIGO_EMPRESA", "CODIGO_EMPRESA", "", company).isNullOrEmpty())
        Refuse(kUnknownCompany);
    // 5, 6. The production sequence.
    db::Query& parameters = host().exportParameters();
    if (!parameters.active()) host().buscaParametrosExp();
    const std::string transfer = parameters.active() && !parameters.isEmpty()
                                     ? parameters.fieldByName("TIPO_TRANSFERENCIA").asString()
                                     : std::string();
    if (transfer == "I") setSequence(DataSet);
    if (field("SEQUENCIA_EMBARQUE").isNull()) Refuse(kNoSequence);
    // 7. An item of the export order.
    const Variant product = field("SEQUENCIAL_PRODUTO").value();
    if (product.isNullOrEmpty() ||
        FirstDataBaseValue(OrderItemOfProductSql(),
                           {{"id_ordem_venda", field("ID_ORDEM_VENDA").value()}, {"sequencial_produto", product}})
            .isNullOrEmpty()) {
        ui::messageDlg(kNotAnOrderItem, ui::MessageKind::Error);
        Abort();
    }
    // 8. Prices of the order's items only, unless the company allows others.
    if (parameter("PERMITE_ALTERAR_VLR_CONTAINER") == 0) {
        const double order = NumberOrZero(field("ID_ORDEM_VENDA"));
        const std::string productCode = code.toString();
        if (!verificaValorCampoOVItem(order, productCode, "valor_unitario", field("VALOR").value()))
            Refuse(kSalePriceNotOrdered);
        if (!verificaValorCampoOVItem(order, productCode, "valor_unitario_fob", field("VALOR_UNITARIO_FOB").value()))
            Refuse(kFobPriceNotOrdered);
    }
    // 9. A new row may load the day's production when its product may.
    if (DataSet.state() == db::DatasetState::Insert)
        field("PERMITE_CARREGAR_PRODUCAO_DIA")
            .setValue(BuscaValor("quelm_ven.produto", "NVL(PERMITE_CARREGAR_PRODUCAO_DIA, 0)", "SEQUENCIAL_PRODUTO",
                                 "", product));
    // 10. One company to a sequence.
    auto taken = OpenDataBaseQuery(SequenceTakenSql(), {{"id_container", field("ID_CONTAINER").value()},
                                                        {"sequencia_embarque", field("SEQUENCIA_EMBARQUE").value()},
                                                        {"codigo_empresa", company},
                                                        {"id_container_produto", field("ID_CONTAINER_PRODUTO").value()}});
    if (!taken->isEmpty())
        Refuse("A sequência " + field("SEQUENCIA_EMBARQUE").asString() + " já foi informada para a empresa " +
               taken->fieldByName("EMPRESA").asString() + "\r" + "Informe uma seqência posterior ainda não usada!");
}

void RefuseDeleteOfItemWithCriteria() {
    ui::messageBox(std::string("Existe \"critério de expedição\" lançado para esse Item!\r") +
                       "Remova os critérios para poder excluir o Item.",
                   kCriteriaCaption, ui::MessageKind::Warning);
    Abort();
}

void ContainerProductRules::beforeDelete(db::Dataset& DataSet) {
    if (UpperCase(DataSet.fieldByName("CRITERIOS").asString()) == "SIM") RefuseDeleteOfItemWithCriteria();
    deleting_ = noteWritten(DataSet, true);
}

// ---- writes -----------------------------------------------------------------------------------

ContainerProductRules::Written ContainerProductRules::noteWritten(db::Dataset& DataSet, bool deleted) const {
    Written written;
    written.containerId = DataSet.fieldByName("ID_CONTAINER").value();
    written.rowId = DataSet.fieldByName("ID_CONTAINER_PRODUTO").value();
    written.invoiceId = written.containerId.isNullOrEmpty()
                            ? Variant::null()
                            : BuscaValor("QUELM_VEN.CONTAINER", "ID_INVOICE", "ID_CONTAINER", "", written.containerId);
    written.deleted = deleted;
    return written;
}

void ContainerProductRules::afterPost(db::Dataset& DataSet) {
    const Written written = noteWritten(DataSet, false);
    if (deferred()) {
        // A row posted again before the save writes it waits once.
        std::erase_if(waiting_, [&written](const Written& waiting) {
            return !waiting.deleted && !written.rowId.isNullOrEmpty() &&
                   waiting.rowId.toString() == written.rowId.toString();
        });
        waiting_.push_back(written);
        return;
    }
    writeAtOnce(DataSet, written);
}

void ContainerProductRules::afterDelete(db::Dataset& DataSet) {
    // The deleted row, as noted before it went.
    Written written = deleting_;
    deleting_ = Written{};
    written.deleted = true;
    if (deferred()) {
        waiting_.push_back(written);
        return;
    }
    writeAtOnce(DataSet, written);
}

void ContainerProductRules::writeAtOnce(db::Dataset& DataSet, const Written& written) {
    db::Query& rows = static_cast<db::Query&>(DataSet);
    db::CustomConnection* database = rows.connection();
    if (!database) throw EDatabaseError(rows.name() + ": Missing Database property");
    const bool own = !database->inTransaction();
    if (own) database->startTransaction();
    try {
        rows.applyUpdates();
        if (!written.deleted) apportionFreight(written);
        if (own) database->commit();
    } catch (...) {
        if (own) {
            if (database->inTransaction()) database->rollback();
            rows.cancelUpdates();
        }
        throw;
    }
    rows.commitUpdates();
    host().recalculateInvoiceTotals(written.invoiceId);
}

void ContainerProductRules::apportionFreight(const Written& written) const {
    if (parameter("ATIVA_CALCULO_FRETE_MARITIMO") != 1 || parameter("UTILIZA_VALOR_BASE_FOB") != 1) return;
    ExecDataBaseStatement(FreightApportionmentSql(), {{"codigo_empresa", host().exportOrderCompany()},
                                                      {"id_container", written.containerId},
                                                      {"id_container_produto", written.rowId}});
}

void ContainerProductRules::followWrites() {
    for (const Written& written : waiting_)
        if (!written.deleted) apportionFreight(written);
}

void ContainerProductRules::finishWrites() {
    std::vector<Written> done;
    done.swap(waiting_);
    std::vector<std::string> shown;
    for (const Written& written : done) {
        const std::string invoice = written.invoiceId.toString();
        if (written.invoiceId.isNullOrEmpty() || std::find(shown.begin(), shown.end(), invoice) != shown.end())
            continue;
        shown.push_back(invoice);
        if (ContainerEditorHost* detail = host_ ? host_() : nullptr) detail->recalculateInvoiceTotals(written.invoiceId);
    }
}

}  // namespace quelm::foundation
