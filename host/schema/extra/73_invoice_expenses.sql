-- Additions for the expense forecasts of an export invoice.

-- What the forecasts' account search shows and accepts: the account's place
-- in the chart (its classification, by which the search is ordered) and
-- whether it may still be used (1 active, 0 inactive).
ALTER TABLE QUELM_FIS.CONTA_CONTABIL ADD (
  CLASSIFICACAO VARCHAR2(30),
  ATIVA         NUMBER(1) DEFAULT 1
);
