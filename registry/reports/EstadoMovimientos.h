// The movement statements of holders: for one holder or every holder of an issuer (or fund
// company), a statement on pages of its own with the holder's heading box, the opening balance,
// one line per movement with its running balance, the totals, the closing balances and the
// explanation of the movement types that occurred. The share form covers one month, the fund
// form a range of dates.
#pragma once

#include <vector>

#include "registry/reports/FormaRegistro.h"
#include "registry/reports/ListasEmisiones.h"

class EtiquetaClic;
class QGroupBox;
namespace plataforma {
class CajaMascara;
}

class EstadoMovimientos : public FormaRegistro {
 public:
  struct TipoMovimiento {
    QString Codigo, NOMBRE, descripcion;
  };

  EstadoMovimientos(const char* forma, bool fondos, QWidget* padre);
  ~EstadoMovimientos() override;

  // CIINMOAC's month and year; CIINMOIN has neither.
  QComboBox* mes = nullptr;
  plataforma::CajaMascara* anno = nullptr;
  EtiquetaClic *etiquetaEmisor = nullptr, *LblnumAcc = nullptr;
  QLineEdit *txEmisor = nullptr, *txNombreEmisor = nullptr, *txtNum_acc = nullptr, *txtnom_acc = nullptr;
  QComboBox *coEmisiones = nullptr, *Isin = nullptr;
  plataforma::CajaMascara *mskfecIni = nullptr, *MskFecFin = nullptr;
  ListasEmisiones* listas = nullptr;
  std::vector<TipoMovimiento> TiposMovimiento;  // entry n-1 is type n
  QString TiposUsados;

  bool infObtieneDatosInforme() override;
  void infGeneraInforme() override;

  void SalgaEmisor();
  void SalgaAccionista();
  // The chosen month's first and last day (the last from the server); the shown end is capped
  // at the server date. False when the server gives no last day.
  bool CalculeRangoMes();
  QString Llamada() const;

 private:
  struct Sumas {
    ModUtil::NumeroDecimal total, anotadas, recompra, creditos, debitos, anotacion;
  };

  void ConstruyaControles();
  void CargueTiposMovimiento();
  bool ImprimaEstado();
  bool Pertenece(const QStringList& clave) const;
  void GuardeEncabezados();
  QString LineaApertura(const Sumas& s) const;
  void ImprimaMovimiento(Sumas& s);
  void ImprimaCierre(const Sumas& s);
  void ImprimaExplicacion();
  QString Tipo(const QString& numero, int campo) const;

  bool fondos_;
  QString hoy_;  // the server date at load, DD/MM/YYYY
  QString desde_, hasta_;  // the month's days sent, YYYYMMDD
};
