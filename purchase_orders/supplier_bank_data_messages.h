#pragma once
// The texts of the supplier bank data form.
namespace quelm::purchase_orders {

inline constexpr const char* kBankRequired = "Atenção! É obrigatório informar o Banco! Por favor, verifique!!";
inline constexpr const char* kAgencyRequired = "Atenção! É obrigatório informar a Agência! Por favor, verifique!!";
inline constexpr const char* kAgencyDigitRequired =
    "Atenção! É obrigatório informar o Digito da Agência! Por favor, verifique!!";
inline constexpr const char* kAccountRequired = "Atenção! É obrigatório informar a Conta! Por favor, verifique!!";
inline constexpr const char* kAccountDigitRequired =
    "Atenção! É obrigatório informar o Digito da Conta! Por favor, verifique!!";
inline constexpr const char* kKeyKindRequired =
    "Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!!";
inline constexpr const char* kKeyRequired = "Atenção! É obrigatório informar a Chave Pix! Por favor, verifique!!";
inline constexpr const char* kEmailKeyPattern = "Padrão tipo chave E-mail está incorreto! Por favor, verifique!";
inline constexpr const char* kTaxNumberKeyPattern = "Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!";
inline constexpr const char* kPhoneKeyPattern = "Padrão tipo chave Telefone está incorreto! Por favor, verifique!";
inline constexpr const char* kBankNotFound = "Atenção! Banco não cadastrado! Por favor, verifique!!";
inline constexpr const char* kPaymentFormRequired =
    "Atenção! É obrigatório informar a Forma de Pagamento! Por favor, verifique!!";
// kNotAWholeNumberStart + field caption + kNotAWholeNumberEnd
inline constexpr const char* kNotAWholeNumberStart = "Atenção! O campo ";
inline constexpr const char* kNotAWholeNumberEnd = " deve ser um número inteiro válido! Por favor, verifique!!";

}  // namespace quelm::purchase_orders
