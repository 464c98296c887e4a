// The purchase order document's layout (ppReport1).
#include "purchase_orders/purchase_order_report_layout.h"

#include <iterator>
#include <string>
#include <vector>

#include "platform/report/report_items.h"

namespace quelm::purchase_orders {

namespace {

using report::FieldText;
using report::ItemContainer;
using report::Label;
using report::Region;
using report::RowSource;
using report::TextAlignment;

// Millimetres between the margins of an A4 sheet with margins of 6.35 mm.
constexpr double kMargin = 6.35;
// 210 mm of paper less two margins of 6.35 leaves 197.3; rounding down keeps full-width items
// inside the margins.
constexpr double kWidth = 197;
// Larger than kTextHeight, so consecutive lines keep 0.4 mm between them.
constexpr double kRow = 4;           // one line of the blocks
constexpr double kTextHeight = 3.6;  // one line of text
constexpr double kBodySize = 7;
constexpr double kSmallSize = 6.5;

// Places items in one container: captions, data texts, paragraphs, regions
// and rules, in the body font.
class Placer {
public:
    // The source is handed to each data text made by value or paragraph. Placers on the order's
    // own bands leave it null, while those for sub-reports and for the observation name their
    // rows. The placer only borrows the container, which has to outlive it.
    explicit Placer(ItemContainer& container, RowSource* source = nullptr, double fontSize = kBodySize)
        : container_(container), source_(source), fontSize_(fontSize) {}

    Label& caption(const std::string& name, const std::string& text, double left, double top, double width,
                   bool bold = false, TextAlignment alignment = TextAlignment::Left) {
        // The label is returned by reference so that a caller can still adjust it, as the document
        // title does with its font size and height.
        Label& label = text_<Label>(name, left, top, width);
        label.text = text;
        label.font.bold = bold;
        label.alignment = alignment;
        return label;
    }

    FieldText& value(const std::string& name, const std::string& field, double left, double top, double width,
                     const char* mask = "", TextAlignment alignment = TextAlignment::Left) {
        FieldText& text = text_<FieldText>(name, left, top, width);
        text.field = field;
        text.source = source_;
        text.displayFormat = mask;
        text.alignment = alignment;
        return text;
    }

    // A data text of several lines that grows to show them all.
    FieldText& paragraph(const std::string& name, const std::string& field, double left, double top, double width) {
        // Starts at the height of one line and grows from there, so an item that must stay below
        // it has to be tied to it with follows; a fixed top would be overrun by long text.
        FieldText& text = value(name, field, left, top, width);
        text.wordWrap = true;
        text.stretch = true;
        return text;
    }

    Region& region(const std::string& name, double left, double top, double width) {
        Region& area = container_.add<Region>(name);
        area.left = left;
        area.top = top;
        area.width = width;
        // No height is given because it comes from the contents: a paragraph that grows inside the
        // region makes the region grow, and with it moves whatever follows the region.
        area.heightMode = report::HeightMode::Fit;
        return area;
    }

    report::Line& rule(const std::string& name, double left, double top, double width,
                       report::LinePosition position = report::LinePosition::Top) {
        report::Line& line = container_.add<report::Line>(name);
        line.left = left;
        line.top = top;
        line.width = width;
        // A left rule is vertical and needs the height of a row to be seen, 4 mm; a top rule is
        // drawn along the upper edge, so a thin box is enough.
        line.height = position == report::LinePosition::Left ? kRow : 0.5;
        line.position = position;
        return line;
    }

    ItemContainer& container() { return container_; }

private:
    template <class T>
    T& text_(const std::string& name, double left, double top, double width) {
        T& item = container_.add<T>(name);
        item.left = left;
        item.top = top;
        item.width = width;
        // Always the height of one body line. A caller that enlarges the font has to raise the
        // height as well, as is done for the title and the order number (size 11, height 5).
        item.height = kTextHeight;
        item.font.size = fontSize_;
        return item;
    }

