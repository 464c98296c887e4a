// Demo data of sending direct purchase orders to their suppliers: the
// notification process of purchase orders (2) with its default sender and
// the automatic text the materials parameters name, with the tags the
// sending replaces; the buyer's own sender addresses; suppliers that take
// their orders by mail (two purchasing addresses), on paper and through the
// web portal; and four approved, unsent orders of the head company in two
// years whose numbers cross (year/a and year/b in both years).
#include <string>
#include <utility>
#include <vector>

#include "host/demo_data.h"
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

// Id 2 because loadConfiguration in demo_registry_data.cpp already inserts process 1. The process
// and the text are numbered separately in two tables, so the two constants being equal has no
// meaning and either may change alone.
constexpr int kPurchaseOrderProcess = 2;
constexpr int kPurchaseOrderText = 2;

// The text row carries the process's id, so the process goes in first. The two updates that follow
// change existing rows of the materials parameters; they insert none, so those rows must be loaded
// before this runs.
void loadNotificationTexts(sql::Session& s) {
    insertRow(s, "QUELM.PROCESSO_NOTIFICACAO",
              {{"ID_PROCESSO_NOTIFICACAO", kPurchaseOrderProcess},
               {"DESCRICAO", "ENVIO DE ORDEM DE COMPRA DIRETA"},
               {"REMETENTE_DEFAULT", "compras@valeverde.com.br"}});
    // The tags are stored as written, nothing is replaced here. This text uses the tag
    // NUMERO_ORDEM_COMPRA where text 1 of the registry data uses NUMERO_ORDEM, so the two texts
    // can't be swapped without changing their tags.
    insertRow(s, "QUELM.AUTO_TEXTO",
              {{"ID_AUTO_TEXTO", kPurchaseOrderText},
               {"DESCRICAO", "ORDEM DE COMPRA DIRETA AO FORNECEDOR"},
               {"ASSUNTO", "Ordem de Compra <NUMERO_ORDEM_COMPRA> - <RAZAO_SOCIAL_EMPRESA>"},
               {"MENSAGEM",
                "Prezado(a) <NOME_VENDEDOR>,\n\n"
                "Segue a ordem de compra <NUMERO_ORDEM_COMPRA> de <RAZAO_SOCIAL_EMPRESA> para "
                "<RAZAO_SOCIAL_FORNECEDOR>.\nAnexo: <LISTA_ANEXO>\nCotações pela web: <LINK_COTACAO>\n\n"
                "Atenciosamente,\n<NOME_COMPRADOR> (<E_MAIL_COMPRADOR>)\n<ENDERECO_EMPRESA> - <FONE_EMPRESA>"},
               {"ID_PROCESSO_NOTIFICACAO", kPurchaseOrderProcess}});
    // There is no WHERE clause: every company that has a parameter row at this moment gets the
    // text. A row inserted later would not have it.
    s.execute("UPDATE QUELM_MAT.PARAMETRO_MATERIAIS SET ID_AUTO_TEXTO_ORDEM_COMPRA = :TEXTO",
              {{"TEXTO", Variant(kPurchaseOrderText)}});
    // Only the head company gets a web address for quotations; the other companies' rows keep what
    // they had.
    s.execute("UPDATE QUELM_MAT.PARAMETRO_MATERIAIS SET URL_PROCESSO_WEB = 'https://compras.valeverde.com.br/cotacao' "
              "WHERE CODIGO_EMPRESA = 1");
    // The buyers' own addresses, offered as senders after the process's.
    for (const auto& [entity, address] : {std::pair{24, "paulo.alves@valeverde.com.br"},
                                          std::pair{23, "maria.costa@valeverde.com.br"}})
        insertRow(s, "QUELM_VEN.ENTIDADE_EMAIL", {{"ID_ENTIDADE", entity}, {"TIPO", "CP"}, {"EMAIL", address}});
}

