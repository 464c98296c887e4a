#include "platform/office/paragraph_text.h"

#include <cstring>
#include <vector>

namespace quelm::office {

namespace {

constexpr const char* kMainNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// The element names of the main namespace under the prefix the part uses.
struct Names {
    std::string paragraph, text, tab, lineBreak, carriageReturn;

    explicit Names(const pugi::xml_document& part) {
        std::string prefix = "w";
        for (const pugi::xml_attribute& attribute : part.document_element().attributes()) {
            const std::string name = attribute.name();
            if (std::strcmp(attribute.value(), kMainNamespace) != 0) continue;
            if (name == "xmlns") prefix.clear();
            else if (name.rfind("xmlns:", 0) == 0) prefix = name.substr(6);
        }
        const std::string head = prefix.empty() ? "" : prefix + ":";
        paragraph = head + "p";
        text = head + "t";
        tab = head + "tab";
        lineBreak = head + "br";
        carriageReturn = head + "cr";
    }
};

// A stretch of a paragraph's text: the text of one text element, or a tab
// or line break (no node) that matches never span.
struct Piece {
    pugi::xml_node node;
    std::string value;
    size_t start = 0;
    bool changed = false;
    bool isBreak() const { return !node; }
};

void CollectPieces(const pugi::xml_node& parent, const Names& names, std::vector<Piece>& pieces, size_t& length) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const char* name = child.name();
        if (names.paragraph == name) continue;  // a nested paragraph (text box) is searched by itself
        if (names.text == name) {
            Piece piece{child, child.text().get(), length};
            length += piece.value.size();
            pieces.push_back(std::move(piece));
        } else if (names.tab == name || names.lineBreak == name || names.carriageReturn == name) {
            pieces.push_back(Piece{pugi::xml_node(), " ", length});
            length += 1;
        } else {
            CollectPieces(child, names, pieces, length);
        }
    }
}

// The index of the piece holding position offset of the joined text.
size_t PieceAt(const std::vector<Piece>& pieces, size_t offset) {
    size_t index = 0;
    while (index + 1 < pieces.size() && pieces[index + 1].start <= offset) ++index;
    // Skip empty text elements that start at the same place.
    while (index + 1 < pieces.size() && pieces[index].value.empty() && pieces[index + 1].start == offset) ++index;
    return index;
}

int ReplaceInParagraph(const pugi::xml_node& paragraph, const Names& names, const std::string& findText,
                       const std::string& replaceWith) {
    std::vector<Piece> pieces;
    size_t length = 0;
    CollectPieces(paragraph, names, pieces, length);
    if (pieces.empty()) return 0;
    std::string joined;
    joined.reserve(length);
    for (const Piece& piece : pieces) joined += piece.value;

    // The matches, left to right, none spanning a break.
    struct Match {
        size_t first, last, begin, end;
    };
    std::vector<Match> matches;
    for (size_t at = joined.find(findText); at != std::string::npos; at = joined.find(findText, at)) {
        const size_t end = at + findText.size();
        const size_t first = PieceAt(pieces, at);
        const size_t last = PieceAt(pieces, end - 1);
        bool spansBreak = false;
        for (size_t i = first; i <= last; ++i) spansBreak = spansBreak || pieces[i].isBreak();
        if (spansBreak) {
            ++at;
            continue;
        }
        matches.push_back(Match{first, last, at, end});
        at = end;
    }

    // Applied from the last one back, so that earlier offsets stay valid.
    for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
        Piece& first = pieces[match->first];
        Piece& last = pieces[match->last];
        const std::string tail = last.value.substr(match->end - last.start);
        if (match->first == match->last) {
            first.value = first.value.substr(0, match->begin - first.start) + replaceWith + tail;
        } else {
            first.value = first.value.substr(0, match->begin - first.start) + replaceWith;
            for (size_t i = match->first + 1; i < match->last; ++i) {
                pieces[i].value.clear();
                pieces[i].changed = true;
            }
            last.value = tail;
            last.changed = true;
        }
        first.changed = true;
    }
    for (Piece& piece : pieces) {
        if (!piece.changed) continue;
        piece.node.text().set(piece.value.c_str());
        // Blanks at either end of a text element are kept only when it says so.
        pugi::xml_attribute space = piece.node.attribute("xml:space");
        if (!space) space = piece.node.append_attribute("xml:space");
        space.set_value("preserve");
    }
    return static_cast<int>(matches.size());
}

}  // namespace

int ReplaceParagraphText(pugi::xml_document& part, const std::string& findText, const std::string& replaceWith) {
    if (findText.empty()) return 0;
    const Names names(part);
    int replaced = 0;
    for (const pugi::xpath_node& found : part.select_nodes(("//" + names.paragraph).c_str()))
        replaced += ReplaceInParagraph(found.node(), names, findText, replaceWith);
    return replaced;
}

}  // namespace quelm::office
