// Lets the user choose an existing file to import. The caller sets the holder pNombreArchivo,
// the pattern pPatron (such as *.txt; several joined by ";"), the proposed pNombreInicial and
// the caption pTitulo, then runs Muestre(); the holder's text is the chosen file's full name,
// empty when none.
//
// Instead of drive letters the storage list offers the file-system roots and the user's home
// folder.
#pragma once

#include <QDialog>

class ObjetoGeneral;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
namespace plataforma {
class BarraHerramientas;
}

class CIUTARCH : public QDialog {
  Q_OBJECT
 public:
  explicit CIUTARCH(QWidget* padre = nullptr);

  ObjetoGeneral* pNombreArchivo = nullptr;
  QString pPatron;
  QString pNombreInicial;
  QString pTitulo;

  int Muestre();
  // The chooser shown modally on `nombreInicial` with `patron` under `titulo`: the chosen file's
  // full name, empty when none.
  static QString Escoja(QWidget* padre, const QString& nombreInicial, const QString& patron, const QString& titulo);
  QString CarpetaActual() const { return carpeta_; }

 private:
  void ArmeBarra();
  void ArmeMarcos();
  void Cargue();
  void CambieDisco(int indice);
  void CambieCarpeta(const QString& carpeta);
  void EntreCarpeta(QListWidgetItem* item);
  void LleneArchivos();
  void EscojaArchivo(QListWidgetItem* item);
  void AccionBarra(const QString& llave);
  void Procese();
  QString RutaEnCarpeta(const QString& nombre) const;

  plataforma::BarraHerramientas* Toolbar1;
  QComboBox* Discos;
  QListWidget* Directorios;
  QLineEdit* txPatron;
  QListWidget* Archivos;
  QLineEdit* txNombreArchivo;
  QString carpeta_;
};
