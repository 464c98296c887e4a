#pragma once
// Multi-line edit box. The text holds the lines separated by CR LF; Enter
// types a line break when the memo wants returns; Tab stays with the form
// unless the memo wants tabs.
#include <string>
#include <vector>

#include "platform/ui/edit.h"

namespace quelm::ui {

class Memo : public CustomEdit {
public:
    explicit Memo(Component* owner, std::string name = {});

    // The lines of the text (a last empty line after a final break is not counted).
    std::vector<std::string> lines() const;
    void setLines(const std::vector<std::string>& lines);
    void addLine(const std::string& line);
    int lineCount() const { return static_cast<int>(lines().size()); }
    bool wantReturns() const { return wantReturns_; }
    void setWantReturns(bool v) { wantReturns_ = v; }
    bool wantTabs() const { return wantTabs_; }
    void setWantTabs(bool v) { wantTabs_ = v; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v) { wordWrap_ = v; }

    // The width of the memo in characters, where its words wrap; 0 (as
    // created) when the memo has no width of its own.
    int wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(int characters) { wrapWidth_ = characters < 0 ? 0 : characters; }
    // The lines as the memo shows them: with word wrap on, wordWrappedLines
    // of the text at wrapWidth(); otherwise lines().
    std::vector<std::string> displayLines() const;
    int displayLineCount() const { return static_cast<int>(displayLines().size()); }
    // Keeps the part of the text its first count display lines show and
    // drops the rest, so that it shows exactly those lines afterwards (the
    // lines' own wrapping kept, no break added). Nothing changes when the
    // memo shows count lines or fewer.
    void keepDisplayLines(int count);

    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "Memo"; }

protected:
    void keyPress(char32_t& key) override;
    bool wantsKey(Key key, ShiftState shift) const override { return key == keys::Tab && wantTabs_; }

private:
    bool wantReturns_ = true, wantTabs_ = false, wordWrap_ = true;
    int wrapWidth_ = 0;
};

// The lines of a memo text (CR LF, CR or LF end a line; a break at the very
// end adds no line) as a word-wrapping memo width characters wide shows
// them: a line longer than width is cut after the last blank among its first
// width + 1 characters (the blanks at the cut are not shown, the next piece
// starts at the next word), or at width when it has no blank there. An empty
// line stays one empty line; width < 1 leaves the lines as they are.
std::vector<std::string> wordWrappedLines(const std::string& text, int width);

}  // namespace quelm::ui
