// "Mantenimiento Aportes - Devoluciones Reporto en Cuenta": a depositant contributes securities
// of a custody account to a repo account or asks for their return; the approving entity watches
// every move. Tab 0 enters a request, tab 1 shows the transfers and their detail, tab 2 the
// repo-account balances and their movements, tab 3 the open contracts. Every rule on money
// lives in the custodia procedures; the screen gathers, checks, calls and shows.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <initializer_list>

#include "foundation/NumeroDecimal.h"

class EtiquetaClic;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace plataforma {
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

class REPORCTA : public QWidget {
 public:
  // Columns of the grids the screen reads back.
  enum ColumnaTraspaso {
    kTraDepositante = 1, kTraCuentaOrigen = 2, kTraCuentaDestino = 4, kTraCentral = 6, kTraIsin = 10,
    kTraMonedaValoracion = 13, kTraTipoCartera = 19, kTraVencimiento = 21, kTraIdReporto = 26
  };
  enum ColumnaDetalle { kDetIdDetalle = 1, kDetEstado = 3, kDetPendiente = 7 };
  enum ColumnaContrato { kConMarca = 0, kConContrato = 1, kConEstado = 7, kConRenovar = 8 };
  enum ColumnaSaldo { kSalIdSaldo = 0, kSalDisponible = 6, kSalCumplimiento = 9 };

  // `soloConsulta`: the query-only twin "REPCTACD": transfers and balances only, nothing changed.
  explicit REPORCTA(bool soloConsulta = false, QWidget* padre = nullptr);
  // The screen loaded and past its first schedule check; null when the check closed it.
  static REPORCTA* Abra(bool soloConsulta = false, QWidget* padre = nullptr);
  bool SoloConsulta() const { return soloConsulta_; }
  // Where the query-only twin shows "IdReporto" and "Central Anotacion".
  enum ColumnaConsulta { kConsIdReporto = 0, kConsCentral = 3 };

  plataforma::BarraHerramientas* Tbar2;
  QTabWidget* SSTab1;
  // Tab 0: the entry panel.
  QGroupBox* DatosGar;
  QComboBox *cboCtaReporto, *cboMoneda;
  QRadioButton *optValores, *optEfectivo, *optTraspaso, *optDevolucion;
  QLineEdit *txtDepositante, *txtSucursal, *txtCuentaCustodia, *txtCuentaLarga, *txtISINTraspaso, *txtMontoTraspaso;
  EtiquetaClic *lblCuenta, *lblIsin;
  QPushButton* cmdValorar;
  QLineEdit *txtEmisorTraspaso, *txtInstrumentoTraspaso, *txtSerieTraspaso, *txtMonIsin, *txtTipCam, *txtCartera;
  QLineEdit *txtMontoCustodia, *txtPrecioVec, *txtPrecio, *txtMargen, *txtCumplimiento;
  QLineEdit *txtValoradoMargen, *txtMontoMargen, *txtMontoCumplimiento, *txtMontoValorado, *txtCENAC, *txtOrigen;
  // Tab 1: transfers.
  QLineEdit *txHlpDep, *txtHlpCuenta, *txHlpCenac, *txHlpIsin, *txHlpTipoCartera, *txtTraspasoSAC;
  QLabel* lblTraspasoSAC;
  QGroupBox* frReportos;
  QRadioButton *optTodosReportos, *optPendAprobacion, *optPendDevolucion;
  QPushButton *cmdAprobar, *CmdRechazar;
  plataforma::Cuadricula *tablaTraspasos, *tablaDetalle;
  // Tab 2: balances.
  QLineEdit *txFecha, *txtHlpCuentaSaldo, *txtHlpTipoCarteraSaldo;
  QRadioButton *optTodosSaldos, *optSaldosDisponibles, *optSaldosDiarios, *optCartera;
  QComboBox* cboTipSaldos;
  plataforma::Cuadricula *tablaSaldos, *tablaDetalleSaldos;
  // Tab 3: open contracts.
  QLineEdit *txHlpOpContrato, *txHlpOpIsin, *txHlpOpCuenta, *txHlpOpFecha;
  plataforma::Cuadricula* tablaContratos;

  // Loading and the start state.
  void Form_Load();
  bool Form_Activate();
  void IniciePantalla();
  void Tbar2_ButtonClick(const QString& clave);

