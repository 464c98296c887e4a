SELECT /*PRG# 247*/ DISTINCT sif FROM(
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
   AND NOT EXISTS (SELECT 1 FROM quelm_ven.item_pedido_lote WHERE sequencial_item_pedido = i.sequencial_item_pedido))
