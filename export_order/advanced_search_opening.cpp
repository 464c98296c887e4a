// TF_OrdemVendaExportacao::B_LocalizaInvoiceClick: the advanced search, and
// the order, invoice or container it found opened in its screen.
//
// Before an invoice or a container opens, the row's order becomes the
// list's current order (as for the order itself), so that every rule that
// reads "the order" reads the one the invoice or container belongs to; an
// order the list cannot hold opens nothing. The invoice opens through the
// editor's AlteraRegistro, as the container does, so the user's rights
// apply: without the update right it opens read-only.
#include <exception>

#include "export_order/advanced_search_form.h"
#include "export_order/order_detail_form.h"
#include "export_order/order_list_form.h"
#include "foundation/form_creators.h"
#include "foundation/forms/record_editor_commands.h"
#include "foundation/forms/user_rights.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "foundation/registered_form_classes.h"

namespace quelm::export_order {

namespace {

// Frees a form its owner holds when the scope ends, whatever happened.
class OwnedForm {
public:
    OwnedForm(Component& owner, ui::Form& form) : owner_(owner), form_(form) {}
    ~OwnedForm() { owner_.free(form_); }
    OwnedForm(const OwnedForm&) = delete;
    OwnedForm& operator=(const OwnedForm&) = delete;

private:
    Component& owner_;
    ui::Form& form_;
};

// The detail form's editor, or one made for this opening (freed with the
// object). quelm::Exception naming the class when none can be made.
class SearchEditor {
public:
    SearchEditor(ui::Form* existing, const char* formClass) : form_(existing) {
        if (!form_) {
            made_ = foundation::CreateRegisteredForm(formClass);
            form_ = made_.get();
        }
        commands_ = dynamic_cast<foundation::RecordEditorCommands*>(form_);
        if (!commands_) throw Exception(std::string("O formulário ") + formClass + " não está disponível neste módulo");
    }
    foundation::RecordEditorCommands& commands() const { return *commands_; }

private:
    ui::FormPtr<ui::Form> made_;
    ui::Form* form_ = nullptr;
    foundation::RecordEditorCommands* commands_ = nullptr;
};

// "&Novo" of the editor disabled while the scope lives, and enabled again.
// A user without the update right gets the editor's read-only mode, which
// disables it by itself and records the states it found to give them back
// at the editor's next opening: a state set here would be recorded too and
// come back then, so it is left alone for that user.
class NewDisabled {
public:
    explicit NewDisabled(foundation::RecordEditorCommands& editor)
        : editor_(editor), disabled_(!foundation::ReadUserRights().noUpdate) {
        if (disabled_) editor_.B_Novo.setEnabled(false);
    }
    ~NewDisabled() {
        if (disabled_) editor_.B_Novo.setEnabled(true);
    }
    NewDisabled(const NewDisabled&) = delete;
    NewDisabled& operator=(const NewDisabled&) = delete;

private:
    foundation::RecordEditorCommands& editor_;
    bool disabled_;
};

void Reopen(db::Query& query, std::initializer_list<std::pair<const char*, Variant>> params) {
    query.close();
    for (const auto& [name, value] : params) query.paramByName(name).setValue(value);
    query.open();
}

// What the search chose: the key columns and the company of its row.
struct SearchedRow {
    Variant order, invoice, container, company;
};

SearchedRow ReadRow(const db::Query& result) {
    auto value = [&result](const char* field) {
        const db::Field* found = result.findField(field);
        return found ? found->value() : Variant::null();
    };
    return {value("ID_ORDEM_VENDA"), value("ID_INVOICE"), value("ID_CONTAINER"), value("Cód. Empresa OV")};
}

// The detail's export parameters of the row's company, and the FOB switch.
Variant LoadParameters(TF_OrdemVendaExportacaoDetalhe& detail, const SearchedRow& row) {
    Reopen(detail.Q_ParametroExportacao, {{"codigo_empresa", row.company}});
    if (detail.Q_ParametroExportacao.isEmpty()) return Variant(0);
    return detail.Q_ParametroExportacao.fieldByName("UTILIZA_VALOR_BASE_FOB").value();
}

}  // namespace

bool TF_OrdemVendaExportacao::locateSearchedOrder(const Variant& orderId) {
    if (orderId.isNullOrEmpty()) return false;
    if (MainTable.active() && MainTable.locate("ID_ORDEM_VENDA", orderId)) return true;
    B_Localiza.click();
    return MainTable.active() && MainTable.locate("ID_ORDEM_VENDA", orderId);
}

void TF_OrdemVendaExportacao::B_LocalizaInvoiceClick(Component*) {
    auto& dialog = ui::createForm<TF_OrdemVendaLocalizaInvoice>(*this, *this);
    OwnedForm release(*this, dialog);
    if (dialog.showModal() != ui::ModalResult::Yes) return;
    const std::string screen = UpperCase(dialog.cbAcao.text());
    const SearchedRow row = ReadRow(dialog.Q_Pesquisa);
    if (screen != "ORDEM VENDA" && screen != "INVOICE" && screen != "CONTAINER") return;
    if (!locateSearchedOrder(row.order)) return;
    if (screen == "ORDEM VENDA") {
        B_AlteraClick(&B_Altera);
        return;
    }

    TF_OrdemVendaExportacaoDetalhe& detail = *F_OrdemVendaExportacaoDetalhe;
    // The detail's child rows belong to the list's current order.
    detail.MainTable = &MainTable;
    const Variant fob = LoadParameters(detail, row);
    if (screen == "INVOICE") {
        SearchEditor editor(detail.invoiceEditor, foundation::kInvoiceEditorClass);
        NewDisabled noNew(editor.commands());
        struct AllInvoicesAfter {
            db::Query& invoices;
            ~AllInvoicesAfter() { invoices.paramByName("id_invoice").clear(); }
        } allInvoices{detail.Q_Invoice};
        Reopen(detail.Q_Invoice,
               {{"id_ordem_venda", row.order}, {"id_invoice", row.invoice}, {"utiliza_valor_base_fob", fob}});
        editor.commands().AlteraRegistro(detail.Q_Invoice);
        return;
    }

    SearchEditor editor(detail.containerEditor, foundation::kContainerEditorClass);
    NewDisabled noNew(editor.commands());
    Reopen(detail.Q_Invoice,
           {{"id_ordem_venda", row.order}, {"id_invoice", Variant::null()}, {"utiliza_valor_base_fob", fob}});
    Reopen(detail.Q_Container, {{"id_ordem_venda", row.order}});
    Reopen(detail.Q_ContainerProduto, {{"id_ordem_venda", row.order}});
    if (!detail.Q_Container.isEmpty()) {
        try {
            detail.Q_Container.locate("ID_CONTAINER", row.container);
        } catch (const std::exception&) {
            // The editor opens on the first container then.
        }
    }
    editor.commands().AlteraRegistro(detail.Q_Container);
}

}  // namespace quelm::export_order
