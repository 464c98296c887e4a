#include "platform/dotmatrix/text_report.h"

#include <cstdio>

#include "platform/dotmatrix/error_message_box.h"

namespace quelm::dotmatrix {
namespace {

const char* const NotOpenForText = "Erro #06 - (IMP/IMPF) Relatório não foi aberto...";
const char* const NotOpenForNewPage = "Erro #04 - (NOVA PÁGINA) Relatório não foi aberto...";

std::string invalidPosition(int line, int column) {
    char text[96];
    std::snprintf(text, sizeof text, "Erro #09 - (POSIÇÃO INVÁLIDA) Linha %d, Coluna %d", line, column);
    return text;
}

}  // namespace

TextReport::TextReport(Component* owner, std::string name) : Component(owner, std::move(name)) {}

bool TextReport::ImpF(int line, int column, const std::string& text, int style, std::uint32_t colour) {
    if (!open_) {
        reportError(NotOpenForText, true);
        return false;
    }
    if (line < 1 || line > LastLine || column < 1 || column > TamanhoQteColunas) {
        reportError(invalidPosition(line, column), false);
        return false;
    }
    pages_.back().texts.push_back(QueuedText{line, column, text, style, colour});
    return true;
}

bool TextReport::Imp(int line, int column, const std::string& text, std::uint32_t colour) {
    return ImpF(line, column, text, FonteEstiloPadrao, colour);
}

int TextReport::NovaPagina() {
    if (!open_) {
        reportError(NotOpenForNewPage, true);
        return -1;
    }
    endPage();
    return beginPage();
}

void TextReport::open() {
    pages_.clear();
    open_ = true;
    beginPage();
}

void TextReport::close() {
    if (!open_) return;
    endPage();
    open_ = false;
}

PageSettings TextReport::currentSettings() const {
    return PageSettings{TamanhoQteLinhas, TamanhoQteColunas, TamanhoQteLPP, FonteTamanhoPadrao};
}

int TextReport::beginPage() {
    ReportPage page;
    page.number = pageCount() + 1;
    page.settings = currentSettings();
    const int number = page.number;
    pages_.push_back(std::move(page));
    fire(OnNewPage, *this, number);
    return number;
}

void TextReport::endPage() { pages_.back().settings = currentSettings(); }

void TextReport::reportError(const std::string& text, bool showWithoutHandler) {
    if (OnError) {
        OnError(*this, text);
    } else if (showWithoutHandler) {
        showErrorMessageBox(text);
    }
}

}  // namespace quelm::dotmatrix
