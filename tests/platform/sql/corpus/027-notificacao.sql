BEGIN
insert into QUELM.notificacao (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo, remetente, destinatario, assunto, mensagem, tabela, chave, enviado, codigo_empresa)
values (QUELM.SQ_NOTIFICACAO.NEXTVAL, :id_processo, trunc(sysdate), trim(user), 'E', :remetente, :destinatario, :assunto, :mensagem, :tabela, :chave, 0, :codigo_empresa);
COMMIT;
END;
