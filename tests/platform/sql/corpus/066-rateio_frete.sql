BEGIN
  quelm_ven.pkg_container.rateio_valor_frete_maritimo(:codigo_empresa,:id_container,:id_container_produto); 
END;
