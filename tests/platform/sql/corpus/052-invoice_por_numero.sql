select id_invoice from quelm_ven.invoice 
 where numero_invoice = :numero_invoice 
