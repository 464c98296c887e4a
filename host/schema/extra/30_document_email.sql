-- Additions for sending documents by e-mail: the company's mail server
-- settings beside its SMTP host and port, and the employee's mail account on
-- the entity row (address and the stored mail password, kept encrypted by
-- the module under the configured mail key, with its flag).
ALTER TABLE QUELM_FIS.EMPRESA ADD (
  E_MAIL                        VARCHAR2(100),   -- the company's own address
  FONE                          VARCHAR2(20),
  POP3                          NUMBER(5),       -- POP3 port (the host is SMTP's)
  POSSUI_CONEXAO_SEGURA_SSL     NUMBER(1) DEFAULT 0,  -- 1: TLS to the mail server
  UTILIZA_AUTENTICACAO_SERVIDOR NUMBER(1) DEFAULT 0   -- 1: the mail server wants a login
);

ALTER TABLE QUELM_VEN.ENTIDADE ADD (
  E_MAIL                         VARCHAR2(100),  -- the employee's mail account
  SENHA_AUTENTICACAO_MAIL        VARCHAR2(255),  -- stored mail password (encrypted text)
  GRAVAR_SENHA_AUTENTICACAO_MAIL NUMBER(1) DEFAULT 0  -- 1: keep the password
);
