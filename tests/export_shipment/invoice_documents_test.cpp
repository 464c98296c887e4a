// The invoice documents form: its lists and their ticks, the sending of the
// ticked documents for the ticked invoices to the word processor or by
// e-mail, the print log, and the filling of word-processor models.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "export_shipment/document_email_dialog.h"
#include "export_shipment/invoice_documents_form.h"
#include "foundation/print/preview.h"
#include "host/demo_rows.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/core/user_temp_folder.h"
#include "platform/db/memory_dataset.h"
#include "platform/settings/module_config.h"
#include "platform/settings/registry.h"
#include "platform/ui/scripted_services.h"
#include "support/docx_files.h"
#include "support/pdf_tools.h"
#include "support/file_content.h"
#include "support/host_database.h"
#include "support/scoped_env.h"
#include "support/scoped_module_config.h"
#include "support/scratch_folder.h"
#include "support/user_temp_files.h"
#include "support/parent_rows.h"

namespace quelm::export_shipment {
namespace {

using namespace quelm::testing_support;
using host::demo::insertRow;
namespace fs = std::filesystem;

// Model and invoice expectations hang on these ids: every model row that setModels and addTemplate
// write is chosen for kOrder, so the other two orders stay without documents.
constexpr int kOrder = 10;
constexpr int kOrderWithoutInvoices = 11;
constexpr int kOrderWithoutModels = 12;
constexpr int kFirstInvoice = 101;
constexpr int kSecondInvoice = 102;

// The model queries: the invoice's number, ship and note; none of its rows.
constexpr const char* kInvoiceSql =
    "SELECT NUMERO_INVOICE, NOME_NAVIO, OBSERVACAO FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = :id_invoice";
// Keeps the :id_invoice parameter, so binding works as for kInvoiceSql, but compares with its
// negative. Invoice 101 looks for ID_INVOICE = -101, and since the ids are positive, the query
// returns its columns and no row.
constexpr const char* kNoRowSql =
    "SELECT NUMERO_INVOICE, NOME_NAVIO, OBSERVACAO FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = -:id_invoice";

// A packing list template: the invoice's header, then its containers.
constexpr const char* kPackingListTemplate = R"(report "ROMANEIO" {
    data = "CABECALHO"
    band title {
        height = 10
        label "Titulo" { width = 120; height = 8; text = "ROMANEIO DE CONTAINERS" }
    }
    band detail {
        height = 20
        fieldText "Invoice" { width = 60; height = 6; field = "NUMERO_INVOICE" }
        fieldText "Navio" { top = 7; width = 80; height = 6; field = "NOME_NAVIO" }
        subReport "Containers" {
            top = 14
            width = 180
            report {
                data = "CONTAINERS"
                band detail {
                    height = 6
                    fieldText "Container" { width = 60; height = 6; field = "NUMERO_CONTAINER" }
                    fieldText "DaInvoice" { left = 70; width = 60; height = 6; field = "DA_INVOICE" }
                }
            }
        }
    }
})";
// A template of one data source: the invoice's number.
constexpr const char* kHeaderTemplate = R"(report "CABECALHO" { data = "CABECALHO"
    band detail { height = 6; fieldText "N" { width = 50; height = 6; field = "NUMERO_INVOICE" } } })";
// Differs from kHeaderTemplate in its data name. Components created for a template carry that name
// (rbq_RESUMO against rbq_CABECALHO), which lets a test tell the components of two templates
// apart.
constexpr const char* kSummaryTemplate = R"(report "RESUMO" { data = "RESUMO"
    band detail { height = 6; fieldText "N" { width = 50; height = 6; field = "NUMERO_INVOICE" } } })";
// Must select NUMERO_INVOICE even where the template doesn't print it, because kContainersSql
// takes that column from its master row.
constexpr const char* kHeaderSql =
    "SELECT I.NUMERO_INVOICE, I.NOME_NAVIO FROM QUELM_VEN.INVOICE I WHERE I.ID_INVOICE = :id_invoice";
// Two parameters from two sources: :id_invoice is the invoice being sent, :NUMERO_INVOICE the
// master's current value. For invoice 101 each row gives "de 12/24" in DA_INVOICE. The ORDER BY
// puts AAAU 100001-1 first although it is inserted second.
constexpr const char* kContainersSql =
    "SELECT C.NUMERO_CONTAINER, 'de ' || :NUMERO_INVOICE DA_INVOICE FROM QUELM_VEN.CONTAINER C "
    "WHERE C.ID_INVOICE = :id_invoice ORDER BY C.NUMERO_CONTAINER";

// A model that names every column of kInvoiceSql, the ship split across
// runs and the number twice (body and header).
std::string InvoiceModel(const std::string& title) {
    // The first list is the body, the second the page header, which docxParagraphs reads from
    // word/header1.xml. Tests index the body by position: 0 the title, 1 the number, 2 the ship, 3
    // the note, so a new paragraph belongs at the end.
    return makeDocx({docxParagraph({title}), docxParagraph({"Invoice <<NUMERO_INVOICE>>"}),
                     docxParagraph({"Navio <<NOME_", "NAVIO>>"}), docxParagraph({"Obs: <<OBSERVACAO>>"})},
                    {docxParagraph({"Ref. <<NUMERO_INVOICE>>"})});
}

// One word-processor model with its single query. setModels uses id for the model row, its query
// row and its row in the order's documents alike, so an id may occur once per list.
struct Model {
    int id;
    const char* description;
    const char* type;
    int folder;
    std::string fileName;
    std::string content;
    std::string sql;
};

// Order 10: invoices 101 ("12/24") and 102 ("13/24"), models 11 (folder
// 2), 12 and 13 (folder 1) in folders of the user QUELM's groups, and 14
// in a folder of a group that has only another user. Order 11 has no
// invoice; order 12 has an invoice and no model.
class InvoiceDocumentsTest : public ::testing::Test {
protected:
    // The alias is attached inside the initializer of a function-local static, so it happens once
    // per process, at the first test that asks for the database, and later calls return the same
    // reference.
    static HostDatabase& host() {
        static HostDatabase& database = [] () -> HostDatabase& {
            HostDatabase& d = HostDatabase::instance();
            d.attachDataBaseAlias();
            return d;
        }();
        return database;
    }

