#include "shell/ServidorDemo.h"

#include <algorithm>
#include <future>
#include <vector>

#include "foundation/ModUtil_Literales.h"
#include "foundation/Sistemas.h"
#include "foundation/Sistemas_Resguardo.h"
#include "platform/db/FabricaConexiones.h"
#include "platform/db/embebida/ConexionEmbebida.h"
#include "platform/ui/Mensajes.h"
#include "server/Servidor.h"
#include "server/demo/ConstructorDemo.h"
#include "server/procedures/Registro.h"
#include "shell/ServidorIngreso.h"

namespace ServidorDemo {
namespace servidor_demo_cpp {

bool SinErrores(const servidor::SalidaLote& salida) {
  if (salida.ocupado || salida.muerta || salida.falloEscritura) return false;
  for (const auto& m : salida.Mensajes())
    if (m.severidad > 10) return false;
  return true;
}

QString MensajeCarpeta(const QString& carpeta, const std::string& motivo) {
  return QStringLiteral("No se pudo abrir la carpeta de datos ") + carpeta + QStringLiteral(":\n") +
         QString::fromStdString(motivo) + QLatin1Char('.');
}

// What the server threw, told by the folder when the folder explains it.
QString MensajeExcepcion(const QString& carpeta, const std::exception& e) {
  const std::string motivo = servidor::MotivoSinEscritura(carpeta.toStdString());
  return MensajeCarpeta(carpeta, motivo.empty() ? std::string("error inesperado del servidor (") + e.what() + ")"
                                                : motivo);
}

}  // namespace servidor_demo_cpp

QString ClaveDemo() { return QStringLiteral("CLAVE1"); }

bool CreeIdentidades(servidor::Servidor& srv) {
  auto sesion = srv.SesionAdministrador("seguridad");
  const auto salida = sesion->EjecuteLote("select cod_usu from seguridad..SEUSUARI");
  const servidor::ResultadoSql* usuarios = salida.Resultado();
  if (!usuarios) return false;
  std::vector<QString> nombres;
  for (std::size_t i = 0; i < usuarios->Filas(); ++i)
    nombres.push_back(QString::fromStdString(std::string(usuarios->Valor(i, 0))).trimmed());
  // Each user's hashes have a salt of their own; the slow hashes are made a few at a time.
  struct Hashes {
    std::string login;
    QString resguardo;
  };
  auto hashes = [&srv]() {
    return Hashes{srv.HashClave(Sistemas::ClaveServidor(ClaveDemo()).toStdString()),
                  Sistemas::ResguardeClave(ClaveDemo())};
  };
  constexpr std::size_t kALaVez = 4;
  for (std::size_t inicio = 0; inicio < nombres.size(); inicio += kALaVez) {
    std::vector<std::future<Hashes>> tandas;
    for (std::size_t i = inicio; i < std::min(nombres.size(), inicio + kALaVez); ++i)
      tandas.push_back(std::async(std::launch::async, hashes));
    for (std::size_t i = inicio; i < std::min(nombres.size(), inicio + kALaVez); ++i) {
      const Hashes h = tandas[i - inicio].get();
      srv.CreeLoginConHash(nombres[i].toStdString(), h.login);
      const QString cambio = QStringLiteral("update seguridad..SEUSUARI set cla_usu = ") +
                             ModUtil::EncierreEnComillas(h.resguardo) + QStringLiteral(" where cod_usu = ") +
                             ModUtil::EncierreEnComillas(nombres[i]);
      if (!servidor_demo_cpp::SinErrores(sesion->EjecuteLote(cambio.toStdString()))) return false;
    }
  }
  return true;
}

QString Prepare(const QString& carpetaDatos) {
  try {
    const auto r = servidor::PrepareCarpetaDatos(carpetaDatos.toStdString(), &CreeIdentidades);
    if (!r.Ok()) return QString::fromStdString(r.mensaje);
    // Every login writes its date: a folder the program may not write fails the first user.
    if (const std::string motivo = servidor::MotivoSinEscritura(carpetaDatos.toStdString()); !motivo.empty())
      return servidor_demo_cpp::MensajeCarpeta(carpetaDatos, motivo);
    auto srv = servidor::Servidor::Abra(carpetaDatos.toStdString());
    procedimientos::RegistreProcedimientos(*srv);
    return {};
  } catch (const std::exception& e) {
    return servidor_demo_cpp::MensajeExcepcion(carpetaDatos, e);
  }
}

QString Instale(const QString& carpetaDatos) {
  QString error = Prepare(carpetaDatos);
  try {
    plataforma::InstaleServidorEmbebido(carpetaDatos.toStdString(), {"BOLSA", "DEPOSITO"});
  } catch (const std::exception& e) {
    if (error.isEmpty()) error = servidor_demo_cpp::MensajeExcepcion(carpetaDatos, e);
  }
  return error;
}

bool InstaleAlArrancar(const QString& carpetaDatos) {
  const QString error = Instale(carpetaDatos);
  if (error.isEmpty()) return true;
  // Without demo data a real server can still be used.
  const bool embebido = plataforma::EsServidorEmbebido(ServidorIngreso::ServidorDeInicio().toStdString());
  plataforma::MsgBox(error, embebido ? plataforma::vbCritical : plataforma::vbExclamation);
  return !embebido;
}

}  // namespace ServidorDemo
