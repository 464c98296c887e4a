-- The documents of an export order's invoices: the stored word-processor
-- file or report template of a document model, the queries that feed a model
-- and their parameters, and the log of the documents produced per invoice.

-- A model's file name (word-processor models) and its stored file or
-- report template text.
ALTER TABLE QUELM.MODELO_DOCUMENTO ADD (
  NOME_ARQUIVO VARCHAR2(255),
  MODELO       BLOB
);

-- The queries of a model. NOME names the data of a report template;
-- ID_QUERY_MASTER is the master query of a detail query; PESQUISA 1 marks a
-- query that does not feed the template.
CREATE TABLE QUELM.MODELO_DOCUMENTO_QUERY (
  ID_MODELO_DOCUMENTO_QUERY NUMBER(10) NOT NULL,
  ID_MODELO_DOCUMENTO       NUMBER(10) NOT NULL,  -- QUELM.MODELO_DOCUMENTO
  NOME                      VARCHAR2(30) NOT NULL,
  COMANDO_SQL               CLOB,
  ID_QUERY_MASTER           NUMBER(10),           -- QUELM.MODELO_DOCUMENTO_QUERY
  PESQUISA                  NUMBER(1) DEFAULT 0,
  CONSTRAINT PK_MODELO_DOCUMENTO_QUERY PRIMARY KEY (ID_MODELO_DOCUMENTO_QUERY)
);
CREATE INDEX QUELM.IX_MODELO_DOCUMENTO_QUERY ON QUELM.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO);

-- The parameters of a model's queries: TIPO "Caracter", "Numérico" or
-- "Data"; with PARAMETRO_INTERNO 0 the parameter takes VALOR_DEFAULT.
CREATE TABLE QUELM.MODELO_DOCUMENTO_PARAMETRO (
  ID_MODELO_DOCUMENTO NUMBER(10) NOT NULL,   -- QUELM.MODELO_DOCUMENTO
  NOME                VARCHAR2(30) NOT NULL,
  TIPO                VARCHAR2(20),
  PARAMETRO_INTERNO   NUMBER(1) DEFAULT 0,
  VALOR_DEFAULT       VARCHAR2(255),
  CONSTRAINT PK_MODELO_DOCUMENTO_PARAMETRO PRIMARY KEY (ID_MODELO_DOCUMENTO, NOME)
);

-- One row per document produced for an invoice: FORMA_ENVIO "I" printed,
-- "E" e-mail.
CREATE TABLE QUELM_VEN.LOG_IMPRESSAO_DOC_INVOICE (
  ID_LOG_IMPRESSAO_DOC_INVOICE NUMBER(10) NOT NULL,
  ID_INVOICE                   NUMBER(10) NOT NULL,  -- QUELM_VEN.INVOICE
  USUARIO                      VARCHAR2(30),
  DATA_IMPRESSAO               DATE,
  FORMA_ENVIO                  VARCHAR2(1),
  CONSTRAINT PK_LOG_IMPRESSAO_DOC_INVOICE PRIMARY KEY (ID_LOG_IMPRESSAO_DOC_INVOICE)
);
CREATE INDEX QUELM_VEN.IX_LOG_IMPRESSAO_DOC_INVOICE ON QUELM_VEN.LOG_IMPRESSAO_DOC_INVOICE (ID_INVOICE);
CREATE SEQUENCE QUELM_VEN.SQ_LOG_IMPRESSAO_DOC_INVOICE START WITH 1 INCREMENT BY 1;
