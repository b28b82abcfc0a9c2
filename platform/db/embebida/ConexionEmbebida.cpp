// The embedded backend (see ConexionEmbebida.h).
#include "platform/db/embebida/ConexionEmbebida.h"

#include <cstdlib>

#include "platform/db/FabricaConexiones.h"

namespace plataforma {

namespace conexion_embebida_cpp {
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
}  // namespace conexion_embebida_cpp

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
  for (const auto& m : mensajes) control_->MensajeDelServidor(conexion_embebida_cpp::Convierta(m));
}

int ConexionEmbebida::ErrorCliente(long numero, int severidad, const std::string& texto) {
  int respuesta = kAbortar;
  if (control_) control_->ErrorDelCliente(numero, severidad, texto, respuesta);
  return respuesta;
}

bool ConexionEmbebida::Conecte() {
  Cierre();
  while (true) {
    std::vector<servidor::MensajeSql> mensajes;
    try {
      auto srv = servidor::Servidor::Abra(carpeta_);
      sesion_ = srv->Conecte({usuario_, clave_, aplicacion_, estacion_, tiempoLogin_}, mensajes);
    } catch (const servidor::CarpetaOcupada&) {
      sesion_.reset();
      const int respuesta = ErrorCliente(ErroresCliente::kTiempoAgotado, 6,
                                         "La carpeta de datos " + carpeta_ + " sigue ocupada por otro programa.");
      if (respuesta == kReintentar) continue;
      return false;
    } catch (const std::exception& e) {
      sesion_.reset();
      ErrorCliente(ErroresCliente::kNoConecta, 9,
                   "No se puede usar la carpeta de datos " + carpeta_ + " del servidor local: " + e.what() + ".");
      return false;
    } catch (...) {
      sesion_.reset();
      ErrorCliente(ErroresCliente::kNoConecta, 9, "No se puede usar la carpeta de datos " + carpeta_ + " del servidor local.");
      return false;
    }
    Lance(mensajes);
    break;
  }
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
  enLote_ = false;
  primero_.reset();
  actual_ = servidor::Elemento{};
  hayActual_ = false;
  nombres_.clear();
  finales_.clear();
  finalesLanzados_ = true;
  fila_ = -1;
}

int ConexionEmbebida::Envie() {
  if (EstaMuerta()) {
    ErrorCliente(ErroresCliente::kProcesoMuerto, 7, "DBPROCESS is dead or not enabled.");
    return 0;
  }
  if (sesion_->EstaMuerta()) {
    muerta_ = true;
    Descarte();
    ErrorCliente(ErroresCliente::kProcesoMuerto, 7, "DBPROCESS is dead or not enabled.");
    return 0;
  }
  CanceleResultados();
  enviado_ = buffer_;
  pendiente_ = true;
  return 1;
}

bool ConexionEmbebida::Ocupada(bool reintentable) {
  const int respuesta = ErrorCliente(ErroresCliente::kTiempoAgotado, 6,
                                     "SQL Server connection timed out: a database stayed busy.");
  if (respuesta == kReintentar && reintentable) return true;
  if (respuesta == kAbortar) {
    // db-library's INT_EXIT: the process is disabled
    FijeValorDefecto(0);
    muerta_ = true;
    Descarte();
    if (sesion_) sesion_->Cierre();
  }
  return false;
}

int ConexionEmbebida::Espere() {
  if (!pendiente_ || EstaMuerta()) return 0;
  pendiente_ = false;
  bool listo = false;
  while (!listo) {
    switch (sesion_->Inicie(enviado_)) {
      case servidor::Sesion::Inicio::Listo:
        listo = true;
        break;
      case servidor::Sesion::Inicio::Muerta:
        muerta_ = true;
        Descarte();
        ErrorCliente(ErroresCliente::kProcesoMuerto, 7, "DBPROCESS is dead or not enabled.");
        return 0;
      case servidor::Sesion::Inicio::FalloEscritura:
        Descarte();
        ErrorCliente(ErroresCliente::kEscrituraFallida, 9, "Write to the stand-in server's data folder failed.");
        return 0;
      case servidor::Sesion::Inicio::Ocupado:
        Descarte();
        if (!Ocupada(true)) return 0;  // Retry runs the batch again
        break;
    }
  }
  enLote_ = true;
  finalesLanzados_ = false;
  servidor::Elemento e;
  const int r = TomeSiguiente(e);
  if (r != 1) return r == 2 ? 1 : 0;  // no result: the last messages come with SiguienteResultado
  Lance(e.mensajes);
  e.mensajes.clear();
  const bool fallo = e.fallo;
  primero_ = std::move(e);
  return fallo ? 0 : 1;
}

