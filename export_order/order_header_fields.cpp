// TF_OrdemVendaExportacaoDetalhe, the header fields of the order detail: the lookup family and the country,
// slaughter destination, port, language, payment form and currency rules,
// the address dialog and the suggestion lists of the conditions.
#include <memory>

#include "export_order/order_address_dialog.h"
#include "export_order/data_base_query.h"
#include "export_order/edit_lock.h"
#include "export_order/informed_code.h"
#include "export_order/order_detail_form.h"
#include "export_order/order_detail_statements.h"
#include "export_order/order_header_lookups.h"
#include "export_order/order_list_form.h"
#include "export_order/order_search.h"
#include "foundation/control_utilities.h"
#include "foundation/global_routines.h"
#include "foundation/forms/user_rights.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order {

namespace {


}  // namespace

// Writes one order column, but only while orderEditing() holds, so the exit handlers below can
// also run when an order is merely shown. Outside editing the write is dropped silently, and a
// handler that reads the column back afterwards still gets the stored value.
void TF_OrdemVendaExportacaoDetalhe::setOrderField(const std::string& field, const Variant& value) {
    if (!orderEditing()) return;
    db::Field& target = orderField(field);
    // An equal value is not written again, so an exit that finds the same description does not
    // touch the order.
    if (ui::sameValue(target.value(), value)) return;
    target.setValue(value);
}

// ---- the lookup family ------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::LookupSearch(const OrderLookup& lookup) {
    // The search runs from the code edit: focus goes there first, then the picked code is stored
    // and put through the same exit as a typed one.
    auto& edit = find<ui::DBEdit>(lookup.edit);
    if (edit.canFocus()) edit.setFocus();
    const Variant code = SearchOrder(lookup.searchSql);
    // An empty result leaves code and description as they were.
    if (code.isNullOrEmpty()) return;
    setOrderField(lookup.field, code);
    // Setting the field is not the same as leaving the edit, so the exit is called directly.
    // Without it the description would still belong to the former code and the activity check
    // would not run.
    LookupExit(lookup);
}

// The code is read from the order, not from the edit, so it must be stored there before the call.
// An empty code clears the description without asking the database.
void TF_OrdemVendaExportacaoDetalhe::LookupExit(const OrderLookup& lookup) {
    const Variant code = orderField(lookup.field).value();
    const Variant description = code.isNullOrEmpty()
                                    ? Variant::null()
                                    : foundation::BuscaValor(lookup.table, lookup.column, lookup.keyColumn, "", code);
    setOrderField(lookup.descriptionField, description);
    // Three cases end here: a member without entity column (Incoterms, bank), a code IsGiven
    // rejects, and a code with no description. The last one only blanks the description; no
    // message is shown.
    if (lookup.entityColumn.empty() || !IsGiven(code) || description.isNullOrEmpty()) return;

    // This check only warns: the agent stays in the order and the activity check still follows. An
    // order whose TIPO_COMISSAO is "S" skips it.
    if (lookup.field == "CODIGO_AGENTE" && orderField("TIPO_COMISSAO").asString() != "S" &&
        !AgentePossuiTipoComissao(code.toDouble()))
        ui::messageBox(AgentWithoutCommissionTypeMessage(), foundation::kWarningCaption, ui::MessageKind::Warning);

    // A party registered without an entity cannot be shown active: it is
    // refused as an inactive one.
    const Variant entity = foundation::BuscaValor(lookup.table, lookup.entityColumn, lookup.keyColumn, "", code);
    if (entity.isNullOrEmpty() || foundation::EntidadeAtiva(entity.toDouble()) != 1) {
        ui::messageDlg(lookup.inactiveMessage, ui::MessageKind::Error);
        Abort();
    }

    // The importer is proposed as buyer when the order has no buyer yet and the company's
    // parameter is 1. A parameter without a usable number counts as 0, and a buyer already chosen
    // is never replaced. The conditions are ordered so that the parameter is read only for an
    // importer without buyer.
    if (lookup.field == "CODIGO_CLIENTE" && orderField("CODIGO_COMPRADOR").isNull() &&
        FirstValue(CompanyParameterSql("OBRIGA_COMPRADOR_ORDEM_VENDA"),
                   {{"codigo_empresa", orderField("CODIGO_EMPRESA").value()}})
                .toInt64Def(0) == 1) {
        // The buyer lookup is keyed by entity id, so the importer's entity is stored here and not
        // its client code.
        setOrderField("CODIGO_COMPRADOR", entity);
        // Relies on the importer's name having been stored by setOrderField above.
        setOrderField("NOME_COMPRADOR", orderField("RAZAO_SOCIAL_CLIENTE").value());
    }
}

