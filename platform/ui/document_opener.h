#pragma once
// "Open this file": hands a file to the desktop's program for its type.
// Real implementation (DesktopDocumentOpener): with a desktop session
// (DISPLAY or WAYLAND_DISPLAY set) it starts "xdg-open" with the path as its
// only argument and does not wait for it; without one it writes the path on
// a line of standard output. Tests and scripts install
// RecordingDocumentOpener, which keeps every path it is given.
#include <string>
#include <vector>

namespace quelm::ui {

class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // Opens the file at path; quelm::Exception when it cannot be handed on.
    virtual void open(const std::string& path) = 0;
};

class DesktopDocumentOpener : public DocumentOpener {
public:
    void open(const std::string& path) override;
};

class RecordingDocumentOpener : public DocumentOpener {
public:
    void open(const std::string& path) override { opened_.push_back(path); }
    // Every path given, in order.
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

DocumentOpener& documentOpener();
// Installs a replacement (nullptr: the real one); returns the previous replacement.
DocumentOpener* setDocumentOpener(DocumentOpener* opener);

}  // namespace quelm::ui
