// "Informe diario de vencimientos": what matures in custody in a period, from one of five
// origins (international or local maturities, local by ISIN, international or local repos),
// with filters, a grouping and a kind of maturity. The screen gathers and checks the
// parameters and owns the heading, title and subtotal pieces its runs print.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "foundation/NumeroDecimal.h"
#include "intl/reports/CIINVENDIA_Parametros.h"
#include "intl/reports/MarcoInforme.h"
#include "picklists/FiltroDepositante.h"

class QGroupBox;
class QLabel;
class QRadioButton;

class CIINVENDIA : public MarcoInforme, public FiltroDepositante {
 public:
  // The international origins' report state; cleared at the start of each run.
  struct Estado {
    std::int16_t LargoPagina = 90;
    std::int16_t AnchoEtiqueta = 46;     // the label zone of the subtotal lines
    std::int16_t AnchoDescripcion = 29;  // the description piece of a detail line
    // Interest, amortisation, service charge and total to pay; [0] the date or client group,
    // [1] the currency group.
    std::array<std::array<ModUtil::NumeroDecimal, 2>, 4> TotalesVencimiento;
    std::optional<QString> ClaveDepositante, ClaveMoneda, ClaveFecha, ClaveCliente;
  };

  // The local origins' report state: the current groups and the sums by level and maturity type.
  struct EstadoLocal {
    enum Nivel { Sucursal, Depositante, Subcustodia, Custodia, Moneda, kNiveles };
    QString LugarActual, MonedaActual, NombreMonedaActual, CustodiaActual, SubcustodiaActual, DescripcionCustodia;
    QString DepositanteActual, SucursalActual, TipoActual;
    QString CuentaLinea = QStringLiteral(" ");  // the account whose line heads the details
    ModUtil::NumeroDecimal SubtotalTipo;
    std::array<std::array<ModUtil::NumeroDecimal, 5>, kNiveles> TotalesNivel;
    QString TituloBloque;
    std::array<QString, 5> LineasBloque;  // one per maturity type
  };

  // The local maturities by ISIN: the current date (YYYYMMDD), ISIN and account, and their sums.
  struct EstadoIsin {
    QString FechaIsinActual, IsinActual, CuentaActual;
    ModUtil::NumeroDecimal SubtotalCuentaIsin, TotalIsin;
  };

  explicit CIINVENDIA(QWidget* padre = nullptr);
  // Opens one that deletes itself when closed; null when the server gave no date.
  static CIINVENDIA* Abra(QWidget* padre = nullptr);

  // False (after saying so) without the server's date.
  bool Cargue();
  void ProceseBoton(const QString& clave);
  // The run of the origin chosen: the destination first, then the checks, the statement and the
  // report or its file; false when it ended in an error box.
  bool GenereInforme(const CIINVENDIA_Parametros& p);
  CIINVENDIA_Parametros Parametros() const;
  const CIINVENDIA_Parametros& UltimosParametros() const { return ultimos_; }
  // The screen in the layout of the origin marked: dates back to the server's, filters emptied.
  void CambieOrigen();

  // International origins: the page length, widths, sums, keys and the run's counters (the
  // report globals) set for the grouping; the run bound to the screen's heading.
  void InicieCorrida(CorridaClasica& corrida) override;
  void encabezado() override { LleneEncabezado(); }
  void LleneEncabezado();
  void SaltePagina(CorridaClasica& corrida);
  void ImprimaTituloDepositante(CorridaClasica& corrida);
  void ImprimaTituloMoneda(CorridaClasica& corrida);
  void ImprimaTituloFecha(CorridaClasica& corrida);
  void ImprimaTituloCliente(CorridaClasica& corrida);
  void ImprimaSubtotalFecha(CorridaClasica& corrida);
  void ImprimaSubtotalCliente(CorridaClasica& corrida);
  void ImprimaSubtotalMoneda(CorridaClasica& corrida);
  // Local origins: the pieces read the current row.
  void InicieReporteLocal(CorridaClasica& corrida);
  // The keys taken from the first row.
  void TomeClavesLocal();
  void LleneEncabezadoLocal();
  void LleneEncabezadoCustodia();
  void LleneEncabezadoMoneda();
  void ImprimaColumnasLocal(CorridaClasica& corrida);
  void AvancePaginaLocal(CorridaClasica& corrida);
  void NuevaPaginaLocal(CorridaClasica& corrida);
  void NuevaPaginaCustodia(CorridaClasica& corrida);
  void NuevaPaginaMoneda(CorridaClasica& corrida);
  void ImprimaSubtotalTipo(CorridaClasica& corrida);
  void InicieBloqueTotales();
  void AgregueTotalSucursal();
  void AgregueTotalDepositante();
  void AgregueTotalSubcustodia();
  void AgregueTotalCustodia();
  void AgregueTotalMoneda();
  void ImprimaBloqueTotales(CorridaClasica& corrida);
  // The row's amount added to the type subtotal and to its type in every level.
  void AcumuleLocal();
  void VerifiqueCustodia(CorridaClasica& corrida);
  void CierreMoneda(CorridaClasica& corrida);
  void CierreLugar(CorridaClasica& corrida);
  void FinReporteLocal(CorridaClasica& corrida);
  // Local maturities by ISIN (after InicieReporteLocal): the keys of the first row, its first
  // page (heading, group line, column titles), and the pieces of every row and of the end.
  void TomeClavesIsin();
  void PrimeraPaginaIsin(CorridaClasica& corrida);
  void LleneEncabezadoIsin();
  void ImprimaColumnasIsin(CorridaClasica& corrida);
  void AvancePaginaIsin(CorridaClasica& corrida);
  void NuevaPaginaIsin(CorridaClasica& corrida);
  void VerifiqueGrupoIsin(CorridaClasica& corrida);
  void CierreFechaDepositante(CorridaClasica& corrida);
  void CierreIsin(CorridaClasica& corrida);
  void CierreCuenta(CorridaClasica& corrida);
  void FinReporteIsin(CorridaClasica& corrida);
  void ImprimaSubtotalCuentaIsin(CorridaClasica& corrida);
  void ImprimaTotalIsin(CorridaClasica& corrida);
  // Grouped by maturity date (the international repos always are).
  bool PorFecha() const;

