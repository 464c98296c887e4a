#pragma once
// The statements of the order's items (QUELM_VEN.ORDEM_VENDA_ITEM): the
// item list Q_Produto, its unit-type list, the reads of the item rules and
// of the item dialog TF_OrdemVendaExportacaoDetalheProduto, and the label
// file's own write. Values are bound parameters (":name" in the text).
#include <string>

namespace quelm::export_order {

// Q_Produto: the items of :id_ordem_venda with their product, layouts,
// image, technical sheet and the advance of the order's payment form,
// ordered by product code.
std::string ItemListSql();
// Q_TipoUnidade: the two unit types, TIPO_UNIDADE and DESCRICAO.
std::string UnitTypeListSql();
// The label file of an item: :ARQUIVO (large object), :ID_ORDEM_VENDA_ITEM.
std::string ItemLabelFileWriteSql();

// ---- reads of the rules (one value or row) ----------------------------------------
std::string ProductKeySql();            // :CODIGO_PRODUTO -> SEQUENCIAL_PRODUTO
std::string ProductDescriptionSql();    // :CODIGO_PRODUTO -> DESCRICAO
std::string PrintingImageCountSql();    // :ID_IMAGEM_ETIQUETA -> images of type "PR"
std::string TechnicalSheetSql();        // :CODIGO_FICHA_TECNICA -> ID_FICHA_TECNICA, TIPO
// Labels produced for the order (:ID_ORDEM_VENDA) of a product
// (:CODIGO_PRODUTO): QUANTIDADE (count) and PESO (summed weight).
std::string ItemProducedLabelsSql();
// The product search of the grid and of the dialog.
std::string GridProductSearchSql();
std::string DialogProductSearchSql();

// ---- the item dialog -----------------------------------------------------------------
// qryTemplateExp: the export template of :CODIGO_PRODUTO with its
// descriptions.
std::string ExportTemplateSql();
// The distinct summary names of the order's items (:ID_ORDEM_VENDA).
std::string SummaryNamesSql();
// The stored label file of an item (:ID_ORDEM_VENDA_ITEM).
std::string StoredLabelFileSql();
// The printing image's file (:ID_IMAGEM_ETIQUETA).
std::string PrintingImageFileSql();

// One lookup of the dialog: the search (result column resultField) and the
// description read by the code (":codigo").
struct ItemLookupStatements {
    std::string search;
    int resultField;
    std::string description;
};
ItemLookupStatements LayoutLookupSql();
ItemLookupStatements ImageLookupSql();
ItemLookupStatements TechnicalSheetLookupSql();

}  // namespace quelm::export_order
