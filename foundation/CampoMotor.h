// What the engines' field descriptions have in common: the bound control, the column it
// searches or writes, and its type and nullability. The field-value helpers work on this.
#pragma once

#include <QString>

class QWidget;

using TipoCampo = QString;  // C text, N number, F date, L logical, TS row timestamp, E excluded

class CampoMotor {
 public:
  virtual ~CampoMotor() = default;

  QWidget* Objeto = nullptr;
  QString Campo;
  QString letra;
  QString descripcion;

  const TipoCampo& Tipo() const { return tipo_; }
  bool Nulo() const { return nulo_; }

 protected:
  // The given text trimmed, its first two characters upper-cased and trimmed.
  static QString LeaTipo(const QString& texto) { return texto.trimmed().left(2).toUpper().trimmed(); }

  TipoCampo tipo_ = QStringLiteral("C");
  bool nulo_ = false;
};
