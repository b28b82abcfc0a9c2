// The database-access component: one connection to a Transact-SQL server.
//
// Its operations are exactly those the screens rely on (login properties, connect, close,
// command buffer, send, wait, result sets, rows, column values as text, cancel), and its
// failures arrive through the two events of its error control (server message, client
// error). Backends: FreeTDS db-library for a real server, the embedded stand-in server for
// "(local)", and the scripted connection of the tests. Qt-free; texts are UTF-8.
//
// Column values as text, the same for every backend:
//   null            empty text
//   char(n)         blank padding kept; varchar as stored
//   int, smallint, tinyint   decimal, "-" for negatives
//   bit             "0" or "1"
//   numeric(p,s)    plain decimal with exactly s decimals ("-12.50", "0.05"; no point when s is 0)
//   money           decimal with exactly 2 decimals, rounded half away from zero (as db-library)
//   float, real     shortest decimal that reads back to the same value ("%.15g")
//   datetime        "Mon dd yyyy hh:mi:ss:mmmAM" (the server's style 109: day and hour padded with
//                   a blank, "Dec  4 2026  8:05:09:120AM")
//   binary, timestamp   upper-case hexadecimal digits, two per byte, without "0x"
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace plataforma {

// What a server sends with a message: number, severity, state, text and where it came from.
struct MensajeServidor {
  long numero = 0;
  int severidad = 0;
  int estado = 0;
  std::string texto;
  std::string servidor;
  std::string procedimiento;
  long linea = 0;
};

// Answers to a client error (meaningful for a time-out): what the component does next.
enum RespuestaErrorCliente { kAbortar = 0, kReintentar = 1, kIgnorar = 2 };

// Client-error numbers and severities of the component, whatever the backend.
namespace ErroresCliente {
constexpr long kSinMemoria = 10001;
constexpr long kNoConecta = 10004;        // cannot connect to the server
constexpr long kProcesoMuerto = 10005;    // connection ended, process disabled (severity 7:
                                          // the next batch offers the login again)
constexpr long kMensajeServidor = 10007;  // a server message also reported as an error
constexpr long kLecturaFallida = 10010;
constexpr long kTiempoAgotado = 10024;    // time-out waiting for the server
constexpr long kEscrituraFallida = 10025;
constexpr long kSinConexion = 10026;
constexpr long kCerradaPorServidor = 10037;
}  // namespace ErroresCliente

// The error control of the component: the two events the program handles.
class ControlErrores {
 public:
  virtual ~ControlErrores() = default;
  virtual void MensajeDelServidor(const MensajeServidor& mensaje) = 0;
  // `respuesta` comes in as the component's default (kAbortar) and goes back as the user chose.
  virtual void ErrorDelCliente(long numero, int severidad, const std::string& texto,
                               int& respuesta) = 0;
};

class Conexion {
 public:
  virtual ~Conexion() = default;

  // Login properties, set before Conecte.
  virtual void FijeNombreAplicacion(const std::string& nombre) = 0;
  virtual void FijeServidor(const std::string& servidor) = 0;
  virtual void FijeEstacion(const std::string& estacion) = 0;
  virtual void FijeUsuario(const std::string& usuario) = 0;
  virtual void FijeClave(const std::string& clave) = 0;
  // Before Conecte: the login time; after it: the query time-out. Seconds.
  virtual void FijeTiempoEspera(int segundos) = 0;

  virtual bool Conecte() = 0;
  virtual void Cierre() = 0;
  virtual bool EstaMuerta() const = 0;
  virtual int UseBaseDatos(const std::string& base) = 0;  // 1 on success

  // Command buffer.
  virtual int AgregueTexto(const std::string& texto) = 0;  // 1 on success
  virtual std::size_t LargoBuffer() const = 0;
  virtual std::string TextoBuffer() const = 0;
  virtual void LimpieBuffer() = 0;

  virtual int Envie() = 0;   // 1 on success
  virtual int Espere() = 0;  // 1 on success

  virtual int SiguienteResultado() = 0;  // 1 ready, 2 no further result set, 0 failure
  virtual int SiguienteFila() = 0;       // -1 a row was read, -2 no more rows
  virtual std::string ValorColumna(int columna) const = 0;  // from 1
  // The same value without a copy for the caller; valid until the next call of this or the next
  // row. Backends that keep the row's texts answer a view of them.
  virtual std::string_view VistaColumna(int columna) const {
    vista_ = ValorColumna(columna);
    return vista_;
  }
  virtual int CantidadColumnas() const = 0;
  virtual std::string NombreColumna(int columna) const = 0;  // from 1

  virtual int CanceleResultados() = 0;
  virtual int CanceleConsulta() = 0;

  // Set to 0 when the user aborts a time-out in detailed-errors mode.
  virtual void FijeValorDefecto(int valor) { valorDefecto_ = valor; }
  int ValorDefecto() const { return valorDefecto_; }

  void FijeControlErrores(ControlErrores* control) { control_ = control; }
  ControlErrores* Control() const { return control_; }

 protected:
  ControlErrores* control_ = nullptr;
  int valorDefecto_ = 1;

 private:
  mutable std::string vista_;
};

}  // namespace plataforma
