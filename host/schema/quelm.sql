-- Schema QUELM: session rows, selection table, configuration, notifications,
-- user rights and company permissions of the host.
--
-- Conventions of these files: Oracle DDL; one statement per ";" (views last,
-- they are created after every table of every schema). Where a type is not
-- fixed by the statements that use a column, the comment says what was chosen.

-- One-row table, also reached as QUELM.DUAL.
CREATE TABLE QUELM.DUAL (
  DUMMY VARCHAR2(1)
);
INSERT INTO QUELM.DUAL (DUMMY) VALUES ('X');

-- Session parameters the host leaves for the module ("*BDE*..." rows are
-- consumed by the module; other rows belong to the host). Each session sees
-- only the rows it wrote.
CREATE GLOBAL TEMPORARY TABLE QUELM.QUELM_SESSION (
  NAME    VARCHAR2(100) NOT NULL,
  C_VALUE VARCHAR2(4000),
  N_VALUE NUMBER
) ON COMMIT PRESERVE ROWS;

-- Selection table: values travel under a numeric key (0 = print selection).
-- Exactly one of NUMERO, CARACTER, DATA is filled per row. Each session sees
-- only the rows it wrote.
CREATE GLOBAL TEMPORARY TABLE QUELM.CLAUSULA_IN (
  CHAVE    NUMBER(10) NOT NULL,
  NUMERO   NUMBER,
  CARACTER VARCHAR2(4000),
  DATA     DATE
) ON COMMIT PRESERVE ROWS;
CREATE INDEX QUELM.IX_CLAUSULA_IN_CHAVE ON QUELM.CLAUSULA_IN (CHAVE);

-- Installation configuration: one row, one column per setting.
CREATE TABLE QUELM.CONFIG_QUELM (
  CALCULO_FATURAMENTO          VARCHAR2(10),  -- billing method: METODO_C, METODO_J, ...
  MOEDA_NACIONAL               NUMBER(5),     -- QUELM_FIN.INDICE.CODIGO_INDICE of the national currency
  PLANO_CONTAS_UNIFICADO       NUMBER(1),
  MASCARA_CNPJ                 VARCHAR2(30),
  CODIGO_PAIS_EMPRESA          NUMBER(5),     -- QUELM_FIS.PAIS.CODIGO_PAIS of the installation
  UTILIZA_GRUPO_CONTAS         NUMBER(1),
  ATIVA_CAD_PRODUTO_SUPRIMENTO NUMBER(1),
  LAYOUT_ORDEM_VENDA           VARCHAR2(1)    -- order report layout: A or B
);

-- Mail notifications, sent by an outside process (ENVIADO 0 = pending).
CREATE TABLE QUELM.PROCESSO_NOTIFICACAO (
  ID_PROCESSO_NOTIFICACAO NUMBER(10) NOT NULL,
  DESCRICAO               VARCHAR2(100),
  REMETENTE_DEFAULT       VARCHAR2(200),
  CONSTRAINT PK_PROCESSO_NOTIFICACAO PRIMARY KEY (ID_PROCESSO_NOTIFICACAO)
);

CREATE TABLE QUELM.NOTIFICACAO (
  ID_NOTIFICACAO          NUMBER(10) NOT NULL,
  ID_PROCESSO_NOTIFICACAO NUMBER(10),
  DATA_CRIACAO            DATE,
  USUARIO_CRIACAO         VARCHAR2(30),
  TIPO                    VARCHAR2(1),       -- E = e-mail
  REMETENTE               VARCHAR2(200),
  DESTINATARIO            VARCHAR2(2000),
  ASSUNTO                 VARCHAR2(500),
  MENSAGEM                CLOB,              -- message body; may exceed 4000 characters
  TABELA                  VARCHAR2(100),
  CHAVE                   VARCHAR2(100),
  ENVIADO                 NUMBER(1) DEFAULT 0,
  CODIGO_EMPRESA          NUMBER(3),
  CONSTRAINT PK_NOTIFICACAO PRIMARY KEY (ID_NOTIFICACAO)
);
CREATE SEQUENCE QUELM.SQ_NOTIFICACAO START WITH 1 INCREMENT BY 1;

