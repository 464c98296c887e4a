-- The export order list reads one company's orders newest first: with this
-- index the database walks them in that order instead of sorting every
-- listed order with all its columns.
CREATE INDEX QUELM_VEN.IX_ORDEM_VENDA_EMPRESA_ID ON QUELM_VEN.ORDEM_VENDA (CODIGO_EMPRESA, ID_ORDEM_VENDA);
