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
class QVBoxLayout;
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
  int junto = 0;  // a second result column written right after the first, in the same field
};

struct OpcionInforme {
  const char* nombre;
  const char* texto;
};

// The list of codes to choose from: the exchange's brokers, or the depositants as entities.
struct ListaCodigos {
  const char *marco, *uno, *todos, *rotulo;
  const char* sentencia;
};
inline constexpr ListaCodigos kListaPuestos{"Seleccione Puesto", "Un puesto", "Todos", "Puesto",
                                            " select nemo_pue,nom_pue  from bursatil..GEPUESTO "};
// The entities, under the frame caption `marco`.
inline constexpr ListaCodigos ListaEntidades(const char* marco) {
  return {marco, "Una entidad", "Todas", "Entidad", " select nem_dep,nom_dep  from marbo..vwCEDEPOSI "};
}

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
  const ListaCodigos* lista = &kListaPuestos;
  const char* sinDatos = "No hay datos de Garantías";  // a refresh without rows
  bool opcionesVacian = true;  // a click on a report option empties the grid
  bool comaFinal = false;      // every field of the file followed by ","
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
  // What a change of broker choice, or the key "limpiar", empties: the grid unless told otherwise.
  virtual void LimpieAlCambiar() { LimpieCuadricula(); }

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
  // The screen's statement; the export's when `exportacion`. Empty: nothing is sent.
  virtual QString Sentencia(bool exportacion) const = 0;
  // Asked before a refresh or an export; false stops it (the screen has said why).
  virtual bool PuedeConsultar() { return true; }
  // After a refresh that found rows.
  virtual void TrasConsulta() {}
  // A screen's own controls, between the choices and the grid.
  void AgregueAlCuerpo(QWidget* w);

 private:
  void ConstruyaControles();
  void ElijaUnPuesto(bool uno);
  void LlenePorFila();
  QString LineaDeArchivo() const;
  void CambieFila(int anterior, int nueva);

  const DisenoInformeGarantias& diseno_;
  QVBoxLayout* columna_ = nullptr;
};
