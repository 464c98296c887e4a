// Demo invoice documents: the shipping folder of the export group with its
// word-processor model (a small DOCX made here) and the model's query, its
// report template (the invoice's header and its containers) with the
// template's queries and parameter, a folder that only the sales user's
// group sees, the models chosen for the China order (two invoices) and the
// first invoice's print log.
#include <string>

#include "host/demo_data.h"
#include "host/demo_rows.h"
#include "platform/office/zip_package.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

// Ids are fixed by hand so that the rows below can refer to one another without reading a key
// back. loadInvoiceDocuments inserts folders 3 and 4 and models 6 to 8 under these values, and a
// new demo row in the same tables has to take other numbers. The order and the two groups are only
// referred to.
constexpr int kChinaOrder = 1;
constexpr int kSalesGroup = 1;         // QUELM and VENDAS (demo_users.cpp)
constexpr int kSalesOnlyGroup = 3;     // VENDAS alone
constexpr int kShippingFolder = 3;
constexpr int kBankFolder = 4;
constexpr int kShippingDeclaration = 6;
constexpr int kContainerList = 7;
constexpr int kBankInstructions = 8;

// The package's content types. The two overrides are needed because the default for the xml
// extension would class the body and the header as plain XML. Their part names are the paths used
// in ShippingDeclarationModel with a leading slash, so renaming a part means changing both places.
const char* const kPackageTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/header1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
    "</Types>";

// The entry point of the package: a reader follows this relationship to find the main document.
// The target is relative to the package root.
const char* const kPackageRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/></Relationships>";

// Relationships of the main document alone; ids are scoped to their own relationship part, so this
// rId1 does not clash with the package's. The headerReference in the body names this id, and the
// target is relative to the word folder, so it resolves to word/header1.xml.
const char* const kDocumentRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" "
    "Target=\"header1.xml\"/></Relationships>";

// Shared by the root elements of the body and the header. The r prefix is needed for the r:id
// attribute of the body's headerReference; without its declaration the XML would not parse.
const char* const kNamespaces =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// The text goes into the XML unescaped, so callers pass it already escaped and in UTF-8: a
// placeholder's angle brackets are written as &lt;&lt; and &gt;&gt;.
std::string Run(const std::string& text, bool bold = false) {
    // Starting from a std::string makes the chain a string concatenation, since two literals
    // cannot be added. The preserve attribute keeps spaces at the edges of a run, such as the one
    // after "Invoice: " before the bold number.
    return std::string("<w:r>") + (bold ? "<w:rPr><w:b/></w:rPr>" : "") + "<w:t xml:space=\"preserve\">" + text +
           "</w:t></w:r>";
}

// A paragraph as the word processor writes it, with its revision ids (text
// converters such as docx2txt only end a line at a paragraph that has them).
std::string Paragraph(const std::string& runs) {
    return "<w:p w:rsidR=\"00D2617A\" w:rsidRDefault=\"00D2617A\">" + runs + "</w:p>";
}

// The shipping declaration: the invoice number in the header and in the
// body (twice in all), the ship's placeholder split across two runs as the
// word processor leaves it after a change of formatting inside it.
std::string ShippingDeclarationModel() {
    // The placeholders carry the column names of kShippingDeclarationSql, so a renamed alias there
    // must be renamed here too. Accented letters are spelled as UTF-8 bytes; the literal is cut
    // after \xAD because the following "da" would be read as more hexadecimal digits of the
    // escape. The section properties have to be the last element of the body.
    const std::string body =
        Paragraph(Run("DECLARA\xC3\x87\xC3\x83O DE EMBARQUE", true)) +
        Paragraph(Run("Invoice: ") + Run("&lt;&lt;NUMERO_INVOICE&gt;&gt;", true)) +
        Paragraph(Run("Ordem de venda: &lt;&lt;DESCRICAO&gt;&gt;")) +
        Paragraph(Run("Importador: &lt;&lt;RAZAO_SOCIAL&gt;&gt;")) +
        Paragraph(Run("Navio: &lt;&lt;NOME_") + Run("NAVIO&gt;&gt;", true)) +
        Paragraph(Run("Sa\xC3\xAD" "da prevista: &lt;&lt;DATA_SAIDA&gt;&gt;")) +
        "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId1\"/></w:sectPr>";
    // The header is a part of its own, so its placeholder is found only by a replacement that also
    // goes through word/header1.xml, not just the body.
    const std::string header = Paragraph(Run("FRIGORIFICO VALE VERDE S/A - Invoice &lt;&lt;NUMERO_INVOICE&gt;&gt;"));
    office::ZipPackage package;
    package.put("[Content_Types].xml", kPackageTypes);
    package.put("_rels/.rels", kPackageRelationships);
    package.put("word/document.xml", std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n") +
                                         "<w:document " + kNamespaces + "><w:body>" + body + "</w:body></w:document>");
    package.put("word/_rels/document.xml.rels", kDocumentRelationships);
    package.put("word/header1.xml", std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n") +
                                        "<w:hdr " + kNamespaces + ">" + header + "</w:hdr>");
    // The zip bytes can contain zeros, so they travel as a string with its length and must never
    // pass through a C string.
    return package.toBytes();
}

