select i.numero_invoice from quelm_ven.invoice i where i.id_invoice = NVL(:id_invoice, i.id_invoice)
