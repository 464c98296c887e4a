#pragma once
// SuiteLocalizer: translations of the component suite's built-in texts (grid
// menus, filter dialogs, print previews), loaded from a file such as
// "traducaodevexpress.ini". The file is INI text: every section is one
// language (in file order), every key the identifier of a built-in text and
// its value the translation.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace quelm::foundation {

class SuiteLocalizer : public Component {
public:
    explicit SuiteLocalizer(Component* owner = nullptr, std::string name = {});

    // Reads the languages of the file, replacing those held. Raises
    // EInOutError naming the file when it cannot be read.
    void loadFromFile(const std::filesystem::path& file);

    // Language names (the file's sections) in file order.
    std::vector<std::string> languages() const;
    // The selected language (0-based); -1 when there is none.
    int languageIndex() const { return languageIndex_; }
    // Selects a language: an index beyond the languages selects the last one,
    // a negative one the first; nothing when there are no languages.
    void setLanguageIndex(int index);

    bool active() const { return active_; }
    void setActive(bool active) { active_ = active; }

    // The translation of a built-in text in the selected language while
    // active; original otherwise, or when the language has none for it.
    std::string translate(const std::string& id, const std::string& original) const;

private:
    struct Language {
        std::string name;
        std::map<std::string, std::string> texts;
    };
    std::vector<Language> languages_;
    int languageIndex_ = -1;
    bool active_ = false;
};

}  // namespace quelm::foundation