// Gives one row per invoice, and none if its order or customer is absent, because the joins are
// inner ones. The date is turned into text here, so 14 April 2026 arrives as 14/04/2026. Models 6
// and 8 both use this query.
const char* const kShippingDeclarationSql =
    "SELECT I.NUMERO_INVOICE, O.DESCRICAO, C.RAZAO_SOCIAL, I.NOME_NAVIO,\r\n"
    "       TO_CHAR(I.DATA_EXPECTATIVA_SAIDA, 'DD/MM/YYYY') DATA_SAIDA\r\n"
    "  FROM QUELM_VEN.INVOICE I, QUELM_VEN.ORDEM_VENDA O, QUELM_FIN.CLIENTE C\r\n"
    " WHERE O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\r\n"
    "   AND C.CODIGO_CLIENTE = O.CODIGO_CLIENTE\r\n"
    "   AND I.ID_INVOICE = :id_invoice";

// The container list of an invoice (docs/report-templates.md): the
// invoice's header (data CABECALHO), then one line per container with its
// net weight (data CONTAINERS, a detail of the header).
const char* const kContainerListTemplate = R"template(# Romaneio de containers de uma invoice.
report "ROMANEIO DE CONTAINERS" {
    title = "Romaneio de containers"
    unit = mm
    paper = A4
    margins = 15 15 15 15
    data = "CABECALHO"

    band pageHeader {
        height = 12
        label "Empresa" { width = 120; height = 6; font = "DejaVu Sans" 12 bold; text = "FRIGORIFICO VALE VERDE S/A" }
        systemVariable "Paginas" { left = 130; width = 50; height = 5; align = right; kind = pageNofM; format = "Página %n de %m" }
        line "Linha" { top = 10; width = 180; height = 1 }
    }
    band detail {
        heightMode = grow
        height = 40
        label "Titulo" { width = 180; height = 7; font = "DejaVu Sans" 14 bold; text = "ROMANEIO DE CONTAINERS" }
        label "InvoiceRotulo" { top = 9; width = 35; height = 5; text = "Invoice:" }
        fieldText "Invoice" { top = 9; left = 36; width = 60; height = 5; field = "NUMERO_INVOICE" }
        label "OrdemRotulo" { top = 15; width = 35; height = 5; text = "Ordem de venda:" }
        fieldText "Ordem" { top = 15; left = 36; width = 144; height = 5; field = "DESCRICAO" }
        label "ImportadorRotulo" { top = 21; width = 35; height = 5; text = "Importador:" }
        fieldText "Importador" { top = 21; left = 36; width = 144; height = 5; field = "RAZAO_SOCIAL" }
        label "NavioRotulo" { top = 27; width = 35; height = 5; text = "Navio:" }
        fieldText "Navio" { top = 27; left = 36; width = 80; height = 5; field = "NOME_NAVIO" }
        subReport "Containers" {
            top = 35
            width = 180
            report {
                data = "CONTAINERS"
                band columnHeader {
                    height = 6
                    label "ContainerTitulo" { width = 60; height = 5; font = "DejaVu Sans" 10 bold; text = "Container" }
                    label "PesoTitulo" { left = 100; width = 50; height = 5; align = right; font = "DejaVu Sans" 10 bold; text = "Peso líquido (kg)" }
                }
                band detail {
                    height = 5
                    fieldText "Container" { width = 60; height = 5; field = "NUMERO_CONTAINER" }
                    fieldText "Peso" { left = 100; width = 50; height = 5; align = right; field = "PESO_LIQUIDO"; format = "#,0.000" }
                }
                band summary {
                    height = 6
                    calcField "Total" { left = 100; width = 50; height = 5; align = right; function = sum; field = "PESO_LIQUIDO"; format = "Total #,0.000" }
                }
            }
        }
    }
}
)template";

