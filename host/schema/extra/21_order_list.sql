-- The export order list reads the orders of one company and category newest
-- first: with this index the database walks them in that order instead of
-- sorting every listed order with all its columns.
CREATE INDEX QUELM_VEN.IX_ORDEM_VENDA_LISTA ON QUELM_VEN.ORDEM_VENDA (CODIGO_EMPRESA, CATEGORIA, ID_ORDEM_VENDA);

-- The list shows each order's products in the order of its items
-- (QUELM_VEN.PRODUTOS_ORDEM_VENDA): read in that order, with each item's
-- product, from this index alone.
CREATE INDEX QUELM_VEN.IX_ORDEM_VENDA_ITEM_PRODUTOS ON QUELM_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA, ID_ORDEM_VENDA_ITEM, SEQUENCIAL_PRODUTO);
