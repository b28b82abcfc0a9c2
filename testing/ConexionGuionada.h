// A scripted connection for tests: it records every batch exactly as sent and answers each
// one from a queue of prepared answers (result sets with column names, server messages,
// client errors). A batch without a prepared answer gets one empty result set.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/db/Conexion.h"
#include "testing/FilasGuionadas.h"

namespace pruebas {

struct ResultadoGuionado {
  std::vector<std::string> columnas;
  std::vector<std::vector<std::string>> filas;
  // Raised when the reading reaches this result set (or cancels the batch before it), as a
  // server sends the messages of a batch's later statements; `falla`: next-result answers 0.
  std::vector<plataforma::MensajeServidor> mensajes = {};
  bool falla = false;
};

struct ErrorClienteGuionado {
  long numero = 0;
  int severidad = 0;
  std::string texto;
};

struct RespuestaGuionada {
  std::vector<ResultadoGuionado> resultados;
  std::vector<plataforma::MensajeServidor> mensajes;  // raised while the batch is waited for
  std::vector<ErrorClienteGuionado> errores;          // likewise, after the messages
  int estadoEspera = 1;                               // what Espere answers
  bool muereAlEnviar = false;                         // the connection dies with this batch
};

class ConexionGuionada : public plataforma::Conexion {
 public:
  // Answers, in the order the batches will be sent.
  void Encole(RespuestaGuionada respuesta);
  void EncoleFilas(std::vector<std::string> columnas, std::vector<std::vector<std::string>> filas);
  void EncoleMensaje(long numero, int severidad, const std::string& texto);
  // A batch whose first result set comes whole and whose next statement (or the rest of a call)
  // fails with this message, met only when the reading goes past that first result.
  void EncoleFalloTardio(std::vector<std::string> columnas, std::vector<std::vector<std::string>> filas,
                         long numero, int severidad, const std::string& texto);

  const std::vector<std::string>& Lotes() const { return lotes_; }
  std::string UltimoLote() const { return lotes_.empty() ? std::string() : lotes_.back(); }
  // Answers the client-error handler gave, in order.
  const std::vector<int>& RespuestasErrores() const { return respuestas_; }
  std::size_t RespuestasPendientes() const { return cola_.size(); }

  // Connecting: whether it succeeds and what it raises meanwhile.
  bool conecteOk = true;
  std::vector<plataforma::MensajeServidor> mensajesAlConectar;
  std::vector<ErrorClienteGuionado> erroresAlConectar;
  // Databases that use-database refuses (raising message 911).
  std::vector<std::string> basesRechazadas;
  void Muera() { viva_ = false; }

  // Login properties as last set, and the databases used.
  std::string aplicacion, servidor, estacion, usuario, clave;
  std::vector<int> tiempos;
  std::vector<std::string> basesUsadas;
  int conexiones = 0;
  int cierres = 0;
  int cancelaciones = 0;

  void FijeNombreAplicacion(const std::string& v) override { aplicacion = v; }
  void FijeServidor(const std::string& v) override { servidor = v; }
  void FijeEstacion(const std::string& v) override { estacion = v; }
  void FijeUsuario(const std::string& v) override { usuario = v; }
  void FijeClave(const std::string& v) override { clave = v; }
  void FijeTiempoEspera(int segundos) override { tiempos.push_back(segundos); }

  bool Conecte() override;
  void Cierre() override;
  bool EstaMuerta() const override { return !viva_; }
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
  std::string_view VistaColumna(int columna) const override;
  int CantidadColumnas() const override;
  std::string NombreColumna(int columna) const override;
  int CanceleResultados() override;
  int CanceleConsulta() override;

 private:
  void Lance(const std::vector<plataforma::MensajeServidor>& mensajes,
             const std::vector<ErrorClienteGuionado>& errores);
  void LanceRestantes();  // the messages of the result sets not reached yet

  bool viva_ = false;
  std::string buffer_;
  std::vector<std::string> lotes_;
  // A queued answer with the rows of its result sets, packed.
  struct Encolada {
    RespuestaGuionada respuesta;
    std::vector<FilasGuionadas> filas;
  };
  std::deque<Encolada> cola_;
  RespuestaGuionada actual_;
  std::vector<FilasGuionadas> filasActuales_;
  bool hayActual_ = false;
  int indiceResultado_ = -1;  // result set being read
  int indiceFila_ = -1;       // row being read
  FilasGuionadas::Fila fila_;  // that row, while there is one
  std::vector<int> respuestas_;
};

}  // namespace pruebas
