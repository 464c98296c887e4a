#pragma once
// The statements of the host's certificate forms: the item texts that the
// certificate form loads into Q_Relatorio (the one it opens with and the two
// further texts of its resource), its S.I.F. list, print parameters,
// companies and orders, and the lines dataset of the standalone form.
#include <string>

namespace quelm::host {

// The item texts of Q_Relatorio. Every one selects the invoiced goods of the
// orders under key 0 of QUELM.CLAUSULA_IN and takes the seal number as the
// parameter P_NUMERO_LACRE.
enum class ItemText {
    // As the form opens: one row per product group of the selection.
    Opening,
    // Per product and order, through the product's certificate composition
    // (quantities times its QUANTIDADE, weights scaled by its PERCENTUAL);
    // also yields SEQUENCIAL_PRODUTO and SEQUENCIAL_PEDIDO.
    Composition,
    // The composition text with the S.I.F. of the entry batches (SIF) and the
    // production and expiry dates (producao_validade_produto) per order and
    // product.
    CompositionWithBatches,
};

// The SQL of an item text.
const std::string& itemTextSql(ItemText text);

// Q_SIF: distinct S.I.F. numbers of the selected orders (column SIF).
extern const char* const kSifListSql;
// Q_Verifica_Imprime_Dados: the company's print parameters (parameter CODIGO_EMPRESA).
extern const char* const kPrintParametersSql;
// Q_Empresa: the companies the user may see, by name.
extern const char* const kCompaniesSql;
// Q_Pedidos: the orders of a load list (parameter sequencial_romaneio), in loading order.
extern const char* const kLoadListOrdersSql;
// Q_Certificado_Avulsa: the product lines typed on the standalone form.
extern const char* const kStandaloneLinesSql;
// Q_Empresa of the standalone form: the current company (parameter CODIGO_EMPRESA).
extern const char* const kStandaloneCompanySql;

}  // namespace quelm::host
