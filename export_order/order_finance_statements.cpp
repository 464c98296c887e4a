/*
 * Builds the Oracle query texts for an order's discounts, linked exchange contracts, payable
 * titles, financial summary and payment orders. Each function returns a select as a string and
 * runs nothing; the caller binds the named parameters, usually the order's id. Long or repeated
 * expressions are kept as fragments in the unnamed namespace and pasted into the statements, so
 * they work only where the table aliases they mention (such as O, E, R or T) exist. The column
 * aliases are what the screens look fields up by, so changing one means changing its readers as
 * well. There is no shared state and no required order of calls.
 */
#include "export_order/order_finance_statements.h"

namespace quelm::export_order {

namespace {

// Sums of the payment-order movements of an order under debit (D) or credit (C) kinds.
std::string MovementsOfKind(const char* kind) {
    // A subquery tied to the outer alias O. The joins are inner, so a movement whose history has
    // no kind counts neither as debit nor as credit. NVL turns "no movements" into 0; a Null would
    // make every sum built on it Null. The kind is pasted into the text, not bound, so pass only a
    // fixed letter.
    return std::string(
               "NVL((SELECT SUM(M.VALOR)\r\n"
               "       FROM QUELM_FIN.ORDEM_PAGAMENTO_MOVIMENTO M, QUELM_FIN.HISTORICO_BANCARIO H,\r\n"
               "            QUELM_FIN.ESPECIE_MOVIMENTO E\r\n"
               "      WHERE M.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA\r\n"
               "        AND H.CODIGO_HISTORICO = M.CODIGO_HISTORICO\r\n"
               "        AND E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO\r\n"
               "        AND E.TIPO = '") +
           kind + "'), 0)";
}

// Also tied to the outer alias O. Items of 10 at 2.50 and 4 at 5.00 give 45.00, and an order
// without items gives 0. SUM skips an item whose quantity or price is Null.
const char* kItemsTotal =
    "NVL((SELECT SUM(OI.QUANTIDADE * OI.VALOR_UNITARIO) FROM QUELM_VEN.ORDEM_VENDA_ITEM OI\r\n"
    "      WHERE OI.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA), 0)";

// "DEB" for a debit kind, "CRE" for a credit one, else empty.
const char* kKindText = "DECODE(E.TIPO, 'D', 'DEB', 'C', 'CRE', NULL)";

// An account number with its digit (0 for none); empty without account.
std::string AccountText(const std::string& alias) {
    // DECODE treats two Nulls as equal, which is how a missing account gives Null. Concatenation
    // alone would give "-0", because Oracle reads a Null there as empty text. Account 12345 with
    // digit 7 becomes "12345-7", and without a digit "12345-0".
    return "DECODE(" + alias + ".NUMERO_CONTA, NULL, NULL, " + alias + ".NUMERO_CONTA || '-' || NVL(" + alias +
           ".DIGITO_CONTA, '0'))";
}

// What a receipt brought in national currency.
const char* kReceivedNational = "QUELM_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA(R.SEQUENCIAL_RECEBIMENTO_FATURA)";

// The open amount of the payable, in its currency's units: divided by the
// currency's rate of today when that is not the national currency. A
// currency without a rate of today (or a rate of 0) leaves it empty.
const char* kOpenValue =
    "ROUND(DECODE(NVL(T.CODIGO_INDICE, (SELECT CQ.MOEDA_NACIONAL FROM QUELM.CONFIG_QUELM CQ)),\r\n"
    "                    (SELECT CQ.MOEDA_NACIONAL FROM QUELM.CONFIG_QUELM CQ),\r\n"
    "                    QUELM_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR),\r\n"
    "                    QUELM_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) /\r\n"
    "                      NULLIF(QUELM_FIN.VALOR_INDICE(T.CODIGO_INDICE, TRUNC(SYSDATE)), 0)), 2)";

}  // namespace

// ---- discounts ----------------------------------------------------------------------------

std::string DiscountListSql() {
    // Both joins are inner, so a discount lacking its invoice or its title is not listed. The
    // national value is computed, not stored: 100.00 at a rate of 5.20 gives 520.00, and a Null
    // rate leaves it empty.
    return "SELECT /*PROG# 7313*/ D.*, I.NUMERO_INVOICE, T.NUMERO_TITULO,\r\n"
           "       (D.VALOR * D.VALOR_TAXA_CAMBIO) VALOR_MOEDA_NACIONAL\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA_DESCONTO D, QUELM_VEN.INVOICE I, QUELM_FIN.TITULO_RECEBER T\r\n"
           " WHERE I.ID_INVOICE = D.ID_INVOICE\r\n"
           "   AND T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER\r\n"
           "   AND D.ID_ORDEM_VENDA = :id_ordem_venda\r\n"
           " ORDER BY D.ID_ORDEM_VENDA_DESCONTO";
}

std::string DiscountDefaultsSql() {
    // Selecting from dual gives exactly one row, so the caller gets a date even when the currency
    // has no rate today; the rate is then 0. Both values use the database server's date without
    // its time.
    return "select /*PRG# 7313*/ nvl(quelm_fin.valor_indice(:codigo_indice, trunc(sysdate)),0) valor_taxa, "
           "trunc(sysdate) data_atual from dual";
}

std::string DiscountInvoiceSql() {
    // The order's id is part of the condition, so an invoice number that exists only under another
    // order finds nothing.
    return "select /*PRG# 7313*/ I.id_invoice from quelm_ven.invoice I"
           " where I.id_ordem_venda = :id_ordem_venda "
           "   and I.numero_invoice = :numero_invoice ";
}

std::string DiscountTitleSql() {
    // Titles carry no invoice id here; the way leads from the title through its relation to a
    // sales order, and from there to a container of the invoice. A title related to two
    // containers' orders can come back as two rows with the same id.
    return "select /*PRG# 7313*/ T.sequencial_titulo_receber\r\n"
           "  from quelm_fin.titulo_receber T, quelm_fin.relacionamento_titulo_receber R, quelm_ven.container C\r\n"
           " where T.sequencial_titulo_receber = R.sequencial_titulo_receber\r\n"
           "   and R.sequencial_pedido = C.sequencial_pedido\r\n"
           "   and C.id_invoice = :id_invoice\r\n"
           "   and T.numero_titulo = :numero_titulo";
}

std::string DiscountInvoiceSearchSql() {
    // Quoted aliases keep their case, blanks and point, so code that refers to such a column must
    // spell it exactly, as in "No. BL".
    return "select /*PRG# 7313*/ I.numero_invoice \"Invoice\", I.numero_reserva \"Reserva\",\r\n"
           "       I.nome_navio \"Navio\", I.numero_bl \"No. BL\"\r\n"
           "  from quelm_ven.invoice I\r\n"
           " where I.id_ordem_venda = :id_ordem_venda";
}

std::string DiscountTitleSearchSql() {
    // A title issued for two containers' sales orders is offered once.
    return "select distinct /*PRG# 7313*/ T.numero_titulo \"Número\", T.data_emissao \"Emissão\",\r\n"
           "       T.data_vencimento \"Vencimento\", T.valor \"Valor\"\r\n"
           "  from quelm_fin.titulo_receber T, quelm_fin.relacionamento_titulo_receber R,\r\n"
           "       quelm_ven.container C, quelm_ven.invoice I\r\n"
           " where T.sequencial_titulo_receber = R.sequencial_titulo_receber\r\n"
           "   and R.sequencial_pedido = C.sequencial_pedido\r\n"
           "   and C.id_invoice = I.id_invoice\r\n"
           "   and I.numero_invoice = :numero_invoice\r\n"
           "   and I.id_ordem_venda = :id_ordem_venda";
}

// ---- "Financeiro" ----------------------------------------------------------------------------

std::string LinkedContractsSql() {
    // SUM with an empty OVER puts the grand total on each row without grouping: movements of 3,000
    // and 4,500 both carry 7,500. The receipt is outer joined, so a movement not yet received
    // stays in the list and in that total. The exchange variation is the national amount received
    // less the amount at the contract's rate: 1,000 at 5.00 is 5,000, so 5,100 received gives
    // 100.00. VALOR_LIQUIDACAO_MOV stays 0 until the movement has a settlement date.
    return std::string(
               "SELECT /*PROG# 7313*/ M.DATA_MOVIMENTO, I.NUMERO_INVOICE, I.ID_INVOICE, M.VALOR, M.ADIANTAMENTO,\r\n"
               "       CC.NUMERO_CONTRATO, CC.VALOR_CAMBIO VALOR_TAXA, M.VALOR * CC.VALOR_CAMBIO VALOR_REAIS,\r\n"
               "       B.NOME NOME_BANCO, SUM(M.VALOR) OVER () VALOR_TOTAL_APLICADO, M.DATA_LIQUIDACAO,\r\n"
               "       DECODE(M.DATA_LIQUIDACAO, NULL, 0, M.VALOR) VALOR_LIQUIDACAO_MOV,\r\n"
               "       M.VALOR * CC.VALOR_CAMBIO VALOR_ORIGINAL,\r\n"
               "       ") +
           kReceivedNational + " VALOR_LIQUIDACAO_MOEDA,\r\n       ROUND(" + kReceivedNational +
           " - M.VALOR * CC.VALOR_CAMBIO, 2) VARIACAO_CAMBIO\r\n"
           "  FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO M, QUELM_VEN.INVOICE I, QUELM_FIN.CONTRATO_CAMBIO CC,\r\n"
           "       QUELM_FIN.BANCO B, QUELM_FIN.RECEBIMENTO_FATURA R\r\n"
           " WHERE I.ID_INVOICE = M.ID_INVOICE\r\n"
           "   AND I.Id_Ordem_Venda = :id_ordem_Venda\r\n"
           "   AND CC.ID_CONTRATO_CAMBIO = M.ID_CONTRATO_CAMBIO\r\n"
           "   AND B.CODIGO_BANCO = CC.CODIGO_BANCO\r\n"
           "   AND M.SEQUENCIAL_RECEBIMENTO_FATURA = R.SEQUENCIAL_RECEBIMENTO_FATURA (+)\r\n"
           " ORDER BY I.NUMERO_INVOICE, M.DATA_MOVIMENTO";
}

// The join to L is inner, so a title without transactions is left out, while the outer joined
// tables only supply descriptions and names. DISTINCT includes the transaction's number: two
// transactions of 500 add up to 1,000, but one transaction linked twice to the title counts once.
// The payee is the client when the title has a client code, otherwise the supplier.
std::string ContractInterestPayablesSql() {
    // One row per title: the net amounts of its distinct transactions summed
    // (a title paid in two parts is listed, and counted in the footers, once).
    return std::string(
               "SELECT /*PROG# 7313*/ T.SEQUENCIAL_TITULO_PAGAR, E.DESCRICAO DESCRICAO_ESPECIE, T.NUMERO_TITULO,\r\n"
               "       T.CODIGO_FORNECEDOR, NVL2(T.CODIGO_CLIENTE, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) NOME_FAVORECIDO,\r\n"
               "       T.CODIGO_EMPRESA, MO.DESCRICAO DESCRICAO_MOEDA, T.VALOR,\r\n"
               "       ") +
           kOpenValue +
           " VALOR_ABERTO,\r\n"
           "       L.VALOR_LIQUIDADO\r\n"
           "  FROM QUELM_FIN.TITULO_PAGAR T, QUELM_FIN.ESPECIE_TITULO E, QUELM_MAT.FORNECEDOR F,\r\n"
           "       QUELM_FIN.CLIENTE C, QUELM_FIN.INDICE MO,\r\n"
           "       (SELECT P.SEQUENCIAL_TITULO_PAGAR, SUM(P.VALOR_LIQUIDO) VALOR_LIQUIDADO\r\n"
           "          FROM (SELECT DISTINCT TTP.SEQUENCIAL_TITULO_PAGAR, TRP.SEQUENCIAL_TRANSACAO, TRP.VALOR_LIQUIDO\r\n"
           "                  FROM QUELM_FIN.TRANSACAO_TITULO_PAGAR TTP, QUELM_FIN.TRANSACAO_RECEBER_PAGAR TRP\r\n"
           "                 WHERE TRP.SEQUENCIAL_TRANSACAO = TTP.SEQUENCIAL_TRANSACAO) P\r\n"
           "         GROUP BY P.SEQUENCIAL_TITULO_PAGAR) L\r\n"
           " WHERE L.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\r\n"
           "   AND T.ID_ORDEM_VENDA = :id_ordem_venda\r\n"
           "   AND T.CODIGO_ESPECIE_TITULO = E.CODIGO_ESPECIE_TITULO (+)\r\n"
           "   AND T.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR (+)\r\n"
           "   AND T.CODIGO_CLIENTE = C.CODIGO_CLIENTE (+)\r\n"
           "   AND T.CODIGO_INDICE = MO.CODIGO_INDICE (+)\r\n"
           " ORDER BY T.SEQUENCIAL_TITULO_PAGAR";
}

// The inner select computes six base amounts and the outer one combines them, since aliases cannot
// be reused at their own level. Take items of 10,000, a 30% advance, 2,000 and 5,000 received as
// advance and balance, debits of 150 and credits of 50. The planned advance is 3,000 and the
// planned balance 7,000; the balance still to receive is 3,000. VALOR_TOTAL_LIQUIDO is 9,900, as
// the received advance cancels out, and VALOR_TOTAL_LIQUIDO_OP, built on receipts alone, is 6,900.
std::string FinancialSummarySql() {
    // A payment item without TIPO counts as an advance, 'S' as a balance, and other values enter
    // neither sum. The payment form is outer joined, so an order without one still gets its row,
    // with a planned advance of 0.
    return "SELECT /*PROG# 7313*/ ESTIMADO VALOR_ESTIMADO_PREVISTO,\r\n"
           "       ADTO_PREVISTO VALOR_ADTO_PREVISTO,\r\n"
           "       ADTO_RECEBIDO VALOR_ADTO_RECEBIDO,\r\n"
           "       SLD_RECEBIDO VALOR_SLD_RECEBIDO,\r\n"
           "       MOV_DEBITO VALOR_MOV_DEBITO,\r\n"
           "       MOV_CREDITO VALOR_MOV_CREDITO,\r\n"
           "       ESTIMADO - ADTO_PREVISTO VALOR_SALDO_PREVISTO,\r\n"
           "       ESTIMADO - ADTO_RECEBIDO - SLD_RECEBIDO VALOR_SALDO_RECEBIDO,\r\n"
           "       ADTO_RECEBIDO + (ESTIMADO - ADTO_RECEBIDO) - MOV_DEBITO + MOV_CREDITO VALOR_TOTAL_LIQUIDO,\r\n"
           "       ADTO_RECEBIDO + SLD_RECEBIDO - MOV_DEBITO + MOV_CREDITO VALOR_TOTAL_LIQUIDO_OP\r\n"
           "  FROM (SELECT " +
           std::string(kItemsTotal) +
           " ESTIMADO,\r\n"
           "               ROUND(" +
           kItemsTotal +
           " * NVL(FP.PERCENTUAL_ADIANTAMENTO, 0) / 100, 2) ADTO_PREVISTO,\r\n"
           "               NVL((SELECT SUM(OPI.VALOR_VINCULADO) FROM QUELM_FIN.ORDEM_PAGAMENTO_ITEM OPI\r\n"
           "                     WHERE OPI.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND NVL(OPI.TIPO, 'A') = 'A'), 0)"
           " ADTO_RECEBIDO,\r\n"
           "               NVL((SELECT SUM(OPI.VALOR_VINCULADO) FROM QUELM_FIN.ORDEM_PAGAMENTO_ITEM OPI\r\n"
           "                     WHERE OPI.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND OPI.TIPO = 'S'), 0) SLD_RECEBIDO,\r\n"
           "               " +
           MovementsOfKind("D") + " MOV_DEBITO,\r\n               " + MovementsOfKind("C") +
           " MOV_CREDITO\r\n"
           "          FROM QUELM_VEN.ORDEM_VENDA O, QUELM_VEN.FORMA_PAGAMENTO_EXPORTACAO FP\r\n"
           "         WHERE O.ID_FORMA_PAGAMENTO_EXPORTACAO = FP.ID_FORMA_PAGAMENTO_EXPORTACAO (+)\r\n"
           "           AND O.ID_ORDEM_VENDA = :id_ordem_venda)";
}

std::string FinancialHistorySummarySql() {
    // Grouping repeats the same kKindText as the select list, so the two cannot drift apart and
    // make Oracle reject the query. Movements of 100 and 40 with the same description and kind
    // become one row of 140. A history without a kind is kept with an empty kind, but a movement
    // without a history is left out.
    return std::string("SELECT /*PROG# 7313*/ H.DESCRICAO DESC_HISTORICO,\r\n       ") + kKindText +
           " DESC_TIPO_ESPECIE,\r\n"
           "       SUM(M.VALOR) VALOR\r\n"
           "  FROM QUELM_FIN.ORDEM_PAGAMENTO_MOVIMENTO M, QUELM_FIN.HISTORICO_BANCARIO H,\r\n"
           "       QUELM_FIN.ESPECIE_MOVIMENTO E\r\n"
           " WHERE H.CODIGO_HISTORICO = M.CODIGO_HISTORICO\r\n"
           "   AND H.CODIGO_ESPECIE_MOVIMENTO = E.CODIGO_ESPECIE_MOVIMENTO (+)\r\n"
           "   AND M.ID_ORDEM_VENDA = :id_ordem_venda\r\n"
           " GROUP BY H.DESCRICAO, " +
           kKindText + "\r\n ORDER BY 1, 2";
}

// ---- "Ordens Pagamento" ------------------------------------------------------------------------

std::string PaymentOrderListSql() {
    // No condition joins OP to O directly; O is held to one row by its id and the EXISTS tests
    // make the link. They keep a payment order with three items for this order on one row, and
    // also admit one that has only movements. OP.VALOR is the payment order's full value, not this
    // order's share. loadPaymentOrdersPage reads CIFRA for its captions.
    return "SELECT /*PROG# 7313*/ OP.DATA, OP.NUMERO_ORDEM_PAGAMENTO, OP.CODIGO_BANCO, B.NOME DESCRICAO_BANCO,\r\n"
           "       I.CIFRA || ' - ' || I.DESCRICAO DESCRICAO_MOEDA, OP.VALOR,\r\n"
           "       " +
           AccountText("OP") +
           " NUMERO_CONTA,\r\n"
           "       OP.NOME_CONTA, O.ID_ORDEM_VENDA, OP.ID_ORDEM_PAGAMENTO, I.CIFRA\r\n"
           "  FROM QUELM_FIN.ORDEM_PAGAMENTO OP, QUELM_VEN.ORDEM_VENDA O, QUELM_FIN.BANCO B, QUELM_FIN.INDICE I\r\n"
           " WHERE O.ID_ORDEM_VENDA = :id_ordem_venda\r\n"
           "   AND OP.CODIGO_BANCO = B.CODIGO_BANCO (+)\r\n"
           "   AND OP.CODIGO_INDICE = I.CODIGO_INDICE (+)\r\n"
           "   AND (EXISTS (SELECT 1 FROM QUELM_FIN.ORDEM_PAGAMENTO_ITEM OPI\r\n"
           "                 WHERE OPI.ID_ORDEM_PAGAMENTO = OP.ID_ORDEM_PAGAMENTO\r\n"
           "                   AND OPI.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA)\r\n"
           "        OR EXISTS (SELECT 1 FROM QUELM_FIN.ORDEM_PAGAMENTO_MOVIMENTO M\r\n"
           "                    WHERE M.ID_ORDEM_PAGAMENTO = OP.ID_ORDEM_PAGAMENTO\r\n"
           "                      AND M.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA))\r\n"
           " ORDER BY OP.DATA, OP.NUMERO_ORDEM_PAGAMENTO";
}

std::string PaymentOrderMovementsSql() {
    // The lookups are all outer joined, so a movement is listed even without a history, kind or
    // bank movement; the matching columns are then empty. The account is that of the bank
    // movement, not of the payment order. Sorting goes by column position, so a column inserted at
    // the front would change the order.
    return std::string("SELECT /*PROG# 7313*/ H.DESCRICAO DESC_HISTORICO,\r\n       ") + kKindText +
           " DESC_TIPO_ESPECIE, M.DATA,\r\n"
           "       " +
           AccountText("MB") +
           " NUMERO_CONTA,\r\n"
           "       M.VALOR\r\n"
           "  FROM QUELM_FIN.ORDEM_PAGAMENTO_MOVIMENTO M, QUELM_FIN.HISTORICO_BANCARIO H,\r\n"
           "       QUELM_FIN.ESPECIE_MOVIMENTO E, QUELM_FIN.MOVIMENTO_BANCARIO MB\r\n"
           " WHERE M.CODIGO_HISTORICO = H.CODIGO_HISTORICO (+)\r\n"
           "   AND H.CODIGO_ESPECIE_MOVIMENTO = E.CODIGO_ESPECIE_MOVIMENTO (+)\r\n"
           "   AND M.SEQUENCIAL_MOVIMENTO_BANCARIO = MB.SEQUENCIAL_MOVIMENTO_BANCARIO (+)\r\n"
           "   AND M.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           "   AND M.ID_ORDEM_PAGAMENTO = :ID_ORDEM_PAGAMENTO\r\n"
           " ORDER BY 1, 2";
}

std::string PaymentOrderInvoicesSql() {
    // An item not yet tied to an invoice stays in the list with an empty number, and Oracle sorts
    // it last. DECODE leaves the class empty for a Null TIPO, gives "Adiantamento" for 'A' and
    // "Saldo" for whatever else is stored.
    return "SELECT I.NUMERO_INVOICE, OPI.ID_INVOICE, OPI.ID_ORDEM_VENDA, OPI.TIPO, OPI.ID_ORDEM_PAGAMENTO,\r\n"
           "       OPI.ID_ORDEM_PAGAMENTO_ITEM, OPI.VALOR_VINCULADO VALOR_VINCULADO_INVOICE,\r\n"
           "       DECODE(OPI.TIPO, NULL, NULL, 'A', 'Adiantamento', 'Saldo') DESCRICAO_CLASSE\r\n"
           "  FROM QUELM_FIN.ORDEM_PAGAMENTO OP, QUELM_FIN.ORDEM_PAGAMENTO_ITEM OPI, QUELM_VEN.INVOICE I\r\n"
           " WHERE OPI.ID_ORDEM_PAGAMENTO = OP.ID_ORDEM_PAGAMENTO\r\n"
           "   AND OPI.ID_INVOICE = I.ID_INVOICE (+)\r\n"
           "   AND OPI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           "   AND OPI.ID_ORDEM_PAGAMENTO = :ID_ORDEM_PAGAMENTO\r\n"
           " ORDER BY I.NUMERO_INVOICE, OPI.TIPO, OPI.VALOR_VINCULADO";
}

std::string PaymentOrderContractsSql() {
    // Gives one row per contract link, so an item of 1,000 covered by contracts of 600 and 400
    // appears twice under the same ID_ORDEM_PAGAMENTO_ITEM. That id also appears in
    // PaymentOrderInvoicesSql and ties the two lists together. Items without a contract link give
    // no row here. The sort starts with the item's keys, which keeps the contracts of one item
    // next to each other.
    return "SELECT OPI.ID_INVOICE, OPI.ID_ORDEM_PAGAMENTO_ITEM, OPI.ID_ORDEM_VENDA, OPI.ID_ORDEM_PAGAMENTO,\r\n"
           "       CC.NUMERO_CONTRATO, OPC.ID_ORDEM_PAGAMENTO_CONTRATO, OPC.VALOR_VINCULADO VALOR_VINCULADO_CONTRATO\r\n"
           "  FROM QUELM_FIN.ORDEM_PAGAMENTO_ITEM OPI, QUELM_FIN.ORDEM_PAGAMENTO_CONTRATO OPC,\r\n"
           "       QUELM_FIN.CONTRATO_CAMBIO CC\r\n"
           " WHERE OPC.ID_ORDEM_PAGAMENTO_ITEM = OPI.ID_ORDEM_PAGAMENTO_ITEM\r\n"
           "   AND OPC.ID_CONTRATO_CAMBIO = CC.ID_CONTRATO_CAMBIO (+)\r\n"
           "   AND OPI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           "   AND OPI.ID_ORDEM_PAGAMENTO = :ID_ORDEM_PAGAMENTO\r\n"
           " ORDER BY OPI.ID_INVOICE, OPI.ID_ORDEM_PAGAMENTO_ITEM, OPI.ID_ORDEM_VENDA, OPI.ID_ORDEM_PAGAMENTO,\r\n"
           "          CC.NUMERO_CONTRATO, OPC.VALOR_VINCULADO";
}

}  // namespace quelm::export_order
