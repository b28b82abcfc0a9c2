// The embedded backend (see ConexionEmbebida.h).
#include "platform/db/embebida/ConexionEmbebida.h"

#include <cstdlib>

#include "platform/db/FabricaConexiones.h"

namespace plataforma {

namespace {
MensajeServidor Convierta(const servidor::MensajeSql& m) {
  MensajeServidor r;
  r.numero = m.numero;
  r.severidad = m.severidad;
  r.estado = m.estado;
  r.texto = m.texto;
  r.servidor = m.servidor;
  r.procedimiento = m.procedimiento;
  r.linea = m.linea;
  return r;
}
}  // namespace

ConexionEmbebida::ConexionEmbebida(std::string carpetaDatos) : carpeta_(std::move(carpetaDatos)) {}

ConexionEmbebida::~ConexionEmbebida() { Cierre(); }

void ConexionEmbebida::FijeTiempoEspera(int segundos) {
  if (!sesion_) {
    tiempoLogin_ = segundos;
    return;
  }
  tiempoConsulta_ = segundos;
  sesion_->FijeTiempoEspera(segundos);
}

void ConexionEmbebida::Lance(const std::vector<servidor::MensajeSql>& mensajes) {
  if (!control_) return;
  for (const auto& m : mensajes) control_->MensajeDelServidor(Convierta(m));
}

int ConexionEmbebida::ErrorCliente(long numero, int severidad, const std::string& texto) {
  int respuesta = kAbortar;
  if (control_) control_->ErrorDelCliente(numero, severidad, texto, respuesta);
  return respuesta;
}

bool ConexionEmbebida::Conecte() {
  Cierre();
  std::vector<servidor::MensajeSql> mensajes;
  try {
    auto srv = servidor::Servidor::Abra(carpeta_);
    sesion_ = srv->Conecte({usuario_, clave_, aplicacion_, estacion_}, mensajes);
  } catch (const std::exception& e) {
    sesion_.reset();
    ErrorCliente(ErroresCliente::kNoConecta, 9,
                 std::string("Unable to connect: the stand-in server cannot open its data folder (") + e.what() + ").");
    return false;
  }
  Lance(mensajes);
  if (!sesion_) {
    ErrorCliente(ErroresCliente::kNoConecta, 9, "Unable to connect: the stand-in server refused the login.");
    return false;
  }
  if (tiempoLogin_ > 0) sesion_->FijeTiempoEspera(tiempoLogin_);
  muerta_ = false;
  return true;
}

void ConexionEmbebida::Cierre() {
  Descarte();
  if (sesion_) sesion_->Cierre();
  sesion_.reset();
  muerta_ = true;
  pendiente_ = false;
}

bool ConexionEmbebida::EstaMuerta() const { return muerta_ || !sesion_; }

int ConexionEmbebida::UseBaseDatos(const std::string& base) {
  if (EstaMuerta()) {
    ErrorCliente(ErroresCliente::kProcesoMuerto, 7, "DBPROCESS is dead or not enabled.");
    return 0;
  }
  CanceleResultados();
  std::vector<servidor::MensajeSql> mensajes;
  const bool ok = sesion_->UseBaseDatos(base, mensajes);
  Lance(mensajes);
  return ok ? 1 : 0;
}

int ConexionEmbebida::AgregueTexto(const std::string& texto) {
  buffer_ += texto;
  return 1;
}

void ConexionEmbebida::Descarte() {
  salida_ = servidor::SalidaLote{};
  lanzados_.clear();
  finalesLanzados_ = true;
  siguiente_ = 0;
  actual_ = -1;
  fila_ = -1;
}

int ConexionEmbebida::Envie() {
  if (EstaMuerta()) {
    ErrorCliente(ErroresCliente::kProcesoMuerto, 7, "DBPROCESS is dead or not enabled.");
    return 0;
  }
  if (sesion_->EstaMuerta()) {
    muerta_ = true;
    ErrorCliente(ErroresCliente::kProcesoMuerto, 7, "DBPROCESS is dead or not enabled.");
    return 0;
  }
  CanceleResultados();
  enviado_ = buffer_;
  pendiente_ = true;
  return 1;
}

int ConexionEmbebida::Espere() {
  if (!pendiente_ || EstaMuerta()) return 0;
  pendiente_ = false;
  while (true) {
    salida_ = sesion_->EjecuteLote(enviado_);
    if (salida_.muerta) {
      muerta_ = true;
      Descarte();
      ErrorCliente(ErroresCliente::kProcesoMuerto, 7, "DBPROCESS is dead or not enabled.");
      return 0;
    }
    if (salida_.falloEscritura) {
      Descarte();
      ErrorCliente(ErroresCliente::kEscrituraFallida, 9, "Write to the stand-in server's data folder failed.");
      return 0;
    }
    if (!salida_.ocupado) break;
    const int respuesta = ErrorCliente(ErroresCliente::kTiempoAgotado, 6,
                                       "SQL Server connection timed out: a database stayed busy.");
    if (respuesta == kReintentar) continue;
    Descarte();
    if (respuesta == kAbortar) {
      // db-library's INT_EXIT: the process is disabled
      FijeValorDefecto(0);
      muerta_ = true;
      if (sesion_) sesion_->Cierre();
    }
    return 0;
  }
  lanzados_.assign(salida_.elementos.size(), false);
  finalesLanzados_ = false;
  siguiente_ = 0;
  actual_ = -1;
  if (salida_.elementos.empty()) return 1;
  lanzados_[0] = true;
  Lance(salida_.elementos[0].mensajes);
  return salida_.elementos[0].fallo ? 0 : 1;
}

int ConexionEmbebida::SiguienteResultado() {
  fila_ = -1;
  if (siguiente_ >= salida_.elementos.size()) {
    actual_ = -1;
    if (!finalesLanzados_) {
      finalesLanzados_ = true;
      Lance(salida_.finales);
    }
    return 2;
  }
  const std::size_t i = siguiente_++;
  if (!lanzados_[i]) {
    lanzados_[i] = true;
    Lance(salida_.elementos[i].mensajes);
  }
  actual_ = static_cast<long>(i);
  return salida_.elementos[i].fallo ? 0 : 1;
}

const servidor::ResultadoSql* ConexionEmbebida::Actual() const {
  if (actual_ < 0 || static_cast<std::size_t>(actual_) >= salida_.elementos.size()) return nullptr;
  return salida_.elementos[actual_].resultado.get();
}

int ConexionEmbebida::SiguienteFila() {
  const servidor::ResultadoSql* r = Actual();
  if (!r) return -2;
  if (fila_ + 1 < static_cast<long>(r->Filas())) {
    ++fila_;
    r->Fila(static_cast<std::size_t>(fila_), valores_);
    return -1;
  }
  fila_ = static_cast<long>(r->Filas());
  return -2;
}

std::string ConexionEmbebida::ValorColumna(int columna) const {
  const servidor::ResultadoSql* r = Actual();
  if (!r || fila_ < 0 || fila_ >= static_cast<long>(r->Filas()) || columna < 1 ||
      columna > static_cast<int>(valores_.size()))
    return std::string();
  return std::string(valores_[static_cast<std::size_t>(columna - 1)]);
}

int ConexionEmbebida::CantidadColumnas() const {
  const servidor::ResultadoSql* r = Actual();
  return r ? r->Columnas() : 0;
}

std::string ConexionEmbebida::NombreColumna(int columna) const {
  const servidor::ResultadoSql* r = Actual();
  if (!r || columna < 1 || columna > r->Columnas()) return std::string();
  return r->nombres[columna - 1];
}

int ConexionEmbebida::CanceleResultados() {
  // the messages of statements not yet read still reach the program, as db-library does
  for (std::size_t i = 0; i < salida_.elementos.size(); ++i) {
    if (i < lanzados_.size() && !lanzados_[i]) {
      lanzados_[i] = true;
      Lance(salida_.elementos[i].mensajes);
    }
  }
  if (!finalesLanzados_) {
    finalesLanzados_ = true;
    Lance(salida_.finales);
  }
  Descarte();
  return 1;
}

int ConexionEmbebida::CanceleConsulta() {
  const servidor::ResultadoSql* r = Actual();
  if (r) fila_ = static_cast<long>(r->Filas());
  return 1;
}

void InstaleServidorEmbebido(const std::string& carpetaDatos, std::vector<std::string> servidoresEnlazados) {
  auto srv = servidor::Servidor::Abra(carpetaDatos);
  srv->FijeServidoresEnlazados(std::move(servidoresEnlazados));
  RegistreServidorEmbebido([carpetaDatos, srv]() -> std::unique_ptr<Conexion> {
    (void)srv;  // keeps the server (and its settings) alive while the factory is installed
    return std::make_unique<ConexionEmbebida>(carpetaDatos);
  });
}

std::string CarpetaDatosPorDefecto() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/vorta";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/vorta";
  return "/tmp/vorta";
}

}  // namespace plataforma
