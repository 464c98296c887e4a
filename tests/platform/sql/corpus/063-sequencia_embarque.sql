Select /*PRG #7312*/ DISTINCT cp.sequencia_embarque from quelm_ven.container_produto cp where cp.id_container = :id_container
