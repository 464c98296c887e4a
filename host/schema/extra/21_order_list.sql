-- The export order list reads one company's orders newest first: with this
-- index the database walks them in that order instead of sorting every
-- listed order with all its columns.
CREATE INDEX QUELM_VEN.IX_ORDEM_VENDA_EMPRESA_ID ON QUELM_VEN.ORDEM_VENDA (CODIGO_EMPRESA, ID_ORDEM_VENDA);

-- The list shows each order's products in the order of its items
-- (QUELM_VEN.PRODUTOS_ORDEM_VENDA): read in that order from this index.
CREATE INDEX QUELM_VEN.IX_ORDEM_VENDA_ITEM_OV_ID ON QUELM_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA, ID_ORDEM_VENDA_ITEM);
