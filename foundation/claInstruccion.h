// The built-in table of international instruction types, rows numbered from 1.
#pragma once

#include <QString>
#include <cstdint>

class claInstruccion {
 public:
  static constexpr std::int16_t TotalLineas = 26;

  QString Codigo(std::int16_t fila) const;
  QString Tipo(std::int16_t fila) const;  // I, E, F or O
  QString NOMBRE(std::int16_t fila) const;
  // Code, description and kind name in one line: "31 Transferencia ... (Interna)".
  QString Registro(std::int16_t fila) const;
  // The first row whose code equals `codigo` without regard to case; 0 when none.
  std::int16_t Indice(const QString& codigo) const;
};