void TF_OrdemVendaExportacaoDetalhe::RunFieldExit(const std::string& field) {
    // Runs the exit that belongs to an order column. Columns with rules of their own come first;
    // the rest must have a row in OrderLookups(), otherwise OrderLookupOf throws. CODIGO_BANCO,
    // for example, falls through to LookupExit with the bank's row, while ID_IDIOMA has neither a
    // branch nor a row.
    if (field == "CODIGO_MOEDA") return DBEdit11Exit(this);
    if (field == "CODIGO_PAIS") return DBEdit6Exit(this);
    if (field == "PORTO_DESTINO") return edtPortoDestinoExit(this);
    if (field == "CODIGO_FORMA_PAGAMENTO") return DBEdit10Exit(this);
    LookupExit(OrderLookupOf(field));
}

// ---- country and slaughter destination ----------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::DBEdit6Exit(Component*) {
    // The country decides which slaughter destinations are possible. One destination is filled in
    // and locked; none or several leave the edit and its button free. Every path ends in the
    // destination's own exit, which refreshes what depends on it.
    const Variant country = orderField("CODIGO_PAIS").value();
    // Edit and search button change together, so a locked destination cannot be replaced through
    // the search either.
    auto setDestinationFree = [this](bool free) {
        SetEditable(dbedtDestinoAbate, free);
        btnDestinoAbate.setEnabled(free);
    };
    if (!IsGiven(country)) {
        setOrderField("ID_DESTINO_ABATE", Variant::null());
        setOrderField("DESCRICAO_DESTINO_ABATE", Variant::null());
        setDestinationFree(true);
    } else {
        const Variant descricao = foundation::BuscaValor("quelm_fis.pais", "descricao", "codigo_pais", "", country);
        if (descricao.isNullOrEmpty()) {
            // An unknown country is cleared together with its destination and the handler goes on;
            // there is no Abort(), so the destination exit below still tidies up.
            ui::messageDlg(kCountryNotRegistered, ui::MessageKind::Warning);
            for (const char* field : {"DESCRICAO_PAIS", "CODIGO_PAIS", "ID_DESTINO_ABATE", "DESCRICAO_DESTINO_ABATE"})
                setOrderField(field, Variant::null());
            setDestinationFree(true);
        } else {
            setOrderField("DESCRICAO_PAIS", descricao);
            auto destinations = OpenQuery(DestinationsOfCountrySql(), {{"codigo_pais", country}});
            if (destinations->isEmpty()) {
                setOrderField("ID_DESTINO_ABATE", Variant::null());
                setOrderField("DESCRICAO_DESTINO_ABATE", Variant::null());
                setDestinationFree(true);
            } else {
                // With several destinations the first one is proposed, unless
                // the order already has one of them: showing an order must
                // not change its market.
                const bool varios = destinations->fieldByName("QTDE").asInteger() != 1;
                // Each row of the result carries the total in QTDE, so the first row is enough to
                // tell one destination from several.
                const Variant currentDestination = orderField("ID_DESTINO_ABATE").value();
                // A successful locate() leaves the cursor on the order's own destination;
                // otherwise first() takes the lowest id, as the statement sorts by it. With
                // destinations 4, 7 and 9, an order holding 7 keeps 7, and one holding 12 or
                // nothing gets 4.
                if (!varios || currentDestination.isNullOrEmpty() || !destinations->locate("ID_DESTINO_ABATE", currentDestination))
                    destinations->first();
                setOrderField("ID_DESTINO_ABATE", destinations->fieldByName("ID_DESTINO_ABATE").value());
                setOrderField("DESCRICAO_DESTINO_ABATE", destinations->fieldByName("DESCRICAO").value());
                setDestinationFree(varios);
            }
        }
    }
    // Must come after the destination is stored or cleared, because the exit reads it from the
    // order to set the counter-mark flag, the maxima and the tab.
    dbedtDestinoAbateExit(this);
}

