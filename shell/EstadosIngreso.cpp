#include "shell/EstadosIngreso.h"

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/os/LineaComandos.h"

namespace EstadosIngreso {

QString MensajeEstadoUsuario(const QString& estado) {
  return estado.trimmed() == QLatin1String("A") ? QString()
                                                : QStringLiteral("Usuario se Encuentra Inactivo");
}

QString VerifiqueEstadoSistema() {
  ModUtil::EjecuteSql(QStringLiteral("select est_sis from seguridad..SESISTEM where nom_exe=") +
                      ModUtil::EncierreEnComillas(plataforma::NombreArchivoPrograma()));
  QString estado;
  if (Funciones_Varias::HayFila()) estado = Funciones_Varias::DevuelvaColumna(1).trimmed();
  ModUtil::CanceleResultados();
  if (estado == QLatin1String("I")) return QStringLiteral("Sistema se Encuentra Inactivo");
  if (estado == QLatin1String("S")) return QStringLiteral("Sistema se Encuentra Suspendido");
  return {};
}

}  // namespace EstadosIngreso

namespace EstadosIngreso {

QString ConsultaUsuarioActivo(const QString& columnas, const QString& usuario,
                              const QString& sistema) {
  return QStringLiteral("select ") + columnas +
         QStringLiteral(" from seguridad..SESISTEM s,seguridad..SEUSUARI u,seguridad..SEUSSIPE i,"
                        "seguridad..SEPERFIL l where i.nemo_sis = s.nemo_sis and i.cod_usu = "
                        "u.cod_usu and i.nemo_per = l.nemo_per and i.cod_usu=") +
         ModUtil::EncierreEnComillas(usuario.toUpper()) +
         QStringLiteral(" and u.est_usu='A' and i.nemo_sis=") + ModUtil::EncierreEnComillas(sistema) +
         QStringLiteral(" and s.est_sis='A' and l.est_per='A'");
}

}  // namespace EstadosIngreso
