# Checks that no two .cpp files of one target can clash once the unity build puts them in one batch:
# a .cpp keeps its own helpers in the namespace named after the file (CEMODPEN_Campos.cpp:
# cemodpen_campos_cpp), never in an anonymous namespace or as a file-scope static, which would
# share one scope with every other file of the batch.
#
# Run as a script: cmake -DLISTA=<file of "target;source" lines> -DMARCA=<stamp> -P NombresLocales.cmake

# The namespace a file's helpers live in: its name in lower case, words joined by '_', plus "_cpp".
function(nombre_local ruta salida)
  get_filename_component(base "${ruta}" NAME_WE)
  string(REGEX REPLACE "([a-z0-9])([A-Z])" "\\1_\\2" base "${base}")
  string(REGEX REPLACE "([A-Z]+)([A-Z][a-z])" "\\1_\\2" base "${base}")
  string(REGEX REPLACE "_+" "_" base "${base}")
  string(TOLOWER "${base}_cpp" base)
  set(${salida} "${base}" PARENT_SCOPE)
endfunction()

file(STRINGS "${LISTA}" lineas)
set(fallas "")
foreach(linea IN LISTS lineas)
  list(GET linea 0 objetivo)
  list(GET linea 1 ruta)
  nombre_local("${ruta}" propio)
  # Two files of one target with the same name would share their namespace.
  if(DEFINED visto_${objetivo}_${propio})
    string(APPEND fallas "${ruta}: ${visto_${objetivo}_${propio}} of target ${objetivo} has the same name\n")
  endif()
  set(visto_${objetivo}_${propio} "${ruta}")
  if(DEFINED revisado_${propio}_${ruta})
    continue()
  endif()
  set(revisado_${propio}_${ruta} 1)
  file(STRINGS "${ruta}" sospechosas REGEX "^(namespace [A-Za-z0-9_]*_cpp {|namespace {|static )")
  foreach(s IN LISTS sospechosas)
    if(s MATCHES "^namespace {")
      string(APPEND fallas "${ruta}: anonymous namespace; put its helpers in namespace ${propio}\n")
    elseif(s MATCHES "^static ")
      string(APPEND fallas "${ruta}: file-scope static; put it in namespace ${propio}\n")
    elseif(NOT s STREQUAL "namespace ${propio} {")
      string(APPEND fallas "${ruta}: '${s}' is not this file's namespace ${propio}\n")
    endif()
  endforeach()
endforeach()

if(fallas)
  message(FATAL_ERROR "File-local names that the unity build would put in one scope:\n${fallas}")
endif()
file(TOUCH "${MARCA}")
