#include "printing/common/form_state_on_failure.h"

#include <string>

#include "quelm/certificate_form.h"

namespace quelm::printing {
namespace {

// What a print may change in the form besides its report.
struct FormState {
    std::string memo;
    int DeslocamentoColuna;
    bool Diversos;
    bool DiversosVerificado;
    std::string ConsignatarioAnterior, ConsignatarioAtual, DestinoAnterior, DestinoAtual;
    double TotalQuantidadeRodape, TotalPesoRodape;
    std::string ConsignatarioPrimeiro, DestinoPrimeiro;
    double TotalQuantidade, TotalPeso;
    int NumeroCertificado, Contador, LayoutAlternativo;
};

FormState keep(const host::TF_CertificadoInspecao& f) {
    return {f.Memo1.text(),           f.DeslocamentoColuna,   f.Diversos,           f.DiversosVerificado,
            f.ConsignatarioAnterior,  f.ConsignatarioAtual,   f.DestinoAnterior,    f.DestinoAtual,
            f.TotalQuantidadeRodape,  f.TotalPesoRodape,      f.ConsignatarioPrimeiro, f.DestinoPrimeiro,
            f.TotalQuantidade,        f.TotalPeso,            f.NumeroCertificado,  f.Contador,
            f.LayoutAlternativo};
}

void restore(host::TF_CertificadoInspecao& f, const FormState& s) {
    if (f.Memo1.text() != s.memo) f.Memo1.setText(s.memo);
    f.DeslocamentoColuna = s.DeslocamentoColuna;
    f.Diversos = s.Diversos;
    f.DiversosVerificado = s.DiversosVerificado;
    f.ConsignatarioAnterior = s.ConsignatarioAnterior;
    f.ConsignatarioAtual = s.ConsignatarioAtual;
    f.DestinoAnterior = s.DestinoAnterior;
    f.DestinoAtual = s.DestinoAtual;
    f.TotalQuantidadeRodape = s.TotalQuantidadeRodape;
    f.TotalPesoRodape = s.TotalPesoRodape;
    f.ConsignatarioPrimeiro = s.ConsignatarioPrimeiro;
    f.DestinoPrimeiro = s.DestinoPrimeiro;
    f.TotalQuantidade = s.TotalQuantidade;
    f.TotalPeso = s.TotalPeso;
    f.NumeroCertificado = s.NumeroCertificado;
    f.Contador = s.Contador;
    f.LayoutAlternativo = s.LayoutAlternativo;
}

}  // namespace

void printRestoringFormOnFailure(host::TF_CertificadoInspecao& form, const std::function<void()>& print) {
    const FormState before = keep(form);
    try {
        print();
    } catch (...) {
        restore(form, before);
        throw;
    }
}

}  // namespace quelm::printing