// Feeds the template's fieldText elements of the outer detail band, whose field names are these
// column names.
const char* const kContainerListHeaderSql =
    "SELECT I.NUMERO_INVOICE, I.NOME_NAVIO, O.DESCRICAO, C.RAZAO_SOCIAL\r\n"
    "  FROM QUELM_VEN.INVOICE I, QUELM_VEN.ORDEM_VENDA O, QUELM_FIN.CLIENTE C\r\n"
    " WHERE O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\r\n"
    "   AND C.CODIGO_CLIENTE = O.CODIGO_CLIENTE\r\n"
    "   AND I.ID_INVOICE = :id_invoice";

// The containers that were not cancelled (the parameter's default).
const char* const kContainerListContainersSql =
    "SELECT C.NUMERO_CONTAINER, SUM(P.QUANTIDADE) PESO_LIQUIDO\r\n"
    "  FROM QUELM_VEN.CONTAINER C, QUELM_VEN.CONTAINER_PRODUTO P\r\n"
    " WHERE P.ID_CONTAINER = C.ID_CONTAINER\r\n"
    "   AND C.ID_INVOICE = :id_invoice\r\n"
    "   AND NVL(C.SITUACAO, ' ') <> :SITUACAO_CANCELADO\r\n"
    " GROUP BY C.NUMERO_CONTAINER\r\n"
    " ORDER BY C.NUMERO_CONTAINER";

// Finds an invoice of the China order by its printed number, for rows that need its id. The
// order's invoices have to be loaded first: without a match the result is null, and the print log
// below would receive that null as its invoice.
Variant ChinaInvoice(sql::Session& s, const char* number) {
    auto statement = s.prepare("SELECT ID_INVOICE FROM QUELM_VEN.INVOICE WHERE ID_ORDEM_VENDA = :ORDEM "
                               "AND NUMERO_INVOICE = :NUMERO");
    statement->bind("ORDEM", Variant(kChinaOrder));
    statement->bind("NUMERO", Variant(number));
    statement->execute();
    return statement->next() ? statement->value(0) : Variant::null();
}

// The choice is stored per order, not per invoice. Each call draws a new key and does not look for
// an earlier choice, so calling it twice with one model asks for two rows.
void ChooseForChinaOrder(sql::Session& s, int model) {
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_DOCUMENTO",
              {{"ID_ORDEM_VENDA_DOCUMENTO", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_DOCUMENTO")},
               {"ID_ORDEM_VENDA", kChinaOrder}, {"ID_MODELO_DOCUMENTO", model}});
}

}  // namespace

