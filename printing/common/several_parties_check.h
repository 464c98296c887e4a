#pragma once
// The check of several consignees and destinations: decided once per print,
// so that footers print "DIVERSOS" in place of one consignee and one
// destination.
namespace quelm::host {
class TF_CertificadoInspecao;
}

namespace quelm::printing {

// Called by the layouts after each printed item row, once Q_Relatorio has
// moved to the next row. On every call: under the billing method "METODO_C"
// (configuration "calculo_faturamento"; a missing or null value is another
// method) ConsignatarioPrimeiro and DestinoPrimeiro become the reference
// ConsignatarioAnterior and DestinoAnterior (otherwise the host's reference
// stays); CONSIGNATARIO and DESTINO of the current row become
// ConsignatarioAtual and DestinoAtual. The first call of a print (while
// DiversosVerificado is false) then sets Diversos: true when both the
// consignee and the destination differ from the reference (exact comparison)
// and Contador is at least 2; and sets DiversosVerificado, so that the
// decision stands for the rest of the print. A missing column raises the
// dataset's error; a failing configuration read raises the database error.
void VerificaDiversos(host::TF_CertificadoInspecao& form);

}  // namespace quelm::printing
