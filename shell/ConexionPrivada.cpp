#include "shell/ConexionPrivada.h"

#include "foundation/Globales.h"
#include "foundation/ModUtil_Errores.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Puntero.h"

namespace conexion_privada_cpp {
std::string Utf8(const QString& texto) { return texto.toStdString(); }
}  // namespace conexion_privada_cpp

ConexionPrivada::~ConexionPrivada() { Cierre(); }

bool ConexionPrivada::ConecteUsuario(const QString& servidor, const QString& usuario,
                                     const QString& clave, const QString& estacion,
                                     const QString& baseDatos, const QString& aplicacion) {
  if (servidor.isEmpty() || usuario.isEmpty()) return false;
  const int puntero = plataforma::PunteroActual();
  plataforma::FijePuntero(plataforma::vbHourglass);
  if (!conexion_) conexion_ = ModUtil::CreeConexionNueva();
  plataforma::Conexion& c = *conexion_;
  c.FijeTiempoEspera(ModUtil::LeaParametroNumerico(QStringLiteral("LoginTime")));
  c.FijeServidor(conexion_privada_cpp::Utf8(servidor));
  c.FijeUsuario(conexion_privada_cpp::Utf8(usuario));
  c.FijeClave(conexion_privada_cpp::Utf8(clave));
  c.FijeNombreAplicacion(conexion_privada_cpp::Utf8(aplicacion.left(30)));
  c.FijeEstacion(conexion_privada_cpp::Utf8(estacion));
  ModUtil::InicieColeccionMensajes();
  gResultado = c.Conecte() ? 1 : 0;
  ModUtil::TermineColeccionMensajes();
  ModUtil::gMensajesColeccionados.clear();
  if (!c.EstaMuerta()) {
    c.FijeTiempoEspera(ModUtil::LeaParametroNumerico(QStringLiteral("timeout")));
    if (!baseDatos.isEmpty()) {
      c.CanceleResultados();
      gResultado = static_cast<std::int16_t>(c.UseBaseDatos(conexion_privada_cpp::Utf8(baseDatos)));
      if (gResultado != 1) c.Cierre();
    }
  }
  plataforma::FijePuntero(puntero);
  return Conectada();
}

void ConexionPrivada::EjecuteSqlPrivado(const QString& texto) {
  if (!conexion_) return;
  plataforma::Conexion& c = *conexion_;
  if (texto.isEmpty() && c.LargoBuffer() == 0) return;
  if (c.EstaMuerta()) return;
  const int puntero = plataforma::PunteroActual();
  if (puntero == plataforma::vbDefault) plataforma::FijePuntero(plataforma::vbHourglass);
  gResultado = static_cast<std::int16_t>(c.CanceleResultados());
  gResultado = static_cast<std::int16_t>(c.AgregueTexto(conexion_privada_cpp::Utf8(texto)));
  gResultado = static_cast<std::int16_t>(c.Envie());
  gResultado = static_cast<std::int16_t>(c.Espere());
  c.LimpieBuffer();
  if (gResultado == 1) gResultado = static_cast<std::int16_t>(c.SiguienteResultado());
  plataforma::FijePuntero(puntero);
}

bool ConexionPrivada::HayFila() { return Conectada() && conexion_->SiguienteFila() == -1; }

QString ConexionPrivada::Columna(int n) const {
  return conexion_ ? QString::fromStdString(conexion_->ValorColumna(n)) : QString();
}

void ConexionPrivada::Cierre() {
  if (!Conectada()) return;
  conexion_->CanceleResultados();
  conexion_->Cierre();
}

std::unique_ptr<plataforma::Conexion> ConexionPrivada::Suelte() {
  if (Conectada()) conexion_->CanceleResultados();
  return std::move(conexion_);
}
