#pragma once
// The texts of the order's discounts: the grid's new-item row, the
// discount editor's caption and the refusals of a discount's post.
namespace quelm::export_order {

inline constexpr const char* kNewDiscountRowText = "Clique aqui para incluir um novo registro";
inline constexpr const char* kDiscountEditorCaption = "Detalhes Desconto";
inline constexpr const char* kDiscountInvoiceRefused = "Invoice inexistente ou não pertence a esta ordem de venda !";
inline constexpr const char* kDiscountTitleRefused = "Título inexistente ou não pertence a invoice informada !";

}  // namespace quelm::export_order
