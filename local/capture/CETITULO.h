// The title-typing screen: the operator loads a pending operation of the depository and types
// its physical titles with their coupons and amortisations (titles mode), or its title lines
// each with one coupon (coupon-line mode), and records them. The load is in
// CETITULO_Cargar.cpp, the save in CETITULO_Grabar.cpp, the deletes in CETITULO_Borrar.cpp.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <initializer_list>

#include "foundation/NumeroDecimal.h"
#include "local/capture/CalendarioPagos.h"

class EtiquetaClic;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace plataforma {
class BarraEstado;
class Cuadricula;
}

class CEAMOCON;
class CECUPCON;
class CETITCON;

class CETITULO : public QWidget {
 public:
  explicit CETITULO(QWidget* padre = nullptr);

  // Columns of the three grids.
  enum ColumnaPrincipal {
    kNumTit = 0, kValorFacial, kVencimiento, kTasa, kPer, kConOpe, kConse,
    kIndExe, kIndExi, kCusEnt, kSubEnt, kCodCta, kCodSub, kTitDig
  };
  enum ColumnaCupon { kNumCup = 0, kValorCupon, kVencimientoCupon, kExiste };
  enum ColumnaAmort { kNumAmo = 0, kValorAmort, kVencimientoAmort };

  static inline const QString kSentoria = QStringLiteral("Sentoria");
  static inline const QString kTitulosGenerados =
      QStringLiteral(" No puede digitar títulos en esta operación, ya que son generados automáticamente");

  // Header.
  QGroupBox* PUE_EMI;
  QRadioButton *PUESTO, *EMISOR;
  QLineEdit *VENDEDOR, *SUCURSAL, *NEM_EMI, *NUM_MOV, *NEM_INS, *VAL_FA, *FEC_VEN;
  EtiquetaClic *DEP_VEN, *SUCUR, *Label2;
  QLabel *Label6, *Label3, *Label4, *Label5;
  QGroupBox* Frame3D2;
  QRadioButton *MARBO, *COMPRA, *VENDE;
  QGroupBox *frame1, *frame;
  QLineEdit *Porcentaje, *monto;
  QWidget* Panel3D1;
  QLabel* Msg;
  // Buttons.
  QPushButton *CmdAceptar, *CmdReiniciar, *CmdImprimir, *CmdSalir, *BORRA_LINEA, *BORRA_TODO, *BORRA_AMORT;
  QPushButton *MONTOS, *CONSECUTIVOS, *Titucupones, *Titulos;
  // Grids.
  plataforma::Cuadricula *PRINCIPAL, *CUPON, *AMORT;
  plataforma::BarraEstado* BarraAvisos;  // how the last save ended

  // The loaded operation's values, named after the columns they come from.
  QString fec_ven, fec_int, tas_fac, pue_com, suc_com, nem_ava, precio, fec_pla, cus_sal, sub_sal, dia_rec;
  QString ind_paq, ind_flu, ind_amo, des_tit, ind_cap, ind_tit, ind_pre, ind_fec, for_puja, nem_lug, fec_emi;
  QString fec_pri;
  int perio = 0;
  QString mon_ins;  // the instrument's currency code as the table holds it ("01")
  ModUtil::NumeroDecimal gar_rec;

  // The screen's other values.
  QString FechaHoy;  // DD/MM/YYYY
  ModUtil::NumeroDecimal TasaImpuesto;
  std::array<ModUtil::NumeroDecimal, 61> TablaAmortizacion{};  // indexes 1 to 60
  int grabado = 0;
  int CambioPendiente = 0;
  int FilaCambio = 0;
  bool CargaRechazada = false;
  bool TitulosDeLaEmision = false;  // the loaded operation's issue numbers its own titles
  QString FechaPeriodo;
  int MesesAcumulados = 0;
  int DiasAcumulados = 0;

