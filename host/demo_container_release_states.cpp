// The demo's containers between release and invoicing, on the second
// company's Hong Kong order (invoice SA-0002, whose 25.000 kg of shank they
// share): one stuffed at both places and released for expedition, whose
// sales order's lots are being picked, so its release can no longer be
// undone; and one stuffed at the Paranaguá warehouse and released for
// invoicing only, whose sales order has no output invoice yet.
#include <memory>
#include <string>

#include "host/demo_data.h"
#include "host/demo_rows.h"
#include "host/demo_shipment_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

constexpr int kHongKongOrder = 7;
constexpr int kCompany = 3;
constexpr int kClient = 102;
constexpr int kShank = 4;
constexpr double kShankPrice = 4.35;
constexpr double kContainerFreight = 2850.0;
constexpr double kKilograms = 12500.0;

struct ReleasedContainer {
    const char* number;
    const char* stuffing;     // TIPO_ESTUFAGEM
    int64_t salesOrder;
    int64_t salesOrderItem;
    Variant released;         // released for expedition on; Null: released for invoicing
    Variant warehouse;        // ID_ARMAZEM_EXPORTACAO
    const char* plate;
    Variant seal;
    Variant stuffed;          // DATA_CARREGAMENTO
};

Variant invoiceOfHongKongOrder(sql::Session& s) {
    std::unique_ptr<sql::Statement> st = s.prepare(
        "SELECT ID_INVOICE FROM QUELM_VEN.INVOICE WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND NUMERO_INVOICE = 'SA-0002'");
    st->bind("ID_ORDEM_VENDA", Variant(kHongKongOrder));
    st->execute();
    return st->next() ? st->value(0) : Variant::null();
}

// The container, its sales order (as the release makes it: open, for the
// export order's company and importer, one item per product row of that
// company) and its one product row linked to that item.
void insertReleasedContainer(sql::Session& s, const Variant& invoice, const ReleasedContainer& c) {
    insertRow(s, "QUELM_VEN.PEDIDO",
              {{"SEQUENCIAL_PEDIDO", Variant::int64(c.salesOrder)}, {"CODIGO_EMPRESA", kCompany},
               {"CODIGO_CLIENTE", kClient}, {"DATA_PEDIDO", c.released.isNull() ? c.stuffed : c.released},
               {"SITUACAO", "A"}, {"ID_ORDEM_VENDA", kHongKongOrder}});
    insertRow(s, "QUELM_VEN.ITEM_PEDIDO",
              {{"SEQUENCIAL_ITEM_PEDIDO", Variant::int64(c.salesOrderItem)},
               {"SEQUENCIAL_PEDIDO", Variant::int64(c.salesOrder)}, {"SEQUENCIAL_PRODUTO", kShank},
               {"PESO", kKilograms}, {"VALOR_UNITARIO", kShankPrice}});
    const int64_t container = nextValue(s, "QUELM_VEN.SQ_CONTAINER");
    insertRow(s, "QUELM_VEN.CONTAINER",
              {{"ID_CONTAINER", container}, {"ID_INVOICE", invoice}, {"NUMERO_CONTAINER", c.number},
               {"DATA_CARREGAMENTO", c.stuffed}, {"LACRE", c.seal}, {"CAMBIO", "M"}, {"VALOR_TAXA_CAMBIO", 0.0},
               {"SEQUENCIAL_PEDIDO", Variant::int64(c.salesOrder)}, {"DATA_LIBERACAO_EXPEDICAO", c.released},
               {"USUARIO_LIBERACAO_EXPEDICAO", c.released.isNull() ? Variant::null() : Variant(kDemoUserAdmin)},
               {"VALOR_FRETE", kContainerFreight}, {"TIPO_ESTUFAGEM", c.stuffing},
               {"ID_ARMAZEM_EXPORTACAO", c.warehouse}, {"SEQUENCIAL_TRANSPORTADORA", 2},
               {"PLACA_VEICULO", c.plate}, {"SD_RE_DIFERENTE_INVOICE", 0}, {"MARCA", "SERRA AZUL"},
               {"EXPORTACAO_INDIRETA", 0}});
    insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
              {{"ID_CONTAINER_PRODUTO", nextValue(s, "QUELM_VEN.SQ_CONTAINER_PRODUTO")}, {"ID_CONTAINER", container},
               {"CODIGO_EMPRESA", kCompany}, {"SEQUENCIA_EMBARQUE", 1}, {"SEQUENCIAL_PRODUTO", kShank},
               {"TIPO_UNIDADE", "P"}, {"QUANTIDADE", kKilograms}, {"VALOR", kShankPrice},
               {"VALOR_FRETE", kContainerFreight / kKilograms},
               {"SEQUENCIAL_ITEM_PEDIDO", Variant::int64(c.salesOrderItem)}});
}

// Boxes of the plant picked into the sales order's item: the expedition has
// begun. Labelled boxes of the order, taken by the picking.
void insertPickedBoxes(sql::Session& s, int64_t salesOrderItem, int64_t firstBox, const Variant& produced) {
    const Plant& plant = plantOf(kCompany);
    const double weights[] = {24.86, 25.12, 25.31, 24.93};
    int64_t box = firstBox;
    for (double weight : weights) {
        const std::string boxNumber = std::to_string(260000000 + box) + plant.code;
        insertRow(s, "QUELM_VEN.ITEM_PEDIDO_LOTE",
                  {{"ID_ITEM_PEDIDO_LOTE", box}, {"SEQUENCIAL_ITEM_PEDIDO", Variant::int64(salesOrderItem)},
                   {"NUMERO_CAIXA", boxNumber}, {"PESO", weight}});
        insertRow(s, "QUELM_PCP.LOTE_ENTRADA",
                  {{"ID_LOTE_ENTRADA", nextValue(s, "QUELM_PCP.SQ_LOTE_ENTRADA")}, {"ID_ORDEM_VENDA", kHongKongOrder},
                   {"SEQUENCIAL_PRODUTO", kShank}, {"PESO", weight}, {"QUANTIDADE", 1}, {"TARA_TOTAL", 0.8},
                   {"ID_ITEM_PEDIDO_LOTE", box}, {"EXPEDIDO", 1}, {"CANCELADO", 0},
                   {"ID_LINHA_PRODUCAO", plant.line}, {"CODIGO_ALMOXARIFADO", plant.warehouse},
                   {"CODIGO_SIF", std::to_string(plant.sif)}, {"DATA_PRODUCAO", produced},
                   {"DATA_VALIDADE", daysAfter(produced, 730)}, {"NUMERO_CAIXA", boxNumber},
                   {"DATA_ETIQUETA", produced}, {"USUARIO_CRIACAO", kDemoUserAdmin}});
        ++box;
    }
}

}  // namespace

void loadContainerReleaseStates(sql::Session& s) {
    const Variant invoice = invoiceOfHongKongOrder(s);
    const ReleasedContainer picking{"OAZU 582210-4", "A", 5005, 950001, day(2026, 3, 27), Variant::null(),
                                    "CGR2B35", Variant::null(), day(2026, 3, 30)};
    const ReleasedContainer atWarehouse{"OAZU 582377-9", "T", 5006, 950002, Variant::null(), Variant(2),
                                        "CGR7D14", Variant("ML-990114"), day(2026, 3, 28)};
    insertReleasedContainer(s, invoice, picking);
    insertPickedBoxes(s, picking.salesOrderItem, 950011, day(2026, 3, 24));
    insertReleasedContainer(s, invoice, atWarehouse);
}

}  // namespace quelm::host::demo
