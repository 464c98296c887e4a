SELECT /*PRG# 7313*/ C.codigo_cliente "Código", C.razao_social "Razão Social" FROM quelm_fin.cliente C, quelm_ven.v_entidade e where c.id_entidade = e.id_entidade 
