// What the shipping criteria and the move and copy of containers show in
// the demo: the China order's container stuffed at both places carries 200
// kg of alcatra taken from its plant container, 100 kg shipped by Vale
// Verde with a shipping criterion and 100 kg by Serra Azul; the Russia
// order's invoice carries the number of the Chile order's road invoice, so
// that number names no single invoice.
#include <map>
#include <memory>
#include <string>

#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

constexpr int kChinaOrder = 1;

Variant firstValue(sql::Session& s, const std::string& sql, const std::map<std::string, Variant>& params) {
    std::unique_ptr<sql::Statement> st = s.prepare(sql);
    for (const auto& [name, value] : params) st->bind(name, value);
    st->execute();
    return st->next() ? st->value(0) : Variant::null();
}

Variant chinaContainer(sql::Session& s, const char* number) {
    return firstValue(s,
                      "SELECT C.ID_CONTAINER FROM QUELM_VEN.CONTAINER C, QUELM_VEN.INVOICE I "
                      " WHERE C.ID_INVOICE = I.ID_INVOICE AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA "
                      "   AND C.NUMERO_CONTAINER = :NUMERO_CONTAINER",
                      {{"ID_ORDEM_VENDA", Variant(kChinaOrder)}, {"NUMERO_CONTAINER", Variant(number)}});
}

void loadCriteriaItem(sql::Session& s) {
    const Variant plant = chinaContainer(s, "OAZU 553012-9");
    const Variant both = chinaContainer(s, "OAZU 553877-0");
    if (plant.isNull() || both.isNull()) return;
    // The order's alcatra stays what it sold: 200 kg move to the other container.
    constexpr int kAlcatra = 2;
    s.execute("UPDATE QUELM_VEN.CONTAINER_PRODUTO SET QUANTIDADE = QUANTIDADE - 200 "
              " WHERE ID_CONTAINER = :ID_CONTAINER AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO",
              {{"ID_CONTAINER", plant}, {"SEQUENCIAL_PRODUTO", Variant(kAlcatra)}});
    const int companies[] = {1, 3};  // Vale Verde ships the item, Serra Azul the rest
    Variant item;
    for (int sequence = 1; sequence <= 2; ++sequence) {
        const Variant id = Variant::int64(nextValue(s, "QUELM_VEN.SQ_CONTAINER_PRODUTO"));
        if (item.isNullOrEmpty()) item = id;
        insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
                  {{"ID_CONTAINER_PRODUTO", id}, {"ID_CONTAINER", both}, {"CODIGO_EMPRESA", companies[sequence - 1]},
                   {"SEQUENCIA_EMBARQUE", sequence}, {"SEQUENCIAL_PRODUTO", kAlcatra}, {"TIPO_UNIDADE", "P"},
                   {"QUANTIDADE", 100.0}, {"VALOR", 6.90}, {"VALOR_UNITARIO_FOB", 6.78}, {"VALOR_FRETE", 0.12},
                   {"VALOR_DESCONTO_TRANSFERENCIA", 0.0}, {"PERMITE_CARREGAR_PRODUCAO_DIA", 0},
                   {"DESATIVAR_CONTRATO", 0}, {"DESATIVAR_TOLERANCIA_EXPEDICAO", 0}, {"LOCAL_EXPEDICAO", "L"}});
    }
    insertRow(s, "QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER",
              {{"ID_CRITERIO_EXP_CONTAINER", nextValue(s, "QUELM_VEN.SQ_CRITERIO_EXP_CONTAINER")},
               {"ID_CONTAINER_PRODUTO", item}, {"ID_CONTAINER", both}, {"CODIGO_EMPRESA", 1},
               {"SEQUENCIAL_PRODUTO", kAlcatra}, {"DATA_INICIAL", day(2026, 4, 6)}, {"DATA_FINAL", day(2026, 4, 10)},
               {"QUANTIDADE", 40.0}, {"USUARIO_CRIACAO", "QUELM"}});
}

void loadSharedInvoiceNumber(sql::Session& s) {
    const Variant russia = firstValue(
        s, "SELECT ID_ORDEM_VENDA FROM QUELM_VEN.ORDEM_VENDA WHERE NUMERO_REFERENCIA_FRIGORIFICO = 'VR-0003/25'", {});
    if (russia.isNull()) return;
    insertRow(s, "QUELM_VEN.INVOICE",
              {{"ID_INVOICE", nextValue(s, "QUELM_VEN.SQ_INVOICE")}, {"NUMERO_INVOICE", "R-001/26"},
               {"ID_ORDEM_VENDA", russia}, {"MODO_TRANSPORTE", "M"}, {"NOME_NAVIO", "BALTIC STAR"},
               {"TIPO_COMISSAO", "S"}, {"PERCENTUAL_COMISSAO", 0.0}, {"CODIGO_EMPRESA_FATURAMENTO", 2},
               {"VALOR_TAXA_CAMBIO", 0.0}});
}

}  // namespace

void loadContainerCriteria(sql::Session& s) {
    loadCriteriaItem(s);
    loadSharedInvoiceNumber(s);
}

}  // namespace quelm::host::demo
