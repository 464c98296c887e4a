#pragma once
// A small shipment for the certificate tests, written once a test into the
// module tests' host database (tests/support/host_database.h), which the
// end of the test empties again, with the module bound to the host's
// session.
//
// Companies 1 (S.I.F. 1234, "CAMPO GRANDE - MS") and 2 (S.I.F. 2345), both
// visible to the user QUELM. Load list 700 leaves 02/03/2026 06:30 with seal
// "LC-700" and holds, in loading order:
//   801 company 1, client 201 "MERCADO SOL LTDA" (SAO PAULO - SP), note
//       "MANTER CONGELADO"; invoice 5001 ("I"): 2 boxes of product 1
//       (PICANHA), 20 kg each, both labelled by company 1 (batches 851, 852);
//   802 company 1, client 202 "CASA DE CARNES LUA" (CURITIBA - PR); invoice
//       5002 ("G"): 1 box of product 3 (ALCATRA), 25 kg, labelled by company 2
//       (batch 853, S.I.F. 2345), and 1 bale of product 2 (SEBO), 30 kg,
//       labelled by company 1 (batch 854); product 2 has a certificate
//       composition of 60% "SEBO INDUSTRIAL";
//   803 company 1, not invoiced: one box of product 1 labelled by company 1
//       (batch 855).
// The billing method is "METODO_J" unless a test changes it.
#include <map>
#include <string>

#include "support/host_database.h"
#include "host/demo_rows.h"
#include "platform/core/variant.h"
#include "platform/sql/database.h"