void TF_OrdemVendaExportacaoDetalhe::btnDestinoAbateClick(Component*) {
    // The search is limited to the country's destinations, so it is refused until a country is
    // given.
    const Variant country = orderField("CODIGO_PAIS").value();
    if (!IsGiven(country)) {
        ui::messageDlg(kEnterACountry, ui::MessageKind::Warning);
        Abort();
    }
    if (dbedtDestinoAbate.canFocus()) dbedtDestinoAbate.setFocus();
    const Variant destination = SearchOrder(DestinationSearchSql(), {{"codigo_pais", country}});
    if (destination.isNullOrEmpty()) return;
    setOrderField("ID_DESTINO_ABATE", destination);
    // The picked destination goes through the same check as a typed one, which also loads its
    // description and counter-mark data.
    dbedtDestinoAbateExit(this);
}

void TF_OrdemVendaExportacaoDetalhe::dbedtDestinoAbateExit(Component*) {
    // Validates the order's destination against its country, then copies description, counter-mark
    // flag and maxima, and shows or hides the counter-mark tab. DBEdit6Exit and the search button
    // both end here.
    const Variant destination = orderField("ID_DESTINO_ABATE").value();
    // The tab follows the flag held by the order, so this has to run after the flag was written or
    // cleared, and before any Abort().
    auto showCounterMark = [this] {
        tbContraMarca.setTabVisible(orderField("EXIGE_CONTROLE_CONTRA_MARCA").asInteger() == 1);
    };
    if (!IsGiven(destination)) {
        setOrderField("DESCRICAO_DESTINO_ABATE", Variant::null());
        // Flag and maxima go together with the destination, so no limit of an earlier one
        // survives.
        for (const char* field : {"EXIGE_CONTROLE_CONTRA_MARCA", "QUANTIDADE_MAXIMA_VOLUME", "QUANTIDADE_MAXIMA_PESO"})
            setOrderField(field, Variant::null());
        return showCounterMark();
    }
    const Variant country = orderField("CODIGO_PAIS").value();
    // A destination can only be checked within a country. Without one the focus is sent to the
    // country edit and the destination stays unchecked.
    if (!IsGiven(country)) {
        ui::messageDlg(kEnterTheCountry, ui::MessageKind::Warning);
        foundation::FocaControle(DBEdit6);
        Abort();
    }
    // The statement repeats the conditions of the destination search, so a typed code is accepted
    // exactly when the search would have offered it for this country.
    auto found = OpenQuery(DestinationOfCountrySql(), {{"id_destino_abate", destination}, {"codigo_pais", country}});
    if (found->isEmpty()) {
        ui::showMessage(kDestinationNotRegistered);
        // Clearing and refreshing the tab come before Abort(), since nothing after it runs.
        setOrderField("ID_DESTINO_ABATE", Variant::null());
        setOrderField("DESCRICAO_DESTINO_ABATE", Variant::null());
        setOrderField("EXIGE_CONTROLE_CONTRA_MARCA", Variant::null());
        showCounterMark();
        Abort();
    }
    setOrderField("DESCRICAO_DESTINO_ABATE", found->fieldByName("DESCRICAO").value());
    const Variant counterMarkRequired = found->fieldByName("EXIGE_CONTROLE_CONTRA_MARCA").value();
    setOrderField("EXIGE_CONTROLE_CONTRA_MARCA", counterMarkRequired);
    // The maxima are copied only for a flag of 1; the empty test protects toInt64() from a flag
    // that was never filled.
    if (!counterMarkRequired.isNullOrEmpty() && counterMarkRequired.toInt64() == 1) {
        setOrderField("QUANTIDADE_MAXIMA_VOLUME", found->fieldByName("VOLUME_MAXIMO_CONTRA_MARCA").value());
        setOrderField("QUANTIDADE_MAXIMA_PESO", found->fieldByName("PESO_MAXIMO_CONTRA_MARCA").value());
    }
    showCounterMark();
}

