// Assignment of the securities of one operation in custody to a movement of annotations: every
// annotated holding of the operation is listed with its annotated amount; the user types per
// line the amount the movement debits or credits, checked at once; "confirmar" sends each
// changed line to its insert, change or delete procedure, stopping at the first failure.
#pragma once

#include <QDialog>
#include <cstdint>

#include "foundation/NumeroDecimal.h"

class QLineEdit;
class EtiquetaClic;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

class CIPRTAMA : public QDialog {
 public:
  enum Columna {
    kAnotacion, kDep, kSuc, kCliente, kTitulo, kCupon, kAnotado, kMovimiento, kSaldo,
    kCustodio, kCuenta, kSerie, kEmisor, kInstrumento, kOriginal, kColumnas
  };
  enum class Accion { Ninguna, Alta, Cambio, Baja };
  // What a line needs from its amount now (m) and as loaded (o).
  static Accion DecidaAccion(const ModUtil::NumeroDecimal& m, const ModUtil::NumeroDecimal& o);

  explicit CIPRTAMA(QWidget* padre = nullptr);

  // The movement; 32 bits: numbers pass 32,767.
  std::int32_t pMov_anotacion = 0;
  // Reads the movement; call once pMov_anotacion is set, before showing.
  void Cargue();

  QLineEdit* txOperacion;
  EtiquetaClic* etNumeroOperacion;
  plataforma::Cuadricula* Titulos;
  plataforma::BarraHerramientas* Menu;
  plataforma::BarraEstado* BarraEstado;

 private:
  void SalgaOperacion();
  void EscojaOperacion();
  void Tecla(const QString& clave);
  void AcepteMonto(int fila, const QString& texto, bool& rechazar);
  bool CuentaPermitida(int fila);
  void Confirme();
  bool EnvieLinea(int fila, Accion accion);
  QString Sentencia(int fila, Accion accion) const;
  QString TextoBitacora(int fila, const QString& letra, int columnaMonto) const;
  QString Descripcion(int fila) const;
  QString Celda(int fila, int columna) const;
  ModUtil::NumeroDecimal Monto(int fila, int columna) const;
  void Reinicie();
  void Avise(const QString& texto);

  int signo_ = 0;  // debit -1, credit +1; 0 when no amount may be typed
};
