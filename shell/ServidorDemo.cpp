#include "shell/ServidorDemo.h"

#include <QDir>

#include "foundation/Sistemas.h"
#include "foundation/Sistemas_Resguardo.h"
#include "platform/db/embebida/ConexionEmbebida.h"
#include "server/Servidor.h"
#include "server/procedures/Registro.h"

namespace ServidorDemo {
namespace {

// Each database after those its views read.
const QStringList kOrdenBases = {"seguridad", "marbo", "estandar", "bursatil",
                                 "liquid", "historico", "marbohis", "custodia"};

bool EjecuteGuion(servidor::Servidor& srv, const QString& ruta) {
  const servidor::ResultadoGuion r = srv.EjecuteGuion(ruta.toStdString());
  for (const auto& m : r.mensajes)
    if (m.severidad > 10) qWarning("%s: %s", qPrintable(ruta), m.texto.c_str());
  return r.Ok();
}

// One script per database, in that order.
bool EjecuteCarpeta(servidor::Servidor& srv, const QString& carpeta) {
  const QDir dir(QStringLiteral(VORTA_CARPETA_SERVIDOR) + QLatin1Char('/') + carpeta);
  bool ok = true;
  for (const QString& base : kOrdenBases) ok = EjecuteGuion(srv, dir.filePath(base + ".sql")) && ok;
  return ok;
}

// A server login and a stored hash for each demo user.
void CreeIdentidades(servidor::Servidor& srv) {
  auto sesion = srv.SesionAdministrador("seguridad");
  const auto salida = sesion->EjecuteLote("select cod_usu from seguridad..SEUSUARI");
  const servidor::ResultadoSql* usuarios = salida.Resultado();
  if (!usuarios) return;
  for (std::size_t i = 0; i < usuarios->Filas(); ++i) {
    const QString usuario = QString::fromStdString(std::string(usuarios->Valor(i, 0))).trimmed();
    srv.CreeLogin(usuario.toStdString(), Sistemas::ClaveServidor(ClaveDemo()).toStdString());
    sesion->EjecuteLote(("update seguridad..SEUSUARI set cla_usu = '" +
                         Sistemas::ResguardeClave(ClaveDemo()) + "' where cod_usu = '" + usuario + "'")
                            .toStdString());
  }
}

}  // namespace

QString ClaveDemo() { return QStringLiteral("CLAVE1"); }

bool Prepare(const QString& carpetaDatos) {
  QDir().mkpath(carpetaDatos);
  auto srv = servidor::Servidor::Abra(carpetaDatos.toStdString());
  procedimientos::RegistreProcedimientos(*srv);
  if (srv->ExisteBaseDatos("seguridad")) return true;
  for (const QString& base : kOrdenBases) srv->CreeBaseDatos(base.toStdString());
  const bool ok = EjecuteCarpeta(*srv, QStringLiteral("schema")) && EjecuteCarpeta(*srv, QStringLiteral("demo"));
  CreeIdentidades(*srv);
  return ok;
}

bool Instale(const QString& carpetaDatos) {
  const bool ok = Prepare(carpetaDatos);
  plataforma::InstaleServidorEmbebido(carpetaDatos.toStdString(), {"BOLSA", "DEPOSITO"});
  return ok;
}

}  // namespace ServidorDemo
