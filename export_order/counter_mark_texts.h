#pragma once
// The texts the counter-mark commands and the counter-mark post show.
namespace quelm::export_order {

// The guard of the tab's commands (labels produced for the order).
inline constexpr const char* kLabelsProducedAddOrChange = "Atenção! Ordem de Venda possui itens produzidos! ";
inline constexpr const char* kLabelsProducedDelete = "Atenção! Ordem de Venda, possui itens produzidos! ";

// The rules of the post.
inline constexpr const char* kQuantityRequired = "Atenção! É Necessário informar a quantidade!";
// Followed by the production orders ("OP n, ...") and ") ! ".
inline constexpr const char* kBelowScheduled =
    "Atenção! A Quantidade da Contra Marca não pode ser menor que a programada na Ordem de Produção (";
// "(" names, "), é maior ... produto (" code " - " description ")! ".
inline constexpr const char* kAboveItemStart = "Atenção! Peso programado nas contra marcas (";
inline constexpr const char* kAboveItemMiddle = "), é maior que o informado para o item da O.V, produto (";
// Followed by destination, " - ", its description, ", ", the maximum and " Kg! " / " Caixas! ".
inline constexpr const char* kAboveMaximumWeight =
    "Atenção! A soma do Peso dos Itens da Contra Marca é maior que o máximo permitido no mercado de destino ";
inline constexpr const char* kAboveMaximumVolume =
    "Atenção! A soma do valume dos Itens da Contra Marca é maior que o máximo permitido no mercado de destino ";

// The dialog's caption.
inline constexpr const char* kCounterMarkDialogCaption = "Detalhes Contra Marca";

}  // namespace quelm::export_order
