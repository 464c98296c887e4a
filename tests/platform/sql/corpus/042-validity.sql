SELECT SUBSTR(O.VALIDITY,1, 255) VALIDITY, substr(o.observacao,1,250) observacao, count(*) over() qtde FROM QUELM_VEN.ORDEM_VENDA O
