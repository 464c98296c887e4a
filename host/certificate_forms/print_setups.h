#pragma once
// How the host prepares each print export: which of its forms it fills,
// which report component it opens and with which page settings, and which
// item text it loads into Q_Relatorio.
//
// The page settings give every text of the plant's stationery a column on
// the component (the form's design values where they suffice) and pair the
// column count with its pitch (136 columns at 17 cpi, 155 at 20 cpi). Layouts
// that set the report themselves find these values and overwrite them.
#include <string_view>
#include <vector>

#include "host/certificate_forms/certificate_form_sql.h"
#include "host/certificate_forms/report_setup.h"
#include "quelm/print_exports.h"

namespace quelm::host {

// The form an export takes, as the print-export list gives it.
using HostForm = print_exports::PrintForm;
enum class ReportComponent { RDprint1, RDprint2 };

struct PrintSetup {
    const char* exportName;
    HostForm form;
    ReportComponent component;
    ReportSetup report;
    ItemText itemText;  // certificate form only
};

// One setup per print export of the module, in the order of the print-export
// list (quelm/print_exports.h; checked when it compiles).
const std::vector<PrintSetup>& printSetups();

// The setup of that exact export name, or nullptr.
const PrintSetup* findPrintSetup(std::string_view exportName);

// The name of a report component ("RDprint1", "RDprint2").
const char* componentName(ReportComponent component);

}  // namespace quelm::host
