#pragma once
// TsiLang: a form's translation component. It holds the captions of the
// form's buttons and menu items and the form's texts (IDS_0, IDS_1 ...) in
// Portuguese, Spanish and English, and follows the language dispatcher of
// the data module. A caption or text without a translation keeps its
// Portuguese wording.
#include <map>
#include <string>
#include <vector>

#include "foundation/session_parameters.h"
#include "platform/core/component.h"

namespace quelm::foundation {

// The language the data module's dispatcher has active (Portuguese when the
// data module does not exist).
Language ActiveLanguage();

class TsiLang : public Component {
public:
    explicit TsiLang(Component* owner, std::string name = {});

    // The caption of the owner's components named in components; an empty
    // Spanish or English text leaves that language untranslated.
    void addCaption(const std::vector<std::string>& components, std::string portuguese, std::string spanish = {},
                    std::string english = {});
    // A text of the form, by its id ("IDS_0").
    void addString(const std::string& id, std::string portuguese, std::string spanish = {},
                   std::string english = {});

    // Gives the owner's components their captions in language (components
    // that do not exist are skipped).
    void apply(Language language);
    // apply(ActiveLanguage()).
    void apply() { apply(ActiveLanguage()); }

    // The text id in the active language (in language); quelm::Exception
    // when the form has no such text.
    std::string text(const std::string& id) const;
    std::string text(const std::string& id, Language language) const;

private:
    struct Texts {
        std::string portuguese, spanish, english;
        const std::string& in(Language language) const;
    };
    std::vector<std::pair<std::vector<std::string>, Texts>> captions_;
    std::map<std::string, Texts> strings_;
};

}  // namespace quelm::foundation
