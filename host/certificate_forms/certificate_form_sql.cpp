/*
 * Supplies the SQL that the certificate forms load into their queries; nothing is executed here.
 * The item texts are reached through itemTextSql, the other statements directly as constants. The
 * opening text is one fixed literal, while the two composition texts are assembled from a common
 * template with a few inserts that must agree with one another. The item texts and the S.I.F. list
 * take their orders from the rows of QUELM.CLAUSULA_IN with CHAVE 0, so those rows have to be in
 * place before such a query is opened; with none there, the result is empty. The syntax is
 * Oracle's, including DECODE, NVL and (+) joins.
 */
#include "host/certificate_forms/certificate_form_sql.h"

namespace quelm::host {
namespace {

// The item text the certificate form opens with.
const std::string kOpeningItemText = R"sql(SELECT /*PRG# 247*/ TMP.*
     , CEIL( TMP.QUANTIDADE_VOLUMES / TMP.QUANTIDADE_EMBALAGEM ) NUMERO_VOLUMES
     , DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), NOTA_INI||' a '||NOTA_FIM) NOTAS
     , DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO
     , DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO
     , DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO
  FROM (
          SELECT PROD.DESCRICAO_FATURAMENTO DESCRICAO
               , PROD.ESPECIE_VOLUME NATUREZA_VOLUME
               , PROD.EMBALAGEM
               , SUM(ITEM.QUANTIDADE) QUANTIDADE_VOLUMES
               , MAX(PROD.QUANTIDADE_EMBALAGEM) QUANTIDADE_EMBALAGEM
               , EMPRESA.CODIGO_EMPRESA
               , EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE
               , EMPRESA.CIDADE
               , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM
               , EMPRESA.RAZAO_SOCIAL REMETENTE
               , EMPRESA.NOME_FANTASIA
               , EMPRESA.SIF SIF_EMPRESA
               , MAX(NVL(NOTA.MARCA, ' ')) MARCA
               , MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI
               , MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM
               , EMPRESA.ESTABELECIMENTO_ORIGEM
               , EMPRESA.RAZAO_SOCIAL EMBARCADOR
               , 'Rodoviario - ' ||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE
               , ROMANEIO.PLACA_VEICULO
               , ROMANEIO.PLACA_VEICULO||DECODE(ROMANEIO.PLACA_CARRETA,NULL,'','/')||ROMANEIO.PLACA_CARRETA||DECODE(ROMANEIO.PLACA_CARRETA2,NULL,'','/')||ROMANEIO.PLACA_CARRETA2 PLACAS
               , MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI
               , MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM
               , MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI
               , MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM
               , TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE
               , MAX(ROMANEIO.NUMERO_LACRE) NUMERO_LACRE_ROMANEIO
               , :P_NUMERO_LACRE NUMERO_LACRE
               , MIN(MIN(NOTA.NOTA_SAIDA)) OVER() NOTA_INI
               , MAX(MAX(NOTA.NOTA_SAIDA)) OVER() NOTA_FIM
               , COUNT(*) QUANTIDADE
               , SUM(LOTE.PESO) PESO
               , COUNT(*) OVER() QUANTIDADE_TOTAL
               , SUM(SUM(LOTE.PESO)) OVER() PESO_TOTAL
               , NOTA.DATA_EMISSAO
               , PROD.SIF
               , PED.OBSERVACAO_CERTIFICADO
            FROM QUELM_MAT.NOTA_SAIDA NOTA
               , QUELM_FIN.CLIENTE
               , QUELM_FIS.EMPRESA
               , QUELM_VEN.ROMANEIO
               , QUELM_VEN.ITEM_SAIDA_PRODUTO ITEM
               , QUELM_VEN.ITEM_SAIDA_PRODUTO_LOTE LOTE
               , QUELM_VEN.PRODUTO PROD
               , QUELM_VEN.PEDIDO PED
           WHERE NOTA.CODIGO_CLIENTE        = CLIENTE.CODIGO_CLIENTE
             AND NOTA.CODIGO_EMPRESA        = EMPRESA.CODIGO_EMPRESA
             AND NOTA.SEQUENCIAL_ROMANEIO   = ROMANEIO.SEQUENCIAL_ROMANEIO
             AND NOTA.SEQUENCIAL_PEDIDO     = PED.SEQUENCIAL_PEDIDO
             AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
             AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO
             AND ITEM.ID_ITEM_SAIDA_PRODUTO = LOTE.ID_ITEM_SAIDA_PRODUTO
             AND PED.SEQUENCIAL_PEDIDO      IN (SELECT NUMERO FROM QUELM.CLAUSULA_IN WHERE CHAVE = 0)
             AND ( NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I' )
             AND LOTE.ID_ITEM_SAIDA_PRODUTO <> 0
           GROUP BY PROD.DESCRICAO_FATURAMENTO
                  , PROD.ESPECIE_VOLUME
                  , PROD.EMBALAGEM
                  , EMPRESA.CIDADE||' - '||EMPRESA.UF
                  , EMPRESA.CIDADE
                  , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO
                  , EMPRESA.RAZAO_SOCIAL
                  , EMPRESA.ESTABELECIMENTO_ORIGEM
                  , EMPRESA.RAZAO_SOCIAL
                  , EMPRESA.NOME_FANTASIA
                  , EMPRESA.SIF
                  , ROMANEIO.DATA_SAIDA
                  , ROMANEIO.CODIGO_VEICULO
                  , ROMANEIO.PLACA_VEICULO
                  , ROMANEIO.PLACA_VEICULO||DECODE(ROMANEIO.PLACA_CARRETA,NULL,'','/')||ROMANEIO.PLACA_CARRETA||DECODE(ROMANEIO.PLACA_CARRETA2,NULL,'','/')||ROMANEIO.PLACA_CARRETA2
                  , NOTA.DATA_EMISSAO
                  , PROD.SIF
                  , EMPRESA.CODIGO_EMPRESA
                  , PED.OBSERVACAO_CERTIFICADO
          ) TMP
ORDER BY DESCRICAO)sql";

