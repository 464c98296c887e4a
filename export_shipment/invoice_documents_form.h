#pragma once
// TF_OrdemVendaExportacaoDocumentos ("Enviar Documentos"): produces the
// export documents of the current order (the order list's MainTable row,
// column ID_ORDEM_VENDA) for each of its invoices, from the document models
// chosen for the order, and prints them or sends each one by e-mail. The
// order detail creates it (owned by the detail), shows it modally and frees
// it.
//
// The invoices list ticks the invoices without a print log row; the
// documents list shows, folder by folder, the order's models that the
// database user's document groups reach, with the current invoice's log.
// The ticks live in the lists only: nothing is written back from them.
//
// "&Enviar" produces every ticked document for every ticked invoice, in the
// lists' order. A word-processor model (TIPO "D") is its stored file with
// each "<<COLUMN>>" filled from the first row of the model's query for the
// invoice; any other model is a report template. For "Impressora" every
// document is opened for the user (the word processor, started and waited
// for) and logged; for "E-mail" each goes to an e-mail dialog instead, and
// nothing is logged. Files are written into the session's own folder
// (SessionTempFolderName, made with the first), where no other session of the user replaces them. A
// failure ends the sending at that document: the rows logged before it stay.
//
// A report template is stored text (docs/report-templates.md) fed by the
// model's queries: each query row NOME becomes the query "rbq_" + NOME (its
// master the data source "rbds_" + the master's NOME, when it has one), the
// data source "rbds_" + NOME and the pipeline "rbpl_" + NOME, through which
// the template reads it by NOME. The queries take the model's parameters
// (typed, with their defaults), the text of the form's control named like a
// parameter, and the invoice as id_invoice. For "Impressora" the report is
// shown in the previewer; otherwise it is written to "relatorio.pdf" in the
// session's folder, which the e-mail dialog attaches.
#include <memory>
#include <string>
#include <vector>

#include "foundation/forms/single_form5.h"
#include "foundation/print/open_dialog.h"
#include "foundation/print/report_component.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_object.h"
#include "platform/report/report.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/label.h"
#include "platform/ui/table_view.h"

namespace quelm::export_shipment {

// The destinations of ComboBox1.
inline constexpr const char* kDestinoImpressora = "Impressora";
inline constexpr const char* kDestinoEmail = "E-mail";
// The file a report template is written to for an e-mail, in the session's folder.
inline constexpr const char* kReportFileName = "relatorio.pdf";
// The view names Grid takes.
inline constexpr const char* kInvoicesView = "cxGrid1DBTableView1";
inline constexpr const char* kDocumentsView = "cxGrid2DBTableView1";
// Where the word processor chosen by the user is kept: value WinWord of this
// key of the user's settings.
inline constexpr const char* kWordProcessorKey = "\\Software\\Olvarest\\Preferencias\\Editor";
inline constexpr const char* kWordProcessorValue = "WinWord";

class TF_OrdemVendaExportacaoDocumentos : public foundation::TF_Single_Form5 {
public:
    explicit TF_OrdemVendaExportacaoDocumentos(Component* owner = nullptr,
                                               std::string name = "F_OrdemVendaExportacaoDocumentos");
    ~TF_OrdemVendaExportacaoDocumentos() override;

    ui::SpeedButton& B_Enviar;          // "&Enviar"
    ui::SpeedButton& B_SelecionaTodos;  // "&Selecionar Todos"
    ui::Label& Label1;                  // "Destino"
    ui::ComboBox& ComboBox1;            // kDestinoImpressora, kDestinoEmail

    // The invoices (cached; Upd_Invoices writes nothing).
    db::Query& Q_Invoices;
    db::UpdateObject& Upd_Invoices;
    data_controls::LinkedDataSource& DS_Invoices;
    // The documents of the current invoice (cached; Upd_Documentos writes nothing).
    db::Query& Q_Documentos;
    db::UpdateObject& Upd_Documentos;
    data_controls::LinkedDataSource& DS_Documentos;
    // The current document's model (comando_sql, nome_arquivo, modelo, descricao).
    db::Query& Q_ModeloDocumento;
    // A word-processor model's query.
    db::Query& Q_Temp;
    // Asks where the word processor is when none is known yet.
    foundation::TOpenDialog& OpenDialog2;
    // The report template of a model by its description (:NOME).
    db::Query& Q_Reports;
    data_controls::LinkedDataSource& DS_Reports;
    foundation::DatasetPipeline& pp_Reports;
    // The queries of a report template (:ID_MODELO_DOCUMENTO), queries without master first.
    db::Query& Q_ModeloDocumentoQuery;
    // The parameters of a model's queries (:ID_MODELO_DOCUMENTO).
    db::Query& Q_Param;

