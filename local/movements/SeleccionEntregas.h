// The choice of typed titles shared by the move to delivery, its reversal and the deletion of
// typing: seller depositant and branch or issuer, markets, all operations or one, and a title
// number. What differs between those screens is a setting; the SQL they build from the choice
// is in ConsultaEntregas.
#pragma once

#include <QString>
#include <QWidget>

#include "local/movements/ConsultaEntregas.h"

class EtiquetaClic;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

struct AjustesSeleccion {
  bool todasComoCasilla = false;       // a check box "Todas las Operaciones" instead of two options
  bool conTitulo = true;               // the title-number box
  bool depositanteMarcaMercados = true;  // choosing the depositant ticks both markets (else clears)
  bool tabAlCompletar = true;          // a full number moves on by itself
  bool todasVaciaNumero = true;        // clicking "all" empties the number
  bool todasConNumeroEligeSola = false;  // focus on "all" with a number typed picks "only this one"
  bool sucursalRevisaDepositante = false;  // entering the branch checks the depositant again
  bool sucursalFijaGlobal = false;     // entering the branch hands the depositant to the typing screens
  bool numeroBuscaGenerados = false;   // an operation whose titles are generated is refused
  QString tituloCampos = QStringLiteral("Quadris Sentoria");
  const char* marcoMercado = "lblMercado";
  const char* marcoOperacion = "lblOperacion";
  const char* textoOperacion = "Número de Operación";
  const char* marcoTitulo = "lblTitulo";
  const char* cajaOperacion = "txtNum_Operacion";
};

class SeleccionEntregas : public QWidget {
 public:
  SeleccionEntregas(const AjustesSeleccion& ajustes, QWidget* padre);

  QRadioButton *opDep, *opEmi;
  QRadioButton *opTodas = nullptr, *opSola = nullptr;
  QCheckBox* ckTodas = nullptr;
  QCheckBox *ckMP, *ckMS;
  QLineEdit *txtDep_Vendedor, *txtSuc_Venta, *txtNm_Emisor, *txtNum_Operacion, *txtNum_Titulo = nullptr;
  EtiquetaClic *lblDepositante, *lblSucursal, *lblEmisor;
  QGroupBox* lblDep_Venta;

  // The company type read at load ("EMISO", "PUEST", "BOLSA" or another).
  const QString& TipoEmpresa() const { return tipo_; }
  void AjusteTipoEmpresa();
  // Clears and re-enables the choice, then the company-type set-up.
  void Limpie();
  bool Todas() const;
  CriteriosEntrega Criterios() const;

  // Option clicks as the user makes them (also for tests).
  void ElijaDepositante();
  void ElijaEmisor();
  void MarqueTodas(bool marcada);

 private:
  void Construya();
  void InstaleEventos();
  void Avise(const QString& texto);
  void SalgaDepositante();
  bool DepositanteInscrito();
  void SalgaSucursal();
  void SalgaEmisor();
  void SalgaNumero(QLineEdit* caja);
  void EnterEnDepositante();

  AjustesSeleccion ajustes_;
  QString tipo_;
};
