#pragma once
// TF_OrdemVendaLocalizaInvoice ("Localizar Invoice"): the order list's
// advanced search. It lists every order, invoice or container ("Origem")
// of the list's company and situation in one flat, read-only grid whose
// columns are those of the result (the key columns left out), moves to the
// first row whose chosen column ("Campo") begins with the typed text
// ("Conteúdo"), and closes with Yes when the chosen screen ("Abrir Tela")
// can be opened on the row, No when there was nothing to choose, Cancel
// with "&Sair". The list form opens the screen.
//
// The screen opened last is the user's preference: value
// "localizadorPrincipal" under the key
// "\Software\Olvarest\Preferencias\OrdemVendaExportacao" of the user's
// registry, read when the dialog is made and written whenever it closes;
// registry failures are ignored both ways.
//
// Handlers are virtual and bound by name at construction, as in the base.
#include <string>

#include "foundation/forms/single_form5.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/db/query.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/label.h"
#include "platform/ui/table_view.h"

namespace quelm::export_order {

class TF_OrdemVendaExportacao;

inline constexpr const char* kSearchPreferenceKey = "\\Software\\Olvarest\\Preferencias\\OrdemVendaExportacao";
inline constexpr const char* kSearchPreferenceValue = "localizadorPrincipal";
inline constexpr const char* kSearchCriteriaMissing = "Informe a Origem, Campo, Operador e conteúdo a ser buscado!";

class TF_OrdemVendaLocalizaInvoice : public foundation::TF_Single_Form5 {
public:
    // A dialog over the list's company and situation filter.
    TF_OrdemVendaLocalizaInvoice(Component* owner, TF_OrdemVendaExportacao& list);

    ui::Label& lblOrigem;
    ui::ComboBox& cbOrigem;        // "ORDEM VENDA", "INVOICE", "CONTAINER"
    ui::Label& lblCampo;
    ui::ComboBox& cbCampo;         // the result's columns
    ui::Label& lblConteudo;
    ui::Edit& edtConteudo;
    ui::Button& B_Localiza;        // "&Localiza"
    ui::GridControl& grdPesquisa;
    ui::TableView& DbtvPesquisa;   // read-only, its columns made from the result
    ui::Label& lblAcao;
    ui::ComboBox& cbAcao;          // "Ordem Venda", "Invoice", "Container"
    ui::Button& B_Confirma;        // "&Confirma"

    // The searched rows: a copy of one of the three source statements.
    db::Query& Q_Pesquisa;
    data_controls::LinkedDataSource& DS_Pesquisa;
    // The source statements (advanced_search_statements.h), kept here.
    db::Query& Q_OrdemVenda;
    db::Query& Q_Invoice;
    db::Query& Q_Container;

    // "&Sair" is the base's: it closes with the result Cancel.

    // The origin text when the user entered and when the user left cbOrigem.
    std::string vOrigemVelha, vOrigemNova;

    // ---- handlers ------------------------------------------------------------------
    // Base creation; the preference chooses both lists' entries (ORDEM VENDA
    // the first, INVOICE the second, CONTAINER the third, anything else
    // none); both origin fields := the origin; CarregaOrigemPesquisa.
    void FormCreate(Component* Sender) override;
    // Base show; the focus on cbCampo.
    void FormShow(Component* Sender) override;
    // Stores the preference from cbAcao ("Ordem Venda", "Container", else INVOICE).
    virtual void FormClose(Component* Sender, ui::CloseAction& Action);
    virtual void cbOrigemEnter(Component* Sender);
    // CarregaOrigemPesquisa when the origin's text changed since the entry.
    virtual void cbOrigemExit(Component* Sender);
    // B_Localiza when the content is not blank.
    virtual void edtConteudoChange(Component* Sender);
    // Needs origin, field and content (else the warning kSearchCriteriaMissing);
    // moves to the first row whose field begins with the content, ignoring
    // case; no match, a value the column cannot hold or an empty result
    // leave the row where it is.
    virtual void B_LocalizaClick(Component* Sender);
    // An empty result closes with No; a screen whose key the result lacks
    // is refused with its two-line warning; otherwise closes with Yes.
    virtual void B_ConfirmaClick(Component* Sender);
    virtual void DbtvPesquisaDblClick(Component* Sender);

    // Reloads the result for the chosen origin: the source's text copied
    // (no origin keeps the current one), the list's situation and company
    // bound, opened; the grid's columns made from the result without the
    // key columns and fitted (failures there ignored); "Campo" filled.
    void CarregaOrigemPesquisa();

private:
    TF_OrdemVendaExportacao& list_;
};

// The preference as stored: the upper-case name of the screen between
// double quotes ("\"INVOICE\"" by default). Reading opens the key without
// creating it; when it cannot be opened it is created holding the default.
// Every registry failure is ignored (the default, or nothing written).
std::string ReadSearchPreference();
void WriteSearchPreference(const std::string& stored);

}  // namespace quelm::export_order
