-- SQL texts of the module, as the module runs them; each starts at a line
-- "-- @statement <name>". The schema test prepares every one of them against
-- the host schema, so a table, column or sequence they need cannot go
-- missing unnoticed. The host's own certificate-form statements are
-- prepared by the certificate form's tests, from the host's code.

-- @statement session parameters read
select * from quelm.quelm_session where name like '*BDE*%' order by n_value
-- @statement session parameters consumed
delete quelm.quelm_session where name like '*BDE*%'
-- @statement session language settings
BEGIN QUELM.SET_NLS_PARAMETERS; END;
-- @statement session company
BEGIN QUELM.PKG_QUELM.SET_EMPRESA(:empresa); END;
-- @statement company name
select RAZAO_SOCIAL NOME from QUELM_FIS.EMPRESA WHERE Codigo_Empresa=:empresa
-- @statement company logo
SELECT LOGOTIPO FROM QUELM_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = QUELM.PKG_QUELM.GET_EMPRESA
-- @statement database user
select user "USER" from dual
-- @statement configuration value
SELECT calculo_faturamento FROM QUELM.CONFIG_QUELM
-- @statement current company
select QUELM.PKG_QUELM.Get_Empresa EMPRESA from dual
-- @statement sequence value
SELECT QUELM.SQ_NOTIFICACAO.NEXTVAL SEQUENCIAL FROM DUAL
-- @statement server date
SELECT SYSDATE "Data" FROM DUAL
-- @statement selection cleared
DELETE QUELM.CLAUSULA_IN WHERE CHAVE = :Chave
-- @statement selection number
INSERT INTO QUELM.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )
-- @statement selection date
INSERT INTO QUELM.CLAUSULA_IN ( CHAVE , DATA )VALUES ( :CHAVE , :DADOS )
-- @statement selection text
INSERT INTO QUELM.CLAUSULA_IN ( CHAVE , CARACTER ) VALUES ( :CHAVE , :DADOS )
-- @statement single value lookup
SELECT max( nvl(sequencia_embarque,0) ) FROM quelm_ven.container_produto WHERE id_container = :1
-- @statement port lookup by country
SELECT p.descricao FROM quelm_ven.porto p, quelm_fis.pais pais  WHERE p.sequencial_porto = :1
AND (p.id_pais = pais.id_pais and pais.codigo_pais = 1600)
-- @statement entity active
 select ativa 
   from quelm_ven.entidade 
  where id_entidade = :id_entidade 
-- @statement error wording
select quelm.pkg_erro.mensagem_erro(:1) mensagem from dual
-- @statement accounting inconsistencies recorded
BEGIN  QUELM_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;
-- @statement accounting inconsistencies reset
BEGIN  QUELM_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE QUELM_FIS.INCONSISTENCIA_CONTABILIZACAO;END;
-- @statement accounting inconsistencies listed
select i.*, substr(i.descricao_erro, 1, 250) descricao
  from QUELM_FIS.INCONSISTENCIA_CONTABILIZACAO i
 order by DATA, ESPECIE
-- @statement notification attachment
insert into QUELM.notificacao_anexo (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)
values (QUELM.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)
-- @statement user rights
SELECT NVL(quelm.pkg_quelm.get_NO_INSERT,0) NO_INSERT, NVL(quelm.pkg_quelm.get_NO_UPDATE,0) NO_UPDATE, NVL(quelm.pkg_quelm.get_NO_DELETE,0) NO_DELETE from DUAL
-- @statement permitted companies
select codigo_empresa, uf, '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,
       razao_social desc_empresa_faturamento, nome_fantasia
  from quelm_fis.empresa empresa
 where quelm.permissao_empresa(empresa.codigo_empresa) = 1
 order by razao_social
-- @statement production companies of an order
SELECT COUNT(1) QTD_EMPRESA FROM QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO
 WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA
-- @statement production distribution removed
delete /*PRG #7313*/ QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO
 where CODIGO_EMPRESA = :CODIGO_EMPRESA and ID_ORDEM_VENDA = :ID_ORDEM_VENDA
-- @statement importer search
SELECT /*PRG# 7313*/ C.codigo_cliente "Código", C.razao_social "Razão Social" FROM quelm_fin.cliente C, quelm_ven.v_entidade e where c.id_entidade = e.id_entidade 
-- @statement buyer search
SELECT e.id_entidade "Código", e.nome "Nome" FROM quelm_ven.v_entidade e   
-- @statement language search
SELECT id_idioma "Código"       , descricao "Descrição"  FROM quelm_pcp.idioma i  
-- @statement slaughter destinations of a country
select d.id_destino_abate, d.descricao, count(1) over() qtde 
  from quelm_pec.destino_abate_pais dp, quelm_pec.destino_abate d, quelm_fis.pais p
 where dp.id_destino_abate = d.id_destino_abate
   and dp.id_pais = p.id_pais
   and d.ativo = 1
   and p.codigo_pais = :codigo_pais
