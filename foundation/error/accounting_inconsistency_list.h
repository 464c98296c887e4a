#pragma once
// TF_ProcessarContabilizacaoInconsistencia: the list of the accounting
// inconsistencies that a posting check recorded in
// QUELM_FIS.INCONSISTENCIA_CONTABILIZACAO ("Inconsistências Contábeis"),
// shown by the error dialog's "CTB_ONLINE" path. Created for one display and
// released after it.
//
// Its report is printed through a replaceable hook that the report layer
// installs; until then "&Imprime" tells the user that printing is not
// available.
#include <functional>
#include <string>

#include "platform/data_controls/linked_data_source.h"
#include "foundation/forms/single_form5.h"
#include "platform/db/query.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/table_view.h"

namespace quelm::foundation {

// Q_Inconsistencia's statement: every recorded inconsistency, by date and kind.
inline constexpr const char* kInconsistenciesSql =
    "select i.*,\r\n"
    "       substr(i.descricao_erro, 1, 250) descricao\r\n"
    "  from quelm_fis.inconsistencia_contabilizacao i\r\n"
    " order by i.data, i.especie";

inline constexpr const char* kReportUnavailableMessage =
    "A impressão do relatório ainda não está disponível neste módulo.";

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(
        Component* owner, std::string name = "F_ProcessarContabilizacaoInconsistencia");

    ui::SpeedButton& B_Imprime;        // "&Imprime", "Imprimir o relatório"
    db::Query& Q_Inconsistencia;       // the recorded rows, by DATA then ESPECIE; open from creation
    data_controls::LinkedDataSource& DS_Inconsistencia;
    ui::GridControl& cxGrid1;
    ui::TableView& cxGrid1DBTableView1;  // the columns and the footer "Total:,0"
    ui::GridLevel& cxGrid1Level1;

    // Printed in the report's header: the current company's name and the
    // period (the server date twice: "dd/mm/yyyy a dd/mm/yyyy").
    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    // The base's creation, then the header texts.
    void FormCreate(Component* Sender) override;
    void FormShow(Component* Sender) override;
    // Prints the report through the report hook (or tells that it cannot).
    virtual void B_ImprimeClick(Component* Sender);

    // The report printer: set by the report layer; empty until then.
    using ReportPrinter = std::function<void(TF_ProcessarContabilizacaoInconsistencia& list)>;
    static ReportPrinter& reportPrinter();
};

// The list while the error dialog shows it (nullptr otherwise).
extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

}  // namespace quelm::foundation
