#pragma once
// LanguageDispatcher: the module's active interface language, which the
// translated forms read when they are created. Languages are numbered from 1:
// 1 "Portuguese", 2 "Spanish", 3 "English"; Portuguese until the host's
// session says otherwise.
#include <string>
#include <vector>

#include "foundation/session_parameters.h"
#include "platform/core/component.h"

namespace quelm::foundation {

class LanguageDispatcher : public Component {
public:
    explicit LanguageDispatcher(Component* owner = nullptr, std::string name = {});

    // The language names by number (index 0 is language 1).
    const std::vector<std::string>& languageNames() const;
    Language activeLanguage() const { return active_; }
    void setActiveLanguage(Language language) { active_ = language; }
    // The name of the active language ("Portuguese", ...).
    const std::string& activeLanguageName() const;

private:
    Language active_ = Language::Portuguese;
};

}  // namespace quelm::foundation
