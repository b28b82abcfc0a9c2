find_package(Qt6 REQUIRED COMPONENTS Test)
vorta_prueba(pruebas_ayudas
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/NumeroDecimalTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModUtil_FormatosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LineaFijaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModUtil_FormatosVisualesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModUtil_TeclasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModUtil_ControlesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Funciones_VariasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Funciones_Varias_FechasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Funciones_Varias_DialogosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PantallaYPilaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModUtil_ArchivosTest.cpp
  LIBS fundacion pruebas Qt6::Test)
