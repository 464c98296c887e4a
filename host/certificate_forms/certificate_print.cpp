/*
 * Carries one print from the request to a closed report: run() calls runExport(), which resolves
 * the export, creates the form its setup asks for, prepares it, opens the report and passes the
 * form to the export. The preparation order matters, since later steps use earlier results: the
 * orders settle the load list and company, Q_Pedidos supplies the grid rows, and the selection
 * rows are written before Q_Relatorio opens. The forms are members, so report() still reaches the
 * pages after the run.
 */
#include "host/certificate_forms/certificate_print.h"

#include <algorithm>
#include <map>

#include "host/certificate_forms/form_settings.h"
#include "platform/core/exceptions.h"
#include "platform/db/query.h"
#include "quelm/certificate_form.h"
#include "quelm/entry_failure.h"
#include "quelm/standalone_certificate_form.h"

namespace quelm::host {
namespace {

constexpr const char* kDatabaseAlias = "Data_Base";

// A statement of the host's own on "Data_Base", run once.
std::unique_ptr<db::Query> hostQuery(const std::string& sql, const std::map<std::string, Variant>& values = {}) {
    // The query is only set up here; the caller opens it for rows or calls execSql for a
    // statement.
    auto query = std::make_unique<db::Query>();
    query->setDatabaseName(kDatabaseAlias);
    query->sql().setText(sql);
    for (const auto& [name, value] : values) query->paramByName(name).setValue(value);
    return query;
}

struct OrderRow {
    int company = 0;
    // Empty when the order's SEQUENCIAL_ROMANEIO is null, which keeps "no load list" apart from a
    // number.
    std::optional<int64_t> loadList;
};

OrderRow findOrder(int64_t order) {
    auto query = hostQuery(
        "SELECT CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO FROM QUELM_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
        {{"PEDIDO", Variant(order)}});
    query->open();
    if (query->isEmpty()) throw Exception("order " + std::to_string(order) + " does not exist");
    OrderRow row;
    row.company = query->fieldByName("CODIGO_EMPRESA").asInteger();
    if (!query->fieldByName("SEQUENCIAL_ROMANEIO").isNull())
        row.loadList = query->fieldByName("SEQUENCIAL_ROMANEIO").asLargeInt();
    return row;
}

// Null comes back both for no load list and for one without a row, so the caller can pass the
// result on as a parameter either way.
Variant loadListSealNumber(std::optional<int64_t> loadList) {
    if (!loadList) return Variant::null();
    auto query = hostQuery("SELECT NUMERO_LACRE FROM QUELM_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
                           {{"ROMANEIO", Variant(*loadList)}});
    query->open();
    return query->isEmpty() ? Variant::null() : query->fieldByName("NUMERO_LACRE").value();
}

// A CONFIG_QUELM without rows counts as another method, so the host then fills the footer values
// itself.
bool billingMethodC() {
    auto query = hostQuery("SELECT CALCULO_FATURAMENTO FROM QUELM.CONFIG_QUELM");
    query->open();
    return !query->isEmpty() && query->fieldByName("CALCULO_FATURAMENTO").asString() == "METODO_C";
}

// Selection key 0 holds exactly the orders, in order.
void fillSelection(const std::vector<int64_t>& orders) {
    // A print that succeeded leaves its rows under key 0, so they are removed first; otherwise its
    // orders would mix with these.
    hostQuery("DELETE QUELM.CLAUSULA_IN WHERE CHAVE = 0")->execSql();
    for (int64_t order : orders)
        hostQuery("INSERT INTO QUELM.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( 0 , :NUMERO )",
                  {{"NUMERO", Variant(order)}})
            ->execSql();
}

// The orders of Q_Pedidos chosen in the grid: those of the print, in the
// list's order; Q_Pedidos is left on its first row.
void selectOrders(TF_CertificadoInspecao& form, const std::vector<int64_t>& orders) {
    form.DBGrid2.clearSelection();
    for (int row = 0; row < form.Q_Pedidos.recordCount(); ++row) {
        // Grid rows count from 0 and records from 1. With records 10, 20, 30 and the orders {30,
        // 10}, rows 0 and 2 are selected, in that sequence. An order missing from Q_Pedidos is
        // passed over without an error.
        form.Q_Pedidos.setRecNo(row + 1);
        const int64_t order = form.Q_Pedidos.fieldByName("SEQUENCIAL_PEDIDO").asLargeInt();
        if (std::find(orders.begin(), orders.end(), order) != orders.end()) form.DBGrid2.selectRow(row, true);
    }
    form.Q_Pedidos.first();
}

std::vector<int64_t> ordersOfLoadList(db::Query& orders) {
    std::vector<int64_t> list;
    for (orders.first(); !orders.eof(); orders.next())
        list.push_back(orders.fieldByName("SEQUENCIAL_PEDIDO").asLargeInt());
    orders.first();
    return list;
}

// Closes the report when the print ends, however it ends.
struct ReportCloser {
    dotmatrix::TextReport& report;
    ~ReportCloser() { report.close(); }
};

}  // namespace

// setup_ is looked up through request_, because the parameter has been moved from by then;
// request_ must stay declared before setup_ in the class.
CertificatePrint::CertificatePrint(PrintRequest request, ExportResolver resolveExport,
                                   entry_points::FailureFunction lastFailure)
    : request_(std::move(request)), resolveExport_(std::move(resolveExport)), lastFailure_(lastFailure),
      setup_(findPrintSetup(request_.exportName)) {
    if (!setup_) throw Exception("unknown print export \"" + request_.exportName + "\"");
}

// Defined here, where both form types are complete; the class header only forward-declares them.
CertificatePrint::~CertificatePrint() = default;

// The component belongs to the form, so the reference lasts no longer than this object. On the
// certificate form the setup picks one of two components; the standalone form gives RDprint1
// whatever the setup says.
dotmatrix::TextReport& CertificatePrint::report() {
    const bool first = setup_->component == ReportComponent::RDprint1;
    if (certificateForm_) return first ? certificateForm_->RDprint1 : certificateForm_->RDprint2;
    if (standaloneForm_) return standaloneForm_->RDprint1;
    throw Exception("the print has not run");
}

// A missing resolver and a resolver that finds nothing end in the same error.
print_exports::PrintExportFunction CertificatePrint::exportFunction() const {
    std::optional<print_exports::PrintExportFunction> function;
    if (resolveExport_) function = resolveExport_(request_.exportName);
    if (!function) throw Exception("the module has no export \"" + request_.exportName + "\"");
    return *function;
}

void CertificatePrint::prepareCertificateForm(TF_CertificadoInspecao& form) {
    // Later steps rest on this check: without a requested load list there is at least one order,
    // so firstOrder is set when its list is read; without orders, loadList has a value.
    if (request_.orders.empty() && !request_.loadList)
        throw Exception("a print on the certificate form needs the orders or their load list");
    std::optional<OrderRow> firstOrder;
    // Each requested order is looked up, so an unknown one stops the print before a form dataset
    // opens. Only the first supplies defaults: with order 7 on list 3 and order 8 on list 4, list
    // 3 is used.
    for (int64_t order : request_.orders) {
        OrderRow row = findOrder(order);
        if (!firstOrder) firstOrder = row;
    }
    const std::optional<int64_t> loadList = request_.loadList ? request_.loadList : firstOrder->loadList;

    form.Q_Pedidos.paramByName("SEQUENCIAL_ROMANEIO").setValue(loadList ? Variant(*loadList) : Variant::null());
    form.Q_Pedidos.open();
    std::vector<int64_t> orders = request_.orders;
    if (orders.empty()) {
        orders = ordersOfLoadList(form.Q_Pedidos);
        if (orders.empty()) throw Exception("load list " + std::to_string(*loadList) + " has no orders");
        firstOrder = findOrder(orders.front());
    }
    selectOrders(form, orders);

    const int company = request_.company.value_or(firstOrder->company);
    form.Q_Empresa.open();
    // locate does two jobs: it checks the company and leaves Q_Empresa on its row.
    if (!form.Q_Empresa.locate("CODIGO_EMPRESA", Variant(company)))
        throw Exception("company " + std::to_string(company) + " is not among the companies the user may see");
    form.Q_Verifica_Imprime_Dados.paramByName("CODIGO_EMPRESA").setValue(Variant(company));
    form.Q_Verifica_Imprime_Dados.open();

    fillSelection(orders);

    // The selection rows already exist at this point, so a refusal from here on relies on run() to
    // delete them.
    if (request_.documentKind) {
        if (*request_.documentKind < 0 || *request_.documentKind > 2)
            throw Exception("the document kind is 0, 1 or 2, not " + std::to_string(*request_.documentKind));
        form.AdrockRadioGroup1.setItemIndex(*request_.documentKind);
    }
    form.DeslocamentoColuna = 0;
    form.NumeroCertificado = request_.certificateNumber;
    // Counts list entries, so an order given twice counts twice.
    form.Contador = static_cast<int>(orders.size());
    form.LayoutAlternativo = 0;
    form.Diversos = false;
    form.DiversosVerificado = false;

    form.Q_Relatorio.sql().setText(itemTextSql(setup_->itemText));
    form.Q_Relatorio.paramByName("P_NUMERO_LACRE").setValue(loadListSealNumber(loadList));
    form.Q_Relatorio.open();
    form.Q_SIF.open();

    // Outside the "METODO_C" billing the footers print the host's reference
    // pair and totals: the first items row's consignee and destination and
    // the totals of the whole print.
    if (!billingMethodC()) {
        // Read straight after the open, while the query is still on its first row; the loop below
        // moves it to the end.
        form.ConsignatarioAnterior = form.Q_Relatorio.fieldByName("CONSIGNATARIO").asString();
        form.DestinoAnterior = form.Q_Relatorio.fieldByName("DESTINO").asString();
        // Summed over the whole query: rows with PESO 100.5 and 50 give 150.5. The query is then
        // rewound so that the export starts on the first row.
        form.TotalQuantidadeRodape = 0;
        form.TotalPesoRodape = 0;
        for (form.Q_Relatorio.first(); !form.Q_Relatorio.eof(); form.Q_Relatorio.next()) {
            form.TotalQuantidadeRodape += form.Q_Relatorio.fieldByName("QUANTIDADE").asFloat();
            form.TotalPesoRodape += form.Q_Relatorio.fieldByName("PESO").asFloat();
        }
        form.Q_Relatorio.first();
    }

    // Applied last so that a named value overrides what was set above. A DBGrid2 value changes the
    // grid selection only; the key 0 rows and Contador keep the request's orders.
    for (const auto& [name, value] : request_.values) setFormValue(form, name, value);
}

// Takes only the company and the named values from the request. Q_Empresa is filtered by parameter
// here, so an empty result means an unknown company.
void CertificatePrint::prepareStandaloneForm(TF_CertificadoInspecaoAvulsa& form) {
    const int company = request_.company.value_or(1);
    form.Q_Empresa.paramByName("CODIGO_EMPRESA").setValue(Variant(company));
    form.Q_Empresa.open();
    if (form.Q_Empresa.isEmpty()) throw Exception("company " + std::to_string(company) + " does not exist");
    form.Q_Certificado_Avulsa.open();
    for (const auto& [name, value] : request_.values) setFormValue(form, name, value);
}

void CertificatePrint::runExport() {
    // Resolved before a form is created, so a missing export fails without touching the database.
    // printExport below points into this local, which must live until the call returns.
    const print_exports::PrintExportFunction function = exportFunction();
    if (setup_->form == HostForm::InspectionCertificate) {
        const auto* printExport = std::get_if<print_exports::CertificateFormExport>(&function);
        if (!printExport) throw Exception("the export \"" + request_.exportName + "\" does not take the certificate form");
        certificateForm_ = ui::makeForm<TF_CertificadoInspecao>();
        prepareCertificateForm(*certificateForm_);
        applyReportSetup(report(), setup_->report);
        report().open();
        // Declared after the open, so only a report that was opened gets closed, also when the
        // export throws.
        ReportCloser closer{report()};
        // The export gets this local pointer variable; ownership stays with certificateForm_,
        // whatever happens to the local.
        TF_CertificadoInspecao* F_CertificadoInspecao = certificateForm_.get();
        entry_points::callEntryPoint(lastFailure_, *printExport, F_CertificadoInspecao);
    } else {
        const auto* printExport = std::get_if<print_exports::StandaloneFormExport>(&function);
        if (!printExport)
            throw Exception("the export \"" + request_.exportName + "\" does not take the standalone form");
        standaloneForm_ = ui::makeForm<TF_CertificadoInspecaoAvulsa>();
        prepareStandaloneForm(*standaloneForm_);
        applyReportSetup(report(), setup_->report);
        report().open();
        ReportCloser closer{report()};
        TF_CertificadoInspecaoAvulsa* F_CertificadoInspecaoAvulsa = standaloneForm_.get();
        entry_points::callEntryPoint(lastFailure_, *printExport, F_CertificadoInspecaoAvulsa);
    }
}

void CertificatePrint::run() {
    try {
        runExport();
    } catch (...) {
        // A failed print leaves no selection behind for the next one.
        try {
            hostQuery("DELETE QUELM.CLAUSULA_IN WHERE CHAVE = 0")->execSql();
        } catch (...) {
            // The print's own failure is the one reported.
        }
        // The inner handler has ended by now, so the bare throw raises the print's own exception
        // again with its type intact.
        throw;
    }
}

}  // namespace quelm::host