    ui::GridControl& cxGrid1;
    ui::TableView& cxGrid1DBTableView1;
    ui::GridColumn& cxGrid1DBTableView1NUMERO_INVOICE;  // "Número", read-only
    ui::GridColumn& cxGrid1DBTableView1ENVIAR;          // "Enviar", ticked '1'
    ui::GridControl& cxGrid2;
    ui::TableView& cxGrid2DBTableView1;                 // grouped by the hidden "Pasta"
    ui::GridColumn& cxGrid2DBTableView1PASTA;
    ui::GridColumn& cxGrid2DBTableView1DESCRICAO;       // "Descrição"
    ui::GridColumn& cxGrid2DBTableView1ENVIO;           // "Envio"
    ui::GridColumn& cxGrid2DBTableView1USUARIO;         // "Usuário"
    ui::GridColumn& cxGrid2DBTableView1FORMA;           // "Forma"
    ui::GridColumn& cxGrid2DBTableView1ENVIAR;          // "Enviar", ticked '1'

    // ---- handlers ----------------------------------------------------------------
    // The session's folder; the order's invoices and the first invoice's
    // documents; both buttons disabled, then enabled by ComboBox1Change;
    // destination "Impressora". Raises quelm::Exception when the order list
    // is not open or the session's folder cannot be used.
    void FormShow(Component* Sender) override;
    // Enables both buttons when both lists have rows, disables them otherwise.
    virtual void ComboBox1Change(Component* Sender);
    // Produces the ticked documents (see the file's comment).
    virtual void B_EnviarClick(Component* Sender);
    // Ticks every row of the list last clicked (the documents when none was);
    // the list returns to its first row.
    virtual void B_SelecionaTodosClick(Component* Sender);
    // Another invoice: its documents (not while a sending runs).
    virtual void Q_InvoicesAfterScroll(db::Dataset& DataSet);
    // Another document: Q_ModeloDocumento describes it.
    virtual void Q_DocumentosAfterScroll(db::Dataset& DataSet);
    // A click in a list: it becomes the list "&Selecionar Todos" ticks.
    virtual void cxGrid1DBTableView1CellClick(Component* Sender, ui::GridColumn& Column);
    virtual void cxGrid2DBTableView1CellClick(Component* Sender, ui::GridColumn& Column);

    // ---- report templates -----------------------------------------------------------
    // Loads the current document's template: the previous template's
    // components taken off the form, a new report, Q_Reports opened by the
    // model's description, CurrentReportID set, the data sources made and
    // the template text read from MODELO, each of its data names bound to
    // the pipeline of that user name. Raises quelm::Exception naming the
    // model when it has no template or its text does not load.
    void LoadReport();
    // Frees the current report and makes a new, empty one (owned by the form).
    void NewReport();
    // Makes the queries, data sources and pipelines of the model's query
    // rows, in their order, the queries' parameters typed by Q_Param.
    // Raises quelm::Exception when a query's master is not made before it.
    void CreateReportDataSource(double IdModelo);
    // Gives the model's queries the texts of the controls named like their
    // parameters, then opens each for the current invoice (id_invoice).
    // Raises EDatabaseError naming the query when it has no id_invoice, and
    // the database's error when it does not run.
    void AssignParameters(double IdModelo);
    // Takes the "rbq_", "rbds_" and "rbpl_" components of the model's
    // queries off the form and frees them.
    void DestroyReportDataSource(double IdModelo);

    // ---- state --------------------------------------------------------------------
    bool sending() const { return executando; }
    // The session's folder, with a trailing "/" (made when a file is first
    // written into it).
    const std::string& tempFolder() const { return TempQuelm; }
    // The file of the last document produced.
    const std::string& lastDocumentFile() const { return NomeArquivo; }
    // The view last clicked ("" until one is).
    const std::string& lastClickedView() const { return Grid; }
    // The report of the template last loaded (nullptr before the first).
    report::Report* currentReport() const { return CurrentReport.get(); }
    // The model id of the template last loaded (0 when none).
    double currentReportId() const { return CurrentReportID; }

private:
    bool executando = false;
    std::string TempQuelm;
    std::string NomeArquivo;
    std::string Grid;
    double CurrentReportID = 0;
    std::unique_ptr<report::Report> CurrentReport;

    // Fills the current document's word-processor model for the current
    // invoice into the session's folder; for "Impressora" opens it.
    void PreencheModeloWord();
    // Opens the file in the word processor and waits for it to close.
    void AbreDocumentoWord(const std::string& file);
    // Produces the current document's report template.
    void GeraDocumentoRelatorio();
    // One print log row of the invoice, written at once.
    void GravaLogImpressao(const std::string& formaEnvio, const Variant& idInvoice);

    void buildLists();
    void buildGrids();
    // The order list's current order.
    Variant currentOrder() const;
    void openInvoices(const Variant& order);
    void openDocuments(const Variant& order, const Variant& invoice);
    // The documents of the order for the first invoice.
    void reopenLists();
    // The current document of the current invoice, produced and sent.
    void sendCurrentDocument();
    // The program that opens documents, as an argument vector with "{file}".
    std::vector<std::string> wordProcessorCommand();
    // Q_ModeloDocumentoQuery and Q_Param for the model.
    void openReportQueries(double IdModelo);
    // The query "rbq_" + name of the form; raises when there is none.
    db::Query& reportQuery(const std::string& name);
};

}  // namespace quelm::export_shipment
