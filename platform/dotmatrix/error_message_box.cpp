#include "platform/dotmatrix/error_message_box.h"

#include <cstdio>
#include <utility>

namespace quelm::dotmatrix {
namespace {

ErrorMessageBox& installed() {
    static ErrorMessageBox show;
    return show;
}

}  // namespace

ErrorMessageBox setErrorMessageBox(ErrorMessageBox show) { return std::exchange(installed(), std::move(show)); }

void showErrorMessageBox(const std::string& text) {
    if (installed()) {
        installed()(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace quelm::dotmatrix
