// The container-product level of the invoices grid
// (TF_OrdemVendaExportacaoDetalhe): the rules its rows obey (the container
// products' rules, shared with the container editor), their write at once or
// within the order's save, the company and product lookups and checks, the
// filling of a row from the order's items and the price lists.
#include <string>

#include "export_order/container_product_grid_statements.h"
#include "export_order/data_base_query.h"
#include "export_order/order_detail_form.h"
#include "export_order/order_search.h"
#include "foundation/global_routines.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order {

namespace {

constexpr const char* kCompanyNotFound = "Empresa informada não foi localizada!\r\nInforme uma empresa válida.";

// Makes the query a component of the form under the given name, which is how the later methods
// find it again. Both parameters are typed as Float here, and the query is left closed.
db::Query& MakeList(ui::Form& form, const char* name, const std::string& sql) {
    auto& list = form.make<db::Query>(name);
    list.setDatabaseName("Data_Base");
    list.sql().setText(sql);
    for (const char* param : {"id_ordem_venda", "sequencial_produto"}) list.paramByName(param).setDataType(db::FieldType::Float);
    return list;
}

}  // namespace

// ---- what the rules read ---------------------------------------------------------------------

Variant TF_OrdemVendaExportacaoDetalhe::exportOrderId() const { return orderField("ID_ORDEM_VENDA").value(); }

Variant TF_OrdemVendaExportacaoDetalhe::exportOrderCompany() const { return orderField("CODIGO_EMPRESA").value(); }

Variant TF_OrdemVendaExportacaoDetalhe::exportOrderLanguage() const { return orderField("ID_IDIOMA").value(); }

// The test for an active query comes first, so a closed one is not asked for its rows or fields.
// Closed and empty both give null.
Variant TF_OrdemVendaExportacaoDetalhe::currentInvoiceId() const {
    return Q_Invoice.active() && !Q_Invoice.isEmpty() ? Q_Invoice.fieldByName("ID_INVOICE").value() : Variant::null();
}

// ---- binding -----------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::bindContainerProductGrid() {
    // The rules get callbacks instead of values, so each call reads the container that is current
    // at that moment, and null while Q_Container is closed. The callbacks hold this form, and
    // unbindContainerProductGrid drops them with the rules.
    containerProductRules_ = std::make_unique<foundation::ContainerProductRules>(
        [this]() -> foundation::ContainerEditorHost* { return this; },
        [this] { return Q_Container.active() ? Q_Container.fieldByName("ID_CONTAINER").value() : Variant::null(); });
    // The order's save posts the rows and writes them itself.
    containerProductRules_->bind(Q_ContainerProduto, [this] { return deferWrites_ > 0; });
    DTVContainerProduto.setEditing(true);
    DTVContainerProduto.setInserting(false);
    // The product level's formats (negative figures in parentheses).
    Q_ContainerProduto.afterOpen = [opened = Q_ContainerProduto.afterOpen](db::Dataset& rows) {
        // The handler found on the query is copied into the new one before it is replaced, and
        // runs first. Assigning without this would lose it.
        if (opened) opened(rows);
        // With this format 1234.5 shows as 1,234.500 and -1234.5 as (1,234.500).
        for (const char* field : {"QUANTIDADE", "VALOR_TOTAL_FOB", "VALOR_TOTAL"})
            rows.fieldByName(field).displayFormat = ",0.000;(,0.000)";
        rows.fieldByName("VALOR_FRETE").displayFormat = ",0.000";
    };

    // Neither price list is opened here. Q_LocalizaItem is reopened when a product code is
    // validated, Q_LocalizaProduto each time the popup of the FOB price column opens.
    auto& items = MakeList(*this, "Q_LocalizaItem", OrderItemPricesSql());
    auto& itemSource = make<data_controls::LinkedDataSource>("DS_LocalizaItem");
    itemSource.setDataset(&items);
    auto& fobPrices = MakeList(*this, "Q_LocalizaProduto", OrderItemFobPricesSql());
    fobPrices.afterOpen = [](db::Dataset& list) { list.fieldByName("VALOR_UNITARIO_FOB").displayFormat = ",#0.000"; };
    auto& fobSource = make<data_controls::LinkedDataSource>("dsLocalizaProduto");
    fobSource.setDataset(&fobPrices);
    // The price lists: chosen or typed, the row posted at once.
    productColumn("VALOR").setLookup(&itemSource, "VALOR", "VALOR");
    productColumn("VALOR_UNITARIO_FOB").setLookup(&fobSource, "VALOR_UNITARIO_FOB", "VALOR_UNITARIO_FOB");
    for (const char* price : {"VALOR", "VALOR_UNITARIO_FOB"})
        productColumn(price).onChange = [this](Component*) {
            // Posting is only possible in edit state, so a change that arrives outside it is
            // passed over.
            if (Q_ContainerProduto.isEditing()) Q_ContainerProduto.post();
        };
    productColumn("VALOR_UNITARIO_FOB").onInitPopup = [this](Component* sender) {
        DTVContainerProdutoVALOR_UNITARIO_FOBPropertiesInitPopup(sender);
    };

    // Cells written on the product level are written through: they need the update right.
    for (ui::GridColumn* column : DTVContainerProduto.columns())
        column->onValidate = [this](Component*, std::string&, std::string&, bool&) {
            // This assignment replaces the validator of every column, so it must stay ahead of the
            // chained checks below, which wrap it.
            checkGridRight(false, true, false);
        };
    // Wraps a column's current validator: the earlier one runs first, and if it throws, the added
    // check is not reached. The added check sees only the display text, so it refuses a value by
    // throwing.
    auto chain = [](ui::GridColumn& column, std::function<void(std::string&)> check) {
        auto previous = column.onValidate;
        column.onValidate = [previous, check](Component* sender, std::string& display, std::string& errorText,
                                              bool& error) {
            if (previous) previous(sender, display, errorText, error);
            check(display);
        };
    };
    chain(productColumn("CODIGO_EMPRESA"),
          [this](std::string& display) { DTVContainerProdutoCODIGO_EMPRESAPropertiesValidate(display); });
    chain(productColumn("CODIGO_PRODUTO"),
          [this](std::string& display) { DTVContainerProdutoCODIGO_PRODUTOPropertiesValidate(display); });
    productColumn("CODIGO_EMPRESA").onButtonClick = [this](Component* sender, int index) {
        DTVContainerProdutoCODIGO_EMPRESAPropertiesButtonClick(sender, index);
    };
    productColumn("CODIGO_PRODUTO").onButtonClick = [this](Component* sender, int index) {
        DTVContainerProdutoCODIGO_PRODUTOPropertiesButtonClick(sender, index);
    };
}

