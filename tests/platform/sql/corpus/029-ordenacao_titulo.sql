SELECT * FROM (select codigo_empresa "FIELD", razao_social from quelm_fis.empresa)
/* Clausula ORDER BY */
ORDER BY "FIELD" DESC
