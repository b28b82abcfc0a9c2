// The shape of the pickers that list what a stored procedure answers: a toolbar of their own,
// one grid filled row by row from the answer (columns by position), the load on first show and
// every toolbar key, lower-cased, handed to the form's ProceseOpcion. A double click on a row
// acts as "escoger" where the toolbar has that key.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QBoxLayout;
namespace plataforma {
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

struct BotonProcedimiento {
  const char* clave;
  const char* ayuda;
};

struct ColumnaProcedimiento {
  const char* titulo;
  const char* formato = nullptr;  // a number format, or none
};

class FormaProcedimiento : public QDialog {
 public:
  FormaProcedimiento(const char* nombre, const char* titulo, const char* nombreCuadricula,
                     const std::vector<BotonProcedimiento>& botones,
                     const std::vector<ColumnaProcedimiento>& columnas, QWidget* padre);

  void setVisible(bool visible) override;

  plataforma::BarraHerramientas* Toolbar1;
  plataforma::Cuadricula* cuadricula;

  virtual void ProceseOpcion(const QString& clave) = 0;

 protected:
  virtual void Cargue() {}
  // The row between the toolbar and the grid (boxes of the form).
  QBoxLayout* Encabezado() const { return encabezado_; }
  // Sends the call and appends every row, each value through `conversion` (column from 1);
  // the first row becomes current when none was. The number of rows appended.
  using Conversion = std::function<QString(int columna, const QString& valor)>;
  int AgregueFilas(const QString& sql, const Conversion& conversion = {});
  // Column (from 1) of the current row; -1 row when none is current.
  int FilaActual() const;
  QString Columna(int fila, int columna) const;
  // A value read as the leading number of its text (0 when there is none).
  static double ValorNumerico(const QString& texto);
  // A flag column as shown: "No" for 0, "Si" otherwise.
  static QString NoSi(const QString& valor);

 private:
  QBoxLayout* encabezado_;
  bool cargada_ = false;
};
