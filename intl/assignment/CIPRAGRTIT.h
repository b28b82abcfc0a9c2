// The titles of one original operation of the seller's clients given to a sale: lines ticked
// or typed against the sale's balance on the screen, then each changed line sent to the custody
// database in order; the first line that fails stops the sending and stays selected.
#pragma once

#include <QDialog>
#include <QVariant>

#include "intl/assignment/ReglasTitulosVenta.h"

class QLineEdit;
class EtiquetaClic;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
class CajaMascara;
class Cuadricula;
}  // namespace plataforma

class CIPRAGRTIT : public QDialog {
 public:
  enum ColumnaTitulo {
    kMarca = 0, kTitulo, kCliente, kMonto, kEscogido, kTipoCambio, kConversion, kOriginal, kConOpe, kTitulos,
    kTotal, kDenominacion, kColumnas
  };

  explicit CIPRAGRTIT(QWidget* padre = nullptr);

  QString pDepositante, pSucursal, pVenta;
  QVariant pOperacion, pCliente;  // null: a new assignment
  QString pInstrumento;           // the sale's instrument, as its screen shows it

  void Cargue();
  bool Cerrada() const { return cerrada_; }
  void CargueTitulos(bool foco);
  void EscojaTitulo(int fila, bool silencio = false);
  void Menu_ButtonClick(const QString& clave);
  ReglasTitulosVenta::Condiciones Condiciones() const { return condiciones_; }

  QLineEdit* txOperacion;
  plataforma::CajaMascara* txSaldo;
  EtiquetaClic* etNumeroOperacion;
  plataforma::Cuadricula* Titulos;
  plataforma::BarraEstado* BarraEstado;
  plataforma::BarraHerramientas* Menu;

 private:
  using Numero = ModUtil::NumeroDecimal;

  void ArmeCuadricula();
  void Conecte();
  bool Valide(bool foco);
  void LeaOrigen();
  void LeaLineas();
  bool LeaSaldo();
  bool Editable(int fila, int columna) const;
  bool AcepteDigitado(int fila, int columna, const QString& texto);
  ReglasTitulosVenta::Linea LineaDe(int fila) const;
  void Escriba(int fila, const ReglasTitulosVenta::Linea& l);
  void Marque(int fila, bool marcada);
  Numero Saldo() const;
  void FijeSaldo(const Numero& saldo);
  void Todos(bool marcar);
  void Confirme();
  bool Aplique(int fila);
  QString Comunes(int fila) const;
  QString Traza() const;
  void Cierre();

  bool cambio_ = false;
  bool cerrada_ = false;
  QVariant cuenta_, subcuenta_;
  QString estadoVenta_;
  QString origen_;
  ReglasTitulosVenta::Condiciones condiciones_;
};