// ---- destination port -------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::btnPortoDestinoClick(Component*) {
    // Ports are searched within the order's country, so the country has to come first here too.
    const Variant country = orderField("CODIGO_PAIS").value();
    if (!IsGiven(country)) {
        ui::messageDlg(kEnterOriginCountry, ui::MessageKind::Error);
        Abort();
    }
    if (edtPortoDestino.canFocus()) edtPortoDestino.setFocus();
    const Variant port = SearchOrder(PortSearchSql(), {{"codigo_pais", country}});
    if (port.isNullOrEmpty()) return;
    setOrderField("PORTO_DESTINO", port);
    edtPortoDestinoExit(this);
}

void TF_OrdemVendaExportacaoDetalhe::edtPortoDestinoExit(Component*) {
    // The country is demanded even when the port is empty, because this test precedes the one on
    // the port.
    const Variant country = orderField("CODIGO_PAIS").value();
    if (!IsGiven(country)) {
        ui::messageDlg(kEnterOriginCountry, ui::MessageKind::Error);
        Abort();
    }
    const Variant port = orderField("PORTO_DESTINO").value();
    if (port.isNullOrEmpty()) return setOrderField("DESCRICAO_PORTO", Variant::null());
    // Both port and country must match, so an existing port of another country is refused with the
    // same message as an unknown one.
    const Variant descricao = FirstValue(PortOfCountrySql(), {{"sequencial_porto", port}, {"codigo_pais", country}});
    if (descricao.isNullOrEmpty()) {
        ui::messageDlg(kPortNotRegistered, ui::MessageKind::Error);
        Abort();
    }
    setOrderField("DESCRICAO_PORTO", descricao);
}

// ---- language -------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::edtIdiomaExit(Component*) {
    // An empty language clears its description quietly; an unknown one is reported, cleared and
    // aborted, in that order, because Abort() ends the handler.
    const Variant language = orderField("ID_IDIOMA").value();
    if (!IsGiven(language)) return setOrderField("DESCRICAO_IDIOMA", Variant::null());
    const Variant descricao = foundation::BuscaValor("quelm_pcp.idioma", "descricao", "id_idioma", "", language);
    if (descricao.isNullOrEmpty()) {
        ui::messageDlg(kLanguageNotRegistered, ui::MessageKind::Error);
        setOrderField("DESCRICAO_IDIOMA", Variant::null());
        setOrderField("ID_IDIOMA", Variant::null());
        Abort();
    }
    setOrderField("DESCRICAO_IDIOMA", descricao);
}

// ---- payment form and currency -------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::b_FormaPagamentoClick(Component*) {
    // The search offers the forms open to the order's company and returns the form's code; the
    // exit then turns that code into an id and a description.
    if (DBEdit10.canFocus()) DBEdit10.setFocus();
    const Variant forma =
        SearchOrder(PaymentFormSearchSql(), {{"codigo_empresa", orderField("CODIGO_EMPRESA").value()}});
    if (forma.isNullOrEmpty()) return;
    setOrderField("CODIGO_FORMA_PAGAMENTO", forma);
    DBEdit10Exit(this);
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit10Exit(Component*) {
    const std::string codigo = orderField("CODIGO_FORMA_PAGAMENTO").asString();
    if (!codigo.empty()) {
        // The order holds the code while the company check works by id, so the code is translated
        // first. This step ignores the company; PaymentFormOfCompanySql applies that condition.
        const Variant id = foundation::BuscaValor("quelm_ven.forma_pagamento_exportacao",
                                                  "id_forma_pagamento_exportacao", "codigo_forma_pagamento", "",
                                                  codigo);
        if (!id.isNullOrEmpty() && id.toDouble() > 0) {
            setOrderField("DESCRICAO_FORMA_PAGAMENTO",
                          FirstValue(PaymentFormOfCompanySql(),
                                     {{"codigo_empresa", orderField("CODIGO_EMPRESA").value()},
                                      {"ID_forma_pagamento_exportacao", id}}));
            DTVInvoice.findColumn("DTVInvoiceVALOR_MOEDA_VENDA")
                ->setCaption("Valor " + orderField("CIFRA_MOEDA").asString());
        }
    }
    // Runs on every path, also for an empty or unknown code, so the prepayment controls follow
    // each change of the payment form.
    HabilitaPrePagamento();
}

