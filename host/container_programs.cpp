// Programs of the containers of export orders and of their titles:
//  - QUELM_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO(codigo_empresa,
//    id_container, id_container_produto): apportions the container's sea
//    freight (CONTAINER.VALOR_FRETE, none = 0) over its products by quantity:
//    every product row of the container, of any company, gets the freight
//    per unit VALOR_FRETE = container freight / sum of the rows' QUANTIDADE
//    (0 when that sum is not above 0), so that the rows' VALOR_FRETE x
//    QUANTIDADE add up to the container's freight (to the cent: the column
//    keeps 5 decimals). id_container_produto 0
//    (or none) sets every row; another id sets only that row (its share of
//    the same apportionment). codigo_empresa must be given; an unknown
//    container changes nothing.
//  - QUELM_VEN.PKG_CONTAINER.LIBERAR_EXPEDICAO_FATURAMENTO(id_invoice,
//    id_container, flag): releases the container of that invoice: creates
//    the sales order (QUELM_VEN.PEDIDO, situation "A", today, for the export
//    order's company and importer) with one item per product row of that
//    company, links the rows (SEQUENCIAL_ITEM_PEDIDO) and the container
//    (SEQUENCIAL_PEDIDO) to it and, for flag 1 (expedition), stamps
//    DATA_LIBERACAO_EXPEDICAO with SYSDATE and USUARIO_LIBERACAO_EXPEDICAO
//    with the database user. ORA-20001 for an unknown container (or one of
//    another invoice), ORA-20002 when it already has a sales order.
//  - QUELM_VEN.PKG_CONTAINER.DESFAZER_LIBERAR_EXPED_FAT(id_container): undoes
//    either release: the links cleared, the sales order's items and the
//    order deleted, the release stamps cleared. ORA-20003 once lots are
//    picked for the sales order's items, ORA-20004 while it has an output
//    invoice that is not cancelled; a container without sales order is left
//    as it is.
//  - QUELM_VEN.PKG_CONTAINER.COPIAR(id_container, id_invoice_destino,
//    quantidade): makes quantidade copies of the container in the
//    destination invoice (which may be the container's own), each with a new
//    ID_CONTAINER (QUELM_VEN.SQ_CONTAINER), its product rows and its shipping
//    marks, all of them or none. A copy is a new container of the same load
//    and terms: it keeps the stuffing type with its warehouse and carrier,
//    the exchange with its date and rate, the forecast value and date, the
//    freight, company freight and insurance with their flags, the indirect
//    export with its supplier, the mark, the production dates and the
//    expedition observation. It leaves out what belongs to one physical
//    container or has already happened to it: number, seals, vehicle plate,
//    stuffing and warehouse exit dates, export registrations (SD, RE, RIEX;
//    SD_RE_DIFERENTE_INVOICE 0), the advance (value 0, no date, no title),
//    the release (sales order and stamps), the invoicing (situation,
//    remittance note, freight title), the sanitary certificates (columns and
//    rows), the entry notes of an indirect export and the shipping criteria.
//    The product rows copied are those the container carries (of a released
//    container, those of its sales order), each with a new
//    ID_CONTAINER_PRODUTO (QUELM_VEN.SQ_CONTAINER_PRODUTO), its company,
//    sequence, product, unit, quantity, prices, freight, discount, flags,
//    shipping place and customer description, without shipped figures,
//    sales-order links, export registration or drawback. Each shipping mark
//    gets a new id (QUELM_VEN.SQ_CONTAINER_SHIPING). ORA-20010 when
//    quantidade is not a whole number of at least 1, ORA-20011 for an unknown
//    container, ORA-20012 for an unknown destination invoice; nothing is
//    written then.
//  - QUELM_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(sequencial_titulo_pagar): the sum
//    of the title's payments (QUELM_FIN.PAGAMENTO_TITULO_PAGAR), 0 when it
//    has none; Null for no title or an unknown one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/host_programs.h"
#include "host/program_support.h"
#include "platform/core/exceptions.h"