// Supplier 401 takes its orders by mail at two purchasing addresses; 404 on
// paper; 405 through its web portal.
void loadSuppliers(sql::Session& s) {
    // Entity 15 already has one CP address from loadParties in the registry data. This adds the
    // second, so the address table holds two rows of the same entity and type.
    insertRow(s, "QUELM_VEN.ENTIDADE_EMAIL",
              {{"ID_ENTIDADE", 15}, {"TIPO", "CP"}, {"EMAIL", "compras@embpaulista.com.br"}});
    // Changes the supplier that loadParties created. Without that row the statement would match
    // nothing and the seller's name would not be set.
    s.execute("UPDATE QUELM_MAT.FORNECEDOR SET NOME_VENDEDOR = 'RENATA SOUZA' WHERE CODIGO_FORNECEDOR = 401");
    // Two of the pointers may be null: tradeName is then stored as Null, and purchasing means that
    // no address row is written at all.
    struct Supplier {
        int code, entity;
        const char* name;
        const char* tradeName;
        const char* sending;
        const char* cep;
        const char* city;
        const char* purchasing;  // 'CP' address, or none
    };
    // Codes 404 and 405 follow the registry's 401 to 403, and entities 25 and 26 lie in the range
    // up to 29 that it keeps for fixed ids. F and W differ from the E that loadParties gives its
    // own suppliers.
    const Supplier suppliers[] = {
        {404, 25, "GRAFICA E EMBALAGENS BARRETOS LTDA", "GRAFICA BARRETOS", "F", "14780-000", "BARRETOS", nullptr},
        {405, 26, "PORTAL SUPRIMENTOS INDUSTRIAIS S/A", nullptr, "W", "15025-000", "SAO JOSE DO RIO PRETO",
         "pedidos@portalsuprimentos.com.br"},
    };
    // The entity comes first because both the address row and the supplier row name it by id.
    for (const Supplier& f : suppliers) {
        insertRow(s, "QUELM_VEN.ENTIDADE",
                  {{"ID_ENTIDADE", f.entity}, {"NOME", f.name}, {"ATIVA", 1}, {"CIDADE", f.city}, {"PAIS", "BRASIL"}});
        // Supplier 404 skips this and ends up without a CP address; 405 gets one.
        if (f.purchasing)
            insertRow(s, "QUELM_VEN.ENTIDADE_EMAIL",
                      {{"ID_ENTIDADE", f.entity}, {"TIPO", "CP"}, {"EMAIL", f.purchasing}});
        insertRow(s, "QUELM_MAT.FORNECEDOR",
                  {{"CODIGO_FORNECEDOR", f.code}, {"RAZAO_SOCIAL", f.name},
                   {"NOME_FANTASIA", f.tradeName ? Variant(f.tradeName) : Variant::null()},
                   {"ID_ENTIDADE", f.entity}, {"CIDADE", f.city}, {"UF", "SP"}, {"CEP", f.cep},
                   {"FORMA_ENVIO_COTACAO", f.sending}, {"NOME_VENDEDOR", "COMERCIAL"}});
    }
}

// An order with exactly one item, so one quantity times one price is the total of the item, the
// order and its payment. The rows in the list below are filled by position, and supplier and
// material are both int: swapping them would still compile.
struct SendingOrder {
    Variant issued, forecast;
    int supplier;
    int material;
    double quantity, unitPrice;
};

