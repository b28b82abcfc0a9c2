// "Aportes Extraordinarios": the extraordinary contributions of cash or securities to repurchase
// operations, of one entity or all, filtered by dates, texts, state and kind, with its comma
// file. It opens on the contributions made today or whose pact matures today.
#pragma once

#include "repo/guarantees/InformeGarantias.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace plataforma {
class CajaMascara;
}

class REOEXTR : public InformeGarantias {
 public:
  explicit REOEXTR(QWidget* padre = nullptr);

  plataforma::CajaMascara *MaskEdBox1, *MaskEdBox2, *MaskEdBox3, *MaskEdBox4;
  QLineEdit *txtOperacion, *txtCuenta, *txtTraspaso, *txtEmisor, *txtInstrumento, *txtSerie;
  QRadioButton *OptAmbos, *OptValores, *OptEfectivo;
  QComboBox *cboEstado1, *cboEstado2;
  QPushButton* btnConsultarAportes;

  void ConsulteAportes() { ConsulteGarantias(); }
  // Empties the grid and the text filters; the kind back to "Ambos", the states to "TODOS".
  void LimpieFiltros();
  void LimpieAlCambiar() override { LimpieFiltros(); }

 protected:
  QString Sentencia(bool exportacion) const override;
  // A date box partly typed or holding no date refuses the query.
  bool PuedeConsultar() override;

 private:
  QWidget* ConstruyaFiltros();
  QString Condiciones(bool exportacion) const;
};
