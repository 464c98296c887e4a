// What the container editor shows of the demo's containers: the product
// rows of the released containers tied to their sales orders, the sanitary
// certificates and shipping marks of the China order's first container with
// its company freight (its freight title is the demo's), a partner plant
// whose entry notes a container exports indirectly (its exchange negotiated) (one note referenced,
// newer ones still free, and notes of another model or still open that are
// never offered), and a container whose product rows the host left without
// id, one of them with a shipping criterion.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

constexpr int kChinaOrder = 1;
constexpr int kPartnerPlant = 501;  // the supplier of the indirect export
constexpr int kPartnerEntity = 501;

Variant containerOf(sql::Session& s, const char* number) {
    std::unique_ptr<sql::Statement> st = s.prepare(
        "SELECT C.ID_CONTAINER FROM QUELM_VEN.CONTAINER C, QUELM_VEN.INVOICE I "
        " WHERE C.ID_INVOICE = I.ID_INVOICE AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA "
        "   AND C.NUMERO_CONTAINER = :NUMERO_CONTAINER");
    st->bind("ID_ORDEM_VENDA", Variant(kChinaOrder));
    st->bind("NUMERO_CONTAINER", Variant(number));
    st->execute();
    return st->next() ? st->value(0) : Variant::null();
}

// A released container lists the rows its sales order shipped.
void tieReleasedRows(sql::Session& s) {
    std::vector<std::pair<Variant, Variant>> released;
    std::unique_ptr<sql::Statement> st = s.prepare(
        "SELECT ID_CONTAINER, SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER WHERE SEQUENCIAL_PEDIDO IS NOT NULL");
    st->execute();
    while (st->next()) released.emplace_back(st->value(0), st->value(1));
    for (const auto& [container, salesOrder] : released)
        s.execute("UPDATE QUELM_VEN.CONTAINER_PRODUTO SET SEQUENCIAL_PEDIDO = :P WHERE ID_CONTAINER = :C",
                  {{"P", salesOrder}, {"C", container}});
    s.execute("UPDATE QUELM_VEN.CONTAINER_PRODUTO SET LOCAL_EXPEDICAO = 'L' WHERE LOCAL_EXPEDICAO IS NULL");
}

// The first container: two sanitary certificates, its shipping marks and
// the company freight paid through the demo's freight title.
void loadFirstContainerLists(sql::Session& s) {
    const Variant container = containerOf(s, "AZLU 410233-5");
    const char* certificates[] = {"SIF-2603/0145", "SIF-2603/0146"};
    for (const char* number : certificates)
        insertRow(s, "QUELM_VEN.CONTAINER_CERTIFICADO",
                  {{"ID_CONTAINER_CERTIFICADO", nextValue(s, "QUELM_VEN.SQ_CONTAINER_CERTIFICADO")},
                   {"ID_CONTAINER", container}, {"TIPO", "SA"}, {"NUMERO", number}});
    const char* marks[] = {"HUAXIN FOOD / QINGDAO", "FROZEN BEEF - PRODUCT OF BRAZIL"};
    for (const char* mark : marks)
        insertRow(s, "QUELM_VEN.CONTAINER_SHIPING",
                  {{"ID_CONTAINER_SHIPING", nextValue(s, "QUELM_VEN.SQ_CONTAINER_SHIPING")},
                   {"ID_CONTAINER", container}, {"SHIPING_MARK", mark}});
    s.execute("UPDATE QUELM_VEN.CONTAINER SET FRETE_COMPANHIA = 2850 WHERE ID_CONTAINER = :ID_CONTAINER",
              {{"ID_CONTAINER", container}});
}