    // Rebuilds all the rows for each test, so no test depends on what another left. The first
    // transaction has to be committed before setModels, which starts one of its own on the same
    // session. The order list is filled before any form is made, because the form reads its
    // current order from there.
    void SetUp() override {
        sql::Session& s = host().hostSession();
        s.startTransaction();
        // Children before their parents.
        for (const char* table : {"QUELM_VEN.LOG_IMPRESSAO_DOC_INVOICE", "QUELM_VEN.CONTAINER", "QUELM_VEN.INVOICE",
                                  "QUELM_VEN.ORDEM_VENDA_DOCUMENTO", "QUELM.MODELO_DOCUMENTO_QUERY",
                                  "QUELM.MODELO_DOCUMENTO_PARAMETRO", "QUELM.MODELO_DOCUMENTO",
                                  "QUELM.GRUPO_DOCUMENTO_PASTA", "QUELM.GRUPO_DOCUMENTO_USUARIO"})
            s.execute(std::string("DELETE FROM ") + table);
        // The orders the invoices and documents belong to.
        writeParents(s, {company(1), exportOrder(kOrder, 1), exportOrder(11, 1), exportOrder(kOrderWithoutModels, 1)});
        // The note holds "<" and "&", which have a meaning in the XML inside a DOCX. Filling the
        // placeholder must escape them, or the document produced could not be read again.
        insertRow(s, "QUELM_VEN.INVOICE",
                  {{"ID_INVOICE", kFirstInvoice}, {"NUMERO_INVOICE", "12/24"}, {"ID_ORDEM_VENDA", kOrder},
                   {"NOME_NAVIO", "MAR DO NORTE"}, {"OBSERVACAO", "peso < 28 t & lacre"}});
        // No OBSERVACAO here: the column is null, and the note paragraph is expected to end up as
        // "Obs: " with nothing after it.
        insertRow(s, "QUELM_VEN.INVOICE",
                  {{"ID_INVOICE", kSecondInvoice}, {"NUMERO_INVOICE", "13/24"}, {"ID_ORDEM_VENDA", kOrder},
                   {"NOME_NAVIO", "ATLANTICA"}});
        // Gives the order without models an invoice, so that its disabled buttons come from the
        // missing documents alone. It also makes three the total of rows in INVOICE.
        insertRow(s, "QUELM_VEN.INVOICE",
                  {{"ID_INVOICE", 103}, {"NUMERO_INVOICE", "14/24"}, {"ID_ORDEM_VENDA", kOrderWithoutModels}});
        // The two containers of the first invoice are inserted against the order of their numbers,
        // so a report that ignored the query's ORDER BY would show it.
        const struct { int id, invoice; const char* number; } containers[] = {
            {1, kFirstInvoice, "AAAU 100002-2"}, {2, kFirstInvoice, "AAAU 100001-1"}, {3, kSecondInvoice, "BBBU 200001-3"}};
        for (const auto& c : containers)
            insertRow(s, "QUELM_VEN.CONTAINER",
                      {{"ID_CONTAINER", c.id}, {"ID_INVOICE", c.invoice}, {"NUMERO_CONTAINER", c.number}});
        // EMBARQUE has the lower id but comes after BANCO in the alphabet. The lists expect
        // EMBARQUE first, so sorting folders by name would fail the tests.
        const struct { int folder, group; const char* name; } folders[] = {
            {1, 1, "EMBARQUE"}, {2, 2, "BANCO"}, {3, 3, "DIRETORIA"}};
        for (const auto& f : folders)
            insertRow(s, "QUELM.GRUPO_DOCUMENTO_PASTA",
                      {{"ID_GRUPO_DOCUMENTO_PASTA", f.folder}, {"ID_GRUPO_DOCUMENTO", f.group}, {"DESCRICAO", f.name}});
        // QUELM belongs to groups 1 and 2, VENDAS to 2 and 3. Group 2 has both, so a document list
        // that joined the members without filtering by user would show CARTA AO BANCO twice; group
        // 3 hides PARECER from QUELM.
        const std::pair<int, const char*> members[] = {{1, "QUELM"}, {2, "QUELM"}, {2, "VENDAS"}, {3, "VENDAS"}};
        for (const auto& [group, user] : members)
            insertRow(s, "QUELM.GRUPO_DOCUMENTO_USUARIO", {{"ID_GRUPO_DOCUMENTO", group}, {"USUARIO", user}});
        s.commit();
        // Listed with folder 2 first, so the order expected in the document list can't come from
        // the order of insertion or from the model ids.
        setModels({{11, "CARTA AO BANCO", "D", 2, "banco.docx", InvoiceModel("BANCO"), kInvoiceSql},
                   {12, "DECLARACAO", "D", 1, "declaracao.docx", InvoiceModel("DECLARACAO"), kInvoiceSql},
                   {13, "ROMANEIO", "D", 1, "romaneio.docx", InvoiceModel("ROMANEIO"), kInvoiceSql},
                   {14, "PARECER", "D", 3, "parecer.docx", InvoiceModel("PARECER"), kInvoiceSql}});

        // The field has to exist before the dataset is opened, and the dataset has to be open
        // before chooseOrder appends its row.
        orders_.addField("ID_ORDEM_VENDA", db::FieldType::Integer);
        orders_.open();
        chooseOrder(kOrder);
        // Puts the registry in a file of the scratch folder. A program chosen in one test is
        // therefore not found by the next, and the test that checks the stored choice reads this
        // same file.
        registry_.emplace("QUELM_REGISTRY", (folder_ / "registry.ini").string());
        useWordProcessor(QUELM_RECORD_ARGUMENTS);
    }

    // The form goes first, while the settings it was made with still apply. Then both environment
    // variables are released, and only after that is the configuration reloaded; reloading earlier
    // would read this test's module.ini once more and keep its values for the following tests.
    void TearDown() override {
        form_.reset();
        config_.reset();
        configFile_.reset();
        settings::reloadModuleConfig();
    }

    // Replaces the models (and their queries), all chosen for order 10.
    void setModels(const std::vector<Model>& models) {
        // Runs in its own transaction, so the caller must not have one open. An empty list is
        // allowed and leaves order 10 without documents, which the template tests use before
        // addTemplate. Templates added earlier are deleted too, as they live in the same tables.
        sql::Session& s = host().hostSession();
        s.startTransaction();
        for (const char* table : {"QUELM_VEN.ORDEM_VENDA_DOCUMENTO", "QUELM.MODELO_DOCUMENTO_QUERY",
                                  "QUELM.MODELO_DOCUMENTO_PARAMETRO", "QUELM.MODELO_DOCUMENTO"})
            s.execute(std::string("DELETE FROM ") + table);
        for (const Model& m : models) {
            insertRow(s, "QUELM.MODELO_DOCUMENTO",
                      {{"ID_MODELO_DOCUMENTO", m.id}, {"DESCRICAO", m.description}, {"TIPO", m.type},
                       {"ID_GRUPO_DOCUMENTO_PASTA", m.folder}, {"NOME_ARQUIVO", m.fileName},
                       {"MODELO", Variant::ansiString(m.content)}});
            // PESQUISA 0 marks the query as one that supplies data, unlike the search query
            // addTemplate writes with 1.
            insertRow(s, "QUELM.MODELO_DOCUMENTO_QUERY",
                      {{"ID_MODELO_DOCUMENTO_QUERY", m.id}, {"ID_MODELO_DOCUMENTO", m.id}, {"NOME", "Q"},
                       {"COMANDO_SQL", m.sql}, {"PESQUISA", 0}});
            insertRow(s, "QUELM_VEN.ORDEM_VENDA_DOCUMENTO",
                      {{"ID_ORDEM_VENDA_DOCUMENTO", m.id}, {"ID_ORDEM_VENDA", kOrder}, {"ID_MODELO_DOCUMENTO", m.id}});
        }
        s.commit();
    }