// The batch's next result; a busy database or a failed write met after results were handed
// over stops the batch (nothing of it is kept) and cannot run it again.
int ConexionEmbebida::TomeSiguiente(servidor::Elemento& e) {
  if (!enLote_ || !sesion_) return 2;
  switch (sesion_->Siguiente(e, finales_)) {
    case servidor::Sesion::Paso::Elemento:
      if (e.flujo && sesion_->Cursor()) nombres_ = sesion_->Cursor()->nombres;
      return 1;
    case servidor::Sesion::Paso::Fin:
      enLote_ = false;
      return 2;
    case servidor::Sesion::Paso::Ocupado:
      enLote_ = false;
      Ocupada(false);
      return 0;
    case servidor::Sesion::Paso::FalloEscritura:
      enLote_ = false;
      ErrorCliente(ErroresCliente::kEscrituraFallida, 9, "Write to the stand-in server's data folder failed.");
      return 0;
  }
  return 0;
}

void ConexionEmbebida::LanceFinales() {
  if (finalesLanzados_) return;
  finalesLanzados_ = true;
  Lance(finales_);
  finales_.clear();
}

int ConexionEmbebida::SiguienteResultado() {
  fila_ = -1;
  hayActual_ = false;
  servidor::Elemento e;
  if (primero_) {
    e = std::move(*primero_);
    primero_.reset();
  } else {
    const int r = TomeSiguiente(e);
    if (r == 2) {
      LanceFinales();
      return 2;
    }
    if (r == 0) return 0;
    Lance(e.mensajes);
  }
  actual_ = std::move(e);
  hayActual_ = true;
  return actual_.fallo ? 0 : 1;
}

const servidor::ResultadoSql* ConexionEmbebida::Actual() const {
  return hayActual_ && !actual_.flujo ? actual_.resultado.get() : nullptr;
}

servidor::CursorSql* ConexionEmbebida::Cursor() const {
  return hayActual_ && actual_.flujo && sesion_ ? sesion_->Cursor() : nullptr;
}

int ConexionEmbebida::SiguienteFila() {
  if (servidor::CursorSql* c = Cursor()) {
    if (c->Siguiente()) return -1;
    if (c->error_) {  // a step that failed halfway: the rows so far stay read
      std::vector<servidor::MensajeSql> m{*c->error_};
      c->error_.reset();
      Lance(m);
    }
    sesion_->Prosiga();
    return -2;
  }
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
  std::string v;
  if (const servidor::CursorSql* c = Cursor()) {
    c->Valor(columna - 1, v);
    return v;
  }
  const servidor::ResultadoSql* r = Actual();
  if (!r || fila_ < 0 || fila_ >= static_cast<long>(r->Filas()) || columna < 1 ||
      columna > static_cast<int>(valores_.size()))
    return v;
  return std::string(valores_[static_cast<std::size_t>(columna - 1)]);
}

int ConexionEmbebida::CantidadColumnas() const {
  if (hayActual_ && actual_.flujo) return static_cast<int>(nombres_.size());
  const servidor::ResultadoSql* r = Actual();
  return r ? r->Columnas() : 0;
}

std::string ConexionEmbebida::NombreColumna(int columna) const {
  if (hayActual_ && actual_.flujo)
    return columna >= 1 && columna <= static_cast<int>(nombres_.size()) ? nombres_[columna - 1] : std::string();
  const servidor::ResultadoSql* r = Actual();
  if (!r || columna < 1 || columna > r->Columnas()) return std::string();
  return r->nombres[columna - 1];
}

int ConexionEmbebida::CanceleResultados() {
  // the rest of the batch still runs, unread; its messages reach the program, as db-library's
  primero_.reset();
  if (enLote_ && sesion_) {
    sesion_->CanceleCursor(true);
    servidor::Elemento e;
    while (TomeSiguiente(e) == 1) Lance(e.mensajes);
  }
  LanceFinales();
  Descarte();
  return 1;
}

int ConexionEmbebida::CanceleConsulta() {
  if (Cursor()) {
    sesion_->CanceleCursor(false);
  } else if (const servidor::ResultadoSql* r = Actual()) {
    fila_ = static_cast<long>(r->Filas());
  }
  return 1;
}

void InstaleServidorEmbebido(const std::string& carpetaDatos, std::vector<std::string> servidoresEnlazados) {
  struct Instalado {
    std::shared_ptr<servidor::Servidor> srv;  // kept alive (with its settings) while installed
    std::vector<std::string> enlazados;
    void Abra(const std::string& carpeta) {
      if (srv) return;
      try {
        srv = servidor::Servidor::Abra(carpeta);
        srv->FijeServidoresEnlazados(enlazados);
      } catch (...) {
        // busy or unusable now: each login tries again and reports why it cannot
      }
    }
  };
  auto instalado = std::make_shared<Instalado>();
  instalado->enlazados = std::move(servidoresEnlazados);
  instalado->Abra(carpetaDatos);
  RegistreServidorEmbebido([carpetaDatos, instalado]() -> std::unique_ptr<Conexion> {
    instalado->Abra(carpetaDatos);
    return std::make_unique<ConexionEmbebida>(carpetaDatos);
  });
}

std::string CarpetaDatosPorDefecto() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/vorta";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/vorta";
  return "/tmp/vorta";
}

}  // namespace plataforma
