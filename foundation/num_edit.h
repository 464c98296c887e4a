#pragma once
// TNumEdit: a single-line edit for a floating-point number. While it has the
// focus the user types a plain fixed-point number under key filtering that
// keeps the number well formed (num_edit_text.h); without the focus it shows
// the value with Decimals decimals and, with ShowSeparator, thousands
// separators. Leaving it with a value outside MinValue..MaxValue (when either
// is set) keeps the focus and runs OnOutOfRange (a beep when none is set).
// The decimal separator is the one of the process's format settings.
#include <cstdint>
#include <string>

#include "platform/ui/edit.h"

namespace quelm::foundation {

class TNumEdit : public ui::CustomEdit {
public:
    enum class Alignment { Left, Right, Center };

    // Decimals 2, right-aligned, with thousands separators.
    explicit TNumEdit(Component* owner, std::string name = {});

    // The value of the text: 0 when the text is the control's own name, else
    // its digits and first decimal separator, negated when it begins with "-".
    double GetValue() const;
    // The text becomes the value in fixed notation with Decimals decimals and
    // no thousands separators; all of it is selected when focused.
    void SetValue(double value);
    double Value() const { return GetValue(); }

    uint8_t Decimals() const { return decimals_; }
    // Stores the count and rewrites the text as SetValue(GetValue()) does.
    void SetDecimals(uint8_t decimals);
    Alignment alignment() const { return alignment_; }
    // Stores the alignment; all the text is selected when focused.
    void SetAlignment(Alignment alignment);
    bool ShowSeparator() const { return showSeparator_; }
    void SetShowSeparator(bool show) { showSeparator_ = show; }
    // The range checked on leaving; both 0 means no range.
    double MinValue = 0;
    double MaxValue = 0;

    // Runs when the control is left with a value out of range (sender: the control).
    ui::NotifyEvent OnOutOfRange;

    // The text while focused; the formatted value otherwise.
    std::string displayText() const override;
    // A click on an unfocused control also selects all its text.
    void userClick(const std::string& part = {}) override;

    const ui::PropertyTable& properties() const override { return classProperties(); }
    static const ui::PropertyTable& classProperties();
    const char* kindName() const override { return "NumEdit"; }

protected:
    // Rewrites the text as the value in fixed notation, runs OnEnter, selects all.
    void doEnter() override;
    // Within range (or no range): the standard leaving; otherwise
    // OnOutOfRange or a beep, all selected, and the focus stays.
    bool doExit() override;
    // The key filter, after the OnKeyPress handler.
    void keyPress(char32_t& key) override;

private:
    bool inRange(double value) const;

    Alignment alignment_ = Alignment::Right;
    uint8_t decimals_ = 2;
    bool showSeparator_ = true;
};

}  // namespace quelm::foundation
