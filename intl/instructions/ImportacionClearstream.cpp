#include "intl/instructions/ImportacionClearstream.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <optional>

#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Transacciones.h"
#include "foundation/NumeroDecimal.h"
#include "platform/ui/Documentos.h"
#include "platform/ui/Mensajes.h"

namespace ImportacionClearstream {
namespace importacion_clearstream_cpp {

constexpr int kNominal = 16;
constexpr int kMonto = 18;

QString Tipo(const QString& transaccion) {
  const QString t = transaccion.trimmed();
  if (t == QLatin1String("RAP")) return QStringLiteral("41");
  if (t == QLatin1String("DAP")) return QStringLiteral("51");
  if (t == QLatin1String("RF")) return QStringLiteral("4F");
  if (t == QLatin1String("DF")) return QStringLiteral("5F");
  return {};
}

// The number at `i`, quoted with its thousands cut into further fields or not; `usados` gets
// how many fields it took. Nothing when it is no number.
std::optional<ModUtil::NumeroDecimal> Numero(const QStringList& campos, int i, int& usados, bool vacioEsCero) {
  usados = 1;
  if (i >= campos.size()) return std::nullopt;
  QString texto = campos[i];
  if (texto.startsWith(QLatin1Char('"'))) {
    while (!(texto.size() > 1 && texto.endsWith(QLatin1Char('"')))) {
      if (i + usados >= campos.size()) return std::nullopt;
      texto += QLatin1Char(',') + campos[i + usados];
      ++usados;
    }
    texto = texto.mid(1, texto.size() - 2);
  }
  if (vacioEsCero && texto.trimmed().isEmpty()) return ModUtil::NumeroDecimal();
  return ModUtil::LeaNumero(texto);
}

// DD/MM/YYYY (any separator) written month first; empty when it is no date.
QString MesPrimero(const QString& campo) {
  if (campo.size() != 10) return {};
  bool d = false, m = false, a = false;
  const QDate fecha(campo.mid(6, 4).toInt(&a), campo.mid(3, 2).toInt(&m), campo.left(2).toInt(&d));
  if (!d || !m || !a || !fecha.isValid()) return {};
  return campo.mid(3, 2) + QLatin1Char('/') + campo.left(2) + QLatin1Char('/') + campo.mid(6, 4);
}

// Between apostrophes even when empty: the procedure takes no null.
QString Texto(const QString& valor) {
  return QLatin1Char('\'') + ModUtil::DupliqueApostrofes(valor) + QLatin1Char('\'');
}

}  // namespace importacion_clearstream_cpp

QStringList Lineas(const QString& texto) {
  static const QRegularExpression kSalto(QStringLiteral("\r?\n"));
  QStringList lineas = texto.split(kSalto);
  if (!lineas.isEmpty()) lineas.removeFirst();
  if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
  return lineas;
}

QString Sentencia(const QString& linea, QString* motivo) {
  const auto falle = [motivo](const char* porque) {
    if (motivo) *motivo = QString::fromUtf8(porque);
    return QString();
  };
  const QStringList campos = linea.split(QLatin1Char(','));
  if (campos.size() <= importacion_clearstream_cpp::kNominal) return falle("faltan campos");
  int desplazamiento = 0, usados = 0;
  const auto nominal = importacion_clearstream_cpp::Numero(campos, importacion_clearstream_cpp::kNominal, desplazamiento, false);
  const auto monto = importacion_clearstream_cpp::Numero(campos, importacion_clearstream_cpp::kMonto + desplazamiento - 1, usados, true);
  const QString cierre = importacion_clearstream_cpp::MesPrimero(campos[7]), negociacion = importacion_clearstream_cpp::MesPrimero(campos[8]);
  if (!nominal) return falle("el nominal no es un número");
  if (!monto) return falle("el monto negociado no es un número");
  if (cierre.isEmpty()) return falle("fecha de cierre incorrecta");
  if (negociacion.isEmpty()) return falle("fecha de negociación incorrecta");
  return QStringLiteral("execute custodia..INT_INST_CLEARSTREAM_INS @TIPO=") + importacion_clearstream_cpp::Texto(importacion_clearstream_cpp::Tipo(campos[0])) +
         QStringLiteral(", @CUENTA=") + importacion_clearstream_cpp::Texto(campos[4]) + QStringLiteral(", @CONTRAPARTE=") + importacion_clearstream_cpp::Texto(campos[6]) +
         QStringLiteral(", @FECHA_CIERRE=") + importacion_clearstream_cpp::Texto(cierre) + QStringLiteral(", @FECHA_NEGOCIACION=") +
         importacion_clearstream_cpp::Texto(negociacion) + QStringLiteral(", @ISIN=") + importacion_clearstream_cpp::Texto(campos[12]) + QStringLiteral(", @NOMINAL=") +
         nominal->Texto() + QStringLiteral(", @NEGOCIADO=") + monto->Texto() + QStringLiteral(", @ESTATUS='I'");
}

Resultado Importe(const QString& texto) {
  Resultado r;
  int numero = 1;  // the heading
  for (const QString& linea : Lineas(texto)) {
    ++numero;
    QString motivo;
    const QString sentencia = Sentencia(linea, &motivo);
    if (!sentencia.isEmpty() && ModUtil::EjecuteSqlVerificado(sentencia)) {
      ++r.almacenadas;
      continue;
    }
    ++r.rechazadas;
    r.rechazos.push_back({numero, sentencia.isEmpty() ? motivo : QStringLiteral("rechazada por el servidor")});
  }
  return r;
}

void AviseResultado(const Resultado& r) {
  if (r.rechazadas == 0)
    return void(plataforma::MsgBox(QStringLiteral("Importación realizada con éxito!")));
  QString texto = QStringLiteral("Importación realizada: ") + QString::number(r.almacenadas) +
                  QStringLiteral(" línea(s) almacenada(s), ") + QString::number(r.rechazadas) +
                  QStringLiteral(" rechazada(s)");
  for (const Rechazo& rechazo : r.rechazos)
    texto += QStringLiteral("\nLínea ") + QString::number(rechazo.linea) + QStringLiteral(": ") + rechazo.motivo;
  plataforma::MsgBox(texto, plataforma::vbExclamation);
}

}  // namespace ImportacionClearstream

void importaCSV() {
  plataforma::PedidoArchivo pedido;
  pedido.titulo = QStringLiteral("Archivo .CSV de instrucciones de Clearstream");
  pedido.nombreInicial = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  pedido.filtro = QStringLiteral("*.csv|*.csv");
  const QString ruta = plataforma::Documentos().EscojaArchivo(pedido);
  if (ruta.isEmpty())
    return void(plataforma::MsgBox(QStringLiteral("No se ha seleccionado ningún archivo"), plataforma::vbInformation));
  if (!ruta.endsWith(QLatin1String(".csv")))
    return void(plataforma::MsgBox(QStringLiteral("No se ha seleccionado un archivo separado por comas"),
                                   plataforma::vbInformation));
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly))
    return void(plataforma::MsgBox(QStringLiteral("No se pudo leer el archivo ") + ruta, plataforma::vbExclamation));
  // The custodian writes in the Windows code page.
  QStringDecoder windows("windows-1252");
  const QByteArray bytes = archivo.readAll();
  const QString texto = windows.isValid() ? QString(windows.decode(bytes)) : QString::fromLatin1(bytes);
  ImportacionClearstream::AviseResultado(ImportacionClearstream::Importe(texto));
}
