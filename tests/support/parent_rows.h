#pragma once
// Rows that the rows a test writes name as their parents: the schema's
// references refuse a row whose parent is not there, so a test that needs an
// order, a container or a contract of some company writes that company too.
// The rows carry only their key and the columns the schema requires; one
// that is there already (the test's own, with more columns) is kept.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/variant.h"
#include "platform/sql/database.h"

namespace quelm::testing_support {

struct ParentRow {
    std::string table;
    // The key column first, then the columns the table requires.
    std::vector<std::pair<std::string, Variant>> columns;
};

// Writes each row whose table holds no row of its key, in the order given
// (a parent before the rows that name it).
inline void writeParents(sql::Session& session, const std::vector<ParentRow>& rows) {
    for (const ParentRow& row : rows) {
        const auto& [key, value] = row.columns.front();
        std::string names, values;
        std::map<std::string, Variant> params;
        for (const auto& [column, v] : row.columns) {
            names += (names.empty() ? "" : ", ") + column;
            values += (values.empty() ? ":" : ", :") + column;
            params[column] = v;
        }
        session.execute("INSERT INTO " + row.table + " (" + names + ") SELECT " + values +
                            " FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM " + row.table + " WHERE " + key + " = :" +
                            key + ")",
                        params);
    }
}

// The registries rows name most.
inline ParentRow company(int code) {
    return {"QUELM_FIS.EMPRESA", {{"CODIGO_EMPRESA", Variant(code)}, {"RAZAO_SOCIAL", Variant("EMPRESA " + std::to_string(code))}}};
}
inline ParentRow client(int code) {
    return {"QUELM_FIN.CLIENTE", {{"CODIGO_CLIENTE", Variant(code)}, {"RAZAO_SOCIAL", Variant("CLIENTE " + std::to_string(code))}}};
}
inline ParentRow product(int sequence) {
    return {"QUELM_VEN.PRODUTO",
            {{"SEQUENCIAL_PRODUTO", Variant(sequence)}, {"CODIGO_PRODUTO", Variant(90000000 + sequence)},
             {"DESCRICAO", Variant("PRODUTO " + std::to_string(sequence))}}};
}
inline ParentRow currency(int code) {
    return {"QUELM_FIN.INDICE", {{"CODIGO_INDICE", Variant(code)}, {"DESCRICAO", Variant("INDICE " + std::to_string(code))}}};
}
inline ParentRow bank(int code) {
    return {"QUELM_FIN.BANCO", {{"CODIGO_BANCO", Variant(code)}, {"NOME", Variant("BANCO " + std::to_string(code))}}};
}
// An export order of the company.
inline ParentRow exportOrder(int id, int companyCode) {
    return {"QUELM_VEN.ORDEM_VENDA", {{"ID_ORDEM_VENDA", Variant(id)}, {"CODIGO_EMPRESA", Variant(companyCode)}}};
}

// A sales order of the company (the company written first).
inline ParentRow salesOrder(int number, int companyCode) {
    return {"QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", Variant(number)}, {"CODIGO_EMPRESA", Variant(companyCode)}}};
}
// An invoice of the export order.
inline ParentRow invoice(int id, int orderId) {
    return {"QUELM_VEN.INVOICE", {{"ID_INVOICE", Variant(id)}, {"ID_ORDEM_VENDA", Variant(orderId)}}};
}
inline ParentRow supplier(int code) {
    return {"QUELM_MAT.FORNECEDOR", {{"CODIGO_FORNECEDOR", Variant(code)}, {"RAZAO_SOCIAL", Variant("FORNECEDOR " + std::to_string(code))}}};
}

inline ParentRow material(int code) {
    return {"QUELM_MAT.MATERIAL", {{"CODIGO_MATERIAL", Variant(code)}, {"NOME", Variant("MATERIAL " + std::to_string(code))}}};
}
// A purchase order of the company by its key, year and number.
inline ParentRow purchaseOrder(int key, int year, int number, int companyCode) {
    return {"QUELM_MAT.ORDEM_COMPRA",
            {{"SEQUENCIAL_ORDEM_COMPRA", Variant(key)}, {"ANO_ORDEM_COMPRA", Variant(year)},
             {"NUMERO_ORDEM_COMPRA", Variant(number)}, {"CODIGO_EMPRESA", Variant(companyCode)}}};
}
// An account of the commitment plan (QUELM_GER.EMPENHO) and a cost object.
inline ParentRow commitmentAccount(int code) {
    return {"QUELM_GER.EMPENHO", {{"CODIGO_EMPENHO", Variant(code)}, {"DESCRICAO", Variant("EMPENHO " + std::to_string(code))}}};
}
inline ParentRow costCentre(int code) {
    return {"QUELM_GER.OBJETO_CUSTO",
            {{"CODIGO_OBJETO_CUSTO", Variant(code)}, {"DESCRICAO", Variant("OBJETO DE CUSTO " + std::to_string(code))}}};
}

}  // namespace quelm::testing_support
