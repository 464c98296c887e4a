select rpad(' ',2) CONECTOR, rpad(' ',30) CAMPO, rpad(' ',10) OPERADOR, rpad(' ',100) VALOR from dual where 1 = 0