namespace quelm::host {

namespace {

Variant apportionSeaFreight(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 3, "RATEIO_VALOR_FRETE_MARITIMO");
    if (args[0].isNullOrEmpty()) throw EDatabaseError("RATEIO_VALOR_FRETE_MARITIMO: codigo_empresa não informado");
    if (args[1].isNullOrEmpty()) return Variant::null();
    const Variant freight = queryValue(session,
                                       "SELECT NVL(VALOR_FRETE, 0) FROM QUELM_VEN.CONTAINER "
                                       " WHERE ID_CONTAINER = :ID_CONTAINER",
                                       {{"ID_CONTAINER", args[1]}});
    if (freight.isNull()) return Variant::null();
    const Variant quantity = queryValue(session,
                                        "SELECT NVL(SUM(QUANTIDADE), 0) FROM QUELM_VEN.CONTAINER_PRODUTO "
                                        " WHERE ID_CONTAINER = :ID_CONTAINER",
                                        {{"ID_CONTAINER", args[1]}});
    const double total = quantity.isNullOrEmpty() ? 0.0 : quantity.toDouble();
    const double perUnit = total > 0 ? freight.toDouble() / total : 0.0;
    const bool every = args[2].isNullOrEmpty() || args[2].toDouble() == 0;
    session.execute(
        "UPDATE QUELM_VEN.CONTAINER_PRODUTO SET VALOR_FRETE = :VALOR_FRETE "
        " WHERE ID_CONTAINER = :ID_CONTAINER "
        "   AND (:TODOS = 1 OR ID_CONTAINER_PRODUTO = :ID_CONTAINER_PRODUTO)",
        {{"VALOR_FRETE", Variant(perUnit)},
         {"ID_CONTAINER", args[1]},
         {"TODOS", Variant(every ? 1 : 0)},
         {"ID_CONTAINER_PRODUTO", every ? Variant(0) : args[2]}});
    return Variant::null();
}

Variant nextKey(sql::Session& session, const std::string& table, const std::string& column) {
    return queryValue(session, "SELECT NVL(MAX(" + column + "), 0) + 1 FROM " + table);
}

Variant releaseContainer(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 3, "LIBERAR_EXPEDICAO_FATURAMENTO");
    const std::map<std::string, Variant> keys{{"ID_INVOICE", args[0]}, {"ID_CONTAINER", args[1]}};
    const Variant company = queryValue(session,
                                       "SELECT O.CODIGO_EMPRESA FROM QUELM_VEN.CONTAINER C, QUELM_VEN.INVOICE I, "
                                       "       QUELM_VEN.ORDEM_VENDA O "
                                       " WHERE C.ID_CONTAINER = :ID_CONTAINER AND C.ID_INVOICE = :ID_INVOICE "
                                       "   AND I.ID_INVOICE = C.ID_INVOICE AND O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA",
                                       keys);
    if (company.isNull())
        throw EDatabaseError("ORA-20001: Container " + args[1].toString() + " não encontrado na invoice " +
                                 args[0].toString() + ".",
                             20001);
    const Variant existing = queryValue(
        session, "SELECT SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = :ID_CONTAINER",
        {{"ID_CONTAINER", args[1]}});
    if (!existing.isNull())
        throw EDatabaseError("ORA-20002: Container já liberado no pedido " + existing.toString() + ".", 20002);

