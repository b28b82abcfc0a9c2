// "Garantías Aportadas": the earlier, read-only guarantee screen. The guarantee rows of one
// repurchase operation shown one at a time, from the initial row (consecutive 1) forward and
// back with two keys, with a guarantee percentage computed on each step. No menu item reaches
// it in this build.
#pragma once

#include <QString>
#include <QWidget>

class EtiquetaClic;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
namespace plataforma {
class BarraHerramientas;
class CajaMascara;
}  // namespace plataforma

class RECONGAR : public QWidget {
 public:
  explicit RECONGAR(QWidget* padre = nullptr);

  plataforma::BarraHerramientas* Tbar2;
  EtiquetaClic* Label7;
  QLineEdit *txtopera, *txtcongar;
  QRadioButton *Dinero, *Titulo;
  QWidget* DatosGar;
  QLineEdit *txtinstru, *txtEmisor, *Txtfacial, *codigoMoneda, *nombreMoneda, *txtPremio, *Txttasa, *cbomone_liq,
      *cbomone_liq_Nombre, *Txtrendi, *txtval_tra, *txtgar_reco, *txtval_fa, *txtgaran_min, *txtgaran_mar, *txtdiasven,
      *txtdiasint, *txtdiaspro;
  QComboBox* cboperio;
  QGroupBox* Frame3D1;
  plataforma::CajaMascara *mskfec_ven, *mskfec_int, *mskfec_pro;
  QLabel *lblPeriodicidad, *lblPremio, *lblTasa;

  void LimpiePantalla();
  void Label7_Click();
  void CargueOperacion();  // leaving the operation box
  // +1 the next row, -1 the previous one.
  void Paso(int sentido);
  void fecha_hora(QString& fecha, QString& hora, const QString& estilo);

  // (sum / amount - 1) x 100 to two places, as shown; "0" above 999.99; empty without a
  // quotient (no amount or no sum).
  static QString PorcentajeGarantia(const QString& suma, const QString& monto);

 private:
  void ConstruyaControles();
  QWidget* ConstruyaEncabezado();
  QWidget* ConstruyaGarantia();
  void DeshabiliteGarantia();
  void Boton(const QString& clave);
  void MuestreFila(bool conCarga);
  void LeaTotales();
  void FijeTeclas(int actual);
  void MuestreTipo(bool titulo, bool ocultaDinero);
  void CalculePorcentaje();

  QString puesto_, sucursal_;
  int mayor_ = 0;  // highest consecutive of the operation
  QString suma_;   // its transferred values, "####,###,##0.00"
  QString hoy_;
};
