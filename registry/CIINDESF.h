// "Informe detalle de sucesos financieros accionarios y de fondos de inversión": the
// beneficiaries of dematerialisation events with the quantities each receives, written as an
// HTML page or a workbook and opened when asked. An issuer's user chooses only its own events.
#pragma once

#include <QDialog>

#include "registry/SucesoFinanciero.h"

#include "registry/DocumentoSucesos.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class EtiquetaClic;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
}  // namespace plataforma

class CIINDESF : public QDialog {
 public:
  explicit CIINDESF(QWidget* padre = nullptr);

  QLineEdit *txEmisor, *txNombreEmisor, *txAsamblea, *txSuceso, *txDescripcionSuceso, *txNombreArchivo;
  EtiquetaClic *etEmisor, *etAsamblea, *etSuceso;
  QPushButton* Command2;
  QCheckBox* veAbrir;
  plataforma::BarraHerramientas* Tbar2;
  plataforma::BarraEstado* Aviso;

  // Reads the custody place's mnemonic; says so when it is missing.
  void Cargue();
  // Fixes the form to the screen's event: both boxes and labels locked.
  void FijeSuceso(const QString& asamblea, const QString& suceso);
  bool ValideSuceso();
  void ProceseBoton(const QString& boton);
  // The report's statement for the boxes.
  QString Sentencia() const;

 private:
  void EscojaSuceso();
  SucesoFinanciero::Cajas CajasSuceso() const;
  void Genere(bool html);

  QString lugarCustodia_, emisorPropio_;
};
