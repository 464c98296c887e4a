-- Schema QUELM_FIS: companies, branches, countries, accounting inconsistencies.

CREATE TABLE QUELM_FIS.EMPRESA (
  CODIGO_EMPRESA         NUMBER(3) NOT NULL,
  RAZAO_SOCIAL           VARCHAR2(100) NOT NULL,
  NOME_FANTASIA          VARCHAR2(60),
  CNPJ                   VARCHAR2(18),       -- tax number, formatted 99.999.999/9999-99
  INSCRICAO_ESTADUAL     VARCHAR2(20),
  ENDERECO               VARCHAR2(100),
  NUMERO                 VARCHAR2(10),       -- street number as written ("S/N" allowed)
  BAIRRO                 VARCHAR2(60),
  CIDADE                 VARCHAR2(60),
  UF                     VARCHAR2(2),
  CEP                    VARCHAR2(9),
  PAIS                   VARCHAR2(60),
  TELEFONE               VARCHAR2(20),
  FAX                    VARCHAR2(20),
  SIF                    NUMBER(6),          -- federal inspection number; whole number so TO_CHAR gives "1234"
  ESTABELECIMENTO_ORIGEM VARCHAR2(100),
  RAMO_ATIVIDADE         VARCHAR2(60),
  LOGOTIPO               BLOB,               -- image bytes (PNG, JPEG or BMP)
  SMTP                   VARCHAR2(100),
  PORTA                  NUMBER(5),
  E_MAIL_COMPRADOR       VARCHAR2(100),
  CODIGO_INDICE          NUMBER(5),          -- working currency (QUELM_FIN.INDICE)
  CONSTRAINT PK_EMPRESA PRIMARY KEY (CODIGO_EMPRESA)
);

-- Branches: CODIGO_EMPRESA is the head company, CODIGO_EMPRESA_FILIAL a branch.
CREATE TABLE QUELM_FIS.FILIAL (
  CODIGO_EMPRESA        NUMBER(3) NOT NULL,
  CODIGO_EMPRESA_FILIAL NUMBER(3) NOT NULL,
  CONSTRAINT PK_FILIAL PRIMARY KEY (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL)
);

CREATE TABLE QUELM_FIS.PAIS (
  ID_PAIS     NUMBER(5) NOT NULL,
  CODIGO_PAIS NUMBER(5) NOT NULL,     -- numeric country code (central bank table)
  DESCRICAO   VARCHAR2(60) NOT NULL,
  SIGLA       VARCHAR2(3),            -- ISO alpha-3
  CONSTRAINT PK_PAIS PRIMARY KEY (ID_PAIS)
);
CREATE UNIQUE INDEX QUELM_FIS.UK_PAIS_CODIGO ON QUELM_FIS.PAIS (CODIGO_PAIS);

-- Accounting-posting inconsistencies recorded by
-- QUELM_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA and listed by the module.
CREATE TABLE QUELM_FIS.INCONSISTENCIA_CONTABILIZACAO (
  CODIGO_EMPRESA NUMBER(3),
  DATA           DATE,
  CHAVE          VARCHAR2(60),
  ESPECIE        VARCHAR2(20),
  DOCUMENTO      VARCHAR2(30),
  DESCRICAO_ERRO VARCHAR2(4000),
  ORIGEM         VARCHAR2(30),         -- posting routine that found it
  USUARIO        VARCHAR2(30)          -- database user whose posting found it
);

-- Inconsistencies found by the host's accounting posting and not recorded
-- yet, per database user; GRAVA_INCONSISTENCIA copies them into
-- INCONSISTENCIA_CONTABILIZACAO and ZERA_INCONSISTENCIA discards them.
CREATE TABLE QUELM_FIS.INCONSISTENCIA_PENDENTE (
  USUARIO        VARCHAR2(30) NOT NULL,
  CODIGO_EMPRESA NUMBER(3),
  DATA           DATE,
  CHAVE          VARCHAR2(60),
  ESPECIE        VARCHAR2(20),
  DOCUMENTO      VARCHAR2(30),
  DESCRICAO_ERRO VARCHAR2(4000),
  ORIGEM         VARCHAR2(30)
);