// Undoes the binding. The search for the list by name tolerates a form that no longer has it.
// After this the save methods below have no rules object to call.
void TF_OrdemVendaExportacaoDetalhe::unbindContainerProductGrid() {
    containerProductRules_.reset();
    if (auto* fobPrices = dynamic_cast<db::Query*>(findComponent("Q_LocalizaProduto"))) fobPrices->afterOpen = nullptr;
}

// ---- the order's save ------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::writeContainerProductsInSave() {
    // First half of the save: sends the cached rows, then lets the rules write what follows from
    // them, so the order of the two calls matters. With no pending rows neither happens.
    if (!Q_ContainerProduto.active() || !Q_ContainerProduto.updatesPending()) return;
    Q_ContainerProduto.applyUpdates();
    containerProductRules_->followWrites();
}

// Second half, called once the outcome of the save is known. Committing drops the pending marks,
// so the next save does not send the same rows again; the rules finish even when the query is
// closed.
void TF_OrdemVendaExportacaoDetalhe::finishContainerProductsInSave(bool written) {
    if (!written) return;  // the rows stay pending, with what follows them, for the next save
    if (Q_ContainerProduto.active()) Q_ContainerProduto.commitUpdates();
    containerProductRules_->finishWrites();
}

// ---- lookups ---------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::DTVContainerProdutoCODIGO_EMPRESAPropertiesButtonClick(Component*, int) {
    const Variant chosen = SearchOrder(ProductCompanySearchSql());
    // A search closed without a choice leaves the row as it was, not even put into edit state.
    if (chosen.isNullOrEmpty()) return;
    if (!Q_ContainerProduto.isEditing()) Q_ContainerProduto.edit();
    // The code comes from the same table the typed check looks in, so it is written without
    // calling that check.
    Q_ContainerProduto.fieldByName("CODIGO_EMPRESA").setValue(chosen);
}

void TF_OrdemVendaExportacaoDetalhe::DTVContainerProdutoCODIGO_PRODUTOPropertiesButtonClick(Component*, int) {
    // Only products that are on the order's items are offered here, while a typed code is looked
    // up among all products.
    const Variant chosen =
        SearchOrder(OrderProductSearchSql(), {{"id_ordem_venda", Variant(orderField("ID_ORDEM_VENDA").asFloat())}});
    if (chosen.isNullOrEmpty()) return;
    if (!Q_ContainerProduto.isEditing()) Q_ContainerProduto.edit();
    std::string code = chosen.toString();
    // The chosen code takes the path of a typed one, so description, sequence, prices and price
    // list are filled the same way.
    DTVContainerProdutoCODIGO_PRODUTOPropertiesValidate(code);
}

