select fu.nome from quelm_rh.funcionario fu where FU.USERNAME = USER
