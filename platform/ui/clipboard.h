#pragma once
// The clipboard's text. Real implementation (ProcessClipboard): a headless
// process has no desktop clipboard, so the text is kept in the process.
// Tests and scripts install RecordingClipboard, which keeps every text set.
#include <string>

namespace quelm::ui {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

class ProcessClipboard : public Clipboard {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

Clipboard& clipboard();
// Installs a replacement (nullptr: the real one); returns the previous replacement.
Clipboard* setClipboard(Clipboard* clipboard);

}  // namespace quelm::ui
