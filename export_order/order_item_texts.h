#pragma once
// The texts the order's item rules and the item dialog show.
namespace quelm::export_order {

inline constexpr const char* kInvalidProduct = "Produto inválido ou não cadastrado.";
inline constexpr const char* kImageNotPrinting = "Imagem não cadastrada ou não é do tipo produtos!";
inline constexpr const char* kSheetNotFound = "Ficha técnica inexistente !";
inline constexpr const char* kSheetNotFinishedProduct = "A ficha técnica deve ser do tipo 'Produto Acabado' !";
// Followed by the produced count or weight and ")".
inline constexpr const char* kBelowProduced =
    "Operação não Permitida! A Quantidade da Ordem de Venda não pode ser menor que a produzida(";
inline constexpr const char* kDeleteItemQuestion = "Deseja excluir registro?";
inline constexpr const char* kInvalidFileType = " Tipo de Arquivo inválido! ";
inline constexpr const char* kNewItemRowText = "Clique aqui para incluir um novo registro";

}  // namespace quelm::export_order
