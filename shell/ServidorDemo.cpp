#include "shell/ServidorDemo.h"

#include "foundation/ModUtil_Literales.h"
#include "foundation/Sistemas.h"
#include "foundation/Sistemas_Resguardo.h"
#include "platform/db/embebida/ConexionEmbebida.h"
#include "server/Servidor.h"
#include "server/demo/ConstructorDemo.h"
#include "server/procedures/Registro.h"

namespace ServidorDemo {
namespace {

bool SinErrores(const servidor::SalidaLote& salida) {
  if (salida.ocupado || salida.muerta || salida.falloEscritura) return false;
  for (const auto& m : salida.Mensajes())
    if (m.severidad > 10) return false;
  return true;
}

}  // namespace

QString ClaveDemo() { return QStringLiteral("CLAVE1"); }

bool CreeIdentidades(servidor::Servidor& srv) {
  auto sesion = srv.SesionAdministrador("seguridad");
  const auto salida = sesion->EjecuteLote("select cod_usu from seguridad..SEUSUARI");
  const servidor::ResultadoSql* usuarios = salida.Resultado();
  if (!usuarios) return false;
  // Every demo user has the same password: each slow hash is made once.
  const std::string hashLogin = srv.HashClave(Sistemas::ClaveServidor(ClaveDemo()).toStdString());
  const QString resguardo = ModUtil::EncierreEnComillas(Sistemas::ResguardeClave(ClaveDemo()));
  for (std::size_t i = 0; i < usuarios->Filas(); ++i) {
    const QString usuario = QString::fromStdString(std::string(usuarios->Valor(i, 0))).trimmed();
    srv.CreeLoginConHash(usuario.toStdString(), hashLogin);
    const QString cambio = QStringLiteral("update seguridad..SEUSUARI set cla_usu = ") + resguardo +
                           QStringLiteral(" where cod_usu = ") + ModUtil::EncierreEnComillas(usuario);
    if (!SinErrores(sesion->EjecuteLote(cambio.toStdString()))) return false;
  }
  return true;
}

QString Prepare(const QString& carpetaDatos) {
  const auto r = servidor::PrepareCarpetaDatos(carpetaDatos.toStdString(), &CreeIdentidades);
  if (!r.Ok()) return QString::fromStdString(r.mensaje);
  auto srv = servidor::Servidor::Abra(carpetaDatos.toStdString());
  procedimientos::RegistreProcedimientos(*srv);
  return {};
}

QString Instale(const QString& carpetaDatos) {
  const QString error = Prepare(carpetaDatos);
  plataforma::InstaleServidorEmbebido(carpetaDatos.toStdString(), {"BOLSA", "DEPOSITO"});
  return error;
}

}  // namespace ServidorDemo
