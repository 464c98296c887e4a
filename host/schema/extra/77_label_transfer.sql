-- Additions for moving production labels between export orders: what a
-- production-plan item has produced once it is finished, against which an
-- order that pays in advance of production must have paid its share.

-- SITUACAO 'f' finished (QUANTIDADE_PRODUZIDA is then what was produced),
-- anything else still producing QUANTIDADE_PRODUZIR.
ALTER TABLE QUELM_PCP.ITEM_TABELA_PCP ADD (
  QUANTIDADE_PRODUZIDA NUMBER(15,3),
  SITUACAO             VARCHAR2(1)
);
