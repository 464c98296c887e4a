// TF_OrdemVendaExportacaoDocumentos: the lists, the sending and the
// word-processor models.
#include "export_shipment/invoice_documents_form.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "export_shipment/document_email_dialog.h"
#include "export_shipment/invoice_documents_statements.h"
#include "foundation/forms/tool_bar.h"
#include "foundation/print/module_print_settings.h"
#include "foundation/print/preview.h"
#include "foundation/stored_file.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/core/user_temp_folder.h"
#include "platform/core/waited_program.h"
#include "platform/office/word_document.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/report_template.h"
#include "platform/settings/module_config.h"
#include "platform/settings/registry.h"
#include "platform/ui/message_service.h"
#include "platform/ui/property.h"
#include "platform/ui/screen.h"

namespace quelm::export_shipment {

namespace {

// The tick of a list row.
bool Ticked(db::Dataset& list) { return Trim(list.fieldByName("ENVIAR").asString()) == "1"; }

// A regular file the user may run.
bool IsProgram(const std::string& path) {
    // stat follows symbolic links, so a link to a program passes. The regular-file test is needed
    // because a directory usually has its execute bit set and would satisfy access alone.
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

// Members are initialized in the order the class declares them, whatever the order of this list.
// pp_Reports takes Q_Reports, and the grid columns are added to their views, so the header must
// keep those queries and views declared ahead of what uses them.
TF_OrdemVendaExportacaoDocumentos::TF_OrdemVendaExportacaoDocumentos(Component* owner, std::string name)
    : foundation::TF_Single_Form5(owner, std::move(name)),
      B_Enviar(foundation::MakeToolButton(*this, ToolBar1, "B_Enviar", "&Enviar", "Enviar os documentos")),
      B_SelecionaTodos(foundation::MakeToolButton(*this, ToolBar1, "B_SelecionaTodos", "&Selecionar Todos",
                                                  "Selecionar todos")),
      Label1(ui::create<ui::Label>(*this, this, "Label1")),
      ComboBox1(ui::create<ui::ComboBox>(*this, this, "ComboBox1")),
      Q_Invoices(make<db::Query>("Q_Invoices")),
      Upd_Invoices(make<db::UpdateObject>("Upd_Invoices")),
      DS_Invoices(make<data_controls::LinkedDataSource>("DS_Invoices")),
      Q_Documentos(make<db::Query>("Q_Documentos")),
      Upd_Documentos(make<db::UpdateObject>("Upd_Documentos")),
      DS_Documentos(make<data_controls::LinkedDataSource>("DS_Documentos")),
      Q_ModeloDocumento(make<db::Query>("Q_ModeloDocumento")),
      Q_Temp(make<db::Query>("Q_Temp")),
      OpenDialog2(make<foundation::TOpenDialog>("OpenDialog2")),
      Q_Reports(make<db::Query>("Q_Reports")),
      DS_Reports(make<data_controls::LinkedDataSource>("DS_Reports")),
      pp_Reports(make<foundation::DatasetPipeline>("pp_Reports", Q_Reports)),
      Q_ModeloDocumentoQuery(make<db::Query>("Q_ModeloDocumentoQuery")),
      Q_Param(make<db::Query>("Q_Param")),
      cxGrid1(ui::create<ui::GridControl>(*this, this, "cxGrid1")),
      cxGrid1DBTableView1(make<ui::TableView>(kInvoicesView)),
      cxGrid1DBTableView1NUMERO_INVOICE(
          cxGrid1DBTableView1.addColumn(*this, "cxGrid1DBTableView1NUMERO_INVOICE", "NUMERO_INVOICE", "Número", 90)),
      cxGrid1DBTableView1ENVIAR(
          cxGrid1DBTableView1.addColumn(*this, "cxGrid1DBTableView1ENVIAR", "ENVIAR", "Enviar", 50)),
      cxGrid2(ui::create<ui::GridControl>(*this, this, "cxGrid2")),
      cxGrid2DBTableView1(make<ui::TableView>(kDocumentsView)),
      cxGrid2DBTableView1PASTA(cxGrid2DBTableView1.addColumn(*this, "cxGrid2DBTableView1PASTA", "PASTA", "Pasta")),
      cxGrid2DBTableView1DESCRICAO(
          cxGrid2DBTableView1.addColumn(*this, "cxGrid2DBTableView1DESCRICAO", "DESCRICAO", "Descrição", 250)),
      cxGrid2DBTableView1ENVIO(cxGrid2DBTableView1.addColumn(*this, "cxGrid2DBTableView1ENVIO", "ENVIO", "Envio", 110)),
      cxGrid2DBTableView1USUARIO(
          cxGrid2DBTableView1.addColumn(*this, "cxGrid2DBTableView1USUARIO", "USUARIO", "Usuário", 80)),
      cxGrid2DBTableView1FORMA(
          cxGrid2DBTableView1.addColumn(*this, "cxGrid2DBTableView1FORMA", "DESCRICAO_FORMA_ENVIO", "Forma", 70)),
      cxGrid2DBTableView1ENVIAR(
          cxGrid2DBTableView1.addColumn(*this, "cxGrid2DBTableView1ENVIAR", "ENVIAR", "Enviar", 50)) {
    setCaption("Enviar Documentos");
    Label1.setCaption("Destino");
    ComboBox1.setStyle(ui::ComboStyle::DropDownList);
    ComboBox1.setItems({kDestinoImpressora, kDestinoEmail});
    // Index 0 is kDestinoImpressora, the first of the items just set. The handler is attached
    // after this, because ComboBox1Change looks at lists that buildLists has yet to prepare.
    ComboBox1.setItemIndex(0);
    ComboBox1.onChange = [this](Component* sender) { ComboBox1Change(sender); };
    B_Enviar.onClick = [this](Component* sender) { B_EnviarClick(sender); };
    B_SelecionaTodos.onClick = [this](Component* sender) { B_SelecionaTodosClick(sender); };
    OpenDialog2.Title = "Localize o programa Word para abrir o arquivo";
    OpenDialog2.Filter = "Programas|*";
    buildLists();
    buildGrids();
}

TF_OrdemVendaExportacaoDocumentos::~TF_OrdemVendaExportacaoDocumentos() = default;

// Order matters here: the statements are set first, then the parameters they name are typed, and
// the scroll handlers are attached before FormShow opens anything.
void TF_OrdemVendaExportacaoDocumentos::buildLists() {
    const std::pair<db::Query*, db::UpdateObject*> lists[] = {{&Q_Invoices, &Upd_Invoices},
                                                             {&Q_Documentos, &Upd_Documentos}};
    for (const auto& [list, update] : lists) {
        // With cached updates a posted tick stays in memory. The three update kinds all get the
        // same no-write statement, so the rows can be edited without a table behind them being
        // changed.
        list->setCachedUpdates(true);
        for (db::UpdateKind kind : {db::UpdateKind::Modify, db::UpdateKind::Insert, db::UpdateKind::Delete})
            update->sql(kind).setText(InvoiceDocumentsNoWriteSql());
        list->setUpdateObject(update);
    }
    Q_Invoices.sql().setText(InvoiceDocumentsInvoicesSql());
    Q_Documentos.sql().setText(InvoiceDocumentsListSql());
    Q_ModeloDocumento.sql().setText(DocumentModelSql());
    Q_Reports.sql().setText(ReportModelSql());
    Q_ModeloDocumentoQuery.sql().setText(ReportQueriesSql());
    Q_Param.sql().setText(ReportParametersSql());
    for (db::Query* query : {&Q_Invoices, &Q_Documentos, &Q_ModeloDocumento, &Q_Temp, &Q_Reports,
                             &Q_ModeloDocumentoQuery, &Q_Param})
        query->setDatabaseName("Data_Base");
    // A parameter exists once the statement that names it has been set, so these lines must stay
    // below the setText calls.
    Q_ModeloDocumentoQuery.paramByName("ID_MODELO_DOCUMENTO").setDataType(db::FieldType::Float);
    Q_Param.paramByName("ID_MODELO_DOCUMENTO").setDataType(db::FieldType::Float);
    DS_Reports.setDataset(&Q_Reports);
    pp_Reports.UserName = "pp_Reports";
    Q_Invoices.paramByName("ID_ORDEM_VENDA").setDataType(db::FieldType::Float);
    Q_Documentos.paramByName("ID_ORDEM_VENDA").setDataType(db::FieldType::Float);
    Q_Documentos.paramByName("ID_INVOICE").setDataType(db::FieldType::Float);
    Q_ModeloDocumento.paramByName("id_modelo_documento").setDataType(db::FieldType::Float);
    // The two handlers form a chain: a move in Q_Invoices reopens Q_Documentos, and a move in
    // Q_Documentos reopens Q_ModeloDocumento. The sending relies on the second link to have the
    // right model at hand.
    Q_Invoices.afterScroll = [this](db::Dataset& d) { Q_InvoicesAfterScroll(d); };
    Q_Documentos.afterScroll = [this](db::Dataset& d) { Q_DocumentosAfterScroll(d); };
    DS_Invoices.setDataset(&Q_Invoices);
    DS_Documentos.setDataset(&Q_Documentos);
}

void TF_OrdemVendaExportacaoDocumentos::buildGrids() {
    cxGrid1.addLevel(*this, "cxGrid1Level1", cxGrid1DBTableView1);
    cxGrid2.addLevel(*this, "cxGrid2Level1", cxGrid2DBTableView1);
    cxGrid1DBTableView1.setDataSource(&DS_Invoices);
    cxGrid2DBTableView1.setDataSource(&DS_Documentos);
    for (ui::TableView* view : {&cxGrid1DBTableView1, &cxGrid2DBTableView1}) {
        // The user can neither add nor remove rows. With the other columns read-only, the tick is
        // what remains to be changed in either grid.
        view->setInserting(false);
        view->setDeleting(false);
    }
    cxGrid1DBTableView1NUMERO_INVOICE.setReadOnly(true);
    // The folder column is hidden as a column but used as the first grouping level, so its value
    // appears as the heading above the documents.
    cxGrid2DBTableView1PASTA.setVisible(false);
    cxGrid2DBTableView1PASTA.setGroupIndex(0);
    for (ui::GridColumn* column : {&cxGrid2DBTableView1DESCRICAO, &cxGrid2DBTableView1ENVIO,
                                   &cxGrid2DBTableView1USUARIO, &cxGrid2DBTableView1FORMA})
        column->setReadOnly(true);
    // A tick stays in the list's rows: posted at once, never written.
    const std::pair<ui::GridColumn*, db::Query*> ticks[] = {{&cxGrid1DBTableView1ENVIAR, &Q_Invoices},
                                                           {&cxGrid2DBTableView1ENVIAR, &Q_Documentos}};
    for (const auto& [column, list] : ticks) {
        column->setEditor(ui::EditorKind::CheckBox);
        column->setCheckValues("1", "0");
        // The pointer is copied into the closure under its own name, since the ticks array is gone
        // by the time the event fires and a structured binding cannot portably be captured
        // directly. Posting at once lets Ticked see the new value without the user leaving the
        // row.
        column->onChange = [list = list](Component*) {
            if (list->isEditing()) list->post();
        };
    }
    cxGrid1DBTableView1.onCellClick = [this](Component* s, ui::GridColumn& c) { cxGrid1DBTableView1CellClick(s, c); };
    cxGrid2DBTableView1.onCellClick = [this](Component* s, ui::GridColumn& c) { cxGrid2DBTableView1CellClick(s, c); };
    cxGrid2DBTableView1.fullExpand();
}

// ---- the lists -----------------------------------------------------------------------------

Variant TF_OrdemVendaExportacaoDocumentos::currentOrder() const {
    // The order list is found by form and component name at run time, so renaming either breaks
    // this. A form that is absent and a MainTable that is absent or no dataset end in the same
    // exception.
    ui::Form* list = ui::screen().findForm("F_OrdemVendaExportacao");
    auto* orders = list ? dynamic_cast<db::Dataset*>(list->findComponent("MainTable")) : nullptr;
    if (!orders) throw Exception("A lista de ordens de venda (F_OrdemVendaExportacao) não está aberta");
    return orders->fieldByName("ID_ORDEM_VENDA").value();
}

void TF_OrdemVendaExportacaoDocumentos::openInvoices(const Variant& order) {
    Q_Invoices.close();
    Q_Invoices.paramByName("ID_ORDEM_VENDA").setValue(order);
    Q_Invoices.open();
}

void TF_OrdemVendaExportacaoDocumentos::openDocuments(const Variant& order, const Variant& invoice) {
    Q_Documentos.close();
    Q_Documentos.paramByName("ID_ORDEM_VENDA").setValue(order);
    Q_Documentos.paramByName("ID_INVOICE").setValue(invoice);
    Q_Documentos.open();
    // The groups are built anew from the rows just read, so they are expanded again after the
    // open.
    cxGrid2DBTableView1.fullExpand();
}

// The order comes from the parameter of the last open, not from the order list, so the form stays
// with the order it was shown for. Ticks made by the user are replaced by what the statements
// return, and the documents are those of the first invoice.
void TF_OrdemVendaExportacaoDocumentos::reopenLists() {
    const Variant order = Q_Invoices.paramByName("ID_ORDEM_VENDA").value();
    openInvoices(order);
    openDocuments(order, Q_Invoices.fieldByName("ID_INVOICE").value());
}

void TF_OrdemVendaExportacaoDocumentos::FormShow(Component* Sender) {
    foundation::TF_Single_Form5::FormShow(Sender);
    TempQuelm = SessionTempFolderName();
    const Variant order = currentOrder();
    openInvoices(order);
    openDocuments(order, Q_Invoices.fieldByName("ID_INVOICE").value());
    // The buttons start disabled, and the call at the end turns them on if both lists have rows.
    B_Enviar.setEnabled(false);
    B_SelecionaTodos.setEnabled(false);
    executando = false;
    ComboBox1.setItemIndex(0);
    // Called directly, so the buttons do not depend on setItemIndex raising the change event.
    ComboBox1Change(&ComboBox1);
}

// The chosen destination plays no part in this: the buttons depend on the rows of both lists
// alone, and a closed list counts as having none.
void TF_OrdemVendaExportacaoDocumentos::ComboBox1Change(Component*) {
    const bool rows = Q_Invoices.active() && !Q_Invoices.isEmpty() && Q_Documentos.active() &&
                      !Q_Documentos.isEmpty();
    B_Enviar.setEnabled(rows);
    B_SelecionaTodos.setEnabled(rows);
}

void TF_OrdemVendaExportacaoDocumentos::Q_InvoicesAfterScroll(db::Dataset& DataSet) {
    // While a sending walks the invoices, the documents must keep the ticks the user made.
    // Reopening them at each Q_Invoices.next() would discard those ticks and move the inner loop's
    // list.
    if (executando) return;
    openDocuments(Q_Invoices.paramByName("ID_ORDEM_VENDA").value(), DataSet.fieldByName("ID_INVOICE").value());
}

// This one is not held back by executando: while the documents are walked, sendCurrentDocument
// takes its file, query and description from the model opened here.
void TF_OrdemVendaExportacaoDocumentos::Q_DocumentosAfterScroll(db::Dataset& DataSet) {
    Q_ModeloDocumento.close();
    Q_ModeloDocumento.paramByName("id_modelo_documento").setValue(DataSet.fieldByName("ID_MODELO_DOCUMENTO").value());
    Q_ModeloDocumento.open();
    Q_ModeloDocumento.first();
}

void TF_OrdemVendaExportacaoDocumentos::cxGrid1DBTableView1CellClick(Component*, ui::GridColumn&) {
    Grid = kInvoicesView;
}

void TF_OrdemVendaExportacaoDocumentos::cxGrid2DBTableView1CellClick(Component*, ui::GridColumn&) {
    Grid = kDocumentsView;
}

void TF_OrdemVendaExportacaoDocumentos::B_SelecionaTodosClick(Component*) {
    // Grid holds a view name. Anything but kInvoicesView selects the documents, which includes the
    // empty text before the first click.
    db::Query& list = Grid == kInvoicesView ? Q_Invoices : Q_Documentos;
    if (!list.active()) return;
    executando = true;
    // The destructor clears the flag also when edit or post throws. Left set, it would keep
    // Q_InvoicesAfterScroll from loading documents from then on.
    struct Done {
        bool& running;
        ~Done() { running = false; }
    } done{executando};
    for (list.first(); !list.eof(); list.next()) {
        list.edit();
        list.fieldByName("ENVIAR").setAsInteger(1);
        list.post();
    }
    list.first();
}

// ---- the sending ---------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDocumentos::B_EnviarClick(Component*) {
    // A tick being typed counts.
    for (db::Query* list : {&Q_Invoices, &Q_Documentos})
        if (list->isEditing()) list->post();
    executando = true;
    try {
        // Invoices are the outer loop: 2 ticked invoices and 3 ticked documents give 6
        // productions, the three documents of the first invoice before those of the second. An
        // exception leaves both loops at once.
        for (Q_Invoices.first(); !Q_Invoices.eof(); Q_Invoices.next()) {
            if (!Ticked(Q_Invoices)) continue;
            for (Q_Documentos.first(); !Q_Documentos.eof(); Q_Documentos.next())
                if (Ticked(Q_Documentos)) sendCurrentDocument();
        }
    } catch (...) {
        // The lists follow the log also after a failure; the failure is what
        // the user is told.
        executando = false;
        // A failure to reopen is swallowed in the inner handler. Once that handler has ended, the
        // bare throw below raises the sending's own exception again, not the one from the
        // reopening.
        try {
            reopenLists();
        } catch (...) {
        }
        throw;
    }
    // The flag is cleared before the lists are reopened, so that scrolling loads documents again
    // from here on.
    executando = false;
    reopenLists();
}

// Works on the current rows of both lists. For the printer, the producing method also shows the
// result, so the log row is written after the user has seen the document; a failure or Abort in
// between leaves no row for it.
void TF_OrdemVendaExportacaoDocumentos::sendCurrentDocument() {
    if (Trim(Q_Documentos.fieldByName("TIPO").asString()) == "D")
        PreencheModeloWord();
    else
        GeraDocumentoRelatorio();
    const std::string destino = ComboBox1.text();
    if (destino == kDestinoEmail) {
        auto& email = ui::createForm<TF_OrdemVendaExportacaoDocumentosEmail>(*this);
        // The dialog is owned by this form, so without the release one would remain per document
        // sent until the form itself goes. The destructor frees it also when showModal throws.
        struct Release {
            Component& owner;
            Component& form;
            ~Release() { owner.free(form); }
        } release{*this, email};
        email.arquivo = NomeArquivo;
        email.showModal();
        return;
    }
    GravaLogImpressao(destino == kDestinoImpressora ? "I" : "E", Q_Invoices.fieldByName("ID_INVOICE").value());
}

// The log row goes straight to the database through a query of its own, outside the cached lists.
// That query is owned by the form and is released on return or failure alike.
void TF_OrdemVendaExportacaoDocumentos::GravaLogImpressao(const std::string& formaEnvio, const Variant& idInvoice) {
    auto& log = make<db::Query>();
    struct Release {
        Component& owner;
        Component& query;
        ~Release() { owner.free(query); }
    } release{*this, log};
    log.setDatabaseName("Data_Base");
    log.sql().setText(PrintLogInsertSql());
    // The id travels as a double, which holds whole numbers exactly up to 2 to the power 53.
    log.paramByName("ID_INVOICE").setAsFloat(idInvoice.toDouble());
    log.paramByName("FORMA_ENVIO").setAsString(formaEnvio);
    log.execSql();
}

// ---- word-processor models -----------------------------------------------------------------

void TF_OrdemVendaExportacaoDocumentos::PreencheModeloWord() {
    // Q_Temp is shared by all word-processor models: it is closed, then given the current model's
    // own statement. That statement must have an id_invoice parameter for the assignment further
    // down.
    Q_Temp.close();
    Q_Temp.sql().setText(Q_ModeloDocumento.fieldByName("comando_sql").asString());
    // Under its base name, in the user's own folder.
    NomeArquivo = foundation::WriteStoredFile(TempQuelm, Q_ModeloDocumento.fieldByName("nome_arquivo").asString(),
                                              Q_ModeloDocumento.fieldByName("modelo").asBytes());

    office::WordApplication word;
    word.setVisible(false);
    office::WordDocument& document = word.openDocument(NomeArquivo);

    Q_Temp.paramByName("id_invoice").setAsFloat(Q_Invoices.fieldByName("ID_INVOICE").asFloat());
    Q_Temp.open();
    Q_Temp.first();
    const bool hasRow = !Q_Temp.isEmpty();
    // The column name is the placeholder: a column NUMERO holding 15 turns "<<NUMERO>>" into 15.
    // When the query has no row, the placeholders are replaced by empty text, so none of the
    // query's columns shows up as a marker in the document.
    for (int i = 0; i < Q_Temp.fieldCount(); ++i) {
        db::Field& column = Q_Temp.field(i);
        // A placeholder the model lacks is passed over.
        document.findExecute("<<" + column.fieldName() + ">>", hasRow ? column.asString() : std::string());
    }
    Q_Temp.close();
    // Saved over the copy just written, then closed and the hidden instance ended before
    // AbreDocumentoWord starts the program on the same file.
    document.saveAs(NomeArquivo);
    document.close();
    word.quit();

    if (ComboBox1.text() == kDestinoImpressora) AbreDocumentoWord(NomeArquivo);
}

// The program is looked for in three places in turn: the module's configuration, the user's stored
// choice, and the open dialog. A configured command is split into arguments and taken without the
// IsProgram check that the other two must pass.
std::vector<std::string> TF_OrdemVendaExportacaoDocumentos::wordProcessorCommand() {
    const std::string configured = settings::moduleConfig().officeProgram();
    if (!Trim(configured).empty()) return foundation::SplitPrintCommand(configured);

    settings::Registry registry;
    std::string program;
    // This read does not ask for the key to be created. Without a key the path stays empty, fails
    // IsProgram and leads to the dialog, as does a stored path whose program has since been
    // removed.
    if (registry.openKey(kWordProcessorKey, false)) program = registry.readString(kWordProcessorValue);
    if (!IsProgram(program)) {
        OpenDialog2.FileName = program;
        // A cancelled dialog aborts. The exception passes through B_EnviarClick, which ends the
        // whole sending and reopens the lists.
        if (!OpenDialog2.Execute()) Abort();
        program = OpenDialog2.FileName;
        // The choice is checked before it is stored, so an unusable file is not remembered for the
        // next time.
        if (!IsProgram(program)) {
            ui::messageDlg("O arquivo \"" + program + "\" não é um programa que possa ser executado.",
                           ui::MessageKind::Warning);
            Abort();
        }
        registry.openKey(kWordProcessorKey, true);
        registry.writeString(kWordProcessorValue, program);
    }
    // The path is a single element and is not split, so a folder name with spaces stays whole.
    return {program};
}

void TF_OrdemVendaExportacaoDocumentos::AbreDocumentoWord(const std::string& file) {
    const std::vector<std::string> command = wordProcessorCommand();
    // The call returns when the program ends, so the next document is not produced until then. A
    // status other than 0 raises, which stops the sending before this document is logged.
    const int status = RunProgramAndWait(CommandForFile(command, file));
    if (status != 0)
        throw EInOutError("O programa '" + command.front() + "' terminou com o código " + std::to_string(status) +
                          " ao abrir " + file);
}

// ---- report templates ----------------------------------------------------------------------

namespace {

// CreateReportDataSource names the components with these prefixes, and the lookups and
// DestroyReportDataSource find them again by the same names. A query row ITENS gives rbq_ITENS,
// rbds_ITENS and rbpl_ITENS.
constexpr const char* kQueryPrefix = "rbq_";
constexpr const char* kSourcePrefix = "rbds_";
constexpr const char* kPipelinePrefix = "rbpl_";

// The text a control of the form shows (its Text, else its Caption).
std::string ControlText(const Component& control) {
    // Text is tried before Caption, so a control with both yields what was typed in it. A
    // component that is not inspectable, or has neither property, yields empty text.
    const auto* inspectable = dynamic_cast<const ui::Inspectable*>(&control);
    if (!inspectable) return {};
    for (const char* property : {"Text", "Caption"})
        if (inspectable->properties().find(property)) return ui::readProperty(control, property);
    return {};
}

// The parameter type a stored type name stands for.
std::optional<db::FieldType> ParameterType(const std::string& storedType) {
    // The names are compared exactly, accent and case included. An unknown name gives no type, and
    // the caller then leaves the parameter's type as it was.
    if (storedType == "Caracter") return db::FieldType::String;
    if (storedType == "Numérico") return db::FieldType::Float;
    if (storedType == "Data") return db::FieldType::DateTime;
    return std::nullopt;
}

}  // namespace

// Both queries are moved to the model together, which is why AssignParameters can check the id on
// the first of them alone.
void TF_OrdemVendaExportacaoDocumentos::openReportQueries(double IdModelo) {
    for (db::Query* query : {&Q_ModeloDocumentoQuery, &Q_Param}) {
        query->close();
        query->paramByName("ID_MODELO_DOCUMENTO").setAsFloat(IdModelo);
        query->open();
    }
}

db::Query& TF_OrdemVendaExportacaoDocumentos::reportQuery(const std::string& name) {
    auto* query = dynamic_cast<db::Query*>(findComponent(kQueryPrefix + name));
    if (!query) throw Exception("O formulário não tem a consulta " + std::string(kQueryPrefix) + name);
    return *query;
}

void TF_OrdemVendaExportacaoDocumentos::NewReport() {
    // The old report is destroyed before the new one is made. Assignment alone would build the new
    // one first and have both alive for a moment.
    CurrentReport.reset();
    CurrentReport = std::make_unique<report::Report>();
}

void TF_OrdemVendaExportacaoDocumentos::LoadReport() {
    // The previous template's components must go first, since the new ones may take the same names
    // on this form. The id is 0 until a template has been found, so the first load skips this.
    if (CurrentReportID > 0) DestroyReportDataSource(CurrentReportID);
    NewReport();
    const std::string descricao = Q_ModeloDocumento.fieldByName("DESCRICAO").asString();
    Q_Reports.close();
    // The template is found by the model's description, and the id used from here on is that of
    // the row found.
    Q_Reports.paramByName("NOME").setAsString(descricao);
    Q_Reports.open();
    if (Q_Reports.isEmpty()) throw Exception("O modelo de relatório \"" + descricao + "\" não foi encontrado");
    // The id is stored before the components are made. If making them fails halfway, the next
    // LoadReport still knows which model's components to remove.
    CurrentReportID = Q_Reports.fieldByName("ID_MODELO_DOCUMENTO").asFloat();
    CreateReportDataSource(CurrentReportID);

    // Maps each query's NOME to the rows of its pipeline, which is how the template text refers to
    // its data. The queries are not open yet; AssignParameters opens them after the load.
    report::DataSources sources;
    for (Q_ModeloDocumentoQuery.first(); !Q_ModeloDocumentoQuery.eof(); Q_ModeloDocumentoQuery.next()) {
        const std::string name = Q_ModeloDocumentoQuery.fieldByName("NOME").asString();
        auto* pipeline = dynamic_cast<foundation::DatasetPipeline*>(findComponent(kPipelinePrefix + name));
        if (pipeline) sources[pipeline->UserName] = &pipeline->rows();
    }
    const std::string text = Q_Reports.fieldByName("MODELO").asBytes();
    // An empty template is raised inside the try on purpose: it gets the same wrapping as a text
    // that does not load, so both messages name the model and end with the cause.
    try {
        if (Trim(text).empty()) throw Exception("o modelo não tem texto");
        CurrentReport = report::loadReportTemplate(text, sources);
    } catch (const Exception& e) {
        throw Exception("O modelo de relatório \"" + descricao + "\" não pôde ser carregado: " + e.what());
    }
    // The model's description serves as title when the template brings none.
    if (CurrentReport->title.empty()) CurrentReport->title = descricao;
}

void TF_OrdemVendaExportacaoDocumentos::CreateReportDataSource(double IdModelo) {
    openReportQueries(IdModelo);
    for (Q_ModeloDocumentoQuery.first(); !Q_ModeloDocumentoQuery.eof(); Q_ModeloDocumentoQuery.next()) {
        const std::string name = Q_ModeloDocumentoQuery.fieldByName("NOME").asString();
        auto& query = make<db::Query>(kQueryPrefix + name);
        query.setDatabaseName("Data_Base");
        query.sql().setText(Q_ModeloDocumentoQuery.fieldByName("COMANDO_SQL").asString());
        const std::string master = Q_ModeloDocumentoQuery.fieldByName("MASTER_NAME").asString();
        // A master is looked up among the components already made, so its row must come earlier in
        // Q_ModeloDocumentoQuery. This holds also for a master that has a master itself.
        if (!master.empty()) {
            // Parameters named like the master's columns take its row's values.
            auto* source = dynamic_cast<db::DataSource*>(findComponent(kSourcePrefix + master));
            if (!source)
                throw Exception("A consulta " + name + " do modelo tem como mestre " + master +
                                ", que não foi criada antes dela");
            query.setDataSource(source);
        }
        // Q_Param lists the parameters of the whole model, so the full list is gone through for
        // each query and names it does not use are skipped. A name used by two queries is set in
        // both.
        for (Q_Param.first(); !Q_Param.eof(); Q_Param.next()) {
            db::Param* param = query.params().findParam(Q_Param.fieldByName("NOME").asString());
            if (!param) continue;
            if (auto type = ParameterType(Q_Param.fieldByName("TIPO").asString())) param->setDataType(*type);
            // Only parameters marked 0 receive the stored default, and an empty default clears the
            // value instead of assigning empty text. The others are just typed here and get their
            // values in AssignParameters or from the master's row.
            if (Q_Param.fieldByName("PARAMETRO_INTERNO").asInteger() == 0) {
                const std::string text = Q_Param.fieldByName("VALOR_DEFAULT").asString();
                if (text.empty())
                    param->clear();
                else
                    param->setValue(Variant(text));
            }
        }
        // A data source is made even for a query without details, so that a later row can name it
        // as its master.
        auto& source = make<db::DataSource>(kSourcePrefix + name);
        source.setDataset(&query);
        auto& pipeline = make<foundation::DatasetPipeline>(kPipelinePrefix + name, query);
        pipeline.UserName = name;
    }
}

void TF_OrdemVendaExportacaoDocumentos::AssignParameters(double IdModelo) {
    // Just after LoadReport the list is already open for this model and is reused. For another id
    // it is read again, so the names below belong to IdModelo.
    if (!Q_ModeloDocumentoQuery.active() ||
        Q_ModeloDocumentoQuery.paramByName("ID_MODELO_DOCUMENTO").asFloat() != IdModelo)
        openReportQueries(IdModelo);
    // The queries are gathered before any is touched: if one is missing, reportQuery raises while
    // the rest are still unchanged.
    std::vector<db::Query*> queries;
    for (Q_ModeloDocumentoQuery.first(); !Q_ModeloDocumentoQuery.eof(); Q_ModeloDocumentoQuery.next())
        queries.push_back(&reportQuery(Q_ModeloDocumentoQuery.fieldByName("NOME").asString()));
    // The first pass closes the queries and fills their parameters, the second opens them in list
    // order. A master is thus open, with its row current, before its details run.
    for (db::Query* query : queries) {
        query->close();
        for (int i = 0; i < query->params().count(); ++i) {
            db::Param& param = query->params()[i];
            const Component* control = findComponent(param.name());
            // A matching control overrides the stored default, even when its text is empty. The
            // cast to ui::Control keeps non-visual components that happen to share a parameter's
            // name out of this.
            if (control && dynamic_cast<const ui::Control*>(control)) param.setValue(Variant(ControlText(*control)));
        }
    }
    const Variant invoice = Q_Invoices.fieldByName("ID_INVOICE").value();
    for (db::Query* query : queries) {
        query->close();
        // id_invoice is set after the control texts, so the current invoice wins over a control of
        // that name.
        db::Param* param = query->params().findParam("id_invoice");
        if (!param) throw EDatabaseError(query->name() + ": Parameter 'id_invoice' not found");
        param->setAsFloat(invoice.toDouble());
        query->open();
    }
}

// The component names come from the model's query rows, so these are read again for IdModelo
// first. The form's components are then found by name and freed until no component of that name is
// left.
void TF_OrdemVendaExportacaoDocumentos::DestroyReportDataSource(double IdModelo) {
    openReportQueries(IdModelo);
    for (Q_ModeloDocumentoQuery.first(); !Q_ModeloDocumentoQuery.eof(); Q_ModeloDocumentoQuery.next()) {
        const std::string name = Q_ModeloDocumentoQuery.fieldByName("NOME").asString();
        // What reads a query goes before it.
        for (const char* prefix : {kPipelinePrefix, kSourcePrefix, kQueryPrefix})
            while (Component* component = findComponent(prefix + name)) free(*component);
    }
}

// LoadReport must come first: it creates the queries and sets CurrentReportID, which
// AssignParameters needs to fill and open them. The report then reads its rows while it is
// exported or previewed.
void TF_OrdemVendaExportacaoDocumentos::GeraDocumentoRelatorio() {
    LoadReport();
    AssignParameters(CurrentReportID);
    if (ComboBox1.text() != kDestinoImpressora) {
        // TempQuelm already ends in "/". The name is the same for all reports, so each export
        // replaces the last; sendCurrentDocument shows the e-mail dialog modally before the next
        // document is produced.
        NomeArquivo = TempQuelm + kReportFileName;
        MakeSessionTempFolderFor(NomeArquivo);
        report::exportReportToPdf(*CurrentReport, NomeArquivo);
        return;
    }
    auto& preview = ui::createForm<foundation::TF_Preview>(*this);
    // Frees the previewer when the method is left, also by exception, so that sending several
    // reports does not pile up forms owned by this one.
    struct Release {
        Component& owner;
        Component& form;
        ~Release() { owner.free(form); }
    } release{*this, preview};
    preview.Execute(*CurrentReport);
}

}  // namespace quelm::export_shipment