namespace quelm::testing_fixture {

using testing_support::HostDatabase;
using host::demo::day;
using host::demo::insertRow;
using host::demo::moment;

inline void writeCertificateShipment(sql::Session& s) {
    insertRow(s, "QUELM.CONFIG_QUELM", {{"CALCULO_FATURAMENTO", "METODO_J"}});
    insertRow(s, "QUELM_FIS.EMPRESA",
              {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", "FRIGORIFICO ALFA LTDA"}, {"NOME_FANTASIA", "ALFA"},
               {"ENDERECO", "RUA UM"}, {"NUMERO", "10"}, {"CIDADE", "CAMPO GRANDE"}, {"UF", "MS"},
               {"SIF", 1234}, {"ESTABELECIMENTO_ORIGEM", "SIF 1234 - ALFA"}});
    insertRow(s, "QUELM_FIS.EMPRESA",
              {{"CODIGO_EMPRESA", 2}, {"RAZAO_SOCIAL", "FRIGORIFICO BETA LTDA"}, {"NOME_FANTASIA", "BETA"},
               {"CIDADE", "DOURADOS"}, {"UF", "MS"}, {"SIF", 2345}});
    insertRow(s, "QUELM.USUARIO_EMPRESA", {{"USUARIO", "QUELM"}, {"CODIGO_EMPRESA", 1}});
    insertRow(s, "QUELM.USUARIO_EMPRESA", {{"USUARIO", "QUELM"}, {"CODIGO_EMPRESA", 2}});
    insertRow(s, "QUELM_VEN.PARAMETROS",
              {{"CODIGO_EMPRESA", 1}, {"IMPRIME_DADOS_CERTIFICADO", 1}, {"SOMA_FRETE_NOTA", 0}});
    insertRow(s, "QUELM_PCP.PARAMETRO_NUMERO_ETIQUETA", {{"CODIGO_EMPRESA", 1}, {"EMPRESA", "001"}});
    insertRow(s, "QUELM_PCP.PARAMETRO_NUMERO_ETIQUETA", {{"CODIGO_EMPRESA", 2}, {"EMPRESA", "002"}});
    insertRow(s, "QUELM_FIN.CLIENTE",
              {{"CODIGO_CLIENTE", 201}, {"RAZAO_SOCIAL", "MERCADO SOL LTDA"}, {"ENDERECO", "AV SOL"},
               {"NUMERO", "1"}, {"CIDADE", "SAO PAULO"}, {"UF", "SP"}});
    insertRow(s, "QUELM_FIN.CLIENTE",
              {{"CODIGO_CLIENTE", 202}, {"RAZAO_SOCIAL", "CASA DE CARNES LUA"}, {"ENDERECO", "RUA LUA"},
               {"NUMERO", "2"}, {"CIDADE", "CURITIBA"}, {"UF", "PR"}});
    const struct {
        int product;
        const char* name;
        const char* kind;
        int edible;
    } products[] = {{1, "PICANHA BOVINA CONGELADA", "CAIXA", 1},
                    {2, "SEBO BOVINO", "FARDO", 0},
                    {3, "ALCATRA BOVINA CONGELADA", "CAIXA", 1}};
    for (const auto& p : products) {
        insertRow(s, "QUELM_VEN.PRODUTO",
                  {{"SEQUENCIAL_PRODUTO", p.product}, {"CODIGO_PRODUTO", 100 + p.product}, {"DESCRICAO", p.name},
                   {"DESCRICAO_FATURAMENTO", p.name}, {"ESPECIE_VOLUME", p.kind}, {"EMBALAGEM", "EMB 20KG"},
                   {"QUANTIDADE_EMBALAGEM", 1}, {"SIF", 1234}, {"COMESTIVEL", p.edible}});
    }
    insertRow(s, "QUELM_VEN.COMPOSICAO_CERTIFICADO",
              {{"ID_COMPOSICAO_CERTIFICADO", 1}, {"SEQUENCIAL_PRODUTO", 2}, {"DESCRICAO", "SEBO INDUSTRIAL"},
               {"QUANTIDADE", 0}, {"PERCENTUAL", 60}});
    insertRow(s, "QUELM_VEN.ROMANEIO",
              {{"SEQUENCIAL_ROMANEIO", 700}, {"CODIGO_EMPRESA", 1}, {"DATA_ROMANEIO", day(2026, 3, 2)},
               {"DATA_SAIDA", moment(2026, 3, 2, 6, 30)}, {"PLACA_VEICULO", "ABC1D23"},
               {"PLACA_CARRETA", "ABC1D24"}, {"NUMERO_LACRE", "LC-700"}});
    const struct {
        int order;
        int client;
        const char* note;
    } orders[] = {{801, 201, "MANTER CONGELADO"}, {802, 202, ""}, {803, 201, ""}};
    int loadingOrder = 0;
    for (const auto& o : orders) {
        insertRow(s, "QUELM_VEN.PEDIDO",
                  {{"SEQUENCIAL_PEDIDO", o.order}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", o.client},
                   {"SITUACAO", "F"}, {"SEQUENCIAL_ROMANEIO", 700}, {"ORDEM_CARREGAMENTO", ++loadingOrder},
                   {"OBSERVACAO_CERTIFICADO", o.note}});
    }
    insertRow(s, "QUELM_MAT.NOTA_SAIDA",
              {{"SEQUENCIAL_NOTA_SAIDA", 901}, {"NOTA_SAIDA", 5001}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", 201},
               {"SEQUENCIAL_PEDIDO", 801}, {"SEQUENCIAL_ROMANEIO", 700}, {"DATA_EMISSAO", day(2026, 3, 2)},
               {"MARCA", "ALFA"}, {"SITUACAO", "I"}});
    insertRow(s, "QUELM_MAT.NOTA_SAIDA",
              {{"SEQUENCIAL_NOTA_SAIDA", 902}, {"NOTA_SAIDA", 5002}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", 202},
               {"SEQUENCIAL_PEDIDO", 802}, {"SEQUENCIAL_ROMANEIO", 700}, {"DATA_EMISSAO", day(2026, 3, 2)},
               {"MARCA", "ALFA"}, {"SITUACAO", "G"}});
    // Order items, their boxes, the invoiced items and boxes, and the batches.
    const struct {
        int orderItem, order, product, invoice, invoiceItem;
        double units;
        struct Box {
            int box, invoicedBox, batch;
            double weight;
            const char* sif;
            const char* plant;
        } boxes[2];
        int boxCount;
    } items[] = {
        {821, 801, 1, 901, 911, 2, {{831, 841, 851, 20, "1234", "001"}, {832, 842, 852, 20, "1234", "001"}}, 2},
        {822, 802, 3, 902, 912, 1, {{833, 843, 853, 25, "2345", "002"}}, 1},
        {823, 802, 2, 902, 913, 1, {{834, 844, 854, 30, "1234", "001"}}, 1},
        {824, 803, 1, 0, 0, 1, {{835, 0, 855, 20, "1234", "001"}}, 1},
    };
    for (const auto& item : items) {
        insertRow(s, "QUELM_VEN.ITEM_PEDIDO",
                  {{"SEQUENCIAL_ITEM_PEDIDO", item.orderItem}, {"SEQUENCIAL_PEDIDO", item.order},
                   {"SEQUENCIAL_PRODUTO", item.product}, {"QUANTIDADE", item.units}});
        double weight = 0;
        for (int b = 0; b < item.boxCount; ++b) weight += item.boxes[b].weight;
        if (item.invoice) {
            insertRow(s, "QUELM_VEN.ITEM_SAIDA_PRODUTO",
                      {{"ID_ITEM_SAIDA_PRODUTO", item.invoiceItem}, {"SEQUENCIAL_NOTA_SAIDA", item.invoice},
                       {"SEQUENCIAL_PRODUTO", item.product}, {"QUANTIDADE", item.units}, {"PESO", weight}});
        }
        for (int b = 0; b < item.boxCount; ++b) {
            const auto& box = item.boxes[b];
            const std::string number = "26100" + std::to_string(box.box) + box.plant;
            insertRow(s, "QUELM_VEN.ITEM_PEDIDO_LOTE",
                      {{"ID_ITEM_PEDIDO_LOTE", box.box}, {"SEQUENCIAL_ITEM_PEDIDO", item.orderItem},
                       {"NUMERO_CAIXA", number}, {"PESO", box.weight}});
            if (item.invoice) {
                insertRow(s, "QUELM_VEN.ITEM_SAIDA_PRODUTO_LOTE",
                          {{"ID_ITEM_SAIDA_PRODUTO_LOTE", box.invoicedBox}, {"ID_ITEM_SAIDA_PRODUTO", item.invoiceItem},
                           {"ID_ITEM_PEDIDO_LOTE", box.box}, {"PESO", box.weight}});
            }
            insertRow(s, "QUELM_PCP.LOTE_ENTRADA",
                      {{"ID_LOTE_ENTRADA", box.batch}, {"SEQUENCIAL_PRODUTO", item.product}, {"PESO", box.weight},
                       {"QUANTIDADE", 1}, {"ID_ITEM_PEDIDO_LOTE", box.box}, {"CODIGO_SIF", box.sif},
                       {"NUMERO_CAIXA", number}, {"DATA_PRODUCAO", day(2026, 2, 20)},
                       {"DATA_VALIDADE", day(2027, 2, 20)}, {"CANCELADO", 0}});
        }
    }
}

// The host database with the shipment (written once a test), the module
// bound to its session.
inline HostDatabase& certificateDatabase() {
    HostDatabase& database = HostDatabase::instance();
    database.writeOncePerTest("certificate shipment", writeCertificateShipment);
    database.bindModule();
    return database;
}

// One value of the host's session.
inline Variant scalar(const std::string& sql, const std::map<std::string, Variant>& values = {}) {
    std::unique_ptr<sql::Statement> statement = HostDatabase::instance().hostSession().prepare(sql);
    for (const auto& [name, value] : values) statement->bind(name, value);
    statement->execute();
    return statement->next() ? statement->value(0) : Variant::null();
}

inline void execute(const std::string& sql, const std::map<std::string, Variant>& values = {}) {
    HostDatabase::instance().hostSession().execute(sql, values);
}

// The billing method of the installation ("METODO_C", "METODO_J", or Null).
inline void setBillingMethod(const Variant& method) {
    execute("UPDATE QUELM.CONFIG_QUELM SET CALCULO_FATURAMENTO = :METODO", {{"METODO", method}});
}

// The entry batches back to no document.
inline void clearDocuments() {
    execute("UPDATE QUELM_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = NULL, NUMERO_DOCUMENTO = NULL");
}

// Selection key 0 holding exactly these orders.
inline void selectOrders(const std::vector<int>& orders) {
    execute("DELETE QUELM.CLAUSULA_IN WHERE CHAVE = 0");
    for (int order : orders)
        execute("INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :N)", {{"N", Variant(order)}});
}

}  // namespace quelm::testing_fixture
