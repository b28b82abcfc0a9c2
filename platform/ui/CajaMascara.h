// A masked edit box with the classic mask letters: "#", "9" and "0" a digit, "?" a letter,
// "A" and "a" a letter or digit, "&" and "C" any character, ">" and "<" case, "\" a literal;
// every other character is a literal of the mask. Empty positions show the prompt character.
// Every position may stay empty, so a partly typed value can be read and checked by the screen.
// A digit position takes only 0-9 (no sign). A box without a mask may carry a display format:
// a value written into it is shown formatted while the user is not editing it, and is read
// back as written, without the format.
#pragma once

#include <QLineEdit>
#include <vector>

#include "platform/ui/FormatoVisual.h"

namespace plataforma {

class CajaMascara : public QLineEdit {
  Q_OBJECT
 public:
  explicit CajaMascara(QWidget* padre = nullptr);

  // The mask decides how many characters the box takes; an empty one gives back the length the
  // box had before any mask.
  void FijeMascara(const QString& mascara);
  QString Mascara() const { return mascara_; }
  QChar CaracterVacio() const { return vacio_; }

  void FijeFormato(FormatoVisual formato);
  const FormatoVisual& Formato() const { return formato_; }

  // The text as shown: literals and prompt characters included ("__/__/____" when empty); with
  // a display format, the value as written or typed, without the format.
  QString Texto() const;
  // Only what was typed into the mask's positions: no literals, no prompt characters
  // (an empty date box reads empty, 12/03/2024 reads 12032024).
  QString TextoSinMascara() const;
  // Writes a value; characters that do not fit a position are skipped, as typing would.
  void FijeTexto(const QString& texto);

 protected:
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  bool Formatea() const { return mascara_.isEmpty() && !formato_.EsVacio(); }
  void Muestre(const QString& texto);  // without raising a change: only the look changes

  QString mascara_;
  QChar vacio_ = QLatin1Char('_');
  std::vector<bool> editable_;  // per shown position: a position the user types into
  FormatoVisual formato_;
  QString valor_;  // with a display format: the value behind the formatted text
  bool mostrando_ = false;  // the text changes to the formatted look, not in value
  int largoSinMascara_ = 32767;  // the box's length while it has no mask
};

}  // namespace plataforma
