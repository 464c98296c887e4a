// The demo rows of the invoice editor's further records, on the China
// order's first invoice (001/26): a courier dispatch of its documents, two
// history entries, the ledger accounts of the head company's export
// expenses (a parent account, its leaves and an inactive leaf), two
// expected expenses, and the customs broker's service invoice that served
// both invoices of the order, with its costs on two of those accounts.
#include <string>

#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

// An invoice of the China order (VV-0012/26) by its number.
Variant chinaInvoice(sql::Session& s, const char* number) {
    auto statement = s.prepare(
        "SELECT I.ID_INVOICE FROM QUELM_VEN.INVOICE I, QUELM_VEN.ORDEM_VENDA O "
        "WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND O.NUMERO_REFERENCIA_FRIGORIFICO = 'VV-0012/26' "
        "AND I.NUMERO_INVOICE = :N");
    statement->bind("N", Variant(number));
    statement->execute();
    return statement->next() ? statement->value(0) : Variant::null();
}

int64_t nextKey(sql::Session& s, const std::string& sql) {
    auto statement = s.prepare(sql);
    statement->execute();
    return statement->next() ? statement->value(0).toInt64() + 1 : 1;
}

}  // namespace

void loadInvoiceExpenses(sql::Session& s) {
    insertRow(s, "QUELM_VEN.SITUACAO_INVOICE", {{"ID_SITUACAO_INVOICE", 4}, {"DESCRICAO", "DOCUMENTOS NO BANCO"}});

    // The head company's export expenses: the parent takes no forecast, the
    // inactive leaf none either.
    const struct {
        int code;
        const char* classification;
        const char* name;
        int active;
        Variant parent;
    } accounts[] = {
        {5100, "4.2", "DESPESAS DE EXPORTACAO", 1, Variant::null()},
        {5101, "4.2.01", "FRETE INTERNACIONAL", 1, Variant(5100)},
        {5102, "4.2.02", "DESPACHO ADUANEIRO", 1, Variant(5100)},
        {5103, "4.2.03", "ARMAZENAGEM PORTUARIA", 0, Variant(5100)},
    };
    for (const auto& a : accounts)
        insertRow(s, "QUELM_FIS.CONTA_CONTABIL",
                  {{"CODIGO_CONTA_CONTABIL", a.code}, {"CODIGO_EMPRESA", 1}, {"CONTA", a.code},
                   {"CLASSIFICACAO", a.classification}, {"DESCRICAO", a.name}, {"ATIVA", a.active},
                   {"CODIGO_CONTA_PAI", a.parent}});

    const Variant first = chinaInvoice(s, "001/26");
    const Variant second = chinaInvoice(s, "002/26");
    if (first.isNull() || second.isNull()) return;

    insertRow(s, "QUELM_VEN.INVOICE_ENVIO_BANCO",
              {{"ID_INVOICE_ENVIO_BANCO", nextValue(s, "QUELM_VEN.SQ_INVOICE_ENVIO_BANCO")}, {"ID_INVOICE", first},
               {"NUMERO_COURRIER", "DHL 7788 4512 03"},
               {"DETALHES", "BL ORIGINAL (3 VIAS), FATURA COMERCIAL E CERTIFICADO SANITARIO"}});

    const struct {
        Variant date;
        const char* text;
        int status;
    } entries[] = {
        {day(2026, 3, 2), "BOOKING CONFIRMADO PELO ARMADOR", 1},
        {day(2026, 3, 12), "CONTAINERS EMBARCADOS NO ATLANTICA STAR", 2},
    };
    for (const auto& e : entries)
        insertRow(s, "QUELM_VEN.ORDEM_VENDA_HISTORICO",
                  {{"ID_ORDEM_VENDA_HISTORICO", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_HISTORICO")},
                   {"ID_INVOICE", first}, {"DESCRICAO", e.text}, {"DATA", e.date}, {"DATA_CRIACAO", e.date},
                   {"USUARIO_CRIACAO", "QUELM"}, {"ID_SITUACAO_INVOICE", e.status}});

    // Expected: 1500 of freight and 200 of brokerage.
    const struct {
        int account;
        double value;
        Variant date;
    } forecasts[] = {{5101, 1500.0, day(2026, 3, 20)}, {5102, 200.0, day(2026, 3, 25)}};
    for (const auto& f : forecasts)
        insertRow(s, "QUELM_VEN.INVOICE_DESPESA_PREVISAO",
                  {{"ID_INVOICE_DESPESA_PREVISAO", nextValue(s, "QUELM_VEN.SQ_INVOICE_DESPESA_PREVISAO")},
                   {"ID_INVOICE", first}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CONTA_CONTABIL", f.account},
                   {"DATA_CRIACAO", day(2026, 3, 2)}, {"DATA_PREVISAO", f.date}, {"USUARIO_CRIACAO", "QUELM"},
                   {"VALOR", f.value}});

    // The broker's invoice for both invoices: 2800 of freight and 500 of
    // brokerage, half of each borne by 001/26.
    const int64_t note =
        nextKey(s, "SELECT NVL(MAX(SEQUENCIAL_NOTA_ENTRADA), 0) FROM QUELM_MAT.NOTA_ENTRADA");
    insertRow(s, "QUELM_MAT.NOTA_ENTRADA",
              {{"SEQUENCIAL_NOTA_ENTRADA", note}, {"CODIGO_EMPRESA", 1}, {"NOTA_ENTRADA", 4471}, {"ESPECIE", "NFS"},
               {"SERIE", "1"}, {"DATA_ENTRADA", day(2026, 3, 18)}, {"SITUACAO", "F"}, {"CODIGO_FORNECEDOR", 301}});
    for (const Variant& invoice : {first, second})
        insertRow(s, "QUELM_MAT.NOTA_ENTRADA_INVOICE", {{"SEQUENCIAL_NOTA_ENTRADA", note}, {"ID_INVOICE", invoice}});
    const int64_t cost = nextKey(s, "SELECT NVL(MAX(ID_NOTA_ENTRADA_CUSTO), 0) FROM QUELM_MAT.NOTA_ENTRADA_CUSTO");
    const struct {
        int account;
        double value;
    } costs[] = {{5101, 2800.0}, {5102, 500.0}};
    for (size_t i = 0; i < std::size(costs); ++i)
        insertRow(s, "QUELM_MAT.NOTA_ENTRADA_CUSTO",
                  {{"ID_NOTA_ENTRADA_CUSTO", cost + static_cast<int64_t>(i)}, {"SEQUENCIAL_NOTA_ENTRADA", note},
                   {"CODIGO_CONTA_CONTABIL", costs[i].account}, {"VALOR", costs[i].value}});
}

}  // namespace quelm::host::demo
