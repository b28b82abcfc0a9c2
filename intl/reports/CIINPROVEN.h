// "Proyección de vencimientos": the maturities that fall in a range of dates, international or
// local (by date range, weekly, weekly summary). The screen gathers and checks the parameters
// and owns the international projection's heading, page break, titles and totals, with its own
// heading lines, line buffer and line counter.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>
#include <optional>

#include "foundation/NumeroDecimal.h"
#include "intl/reports/CIINPROVEN_Parametros.h"
#include "intl/reports/MarcoInforme.h"

class QGroupBox;
class QLabel;
class QRadioButton;
namespace plataforma {
class BarraEstado;
}

class CIINPROVEN : public MarcoInforme {
 public:
  // The international projection's report state; cleared at the start of each run.
  struct Estado {
    std::array<QString, 10> EncabezadosProyeccion;
    QString LineaProyeccion;
    std::int16_t ContadorLineasProyeccion = 0;
    std::int16_t LargoPagina = 90;
    std::int16_t MargenIzquierdo = 20;
    std::int16_t AnchoEtiqueta = 46;
    // Interest, amortisation and service charge; [0] the date or client group, [1] the currency.
    std::array<std::array<ModUtil::NumeroDecimal, 2>, 3> TotalesVencimiento;
    std::optional<QString> ClaveDepositante, ClaveMoneda, ClaveFecha, ClaveCliente;
  };

  // The local maturities by date range: the current groups of the rows and the face-value sums
  // by kind (title, coupon, amortisation) of the day, account, sub-custody, custody and place.
  struct EstadoRangos {
    enum Nivel { Dia, Cuenta, Subcustodia, Custodia, Lugar, kNiveles };
    QString LugarRangos, DiaRangos, CustodiaRangos, SubcustodiaRangos, CuentaRangos, DescripcionCuentaRangos;
    QString Columna15Rangos, Columna20Rangos;
    std::array<std::array<ModUtil::NumeroDecimal, 3>, kNiveles> TotalesRangos;
    QString TituloBloque;
    std::array<QString, 3> LineasBloque;  // titles, coupons, amortisations
  };

  // The weekly local maturities: one page per issuer and instrument. The run hands in how it
  // fills the weekly heading lines and prints an issuer and instrument's totals.
  struct EstadoSemanal {
    QString EmisorSemanal, InstrumentoSemanal, ClaveEmisorInstrumento, LugarSemanal;
    // Face value of the group, of titles, of coupons, of amortisations; gross amount of coupons.
    std::array<ModUtil::NumeroDecimal, 5> TotalesSemanal;
    std::function<void()> LleneEncabezado, ImprimaTotales;
    std::array<int, 3> CuentasSemanal{};  // titles, coupons, amortisations of the group
  };
  // The weekly summary: one line per date, issuer and instrument, issuer totals and macro-titles.
  struct EstadoResumen {
    struct Macro {
      QString numero;
      ModUtil::NumeroDecimal titulo, cupon;
    };
    QString FechaResumen, EmisorResumen, InstrumentoResumen, LugarResumen;
    bool PrimeraLineaFecha = true, PrimeraLineaEmisor = true;
    ModUtil::NumeroDecimal TitulosResumen, CuponesResumen, AmortizacionesResumen, TotalResumen, TotalEmisor;
    std::vector<Macro> MacrosPendientes;  // grows as needed
    int TotalMacros = 0, Fisicos = 0;
    QString MacroActual;
    ModUtil::NumeroDecimal MontoMacroTitulo, MontoMacroCupon;
    std::function<void()> LleneEncabezado;
  };

  explicit CIINPROVEN(QWidget* padre = nullptr);

  void Cargue();
  void ProceseBoton(const QString& clave);
  CIINPROVEN_Parametros Parametros() const;
  const CIINPROVEN_Parametros& UltimosParametros() const { return ultimos_; }
  // The screen in the layout of the origin marked; filters emptied, the dates kept.
  void CambieOrigen();

  void InicieCorrida(CorridaClasica& corrida) override;
  void encabezado() override;
  void SaltePagina(CorridaClasica& corrida, bool forzar);
  void EncabezadoDepositante(CorridaClasica& corrida);
  void ImprimaTituloMoneda(CorridaClasica& corrida);
  void ImprimaTituloFecha(CorridaClasica& corrida);
  void ImprimaTituloCliente(CorridaClasica& corrida);
  void ImprimaSubtotalFecha(CorridaClasica& corrida);
  void ImprimaSubtotalCliente(CorridaClasica& corrida);
  void ImprimaSubtotalMoneda(CorridaClasica& corrida);
  bool PorFecha() const;

  // Local maturities by date range; the pieces read the current row.
  void InicieReporteRangos(CorridaClasica& corrida);
  // The keys taken from the first row.
  void TomeClavesRangos();
  void EncabezadoLoc(CorridaClasica& corrida);
  void ImprimaReglaProyeccion(CorridaClasica& corrida);
  void AvancePaginaRangos(CorridaClasica& corrida);
  void InicieBloqueRangos();
  void AgregueTotalCuentaRangos();
  void AgregueTotalSubcustodiaRangos();
  void AgregueTotalCustodiaRangos();
  void ImprimaBloqueRangos(CorridaClasica& corrida);
  void ImprimaSubtotalDia(CorridaClasica& corrida);
  void ImprimaTotalLugar(CorridaClasica& corrida);
  // The row's face value added to its kind in every level (no kind: nothing).
  void AcumuleRangos();
  void VerifiqueCustodiaRangos(CorridaClasica& corrida);
  void CierreDia(CorridaClasica& corrida);
  void CierreLugarRangos(CorridaClasica& corrida);
  void FinReporteRangos(CorridaClasica& corrida);

