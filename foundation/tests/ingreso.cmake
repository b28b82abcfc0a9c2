vorta_prueba(pruebas_ingreso
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ModUtil_IngresoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Sistemas_ResguardoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegistroVentanasTest.cpp
  LIBS fundacion pruebas)
