// TF_OrdemVendaLocalizaInvoice: the advanced search of the order list and
// the user's preferred screen.
#include "export_order/advanced_search_form.h"

#include <algorithm>
#include <exception>

#include "export_order/advanced_search_statements.h"
#include "export_order/order_list_form.h"
#include "foundation/forms/user_rights.h"
#include "platform/core/text.h"
#include "platform/settings/registry.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order {

namespace {

// The entries of "Origem", of "Abrir Tela" and of the stored preference, in
// the same order, with the key column each screen is opened by.
const std::vector<std::string> kOrigins{"ORDEM VENDA", "INVOICE", "CONTAINER"};
const std::vector<std::string> kScreens{"Ordem Venda", "Invoice", "Container"};
const char* const kScreenKeys[] = {"ID_ORDEM_VENDA", "ID_INVOICE", "ID_CONTAINER"};
// How the two lines of the missing-key warning name each screen.
struct ScreenWords {
    const char* reference;  // "... referência para <reference> com a ..."
    const char* preference; // "Dê preferência a "Origem" <preference>!"
};
const ScreenWords kScreenWords[] = {
    {"a Ordem de Venda", "Ordem de Venda"}, {"a Invoice", "Invoice"}, {"o Container", "Container"}};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool IsKeyColumn(const std::string& field) {
    const std::vector<std::string>& keys = AdvancedSearchKeyColumns();
    return std::find(keys.begin(), keys.end(), UpperCase(field)) != keys.end();
}

// The fixed list of a combo box.
void FixedList(ui::ComboBox& box, const std::vector<std::string>& items) {
    box.setStyle(ui::ComboStyle::DropDownList);
    box.setItems(items);
}

}  // namespace

std::string ReadSearchPreference() {
    std::string stored = Quoted("INVOICE");
    try {
        settings::Registry registry;
        if (registry.openKey(kSearchPreferenceKey, false)) {
            stored = registry.readString(kSearchPreferenceValue);
        } else if (registry.openKey(kSearchPreferenceKey, true)) {
            registry.writeString(kSearchPreferenceValue, stored);
        }
    } catch (const std::exception&) {
        // An unreadable registry leaves the default.
    }
    return stored;
}

void WriteSearchPreference(const std::string& stored) {
    try {
        settings::Registry registry;
        if (registry.openKey(kSearchPreferenceKey, true)) registry.writeString(kSearchPreferenceValue, stored);
    } catch (const std::exception&) {
        // The preference is a convenience: a registry that cannot be written changes nothing.
    }
}

