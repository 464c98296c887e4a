-- Additions for the invoice rows of an export order: the history of the
-- agents' commission calculations. A row says that the commission of an
-- agent's sales order was calculated (and, with DATA_FECHAMENTO, closed);
-- an invoice whose containers were invoiced asks before its commission data
-- change.
CREATE TABLE QUELM_FIN.HISTORICO_CALCULO_COMISSAO (
  ID_HISTORICO_CALCULO_COMISSAO NUMBER(10) NOT NULL,
  CODIGO_REPRESENTANTE          NUMBER(8) NOT NULL,   -- QUELM_FIN.REPRESENTANTE
  CODIGO_EMPRESA                NUMBER(3),
  SEQUENCIAL_PEDIDO             NUMBER(10),           -- QUELM_VEN.PEDIDO
  ID_ORDEM_VENDA                NUMBER(10),           -- QUELM_VEN.ORDEM_VENDA
  DATA                          DATE,                 -- when it was calculated
  DATA_FECHAMENTO               DATE,                 -- when the period was closed
  LIBEROU_COMISSAO_BLOQUEADA    NUMBER(1),            -- 1: a blocked commission was released
  CONSTRAINT PK_HISTORICO_CALCULO_COMISSAO PRIMARY KEY (ID_HISTORICO_CALCULO_COMISSAO)
);
CREATE INDEX QUELM_FIN.IX_HIST_CALC_COMISSAO_REPR ON QUELM_FIN.HISTORICO_CALCULO_COMISSAO (CODIGO_REPRESENTANTE);
