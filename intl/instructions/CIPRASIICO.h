// The split of a purchase instruction's face value among the depositant's client accounts: the
// user types accounts and amounts, looks accounts up or loads the whole split from a file. The
// caller's collection changes only when the split is confirmed, and only when it makes the face
// value exactly.
#pragma once

#include <QDialog>
#include <vector>

#include "foundation/NumeroDecimal.h"
#include "foundation/claCliente.h"

class MontosDistribucion;
class QProgressBar;
namespace plataforma {
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

class CIPRASIICO : public QDialog {
 public:
  enum Columna { kCliente, kNombre, kMonto };

  explicit CIPRASIICO(QWidget* padre = nullptr);

  ModUtil::NumeroDecimal pFacial;
  std::vector<claCliente>* DetalleClientes = nullptr;
  bool pPuedeModificar = false;
  QString pDepositante, pSucursal;

  // Loads the lines and shows the dialog modally.
  int Muestre();
  void Cargue();
  void Toolbar1_ButtonClick(const QString& clave);
  void MuestreNombreCliente(int linea, bool conPitido = true);

  plataforma::BarraHerramientas* Toolbar1;
  plataforma::Cuadricula* Clientes;
  MontosDistribucion* Montos;
  QProgressBar* Avance;

 private:
  void AgregueLinea(const QString& cliente, const ModUtil::NumeroDecimal& monto, int posicion = -1);
  ModUtil::NumeroDecimal MontoLinea(int linea) const;
  void ElimineLinea(int linea);
  void Agregue();
  void Borre();
  void Busque();
  void Confirme();
  int LineaRechazada();
  void Importe();
  void Revise(int linea, int columna, const QString& texto, bool& rechazar);

  // The text an accepted cell is given instead of the typed one.
  struct Reescritura {
    int linea = -1, columna = -1;
    QString texto;
  } reescritura_;
};