CREATE TABLE QUELM.NOTIFICACAO_ANEXO (
  ID_NOTIFICACAO_ANEXO NUMBER(10) NOT NULL,
  ID_NOTIFICACAO       NUMBER(10) NOT NULL,
  ANEXO                BLOB,
  NOME_ARQUIVO         VARCHAR2(255),
  CONSTRAINT PK_NOTIFICACAO_ANEXO PRIMARY KEY (ID_NOTIFICACAO_ANEXO)
);
CREATE SEQUENCE QUELM.SQ_NOTIFICACAO_ANEXO START WITH 1 INCREMENT BY 1;

-- Mail templates of the notification processes.
CREATE TABLE QUELM.AUTO_TEXTO (
  ID_AUTO_TEXTO           NUMBER(10) NOT NULL,
  DESCRICAO               VARCHAR2(100),
  ASSUNTO                 VARCHAR2(500),
  MENSAGEM                CLOB,
  ID_PROCESSO_NOTIFICACAO NUMBER(10),
  CONSTRAINT PK_AUTO_TEXTO PRIMARY KEY (ID_AUTO_TEXTO)
);

-- Document models (R = report template, D = word-processor document) and
-- the folders and user groups that see them.
CREATE TABLE QUELM.MODELO_DOCUMENTO (
  ID_MODELO_DOCUMENTO      NUMBER(10) NOT NULL,
  DESCRICAO                VARCHAR2(100),
  TIPO                     VARCHAR2(1),
  ID_GRUPO_DOCUMENTO_PASTA NUMBER(10),
  CONSTRAINT PK_MODELO_DOCUMENTO PRIMARY KEY (ID_MODELO_DOCUMENTO)
);

CREATE TABLE QUELM.GRUPO_DOCUMENTO_PASTA (
  ID_GRUPO_DOCUMENTO_PASTA NUMBER(10) NOT NULL,
  ID_GRUPO_DOCUMENTO       NUMBER(10),
  DESCRICAO                VARCHAR2(100),
  CONSTRAINT PK_GRUPO_DOCUMENTO_PASTA PRIMARY KEY (ID_GRUPO_DOCUMENTO_PASTA)
);

CREATE TABLE QUELM.GRUPO_DOCUMENTO_USUARIO (
  ID_GRUPO_DOCUMENTO NUMBER(10) NOT NULL,
  USUARIO            VARCHAR2(30) NOT NULL,
  CONSTRAINT PK_GRUPO_DOCUMENTO_USUARIO PRIMARY KEY (ID_GRUPO_DOCUMENTO, USUARIO)
);

-- Rights of a database user: 1 forbids inserting, updating or deleting rows
-- in the module's screens (read by QUELM.PKG_QUELM.GET_NO_INSERT/UPDATE/DELETE).
-- A user without a row has no restriction.
CREATE TABLE QUELM.USUARIO_RESTRICAO (
  USUARIO   VARCHAR2(30) NOT NULL,
  NO_INSERT NUMBER(1) DEFAULT 0,
  NO_UPDATE NUMBER(1) DEFAULT 0,
  NO_DELETE NUMBER(1) DEFAULT 0,
  CONSTRAINT PK_USUARIO_RESTRICAO PRIMARY KEY (USUARIO)
);

-- Companies a database user may work for (QUELM.PERMISSAO_EMPRESA and the
-- view QUELM.EMPRESAS_PERMITIDAS).
CREATE TABLE QUELM.USUARIO_EMPRESA (
  USUARIO        VARCHAR2(30) NOT NULL,
  CODIGO_EMPRESA NUMBER(3) NOT NULL,
  CONSTRAINT PK_USUARIO_EMPRESA PRIMARY KEY (USUARIO, CODIGO_EMPRESA)
);

-- User-facing wording of database errors, by error code ("ORA-00001"),
-- read by QUELM.PKG_ERRO.MENSAGEM_ERRO.
CREATE TABLE QUELM.MENSAGEM_ERRO (
  CODIGO_ERRO VARCHAR2(9) NOT NULL,
  MENSAGEM    VARCHAR2(2000) NOT NULL,
  CONSTRAINT PK_MENSAGEM_ERRO PRIMARY KEY (CODIGO_ERRO)
);

-- The companies the current database user may work for.
CREATE VIEW QUELM.EMPRESAS_PERMITIDAS AS
SELECT UE.CODIGO_EMPRESA
  FROM QUELM.USUARIO_EMPRESA UE
 WHERE UE.USUARIO = USER;
