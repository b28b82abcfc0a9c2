// The two files the adjustments screen writes: the depositant's active accounts or those of
// its latest load in error, and the result of today's processing.
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Puntero.h"
#include "registry/CIMODCTA.h"

namespace cimodcta_archivos_cpp {

// The names follow the column order of the select in GenereArchivoResultado; detalleProc heads
// whichever detail column was chosen there. EscribaArchivo also takes a non-empty header as the
// sign of the eight-column layout.
const QString kEncabezadoResultado =
    QStringLiteral("nem_dep, cuenta, tip_per, num_ced, descripcion, residente, extranjero, detalleProc");

// A cancelled run gets its own words; any other error is shown with its number and description.
AvisoError Palabras(const ErrorInforme& error) {
  if (error.numero == ErrorInforme::kCancelado)
    return {QStringLiteral("La generación del archivo fue cancelada"), plataforma::vbQuestion, QString(), false};
  return {QStringLiteral("Ha ocurrido un error en la impresión ") + QString::number(error.numero) + QLatin1Char(' ') +
              error.descripcion,
          plataforma::vbQuestion, QString(), false};
}

// Column numbers start at 1 and refer to the current row, so this must be called while that row is
// being read.
QStringList Columnas(std::initializer_list<int> columnas) {
  QStringList campos;
  for (int c : columnas) campos << Funciones_Varias::DevuelvaColumna(c).trimmed();
  return campos;
}

// Only the exact text "0" gives No; "1", an empty value or anything else gives Si.
QString SiNo(int columna) {
  return Funciones_Varias::DevuelvaColumna(columna).trimmed() == QLatin1String("0") ? QStringLiteral("No")
                                                                                    : QStringLiteral("Si");
}

// No row: the words and no file.
bool HayDatos() {
  // When there is a row the result stays open, because EscribaArchivo reads on from it. With none
  // it is released here, as the callers return at once.
  if (Funciones_Varias::HayFila()) return true;
  ModUtil::CanceleResultados();
  plataforma::MsgBox(QStringLiteral("No existen datos registrados"), plataforma::vbCritical);
  return false;
}

}  // namespace cimodcta_archivos_cpp

void CIMODCTA::ExtraigaCuentas() {
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_extrae_cuentas_entidad @nem_dep=") +
                      Funciones_Varias::ConviertaValorSql(txDepositante->text().trimmed(), true) +
                      QStringLiteral(",@nem_suc=") + Funciones_Varias::ConviertaValorSql(txSucursal->text().trimmed(), true) +
                      QStringLiteral(",@origen=") + (optActivas->isChecked() ? QStringLiteral("0") : QStringLiteral("1")));
  if (!cimodcta_archivos_cpp::HayDatos()) return;
  // The empty header selects the layout of ten columns.
  EscribaArchivo(QStringLiteral("CUENTAS"), QString());
}

void CIMODCTA::GenereArchivoResultado() {
  const bool legados = optLegados->isChecked();
  // Condicion(false) leaves the branch out, so the file covers all the depositant's branches. The
  // chosen option switches the detail and the state column together; the detail must remain
  // eighth, where the line writer reads it.
  ModUtil::EjecuteSql(
      QStringLiteral("select nem_dep, cuenta, tip_per, num_ced, descripcion, residente, extranjero, ") +
      (legados ? QStringLiteral("detalleLeg") : QStringLiteral("detalleVQ")) +
      QStringLiteral(" from marbo..AJUSTES_CUENTAS") + Condicion(false) +
      QStringLiteral(" and ultima = 'S' and fechaReg between convert(char(8),getdate(),112) + ' 00:00:00' and "
                     "convert(char(8),getdate(),112) + ' 23:59:59' and ") +
      (legados ? QStringLiteral("estadoLeg") : QStringLiteral("estadoVQ")) + QStringLiteral(" <> 'PEND'"));
  if (!cimodcta_archivos_cpp::HayDatos()) return;
  EscribaArchivo(QStringLiteral("RESULTCTAS"), cimodcta_archivos_cpp::kEncabezadoResultado);
}

// The rows being read to a file proposed as `prefijo` + the company code + ".TXT": the ten
// extracted columns, or the eight of the result under its header.
void CIMODCTA::EscribaArchivo(const QString& prefijo, const QString& encabezado) {
  using namespace cimodcta_archivos_cpp;
  const bool resultado = !encabezado.isEmpty();
  const bool legados = optLegados->isChecked();
  // Builds the text of one row. The options are captured by value, so every row of a run is laid
  // out alike.
  const auto linea = [resultado, legados] {
    if (!resultado) return LineaComas::Linea(Columnas({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QString detalle = Funciones_Varias::DevuelvaColumna(8).trimmed();
    // The Legados detail is cut to 255 characters: one of 300 keeps its first 255. The Velmor
    // detail goes out whole.
    if (legados) detalle = detalle.left(255);
    return LineaComas::Linea(Columnas({1, 2, 3, 4, 5}) << SiNo(6) << SiNo(7) << detalle);
  };
  CorridaClasica corrida(QStringLiteral("ARCHIVO"), Palabras);
  corrida.PalabrasArchivo = PalabrasError::EscrituraArchivo;
  corrida.Ejecute([&] {
    plataforma::FijePuntero(plataforma::vbHourglass);
    // With parameter "t" as ABC, the extraction proposes CUENTASABC.TXT, the same name the load
    // proposes when it asks for its file.
    const int cantidad = corrida.EscribaArchivo(CorridaClasica::kArchivoAscii,
                                                prefijo + ModUtil::DevuelvaParametro("t") + QStringLiteral(".TXT"),
                                                encabezado, linea);
    plataforma::FijePuntero(plataforma::vbDefault);
    CorridaClasica::AviseTransferidos(cantidad);
  });
  // Repeated outside the run because an error or a cancellation can end it before its own reset.
  // The result opened by the caller is released here too, once the lines no longer need it.
  plataforma::FijePuntero(plataforma::vbDefault);
  ModUtil::CanceleResultados();
}