  // Weekly local maturities; the pieces read the current row.
  void InicieReporteSemanal(CorridaClasica& corrida);
  void VerifiqueEmisorSemanal(CorridaClasica& corrida);
  void AvancePaginaSemanal(CorridaClasica& corrida);
  void LimpieTotalesSemanal();
  // Weekly summary.
  void InicieResumenSemanal(CorridaClasica& corrida);
  void AvancePaginaResumen(CorridaClasica& corrida);
  void ImprimaLineaResumen(CorridaClasica& corrida);
  void ImprimaTotalEmisor(CorridaClasica& corrida);
  void AgregueMacro(CorridaClasica& corrida);
  void ImprimaMacros(CorridaClasica& corrida);
  void LimpieMacros();
  void LimpieTotalesResumen();
  void LimpieLineaResumen();

  // The runs of the four origins; false when a run did not reach its end.
  bool ImprimaProyeccionInternacional(const CIINPROVEN_Parametros& p);
  void ImprimaLineaProyeccion(CorridaClasica& corrida);
  static QString SentenciaProyeccion(const CIINPROVEN_Parametros& p);
  bool ImprimaVencimientoRangos(const CIINPROVEN_Parametros& p);
  void LleneEncabezadoRangos();
  void VerifiqueCortesRangos(CorridaClasica& corrida);
  void ImprimaDetalleRangos(CorridaClasica& corrida);
  static QString SentenciaRangos(const CIINPROVEN_Parametros& p);
  bool ImprimaVencimientoSemanal(const CIINPROVEN_Parametros& p);
  void LleneEncabezadoSemanal();
  void AcumuleSemanal();
  void ImprimaDetalleSemanal(CorridaClasica& corrida);
  void ImprimaTotalEmisorInstrumento(CorridaClasica& corrida);
  bool ImprimaResumenSemanal(const CIINPROVEN_Parametros& p);
  void LleneEncabezadoResumen();
  void AcumuleResumen();
  // The weekly headings' period: "01 DE ENERO DE 2023 AL 07 DE ENERO DE 2023".
  static QString PeriodoSemanal(const QString& desde, const QString& hasta);
  // The weekly and summary statement (the same arguments, each its procedure).
  static QString SentenciaSemanal(const CIINPROVEN_Parametros& p, const char* procedimiento);

  bool UsuarioRestringido = false;
  Estado estado;
  EstadoRangos rangos;
  EstadoSemanal semanal;
  EstadoResumen resumen;

  QRadioButton *optVencInt, *optVencLoc, *OptVencLocSem, *OptResumLocSem, *opCliente, *opVencimiento;
  QLineEdit *txDesde, *txHasta, *txDepositante, *txNombreDep, *txSucursal, *txNombreSuc, *txCliente, *txNombreCliente;
  QLineEdit *txEmisor, *txNombreEmisor, *txInstrumento, *txNombreInstrumento, *txSerie, *Isin, *txOperacion;
  QLineEdit *txCustodio, *txNombreCustodio, *txMoneda, *txNombreMoneda, *Custodia, *Subcustodia;
  EtiquetaClic *etDepositante, *etSucursal, *etCliente, *etEmisor, *etInstrumento, *etSerie, *etOperacion, *etCustodio,
      *etMoneda, *lblCustodia;
  QGroupBox* FrameAgrupado;
  QGroupBox* Frame1;  // "Filtrar para ": the filters
  plataforma::BarraEstado* Anuncio;

 private:
  void Escriba(CorridaClasica& corrida, const QString& linea);
  void ImprimaTitulo(CorridaClasica& corrida, const QString& titulo);
  void ImprimaSubtotal(CorridaClasica& corrida, int nivel, const QString& etiqueta);
  void CopieEncabezados();
  // A new printer page (nothing on the viewer) and the heading the run fills.
  void SaltePaginaImpresora(CorridaClasica& corrida, const std::function<void()>& llene);
  void CierreCuentaRangos();
  void CierreSubcustodiaRangos();
  void CierreCustodiaRangos();
  void AviseAnuncio(const QString& texto);
  // The destination-first frame with the local runs' checks: the currency (report destinations
  // only) before the destination, the dates before `sentencia`; false unless it reached its end.
  bool CorraLocal(const CIINPROVEN_Parametros& p, const std::function<QString(CorridaClasica&)>& sentencia,
                  const ArchivoCorrida& archivo, const std::function<void(CorridaClasica&)>& informe);
  bool PideMoneda(const CIINPROVEN_Parametros& p);
  bool TieneFechas(const CIINPROVEN_Parametros& p);
  // The current row's columns joined by commas, as they came.
  static QString ColumnasConComas(std::initializer_list<int> columnas);
  static void FinDelReporte(CorridaClasica& corrida, const QString& texto);
  // The weekly summary's macro-title list of a group that ends, and its closing after the last row.
  void CierreMacros(CorridaClasica& corrida);
  void CambieGrupoResumen(CorridaClasica& corrida);
  void CierreResumen(CorridaClasica& corrida);
  void ReviseFechas();
  void ReviseCustodia();
  void NombreCliente();
  CIINPROVEN_Parametros ultimos_;
};
