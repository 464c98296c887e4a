/*
 * Keeps the active language and finds its name in a fixed list.
 */
#include "foundation/language_dispatcher.h"

namespace quelm::foundation {

LanguageDispatcher::LanguageDispatcher(Component* owner, std::string name)
    : Component(owner, std::move(name)) {}

const std::vector<std::string>& LanguageDispatcher::languageNames() const {
    static const std::vector<std::string> names{"Portuguese", "Spanish", "English"};
    return names;
}

const std::string& LanguageDispatcher::activeLanguageName() const {
    // Numbers start at 1 and indexes at 0: Spanish, 2, reads index 1.
    return languageNames().at(static_cast<size_t>(active_) - 1);
}

}  // namespace quelm::foundation
