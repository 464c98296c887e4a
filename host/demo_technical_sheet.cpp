// Demo data of the products' technical sheets: CONTRAFILE (1001) with every
// section of its sheet filled (descriptions per language, standards, five
// nutrition rows, a PNG and a JPEG product photo, a ".tif" packaging photo,
// a packaging tree of two levels, revisions, EAN codes, fiscal data with
// pending changes), ALCATRA (1002) with empty descriptions, and the sheet
// texts of the three products of the second company's China order.
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

// A 24 x 24 PNG (a diamond on white) and a 16 x 8 grey JPEG.
const char kPhotoPng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x18\x00\x00\x00\x18\x08\x02"
    "\x00\x00\x00\x6f\x15\xaa\xaf\x00\x00\x00\x60\x49\x44\x41\x54\x78\xda\xd5\xd4\xcb\x0d\xc0\x20\x0c\x04\xd1"
    "\xa9\x24\x45\x50\x5d\xba\x4f\x90\x72\xcb\x07\x8c\x33\x1c\xb0\x38\x3f\x09\xf0\x2e\x87\x34\x2c\x08\x6d\x7b"
    "\xa9\xe7\x2f\x74\x29\x11\x8b\xa0\xd2\xb5\x88\x2b\x6d\x8b\x21\xa5\x61\x31\xaa\x7c\x59\x24\x94\x57\x8b\x9c"
    "\xf2\xb4\x48\x2b\x37\x6b\x02\xa4\x5d\xcd\x7c\x6c\xf3\xfb\xcd\x85\x34\x23\x62\x86\xd6\xac\x11\xb3\xd8\x56"
    "\x2e\xff\x13\x84\x95\x2c\x48\x39\xfb\xb2\x71\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
// Must stay an array rather than become a pointer, because loadSections takes the picture's length
// from sizeof.
const char kPhotoJpeg[] =
    "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb\x00\x43\x00\x40"
    "\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
    "\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
    "\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\xff\xc0\x00\x0b\x08\x00\x08\x00\x10\x01\x01\x11\x00\xff\xc4"
    "\x00\x27\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x04\x10\x01\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\xbd\x03\xff"
    "\xd9";

// The length is passed in because the pictures contain zero bytes, and a string built from the
// pointer alone would end at the first one. Callers pass sizeof minus 1 to leave out the
// terminating zero that the compiler adds to a literal.
Variant picture(const char* bytes, size_t size) { return Variant::ansiString(std::string(bytes, size)); }

// SEQUENCIAL_PRODUTO keys, not the product codes 1001 and 1002.
constexpr int kContrafile = 1, kAlcatra = 2;
// The packaging sheet that CONTRAFILE's sheet holds as a component.
constexpr int kPackagingSheet = 30;

