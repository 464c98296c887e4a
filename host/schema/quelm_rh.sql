-- Schema QUELM_RH: human resources. Employees, among them the drivers of
-- the load lists and the users of the system.

CREATE TABLE QUELM_RH.FUNCIONARIO (
  CODIGO_FUNCIONARIO NUMBER(8) NOT NULL,
  NOME               VARCHAR2(100) NOT NULL,
  USERNAME           VARCHAR2(30),       -- database user, when the employee uses the system
  ID_ENTIDADE        NUMBER(10),
  CPF                VARCHAR2(14),
  MOTORISTA          NUMBER(1),          -- 1: drives load lists
  CONSTRAINT PK_FUNCIONARIO PRIMARY KEY (CODIGO_FUNCIONARIO)
);
