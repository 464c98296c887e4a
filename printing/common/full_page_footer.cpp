#include "printing/common/full_page_footer.h"

#include "foundation/fixed_width_text.h"
#include "platform/core/text.h"
#include "quelm/certificate_form.h"
#include "printing/common/print_values.h"

namespace quelm::printing {
namespace {

using Context = FullPageFooterContext;
using Row = LayoutText<Context>;

Row cell(const FooterCell& at, std::function<std::string(const Context&)> content,
         std::function<bool(const Context&)> condition = {}) {
    return Row{atLine(at.line), fromC(at.column), 64, std::move(content), std::move(condition)};
}

bool checked(const Context& c) { return c.form().CheckBox2.checked(); }

std::string cut(const std::string& text, int limit) { return limit > 0 ? Copy(text, 1, limit) : text; }

// A form's edit text when it is not blank after trimming, else the first
// items row's column.
std::string typedOrItem(const ui::Edit& edit, const host::TF_CertificadoInspecao& form, const char* column) {
    if (!Trim(edit.text()).empty()) return edit.text();
    return form.Q_Relatorio.fieldByName(column).asString();
}

}  // namespace

std::string FullPageFooterContext::row(const char* column) const {
    return form().Q_Relatorio.fieldByName(column).asString();
}

void readNamedValues(FullPageCertificate& certificate) {
    host::TF_CertificadoInspecao& form = certificate.form;
    const FullPageCertificateLayout& layout = certificate.layout;
    certificate.consignee = typedOrItem(form.edit_consignatario, form, "CONSIGNATARIO");
    std::optional<std::string> fixedShipper;
    if (layout.fixedShipper) fixedShipper = layout.fixedShipper(certificate);
    certificate.shipper = fixedShipper ? *fixedShipper : typedOrItem(form.edit_embarcador, form, "EMBARCADOR");
    if (layout.fixedSender.empty()) certificate.sender = typedOrItem(form.edit_remetente, form, "REMETENTE");
    const std::optional<TDateTime>& typed = form.edit_data_emissao.date();
    if (typed && *typed > 0)
        certificate.issueDate = *typed;
    else if (layout.issueDateFallback == IssueDateFallback::Today)
        certificate.issueDate = Date();
    else
        certificate.issueDate = form.Q_Relatorio.fieldByName("DATA_EMISSAO").asDateTime();
}

bool printsCertificateData(const host::TF_CertificadoInspecao& form) {
    return form.Q_Verifica_Imprime_Dados.fieldByName("IMPRIME_DADOS_CERTIFICADO").asFloat() == 1;
}

FullPageFooterTable fullPageFooterTable(const FullPageFooterPositions& p, const FullPageCertificateLayout& layout) {
    const int consigneeLimit = layout.consigneeLimit;
    const std::string fixedSender = layout.fixedSender;
    const std::string vehicleColumn = layout.vehicleColumn;
    const bool originTriesTypedSif = layout.originTriesTypedSif;
    const std::string sealPlaceholder = layout.sealTimePlaceholder;
    const auto consigneeTyped = [](const Context& c) { return !c.form().edit_consignatario.text().empty(); };
    const auto destinationTyped = [](const Context& c) { return !c.form().edit_destino.text().empty(); };

    FullPageFooterTable table = {
        cell(p.notes,
             [](const Context& c) {
                 const std::string typed = c.form().edit_notas.text();
                 return typed.empty() ? c.row("NOTAS") : typed;
             }),
        cell(p.series, [](const Context& c) { return c.form().edSerie.text(); }),
        cell(p.weight, [](const Context& c) { return formatWeight(c.print.pageWeight, c.print.plan.weightWidth); }),
        cell(p.quantity,
             [](const Context& c) { return formatQuantity(c.print.pageQuantity, c.print.plan.quantityWidth); }),
        cell(p.degrees, [](const Context& c) { return c.form().edGrau1.text() + " " + c.form().edGrau2.text(); },
             [](const Context& c) { return c.form().edGrau1.text() != "0"; }),
        cell(p.boardingPoint,
             [](const Context& c) {
                 return transferChoice(c.form(), c.form().edtPontoEmbarque, c.row("PONTO_EMBARQUE"));
             }),
        cell(p.sender,
             [fixedSender](const Context& c) {
                 if (checked(c)) return c.form().edtRemetente.text();
                 return fixedSender.empty() ? c.certificate.sender : fixedSender;
             }),
        cell(p.brand, [](const Context& c) { return transferChoice(c.form(), c.form().edtMarca, c.row("MARCA")); }),
        cell(p.consignee,
             [consigneeLimit](const Context& c) { return cut(c.form().edit_consignatario.text(), consigneeLimit); },
             consigneeTyped),
        cell(p.consigneeChosen.value_or(p.consignee),
             [consigneeLimit](const Context& c) {
                 return c.form().Diversos ? std::string("DIVERSOS") : cut(c.certificate.consignee, consigneeLimit);
             },
             [consigneeTyped](const Context& c) { return !consigneeTyped(c); }),
        cell(p.origin,
             [originTriesTypedSif](const Context& c) {
                 if (checked(c)) return c.form().edtEstabelecimentoOrigem.text();
                 const std::string origin = c.row("ESTABELECIMENTO_ORIGEM");
                 if (!origin.empty()) return origin;
                 if (originTriesTypedSif && !Trim(c.form().EdtSIF.text()).empty())
                     return "SIF - " + c.form().EdtSIF.text();
                 return "SIF - " + c.row("SIF");
             }),
        cell(p.shipper,
             [](const Context& c) { return checked(c) ? c.form().edtEmbarcador.text() : c.certificate.shipper; }),
        cell(p.vehicle, [vehicleColumn](const Context& c) { return "ROD: " + c.row(vehicleColumn.c_str()); }),
        cell(p.destination, [](const Context& c) { return c.form().edit_destino.text(); }, destinationTyped),
        cell(p.destinationChosen.value_or(p.destination),
             [](const Context& c) { return c.form().Diversos ? std::string("DIVERSOS") : c.row("DESTINO"); },
             [destinationTyped](const Context& c) { return !destinationTyped(c); }),
        cell(p.sealTime,
             [sealPlaceholder](const Context& c) {
                 const std::string time = sealTime(c.form());
                 return time.empty() ? sealPlaceholder : time;
             },
             [sealPlaceholder](const Context& c) { return !sealTime(c.form()).empty() || !sealPlaceholder.empty(); }),
        cell(p.sealNumber, [](const Context& c) { return c.row("NUMERO_LACRE"); }),
        cell(p.copies, [](const Context& c) { return formatCopies(numEditValue(c.form().edVias)); },
             [](const Context& c) { return numEditValue(c.form().edVias) > 0; }),
    };
    return table;
}

FullPageFooterTable fullPageDateLineTable(const FullPageDateLine& d) {
    const int cityWidth = d.cityWidth;
    const int yearDigits = d.yearDigits;
    return {
        cell({d.line, d.city},
             [cityWidth](const Context& c) {
                 return foundation::AlinhaDireita(c.form().Q_Empresa.fieldByName("CIDADE").asString(), cityWidth);
             }),
        cell({d.line, d.day}, [](const Context& c) { return dayText(c.date); }),
        cell({d.line, d.month}, [](const Context& c) { return monthName(c.date); }),
        cell({d.line, d.year}, [yearDigits](const Context& c) { return yearText(c.date, yearDigits); }),
    };
}

}  // namespace quelm::printing
