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
        {kind<ui::TabSheet>(), "TabSheet5", "PageControl1", {{"Caption", "Contrato de Câmbio"}}},
        {kind<ui::SpeedButton>(), "btnIncluirAdiantamentoContrato", "TabSheet5", {{"Hint", "Inclui Item"}}},
        {kind<ui::SpeedButton>(), "btnExcluirAdiantamentoContrato", "TabSheet5", {{"Hint", "Exclui Item"}}},
        {kind<ui::SpeedButton>(), "btnIncluirAplicacoesContrato", "TabSheet5", {{"Hint", "Inclui Item"}}},
        {kind<ui::SpeedButton>(), "btnExcluirAplicacoesContrato", "TabSheet5", {{"Hint", "Exclui Item"}}},
        {kind<ui::TabSheet>(), "TS_EnvioDocumentos", "PageControl1", {{"Caption", "Envio de Documentos"}}},
        {kind<ui::SpeedButton>(), "b_adiciona", "TS_EnvioDocumentos", {{"Hint", "Inclui Item"}}},
        {kind<ui::SpeedButton>(), "b_exclui", "TS_EnvioDocumentos", {{"Hint", "Exclui Item"}}},
        {kind<ui::TabSheet>(), "TabSheet3", "PageControl1", {{"Caption", "Histórico"}}},
        {kind<ui::SpeedButton>(), "b_Add_Documento", "TabSheet3", {{"Hint", "Inclui Item"}}},
        {kind<ui::SpeedButton>(), "b_exl_Documento", "TabSheet3", {{"Hint", "Exclui Item"}}},
        {kind<ui::TabSheet>(), "TabSheet4", "PageControl1", {{"Caption", "Despesas"}}},
        {kind<ui::SpeedButton>(), "btnInserirDespesasPrevisao", "TabSheet4", {{"Hint", "Inclui Item"}}},
        {kind<ui::SpeedButton>(), "btnExcluirDespesasPrevisao", "TabSheet4", {{"Hint", "Exclui Item"}}},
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
      DS_Invoice(find<data_controls::LinkedDataSource>("DS_Invoice")),
      TabSheet5(find<ui::TabSheet>("TabSheet5")),
      btnIncluirAdiantamentoContrato(find<ui::SpeedButton>("btnIncluirAdiantamentoContrato")),
      btnExcluirAdiantamentoContrato(find<ui::SpeedButton>("btnExcluirAdiantamentoContrato")),
      btnIncluirAplicacoesContrato(find<ui::SpeedButton>("btnIncluirAplicacoesContrato")),
      btnExcluirAplicacoesContrato(find<ui::SpeedButton>("btnExcluirAplicacoesContrato")),
      TabSheet3(find<ui::TabSheet>("TabSheet3")),
      b_Add_Documento(find<ui::SpeedButton>("b_Add_Documento")),
      b_exl_Documento(find<ui::SpeedButton>("b_exl_Documento")),
      TabSheet4(find<ui::TabSheet>("TabSheet4")),
      btnInserirDespesasPrevisao(find<ui::SpeedButton>("btnInserirDespesasPrevisao")),
      btnExcluirDespesasPrevisao(find<ui::SpeedButton>("btnExcluirDespesasPrevisao")),
      TS_EnvioDocumentos(find<ui::TabSheet>("TS_EnvioDocumentos")),
      b_adiciona(find<ui::SpeedButton>("b_adiciona")),
      b_exclui(find<ui::SpeedButton>("b_exclui")),
      PopupMenuAplicacao(make<ui::PopupMenu>("PopupMenuAplicacao")) {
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
