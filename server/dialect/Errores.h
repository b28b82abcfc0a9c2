// Messages of the server: number, severity, state and text as a Transact-SQL server gives them,
// and the exception that carries one out of the parser, the emitter or a statement.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/dialect/NumeroExacto.h"
#include "server/dialect/Tipos.h"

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
MensajeSql MensajeTruncado();                                              // 8152
MensajeSql MensajeConversion(const std::string& valor, const std::string& tipo);  // 245
MensajeSql MensajeConversionFecha();                                       // 241
MensajeSql MensajeFuncionDesconocida(const std::string& nombre, long linea);  // 195
MensajeSql MensajeVariableNoDeclarada(const std::string& nombre, long linea);  // 137
MensajeSql MensajeAnidamiento(long linea = 0);                             // 191
// raiserror's number: from 13000 through 2147483647 but 50000 (`numero` as the value's text);
// 2732 refuses any other; 18054 stands for a number the server keeps no text for.
bool NumeroDeErrorValido(const std::string& numero);
MensajeSql MensajeNumeroErrorInvalido(const std::string& numero);            // 2732
MensajeSql MensajeErrorSinTexto(const std::string& numero, int severidad, int estado);  // 18054
// raiserror's text with its arguments put in, as printf does: % [flags] [width] [.precision]
// [h|l] type, type one of d, i, o, s, u, x, X; * takes the width or precision from an argument;
// an argument missing or null is "(null)".
std::string TextoRaiserror(std::string_view formato, const std::vector<std::optional<std::string>>& args);

// A number about to be stored in a column or variable: an integer, or a value already rounded
// to the destination's scale; `texto` is the text it was read from, when it was one.
struct NumeroAsignado {
  bool entero = false;
  long long valorEntero = 0;
  double valor = 0;
  std::string_view texto;
};
// An integer text that a 64-bit integer holds exactly ("9223372036854775807", " -12 ").
bool LeaEntero64(std::string_view s, long long& valor);
// The server's overflow message when the number does not fit `destino` (tinyint, smallint, int,
// numeric, money, smallmoney, bigint; other types always fit): 220, 232, 244/248 or 8115 by the type it
// comes from, named as the messages name it ("int", "numeric", "float", "varchar", "money").
std::optional<MensajeSql> MensajeDesborde(const Tipo& destino, const NumeroAsignado& n,
                                          std::string_view origen);
// The overflow of a value of type `origen` converted to `destino` (a char or varchar too short
// for its text, an integer type for a float): 232 for a float, 8115 for the others.
MensajeSql MensajeDesbordeDe(std::string_view origen, std::string_view destino, double valor);
// Whether an exact decimal already at the scale of `destino` (numeric, money, smallmoney) fits it:
// numeric(p,s) below 10^(p-s), money and smallmoney within their ranges.
bool DecimalCabe(const Tipo& destino, const NumeroExacto& x);

// The refusal of a number that a decimal of `escala` decimals would round, so that what is kept
// is the number sent ("El monto 0.005 no es válido: tiene más de dos decimales."); empty when it
// keeps it whole.
std::string MensajeRedondeo(const NumeroExacto& x, int escala);

}  // namespace servidor
