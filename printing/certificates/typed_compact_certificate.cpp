#include "printing/certificates/typed_compact_certificate.h"

#include "foundation/fixed_width_text.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "quelm/certificate_form.h"
#include "printing/common/compact_print.h"
#include "printing/common/entry_batch_update.h"
#include "printing/common/print_values.h"
#include "printing/common/product_check.h"

namespace quelm::printing {
namespace {

constexpr int kColumnBase = 0;

// What the print keeps at its start.
struct Kept {
    std::string sender;
    std::string shipper;
    TDateTime issueDate = 0;
};

std::string typedOr(const ui::Edit& edit, const std::string& fallback) {
    return Trim(edit.text()).empty() ? fallback : edit.text();
}

void printFooter(CompactPrint& p, const TypedCompactLayout& layout, const Kept& kept) {
    host::TF_CertificadoInspecao& form = p.form;
    auto at = [&p](const TextPlace& place, const std::string& text, int style = 64) {
        p.printAt(place.line, place.column, text, style);
    };
    auto row = [&p](const char* column) { return itemValue(p, column); };
    const bool checked = form.CheckBox2.checked();

    p.line += layout.footerLeadAdvance;
    at(layout.notes, form.edit_notas.text().empty() ? row("NOTAS") : form.edit_notas.text());
    at(layout.series, form.edSerie.text());
    at(layout.weight, formatWeight(p.pageWeight, 15));
    at(layout.quantity, formatWeight(p.pageQuantity, 9));
    at(layout.grades, form.edGrau1.text() + " " + form.edGrau2.text());
    p.line += 1;
    at(layout.boardingPoint, transferChoice(form, form.edtPontoEmbarque, row("PONTO_EMBARQUE")));
    at(layout.sender, checked ? form.edtRemetente.text() : kept.sender);
    at(layout.brand, transferChoice(form, form.edtMarca, row("MARCA")));
    std::string typedConsignee = form.edit_consignatario.text();
    if (layout.consigneeLimit > 0) typedConsignee = Copy(typedConsignee, 1, layout.consigneeLimit);
    at(layout.consignee, !typedConsignee.empty() ? typedConsignee : form.Diversos ? "DIVERSOS" : p.firstConsignee);
    std::string origin;
    if (checked)
        origin = form.edtEstabelecimentoOrigem.text();
    else if (!row("ESTABELECIMENTO_ORIGEM").empty())
        origin = row("ESTABELECIMENTO_ORIGEM");
    else
        origin = row("MARCA") + " - S.I.F " + row("SIF");
    at(layout.origin, origin);
    at(layout.shipper, checked ? form.edtEmbarcador.text() : kept.shipper);
    at(layout.transport, "RODOVIARIO - " + row("PLACA_VEICULO"));
    at(layout.destination, destinationChoice(form, row("DESTINO")));
    if (const std::string time = sealTime(form); !time.empty()) at(layout.sealTime, time);
    at(layout.sealNumber, row("NUMERO_LACRE"));
    if (const double copies = numEditValue(form.edVias); copies > 0) at(layout.copies, formatCopies(copies));
    at(layout.day, dayText(kept.issueDate), 16);
    at(layout.month, monthName(kept.issueDate), 16);
    at(layout.year, yearText(kept.issueDate, 2), 16);
}

LayoutText<CompactPrint> itemText(int column, std::function<std::string(const CompactPrint&)> content) {
    LayoutText<CompactPrint> text;
    text.line = fromL();
    text.column = fromC(column);
    text.style = 64;
    text.content = std::move(content);
    return text;
}

CompactTable itemLine(const TypedCompactLayout& layout) {
    CompactTable table;
    table.push_back(itemText(layout.itemColumns[0], [](const CompactPrint& p) { return itemValue(p, "DESCRICAO"); }));
    table.push_back(itemText(layout.itemColumns[1], [](const CompactPrint& p) {
        return formatWeight(p.form.Q_Relatorio.fieldByName("PESO").asFloat(), 15);
    }));
    table.push_back(itemText(layout.itemColumns[2], [](const CompactPrint& p) {
        return formatQuantity(p.form.Q_Relatorio.fieldByName("QUANTIDADE").asFloat(), 9);
    }));
    table.push_back(
        itemText(layout.itemColumns[3], [](const CompactPrint& p) { return itemValue(p, "NATUREZA_VOLUME"); }));
    return table;
}

}  // namespace

void PrintTypedCompactCertificate(host::TF_CertificadoInspecao& form, const TypedCompactLayout& layout) {
    CheckProducts(layout.programTag);  // the area is fixed: the edible value is not used
    CompactPrint print(form, layout.firstLine, layout.linesPerPage, kColumnBase);

    form.Q_Relatorio.first();
    std::string consignee = typedOr(form.edit_consignatario, itemValue(print, "CONSIGNATARIO"));
    if (layout.consigneeLimit > 0) consignee = Copy(consignee, 1, layout.consigneeLimit);
    print.firstConsignee = consignee;
    print.firstDestination = itemValue(print, "DESTINO");
    Kept kept;
    kept.sender = typedOr(form.edit_remetente, itemValue(print, "REMETENTE"));
    kept.shipper = typedOr(form.edit_embarcador, itemValue(print, "EMBARCADOR"));
    const auto& typedDate = form.edit_data_emissao.date();
    kept.issueDate = typedDate && *typedDate > 0 ? *typedDate : Date();
    UpdateEntryBatchesOfSelection(form);

    print.footer = [&layout, kept](CompactPrint& p) { printFooter(p, layout, kept); };
    print.itemMarker = MarkerLine::AfterFooter;
    print.markerColumn = 125;

    const CompactTable items = itemLine(layout);
    print.printItems([&items](CompactPrint& p) { p.print(items); });

    std::string observation = foundation::TextoEmUmaLinha(Trim(form.edObsGeral.text()) + " " +
                                                          Trim(form.Memo1.text()) + " " + Trim(form.DBMemo1.text()));
    if (!Trim(observation).empty()) observation = "OBS: " + observation;
    print.printObservation(observation, layout.observationWidth, layout.observationColumn, MarkerLine::AfterFooter);
    print.printFillers(layout.observationWidth, layout.observationColumn);
    print.footer(print);
}

}  // namespace quelm::printing
