#include "shell/CEACCESS.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <cmath>

#include "foundation/Funciones_Varias.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Mensajes.h"
#include "shell/AbridoresMenu.h"
#include "shell/GlobalesConsola.h"

namespace CEACCESS {
namespace ceaccess_cpp {

// The leading decimal number of a text, as the old Val() read it; 0 when there is none.
double ValorNumerico(const QString& texto) {
  const QString t = texto.trimmed();
  int fin = 0;
  if (fin < t.size() && (t[fin] == '-' || t[fin] == '+')) ++fin;
  bool punto = false;
  while (fin < t.size() && (t[fin].isDigit() || (t[fin] == '.' && !punto))) {
    punto = punto || t[fin] == '.';
    ++fin;
  }
  return t.left(fin).toDouble();
}

QString DescripcionProceso(const QString& proceso) {
  if (proceso == QLatin1String("TBFILTRO")) return QStringLiteral("custodia");
  if (proceso == QLatin1String("TBPENDI")) return QStringLiteral("pendientes");
  if (proceso == QLatin1String("TBMACRO")) return QStringLiteral("macrotítulos");
  if (proceso == QLatin1String("TBDELDIA")) return QStringLiteral("operaciones del día");
  return {};
}

// A granted item without an opener would do nothing, so it stays disabled; an item that opens
// nothing by design is the exception.
bool TieneAccion(const QAction& item) {
  return item.property(AbridoresMenu::kSinAccion).toBool() || AbridoresMenu::Busque(item.objectName());
}

void HabiliteItem(QWidget& ventana, const QString& codigo) {
  const QString nombre = QStringLiteral("MNU") + codigo.trimmed().toUpper();
  for (QAction* item : ventana.findChildren<QAction*>()) {
    if (item->menu() || item->isSeparator()) continue;
    if (item->objectName().trimmed().toUpper() != nombre) continue;
    if (TieneAccion(*item)) item->setEnabled(true);
    return;
  }
}

// A fixed digit sequence; a mask of n digits is its first n. Its first digit is above 1 so that
// an amount that gained a digit by masking is always below the longer mask.
const QString kDigitosMascara = QStringLiteral("73915820461739258406");

}  // namespace ceaccess_cpp

void HabiliteMenus(QWidget& ventana, const QString& sistema) {
  gPuertoImpresora = QStringLiteral("LPT1");
  ModUtil::EjecuteSql(QStringLiteral("use seguridad"));
  ModUtil::EjecuteSql(QStringLiteral("execute sp_acceso ") +
                      ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("u").toUpper()) +
                      QLatin1Char(',') + ModUtil::EncierreEnComillas(sistema));
  if (gResultado != 1) {
    plataforma::MsgBox(QStringLiteral("No se pudo conectar..."), plataforma::vbCritical);
    return;
  }
  while (Funciones_Varias::HayFila()) {
    QString codigo;
    LeaColumna(codigo, 3);
    ceaccess_cpp::HabiliteItem(ventana, codigo);
  }
  ModUtil::EjecuteSql(QStringLiteral("use ") + gBaseDatosTrabajo);
}

int VerifiqueVersion(const QString& sistema, const QString& version) {
  ModUtil::EjecuteSql(
      QStringLiteral("select num_ver,fec_mod,bytes,nom_exe from seguridad..SESISTEM where nemo_sis=") +
      ModUtil::EncierreEnComillas(sistema));
  if (!Funciones_Varias::HayFila()) return 1;
  QString registrada;
  LeaColumna(registrada, 1);
  ModUtil::CanceleResultados();
  const double numero = ceaccess_cpp::ValorNumerico(registrada);
  if (numero == ceaccess_cpp::ValorNumerico(version)) return 0;
  // Str() leaves the sign position blank for a positive number.
  const QString comoTexto = (numero < 0 ? QString() : QStringLiteral(" ")) +
                            QString::number(numero, 'g', 15);
  plataforma::MsgBox(QStringLiteral("La versión del ") + gTitulo + QStringLiteral(" es ") + comoTexto);
  plataforma::Beep();
  plataforma::MsgBox(QStringLiteral("Versión del sistema ") + gTitulo + QStringLiteral(" no Actualizada "));
  return 1;
}

