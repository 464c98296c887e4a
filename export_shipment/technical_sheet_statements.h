#pragma once
// The statements of the product technical sheet (TF_RFichaTecnica). Every
// value is a bound parameter.
#include <string>

namespace quelm::export_shipment {

// Q_Produto: the product :SEQUENCIAL_PRODUTO with every column the sheet
// prints, the EAN codes of :CODIGO_EMPRESA, the revision number ("000") and
// date, the names of whoever made and approved it.
std::string SheetProductSql();
// Q_ProdutoPrincipal: the same columns for :SEQUENCIAL_PRODUTO and for every
// product under key 1 of QUELM.CLAUSULA_IN, by product code.
std::string SheetProductsSql();
// Q_DescricaoIdiomas: NOME_COLUNA ("Descrição <language>"), DESCRICAO_MINISTERIO.
std::string SheetLanguagesSql();
// Q_PadraoQualidade ('Q') and Q_PadraoMicrobiologico ('M'): DESCRICAO, REFERENCIA.
std::string SheetStandardsSql(char kind);
// Q_InformacaoNutricional: the nutrition rows in two columns: with n rows and
// h = ROUND(n / 2), rows 1..h on the left (DESCRICAO_1, QUANTIDADE_1,
// PERCENTUAL_DIARIO_1) and rows h+1..n on the right (..._2), one row per
// LINHA.
std::string SheetNutritionSql();
// The pictures of one kind ("PR", "EP", "ES"): ARQUIVO, DESCRICAO, NOME_ARQUIVO.
std::string SheetPicturesSql(const std::string& kind);
// The packaging materials ('P' primary, 'S' secondary) of the tree of sheet
// :ID_FICHA_TECNICA (its items and those of its component sheets, at most
// kMaxSheetDepth levels down): CODIGO_MATERIAL, NOME.
std::string SheetPackagingSql(char kind);
inline constexpr int kMaxSheetDepth = 20;
// Q_Revisao: '000' "INCLUSÃO", then each revision number with its texts.
std::string SheetRevisionsSql();
// Q_ProdutoFiscal: the product's row of QUELM_VEN.V_PRODUTO.
std::string SheetFiscalSql();
// Q_ProdutoFiscalLog: the product's pending fiscal changes.
std::string SheetFiscalLogSql();
// The product with code :CODIGO_PRODUTO: SEQUENCIAL_PRODUTO, DESCRICAO.
std::string SheetProductByCodeSql();
// The product search: "Código", "Descrição", by description.
std::string SheetProductSearchSql();

}  // namespace quelm::export_shipment
