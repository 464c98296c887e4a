/*
 * Generates the insert, update and delete statements for the tables that hang off an export order,
 * from lists of column names. A name list becomes Column entries, a few of which get their own
 * value expression, and the three builders turn them into SQL text. The results are grouped in
 * ChildUpdate records, each naming a dataset and its update object. Both public functions build
 * their records on the first call and return the same ones afterwards.
 */
#include "export_order/order_child_updates.h"

namespace quelm::export_order {

namespace {

// One column of a statement, along with what is written into it. Leaving value empty selects the
// parameter of the same name.
struct Column {
    std::string name;
    std::string value;  // the bound expression ("" = ":" + name)
};

std::vector<Column> Columns(const std::vector<std::string>& names) {
    std::vector<Column> columns;
    for (const std::string& name : names) columns.push_back({name, ""});
    return columns;
}

// {"VALOR", ""} gives ":VALOR", while a column with its own expression, such as
// "TRUNC(:DATA_TAXA_CAMBIO)", gives that expression unchanged.
std::string ValueOf(const Column& column) { return column.value.empty() ? ":" + column.name : column.value; }

// Names and values grow in the same loop, so the nth value always belongs to the nth name. For
// VALOR and MOTIVO the lists are "VALOR, MOTIVO" and ":VALOR, :MOTIVO". The column list must not
// be empty, or the parentheses would be empty and the SQL invalid.
std::string InsertSql(const std::string& table, const std::vector<Column>& columns) {
    std::string names, values;
    for (const Column& column : columns) {
        names += (names.empty() ? "" : ", ") + column.name;
        values += (values.empty() ? "" : ", ") + ValueOf(column);
    }
    return "INSERT INTO " + table + " /*PROG# 7313*/\r\n  (" + names + ")\r\nVALUES (" + values + ")";
}

// The row is found by :OLD_ plus the key, the key's value before the edit. Several lists also
// contain the key in the SET part, as in "SET ID_INVOICE = :ID_INVOICE ... WHERE ID_INVOICE =
// :OLD_ID_INVOICE", so the two parameters must stay distinct. As in InsertSql, at least one column
// is required.
std::string ModifySql(const std::string& table, const std::vector<Column>& columns, const std::string& key) {
    std::string sets;
    for (const Column& column : columns)
        sets += (sets.empty() ? "" : ",\r\n       ") + column.name + " = " + ValueOf(column);
    return "UPDATE " + table + " /*PROG# 7313*/\r\n   SET " + sets + "\r\n WHERE " + key + " = :OLD_" + key;
}

// Uses the same :OLD_ key parameter as ModifySql, so both statements address the row by its stored
// key.
std::string DeleteSql(const std::string& table, const std::string& key) {
    return "DELETE FROM " + table + " /*PROG# 7313*/\r\n WHERE " + key + " = :OLD_" + key;
}

// Serves both the insert and the update of the invoice, so a column added here is written by both.
const std::vector<std::string> kInvoiceColumns{
    "ID_INVOICE", "NUMERO_INVOICE", "ID_ORDEM_VENDA", "NUMERO_RESERVA", "NOME_NAVIO", "DEAD_LINE_CARGA", "NUMERO_BL",
    "DATA_BL", "DATA_EXPECTATIVA_SAIDA", "DATA_EXPECTATIVA_CHEGADA", "DADOS_BANCO", "NUMERO_CONTRATO",
    "DATA_TAXA_CAMBIO", "VALOR_TAXA_CAMBIO", "BANCO_CO_RESPONSAVEL", "NUMERO_SD", "NUMERO_RE", "MODO_TRANSPORTE",
    "ID_COMPANHIA_TRANSPORTE", "PORTO_ORIGEM", "PORTO_DESTINO", "OBSERVACAO", "DATA_SD", "DATA_AVERBACAO_SD",
    "DATA_APROVACAO_DOCUMENTO", "DATA_ASSINATURA_DOCUMENTO", "CODIGO_EMPRESA_FATURAMENTO", "DEAD_LINE_DRAFT",
    "PERCENTUAL_COMISSAO", "TIPO_COMISSAO", "DADOS_BANCO_COMISSAO", "CODIGO_AGENTE", "CODIGO_DESPACHANTE",
    "TIPO_DECLARACAO_EXP", "NUMERO_DECLARACAO_EXP", "DATA_DECLARACAO_EXP", "DATA_ENTREGA_DOCUMENTO",
    "VALOR_PREVISTO", "NUMERO_RUC"};

// The container columns both statements write, with the three slaughter,
// production and expiry dates after MARCA that only the insert writes.
std::vector<std::string> ContainerColumns(bool insert) {
    // The 30 columns common to both statements. With the additions below, the insert has 42
    // columns and the update 35.
    std::vector<std::string> columns{
        "ID_INVOICE", "NUMERO_CONTAINER", "DATA_CARREGAMENTO", "LACRE", "LACRE_SIF", "NUMERO_SD", "NUMERO_RE",
        "DATA_TAXA_CAMBIO", "VALOR_TAXA_CAMBIO", "VALOR_PREVISTO", "DATA_PREVISTA", "VALOR_ADIANTAMENTO",
        "DATA_ADIANTAMENTO", "OBSERVACAO_EXPEDICAO", "TIPO_ESTUFAGEM", "ID_ARMAZEM_EXPORTACAO",
        "SEQUENCIAL_NOTA_REMESSA", "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO", "CERTIFICADO_SANITARIO1",
        "CERTIFICADO_SANITARIO2", "CERTIFICADO_SANITARIO3", "CERTIFICADO_SANITARIO4", "NUMERO_RIEX",
        "SD_RE_DIFERENTE_INVOICE", "VALOR_FRETE", "DATA_SAIDA_ARMAZEM", "CAMBIO", "FRETE_COMPANHIA", "MARCA"};
    if (insert) columns.insert(columns.end(), {"DATA_ABATE", "DATA_PRODUCAO", "DATA_VALIDADE"});
    columns.insert(columns.end(), {"VALOR_SEGURO", "DESTACA_FRETE_SEGURO_NOTA", "FATURAMENTO_ANTECIPADO",
                                   "EXPORTACAO_INDIRETA", "CODIGO_FORNECEDOR_IND"});
    // The key and the three final dates are also for the insert alone. The update uses
    // ID_CONTAINER only in its WHERE clause and leaves the dates as stored.
    if (insert) {
        columns.insert(columns.begin(), "ID_CONTAINER");
        columns.insert(columns.end(), {"DATA_ABATE_FINAL", "DATA_PRODUCAO_FINAL", "DATA_VALIDADE_FINAL"});
    }
    return columns;
}

std::vector<Column> DiscountColumns() {
    std::vector<Column> columns = Columns({"ID_ORDEM_VENDA_DESCONTO", "ID_ORDEM_VENDA", "ID_INVOICE",
                                           "SEQUENCIAL_TITULO_RECEBER", "VALOR", "DATA_TAXA_CAMBIO",
                                           "VALOR_TAXA_CAMBIO", "MOTIVO"});
    // The index is the position of DATA_TAXA_CAMBIO in the list above, counted from 0. Adding or
    // moving a column before it means changing the index too, or another column would receive this
    // date.
    columns[5].value = "TRUNC(:DATA_TAXA_CAMBIO)";  // the day, without time
    return columns;
}

// Every item column but the label file's content, which its own statement
// writes; the forecast dates keep the day only.
std::vector<Column> ItemColumns() {
    std::vector<Column> columns = Columns(
        {"ID_ORDEM_VENDA_ITEM", "ID_ORDEM_VENDA", "SEQUENCIAL_PRODUTO", "TIPO_UNIDADE", "QUANTIDADE",
         "VALOR_UNITARIO", "VALOR_UNITARIO_FOB", "VALOR_FRETE", "RESUMIDO", "NOME", "EMBALAGEM_PRIMARIA",
         "EMBALAGEM_SECUNDARIA", "ETIQUETA_INTERNA", "ETIQUETA_EXTERNA", "TESTEIRA", "QUANTIDADE_PECAS", "TARA",
         "VALIDADE", "PADRAO_LIMPEZA", "PREVISAO_INICIO_PRODUCAO", "NOME_ARQUIVO_ETIQUETA", "LAYOUT_TESTEIRA",
         "LAYOUT_INTERNA", "PESO_PADRAO", "DESCRICAO_PRODUTO", "PREVISAO_EMBARQUE", "ID_IMAGEM_ETIQUETA",
         "ID_FICHA_TECNICA", "SIF_DIPOA"});
    // rfind with position 0 tests whether the name starts with the prefix. It catches
    // PREVISAO_INICIO_PRODUCAO and PREVISAO_EMBARQUE, and would also wrap any column added later
    // under that prefix, so such a column has to be a date.
    for (Column& column : columns)
        if (column.name.rfind("PREVISAO_", 0) == 0) column.value = "TRUNC(:" + column.name + ")";
    return columns;
}

// Used for insert and update alike, key included.
const std::vector<Column> kCounterMarkColumns = Columns(
    {"ID_ORDEM_VENDA_CONTRA_MARCA", "ID_ORDEM_VENDA", "CONTRA_MARCA", "QUANTIDADE_MAXIMA_VOLUME",
     "QUANTIDADE_MAXIMA_PESO"});
const std::vector<Column> kCounterMarkItemColumns =
    Columns({"ID_OV_CONTRA_MARCA_ITEM", "ID_ORDEM_VENDA_CONTRA_MARCA", "ID_ORDEM_VENDA_ITEM", "QUANTIDADE"});

// The order's papers: the contents (ARQUIVO, ANEXO) are written only by
// their own statements, and an attached document's file never changes.
const std::vector<Column> kAttachmentInsertColumns =
    Columns({"ID_ORDEM_VENDA_ANEXO", "ID_ORDEM_VENDA", "DESCRICAO", "NOME_ARQUIVO"});
// An update cannot move an attachment to another order, because neither the key nor ID_ORDEM_VENDA
// is in the SET part.
const std::vector<Column> kAttachmentModifyColumns = Columns({"DESCRICAO", "NOME_ARQUIVO"});
const std::vector<Column> kOrderDocumentInsertColumns =
    Columns({"ID_ORDEM_VENDA_DOCUMENTO", "ID_ORDEM_VENDA", "ID_MODELO_DOCUMENTO"});
// The chosen model is the only thing an update changes in an order document.
const std::vector<Column> kOrderDocumentModifyColumns = Columns({"ID_MODELO_DOCUMENTO"});
const std::vector<Column> kAttachedDocumentInsertColumns =
    Columns({"ID_ORDEM_VENDA_DOCUMENTO_ANEXO", "ID_ORDEM_VENDA", "OBSERVACAO", "NOME_ARQUIVO"});
// NOME_ARQUIVO is in the insert list but not here, so the file name stays as first stored.
const std::vector<Column> kAttachedDocumentModifyColumns =
    Columns({"ID_ORDEM_VENDA_DOCUMENTO_ANEXO", "ID_ORDEM_VENDA", "OBSERVACAO"});

}  // namespace

// Kept apart from ChildUpdates, so code that walks that list does not meet the counter-mark items
// and has to ask for them here.
const ChildUpdate& CounterMarkItemUpdate() {
    static const ChildUpdate update{
        "Q_ContraMarcaItem", "upd_ContraMarcaItem",
        InsertSql("QUELM_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM", kCounterMarkItemColumns),
        ModifySql("QUELM_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM", kCounterMarkItemColumns, "ID_OV_CONTRA_MARCA_ITEM"),
        DeleteSql("QUELM_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM", "ID_OV_CONTRA_MARCA_ITEM")};
    return update;
}

// The first call reads the column constants above, which are initialized when the program starts.
// It must therefore not be made from the initializer of a global in another source file, where
// those constants might not exist yet. The returned reference stays valid until the program ends.
const std::vector<ChildUpdate>& ChildUpdates() {
    static const std::vector<ChildUpdate> updates{
        {"Q_Invoice", "Upd_Invoice", InsertSql("QUELM_VEN.INVOICE", Columns(kInvoiceColumns)),
         ModifySql("QUELM_VEN.INVOICE", Columns(kInvoiceColumns), "ID_INVOICE"),
         DeleteSql("QUELM_VEN.INVOICE", "ID_INVOICE")},
        {"Q_Container", "Upd_Container", InsertSql("QUELM_VEN.CONTAINER", Columns(ContainerColumns(true))),
         ModifySql("QUELM_VEN.CONTAINER", Columns(ContainerColumns(false)), "ID_CONTAINER"),
         DeleteSql("QUELM_VEN.CONTAINER", "ID_CONTAINER")},
        {"Q_Desconto", "Upd_Desconto", InsertSql("QUELM_VEN.ORDEM_VENDA_DESCONTO", DiscountColumns()),
         ModifySql("QUELM_VEN.ORDEM_VENDA_DESCONTO", DiscountColumns(), "ID_ORDEM_VENDA_DESCONTO"),
         DeleteSql("QUELM_VEN.ORDEM_VENDA_DESCONTO", "ID_ORDEM_VENDA_DESCONTO")},
        {"Q_Produto", "Upd_Produto", InsertSql("QUELM_VEN.ORDEM_VENDA_ITEM", ItemColumns()),
         ModifySql("QUELM_VEN.ORDEM_VENDA_ITEM", ItemColumns(), "ID_ORDEM_VENDA_ITEM"),
         DeleteSql("QUELM_VEN.ORDEM_VENDA_ITEM", "ID_ORDEM_VENDA_ITEM")},
        {"Q_ContraMarca", "upd_ContraMarca", InsertSql("QUELM_VEN.ORDEM_VENDA_CONTRA_MARCA", kCounterMarkColumns),
         ModifySql("QUELM_VEN.ORDEM_VENDA_CONTRA_MARCA", kCounterMarkColumns, "ID_ORDEM_VENDA_CONTRA_MARCA"),
         DeleteSql("QUELM_VEN.ORDEM_VENDA_CONTRA_MARCA", "ID_ORDEM_VENDA_CONTRA_MARCA")},
        {"Q_Anexos", "Upd_Anexos", InsertSql("QUELM_VEN.ORDEM_VENDA_ANEXO", kAttachmentInsertColumns),
         ModifySql("QUELM_VEN.ORDEM_VENDA_ANEXO", kAttachmentModifyColumns, "ID_ORDEM_VENDA_ANEXO"),
         DeleteSql("QUELM_VEN.ORDEM_VENDA_ANEXO", "ID_ORDEM_VENDA_ANEXO")},
        {"Q_OrdemVendaDocumento", "Upd_OrdemVendaDocumento",
         InsertSql("QUELM_VEN.ORDEM_VENDA_DOCUMENTO", kOrderDocumentInsertColumns),
         ModifySql("QUELM_VEN.ORDEM_VENDA_DOCUMENTO", kOrderDocumentModifyColumns, "ID_ORDEM_VENDA_DOCUMENTO"),
         DeleteSql("QUELM_VEN.ORDEM_VENDA_DOCUMENTO", "ID_ORDEM_VENDA_DOCUMENTO")},
        {"qryDocsAnexos", "updDocsAnexos",
         InsertSql("QUELM_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO", kAttachedDocumentInsertColumns),
         ModifySql("QUELM_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO", kAttachedDocumentModifyColumns,
                   "ID_ORDEM_VENDA_DOCUMENTO_ANEXO"),
         DeleteSql("QUELM_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO", "ID_ORDEM_VENDA_DOCUMENTO_ANEXO")},
    };
    return updates;
}

}  // namespace quelm::export_order
