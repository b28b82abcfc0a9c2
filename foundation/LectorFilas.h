// Reads the rows of the current result of the shared connection into one list of texts kept
// from row to row: a column whose bytes are those of the row before keeps its text, so a long
// result of repeated values (a letter, a report) decodes only what changes.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

class LectorFilas {
 public:
  // Columns 1 to `columnas`; with `leidas` (one flag per column) the others stay empty.
  explicit LectorFilas(int columnas, std::vector<bool> leidas = {});

  // The next row into `fila`, which must be the same list on every call; false when none is left.
  bool Siguiente(QStringList& fila);

 private:
  int columnas_;
  std::vector<bool> leidas_;
  std::vector<std::string> crudos_;
  bool primera_ = true;
};
