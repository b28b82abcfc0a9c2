#include "platform/db/ConexionFreeTDS.h"

#include <sybdb.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "platform/db/ErroresFreeTDS.h"
#include "platform/db/FabricaConexiones.h"
#include "platform/db/ValoresFreeTDS.h"

namespace plataforma {
namespace conexion_free_tds_cpp {

// What db-library's process-wide handlers need to find the connection a report is about.
struct Registro {
  std::map<DBPROCESS*, ConexionFreeTDS*> porProceso;
  std::vector<ConexionFreeTDS*> todas;
  ConexionFreeTDS* conectando = nullptr;
  int manejadoresEnCurso = 0;  // a handler of any connection is running
};

// Never destroyed: a connection held by a static of the program may end after this file's
// statics, and its destructor still takes itself out of the registry.
Registro& ElRegistro() {
  static Registro& registro = *new Registro;
  return registro;
}

// Counts a running handler, so that no connection is closed under db-library's feet.
class ManejadorEnCurso {
 public:
  ManejadorEnCurso() { ++ElRegistro().manejadoresEnCurso; }
  ~ManejadorEnCurso() { --ElRegistro().manejadoresEnCurso; }
  ManejadorEnCurso(const ManejadorEnCurso&) = delete;
  ManejadorEnCurso& operator=(const ManejadorEnCurso&) = delete;
};

// During a login db-library reports with no DBPROCESS, or with one dbopen has not returned yet.
ConexionFreeTDS* Duenia(DBPROCESS* proceso) {
  Registro& registro = ElRegistro();
  auto encontrada = registro.porProceso.find(proceso);
  return encontrada != registro.porProceso.end() ? encontrada->second : registro.conectando;
}

std::string Texto(const char* texto) { return texto ? texto : ""; }

int ManejeError(DBPROCESS* proceso, int severidad, int numero, int /*numeroSistema*/, char* texto,
                char* textoSistema) {
  ConexionFreeTDS* conexion = Duenia(proceso);
  return conexion ? conexion->AtiendaError(severidad, numero, texto, textoSistema) : INT_CANCEL;
}

int ManejeMensaje(DBPROCESS* proceso, DBINT numero, int estado, int severidad, char* texto,
                  char* servidor, char* procedimiento, int linea) {
  ConexionFreeTDS* conexion = Duenia(proceso);
  if (conexion)
    conexion->AtiendaMensaje(MensajeServidor{numero, severidad, estado, Texto(texto),
                                             Texto(servidor), Texto(procedimiento), linea});
  return 0;
}

void InicieDbLibrary() {
  static std::once_flag unaVez;
  std::call_once(unaVez, [] {
    dbinit();
    dberrhandle(ManejeError);
    dbmsghandle(ManejeMensaje);
  });
}

bool EsFechaNueva(int tipo) {
  switch (tipo) {
    case SYBMSDATE:
    case SYBMSTIME:
    case SYBMSDATETIME2:
    case SYBMSDATETIMEOFFSET:
    case SYBDATE:
    case SYBTIME:
    case SYBBIGDATETIME:
    case SYBBIGTIME:
      return true;
    default:
      return false;
  }
}

// Types ValoresFreeTDS does not write: dates through a datetime, so that the text keeps the
// one date form; the rest (uniqueidentifier, ...) through db-library, which has no locale
// for them.
std::string TextoConvertido(DBPROCESS* proceso, int tipo, const BYTE* datos, int largo) {
  if (EsFechaNueva(tipo)) {
    DBDATETIME fecha{};
    if (dbconvert(proceso, tipo, datos, largo, SYBDATETIME, reinterpret_cast<BYTE*>(&fecha),
                  sizeof fecha) <= 0)
      return {};
    return ValoresFreeTDS::TextoFechaHora(fecha.dtdays, fecha.dttime);
  }
  std::vector<BYTE> texto(2 * static_cast<std::size_t>(largo) + 128);
  const DBINT escrito = dbconvert(proceso, tipo, datos, largo, SYBCHAR, texto.data(),
                                  static_cast<DBINT>(texto.size()));
  if (escrito <= 0) return {};
  return std::string(reinterpret_cast<const char*>(texto.data()),
                     std::min<std::size_t>(escrito, texto.size()));
}

std::string TextoColumna(DBPROCESS* proceso, int tipo, const BYTE* datos, int largo) {
  if (datos == nullptr) return {};
  // dbdata of a numeric points at a whole DBNUMERIC, whatever dbdatlen says.
  if (tipo == SYBNUMERIC || tipo == SYBDECIMAL) largo = sizeof(DBNUMERIC);
  if (auto texto = ValoresFreeTDS::TextoDelValor(tipo, datos, largo)) return *texto;
  return TextoConvertido(proceso, tipo, datos, largo);
}

}  // namespace conexion_free_tds_cpp

std::unique_ptr<Conexion> CreeConexionFreeTDS() { return std::make_unique<ConexionFreeTDS>(); }

ConexionFreeTDS::ConexionFreeTDS() {
  conexion_free_tds_cpp::InicieDbLibrary();
  conexion_free_tds_cpp::ElRegistro().todas.push_back(this);
}

ConexionFreeTDS::~ConexionFreeTDS() {
  conexion_free_tds_cpp::Registro& registro = conexion_free_tds_cpp::ElRegistro();
  if (registro.conectando == this) registro.conectando = nullptr;
  std::erase(registro.todas, this);
  CierreAhora();
}

void ConexionFreeTDS::FijeNombreAplicacion(const std::string& nombre) { aplicacion_ = nombre; }
void ConexionFreeTDS::FijeServidor(const std::string& servidor) { servidor_ = servidor; }
void ConexionFreeTDS::FijeEstacion(const std::string& estacion) { estacion_ = estacion; }
void ConexionFreeTDS::FijeUsuario(const std::string& usuario) { usuario_ = usuario; }
void ConexionFreeTDS::FijeClave(const std::string& clave) { clave_ = clave; }

void ConexionFreeTDS::FijeTiempoEspera(int segundos) {
  if (proceso_)
    dbsettime(segundos);
  else
    tiempoLogin_ = segundos;
}

bool ConexionFreeTDS::Conecte() {
  CierreAhora();
  LOGINREC* login = dblogin();
  if (!login) return false;
  DBSETLAPP(login, aplicacion_.c_str());
  DBSETLHOST(login, estacion_.c_str());
  DBSETLUSER(login, usuario_.c_str());
  DBSETLPWD(login, clave_.c_str());
  DBSETLCHARSET(login, "UTF-8");
  if (tiempoLogin_ > 0) dbsetlogintime(tiempoLogin_);

  conexion_free_tds_cpp::Registro& registro = conexion_free_tds_cpp::ElRegistro();
  registro.conectando = this;
  DBPROCESS* proceso = dbopen(login, servidor_.empty() ? nullptr : servidor_.c_str());
  registro.conectando = nullptr;
  dbloginfree(login);

  // The program may have closed this connection, or another, from a handler of the login.
  const bool cerradaAlAbrir = cierrePendiente_;
  cierrePendiente_ = false;
  TermineCierresPendientes();
  if (proceso && cerradaAlAbrir) {
    dbclose(proceso);
    proceso = nullptr;
  }
  if (!proceso) return false;
  proceso_ = proceso;
  registro.porProceso[proceso_] = this;
  ApagueIdentificadoresEntreComillas();
  return !EstaMuerta();
}

// Audit texts travel between double quotes: they must read as strings, not as names.
void ConexionFreeTDS::ApagueIdentificadoresEntreComillas() {
  if (dbcmd(proceso_, "set quoted_identifier off") != SUCCEED || dbsqlexec(proceso_) != SUCCEED)
    return;
  RETCODE r;
  while ((r = dbresults(proceso_)) != NO_MORE_RESULTS && r != FAIL)
    while (dbnextrow(proceso_) != NO_MORE_ROWS) {
    }
}

void ConexionFreeTDS::Cierre() {
  if (conexion_free_tds_cpp::ElRegistro().manejadoresEnCurso > 0)
    cierrePendiente_ = true;
  else
    CierreAhora();
}

void ConexionFreeTDS::CierreAhora() {
  cierrePendiente_ = false;
  if (!proceso_) return;
  conexion_free_tds_cpp::ElRegistro().porProceso.erase(proceso_);
  dbclose(proceso_);
  proceso_ = nullptr;
  buffer_.clear();
  bufferEnviado_ = false;
  fila_ = 0;
}

void ConexionFreeTDS::TermineCierresPendientes() {
  conexion_free_tds_cpp::Registro& registro = conexion_free_tds_cpp::ElRegistro();
  if (registro.manejadoresEnCurso > 0) return;
  for (ConexionFreeTDS* conexion : registro.todas)
    if (conexion->cierrePendiente_) conexion->CierreAhora();
}

// Every db-library call that may raise a handler goes through here: a close asked for
// inside the handler is carried out once db-library has returned.
template <typename Llamada>
auto ConexionFreeTDS::Llame(Llamada llamada) {
  auto resultado = llamada(proceso_);
  TermineCierresPendientes();
  return resultado;
}

bool ConexionFreeTDS::Usable() const { return proceso_ != nullptr && !cierrePendiente_; }

bool ConexionFreeTDS::EstaMuerta() const { return !Usable() || dbdead(proceso_); }

int ConexionFreeTDS::UseBaseDatos(const std::string& base) {
  if (!Usable()) return 0;
  fila_ = 0;
  const RETCODE estado = Llame([&](DBPROCESS* p) { return dbuse(p, base.c_str()); });
  // dbuse sends its own "use" through the command buffer, together with anything waiting.
  buffer_.clear();
  bufferEnviado_ = false;
  return estado == SUCCEED ? 1 : 0;
}

int ConexionFreeTDS::AgregueTexto(const std::string& texto) {
  if (!Usable()) return 0;
  if (bufferEnviado_) buffer_.clear();
  bufferEnviado_ = false;
  const RETCODE estado = Llame([&](DBPROCESS* p) { return dbcmd(p, texto.c_str()); });
  if (estado != SUCCEED || !Usable()) return 0;
  buffer_ += texto;
  return 1;
}

std::size_t ConexionFreeTDS::LargoBuffer() const { return buffer_.size(); }

std::string ConexionFreeTDS::TextoBuffer() const { return buffer_; }

void ConexionFreeTDS::LimpieBuffer() {
  if (proceso_) dbfreebuf(proceso_);
  buffer_.clear();
  bufferEnviado_ = false;
}

int ConexionFreeTDS::Envie() {
  if (!Usable()) return 0;
  fila_ = 0;
  const RETCODE estado = Llame(dbsqlsend);
  if (estado != SUCCEED) return 0;
  bufferEnviado_ = true;
  return 1;
}

int ConexionFreeTDS::Espere() {
  if (!Usable()) return 0;
  return Llame(dbsqlok) == SUCCEED ? 1 : 0;
}

int ConexionFreeTDS::SiguienteResultado() {
  if (!Usable()) return 0;
  fila_ = 0;
  const RETCODE estado = Llame(dbresults);
  if (estado == SUCCEED) return 1;
  return estado == NO_MORE_RESULTS ? 2 : 0;
}

int ConexionFreeTDS::SiguienteFila() {
  if (!Usable()) return -2;
  const STATUS estado = Llame(dbnextrow);
  // A compute row comes back as its compute id; the screens read it like any row.
  fila_ = estado == REG_ROW || estado > 0 ? estado : 0;
  return fila_ != 0 ? -1 : -2;
}

std::string ConexionFreeTDS::ValorColumna(int columna) const {
  if (!Usable() || fila_ == 0 || columna < 1 || columna > CantidadColumnas()) return {};
  if (fila_ > 0)
    return conexion_free_tds_cpp::TextoColumna(proceso_, dbalttype(proceso_, fila_, columna),
                        dbadata(proceso_, fila_, columna), dbadlen(proceso_, fila_, columna));
  return conexion_free_tds_cpp::TextoColumna(proceso_, dbcoltype(proceso_, columna), dbdata(proceso_, columna),
                      dbdatlen(proceso_, columna));
}

int ConexionFreeTDS::CantidadColumnas() const {
  if (!Usable()) return 0;
  return fila_ > 0 ? dbnumalts(proceso_, fila_) : dbnumcols(proceso_);
}

std::string ConexionFreeTDS::NombreColumna(int columna) const {
  if (!Usable() || columna < 1 || columna > CantidadColumnas()) return {};
  // A compute column takes the name of the column it is computed over.
  if (fila_ > 0) columna = dbaltcolid(proceso_, fila_, columna);
  if (columna < 1 || columna > dbnumcols(proceso_)) return {};
  return conexion_free_tds_cpp::Texto(dbcolname(proceso_, columna));
}

int ConexionFreeTDS::CanceleResultados() {
  if (!Usable()) return 0;
  fila_ = 0;
  return Llame(dbcancel) == SUCCEED ? 1 : 0;
}

int ConexionFreeTDS::CanceleConsulta() {
  if (!Usable()) return 0;
  fila_ = 0;
  return Llame(dbcanquery) == SUCCEED ? 1 : 0;
}

int ConexionFreeTDS::AtiendaError(int severidad, int numero, const char* texto,
                                  const char* textoSistema) {
  const auto error = ErroresFreeTDS::Traduzca(numero, severidad, texto, textoSistema);
  int respuesta = kAbortar;
  if (control_) {
    conexion_free_tds_cpp::ManejadorEnCurso enCurso;
    // Nothing may be thrown back through db-library's C frames.
    try {
      control_->ErrorDelCliente(error.numero, error.severidad, error.texto, respuesta);
    } catch (...) {
      respuesta = kAbortar;
    }
  }
  return ErroresFreeTDS::RespuestaDbLibrary(numero, respuesta);
}

void ConexionFreeTDS::AtiendaMensaje(const MensajeServidor& mensaje) {
  if (!control_) return;
  conexion_free_tds_cpp::ManejadorEnCurso enCurso;
  try {
    control_->MensajeDelServidor(mensaje);
  } catch (...) {
  }
}

}  // namespace plataforma
