// The operations a sale instruction sells from: out of the depositant's custody positions in
// the sold issue at the custodian account, still with a balance, the user takes operations and
// how much of each. The sold list is handed to the database under a working key before each
// search, so that the available ones leave it out and each sold line gets its balance; the
// key's rows are removed at the end of the same search. The caller's collection changes only on
// a confirmation that makes the face value exactly.
#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

#include "foundation/NumeroDecimal.h"
#include "foundation/claCliente.h"

class MontosDistribucion;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

class CIPRASIIVE : public QDialog {
 public:
  enum ColumnaVendida { kOperacion, kCliente, kFacial, kVendido };
  enum ColumnaDisponible { kSaldo = 2 };

  explicit CIPRASIIVE(QWidget* padre = nullptr);

  ModUtil::NumeroDecimal pFacial;
  bool pPuedeModificar = false;
  QString pDepositante, pSucursal;
  std::vector<claCliente>* DetalleOperaciones = nullptr;
  QString pEmisor, pInstrumento, pSerie;
  std::int32_t pCustodio = 0;
  QString pCtaCustodio;
  QString pFecha;  // DD/MM/YYYY
  std::int32_t pInstruccion = 0;

  // Loads and shows the dialog modally; it closes at once when the sold list cannot be written.
  int Muestre();
  bool Cargue();
  void BusqueDisponibles(bool rellene);
  void UseOperacion();
  void DevuelvaOperacion();
  void Toolbar1_ButtonClick(const QString& clave);

  plataforma::BarraHerramientas* Toolbar1;
  plataforma::Cuadricula *Clientes, *Disponibles;
  QLabel *etClientes, *etDisponibles;
  MontosDistribucion* Montos;
  QGroupBox* frCliente;
  QLineEdit* txCliente;
  QPushButton *boUsar, *boDevolver;
  plataforma::BarraEstado* StatusBar1;

 private:
  bool EscribaVendida(const QString& cliente, const QString& monto, const QString& operacion);
  bool EscribaVendidas();
  void LeaVendidas();
  void CentreControl(QWidget* control);
  void Revise(int linea, int columna, const QString& texto, bool& rechazar);
  ModUtil::NumeroDecimal Celda(const plataforma::Cuadricula* g, int linea, int columna) const;

  QString llave_ = QStringLiteral("null");
  struct Reescritura {
    int linea = -1;
    QString texto;
  } reescritura_;
};
