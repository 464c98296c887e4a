// The memo's lines as it shows them: words wrapped at its width in characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace quelm::ui {
namespace {

using Lines = std::vector<std::string>;

Lines shown(const std::string& text, int width, bool wordWrap = true) {
    auto form = makeForm<Form>("F_Memo");
    auto& memo = create<Memo>(*form, form.get(), "Memo1");
    memo.setWordWrap(wordWrap);
    memo.setWrapWidth(width);
    memo.setText(text);
    return memo.displayLines();
}

TEST(MemoWrap, WordsWrapAtTheWidth) {
    const struct {
        const char* text;
        int width;
        Lines lines;
    } cases[] = {
        // A line that fits stays whole, even at exactly the width.
        {"MANTER CONGELADO", 16, {"MANTER CONGELADO"}},
        // The cut goes after the last blank that fits; the blank is not shown.
        {"MANTER CONGELADO A -18", 16, {"MANTER CONGELADO", "A -18"}},
        {"MANTER CONGELADO", 10, {"MANTER", "CONGELADO"}},
        // Several blanks at a cut vanish; the next piece starts at the next word.
        {"AB   CD EF", 4, {"AB", "CD", "EF"}},
        // A word longer than the width is cut at the width.
        {"ABCDEFGHIJ KL", 4, {"ABCD", "EFGH", "IJ", "KL"}},
        // Hard line breaks stay; an empty line stays one empty line.
        {"UM\r\n\r\nDOIS TRES", 5, {"UM", "", "DOIS", "TRES"}},
        // Widths count characters, not bytes.
        {"AÇÃO ÓTIMA", 5, {"AÇÃO", "ÓTIMA"}},
    };
    for (const auto& c : cases) EXPECT_EQ(shown(c.text, c.width), c.lines) << c.text << " / " << c.width;
}

TEST(MemoWrap, WithoutWidthOrWordWrapTheLinesAreTheTextsLines) {
    EXPECT_EQ(shown("MANTER CONGELADO A -18\r\nX", 0), (Lines{"MANTER CONGELADO A -18", "X"}));
    EXPECT_EQ(shown("MANTER CONGELADO A -18", 10, false), (Lines{"MANTER CONGELADO A -18"}));
    EXPECT_EQ(shown("", 10), Lines{});
    // The same lines for a text without a memo control.
    EXPECT_EQ(wordWrappedLines("MANTER CONGELADO A -18\r\n", 16), (Lines{"MANTER CONGELADO", "A -18"}));
    EXPECT_EQ(wordWrappedLines("A B\r\nC", 0), (Lines{"A B", "C"}));
}

// Keeping the first lines a memo shows keeps the text those lines show, its
// own wrapping included, and nothing after them.
TEST(MemoWrap, KeepingTheFirstShownLines) {
    const struct {
        const char* text;
        int width;
        int keep;
        const char* kept;
    } cases[] = {
        // Cut inside a wrapped line: the blanks at the cut and the rest go.
        {"MANTER CONGELADO A -18 GRAUS", 10, 2, "MANTER CONGELADO"},
        // Cut after a hard line: its break goes too.
        {"UM\r\nDOIS\r\nTRES", 10, 2, "UM\r\nDOIS"},
        // A word cut at the width keeps the width.
        {"ABCDEFGHIJ KL", 4, 1, "ABCD"},
        // Fewer lines than kept: nothing changes.
        {"UM DOIS ", 10, 3, "UM DOIS "},
        {"UM DOIS", 10, 0, ""},
    };
    for (const auto& c : cases) {
        auto form = makeForm<Form>("F_Memo");
        auto& memo = create<Memo>(*form, form.get(), "Memo1");
        memo.setWrapWidth(c.width);
        memo.setText(c.text);
        const Lines before = memo.displayLines();
        memo.keepDisplayLines(c.keep);
        EXPECT_EQ(memo.text(), c.kept) << c.text;
        const Lines after = memo.displayLines();
        EXPECT_EQ(after, Lines(before.begin(), before.begin() + std::min<size_t>(before.size(), c.keep))) << c.text;
    }
}

}  // namespace
}  // namespace quelm::ui
