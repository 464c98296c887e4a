-- Movements of exchange contracts: part of a foreign-exchange contract bound
-- to an export invoice (as an advance or an application) and later
-- liquidated against an output invoice at a conversion rate. The balances
-- that limit them are the programs of QUELM_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO
-- (host/exchange_contract_programs.cpp).
CREATE TABLE QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO (
  ID_MOVIMENTO_CONTRATO_CAMBIO NUMBER(10) NOT NULL,
  ID_CONTRATO_CAMBIO           NUMBER(10) NOT NULL,  -- QUELM_FIN.CONTRATO_CAMBIO
  ID_INVOICE                   NUMBER(10) NOT NULL,  -- QUELM_VEN.INVOICE
  CODIGO_EMPRESA               NUMBER(3) NOT NULL,
  DATA_CRIACAO                 DATE DEFAULT SYSDATE,
  USUARIO_CRIACAO              VARCHAR2(30) DEFAULT USER,
  DATA_MOVIMENTO               DATE,                 -- binding date (null reads as the creation day)
  VALOR                        NUMBER(15,2),         -- in the contract's currency
  ADIANTAMENTO                 NUMBER(1) DEFAULT 0,  -- 1 advance, 0 application
  OBSERVACAO                   VARCHAR2(1000),       -- the grids' pop-up memo takes 1000 characters
  DATA_LIQUIDACAO              DATE,
  TAXA_CONVERSAO               NUMBER(18,8),         -- conversion rate at liquidation
  SEQUENCIAL_NOTA_SAIDA        NUMBER(10),           -- QUELM_MAT.NOTA_SAIDA settled
  CONSTRAINT PK_MOVIMENTO_CONTRATO_CAMBIO PRIMARY KEY (ID_MOVIMENTO_CONTRATO_CAMBIO)
);
CREATE INDEX QUELM_FIN.IX_MOV_CONTRATO_CAMBIO_CONTR ON QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO);
CREATE INDEX QUELM_FIN.IX_MOV_CONTRATO_CAMBIO_INV ON QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_INVOICE);
CREATE SEQUENCE QUELM_FIN.SQ_MOVIMENTO_CONTRATO_CAMBIO START WITH 1 INCREMENT BY 1;

-- The return bulletins (QUELM_VEN.BOLETIM_OCORRENCIA_DEV, BOLETIM_PEDIDO_REFATURADO)
-- come with the container rows.

ALTER TABLE QUELM_VEN.PARAMETRO_EXPORTACAO ADD (
  UTILIZA_LIQ_INVOICE_CONTRATO  NUMBER(1),  -- 1: a liquidation takes the contract's own rate, else the day's quotation
  PERMITE_INVOICE_OUTRA_EMPRESA NUMBER(1)   -- 1: movements may bind invoices of any company
);

ALTER TABLE QUELM_MAT.NOTA_SAIDA ADD (
  CODIGO_INDICE NUMBER(5)  -- currency of the invoice's values (QUELM_FIN.INDICE)
);
