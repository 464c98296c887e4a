select InitCap('Descrição ' || IDIOMA.DESCRICAO) descricao from quelm_pcp.idioma
