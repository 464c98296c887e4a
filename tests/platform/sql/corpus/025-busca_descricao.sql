SELECT * FROM (
select d.id_destino_abate "Código", d.descricao "Descrição" from quelm_pec.destino_abate d
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE :p
/* Clausula ORDER BY */
ORDER BY "Código"