    const Variant salesOrder = nextKey(session, "QUELM_VEN.PEDIDO", "SEQUENCIAL_PEDIDO");
    session.execute(
        "INSERT INTO QUELM_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_PEDIDO, SITUACAO, "
        "                              ID_ORDEM_VENDA) "
        "SELECT :PEDIDO, O.CODIGO_EMPRESA, O.CODIGO_CLIENTE, TRUNC(SYSDATE), 'A', O.ID_ORDEM_VENDA "
        "  FROM QUELM_VEN.INVOICE I, QUELM_VEN.ORDEM_VENDA O "
        " WHERE I.ID_INVOICE = :ID_INVOICE AND O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA",
        {{"PEDIDO", salesOrder}, {"ID_INVOICE", args[0]}});
    std::unique_ptr<sql::Statement> rows = session.prepare(
        "SELECT ID_CONTAINER_PRODUTO, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR "
        "  FROM QUELM_VEN.CONTAINER_PRODUTO "
        " WHERE ID_CONTAINER = :ID_CONTAINER AND CODIGO_EMPRESA = :CODIGO_EMPRESA "
        " ORDER BY SEQUENCIA_EMBARQUE, ID_CONTAINER_PRODUTO");
    rows->bind("ID_CONTAINER", args[1]);
    rows->bind("CODIGO_EMPRESA", company);
    rows->execute();
    struct Row {
        Variant id, product, unit, quantity, price;
    };
    std::vector<Row> products;
    while (rows->next())
        products.push_back({rows->value(0), rows->value(1), rows->value(2), rows->value(3), rows->value(4)});
    for (const Row& row : products) {
        const Variant item = nextKey(session, "QUELM_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO");
        const bool byWeight = row.unit.toString() == "P";
        session.execute(
            "INSERT INTO QUELM_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
            "                                   QUANTIDADE, PESO, VALOR_UNITARIO) "
            "VALUES (:ITEM, :PEDIDO, :PRODUTO, :QUANTIDADE, :PESO, :VALOR)",
            {{"ITEM", item},
             {"PEDIDO", salesOrder},
             {"PRODUTO", row.product},
             {"QUANTIDADE", byWeight ? Variant::null() : row.quantity},
             {"PESO", byWeight ? row.quantity : Variant::null()},
             {"VALOR", row.price}});
        session.execute(
            "UPDATE QUELM_VEN.CONTAINER_PRODUTO SET SEQUENCIAL_ITEM_PEDIDO = :ITEM "
            " WHERE ID_CONTAINER_PRODUTO = :ID",
            {{"ITEM", item}, {"ID", row.id}});
    }
    const bool expedition = !args[2].isNullOrEmpty() && args[2].toDouble() == 1;
    session.execute(
        "UPDATE QUELM_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = :PEDIDO, "
        "       DATA_LIBERACAO_EXPEDICAO = DECODE(:EXPEDICAO, 1, SYSDATE, DATA_LIBERACAO_EXPEDICAO), "
        "       USUARIO_LIBERACAO_EXPEDICAO = DECODE(:EXPEDICAO, 1, USER, USUARIO_LIBERACAO_EXPEDICAO) "
        " WHERE ID_CONTAINER = :ID_CONTAINER",
        {{"PEDIDO", salesOrder}, {"EXPEDICAO", Variant(expedition ? 1 : 0)}, {"ID_CONTAINER", args[1]}});
    return Variant::null();
}

Variant undoContainerRelease(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "DESFAZER_LIBERAR_EXPED_FAT");
    const std::map<std::string, Variant> container{{"ID_CONTAINER", args[0]}};
    const Variant salesOrder = queryValue(
        session, "SELECT SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = :ID_CONTAINER", container);
    if (salesOrder.isNull()) return Variant::null();
    const std::map<std::string, Variant> order{{"PEDIDO", salesOrder}};
    const Variant lots = queryValue(session,
                                    "SELECT COUNT(*) FROM QUELM_VEN.ITEM_PEDIDO IP, QUELM_VEN.ITEM_PEDIDO_LOTE L "
                                    " WHERE IP.SEQUENCIAL_PEDIDO = :PEDIDO "
                                    "   AND L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO",
                                    order);
    if (lots.toInt64() > 0)
        throw EDatabaseError("ORA-20003: A expedição do pedido " + salesOrder.toString() + " já foi iniciada.", 20003);
    const Variant notes = queryValue(session,
                                     "SELECT COUNT(*) FROM QUELM_MAT.NOTA_SAIDA "
                                     " WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND NVL(SITUACAO, 'G') <> 'C'",
                                     order);
    if (notes.toInt64() > 0)
        throw EDatabaseError("ORA-20004: O pedido " + salesOrder.toString() + " já possui nota fiscal de saída.",
                             20004);
    session.execute("UPDATE QUELM_VEN.CONTAINER_PRODUTO SET SEQUENCIAL_ITEM_PEDIDO = NULL "
                    " WHERE ID_CONTAINER = :ID_CONTAINER",
                    container);
    session.execute("UPDATE QUELM_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = NULL, DATA_LIBERACAO_EXPEDICAO = NULL, "
                    "       USUARIO_LIBERACAO_EXPEDICAO = NULL "
                    " WHERE ID_CONTAINER = :ID_CONTAINER",
                    container);
    session.execute("DELETE FROM QUELM_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO", order);
    // A cancelled output invoice still names the sales order: the order
    // stays for it, without items and no longer on the container.
    session.execute("DELETE FROM QUELM_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO "
                    "   AND NOT EXISTS (SELECT 1 FROM QUELM_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = :PEDIDO)",
                    order);
    return Variant::null();
}

