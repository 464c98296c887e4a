SELECT Quelm_ven.pkg_nota_saida.data_faturamento(1) Data_Faturamento   FROM dual 