    // A report template model with its queries (name, text, master's id)
    // and parameter rows (name, type, internal, default).
    struct TemplateQuery {
        int id;
        const char* name;
        std::string sql;
        // The id of another TemplateQuery of the same template. That one may stand later in the
        // list, since the link is by id and not by position.
        int master;  // 0: none
    };
    struct TemplateParameter {
        const char* name;
        const char* type;
        int internal;
        // A null pointer stores a null default, which is not the same as an empty text.
        const char* byDefault;
    };
    // Adds to the models already there instead of replacing them. The id must therefore differ
    // from those given to setModels, because it also numbers the row in the order's documents. The
    // type "R" makes it a report template, and no file name is stored, so what is mailed is called
    // relatorio.pdf.
    void addTemplate(int id, const char* description, int folder, const std::string& text,
                     const std::vector<TemplateQuery>& queries, const std::vector<TemplateParameter>& parameters = {}) {
        sql::Session& s = host().hostSession();
        s.startTransaction();
        insertRow(s, "QUELM.MODELO_DOCUMENTO",
                  {{"ID_MODELO_DOCUMENTO", id}, {"DESCRICAO", description}, {"TIPO", "R"},
                   {"ID_GRUPO_DOCUMENTO_PASTA", folder}, {"MODELO", Variant::ansiString(text)}});
        // A master of 0 is written as null. Storing the 0 itself would point at a query that
        // doesn't exist.
        for (const TemplateQuery& q : queries)
            insertRow(s, "QUELM.MODELO_DOCUMENTO_QUERY",
                      {{"ID_MODELO_DOCUMENTO_QUERY", q.id}, {"ID_MODELO_DOCUMENTO", id}, {"NOME", q.name},
                       {"COMANDO_SQL", q.sql}, {"PESQUISA", 0},
                       {"ID_QUERY_MASTER", q.master ? Variant(q.master) : Variant::null()}});
        // A search query of the model feeds no template.
        insertRow(s, "QUELM.MODELO_DOCUMENTO_QUERY",
                  {{"ID_MODELO_DOCUMENTO_QUERY", id * 10 + 9}, {"ID_MODELO_DOCUMENTO", id}, {"NOME", "PESQUISA"},
                   {"COMANDO_SQL", "SELECT * FROM TABELA_QUE_NAO_EXISTE"}, {"PESQUISA", 1}});
        for (const TemplateParameter& p : parameters)
            insertRow(s, "QUELM.MODELO_DOCUMENTO_PARAMETRO",
                      {{"ID_MODELO_DOCUMENTO", id}, {"NOME", p.name}, {"TIPO", p.type}, {"PARAMETRO_INTERNO", p.internal},
                       {"VALOR_DEFAULT", p.byDefault ? Variant(p.byDefault) : Variant::null()}});
        insertRow(s, "QUELM_VEN.ORDEM_VENDA_DOCUMENTO",
                  {{"ID_ORDEM_VENDA_DOCUMENTO", id}, {"ID_ORDEM_VENDA", kOrder}, {"ID_MODELO_DOCUMENTO", id}});
        s.commit();
    }

    // The packing list of an invoice: its header once (the master query),
    // one line per container (the detail query, which also takes the
    // master's NUMERO_INVOICE).
    void addPackingList(int id = 20, int folder = 2) {
        // The query ids follow from the model's: with id 20 the master is 21, and the detail is 22
        // with 21 in ID_QUERY_MASTER. The search query gets 20 * 10 + 9 = 209 and stays clear of
        // both.
        addTemplate(id, "ROMANEIO", folder, kPackingListTemplate,
                    {{id + 1, "CABECALHO", kHeaderSql, 0}, {id + 2, "CONTAINERS", kContainersSql, id + 1}});
    }

    // The id comes from the table's sequence, so rows keep the order of the calls, and logRows,
    // which sorts by id, lists them before those the form writes later. The form is "E" for e-mail
    // or "I" for printed.
    void logPrinted(int invoice, const char* user, const char* form, TDateTime when) {
        insertRow(host().hostSession(), "QUELM_VEN.LOG_IMPRESSAO_DOC_INVOICE",
                  {{"ID_LOG_IMPRESSAO_DOC_INVOICE", host::demo::nextValue(host().hostSession(),
                                                                         "QUELM_VEN.SQ_LOG_IMPRESSAO_DOC_INVOICE")},
                   {"ID_INVOICE", invoice}, {"USUARIO", user}, {"DATA_IMPRESSAO", Variant::date(when)},
                   {"FORMA_ENVIO", form}});
    }

    // The order list's current order.
    void chooseOrder(int order) {
        // Emptied first, so the list holds exactly one row and that row is the current one;
        // appending alone would pile up the orders of earlier calls.
        orders_.emptyDataset();
        orders_.append();
        orders_.fieldByName("ID_ORDEM_VENDA").setAsInteger(order);
        orders_.post();
    }

    // The configured word processor (none: not configured).
    void useWordProcessor(const std::optional<std::string>& program) {
        config_.reset();
        settings::ModuleConfig config;
        config.setRolePassword(kTestRolePassword);
        config.setOfflineAccountPassword(kTestOfflinePassword);
        if (program) config.setOfficeProgram(*program);
        config.save(folder_ / "module.ini");
        config_.emplace("QUELM_CONFIG", (folder_ / "module.ini").string());
        configFile_.emplace("QUELM_RECORD_FILE", record().string());
        settings::reloadModuleConfig();
    }

    // The order is chosen before the form is made. A second call replaces form_ and destroys the
    // former form, so a reference from an earlier call must not be used afterwards. Rows and
    // models have to be in the database before the call for the form to list them.
    TF_OrdemVendaExportacaoDocumentos& show(int order = kOrder) {
        chooseOrder(order);
        form_ = ui::makeForm<TF_OrdemVendaExportacaoDocumentos>();
        form_->show();
        return *form_;
    }

    // A list's rows: the named columns of each, joined by " | ".
    static std::vector<std::string> rowsOf(db::Dataset& list, const std::vector<std::string>& columns) {
        std::vector<std::string> rows;
        // Moves the list's own cursor and leaves it at the end. For Q_Invoices this has an effect:
        // the document list follows to the last invoice, so a test that needs the first one's
        // documents reads them beforehand.
        for (list.first(); !list.eof(); list.next()) {
            std::string row;
            // The separator depends on what is already in the row, not on the column's position.
            // Empty values in the middle keep theirs, as in "EMBARQUE | DECLARACAO |  |  |  | 1",
            // but an empty first column would lose it, so the first column named should have a
            // value.
            for (const std::string& c : columns) row += (row.empty() ? "" : " | ") + list.fieldByName(c).asString();
            rows.push_back(row);
        }
        return rows;
    }

    // Ticks the row of the list that holds value in column.
    static void tick(db::Dataset& list, const char* column, const Variant& value, int ticked = 1) {
        // Moves the cursor to the row and leaves it there: after ticking an invoice, Q_Documentos
        // holds that invoice's documents. If the row isn't found, the assertion leaves only this
        // helper; the test goes on and is marked as failed.
        ASSERT_TRUE(list.locate(column, value));
        list.edit();
        list.fieldByName("ENVIAR").setAsInteger(ticked);
        list.post();
    }

