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

    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "Memo"; }

protected:
    void keyPress(char32_t& key) override;
    bool wantsKey(Key key, ShiftState shift) const override { return key == keys::Tab && wantTabs_; }

private:
    bool wantReturns_ = true, wantTabs_ = false, wordWrap_ = true;
};

}  // namespace quelm::ui
