#include "foundation/fixed_width_text.h"

#include "platform/core/text.h"

namespace quelm::foundation {

std::string TrimEsquerda(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string TrimDireita(const std::string& text) {
    size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string TrimAmbos(const std::string& text) { return TrimEsquerda(TrimDireita(text)); }

std::string AlinhaDireita(const std::string& text, int width) {
    return ReplicaChar(' ', width - Length(text)) + TrimAmbos(text);
}

std::string ReplicaChar(char character, int count) {
    return count > 0 ? std::string(static_cast<size_t>(count), character) : std::string();
}

std::string ReplicaChar(const std::string& character, int count) {
    return ReplicaTexto(Copy(character, 1, 1), count);
}

std::string ReplicaTexto(const std::string& text, int count) {
    std::string result;
    if (count <= 0) return result;
    result.reserve(text.size() * static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

std::string Justifica(const std::string& text, int width) {
    const int length = Length(text);
    if (length >= width) return Copy(text, 1, width);
    if (Pos(" ", text) == 0) return text;

    std::string widened = text;
    int position = 1;
    for (int inserted = 0; inserted < width - length; ++inserted) {
        const int offset = Pos(" ", Copy(widened, position, length));
        Insert(" ", widened, position + offset);
        position += offset + 1;
    }
    return widened;
}

std::string TextoEmUmaLinha(const std::string& text) {
    std::string joined;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        joined += Trim(text.substr(start, end - start));
        joined += ' ';
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return Trim(joined);
}

}  // namespace quelm::foundation
