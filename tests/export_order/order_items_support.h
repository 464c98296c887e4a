#pragma once
// The items tests' world: the workspace fixture with the export registries
// the items use (label layouts, printing images, technical sheets, the
// products' export templates) and labels produced for order 1's first
// product, and the scripts that open an order's "Produtos" page.
#include <string>

#include "export_order/order_item_dialog.h"
#include "support/order_workspace_fixture.h"

namespace quelm::export_order::testing_support {

// The bytes of the template's label file and of the printing image.
inline const std::string kTemplateLabel = std::string("ALCATRA-LABEL\0\x01\x02", 16);
inline const std::string kImageBytes = "\xff\xd8\xff\xe0-IMAGE";

// Opens order 1 (row 4 of the default list) / order 7 (row 1, with a proforma)
// on its "Produtos" page.
inline const char* kOpenOrder1Items = "row grdOVDBTableView1 4\nclick B_Altera\nclick TabProdutos\n";
inline const char* kOpenOrder7Items = "row grdOVDBTableView1 1\nclick B_Altera\nclick TabProdutos\n";
// Leaves the detail form (the page posted the order row) and the list.
inline const char* kLeaveOrder =
    "answer No \"Dados alterados. Deseja gravar o registro?\"\n"
    "click B_Sair\n";

class OrderItemsTest : public OrderWorkspaceTest {
protected:
    void SetUp() override {
        OrderWorkspaceTest::SetUp();
        insertItemRows();
    }

    // Order 1 made to pass the order's own rules when its page posts it
    // (Incoterms, a buyer, no proforma asked of company 1, production only
    // by company 2), and the registries of the items.
    void insertItemRows() {
        sql::Session& s = database().session();
        s.startTransaction();
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA SET ID_INCOTERMS = 1, CODIGO_COMPRADOR = 20 WHERE ID_ORDEM_VENDA = 1");
        s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 0 WHERE CODIGO_EMPRESA = 1");
        s.execute("DELETE FROM QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO WHERE ID_ORDEM_VENDA = 1 AND CODIGO_EMPRESA = 1");
        for (const char* table : {"QUELM_VEN.PRODUTO_TEMPLATE_EXPORTACAO", "QUELM_VEN.LAYOUT_EXP",
                                  "QUELM_VEN.IMAGEM_ETIQUETA", "QUELM_PCP.FICHA_TECNICA"})
            s.execute(std::string("DELETE FROM ") + table);
        insertRow(s, "QUELM_VEN.LAYOUT_EXP", {{"ID_LAYOUT_EXP", 1}, {"DESCRICAO", "TESTEIRA PADRAO"}});
        insertRow(s, "QUELM_VEN.LAYOUT_EXP", {{"ID_LAYOUT_EXP", 2}, {"DESCRICAO", "INTERNA PADRAO"}});
        insertRow(s, "QUELM_VEN.IMAGEM_ETIQUETA",
                  {{"ID_IMAGEM_ETIQUETA", 1}, {"DESCRICAO", "LOGO PRODUTO"}, {"TIPO", "PR"},
                   {"ARQUIVO_IMAGEM_JPG", Variant::ansiString(kImageBytes)},
                   {"DESCRICAO_ARQUIVO_IMAGEM_JPG", "C:\\imagens\\logo.jpg"}});
        insertRow(s, "QUELM_VEN.IMAGEM_ETIQUETA", {{"ID_IMAGEM_ETIQUETA", 2}, {"DESCRICAO", "LOGO EMBARQUE"}, {"TIPO", "EM"}});
        insertRow(s, "QUELM_PCP.FICHA_TECNICA",
                  {{"ID_FICHA_TECNICA", 1}, {"CODIGO_FICHA_TECNICA", "FT-01"}, {"DESCRICAO", "ALCATRA EXPORTACAO"}, {"TIPO", "P"}});
        insertRow(s, "QUELM_PCP.FICHA_TECNICA",
                  {{"ID_FICHA_TECNICA", 2}, {"CODIGO_FICHA_TECNICA", "FT-MP"}, {"DESCRICAO", "MATERIA PRIMA"}, {"TIPO", "M"}});
        // Product 1002 has a full template with a label file; 1001 one without sheet or file.
        insertRow(s, "QUELM_VEN.PRODUTO_TEMPLATE_EXPORTACAO",
                  {{"SEQUENCIAL_PRODUTO", 2}, {"DESCRICAO_PRODUTO", "BEEF RUMP"}, {"EMBALAGEM_PRIMARIA", "VACUUM"},
                   {"TARA", 0.5}, {"PESO_PADRAO", 20.0}, {"ID_FICHA_TECNICA", 1}, {"LAYOUT_TESTEIRA", 1},
                   {"LAYOUT_INTERNA", 2}, {"ID_IMAGEM_ETIQUETA", 1}, {"NOME_ARQUIVO_ETIQUETA", "alcatra.jpg"},
                   {"ARQUIVO_ETIQUETA", Variant::ansiString(kTemplateLabel)}});
        insertRow(s, "QUELM_VEN.PRODUTO_TEMPLATE_EXPORTACAO",
                  {{"SEQUENCIAL_PRODUTO", 1}, {"DESCRICAO_PRODUTO", "BEEF STRIPLOIN"}, {"EMBALAGEM_PRIMARIA", "BOX"}});
        // Three labels of 12,5 kg produced for order 1's product 1001.
        insertRow(s, "QUELM_PCP.TABELA_PCP", {{"ID_TABELA_PCP", 10}, {"ID_ORDEM_VENDA", 1}});
        insertRow(s, "QUELM_PCP.ITEM_TABELA_PCP",
                  {{"ID_ITEM_TABELA_PCP", 10}, {"ID_TABELA_PCP", 10}, {"ID_ORDEM_VENDA", 1}, {"SEQUENCIAL_PRODUTO", 1}});
        for (int label = 1; label <= 3; ++label)
            insertRow(s, "QUELM_PCP.LOTE_ENTRADA",
                      {{"ID_LOTE_ENTRADA", 100 + label}, {"ID_ORDEM_VENDA", 1}, {"ID_TABELA_PCP", 10},
                       {"SEQUENCIAL_PRODUTO", 1}, {"PESO", 12.5}});
        s.commit();
    }

    double number(const std::string& sql) { return database().value(sql).toDouble(); }
    int64_t count(const std::string& sql) { return database().value(sql).toInt64(); }
};

}  // namespace quelm::export_order::testing_support
