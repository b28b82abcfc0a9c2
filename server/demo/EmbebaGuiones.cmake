# Writes a C++ file that holds every schema and demo script as a string, so that the demo
# builder does not need the source tree at run time.
#   cmake -DSALIDA=out.cpp -DESQUEMAS=dir -DDATOS=dir -DBASES=seguridad,marbo,... -P EmbebaGuiones.cmake
# The bases go in load order: views read other databases, so those load first.
string(REPLACE "," ";" BASES "${BASES}")
set(delimitador "guion_vorta")
set(cuerpo "")
foreach(clase IN ITEMS esquema datos)
  if(clase STREQUAL "esquema")
    set(carpeta "${ESQUEMAS}")
  else()
    set(carpeta "${DATOS}")
  endif()
  foreach(base IN LISTS BASES)
    file(READ "${carpeta}/${base}.sql" texto)
    string(FIND "${texto}" ")${delimitador}\"" choque)
    if(NOT choque EQUAL -1)
      message(FATAL_ERROR "${carpeta}/${base}.sql holds the literal's delimiter")
    endif()
    string(APPEND cuerpo "    {\"${clase}\", \"${base}\", R\"${delimitador}(${texto})${delimitador}\"},\n")
  endforeach()
endforeach()
file(WRITE "${SALIDA}.nuevo" "// Generated at build time from the schema and demo scripts; do not edit.
#include \"server/demo/GuionesEmbebidos.h\"

namespace servidor {

const std::vector<GuionEmbebido>& GuionesEmbebidos() {
  static const std::vector<GuionEmbebido> guiones = {
${cuerpo}  };
  return guiones;
}

}  // namespace servidor
")
# Only a changed text touches the output, so an unchanged script recompiles nothing.
file(COPY_FILE "${SALIDA}.nuevo" "${SALIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${SALIDA}.nuevo")
