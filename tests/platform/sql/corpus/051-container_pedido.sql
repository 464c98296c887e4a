select c.id_container, n.nota_saida from quelm_ven.container c, quelm_mat.nota_saida n where n.sequencial_pedido (+) = c.sequencial_pedido and c.id_invoice = :id_invoice
