# Run by ctest (through the include file vorta_prueba writes) when the test program is newer than
# its list: asks the program for its tests and writes one ctest entry per suite that runs the
# whole suite in one process, named "Suite.* (program)": several programs have suites of the
# same name. Expects PROGRAMA, LISTA (the file to write), ETIQUETA,
# ENTORNO (a ;-list of NAME=value) and ACCESORIO (the ctest fixtures the suites need, a ;-list).
execute_process(
  COMMAND "${PROGRAMA}" --gtest_list_tests
  OUTPUT_VARIABLE salida
  ERROR_VARIABLE errores
  RESULT_VARIABLE resultado
  TIMEOUT 60)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "${PROGRAMA} --gtest_list_tests terminó con ${resultado}:\n${salida}\n${errores}")
endif()

# Suite lines start at the first column and end with a dot (a comment may follow for typed or
# parameterised suites); test lines are indented.
string(REPLACE ";" "\\;" salida "${salida}")
string(REPLACE "\n" ";" lineas "${salida}")
set(suites "")
foreach(linea IN LISTS lineas)
  if(linea MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(pruebas_${suite} 0)
  elseif(linea MATCHES "^  [^ ]" AND suite)
    math(EXPR pruebas_${suite} "${pruebas_${suite}} + 1")
  endif()
endforeach()

set(propiedades "LABELS [==[${ETIQUETA}]==] ENVIRONMENT [==[${ENTORNO}]==]")
if(ACCESORIO)
  string(APPEND propiedades " FIXTURES_REQUIRED [==[${ACCESORIO}]==]")
endif()
get_filename_component(nombre "${PROGRAMA}" NAME)
set(texto "")
# A suite's cost orders the run when ctest has no times of its own yet, as on a clean clone: the
# suites on the demo data, whose tests each log in and open screens, and those on a folder of the
# procedures' tests start first, the larger ones before, so that no long suite is left alone at
# the end.
foreach(suite IN LISTS suites)
  set(entrada "${suite}.* (${nombre})")
  set(costo ${pruebas_${suite}})
  if(ACCESORIO)
    math(EXPR costo "${costo} * 10")
  endif()
  string(APPEND texto
    "add_test([==[${entrada}]==] [==[${PROGRAMA}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${entrada}]==] PROPERTIES ${propiedades} COST ${costo})\n")
endforeach()
file(WRITE "${LISTA}" "${texto}")