// Only updates PRODUTO and inserts nothing: the products must be loaded before, since an UPDATE
// that matches no row leaves no text behind. Dates and keys are bound as parameters.
void loadProductTexts(sql::Session& s) {
    // Several values here are keys or copies of other demo rows and must change together with
    // them. Classification 1, ICMS group 1 and the EFD codes '04', '02' and '01' are inserted by
    // loadFiscalTables, whose change log also reports the 12 percent rate. Material 7001 is named
    // again in the packaging tree and in the release written by loadRevisions.
    s.execute(
        "UPDATE QUELM_VEN.PRODUTO SET REGISTRO_ROTULO = '0456/2019', DESCRICAO_MINISTERIO = 'CONTRAFILE BOVINO"
        " CONGELADO SEM OSSO', QUANTIDADE_MINIMA_PECAS = 3, QUANTIDADE_MAXIMA_PECAS = 5, PESO_PECA_MINIMO = 3.5,"
        " PESO_PECA_MAXIMO = 6, TIPO_EMBALAGEM_PRIMARIA = 'SACO A VACUO', TEMPERATURA_CONSERVACAO = '-18 C OU MENOS',"
        " CARACTERISTICA_PRODUTO = 'Corte obtido do quarto traseiro, sem osso, com a capa de gordura aparada a 5 mm."
        " Coloracao vermelho cereja, sem coagulos, hematomas ou aponeuroses.',"
        " DESCRITIVO_EMBALAGEM_PRIMARIA = 'Saco termoencolhivel a vacuo, uma peca por saco.',"
        " DESCRITIVO_EMB_SECUNDARIA = 'Caixa de papelao ondulado com 20 kg, lacrada com fita e etiqueta externa.',"
        " USUARIO_CRIACAO = 'QUELM', DATA_CRIACAO = :criado, CODIGO_MATERIAL = 7001, CODIGO_CLASSIFICACAO_FISCAL = 1,"
        " CODIGO_GRUPO_ICMS = 1, DESTACA_IPI_BASE_CALCULO_ICMS = '1', SUBSTITUICAO_PIS_COFINS = '0',"
        " DESCONTA_DIFERENCA_ICMS = '1', SUBSTITUICAO_RETENCAO = '0', PAPEL_IMUNE = '0', TIPO_FRETE = 'C',"
        " TIPO_PECA = 1, NBM = '0202.30.00', CODIGO_INAC = '1001', HAM = 'N/A', CREDITO_PRESUMIDO = 1250.75,"
        " UTILIZA_PAGAMENTO_ICMS = '0', PRINCIPAL = '1', CODIGO_TIPO_EFD = '04', CODIGO_GENERO_EFD = '02',"
        " CODIGO_CLASSIFICACAO_EFD = '01', ALIQUOTA_ICMS_INTERNO = 12"
        " WHERE SEQUENCIAL_PRODUTO = :produto",
        {{"criado", day(2025, 8, 4)}, {"produto", Variant(kContrafile)}});
    // ALCATRA: a sheet whose descriptions are empty.
    s.execute("UPDATE QUELM_VEN.PRODUTO SET DESCRICAO_MINISTERIO = 'ALCATRA BOVINA CONGELADA SEM OSSO',"
              " TEMPERATURA_CONSERVACAO = '-18 C OU MENOS', USUARIO_CRIACAO = 'QUELM', DATA_CRIACAO = :criado"
              " WHERE SEQUENCIAL_PRODUTO = :produto",
              {{"criado", day(2025, 9, 15)}, {"produto", Variant(kAlcatra)}});
    // The second company's China order: PICANHA, PATINHO and COSTELA.
    const struct { int product; const char* ministry; const char* characteristics; } texts[] = {
        {3, "PICANHA BOVINA CONGELADA", "Capa de gordura uniforme de 10 mm; peso por peca de 1 a 1,5 kg."},
        {5, "PATINHO BOVINO CONGELADO", "Corte do coxao, sem osso e sem gordura externa."},
        {10, "COSTELA BOVINA CONGELADA", "Costela em tiras de 3 ossos, serrada a 12 cm."},
    };
    // The three products share the storage temperature, the user and the creation date; the
    // ministry description and the characteristics differ. These texts are bound as parameters, so
    // a quote in one would not need escaping.
    for (const auto& t : texts)
        s.execute("UPDATE QUELM_VEN.PRODUTO SET DESCRICAO_MINISTERIO = :ministerio, CARACTERISTICA_PRODUTO = :texto,"
                  " TEMPERATURA_CONSERVACAO = '-18 C OU MENOS', USUARIO_CRIACAO = 'VENDAS', DATA_CRIACAO = :criado"
                  " WHERE SEQUENCIAL_PRODUTO = :produto",
                  {{"ministerio", Variant(t.ministry)}, {"texto", Variant(t.characteristics)},
                   {"criado", day(2025, 11, 3)}, {"produto", Variant(t.product)}});
}

// Writes the rows that CONTRAFILE's fiscal columns refer to, then the log of its fiscal changes.
// It must use the same codes as loadProductTexts.
void loadFiscalTables(sql::Session& s) {
    // Numbers the change log only; the rows before it have fixed keys.
    int id = 1;
    insertRow(s, "QUELM_FIS.CLASSIFICACAO_FISCAL", {{"CODIGO_CLASSIFICACAO_FISCAL", 1},
                                                    {"DESCRICAO", "CARNES DESOSSADAS DE BOVINO, CONGELADAS"},
                                                    {"NCM", "02023000"}});
    insertRow(s, "QUELM_FIS.GRUPO_ICMS", {{"CODIGO_GRUPO_ICMS", 1}, {"DESCRICAO", "EXPORTACAO - NAO INCIDENCIA"}});
    // One table holds three code lists, told apart by the letter in TABELA. CONTRAFILE names T 04
    // in CODIGO_TIPO_EFD, G 02 in CODIGO_GENERO_EFD and C 01 in CODIGO_CLASSIFICACAO_EFD, so a
    // code is found by letter and number together.
    const struct { const char* table; const char* code; const char* text; } efd[] = {
        {"T", "04", "PRODUTO ACABADO"}, {"G", "02", "CARNES E MIUDEZAS"}, {"C", "01", "MERCADORIA PARA REVENDA"}};
    for (const auto& e : efd)
        insertRow(s, "QUELM_FIS.TABELA_EFD", {{"TABELA", e.table}, {"CODIGO", e.code}, {"DESCRICAO", e.text}});
    // Two pending changes ("P") and one with situation "A", all in March 2026. They are not listed
    // by date: the third row gets the highest id but the earliest day, the 2nd, so sorting by id
    // and sorting by date give different results.
    const struct { const char* situation; const char* text; int day; } changes[] = {
        {"P", "Aliquota de ICMS interno alterada de 7,00 para 12,00.", 20},
        {"P", "Credito presumido informado.", 24},
        {"A", "NCM alterado para 02023000.", 2}};
    for (const auto& c : changes)
        insertRow(s, "QUELM_VEN.LOG_PRODUTO_FISCAL",
                  {{"ID_LOG_PRODUTO_FISCAL", id++},
                   {"SEQUENCIAL_PRODUTO", kContrafile}, {"DATA_ALTERACAO", day(2026, 3, c.day)},
                   {"USUARIO_ALTERACAO", "VENDAS"}, {"DESCRITIVO", c.text}, {"SITUACAO_APROVACAO", c.situation}});
}

