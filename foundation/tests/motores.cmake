vorta_prueba(pruebas_motores
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BusquedaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CERUTINATest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CEREPORTTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/claInformeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CorridaClasicaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/claConsultaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CamposTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/claPantallaTest.cpp
  LIBS fundacion pruebas)
