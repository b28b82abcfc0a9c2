// Direct transfers of securities in custody from one depositant (the sender) to another (the
// receiver): the headers of custodia..INT_TRASPASO_DIRECTO on the maintenance engine, and the
// toolbar that moves them through their life cycle (I included, C closed, A accepted,
// N annulled), opens the sender's detail and the one-client assignment. The exchange sees and
// keeps every transfer; a depositant only those in which its own company and branch send or
// receive, and it is always the sender of what it includes.
#pragma once

#include <QWidget>

#include "foundation/claPantalla.h"
#include "platform/ui/BarraHerramientas.h"

class EtiquetaClic;
class QCheckBox;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class QComboBox;
class QLineEdit;
class QProgressBar;
namespace plataforma {
class Cuadricula;
}

class CIMATRADIR : public QWidget, public FormaPantalla {
 public:
  explicit CIMATRADIR(QWidget* padre = nullptr);

  claPantalla Pantalla;

  QLineEdit *txTraspaso, *txFecha_inclusion, *txFecha_anulacion, *txFecha_recibo;
  QLineEdit *txDep_ent, *txNombreDepEnt, *txSuc_ent, *txNombreSucEnt;
  QLineEdit *txDep_rec, *txNombreDepRec, *txSuc_rec, *txNombreSucRec;
  QLineEdit *txEstado, *txOrigen, *txUsuario_incluye, *txUsuario_anula, *txUsuario_recibe;
  QLineEdit *txComentario, *txTimestamp, *txMotivo;
  QComboBox *coEstado, *coOrigen, *coMotivo;
  QCheckBox* veBolsa;
  EtiquetaClic *etDep_ent, *etSuc_ent, *etNem_dep, *etNem_suc;
  plataforma::Cuadricula* Traspasos;
  plataforma::BarraHerramientas* BarraMenu;
  QProgressBar* Avance;

  QWidget* Ventana() override { return this; }
  void manDefinaValoresFijos(ModoPantalla& modo) override;
  void manValidarCampos(const ModoPantalla& modo) override;
  void manCalcularAntesDeGrabar(const ModoPantalla& modo) override;
  void manCalculeOtrosValores() override;
  void manLleneCamposVisibles() override;

  // The toolbar's click handler (keys compared in lower case).
  void ProceseBoton(const QString& clave);

 private:
  // Set-up.
  void AbraMarco(QVBoxLayout* destino, const char* titulo, int porFila);
  QLabel* Ubique(QWidget* control, const char* nombre, const char* etiqueta, const char* nombreEtiqueta = nullptr);
  QLineEdit* Caja(const char* nombre, const char* etiqueta, EtiquetaClic** clic = nullptr,
                  const char* nombreEtiqueta = nullptr);
  QLineEdit* Oculta(const char* nombre);
  QComboBox* Lista(const char* nombre, const char* etiqueta, std::initializer_list<const char*> items);
  void ConstruyaControles();
  void Configure();
  void LleneMotivos();
  void ConecteManejadores();

  // The record and the caller's position in it.
  QString DeterminePosicion() const;
  bool EsBolsa() const;
  void MuestreEstadoYOrigen();
  void ValideDepositanteLado(QLineEdit* dep, QLineEdit* suc, QLineEdit* nombreDep, QLineEdit* nombreSuc,
                             bool codigoCambiado);
  void SalgaOrigen();
  void LeaMotivoDelNumero();
  void MuestreMotivo();

  // Toolbar.
  bool RevisionGrabar();
  void Uno();
  void Detalle();
  void Imprima();
  void Anule();
  void Aplique();
  bool HayFilaEscogida();
  void LeaFilaActual();
  // Visits the selected rows, the first selected one each time; `accion` runs on each row
  // whose record could be read for change.
  void RecorraSeleccionadas(const std::function<void()>& accion);
  void Grabe();

  plataforma::ListaImagenes imagenes_;
  QGridLayout* rejilla_ = nullptr;  // the frame being filled
  int cajas_ = 0, porFila_ = 1;
  QString empresa_, sucursal_, tipoEmpresa_;
  QString depAnterior_[2];  // each side's code when its box took the focus
};
