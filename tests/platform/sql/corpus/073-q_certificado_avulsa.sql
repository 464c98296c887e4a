select t.sequencial_produto,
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
       t.natureza
