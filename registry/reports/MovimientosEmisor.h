// The movements of an issuer's share book, or of a fund company's investor book, over a range
// of dates, optionally narrowed to a depositor, a holder, an operation and an emission, in one
// of three orders: one list with a grand total (shares) or one block per fund with subtotals
// (funds), and the explanation of the movement types that occurred.
#pragma once

#include "registry/reports/FormaRegistro.h"
#include "registry/reports/ListasEmisiones.h"

class EtiquetaClic;
class QCheckBox;
class QRadioButton;
namespace plataforma {
class CajaMascara;
}

class MovimientosEmisor : public FormaRegistro {
 public:
  MovimientosEmisor(const char* forma, bool fondos, QWidget* padre);
  ~MovimientosEmisor() override;

  QCheckBox* veMostrar = nullptr;
  QRadioButton *opFechaDoc = nullptr, *opDocFecha = nullptr, *opAcFechaDoc = nullptr;
  EtiquetaClic *lblEmisor = nullptr, *etDepositante = nullptr, *LblnumAcc = nullptr;
  QLineEdit *txtnem_emi = nullptr, *txtDes_emi = nullptr, *txDepositante = nullptr, *txNombreDepositante = nullptr;
  QLineEdit *txOperacion = nullptr, *txtNum_acc = nullptr, *txtnom_acc = nullptr;
  QComboBox *coEmisiones = nullptr, *Isin = nullptr;  // no ISIN list for funds
  plataforma::CajaMascara *mskfecIni = nullptr, *MskFecFin = nullptr;
  ListasEmisiones* listas = nullptr;
  QString Orden = QStringLiteral("1");
  QString TiposUsados;

  bool infObtieneDatosInforme() override;
  void infGeneraInforme() override;

  void SalgaEmisor();
  void SalgaDepositante();
  void SalgaOperacion();
  QString Llamada() const;

 private:
  struct Sumas {
    ModUtil::NumeroDecimal normal, anotacion;
  };

  void ConstruyaControles();
  QWidget* CreeOrden();
  QWidget* CreeFiltros();
  QWidget* CreeFechas();
  void ImprimaFila(Sumas& total, Sumas* subtotal);
  bool ImprimaFondo(Sumas& total);
  void ImprimaLineaSumas(const QString& rotulo, const Sumas& s);
  void AgregueTipo();
  void ImprimaCierre();
  QString Resumen() const;

  bool fondos_;
  QLineEdit* sucursal_ = nullptr;  // the depositor's branch the lookups fill; not shown
  QLineEdit* nombreSucursal_ = nullptr;
};
