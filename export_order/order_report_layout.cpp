// The order report's layouts RB_Relatorio (A) and ppRep_LayoutB (B).
#include "export_order/order_report_layout.h"

#include <string>
#include <vector>

#include "foundation/print/company_logo.h"
#include "foundation/print/report_placement.h"
#include "platform/core/text.h"

namespace quelm::export_order {

namespace {

using report::FieldText;
using report::ItemContainer;
using report::Label;
using report::Region;
using report::TextAlignment;

// Layout units are millimetres on A4 portrait (190 mm between the margins).
constexpr double kWidth = 190;
// Also the default height in Place and the step between consecutive rows, so blocks built line by
// line stay on one 4 mm grid.
constexpr double kLine = 4;        // one line of text
// Left block 0 to 93, gap of 4, right block 97 to 190: the two party columns exactly fill kWidth.
// A change to either block constant has to keep kColumn + kBlockWidth equal to kWidth.
constexpr double kColumn = 97;     // left edge of the right-hand party blocks
constexpr double kBlockWidth = 93;
// Captions inside a party block take 17 mm, which leaves 93 - 17 = 76 mm for the value beside
// them.
constexpr double kCaptionWidth = 17;
constexpr double kFontSize = 8;

constexpr const char* kQuantityFormat = "#,0.000;-#,0.000";
constexpr const char* kMoneyFormat = "#,0.00;-#,0.00";

// Positions are relative to the container, so a block's contents start again at 0 wherever the
// block stands. Names must be unique in the whole report, because BuildOrderReport and the
// print-time handlers find items again by name and type.
template <class T>
T& Place(ItemContainer& container, const std::string& name, double left, double top, double width,
         double height = kLine) {
    return foundation::PlaceReportItem<T>(container, name, left, top, width, height, kFontSize);
}

Label& Caption(ItemContainer& container, const std::string& name, const std::string& text, double left, double top,
               double width, bool bold = false) {
    return foundation::PlaceReportCaption(container, name, text, left, top, width, kLine, kFontSize, bold);
}

// Binds the text to a field of the row source by name; a misspelt field name compiles without
// complaint. An empty format leaves the value without a display format, as used for plain text.
FieldText& Value(ItemContainer& container, const std::string& name, const std::string& field, double left,
                 double top, double width, const char* format = "", TextAlignment alignment = TextAlignment::Left) {
    FieldText& text = Place<FieldText>(container, name, left, top, width);
    text.field = field;
    text.displayFormat = format;
    text.alignment = alignment;
    return text;
}

// A text of several lines that grows to show them all.
FieldText& Paragraph(ItemContainer& container, const std::string& name, const std::string& field, double left,
                     double top, double width) {
    // The one-line height given by Value is only the starting height. Whatever stands below a
    // paragraph has to follow it, or a long text would run over it.
    FieldText& text = Value(container, name, field, left, top, width);
    text.wordWrap = true;
    text.stretch = true;
    return text;
}

// Starts with height 0 and takes its height from its contents, which is why later regions are
// attached with follows instead of a fixed top.
Region& Area(ItemContainer& container, const std::string& name, double left, double top, double width) {
    Region& region = Place<Region>(container, name, left, top, width, 0);
    region.heightMode = report::HeightMode::Fit;
    return region;
}

// A line of a block: the caption ("" for none) and the field.
struct BlockLine {
    const char* caption;
    const char* field;
};

// The lines of a block under its title, one below the other.
void Lines(Region& block, const std::string& prefix, double top, const std::vector<BlockLine>& lines) {
    // With top 8, as for the exporter, the four lines land at 8, 12, 16 and 20.
    for (const BlockLine& line : lines) {
        // The field name becomes part of the item name, for example dbExporterEMPRESA_CNPJ. The
        // prefix keeps names apart when two blocks show the same field, and a field may appear
        // only once within a block.
        const std::string field = line.field;
        // Tests the first character, so a line without caption must carry "" and not a null
        // pointer. Its value then starts at the left edge and takes the full block width.
        if (*line.caption) {
            Caption(block, "lbl" + prefix + field, std::string(line.caption) + ":", 0, top, kCaptionWidth);
            Value(block, "db" + prefix + field, field, kCaptionWidth, top, kBlockWidth - kCaptionWidth);
        } else {
            Value(block, "db" + prefix + field, field, 0, top, kBlockWidth);
        }
        top += kLine;
    }
}

// A party whose address is either the order's free text or its itemised
// lines: the title, the name, the free text (db<prefix>Livre, as a
// paragraph) and the region rg<prefix>Itens with the itemised lines.
struct PartyBlock {
    const char* region;     // the block's region
    const char* title;
    const char* prefix;     // of the items' names
    const char* nameField;
    const char* freeField;  // the order's free address text
    std::vector<BlockLine> lines;
};

// The order matters: AddPartyRows picks buyer, consignee and notify party by index 0, 1 and 2.
// ShowAddresses walks the same list while printing, so the names it looks up are the ones AddParty
// created. The list is built on the first call and lives until the program ends.
const std::vector<PartyBlock>& Parties() {
    static const std::vector<PartyBlock> parties{
        {"rgBuyer", "Buyer", "Buyer", "IMPORTER_NOME", "ENDERECO_CLIENTE",
         {{"Address", "IMPORTER_ENDERECO"}, {"", "IMPORTER_BAIRRO"}, {"City", "IMPORTER_CIDADE"},
          {"Country", "IMPORTER_PAIS"}, {"Tel.", "IMPORTER_FONE"}, {"eMail", "IMPORTER_EMAIL"}}},
        {"rgConsignee", "Consignee", "Consignee", "CONSIGNEE_NOME", "ENDERECO_CONSIGNATARIO",
         {{"Address", "CONSIGNEE_ENDERECO"}, {"", "CONSIGNEE_BAIRRO"}, {"City", "CONSIGNEE_CIDADE"},
          {"Country", "CONSIGNEE_PAIS"}, {"Tel.", "CONSIGNEE_FONE"}, {"eMail", "CONSIGNEE_EMAIL"}}},
        {"rgNotify", "Notify", "Notify", "NOTIFY_RAZAO_SOCIAL", "ENDERECO_NOTIFICADO",
         {{"Address", "NOTIFY_ENDERECO"}, {"", "NOTIFY_BAIRRO"}, {"City", "NOTIFY_CIDADE"},
          {"Country", "NOTIFY_PAIS"}, {"Tel.", "NOTIFY_FONE"}, {"eMail", "NOTIFY_EMAIL"}}},
    };
    return parties;
}

// Title at 0, name at 4, address from 8 on. Both forms of the address are created here, and
// ShowAddresses decides for the current row which one is visible.
void AddParty(Region& row, const PartyBlock& party, double left) {
    Region& block = Area(row, party.region, left, 0, kBlockWidth);
    const std::string prefix = party.prefix;
    Caption(block, "lbl" + prefix, party.title, 0, 0, kBlockWidth, true);
    Value(block, "db" + prefix + "Nome", party.nameField, 0, kLine, kBlockWidth);
    FieldText& free = Paragraph(block, "db" + prefix + "Livre", party.freeField, 0, 2 * kLine, kBlockWidth);
    Region& items = Area(block, "rg" + prefix + "Itens", 0, 2 * kLine, kBlockWidth);
    // Both start at 8 mm and are tied together, since exactly one of them is shown at a time.
    items.follows = &free;
    Lines(items, prefix, 0, party.lines);
}

// The page header's title area: logo, reference, exporter and contract.
void AddTitle(report::Band& header) {
    report::Image& logo = Place<report::Image>(header, "imgLogo", 0, 0, 40, 18);
    logo.stretch = true;
    Caption(header, "lblReference", "REFERENCE:", 130, 0, 22, true);
    Value(header, "dbReference", "REFERENCE", 152, 0, 38);
    // The exporter's name is larger than the other texts: size 10 instead of 8 and 5 mm high
    // instead of 4, which still ends before the address at 6.
    FieldText& exporter = Value(header, "dbEmpresaRazao", "EMPRESA_RAZAO", 45, 0, 83);
    exporter.font.bold = true;
    exporter.font.size = 10;
    exporter.height = 5;
    Value(header, "dbEmpresaEndereco", "EMPRESA_ENDERECO_SIMPLIFICADO", 45, 6, 83);
    Value(header, "dbEmpresaOrigem", "EMPRESA_CIDADE_PAIS", 45, 10, 83);
    Value(header, "dbNumberContract", "NUMBER_CONTRACT", 130, 6, 60);
}

// Stacks three rows of blocks and then the column headings. Only the first row has a fixed top,
// 22, clear of the 18 mm logo; each later region follows the one before it with a gap of 3,
// because address texts make the row heights vary.
void AddPartyRows(report::Band& header) {
    Region& first = Area(header, "rgPartes1", 0, 22, kWidth);
    Region& exporter = Area(first, "rgExporter", 0, 0, kBlockWidth);
    Caption(exporter, "lblExporter", "Exporter", 0, 0, kBlockWidth, true);
    Value(exporter, "dbExporterNome", "EMPRESA_RAZAO", 0, kLine, kBlockWidth);
    Lines(exporter, "Exporter", 2 * kLine,
          {{"RUC", "EMPRESA_CNPJ"}, {"Address", "EMPRESA_ENDERECO_SIMPLIFICADO"}, {"City", "EMPRESA_CIDADE"},
           {"Country", "EMPRESA_PAIS"}});
    AddParty(first, Parties()[0], kColumn);

    Region& second = Area(header, "rgPartes2", 0, 0, kWidth);
    // The top of 0 passed to Area is a placeholder; the position comes from following the first
    // row.
    second.follows = &first;
    second.followGap = 3;
    AddParty(second, Parties()[1], 0);
    AddParty(second, Parties()[2], kColumn);

    Region& third = Area(header, "rgPartes3", 0, 0, kWidth);
    third.follows = &second;
    third.followGap = 3;
    // The trader has a region of its own so that layout B can take the block out whole, leaving
    // the sales person in the right column.
    Region& trader = Area(third, "rgTrader", 0, 0, kBlockWidth);
    Caption(trader, "lblTrader", "Trader", 0, 0, kBlockWidth, true);
    // Starts one line higher than the exporter's lines, at 4 instead of 8, because the trader's
    // name is itself the first entry of the list.
    Lines(trader, "Trader", kLine,
          {{"", "TRADER_NOME"}, {"", "TRADER_ENDERECO"}, {"", "TRADER_BAIRRO"}, {"", "TRADER_CIDADE"},
           {"", "TRADER_PAIS"}, {"Tel", "TRADER_FONE"}});
    Region& sales = Area(third, "rgSales", kColumn, 0, kBlockWidth);
    Caption(sales, "lblSales", "Sales Person", 0, 0, kBlockWidth, true);
    Value(sales, "dbSalesNome", "SALES_NOME", 0, kLine, kBlockWidth);

    Region& columns = Area(header, "rgColunas", 0, 0, kWidth);
    columns.follows = &third;
    columns.followGap = 3;
    Caption(columns, "lblDestinationCountry", "Destination Country :", 0, 0, 38, true);
    Value(columns, "dbDestinationCountry", "DESTIANTION_COUNTRY", 39, 0, 90);
    Caption(columns, "lblIncludedProducts", "INCLUDED PRODUCTS", 0, 6, kWidth, true).alignment =
        TextAlignment::Center;
    // Left edges, widths and alignments must match those in AddDetail, and the two totals in
    // AddGroupFooter use the same columns. The last column ends at 164 + 26 = 190, the right
    // margin.
    const struct { const char* name; const char* text; double left, width; TextAlignment alignment; } headings[] = {
        {"lblId", "ID", 0, 15, TextAlignment::Left},
        {"lblQuantity", "QUANTITY(Kg)", 17, 25, TextAlignment::Right},
        {"lblDescription", "DESCRIPTION", 45, 90, TextAlignment::Left},
        {"lblUnitPrice", kUnitPriceHeadingA, 137, 25, TextAlignment::Right},
        {"lblTotalPrice", "TOTAL US$", 164, 26, TextAlignment::Right},
    };
    for (const auto& h : headings) Caption(columns, h.name, h.text, h.left, 11, h.width, true).alignment = h.alignment;
    // The headings occupy 11 to 15, so the rule sits directly under them.
    report::Line& rule = Place<report::Line>(columns, "lnColunas", 0, 15, kWidth, 0.5);
    rule.position = report::LinePosition::Bottom;
}

void AddDetail(report::Band& detail) {
    // A 4 mm text at 0.25 ends at 4.25, leaving the same 0.25 below it. The height is fixed and
    // the description does not wrap, so each item keeps to one line.
    detail.height = 4.5;
    detail.heightMode = report::HeightMode::Fixed;
    Value(detail, "dbCodigoProduto", "CODIGO_PRODUTO", 0, 0.25, 15);
    Value(detail, "dbQuantidade", "QUANTIDADE_TONELADA", 17, 0.25, 25, kQuantityFormat, TextAlignment::Right);
    Value(detail, "dbDescricaoProduto", "DESCRICAO_PRODUTO", 45, 0.25, 90);
    Value(detail, "dbValorUnitario", "VALOR_UNITARIO", 137, 0.25, 25, kMoneyFormat, TextAlignment::Right);
    Value(detail, "dbValorTotal", "VALOR_TOTAL", 164, 0.25, 26, kMoneyFormat, TextAlignment::Right);
}

// Adds up a detail field in the group footer, on the same line as the "Total" caption at 1.5.
report::CalcField& Sum(ItemContainer& band, const char* name, const char* field, report::Group& group,
                       double left, double width, const char* format) {
    auto& total = Place<report::CalcField>(band, name, left, 1.5, width);
    total.function = report::CalcFunction::Sum;
    total.field = field;
    // The sum starts again with each group, so the total covers the items of one REFERENCE and not
    // the whole report.
    total.resetGroup = &group;
    total.displayFormat = format;
    total.alignment = TextAlignment::Right;
    total.font.bold = true;
    return total;
}

// The conditions: caption on the left, value on the right, one per line.
void AddConditions(Region& conditions) {
    constexpr double valueLeft = 46;
    constexpr double valueWidth = kWidth - valueLeft;
    // A null field marks the row whose value is assembled from several fields. Insurance has to
    // stay last, because the observation comes right after it and PlaceObservation moves it into
    // that row when there is no insurance.
    const struct { const char* caption; const char* name; const char* field; } rows[] = {
        {"BRAND", "Brand", "BRAND"},
        {"VALIDITY", "Validity", "VALIDITY"},
        {"PACKING", "Packing", "PACKING"},
        {"TEMPERATURE", "Temperature", "TEMPERATURE"},
        {"SHIPMENTS DATE", "ShipmentsDate", nullptr},
        {"ORIGIN", "Origin", "ORIGIN"},
        {"FREIGHT CONDITIONS", "FreightConditions", "FREIGHT_CONDITIONS"},
        {"DESTINATION", "Destination", "DESTINATION"},
        {"PAYMENT CONDITIONS", "PaymentConditions", "PAYMENT_CONDITIONS"},
        {"PORT OF DESTINATION", "PortOfDestination", "DESCRICAO_PORTO"},
        {"INSURANCE", "Insurance", "INSURANCE"},
    };
    double top = 0;
    for (const auto& row : rows) {
        Caption(conditions, std::string("lbl") + row.name, row.caption, 0, top, valueLeft - 1, true);
        if (row.field) {
            Value(conditions, std::string("db") + row.name, row.field, valueLeft, top, valueWidth);
        } else {
            // Start year "/" start week "-" final year "/" final week.
            Value(conditions, "dbShipAnoInicio", "SHIP_ANO_INICIO", valueLeft, top, 9);
            // The pieces run without gaps: with values starting at 46, the start year covers 46 to
            // 55, the slash 55 to 58, the start week 58 to 74, the dash 74 to 77, and the final
            // year and week follow in the same pattern up to 105.
            Caption(conditions, "lblShipBarraInicio", "/", valueLeft + 9, top, 3);
            Value(conditions, "dbShipSemanaInicio", "SHIP_SEMANA_INICIO", valueLeft + 12, top, 16);
            Caption(conditions, "lblShipTraco", "-", valueLeft + 28, top, 3);
            Value(conditions, "dbShipAnoFinal", "SHIP_ANO_FINAL", valueLeft + 31, top, 9);
            Caption(conditions, "lblShipBarraFinal", "/", valueLeft + 40, top, 3);
            Value(conditions, "dbShipSemanaFinal", "SHIP_SEMANA_FINAL", valueLeft + 43, top, 16);
        }
        top += kLine;
    }
    // After eleven rows top is 44: insurance stands at 40 and the observation directly below it.
    Caption(conditions, "lblObservation", "OBSERVATION", 0, top, valueLeft - 1, true);
    FieldText& observation = Value(conditions, "dbObservation", "OBSERVACAO_CONDICAO", valueLeft, top, valueWidth);
    // Wraps but does not stretch, so the room is fixed; PlaceObservation sets this height again
    // before each print of the footer.
    observation.height = 2 * kLine;
    observation.wordWrap = true;
}

// Continues the chain below the conditions, so that the growing bank texts push the requirements
// down.
void AddBanksAndRequirements(report::Band& footer, Region& conditions) {
    Region& banks = Area(footer, "rgBancos", 0, 0, kWidth);
    banks.follows = &conditions;
    banks.followGap = 3;
    Caption(banks, "lblBeneficiaryBank", "BENEFECIARY'S BANK:", 0, 0, kWidth, true);
    FieldText& local = Paragraph(banks, "dbBancoBrasil", "BANCO_BRASIL", 0, kLine, kWidth);
    FieldText& foreign = Paragraph(banks, "dbBancoExterior", "BANCO_EXTERIOR_OV", 0, 0, kWidth);
    // The first bank text may take several lines; the second begins 1 mm below its actual end.
    foreign.follows = &local;
    foreign.followGap = 1;

    Region& requirements = Area(footer, "rgExigencias", 0, 0, kWidth);
    requirements.follows = &banks;
    requirements.followGap = 3;
    Caption(requirements, "lblExigences", "EXIGENCES:", 0, 0, kWidth, true);
    const struct { const char* caption; const char* name; const char* field; } rows[] = {
        {"Requires Inspections:", "RequerInspecao", "REQUER_INSPECAO"},
        {"Inspector:", "Inspetor", "INSPETOR"},
        {"Import Licence:", "LicencaImportacao", "LICENCA_IMPORTACAO"},
        {"Others Instructions:", "OutrasInstrucoes", "OUTRAS_INSTRUCOES"},
        {"Obs.:", "ObservacaoExigencia", "OBSERVACAO_EXIGENCIA"},
    };
    // The title takes the first line, so the five rows stand at 4, 8, 12, 16 and 20.
    double top = kLine;
    for (const auto& row : rows) {
        Caption(requirements, std::string("lbl") + row.name, row.caption, 0, top, 32);
        Value(requirements, std::string("db") + row.name, row.field, 33, top, kWidth - 33);
        top += kLine;
    }
}

void AddGroupFooter(report::Group& group) {
    report::Band& footer = group.footer();
    footer.heightMode = report::HeightMode::Fit;
    report::Line& rule = Place<report::Line>(footer, "lnTotal", 0, 0.5, kWidth, 0.5);
    rule.position = report::LinePosition::Top;
    Caption(footer, "lblTotal", "Total", 0, 1.5, 15, true);
    Sum(footer, "calcQuantidade", "QUANTIDADE_TONELADA", group, 17, 25, kQuantityFormat);
    Sum(footer, "calcValorTotal", "VALOR_TOTAL", group, 164, 26, kMoneyFormat);
    Caption(footer, "lblTotalAdvanced", "Total of Advanced : ", 110, 6.5, 53, true).alignment = TextAlignment::Right;
    // Read straight from the row and not summed: each row already carries the advance of the whole
    // order, so a sum would multiply it by the number of items.
    Value(footer, "dbValorAdiantamento", "VALOR_ADIANTAMENTO", 164, 6.5, 26, kMoneyFormat, TextAlignment::Right)
        .font.bold = true;
    // The advance line ends at 10.5, which leaves 2.5 mm before the conditions.
    Region& conditions = Area(footer, "rgCondicoes", 0, 13, kWidth);
    AddConditions(conditions);
    AddBanksAndRequirements(footer, conditions);
}

// Two signature lines of 70 mm, from 10 to 80 and from 110 to 180, each 10 mm from its margin.
// Caption and name are centred under the line, and the name ends at 19 within the band's 22.
void AddSignatures(report::Band& footer) {
    footer.height = 22;
    const struct { const char* side; const char* caption; const char* field; double left; } signatures[] = {
        {"Seller", "SELLER", "EMPRESA_RAZAO", 10}, {"Buyer", "BUYER", "IMPORTER_NOME", 110}};
    for (const auto& s : signatures) {
        const std::string side = s.side;
        report::Line& line = Place<report::Line>(footer, "ln" + side, s.left, 10, 70, 0.5);
        line.position = report::LinePosition::Top;
        Caption(footer, "lblAssinatura" + side, s.caption, s.left, 11, 70, true).alignment = TextAlignment::Center;
        Value(footer, "dbAssinatura" + side, s.field, s.left, 15, 70).alignment = TextAlignment::Center;
    }
}

// Trimming makes a text of blanks count as empty, so it neither hides the itemised address nor
// keeps the insurance line.
bool Filled(report::RowSource& rows, const char* field) { return !Trim(rows.value(field).toString()).empty(); }

// The party blocks: the free address text or the itemised lines.
void ShowAddresses(report::Report& report, report::RowSource& rows) {
    // Reads the row that is current when the page header prints; any row of the order will do,
    // since all carry the same header data. Both flags are set each time, so nothing remains from
    // an earlier page or order.
    for (const PartyBlock& party : Parties()) {
        const std::string prefix = party.prefix;
        const bool free = Filled(rows, party.freeField);
        report.item<FieldText>("db" + prefix + "Livre").visible = free;
        report.item<Region>("rg" + prefix + "Itens").visible = !free;
    }
}

// The insurance line, and the observation below it or in its place.
void PlaceObservation(report::Report& report, report::RowSource& rows) {
    auto& insuranceCaption = report.item<Label>("lblInsurance");
    auto& insurance = report.item<FieldText>("dbInsurance");
    auto& observationCaption = report.item<Label>("lblObservation");
    auto& observation = report.item<FieldText>("dbObservation");
    // Positions are derived from the insurance line, which itself never moves, so running this for
    // each footer gives the same result however often it is called.
    const bool insured = Filled(rows, "INSURANCE");
    insuranceCaption.visible = insured;
    insurance.visible = insured;
    // With insurance the observation starts at 40 + 4 = 44, without it at 40.
    const double top = insured ? insurance.top + insurance.height : insurance.top;
    observationCaption.top = top;
    observation.top = top;
    // Both cases end at 52: 44 + 2 * 4 or 40 + 3 * 4. The conditions therefore keep their height,
    // and the banks below do not shift.
    observation.height = (insured ? 2 : 3) * insurance.height;
}

}  // namespace

// Builds layout A completely, turns it into B if asked, and last attaches the handlers that adjust
// the items for the data being printed.
void BuildOrderReport(report::Report& report, report::RowSource& rows, OrderReportLayout layout) {
    report.title = "Sales Confirmation";
    report.rowSource = &rows;
    report.page.paper = report::PaperSize::A4;
    report.page.orientation = report::Orientation::Portrait;

    report::Band& header = report.pageHeader();
    header.heightMode = report::HeightMode::Fit;
    AddTitle(header);
    AddPartyRows(header);
    AddDetail(report.detail());
    report::Group& group = report.addGroup("ppGroup1", "REFERENCE");
    AddGroupFooter(group);
    AddSignatures(report.pageFooter());

    // Must come after the bands are filled, as the items are looked up by the names given there.
    // The handlers below touch neither of the two changed items, so they serve both layouts.
    if (layout == OrderReportLayout::B) {
        report.item<Region>("rgPartes3").remove(report.item<Region>("rgTrader"));
        report.item<Label>("lblUnitPrice").text = kUnitPriceHeadingB;
    }

    report::Image& logo = report.item<report::Image>("imgLogo");
    // The handlers hold references to the logo, the report and the rows, not copies. The report
    // must therefore stay the same object until printing ends, with its logo item still in place.
    report.beforePrint = [&logo] { foundation::LoadCompanyLogo(logo); };
    header.beforePrint = [&report, &rows] { ShowAddresses(report, rows); };
    // Runs in the group footer, whose items it moves, so the insurance text is judged anew for
    // each group.
    group.footer().beforePrint = [&report, &rows] { PlaceObservation(report, rows); };
}

}  // namespace quelm::export_order
