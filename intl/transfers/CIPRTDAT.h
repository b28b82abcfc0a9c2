// "Asignación de títulos a un traspaso directo": the sender loads one regional operation, marks
// its titles (or parts of them) that go into the transfer and confirms; each title is then
// added, changed or removed through the title writers, the first failure stopping the rest.
#pragma once

#include <QDialog>
#include <cstdint>

class EtiquetaClic;
class QLineEdit;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

class CIPRTDAT : public QDialog {
 public:
  explicit CIPRTDAT(QWidget* padre = nullptr);

  std::int32_t pTraspaso = 0;

  // Reads the transfer's sender and state.
  void Cargue();
  void ProceseBoton(const QString& boton);

  QLineEdit* txOperacion;
  EtiquetaClic* etNumeroOperacion;
  plataforma::Cuadricula* Titulos;
  plataforma::BarraHerramientas* Menu;
  plataforma::BarraEstado* BarraEstado;

  // Grid columns; the last, hidden, keeps the amount chosen when the titles were loaded.
  enum Columna { kMarca, kTitulo, kCliente, kMonto, kEscogido, kPertenece, kEscogidoAlCargar };

 private:
  void SalgaOperacion();
  void EscojaOperacion();
  void AntesDeEditar(int fila, int columna, bool& impedir);
  void PorAceptar(int fila, int columna, const QString& texto, bool& rechazar);
  void CeldaCambio(int fila, int columna);
  void MarqueTodos(bool marca);
  void Confirme();
  bool ProceseTitulo(int fila);
  void Reinicie();

  QString depositante_, sucursal_, estado_;
};