// The composition texts share everything but the S.I.F. of the row, the
// production and expiry dates and the entry batches they read them from.
std::string compositionItemText(bool withBatches) {
    // With batches this insert carries two columns, SIF and PRODUCAO_VALIDADE_PRODUTO. The S.I.F.
    // is the first one found among the entry batch, the company of its production line and the
    // invoicing company: with neither of the first two and EMPRESA.SIF 1234, the row shows '1234'.
    // MAX reduces the batches of a group to one value, which keeps LE and ETIQUETA out of the
    // GROUP BY. EMPRESA.SIF and both arguments of the date function are grouping columns already,
    // so they may stand bare.
    const std::string sifColumn =
        withBatches ? "TO_CHAR(NVL(NVL(MAX(LE.CODIGO_SIF), MAX(ETIQUETA.SIF)), EMPRESA.SIF)) SIF\n"
                      "               , QUELM_VEN.PKG_PEDIDO.DATA_PRODUCAO_VALIDADE_CERTF(PED.SEQUENCIAL_PEDIDO, 1, PROD.SEQUENCIAL_PRODUTO) PRODUCAO_VALIDADE_PRODUTO"
                    : "PROD.SIF";
    // Starts with a line break and a comma because it is glued straight after the last table of
    // the FROM list; the empty variant simply ends the list there. ETIQUETA is a second use of the
    // EMPRESA table, kept apart by its alias from the company that issued the invoice.
    const std::string batchTables =
        withBatches ? "\n               , QUELM_PCP.LOTE_ENTRADA LE"
                      "\n               , QUELM_PCP.LINHA_PRODUCAO LI"
                      "\n               , QUELM_FIS.EMPRESA ETIQUETA"
                    : "";
    // Each step of the chain is an outer join, so a lot without an entry batch, or a batch without
    // a line, keeps its row and the NVLs in sifColumn fall back. Making one of them an inner join
    // would drop such lots and lower the counts and weights. The counts also rely on a lot
    // matching at most one entry batch, since a second match would repeat it in COUNT(*) and
    // SUM(LOTE.PESO).
    const std::string batchJoins =
        withBatches ? "\n             AND LOTE.ID_ITEM_PEDIDO_LOTE   = LE.ID_ITEM_PEDIDO_LOTE (+)"
                      "\n             AND LE.ID_LINHA_PRODUCAO       = LI.ID_LINHA_PRODUCAO (+)"
                      "\n             AND LI.CODIGO_EMPRESA          = ETIQUETA.CODIGO_EMPRESA (+)"
                    : "";
    // Goes hand in hand with sifColumn: the plain PROD.SIF is no aggregate, so Oracle demands it
    // in the GROUP BY, while the batch variant aggregates and needs no entry.
    const std::string sifGroup = withBatches ? "" : "\n                  , PROD.SIF";
    // The outer join to COMPOSICAO_CERTIFICADO gives one group per composition row, and a product
    // without a composition keeps a single group with C empty. A null or zero PERCENTUAL leaves
    // the weight whole, and a null or zero QUANTIDADE leaves the lot count as it is. For example,
    // 10 lots weighing 200 with rows of 60 and 40 percent give weights of 120 and 80, and
    // QUANTIDADE 3 turns the count into 30. PESO_TOTAL adds up the scaled weights of the groups,
    // here 200. A C column added to the inner select must also enter the GROUP BY.
    return R"sql(SELECT /*PRG# 247*/ TMP.*
     , CEIL( TMP.QUANTIDADE_VOLUMES / TMP.QUANTIDADE_EMBALAGEM ) NUMERO_VOLUMES
     , DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), NOTA_INI||' a '||NOTA_FIM) NOTAS
     , DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO
     , DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO
     , DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO
  FROM (
          SELECT DECODE(C.DESCRICAO, NULL, NVL(PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO
               , PROD.ESPECIE_VOLUME NATUREZA_VOLUME
               , PROD.EMBALAGEM
               , PROD.SEQUENCIAL_PRODUTO
               , PROD.CODIGO_PRODUTO
               , PED.SEQUENCIAL_PEDIDO
               , SUM(ITEM.QUANTIDADE) QUANTIDADE_VOLUMES
               , MAX(PROD.QUANTIDADE_EMBALAGEM) QUANTIDADE_EMBALAGEM
               , EMPRESA.CODIGO_EMPRESA
               , EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE
               , EMPRESA.CIDADE
               , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM
               , EMPRESA.RAZAO_SOCIAL REMETENTE
               , EMPRESA.NOME_FANTASIA
               , EMPRESA.SIF SIF_EMPRESA
               , MAX(NVL(NOTA.MARCA, ' ')) MARCA
               , MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI
               , MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM
               , EMPRESA.ESTABELECIMENTO_ORIGEM
               , EMPRESA.RAZAO_SOCIAL EMBARCADOR
               , 'Rodoviario - ' ||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE
               , ROMANEIO.PLACA_VEICULO
               , ROMANEIO.PLACA_VEICULO||DECODE(ROMANEIO.PLACA_CARRETA,NULL,'','/')||ROMANEIO.PLACA_CARRETA||DECODE(ROMANEIO.PLACA_CARRETA2,NULL,'','/')||ROMANEIO.PLACA_CARRETA2 PLACAS
               , MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI
               , MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM
               , MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI
               , MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM
               , TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE
               , MAX(ROMANEIO.NUMERO_LACRE) NUMERO_LACRE_ROMANEIO
               , :P_NUMERO_LACRE NUMERO_LACRE
               , MIN(MIN(NOTA.NOTA_SAIDA)) OVER() NOTA_INI
               , MAX(MAX(NOTA.NOTA_SAIDA)) OVER() NOTA_FIM
               , DECODE(NVL(C.QUANTIDADE, 0), 0, COUNT(*), COUNT(*) * C.QUANTIDADE) QUANTIDADE
               , DECODE(NVL(C.PERCENTUAL, 0), 0, SUM(LOTE.PESO), SUM(LOTE.PESO) * C.PERCENTUAL / 100) PESO
               , COUNT(*) OVER() QUANTIDADE_TOTAL
               , SUM(DECODE(NVL(C.PERCENTUAL, 0), 0, SUM(LOTE.PESO), SUM(LOTE.PESO) * C.PERCENTUAL / 100)) OVER() PESO_TOTAL
               , NOTA.DATA_EMISSAO
               , )sql" + sifColumn + R"sql(
               , PED.OBSERVACAO_CERTIFICADO
            FROM QUELM_MAT.NOTA_SAIDA NOTA
               , QUELM_FIN.CLIENTE
               , QUELM_FIS.EMPRESA
               , QUELM_VEN.ROMANEIO
               , QUELM_VEN.ITEM_SAIDA_PRODUTO ITEM
               , QUELM_VEN.ITEM_SAIDA_PRODUTO_LOTE LOTE
               , QUELM_VEN.PRODUTO PROD
               , QUELM_VEN.PEDIDO PED
               , QUELM_VEN.COMPOSICAO_CERTIFICADO C)sql" + batchTables + R"sql(
           WHERE NOTA.CODIGO_CLIENTE        = CLIENTE.CODIGO_CLIENTE
             AND NOTA.CODIGO_EMPRESA        = EMPRESA.CODIGO_EMPRESA
             AND NOTA.SEQUENCIAL_ROMANEIO   = ROMANEIO.SEQUENCIAL_ROMANEIO
             AND NOTA.SEQUENCIAL_PEDIDO     = PED.SEQUENCIAL_PEDIDO
             AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
             AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO
             AND ITEM.ID_ITEM_SAIDA_PRODUTO = LOTE.ID_ITEM_SAIDA_PRODUTO
             AND ITEM.SEQUENCIAL_PRODUTO    = C.SEQUENCIAL_PRODUTO (+))sql" + batchJoins + R"sql(
             AND PED.SEQUENCIAL_PEDIDO      IN (SELECT NUMERO FROM QUELM.CLAUSULA_IN WHERE CHAVE = 0)
             AND ( NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I' )
             AND LOTE.ID_ITEM_SAIDA_PRODUTO <> 0
           GROUP BY PROD.DESCRICAO_CERTIFICADO
                  , PROD.DESCRICAO_FATURAMENTO
                  , PROD.ESPECIE_VOLUME
                  , PROD.EMBALAGEM
                  , PROD.SEQUENCIAL_PRODUTO
                  , PROD.CODIGO_PRODUTO
                  , PED.SEQUENCIAL_PEDIDO
                  , EMPRESA.CIDADE||' - '||EMPRESA.UF
                  , EMPRESA.CIDADE
                  , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO
                  , EMPRESA.RAZAO_SOCIAL
                  , EMPRESA.ESTABELECIMENTO_ORIGEM
                  , EMPRESA.NOME_FANTASIA
                  , EMPRESA.SIF
                  , ROMANEIO.DATA_SAIDA
                  , ROMANEIO.CODIGO_VEICULO
                  , ROMANEIO.PLACA_VEICULO
                  , ROMANEIO.PLACA_VEICULO||DECODE(ROMANEIO.PLACA_CARRETA,NULL,'','/')||ROMANEIO.PLACA_CARRETA||DECODE(ROMANEIO.PLACA_CARRETA2,NULL,'','/')||ROMANEIO.PLACA_CARRETA2
                  , NOTA.DATA_EMISSAO)sql" + sifGroup + R"sql(
                  , EMPRESA.CODIGO_EMPRESA
                  , PED.OBSERVACAO_CERTIFICADO
                  , C.ID_COMPOSICAO_CERTIFICADO
                  , C.DESCRICAO
                  , C.QUANTIDADE
                  , C.PERCENTUAL
          ) TMP
ORDER BY DESCRICAO, SEQUENCIAL_PEDIDO)sql";
}

}  // namespace

