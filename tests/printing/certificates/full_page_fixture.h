#pragma once
// What the full-page certificate tests share: items rows with the order and
// product of each line (the entry-batch update and the product check read
// them), and the values the host's form holds in every print of the tests.
#include <string>
#include <vector>

#include "support/print_run_fixture.h"

namespace quelm::printing::testing_full_page {

using namespace testing_print;

// One items row; the other columns are the same in every row.
struct Row {
    std::string description;
    double weight;
    double quantity;
    int order = 801;
    int product = 1;
    std::string observation = "";
    std::string kind = "CAIXA";
    int company = 1;
    std::string consignee = "MERCADO SOL LTDA";
    std::string origin = "SIF 1234 - ALFA";
};

// n rows "PRODUTO 01" ... of 100 + i kg and i boxes, of order and product.
inline std::vector<Row> numberedRows(int n, int order = 801, int product = 1) {
    std::vector<Row> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({"PRODUTO " + std::string(i < 10 ? "0" : "") + std::to_string(i), 100.0 + i, double(i), order,
                        product});
    return rows;
}

// A SELECT over DUAL with the columns the full-page layouts read.
inline std::string rowsText(const std::vector<Row>& rows) {
    const auto select = [](const Row& row) {
        return "SELECT " + quoted(row.description) + " DESCRICAO, " + std::to_string(row.weight) + " PESO, " +
               std::to_string(row.quantity) + " QUANTIDADE, " + quoted(row.kind) + " NATUREZA_VOLUME, " +
               std::to_string(row.order) + " SEQUENCIAL_PEDIDO, " + std::to_string(row.product) +
               " SEQUENCIAL_PRODUTO, " + std::to_string(row.company) + " CODIGO_EMPRESA, " + quoted(row.consignee) +
               " CONSIGNATARIO, 'SAO PAULO - SP' DESTINO, '5001' NOTAS, 'CAMPO GRANDE - MS' PONTO_EMBARQUE, "
               "'ALFA' MARCA, " +
               (row.origin.empty() ? std::string("NULL") : quoted(row.origin)) +
               " ESTABELECIMENTO_ORIGEM, 1234 SIF, 'ABC1D23' PLACA_VEICULO, "
               "'ABC1D23/ABC1D24' PLACAS, 'LC-700' NUMERO_LACRE, 'FRIGORIFICO ALFA LTDA' REMETENTE, "
               "'FRIGORIFICO ALFA SA' EMBARCADOR, " +
               (row.observation.empty() ? std::string("NULL") : quoted(row.observation)) +
               " OBSERVACAO_CERTIFICADO, TO_DATE('02/03/2026', 'DD/MM/YYYY') DATA_EMISSAO FROM DUAL";
    };
    if (rows.empty()) return select(Row{"X", 0, 0}) + " WHERE 1 = 0";
    std::string text;
    for (const Row& row : rows) text += (text.empty() ? "" : " UNION ALL ") + select(row);
    return text;
}

// The form as the tests fill it: three copies, seal time 06:30, -18 degrees.
inline host::PrintRequest fullPageRequest(std::vector<int64_t> orders = {801}) {
    return printRequest({{"edGrau1", "-18"}}, std::move(orders));
}

// The text of a page grid at (line, column), length characters.
inline std::string textAt(const std::string& page, int line, int column, int length) {
    std::vector<std::string> lines = SplitString(page, '\n');
    if (line < 1 || line > static_cast<int>(lines.size())) return "";
    return Copy(lines[line - 1], column, length);
}

inline CompactRun runFullPage(const std::string& exportName, const std::vector<Row>& rows,
                              host::PrintRequest request = fullPageRequest()) {
    return runCompactOnText(exportName, rowsText(rows), std::move(request));
}

}  // namespace quelm::printing::testing_full_page