  // Form load, reset, leaving, premium and amounts (CETITULO.cpp).
  void CargueForma();
  void LimpiePantalla();
  void CmdSalir_Click();
  void SalgaPorcentaje();
  void MONTOS_Click();
  void EnterMonto();
  void SalgaMonto();
  // Header and loading (CETITULO_Cargar.cpp).
  void SalgaVendedor();
  void SalgaSucursal();
  void SalgaEmisor();
  void PUESTO_Click();
  void EMISOR_Click();
  void EntreNumero();
  void CargueNumero();  // leaving NUM_MOV
  void CargueOperacion();
  void CargueTitulos();
  void CargueLineasCupon();
  void MuestreSaldo();
  // Saving (CETITULO_Grabar.cpp).
  void CmdAceptar_Click();
  // Deleting (CETITULO_Borrar.cpp).
  void BORRA_LINEA_Click();
  void BORRA_TODO_Click();

  // Cell rules of the grids, the amortisation line delete (CETITULO_Celdas.cpp).
  void CargueCuponesAmortizaciones();
  void CambieFila(int anterior, int nueva);
  void BORRA_AMORT_Click();
  void TeclaCelda(plataforma::Cuadricula* grilla, int columna, int& tecla);
  void SalgaCeldaPrincipal(int fila);
  void SalgaCeldaCupon(int fila);
  void SalgaCeldaAmort(int fila);
  // Generated schedules and consecutive runs (CETITULO_Calendario.cpp).
  void EntreCupon();  // the amortisation flow
  void CONSECUTIVOS_Click();
  void Consecutivos_Click(bool titulos);  // Titulos (true) and Titucupones
  // The schedule engine with the operation's values of the moment.
  CalendarioPagos& Calendario();

  // Shared by the screen's files.
  bool ModoTitulos() const { return ind_tit == QLatin1String("T"); }
  bool FilaGrabada(int fila) const;
  void AgregueCuponVacio();
  static bool Vacia(const QString& celda) { return celda.trimmed().isEmpty(); }
  static ModUtil::NumeroDecimal Numero(const QString& texto);  // 0 when it is no number
  static QString Mascara(const QString& texto, const char* mascara);
  static QString Doce(const QString& numero) { return Mascara(numero, "000000000000"); }
  static QString Tres(const QString& numero) { return Mascara(numero, "000"); }
  // The first enabled of the controls gets the focus.
  static void EnfoquePrimero(std::initializer_list<QWidget*> controles);

 private:
  // Building (CETITULO.cpp).
  void Construya();
  void ConstruyaEncabezado(QGridLayout* g);
  void ConstruyaBotones(QGridLayout* g);
  void ConstruyaCuadriculas(QGridLayout* g);
  void Conecte();
  void ConecteEncabezado();
  void ReglaTipoEmpresa();
  // Loading helpers (CETITULO_Cargar.cpp).
  bool RechaceCarga(const QString& texto);
  void MuestreOperacion(const QStringList& fila);
  bool TitulosGenerados();
  void AviseTitulosGenerados();
  bool ReviseEncabezado();
  // Saving helpers (CETITULO_Grabar.cpp).
  bool RevisePremio();
  bool ReviseCupones();
  QString LlamadaTitulo(bool linea) const;
  // `filas` receives how many complete rows go.
  QStringList LotesVector(bool cupones, int* filas = nullptr) const;
  void GrabeTitulo();
  void GrabeLinea();
  void MuevaCursorTrasGrabar();
  void LeaConse(int fila, const QString& cupon);
  QString IndicadorExento(int fila) const;

  // Cell rules and schedules (CETITULO_Celdas.cpp, CETITULO_Calendario.cpp).
  void ConecteCeldas();
  bool ConCupones() const;
  TituloCalendario TituloActual() const;
  std::vector<FilaPago> FilasPago(const plataforma::Cuadricula* grilla) const;
  void Llene(plataforma::Cuadricula* grilla, const std::vector<FilaPago>& filas, bool cupones);
  void DevuelvaCalendario();
  bool GenereAmortizaciones(const CEAMOCON& dialogo);
  void GenereCupones(const CECUPCON& dialogo);
  void CorraConsecutivos(const CETITCON& dialogo, bool titulos);
  void EnfoqueCupon();
  void SalgaFechaPaquete(int fila);
  void EnterCelda(plataforma::Cuadricula* grilla, int columna, int& tecla);

  QString tipoEmpresa_;
  CalendarioPagos calendario_;
};
