vorta_prueba(pruebas_archivos_texto
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArchivoTextoTest.cpp ${CMAKE_CURRENT_LIST_DIR}/CamposArchivoTest.cpp
  LIBS fundacion pruebas)