// The columns a copy of a container takes from it as they are.
const char* const kCopiedContainerColumns =
    "TIPO_ESTUFAGEM, ID_ARMAZEM_EXPORTACAO, SEQUENCIAL_TRANSPORTADORA, DATA_TAXA_CAMBIO, VALOR_TAXA_CAMBIO, CAMBIO, "
    "VALOR_PREVISTO, DATA_PREVISTA, OBSERVACAO_EXPEDICAO, VALOR_FRETE, FRETE_COMPANHIA, VALOR_SEGURO, "
    "DESTACA_FRETE_SEGURO_NOTA, FATURAMENTO_ANTECIPADO, EXPORTACAO_INDIRETA, CODIGO_FORNECEDOR_IND, MARCA, "
    "DATA_ABATE, DATA_PRODUCAO, DATA_VALIDADE, DATA_ABATE_FINAL, DATA_PRODUCAO_FINAL, DATA_VALIDADE_FINAL";

// The columns a copy of a product row takes from it as they are.
const char* const kCopiedProductColumns[] = {
    "CODIGO_EMPRESA", "SEQUENCIA_EMBARQUE", "SEQUENCIAL_PRODUTO", "TIPO_UNIDADE", "QUANTIDADE", "VALOR",
    "VALOR_UNITARIO_FOB", "VALOR_FRETE", "PERMITE_CARREGAR_PRODUCAO_DIA", "DESATIVAR_CONTRATO",
    "DESATIVAR_TOLERANCIA_EXPEDICAO", "VALOR_DESCONTO_TRANSFERENCIA", "LOCAL_EXPEDICAO", "DESCRICAO_CLIENTE"};

using StoredRow = std::vector<Variant>;

// Every row of a query, its columns in order.
std::vector<StoredRow> queryRows(sql::Session& session, const std::string& oracleSql,
                                 const std::map<std::string, Variant>& params) {
    std::unique_ptr<sql::Statement> statement = session.prepare(oracleSql);
    for (const auto& [name, value] : params) statement->bind(name, value);
    statement->execute();
    std::vector<StoredRow> rows;
    while (statement->next()) {
        StoredRow row;
        for (int column = 0; column < statement->columnCount(); ++column) row.push_back(statement->value(column));
        rows.push_back(std::move(row));
    }
    return rows;
}

Variant nextSequenceValue(sql::Session& session, const std::string& sequence) {
    return queryValue(session, "SELECT " + sequence + ".NEXTVAL FROM DUAL");
}

// The number of copies asked for: a whole number of at least 1.
int64_t copyCount(const Variant& quantity) {
    const double asked = quantity.isNullOrEmpty() ? 0.0 : quantity.toDouble();
    if (asked < 1 || asked != static_cast<double>(static_cast<int64_t>(asked)))
        throw EDatabaseError("ORA-20010: Quantidade de cópias inválida: " + quantity.toString() + ".", 20010);
    return static_cast<int64_t>(asked);
}