// ---- typed values -----------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::DTVContainerProdutoCODIGO_EMPRESAPropertiesValidate(std::string& DisplayValue) {
    const std::string code = Trim(DisplayValue);
    // A blank company passes unchecked.
    if (code.empty()) return;
    // Typing into a cell puts its row into edit state first.
    if (!Q_ContainerProduto.isEditing()) Q_ContainerProduto.edit();
    // Looks the code up and asks for that same column back, so an empty answer means there is no
    // such company.
    if (foundation::BuscaValor("QUELM_FIS.EMPRESA", "CODIGO_EMPRESA", "CODIGO_EMPRESA", "", Variant(code))
            .isNullOrEmpty()) {
        ui::messageBox(kCompanyNotFound, ".:: Advertência ::.", ui::MessageKind::Warning);
        // Leaves by exception, after the message, so the validation does not complete. The row
        // remains in edit state.
        Abort();
    }
}

// Fills the row from a product code, typed or chosen. A blank code clears code, description and
// sequence without a database lookup. An unknown code is not refused as an unknown company is.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerProdutoCODIGO_PRODUTOPropertiesValidate(std::string& DisplayValue) {
    if (!Q_ContainerProduto.isEditing()) Q_ContainerProduto.edit();
    const std::string code = Trim(DisplayValue);
    auto product = [&code](const char* column) {
        return code.empty() ? Variant::null()
                            : foundation::BuscaValor("QUELM_VEN.PRODUTO", column, "CODIGO_PRODUTO", "", Variant(code));
    };
    Q_ContainerProduto.fieldByName("CODIGO_PRODUTO").setValue(code.empty() ? Variant::null() : Variant(code));
    Q_ContainerProduto.fieldByName("DESCRICAO_PRODUTO").setValue(product("DESCRICAO"));
    Q_ContainerProduto.fieldByName("SEQUENCIAL_PRODUTO").setValue(product("SEQUENCIAL_PRODUTO"));
    // Reads the product code back from the row, so the code must have been set above.
    BuscaDadosProduto();
    // Taken after the lookup, so the sale price list is reopened for the new product and not for
    // the one the row had before.
    const Variant key = Q_ContainerProduto.fieldByName("SEQUENCIAL_PRODUTO").value();
    reopen(find<db::Query>("Q_LocalizaItem"),
           {{"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()}, {"sequencial_produto", key}});
}

// Copies unit and prices from the first order item with the row's product code. If items 10 and 12
// carry the product at 5.00 and 6.00, the row gets 5.00, and 6.00 can still be picked from the
// price list. The row must already be in edit state.
void TF_OrdemVendaExportacaoDetalhe::BuscaDadosProduto() {
    auto item = OpenQuery(ProductOrderItemSql(),
                          {{"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()},
                           {"codigo_produto", Variant(Q_ContainerProduto.fieldByName("CODIGO_PRODUTO").asString())}});
    // Without a matching item the row keeps the unit and prices it has.
    if (item->isEmpty()) return;
    auto set = [this](const char* field, const Variant& value) { Q_ContainerProduto.fieldByName(field).setValue(value); };
    // Used twice: stored as it is, and turned into the description, where "P" gives Peso and any
    // other text Unidade.
    const Variant unit = item->fieldByName("TIPO_UNIDADE").value();
    set("TIPO_UNIDADE", unit);
    set("VALOR", item->fieldByName("VALOR_UNITARIO").value());
    set("VALOR_UNITARIO_FOB", item->fieldByName("VALOR_UNITARIO_FOB").value());
    set("VALOR_FRETE", item->fieldByName("VALOR_FRETE").value());
    set("DESCRICAO_TIPO_UNIDADE", unit.toString() == "P" ? "Peso" : "Unidade");
}

// Reopened at each popup because the focused row, and with it the product, may have changed since
// the last one.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerProdutoVALOR_UNITARIO_FOBPropertiesInitPopup(Component*) {
    reopen(find<db::Query>("Q_LocalizaProduto"),
           {{"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()},
            {"sequencial_produto", Q_ContainerProduto.active() ? Q_ContainerProduto.fieldByName("SEQUENCIAL_PRODUTO").value()
                                                              : Variant::null()}});
}

}  // namespace quelm::export_order
