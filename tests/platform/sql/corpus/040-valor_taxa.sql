select /*PRG# 7313*/ nvl(quelm_fin.valor_indice(:codigo_indice, trunc(sysdate)),0) valor_taxa, trunc(sysdate) data_atual from dual
