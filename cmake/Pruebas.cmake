# vorta_prueba(NOMBRE SOURCES a.cpp b.cpp LIBS lib1 lib2 [MAIN pruebas_main_oficina]
#              [DEFINICIONES NAME=value ...] [DEPENDE target ...] [SALA room])
# The tests of a folder, run offscreen through the shared test main. The programs a folder
# declares are linked into one per room: those with the same main and the same demo folders
# (below) share one executable, named after the first of them (or $VORTA_SALA, when the folder
# sets it, for its first room). Each batch of a test program mapped the precompiled headers and
# instantiated their templates again, so a program of a few files cost more than its own code; a
# room compiles in as few batches as the build allows and links once. Adding a test file is adding
# it to a program's SOURCES; a new vorta_prueba joins its folder's room. A room's compile
# definitions (DEFINICIONES) and the targets it needs built first (DEPENDE) are the union of its
# programs'. A program whose suites share a name with another's, each with its own fixture class
# (which GoogleTest refuses in one executable), names a room of its own (SALA).
# ctest lists one entry per suite ("Suite.* (room)"), found when ctest runs like gtest_discover_tests
# does: a suite's tests share one process, which saves a start-up per test. Each entry is
# labelled with its top folder (server, platform, foundation, ...), so that a run can pick whole
# folders. Programs linked with the demo server (consola_demo, directly or through a library) copy
# the demo data folder that the fixture test PlantillaDemo builds once per ctest run
# (shell/tests/DatosDemo.h); those linked with the procedures' test folder
# (carpeta_servidor_prueba) copy the one PlantillaProcedimientos builds
# (server/procedures/tests/CarpetaPrueba.h).
set(VORTA_DESCUBRA_SUITES ${CMAKE_CURRENT_LIST_DIR}/DescubraSuites.cmake)
set(VORTA_PLANTILLA_DEMO ${CMAKE_BINARY_DIR}/pruebas-demo)
set(VORTA_PLANTILLA_PROCEDIMIENTOS ${CMAKE_BINARY_DIR}/pruebas-procedimientos)

function(vorta_prueba nombre)
  cmake_parse_arguments(P "" "MAIN;SALA" "SOURCES;LIBS;DEFINICIONES;DEPENDE" ${ARGN})
  if(NOT P_MAIN)
    set(P_MAIN pruebas_main)
  endif()
  # the error log and whatever else the programs keep of their runs stay out of the user's home
  set(entorno "QT_QPA_PLATFORM=offscreen;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/pruebas-estado")
  set(accesorio "")
  vorta_enlaza("${P_LIBS}" consola_demo demo)
  if(demo)
    list(APPEND entorno "VORTA_PRUEBAS_DEMO=${VORTA_PLANTILLA_DEMO}")
    list(APPEND accesorio PlantillaDemo)
  endif()
  vorta_enlaza("${P_LIBS}" carpeta_servidor_prueba procedimientos)
  if(procedimientos)
    list(APPEND entorno "VORTA_PRUEBAS_PROCEDIMIENTOS=${VORTA_PLANTILLA_PROCEDIMIENTOS}")
    list(APPEND accesorio PlantillaProcedimientos)
  endif()
  string(MAKE_C_IDENTIFIER "VORTA_SALA_${P_MAIN}_${accesorio}_${P_SALA}" clave)
  get_property(sala DIRECTORY PROPERTY ${clave})
  if(NOT sala)
    get_property(otras DIRECTORY PROPERTY VORTA_SALAS)
    set(sala ${nombre})
    if(P_SALA)
      set(sala ${P_SALA})
    elseif(VORTA_SALA AND NOT otras)
      set(sala ${VORTA_SALA})
    endif()
    set_property(DIRECTORY PROPERTY ${clave} ${sala})
    set_property(DIRECTORY APPEND PROPERTY VORTA_SALAS ${sala})
    vorta_sala_nueva(${sala} ${P_MAIN} "${entorno}" "${accesorio}")
  endif()
  target_sources(${sala} PRIVATE ${P_SOURCES})
  target_link_libraries(${sala} PRIVATE ${P_LIBS})
  target_compile_definitions(${sala} PRIVATE ${P_DEFINICIONES})
  if(P_DEPENDE)
    add_dependencies(${sala} ${P_DEPENDE})
  endif()
endfunction()

# The executable of a room and the file through which ctest lists its suites.
function(vorta_sala_nueva sala main entorno accesorio)
  add_executable(${sala})
  target_link_libraries(${sala} PRIVATE ${main})
  file(RELATIVE_PATH carpeta ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" carpeta "${carpeta}")
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${sala})
  file(GENERATE OUTPUT ${base}_suites_include.cmake CONTENT
"if(EXISTS \"$<TARGET_FILE:${sala}>\")
  if(NOT EXISTS \"${base}_suites.cmake\" OR
     NOT \"${base}_suites.cmake\" IS_NEWER_THAN \"$<TARGET_FILE:${sala}>\" OR
     NOT \"${base}_suites.cmake\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\" OR
     NOT \"${base}_suites.cmake\" IS_NEWER_THAN \"${VORTA_DESCUBRA_SUITES}\")
    set(PROGRAMA [==[$<TARGET_FILE:${sala}>]==])
    set(LISTA [==[${base}_suites.cmake]==])
    set(ETIQUETA [==[${carpeta}]==])
    set(ENTORNO [==[${entorno}]==])
    set(ACCESORIO [==[${accesorio}]==])
    include([==[${VORTA_DESCUBRA_SUITES}]==])
  endif()
  include(\"${base}_suites.cmake\")
else()
  add_test(${sala}_NOT_BUILT ${sala}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_suites_include.cmake)
endfunction()
