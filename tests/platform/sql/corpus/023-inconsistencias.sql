select i.*, substr(i.descricao_erro, 1, 250) descricao from QUELM_FIS.INCONSISTENCIA_CONTABILIZACAO i order by DATA, ESPECIE
