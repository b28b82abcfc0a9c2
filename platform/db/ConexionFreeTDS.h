// The component over FreeTDS db-library, for a real Transact-SQL server: each operation of
// Conexion.h is one db-library call, column values are written as text by ValoresFreeTDS, and
// db-library's two process-wide handlers are routed to the connection they concern.
//
// Several connections may live at once (the password change opens a second one). The
// handlers find theirs by DBPROCESS; while a login is under way db-library may report with no
// DBPROCESS (or one not yet returned by dbopen), and the connection being opened takes it.
//
// Client errors of FreeTDS as the program receives them (number, severity):
//   20002 connection failed, 20008 socket, 20009 refused/unreachable, 20011 too many
//   connections, 20012 server name not found, 20013 unknown host, 20014 login incorrect,
//   20015/20016 interfaces file, 2500 port and instance  -> 10004 cannot connect, 9
//   20003 time-out                                        -> 10024, 6
//   20004 read failed                                     -> 10010, 9
//   20006 write failed                                    -> 10025, 9
//   20017 unexpected end from the server                  -> 10037, 9
//   20047 dead or disabled process                        -> 10005, 7
//   20018 a server message above severity 10 seen again   -> 10007, 1 (never the fatal box)
//   20010 out of memory                                   -> 10001, 8
//   anything else                                         -> its own number and severity
// The text is FreeTDS's own, followed by the system's between brackets when there is one.
// The program answers a time-out 0 abort, 1 retry, 2 ignore; the handler then returns
// INT_CANCEL (the connection ends), INT_CONTINUE (wait again) or INT_TIMEOUT (the batch is
// cancelled, the connection stays). Every other error returns INT_CANCEL.
//
// The query time-out is db-library's: dbsettime applies to every open connection.
// Use from one thread, the one the program runs its screens on.
#pragma once

#include <memory>
#include <string>

#include "platform/db/Conexion.h"

struct tds_dblib_dbprocess;

namespace plataforma {

class ConexionFreeTDS : public Conexion {
 public:
  ConexionFreeTDS();
  ~ConexionFreeTDS() override;
  ConexionFreeTDS(const ConexionFreeTDS&) = delete;
  ConexionFreeTDS& operator=(const ConexionFreeTDS&) = delete;

  void FijeNombreAplicacion(const std::string& nombre) override;
  void FijeServidor(const std::string& servidor) override;
  void FijeEstacion(const std::string& estacion) override;
  void FijeUsuario(const std::string& usuario) override;
  void FijeClave(const std::string& clave) override;
  void FijeTiempoEspera(int segundos) override;

  bool Conecte() override;
  void Cierre() override;
  bool EstaMuerta() const override;
  int UseBaseDatos(const std::string& base) override;

  int AgregueTexto(const std::string& texto) override;
  std::size_t LargoBuffer() const override;
  std::string TextoBuffer() const override;
  void LimpieBuffer() override;

  int Envie() override;
  int Espere() override;
  int SiguienteResultado() override;
  int SiguienteFila() override;
  std::string ValorColumna(int columna) const override;
  int CantidadColumnas() const override;
  std::string NombreColumna(int columna) const override;
  int CanceleResultados() override;
  int CanceleConsulta() override;

  // Called by db-library's handlers while this connection is in one of its calls.
  int AtiendaError(int severidad, int numero, const char* texto, const char* textoSistema);
  void AtiendaMensaje(const MensajeServidor& mensaje);

 private:
  using Proceso = tds_dblib_dbprocess;

  bool Usable() const;
  template <typename Llamada>
  auto Llame(Llamada llamada);
  void CierreAhora();
  void ApagueIdentificadoresEntreComillas();
  static void TermineCierresPendientes();

  std::string aplicacion_, servidor_, estacion_, usuario_, clave_;
  int tiempoLogin_ = 0;
  Proceso* proceso_ = nullptr;
  std::string buffer_;            // our copy of db-library's command buffer
  bool bufferEnviado_ = false;    // db-library empties its buffer at the next dbcmd
  int fila_ = 0;                  // last row read: 0 none, -1 regular, else its compute id
  bool cierrePendiente_ = false;  // Cierre came while a handler was running
};

}  // namespace plataforma
