// The balance and portfolio comma files of the balance date: the rows of the day as the server
// gives them, in the users' single-byte page. The query-only twin writes fewer portfolio columns
// under headings of its own.
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Mensajes.h"
#include "repo/account/REPORCTA.h"

// Turns one day's balances or portfolio rows into a comma file. GenereArchivoSaldos and
// GenereArchivoCartera each describe the file twice and pick by soloConsulta_; GenereArchivo then
// runs the procedure for the date and depositant on screen and writes one line per row. The rows
// are read straight from the session's current result, so no other statement may run between the
// query and the last line. Procedure, column count and heading are kept by hand and have to agree.
struct REPORCTA::ArchivoComas {
  const char* procedimiento;
  const char* prefijo;  // of the proposed name, before the company code
  // Result columns 1 up to this number go out in order; it equals the names in the heading, such
  // as 21 for the balances.
  int columnas;
  const char* encabezado;
};

void REPORCTA::GenereArchivoSaldos() {
  const ArchivoComas saldos = {
      "sp_DetalleSaldoDiarioRepCta", "SALDOREPCTA", 21,
      "IdSaldo, FechaSaldo, Entidad, Cuenta, Moneda,"
      "TipoCartera, SaldoValorado, SaldoBloqueado, SaldoPignorado, SaldoPosicionesAbiertas, SaldoRechazado,"
      "SaldoPendienteValorado, SaldoMargen, SaldoCumplimiento, SaldoDevuelto, SaldoVencido, SaldoSobreGiro,"
      "SaldoDisponible , %Desmejora, %GarantiaPonderado, MontoLlamada"};
  // Same procedure and same 21 columns as above; what differs is the wording of some headings.
  const ArchivoComas consulta = {
      "sp_DetalleSaldoDiarioRepCta", "SALDOREPCTA", 21,
      "IdSaldo, FechaSaldo, nemdepOrigen, cuenta, Moneda,"
      "TipoCartera, SaldoValorado, SaldoBloqueado, SaldoPignorado, SaldoAbierto, SaldoRechazado,"
      "SaldoPendiente, SaldoMargen, SaldoCumplimiento, SaldoDevuelto, SaldoVencido, SaldoSobreGiro,"
      "SaldoDisponible , PorcentajeDesmejora, PorcGarantiaPonderado, MontoLlamada"};
  GenereArchivo(soloConsulta_ ? consulta : saldos);
}

void REPORCTA::GenereArchivoCartera() {
  const ArchivoComas cartera = {
      "sp_DetalleCarteraRepCta", "CARTERAREPCTA", 20,
      "IdSaldoAfectado, Fecha, nemdepOrigen, Isin, TipoCartera, Moneda, Cuenta,"
      "MontoAportado, MontoValorado, MontoMargen, PorcGarantiaMargen, MontoCumplimiento,"
      "PorcGarantiaCumplimiento, Precio, BursatilidadVigente, BursatilidadDia, DiasVen, DiasAcum,"
      "FechaProxCup,Excepción"};
  // Stops after result column 14, Precio, so the last six columns of the full file are left out.
  const ArchivoComas consulta = {
      "sp_DetalleCarteraRepCta", "CARTERAREPCTA", 14,
      "IdSaldoAfectado, Fecha, nemdepOrigen, Isin, TipoCartera, Moneda, Cuenta,"
      "MontoAportado, MontoValorado, MontoMargen, PorcGarantiaMargen, MontoCumplimiento,"
      "PorcGarantiaCumplimiento, Precio"};
  GenereArchivo(soloConsulta_ ? consulta : cartera);
}

// The file is put in place only when every line went in; a failure names it and shows no count.
void REPORCTA::GenereArchivo(const ArchivoComas& archivo) {
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..") + QLatin1String(archivo.procedimiento) +
                      QStringLiteral(" @Fecha = ") +
                      ModUtil::EncierreEnComillas(Funciones_Varias::ConviertaFechaSql(txFecha->text())) +
                      QStringLiteral(", @nem_dep = ") + ModUtil::EncierreEnComillas(txtDepositante->text()));
  repaint();
  // Without rows it leaves here, before a run begins or a file is named.
  if (!CorridaClasica::HayDatos()) return;
  CorridaClasica corrida(QStringLiteral("ARCHIVO"));
  corrida.PalabrasArchivo = PalabrasError::EscrituraArchivo;
  corrida.CodificacionArchivo = ArchivoInforme::Codificacion::Windows1252;
  const int columnas = archivo.columnas;
  // With a company code of 001 the balance file is proposed as SALDOREPCTA001.TXT.
  const QString nombre =
      QLatin1String(archivo.prefijo) + ModUtil::DevuelvaParametro("t").trimmed() + QStringLiteral(".TXT");
  corrida.Ejecute([&] {
    CorridaClasica::AviseTransferidos(corrida.EscribaArchivo(
        CorridaClasica::kArchivoAscii, nombre, QString::fromUtf8(archivo.encabezado), [columnas] {
          QStringList campos;
          // DevuelvaColumna counts from 1 and reads the row at hand, so the loop runs from 1
          // through columnas inclusive.
          for (int c = 1; c <= columnas; ++c) campos << Funciones_Varias::DevuelvaColumna(c);
          return LineaComas::Linea(campos);
        }));
  });
  // Frees the session's result once the run is over, as later statements use the same session.
  ModUtil::CanceleResultados();
}