  // The runners of the five origins and the line routines of their rows.
  bool GenereInformeInternacional(const CIINVENDIA_Parametros& p);
  bool GenereInformeRecompraInternacional(const CIINVENDIA_Parametros& p);
  bool GenereInformeLocal(const CIINVENDIA_Parametros& p);
  bool GenereInformeRecompraLocal(const CIINVENDIA_Parametros& p);
  bool GenereInformeLocalIsin(const CIINVENDIA_Parametros& p);
  void ImprimaLineaInternacional(CorridaClasica& corrida, bool recompra);
  void CambieGruposInternacional(CorridaClasica& corrida);
  void AcumuleLineaLocal(CorridaClasica& corrida);
  void ImprimaLineaLocal(CorridaClasica& corrida);
  void ImprimaLineaIsin(CorridaClasica& corrida);
  static QString SentenciaInternacional(const CIINVENDIA_Parametros& p, bool recompra);
  // The local statements; empty (after saying why, when there is something to say) when the
  // caller may not run them.
  static QString SentenciaLocal(const CIINVENDIA_Parametros& p, bool recompra);
  static QString SentenciaIsin(const CIINVENDIA_Parametros& p);
  // The number a box's text starts with, bare, or null when it starts with none.
  static QString NumeroInicialSql(const QString& caja);

  QString FechaUltimaGeneracion;
  Estado estado;
  EstadoLocal local;
  EstadoIsin isin;

  QRadioButton *optVencInt, *optVencLoc, *OptVencLocIsin, *optRecInt, *optRecLoc;
  QRadioButton *opConfirmados, *opPorConfirmar, *opCliente, *opVencimiento;
  QLineEdit *txDesde, *txHasta, *txEmisor, *txNombreEmisor, *txInstrumento, *txNombreInstrumento, *txIsin;
  QLineEdit *txOperacion, *txCustodio, *txNombreCustodio, *txMoneda, *txNombreMoneda, *txCliente, *txNombreCliente;
  EtiquetaClic *etEmisor, *etInstrumento, *etSerie, *etOperacion, *etCustodio, *etMoneda, *etCliente;
  QLabel* lblTipVen;
  QGroupBox *FrameAgrupado, *FrameTipo;
  QGroupBox* Frame1;  // "Filtrar para ": the filters

 private:
  // The destination-first run (MarcoInforme's) on the file "CIINVENDIA.TXT": `sentencia` checks
  // and builds the statement (empty ends the run quietly), `encabezado` and `lineaArchivo` give
  // the file's header and lines, `cuerpo` prints the rows.
  bool Corra(const CIINVENDIA_Parametros& p, const std::function<QString(CorridaClasica&)>& sentencia, const QString& encabezado,
             const std::function<QString()>& lineaArchivo, const std::function<void(CorridaClasica&)>& cuerpo);
  // The international report's heading, rows and closing subtotals.
  void ImprimaInternacional(CorridaClasica& corrida, bool recompra);
  // The local runners' date check; false ends the run.
  bool FechasPresentes();
  // The exchange, or a depositant user with both boxes filled: the depositant and branch
  // arguments, the account pair and the currency; empty when the run must end.
  static QStringList ArgumentosLocales(const CIINVENDIA_Parametros& p);
  // The file line of the local maturities.
  static QString LineaArchivoLocal();
  void ImprimaLocal(CorridaClasica& corrida);
  void ImprimaTitulo(CorridaClasica& corrida, const QString& titulo);
  QString LineaFechaLocal() const;
  void EscribaGrupoIsin(CorridaClasica& corrida);
  // A new printer page (nothing on the viewer) under the given heading.
  void SaltePaginaImpresora(CorridaClasica& corrida, void (CIINVENDIA::*llene)());
  void AgregueMontos(EstadoLocal::Nivel nivel);
  void CierreSucursal();
  void CierreDepositante();
  void CierreSubcustodia();
  void CierreCustodia();
  void CierreMonedaNivel();
  // The blocks of branch and depositant, then of sub-custody (and custody), on their totals page.
  void CierreHastaCustodia(CorridaClasica& corrida, bool custodia);
  void ImprimaSubtotal(CorridaClasica& corrida, int nivel, const QString& etiqueta, const QString& regla);
  void NombreCliente();
  CIINVENDIA_Parametros ultimos_;
};
