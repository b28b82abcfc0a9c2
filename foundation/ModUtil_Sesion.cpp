#include "foundation/ModUtil_Sesion.h"

#include <QStringList>

#include "foundation/ModUtil_Errores.h"
#include "foundation/ModUtil_Parametros.h"
#include "platform/db/FabricaConexiones.h"
#include "platform/ui/FinPrograma.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Portapapeles.h"
#include "platform/ui/Puntero.h"

namespace ModUtil {
namespace mod_util_sesion_cpp {

std::function<std::unique_ptr<plataforma::Conexion>()>& Fabrica() {
  static std::function<std::unique_ptr<plataforma::Conexion>()> fabrica = [] {
    return plataforma::CreeConexion();
  };
  return fabrica;
}

std::unique_ptr<plataforma::Conexion>& Compartida() {
  static std::unique_ptr<plataforma::Conexion> conexion;
  return conexion;
}

std::unique_ptr<plataforma::Conexion>& Autorizante() {
  static std::unique_ptr<plataforma::Conexion> conexion;
  return conexion;
}

std::function<void()>& LoginReconexion() {
  static std::function<void()> login;
  return login;
}

std::string Utf8(const QString& texto) { return texto.toStdString(); }

QStringList& Secretos() {
  static QStringList secretos;
  return secretos;
}

QString& BaseActual() {
  static QString base;
  return base;
}

// A batch that is only "use <database>" changes the current database once it succeeds.
void SigaBaseDatos(const QString& texto) {
  const QStringList palabras = texto.simplified().split(QLatin1Char(' '));
  if (palabras.size() == 2 && palabras[0].compare(QLatin1String("use"), Qt::CaseInsensitive) == 0)
    BaseActual() = palabras[1];
}

// A dead connection shows the login again; answers whether the connection is usable now.
std::int32_t& Reaperturas() {
  static std::int32_t n = 0;
  return n;
}

bool AsegureConexion() {
  if (!ConexionCompartida().EstaMuerta()) return true;
  ++Reaperturas();
  if (LoginReconexion()) LoginReconexion()();
  if (!ConexionCompartida().EstaMuerta()) return true;
  gResultado = 0;
  return false;
}

void CierreSiViva(plataforma::Conexion& c) {
  if (c.EstaMuerta()) return;
  c.CanceleResultados();
  c.Cierre();
}

}  // namespace mod_util_sesion_cpp

plataforma::Conexion& ConexionCompartida() {
  if (!mod_util_sesion_cpp::Compartida()) FijeConexionCompartida(mod_util_sesion_cpp::Fabrica()());
  return *mod_util_sesion_cpp::Compartida();
}

void FijeConexionCompartida(std::unique_ptr<plataforma::Conexion> conexion) {
  TermineAutorizacion();
  mod_util_sesion_cpp::Compartida() = std::move(conexion);
  if (mod_util_sesion_cpp::Compartida()) mod_util_sesion_cpp::Compartida()->FijeControlErrores(&ControlErroresPrograma());
}

void GuardeConexionAutorizante(std::unique_ptr<plataforma::Conexion> conexion) {
  TermineAutorizacion();
  mod_util_sesion_cpp::Autorizante() = std::move(conexion);
}

void TermineAutorizacion() {
  const auto conexion = std::move(mod_util_sesion_cpp::Autorizante());
  if (conexion) mod_util_sesion_cpp::CierreSiViva(*conexion);
}

std::unique_ptr<plataforma::Conexion> CreeConexionNueva() {
  auto conexion = mod_util_sesion_cpp::Fabrica()();
  conexion->FijeControlErrores(&ControlErroresPrograma());
  return conexion;
}

void FijeFabricaConexiones(std::function<std::unique_ptr<plataforma::Conexion>()> fabrica) {
  mod_util_sesion_cpp::Fabrica() = std::move(fabrica);
}

void FijeLoginReconexion(std::function<void()> login) { mod_util_sesion_cpp::LoginReconexion() = std::move(login); }

bool AbraSesion(const QString& servidor, const QString& usuario, const QString& clave,
                const QString& estacion, const QString& baseDatos, const QString& compania,
                const QString& tituloAplicacion) {
  if (servidor.isEmpty() || usuario.isEmpty()) return false;
  gServidor = servidor;
  gUsuario = usuario;
  gClave = clave;
  gEstacion = estacion;
  gCompania = compania;
  gBaseDatos = baseDatos;
  plataforma::FijePuntero(plataforma::vbHourglass);

  plataforma::Conexion& c = ConexionCompartida();
  c.FijeTiempoEspera(LeaParametroNumerico(QStringLiteral("LoginTime")));
  c.FijeServidor(mod_util_sesion_cpp::Utf8(servidor));
  c.FijeUsuario(mod_util_sesion_cpp::Utf8(usuario));
  c.FijeClave(mod_util_sesion_cpp::Utf8(clave));
  c.FijeNombreAplicacion(mod_util_sesion_cpp::Utf8(tituloAplicacion.left(30)));
  c.FijeEstacion(mod_util_sesion_cpp::Utf8(estacion));

  InicieColeccionMensajes();
  gResultado = c.Conecte() ? -1 : 0;
  TermineColeccionMensajes();

  if (!c.EstaMuerta()) {
    c.FijeTiempoEspera(LeaParametroNumerico(QStringLiteral("timeout")));
    if (!baseDatos.isEmpty()) {
      c.CanceleResultados();
      gResultado = static_cast<std::int16_t>(c.UseBaseDatos(mod_util_sesion_cpp::Utf8(baseDatos)));
      if (gResultado != 1) c.Cierre();
      mod_util_sesion_cpp::BaseActual() = baseDatos;
    }
  }
  gCompania = compania;
  plataforma::FijePuntero(plataforma::vbDefault);
  return !c.EstaMuerta();
}

void EjecuteSql(const QString& texto) {
  plataforma::Conexion& c = ConexionCompartida();
  if (texto.isEmpty() && c.LargoBuffer() == 0) return;
  if (!mod_util_sesion_cpp::AsegureConexion()) return;
  plataforma::Conexion& viva = ConexionCompartida();  // the login may have replaced it
  const int puntero = plataforma::PunteroActual();
  gResultado = static_cast<std::int16_t>(viva.CanceleResultados());
  gResultado = static_cast<std::int16_t>(viva.AgregueTexto(mod_util_sesion_cpp::Utf8(texto)));
  if (gVerSql) MuestreSql();
  plataforma::FijePuntero(plataforma::vbHourglass);
  gResultado = static_cast<std::int16_t>(viva.Envie());
  gResultado = static_cast<std::int16_t>(viva.Espere());
  viva.LimpieBuffer();
  if (gResultado == 1) gResultado = static_cast<std::int16_t>(viva.SiguienteResultado());
  if (gResultado == 1) mod_util_sesion_cpp::SigaBaseDatos(texto);
  plataforma::FijePuntero(puntero);
  ++gEjecuciones;
}

void AgregueComando(const QString& texto) {
  if (texto.isEmpty()) return;
  if (!mod_util_sesion_cpp::AsegureConexion()) return;
  gResultado = static_cast<std::int16_t>(
      ConexionCompartida().AgregueTexto(mod_util_sesion_cpp::Utf8(texto) + "\r\n"));
}

void CanceleResultados() {
  gResultado = static_cast<std::int16_t>(ConexionCompartida().CanceleResultados());
}

void CanceleConsulta() {
  gResultado = static_cast<std::int16_t>(ConexionCompartida().CanceleConsulta());
  gResultado = static_cast<std::int16_t>(ConexionCompartida().SiguienteResultado());
}

QString DevuelvaValor(const QString& texto) {
  EjecuteSql(texto);
  QString valor;
  if (ConexionCompartida().SiguienteFila() == -1)
    valor = QString::fromStdString(ConexionCompartida().ValorColumna(1));
  CanceleResultados();
  return valor;
}

QString BaseDatosActual() { return mod_util_sesion_cpp::BaseActual(); }

void TermineAplicacion() {
  mod_util_sesion_cpp::CierreSiViva(ConexionCompartida());
  plataforma::TermineProceso(0);
}

void CierreConexionCompartida() {
  TermineAutorizacion();
  const auto conexion = std::move(mod_util_sesion_cpp::Compartida());
  if (conexion) mod_util_sesion_cpp::CierreSiViva(*conexion);
}

std::int32_t CuenteEjecuciones() { return gEjecuciones; }
std::int32_t CuenteReaperturas() { return mod_util_sesion_cpp::Reaperturas(); }

void ActiveVerSql(bool activo) { FijeVerSql(activo); }
void FijeVerSql(bool activo) { gVerSql = activo; }

QString TextoSqlVisible() {
  QString texto = QString::fromStdString(ConexionCompartida().TextoBuffer());
  for (const QString& secreto : mod_util_sesion_cpp::Secretos())
    if (!secreto.isEmpty()) texto.replace(secreto, QStringLiteral("'****'"));
  return texto;
}

SecretoEnSql::SecretoEnSql(QString literal) : literal_(std::move(literal)) {
  mod_util_sesion_cpp::Secretos().append(literal_);
}

SecretoEnSql::~SecretoEnSql() { mod_util_sesion_cpp::Secretos().removeOne(literal_); }

void MuestreSql() {
  const QString texto = TextoSqlVisible();
  const int r = plataforma::MsgBox(
      texto, plataforma::vbYesNo + plataforma::vbInformation + plataforma::vbDefaultButton2,
      QStringLiteral("¿ Copiar ?"));
  if (r == plataforma::vbYes) plataforma::CopieAlPortapapeles(texto);
}

}  // namespace ModUtil
