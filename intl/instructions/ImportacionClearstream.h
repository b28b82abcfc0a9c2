// The custodian's instruction file, read line by line into the import table through the
// server's procedure; the lines wait there for the instruction screen's `importar`.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace ImportacionClearstream {

struct Rechazo {
  int linea = 0;  // in the file, the heading being line 1
  QString motivo;
};

struct Resultado {
  int almacenadas = 0;
  int rechazadas = 0;  // unreadable lines and lines the server refused
  std::vector<Rechazo> rechazos;
};

// The data lines of a file's text: the heading left out, the last line taken with or without
// its line break.
QStringList Lineas(const QString& texto);
// The statement that stores one data line; empty when the line cannot be read (too few fields,
// a bad date, a number that is none), with why in `motivo` when given.
QString Sentencia(const QString& linea, QString* motivo = nullptr);
// Stores every data line of the text, one statement each.
Resultado Importe(const QString& texto);
// The closing box: success only when nothing was refused; else the counts and each refused
// line by its number and reason.
void AviseResultado(const Resultado& r);

}  // namespace ImportacionClearstream

// The menu item "Importar de Clearstream": the file chosen, read and stored.
void importaCSV();
