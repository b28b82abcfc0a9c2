vorta_prueba(pruebas_documentos
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LibroCalculoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocumentoHtmlTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ArchivoXmlControlTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EscrituraEnDiscoLlenoTest.cpp
  LIBS fundacion pruebas pruebas_libros)
