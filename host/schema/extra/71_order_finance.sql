-- Additions for the money side of an export order: receivable titles and
-- the sales orders they were issued for (the order's discounts are granted
-- against them), receipts that settled movements of exchange contracts,
-- title kinds, and the payment transactions of payable titles (the
-- contract-interest payables of an order). The order detail reads them on
-- its "Financeiro" page; nothing of the module writes them.

-- Receivable titles.
CREATE TABLE QUELM_FIN.TITULO_RECEBER (
  SEQUENCIAL_TITULO_RECEBER NUMBER(10) NOT NULL,
  CODIGO_EMPRESA            NUMBER(3),
  NUMERO_TITULO             VARCHAR2(20) NOT NULL,
  CODIGO_CLIENTE            NUMBER(8),            -- QUELM_FIN.CLIENTE
  DATA_EMISSAO              DATE,
  DATA_VENCIMENTO           DATE,
  VALOR                     NUMBER(15,2),
  CONSTRAINT PK_TITULO_RECEBER PRIMARY KEY (SEQUENCIAL_TITULO_RECEBER)
);
CREATE INDEX QUELM_FIN.IX_TITULO_RECEBER_NUMERO ON QUELM_FIN.TITULO_RECEBER (NUMERO_TITULO);

-- The sales orders (QUELM_VEN.PEDIDO) a receivable title was issued for.
CREATE TABLE QUELM_FIN.RELACIONAMENTO_TITULO_RECEBER (
  SEQUENCIAL_TITULO_RECEBER NUMBER(10) NOT NULL,  -- QUELM_FIN.TITULO_RECEBER
  SEQUENCIAL_PEDIDO         NUMBER(10) NOT NULL,  -- QUELM_VEN.PEDIDO
  CONSTRAINT PK_RELACIONAMENTO_TITULO_RECEBER PRIMARY KEY (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO)
);
CREATE INDEX QUELM_FIN.IX_RELACIONAMENTO_TIT_REC_PED ON QUELM_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_PEDIDO);

-- Receipts of invoiced amounts from abroad: the amount received in the
-- currency of the exchange-contract movement it settles, and the rate of the
-- day it was received (read by QUELM_FIN.PKG_RECEBIMENTO_FATURA).
CREATE TABLE QUELM_FIN.RECEBIMENTO_FATURA (
  SEQUENCIAL_RECEBIMENTO_FATURA NUMBER(10) NOT NULL,
  CODIGO_EMPRESA                NUMBER(3),
  DATA_RECEBIMENTO              DATE,
  VALOR                         NUMBER(15,2),   -- in the movement's currency
  TAXA_CAMBIO                   NUMBER(18,8),   -- national currency per unit on the day received
  CONSTRAINT PK_RECEBIMENTO_FATURA PRIMARY KEY (SEQUENCIAL_RECEBIMENTO_FATURA)
);

-- The receipt that settled a movement (empty while none did).
ALTER TABLE QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO ADD (
  SEQUENCIAL_RECEBIMENTO_FATURA NUMBER(10)  -- QUELM_FIN.RECEBIMENTO_FATURA
);

-- Kinds of financial title (duplicate, interest, fee, ...).
CREATE TABLE QUELM_FIN.ESPECIE_TITULO (
  CODIGO_ESPECIE_TITULO NUMBER(5) NOT NULL,
  DESCRICAO             VARCHAR2(60) NOT NULL,
  CONSTRAINT PK_ESPECIE_TITULO PRIMARY KEY (CODIGO_ESPECIE_TITULO)
);

-- What a payable title is, whom it pays when that is a customer, and the
-- currency of its amounts (empty: the national currency).
ALTER TABLE QUELM_FIN.TITULO_PAGAR ADD (
  CODIGO_ESPECIE_TITULO NUMBER(5),  -- QUELM_FIN.ESPECIE_TITULO
  CODIGO_CLIENTE        NUMBER(8),  -- QUELM_FIN.CLIENTE
  CODIGO_INDICE         NUMBER(5)   -- QUELM_FIN.INDICE
);

-- Transactions of receivables and payables: what was paid or received at
-- once, gross and net of charges.
CREATE TABLE QUELM_FIN.TRANSACAO_RECEBER_PAGAR (
  SEQUENCIAL_TRANSACAO NUMBER(10) NOT NULL,
  CODIGO_EMPRESA       NUMBER(3),
  DATA                 DATE,
  VALOR                NUMBER(15,2),
  VALOR_LIQUIDO        NUMBER(15,2),
  CONSTRAINT PK_TRANSACAO_RECEBER_PAGAR PRIMARY KEY (SEQUENCIAL_TRANSACAO)
);

-- The payable titles a transaction paid.
CREATE TABLE QUELM_FIN.TRANSACAO_TITULO_PAGAR (
  SEQUENCIAL_TRANSACAO    NUMBER(10) NOT NULL,  -- QUELM_FIN.TRANSACAO_RECEBER_PAGAR
  SEQUENCIAL_TITULO_PAGAR NUMBER(10) NOT NULL,  -- QUELM_FIN.TITULO_PAGAR
  CONSTRAINT PK_TRANSACAO_TITULO_PAGAR PRIMARY KEY (SEQUENCIAL_TRANSACAO, SEQUENCIAL_TITULO_PAGAR)
);
CREATE INDEX QUELM_FIN.IX_TRANSACAO_TITULO_PAGAR_TIT ON QUELM_FIN.TRANSACAO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR);
