// Messages of the server: number, severity, state and text as a Transact-SQL server gives them,
// and the exception that carries one out of the parser, the emitter or a statement.
#pragma once

#include <stdexcept>
#include <string>

namespace servidor {

struct MensajeSql {
  long numero = 0;
  int severidad = 0;
  int estado = 1;
  std::string texto;
  std::string servidor;
  std::string procedimiento;
  long linea = 0;
};

class ErrorSql : public std::runtime_error {
 public:
  explicit ErrorSql(MensajeSql m, std::size_t pos = 0)
      : std::runtime_error(m.texto), mensaje(std::move(m)), posicion(pos) {}
  MensajeSql mensaje;
  std::size_t posicion;
};

// The standard messages.
MensajeSql MensajeSintaxis(const std::string& cerca, long linea);          // 102 / 156
MensajeSql MensajeObjetoInvalido(const std::string& nombre, long linea);   // 208
MensajeSql MensajeColumnaInvalida(const std::string& nombre, long linea);  // 207
MensajeSql MensajeColumnaAmbigua(const std::string& nombre, long linea);   // 209
MensajeSql MensajeProcedimientoNoExiste(const std::string& nombre);        // 2812
MensajeSql MensajeBaseNoExiste(const std::string& nombre);                 // 911
MensajeSql MensajeTerminada();                                             // 3621
MensajeSql MensajeConversion(const std::string& valor, const std::string& tipo);  // 245
MensajeSql MensajeConversionFecha();                                       // 241
MensajeSql MensajeFuncionDesconocida(const std::string& nombre, long linea);  // 195
MensajeSql MensajeVariableNoDeclarada(const std::string& nombre, long linea);  // 137
MensajeSql MensajeAnidamiento(long linea = 0);                             // 191

}  // namespace servidor
