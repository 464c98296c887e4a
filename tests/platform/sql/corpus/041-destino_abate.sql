select d.id_destino_abate, d.descricao, count(1) over() qtde from quelm_pec.destino_abate d where d.tipo_destino = 'D' and nvl(d.ativo, 1) = 1
