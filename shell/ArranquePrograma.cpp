#include "shell/ArranquePrograma.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "foundation/Funciones_Varias.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Ingreso.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"
#include "shell/CEACCESS.h"
#include "shell/EstadosIngreso.h"
#include "shell/GlobalesConsola.h"
#include "shell/Programa.h"
#include "shell/login32.h"

namespace ArranquePrograma {
namespace arranque_programa_cpp {

QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

void VerifiqueIdentidadAutomatica() {
  const QString agencia = ModUtil::DevuelvaParametro("g").trimmed();
  const QString tipo = ModUtil::DevuelvaParametro("i").trimmed();
  QString sql = QStringLiteral("select u.cod_usu from seguridad..SEUSUARI u,seguridad..SEMPRESA e");
  if (!agencia.isEmpty()) sql += QStringLiteral(",seguridad..SEUSUAGE a");
  sql += QStringLiteral(" where e.nemo_emp=u.nemo_emp and e.nemo_suc=u.nemo_suc");
  if (!agencia.isEmpty()) sql += QStringLiteral(" and a.cod_usu=u.cod_usu");
  sql += QStringLiteral(" and u.cod_usu=") + Literal(ModUtil::DevuelvaParametro("u")) +
         QStringLiteral(" and u.nemo_emp=") + Literal(ModUtil::DevuelvaParametro("t")) +
         QStringLiteral(" and u.nemo_suc=") + Literal(ModUtil::DevuelvaParametro("e"));
  if (!agencia.isEmpty()) sql += QStringLiteral(" and a.cod_age=") + Literal(agencia);
  if (!tipo.isEmpty()) sql += QStringLiteral(" and e.tip_emp=") + Literal(tipo);
  ModUtil::EjecuteSql(sql);
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  const QString variante = ModUtil::DevuelvaParametro("v").trimmed();
  if (hay && (variante.isEmpty() || variante == QLatin1String("TQ"))) return;
  plataforma::Beep();
  plataforma::MsgBox(QStringLiteral("Parámetros de Ejecución no Válidos"));
  ModUtil::TermineAplicacion();
}

// Automatic login refuses what the interactive login refuses: an inactive user, an inactive or
// suspended system.
void VerifiqueEstadosAutomaticos() {
  ModUtil::EjecuteSql(QStringLiteral("select est_usu from seguridad..SEUSUARI where cod_usu=") +
                      Literal(ModUtil::DevuelvaParametro("u")));
  const QString estado = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1) : QString();
  ModUtil::CanceleResultados();
  QString mensaje = EstadosIngreso::MensajeEstadoUsuario(estado);
  if (mensaje.isEmpty()) mensaje = EstadosIngreso::VerifiqueEstadoSistema();
  if (mensaje.isEmpty()) return;
  plataforma::Beep();
  plataforma::MsgBox(mensaje, plataforma::vbCritical);
  ModUtil::TermineAplicacion();
}

void LeaDescriptorLiquidacion() {
  ModUtil::EjecuteSql(QStringLiteral("select DescriptorEnum from custodia..INTER_DESCRIPTORES where "
                                     "Category = 10 and DescriptorId = '1'"));
  if (Funciones_Varias::HayFila()) gDescriptorLiquidacion = Funciones_Varias::DevuelvaColumna(1);
  ModUtil::CanceleResultados();
}

void VerifiquePerfil() {
  const QString usuario = ModUtil::DevuelvaParametro("u");
  ModUtil::EjecuteSql(QStringLiteral("select * from seguridad..SEUSSIPE where cod_usu=") + Literal(usuario) +
                      QStringLiteral(" and nemo_sis=") + Literal(Programa::Sistema()));
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  if (hay) return;
  plataforma::MsgBox(usuario + QStringLiteral(" no tiene acceso al ") + gTitulo);
  ModUtil::TermineAplicacion();
}

void VerifiqueVersion() {
  ModUtil::EjecuteSql(QStringLiteral(" use seguridad"));
  if (CEACCESS::VerifiqueVersion(Programa::Sistema(), Programa::Version()) == 0) return;
  plataforma::Beep();
  plataforma::MsgBox(QStringLiteral(" Imposible continuar debido a irregularidades en el ejecutable del sistema"));
  ModUtil::TermineAplicacion();
}

void MuestreSesion(const Datos& datos) {
  ModUtil::EjecuteSql(QStringLiteral("select nom_usu from seguridad..SEUSUARI where cod_usu=") +
                      Literal(ModUtil::DevuelvaParametro("u")));
  if (Funciones_Varias::HayFila()) {
    datos.panel(1)->setText(ModUtil::DevuelvaParametro("t"));
    datos.panel(2)->setText(ModUtil::DevuelvaParametro("u"));
  }
  ModUtil::CanceleResultados();
  ModUtil::EjecuteSql(QStringLiteral("use ") + gBaseDatosTrabajo);
  ObtengaFechaHora();
  datos.panel(3)->setText(gFechaServidor.mid(6, 2) + QLatin1Char('/') + gFechaServidor.mid(4, 2) +
                          QLatin1Char('/') + gFechaServidor.left(4));
  if (datos.leeDescriptorLiquidacion) LeaDescriptorLiquidacion();
}

void InstaleLoginReconexion(QMainWindow& ventana) {
  ModUtil::FijeLoginReconexion([&ventana] {
    login32 forma(&ventana);
    forma.FijeReconexion(ModUtil::DevuelvaParametro("u"), ModUtil::BaseDatosActual());
    plataforma::MuestreModal(forma);
  });
}

}  // namespace arranque_programa_cpp

void ObtengaFechaHora() {
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_fecha_hora 112"));
  if (Funciones_Varias::HayFila()) {
    gFechaServidor = Funciones_Varias::DevuelvaColumna(1).trimmed();
    gHoraServidor = Funciones_Varias::DevuelvaColumna(2).trimmed();
  }
  ModUtil::CanceleResultados();
}

void Ejecute(QMainWindow& ventana, const Datos& datos) {
  ModUtil::VerifiqueAmbiente();
  if (ModUtil::ConexionCompartida().EstaMuerta()) {
    ModUtil::IntenteIngresoAutomatico(&ventana);
    if (!ModUtil::ConexionCompartida().EstaMuerta()) {
      arranque_programa_cpp::VerifiqueIdentidadAutomatica();
      arranque_programa_cpp::VerifiqueEstadosAutomaticos();
      if (datos.leeDescriptorLiquidacion) arranque_programa_cpp::LeaDescriptorLiquidacion();
    }
  }
  if (ModUtil::ConexionCompartida().EstaMuerta()) {
    QApplication::processEvents();
    datos.muestreIngreso();
  }
  if (ModUtil::ConexionCompartida().EstaMuerta()) ModUtil::TermineAplicacion();

  arranque_programa_cpp::VerifiquePerfil();
  CEACCESS::HabiliteMenus(ventana, Programa::Sistema());
  arranque_programa_cpp::VerifiqueVersion();
  arranque_programa_cpp::MuestreSesion(datos);
  arranque_programa_cpp::InstaleLoginReconexion(ventana);
}

}  // namespace ArranquePrograma
