/*
 * Holds translated texts per language, loaded from an INI file with one section per language and
 * one key per text id. After loading, no language is selected until setLanguageIndex is called,
 * and until then translate returns the original text. The index follows the order in which
 * languages() lists the names.
 */
#include "foundation/suite_localizer.h"

#include <algorithm>

#include "platform/settings/ini_file.h"

namespace quelm::foundation {

SuiteLocalizer::SuiteLocalizer(Component* owner, std::string name)
    : Component(owner, std::move(name)) {}

void SuiteLocalizer::loadFromFile(const std::filesystem::path& file) {
    const auto ini = settings::IniFile::load(file);
    std::vector<Language> loaded;
    for (const auto& section : ini.sections()) {
        if (section.empty()) continue;  // lines before the first language
        Language language{section, {}};
        for (const auto& key : ini.keys(section))
            language.texts[key] = ini.readString(section, key);
        loaded.push_back(std::move(language));
    }
    // The new list is built aside and moved in at the end, so an exception while reading leaves
    // the previous languages in place.
    languages_ = std::move(loaded);
    // The old index referred to the replaced list, so a selection has to be made again after each
    // load.
    languageIndex_ = -1;
}

std::vector<std::string> SuiteLocalizer::languages() const {
    std::vector<std::string> names;
    for (const auto& language : languages_) names.push_back(language.name);
    return names;
}

void SuiteLocalizer::setLanguageIndex(int index) {
    // With no languages the upper bound below would be -1, under the lower bound 0, which
    // std::clamp does not allow.
    if (languages_.empty()) {
        languageIndex_ = -1;
        return;
    }
    // Out-of-range values go to the nearest end: with three languages, 9 selects 2 and -4 selects
    // 0.
    languageIndex_ = std::clamp(index, 0, static_cast<int>(languages_.size()) - 1);
}

std::string SuiteLocalizer::translate(const std::string& id, const std::string& original) const {
    if (!active_ || languageIndex_ < 0) return original;
    const auto& texts = languages_[static_cast<size_t>(languageIndex_)].texts;
    auto found = texts.find(id);
    return found == texts.end() ? original : found->second;
}

}  // namespace quelm::foundation