// Fills the parts of CONTRAFILE's sheet that have tables of their own: EAN codes, descriptions per
// language, standards, nutrition and pictures.
void loadSections(sql::Session& s) {
    // One counter runs through three tables: the standards get 1 to 4, the nutrition rows 5 to 9
    // and the pictures 10 to 13. Adding a row to an earlier list shifts the ids of the later ones.
    int id = 1;
    // PADRAO gives the number of digits of the code, 13 here and 14 in the next row. Both rows
    // belong to the same company and product, so it is PADRAO that tells them apart.
    insertRow(s, "QUELM_VEN.PRODUTO_EAN", {{"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_PRODUTO", kContrafile},
                                           {"CODIGO_EAN", "7891234000017"}, {"PADRAO", "13"}});
    insertRow(s, "QUELM_VEN.PRODUTO_EAN", {{"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_PRODUTO", kContrafile},
                                           {"CODIGO_EAN", "17891234000014"}, {"PADRAO", "14"}});
    // Holds just the translations, English under language 2 and Spanish under 3. The Portuguese
    // description is in PRODUTO itself, set by loadProductTexts.
    const struct { int language; const char* text; } languages[] = {
        {2, "FROZEN BONELESS BEEF STRIPLOIN"}, {3, "BIFE ANCHO BOVINO CONGELADO"}};
    for (const auto& l : languages)
        insertRow(s, "QUELM_VEN.PRODUTO_PCP", {{"SEQUENCIAL_PRODUTO", kContrafile}, {"ID_IDIOMA", l.language},
                                               {"DESCRICAO_MINISTERIO", l.text}});
    // "Q" marks the pH and temperature rows, "M" the microbiological ones. The references are free
    // text, because ranges, limits and "absent" do not fit one number.
    const struct { const char* kind; const char* text; const char* reference; } standards[] = {
        {"Q", "pH", "5,4 a 5,8"},
        {"Q", "Temperatura interna na expedicao", "-18 C ou menos"},
        {"M", "Salmonella spp.", "Ausencia em 25 g"},
        {"M", "E. coli", "Maximo 10^3 UFC/g"}};
    for (const auto& st : standards)
        insertRow(s, "QUELM_PCP.PADRAO_PRODUTO",
                  {{"ID_PADRAO_PRODUTO", id++}, {"SEQUENCIAL_PRODUTO", kContrafile},
                   {"TIPO_PADRAO", st.kind}, {"DESCRICAO", st.text}, {"REFERENCIA", st.reference}});
    // Amounts and percentages are stored as finished text with unit and decimal comma, so they
    // cannot be added up or converted without parsing.
    const struct { const char* text; const char* quantity; const char* daily; } nutrition[] = {
        {"Valor energetico", "163 kcal = 685 kJ", "8%"}, {"Proteinas", "21 g", "28%"},
        {"Gorduras totais", "8,7 g", "16%"},              {"Gorduras saturadas", "3,6 g", "16%"},
        {"Sodio", "56 mg", "2%"}};
    for (const auto& n : nutrition)
        insertRow(s, "QUELM_VEN.TABELA_NUTRICIONAL",
                  {{"ID_TABELA_NUTRICIONAL", id++},
                   {"SEQUENCIAL_PRODUTO", kContrafile}, {"DESCRICAO", n.text}, {"QUANTIDADE", n.quantity},
                   {"PERCENTUAL_DIARIO", n.daily}});
    // The `png` flag, not the file name, chooses the stored bytes. contrafile_vacuo.tif therefore
    // holds the PNG, and caixa_20kg.JPEG has its extension in capitals, so the names cover more
    // cases than the two pictures do. TIPO_IMAGEM is "PR" for the product itself and "EP" or "ES"
    // for its packaging.
    const struct { const char* kind; const char* file; bool png; const char* text; } photos[] = {
        {"PR", "contrafile_peca.png", true, "Peca inteira, lado da gordura"},
        {"PR", "contrafile_corte.jpg", false, "Corte transversal"},
        {"EP", "contrafile_vacuo.tif", true, "Peca embalada a vacuo (arquivo de desenho)"},
        {"ES", "caixa_20kg.JPEG", false, "Caixa master com etiqueta"}};
    for (const auto& p : photos)
        insertRow(s, "QUELM_PCP.IMAGENS_FICHA_TECNICA",
                  {{"ID_IMAGEM_FICHA_TECNICA", id++},
                   {"SEQUENCIAL_PRODUTO", kContrafile}, {"TIPO_IMAGEM", p.kind},
                   {"ARQUIVO", p.png ? picture(kPhotoPng, sizeof kPhotoPng - 1) : picture(kPhotoJpeg, sizeof kPhotoJpeg - 1)},
                   {"DESCRICAO", p.text}, {"NOME_ARQUIVO", p.file}});
}