// The partner plant and its entry notes.
void loadPartnerNotes(sql::Session& s) {
    insertRow(s, "QUELM_VEN.ENTIDADE", {{"ID_ENTIDADE", kPartnerEntity}, {"NOME", "FRIGORIFICO SERRA DOURADA"},
                                        {"ATIVA", 1}});
    insertRow(s, "QUELM_MAT.FORNECEDOR",
              {{"CODIGO_FORNECEDOR", kPartnerPlant}, {"RAZAO_SOCIAL", "FRIGORIFICO SERRA DOURADA LTDA"},
               {"CGC", "66.777.888/0001-99"}, {"ID_ENTIDADE", kPartnerEntity}, {"CIDADE", "ARAGUAINA"},
               {"UF", "TO"}});
    insertRow(s, "QUELM_FIS.MODELO_DOCUMENTO_EFD",
              {{"ID_MODELO_DOCUMENTO_EFD", 1}, {"CODIGO", "55"}, {"DESCRICAO", "NOTA FISCAL ELETRONICA"}});
    insertRow(s, "QUELM_FIS.MODELO_DOCUMENTO_EFD",
              {{"ID_MODELO_DOCUMENTO_EFD", 2}, {"CODIGO", "01"}, {"DESCRICAO", "NOTA FISCAL MODELO 1"}});
    struct Note {
        int key, number, model;
        const char* situation;
        Variant date;
    };
    const Note notes[] = {
        {1, 88410, 1, "F", day(2026, 3, 4)},   // referenced below
        {2, 88532, 1, "F", day(2026, 3, 11)},  // free
        {3, 88617, 1, "F", day(2026, 3, 18)},  // free, newest
        {4, 1207, 2, "F", day(2026, 3, 19)},   // another model
        {5, 88702, 1, "A", day(2026, 3, 20)},  // not closed yet
    };
    for (const Note& n : notes)
        insertRow(s, "QUELM_MAT.NOTA_ENTRADA",
                  {{"SEQUENCIAL_NOTA_ENTRADA", n.key}, {"CODIGO_EMPRESA", 1}, {"NOTA_ENTRADA", n.number},
                   {"ESPECIE", "NFE"}, {"SERIE", "1"}, {"DATA_ENTRADA", n.date}, {"SITUACAO", n.situation},
                   {"CODIGO_FORNECEDOR", kPartnerPlant}, {"ID_MODELO_DOCUMENTO_EFD", n.model}});
}

// The second invoice's plant container exports the partner's goods; the
// host left its product rows without id (one with a shipping criterion).
void loadIndirectContainer(sql::Session& s) {
    const Variant container = containerOf(s, "OAZU 553012-9");
    // Its exchange was negotiated: date and rate given.
    s.execute("UPDATE QUELM_VEN.CONTAINER SET EXPORTACAO_INDIRETA = 1, CODIGO_FORNECEDOR_IND = :F, "
              "       DATA_TAXA_CAMBIO = :D, VALOR_TAXA_CAMBIO = 5.12 "
              " WHERE ID_CONTAINER = :ID_CONTAINER",
              {{"F", Variant(kPartnerPlant)}, {"D", day(2026, 3, 20)}, {"ID_CONTAINER", container}});
    insertRow(s, "QUELM_VEN.CONTAINER_EXPORT_INDIRETA",
              {{"ID_CONTAINER_EXPORT_INDIRETA", nextValue(s, "QUELM_VEN.SQ_CONTAINER_EXPORT_INDIRETA")},
               {"ID_CONTAINER", container}, {"SEQUENCIAL_NOTA_ENTRADA", 1}});
    s.execute("UPDATE QUELM_VEN.CONTAINER_PRODUTO SET ID_CONTAINER_PRODUTO = NULL WHERE ID_CONTAINER = :ID_CONTAINER",
              {{"ID_CONTAINER", container}});
    insertRow(s, "QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER",
              {{"ID_CRITERIO_EXP_CONTAINER", nextValue(s, "QUELM_VEN.SQ_CRITERIO_EXP_CONTAINER")},
               {"ID_CONTAINER", container}, {"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_PRODUTO", 1},
               {"DATA_INICIAL", day(2026, 3, 23)}, {"DATA_FINAL", day(2026, 3, 27)}, {"QUANTIDADE", 10000.0},
               {"USUARIO_CRIACAO", "QUELM"}});
}

}  // namespace

void loadContainerEditorRows(sql::Session& s) {
    tieReleasedRows(s);
    loadFirstContainerLists(s);
    loadPartnerNotes(s);
    loadIndirectContainer(s);
}

}  // namespace quelm::host::demo
