// The sale of a repurchase position: a position sale, the repurchase "a hoy" whose position it
// sells, each client's part proposed in order and adjustable, registered or deleted through the
// custody database. Only the total face value goes to the server.
#pragma once

#include <QWidget>

#include "intl/assignment/ReglasVentaPosicion.h"
#include "platform/ui/BarraHerramientas.h"

class QGridLayout;
class QLineEdit;
class EtiquetaClic;
namespace plataforma {
class Cuadricula;
}

class CIPRVEPO : public QWidget {
 public:
  explicit CIPRVEPO(QWidget* padre = nullptr);

  plataforma::BarraHerramientas* Menu;
  QLineEdit *txVenta, *txNem_dep, *txNem_suc, *txEstado, *txFechaValor, *txFec_ven;
  QLineEdit *txNem_emi, *txNem_ins, *txMoneda, *txFacialVendido;
  QLineEdit *txOperacion, *txPorcentaje, *txTransadoPlazo;
  QLineEdit *txFacial, *txAsignado, *txSaldo, *txTransadoTot, *txTransadoAsi, *txTransadoSal;
  plataforma::Cuadricula* Detalle;
  EtiquetaClic* etNem_dep;

  void Menu_ButtonClick(const QString& clave);
  void txNem_dep_LostFocus();
  void CargueVentaPosicion();
  void ValideRecompra();
  // A typed value of a client's part: false when it is refused.
  bool AcepteCelda(int fila, int columna, const QString& texto);
  bool Cambiado() const { return cambiado_; }

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  QLineEdit* Caja(QGridLayout* marco, const char* nombre, const char* etiqueta, int fila, int col);
  void ConecteTeclado();
  void FijeDepositante();
  void MuestreAsignacion();
  void RegistreVenta();
  bool Concluya(const QString& lote, const QString& sinRespuesta, const QString& tituloError);
  void ElimineRelacion();
  bool PrepareOtra();
  bool AcepteDescartar();
  QString Comunes() const;

  bool bolsa_ = false;
  bool cambiado_ = false;
  QString ultimaVenta_;
  ReglasVentaPosicion::Asignacion asignacion_;
};
