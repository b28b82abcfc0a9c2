// The shape of the help lists: a whole code table in a grid `tabla`, narrowed by the filter
// boxes a list has, and the code of the accepted row handed back through the list's shared
// global (GlobalesListas.h). Each list is one table of this file's DisenoAyuda; the list fills
// its grid itself, without the pick-list engine.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

class QLineEdit;
namespace plataforma {
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

struct FiltroAyuda {
  enum Clase { Igual, Contiene, DesdeCodigo, Empieza };
  enum Entrada { Libre, Digitos, Mayusculas };  // Digitos: digits and Backspace only
  const char* nombre;   // the box's object name
  const char* columna;  // of a list filled by a procedure: the parameter's name
  Clase clase;
  Entrada entrada = Libre;
  int largo = 0;          // most characters; 0: no limit
  bool seLimpia = true;   // "Limpiar" empties it
  bool mayusculas = false;  // the text goes upper case when the box is left
  const char* rotulo = nullptr;  // a label over the box; none: the column shows inside it
};

struct DisenoAyuda {
  const char* nombre;
  const char* titulo;
  const char* columnas;   // select list
  const char* tabla;
  const char* condicion;  // always applied; may be empty
  std::vector<const char*> titulos;
  std::vector<FiltroAyuda> filtros;
  std::vector<QString*> resultados;  // one global per leading column of the accepted row
  int alto = 0, ancho = 0, arriba = -1, izquierda = -1;  // twips; 0 or -1: as designed
  bool ordenPorTitulo = true;
  int columnaSiguienteFila = -1;  // Enter there goes to the next row's first column
  bool filtrosExcluyentes = false;  // entering one filter empties the others
  bool barraPlana = true;
  bool conLimpiar = false;        // a "Limpiar" key between "Aceptar" and "Salir"
  const char* focoLimpiar = nullptr;  // the box "Limpiar" leaves the focus in; null: stays
  bool llenaAlCambiar = false;    // every change of a filter refills, not the leaving
  std::vector<const char*> formatos = {};  // display format by column; null or missing: none
  std::vector<int> columnasResultado = {};  // the result column (from 1) of each grid column; empty: in order
  const char* filtroMayusculas = nullptr;  // the box whose typing turns upper case as it refills
  // A list filled by a stored procedure: "exec " + procedimiento + " " and one named argument a
  // filter ("@serie = 'x'"; an empty box is null).
  const char* procedimiento = nullptr;
  int columnaDevuelta = 0;  // the grid column the first result global takes
  // The grid column each filter box stands over (FranjaFiltros); empty: the boxes in a row.
  std::vector<int> columnasFiltros = {};
};

class FormaAyuda : public QDialog {
 public:
  explicit FormaAyuda(const DisenoAyuda& diseno, QWidget* padre = nullptr);

  // The load (place, first fill, sort heading) runs when the list is first shown.
  void setVisible(bool visible) override;

  void llena_grid();

  plataforma::Cuadricula* tabla;
  plataforma::BarraHerramientas* Tbar2;
  QLineEdit* Filtro(const char* nombre) const;
  int ColumnaOrden() const { return columnaOrden_; }

  // The buttons' work; a double click on a row accepts it.
  void AcepteFila();
  void SalgaSinEscoger();
  void LimpieFiltros();

 protected:
  // A list whose statement, choice or leaving differs from the table's writes its own.
  virtual QString Sentencia() const;
  virtual void EntregueFila(int fila);
  virtual void VacieResultados();
  // The conditions of the filled filter boxes, in the table's order.
  QStringList CondicionesFiltros() const;

 private:
  void Cargue();
  void ArmeFiltros();
  void Coloque();
  QString LlamadaProcedimiento() const;
  int LleneConColumnas();
  void Boton(const QString& clave);
  void CambieFila(int anterior, int nueva);
  void OrdenePorColumna(int columna);
  void TeclaEnTabla(int fila, int columna, int& tecla);

  const DisenoAyuda& diseno_;
  std::vector<QLineEdit*> filtros_;
  int columnaOrden_ = 0;
  bool cargada_ = false;
};
