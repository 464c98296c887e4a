#include "export_shipment/invoice_editor.h"

#include <utility>
#include <vector>

#include "platform/ui/form_declaration.h"

namespace quelm::export_shipment {

TF_OrdemVendaExportacaoDetalheInvoice* F_OrdemVendaExportacaoDetalheInvoice = nullptr;

namespace {

using ui::kind;

const std::vector<ui::ControlDeclaration>& Controls() {
    static const std::vector<ui::ControlDeclaration> rows{
        {kind<ui::PageControl>(), "PageControl1", "", {}},
        {kind<ui::TabSheet>(), "TabSheet1", "PageControl1", {{"Caption", "Geral"}}},
        {kind<ui::DBEdit>(), "DBEdit1", "TabSheet1", {}},
        {kind<ui::DBEdit>(), "DBEdit2", "TabSheet1", {}},
        {kind<ui::DBEdit>(), "DBEdit3", "TabSheet1", {}},
        {kind<ui::DBEdit>(), "DBEdit5", "TabSheet1", {}},
        {kind<ui::DBRadioGroup>(), "cxDBRadioGroup1", "TabSheet1", {{"Caption", "Modo de Transporte"}, {"Columns", "3"}}},
        {kind<ui::DBEdit>(), "DBEdit7", "TabSheet1", {}},
        {kind<ui::DBEdit>(), "DBEdit8", "TabSheet1", {}},
        {kind<ui::DBEdit>(), "DBEdit9", "TabSheet1", {}},
        {kind<ui::DBEdit>(), "DBEdit14", "TabSheet1", {}},
        {kind<ui::DBEdit>(), "DBEdit10", "TabSheet1", {}},
        {kind<ui::SpeedButton>(), "SpeedButton4", "TabSheet1", {}},
        {kind<ui::DBMemo>(), "DBMemo1", "TabSheet1", {}},
        {kind<ui::TabSheet>(), "TabSheet2", "PageControl1", {{"Caption", "Comissão"}}},
        {kind<ui::DBEdit>(), "DBEditPercentInvoice", "TabSheet2", {}},
        {kind<ui::DBRadioGroup>(), "RadioGroupTipoComissao", "TabSheet2", {{"Caption", "Tipo Comissão"}}},
        {kind<ui::DBMemo>(), "DBMemoDadosBancInvoirce", "TabSheet2", {}},
        {kind<ui::DBEdit>(), "DBEdit13", "TabSheet2", {}},
    };
    return rows;
}

// The invoice column each data control edits.
const std::pair<const char*, const char*> kFields[] = {
    {"DBEdit1", "NUMERO_RESERVA"},
    {"DBEdit2", "NOME_NAVIO"},
    {"DBEdit3", "NUMERO_INVOICE"},
    {"DBEdit5", "NUMERO_BL"},
    {"cxDBRadioGroup1", "MODO_TRANSPORTE"},
    {"DBEdit7", "ID_COMPANHIA_TRANSPORTE"},
    {"DBEdit8", "PORTO_ORIGEM"},
    {"DBEdit9", "PORTO_DESTINO"},
    {"DBEdit14", "CODIGO_DESPACHANTE"},
    {"DBEdit10", "CODIGO_EMPRESA_FATURAMENTO"},
    {"DBMemo1", "OBSERVACAO"},
    {"DBEditPercentInvoice", "PERCENTUAL_COMISSAO"},
    {"RadioGroupTipoComissao", "TIPO_COMISSAO"},
    {"DBMemoDadosBancInvoirce", "DADOS_BANCO_COMISSAO"},
    {"DBEdit13", "CODIGO_AGENTE"},
};

template <class Control>
void Bind(ui::Form& form, const char* name, ui::DatasetLink& source, const char* field) {
    auto& control = form.find<Control>(name);
    control.setDataSource(&source);
    control.setDataField(field);
}

bool Declare(TF_OrdemVendaExportacaoDetalheInvoice& form) {
    ui::declareControls(form, Controls());
    auto& source = form.make<data_controls::LinkedDataSource>("DS_Invoice");
    for (const auto& [name, field] : kFields) {
        if (dynamic_cast<ui::DBEdit*>(form.findComponent(name))) Bind<ui::DBEdit>(form, name, source, field);
        else if (dynamic_cast<ui::DBMemo*>(form.findComponent(name))) Bind<ui::DBMemo>(form, name, source, field);
        else Bind<ui::DBRadioGroup>(form, name, source, field);
    }
    return true;
}

}  // namespace

TF_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice(Component* owner, std::string name)
    : foundation::TF_DetailGrid5(owner, std::move(name)),
      PageControl1((Declare(*this), find<ui::PageControl>("PageControl1"))),
      TabSheet1(find<ui::TabSheet>("TabSheet1")),
      DBEdit1(find<ui::DBEdit>("DBEdit1")),
      DBEdit2(find<ui::DBEdit>("DBEdit2")),
      DBEdit3(find<ui::DBEdit>("DBEdit3")),
      DBEdit5(find<ui::DBEdit>("DBEdit5")),
      cxDBRadioGroup1(find<ui::DBRadioGroup>("cxDBRadioGroup1")),
      DBEdit7(find<ui::DBEdit>("DBEdit7")),
      DBEdit8(find<ui::DBEdit>("DBEdit8")),
      DBEdit9(find<ui::DBEdit>("DBEdit9")),
      DBEdit14(find<ui::DBEdit>("DBEdit14")),
      DBEdit10(find<ui::DBEdit>("DBEdit10")),
      SpeedButton4(find<ui::SpeedButton>("SpeedButton4")),
      DBMemo1(find<ui::DBMemo>("DBMemo1")),
      TabSheet2(find<ui::TabSheet>("TabSheet2")),
      DBEditPercentInvoice(find<ui::DBEdit>("DBEditPercentInvoice")),
      RadioGroupTipoComissao(find<ui::DBRadioGroup>("RadioGroupTipoComissao")),
      DBMemoDadosBancInvoirce(find<ui::DBMemo>("DBMemoDadosBancInvoirce")),
      DBEdit13(find<ui::DBEdit>("DBEdit13")),
      DS_Invoice(find<data_controls::LinkedDataSource>("DS_Invoice")) {
    setCaption("Detalhes Invoice");
    cxDBRadioGroup1.setItems({"Marítimo", "Aéreo", "Rodoviário"});
    cxDBRadioGroup1.setValues({"M", "A", "R"});
    RadioGroupTipoComissao.setItems(
        {"Conta Gráfica", "Remeter", "Sem Comissão", "Pago em Território Nacional", "Deduzido da Fatura"});
    RadioGroupTipoComissao.setValues({"G", "R", "S", "P", "D"});
    setActiveControl(&DBEdit1);
    F_OrdemVendaExportacaoDetalheInvoice = this;
}

TF_OrdemVendaExportacaoDetalheInvoice::~TF_OrdemVendaExportacaoDetalheInvoice() {
    DS_Invoice.setDataset(nullptr);
    if (F_OrdemVendaExportacaoDetalheInvoice == this) F_OrdemVendaExportacaoDetalheInvoice = nullptr;
}

void TF_OrdemVendaExportacaoDetalheInvoice::NovoRegistro(db::Query& MTable) {
    DS_Invoice.setDataset(&MTable);
    foundation::TF_DetailGrid5::NovoRegistro(MTable);
}

void TF_OrdemVendaExportacaoDetalheInvoice::AlteraRegistro(db::Query& MTable) {
    DS_Invoice.setDataset(&MTable);
    foundation::TF_DetailGrid5::AlteraRegistro(MTable);
}

}  // namespace quelm::export_shipment
