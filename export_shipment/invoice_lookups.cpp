// The code lookups of TF_OrdemVendaExportacaoDetalheInvoice: their table,
// the search through the shared search dialog and the exit.
#include "export_shipment/invoice_lookups.h"

#include "export_shipment/invoice_editor.h"
#include "export_shipment/invoice_editor_statements.h"
#include "foundation/data_base_query.h"
#include "foundation/global_routines.h"
#include "foundation/search/bound_search.h"
#include "platform/core/exceptions.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

const std::vector<InvoiceLookup>& InvoiceLookups() {
    static const std::vector<InvoiceLookup> lookups{
        {"DBEdit7", "SpeedButton1", "ID_COMPANHIA_TRANSPORTE", TransportCompanySearchSql, true,
         "COMPANHIA_TRANSPORTE", TransportCompanyNameSql, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"DBEdit8", "SpeedButton2", "PORTO_ORIGEM", PortSearchSql, true, "DESC_PORTO_ORIGEM", PortNameSql, nullptr,
         nullptr, nullptr, nullptr, nullptr},
        {"DBEdit9", "SpeedButton3", "PORTO_DESTINO", PortSearchSql, true, "DESC_PORTO_DESTINO", PortNameSql, nullptr,
         nullptr, nullptr, nullptr, nullptr},
        {"DBEdit14", "b_despachante", "CODIGO_DESPACHANTE", CustomsBrokerSearchSql, false, "RAZAO_SOCIAL_DESPACHANTE",
         nullptr, "quelm_mat.fornecedor", "razao_social", "codigo_fornecedor", "id_entidade", kInactiveCustomsBroker},
        {"DBEdit10", "SpeedButton4", "CODIGO_EMPRESA_FATURAMENTO", BillingCompanySearchSql, false,
         "DESC_EMPRESA_FATURAMENTO", nullptr, "quelm_fis.empresa", "razao_social", "codigo_empresa", nullptr, nullptr},
        {"DBEdit13", "b_agente_comissao", "CODIGO_AGENTE", AgentSearchSql, false, "RAZAO_SOCIAL", nullptr,
         "quelm_fin.representante", "razao_social", "codigo_representante", "id_entidade", kInactiveAgent},
    };
    return lookups;
}

const InvoiceLookup& InvoiceLookupOf(const std::string& edit) {
    for (const InvoiceLookup& lookup : InvoiceLookups())
        if (edit == lookup.edit) return lookup;
    throw Exception("Sem pesquisa: " + edit);
}

namespace {

// A code that names a party: given and not 0.
bool NamesParty(const Variant& code) { return !code.isNullOrEmpty() && code.toDouble() != 0; }

}  // namespace

void TF_OrdemVendaExportacaoDetalheInvoice::LookupSearch(const InvoiceLookup& lookup) {
    if (!find<ui::SpeedButton>(lookup.button).enabled()) return;
    db::Query& row = invoice();
    foundation::SearchValues values;
    if (lookup.byTransportMode) values.push_back({"modo_transporte", row.fieldByName("MODO_TRANSPORTE").value()});
    const Variant code = foundation::OpenBoundSearch5(lookup.searchSql(), values, 1, 2);
    if (code.isNullOrEmpty()) return;
    if (!row.isEditing()) row.edit();
    row.fieldByName(lookup.field).setValue(code);
    LookupExit(lookup);
}

void TF_OrdemVendaExportacaoDetalheInvoice::LookupExit(const InvoiceLookup& lookup) {
    if (!MainTable || !MainTable->active()) return;
    db::Query& row = invoice();
    const Variant code = row.fieldByName(lookup.field).value();
    if (lookup.byTransportMode && code.isNullOrEmpty()) return;

    Variant name;
    if (lookup.byTransportMode)
        name = foundation::FirstDataBaseValue(
            lookup.nameSql(), {{"codigo", code}, {"modo_transporte", row.fieldByName("MODO_TRANSPORTE").value()}});
    else if (!code.isNullOrEmpty())
        name = foundation::BuscaValor(lookup.table, lookup.column, lookup.keyColumn, "", code);
    db::Field& description = row.fieldByName(lookup.descriptionField);
    if (!ui::sameValue(description.value(), name)) {
        if (!row.isEditing()) row.edit();
        description.setValue(name);
    }

    if (!lookup.entityColumn || !NamesParty(code) || name.isNullOrEmpty()) return;
    const Variant entity = foundation::BuscaValor(lookup.table, lookup.entityColumn, lookup.keyColumn, "", code);
    if (entity.isNullOrEmpty() || foundation::EntidadeAtiva(entity.toDouble()) != 1) {
        ui::messageDlg(lookup.inactiveMessage, ui::MessageKind::Error);
        Abort();
    }
}

}  // namespace quelm::export_shipment
