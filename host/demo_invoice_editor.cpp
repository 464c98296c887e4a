// The demo rows the invoice editor shows: the transport mode of the
// companies and ports (with airports and road border posts), the head
// company's default agent (the second company has none), an invoice by air
// without agent and one by road, the China order's proformas (one linked to
// its invoices, one still linkable), and expenses of the China order's
// first invoice. Its advances and applications are the exchange movements'.
#include <string>

#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

Variant orderByReference(sql::Session& s, const char* reference) {
    auto statement =
        s.prepare("SELECT ID_ORDEM_VENDA FROM QUELM_VEN.ORDEM_VENDA WHERE NUMERO_REFERENCIA_FRIGORIFICO = :REF");
    statement->bind("REF", Variant(reference));
    statement->execute();
    return statement->next() ? statement->value(0) : Variant::null();
}

Variant firstValue(sql::Session& s, const std::string& sql) {
    auto statement = s.prepare(sql);
    statement->execute();
    return statement->next() ? statement->value(0) : Variant::null();
}

}  // namespace

void loadInvoiceEditorData(sql::Session& s) {
    s.execute("UPDATE QUELM_VEN.COMPANHIA_TRANSPORTE SET TIPO = 'M' WHERE ID_COMPANHIA_TRANSPORTE IN (1, 2)");
    s.execute("UPDATE QUELM_VEN.COMPANHIA_TRANSPORTE SET TIPO = 'A' WHERE ID_COMPANHIA_TRANSPORTE = 3");
    insertRow(s, "QUELM_VEN.COMPANHIA_TRANSPORTE",
              {{"ID_COMPANHIA_TRANSPORTE", 4}, {"DESCRICAO", "TRANSPORTES RODOANDES LTDA"}, {"TIPO", "R"}});
    insertRow(s, "QUELM_VEN.COMPANHIA_TRANSPORTE",
              {{"ID_COMPANHIA_TRANSPORTE", 5}, {"DESCRICAO", "AEROCARGAS DO BRASIL"}, {"TIPO", "A"}});
    s.execute("UPDATE QUELM_VEN.PORTO SET MODO_TRANSPORTE = 'M'");
    const struct { int id; const char* name; int country; const char* mode; } places[] = {
        {13, "AEROPORTO DE GUARULHOS", 1, "A"}, {14, "AEROPORTO DE VIRACOPOS", 1, "A"},
        {15, "AEROPORTO DE PUDONG", 2, "A"},    {16, "URUGUAIANA", 1, "R"},
        {17, "LOS ANDES", 4, "R"},
    };
    for (const auto& p : places)
        insertRow(s, "QUELM_VEN.PORTO",
                  {{"SEQUENCIAL_PORTO", p.id}, {"DESCRICAO", p.name}, {"ID_PAIS", p.country}, {"MODO_TRANSPORTE", p.mode}});
    s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET CODIGO_AGENTE_PADRAO = 501 WHERE CODIGO_EMPRESA = 1");

    // By air, without agent: the editor proposes the company's default one.
    const Variant egypt = orderByReference(s, "VV-0021/26");
    if (!egypt.isNull())
        insertRow(s, "QUELM_VEN.INVOICE",
                  {{"ID_INVOICE", nextValue(s, "QUELM_VEN.SQ_INVOICE")}, {"NUMERO_INVOICE", "A-001/26"},
                   {"ID_ORDEM_VENDA", egypt}, {"MODO_TRANSPORTE", "A"}, {"ID_COMPANHIA_TRANSPORTE", 3},
                   {"PORTO_ORIGEM", 13}, {"NOME_NAVIO", "CS 4512"}, {"TIPO_COMISSAO", "S"},
                   {"PERCENTUAL_COMISSAO", 0.0}, {"CODIGO_EMPRESA_FATURAMENTO", 1}, {"VALOR_TAXA_CAMBIO", 0.0},
                   {"TIPO_DECLARACAO_EXP", "0"}, {"ID_SITUACAO_INVOICE", 1},
                   {"DATA_EXPECTATIVA_SAIDA", day(2026, 4, 14)}});
    // By road, to Chile across the Andes.
    const Variant chile = orderByReference(s, "VV-0015/26");
    if (!chile.isNull())
        insertRow(s, "QUELM_VEN.INVOICE",
                  {{"ID_INVOICE", nextValue(s, "QUELM_VEN.SQ_INVOICE")}, {"NUMERO_INVOICE", "R-001/26"},
                   {"ID_ORDEM_VENDA", chile}, {"MODO_TRANSPORTE", "R"}, {"ID_COMPANHIA_TRANSPORTE", 4},
                   {"PORTO_ORIGEM", 16}, {"PORTO_DESTINO", 17}, {"NOME_NAVIO", "BRV9C33"}, {"TIPO_COMISSAO", "S"},
                   {"PERCENTUAL_COMISSAO", 0.0}, {"CODIGO_AGENTE", 503}, {"CODIGO_EMPRESA_FATURAMENTO", 1},
                   {"VALOR_TAXA_CAMBIO", 0.0}, {"TIPO_DECLARACAO_EXP", "1"}, {"ID_SITUACAO_INVOICE", 1}});

    // The China order's proformas: VV-0001 is linked to its invoices,
    // VV-0004 may still be linked.
    const Variant china = orderByReference(s, "VV-0012/26");
    if (!china.isNull())
        for (const char* number : {"VV-0001", "VV-0004"}) {
            auto statement = s.prepare("SELECT ID_PROFORMA FROM QUELM_VEN.PROFORMA WHERE NUMERO_PROFORMA = :N");
            statement->bind("N", Variant(number));
            statement->execute();
            if (statement->next())
                insertRow(s, "QUELM_VEN.ORDEM_VENDA_PROFORMA",
                          {{"ID_ORDEM_VENDA", china}, {"ID_PROFORMA", statement->value(0)}});
        }
    // New links are numbered after the demo's.
    const int64_t lastLink = firstValue(s, "SELECT NVL(MAX(ID_PROFORMA_INVOICE), 0) FROM QUELM_VEN.PROFORMA_INVOICE")
                                 .toInt64();
    while (nextValue(s, "QUELM_VEN.SQ_PROFORMA_INVOICE") < lastLink) {
    }
}

}  // namespace quelm::host::demo