    // The log rows: invoice, user and form, in the order written.
    std::vector<std::string> logRows() {
        std::vector<std::string> texts;
        // A row without a print date gets " no date" added. Expected texts such as "101 QUELM I"
        // therefore also check that the form stored a date, without depending on the clock.
        for (const auto& row : rows(host().hostSession(),
                                    "SELECT ID_INVOICE, USUARIO, FORMA_ENVIO, DATA_IMPRESSAO "
                                    "FROM QUELM_VEN.LOG_IMPRESSAO_DOC_INVOICE ORDER BY ID_LOG_IMPRESSAO_DOC_INVOICE"))
            texts.push_back(row[0] + " " + row[1] + " " + row[2] + (row[3] == "<null>" ? " no date" : ""));
        return texts;
    }

    // What the word processor stand-in recorded: one "open FILE" line per
    // run, each followed by "closed".
    std::vector<std::string> recorded() {
        std::vector<std::string> lines;
        std::ifstream in(record());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    fs::path record() const { return folder_ / "record.txt"; }
    // The copy the stand-in kept of the file of its run (1-based).
    std::string runFile(int run) const { return record().string() + "-" + std::to_string(run); }

    // Destroyed last: the documents the form wrote go after it.
    ScopedUserTempFiles userTempFiles_;
    // Members are destroyed from the last to the first: the environment variables, the form, the
    // order list, the scripted services, this folder, then the temporary files. Moving a
    // declaration changes that order, and the form must go before the list and the services it was
    // made with.
    ScratchFolder folder_;
    ui::ScriptedServices services_;
    // The order list as the form finds it: its MainTable's current order.
    ui::FormPtr<ui::Form> list_ = ui::makeForm<ui::Form>("F_OrdemVendaExportacao");
    // A reference to a dataset that list_ made, so it has to be declared after list_ and is valid
    // only as long as list_ is.
    db::MemoryDataset& orders_ = list_->make<db::MemoryDataset>("MainTable");
    ui::FormPtr<TF_OrdemVendaExportacaoDocumentos> form_;
    std::optional<ScopedEnv> config_, configFile_, registry_;
};


// Each document is combined with each pair of user and form in the invoice's log: three visible
// documents times two pairs give six rows, the latest sending first. An invoice without log has
// one row per document, with the log columns empty.
TEST_F(InvoiceDocumentsTest, TheListsFollowTheLogAndTheUsersDocumentGroups) {
    // The first invoice was sent by two users: one row per user and form.
    logPrinted(kFirstInvoice, "VENDAS", "E", EncodeDate(2026, 3, 2) + EncodeTime(9, 0, 0, 0));
    logPrinted(kFirstInvoice, "QUELM", "I", EncodeDate(2026, 3, 4) + EncodeTime(15, 30, 0, 0));
    // The later of QUELM's two printings. The list keeps 05/03/2026 08:15 for that user and form,
    // and the one of 04/03 at 15:30 doesn't appear, although its time of day is later.
    logPrinted(kFirstInvoice, "QUELM", "I", EncodeDate(2026, 3, 5) + EncodeTime(8, 15, 0, 0));
    auto& form = show();
    EXPECT_EQ(form.caption(), "Enviar Documentos");
    EXPECT_EQ(form.tempFolder(), SessionTempFolder());
    EXPECT_EQ(form.ComboBox1.items(), (std::vector<std::string>{"Impressora", "E-mail"}));
    EXPECT_EQ(form.ComboBox1.text(), "Impressora");
    EXPECT_TRUE(form.B_Enviar.enabled());
    EXPECT_TRUE(form.B_SelecionaTodos.enabled());
    EXPECT_EQ(form.lastClickedView(), "");
    // Folder by folder; the folder of a group without the user is not listed.
    const std::vector<std::string> columns = {"PASTA", "DESCRICAO", "ENVIO", "USUARIO", "DESCRICAO_FORMA_ENVIO",
                                              "ENVIAR"};
    EXPECT_EQ(rowsOf(form.Q_Documentos, columns),
              (std::vector<std::string>{"EMBARQUE | DECLARACAO | 05/03/2026 08:15:00 | QUELM | Impresso | 0",
                                        "EMBARQUE | DECLARACAO | 02/03/2026 09:00:00 | VENDAS | E-mail | 0",
                                        "EMBARQUE | ROMANEIO | 05/03/2026 08:15:00 | QUELM | Impresso | 0",
                                        "EMBARQUE | ROMANEIO | 02/03/2026 09:00:00 | VENDAS | E-mail | 0",
                                        "BANCO | CARTA AO BANCO | 05/03/2026 08:15:00 | QUELM | Impresso | 0",
                                        "BANCO | CARTA AO BANCO | 02/03/2026 09:00:00 | VENDAS | E-mail | 0"}));
    // The folder column is hidden while the view has two groupings, so the folder is not repeated
    // on every row.
    EXPECT_FALSE(form.cxGrid2DBTableView1PASTA.visible());
    ASSERT_EQ(form.cxGrid2DBTableView1.groups().size(), 2u);
    // The model of the current document is at hand.
    form.Q_Documentos.last();
    EXPECT_EQ(form.Q_ModeloDocumento.fieldByName("NOME_ARQUIVO").asString(), "banco.docx");
    // The default tick depends on the log: 12/24 was already sent and starts at 0, while 13/24 was
    // not and starts at 1. The same holds for the documents of each.
    EXPECT_EQ(rowsOf(form.Q_Invoices, {"NUMERO_INVOICE", "ENVIAR"}), (std::vector<std::string>{"12/24 | 0", "13/24 | 1"}));

    // Another invoice (where reading the list left it): its documents,
    // ticked, without log.
    ASSERT_EQ(form.Q_Invoices.fieldByName("ID_INVOICE").asInteger(), kSecondInvoice);
    EXPECT_EQ(rowsOf(form.Q_Documentos, columns),
              (std::vector<std::string>{"EMBARQUE | DECLARACAO |  |  |  | 1", "EMBARQUE | ROMANEIO |  |  |  | 1",
                                        "BANCO | CARTA AO BANCO |  |  |  | 1"}));
}

// Order 11 fails for want of invoices, order 12 for want of documents. Choosing another way of
// sending must not enable the button again.
TEST_F(InvoiceDocumentsTest, WithoutInvoicesOrWithoutModelsNothingCanBeSent) {
    for (int order : {kOrderWithoutInvoices, kOrderWithoutModels}) {
        SCOPED_TRACE(order);
        auto& form = show(order);
        EXPECT_FALSE(form.B_Enviar.enabled());
        EXPECT_FALSE(form.B_SelecionaTodos.enabled());
        form.ComboBox1.userClick("E-mail");
        EXPECT_FALSE(form.B_Enviar.enabled());
    }
    // A user outside every group of the order's models sees none of them.
    host().execute("DELETE FROM QUELM.GRUPO_DOCUMENTO_USUARIO WHERE USUARIO = 'QUELM'");
    // The models are still chosen for order 10; only the memberships are gone. A new form is
    // needed because the lists are read when it is shown.
    auto& form = show();
    EXPECT_TRUE(form.Q_Documentos.isEmpty());
    EXPECT_FALSE(form.B_Enviar.enabled());
}

// Both invoices are logged first, so every tick starts at 0 and a 1 can only come from the button.
TEST_F(InvoiceDocumentsTest, SelectAllTicksTheListLastClickedAndWritesNothing) {
    logPrinted(kFirstInvoice, "QUELM", "I", EncodeDate(2026, 3, 4));
    logPrinted(kSecondInvoice, "QUELM", "I", EncodeDate(2026, 3, 4));
    auto& form = show();
    // No list clicked yet: the documents.
    form.B_SelecionaTodos.click();
    EXPECT_EQ(rowsOf(form.Q_Documentos, {"ENVIAR"}), (std::vector<std::string>{"1", "1", "1"}));
    // A click in the invoices: they are ticked, and the documents keep their
    // ticks while the invoices move.
    form.cxGrid1DBTableView1.onCellClick(&form.cxGrid1DBTableView1, form.cxGrid1DBTableView1ENVIAR);
    EXPECT_EQ(form.lastClickedView(), "cxGrid1DBTableView1");
    form.B_SelecionaTodos.click();
    // Ticking all the invoices walks through the list and has to return to the row where it stood.
    // The documents must not be reloaded on the way, or their ticks would fall back to the default
    // of 0.
    EXPECT_EQ(form.Q_Invoices.recNo(), 1);
    EXPECT_EQ(rowsOf(form.Q_Documentos, {"ENVIAR"}), (std::vector<std::string>{"1", "1", "1"}));
    // (Reading the invoices moves them: the documents follow from here on.)
    EXPECT_EQ(rowsOf(form.Q_Invoices, {"ENVIAR"}), (std::vector<std::string>{"1", "1"}));
    form.cxGrid2DBTableView1.onCellClick(&form.cxGrid2DBTableView1, form.cxGrid2DBTableView1ENVIAR);
    EXPECT_EQ(form.lastClickedView(), "cxGrid2DBTableView1");
    // The ticks stay in the lists.
    form.Q_Invoices.applyUpdates();
    // Applying the updates would send pending edits to the database. The log still has its two
    // rows and INVOICE its three, so ticking added and removed nothing.
    form.Q_Documentos.applyUpdates();
    EXPECT_EQ(logRows().size(), 2u);
    EXPECT_EQ(host().scalar("SELECT COUNT(*) FROM QUELM_VEN.INVOICE").toInt64(), 3);
}

// The first invoice is logged and so starts unticked; the second keeps its default ticks. Both
// ways of being ticked are thus covered by one sending.
TEST_F(InvoiceDocumentsTest, PrintingTwoInvoicesTimesThreeDocumentsInOrder) {
    logPrinted(kFirstInvoice, "VENDAS", "E", EncodeDate(2026, 3, 2));
    auto& form = show();
    // The logged invoice and its documents ticked by hand.
    tick(form.Q_Invoices, "ID_INVOICE", Variant(kFirstInvoice));
    // Works on the first invoice's documents, because the tick above left the invoice list on it.
    for (int model : {11, 12, 13}) tick(form.Q_Documentos, "ID_MODELO_DOCUMENTO", Variant(model));
    form.B_Enviar.click();

    // Invoice order, and folder order within an invoice; each run waited for,
    // with the filled file as its one argument.
    const std::string temp = form.tempFolder();
    // Two invoices times three documents make six runs and twelve lines. A "closed" before the
    // next "open" shows that the runs did not overlap. The folder is joined to the file name
    // without a separator, so tempFolder() has to end with one.
    std::vector<std::string> expected;
    for (int invoice = 0; invoice < 2; ++invoice)
        for (const char* file : {"declaracao.docx", "romaneio.docx", "banco.docx"}) {
            expected.push_back("open " + temp + file);
            expected.push_back("closed");
        }
    EXPECT_EQ(recorded(), expected);
    // Runs count from 1 across both invoices: 1 to 3 belong to 12/24 and 4 to 6 to 13/24, with
    // ROMANEIO as runs 2 and 5.
    const struct { int run; const char* title; const char* number; const char* ship; } runs[] = {
        {1, "DECLARACAO", "12/24", "MAR DO NORTE"}, {3, "BANCO", "12/24", "MAR DO NORTE"},
        {4, "DECLARACAO", "13/24", "ATLANTICA"}, {6, "BANCO", "13/24", "ATLANTICA"}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.run);
        // Reads the copy kept for the run and not the file in the temporary folder. Both invoices
        // produce the same file names there, so after the sending only the second invoice's
        // contents would be found.
        const auto body = docxParagraphs(runFile(r.run));
        // Stops the test here if paragraphs are missing, since the next lines index the vector
        // without a check.
        ASSERT_EQ(body.size(), 4u);
        EXPECT_EQ(body[0], r.title);
        EXPECT_EQ(body[1], std::string("Invoice ") + r.number);
        EXPECT_EQ(body[2], std::string("Navio ") + r.ship);
        EXPECT_EQ(docxParagraphs(runFile(r.run), "word/header1.xml"),
                  std::vector<std::string>{std::string("Ref. ") + r.number});
    }
    // A value with markup characters leaves a document that opens again.
    EXPECT_EQ(docxParagraphs(runFile(1))[3], "Obs: peso < 28 t & lacre");
    EXPECT_EQ(docxParagraphs(runFile(4))[3], "Obs: ");

