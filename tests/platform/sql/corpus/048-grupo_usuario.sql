select u.id_grupo_documento from quelm.grupo_documento_usuario u where U.USUARIO = TRIM(USER)
