#pragma once
// The host's standalone certificate form, TF_CertificadoInspecaoAvulsa
// ("Certificado Inspeção Avulsa"), as the host builds it and the two
// standalone print routines see it: every header datum typed into edit boxes
// (upper case as typed) and the product lines entered by hand into
// QUELM_VEN.TEMP_CERTIFICADO_AVULSA. Like the certificate form it lives in
// the host; this header is the contract both sides compile against.
#include <string>

#include "platform/db/query.h"
#include "platform/dotmatrix/text_report.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/memo.h"

namespace quelm::host {

class TF_CertificadoInspecaoAvulsa : public ui::Form {
public:
    // Builds the form as it opens: edits with their design texts, nothing open.
    explicit TF_CertificadoInspecaoAvulsa(Component* owner, std::string name = "F_CertificadoInspecaoAvulsa");
    ~TF_CertificadoInspecaoAvulsa() override;

    ui::Edit& Edit2;   // "Consignatário:"
    ui::Edit& Edit3;   // "Meio de Transporte:", "PLACA: "
    ui::Edit& Edit4;   // "Destino:"
    ui::Edit& Edit5;   // "Hora de Lacração do veículo:", "00:00:00"
    ui::Edit& Edit6;   // "Nº dop Lacre:"
    ui::Edit& Edit7;   // "Quantidade de via(s):", "03"
    ui::Edit& Edit8;   // "Nota Fiscal Nº "
    ui::Edit& Edit9;   // "Série", "1"
    ui::Edit& Edit10;  // degrees, "0"
    ui::Edit& Edit11;  // unit of the degrees, "GRAUS"
    ui::Edit& Edit12;  // "Ponto de Embarque:"
    ui::Edit& Edit13;  // "Remetente:"
    ui::Edit& Edit14;  // "Estabelecimento de Origem:"
    ui::Edit& Edit15;  // "Embarcador:"
    ui::Memo& Memo1;   // "Observação"

    // The product lines entered on the form (cached updates): DESCRICAO, PESO,
    // VOLUME, NATUREZA.
    db::Query& Q_Certificado_Avulsa;
    // The current company (DESCRICAO_CIDADE "city - UF"); parameter CODIGO_EMPRESA.
    db::Query& Q_Empresa;

    // 44 lines of 136 columns, 6 lines per inch, 17 cpi as designed.
    dotmatrix::TRDprint& RDprint1;
};

}  // namespace quelm::host