  // The grids.
  void LleneTraspasos();
  void LleneDetalle();
  void LleneSaldos();
  void LleneMovimientosSaldo();
  void LleneContratos();
  void SalgaFecha();

  // The entry of a request.
  void SalgaCuenta();
  void EscojaCuenta();
  void EscojaIsin();
  void SalgaIsin();
  void SalgaMonto();
  void CambieMoneda();
  void ValoreAporte();

  // Registering the request, and the notice every registration and decision queues for `entidad`.
  void Registre();
  void GuardarMensaje(const QString& cuerpo, const QString& tema, const QString& entidad);
  // Renews the marked contracts; the marking rule of a changed mark.
  void RenueveContratos();
  void MarqueContrato(int fila);
  // The approving entity's decision on the marked detail: approve or reject.
  void Decida(bool aprobar);
  // The comma files of the balance date: the day's balances, or the valued portfolio behind them.
  void GenereArchivoSaldos();
  void GenereArchivoCartera();

  // What the start routine and the detail leave for the approval and registration steps.
  bool Restringido() const { return restringido_; }
  bool Aprobador() const { return aprobador_; }
  QString CodigoEstado() const { return codigoEstado_; }
  QString EstadoEncontrado() const { return estadoEncontrado_; }
  bool DetalleEscogido() const { return detalleEscogido_; }
  QString IdReporto() const { return idReporto_; }
  QString CentroLocal() const { return centroLocal_; }

 protected:
  bool event(QEvent* evento) override;

 private:
  // A check of the panel: when it fails, its message (no icon) and the focus on its box.
  struct Revision {
    bool falta;
    const char* mensaje;
    QWidget* foco;
  };
  // False at the first check that fails.
  static bool Revise(std::initializer_list<Revision> revisiones);

  // Building (REPORCTA.cpp).
  void ConstruyaBarra();
  QWidget* ConstruyaEntrada();
  QWidget* ConstruyaTraspasos();
  QWidget* ConstruyaSaldos();
  QWidget* ConstruyaContratos();
  void ConecteEntrada();
  void ConecteFiltros();
  void LeaDescriptores();
  void LleneCombos();
  QString Descriptor(const QString& sql, const QString& mensaje);
  void DecidaAcceso();

  // The entry's steps (REPORCTA_Aporte.cpp).
  bool EsLocal() const;
  bool EsDevolucion() const;
  bool BusqueCuentaLarga(const QString& cuenta);
  void Complete();
  void SaldoDisponible();
  bool BusqueReporto(bool conCentro);
  void LimpieValoracion();
  void VacieCuatroGrillas();
  QString MonedaValoracion() const;

  // Registration (REPORCTA_Registro.cpp).
  bool RevisePanel();
  bool Autorice();
  bool ReviseSaldoDevolucion(const ModUtil::NumeroDecimal& facial);
  void RegistreTraslado(const ModUtil::NumeroDecimal& facial);
  void RegistreDevolucion(const ModUtil::NumeroDecimal& facial);
  QString ArgumentosRegistro() const;
  QString CuerpoRegistro() const;
  void TermineRegistro(bool guardado, const QString& tema);
  struct DecisionDetalle;
  void EjecuteDecision(const DecisionDetalle& d);
  QString CuerpoDecision(const DecisionDetalle& d) const;

  // The files (REPORCTA_Archivos.cpp).
  struct ArchivoComas;
  void GenereArchivo(const ArchivoComas& archivo);

  // The grids' statements (REPORCTA_Grillas.cpp).
  void ArmeGrillas();
  void ConecteGrillas();
  QString LlamadaTraspasos() const;
  QColor ColorTraspaso(int fila) const;

  const bool soloConsulta_;
  QLabel *lblAtencion_, *lblProximo_, *lblDesmejora_;
  bool restringido_ = true;
  bool aprobador_ = false;
  bool activando_ = false;
  QString codigoEstado_;
  QString idReporto_;
  QString centroTraspaso_;
  QString estadoEncontrado_;
  bool detalleEscogido_ = false;
  // Read at load.
  QString hoy_, hoyAmd_, estadoIncluido_, estadoPendienteDevolucion_, centroLocal_, entidadAprobadora_;
};
