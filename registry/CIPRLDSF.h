// The dialog of the beneficiaries' import: the file to read and the financial event its lines
// belong to. It answers through the caller's four value holders.
#pragma once

#include <QDialog>

#include "registry/SucesoFinanciero.h"

class QLineEdit;
class EtiquetaClic;
class ObjetoGeneral;
namespace plataforma {
class BarraHerramientas;
}

class CIPRLDSF : public QDialog {
 public:
  explicit CIPRLDSF(QWidget* padre = nullptr);

  QLineEdit *txNombreArchivo, *txAsamblea, *txSuceso, *txDescripcionSuceso;
  EtiquetaClic *etAsamblea, *etSuceso;
  plataforma::BarraHerramientas* Tbar2;

  // The caller's holders: "SI" or "NO", the file, the assembly and the event.
  ObjetoGeneral* IndicadorAceptado = nullptr;
  ObjetoGeneral* NombreArchivo = nullptr;
  ObjetoGeneral* Asamblea = nullptr;
  ObjetoGeneral* Suceso = nullptr;

  // Locks both boxes and labels on the screen's fixed event.
  void FijeSuceso();
  bool ValideSuceso();
  void ProceseBoton(const QString& boton);

 private:
  void EscojaSuceso();
  SucesoFinanciero::Cajas CajasSuceso() const;
  void BusqueArchivo();
  bool ValideArchivo();

  QString emisorPropio_;
};
