// The shape every code-table lookup shares, built from one table per list: a toolbar of four
// keys, the search boxes in the engine's order, the grid with its headings and, for some, a
// status bar. The list's load (query parts, boxes handed to the engine, the caller's presets,
// the first search when asked) runs when the opener shows it, after the opener has set the
// list's members; never in the constructor.
#pragma once

#include <QString>
#include <vector>

#include "foundation/FormaConsulta.h"
#include "foundation/Portador.h"

class QGridLayout;
class QLineEdit;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

// One search box: its object name, the column it searches, the table alias, the description
// the engine's messages use, and the field type.
struct CajaBusqueda {
  const char* nombre;
  const char* campo;
  const char* letra;
  const char* descripcion;
  const char* tipo = "C";
  bool conTeclas = true;  // the focus selects its text and Enter moves on
};

struct DisenoConsulta {
  const char* nombre;
  const char* titulo;
  const char* columnas;
  const char* fuente;
  const char* join;
  const char* condicionFija;
  const char* orden;
  std::vector<const char*> titulos;  // grid headings over the select list
  std::vector<CajaBusqueda> cajas;
  bool barraEstado = false;
};

class FormaCodigos : public FormaConsulta {
 public:
  explicit FormaCodigos(const DisenoConsulta& diseno, QWidget* padre = nullptr);

  void setVisible(bool visible) override;

  QLineEdit* Caja(const char* nombre) const;
  plataforma::Cuadricula* Cuadricula() const { return grdConsulta_; }
  plataforma::BarraHerramientas* BarraMenu() const { return BarraMenu_; }

 protected:
  // Steps of the load that a member fills in; each runs once, in this order.
  virtual void AjusteConsulta() {}  // query parts that depend on the caller or the user
  virtual void Preestablezca() {}   // the caller's values into the search boxes
  virtual void AlMostrar() {}      // once, after the first search
  // A toolbar key; the members that step in before the engine override it.
  virtual void Boton(const QString& clave) { fConsulta.Menu(clave); }

  // The current row's cell, as the server sent it.
  QString Celda(int columna) const;
  void Devuelva(int columna, const Portador& portador) const { portador.FijeTexto(Celda(columna)); }
  // A preset: a value that is not blank goes into the box, which is then disabled.
  static void Fije(QLineEdit* caja, const QString& valor);
  // Room for a member's own controls (a row under the search boxes).
  QGridLayout* Rejilla() const { return rejilla_; }

 private:
  void showEvent(QShowEvent* evento) override;
  void Cargue();
  void ConecteMotor();

  const DisenoConsulta& diseno_;
  plataforma::BarraHerramientas* BarraMenu_;
  plataforma::Cuadricula* grdConsulta_;
  plataforma::BarraEstado* BarraEstado_ = nullptr;
  QGridLayout* rejilla_;
  std::vector<QLineEdit*> cajas_;
  bool cargada_ = false;
  bool mostrada_ = false;
};
