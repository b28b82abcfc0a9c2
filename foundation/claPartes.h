// One part of a maintenance screen's union search.
#pragma once

#include <QString>

class claPartes {
 public:
  bool todos = false;  // joined with "union all"
  QString SQLNombre;
  QString SQLColumnas;
  QString SQLConsulta;  // built by the search
  QString SQLTablas;
  QString SQLJoin;
  QString SQLCondicion;  // built by the search
  QString SQLCondicionFija;
  QString SQLAgrupado;
  QString SQLLetras;
};