// CONTRAFILE's sheet (1) holds the vacuum bag and the packaging sheet,
// which holds the box and the label.
void loadPackagingTree(sql::Session& s) {
    // Numbers the sheet items 1 to 4; the packaging sheet has its fixed key, kPackagingSheet.
    int id = 1;
    // Goes in before the items, one of which names it as a component and two as their parent.
    // Sheet 1 is only referred to here, not inserted.
    insertRow(s, "QUELM_PCP.FICHA_TECNICA", {{"ID_FICHA_TECNICA", kPackagingSheet},
                                             {"CODIGO_FICHA_TECNICA", "FT-EMB-20"},
                                             {"DESCRICAO", "EMBALAGEM EXPORTACAO 20 KG"}, {"TIPO", "E"}});
    // An item names either a component sheet or a material, and the other one is null. A null
    // `kind` marks the component. Following kPackagingSheet from the second row leads to the last
    // two, which form the tree's second level.
    const struct { int sheet; Variant component; Variant material; const char* kind; } items[] = {
        {1, Variant::null(), Variant(7002), "P"},
        {1, Variant(kPackagingSheet), Variant::null(), nullptr},
        {kPackagingSheet, Variant::null(), Variant(7001), "S"},
        {kPackagingSheet, Variant::null(), Variant(7003), "S"}};
    // Derives ESPECIE from `kind`: the first item has "P" and becomes "E" with TIPO_EMBALAGEM "P",
    // while the second has nullptr and becomes "C" with a null TIPO_EMBALAGEM. The null test also
    // keeps the null pointer from being made into a text Variant.
    for (const auto& it : items)
        insertRow(s, "QUELM_PCP.FICHA_TECNICA_ITEM",
                  {{"ID_FICHA_TECNICA_ITEM", id++},
                   {"ID_FICHA_TECNICA", it.sheet}, {"ID_FICHA_TECNICA_COMPONENTE", it.component},
                   {"CODIGO_MATERIAL", it.material}, {"ESPECIE", it.kind ? "E" : "C"},
                   {"TIPO_EMBALAGEM", it.kind ? Variant(it.kind) : Variant::null()}});
}

// Writes CONTRAFILE's revision history and the release of its material 7001.
void loadRevisions(sql::Session& s) {
    // Runs on into the material's history: the revisions take 1 to 3 and the release row gets 4.
    int id = 1;
    // A revision number may repeat, as one revision can hold several changes: number 1 has two
    // rows, both dated 1 October 2025. Only the row id identifies a single entry.
    const struct { int number; const char* text; int month; } revisions[] = {
        {1, "Inclusao das fotos da embalagem", 10}, {1, "Ajuste da faixa de peso por peca", 10},
        {2, "Nova tabela nutricional", 12}};
    for (const auto& r : revisions)
        insertRow(s, "QUELM_PCP.REVISAO_FICHA_TECNICA",
                  {{"ID_REVISAO_FICHA_TECNICA", id++},
                   {"SEQUENCIAL_PRODUTO", kContrafile}, {"NUMERO_REVISAO", r.number},
                   {"DATA_REVISAO", day(2025, r.month, 1)}, {"DESCRITIVO", r.text}});
    // The material's release, approved by the sales user.
    insertRow(s, "QUELM_MAT.HISTORICO_BLOQUEIO_MATERIAL",
              {{"ID_HISTORICO_BLOQUEIO_MATERIAL", id++},
               {"CODIGO_MATERIAL", 7001}, {"DATA", day(2025, 12, 2)}, {"TIPO", "D"}, {"SITUACAO_APROVACAO", "A"},
               {"USUARIO_APROVACAO", "VENDAS"}});
}

}  // namespace

// The PRODUTO rows must exist before this runs. The loaders start their id counters at 1 and use
// fixed keys, so a second run on the same database would produce the same ids again.
void loadTechnicalSheets(sql::Session& s) {
    // The fiscal tables first: the product texts name their rows.
    loadFiscalTables(s);
    loadProductTexts(s);
    // This loader and the two after it keep their own counters and pass nothing to each other;
    // what links them are the fixed product, sheet and material keys.
    loadSections(s);
    loadPackagingTree(s);
    loadRevisions(s);
}

}  // namespace quelm::host::demo
