# vorta_prueba(NOMBRE SOURCES a.cpp b.cpp LIBS lib1 lib2 [MAIN pruebas_main_oficina])
# One GoogleTest executable per folder's tests, run offscreen through the shared test main.
# ctest lists one entry per suite ("Suite.* (program)"), found when ctest runs like gtest_discover_tests
# does: a suite's tests share one process, which saves a start-up per test. Each entry is
# labelled with its top folder (server, platform, foundation, ...), so that a run can pick whole
# folders. Programs linked with the demo server (consola_demo) copy the demo data folder that the
# fixture test PlantillaDemo builds once per ctest run (shell/tests/DatosDemo.h).
set(VORTA_DESCUBRA_SUITES ${CMAKE_CURRENT_LIST_DIR}/DescubraSuites.cmake)
set(VORTA_PLANTILLA_DEMO ${CMAKE_BINARY_DIR}/pruebas-demo)

function(vorta_prueba nombre)
  cmake_parse_arguments(P "" "MAIN" "SOURCES;LIBS" ${ARGN})
  if(NOT P_MAIN)
    set(P_MAIN pruebas_main)
  endif()
  add_executable(${nombre} ${P_SOURCES})
  target_link_libraries(${nombre} PRIVATE ${P_LIBS} ${P_MAIN})
  file(RELATIVE_PATH carpeta ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" carpeta "${carpeta}")
  # the error log and whatever else the programs keep of their runs stay out of the user's home
  set(entorno "QT_QPA_PLATFORM=offscreen;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/pruebas-estado")
  set(accesorio "")
  if(consola_demo IN_LIST P_LIBS)
    list(APPEND entorno "VORTA_PRUEBAS_DEMO=${VORTA_PLANTILLA_DEMO}")
    set(accesorio PlantillaDemo)
  endif()
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${nombre})
  file(GENERATE OUTPUT ${base}_suites_include.cmake CONTENT
"if(EXISTS \"$<TARGET_FILE:${nombre}>\")
  if(NOT EXISTS \"${base}_suites.cmake\" OR
     NOT \"${base}_suites.cmake\" IS_NEWER_THAN \"$<TARGET_FILE:${nombre}>\" OR
     NOT \"${base}_suites.cmake\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\" OR
     NOT \"${base}_suites.cmake\" IS_NEWER_THAN \"${VORTA_DESCUBRA_SUITES}\")
    set(PROGRAMA [==[$<TARGET_FILE:${nombre}>]==])
    set(LISTA [==[${base}_suites.cmake]==])
    set(ETIQUETA [==[${carpeta}]==])
    set(ENTORNO [==[${entorno}]==])
    set(ACCESORIO [==[${accesorio}]==])
    include([==[${VORTA_DESCUBRA_SUITES}]==])
  endif()
  include(\"${base}_suites.cmake\")
else()
  add_test(${nombre}_NOT_BUILT ${nombre}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_suites_include.cmake)
endfunction()
