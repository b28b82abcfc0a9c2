// The accounts among which one title is booked, shared by the acceptance of deliveries and the
// split of macro-titles: each line an active client account of one depositant and branch with
// the amount it receives. It checks typed accounts, opens the account list on a double click,
// adds a line on Enter and checks that the amounts make up the title's face value.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "foundation/NumeroDecimal.h"

class QLineEdit;
class QWidget;
namespace plataforma {
class Cuadricula;
}

struct AjustesDistribucion {
  bool pite;                    // a beep before the account, amount and custody messages
  const char* textoDiferencia;  // amounts not making up the face value
};

class GrillaDistribucion : public QObject {
 public:
  enum Columna { kCuenta = 0, kMonto = 1 };

  // The grid `OBSERVGRID` is made here; `cliente` receives the account chosen in the list.
  GrillaDistribucion(QWidget* padre, const AjustesDistribucion& ajustes, QLineEdit* depositante, QLineEdit* sucursal,
                     QLineEdit* cliente);

  plataforma::Cuadricula* Grilla() const { return grilla_; }
  // Whether amounts may be typed and lines added (a macro-title); always when not given.
  std::function<bool()> MontosEditables;
  // After an amount was edited.
  std::function<void(int fila)> MontoCambiado;

  void AgregueLineaVacia();
  // The current line goes, the cursor first back on the account; false without lines.
  bool BorreLineaActual();
  static ModUtil::NumeroDecimal Monto(const QString& texto);
  ModUtil::NumeroDecimal Monto(int fila) const;
  // Every line with an account has an amount above 0, and their sum, to the cent, is the face value.
  bool ValideMontos(const QString& facial);
  // A custody and sub-custody pledged both to the exchange and to participants moves nothing:
  // true (after its message) when the title stands in one.
  bool CustodiaSinMovimiento(const QString& custodia, const QString& subCustodia);

  // The grid's events, public for the screens' tests.
  void Tecla(int fila, int columna, int& tecla);
  void CeldaCambio(int fila, int columna);
  void DobleClic(int fila, int columna);

 private:
  bool CuentaActiva(const QString& cuenta);

  AjustesDistribucion ajustes_;
  plataforma::Cuadricula* grilla_;
  QLineEdit *depositante_, *sucursal_, *cliente_;
  bool enCambio_ = false;
};