// Writes an order with its item and its single payment. The item and payment point to the order by
// year and number only, not by its sequential, so that pair has to stay unique. For 80 units at
// 38.50 all three rows carry 3080.00.
void insertSendingOrder(sql::Session& s, const SendingOrder& o, int64_t number) {
    // Comes from the same sequence as the numbers the caller drew, but one per order. With a step
    // of one and numbers 101 and 102, the four orders get sequentials 103 to 106.
    const int64_t sequential = nextValue(s, "QUELM_MAT.SQ_NUMERO_ORDEM_COMPRA");
    const int year = yearOf(o.issued);
    const double total = o.quantity * o.unitPrice;
    // The delivery term is the difference of the two dates, since a TDateTime counts days: from 10
    // February to 28 April gives 77. The order is approved the day after its issue, and ENVIADA is
    // 0 with no sending date, which leaves it waiting to be sent.
    insertRow(s, "QUELM_MAT.ORDEM_COMPRA",
              {{"SEQUENCIAL_ORDEM_COMPRA", sequential}, {"ANO_ORDEM_COMPRA", year}, {"NUMERO_ORDEM_COMPRA", number},
               {"NUMERO_ORDEM", std::to_string(year) + "/" + std::to_string(number)}, {"DATA_EMISSAO", o.issued},
               {"DATA_CRIACAO", o.issued}, {"USUARIO_CRIACAO", kDemoUserAdmin}, {"PREVISAO_ENTREGA", o.forecast},
               {"PRAZO_ENTREGA", static_cast<int>(o.forecast.toDateTime() - o.issued.toDateTime())},
               {"CODIGO_EMPRESA", 1}, {"CODIGO_FORNECEDOR", o.supplier}, {"CODIGO_INDICE", 1},
               {"ID_CATEGORIA_COMPRA_DIRETA", 2}, {"SEQUENCIAL_LOCAL_ENTREGA", 1}, {"SEQUENCIAL_TRANSPORTADORA", 1},
               {"TIPO_FRETE", "C"}, {"FRETE", 0.0}, {"ID_CONDICAO_PAGAMENTO_COMPRA", 1}, {"DESCONTO", 0.0},
               {"TIPO_DESCONTO", "P"}, {"ACRESCIMOS", 0.0}, {"TIPO_ACRESCIMO", "P"}, {"DESCONTO2", 0.0},
               {"IPI", 0.0}, {"VALOR_TOTAL", total}, {"DIRETA", 1}, {"WORKFLOW", 0}, {"ENVIADA", 0},
               {"REDESPACHO", "0"}, {"ORIGEM", "C"}, {"APROVADO", "S"}, {"DATA_APROVADO", daysAfter(o.issued, 1)}});
    // The choice between two units covers the materials in the list, 7003 and 7005. Approval is
    // the number 1 on an item but the letter S on the order.
    insertRow(s, "QUELM_MAT.ITEM_COMPRA",
              {{"ID_ITEM_COMPRA", nextValue(s, "QUELM_MAT.SQ_ITEM_COMPRA")}, {"ANO_ORDEM_COMPRA", year},
               {"NUMERO_ORDEM_COMPRA", number}, {"CODIGO_MATERIAL", o.material}, {"QUANTIDADE", o.quantity},
               {"QUANTIDADE_RECEBIDA", 0.0}, {"CODIGO_UNIDADE_MEDIDA", o.material == 7003 ? "RL" : "CX"},
               {"VALOR_UNITARIO", o.unitPrice}, {"PERCENTUAL_IPI", 0.0}, {"VALOR_IPI", 0.0}, {"TIPO_IPI", "P"},
               {"VALOR_ICMS_ST", 0.0}, {"VALOR_TOTAL", total}, {"TIPO_APLICACAO", "A"}, {"APROVADO", 1},
               {"USUARIO", kDemoUserAdmin}});
    // One payment of 100 percent, due 28 days after the expected delivery: a forecast of 28 April
    // gives 26 May.
    insertRow(s, "QUELM_MAT.PAGAMENTO_ORDEM",
              {{"ID_PAGAMENTO_ORDEM", nextValue(s, "QUELM_MAT.SQ_PAGAMENTO_ORDEM")}, {"ANO_ORDEM_COMPRA", year},
               {"NUMERO_ORDEM_COMPRA", number}, {"CODIGO_FORMA_PAGAMENTO", 1}, {"PERCENTUAL_PAGAMENTO", 100.0},
               {"DATA_VENCIMENTO", daysAfter(o.forecast, 28)}, {"VALOR_PARCELA", total},
               {"GERAR_ADIANTAMENTO", 0}});
}

}  // namespace

// Needs the registry data in place, since it extends supplier 401 and uses carrier 1. Suppliers
// are loaded before the orders that name them.
void loadPurchaseOrderSending(sql::Session& s) {
    loadNotificationTexts(s);
    loadSuppliers(s);
    // This year's two orders take the next numbers; last year's (issued more
    // than a year before, so the years differ whatever the present) the same.
    const int64_t first = nextValue(s, "QUELM_MAT.SQ_NUMERO_ORDEM_COMPRA");
    // Both numbers are drawn before any order is inserted, as insertSendingOrder takes its
    // sequentials from this sequence too.
    const int64_t second = nextValue(s, "QUELM_MAT.SQ_NUMERO_ORDEM_COMPRA");
    // Each number is used once per year, so a search by number alone finds two orders. The first
    // belongs to suppliers 401 and 405, the second to two orders of 404, which only the year tells
    // apart.
    const struct {
        SendingOrder order;
        int64_t number;
    } orders[] = {
        {{day(2026, 2, 10), day(2026, 4, 28), 401, 7003, 80, 38.50}, first},
        {{day(2026, 2, 11), day(2026, 4, 30), 404, 7005, 40, 41.90}, second},
        {{day(2025, 1, 20), day(2025, 3, 5), 405, 7005, 60, 40.00}, first},
        {{day(2025, 1, 22), day(2025, 3, 7), 404, 7003, 25, 36.80}, second},
    };
    // The sequentials follow the order of the list, so last year's orders get higher ones than
    // this year's.
    for (const auto& o : orders) insertSendingOrder(s, o.order, o.number);
}

}  // namespace quelm::host::demo
