/*
 * Prints the monthly statement, or writes its rows to a comma file, from one result set held by
 * the database session. Both entry points refresh the global server date first, since the filters
 * carry it into the query, then pick the cut-off call or the monthly query. When printing,
 * InformeEstadoMensual lays out the rows and hands finished lines to PapelCorrida, which passes
 * them to the CorridaClasica run. Once a query has run, its pending results are cancelled before
 * the function returns.
 */
#include "local/queries/CorridaEstadoMensual.h"

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/queries/ArchivoEstadoMensual.h"
#include "platform/ui/Mensajes.h"

namespace corrida_estado_mensual_cpp {

// The statement's lines through the classic run: its heading with the report
// globals and its own counters, new printer pages only on the printer.
class PapelCorrida : public InformeEstadoMensual::Papel {
 public:
  explicit PapelCorrida(CorridaClasica &corrida) : corrida_(corrida) {
    // The run counts through these pointers into this object's own fields, which is how Encabezado
    // can return the line reached after the heading.
    corrida_.ContadorPaginas = &paginas_;
    corrida_.ContadorLineas = &lineas_;
  }
  void Linea(const QString &linea) override { corrida_.Escriba(linea, false); }
  int Encabezado(const InformeEstadoMensual::Encabezados &e) override {
    QString *globales[] = {&gEncabezado1, &gEncabezado2, &gEncabezado3, &gEncabezado4, &gEncabezado5,
                           &gEncabezado6, &gEncabezado7, &gEncabezado8, &gEncabezado9, &gEncabezado10};
    for (int i = 0; i < 10; ++i) *globales[i] = e[i];
    // Width and headings travel through globals because Encabece receives just the report code, so
    // they must be set before that call.
    gAnchoInforme = InformeEstadoMensual::kAncho;
    corrida_.Encabece(QStringLiteral("CEESTMES"));
    return lineas_;
  }
  void NuevaPagina() override {
    if (corrida_.Destino() == QLatin1String("IMPRESORA")) corrida_.SaltePagina();
  }

 private:
  CorridaClasica &corrida_;
  std::int16_t paginas_ = 0, lineas_ = 0;
};

// Result columns count from 1 and the list from 0, so column 1 lands in fila[0]. The row is read,
// not advanced.
QStringList FilaActual(int columnas) {
  QStringList fila;
  for (int n = 1; n <= columnas; ++n) fila << Funciones_Varias::DevuelvaColumna(n);
  return fila;
}

}  // namespace corrida_estado_mensual_cpp

bool CorridaEstadoMensual::Imprima(Parametros p, const FilasEstadoMensual::BusqueHistorico &busque) {
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  p.datos.fechaServidor = p.filtros.fechaServidor = gFechaServidor;
  CorridaClasica corrida(p.destino, PalabrasError::Proceso);
  corrida.PregunteReintento = p.datos.cortePorCuenta ? CorridaClasica::PregunteReintentoImpresoraEmpresa
                                                     : CorridaClasica::PregunteReintentoImpresora;
  // Ejecute's result alone is not enough: the body also returns early for an empty statement or no
  // rows, and those runs must report false.
  bool completa = false;
  const bool bien = corrida.Ejecute([&] {
    corrida.PrepareDestino();
    const QString sentencia = p.datos.corteHoy ? FilasEstadoMensual::LlamadaCorteFecha(p.filtros)
                                               : FilasEstadoMensual::ConsultaMensual(p.filtros, false, busque);
    if (sentencia.isEmpty()) return;
    ModUtil::EjecuteSql(sentencia);
    if (!Funciones_Varias::HayFila()) {
      plataforma::Beep();
      plataforma::MsgBox(QStringLiteral("No hay información para ese Depositante, con las "
                                        "caracteristicas especificadas!!!"),
                         plataforma::vbExclamation, gNombreEmpresa);
      return;
    }
    corrida_estado_mensual_cpp::PapelCorrida papel(corrida);
    InformeEstadoMensual informe(p.datos, papel);
    // HayFila above has already fetched the first row. That row goes to Inicie and then again to
    // Agregue, so the loop looks for another row at its end; testing first would skip one.
    informe.Inicie(corrida_estado_mensual_cpp::FilaActual(25));
    do {
      informe.Agregue(corrida_estado_mensual_cpp::FilaActual(25));
    } while (Funciones_Varias::HayFila());
    informe.Termine();
    corrida.Termine();
    completa = true;
  });
  ModUtil::CanceleResultados();
  return bien && completa;
}

bool CorridaEstadoMensual::GenereArchivo(Parametros p, const FilasEstadoMensual::BusqueHistorico &busque) {
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  if (gFechaServidor.isEmpty()) return false;
  p.filtros.fechaServidor = gFechaServidor;
  const QString sentencia = p.datos.corteHoy ? FilasEstadoMensual::LlamadaCorteFecha(p.filtros)
                                             : FilasEstadoMensual::ConsultaMensual(p.filtros, true, busque);
  if (sentencia.isEmpty()) return false;
  ModUtil::EjecuteSql(sentencia);
  // Checked before the run is created, so a query without rows does not start writing a file.
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::Beep();
    plataforma::MsgBox(QStringLiteral(" No hay información para esa fecha, favor verifique"), plataforma::vbExclamation,
                       gNombreEmpresa);
    return false;
  }
  CorridaClasica corrida(QStringLiteral("ARCHIVO"), PalabrasError::ArchivoProceso);
  const bool bien = corrida.Ejecute([&] {
    const int filas = corrida.EscribaArchivo(
        CorridaClasica::kArchivoDestino, ArchivoEstadoMensual::NombreSugerido(p.filtros.depositante, p.filtros.moneda),
        QString(), [] { return ArchivoEstadoMensual::Linea(corrida_estado_mensual_cpp::FilaActual(26)); });
    plataforma::MsgBox(ArchivoEstadoMensual::MensajeTransferidos(filas), plataforma::vbQuestion, gNombreEmpresa);
  });
  ModUtil::CanceleResultados();
  // The body has no early return, so bien is enough here.
  return bien;
}