TF_OrdemVendaLocalizaInvoice::TF_OrdemVendaLocalizaInvoice(Component* owner, TF_OrdemVendaExportacao& list)
    : foundation::TF_Single_Form5(owner, "F_OrdemVendaLocalizaInvoice"),
      lblOrigem(ui::create<ui::Label>(*this, this, "lblOrigem")),
      cbOrigem(ui::create<ui::ComboBox>(*this, this, "cbOrigem")),
      lblCampo(ui::create<ui::Label>(*this, this, "lblCampo")),
      cbCampo(ui::create<ui::ComboBox>(*this, this, "cbCampo")),
      lblConteudo(ui::create<ui::Label>(*this, this, "lblConteudo")),
      edtConteudo(ui::create<ui::Edit>(*this, this, "edtConteudo")),
      B_Localiza(ui::create<ui::Button>(*this, this, "B_Localiza")),
      grdPesquisa(ui::create<ui::GridControl>(*this, this, "grdPesquisa")),
      DbtvPesquisa(make<ui::TableView>("DbtvPesquisa")),
      lblAcao(ui::create<ui::Label>(*this, this, "lblAcao")),
      cbAcao(ui::create<ui::ComboBox>(*this, this, "cbAcao")),
      B_Confirma(ui::create<ui::Button>(*this, this, "B_Confirma")),
      Q_Pesquisa(make<db::Query>("Q_Pesquisa")),
      DS_Pesquisa(make<data_controls::LinkedDataSource>("DS_Pesquisa")),
      Q_OrdemVenda(make<db::Query>("Q_OrdemVenda")),
      Q_Invoice(make<db::Query>("Q_Invoice")),
      Q_Container(make<db::Query>("Q_Container")),
      list_(list) {
    setCaption("Localizar Invoice");
    lblOrigem.setCaption("Origem");
    lblCampo.setCaption("Campo");
    lblConteudo.setCaption("Conteúdo");
    lblAcao.setCaption("Abrir Tela");
    B_Localiza.setCaption("&Localiza");
    B_Confirma.setCaption("&Confirma");
    FixedList(cbOrigem, kOrigins);
    FixedList(cbCampo, {});
    FixedList(cbAcao, kScreens);

    for (auto [query, sql] : {std::pair{&Q_OrdemVenda, AdvancedSearchOrdersSql()},
                              std::pair{&Q_Invoice, AdvancedSearchInvoicesSql()},
                              std::pair{&Q_Container, AdvancedSearchContainersSql()}}) {
        query->setDatabaseName("Data_Base");
        query->sql().setText(sql);
    }
    Q_Pesquisa.setDatabaseName("Data_Base");
    DS_Pesquisa.setDataset(&Q_Pesquisa);
    grdPesquisa.addLevel(*this, "grdPesquisaLevel1", DbtvPesquisa);
    DbtvPesquisa.setDataSource(&DS_Pesquisa);
    DbtvPesquisa.setEditing(false);
    DbtvPesquisa.setInserting(false);
    DbtvPesquisa.setDeleting(false);

    onClose = [this](Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
    cbOrigem.onEnter = [this](Component* sender) { cbOrigemEnter(sender); };
    cbOrigem.onExit = [this](Component* sender) { cbOrigemExit(sender); };
    edtConteudo.onChange = [this](Component* sender) { edtConteudoChange(sender); };
    B_Localiza.onClick = [this](Component* sender) { B_LocalizaClick(sender); };
    B_Confirma.onClick = [this](Component* sender) { B_ConfirmaClick(sender); };
    DbtvPesquisa.onDblClick = [this](Component* sender) { DbtvPesquisaDblClick(sender); };
    grdPesquisa.onDblClick = [this](Component* sender) { DbtvPesquisaDblClick(sender); };
}

// ---- form ------------------------------------------------------------------------------

void TF_OrdemVendaLocalizaInvoice::FormCreate(Component* Sender) {
    foundation::TF_Single_Form5::FormCreate(Sender);
    const std::string stored = ReadSearchPreference();
    int entry = -1;
    for (size_t i = 0; i < kOrigins.size(); ++i)
        if (stored == Quoted(kOrigins[i])) entry = static_cast<int>(i);
    cbOrigem.setItemIndex(entry);
    cbAcao.setItemIndex(entry);
    vOrigemVelha = vOrigemNova = cbOrigem.text();
    CarregaOrigemPesquisa();
}

void TF_OrdemVendaLocalizaInvoice::FormShow(Component* Sender) {
    foundation::TF_Single_Form5::FormShow(Sender);
    if (cbCampo.canFocus()) cbCampo.setFocus();
}

void TF_OrdemVendaLocalizaInvoice::FormClose(Component*, ui::CloseAction&) {
    std::string screen = "INVOICE";
    if (cbAcao.text() == kScreens[0]) screen = kOrigins[0];
    else if (cbAcao.text() == kScreens[2]) screen = kOrigins[2];
    WriteSearchPreference(Quoted(screen));
}

// ---- origin ------------------------------------------------------------------------------

void TF_OrdemVendaLocalizaInvoice::cbOrigemEnter(Component*) { vOrigemVelha = cbOrigem.text(); }

void TF_OrdemVendaLocalizaInvoice::cbOrigemExit(Component*) {
    vOrigemNova = cbOrigem.text();
    if (vOrigemNova != vOrigemVelha) CarregaOrigemPesquisa();
}

void TF_OrdemVendaLocalizaInvoice::CarregaOrigemPesquisa() {
    Q_Pesquisa.close();
    const db::Query* sources[] = {&Q_OrdemVenda, &Q_Invoice, &Q_Container};
    const int origin = cbOrigem.itemIndex();
    if (origin >= 0 && origin < 3) Q_Pesquisa.sql().assign(sources[origin]->sql());
    if (!Q_Pesquisa.sql().empty()) {
        Q_Pesquisa.paramByName("situacao").setAsString(list_.situationFilter());
        Q_Pesquisa.paramByName("codigo_empresa").setValue(list_.companyFilter());
        Q_Pesquisa.open();
    }

    try {
        DbtvPesquisa.beginUpdate();
        DbtvPesquisa.removeAllColumns();
        DbtvPesquisa.createColumnsForFields(*this);
        for (ui::GridColumn* column : std::vector<ui::GridColumn*>(DbtvPesquisa.columns()))
            if (IsKeyColumn(column->fieldName())) free(*column);
        DbtvPesquisa.applyBestFit();
        DbtvPesquisa.endUpdate();
    } catch (const std::exception&) {
        // A grid that cannot be rebuilt still shows what it can.
        DbtvPesquisa.endUpdate();
    }

    std::vector<std::string> fields;
    if (Q_Pesquisa.active())
        for (const std::string& field : Q_Pesquisa.fieldNames())
            if (!IsKeyColumn(field)) fields.push_back(field);
    cbCampo.setItems(std::move(fields));
}

// ---- search ------------------------------------------------------------------------------

void TF_OrdemVendaLocalizaInvoice::edtConteudoChange(Component*) {
    if (!Trim(edtConteudo.text()).empty()) B_Localiza.click();
}

void TF_OrdemVendaLocalizaInvoice::B_LocalizaClick(Component*) {
    if (Trim(cbOrigem.text()).empty() || Trim(cbCampo.text()).empty() || Trim(edtConteudo.text()).empty()) {
        ui::messageBox(kSearchCriteriaMissing, foundation::kWarningCaption, ui::MessageKind::Warning);
        return;
    }
    if (!Q_Pesquisa.active() || Q_Pesquisa.isEmpty()) return;
    try {
        Q_Pesquisa.locate(cbCampo.text(), Variant(edtConteudo.text()), {.caseInsensitive = true, .partialKey = true});
    } catch (const std::exception&) {
        // A value the column cannot take finds nothing.
    }
}

// ---- confirm -----------------------------------------------------------------------------

void TF_OrdemVendaLocalizaInvoice::B_ConfirmaClick(Component*) {
    if (!Q_Pesquisa.active() || Q_Pesquisa.isEmpty()) {
        setModalResult(ui::ModalResult::No);
        return;
    }
    const int screen = cbAcao.itemIndex();
    if (screen >= 0 && screen < 3 && !Q_Pesquisa.findField(kScreenKeys[screen])) {
        const ScreenWords& words = kScreenWords[screen];
        ui::messageBox(std::string("Não foi encontrado a referência para ") + words.reference + " com a " +
                           Quoted("Origem") + " escolhida.\nDê preferência a " + Quoted("Origem") + " " +
                           words.preference + "!",
                       foundation::kWarningCaption, ui::MessageKind::Warning);
        return;
    }
    setModalResult(ui::ModalResult::Yes);
}

void TF_OrdemVendaLocalizaInvoice::DbtvPesquisaDblClick(Component* Sender) { B_ConfirmaClick(Sender); }

}  // namespace quelm::export_order
