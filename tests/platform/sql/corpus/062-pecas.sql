select QUANTIDADE_MINIMA_PECAS || ' à ' || QUANTIDADE_MAXIMA_PECAS || ' pças' pecas from quelm_pcp.ficha_tecnica where id_ficha_tecnica = :id
