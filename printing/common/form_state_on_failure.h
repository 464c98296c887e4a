#pragma once
// A print that fails leaves the host's form as the host had it: the text of
// the body observation memo (Memo1) and every working field of the form
// (DeslocamentoColuna, the DIVERSOS flags and pairs, the totals, the first
// consignee and destination, NumeroCertificado, Contador, LayoutAlternativo)
// go back to their values from before the call. Pages already queued on the
// report and database changes are not the form's and stay as they are.
#include <functional>

namespace quelm::host {
class TF_CertificadoInspecao;
}

namespace quelm::printing {

// Runs print. When it raises (the silent abort included), puts the form's
// memo and working fields back as they were before, then raises the same
// exception again. On success leaves the form as print left it.
void printRestoringFormOnFailure(host::TF_CertificadoInspecao& form, const std::function<void()>& print);

}  // namespace quelm::printing
