// The embedded backend of the database-access component: a Conexion over the stand-in server
// (server/) on the SQLite files of a data folder. The server name "(local)" selects it
// (FabricaConexiones.h). It checks the login against master's login table, raises the
// server's messages and the component's client errors through the error control, and answers
// next-result-set as db-library does: 1 a result is ready (also for a statement without rows),
// 2 no further result, 0 after a statement that failed with severity above 10.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Conexion.h"
#include "server/Servidor.h"

namespace plataforma {

class ConexionEmbebida : public Conexion {
 public:
  explicit ConexionEmbebida(std::string carpetaDatos);
  ~ConexionEmbebida() override;

  void FijeNombreAplicacion(const std::string& nombre) override { aplicacion_ = nombre; }
  void FijeServidor(const std::string& servidor) override { servidor_ = servidor; }
  void FijeEstacion(const std::string& estacion) override { estacion_ = estacion; }
  void FijeUsuario(const std::string& usuario) override { usuario_ = usuario; }
  void FijeClave(const std::string& clave) override { clave_ = clave; }
  void FijeTiempoEspera(int segundos) override;

  bool Conecte() override;
  void Cierre() override;
  bool EstaMuerta() const override;
  int UseBaseDatos(const std::string& base) override;

  int AgregueTexto(const std::string& texto) override;
  std::size_t LargoBuffer() const override { return buffer_.size(); }
  std::string TextoBuffer() const override { return buffer_; }
  void LimpieBuffer() override { buffer_.clear(); }

  int Envie() override;
  int Espere() override;
  int SiguienteResultado() override;
  int SiguienteFila() override;
  std::string ValorColumna(int columna) const override;
  int CantidadColumnas() const override;
  std::string NombreColumna(int columna) const override;
  int CanceleResultados() override;
  int CanceleConsulta() override;

  int Spid() const { return sesion_ ? sesion_->Spid() : 0; }

 private:
  void Lance(const std::vector<servidor::MensajeSql>& mensajes);
  int ErrorCliente(long numero, int severidad, const std::string& texto);
  void Descarte();
  int TomeSiguiente(servidor::Elemento& e);  // 1 a result, 2 the end, 0 the batch stopped
  bool Ocupada(bool reintentable);           // a busy database: true to run the batch again
  void LanceFinales();
  const servidor::ResultadoSql* Actual() const;
  servidor::CursorSql* Cursor() const;

  std::string carpeta_;
  std::string aplicacion_, servidor_, estacion_, usuario_, clave_;
  int tiempoLogin_ = 0, tiempoConsulta_ = 0;
  std::unique_ptr<servidor::Sesion> sesion_;
  bool muerta_ = true;
  std::string buffer_;
  std::string enviado_;
  bool pendiente_ = false;  // sent, not yet waited for
  bool enLote_ = false;     // the batch still has results to hand over
  std::optional<servidor::Elemento> primero_;  // read by Espere, handed over by SiguienteResultado
  servidor::Elemento actual_;
  bool hayActual_ = false;
  std::vector<servidor::MensajeSql> finales_;
  bool finalesLanzados_ = true;
  long fila_ = -1;
  std::vector<std::string_view> valores_;  // the current row of a result built whole
  std::vector<std::string> nombres_;       // the columns of a streaming result
};

// Registers the embedded backend for the server name "(local)" on this data folder; creates
// the folder and master on first use. Linked-server names run `NAME.db..proc` here too.
void InstaleServidorEmbebido(const std::string& carpetaDatos,
                             std::vector<std::string> servidoresEnlazados = {});

// $XDG_DATA_HOME/vorta, else ~/.local/share/vorta.
std::string CarpetaDatosPorDefecto();

}  // namespace plataforma
