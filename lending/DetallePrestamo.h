// The frame of the three detail windows of a loan (notes, clients, economic rights): a modal,
// read-only window with the one key "Salir", filled when it first shows from the loan key the
// loan screen left in gOperacionPrestamo and gFechaPrestamo.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QVBoxLayout;
namespace plataforma {
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

class DetallePrestamo : public QDialog {
 public:
  void setVisible(bool visible) override;

  virtual void llena_grid() = 0;

  // The loan key on the columns of `alias` ("p." or empty): its operation as a literal and its
  // execution date compared by day.
  static QString CondicionPrestamo(const QString& alias);
  // Appends one row per result row of `sql`, each built by `fila` from the current row.
  static void LleneConsulta(plataforma::Cuadricula& tabla, const QString& sql, const std::function<QStringList()>& fila);

  plataforma::BarraHerramientas* Tbar2;

 protected:
  DetallePrestamo(const char* nombre, const char* titulo, int alto, int ancho, QWidget* padre);
  virtual void TrasCargar() {}
  QVBoxLayout* columna_;

 private:
  int alto_, ancho_;
  bool cargada_ = false;
};