    // One log row per document, by the database user; the lists follow.
    EXPECT_EQ(logRows(), (std::vector<std::string>{"101 VENDAS E", "101 QUELM I", "101 QUELM I", "101 QUELM I",
                                                   "102 QUELM I", "102 QUELM I", "102 QUELM I"}));
    EXPECT_FALSE(form.sending());
    // Sending by printer wrote log rows for both invoices, so the reloaded list unticks them by
    // its default rule, and a second click would not print them again.
    EXPECT_EQ(rowsOf(form.Q_Invoices, {"ENVIAR"}), (std::vector<std::string>{"0", "0"}));
}

TEST_F(InvoiceDocumentsTest, SendingByEmailOpensOneDialogPerDocumentAndLogsNothing) {
    auto& form = show();
    form.ComboBox1.userClick("E-mail");
    std::vector<std::string> attached;
    // One script for each of the 2 * 3 documents, used up in the order of the dialogs. Fewer
    // dialogs leave scripts pending, which is checked after the click.
    for (int i = 0; i < 6; ++i)
        services_.modal.expect("F_OrdemVendaExportacaoDocumentosEmail", [&](ui::Form& shown) {
            auto& dialog = static_cast<TF_OrdemVendaExportacaoDocumentosEmail&>(shown);
            EXPECT_EQ(dialog.owner(), &form);
            // The file just produced, filled for its invoice.
            attached.push_back(fs::path(dialog.arquivo).filename().string() + " " +
                               docxParagraphs(dialog.arquivo).at(1));
            // The attachment is read before this click because the second invoice's documents take
            // the same file names.
            dialog.SpeedButton1.click();
        });
    form.B_Enviar.click();
    EXPECT_EQ(services_.modal.pendingScripts(), 0);
    EXPECT_EQ(attached, (std::vector<std::string>{"declaracao.docx Invoice 12/24", "romaneio.docx Invoice 12/24",
                                                  "banco.docx Invoice 12/24", "declaracao.docx Invoice 13/24",
                                                  "romaneio.docx Invoice 13/24", "banco.docx Invoice 13/24"}));
    EXPECT_TRUE(recorded().empty());
    EXPECT_TRUE(logRows().empty());
    // Mailing writes no log row, so both invoices keep the tick they had.
    EXPECT_EQ(rowsOf(form.Q_Invoices, {"ENVIAR"}), (std::vector<std::string>{"1", "1"}));
}

