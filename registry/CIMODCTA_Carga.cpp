// The load of an adjustment file: the file chosen and read whole first, then the earlier
// load's clearing and every line's call in one transaction, so that a refused line or a failure
// midway leaves the earlier load as it was; a line the screen refuses itself (more than ten
// fields, a value longer than its parameter), or a file without a line to load, sends nothing.
// Every refusal is listed with its line number.
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryFile>
#include <QTextStream>

#include "foundation/ArchivoTexto.h"
#include "foundation/CamposArchivo.h"
#include "foundation/CIUTARCH.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Dialogos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Transacciones.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Puntero.h"
#include "registry/CIMODCTA.h"
#include "registry/NumeroCuentaArchivo.h"
#include "shell/GlobalesConsola.h"

namespace cimodcta_carga_cpp {

// Ten fields, each no longer than the procedure's parameter it goes to (fields 8 and 9 become a
// digit).
const CamposArchivo::Diseno kDiseno{10};
const QList<int> kAnchos{5, 5, 3, 3, 15, 3, 23, 0, 0, 60};

bool Si(const QString& campo) { return campo.toLower() == QLatin1String("si"); }

// The lines of the file the statements stand for (0 for the table's preparation).
struct Carga {
  QStringList sentencias;
  QList<int> lineas;
  QStringList omitidas, rechazadas;
  int cantidad = 0;
};

QString Rotulo(int linea) {
  return linea > 0 ? QStringLiteral("Línea ") + QString::number(linea) + QStringLiteral(": ")
                   : QStringLiteral("Preparación de la carga: ");
}

// Each line's call, or its line among the refused or the skipped ones.
void AgregueLineas(Carga& carga, const QStringList& lineas) {
  for (int i = 0; i < lineas.size(); ++i) {
    const CIMODCTA::LineaCarga linea = CIMODCTA::LlamadaCarga(lineas[i]);
    if (!linea.motivo.isEmpty()) {
      carga.rechazadas << Rotulo(i + 1) + QStringLiteral("rechazada, ") + linea.motivo;
    } else if (linea.llamada.isEmpty()) {
      carga.omitidas << Rotulo(i + 1) + QStringLiteral("omitida, tiene campos vacíos");
    } else {
      carga.sentencias << linea.llamada;
      carga.lineas << i + 1;
      ++carga.cantidad;
    }
  }
}

QString Rechazados(qsizetype cantidad) {
  return QStringLiteral("No se cargó el archivo: ") + QString::number(cantidad) + QStringLiteral(" registros rechazados");
}

}  // namespace cimodcta_carga_cpp

CIMODCTA::LineaCarga CIMODCTA::LlamadaCarga(const QString& linea) {
  CamposArchivo::Lectura lectura = CamposArchivo::Lea(linea, cimodcta_carga_cpp::kDiseno);
  if (!lectura.motivo.isEmpty()) return {QString(), lectura.motivo};
  QStringList& f = lectura.campos;
  for (int k : {0, 1, 2, 3, 4, 5, 6, 9})
    if (f[k].isEmpty()) return {};
  f[2] = NumeroCuentaArchivo::Rellene(f[2], 3);
  f[3] = NumeroCuentaArchivo::Rellene(f[3], 3);
  f[4] = NumeroCuentaArchivo::Cuenta(f[4]);
  if (const QString largo = CamposArchivo::Largos(f, cimodcta_carga_cpp::kAnchos); !largo.isEmpty())
    return {QString(), largo};
  QStringList argumentos;
  for (int k : {0, 1, 2, 3, 5, 6, 9, 4}) argumentos << ModUtil::EncierreEnComillas(f[k]);
  argumentos << (cimodcta_carga_cpp::Si(f[7]) ? QStringLiteral("1") : QStringLiteral("0"))
             << (cimodcta_carga_cpp::Si(f[8]) ? QStringLiteral("1") : QStringLiteral("0"))
             << QStringLiteral("'VORTA'") << QStringLiteral("'CIMODCTA'")
             << ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("t"))
             << ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("u"));
  return {QStringLiteral("exec marbo..sp_CUST_carga_ajuste_ctas ") + argumentos.join(QLatin1Char(',')), QString()};
}

