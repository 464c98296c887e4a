#pragma once
// The rules every post of the current order passes (the list form's
// MainTableBeforePost), in their order, and what follows a completed post
// (MainTableAfterPost): the messages they show and the parties they check.
//
// The rules complete derived columns (descriptions, ids from typed codes,
// the preferred exchange contract), check the order against the parties'
// registry, the production set-up, the shipment weeks and the proforma, and
// refuse the post at the first rule that fails: its message is shown, the
// focus goes to the offending control of the detail form (its page brought
// to the front) and the post ends with the silent abort, the row still in
// edit with what the user typed.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/variant.h"

namespace quelm::export_order {

inline constexpr const char* kDescriptionRequired =
    "ATENÇÃO: É necessário informar o Descrição da Ordem de Venda.";
inline constexpr const char* kIncotermsRequired = "ATENÇÃO: É necessário informar o código Incoterms.";
inline constexpr const char* kCountryRequired = "ATENÇÃO: É necessário informar o País.";
inline constexpr const char* kContractMissing = "Contrato câmbio preferêncial inexistente nesta empresa!";
inline constexpr const char* kContractMissingForBank =
    "Contrato câmbio preferêncial inexistente nesta empresa para o banco preferêncial informado !";
inline constexpr const char* kImporterWithInvoice = "O importador não pode ser nulo se existir invoice cadastrada!";
inline constexpr const char* kProductionCompanyRequired =
    "É necessário selecionar pelo menos uma empresa para liberar a produção!";
inline constexpr const char* kAdjustDistribution =
    "ATENÇÃO: É necessário ajustar a distribuição de volume a produzir.";
inline constexpr const char* kSlaughterDestinationRequired = "É Necessário Informar o Destino do Abate !";
inline constexpr const char* kShipmentsYear =
    "O ano do Shipments Date não pode ser maior que o ano do Shipments Date Finish";
inline constexpr const char* kShipmentsWeek =
    "A semana do Shipments Date não pode ser maior que a semana do Shipments Date Finish";
inline constexpr const char* kClientBlocked = "Não é possível realizar esta operação com um Cliente Bloqueado!";
inline constexpr const char* kProformaRequired = "Atenção! É Obrigatório informar a Proforma. Por favor verifique! ";
inline constexpr const char* kBuyerRequired = "É necessário informar o campo Comprador!";
inline constexpr const char* kProformaChanged =
    "O número do proforma foi alterado, essa alteração irá alterar os produtos conforme a nova Proforma, deseja "
    "continuar? ";

// "Alteração do "Mercado Destino" não é permitida pois já existem <n> etiquetas produzidas!"
std::string DestinationMarketWithLabelsMessage(long long labels);

// A party of the order whose entity must be active.
struct OrderParty {
    std::string field;       // the order column holding its code ("CODIGO_CLIENTE")
    std::string name;        // how the messages name it ("Importador")
    std::string table;       // its registry ("quelm_fin.cliente")
    std::string keyColumn;   // the code column of the registry
    std::string inactiveMessage;
};

// Importer, notified party, consignee, forwarding agent and agent, in the
// order the rules check them.
const std::vector<OrderParty>& OrderParties();

// The refusals of a party whose code is found nowhere in its registry, or
// whose registry row names no entity (the activity of either cannot be
// told): each names the party.
std::string PartyNotRegisteredMessage(const OrderParty& party, const std::string& code);
std::string PartyWithoutEntityMessage(const OrderParty& party);

// Why the party with this code (shown as codeText) cannot be accepted: not
// registered, registered without an entity, or its entity not active; empty
// when its entity is active.
std::optional<std::string> PartyRefusal(const OrderParty& party, const Variant& code, const std::string& codeText);

}  // namespace quelm::export_order