// Each case sends one document for invoice 101 and compares either the file's body or the text of
// the exception. An empty error means the sending has to succeed; body is then the complete list
// of paragraphs.
TEST_F(InvoiceDocumentsTest, WhatAModelsFileAndQueryGive) {
    // A stored name that climbs two folders. Only its last part, fora.docx, may be used, joined to
    // the form's own folder.
    const std::string unsafeName = "../../fora.docx";
    const struct {
        const char* what;
        Model model;
        std::vector<std::string> body;  // the filled body; empty: the sending fails
        std::string file;               // the file produced, in the private folder
        std::string error;              // the failure's text
    } cases[] = {
        {"no row empties every placeholder",
         {12, "DECLARACAO", "D", 1, "vazio.docx", InvoiceModel("VAZIO"), kNoRowSql},
         {"VAZIO", "Invoice ", "Navio ", "Obs: "}, "vazio.docx", ""},
        {"only the base name of the stored file",
         {12, "DECLARACAO", "D", 1, unsafeName, InvoiceModel("FORA"), kInvoiceSql},
         {"FORA", "Invoice 12/24", "Navio MAR DO NORTE", "Obs: peso < 28 t & lacre"}, "fora.docx", ""},
        {"a placeholder the model lacks is passed over",
         {12, "DECLARACAO", "D", 1, "curto.docx", makeDocx({docxParagraph({"Navio <<NOME_NAVIO>>"})}), kInvoiceSql},
         {"Navio MAR DO NORTE"}, "curto.docx", ""},
        {"a file that is no DOCX",
         {12, "DECLARACAO", "D", 1, "texto.docx", "Prezados, <<NUMERO_INVOICE>>", kInvoiceSql}, {}, "texto.docx",
         "não é um documento DOCX"},
        {"a query without id_invoice",
         {12, "DECLARACAO", "D", 1, "sem.docx", InvoiceModel("SEM"), "SELECT NUMERO_INVOICE FROM QUELM_VEN.INVOICE"},
         {}, "sem.docx", "Parameter 'id_invoice' not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setModels({c.model});
        auto& form = show();
        form.Q_Invoices.last();
        // Leaves invoice 101 as the only one ticked, so each case makes exactly one document.
        // Unticking moves the list to 102, hence the return to the first row afterwards.
        tick(form.Q_Invoices, "ID_INVOICE", Variant(kSecondInvoice), 0);
        form.Q_Invoices.first();
        const std::string expectedFile = form.tempFolder() + c.file;
        // Removes what an earlier run may have left, so the file compared below was made by this
        // click. Removing a file that doesn't exist is no error.
        fs::remove(expectedFile);
        if (c.error.empty()) {
            form.B_Enviar.click();
            EXPECT_EQ(form.lastDocumentFile(), expectedFile);
            EXPECT_EQ(docxParagraphs(expectedFile), c.body);
        } else {
            try {
                form.B_Enviar.click();
                ADD_FAILURE() << "sent";
            } catch (const Exception& e) {
                EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
                // Only the failure to read the DOCX has to name the full path; the parameter error
                // comes from the query, before a file is at stake in the message.
                if (c.file == "texto.docx") {
                    EXPECT_NE(std::string(e.what()).find(expectedFile), std::string::npos);
                }
            }
            // The sending state has to be cleared on the way out of an exception too, or the lists
            // would stay as they were during the sending.
            EXPECT_FALSE(form.sending());
        }
        // Without this, a successful case would leave invoice 101 logged and so unticked in the
        // next case's form, and the click would have nothing to send.
        host().execute("DELETE FROM QUELM_VEN.LOG_IMPRESSAO_DOC_INVOICE");
        fs::remove(record());
    }
    // Nothing was written outside the private folder.
    EXPECT_FALSE(fs::exists(fs::path(SessionTempFolder()) / unsafeName));
}

// Three attempts with the same form. The first two end in EAbort and write no log, so both
// invoices stay ticked and the third attempt still sends them.
TEST_F(InvoiceDocumentsTest, WithoutAConfiguredWordProcessorTheUserChoosesOneOnce) {
    useWordProcessor(std::nullopt);
    setModels({{12, "DECLARACAO", "D", 1, "declaracao.docx", InvoiceModel("DECLARACAO"), kInvoiceSql}});
    auto& form = show();
    // Queues the answer to the next file dialog; an empty program means Cancel. The script runs
    // later, inside the click, when the parameter no longer exists, so program is captured by
    // copy.
    auto answer = [&](const std::string& program) {
        services_.modal.expect("OpenDialog", [&, program](ui::Form& dialog) {
            EXPECT_EQ(dialog.caption(), "Localize o programa Word para abrir o arquivo");
            if (program.empty()) return dialog.find<ui::Button>("btnCancelar").click();
            dialog.find<ui::Edit>("edtNomeArquivo").setText(program);
            dialog.find<ui::Button>("btnAbrir").click();
        });
    };
    // Cancelled: the sending stops silently, the document is not logged.
    answer("");
    EXPECT_THROW(form.B_Enviar.click(), EAbort);
    EXPECT_TRUE(logRows().empty());
    EXPECT_TRUE(recorded().empty());
    // A file that is no program is refused.
    const std::string text = (folder_ / "notas.txt").string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the dialog is given its name.
    std::ofstream(text) << "texto";
    answer(text);
    services_.messages.answer(ui::MessageButton::Ok);
    EXPECT_THROW(form.B_Enviar.click(), EAbort);
    ASSERT_EQ(services_.messages.shown().size(), 1u);
    EXPECT_EQ(services_.messages.shown()[0].text,
              "O arquivo \"" + text + "\" não é um programa que possa ser executado.");
    EXPECT_TRUE(logRows().empty());
    // Chosen once for both invoices, and kept for the next time.
    answer(QUELM_RECORD_ARGUMENTS);
    // Two invoices with one document each make two runs, but only one answer is queued: the second
    // run has to use the program just chosen.
    form.B_Enviar.click();
    tick(form.Q_Invoices, "ID_INVOICE", Variant(kFirstInvoice));
    // No list was clicked, so this ticks the documents of invoice 101, which its new log row had
    // unticked. The sending that follows is the third run and opens no dialog.
    form.B_SelecionaTodos.click();
    form.B_Enviar.click();
    EXPECT_EQ(services_.modal.pendingScripts(), 0);
    const std::string opened = "open " + form.tempFolder() + "declaracao.docx";
    EXPECT_EQ(recorded(), (std::vector<std::string>{opened, "closed", opened, "closed", opened, "closed"}));
    EXPECT_EQ(logRows(), (std::vector<std::string>{"101 QUELM I", "102 QUELM I", "101 QUELM I"}));
    settings::Registry registry;
    ASSERT_TRUE(registry.openKey(kWordProcessorKey, false));
    EXPECT_EQ(registry.readString("WinWord"), QUELM_RECORD_ARGUMENTS);
}

// The documents go in folder order, DECLARACAO, ROMANEIO, CARTA AO BANCO, and the second can't be
// read. Of the six due, only the first is printed and logged: neither the third document nor the
// second invoice is tried.
TEST_F(InvoiceDocumentsTest, AFailureEndsTheSendingAndKeepsWhatWasLoggedBefore) {
    setModels({{12, "DECLARACAO", "D", 1, "declaracao.docx", InvoiceModel("DECLARACAO"), kInvoiceSql},
               {13, "ROMANEIO", "D", 1, "romaneio.docx", "não é docx", kInvoiceSql},
               {11, "CARTA AO BANCO", "D", 2, "banco.docx", InvoiceModel("BANCO"), kInvoiceSql}});
    auto& form = show();
    try {
        form.B_Enviar.click();
        ADD_FAILURE() << "sent";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find("romaneio.docx"), std::string::npos) << e.what();
    }
    EXPECT_EQ(logRows(), std::vector<std::string>{"101 QUELM I"});
    EXPECT_EQ(recorded().size(), 2u);
    // The lists follow the log again, and scrolling reloads the documents.
    EXPECT_FALSE(form.sending());
    // The one logged document is enough to untick 12/24, while 13/24, never reached, keeps its
    // tick.
    EXPECT_EQ(rowsOf(form.Q_Invoices, {"ENVIAR"}), (std::vector<std::string>{"0", "1"}));
    form.Q_Invoices.last();
    EXPECT_EQ(rowsOf(form.Q_Documentos, {"ENVIAR"}), (std::vector<std::string>{"1", "1", "1"}));
}