-- @statement slaughter destination search
SELECT /*PRG# 7313*/ id_destino_abate "Código", descricao "Descrição", sigla "Sigla"  FROM quelm_pec.destino_abate d
 WHERE d.tipo_destino = 'D' AND NVL(d.ativo, 1) = 1
   AND EXISTS (SELECT 1 FROM quelm_pec.destino_abate_pais dp, quelm_fis.pais p
                WHERE dp.id_destino_abate = d.id_destino_abate AND dp.id_pais = p.id_pais AND p.codigo_pais = 1600)
-- @statement port search
SELECT /*PGR# 8564*/ p.sequencial_porto "Código", p.descricao "Porto"   FROM quelm_ven.porto p ,       quelm_fis.pais pais  where pais.id_pais = p.id_pais     and pais.codigo_pais = 1600
-- @statement currency lookup
select /*PRG# 7313*/ descricao, cifra from quelm_fin.indice where codigo_indice = :codigo_indice
-- @statement payment forms of a company
SELECT F.CODIGO_FORMA_PAGAMENTO "Código", F.DESCRICAO "Descrição"
  FROM QUELM_VEN.FORMA_PAGAMENTO_EXPORTACAO F
 WHERE NVL(F.TODAS_EMPRESAS,1) = 1
    OR EXISTS (SELECT 1 FROM QUELM_VEN.FORMA_PAGAMENTO_EXPORTACAO_EMP E
                WHERE E.ID_FORMA_PAGAMENTO_EXPORTACAO = F.ID_FORMA_PAGAMENTO_EXPORTACAO AND E.CODIGO_EMPRESA = 1)
-- @statement discount default rate
select /*PRG# 7313*/ nvl(quelm_fin.valor_indice(:codigo_indice, trunc(sysdate)),0) valor_taxa, trunc(sysdate) data_atual from dual
-- @statement export parameter masks
SELECT MASCARA_REFERENCIA_FRIGORIFICO, DECODE(mascara_contrato_cambio,null,'',mascara_contrato_cambio||';0') MASCARA_CONTRATO_CAMBIO
  FROM QUELM_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
-- @statement national currency symbol
SELECT I.CIFRA FROM QUELM_FIN.INDICE I, QUELM.CONFIG_QUELM C where I.codigo_indice = C.moeda_nacional 
-- @statement produced labels of an order
SELECT count(1) QTD_ETQ FROM QUELM_PCP.LOTE_ENTRADA L WHERE L.ID_ORDEM_VENDA = :ID_ORDEM_VENDA
-- @statement client blocking record
SELECT /*PRG# 0263*/ H.TIPO FROM QUELM_FIN.HISTORICO_BLOQUEIO_CLIENTE H
 WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC
-- @statement integration queue row
select id_integracao_zozu, chave, data_transacao, tabela, tipo_transacao tipo, status_integracao status,
       decode(tipo_transacao, 'I', 'INCLUSÃO', 'U', 'ATUALIZAÇÃO', 'D', 'REMOÇÃO') tipo_transacao,
       decode(status_integracao, 'P', 'PENDENTE', 'I', 'REALIZADA', 'E', 'ERRO') status_integracao,
       codigo_empresa, usuario
  from quelm_ven.integracao_zozu
 where chave = :chave
   and codigo_empresa = :codigo_empresa
   and tabela = 'ORDEM_VENDA'
   and rownum = 1
 order by data_transacao desc
-- @statement integration queue pending update
SELECT 1 FROM QUELM_VEN.INTEGRACAO_ZOZU
 WHERE TABELA = 'ORDEM_VENDA' AND TIPO_TRANSACAO = 'U' AND STATUS_INTEGRACAO = 'P' AND CHAVE = :CHAVE
-- @statement integration export types
SELECT COD_TP_EXPORTACAO, DESC_TP_EXPORTACAO FROM QUELM_VEN.V_TIPO_EXPORTACAO_ZOZU
-- @statement production planned for an order
SELECT 1 FROM QUELM_PCP.ITEM_TABELA_PCP itp WHERE itp.id_ordem_venda = :id_ordem_venda
-- @statement proforma production companies rebuilt
BEGIN
  DELETE QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA;
  FOR REG IN (SELECT CODIGO_EMPRESA FROM QUELM_VEN.PROFORMA_LINHA_PRODUCAO WHERE ID_PROFORMA = :ID_PROFORMA) LOOP
    INSERT INTO QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_LINHA_PRODUCAO, ID_ORDEM_VENDA, CODIGO_EMPRESA)
    VALUES (QUELM_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO.NEXTVAL, NULL, :ID_ORDEM_VENDA, REG.CODIGO_EMPRESA);
  END LOOP;
