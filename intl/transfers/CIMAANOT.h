// Annotations to international custody: the headers of INT_ANOTACION, listed, added, changed and
// annulled on the maintenance engine. A depositant's user keeps only its own (both code pairs
// fixed to its company and branch) and finds them listed on opening; every key but "salir"
// waits while securities blocking or settlement runs. "detalle" opens the operations annotated.
#pragma once

#include <QWidget>

#include "foundation/claPantalla.h"
#include "platform/ui/BarraHerramientas.h"

class QComboBox;
class QLineEdit;
class QProgressBar;
class QTextEdit;
class EtiquetaClic;
namespace plataforma {
class Cuadricula;
}

class CIMAANOT : public QWidget, public FormaPantalla {
 public:
  explicit CIMAANOT(QWidget* padre = nullptr);

  claPantalla Pantalla;

  QLineEdit *txAnotacion, *txTipo_anotacion, *txDescripcion, *txFecha, *txDep_anota, *txSuc_anota;
  QLineEdit *txNombreDepEnt, *txNombreSucEnt, *txNem_dep, *txNem_suc, *txNombreDepRec, *txNombreSucRec;
  QLineEdit *txComentario, *txEstado, *txTimestamp;
  QComboBox* coEstado;
  EtiquetaClic* etTipo_anotacion;
  plataforma::Cuadricula* Anotaciones;
  plataforma::BarraHerramientas* BarraMenu;
  QProgressBar* Avance;

  // Every toolbar key comes here.
  void Tecla(const QString& clave);

  QWidget* Ventana() override { return this; }
  void manDefinaValoresFijos(ModoPantalla& modo) override;
  void manValidarCampos(const ModoPantalla& modo) override;
  void manCalcularAntesDeGrabar(const ModoPantalla&) override {}
  void manCalculeOtrosValores() override;
  void manLleneCamposVisibles() override;

 private:
  void Configure();
  void ConecteSalidas();
  void Anule();
  void AnuleFila(int fila);
  void Detalle();
  QString Rol() const;
  void MuestreEstado();
  void MuestreNombres(bool avise);
  bool ValidePar(QLineEdit* dep, QLineEdit* suc, QLineEdit* nombreDep, QLineEdit* nombreSuc);
  void Mensaje(const QString& texto);

  plataforma::ListaImagenes imagenes_;
  bool depositante_ = false;
  QString empresa_, sucursal_;
};
