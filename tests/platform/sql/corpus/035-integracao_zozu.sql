select * from quelm_ven.integracao_zozu where chave = :chave and codigo_empresa = :codigo_empresa and tabela = 'ORDEM_VENDA' and rownum = 1 order by data_transacao desc
