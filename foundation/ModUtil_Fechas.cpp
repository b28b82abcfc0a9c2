#include "foundation/ModUtil_Fechas.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>

#include "platform/ui/Mensajes.h"

namespace ModUtil {
namespace mod_util_fechas_cpp {

constexpr int kSinLargoMaximo = 32767;

const QStringList& MesesIngles() {
  static const QStringList meses = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                    "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  return meses;
}

// The month a word names (1-12), 0 when none.
int MesDePalabra(const QString& palabra) {
  static const QStringList espanol = {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN",
                                      "JUL", "AGO", "SET", "OCT", "NOV", "DIC"};
  const QString p = palabra.left(3).toUpper();
  if (palabra.size() < 3) return 0;
  if (const int i = static_cast<int>(MesesIngles().indexOf(p)); i >= 0) return i + 1;
  if (const int i = static_cast<int>(espanol.indexOf(p)); i >= 0) return i + 1;
  return p == QLatin1String("SEP") ? 9 : 0;
}

QString EscribaSegunLargo(const QDate& fecha, int largoMaximo) {
  const QString mes = MesesIngles().at(fecha.month() - 1).left(1) +
                      MesesIngles().at(fecha.month() - 1).mid(1).toLower();
  const QString dia = QStringLiteral("%1").arg(fecha.day(), 2, 10, QLatin1Char('0'));
  if (largoMaximo <= 0 || largoMaximo >= 16)
    return QStringLiteral("%1 %2 %3 12:00AM").arg(mes, dia).arg(fecha.year(), 4, 10, QLatin1Char('0'));
  if (largoMaximo >= 9) return QStringLiteral("%1 %2 %3").arg(mes, dia).arg(fecha.year(), 4, 10, QLatin1Char('0'));
  if (largoMaximo >= 6) return QStringLiteral("%1 %2").arg(mes, dia);
  return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace mod_util_fechas_cpp

int AnioCompleto(int anio) {
  if (anio < 0 || anio > 99) return anio;
  return anio < 30 ? 2000 + anio : 1900 + anio;
}

QString SumeDias(const QString& fechaDDMMYYYY, int dias) {
  const QDate fecha = QDate::fromString(fechaDDMMYYYY, QStringLiteral("ddMMyyyy"));
  return fecha.isValid() ? fecha.addDays(dias).toString(QStringLiteral("ddMMyyyy")) : QString();
}

QDate InterpreteFecha(const QString& texto) {
  static const QRegularExpression kSeparadores(QStringLiteral("[-/. ,]+"));
  QString fecha = texto.trimmed();
  // A time after the date ("12:00AM") plays no part.
  if (const int dosPuntos = static_cast<int>(fecha.indexOf(QLatin1Char(':'))); dosPuntos >= 0)
    fecha = fecha.left(fecha.lastIndexOf(QLatin1Char(' '), dosPuntos));
  const QStringList partes = fecha.split(kSeparadores, Qt::SkipEmptyParts);
  int mes = 0;
  QList<int> numeros;
  for (const QString& parte : partes) {
    bool ok = false;
    const int n = parte.toInt(&ok);
    if (ok) numeros << n;
    else if (mes == 0 && (mes = mod_util_fechas_cpp::MesDePalabra(parte)) > 0) continue;
    else return {};
  }
  int dia = 0, anio = QDate::currentDate().year();
  if (mes > 0) {
    if (numeros.isEmpty() || numeros.size() > 2) return {};
    dia = numeros[0];
    if (numeros.size() == 2) anio = AnioCompleto(numeros[1]);
  } else {
    if (numeros.size() < 2 || numeros.size() > 3) return {};
    dia = numeros[0];
    mes = numeros[1];
    if (numeros.size() == 3) anio = AnioCompleto(numeros[2]);
  }
  return QDate(anio, mes, dia);
}

void ValideCampoFecha(QLineEdit* caja) {
  QString texto = caja->text().trimmed();
  if (texto.isEmpty()) {
    caja->clear();  // only blanks, or already empty
    return;
  }
  texto.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral(" "));
  static const QRegularExpression kSeis(QStringLiteral("^\\d{6}$")), kOcho(QStringLiteral("^\\d{8}$"));
  if (kSeis.match(texto).hasMatch() || kOcho.match(caja->text()).hasMatch())
    texto = texto.left(2) + QLatin1Char('-') + texto.mid(2, 2) + QLatin1Char('-') + texto.mid(4);
  const QDate fecha = InterpreteFecha(texto);
  if (!fecha.isValid()) {
    const int respuesta =
        plataforma::MsgBox(QStringLiteral("Fecha '") + caja->text() + QStringLiteral("' inválida."),
                           plataforma::vbCritical | plataforma::vbOKCancel);
    if (respuesta == plataforma::vbCancel) caja->clear();
    else caja->setFocus();
    return;
  }
  const int largo = caja->maxLength() >= mod_util_fechas_cpp::kSinLargoMaximo ? 0 : caja->maxLength();
  caja->setText(mod_util_fechas_cpp::EscribaSegunLargo(fecha, largo));
}

}  // namespace ModUtil
