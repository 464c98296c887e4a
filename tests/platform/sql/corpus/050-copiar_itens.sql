begin
quelm_ven.pkg_ordem_venda.copiar_itens_ordem_venda(:p_id_ordem_venda_destino);
end;
