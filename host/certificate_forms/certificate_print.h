#pragma once
// The host's part of a print: it creates the form of the export, fills it as
// the user would have (company, load list, orders, document kind, the typed
// values), fills selection key 0 of QUELM.CLAUSULA_IN with the orders, opens
// the form's datasets and the layout's report component with the layout's
// page settings, sets the working fields, calls the module's print export
// with the reference to its form variable, and closes the report.
//
// Everything runs on the session of "Data_Base" (the module must be bound:
// DBSync). The rows of key 0 stay after the print; the host starts and
// commits no transaction, so what the print routine writes is committed by
// the session's own rule (each statement by itself outside a transaction).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/certificate_forms/print_setups.h"
#include "platform/dotmatrix/text_report.h"
#include "platform/ui/form.h"
#include "quelm/entry_points.h"
#include "quelm/print_exports.h"

namespace quelm::host {

class TF_CertificadoInspecao;
class TF_CertificadoInspecaoAvulsa;

struct PrintRequest {
    std::string exportName;
    // The chosen company; by default the company of the first order, else 1.
    std::optional<int> company;
    // The chosen orders (SEQUENCIAL_PEDIDO); by default every order of the load list.
    std::vector<int64_t> orders;
    // The load list; by default the load list of the first order.
    std::optional<int64_t> loadList;
    int certificateNumber = 1;
    // AdrockRadioGroup1's item: 0 transit guide, 1 sanitary certificate, 2
    // additional certificate; the form's own choice (1) when not given.
    std::optional<int> documentKind;
    // Controls and working fields set by name after the host's own values
    // (form_settings.h), in order.
    std::vector<std::pair<std::string, std::string>> values;
};

// Finds a print export of the module by name: the function, or nullopt when
// the module lacks it.
using ExportResolver =
    std::function<std::optional<print_exports::PrintExportFunction>(const std::string& exportName)>;

class CertificatePrint {
public:
    // Raises quelm::Exception for an export name the host does not print.
    // lastFailure is the module's report of how its export ended (null for
    // exports that raise by themselves).
    CertificatePrint(PrintRequest request, ExportResolver resolveExport,
                     entry_points::FailureFunction lastFailure = nullptr);
    ~CertificatePrint();
    CertificatePrint(const CertificatePrint&) = delete;
    CertificatePrint& operator=(const CertificatePrint&) = delete;

    // Prepares the form and runs the print. Errors of the preparation (an
    // unknown order, company or control, a value that does not fit, an export
    // the module lacks) are raised before the report opens. Once the export
    // is called the report is closed whatever happens, and the routine's
    // error (the silent abort included) is raised afterwards unchanged. A
    // failed print leaves no selection rows (QUELM.CLAUSULA_IN key 0).
    void run();

    const PrintSetup& setup() const { return *setup_; }
    // The component of the layout (pages stay after run, whatever happened;
    // those of a failed print are not the host's to print).
    dotmatrix::TextReport& report();
    // The form of the print (nullptr for the other kind).
    TF_CertificadoInspecao* certificateForm() { return certificateForm_.get(); }
    TF_CertificadoInspecaoAvulsa* standaloneForm() { return standaloneForm_.get(); }

private:
    void runExport();
    void prepareCertificateForm(TF_CertificadoInspecao& form);
    void prepareStandaloneForm(TF_CertificadoInspecaoAvulsa& form);
    print_exports::PrintExportFunction exportFunction() const;

    PrintRequest request_;
    ExportResolver resolveExport_;
    entry_points::FailureFunction lastFailure_;
    const PrintSetup* setup_;
    ui::FormPtr<TF_CertificadoInspecao> certificateForm_;
    ui::FormPtr<TF_CertificadoInspecaoAvulsa> standaloneForm_;
};

}  // namespace quelm::host
