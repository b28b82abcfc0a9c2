# The import run shared by the screens that load a text file line by line.
vorta_prueba(pruebas_corrida_importacion
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CorridaImportacionTest.cpp
  LIBS fundacion pruebas)
