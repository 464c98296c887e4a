# Runs the fuzzer for a short while on a copy of the SQL corpus.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
file(GLOB seeds ${CORPUS}/*.sql)
list(REMOVE_ITEM seeds ${CORPUS}/schema.sql)
file(COPY ${seeds} DESTINATION ${WORK}/corpus)
execute_process(
  COMMAND ${FUZZER} -max_total_time=20 -timeout=10 -rss_limit_mb=2048 ${WORK}/corpus
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "sql_parser_fuzzer found a fault (exit ${result}); see the crash file in ${WORK}")
endif()
