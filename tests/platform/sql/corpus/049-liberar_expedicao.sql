begin
  quelm_ven.pkg_container.liberar_expedicao_faturamento(:id_invoice,:id_container,1);
end;
