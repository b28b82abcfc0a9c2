// What a pick list's p-members hold: a reference to an object of the caller with a readable and
// writable text (a text box, masked box, label, the text of an editable combo, or an
// ObjetoGeneral). A control is held through a guarded pointer, so a list never writes into a
// control that was destroyed meanwhile; an ObjetoGeneral is held as its caller owns it. A holder
// the caller did not set is absent: reading it gives an empty text and writing it does nothing.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class ObjetoGeneral;

class Portador {
 public:
  Portador() = default;
  Portador(QWidget* control) : control_(control), esControl_(control != nullptr) {}
  Portador(ObjetoGeneral* objeto) : objeto_(objeto) {}

  // A holder was given and what it holds still exists.
  bool Presente() const { return esControl_ ? !control_.isNull() : objeto_ != nullptr; }
  QString Texto() const;
  void FijeTexto(const QString& texto) const;
  QWidget* Control() const { return control_.data(); }

 private:
  QPointer<QWidget> control_;
  bool esControl_ = false;
  ObjetoGeneral* objeto_ = nullptr;
};
