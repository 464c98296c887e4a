select cc.codigo_conta_contabil || ' - ' || cc.descricao conta_contabil from quelm_fis.conta_contabil cc
