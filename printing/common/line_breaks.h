#pragma once
// The line-break cleaner of the certificate forms: a multi-line text made
// into one printable line.
#include <string>

namespace quelm::host {
class TF_CertificadoInspecao;
class TF_CertificadoInspecaoAvulsa;
}  // namespace quelm::host

namespace quelm::printing {

// The text with every carriage return (13) and every line feed (10) replaced
// by one blank each: the length does not change and nothing is trimmed (a
// break of two characters gives two blanks). The form is not used; both
// forms offer the operation.
std::string RemoveQuebrasLinha(const host::TF_CertificadoInspecao& form, const std::string& text);
std::string RemoveQuebrasLinha(const host::TF_CertificadoInspecaoAvulsa& form, const std::string& text);

}  // namespace quelm::printing
