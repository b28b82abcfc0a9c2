// One client's original operation given to a sale for an amount: the operation typed or picked,
// its clients for the seller listed, the face value typed and booked by the custody database.
// After each booking the dialog waits for the next operation.
#pragma once

#include <QDialog>
#include <QVariant>
#include <functional>
#include <vector>

#include "foundation/NumeroDecimal.h"

class QComboBox;
class QLineEdit;
class EtiquetaClic;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
class CajaMascara;
}  // namespace plataforma

class CIPRAGROPE : public QDialog {
 public:
  explicit CIPRAGROPE(QWidget* padre = nullptr);

  QString pDepositante, pSucursal, pVenta;
  // Null from the sale screen; with a value a booking closes the dialog.
  QVariant pOperacion;
  // Runs after each booking the server took, so the sale behind shows its new state at once.
  std::function<void()> alAsignar;

  void Cargue();
  // The operation box got the focus: its text is remembered so that an unchanged number is not
  // loaded again.
  void txOperacion_GotFocus();
  void CargueClientes();
  void AsigneOperacion();
  void coCliente_LostFocus();
  void Menu_ButtonClick(const QString& clave);

  QLineEdit* txOperacion;
  QComboBox* coCliente;
  plataforma::CajaMascara* txFacial;
  EtiquetaClic* etNumeroOperacion;
  plataforma::BarraHerramientas* Menu;
  plataforma::BarraEstado* BarraAvisos;  // how the last booking ended

 private:
  struct Cliente {
    QString codigo;
    QVariant custodio, cuenta;
    ModUtil::NumeroDecimal disponible;
    QVariant emisor, instrumento, serie;
  };

  void Vacie();
  void LeaClientes();
  void EscojaDeLista();

  QString alEntrar_;
  QString clienteEscogido_;
  std::vector<Cliente> clientes_;
};
