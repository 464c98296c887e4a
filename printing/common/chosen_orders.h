#pragma once
// The orders the user chose in the certificate form's order grid (DBGrid2)
// as selection key 0 of QUELM.CLAUSULA_IN, for the layouts that print the
// chosen orders with an item statement of their own.
namespace quelm::host {
class TF_CertificadoInspecao;
}

namespace quelm::printing {

// Clears key 0 and writes SEQUENCIAL_PEDIDO (as a number) of each row chosen
// in DBGrid2, in the order chosen; Q_Pedidos goes back to the row it stood
// on. Raises EDatabaseError "Record not found" when a chosen row no longer
// exists; database errors propagate.
void selectChosenOrders(host::TF_CertificadoInspecao& form);

}  // namespace quelm::printing
