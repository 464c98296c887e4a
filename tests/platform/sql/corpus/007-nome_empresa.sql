select RAZAO_SOCIAL NOME from QUELM_FIS.EMPRESA WHERE Codigo_Empresa=:empresa
