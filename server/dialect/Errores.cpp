// Texts of the standard server messages (see Errores.h).
#include "server/dialect/Errores.h"

#include "server/dialect/Lexico.h"

namespace servidor {

namespace errores_cpp {
MensajeSql M(long n, int sev, std::string texto, long linea = 1) {
  MensajeSql m;
  m.numero = n;
  m.severidad = sev;
  m.estado = 1;
  m.texto = std::move(texto);
  m.linea = linea;
  return m;
}
}  // namespace errores_cpp

MensajeSql MensajeSintaxis(const std::string& cerca, long linea) {
  if (dialecto::EsReservada(cerca))
    return errores_cpp::M(156, 15, "Incorrect syntax near the keyword '" + dialecto::Minusculas(cerca) + "'.",
             linea);
  return errores_cpp::M(102, 15, "Incorrect syntax near '" + cerca + "'.", linea);
}
MensajeSql MensajeObjetoInvalido(const std::string& n, long linea) {
  return errores_cpp::M(208, 16, "Invalid object name '" + n + "'.", linea);
}
MensajeSql MensajeColumnaInvalida(const std::string& n, long linea) {
  return errores_cpp::M(207, 16, "Invalid column name '" + n + "'.", linea);
}
MensajeSql MensajeColumnaAmbigua(const std::string& n, long linea) {
  return errores_cpp::M(209, 16, "Ambiguous column name '" + n + "'.", linea);
}
MensajeSql MensajeProcedimientoNoExiste(const std::string& n) {
  return errores_cpp::M(2812, 16, "Could not find stored procedure '" + n + "'.");
}
MensajeSql MensajeBaseNoExiste(const std::string& n) {
  return errores_cpp::M(911, 16, "Could not locate entry in sysdatabases for database '" + n +
                        "'. No entry found with that name. Make sure that the name is entered "
                        "correctly.");
}
MensajeSql MensajeTerminada() {
  MensajeSql m = errores_cpp::M(3621, 10, "The statement has been terminated.");
  m.estado = 0;
  return m;
}
MensajeSql MensajeConversion(const std::string& valor, const std::string& tipo) {
  return errores_cpp::M(245, 16,
           "Conversion failed when converting the varchar value '" + valor + "' to data type " +
               tipo + ".");
}
MensajeSql MensajeConversionFecha() {
  return errores_cpp::M(241, 16, "Conversion failed when converting date and/or time from character string.");
}
MensajeSql MensajeFuncionDesconocida(const std::string& n, long linea) {
  return errores_cpp::M(195, 15, "'" + n + "' is not a recognized built-in function name.", linea);
}
MensajeSql MensajeVariableNoDeclarada(const std::string& n, long linea) {
  return errores_cpp::M(137, 15, "Must declare the scalar variable \"" + n + "\".", linea);
}

MensajeSql MensajeAnidamiento(long linea) {
  return errores_cpp::M(191, 15, "Some part of your SQL statement is nested too deeply. Rewrite the query or "
                    "break it up into smaller queries.", linea);
}

}  // namespace servidor
