#include "platform/report/listing.h"

#include <algorithm>

#include "platform/report/pdf_writer.h"

namespace quelm::report {

namespace {

constexpr double kColumnGap = 10;
constexpr double kFooterShift = 328;
constexpr double kRowHeight = 17;
constexpr double kPixelsPerCharacter = 7;

// The rightmost edge of the printable items of a band, 0 when it has none.
double rightmostEdge(const Band& band) {
    double right = 0;
    for (const auto& item : band.items()) right = std::max(right, item->left + item->width);
    return right;
}

}  // namespace

bool listingRightAligned(GridKind kind, FieldType type) {
    switch (type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::Word:
        case FieldType::Float:
        case FieldType::Currency:
        case FieldType::BCD:
        case FieldType::LargeInt:
            return true;
        case FieldType::String:
        case FieldType::DateTime:
            return kind != GridKind::DataGrid;
        default:
            return false;
    }
}

Listing::Listing() : report_("QRListagem") { buildDefaultLayout(); }

void Listing::buildDefaultLayout() {
    report_.title = "Visualização";
    report_.unit = Unit::Pixel;
    report_.page.orientation = Orientation::Portrait;
    report_.printWhenEmpty = true;
    const double width = report_.printableWidth();

    Band& header = report_.pageHeader();
    header.setName("QRBand2");
    header.height = 56;
    auto& logo = header.add<Image>("QRImage1");
    logo.width = 120;
    logo.height = 44;
    logo.stretch = true;
    auto& title = header.add<Label>("QRLabel1");
    title.text = "Título do Relatório";
    title.font.size = 14;
    title.left = 130;
    title.top = 10;
    title.width = width - 130;
    title.height = 24;
    auto& headerLine = header.add<Line>("QRShape2");
    headerLine.top = 50;
    headerLine.width = width;
    headerLine.height = 2;
    headerLine.visible = false;  // the listing switches the header line off

    Band& footer = report_.pageFooter();
    footer.setName("QRBand4");
    footer.height = 28;
    auto& frame = footer.add<Line>("QRBand4Frame");  // the line above the footer
    frame.width = width;
    frame.height = 2;
    auto& product = footer.add<Label>("QRLabel4");
    product.text = "QUELM - Exportação";
    product.top = 6;
    product.width = 300;
    product.height = kRowHeight;
    auto& issued = footer.add<Label>("QRLabel5");
    issued.text = "Emissão:";
    issued.left = 360;
    issued.top = 6;
    issued.width = 60;
    issued.height = kRowHeight;
    auto& issuedAt = footer.add<SystemVariable>("QRSysData1");
    issuedAt.kind = SystemVariableKind::PrintDateTime;
    issuedAt.left = 425;
    issuedAt.top = 6;
    issuedAt.width = 140;
    issuedAt.height = kRowHeight;
    auto& pageCaption = footer.add<Label>("QRLabel6");
    pageCaption.text = "Página:";
    pageCaption.left = 600;
    pageCaption.top = 6;
    pageCaption.width = 55;
    pageCaption.height = kRowHeight;
    auto& page = footer.add<SystemVariable>("QRSysData2");
    page.kind = SystemVariableKind::PageNumber;
    page.left = 655;
    page.top = 6;
    page.width = 60;
    page.height = kRowHeight;
    auto& footerLine = footer.add<Line>("ShapeRodape");
    footerLine.position = LinePosition::Bottom;
    footerLine.top = 24;
    footerLine.width = width;
    footerLine.height = 2;
    footerLine.visible = false;  // the listing switches the footer line off

    Band& columnHeader = report_.columnHeader();
    columnHeader.setName("ColumnHeaderBand1");
    columnHeader.height = 22;
    Band& detail = report_.detail();
    detail.setName("DetailBand1");
    detail.height = 19;
}

void Listing::build(RowSource* source, GridKind kind, const std::vector<GridColumn>& columns) {
    source_ = source;
    report_.rowSource = source;
    if (!source) return;
    Band& titles = report_.columnHeader();
    Band& detail = report_.detail();

    for (const GridColumn& column : columns) {
        if (kind == GridKind::BandedTableView && !column.visible) continue;
        const FieldType type = source->fieldType(source->requireField(column.field));
        const TextAlignment alignment =
            listingRightAligned(kind, type) ? TextAlignment::Right : TextAlignment::Left;
        const double rightmost = rightmostEdge(titles);
        const double left = rightmost > 0 ? rightmost + kColumnGap : 1;
        const std::string suffix = std::to_string(placed_.size() + dropped_.size() + 1);

        auto& title = titles.add<Label>("QRLabelTitulo" + suffix);
        title.text = column.caption;
        title.font.bold = true;
        title.transparent = true;
        title.autoSize = false;
        title.alignment = alignment;
        title.left = left;
        title.top = 2;
        title.width = column.width;
        title.height = kRowHeight;

        auto& text = detail.add<FieldText>("QRDBText" + suffix);
        text.field = column.field;
        text.source = source;
        text.alignment = alignment;
        text.left = left;
        text.top = 1;
        text.width = column.width;
        text.height = kRowHeight;

        if (text.left + text.width > report_.printableWidth() &&
            report_.page.orientation == Orientation::Portrait) {
            report_.page.orientation = Orientation::Landscape;
            for (const char* name : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"}) {
                report_.item<ReportItem>(name).left += kFooterShift;
            }
            const double width = report_.printableWidth();
            for (const char* name : {"QRBand4Frame", "QRShape2", "ShapeRodape"}) {
                report_.item<ReportItem>(name).width = width;
            }
            report_.item<ReportItem>("QRLabel1").width = width - 130;
        }
        if (text.left + text.width > report_.printableWidth()) {
            dropped_.push_back(column.caption);
            titles.remove(title);
            detail.remove(text);
            continue;
        }
        placed_.push_back(column);
    }
}

void Listing::exportToXlsx(const std::string& path) {
    if (!source_) throw Exception("The listing has no data to export");
    if (placed_.empty()) throw Exception("The listing has no columns to export");
    XlsxExportOptions options;
    options.typing = CellTyping::ByFieldType;
    for (const GridColumn& column : placed_) {
        options.columns.push_back({column.field, column.caption, column.width / kPixelsPerCharacter});
    }
    exportRowsToXlsx(*source_, path, options);
}

void Listing::exportToPdf(const std::string& path) { exportReportToPdf(report_, path); }

}  // namespace quelm::report