// Both PDFs are called relatorio.pdf and the second replaces the first, so the page text is taken
// while each dialog is open and compared after the sending.
TEST_F(InvoiceDocumentsTest, ATemplateWithMasterAndDetailIsMailedAsAPdfPerInvoice) {
    setModels({});
    addPackingList();
    auto& form = show();
    form.ComboBox1.userClick("E-mail");
    std::vector<std::string> pages;
    for (int i = 0; i < 2; ++i)
        services_.modal.expect("F_OrdemVendaExportacaoDocumentosEmail", [&](ui::Form& shown) {
            auto& dialog = static_cast<TF_OrdemVendaExportacaoDocumentosEmail&>(shown);
            EXPECT_EQ(dialog.arquivo, form.tempFolder() + "relatorio.pdf");
            EXPECT_EQ(pdfPageCount(dialog.arquivo), 1);
            pages.push_back(pdfPageText(dialog.arquivo, 1));
            dialog.SpeedButton1.click();
        });
    form.B_Enviar.click();
    ASSERT_EQ(pages.size(), 2u);
    // Counts every occurrence by searching again one character after the last hit. The text
    // searched for must not be empty.
    auto count = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    // The header once, each container row, the master's number in the detail.
    EXPECT_EQ(count(pages[0], "ROMANEIO DE CONTAINERS"), 1) << pages[0];
    EXPECT_EQ(count(pages[0], "MAR DO NORTE"), 1) << pages[0];
    EXPECT_LT(pages[0].find("AAAU 100001-1"), pages[0].find("AAAU 100002-2")) << pages[0];
    // Invoice 101 has two containers, and each detail row repeats the master's number, so "de
    // 12/24" appears twice; a detail that ran without its master's value would not give it.
    EXPECT_EQ(count(pages[0], "de 12/24"), 2) << pages[0];
    EXPECT_EQ(pages[0].find("BBBU"), std::string::npos) << pages[0];
    // The other invoice's own data.
    EXPECT_EQ(count(pages[1], "ATLANTICA"), 1) << pages[1];
    EXPECT_EQ(count(pages[1], "BBBU 200001-3"), 1) << pages[1];
    EXPECT_EQ(count(pages[1], "de 13/24"), 1) << pages[1];
    EXPECT_EQ(pages[1].find("AAAU"), std::string::npos) << pages[1];
    EXPECT_TRUE(logRows().empty());
    // The model's id is still available after the sending, for the template produced last.
    EXPECT_EQ(form.currentReportId(), 20);
}

TEST_F(InvoiceDocumentsTest, TheTemplatesParametersAreTypedFromTheModel) {
    setModels({});
    // One query reads back every parameter; the detail's NUMERO_INVOICE
    // comes from its master.
    const std::string sql =
        "SELECT :P_TEXTO || '!' TEXTO, :P_NUMERO * 2 NUMERO, :P_DATA + 1 DATA, :P_VAZIO VAZIO, "
        ":ComboBox1 DESTINO FROM DUAL WHERE :id_invoice > 0";
    const std::string text = R"(report "P" { data = "PARAMETROS"
        band detail { height = 6; fieldText "T" { width = 50; height = 6; field = "TEXTO" } } })";
    // The detail CONTAINERS comes before its master CABECALHO on purpose of the check at the end.
    // "12,5" has a decimal comma and doubles to 25; "10/03/2026" is day first, and one day later
    // is the 11th. P_NENHUM matches no query parameter and has to be passed over without an error.
    addTemplate(20, "PARAMETROS", 2, text,
                {{21, "PARAMETROS", sql, 0}, {22, "CONTAINERS", kContainersSql, 23},
                 {23, "CABECALHO", kHeaderSql, 0}},
                {{"P_TEXTO", "Caracter", 0, "lacre"},
                 {"P_NUMERO", "Numérico", 0, "12,5"},
                 {"P_DATA", "Data", 0, "10/03/2026"},
                 {"P_VAZIO", "Numérico", 0, nullptr},
                 {"P_NENHUM", "Caracter", 0, "fits no query"},
                 {"ComboBox1", "Caracter", 0, "the control's text wins"},
                 {"NUMERO_INVOICE", "Caracter", 1, "not used"}});
    auto& form = show();
    form.ComboBox1.userClick("E-mail");
    services_.modal.expect("F_OrdemVendaExportacaoDocumentosEmail",
                           [](ui::Form& dialog) { dialog.find<ui::SpeedButton>("SpeedButton1").click(); });
    // One invoice and one template, so a single dialog is expected and the queries left on the
    // form are those of invoice 101.
    tick(form.Q_Invoices, "ID_INVOICE", Variant(kSecondInvoice), 0);
    form.Q_Invoices.first();
    form.B_Enviar.click();
    // The queries stay on the form after the sending, under "rbq_" and the query's name, so their
    // values can be read here. The cast gives null if the component is missing or of another type.
    auto* parameters = dynamic_cast<db::Query*>(form.findComponent("rbq_PARAMETROS"));
    auto* containers = dynamic_cast<db::Query*>(form.findComponent("rbq_CONTAINERS"));
    ASSERT_TRUE(parameters && containers);
    const struct {
        const char* column;
        std::string text;
    } cases[] = {
        {"TEXTO", "lacre!"}, {"NUMERO", "25"}, {"VAZIO", ""}, {"DESTINO", "E-mail"},
    };
    // DESTINO shows the precedence: the form has a control named ComboBox1, and its text "E-mail"
    // is used instead of the default stored for that parameter.
    for (const auto& c : cases) EXPECT_EQ(parameters->fieldByName(c.column).asString(), c.text) << c.column;
    // The date reached the query as a date: one day later is a day number.
    EXPECT_EQ(parameters->fieldByName("DATA").asFloat(), EncodeDate(2026, 3, 11));
    // Queries without master are opened first: the detail found its master.
    containers->first();
    EXPECT_EQ(containers->fieldByName("DA_INVOICE").asString(), "de 12/24");
}

