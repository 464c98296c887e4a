BEGIN
  quelm_ven.pkg_container.copiar(:id_container, :id_invoice_destino, :quantidade); 
END;
