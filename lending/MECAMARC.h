// "Datos para el Archivo Ascci": the column chooser of a comma file. It offers the columns of
// gBaseDatosArchivo..gTablaArchivo (never the row-version column), lets the user move them to
// the chosen list in the order of the file, and hands the chosen names back in gCamposArchivo.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
namespace plataforma {
class BarraHerramientas;
}

class MECAMARC : public QDialog {
 public:
  explicit MECAMARC(QWidget* padre = nullptr);
  void setVisible(bool visible) override;

  void CargueCampos();
  void LimpieSeleccion();
  void DevuelvaSeleccion();
  void CierreSinSeleccion();

  plataforma::BarraHerramientas* Tbar2;
  QListWidget *List1, *List2;
  QPushButton *Command1, *Command2, *Command3, *Command4;

 private:
  void Boton(const QString& clave);
  // The selected item of `desde` to the end of `hacia`; every item when `todos`.
  void Traslade(QListWidget* desde, QListWidget* hacia);
  void TrasladeTodos(QListWidget* desde, QListWidget* hacia);

  bool cargada_ = false;
};
