vorta_prueba(pruebas_nucleo
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ModUtil_SesionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModUtil_ErroresTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModUtil_ParametrosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModUtil_LiteralesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModUtil_TransaccionesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SistemasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConexionRealTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LectorFilasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DisenoLineaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DigitoVerificadorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Windows1252Test.cpp
  LIBS fundacion pruebas)
