# vorta_prueba(NOMBRE SOURCES a.cpp b.cpp LIBS lib1 lib2 [MAIN pruebas_main_oficina])
# One GoogleTest executable per folder's tests, run offscreen through the shared test main.
# Each test is labelled with its top folder (server, platform, foundation, ...), so that a run
# can pick whole folders.
function(vorta_prueba nombre)
  cmake_parse_arguments(P "" "MAIN" "SOURCES;LIBS" ${ARGN})
  if(NOT P_MAIN)
    set(P_MAIN pruebas_main)
  endif()
  add_executable(${nombre} ${P_SOURCES})
  target_link_libraries(${nombre} PRIVATE ${P_LIBS} ${P_MAIN})
  file(RELATIVE_PATH carpeta ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" carpeta "${carpeta}")
  gtest_discover_tests(${nombre}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${carpeta})
endfunction()
