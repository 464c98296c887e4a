select (e.codigo_empresa || ' - ' || e.razao_social) empresa from quelm_fis.empresa e order by 1
