// One local-market sale seen from the seller's side with the holdings of its clients assigned to
// cover it: face value, amount assigned and balance; assignments are added or changed through
// their dialogs and deleted here. What may be assigned and how it is booked is the custody
// database's to decide.
#pragma once

#include <QDialog>
#include <QVariant>
#include <vector>

#include "foundation/NumeroDecimal.h"

class QComboBox;
class QLineEdit;
class EtiquetaClic;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
class CajaMascara;
class Cuadricula;
}  // namespace plataforma

class CIPRASIVEN : public QDialog {
 public:
  enum ColumnaOperacion { kOperacion = 0, kCliente, kFacial, kTipoCambio, kConversion, kCustodio, kColumnas };
  enum Fuente { kInternacional = 0, kRegional = 1, kLocal = 2 };

  explicit CIPRASIVEN(QWidget* padre = nullptr);

  // The sale to load at once; empty: the user enters one.
  QString pOperacion;

  // The form's load: the company's depositant, the amounts at zero, the given sale.
  void Cargue();
  void CargueVenta();
  // The sale read again after a change, and the count of its assignments said in the bar.
  void RecargueTrasCambio();
  void AnuncieAsignadas();
  void Menu_ButtonClick(const QString& clave);

  QLineEdit *txVenta, *txNem_dep, *txNem_suc, *txEstado, *txTipo, *txFecha, *txNem_emi, *txNem_ins;
  QLineEdit *txFec_ven, *txFec_pag, *txPeriodicidad;
  plataforma::CajaMascara *txTasa, *txPremio, *txFacial, *txAsignado, *txSaldo;
  QComboBox* coFuente;
  EtiquetaClic *etNumeroOperacion, *etNem_dep;
  plataforma::Cuadricula* Operaciones;
  plataforma::BarraHerramientas* Menu;
  plataforma::BarraEstado* BarraAvisos;  // what the sale holds after the last change

 private:
  using Numero = ModUtil::NumeroDecimal;
  // The hidden data of an assignment; a null value where the server sent none.
  struct Registro {
    QVariant emisor, instrumento, serie, custodio, cuenta;
  };

  void ArmeControles();
  void ConecteTeclado();
  void ConecteDepositante();
  void ConecteEtiquetas();
  QLineEdit* Caja(const char* nombre);
  void LeaCabecera();
  void LeaAsignaciones();
  void MuestreEstado();
  void MuestreBotones();
  bool Cambiable(const QString& cerrada);
  void Agregue();
  void Borre();
  void Modifique();
  void AbraTitulos(const QVariant& operacion, const QVariant& cliente);
  void Otra();
  Numero Monto(const plataforma::CajaMascara* caja) const;
  void CalculeSaldo();

  bool depositanteFijo_ = false;
  QString perfil_;
  int fuente_ = 0;
  QString estado_, tipo_;
  bool fueraDeHorario_ = false;
  std::vector<Registro> registros_;
};
