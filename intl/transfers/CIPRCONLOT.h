// The confirmation of entry batches into custody: the batches chosen in the batch screen's
// grid, the pending batches of one depositant, or every pending batch. A user other than the
// exchange confirms only batches of the own depositant and branch, whatever the option.
#pragma once

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QPushButton;
class QRadioButton;
namespace plataforma {
class BarraEstado;
class Cuadricula;
}  // namespace plataforma

class CIPRCONLOT : public QDialog {
 public:
  explicit CIPRCONLOT(QWidget* padre = nullptr);

  plataforma::Cuadricula* pCuadricula = nullptr;  // the batches grid, its columns as ColumnaLotes
  std::int16_t pOpcion = 3;                       // 1 chosen, 2 of the depositant, else all pending
  QString pDepositante, pSucursal;

  QRadioButton *opPendientes, *opDepositante, *opLosEscogidos;
  QLineEdit *txNem_dep, *txNem_suc, *txNom_dep;
  QPushButton *boBuscar, *boProcesar, *boCancelar;
  plataforma::BarraEstado* BarraEstado;

  // Applies the caller's members; call it once they are set.
  void Cargue();
  void Procese();

  struct Totales {
    std::int32_t lotes = 0, operaciones = 0, titulos = 0, cupones = 0;
  };

 private:
  void HabiliteDepositante();
  void MuestreNombre();
  bool ConfirmeEscogidos(Totales& t);
  bool ConfirmeDepositante(Totales& t);
  void ConfirmePendientes(Totales& t);
  // Sends the confirmation; false when no row came. `fila` gets columns 1 to 5.
  bool Envie(const QString& sentencia, QStringList& fila);
  void SumeConteos(const QStringList& fila, Totales& t);

  bool soloPropio_ = false;
};