// All three texts share the outer layer over TMP. The note range is taken over the whole
// selection, since OVER() runs after the grouping: groups with notes 100 to 102 and 103 to 105
// both show '100 a 105', and a lone note 100 shows '100'. Consignee and destination are compared
// within a group, where differing lowest and highest values become 'DIVERSOS'. NUMERO_VOLUMES
// rounds up, so 25 units packed by 10 make 3. The returned reference stays valid until the
// program's statics are destroyed.
const std::string& itemTextSql(ItemText text) {
    // Both composition texts are built on the first call, whichever text is asked for, and kept
    // for later calls; the language makes this initialisation run once even with several threads.
    // The opening text is a namespace-level string instead, so this function should not be called
    // from another file's static initialiser, which might run before that string exists.
    static const std::string composition = compositionItemText(false);
    static const std::string withBatches = compositionItemText(true);
    // No default label, so that compilers can warn when a new ItemText has no case.
    switch (text) {
        case ItemText::Opening: return kOpeningItemText;
        case ItemText::Composition: return composition;
        case ItemText::CompositionWithBatches: return withBatches;
    }
    // Reached only with a value outside the enumerators; without it the function would run off its
    // end, which is undefined behaviour.
    return kOpeningItemText;
}

// The first branch covers items with lots, the second items without any, which take the S.I.F. of
// the order's company. For a lot the company comes from the production line of its entry batch, or
// else from the label parameters. Either way the last three characters of the box number must
// match the factory code: '0001234017' has length 10, so the cut starts at 8 and gives '017'. Once
// a line is found, nothing narrows the label parameters any more and rows repeat; the outer
// DISTINCT folds these, as well as numbers that both branches return.
const char* const kSifListSql = R"sql(SELECT /*PRG# 247*/ DISTINCT sif FROM(
SELECT e.sif
  FROM quelm_ven.item_pedido i,
       quelm_ven.item_pedido_lote il,
       quelm_pcp.parametro_numero_etiqueta pe,
       quelm_fis.empresa e,
       quelm_pcp.lote_entrada l,
       quelm_pcp.linha_producao li
 WHERE i.sequencial_item_pedido = il.sequencial_item_pedido
   AND i.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM QUELM.CLAUSULA_IN WHERE CHAVE=0)
   AND nvl(li.codigo_empresa,pe.codigo_empresa)  = e.codigo_empresa
   AND il.id_item_pedido_lote = l.id_item_pedido_lote (+)
   AND l.id_linha_producao = li.Id_Linha_Producao (+)
   AND substr(il.numero_caixa, length(il.numero_caixa) - 2, 3) = nvl(li.codigo_fabrica, pe.empresa)