END;
-- @statement purchase order has items
SELECT 1 
  FROM QUELM_MAT.ITEM_COMPRA IC 
 WHERE IC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA 
   AND IC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA 
-- @statement purchase order exists
SELECT 1 FROM QUELM_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
-- @statement direct purchase order list
SELECT 0 SELECIONADO, V.*, V.CODIGO_EMPRESA || ' - ' || V.RAZAO_SOCIAL_EMPRESA DESCRICAO_EMPRESA,
       '(' || V.CIFRA || ') ' || V.DESCRICAO_MOEDA DESCRICAO_MOEDA_CIFRA
  FROM QUELM_MAT.V_ORDEM_COMPRA_DIRETA V
 WHERE ((V.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, V.CODIGO_EMPRESA, :CODIGO_EMPRESA)
         AND V.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL AND :ORIGEM = 'C')
     OR (V.ID_ORDEM_VENDA = DECODE(NVL(:ID_ORDEM_VENDA, 0), 0, V.ID_ORDEM_VENDA, :ID_ORDEM_VENDA) AND :ORIGEM = 'O'))
 ORDER BY V.ANO_ORDEM_COMPRA DESC, V.NUMERO_ORDEM_COMPRA DESC
-- @statement purchase companies
SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL, SMTP, PORTA,
       E_MAIL_COMPRADOR, CODIGO_INDICE, CODIGO_EMPRESA || ' - ' || RAZAO_SOCIAL DESCRICAO_EMPRESA
  FROM QUELM_FIS.EMPRESA
 WHERE CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM QUELM.EMPRESAS_PERMITIDAS)
 ORDER BY 2
-- @statement materials parameters
SELECT PM.PERMITE_VARIOS_VENCEDORES, PM.ID_PARAMETRO_MATERIAIS, PM.UTILIZA_PROCESSO_WEB, PM.URL_PROCESSO_WEB,
       PM.URL_CRIPTOGRAFIA_COTACAO, PM.UTILIZA_NORMATIVA_BRC,
       NVL(NEP.UTILIZA_CONSOLE_DIVERGENCIA, 0) UTILIZA_CONSOLE_DIVERGENCIA,
       NVL(NEP.ATIVA_VALIDACAO_PAGAMENTO_OC, 0) ATIVA_VALIDACAO_PAGAMENTO_OC
  FROM QUELM_MAT.PARAMETRO_MATERIAIS PM, QUELM_MAT.NOTA_ENTRADA_PARAMETROS NEP
 WHERE PM.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND PM.CODIGO_EMPRESA = NEP.CODIGO_EMPRESA (+)
-- @statement purchase order approval
BEGIN 
  UPDATE QUELM_MAT.ITEM_COMPRA I 
     SET APROVADO      = DECODE(QUANTIDADE, 0, 0, 1), 
         USUARIO       = :USUARIO, 
         DATA_APROVADO = SYSDATE 
   WHERE (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) = 
         (SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA 
            FROM QUELM_MAT.ORDEM_COMPRA 
           WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA); 
  UPDATE QUELM_MAT.ORDEM_COMPRA 
     SET APROVADO = 'S', 
         DATA_APROVADO = SYSDATE, 
         ENVIADA = 1, 
         DATA_ENVIO = SYSDATE 
   WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA; 
   COMMIT; 
END; 

-- @statement entry-batch update by selection
BEGIN
FOR REG IN (SELECT LE.ID_LOTE_ENTRADA
              FROM QUELM_FIS.EMPRESA E,
                   QUELM_VEN.PEDIDO P,
                   QUELM_VEN.ITEM_PEDIDO IP,
                   QUELM_VEN.ITEM_PEDIDO_LOTE IPL,
                   QUELM_PCP.LOTE_ENTRADA LE
             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE
               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF
               AND IP.SEQUENCIAL_PEDIDO IN (select numero from quelm.clausula_in where chave = 0))
 LOOP
   UPDATE QUELM_PCP.LOTE_ENTRADA
      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,
          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;
 END LOOP;
END;

