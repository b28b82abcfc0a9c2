vorta_prueba(pruebas_registros
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/RegistrosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/claTiposDePersonaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NombresTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Int_FuncionesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CERUTINA_ServiciosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CERUTINA_BonosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConValTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PortadorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextoCamposTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogosTest.cpp
  LIBS fundacion pruebas)
