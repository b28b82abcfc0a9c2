vorta_prueba(pruebas_archivos_texto
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArchivoTextoTest.cpp
  LIBS fundacion pruebas)
