// The pick-list engine: a lookup form describes its search fields and query parts; the engine
// searches with the query-by-example syntax, fills the grid and, on "escoger", calls the form
// back to hand the chosen row to whoever opened it.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "foundation/claCampoConsulta.h"

class FormaConsulta;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
class Cuadricula;
class ListaImagenes;
}  // namespace plataforma

class claConsulta {
 public:
  QString Sql_columnas;
  QString Sql_fuente;
  QString Sql_condicion;
  QString Sql_condicion_fija;
  QString Sql_orden;
  QString Sql_join;
  QString Sql_agrupado;
  QString Sql_teniendo;
  QString Sql_ultima_consulta;
  bool InicieConBusqueda = false;
  FormaConsulta* forma = nullptr;
  plataforma::BarraHerramientas* BarraMenu = nullptr;
  plataforma::Cuadricula* Cuadricula = nullptr;
  plataforma::BarraEstado* BarraEstado = nullptr;
  std::vector<std::unique_ptr<claCampoConsulta>> Campo;
  bool IgnorarTipoLetra = true;

  claCampoConsulta& AgregueCampo();
  // Routes the toolbar's buttons to Menu ("salir" closes the form), a double click on a row to
  // "escoger" while the form's pAcepteDblClick holds, and, when InicieConBusqueda is on as the
  // form is first shown, runs the search without the no-rows box. The links end with the engine.
  void ConecteForma();
  void InicioClase();
  void EjecuteBusqueda(bool& AviseNoHay);
  void Menu(const QString& Button);
  void Anuncie(const QString& MENSAJE);

 private:
  void EnfoquePrimerCampo();
  bool hayBarraEstado_ = false;
  std::unique_ptr<QObject> enlaces_;  // context of the form's signal links
};
