-- Additions for reading box and pallet labels with a serial barcode reader
-- at a workstation and moving them between export orders.

-- The barcode reader's line settings of one workstation (ESTACAO, the
-- workstation's name in upper case) of a company. PORTA_LEITOR is the port's
-- name as the users know it ("COM1"); the device opened is the workstation's
-- own configuration.
CREATE TABLE QUELM_PCP.PARAMETRO_BALANCA (
  ESTACAO               VARCHAR2(30) NOT NULL,
  CODIGO_EMPRESA        NUMBER(3) NOT NULL,
  PORTA_LEITOR          VARCHAR2(20),
  BITS_SEGUNDOS_LEITOR  NUMBER(6),
  BITS_DADOS_LEITOR     NUMBER(1),
  BITS_PARADA_LEITOR    NUMBER(3,1),       -- 1, 1.5 or 2
  PARIDADE_LEITOR       VARCHAR2(20),      -- Nenhum, Par, Ímpar, Marca, Espaço
  CONTROLE_FLUXO_LEITOR VARCHAR2(20),      -- Nenhum, Hardware, Software
  CONSTRAINT PK_PARAMETRO_BALANCA PRIMARY KEY (ESTACAO, CODIGO_EMPRESA)
);

-- Production parameters of a company.
CREATE TABLE QUELM_PCP.PARAMETROS (
  CODIGO_EMPRESA               NUMBER(3) NOT NULL,
  MENSAGEM_AUTOMATICA          NUMBER(1),  -- 1: label messages close by themselves
  IMP_ETIQUETA_MONTAGEM_PALLET NUMBER(1),
  CONSTRAINT PK_PARAMETROS PRIMARY KEY (CODIGO_EMPRESA)
);

-- Barcode layouts: CAMPO_CHAVE is the length of the codes of the layout; each
-- item cuts one field (COLUNA_RELACIONADA) of QTD_DIGITOS characters from
-- POSICAO (1-based).
CREATE TABLE QUELM_PCP.PARAMETRO_CODIGO_BARRAS (
  ID_PARAMETRO_CODIGO_BARRAS NUMBER(10) NOT NULL,
  DESCRICAO                  VARCHAR2(60),
  CAMPO_CHAVE                NUMBER(5) NOT NULL,
  CONSTRAINT PK_PARAMETRO_CODIGO_BARRAS PRIMARY KEY (ID_PARAMETRO_CODIGO_BARRAS)
);

CREATE TABLE QUELM_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (
  ID_ITEM_PARAMETRO_CODIGO_BARRAS NUMBER(10) NOT NULL,
  ID_PARAMETRO_CODIGO_BARRAS      NUMBER(10) NOT NULL,
  COLUNA_RELACIONADA              VARCHAR2(30) NOT NULL,  -- NUMERO_CAIXA, CODIGO_FABRICA, ...
  POSICAO                         NUMBER(5) NOT NULL,
  QTD_DIGITOS                     NUMBER(5) NOT NULL,
  CONSTRAINT PK_ITEM_PARAMETRO_CODIGO_BARRAS PRIMARY KEY (ID_ITEM_PARAMETRO_CODIGO_BARRAS)
);
CREATE INDEX QUELM_PCP.IX_ITEM_PARAM_COD_BARRAS ON QUELM_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS);

-- 1: the box number on the labels carries the plant code after it.
ALTER TABLE QUELM_PCP.PARAMETRO_NUMERO_ETIQUETA ADD (
  IMPRIME_EMPRESA NUMBER(1)
);

-- Pallets of boxes. TIPO 'N' is a normal pallet of one product; SITUACAO 'E'
-- is closed; a pallet with a storage address is in the warehouse.
CREATE TABLE QUELM_PCP.PALLET (
  ID_PALLET                 NUMBER(14) NOT NULL,
  CODIGO_EMPRESA            NUMBER(3),
  ID_ORDEM_VENDA            NUMBER(10),
  TIPO                      VARCHAR2(1),
  SEQUENCIAL_PRODUTO        NUMBER(10),
  CODIGO_CLIENTE            NUMBER(8),
  SITUACAO                  VARCHAR2(1),
  ID_CAMARA                 NUMBER(10),
  ID_ENDERECO_ALMOXARIFADO  NUMBER(10),
  CONSTRAINT PK_PALLET PRIMARY KEY (ID_PALLET)
);

-- The label's pallet and its release.
ALTER TABLE QUELM_PCP.LOTE_ENTRADA ADD (
  ID_PALLET NUMBER(14),
  LIBERADO  NUMBER(1)
);
CREATE INDEX QUELM_PCP.IX_LOTE_ENTRADA_PALLET ON QUELM_PCP.LOTE_ENTRADA (ID_PALLET);
CREATE INDEX QUELM_PCP.IX_LOTE_ENTRADA_CAIXA ON QUELM_PCP.LOTE_ENTRADA (NUMERO_CAIXA);

-- Boxes a full pallet of the product holds.
ALTER TABLE QUELM_VEN.PRODUTO ADD (
  QUANTIDADE_CAIXA_PALLET NUMBER(5)
);