-- @statement compact product check
SELECT /*PRG#8641*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL 
  FROM QUELM_MAT.NOTA_SAIDA         NOTA,
       QUELM_VEN.ITEM_SAIDA_PRODUTO ITEM,
       QUELM_VEN.PRODUTO            PROD
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO
   AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM QUELM.CLAUSULA_IN WHERE CHAVE=0)
 ORDER BY COMESTIVEL DESC

-- @statement certificate item query by invoice and composition
 SELECT TMP.*
      , DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO
      , DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO
      , DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO
 FROM (
       SELECT
              DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO
            , PROD.ESPECIE_VOLUME NATUREZA_VOLUME
            , EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE
            , EMPRESA.CIDADE
            , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM
            , EMPRESA.RAZAO_SOCIAL REMETENTE
            , MAX(NVL(NOTA.MARCA, ' ')) MARCA
            , MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI
            , MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM
            , EMPRESA.ESTABELECIMENTO_ORIGEM
            , EMPRESA.RAZAO_SOCIAL EMBARCADOR
            , SUBSTR(QUELM_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE
            , ROMANEIO.PLACA_VEICULO
            , MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI
            , MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM
            , MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI
            , MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM
            , TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE
            , ROMANEIO.NUMERO_LACRE
            , NOTA.NOTA_SAIDA NOTAS
            , DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * NVL(C.QUANTIDADE,0)) QUANTIDADE
            , DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) PESO
            , COUNT(*) OVER() QUANTIDADE_TOTAL
            , SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL
            , NOTA.DATA_EMISSAO
            , PROD.SIF
            , PROD.CODIGO_PRODUTO
            , PED.SEQUENCIAL_PEDIDO
         FROM QUELM_MAT.NOTA_SAIDA NOTA
            , QUELM_FIN.CLIENTE
            , QUELM_FIS.EMPRESA
            , QUELM_VEN.ROMANEIO
            , QUELM_VEN.ITEM_SAIDA_PRODUTO ITEM
            , QUELM_VEN.PRODUTO PROD
            , QUELM_VEN.PEDIDO PED
            , QUELM_VEN.COMPOSICAO_CERTIFICADO C
        WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
          AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA
          AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
          AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
          AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO
          AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO
          AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
          AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)
          AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM QUELM.CLAUSULA_IN WHERE CHAVE=0)
          AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')
        GROUP BY PROD.DESCRICAO_CERTIFICADO
               , PROD.DESCRICAO_FATURAMENTO
               , PROD.ESPECIE_VOLUME
               , PROD.CODIGO_PRODUTO
               , EMPRESA.CIDADE||' - '||EMPRESA.UF
               , EMPRESA.CIDADE
               , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO
               , EMPRESA.RAZAO_SOCIAL
               , EMPRESA.ESTABELECIMENTO_ORIGEM
               , EMPRESA.RAZAO_SOCIAL
               , ROMANEIO.NUMERO_LACRE
               , ROMANEIO.DATA_SAIDA
               , ROMANEIO.CODIGO_VEICULO
               , ROMANEIO.PLACA_VEICULO
               , NOTA.DATA_EMISSAO
               , NOTA.NOTA_SAIDA
               , PED.SEQUENCIAL_PEDIDO
               , PROD.SIF
               , C.QUANTIDADE
               , C.PERCENTUAL
               , C.DESCRICAO
       ) TMP
 ORDER BY NOTAS, CODIGO_PRODUTO

-- @statement full-page product check
SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL 
  FROM QUELM_MAT.NOTA_SAIDA NOTA 
     , QUELM_VEN.ITEM_SAIDA_PRODUTO ITEM 
     , QUELM_VEN.PRODUTO PROD
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO 
   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO
 ORDER BY COMESTIVEL DESC

-- @statement entry-batch update by order and product
BEGIN
FOR REG IN (SELECT /*PRG# 6111*/ LE.ID_LOTE_ENTRADA
              FROM QUELM_FIS.EMPRESA E,
                   QUELM_VEN.PEDIDO P,
                   QUELM_VEN.ITEM_PEDIDO IP,
                   QUELM_VEN.ITEM_PEDIDO_LOTE IPL,
                   QUELM_PCP.LOTE_ENTRADA LE
             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE
               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF
               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
 LOOP
   UPDATE QUELM_PCP.LOTE_ENTRADA
      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,
          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;
 END LOOP;
END;

-- @statement second company name
Select Razao_Social
  from quelm_fis.empresa
 where codigo_empresa = 3
-- @statement billing date
SELECT Quelm_ven.pkg_nota_saida.data_faturamento(1) Data_Faturamento   FROM dual 
-- @statement sales orders of a load list
SELECT SEQUENCIAL_PEDIDO, ORDEM_CARREGAMENTO, OBSERVACAO_CERTIFICADO,
       LPAD(CODIGO_CLIENTE, 6, '0') || ' - ' || RAZAO_SOCIAL_CLIENTE CLIENTE,
       LPAD(CODIGO_REPRESENTANTE, 6, '0') || ' - ' || RAZAO_SOCIAL_REPRESENTANTE REPRESENTANTE
  FROM QUELM_VEN.V_PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio
 ORDER BY ORDEM_CARREGAMENTO
