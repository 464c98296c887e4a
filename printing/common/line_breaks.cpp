#include "printing/common/line_breaks.h"

namespace quelm::printing {
namespace {

std::string blanksForBreaks(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

}  // namespace

std::string RemoveQuebrasLinha(const host::TF_CertificadoInspecao&, const std::string& text) {
    return blanksForBreaks(text);
}

std::string RemoveQuebrasLinha(const host::TF_CertificadoInspecaoAvulsa&, const std::string& text) {
    return blanksForBreaks(text);
}

}  // namespace quelm::printing