    ItemContainer& container_;
    RowSource* source_;
    double fontSize_;
};

// A caption and its value on one line of a block.
struct BlockLine {
    const char* caption;
    const char* name;  // the value's name
    const char* field;
};

// Derives both item names from one base: "ForEmail" gives ppLblForEmail and ppDBForEmail. Lines
// start at the container's left edge, and the value takes what the caption leaves: with 20 and 100
// it begins at 20 and is 80 wide. top is a copy, so the caller does not learn where the block
// ended.
void Lines(Placer& at, const std::vector<BlockLine>& lines, double top, double captionWidth, double width) {
    for (const BlockLine& line : lines) {
        at.caption(std::string("ppLbl") + line.name, line.caption, 0, top, captionWidth);
        at.value(std::string("ppDB") + line.name, line.field, captionWidth, top, width - captionWidth);
        top += kRow;
    }
}

void AddCompany(Placer& header) {
    auto& logo = header.container().add<report::Image>("ppImage1");
    logo.left = 1;
    logo.top = 1;
    logo.width = 40;
    logo.height = 18;
    logo.stretch = true;
    // The logo ends at 41, so the texts begin at 44; 44 + 152 = 196 keeps 1 mm free before the
    // frame's right edge.
    constexpr double left = 44, captionWidth = 22, width = 152;
    header.caption("ppLblFaturar", "Faturar para:", left, 1, captionWidth, true);
    header.value("ppDBEmpresa", "EMPRESA", left + captionWidth, 1, width - captionWidth).font.bold = true;
    const BlockLine lines[] = {{"Endereço:", "EmpEndereco", "EMP_ENDERECO"},
                               {"Município:", "EmpMunicipio", "EMP_MUNICIPIO"},
                               {"Fone/Fax:", "EmpFoneFax", "EMP_FONE_FAX"}};
    double top = 5;
    // Written out instead of calling Lines, which has no left offset and would print over the
    // logo.
    for (const BlockLine& line : lines) {
        header.caption(std::string("ppLbl") + line.name, line.caption, left, top, captionWidth);
        header.value(std::string("ppDB") + line.name, line.field, left + captionWidth, top, width - captionWidth);
        top += kRow;
    }
    // After three rows top stands at 5 + 3 * 4 = 17, so a line added to the list above moves this
    // row down by itself.
    header.caption("ppLblEmpCNPJ", "CNPJ / I.E.", left, top, captionWidth);
    header.value("ppDBEmpCNPJ", "EMP_CNPJ", left + captionWidth, top, 34);
    // The number ends at 44 + 22 + 34 = 100, where the slash takes 3 mm and the registration
    // starts at 103. The slash is an item with a name of its own so that it can be hidden together
    // with the registration.
    header.caption("ppLblEmpBarra", "/", left + captionWidth + 34, top, 3);
    header.value("ppDBEmpIE", "EMP_IE", left + captionWidth + 37, top, 40, kStateRegistrationMask);

    // From here on positions are fixed. The CNPJ row ends at 20.6 and the logo at 19, so the rule
    // at 22 clears both; another company line would need everything below shifted.
    header.rule("ppLine1", 1, 22, kWidth - 2);
    header.caption("ppLblEmissao", "Emissão:", 2, 23.5, 14);
    header.value("ppDBEmissao", "DATA_EMISSAO", 16, 23.5, 30);
    // Right-aligned up to 144, with the number left-aligned from 146, so that title and number
    // read as one phrase whatever the length of the number.
    Label& title = header.caption("ppLblTitulo", "Ordem de Compra Nº", 80, 23, 64, true, TextAlignment::Right);
    title.font.size = 11;
    title.height = 5;
    FieldText& number = header.value("ppDBOrdemCompra", "ORDEM_COMPRA", 146, 23, 48);
    number.font.size = 11;
    number.font.bold = true;
    number.height = 5;
    header.rule("ppLine2", 1, 29, kWidth - 2);
}

void AddSupplier(Placer& parts) {
    // Runs from 1 to 101 and leaves 2 mm before the terms, which start at 103 and end at 196.
    Region& block = parts.region("rgFornecedor", 1, 0, 100);
    Placer at(block);
    constexpr double captionWidth = 20;
    at.caption("ppLblFornecedor", "Fornecedor:", 0, 0, captionWidth, true);
    at.value("ppDBFornecedor", "FORNECEDOR", captionWidth, 0, 80).font.bold = true;
    // Rows with one field go through Lines, rows with two are placed by hand. Row n lies at n * 4
    // mm, so inserting a row means renumbering all those below it.
    Lines(at, {{"Endereço:", "ForEndereco", "FOR_ENDERECO"}}, kRow, captionWidth, 100);
    at.caption("ppLblForCGC", "CNPJ:", 0, 2 * kRow, captionWidth);
    at.value("ppDBForCGC", "FOR_CGC", captionWidth, 2 * kRow, 35);
    at.caption("ppLblForIE", "I.E.:", 56, 2 * kRow, 9);
    at.value("ppDBForIE", "FOR_INSCRICAO_ESTADUAL", 65, 2 * kRow, 35, kStateRegistrationMask);
    at.caption("ppLblForCidade", "Cidade:", 0, 3 * kRow, captionWidth);
    at.value("ppDBForCidade", "FOR_CIDADE", captionWidth, 3 * kRow, 45);
    at.caption("ppLblForCep", "Cep:", 66, 3 * kRow, 8);
    at.value("ppDBForCep", "FOR_CEP", 74, 3 * kRow, 26);
    Lines(at, {{"Vendedor(a):", "ForVendedor", "NOME_VENDEDOR"}}, 4 * kRow, captionWidth, 100);
    at.caption("ppLblForFone", "Fone:", 0, 5 * kRow, captionWidth);
    at.value("ppDBForFone", "FOR_FONE", captionWidth, 5 * kRow, 35);
    at.caption("ppLblForFax", "Fax:", 56, 5 * kRow, 8);
    at.value("ppDBForFax", "FOR_FAX", 64, 5 * kRow, 36);
    Lines(at, {{"E-Mail:", "ForEmail", "E_MAIL_FORNECEDOR"}}, 6 * kRow, captionWidth, 100);
}

// The instalments: the sub-report's title holds the two column titles.
report::SubReport& AddInstalments(Region& terms, RowSource& rows) {
    auto& sub = terms.add<report::SubReport>("ppSubReportPagamento");
    // Only the width is set here; AddTerms ties the sub-report below the payment condition.
    sub.width = 93;
    report::Report& inner = sub.report();
    inner.rowSource = &rows;
    // The column titles sit in the sub-report's own title band, so an order without instalments
    // leaves out the titles along with the rows.
    inner.printWhenEmpty = false;
    Placer title(inner.titleBand(), &rows);
    inner.titleBand().heightMode = report::HeightMode::Fit;
    title.caption("ppLblDataVencimento", "Data Vencimento", 0, 0, 40, true);
    title.caption("ppLblValorParcela", "Valor Parcela", 42, 0, 30, true, TextAlignment::Right);
    report::Band& detail = inner.detail();
    detail.setName("ppDetailBandPagamento");
    detail.heightMode = report::HeightMode::Fit;
    Placer line(detail, &rows);
    // Left edges and widths repeat those of the titles, 0 and 40, then 42 and 30; change them in
    // both places or the columns no longer line up.
    line.value("ppDBDataVencimento", "DATA_VENCIMENTO", 0, 0, 40);
    line.value("ppDBValorParcela", "VALOR_PARCELA", 42, 0, 30, kMoneyMask, TextAlignment::Right);
    return sub;
}

void AddTerms(Placer& parts, RowSource& instalments) {
    Region& block = parts.region("rgCondicoes", 103, 0, 93);
    Placer at(block);
    constexpr double captionWidth = 30;
    // These two lines take rows 0 and 1, so the payment heading goes on row 2 (8 mm) and its text
    // on row 3 (12 mm).
    Lines(at, {{"Prazo de Entrega:", "Previsao", "PREVISAO"}, {"Moeda:", "Moeda", "DESCRICAO_MOEDA"}}, 0,
          captionWidth, 93);
    at.caption("ppLblCondicaoPagamento", "Condições de Pagamento:", 0, 2 * kRow, 93, true);
    FieldText& condition = at.paragraph("ppDBCondicaoPagamento", "CONDICAO_PAGAMENTO", 0, 3 * kRow, 93);
    report::SubReport& sub = AddInstalments(block, instalments);
    // The payment condition may run over several lines. The instalments follow it and the delivery
    // block follows the instalments, so each is pushed down by what really printed above it.
    sub.follows = &condition;
    sub.followGap = 1;
    // The top of 0 is not the final place; the follows link set next decides it.
    Region& delivery = at.region("rgEntrega", 0, 0, 93);
    delivery.follows = &sub;
    delivery.followGap = 1;
    Placer lines(delivery);
    Lines(lines,
          {{"Processo de Compra:", "Processo", "PROCESSO"},
           {"Local Entrega:", "LocalEntrega", "DESCRICAO_LOCAL"},
           {"Cep Entrega:", "CepEntrega", "CEP_ENTREGA"},
           {"Endereço Entrega:", "EnderecoEntrega", "ENDERECO_ENTREGA"},
           {"Estado Entrega:", "EstadoEntrega", "UF_ENTREGA"},
           {"Bairro Entrega:", "BairroEntrega", "BAIRRO_ENTREGA"},
           {"Município Entrega:", "MunicipioEntrega", "CIDADE_ENTREGA"},
           {"Transportadora:", "Transportadora", "RAZAO_SOCIAL_TRANSPORTADORAB"},
           {"Frete:", "Frete", "TIPO_FRETE"}},
          0, captionWidth, 93);
}

// The item columns: title, left edge, width, alignment.
struct Column {
    const char* title;
    double left, width;
    TextAlignment alignment;
};
// The order matters: AddItemLine gives entry 0 to the counter and entry i + 1 to its value i, and
// AddTotals takes entries 1 and 2 for quantity and unit. From the second column on, each ends 1 mm
// before the next one starts, and the last ends at 180 + 16 = 196.
constexpr Column kColumns[] = {
    {"SEQ.", 1, 7, TextAlignment::Left},        {"QTDE", 8, 19, TextAlignment::Right},
    {"UND", 28, 9, TextAlignment::Left},        {"COD. INTERNO", 38, 18, TextAlignment::Left},
    {"MARCA", 57, 20, TextAlignment::Left},     {"PRODUTO", 78, 54, TextAlignment::Left},
    {"VALOR UNITÁRIO", 133, 22, TextAlignment::Right}, {"IPI", 156, 10, TextAlignment::Right},
    {"ST", 167, 12, TextAlignment::Right},      {"TOTAL", 180, 16, TextAlignment::Right},
};

void AddColumnTitles(Placer& frame, Region& above) {
    Region& titles = frame.region("rgTitulos", 0, 0, kWidth);
    // The region above holds supplier and terms side by side and fits the taller of them, so the
    // titles stay clear of whichever runs longer.
    titles.follows = &above;
    titles.followGap = 2;
    Placer at(titles);
    at.rule("ppLineTitulos1", 0, 0, kWidth);
    int index = 0;
    for (const Column& c : kColumns)
        at.caption("ppLblColuna" + std::to_string(++index), c.title, c.left, 0.7, c.width, true, c.alignment);
    // The titles start at 0.7 and are 3.6 high, ending at 4.3, just above this rule.
    at.rule("ppLineTitulos2", 0, 4.5, kWidth);
}

void AddOrderHeader(report::Band& header, const PurchaseOrderReportRows& rows) {
    header.setName("ppGroupHeaderBand1");
    header.heightMode = report::HeightMode::Fit;
    Placer band(header);
    Region& frame = band.region("ppShape3", 0, 0, kWidth);
    // The border belongs to the region that holds company, supplier, terms and column titles, so
    // the box grows with them.
    frame.border = true;
    Placer at(frame);
    AddCompany(at);
    // Starts 1 mm under the second rule of the company block, which lies at 29; moving that rule
    // means moving this region.
    Region& parts = at.region("rgPartes", 0, 30, kWidth);
    Placer inside(parts);
    AddSupplier(inside);
    AddTerms(inside, rows.instalments);
    AddColumnTitles(at, parts);
}

// The requisitions of the item: one group per requisition with the
// observation footer.
report::SubReport& AddRequisitions(ItemContainer& item, RowSource& rows) {
    auto& sub = item.add<report::SubReport>("ppSubReportSolicitacao");
    // Indented by 10 under the item; 10 + 186 = 196 keeps the right edge of the item columns.
    sub.left = 10;
    sub.width = 186;
    report::Report& inner = sub.report();
    inner.rowSource = &rows;
    inner.printWhenEmpty = false;
    report::Band& detail = inner.detail();
    detail.setName("ppDetailBand2");
    detail.heightMode = report::HeightMode::Fit;
    Placer at(detail, &rows, kSmallSize);
    at.caption("ppLblSolicitacao", "Solicitação:", 0, 0, 18, true);
    at.value("ppDBSolicitacao", "SOLICITACAO", 18, 0, 25);
    at.caption("ppLblQuantidadeSolicitacao", "Quantidade:", 45, 0, 16);
    at.value("ppDBQuantidadeSolicitacao", "QUANTIDADE", 61, 0, 20, kMoneyMask, TextAlignment::Right);
    at.caption("ppLblSolicitante", "Solicitante:", 86, 0, 16);
    at.value("ppDBSolicitante", "NOME_SOLICITANTE", 102, 0, 84);
    at.caption("ppLblObjeto", "Obj. Custo:", 0, 3.5, 18);
    at.value("ppDBObjeto", "OBJETO", 18, 3.5, 66);
    at.caption("ppLblEmpenho", "Empenho:", 86, 3.5, 22);
    at.value("ppDBEmpenho", "EMPENHO", 108, 3.5, 78);
    // The footer with the observation prints when the requisition number changes, so once after
    // all rows of a requisition and not under each of them. This needs the rows of one requisition
    // next to each other.
    report::Group& group = inner.addGroup("ppGroup2", "SOLICITACAO");
    report::Band& footer = group.footer();
    footer.setName("ppGroupFooterBand2");
    footer.heightMode = report::HeightMode::Fit;
    Placer note(footer, &rows, kSmallSize);
    note.caption("ppLblObsSolicitacao", "Observação:", 0, 0, 18);
    note.paragraph("ppDBObsSolicitacao", "OBSERVACAO", 18, 0, 168);
    return sub;
}

void AddItemLine(report::Report& report, report::Group& order, const PurchaseOrderReportRows& rows) {
    report::Band& detail = report.detail();
    detail.setName("ppDetailBand1");
    detail.heightMode = report::HeightMode::Fit;
    Placer band(detail);
    Region& line = band.region("rgItem", 0, 0.5, kWidth);
    Placer at(line);
    auto& count = at.container().add<report::CalcField>("ppDBCalcSeq");
    count.function = report::CalcFunction::Count;
    // Restarts the sequence at each order: when two orders print in one run, the first item of the
    // second is numbered 1 again.
    count.resetGroup = &order;
    count.left = kColumns[0].left;
    count.width = kColumns[0].width;
    // The placer makes only captions, data texts, regions and rules, so the counter gets its size
    // and font by hand, equal to its neighbours'.
    count.height = kTextHeight;
    count.font.size = kBodySize;
    // Nine values for the columns after the counter, in the same order as kColumns; swapping two
    // here prints them under each other's titles.
    const struct { const char* name; const char* field; const char* mask; } values[] = {
        {"ppDBQuantidade", "QUANTIDADE", ""},         {"ppDBUnidade", "UNIDADE_MEDIDA", ""},
        {"ppDBCodigoMaterial", "CODIGO_MATERIAL", ""}, {"ppDBMarca", "MARCA", ""},
        {"ppDBMaterial", "MATERIAL", ""},             {"ppDBValorUnitario", "VALOR_UNITARIO", kUnitValueMask},
        {"ppDBPercentualIpi", "PERCENTUAL_IPI", ""},  {"ppDBValorSt", "VALOR_ICMS_ST", kMoneyMask},
        {"ppDBValor", "VALOR", kMoneyMask},
    };
    for (size_t i = 0; i < std::size(values); ++i) {
        const Column& c = kColumns[i + 1];
        FieldText& text = at.value(values[i].name, values[i].field, c.left, 0, c.width, values[i].mask, c.alignment);
        // Only the material's description may wrap. The region around the line grows with it,
        // while the other values stay on its first line.
        if (std::string(values[i].field) == "MATERIAL") {
            text.wordWrap = true;
            text.stretch = true;
        }
    }
    // Added to the detail band and not to the item's region, so that it can follow the whole
    // region and start below the last line of a wrapped description.
    report::SubReport& requisitions = AddRequisitions(detail, rows.requisitions);
    requisitions.follows = &line;
    requisitions.followGap = 0.5;
}

Region& AddTotals(Placer& footer) {
    Region& totals = footer.region("rgTotais", 0, 1, kWidth);
    Placer at(totals);
    // Takes its place from the quantity column, so the total stands under the figures it adds up
    // even if that column is moved.
    at.value("ppDBTotalQuantidade", "TOTAL_QUANTIDADE", kColumns[1].left, 0, kColumns[1].width, "",
             TextAlignment::Right);
    at.value("ppDBUnidadeTotal", "UNIDADE_MEDIDA", kColumns[2].left, 0, kColumns[2].width);
    const struct { const char* name; const char* caption; const char* field; } lines[] = {
        {"SubTotal", "Sub Total:", "TOTAL_ITEM"},        {"TotalFrete", "Frete:", "FRETE"},
        {"TotalIpi", "IPI:", "TOTAL_IPI"},               {"TotalSt", "ST:", "TOTAL_ST"},
        {"Descontos", "Descontos:", "VALOR_DESCONTO"},   {"Acrescimos", "Acréscimos:", "VALOR_ACRESCIMO"},
        {"Total", "TOTAL:", "VALOR_TOTAL_ORDEM"},
    };
    double top = 0;
    // The captions end at 140 + 38 = 178, where the amounts begin; these end at 196 like the item
    // totals above them. Only the last line, named "Total", is bold.
    for (const auto& line : lines) {
        const bool total = std::string(line.name) == "Total";
        at.caption(std::string("ppLbl") + line.name, line.caption, 140, top, 38, total, TextAlignment::Right);
        at.value(std::string("ppDB") + line.name, line.field, 178, top, 18, kMoneyMask, TextAlignment::Right)
            .font.bold = total;
        top += kRow;
    }
    return totals;
}

// The observation as each closing block repeats it: "Observação:" and the
// order's observation (QR_Obs).
Region& AddObservation(Placer& block, const std::string& suffix, RowSource& observation) {
    // The suffix keeps the item names distinct, since this block is made three times in one
    // footer. The regions that use it tie it to their own contents or hang their next part on it.
    Region& area = block.region("rgObs" + suffix, 0, 0, kWidth);
    Placer at(area, &observation);
    at.caption("ppLblObs" + suffix, "Observação:", 1, 0, 18, true);
    at.paragraph("ppDBObs" + suffix, "OBSERVACAO", 19, 0, kWidth - 20);
    return area;
}

// A conditions block: the title, the conditions, the observation and the
// signature area.
Region& AddConditionsBlock(Placer& footer, const std::string& suffix, RowSource& conditions,
                           RowSource& observation) {
    Region& block = footer.region("rgCondicao" + suffix, 0, 0, kWidth);
    Placer at(block);
    at.rule("ppLineTituloCondicao" + suffix, 0, 0, 0.5, report::LinePosition::Left);
    at.caption("ppLblTituloCondicao" + suffix, "LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO", 1, 0,
               kWidth - 2, true, TextAlignment::Center);
    auto& sub = block.add<report::SubReport>("ppSubReportCondicao" + suffix);
    sub.left = 1;
    // Leaves half a millimetre below the title row; the title is fixed to one line, so a fixed top
    // is enough here.
    sub.top = kRow + 0.5;
    sub.width = kWidth - 2;
    sub.height = kRow;
    report::Report& inner = sub.report();
    inner.rowSource = &conditions;
    inner.printWhenEmpty = false;
    inner.detail().setName("ppDetailBandCondicao" + suffix);
    inner.detail().heightMode = report::HeightMode::Fit;
    Placer line(inner.detail(), &conditions);
    // One paragraph for each row of the conditions, each growing with its text, so the block has
    // no fixed length and the parts below it are chained with follows.
    line.paragraph("ppDBCondicao" + suffix, "DESCRICAO_CONDICAO", 0, 0, kWidth - 2);
    inner.summary().setName("ppSummaryBandCondicao" + suffix);

    Region& note = AddObservation(at, suffix, observation);
    note.follows = &sub;
    note.followGap = 2;
    Region& signatures = at.region("rgAssinatura" + suffix, 0, 0, kWidth);
    signatures.follows = &note;
    // The wide gap leaves room to sign above the rules; the observation above may be of any
    // length.
    signatures.followGap = 8;
    Placer sign(signatures);
    // Slashes for a date written by hand. Left edge and width equal those of the "Data" place
    // below, so they sit centred over its rule.
    sign.caption("ppLblDataPlaceholder" + suffix, "       /       /           ", 10, 0, 50, false,
                 TextAlignment::Center);
    // Three places 50 mm wide with 15 mm between them: 10 to 60, 75 to 125 and 140 to 190.
    const struct { const char* name; const char* caption; double left; } places[] = {
        {"Data", "Data", 10}, {"Gerente", "Gerente", 75}, {"Aprovacao", "Aprovação", 140}};
    for (const auto& place : places) {
        sign.rule(std::string("ppLineAssinatura") + place.name + suffix, place.left, 4, 50);
        sign.caption(std::string("ppLblAssinatura") + place.name + suffix, place.caption, place.left, 4.5, 50,
                     false, TextAlignment::Center);
    }
    return block;
}

Region& AddApprovalBlock(Placer& footer, RowSource& observation) {
    Region& block = footer.region("rgAprovacao", 0, 0, kWidth);
    Placer at(block);
    Region& note = AddObservation(at, "Aprovacao", observation);
    Region& approvers = at.region("rgAprovadoPor", 0, 0, kWidth);
    // The approvers come below the observation and the buyer below the approvers. Both upper parts
    // can grow, so a fixed top would let them print over each other.
    approvers.follows = &note;
    approvers.followGap = 2;
    Placer by(approvers);
    by.caption("ppLblAprovadoPor", "Aprovado eletronicamente por:", 1, 0, 45, true);
    by.paragraph("ppDBUsuarioAprovacao", "USUARIO_APROVACAO", 46, 0, kWidth - 47);
    Region& buyer = at.region("rgComprador", 0, 0, kWidth);
    buyer.follows = &approvers;
    buyer.followGap = 1;
    Placer who(buyer);
    who.caption("ppLblComprador", "Comprador(a):", 1, 0, 45, true);
    who.value("ppDBComprador", "FANTASIA", 46, 0, kWidth - 47);
    return block;
}

void AddOrderFooter(report::Group& order, const PurchaseOrderReportRows& rows) {
    report::Band& footer = order.footer();
    footer.setName("ppGroupFooterBand1");
    footer.heightMode = report::HeightMode::Fit;
    Placer at(footer);
    at.rule("ppLineTotais", 0, 0.5, kWidth);
    Region& totals = AddTotals(at);
    // All three blocks hang on the totals with the same gap, so they share one place and are not
    // stacked; the order in this list does not move them. Their visibility is not set here, and
    // two visible at once would print over each other.
    for (Region* block : {&AddConditionsBlock(at, "FE", rows.specialConditions, rows.observation),
                          &AddConditionsBlock(at, "F", rows.generalConditions, rows.observation),
                          &AddApprovalBlock(at, rows.observation)}) {
        block->follows = &totals;
        block->followGap = 3;
    }
}

void AddPageFooter(report::Band& footer) {
    footer.setName("ppFooterBand1");
    // A fixed height, unlike the fitting bands above: the texts end at 1.5 + 3.6 = 5.1 and fit
    // within it.
    footer.height = 7;
    Placer at(footer);
    at.rule("ppLineRodape", 0, 0.5, kWidth);
    at.caption("ppLblSistema", "OLVAREST Software", 0, 1.5, 60, true);
    at.caption("ppLblUsuario", "Usuário", 80, 1.5, 14);
    at.value("ppDBUsuario", "USUARIO", 94, 1.5, 40);
    at.caption("ppLblEmissaoRodape", "Emissão", 144, 1.5, 14);
    auto& now = footer.add<report::SystemVariable>("ppSystemVariable1");
    now.kind = report::SystemVariableKind::PrintDateTime;
    now.displayFormat = kPrintTimeMask;
    // 158 + 38 = 196, the right edge used by the item columns and the totals.
    now.left = 158;
    now.top = 1.5;
    now.width = 38;
    now.height = kTextHeight;
    now.font.size = kBodySize;
}

}  // namespace

void BuildPurchaseOrderReport(report::Report& report, const PurchaseOrderReportRows& rows) {
    report.title = "Ordem de Compra";
    // The report keeps pointers to the row sources, here and in its sub-reports, so these have to
    // stay alive for as long as the report is used.
    report.rowSource = &rows.main;
    report.printWhenEmpty = false;
    report.unit = report::Unit::Millimetre;
    report.page.paper = report::PaperSize::A4;
    report.page.orientation = report::Orientation::Portrait;
    report.page.marginLeftMm = report.page.marginTopMm = report.page.marginRightMm = report.page.marginBottomMm =
        kMargin;

    // Header and footer print once for each run of rows with the same order number, so the main
    // rows must arrive with the items of an order together. The group is made first because the
    // item counter needs it for its restart.
    report::Group& order = report.addGroup("ppGroup1", "ORDEM_COMPRA");
    order.startNewPage = true;
    AddOrderHeader(order.header(), rows);
    AddItemLine(report, order, rows);
    AddOrderFooter(order, rows);
    AddPageFooter(report.pageFooter());
}

}  // namespace quelm::purchase_orders
