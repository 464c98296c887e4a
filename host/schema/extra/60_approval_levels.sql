-- Approval authority for purchase orders: the company's approval levels and
-- the special levels of one family and group of materials, each with the
-- database users who may approve up to its limit.

-- A company's approval levels.
CREATE TABLE QUELM_MAT.ALCADA (
  SEQUENCIAL_ALCADA            NUMBER(10) NOT NULL,
  CODIGO_EMPRESA               NUMBER(5) NOT NULL,
  VALOR_LIMITE                 NUMBER(15,2),
  NUMERO_ASSINATURA_ELETRONICA NUMBER(5),
  CONSTRAINT PK_ALCADA PRIMARY KEY (SEQUENCIAL_ALCADA)
);

-- The users of a company level (CODIGO_USUARIO: the database user name).
CREATE TABLE QUELM_MAT.USUARIO_ALCADA (
  SEQUENCIAL_ALCADA NUMBER(10) NOT NULL,
  CODIGO_USUARIO    VARCHAR2(30) NOT NULL,
  PRIORIDADE        NUMBER(3),
  CONSTRAINT PK_USUARIO_ALCADA PRIMARY KEY (SEQUENCIAL_ALCADA, CODIGO_USUARIO)
);

-- Special approval levels of a family and group of materials in a company;
-- they replace the company's levels for orders of that family and group.
CREATE TABLE QUELM_MAT.ALCADA_ESPECIAL (
  SEQUENCIAL_ALCADA_ESPECIAL   NUMBER(10) NOT NULL,
  CODIGO_FAMILIA               NUMBER(5) NOT NULL,
  CODIGO_GRUPO                 NUMBER(5) NOT NULL,
  CODIGO_EMPRESA               NUMBER(5) NOT NULL,
  VALOR_LIMITE                 NUMBER(15,2),
  NUMERO_ASSINATURA_ELETRONICA NUMBER(5),
  CONSTRAINT PK_ALCADA_ESPECIAL PRIMARY KEY (SEQUENCIAL_ALCADA_ESPECIAL)
);

-- The users of a special level.
CREATE TABLE QUELM_MAT.USUARIO_ALCADA_ESPECIAL (
  SEQUENCIAL_ALCADA_ESPECIAL NUMBER(10) NOT NULL,
  CODIGO_USUARIO             VARCHAR2(30) NOT NULL,
  PRIORIDADE                 NUMBER(3),
  CONSTRAINT PK_USUARIO_ALCADA_ESPECIAL PRIMARY KEY (SEQUENCIAL_ALCADA_ESPECIAL, CODIGO_USUARIO)
);