void CIMODCTA::Cargue() {
  const int preguntas = plataforma::vbYesNo | plataforma::vbQuestion | plataforma::vbDefaultButton2;
  if (plataforma::MsgBox(QStringLiteral("¿Está seguro de cargar datos del archivo ascii?"), preguntas) != plataforma::vbYes)
    return;
  const bool pendientes = Existe(Condicion() + QStringLiteral(" and estadoLeg = 'PEND' and ultima = 'S'"));
  if (pendientes &&
      plataforma::MsgBox(QStringLiteral("¿Existen datos pendientes por procesar, desea eliminar estos datos y cargar "
                                        "el nuevo archivo?"),
                         preguntas) != plataforma::vbYes)
    return;
  CargueArchivoAjustes(pendientes);
}

void CIMODCTA::CargueArchivoAjustes(bool eliminePendientes) {
  using cimodcta_carga_cpp::Rechazados;
  using cimodcta_carga_cpp::Rotulo;
  const QString nombre = CIUTARCH::Escoja(
      this, QStringLiteral("CUENTAS") + ModUtil::DevuelvaParametro("t") + QStringLiteral(".TXT"),
      QStringLiteral("*.TXT"), QStringLiteral("Archivo para importación de datos de cuentas"));
  if (nombre.isEmpty()) return;
  const ArchivoTexto::Lectura archivo = ArchivoTexto::LeaLineas(nombre);
  if (!archivo.ok) return void(plataforma::MsgBox(archivo.error, plataforma::vbCritical, gTitulo));
  plataforma::FijePuntero(plataforma::vbHourglass);
  cimodcta_carga_cpp::Carga carga;
  if (eliminePendientes) {
    carga.sentencias << QStringLiteral("delete marbo..AJUSTES_CUENTAS") + Condicion() +
                            QStringLiteral(" and estadoLeg = 'PEND' and ultima = 'S'");
    carga.lineas << 0;
  }
  carga.sentencias << QStringLiteral("update marbo..AJUSTES_CUENTAS set ultima = 'N'") + Condicion() +
                          QStringLiteral(" and ultima = 'S'");
  carga.lineas << 0;
  cimodcta_carga_cpp::AgregueLineas(carga, archivo.lineas);
  // A refused line, or none to load, leaves the earlier load as it was: nothing is sent.
  if (!carga.rechazadas.isEmpty() || carga.cantidad == 0) {
    plataforma::FijePuntero(plataforma::vbDefault);
    plataforma::MsgBox(carga.rechazadas.isEmpty() ? CamposArchivo::NadaCargado() : Rechazados(carga.rechazadas.size()),
                       plataforma::vbCritical);
    return MuestreRechazos(carga.rechazadas + carga.omitidas);
  }
  const ModUtil::ResultadoTodasONinguna r = ModUtil::EjecuteTodasONinguna(carga.sentencias, [](int) {
    QApplication::processEvents();
    if (!Funciones_Varias::HayFila() || Funciones_Varias::DevuelvaColumna(1).trimmed() != QLatin1String("1"))
      return QString();
    const QString texto = Funciones_Varias::DevuelvaColumna(2).trimmed();
    return texto.isEmpty() ? QStringLiteral("rechazada") : texto;
  });
  plataforma::FijePuntero(plataforma::vbDefault);
  if (r.confirmado) {
    plataforma::MsgBox(QStringLiteral("Total de registros procesados ") + QString::number(carga.cantidad));
    return MuestreRechazos(carga.omitidas);
  }
  if (r.rechazos.empty()) return void(plataforma::MsgBox(QStringLiteral("No se cargó el archivo"), plataforma::vbCritical));
  QStringList lista;
  for (const ModUtil::RechazoSentencia& rechazo : r.rechazos)
    lista << Rotulo(carga.lineas.value(rechazo.indice)) + rechazo.motivo;
  plataforma::MsgBox(Rechazados(r.rechazos.size()), plataforma::vbCritical);
  MuestreRechazos(lista + carga.omitidas);
}

// The refused and skipped lines in the file viewer, when there are any.
void CIMODCTA::MuestreRechazos(const QStringList& lineas) const {
  if (lineas.isEmpty()) return;
  QTemporaryFile lista;
  if (!lista.open()) return;
  lista.write((lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
  lista.flush();
  Funciones_Varias::MuestreArchivo(lista.fileName(), QStringLiteral("Líneas rechazadas y omitidas"));
}
