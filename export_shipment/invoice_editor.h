#pragma once
// TF_OrdemVendaExportacaoDetalheInvoice ("Detalhes Invoice"): the invoice
// editor, a record editor of one row of the order detail's Q_Invoice. The
// detail creates it once with itself and opens it with NovoRegistro for a
// new invoice or AlteraRegistro for the current one; "&Grava" posts the row
// into Q_Invoice, which runs the invoice rows' defaults, numbering and
// checks, and writes it in one transaction: a refused or failed save writes
// nothing and leaves the editor in edit with what was typed.
//
// This editor holds the invoice's transport, customs-broker, invoicing and
// commission fields; the rows' rules set the read-only state of the number
// edit DBEdit3 and the enabled state of the invoicing company (DBEdit10,
// SpeedButton4).
#include <string>

#include "foundation/forms/detail_grid5.h"
#include "foundation/integration_parameter.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/ui/button.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/menu.h"
#include "platform/ui/page_control.h"
#include "platform/ui/radio.h"

namespace quelm::export_shipment {

class TF_OrdemVendaExportacaoDetalheInvoice : public foundation::TF_DetailGrid5,
                                              public foundation::IntegrationParameterEditor {
public:
    explicit TF_OrdemVendaExportacaoDetalheInvoice(Component* owner = nullptr,
                                                    std::string name = "F_OrdemVendaExportacaoDetalheInvoice");
    ~TF_OrdemVendaExportacaoDetalheInvoice() override;

    ui::PageControl& PageControl1;
    ui::TabSheet& TabSheet1;                   // "Geral"
    ui::DBEdit& DBEdit1;                       // NUMERO_RESERVA
    ui::DBEdit& DBEdit2;                       // NOME_NAVIO
    ui::DBEdit& DBEdit3;                       // NUMERO_INVOICE
    ui::DBEdit& DBEdit5;                       // NUMERO_BL
    ui::DBRadioGroup& cxDBRadioGroup1;         // MODO_TRANSPORTE: "Marítimo" M, "Aéreo" A, "Rodoviário" R
    ui::DBEdit& DBEdit7;                       // ID_COMPANHIA_TRANSPORTE
    ui::DBEdit& DBEdit8;                       // PORTO_ORIGEM
    ui::DBEdit& DBEdit9;                       // PORTO_DESTINO
    ui::DBEdit& DBEdit14;                      // CODIGO_DESPACHANTE
    ui::DBEdit& DBEdit10;                      // CODIGO_EMPRESA_FATURAMENTO
    ui::SpeedButton& SpeedButton4;             // its search
    ui::DBMemo& DBMemo1;                       // OBSERVACAO
    ui::TabSheet& TabSheet2;                   // "Comissão"
    ui::DBEdit& DBEditPercentInvoice;          // PERCENTUAL_COMISSAO
    ui::DBRadioGroup& RadioGroupTipoComissao;  // TIPO_COMISSAO
    ui::DBMemo& DBMemoDadosBancInvoirce;       // DADOS_BANCO_COMISSAO
    ui::DBEdit& DBEdit13;                      // CODIGO_AGENTE
    // The edited invoice (the data controls' source; its dataset is the
    // MainTable an entry operation gives).
    data_controls::LinkedDataSource& DS_Invoice;

    // The buttons of the pages the order detail switches under the external
    // integration: exchange contracts ("Contrato de Câmbio"), history
    // ("Histórico"), expense forecast ("Despesas") and document dispatch
    // ("Envio de Documentos"); PopupMenuAplicacao is the applications grid's
    // menu.
    ui::TabSheet& TabSheet5;
    ui::SpeedButton& btnIncluirAdiantamentoContrato;
    ui::SpeedButton& btnExcluirAdiantamentoContrato;
    ui::SpeedButton& btnIncluirAplicacoesContrato;
    ui::SpeedButton& btnExcluirAplicacoesContrato;
    ui::TabSheet& TabSheet3;
    ui::SpeedButton& b_Add_Documento;
    ui::SpeedButton& b_exl_Documento;
    ui::TabSheet& TabSheet4;
    ui::SpeedButton& btnInserirDespesasPrevisao;
    ui::SpeedButton& btnExcluirDespesasPrevisao;
    ui::TabSheet& TS_EnvioDocumentos;
    ui::SpeedButton& b_adiciona;
    ui::SpeedButton& b_exclui;
    ui::PopupMenu& PopupMenuAplicacao;

    // 0 unless the detail set it to the export parameter
    // utiliza_integracao_zozu before a change.
    double Parametro_ZOZU = 0;
    void setIntegrationParameter(double value) override { Parametro_ZOZU = value; }

    // The data controls are bound to MTable, then the base's operation.
    void NovoRegistro(db::Query& MTable) override;
    void AlteraRegistro(db::Query& MTable) override;
};

// The global instance (created by the order detail, freed with it).
extern TF_OrdemVendaExportacaoDetalheInvoice* F_OrdemVendaExportacaoDetalheInvoice;

}  // namespace quelm::export_shipment