int VerifiqueHorario(const QString& proceso, const QString& depositante, const QString& sucursal) {
  const QString descripcion = ceaccess_cpp::DescripcionProceso(proceso);
  if (depositante == gSiglaEmpresa) return -1;
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_horario_app @proceso=") +
                      ModUtil::EncierreEnComillas(proceso) + QStringLiteral(", @nem_dep=") +
                      ModUtil::EncierreEnComillas(depositante) + QStringLiteral(", @nem_suc=") +
                      ModUtil::EncierreEnComillas(sucursal));
  if (!Funciones_Varias::HayFila()) return 0;
  const int respuesta = static_cast<int>(ceaccess_cpp::ValorNumerico(Funciones_Varias::DevuelvaColumna(1)));
  ModUtil::CanceleResultados();
  const QString ramik = QStringLiteral("Ramik");
  if (respuesta == 1) {
    plataforma::MsgBox(QStringLiteral("No hay horario establecido para el proceso ") + descripcion,
                       plataforma::vbCritical, ramik);
    return 0;
  }
  if (respuesta == 2) {
    plataforma::MsgBox(QStringLiteral("Proceso ") + descripcion + QStringLiteral(" fuera de horario."),
                       plataforma::vbCritical, ramik);
    return 0;
  }
  return -1;
}

void RegistreBitacora(const QString& sistema, const QString& proceso, const QString& usuario,
                      const QString& datos) {
  using ModUtil::EncierreEnComillas;
  const QString hora = QStringLiteral("convert(char(8),getdate(),108)");
  ModUtil::EjecuteSql(
      QStringLiteral("insert into bursatil..GEBITACO (sistema,cod_pro,fecha,hora,nemo_emp,usuario,datos) values (") +
      EncierreEnComillas(sistema) + QLatin1Char(',') + EncierreEnComillas(proceso) +
      QStringLiteral(",getdate(),substring(") + hora + QStringLiteral(",1,2)+substring(") + hora +
      QStringLiteral(",4,2)+substring(") + hora + QStringLiteral(",7,2),") +
      EncierreEnComillas(ModUtil::DevuelvaParametro("t")) + QLatin1Char(',') +
      EncierreEnComillas(usuario) + QLatin1Char(',') + EncierreEnComillas(datos) +
      QLatin1Char(')'));
}

QString AjusteIzquierda(const QString& texto, int ancho) {
  if (ancho <= 0) return {};
  return texto.left(ancho).leftJustified(ancho, QLatin1Char(' '));
}

QString AjusteDerecha(const QString& texto, int ancho) {
  if (ancho <= 0) return {};
  return texto.left(ancho).rightJustified(ancho, QLatin1Char(' '));
}

void LeaColumna(QString& salida, int columna) { salida = Funciones_Varias::DevuelvaColumna(columna); }

int FiltreDigito(int tecla) {
  if (tecla == 8 || tecla == 9 || (tecla >= 48 && tecla <= 57)) return tecla;
  return 0;
}

double EnmascareMonto(double monto, int modo) {
  if (modo != 1 && modo != 2) return 0;
  const bool negativo = monto < 0;
  const long long centavos = std::llround(std::fabs(monto) * 100.0);
  const QString cifras = QString::number(centavos);
  long long mascara = ceaccess_cpp::kDigitosMascara.left(cifras.size()).toLongLong();
  long long resultado = 0;
  if (modo == 1) {
    resultado = centavos + mascara;
  } else {
    if (centavos < mascara) mascara /= 10;
    resultado = centavos - mascara;
  }
  const double valor = static_cast<double>(resultado) / 100.0;
  return std::round((negativo ? -valor : valor) * 100.0) / 100.0;
}

}  // namespace CEACCESS
