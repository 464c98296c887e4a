#pragma once
// The host's certificate form, TF_CertificadoInspecao, as the host builds it
// and the print routines see it. The form lives in the host: the host creates
// it (host/certificate_forms), fills it, opens its datasets and the report of
// the layout, and hands the print export a reference to its variable. This
// header is the contract both sides compile against; the module never creates
// or frees the form.
//
// Components are reached by these names only; every dataset is a query on
// "Data_Base" (the host's session). Working fields are plain members that the
// host sets before a print and the routines read and write.
#include <string>

#include "platform/data_controls/linked_data_source.h"
#include "platform/db/query.h"
#include "platform/dotmatrix/text_report.h"
#include "platform/ui/check_box.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/memo.h"
#include "platform/ui/page_control.h"
#include "platform/ui/radio.h"


namespace quelm::host {

class TF_CertificadoInspecao : public ui::Form {
public:
    // Builds the form as it opens: components with their design values, the
    // item text of the opening in Q_Relatorio, nothing open. The owner frees it.
    explicit TF_CertificadoInspecao(Component* owner, std::string name = "F_CertificadoInspecao");
    ~TF_CertificadoInspecao() override;

    // ---- Datasets ---------------------------------------------------------
    // Items: one row per printed product line (the item texts of
    // host/certificate_forms/certificate_form_sql.h); parameter P_NUMERO_LACRE.
    db::Query& Q_Relatorio;
    // Companies the user may see; its current row is the chosen company
    // (CODIGO_EMPRESA, CIDADE "city - UF", NOME_EMPRESA).
    db::Query& Q_Empresa;
    // Orders of the chosen load list (SEQUENCIAL_PEDIDO, OBSERVACAO_CERTIFICADO);
    // parameter SEQUENCIAL_ROMANEIO.
    db::Query& Q_Pedidos;
    // Distinct S.I.F. numbers of the selected orders (SIF).
    db::Query& Q_SIF;
    // The chosen company's print parameters (IMPRIME_DADOS_CERTIFICADO,
    // SOMA_FRETE_NOTA); parameter CODIGO_EMPRESA.
    db::Query& Q_Verifica_Imprime_Dados;
    // Q_Pedidos for the order grid and memo, read only.
    data_controls::LinkedDataSource& DS_Pedidos;

    // ---- Report components ------------------------------------------------
    // 44 lines of 136 columns, 6 lines per inch, 17 cpi as designed.
    dotmatrix::TRDprint& RDprint1;
    // 50 lines of 92 columns, 6 lines per inch, 10 cpi as designed.
    dotmatrix::TRDprint& RDprint2;

    // ---- Controls ----------------------------------------------------------
    // Orders of Q_Pedidos, multi-select: its selected rows are the orders the
    // user chose (bookmarks of the grid's data link, DBGrid2.dataSource()).
    ui::DBGrid& DBGrid2;
    // Document kind: 0 "Guia de Trânsito", 1 "Certificado Sanitário" (chosen
    // as the form opens), 2 "Certificado Adicional".
    ui::RadioGroup& AdrockRadioGroup1;
    ui::Edit& edSerie;   // "0" as the form opens
    ui::Edit& edGrau1;   // "0"
    ui::Edit& edGrau2;   // "GRAUS"
    // Number of copies: a numeric edit; its value is
    // foundation::NumEditTextValue(edVias.text(), edVias.name()).
    ui::Edit& edVias;
    ui::Edit& edit_notas;
    ui::Edit& edit_consignatario;
    ui::Edit& edit_destino;
    ui::Edit& edit_remetente;
    ui::Edit& edit_embarcador;
    // Issue date; empty (no date) as the form opens.
    ui::DateEdit& edit_data_emissao;
    // Seal time (hours and minutes); 0 as the form opens.
    ui::TimeEdit& AdrockDateTimeEdit3;
    ui::CheckBox& CheckBox1;  // "Imprime Data de Validade", checked as the form opens
    ui::CheckBox& CheckBox2;  // "Com Desdobramento de Transferência"
    ui::PageControl& PageControl1;
    ui::TabSheet& tsDesdobramento;  // "Desdobramento de Transferência"
    ui::Edit& edtPontoEmbarque;
    ui::Edit& edtMarca;
    ui::Edit& edtEstabelecimentoOrigem;
    ui::Edit& edtRemetente;
    ui::Edit& edtEmbarcador;
    ui::Edit& EdtSIF;
    ui::Edit& edObsGeral;  // upper case
    ui::Memo& Memo1;       // body observation
    // Observation of the current order (OBSERVACAO_CERTIFICADO of Q_Pedidos).
    ui::DBMemo& DBMemo1;

    // ---- Working fields -----------------------------------------------------
    int DeslocamentoColuna = 0;
    bool Diversos = false;
    bool DiversosVerificado = false;
    std::string ConsignatarioAnterior;
    std::string ConsignatarioAtual;
    std::string DestinoAnterior;
    std::string DestinoAtual;
    double TotalQuantidadeRodape = 0;
    double TotalPesoRodape = 0;
    std::string ConsignatarioPrimeiro;
    std::string DestinoPrimeiro;
    double TotalQuantidade = 0;
    double TotalPeso = 0;
    int NumeroCertificado = 0;
    int Contador = 0;
    int LayoutAlternativo = 0;
};

}  // namespace quelm::host
