/*
 * Plays a database connection from a queue of prepared answers. Envie records the buffer as a
 * batch and takes the front answer as the current one; Espere raises its messages and errors,
 * SiguienteResultado moves through its result sets, and SiguienteFila sets the row that the column
 * readers look at. Cancelling the results or closing drops the current answer, while the queue and
 * the buffer outlive both.
 */
#include "testing/ConexionGuionada.h"

#include <algorithm>

namespace pruebas {

namespace conexion_guionada_cpp {
plataforma::MensajeServidor Mensaje(long numero, int severidad, const std::string& texto) {
  plataforma::MensajeServidor m;
  m.numero = numero;
  m.severidad = severidad;
  m.texto = texto;
  return m;
}
}  // namespace conexion_guionada_cpp

// The rows are packed as they are queued and the scripted ones let go.
void ConexionGuionada::Encole(RespuestaGuionada respuesta) {
  // Runs parallel to respuesta.resultados: SiguienteFila uses one index for both, so every result
  // set needs its entry here, even without rows.
  std::vector<FilasGuionadas> filas;
  for (ResultadoGuionado& r : respuesta.resultados) {
    filas.emplace_back(r.filas);
    // The swap gives the memory back, which clear() need not do. The column names stay, as
    // CantidadColumnas and NombreColumna read them from the result set.
    std::vector<std::vector<std::string>>().swap(r.filas);
  }
  cola_.push_back({std::move(respuesta), std::move(filas)});
}

void ConexionGuionada::EncoleFilas(std::vector<std::string> columnas,
                                   std::vector<std::vector<std::string>> filas) {
  RespuestaGuionada r;
  r.resultados.push_back({std::move(columnas), std::move(filas)});
  Encole(std::move(r));
}

void ConexionGuionada::EncoleMensaje(long numero, int severidad, const std::string& texto) {
  RespuestaGuionada r;
  r.mensajes.push_back(conexion_guionada_cpp::Mensaje(numero, severidad, texto));
  // Severity 10 still lets Espere answer 1; 11 or more makes it answer 0.
  r.estadoEspera = severidad > 10 ? 0 : 1;
  Encole(std::move(r));
}

void ConexionGuionada::EncoleFalloTardio(std::vector<std::string> columnas,
                                         std::vector<std::vector<std::string>> filas, long numero,
                                         int severidad, const std::string& texto) {
  RespuestaGuionada r;
  r.resultados.push_back({std::move(columnas), std::move(filas)});
  // The second result set has no columns or rows. With severity 16, SiguienteResultado answers 1
  // for the first set, then raises the message and answers 0.
  ResultadoGuionado despues;
  despues.mensajes.push_back(conexion_guionada_cpp::Mensaje(numero, severidad, texto));
  despues.falla = severidad > 10;
  r.resultados.push_back(std::move(despues));
  Encole(std::move(r));
}

void ConexionGuionada::Lance(const std::vector<plataforma::MensajeServidor>& mensajes,
                             const std::vector<ErrorClienteGuionado>& errores) {
  // Without a handler nothing is raised, and respuestas_ gets no entry for the errors.
  if (!control_) return;
  for (const auto& m : mensajes) control_->MensajeDelServidor(m);
  for (const auto& e : errores) {
    // Abort is what gets recorded when the handler leaves the answer as it is.
    int respuesta = plataforma::kAbortar;
    control_->ErrorDelCliente(e.numero, e.severidad, e.texto, respuesta);
    respuestas_.push_back(respuesta);
  }
}

bool ConexionGuionada::Conecte() {
  ++conexiones;
  // Raised before viva_ changes, and also when the connection is going to fail, so a handler still
  // finds the earlier state in EstaMuerta.
  Lance(mensajesAlConectar, erroresAlConectar);
  viva_ = conecteOk;
  return viva_;
}

void ConexionGuionada::Cierre() {
  ++cierres;
  viva_ = false;
  hayActual_ = false;
  fila_ = {};
}

int ConexionGuionada::UseBaseDatos(const std::string& base) {
  basesUsadas.push_back(base);
  // The comparison is exact, upper and lower case included; a refused base has already been noted
  // in basesUsadas.
  if (std::find(basesRechazadas.begin(), basesRechazadas.end(), base) != basesRechazadas.end()) {
    plataforma::MensajeServidor m;
    m.numero = 911;
    m.severidad = 16;
    m.texto = "Could not locate entry in sysdatabases for database '" + base + "'.";
    Lance({m}, {});
    return 0;
  }
  return 1;
}

int ConexionGuionada::AgregueTexto(const std::string& texto) {
  if (!viva_) return 0;
  buffer_ += texto;
  return 1;
}

int ConexionGuionada::Envie() {
  if (!viva_) return 0;
  // The buffer is copied and not emptied: without LimpieBuffer, the next batch starts with this
  // text again.
  lotes_.push_back(buffer_);
  if (cola_.empty()) {
    actual_ = RespuestaGuionada{};
    actual_.resultados.push_back({});
    // One empty entry matches the single empty result set, keeping both vectors the same length.
    filasActuales_.assign(1, FilasGuionadas());
  } else {
    actual_ = std::move(cola_.front().respuesta);
    filasActuales_ = std::move(cola_.front().filas);
    cola_.pop_front();
  }
  hayActual_ = true;
  indiceResultado_ = -1;
  indiceFila_ = -1;
  fila_ = {};
  // By now the batch is recorded and its answer used up, but its messages are not raised, since
  // Espere answers 0 without a current answer.
  if (actual_.muereAlEnviar) {
    viva_ = false;
    hayActual_ = false;
    return 0;
  }
  return 1;
}

int ConexionGuionada::Espere() {
  if (!hayActual_) return 0;
  Lance(actual_.mensajes, actual_.errores);
  return actual_.estadoEspera;
}

int ConexionGuionada::SiguienteResultado() {
  if (!hayActual_) return viva_ ? 2 : 0;  // a cancelled batch has no further result
  ++indiceResultado_;
  indiceFila_ = -1;
  fila_ = {};
  if (indiceResultado_ >= static_cast<int>(actual_.resultados.size())) return 2;
  const ResultadoGuionado& r = actual_.resultados[indiceResultado_];
  Lance(r.mensajes, {});
  return r.falla ? 0 : 1;
}

void ConexionGuionada::LanceRestantes() {
  if (!hayActual_) return;
  // Starting after the current index keeps messages from being raised twice: at set 0 of three it
  // raises those of 1 and 2, and before any reading, at -1, those of all three.
  for (int i = indiceResultado_ + 1; i < static_cast<int>(actual_.resultados.size()); ++i)
    Lance(actual_.resultados[i].mensajes, {});
}

int ConexionGuionada::SiguienteFila() {
  if (!hayActual_ || indiceResultado_ < 0 ||
      indiceResultado_ >= static_cast<int>(actual_.resultados.size()))
    return -2;
  const FilasGuionadas& filas = filasActuales_[static_cast<std::size_t>(indiceResultado_)];
  if (indiceFila_ + 1 >= static_cast<int>(filas.Cantidad())) {
    // Parked at the row count, the index makes further calls answer -2 again: two rows give -1,
    // -1, -2, -2.
    indiceFila_ = static_cast<int>(filas.Cantidad());
    fila_ = {};
    return -2;
  }
  fila_ = filas.Lea(static_cast<std::size_t>(++indiceFila_));
  return -1;
}

std::string ConexionGuionada::ValorColumna(int columna) const { return std::string(VistaColumna(columna)); }

std::string_view ConexionGuionada::VistaColumna(int columna) const {
  return fila_.Valor(columna);
}

int ConexionGuionada::CantidadColumnas() const {
  if (!hayActual_ || indiceResultado_ < 0 ||
      indiceResultado_ >= static_cast<int>(actual_.resultados.size()))
    return 0;
  return static_cast<int>(actual_.resultados[indiceResultado_].columnas.size());
}

std::string ConexionGuionada::NombreColumna(int columna) const {
  // Columns count from 1, hence the columna - 1 below.
  if (columna < 1 || columna > CantidadColumnas()) return {};
  return actual_.resultados[indiceResultado_].columnas[columna - 1];
}

int ConexionGuionada::CanceleResultados() {
  ++cancelaciones;
  // Must come before hayActual_ is cleared, or LanceRestantes would return at once.
  LanceRestantes();
  hayActual_ = false;
  fila_ = {};
  return viva_ ? 1 : 0;
}

int ConexionGuionada::CanceleConsulta() {
  if (!hayActual_) return 1;
  // Puts the reading past the rows, so SiguienteFila answers -2, with room left for its + 1 not to
  // overflow. The result index stays, so SiguienteResultado can still go on to the next set.
  indiceFila_ = 1 << 30;
  fila_ = {};
  return 1;
}

}  // namespace pruebas