UNION ALL

SELECT e.sif
  FROM quelm_ven.pedido p,
       quelm_ven.item_pedido i,
       quelm_fis.empresa e
 WHERE p.sequencial_pedido = i.sequencial_pedido
   AND i.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM QUELM.CLAUSULA_IN WHERE CHAVE=0)
   AND p.codigo_empresa = e.codigo_empresa
   AND NOT EXISTS (SELECT 1 FROM quelm_ven.item_pedido_lote WHERE sequencial_item_pedido = i.sequencial_item_pedido)))sql";

// The leading remark is inside the literal and is sent to the database with the statement. A
// company without a row in PARAMETROS gives an empty result, which a reader must tell apart from a
// row whose flags are off.
const char* const kPrintParametersSql = R"sql(/* Verifica se a empresa imprimi ou não determinados dados no Certificado*/
SELECT /*PRG# 247*/ IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA, SOMA_FRETE_NOTA
FROM QUELM_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)sql";

// The alias RAZAO_SOCIAL holds a display text, not the bare name, which is in NOME_EMPRESA. The
// '09' format reserves a place for the sign, so company 1 reads '( 01) ' before its name, and a
// code above 99 would show as '###'.
const char* const kCompaniesSql = R"sql(SELECT /*PRG# 247*/ CODIGO_EMPRESA
     , '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL
     , UF
     , CIDADE || ' - ' || UF CIDADE
     , RAZAO_SOCIAL NOME_EMPRESA
     , RAMO_ATIVIDADE
  FROM QUELM_FIS.EMPRESA
 WHERE QUELM.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
 ORDER BY RAZAO_SOCIAL)sql";

