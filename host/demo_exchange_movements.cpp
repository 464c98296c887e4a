// Demo movements of exchange contracts: a contract of the third company
// beside the two of the export orders, the currency of the output invoices,
// a return bulletin of a loaded sales order that a domestic order invoiced
// again, and movements bound and liquidated on the export invoices.
#include <memory>
#include <optional>

#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

// The first export invoice of a company whose containers' sales orders have
// output invoices: the invoice, the sales order and its first output invoice.
struct LoadedInvoice {
    int64_t invoice;
    int64_t salesOrder;
    int64_t outputInvoice;
};

std::optional<LoadedInvoice> firstLoadedInvoice(sql::Session& s, int company) {
    std::unique_ptr<sql::Statement> st = s.prepare(
        "SELECT I.ID_INVOICE, C.SEQUENCIAL_PEDIDO, NS.SEQUENCIAL_NOTA_SAIDA "
        "  FROM QUELM_VEN.INVOICE I, QUELM_VEN.ORDEM_VENDA OV, QUELM_VEN.CONTAINER C, QUELM_MAT.NOTA_SAIDA NS "
        " WHERE OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA AND C.ID_INVOICE = I.ID_INVOICE "
        "   AND NS.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO AND OV.CODIGO_EMPRESA = :CODIGO_EMPRESA "
        " ORDER BY I.ID_INVOICE, C.SEQUENCIAL_PEDIDO, NS.NOTA_SAIDA");
    st->bind("CODIGO_EMPRESA", Variant(company));
    st->execute();
    if (!st->next()) return std::nullopt;
    return LoadedInvoice{st->value(0).toInt64(), st->value(1).toInt64(), st->value(2).toInt64()};
}

int64_t outputInvoiceOf(sql::Session& s, int64_t salesOrder) {
    std::unique_ptr<sql::Statement> st = s.prepare(
        "SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM QUELM_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
    st->bind("SEQUENCIAL_PEDIDO", Variant::int64(salesOrder));
    st->execute();
    st->next();
    return st->value(0).toInt64();
}

void movement(sql::Session& s, int contract, int64_t invoice, int company, const Variant& bound, double value,
              int advance, const Variant& liquidated = Variant::null(), const Variant& outputInvoice = Variant::null(),
              const Variant& rate = Variant::null()) {
    insertRow(s, "QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO",
              {{"ID_MOVIMENTO_CONTRATO_CAMBIO", nextValue(s, "QUELM_FIN.SQ_MOVIMENTO_CONTRATO_CAMBIO")},
               {"ID_CONTRATO_CAMBIO", contract}, {"ID_INVOICE", Variant::int64(invoice)}, {"CODIGO_EMPRESA", company},
               {"DATA_CRIACAO", bound}, {"USUARIO_CRIACAO", "QUELM"}, {"DATA_MOVIMENTO", bound}, {"VALOR", value},
               {"ADIANTAMENTO", advance}, {"DATA_LIQUIDACAO", liquidated}, {"TAXA_CONVERSAO", rate},
               {"SEQUENCIAL_NOTA_SAIDA", outputInvoice}});
}

}  // namespace

void loadExchangeMovements(sql::Session& s) {
    insertRow(s, "QUELM_FIN.CONTRATO_CAMBIO",
              {{"ID_CONTRATO_CAMBIO", 3}, {"NUMERO_CONTRATO", "000201533"}, {"CODIGO_BANCO", 1},
               {"CODIGO_EMPRESA", 3}, {"OPERACAO", "P"}, {"MOEDA", 2}, {"DATA_CONTRATO", day(2026, 3, 2)},
               {"VALOR_CONTRATO", 80000.0}, {"VALOR_CAMBIO", 5.4120}});
    // The export sales orders' output invoices are in dollars, the others in reais.
    s.execute("UPDATE QUELM_MAT.NOTA_SAIDA SET CODIGO_INDICE = 2 "
              " WHERE SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER)");
    s.execute("UPDATE QUELM_MAT.NOTA_SAIDA SET CODIGO_INDICE = 1 WHERE CODIGO_INDICE IS NULL");

    const std::optional<LoadedInvoice> head = firstLoadedInvoice(s, 1);
    const std::optional<LoadedInvoice> other = firstLoadedInvoice(s, 3);
    if (!head || !other) return;

    // Goods of the head company's loaded order came back; domestic order
    // 5101 invoiced them again.
    insertRow(s, "QUELM_VEN.BOLETIM_OCORRENCIA_DEV",
              {{"ID_BOLETIM_OCORRENCIA_DEV", 2}, {"SEQUENCIAL_PEDIDO", Variant::int64(head->salesOrder)},
               {"DATA_OCORRENCIA", day(2026, 3, 12)}, {"OBSERVACAO", "AVARIA NO TRANSPORTE"}});
    insertRow(s, "QUELM_VEN.BOLETIM_PEDIDO_REFATURADO",
              {{"ID_BOLETIM_OCORRENCIA_DEV", 2}, {"SEQUENCIAL_PEDIDO", 5101}});

    movement(s, 1, head->invoice, 1, day(2026, 3, 9), 15000.0, 1);
    movement(s, 1, head->invoice, 1, day(2026, 3, 16), 10000.0, 0, day(2026, 3, 26),
             Variant::int64(head->outputInvoice));
    movement(s, 1, head->invoice, 1, day(2026, 3, 20), 2500.0, 0, day(2026, 3, 27),
             Variant::int64(outputInvoiceOf(s, 5101)), 5.3870);
    movement(s, 3, other->invoice, 3, day(2026, 3, 23), 20000.0, 1);
}

}  // namespace quelm::host::demo
