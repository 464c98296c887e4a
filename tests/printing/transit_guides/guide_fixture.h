#pragma once
// What the transit guide tests share: the items of a print as a small table
// of rows standing in for the host's item text (every column the guides
// read), a print run through the module's own export and the host's own
// preparation, and the expected pages of the certificate tests.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/certificate_forms/certificate_print.h"
#include "quelm/certificate_form.h"
#include "support/print_run_fixture.h"

namespace quelm::printing::testing_guides {

using namespace testing_print;  // ExpectedPage, right, batchDocument, the shipment

// One items row; what a test does not name is the shipment's load list 700.
struct GuideItem {
    std::string description;
    double weight = 0;
    double quantity = 0;
    std::string kind = "CAIXA";
    std::string consignee = "MERCADO SOL LTDA";
    std::string destination = "SAO PAULO - SP";
    std::string notes = "5001";
    std::string observation = "";
    int order = 801;
    int product = 1;
    std::string seal = "LC-700";
    std::string plates = "ABC1D23/ABC1D24";
    double volumes = 1;
    std::string packaging = "EMB 20KG";
};

// n rows "PRODUTO 01" ... of 100 + i kg and i boxes.
inline std::vector<GuideItem> numberedGuideItems(int n) {
    std::vector<GuideItem> items;
    for (int i = 1; i <= n; ++i)
        items.push_back({.description = "PRODUTO " + std::string(i < 10 ? "0" : "") + std::to_string(i),
                         .weight = 100.0 + i,
                         .quantity = double(i)});
    return items;
}

// The columns of a row, as the item texts name them.
inline std::string guideRowColumns(const GuideItem& item) {
    return quoted(item.description) + " DESCRICAO, " + std::to_string(item.weight) + " PESO, " +
           std::to_string(item.quantity) + " QUANTIDADE, " + quoted(item.kind) + " NATUREZA_VOLUME, " +
           std::to_string(item.volumes) + " NUMERO_VOLUMES, " + quoted(item.packaging) + " EMBALAGEM, " +
           quoted(item.consignee) + " CONSIGNATARIO, " + quoted(item.destination) + " DESTINO, " +
           quoted(item.notes) + " NOTAS, 'CAMPO GRANDE - MS' PONTO_EMBARQUE, 'ALFA' MARCA, "
           "'SIF 1234 - ALFA' ESTABELECIMENTO_ORIGEM, 1234 SIF, 1234 SIF_EMPRESA, 'ALFA' NOME_FANTASIA, "
           "'FRIGORIFICO ALFA LTDA' REMETENTE, 'FRIGORIFICO ALFA SA' EMBARCADOR, 'ABC1D23' PLACA_VEICULO, " +
           quoted(item.plates) + " PLACAS, 'RODOVIARIO PLACA ABC1D23' MEIO_TRANSPORTE, " + quoted(item.seal) +
           " NUMERO_LACRE, 'CAMPO GRANDE' CIDADE, 1 CODIGO_EMPRESA, " + std::to_string(item.order) +
           " SEQUENCIAL_PEDIDO, " + std::to_string(item.product) + " SEQUENCIAL_PRODUTO, " +
           "TO_DATE('02/03/2026', 'DD/MM/YYYY') DATA_EMISSAO, " + quoted(item.observation) +
           " OBSERVACAO_CERTIFICADO";
}

// A SELECT over DUAL of the rows (no row: the columns of an empty row).
inline std::string guideItemsText(const std::vector<GuideItem>& items) {
    if (items.empty()) return "SELECT " + guideRowColumns(GuideItem{.description = "X"}) + " FROM DUAL WHERE 1 = 0";
    std::string text;
    for (const GuideItem& item : items) {
        if (!text.empty()) text += " UNION ALL ";
        text += "SELECT " + guideRowColumns(item) + " FROM DUAL";
    }
    return text;
}

// The guide tests keep any error of a print in its run.
using GuideRun = CompactRun;

// A print of the export over the items SQL, through the host's preparation.
inline GuideRun runGuideSql(const std::string& exportName, const std::string& itemsSql,
                            host::PrintRequest request) {
    return runCompactOnText(exportName, itemsSql, std::move(request), KeptErrors::any);
}

inline GuideRun runGuide(const std::string& exportName, const std::vector<GuideItem>& items,
                         host::PrintRequest request) {
    return runGuideSql(exportName, guideItemsText(items), std::move(request));
}

inline std::string crosses(int count) { return std::string(count, 'x'); }

}  // namespace quelm::printing::testing_guides