// Codes are padded to six digits for display: client 1234 becomes '001234 - ' and the name. LPAD
// also cuts, so a seven-digit code would keep only its first six digits. Orders without a loading
// position come last, as Oracle sorts nulls after values in ascending order.
const char* const kLoadListOrdersSql = R"sql(SELECT /*PRG# 247*/ P.SEQUENCIAL_PEDIDO
     , P.ORDEM_CARREGAMENTO
     , LPAD(TO_CHAR(P.CODIGO_CLIENTE), 6, '0') || ' - ' || P.RAZAO_SOCIAL_CLIENTE CLIENTE
     , LPAD(TO_CHAR(P.CODIGO_REPRESENTANTE), 6, '0') || ' - ' || P.RAZAO_SOCIAL_REPRESENTANTE REPRESENTANTE
     , P.CODIGO_EMPRESA
     , P.OBSERVACAO_CERTIFICADO
  FROM QUELM_VEN.V_PEDIDO P
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY P.ORDEM_CARREGAMENTO)sql";

// Takes no parameter and reads every row it can see in temp_certificado_avulsa, so that table
// should hold only the lines of the certificate being made. Weight, volume and kind are grouping
// columns: two lines of one product with weight 10 and otherwise equal values become one row with
// peso 10 and peso_total 20, while a line of 15 stays apart. The description comes from the
// composition, then from the product's certificate text, then from its invoicing text.
const char* const kStandaloneLinesSql = R"sql(select t.sequencial_produto,
       p.codigo_produto,
       decode(c.descricao,null,nvl(p.descricao_certificado,p.descricao_faturamento), c.descricao) descricao,
       t.peso,
       t.volume,
       t.natureza,
       sum(t.peso) peso_total,
       sum(t.volume) volume_total
 from quelm_ven.temp_certificado_avulsa t,
       quelm_ven.produto p,
       quelm_ven.composicao_certificado c
 where p.sequencial_produto = t.sequencial_produto
   and p.sequencial_produto = c.sequencial_produto(+)
group by t.sequencial_produto,
       p.codigo_produto,
       decode(c.descricao,null,nvl(p.descricao_certificado,p.descricao_faturamento), c.descricao),
       t.peso,
       t.volume,
       t.natureza)sql";

// Unlike kCompaniesSql it applies no permission filter and returns the name without the code in
// front; an unknown code gives no row.
const char* const kStandaloneCompanySql = R"sql(SELECT /*PRG# 247*/ CODIGO_EMPRESA
     , RAZAO_SOCIAL
     , CIDADE || ' - ' || UF DESCRICAO_CIDADE
  FROM QUELM_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)sql";

}  // namespace quelm::host
