/*
 * Hands out two configured passwords as Secret values, one of them inside a SET ROLE statement,
 * and raises an error naming the setting to check when it cannot.
 */
#include "foundation/module_passwords.h"

#include "platform/core/exceptions.h"
#include "platform/settings/module_config.h"

namespace quelm::foundation {

bool hasRolePasswordShape(const std::string& text) {
    if (text.size() != 29) return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

settings::Secret roleStatement() {
    const auto password = settings::moduleConfig().rolePassword();
    // The password joins the statement without quotes, so its shape is checked first: with only A
    // to Z and 0 to 9 it stays a single word.
    if (!password || !hasRolePasswordShape(password->reveal()))
        throw EDatabaseError(
            std::string("A senha do papel ") + kRoleName +
            " não está configurada ou não tem o formato esperado (29 letras maiúsculas e "
            "dígitos): verifique role_password em [database] de " +
            settings::moduleConfigPath().string() + ".");
    return settings::Secret(std::string("SET ROLE ") + kRoleName + " IDENTIFIED BY " +
                            password->reveal());
}

settings::Secret offlineAccountPassword() {
    auto password = settings::moduleConfig().offlineAccountPassword();
    if (!password)
        throw EDatabaseError(std::string("A senha da conta ") + kOfflineAccountName +
                             " não está configurada: verifique offline_pos_password em "
                             "[database] de " +
                             settings::moduleConfigPath().string() + ".");
    // Reached only when a value is present; the move hands over the local secret instead of
    // copying it.
    return std::move(*password);
}

}  // namespace quelm::foundation
