-- Additions for the product rows of a container: what a new row takes from
-- its product and from its company's export parameters.

-- The product may be loaded from the same day's production (1 yes); a new
-- container row of the product takes it.
ALTER TABLE QUELM_VEN.PRODUTO ADD (
  PERMITE_CARREGAR_PRODUCAO_DIA NUMBER(1)
);

-- The company's container rows start with the production-contract check
-- of the expedition switched off (1) or on (0).
ALTER TABLE QUELM_VEN.PARAMETRO_EXPORTACAO ADD (
  DESATIVAR_CONTRATO NUMBER(1)
);