void TF_OrdemVendaExportacaoDetalhe::DBEdit11Exit(Component*) {
    // A currency without a row clears both description and symbol, which leaves the caption as
    // "Valor " alone. With the symbol US$ the invoice grid's column reads "Valor US$".
    auto currency = OpenQuery(CurrencySql(), {{"codigo_indice", orderField("CODIGO_MOEDA").value()}});
    setOrderField("DESCRICAO_MOEDA", currency->isEmpty() ? Variant::null() : currency->fieldByName("DESCRICAO").value());
    setOrderField("CIFRA_MOEDA", currency->isEmpty() ? Variant::null() : currency->fieldByName("CIFRA").value());
    // The symbol is read back from the order, so outside editing the caption shows the stored one.
    DTVInvoice.findColumn("DTVInvoiceVALOR_MOEDA_VENDA")->setCaption("Valor " + orderField("CIFRA_MOEDA").asString());
}

// ---- addresses ------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::showAddress(const std::string& groupName) {
    // The three address buttons share one form and differ only in the group they ask for.
    F_OrdemVendaExportacaoComplemento->showGroup(groupName);
}

void TF_OrdemVendaExportacaoDetalhe::SpeedButton9Click(Component*) { showAddress("gbEnderecoImportador"); }

void TF_OrdemVendaExportacaoDetalhe::SpeedButton10Click(Component*) { showAddress("gbEnderecoNotificado"); }

void TF_OrdemVendaExportacaoDetalhe::SpeedButton11Click(Component*) { showAddress("gbEnderecoConsignatario"); }

// ---- suggestions of the conditions ----------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::loadSuggestions(const std::string& column, ui::DBComboBox& list) {
    // The list starts with the company's default, if there is one, followed by the history values
    // in the order the statement returns them.
    const Variant empresa = orderField("CODIGO_EMPRESA").value();
    const Variant padrao = FirstValue(SuggestionDefaultSql(column), {{"codigo_empresa", empresa}});
    std::vector<std::string> items;
    if (!padrao.isNullOrEmpty()) items.push_back(padrao.toString());
    auto history = OpenQuery(SuggestionHistorySql(column), {{"codigo_empresa", empresa}, {"padrao", padrao}});
    for (history->first(); !history->eof(); history->next()) items.push_back(history->field(0).asString());
    list.setItems(items);
    // Only a new order receives the first item; an existing order keeps its own condition. With
    // default A and history B and C the list is A, B, C and a new order gets A; without a default
    // it gets B.
    if (order().state() == db::DatasetState::Insert && !items.empty()) setOrderField(column, items.front());
}

// The name passed serves twice: it picks the column for the suggestion statements and names the
// order field that receives the proposal.
void TF_OrdemVendaExportacaoDetalhe::CarregaSugestoesValidity() { loadSuggestions("VALIDITY", cbValidity); }

void TF_OrdemVendaExportacaoDetalhe::CarregaSugestoesTemperature() { loadSuggestions("TEMPERATURE", cbTemperature); }

void TF_OrdemVendaExportacaoDetalhe::CarregaSugestoesPacking() { loadSuggestions("PACKING", cbPacking); }

}  // namespace quelm::export_order
