/*
 * Captions are kept per list of component names and texts per id, each with up to three wordings,
 * and a wording is chosen only when it is asked for. addCaption and addString fill the two tables;
 * apply then walks the captions and sets them on the owner's components, while text looks up a
 * single id. Both paths choose through Texts::in.
 */
#include "foundation/forms/form_translation.h"

#include "foundation/data_module_library.h"
#include "platform/core/exceptions.h"
#include "platform/ui/control.h"
#include "platform/ui/grid_column.h"
#include "platform/ui/menu.h"

namespace quelm::foundation {

Language ActiveLanguage() {
    return DataModule_Library ? DataModule_Library->siLangDispatcher_Main.activeLanguage() : Language::Portuguese;
}

// An empty wording counts as untranslated. The reference returned points into this entry, so it
// lasts only as long as the entry is unchanged.
const std::string& TsiLang::Texts::in(Language language) const {
    switch (language) {
        case Language::Spanish:
            if (!spanish.empty()) return spanish;
            break;
        case Language::English:
            if (!english.empty()) return english;
            break;
        case Language::Portuguese:
            break;
    }
    return portuguese;
}

TsiLang::TsiLang(Component* owner, std::string name) : Component(owner, std::move(name)) {}

void TsiLang::addCaption(const std::vector<std::string>& components, std::string portuguese, std::string spanish,
                         std::string english) {
    captions_.emplace_back(components, Texts{std::move(portuguese), std::move(spanish), std::move(english)});
}

// A repeated id replaces the earlier texts. Captions are appended instead, so for a component
// named twice the later caption wins in apply.
void TsiLang::addString(const std::string& id, std::string portuguese, std::string spanish, std::string english) {
    strings_[id] = Texts{std::move(portuguese), std::move(spanish), std::move(english)};
}

void TsiLang::apply(Language language) {
    if (!owner()) return;
    for (const auto& [components, texts] : captions_) {
        for (const std::string& name : components) {
            Component* component = owner()->findComponent(name);
            // An unknown name gives a null pointer, which fails all three casts and is skipped.
            if (auto* control = dynamic_cast<ui::Control*>(component)) control->setCaption(texts.in(language));
            else if (auto* item = dynamic_cast<ui::MenuItem*>(component)) item->setCaption(texts.in(language));
            else if (auto* column = dynamic_cast<ui::GridColumn*>(component)) column->setCaption(texts.in(language));
        }
    }
}

std::string TsiLang::text(const std::string& id) const { return text(id, ActiveLanguage()); }

std::string TsiLang::text(const std::string& id, Language language) const {
    auto it = strings_.find(id);
    if (it == strings_.end()) throw Exception(name() + ": no text " + id);
    return it->second.in(language);
}

}  // namespace quelm::foundation
