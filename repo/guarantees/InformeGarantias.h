// The frame of the guarantee report screens: a broker (one or all) and a report option chosen,
// the screen's statement refreshed into a grid, and the same rows written to a comma file. Each
// screen is a table of its differences (DisenoInformeGarantias) and its statement.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPlainTextEdit;
namespace plataforma {
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

struct ColumnaInforme {
  const char* titulo;
  int columna;                   // of the result, from 1
  const char* formato = nullptr;  // display format
};

struct CampoArchivo {
  enum Forma { Texto, Monto, Porcentaje, SinComas };
  int columna;  // of the result, from 1
  Forma forma = Texto;
};

struct OpcionInforme {
  const char* nombre;
  const char* texto;
};

struct DisenoInformeGarantias {
  const char* nombre;
  const char* titulo;
  bool conPuesto = true;
  const char* marcoOpciones = nullptr;  // null: no report option
  std::vector<OpcionInforme> opciones;
  int opcionInicial = 0;
  std::vector<ColumnaInforme> columnas;
  const char* archivo;
  const char* encabezado;
  std::vector<CampoArchivo> campos;
  bool conFecha = false;  // the heading box with the server's date
};

class InformeGarantias : public QWidget {
 public:
  InformeGarantias(const DisenoInformeGarantias& diseno, QWidget* padre = nullptr);

  plataforma::BarraHerramientas* Tbar2;
  plataforma::Cuadricula* tabla;
  QGroupBox* marcoPuesto;
  QRadioButton *Unpuesto, *todos;
  QComboBox* Cbo_Puesto;
  QLabel* Label1;
  std::vector<QRadioButton*> opciones;
  QPlainTextEdit* Text2 = nullptr;

  // Opening: the date box, the caller's access and the broker list.
  void Cargue();
  void LlenePuestos();
  void ConsulteGarantias();
  void LimpieCuadricula();
  void GenereArchivoAscii();

  // The broker code of the current choice: the list's first five characters.
  QString CodigoPuesto() const;
  // "AB" + 3 blanks + 3 blanks + "-" + the name in 40.
  static QString ItemPuesto(const QString& codigo, const QString& nombre);
  // A field of the file: a number through its pattern, a text without commas, and any value
  // holding a comma, a quote or a line break quoted.
  static QString CampoDeArchivo(const QString& valor, CampoArchivo::Forma forma);
  int OpcionElegida() const;
  static QString Empresa();

 protected:
  // The screen's statement; the export's when `exportacion`.
  virtual QString Sentencia(bool exportacion) const = 0;

 private:
  void ConstruyaControles();
  void ElijaUnPuesto(bool uno);
  void LlenePorFila();
  QString LineaDeArchivo() const;
  void CambieFila(int anterior, int nueva);

  const DisenoInformeGarantias& diseno_;
};
