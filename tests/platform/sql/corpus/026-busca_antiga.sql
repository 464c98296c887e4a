select d.id_destino_abate "Col", d.sigla from quelm_pec.destino_abate d where d.tipo_destino = 'D' order by "Col" DESC /* ORDER DESC */
