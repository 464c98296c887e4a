select i.id_entidade from quelm_ven.entidade i where i.nome = decode(:coluna_relacionada, '', i.nome, :coluna_relacionada)