// The packing list is in folder 1 and the summary in folder 2, so for each invoice the packing
// list is produced first. Two templates for two invoices make four mailings, and the summary of
// the second invoice is the last.
TEST_F(InvoiceDocumentsTest, TheSecondTemplateFindsNoComponentOfTheFirst) {
    setModels({});
    addPackingList(20, 1);
    addTemplate(30, "RESUMO", 2, kSummaryTemplate, {{31, "RESUMO", kHeaderSql, 0}});
    auto& form = show();
    form.ComboBox1.userClick("E-mail");
    for (int i = 0; i < 4; ++i)
        services_.modal.expect("F_OrdemVendaExportacaoDocumentosEmail",
                               [](ui::Form& dialog) { dialog.find<ui::SpeedButton>("SpeedButton1").click(); });
    // Counted before anything is produced. The packing list adds three components for each of its
    // two queries; if they or those of the first invoice were kept, the total at the end would
    // exceed this by more than three.
    const int before = form.componentCount();
    form.B_Enviar.click();
    EXPECT_EQ(services_.modal.pendingScripts(), 0);
    EXPECT_EQ(form.currentReportId(), 30);
    for (const char* name : {"rbq_CABECALHO", "rbds_CABECALHO", "rbpl_CABECALHO", "rbq_CONTAINERS",
                             "rbds_CONTAINERS", "rbpl_CONTAINERS"})
        EXPECT_EQ(form.findComponent(name), nullptr) << name;
    auto* pipeline = dynamic_cast<foundation::DatasetPipeline*>(form.findComponent("rbpl_RESUMO"));
    ASSERT_NE(pipeline, nullptr);
    // The pipeline is called as the template's data says, without the prefix of the component's
    // name; this is how a report finds its data.
    EXPECT_EQ(pipeline->UserName, "RESUMO");
    ASSERT_NE(dynamic_cast<db::DataSource*>(form.findComponent("rbds_RESUMO")), nullptr);
    // Only the last template's three components are left.
    EXPECT_EQ(form.componentCount(), before + 3);
}

// The word-processor model is in folder 1 and the template in folder 2, so each invoice has one
// run followed by one preview. Both kinds are logged when printed.
TEST_F(InvoiceDocumentsTest, AMixedSendingPrintsWordModelsAndPreviewsTemplates) {
    setModels({{12, "DECLARACAO", "D", 1, "declaracao.docx", InvoiceModel("DECLARACAO"), kInvoiceSql}});
    addPackingList(20, 2);
    auto& form = show();
    // Each preview: the report of its invoice, after the word processor ran
    // for the same invoice.
    std::vector<std::string> previews;
    for (int i = 0; i < 2; ++i)
        services_.modal.expect("F_Preview", [&](ui::Form& shown) {
            auto& preview = static_cast<foundation::TF_Preview&>(shown);
            EXPECT_EQ(preview.owner(), &form);
            const std::string page = preview.ppViewer1.viewer().document().pageText(0);
            // Each finished run has two lines, so half the number of lines is the count of runs so
            // far: 2 / 2 = 1 at the first preview, 4 / 2 = 2 at the second. A preview shown before
            // its invoice's run would give 0 or 1 instead.
            previews.push_back(std::to_string(recorded().size() / 2) + " " +
                               (page.find("12/24") != std::string::npos ? "12/24" : "13/24"));
            preview.B_Sair.click();
        });
    form.B_Enviar.click();
    EXPECT_EQ(services_.modal.pendingScripts(), 0);
    EXPECT_EQ(previews, (std::vector<std::string>{"1 12/24", "2 13/24"}));
    // The form owned the preview while it was open; afterwards it must no longer be among the
    // form's components.
    EXPECT_EQ(form.findComponent("F_Preview"), nullptr);
    EXPECT_EQ(recorded().size(), 4u);
    EXPECT_EQ(logRows(), (std::vector<std::string>{"101 QUELM I", "101 QUELM I", "102 QUELM I", "102 QUELM I"}));

    // By e-mail the template goes as "relatorio.pdf".
    host().execute("DELETE FROM QUELM_VEN.LOG_IMPRESSAO_DOC_INVOICE");
    // With the log emptied, the new form ticks both invoices again, so all four documents are due.
    // From here on the earlier reference is no longer valid.
    auto& again = show();
    again.ComboBox1.userClick("E-mail");
    std::vector<std::string> attached;
    for (int i = 0; i < 4; ++i)
        services_.modal.expect("F_OrdemVendaExportacaoDocumentosEmail", [&](ui::Form& shown) {
            auto& dialog = static_cast<TF_OrdemVendaExportacaoDocumentosEmail&>(shown);
            attached.push_back(fs::path(dialog.arquivo).filename().string());
            dialog.SpeedButton1.click();
        });
    again.B_Enviar.click();
    EXPECT_EQ(attached, (std::vector<std::string>{"declaracao.docx", "relatorio.pdf", "declaracao.docx",
                                                  "relatorio.pdf"}));
    EXPECT_TRUE(logRows().empty());
}

// The word-processor document in folder 1 comes before the template in folder 2, so in each case
// one document of invoice 101 is logged before the failure, and nothing is sent for invoice 102.
TEST_F(InvoiceDocumentsTest, ATemplateThatCannotBeProducedEndsTheSending) {
    const struct {
        const char* what;
        std::string text;
        std::string sql;
        std::string error;
    } cases[] = {
        {"a query without id_invoice", kHeaderTemplate, "SELECT NUMERO_INVOICE, NOME_NAVIO FROM QUELM_VEN.INVOICE",
         "rbq_CABECALHO: Parameter 'id_invoice' not found"},
        {"a text that does not load", "report \"X\" { band detail { fieldText \"F\" { field = } } }", kHeaderSql,
         "O modelo de relatório \"ROMANEIO\" não pôde ser carregado"},
        {"no text", "", kHeaderSql, "O modelo de relatório \"ROMANEIO\" não pôde ser carregado"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Also deletes the template of the previous case, so addTemplate can use the ids 20 and 21
        // again.
        setModels({{12, "DECLARACAO", "D", 1, "declaracao.docx", InvoiceModel("DECLARACAO"), kInvoiceSql}});
        addTemplate(20, "ROMANEIO", 2, c.text, {{21, "CABECALHO", c.sql, 0}});
        auto& form = show();
        try {
            form.B_Enviar.click();
            ADD_FAILURE() << "sent";
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        // The word-processor document before it is logged.
        EXPECT_EQ(logRows(), std::vector<std::string>{"101 QUELM I"});
        // Brings invoice 101 back to unlogged, and so ticked, for the next case; otherwise the
        // sending would start with invoice 102 and the log row expected would be another.
        host().execute("DELETE FROM QUELM_VEN.LOG_IMPRESSAO_DOC_INVOICE");
        fs::remove(record());
    }
}

}  // namespace
}  // namespace quelm::export_shipment