// Inserts parents before the rows that name them: folder, model, queries, then the choices for the
// order. Folder, model and query ids are constants, so a second run on the same database would
// repeat them.
void loadInvoiceDocuments(sql::Session& s) {
    insertRow(s, "QUELM.GRUPO_DOCUMENTO_PASTA",
              {{"ID_GRUPO_DOCUMENTO_PASTA", kShippingFolder}, {"ID_GRUPO_DOCUMENTO", kSalesGroup},
               {"DESCRICAO", "DOCUMENTOS DE EMBARQUE"}});
    // The DOCX is built at this moment and stored in the row itself; NOME_ARQUIVO only gives it a
    // name.
    insertRow(s, "QUELM.MODELO_DOCUMENTO",
              {{"ID_MODELO_DOCUMENTO", kShippingDeclaration}, {"DESCRICAO", "DECLARACAO DE EMBARQUE"}, {"TIPO", "D"},
               {"ID_GRUPO_DOCUMENTO_PASTA", kShippingFolder}, {"NOME_ARQUIVO", "declaracao_embarque.docx"},
               {"MODELO", Variant::ansiString(ShippingDeclarationModel())}});
    // Query ids are numbered across all models, not within one: 1 here, 3 and 4 for the container
    // list, 2 for the bank's instructions.
    insertRow(s, "QUELM.MODELO_DOCUMENTO_QUERY",
              {{"ID_MODELO_DOCUMENTO_QUERY", 1}, {"ID_MODELO_DOCUMENTO", kShippingDeclaration},
               {"NOME", "DECLARACAO"}, {"COMANDO_SQL", kShippingDeclarationSql}, {"PESQUISA", 0}});

    // A model of type R holds the template's text in MODELO and has no file name, unlike the DOCX
    // models of type D.
    insertRow(s, "QUELM.MODELO_DOCUMENTO",
              {{"ID_MODELO_DOCUMENTO", kContainerList}, {"DESCRICAO", "ROMANEIO DE CONTAINERS"}, {"TIPO", "R"},
               {"ID_GRUPO_DOCUMENTO_PASTA", kShippingFolder}, {"MODELO", Variant::ansiString(kContainerListTemplate)}});
    // NOME must equal the data name in the template, here the outer report's CABECALHO.
    insertRow(s, "QUELM.MODELO_DOCUMENTO_QUERY",
              {{"ID_MODELO_DOCUMENTO_QUERY", 3}, {"ID_MODELO_DOCUMENTO", kContainerList}, {"NOME", "CABECALHO"},
               {"COMANDO_SQL", kContainerListHeaderSql}, {"PESQUISA", 0}});
    // ID_QUERY_MASTER 3 is the id of CABECALHO just above, matching the sub-report nested in its
    // detail band. The query itself filters by :id_invoice, not by a header column.
    insertRow(s, "QUELM.MODELO_DOCUMENTO_QUERY",
              {{"ID_MODELO_DOCUMENTO_QUERY", 4}, {"ID_MODELO_DOCUMENTO", kContainerList}, {"NOME", "CONTAINERS"},
               {"COMANDO_SQL", kContainerListContainersSql}, {"ID_QUERY_MASTER", 3}, {"PESQUISA", 0}});
    // NOME is the bind name in the containers query. With the default C, a container whose status
    // is C is left out, while one with a null status stays, because NVL turns the null into a
    // space before the comparison.
    insertRow(s, "QUELM.MODELO_DOCUMENTO_PARAMETRO",
              {{"ID_MODELO_DOCUMENTO", kContainerList}, {"NOME", "SITUACAO_CANCELADO"}, {"TIPO", "Caracter"},
               {"PARAMETRO_INTERNO", 0}, {"VALOR_DEFAULT", "C"}});

    // The bank's instructions are kept by the sales department alone: the
    // administrator does not see their folder.
    insertRow(s, "QUELM.GRUPO_DOCUMENTO_PASTA",
              {{"ID_GRUPO_DOCUMENTO_PASTA", kBankFolder}, {"ID_GRUPO_DOCUMENTO", kSalesOnlyGroup},
               {"DESCRICAO", "INSTRUCOES BANCARIAS"}});
    insertRow(s, "QUELM.GRUPO_DOCUMENTO_USUARIO", {{"ID_GRUPO_DOCUMENTO", kSalesOnlyGroup}, {"USUARIO", kDemoUserSales}});
    // Reuses the generated declaration under another file name, which is why its query below can
    // be the declaration's SQL unchanged.
    insertRow(s, "QUELM.MODELO_DOCUMENTO",
              {{"ID_MODELO_DOCUMENTO", kBankInstructions}, {"DESCRICAO", "INSTRUCOES AO BANCO"}, {"TIPO", "D"},
               {"ID_GRUPO_DOCUMENTO_PASTA", kBankFolder}, {"NOME_ARQUIVO", "instrucoes_banco.docx"},
               {"MODELO", Variant::ansiString(ShippingDeclarationModel())}});
    insertRow(s, "QUELM.MODELO_DOCUMENTO_QUERY",
              {{"ID_MODELO_DOCUMENTO_QUERY", 2}, {"ID_MODELO_DOCUMENTO", kBankInstructions}, {"NOME", "BANCO"},
               {"COMANDO_SQL", kShippingDeclarationSql}, {"PESQUISA", 0}});

    // All three models are chosen, including the one in the sales-only folder, so the order also
    // has a chosen document whose folder the administrator does not see.
    ChooseForChinaOrder(s, kShippingDeclaration);
    ChooseForChinaOrder(s, kContainerList);
    ChooseForChinaOrder(s, kBankInstructions);

    // The first invoice's documents were printed once already.
    insertRow(s, "QUELM_VEN.LOG_IMPRESSAO_DOC_INVOICE",
              {{"ID_LOG_IMPRESSAO_DOC_INVOICE", nextValue(s, "QUELM_VEN.SQ_LOG_IMPRESSAO_DOC_INVOICE")},
               {"ID_INVOICE", ChinaInvoice(s, "001/26")}, {"USUARIO", kDemoUserAdmin},
               {"DATA_IMPRESSAO", moment(2026, 3, 13, 10, 30)}, {"FORMA_ENVIO", "I"}});
}

}  // namespace quelm::host::demo
