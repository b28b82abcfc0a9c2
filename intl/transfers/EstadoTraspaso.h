// What every screen of the direct-transfer family shares: the state box, whose item i stands
// for the letter at position i + 1 of "INAC", and the transfer header a detail screen is bound
// to (read once at load; unbound when the number is 0 or not registered).
#pragma once

#include <QString>
#include <cstdint>

class QComboBox;

// The state box's index of a letter; -1 for an empty letter or one that is no state.
int IndiceEstado(const QString& letra);
// The letter of the chosen item; empty when none is chosen.
QString LetraEstado(const QComboBox& estados);
// The name of a state in the report: "Incluído", "Anulado", "Cerrado", "Aceptado"; "??" otherwise.
QString DescribaEstado(const QString& letra);
// Fills a state box with its four items, none chosen.
void LleneEstados(QComboBox& estados);

struct EncabezadoTraspaso {
  bool ligado = false;
  std::int32_t traspaso = 0;
  QString depEnt, sucEnt, depRec, sucRec, fecha, estado;

  // Reads the header of `numero`; unbound (and number 0) when there is none.
  static EncabezadoTraspaso Lea(std::int32_t numero);
};
