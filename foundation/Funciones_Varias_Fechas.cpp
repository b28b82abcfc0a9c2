#include "foundation/Funciones_Varias_Fechas.h"

#include <QDate>
#include <QLineEdit>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Fechas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Mensajes.h"

namespace Funciones_Varias {
namespace funciones_varias_fechas_cpp {

const QString kMascaraVacia = QStringLiteral("__/__/____");
const QString kFormato = QStringLiteral("dd/MM/yyyy");

QString TextoDe(const QWidget* control) {
  if (const auto* mascara = qobject_cast<const plataforma::CajaMascara*>(control)) return mascara->Texto();
  const auto* caja = qobject_cast<const QLineEdit*>(control);
  return caja ? caja->text() : QString();
}

void Escriba(QWidget* control, const QString& texto) {
  if (auto* caja = qobject_cast<QLineEdit*>(control)) caja->setText(texto);
}

}  // namespace funciones_varias_fechas_cpp

QString ConviertaFechaPantalla(const QString& fechaSql, bool conSeparador) {
  const QString separador = conSeparador ? QStringLiteral("/") : QString();
  return fechaSql.mid(6, 2) + separador + fechaSql.mid(4, 2) + separador + fechaSql.left(4);
}

QString EscribaFechaLarga(const QString& fecha, bool permiteVacia) {
  QString normal = fecha;
  if (!NormaliceFecha(normal, permiteVacia)) return QStringLiteral("*FECHA INCORRECTA*");
  if (normal.trimmed() == QLatin1String("/  /")) return QString();
  const QString de = QStringLiteral(" DE ");
  return normal.left(2) + de + CERUTINA::DevuelvaNombreMes(normal.mid(3, 2).toInt()) + de + normal.mid(6, 4);
}

QVariant ConviertaTextoFecha(const QString& texto) {
  if (EsVacio(texto)) return QVariant();
  QString fecha = texto;
  if (NormaliceFecha(fecha, false)) return QDate::fromString(fecha, funciones_varias_fechas_cpp::kFormato);
  const QDate otra = ModUtil::InterpreteFecha(texto);
  return otra.isValid() ? QVariant(otra) : QVariant();
}

bool ValideFecha(QWidget* control, bool permiteVacia, bool avise, bool sinPitido, bool blancoVacio) {
  QString fecha = funciones_varias_fechas_cpp::TextoDe(control);
  if (!NormaliceFecha(fecha, permiteVacia)) {
    if (avise)
      AviseFechaIncorrecta(control, sinPitido);
    else
      EnfoqueSiPuede(control);
    return false;
  }
  const bool vacia = fecha.trimmed() == QLatin1String("/  /");
  if (blancoVacio && vacia) fecha.clear();
  if (qobject_cast<plataforma::CajaMascara*>(control) && (fecha.isEmpty() || vacia))
    funciones_varias_fechas_cpp::Escriba(control, funciones_varias_fechas_cpp::kMascaraVacia);
  else
    funciones_varias_fechas_cpp::Escriba(control, fecha);
  return true;
}

void AviseFechaIncorrecta(QWidget* control, bool sinPitido) {
  if (!sinPitido) Pite();
  plataforma::MsgBox(QStringLiteral("Fecha incorrecta"));
  EnfoqueSiPuede(control);
}

}  // namespace Funciones_Varias
