#include "printing/common/several_parties_check.h"

#include "foundation/global_routines.h"
#include "quelm/certificate_form.h"

namespace quelm::printing {

void VerificaDiversos(host::TF_CertificadoInspecao& form) {
    const Variant method = foundation::GetConfig("calculo_faturamento");
    if (!method.isNullOrEmpty() && method.toString() == "METODO_C") {
        form.ConsignatarioAnterior = form.ConsignatarioPrimeiro;
        form.DestinoAnterior = form.DestinoPrimeiro;
    }
    form.ConsignatarioAtual = form.Q_Relatorio.fieldByName("CONSIGNATARIO").asString();
    form.DestinoAtual = form.Q_Relatorio.fieldByName("DESTINO").asString();
    if (form.DiversosVerificado) return;
    form.Diversos = form.ConsignatarioAnterior != form.ConsignatarioAtual &&
                    form.DestinoAnterior != form.DestinoAtual && form.Contador >= 2;
    form.DiversosVerificado = true;
}

}  // namespace quelm::printing
