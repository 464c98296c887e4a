// The purchase order document's captions in Portuguese and Spanish.
#include "purchase_orders/purchase_order_report_captions.h"

#include <map>
#include <set>
#include <string>

#include "platform/report/report_items.h"

namespace quelm::purchase_orders {

namespace {

const std::map<std::string, std::string>& SpanishTexts() {
    // Built on the first call and kept until the program ends, which lets SpanishCaption return
    // references into it. Keys are whole captions: "Fornecedor" and "Fornecedor:" need an entry
    // each.
    static const std::map<std::string, std::string> texts{
        {"&Sair", "&Salir"},
        {"Se&lecionar Todos", "Se&leccionar Todo"},
        {"Código", "Codigo"},
        {"Fornecedor", "Proveedor"},
        {"Solicitação:", "Solicitud:"},
        {"Quantidade:", "Cantidad:"},
        {"Empenho:", "Compromiso:"},
        {"Observação:", "Observación:"},
        {"Emissão:", "Emisión:"},
        {"Ordem de Compra Nº", "Orden de Compra N º"},
        {"Fornecedor:", "Proveedor:"},
        {"Endereço:", "Dirección:"},
        {"CNPJ:", "RUC:"},
        {"Cidade:", "Ciudad:"},
        {"Vendedor(a):", "Contacto:"},
        {"Fone:", "Teléfono:"},
        {"Frete:", "Flete:"},
        {"Prazo de Entrega:", "Plazo de Entrega:"},
        {"Condições de Pagamento:", "Forma de Pago:"},
        {"Município:", "Ciudad:"},
        {"Fone/Fax:", "Teléfono:"},
        {"CNPJ / I.E.", "RUC:"},
        {"Faturar para:", "Facturar a:"},
        {"Moeda:", "Moneda:"},
        {"E-Mail:", "Correo:"},
        {"Descontos:", "Descuentos:"},
        {"Acréscimos:", "Acumulaciones:"},
        {"TOTAL:", "Total:"},
        {"LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO",
         "LEA CON ATENCION TODOS LOS TÉRMINOS Y CONDICIONES DE LA OFERTA"},
        {"Data", "Fecha"},
        {"Aprovação", "Aprobación"},
        {"Aprovado eletronicamente por:", "Aprobado electrónicamente por:"},
    };
    return texts;
}

// The closing blocks' observation captions stay in Portuguese.
const std::set<std::string>& Untranslated() {
    // Excluded by item name because the caption cannot tell them apart: "Observação:" is in the
    // table, and the requisitions' label with the same text is translated.
    static const std::set<std::string> names{"ppLblObsFE", "ppLblObsF", "ppLblObsAprovacao"};
    return names;
}

// The fields a Spanish document leaves out.
const std::set<std::string>& PortugueseOnly() {
    // Captions are listed with their values so that no half of a field stays behind; ppLblEmpBarra
    // is the slash before the company's registration.
    static const std::set<std::string> names{"ppLblForIE",  "ppDBForIE",     "ppLblForCep",
                                             "ppDBForCep",  "ppLblEmpBarra", "ppDBEmpIE"};
    return names;
}

// Spanish: every label translated (but the untranslated ones) and the
// Portuguese-only fields hidden.
void Translate(report::ItemContainer& container);

void Translate(report::Report& report) {
    for (report::Band* band : report.bands()) Translate(*band);
}

// Calls itself for regions and goes back through the report overload for sub-reports, so nested
// items are reached at every depth.
void Translate(report::ItemContainer& container) {
    for (const auto& item : container.items()) {
        if (PortugueseOnly().count(item->name())) item->visible = false;
        if (auto* label = dynamic_cast<report::Label*>(item.get()); label && !Untranslated().count(label->name()))
            label->text = SpanishCaption(label->text);
        if (auto* region = dynamic_cast<report::Region*>(item.get())) Translate(*region);
        if (auto* sub = dynamic_cast<report::SubReport*>(item.get())) Translate(sub->report());
    }
}

}  // namespace

// Without an entry the result refers to the argument itself, so it must not outlive a temporary
// passed in.
const std::string& SpanishCaption(const std::string& portuguese) {
    auto it = SpanishTexts().find(portuguese);
    return it == SpanishTexts().end() ? portuguese : it->second;
}

void ApplyReportLanguage(report::Report& report, foundation::Language language) {
    // Other languages leave the report as built. Nothing here turns Spanish back, so a change of
    // language needs a newly built report.
    if (language == foundation::Language::Spanish) Translate(report);
}

}  // namespace quelm::purchase_orders
