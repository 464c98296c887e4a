-- Additions read by the purchase order document sent to suppliers: the
-- purchase requisitions behind the order's items, the company's conditions
-- of supply and the approval levels that print them, the workflow answers
-- (the electronic approval), the cities of the delivery places and the
-- ledger accounts of the materials' groups.

-- Purchase requisitions; TIPO 1 is a stock requisition.
CREATE TABLE QUELM_MAT.SOLICITACAO_COMPRA (
  ID_SOLICITACAO_COMPRA      NUMBER(10) NOT NULL,
  ANO_SOLICITACAO            NUMBER(4) NOT NULL,
  NUMERO_SOLICITACAO         NUMBER(10) NOT NULL,
  CODIGO_EMPRESA             NUMBER(3) NOT NULL,
  CODIGO_MATERIAL            NUMBER(10) NOT NULL,
  QUANTIDADE                 NUMBER(15,3),
  TIPO                       NUMBER(1),
  CODIGO_OBJETO_CUSTO        NUMBER(10),
  CODIGO_EMPENHO             NUMBER(10),
  CODIGO_FUNCIONARIO         NUMBER(8),          -- the requesting employee
  OBSERVACAO                 VARCHAR2(500),
  USUARIO                    VARCHAR2(30),
  CONSTRAINT PK_SOLICITACAO_COMPRA PRIMARY KEY (ID_SOLICITACAO_COMPRA)
);

-- The requisitions an order's item buys.
CREATE TABLE QUELM_MAT.ITEM_COMPRA_SOLICITACAO (
  ID_ITEM_COMPRA        NUMBER(10) NOT NULL,
  ID_SOLICITACAO_COMPRA NUMBER(10) NOT NULL,
  CONSTRAINT PK_ITEM_COMPRA_SOLICITACAO PRIMARY KEY (ID_ITEM_COMPRA, ID_SOLICITACAO_COMPRA)
);

-- A company's conditions of supply, printed on its purchase orders.
CREATE TABLE QUELM_MAT.CONDICOES_COMPRA (
  CODIGO_EMPRESA  NUMBER(3) NOT NULL,
  CODIGO_CONDICAO NUMBER(5) NOT NULL,
  DESCRICAO       VARCHAR2(500) NOT NULL,
  CONSTRAINT PK_CONDICOES_COMPRA PRIMARY KEY (CODIGO_EMPRESA, CODIGO_CONDICAO)
);

-- Whether a company level (IMPRIME) or a special level (IMPRIME_CONDICOES)
-- puts the conditions of supply on the orders.
ALTER TABLE QUELM_MAT.ALCADA ADD (
  IMPRIME NUMBER(1) DEFAULT 0
);
ALTER TABLE QUELM_MAT.ALCADA_ESPECIAL ADD (
  IMPRIME_CONDICOES NUMBER(1) DEFAULT 0
);

-- Answers given in workflows: RESPOSTA 'A' approved, 'R' rejected; CHAVE is
-- the key of the row of the workflow's base table (2: purchase orders, by
-- SEQUENCIAL_ORDEM_COMPRA).
CREATE TABLE QUELM_GER.HISTORICO_WORKFLOW (
  ID_HISTORICO_WORKFLOW NUMBER(10) NOT NULL,
  ID_TABELA_BASE        NUMBER(5) NOT NULL,
  CHAVE                 NUMBER(15) NOT NULL,
  USUARIO               VARCHAR2(30) NOT NULL,
  RESPOSTA              VARCHAR2(1) NOT NULL,
  DATA                  DATE,
  CONSTRAINT PK_HISTORICO_WORKFLOW PRIMARY KEY (ID_HISTORICO_WORKFLOW)
);

-- Cities; a delivery place may name one (its own CIDADE and UF are then
-- only the typed texts).
CREATE TABLE QUELM_FIN.CIDADE (
  CODIGO_CIDADE NUMBER(7) NOT NULL,
  NOME          VARCHAR2(60) NOT NULL,
  UF            VARCHAR2(2),
  CONSTRAINT PK_CIDADE PRIMARY KEY (CODIGO_CIDADE)
);
ALTER TABLE QUELM_MAT.LOCAL_ENTREGA ADD (
  CODIGO_CIDADE NUMBER(7)
);

-- Ledger accounts of the materials' groups (QUELM_FIS.CONTA_CONTABIL codes):
-- the group's own account, and the stock account by company (a row without
-- company serves every company).
ALTER TABLE QUELM_MAT.GRUPO ADD (
  CONTA_CONTABIL NUMBER(10)
);
CREATE TABLE QUELM_MAT.GRUPO_CONTA_CONTABIL (
  ID_GRUPO_CONTA_CONTABIL NUMBER(10) NOT NULL,
  CODIGO_FAMILIA          NUMBER(5) NOT NULL,
  CODIGO_GRUPO            NUMBER(5) NOT NULL,
  CODIGO_EMPRESA          NUMBER(3),
  CONTA_ESTOQUE           NUMBER(10),
  CONSTRAINT PK_GRUPO_CONTA_CONTABIL PRIMARY KEY (ID_GRUPO_CONTA_CONTABIL)
);