Variant copyContainer(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 3, "COPIAR");
    const int64_t copies = copyCount(args[2]);
    const std::map<std::string, Variant> source{{"ID_CONTAINER", args[0]}};
    if (args[0].isNullOrEmpty() ||
        queryValue(session, "SELECT ID_CONTAINER FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = :ID_CONTAINER", source)
            .isNull())
        throw EDatabaseError("ORA-20011: Container " + args[0].toString() + " não encontrado.", 20011);
    if (args[1].isNullOrEmpty() ||
        queryValue(session, "SELECT ID_INVOICE FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = :ID_INVOICE",
                   {{"ID_INVOICE", args[1]}})
            .isNull())
        throw EDatabaseError("ORA-20012: Invoice destino " + args[1].toString() + " não encontrada.", 20012);

    std::string productColumns;
    for (const char* column : kCopiedProductColumns)
        productColumns += std::string(productColumns.empty() ? "" : ", ") + "CP." + column;
    // What the container carries: of a released container, the rows of its sales order.
    const std::vector<StoredRow> products = queryRows(
        session,
        "SELECT " + productColumns +
            "  FROM QUELM_VEN.CONTAINER_PRODUTO CP, QUELM_VEN.CONTAINER C "
            " WHERE C.ID_CONTAINER = CP.ID_CONTAINER AND CP.ID_CONTAINER = :ID_CONTAINER "
            "   AND (C.SEQUENCIAL_PEDIDO IS NULL OR CP.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO) "
            " ORDER BY CP.SEQUENCIA_EMBARQUE, CP.ID_CONTAINER_PRODUTO",
        source);
    const std::vector<StoredRow> marks = queryRows(
        session,
        "SELECT SHIPING_MARK FROM QUELM_VEN.CONTAINER_SHIPING WHERE ID_CONTAINER = :ID_CONTAINER "
        " ORDER BY ID_CONTAINER_SHIPING",
        source);

    std::string productInsert = "INSERT INTO QUELM_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER";
    std::string productValues = ") VALUES (:ID_CONTAINER_PRODUTO, :ID_CONTAINER";
    for (const char* column : kCopiedProductColumns) {
        productInsert += std::string(", ") + column;
        productValues += std::string(", :") + column;
    }
    productInsert += productValues + ")";

    for (int64_t copy = 0; copy < copies; ++copy) {
        const Variant container = nextSequenceValue(session, "QUELM_VEN.SQ_CONTAINER");
        session.execute(std::string("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, VALOR_ADIANTAMENTO, "
                                    "SD_RE_DIFERENTE_INVOICE, ") +
                            kCopiedContainerColumns + ") SELECT :NOVO, :DESTINO, 0, 0, " + kCopiedContainerColumns +
                            "  FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = :ID_CONTAINER",
                        {{"NOVO", container}, {"DESTINO", args[1]}, {"ID_CONTAINER", args[0]}});
        for (const StoredRow& row : products) {
            std::map<std::string, Variant> values{
                {"ID_CONTAINER_PRODUTO", nextSequenceValue(session, "QUELM_VEN.SQ_CONTAINER_PRODUTO")},
                {"ID_CONTAINER", container}};
            for (size_t column = 0; column < row.size(); ++column)
                values.emplace(kCopiedProductColumns[column], row[column]);
            session.execute(productInsert, values);
        }
        for (const StoredRow& mark : marks)
            session.execute(
                "INSERT INTO QUELM_VEN.CONTAINER_SHIPING (ID_CONTAINER_SHIPING, ID_CONTAINER, SHIPING_MARK) "
                "VALUES (:ID, :ID_CONTAINER, :SHIPING_MARK)",
                {{"ID", nextSequenceValue(session, "QUELM_VEN.SQ_CONTAINER_SHIPING")},
                 {"ID_CONTAINER", container},
                 {"SHIPING_MARK", mark[0]}});
    }
    return Variant::null();
}

Variant paidValue(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "VALOR_PAGO");
    if (args[0].isNullOrEmpty()) return Variant::null();
    const Variant title = queryValue(session,
                                     "SELECT SEQUENCIAL_TITULO_PAGAR FROM QUELM_FIN.TITULO_PAGAR "
                                     " WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO",
                                     {{"TITULO", args[0]}});
    if (title.isNull()) return Variant::null();
    return queryValue(session,
                      "SELECT NVL(SUM(VALOR), 0) FROM QUELM_FIN.PAGAMENTO_TITULO_PAGAR "
                      " WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO",
                      {{"TITULO", args[0]}});
}

}  // namespace

void registerContainerPrograms() {
    sql::registerHostProgram("QUELM_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO",
                             procedureProgram(apportionSeaFreight));
    sql::registerHostProgram("QUELM_VEN.PKG_CONTAINER.LIBERAR_EXPEDICAO_FATURAMENTO",
                             procedureProgram(releaseContainer));
    sql::registerHostProgram("QUELM_VEN.PKG_CONTAINER.DESFAZER_LIBERAR_EXPED_FAT",
                             procedureProgram(undoContainerRelease));
    sql::registerHostProgram("QUELM_VEN.PKG_CONTAINER.COPIAR", procedureProgram(copyContainer));
    sql::registerHostProgram("QUELM_FIN.PKG_TITULO_PAGAR.VALOR_PAGO", functionProgram(paidValue, sql::ColumnType::Number));
}

}  // namespace quelm::host
