#include "foundation/form_creators.h"

#include <map>

#include "platform/core/exceptions.h"

namespace quelm::foundation {

namespace {

std::map<std::string, FormCreator>& Creators() {
    static std::map<std::string, FormCreator> creators;
    return creators;
}

}  // namespace

void RegisterFormCreator(const std::string& formClass, FormCreator creator) {
    Creators()[formClass] = std::move(creator);
}

void UnregisterFormCreator(const std::string& formClass) { Creators().erase(formClass); }

FormCreator RegisteredFormCreator(const std::string& formClass) {
    auto found = Creators().find(formClass);
    return found == Creators().end() ? FormCreator() : found->second;
}

void RaiseFormUnavailable(const std::string& formClass) {
    throw Exception("O formulário " + formClass + " não está disponível neste módulo");
}

ui::FormPtr<ui::Form> CreateRegisteredForm(const std::string& formClass) {
    FormCreator creator = RegisteredFormCreator(formClass);
    if (!creator) RaiseFormUnavailable(formClass);
    return creator();
}

}  // namespace quelm::foundation
