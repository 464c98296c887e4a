-- Additions for the items of direct purchase orders: the materials' family
-- and group registries, the food-safety (BRC) material types and the
-- suppliers' homologations for them, and the purchasing approval rules
-- ("alçadas") by family and group.

-- Families of materials; MATERIAL.CODIGO_FAMILIA points here.
CREATE TABLE QUELM_MAT.FAMILIA (
  CODIGO_FAMILIA NUMBER(5) NOT NULL,
  NOME           VARCHAR2(60) NOT NULL,
  CONSTRAINT PK_FAMILIA PRIMARY KEY (CODIGO_FAMILIA)
);

-- Groups inside a family; MATERIAL.(CODIGO_FAMILIA, CODIGO_GRUPO) points here.
CREATE TABLE QUELM_MAT.GRUPO (
  CODIGO_FAMILIA NUMBER(5) NOT NULL,
  CODIGO_GRUPO   NUMBER(5) NOT NULL,
  NOME           VARCHAR2(60) NOT NULL,
  CONSTRAINT PK_GRUPO PRIMARY KEY (CODIGO_FAMILIA, CODIGO_GRUPO)
);

-- Food-safety material types; a material with a type is a tracked item.
CREATE TABLE QUELM_MAT.BRC_TIPO_MATERIAL (
  ID_TIPO_MATERIAL_BRC NUMBER(5) NOT NULL,
  DESCRICAO            VARCHAR2(100) NOT NULL,
  CONSTRAINT PK_BRC_TIPO_MATERIAL PRIMARY KEY (ID_TIPO_MATERIAL_BRC)
);

-- A supplier's food-safety homologation over a period; SITUACAO 'C' marks
-- one cancelled before its end.
CREATE TABLE QUELM_MAT.BRC_HOMOLOG_FORNECEDOR (
  ID_HOMOLOG_FORNECEDOR NUMBER(10) NOT NULL,
  CODIGO_FORNECEDOR     NUMBER(8) NOT NULL,
  DATA_INICIAL          DATE,
  DATA_FINAL            DATE,
  SITUACAO              VARCHAR2(1),       -- A active, C cancelled
  CONSTRAINT PK_BRC_HOMOLOG_FORNECEDOR PRIMARY KEY (ID_HOMOLOG_FORNECEDOR)
);
CREATE SEQUENCE QUELM_MAT.SQ_BRC_HOMOLOG_FORNECEDOR START WITH 1 INCREMENT BY 1;

-- The material types one homologation covers.
CREATE TABLE QUELM_MAT.BRC_HOMOLOG_FORNEC_MATERIAL (
  ID_HOMOLOG_FORNEC_MATERIAL NUMBER(10) NOT NULL,
  ID_HOMOLOG_FORNECEDOR      NUMBER(10) NOT NULL,
  ID_TIPO_MATERIAL_BRC       NUMBER(5) NOT NULL,
  CONSTRAINT PK_BRC_HOMOLOG_FORNEC_MATERIAL PRIMARY KEY (ID_HOMOLOG_FORNEC_MATERIAL)
);

-- The suppliers' homologations with the situation the screens compare:
-- "Vigente" while the period runs, "Vencida" after its end, "Cancelada".
CREATE VIEW QUELM_MAT.V_BRC_HOMOLOG_FORNCEDOR AS
SELECT H.ID_HOMOLOG_FORNECEDOR,
       H.CODIGO_FORNECEDOR,
       H.DATA_INICIAL,
       H.DATA_FINAL,
       H.SITUACAO,
       CASE
         WHEN H.SITUACAO = 'C' THEN 'Cancelada'
         WHEN H.DATA_FINAL < TRUNC(SYSDATE) THEN 'Vencida'
         ELSE 'Vigente'
       END DESCRICAO_SITUACAO
  FROM QUELM_MAT.BRC_HOMOLOG_FORNECEDOR H;

-- Purchasing approval workflows of a company.
CREATE TABLE QUELM_GER.ALCADA_WF (
  ID_ALCADA_WF   NUMBER(10) NOT NULL,
  CODIGO_EMPRESA NUMBER(3) NOT NULL,
  DESCRICAO      VARCHAR2(100),
  CONSTRAINT PK_ALCADA_WF PRIMARY KEY (ID_ALCADA_WF)
);

-- The approval rule of a workflow for a family and group of materials: the
-- amount and the approvers of each level.
CREATE TABLE QUELM_GER.ALCADA_WF_GRUPO (
  ID_ALCADA_WF_GRUPO NUMBER(10) NOT NULL,
  ID_ALCADA_WF       NUMBER(10) NOT NULL,
  CODIGO_FAMILIA     NUMBER(5) NOT NULL,
  CODIGO_GRUPO       NUMBER(5) NOT NULL,
  ALCADA_VALOR       NUMBER(15,2),
  NIVEL_1            VARCHAR2(30),
  NIVEL_2            VARCHAR2(30),
  NIVEL_3            VARCHAR2(30),
  NIVEL_4            VARCHAR2(30),
  CONSTRAINT PK_ALCADA_WF_GRUPO PRIMARY KEY (ID_ALCADA_WF_GRUPO)
);
