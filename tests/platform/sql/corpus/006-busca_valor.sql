SELECT max( nvl(sequencia_embarque,0) ) FROM quelm_ven.porto p, quelm_fis.pais pais  WHERE p.sequencial_porto = :1 AND (pais.id_pais = p.id_pais)
