#pragma once
// The texts the invoice editor's dispatch, history and expense pages show.
namespace quelm::export_shipment {

// The dispatch grid's new-item row.
inline constexpr const char* kDispatchNewItemRow = "Clique aqui para incluir um novo registro";
// The question before a dispatch is deleted.
inline constexpr const char* kDeleteDispatchQuestion = "Deseja excluir registro?";
// A history entry posted without status.
inline constexpr const char* kHistoryStatusRequired = "É obrigatório informar a situação da Invoice!";

}  // namespace quelm::export_shipment
