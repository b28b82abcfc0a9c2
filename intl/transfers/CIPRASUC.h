// "Asignación de un cliente a todos los valores de un traspaso": the receiver of a closed
// direct transfer gives everything it received to one of its client accounts at once.
#pragma once

#include <QDialog>
#include <cstdint>

class EtiquetaClic;
class QLineEdit;
class QPushButton;

class CIPRASUC : public QDialog {
 public:
  explicit CIPRASUC(QWidget* padre = nullptr);

  std::int32_t pTraspaso = 0;
  int pTipo = 0;  // 0: a direct transfer, the only kind in use

  // Reads the receiving depositant and branch of the transfer.
  void Cargue();

  QLineEdit *txCliente, *txNombreCliente;
  EtiquetaClic* etCliente;
  QPushButton *boAceptar, *boCancelar;

 private:
  void SalgaCliente();
  void Acepte();

  // The receiver's depositant and branch, as the client validation and list take them.
  QLineEdit *depositante_, *sucursal_;
};
