// The generation of a run of consecutively numbered titles of one value group, with their
// coupons and amortisation titles, by the server. The dialog proposes the next free number and
// the amounts the server computes for the group's terms, and stays open for the next run.
#pragma once

#include <QDialog>
#include <cstdint>

#include "foundation/NumeroDecimal.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CIUTINGVAL : public QDialog {
 public:
  explicit CIUTINGVAL(QWidget* padre = nullptr);

  std::int32_t pLote = 0, pConsecutivo = 0;

  QLineEdit *txPrimerValor, *txCantValores, *txUltimoValor, *txMontoValor, *txPrimerCupon;
  QLineEdit *txMontoPrimerCupon, *txMontoCuponIntermedio, *txMontoUltimoCupon, *txCantAmortizacion;
  QLineEdit *txMontoPrimerAmortizacion, *txMontoUltimaAmortizacion, *txPrimerAmortizacion;
  QLabel *etMontoPrimerCupon, *etMontoCuponesIntermedios, *etMontoUltimoCupon;
  QRadioButton *opIniciar, *opContinuo;
  QPushButton *boLimpiar, *boCancelar, *boProcesar;

  // Reads the value group; false (with the message shown) when it does not exist.
  bool Cargue();
  void PropongaGrupo(const QString& despuesDe);
  void HabiliteProcesar();
  void Procese();
  // The field events, as leaving each box runs them.
  void SalgaPrimerValor();
  void SalgaUltimoValor();
  void SalgaCantValores();
  void SalgaMontoValor();
  void Limpie();

  bool Cupones() const { return cupones_; }
  bool Amortizaciones() const { return amortizaciones_; }
  std::int32_t DistintosCupones() const { return k_; }

 private:
  ModUtil::NumeroDecimal Principal() const;
  std::int64_t Cantidad() const;
  QString MontoCupon(std::int32_t cual) const;
  void PropongaAmortizaciones(bool soloVacias);
  void CuenteValores();
  void ConecteEventos();

  bool cupones_ = false, amortizaciones_ = false;
  std::int32_t k_ = 0;
};
