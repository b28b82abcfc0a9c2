vorta_prueba(pruebas_nucleo
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ModUtil_SesionTest.cpp
  LIBS fundacion pruebas)
