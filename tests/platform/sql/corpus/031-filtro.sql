SELECT * FROM (select razao_social "NOME", codigo_empresa "CODIGO", sysdate "DATA" from quelm_fis.empresa)
WHERE 
  "NOME" LIKE :p1
OR  "DATA" > :p2
OR "CODIGO" BETWEEN :a AND :b
OR "CODIGO" IN (:c, :d)
OR "NOME" IS NULL
AND 1 = 0
