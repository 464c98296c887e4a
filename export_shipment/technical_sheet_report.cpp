// The product technical sheet's reports (TF_RFichaTecnica): the main report
// and the fiscal report "Produtos - Fiscal".
#include "export_shipment/technical_sheet_report.h"

#include <vector>

#include "foundation/print/report_placement.h"
#include "platform/report/image_type.h"

namespace quelm::export_shipment {

namespace {

using report::FieldText;
using report::ItemContainer;
using report::Label;
using report::Region;
using report::SubReport;
using report::TextAlignment;

// Layout units are inches on A4 portrait (7,48 in between the margins).
constexpr double kWidth = 7.4;
// One text line of the 8 point font is 0.1667 inch high, a sixth of an inch. Rows are stepped by
// this amount, so a larger font needs its own height, as the titles set theirs.
constexpr double kLine = 0.1667;
constexpr double kFontSize = 8;
constexpr double kMemoFontSize = 6.5;  // 150 characters fill a line of the frame
constexpr double kSectionGap = 0.15;
// Two-column sections split here and leave 0.05 on each side: the left column ends at 3.65 and the
// right one starts at 3.75.
constexpr double kHalf = kWidth / 2;
constexpr double kPhotoWidth = 1.35;
constexpr double kPhotoHeight = 1.0;

// T can't be deduced from the arguments, so callers name it. The name given here is also the key
// that PlaceSection, PlaceRevisionRow and ApplySheetLayout later pass to item<T>(), so renaming an
// item means changing those lookups too.
template <class T>
T& Place(ItemContainer& container, const std::string& name, double left, double top, double width,
         double height = kLine) {
    return foundation::PlaceReportItem<T>(container, name, left, top, width, height, kFontSize);
}

// Returns the label so that a caller can adjust font, height or alignment after the common
// settings are made.
Label& Caption(ItemContainer& container, const std::string& name, const std::string& text, double left, double top,
               double width, bool bold = false) {
    return foundation::PlaceReportCaption(container, name, text, left, top, width, kLine, kFontSize, bold);
}

// Binds a text item to one column of a row source. The field is only named here, not read, so a
// report can be built before its rows hold the values to print.
FieldText& Value(ItemContainer& container, const std::string& name, report::RowSource& source,
                 const std::string& field, double left, double top, double width, const char* format = "") {
    FieldText& text = Place<FieldText>(container, name, left, top, width);
    // The item keeps a pointer to the source, which is why the source has to stay alive until
    // printing is over.
    text.source = &source;
    text.field = field;
    text.displayFormat = format;
    return text;
}

// A region starts with height 0 and fits itself to the items placed in it, so callers give no
// height and can add rows without recomputing one.
Region& Area(ItemContainer& container, const std::string& name, double left, double top, double width) {
    Region& region = Place<Region>(container, name, left, top, width, 0);
    region.heightMode = report::HeightMode::Fit;
    return region;
}

// A sub-report over rows whose detail band is fitted to its items.
SubReport& List(ItemContainer& container, const std::string& name, report::RowSource& rows, double left,
                double top, double width) {
    // The sub-report is also placed with height 0. Its room on the page depends on how many rows
    // it prints, so whatever stands below it has to be linked with Follow rather than given a
    // fixed top.
    SubReport& list = Place<SubReport>(container, name, left, top, width, 0);
    // The nested report has a unit of its own, and the offsets placed in its detail band are
    // inches like those outside it.
    list.report().unit = report::Unit::Inch;
    list.report().rowSource = &rows;
    // With no rows the list prints nothing, not even one blank detail line.
    list.report().printWhenEmpty = false;
    list.report().detail().heightMode = report::HeightMode::Fit;
    return list;
}

// Links an item below another, gap inches under it. Items linked this way are placed with top 0
// because the link decides their position. A second call replaces the earlier link, which
// ApplySheetLayout relies on to attach the characteristics elsewhere.
void Follow(report::ReportItem& item, report::ReportItem& followed, double gap) {
    item.follows = &followed;
    item.followGap = gap;
}

// ---- group header, footers -------------------------------------------------

void AddGroupHeader(report::Band& header, report::RowSource& product) {
    // The height is fixed, so new rows don't enlarge the band. The four rows on the right end at 4
    // x 0.1667 = 0.667, just above the rule at 0.75.
    header.heightMode = report::HeightMode::Fixed;
    header.height = 0.85;
    report::Image& logo = Place<report::Image>(header, "imgLogo", 0, 0, 1.5, 0.7);
    logo.stretch = true;
    // The title spans 1.55 to 5.05, between the logo ending at 1.5 and the column of dates
    // starting at 5.1. A wider title would run into that column.
    Label& title = Caption(header, "lblTitulo", "FICHA TÉCNICA DE CORTES \"IN NATURA\"", 1.55, 0.25, 3.5, true);
    title.font.size = 10;
    title.height = 0.25;
    // Each name yields two item names: "DataEmissao" becomes lblDataEmissao for the caption and
    // dbDataEmissao for the value.
    const struct { const char* name; const char* caption; const char* field; const char* format; } rows[] = {
        {"DataEmissao", "DATA DE EMISSÃO", "DATA_EMISSAO", "dd/mm/yyyy"},
        {"DataRevisao", "DATA DA REVISÃO", "DATA_REVISAO", "dd/mm/yyyy"},
        {"NumeroRevisao", "NÚMERO DA REVISÃO", "NUMERO_REVISAO", ""},
    };
    // After the loop, top is 3 x 0.1667 = 0.5, where the pages row goes. A row added to the table
    // moves the pages row down by one line.
    double top = 0;
    for (const auto& row : rows) {
        Caption(header, std::string("lbl") + row.name, row.caption, 5.1, top, 1.35, true);
        Value(header, std::string("db") + row.name, product, row.field, 6.45, top, 0.95, row.format);
        top += kLine;
    }
    Caption(header, "lblPaginas", "PÁGINAS", 5.1, top, 1.35, true);
    auto& pages = Place<report::SystemVariable>(header, "svPaginas", 6.45, top, 0.95);
    // The count covers a page set, not the whole print run. It relies on the group created in
    // BuildTechnicalSheetReport, which resets the page number for each product.
    pages.kind = report::SystemVariableKind::PageSetNofM;
    pages.displayFormat = "%n de %m";
    auto& rule = Place<report::Line>(header, "lnCabecalho", 0, 0.75, kWidth, 0.01);
    rule.position = report::LinePosition::Top;
}

// Two signatures share one line. The first value ends at 0.9 + 2.7 = 3.6, before the second
// caption at 3.7, and the second value runs from 4.7 to the right edge at 7.4.
void AddGroupFooter(report::Band& footer, report::RowSource& product) {
    footer.heightMode = report::HeightMode::Fixed;
    footer.height = 0.45;
    Caption(footer, "lblElaboracao", "Elaboração:", 0, 0.2, 0.85, true);
    Value(footer, "dbElaboracao", product, "NOME_USUARIO_PD", 0.9, 0.2, 2.7);
    Caption(footer, "lblAprovado", "Aprovado por:", kHalf, 0.2, 0.95, true);
    Value(footer, "dbAprovado", product, "NOME_USUARIO_APROVA", kHalf + 1.0, 0.2, kHalf - 1.0);
}

// The page footer of both reports; suffix tells their item names apart.
void AddPageFooter(report::Band& footer, const std::string& suffix) {
    footer.heightMode = report::HeightMode::Fixed;
    footer.height = 0.3;
    auto& rule = Place<report::Line>(footer, "lnRodape" + suffix, 0, 0.02, kWidth, 0.01);
    rule.position = report::LinePosition::Top;
    Caption(footer, "lblOlvarest" + suffix, "OLVAREST Software", 0, 0.08, 1.6);
    // The label holds only the prefix here. Its width of 2.0 leaves room for a user name, which
    // the caller adds by finding lblUsuario plus the suffix.
    Caption(footer, "lblUsuario" + suffix, "Usuário: ", 1.7, 0.08, 2.0);
    Caption(footer, "lblEmissao" + suffix, "Emissão:", 3.9, 0.08, 0.6);
    auto& printed = Place<report::SystemVariable>(footer, "svEmissao" + suffix, 4.5, 0.08, 1.4);
    printed.kind = report::SystemVariableKind::PrintDateTime;
    // In this mask mm is the month, so the minutes are written nn.
    printed.displayFormat = "dd/mm/yyyy hh:nn";
    Caption(footer, "lblPag" + suffix, "Pag.:", 6.3, 0.08, 0.4);
    auto& page = Place<report::SystemVariable>(footer, "svPag" + suffix, 6.7, 0.08, 0.7);
    page.kind = report::SystemVariableKind::PageNumber;
    page.displayFormat = "%n";
}

// ---- detail sections -------------------------------------------------------

// A caption and its value, the value right of the caption.
void Pair(ItemContainer& block, report::RowSource& product, const char* caption, const char* field, double left,
          double top, double captionWidth, double width) {
    // Both item names come from the column name, so a column can be used once per report through
    // this helper. A second use would create two items with the same lookup key.
    Caption(block, std::string("lbl") + field, caption, left, top, captionWidth, true);
    // The width covers caption and value together. A width of 3.65 with a caption of 2.0 leaves
    // 1.65 for the value.
    Value(block, std::string("db") + field, product, field, left + captionWidth, top, width - captionWidth);
}

// Stacks three blocks in one region: descriptions, translated descriptions and the two-column
// data. The blocks are linked to one another, so the data moves down as languages are added. The
// region is returned so that the next section can follow it.
Region& AddProductSection(report::Band& detail, report::RowSource& product, const SheetRows& rows) {
    Region& section = Area(detail, "rgProduto", 0, 0, kWidth);
    Region& descriptions = Area(section, "rgDescricao", 0, 0, kWidth);
    Pair(descriptions, product, "Descrição de Tipo:", "DESCRICAO_MINISTERIO", 0, 0, 1.45, kWidth);
    Pair(descriptions, product, "Descrição Industrial", "DESCRICAO", 0, kLine, 1.45, kWidth);

    SubReport& languages = List(section, "srIdiomas", rows("Q_DescricaoIdiomas"), 0, 0, kWidth);
    // The number of languages varies by product, so the list hangs below the descriptions and the
    // data block hangs below the list. ApplySheetLayout can hide the descriptions or the list on
    // its own.
    Follow(languages, descriptions, 0.05);
    report::Band& language = languages.report().detail();
    // The language heading comes from the row itself, in bold and 1.45 wide, so its values line up
    // with those of the descriptions above.
    Value(language, "dbNomeColuna", rows("Q_DescricaoIdiomas"), "NOME_COLUNA", 0, 0, 1.45).font.bold = true;
    Value(language, "dbDescricaoIdioma", rows("Q_DescricaoIdiomas"), "DESCRICAO_MINISTERIO", 1.45, 0,
          kWidth - 1.45);

    Region& data = Area(section, "rgDados", 0, 0, kWidth);
    Follow(data, languages, 0.1);
    // The two tables are laid out independently but share the same line step, so entry n on the
    // left stands beside entry n on the right. Adding to one table only leaves a blank place in
    // the other column.
    const struct { const char* caption; const char* field; } left[] = {
        {"Código Produto:", "CODIGO_PRODUTO"},
        {"Registro SIF/DIPOA", "REGISTRO_ROTULO"},
        {"Classificação de Peso da Peça:", "CLASSIFICACAO_PESO_PECA"},
        {"Qtde. Peças por Caixa:", "QTDE_PECAS_CAIXA"},
        {"GTIN-13:", "GTIM_13"},
        {"Informações Adicionais:", "INFORMACOES_ADICIONAIS"},
    };
    const struct { const char* caption; const char* field; } right[] = {
        {"Validade:", "DIAS_VALIDADE"},
        {"Temp. de Conservação:", "TEMPERATURA_CONSERVACAO"},
        {"Tipo de Embalagem Primária:", "TIPO_EMBALAGEM_PRIMARIA"},
        {"Peso Médio por Caixa:", "PESO_MEDIO_CAIXA"},
        {"GTIN-14:", "GTIM_14"},
        {"Contra Marca do Cliente:", "CONTRA_MARCA_CLIENTE"},
    };
    double top = 0;
    for (const auto& row : left) {
        Pair(data, product, row.caption, row.field, 0, top, 2.0, kHalf - 0.05);
        top += kLine;
    }
    // The second column starts again at the first line. Without this reset it would begin below
    // the sixth row of the left column.
    top = 0;
    for (const auto& row : right) {
        Pair(data, product, row.caption, row.field, kHalf + 0.05, top, 1.9, kHalf - 0.05);
        top += kLine;
    }
    return section;
}

// A list of DESCRICAO and REFERENCIA under its title.
void AddStandards(Region& section, const std::string& name, const char* title, report::RowSource& rows,
                  double left) {
    // Width is 3.65. The row splits it 60 to 40: 2.19 for the description and 1.46 for the
    // reference.
    const double width = kHalf - 0.05;
    Caption(section, "lbl" + name, title, left, 0, width, true);
    SubReport& list = List(section, "sr" + name, rows, left, kLine + 0.03, width);
    report::Band& row = list.report().detail();
    // The name suffix keeps the items of the two standards lists apart, since both use the same
    // two columns.
    Value(row, "dbDescricao" + name, rows, "DESCRICAO", 0, 0, width * 0.6);
    Value(row, "dbReferencia" + name, rows, "REFERENCIA", width * 0.6, 0, width * 0.4);
}

// Both lists start at the same height in one region and neither follows the other, so they grow
// side by side.
Region& AddStandardsSection(report::Band& detail, Region& after, const SheetRows& rows) {
    Region& section = Area(detail, "rgPadroes", 0, 0, kWidth);
    Follow(section, after, kSectionGap);
    AddStandards(section, "PadraoQualidade", "CARACTERÍSTICAS DA QUALIDADE", rows("Q_PadraoQualidade"), 0);
    AddStandards(section, "PadraoMicrobiologico", "PADRÃO MICROBIOLÓGICO", rows("Q_PadraoMicrobiologico"),
                 kHalf + 0.05);
    return section;
}

Region& AddNutritionSection(report::Band& detail, Region& after, const SheetRows& rows) {
    // Each row of this query carries two nutrients, in columns ending in _1 and _2, and they print
    // side by side. The pairing is done by the query, not here.
    report::RowSource& nutrition = rows("Q_InformacaoNutricional");
    Region& section = Area(detail, "rgNutricional", 0, 0, kWidth);
    Follow(section, after, kSectionGap);
    Caption(section, "lblNutricional", "INFORMAÇÃO NUTRICIONAL - PORÇÃO DE 100G (1/2 PRATO FUNDO)", 0, 0, kWidth,
            true)
        .alignment = TextAlignment::Center;
    for (int column = 1; column <= 2; ++column) {
        // Column 1 starts at 0 and column 2 at 3.75. In column 2 the quantity stands at 5.35 and
        // the percentage at 6.8, which ends at the right edge, 7.4. The detail loop below repeats
        // these offsets, so headings and values have to be changed together.
        const double left = column == 1 ? 0 : kHalf + 0.05;
        const std::string n = std::to_string(column);
        Caption(section, "lblQuantidadePorcao" + n, "Quantidade por porção", left + 1.6, kLine, 1.4, true);
        Caption(section, "lblVD" + n, "%VD**", left + 3.05, kLine, 0.6, true);
    }
    // The list starts under the section title and the column headings: 2 x 0.1667 + 0.03 = 0.363.
    SubReport& list = List(section, "srNutricional", nutrition, 0, 2 * kLine + 0.03, kWidth);
    report::Band& line = list.report().detail();
    for (int column = 1; column <= 2; ++column) {
        const double left = column == 1 ? 0 : kHalf + 0.05;
        const std::string n = std::to_string(column);
        Value(line, "dbDescricao_" + n, nutrition, "DESCRICAO_" + n, left, 0, 1.6);
        Value(line, "dbQuantidade_" + n, nutrition, "QUANTIDADE_" + n, left + 1.6, 0, 1.4);
        Value(line, "dbPercentualDiario_" + n, nutrition, "PERCENTUAL_DIARIO_" + n, left + 3.05, 0, 0.6);
    }
    Label& daily = Caption(section, "lblNotaValoresDiarios",
                           "** Valores Diários com base em uma dieta de 2.000 kcal ou 8.400 kJ. Seus valores diários "
                           "podem ser maiores ou menores dependendo de suas necessidades energéticas.",
                           0, 0, kWidth);
    daily.font.size = kMemoFontSize;
    daily.wordWrap = true;
    // The note is longer than one line in this font, so it wraps and grows. The note after it is
    // linked to it and moves down accordingly.
    daily.stretch = true;
    // The notes hang below the list because its height depends on the number of nutrient rows.
    // Their placed top of 0 would otherwise put them over the section title.
    Follow(daily, list, 0.05);
    Label& none = Caption(section, "lblNotaNaoEstabelecidos", "** Não estabelecidos", 0, 0, kWidth);
    none.font.size = kMemoFontSize;
    Follow(none, daily, 0);
    return section;
}

// A descriptive text in its frame: shp<name> and db<name> at the section's
// second line (their sizes set as the detail prints).
void AddDescription(Region& section, const std::string& name, report::RowSource& product, const char* field) {
    // The height given here is for one line of text. PlaceSection replaces it for each product,
    // but leaves the frame's top alone and measures everything else from it.
    auto& frame = Place<report::Shape>(section, "shp" + name, 0, kLine + 0.03, kWidth, kLine + kSheetFrameMargin);
    frame.penWidth = 0.5;
    // Half of the frame margin goes above the text. PlaceSection uses the same half when it sets
    // the text's top again.
    FieldText& text = Value(section, "db" + name, product, field, 0.05, frame.top + kSheetFrameMargin / 2,
                            kWidth - 0.1);
    text.font.size = kMemoFontSize;
    text.wordWrap = true;
}

// The photos (picture and description per row) under their caption.
Region& AddPhotos(Region& section, const std::string& name, const char* caption, report::RowSource& pictures) {
    // The photos get a region of their own so that caption and list move as one when PlaceSection
    // sets the region's top or links it below the materials.
    Region& photos = Area(section, "rg" + name, 0, 0, kWidth);
    Caption(photos, "lbl" + name, caption, 0, 0, kWidth, true);
    SubReport& list = List(photos, "sr" + name, pictures, 0, kLine + 0.03, kWidth);
    report::Band& row = list.report().detail();
    auto& picture = Place<report::Image>(row, "img" + name, 0, 0, kPhotoWidth, kPhotoHeight);
    // The image comes from ARQUIVO, and NOME_ARQUIVO is named as the field that tells its type.
    // The print handler below judges the type from the same file name.
    picture.source = &pictures;
    picture.field = "ARQUIVO";
    picture.typeField = "NOME_ARQUIVO";
    picture.stretch = true;
    picture.center = true;
    // The frame is a separate item of the same size as the picture, so it still prints when the
    // picture is hidden.
    auto& frame = Place<report::Shape>(row, "shp" + name, 0, 0, kPhotoWidth, kPhotoHeight);
    frame.penWidth = 0.5;
    // The text takes what is left beside the picture: 7.4 - 1.35 - 0.1 = 5.95. It wraps and
    // stretches, so a long description can make the row taller than the photo.
    FieldText& description =
        Value(row, "dbDescricao" + name, pictures, "DESCRICAO", kPhotoWidth + 0.1, 0, kWidth - kPhotoWidth - 0.1);
    description.wordWrap = true;
    description.stretch = true;
    // Keeps a gap under each picture.
    Place<Label>(row, "lblEspaco" + name, 0, kPhotoHeight, 0.1, 0.08);
    // A drawing file (typed metafile) has no reader here: its frame prints empty.
    list.report().detail().beforePrint = [&picture, &pictures] {
        // The flag is set in both directions for every row. The same image item serves all rows,
        // so setting it only for a metafile would leave the photos after it hidden too.
        picture.visible = report::imageTypeForFileName(pictures.value("NOME_ARQUIVO").toString()) !=
                          report::ImageType::Metafile;
    };
    return photos;
}

// The packaging materials (code and name) under their headings.
Region& AddMaterials(Region& section, const std::string& name, report::RowSource& materials) {
    // PlaceSection moves this region, and ApplySheetLayout shows or hides it, by the name
    // rgMateriais plus the section name. The headings are inside it, so they go with it.
    Region& block = Area(section, "rgMateriais" + name, 0, 0, kWidth);
    Caption(block, "lblCodigo" + name, "CÓDIGO", 0, 0, 1.0, true);
    Caption(block, "lblDescricaoMaterial" + name, "DESCRIÇÃO", 1.0, 0, kWidth - 1.0, true);
    SubReport& list = List(block, "sr" + name, materials, 0, kLine, kWidth);
    report::Band& row = list.report().detail();
    Value(row, "dbCodigoMaterial" + name, materials, "CODIGO_MATERIAL", 0, 0, 1.0);
    Value(row, "dbNomeMaterial" + name, materials, "NOME", 1.0, 0, kWidth - 1.0);
    return block;
}

// Takes no section to follow, unlike its neighbours. The caller links it, and ApplySheetLayout may
// link it again to another section.
Region& AddCharacteristics(report::Band& detail, report::RowSource& product, const SheetRows& rows) {
    Region& section = Area(detail, "rgCaracteristicas", 0, 0, kWidth);
    Caption(section, "lblCaracteristicas", "CARACTERÍSTICAS PRODUTO", 0, 0, kWidth, true);
    AddDescription(section, "Caracteristica", product, "CARACTERISTICA_PRODUTO");
    AddPhotos(section, "ImagensProduto", "FOTOS", rows("Q_ImagensProduto"));
    return section;
}

// One builder serves both packaging sections. The name drives everything: "EmbalagemPrimaria"
// gives the region rgEmbalagemPrimaria, the materials query Q_EmbalagemPrimaria and the photo
// query Q_ImagensEmbalagemPrimaria. The print handler rebuilds the same names, so the two places
// have to agree.
Region& AddPackaging(report::Band& detail, Region& after, const std::string& name, const char* title,
                     const char* field, const char* photoCaption, report::RowSource& product, const SheetRows& rows) {
    Region& section = Area(detail, "rg" + name, 0, 0, kWidth);
    Follow(section, after, kSectionGap);
    Caption(section, "lbl" + name, title, 0, 0, kWidth, true);
    AddDescription(section, name, product, field);
    // Materials and photos are both placed at top 0 with no link between them. Their final places
    // are known only when the description's height is, so PlaceSection sets them as the detail
    // prints.
    AddMaterials(section, name, rows("Q_" + name));
    AddPhotos(section, "Imagens" + name, photoCaption, rows("Q_Imagens" + name));
    return section;
}

// Draws the revisions as a ruled table: three vertical lines and a bottom line are part of each
// row. Their heights here suit a one-line text, and PlaceRevisionRow adjusts them to the row's
// real text.
Region& AddRevisions(report::Band& detail, Region& after, const SheetRows& rows) {
    report::RowSource& revisions = rows("Q_Revisao");
    Region& section = Area(detail, "rgRevisao", 0, 0, kWidth);
    Follow(section, after, kSectionGap);
    Caption(section, "lblRevisao", "REVISÃO", 0.05, 0, 0.85, true);
    Caption(section, "lblDescricaoRevisao", "DESCRIÇÃO", 1.0, 0, kWidth - 1.05, true);
    SubReport& list = List(section, "srRevisao", revisions, 0, kLine, kWidth);
    report::Band& row = list.report().detail();
    // The suffix "Linha" keeps this item's name apart from dbNumeroRevisao, which the group header
    // uses for the product's own revision number.
    Value(row, "dbNumeroRevisaoLinha", revisions, "NUMERO_REVISAO", 0.05, 0.03, 0.85);
    FieldText& text = Value(row, "dbDescritivoRevisao", revisions, "DESCRITIVO", 1.0, 0.03, kWidth - 1.05);
    text.font.size = kMemoFontSize;
    text.wordWrap = true;
    // The middle line at 0.95 falls between the number, which ends at 0.90, and the description,
    // which starts at 1.0. The right line is moved in by its own width of 0.01 to stay within the
    // layout.
    const struct { const char* name; double left; } verticals[] = {
        {"lnRevisaoEsquerda", 0}, {"lnRevisaoMeio", 0.95}, {"lnRevisaoDireita", kWidth - 0.01}};
    for (const auto& v : verticals) {
        auto& line = Place<report::Line>(row, v.name, v.left, 0, 0.01, kLine + 0.06);
        line.position = report::LinePosition::Left;
    }
    auto& bottom = Place<report::Line>(row, "lnRevisaoBase", 0, kLine + 0.05, kWidth, 0.01);
    bottom.position = report::LinePosition::Top;
    return section;
}

std::string TextOf(report::RowSource& rows, const char* field) { return rows.value(field).toString(); }

// The descriptive section's text, frame and next element (PlaceDescription).
void PlaceSection(report::Report& report, const std::string& name, const std::string& text, Region* materials,
                  Region& photos, report::RowSource* materialRows) {
    // Finds the frame and text by the names AddDescription gave them. Each value below is computed
    // from the frame's unchanged top, not from the last result, so nothing adds up from one
    // product to the next.
    auto& frame = report.item<report::Shape>("shp" + name);
    auto& memo = report.item<FieldText>("db" + name);
    const DescriptionPlacement placement = PlaceDescription(text, frame.top);
    // A description that isn't shown hides both frame and text, and the elements after it start at
    // the placement's nextTop.
    frame.visible = memo.visible = placement.shown;
    frame.height = placement.frameHeight;
    memo.height = placement.textHeight;
    memo.top = frame.top + (placement.shown ? kSheetFrameMargin / 2 : 0);
    // Materials take part only if the section has them and the layout left them visible, so
    // ApplySheetLayout has to run before printing. The characteristics section passes null for
    // both pointers. The test below checks this flag first, so materialRows is not dereferenced in
    // that case.
    const bool materialsShown = materials && materials->visible;
    if (materialsShown) materials->top = placement.nextTop;
    if (materialsShown && !materialRows->isEmpty()) {
        // The list of materials has a varying height, so the photos are linked below it instead of
        // getting a computed top.
        Follow(photos, *materials, 0.1);
    } else {
        // The link is cleared because the previous product may have left the photos attached to
        // its materials. The top set next is meant to place them in its stead.
        photos.follows = nullptr;
        photos.top = placement.nextTop;
    }
}

// Revision rows: the description's height sets the row's lines.
void PlaceRevisionRow(report::Report& list, report::RowSource& revisions) {
    auto& text = list.item<FieldText>("dbDescritivoRevisao");
    // The height is worked out from the text's length and the line measures, then handed on to the
    // lines, so text and ruling agree in each row.
    double height = SheetTextHeight(TextOf(revisions, "DESCRITIVO"), kSheetMemoLineLength, kSheetMemoLineHeight);
    // An empty description still takes one line, which keeps room for the revision number beside
    // it.
    if (height <= 0) height = kSheetMemoLineHeight;
    // The vertical lines set next are 0.06 longer than the text: 0.03 above it, where the text
    // starts, and 0.03 below it.
    text.height = height;
    for (const char* name : {"lnRevisaoEsquerda", "lnRevisaoMeio", "lnRevisaoDireita"})
        list.item<report::Line>(name).height = height + 0.06;
    auto& bottom = list.item<report::Line>("lnRevisaoBase");
    bottom.top = text.top + height + 0.05 - bottom.height;
}

}  // namespace

// Builds the structure once and leaves the sizes that depend on a product to the beforePrint
// handlers. ApplySheetLayout finds items by name, so it can only run after this.
void BuildTechnicalSheetReport(report::Report& report, report::RowSource& principal, const SheetRows& rows) {
    report::RowSource& product = rows("Q_Produto");
    report.title = "Ficha Técnica";
    report.unit = report::Unit::Inch;
    report.page.paper = report::PaperSize::A4;
    report.page.orientation = report::Orientation::Portrait;
    report.rowSource = &principal;
    report.printWhenEmpty = false;

    // A change of SEQUENCIAL_PRODUTO starts a new sheet. New page, restarted numbering and
    // repeated header together make each product read as a document of its own.
    report::Group& group = report.addGroup("ppGroup1", "SEQUENCIAL_PRODUTO");
    group.startNewPage = true;
    group.resetPageNumber = true;
    group.reprintHeader = true;
    AddGroupHeader(group.header(), product);
    AddGroupFooter(group.footer(), product);
    AddPageFooter(report.pageFooter(), "");

    report::Band& detail = report.detail();
    detail.heightMode = report::HeightMode::Fit;
    // Each section receives the one it stands below, so the order of these calls is the order on
    // paper. Inserting a section means passing it on to the next call.
    Region& productSection = AddProductSection(detail, product, rows);
    Region& standards = AddStandardsSection(detail, productSection, rows);
    Region& nutrition = AddNutritionSection(detail, standards, rows);
    Region& characteristics = AddCharacteristics(detail, product, rows);
    // This link is the default order. ApplySheetLayout replaces it with the section that the
    // layout names.
    Follow(characteristics, nutrition, kSectionGap);
    Region& primary = AddPackaging(detail, characteristics, "EmbalagemPrimaria", "EMBALAGEM PRIMÁRIA",
                                   "DESCRITIVO_EMBALAGEM_PRIMARIA", "FOTOS", product, rows);
    Region& secondary = AddPackaging(detail, primary, "EmbalagemSecundaria", "EMBALAGEM SECUNDÁRIA",
                                     "DESCRITIVO_EMB_SECUNDARIA", "FOTO", product, rows);
    AddRevisions(detail, secondary, rows);

    // The handler runs long after this function has returned, so rows is captured by value: the
    // caller's function object may be gone by then. The report and the product rows are captured
    // by reference and have to live until printing ends.
    detail.beforePrint = [&report, &product, rows] {
        PlaceSection(report, "Caracteristica", TextOf(product, "CARACTERISTICA_PRODUTO"), nullptr,
                     report.item<Region>("rgImagensProduto"), nullptr);
        for (const char* name : {"EmbalagemPrimaria", "EmbalagemSecundaria"}) {
            // The name is turned into a std::string so that == below compares the text rather than
            // two pointers, and so that it can be joined to the item and query prefixes.
            const std::string section = name;
            const char* field =
                section == "EmbalagemPrimaria" ? "DESCRITIVO_EMBALAGEM_PRIMARIA" : "DESCRITIVO_EMB_SECUNDARIA";
            PlaceSection(report, section, TextOf(product, field), &report.item<Region>("rgMateriais" + section),
                         report.item<Region>("rgImagens" + section), &rows("Q_" + section));
        }
    };
    // The revision items belong to the nested report's detail, so its handler gets that report and
    // looks them up there. The captured reference refers to the report itself, not to this local
    // name.
    auto& revisions = report.item<SubReport>("srRevisao").report();
    report::RowSource& revisionRows = rows("Q_Revisao");
    revisions.detail().beforePrint = [&revisions, &revisionRows] { PlaceRevisionRow(revisions, revisionRows); };
}

// Each flag is assigned whether true or false, so applying a second layout to the same report
// leaves nothing over from the first.
void ApplySheetLayout(report::Report& report, const SheetLayout& layout) {
    report.item<Region>("rgDescricao").visible = layout.productRegion;
    report.item<SubReport>("srIdiomas").visible = layout.languages;
    report.item<Region>("rgNutricional").visible = layout.nutrition;
    // The layout gives the name of the section to stand under. It has to be the name of a Region
    // already built in this report, since it is looked up here.
    Follow(report.item<Region>("rgCaracteristicas"), report.item<Region>(layout.characteristicsFollow),
           kSectionGap);
    // One flag governs the materials of both packaging sections. PlaceSection reads it back
    // through the region's visible property when it places the photos.
    report.item<Region>("rgMateriaisEmbalagemPrimaria").visible = layout.materials;
    report.item<Region>("rgMateriaisEmbalagemSecundaria").visible = layout.materials;
    report.item<Region>("rgRevisao").visible = layout.revision;
}

// A flat report with a page header instead of a product group. Its five blocks are linked one
// below the other, and only the list of changes has a height that varies with its rows.
void BuildFiscalSheetReport(report::Report& report, report::RowSource& fiscal, const SheetRows& rows) {
    report.title = "Produtos - Fiscal";
    report.unit = report::Unit::Inch;
    report.page.paper = report::PaperSize::A4;
    report.page.orientation = report::Orientation::Portrait;
    report.rowSource = &fiscal;

    report::Band& header = report.pageHeader();
    header.heightMode = report::HeightMode::Fixed;
    header.height = 0.85;
    auto& logo = Place<report::Image>(header, "imgLogoFiscal", 0, 0, 1.5, 0.7);
    logo.stretch = true;
    Label& title = Caption(header, "lblTituloFiscal", "Produtos - Fiscal", 1.6, 0.25, 4.0, true);
    title.font.size = 12;
    title.height = 0.25;
    Place<report::Line>(header, "lnCabecalhoFiscal", 0, 0.75, kWidth, 0.01).position = report::LinePosition::Top;
    // The suffix gives names such as lblUsuarioFiscal, by which the caller finds this report's
    // user label.
    AddPageFooter(report.pageFooter(), "Fiscal");

    report::Band& detail = report.detail();
    detail.heightMode = report::HeightMode::Fit;
    // Does what Pair does, with the fiscal rows fixed as the source and an optional display
    // format. Capturing everything by reference is fine because the helper is used only while this
    // function runs.
    auto pair = [&](ItemContainer& into, const char* caption, const char* field, double left, double top,
                    double captionWidth, double width, const char* format = "") {
        Caption(into, std::string("lbl") + field, caption, left, top, captionWidth, true);
        Value(into, std::string("db") + field, fiscal, field, left + captionWidth, top, width - captionWidth, format);
    };
    auto box = [&](ItemContainer& into, const std::string& name, const char* caption, const char* field,
                   const char* value, double left, double top, double width) {
        // The box is 0.12 square and set 0.02 down to sit in the middle of its 0.1667 line. The
        // caption starts 0.17 to the right and loses that much from the given width.
        auto& check = Place<report::CheckBox>(into, "ckb" + name, left, top + 0.02, 0.12, 0.12);
        check.source = &fiscal;
        check.field = field;
        // The box is ticked when the column holds this value. For the flags it is "1", while
        // several boxes can also share one column, each with its own value.
        check.checkedValue = value;
        Caption(into, "lbl" + name, caption, left + 0.17, top, width - 0.17);
    };

    Region& product = Area(detail, "rgProdutoFiscal", 0, 0, kWidth);
    pair(product, "Produto:", "PRODUTO", 0, 0, 1.5, kWidth);
    pair(product, "Classificação Fiscal:", "CLASSIFICACAO_FISCAL", 0, kLine, 1.5, kHalf + 1.0);
    // Shares the line with the fiscal classification, which ends at 4.7. This pair starts at 4.75
    // and its width of 2.65 ends at 7.4.
    pair(product, "NCM:", "NCM", kHalf + 1.05, kLine, 0.5, kHalf - 1.05);
    pair(product, "Grupo ICMS:", "GRUPO_ICMS", 0, 2 * kLine, 1.5, kWidth);
    box(product, "DestacaIPI", "Destaca IPI Base de Cálculo Imposto", "DESTACA_IPI_BASE_CALCULO_ICMS", "1", 0,
        3 * kLine, kHalf);
    box(product, "SubstituicaoPisCofins", "Substituição Tributária PIS/CONFINS", "SUBSTITUICAO_PIS_COFINS", "1",
        kHalf, 3 * kLine, kHalf);
    box(product, "DescontaDiferencaICMS", "Permite Desconto Diferença ICMS", "DESCONTA_DIFERENCA_ICMS", "1", 0,
        4 * kLine, kHalf);
    box(product, "SubstituicaoRetencao", "Substituição Tributária Retenção", "SUBSTITUICAO_RETENCAO", "1", kHalf,
        4 * kLine, kHalf);
    box(product, "PapelImune", "Papel Imune", "PAPEL_IMUNE", "1", 0, 5 * kLine, kHalf);
    pair(product, "Número RECOPI:", "NUMERO_RECOPI", kHalf, 5 * kLine, 1.2, kHalf);

    Region& billing = Area(detail, "rgFaturamento", 0, 0, kWidth);
    Follow(billing, product, kSectionGap);
    Caption(billing, "lblFaturamento", "FATURAMENTO", 0, 0, kWidth, true);
    pair(billing, "Descrição Faturamento:", "DESCRICAO_FATURAMENTO", 0, kLine, 1.6, kWidth);
    pair(billing, "Descrição Ministério:", "DESCRICAO_MINISTERIO", 0, 2 * kLine, 1.6, kWidth);
    Caption(billing, "lblTipoFrete", "Tipo de Frete:", 0, 3 * kLine, 1.6, true);
    // The three freight boxes read the same column with C, S and F, so one product ticks at most
    // one of them. They stand 0.9 apart, from 1.6 to 4.3.
    box(billing, "FreteCarne", "Carne", "TIPO_FRETE", "C", 1.6, 3 * kLine, 0.9);
    box(billing, "FreteSebo", "Sebo", "TIPO_FRETE", "S", 2.5, 3 * kLine, 0.9);
    box(billing, "FreteFarinha", "Farinha", "TIPO_FRETE", "F", 3.4, 3 * kLine, 0.9);
    // Three pairs share this line, each 2.4 wide with a gap of 0.1, starting at 0, 2.5 and 5.0 and
    // ending at 7.4.
    pair(billing, "NBM:", "NBM", 0, 4 * kLine, 0.5, 2.4);
    pair(billing, "Código INAC:", "CODIGO_INAC", 2.5, 4 * kLine, 0.9, 2.4);
    pair(billing, "HAM:", "HAM", 5.0, 4 * kLine, 0.5, 2.4);
    // The mask has a second part for negative amounts. The value gets 2.8 - 1.6 = 1.2 of width.
    pair(billing, "Crédito Presumido:", "CREDITO_PRESUMIDO", 0, 5 * kLine, 1.6, 2.8, kSheetMoneyFormat);
    box(billing, "Comestivel", "Comestível", "COMESTIVEL", "1", 0, 6 * kLine, 1.5);
    box(billing, "UtilizaPagamentoICMS", "Utiliza Pagamento de Imposto à Vista", "UTILIZA_PAGAMENTO_ICMS", "1", 1.5,
        6 * kLine, 3.0);
    box(billing, "Principal", "Principal", "PRINCIPAL", "1", 4.6, 6 * kLine, 1.5);

    Region& efd = Area(detail, "rgEFD", 0, 0, kWidth);
    Follow(efd, billing, kSectionGap);
    Caption(efd, "lblEFD", "EFD", 0, 0, kWidth, true);
    pair(efd, "Tipo:", "TIPO_EFD", 0, kLine, 1.2, kHalf);
    pair(efd, "Gênero", "GENERO_EFD", kHalf, kLine, 1.2, kHalf);
    pair(efd, "Classificação:", "CLASSIFICACAO_EFD", 0, 2 * kLine, 1.2, kHalf);
    pair(efd, "Código EX:", "CODIGO_EX_IPI", kHalf, 2 * kLine, 1.2, kHalf);
    pair(efd, "Código do Serviço:", "CODIGO_LST", 0, 3 * kLine, 1.2, kHalf);
    pair(efd, "Alíquota ICMS:", "ALIQUOTA_ICMS_INTERNO", kHalf, 3 * kLine, 1.2, kHalf, kSheetRateFormat);

    Region& fuel = Area(detail, "rgCombustivel", 0, 0, kWidth);
    Follow(fuel, efd, kSectionGap);
    Caption(fuel, "lblCombustivel", "COMBUSTÍVEL", 0, 0, kWidth, true);
    pair(fuel, "Código ANP:", "CODIGO_PRODUTO_ANP", 0, kLine, 1.2, kHalf);
    pair(fuel, "Descrição ANP:", "DESCRICAO_PRODUTO_ANP", kHalf, kLine, 1.2, kHalf);
    // The long caption takes 2.4 of the 3.7 available, which leaves 1.3 for the percentage.
    pair(fuel, "Percentual de Gás Natural p/ GLP:", "ANP_PERCENTUAL_MIXGN", 0, 2 * kLine, 2.4, kHalf);

    report::RowSource& log = rows("Q_ProdutoFiscalLog");
    Region& changes = Area(detail, "rgAlteracoes", 0, 0, kWidth);
    Follow(changes, fuel, kSectionGap);
    Caption(changes, "lblAlteracoes", "ALTERAÇÕES", 0, 0, kWidth, true);
    // The headings use the same offsets as the row items below: 0, 5.0 and 6.3, the last ending at
    // 7.4. Move a heading and its value together.
    Caption(changes, "lblDescricaoAlteracao", "Descrição", 0, kLine, 4.9, true);
    Caption(changes, "lblUsuarioAlteracao", "Usuário", 5.0, kLine, 1.2, true);
    Caption(changes, "lblDataAlteracao", "Data", 6.3, kLine, 1.1, true);
    SubReport& list = List(changes, "srAlteracoes", log, 0, 2 * kLine, kWidth);
    report::Report& rowsReport = list.report();
    FieldText& text = Value(rowsReport.detail(), "dbDescritivoAlteracao", log, "DESCRITIVO", 0, 0, 4.9);
    text.font.size = kMemoFontSize;
    text.wordWrap = true;
    Value(rowsReport.detail(), "dbUsuarioAlteracao", log, "USUARIO_ALTERACAO", 5.0, 0, 1.2);
    Value(rowsReport.detail(), "dbDataAlteracao", log, "DATA_ALTERACAO", 6.3, 0, 1.1, "dd/mm/yyyy");
    rowsReport.detail().beforePrint = [&text, &log] {
        // Sizes each row from its own text, as PlaceRevisionRow does, with one line as the minimum
        // so that user and date keep their place. There are no ruled lines to adjust, and the
        // fitted band takes up the new height.
        double height = SheetTextHeight(TextOf(log, "DESCRITIVO"), kSheetMemoLineLength, kSheetMemoLineHeight);
        text.height = height > 0 ? height : kSheetMemoLineHeight;
    };
}

}  // namespace quelm::export_shipment
