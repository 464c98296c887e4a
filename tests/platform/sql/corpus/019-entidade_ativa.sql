 select ativa 
   from quelm_ven.entidade 
  where id_entidade = :id_entidade 
