// TF_ProcessarContabilizacaoInconsistencia: the list of the accounting
// inconsistencies a posting check recorded ("Inconsistências Contábeis").
#include "foundation/error/accounting_inconsistency_list.h"

#include "foundation/global_routines.h"
#include "platform/core/format.h"
#include "platform/ui/message_service.h"

namespace quelm::foundation {

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

void AddColumn(TF_ProcessarContabilizacaoInconsistencia& form, const std::string& field, const std::string& caption,
               int width) {
    form.cxGrid1DBTableView1.addColumn(form, "cxGrid1DBTableView1" + field, field, caption, width);
}

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(Component* owner,
                                                                                   std::string name)
    : TF_Single_Form5(owner, std::move(name)),
      B_Imprime(MakeToolButton(*this, ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório")),
      Q_Inconsistencia(make<db::Query>("Q_Inconsistencia")),
      DS_Inconsistencia(make<data_controls::LinkedDataSource>("DS_Inconsistencia")),
      cxGrid1(ui::create<ui::GridControl>(*this, this, "cxGrid1")),
      cxGrid1DBTableView1(make<ui::TableView>("cxGrid1DBTableView1")),
      cxGrid1Level1(cxGrid1.addLevel(*this, "cxGrid1Level1", cxGrid1DBTableView1)) {
    setCaption("Inconsistências Contábeis");
    B_Imprime.onClick = [this](Component* sender) { B_ImprimeClick(sender); };

    Q_Inconsistencia.setDatabaseName("Data_Base");
    Q_Inconsistencia.sql().setText(kInconsistenciesSql);
    DS_Inconsistencia.setDataset(&Q_Inconsistencia);

    cxGrid1DBTableView1.setDataSource(&DS_Inconsistencia);
    cxGrid1DBTableView1.setEditing(false);
    cxGrid1DBTableView1.setInserting(false);
    cxGrid1DBTableView1.setDeleting(false);
    AddColumn(*this, "CODIGO_EMPRESA", "Empresa", 60);
    AddColumn(*this, "DATA", "Data", 80);
    AddColumn(*this, "CHAVE", "Chave", 120);
    AddColumn(*this, "ESPECIE", "Espécie", 80);
    AddColumn(*this, "DOCUMENTO", "Documento", 100);
    AddColumn(*this, "DESCRICAO", "Descrição", 400);
    cxGrid1DBTableView1.setFooter(true);
    cxGrid1DBTableView1.addFooterSummary("CODIGO_EMPRESA", ui::SummaryKind::Count, "Total:,0",
                                         cxGrid1DBTableView1.findColumn("cxGrid1DBTableView1CODIGO_EMPRESA"));

    Q_Inconsistencia.open();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(Component* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    const Variant empresa = GetEmpresa();
    sEmpresaContabil = GetNomeEmpresa(empresa.isNullOrEmpty() ? 0.0 : empresa.toDouble());
    const std::string today = DateToStr(GetDataServidor());
    sPeriodoContabil = today + " a " + today;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(Component* Sender) { TF_Single_Form5::FormShow(Sender); }

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(Component*) {
    if (const ReportPrinter& print = reportPrinter()) {
        print(*this);
        return;
    }
    ui::messageDlg(kReportUnavailableMessage, ui::MessageKind::Information, ui::buttons::Ok);
}

TF_ProcessarContabilizacaoInconsistencia::ReportPrinter& TF_ProcessarContabilizacaoInconsistencia::reportPrinter() {
    static ReportPrinter printer;
    return printer;
}

}  // namespace quelm::foundation
