// A masked edit box with the classic mask letters: "#", "9" and "0" a digit, "?" a letter,
// "A" and "a" a letter or digit, "&" and "C" any character, ">" and "<" case, "\" a literal;
// every other character is a literal of the mask. Empty positions show the prompt character.
// Every position may stay empty, so a partly typed value can be read and checked by the screen.
#pragma once

#include <QLineEdit>
#include <vector>

namespace plataforma {

class CajaMascara : public QLineEdit {
  Q_OBJECT
 public:
  explicit CajaMascara(QWidget* padre = nullptr);

  void FijeMascara(const QString& mascara);
  QString Mascara() const { return mascara_; }
  QChar CaracterVacio() const { return vacio_; }

  // The text as shown: literals and prompt characters included ("__/__/____" when empty).
  QString Texto() const;
  // Only what was typed into the mask's positions: no literals, no prompt characters
  // (an empty date box reads empty, 12/03/2024 reads 12032024).
  QString TextoSinMascara() const;
  // Writes a value; characters that do not fit a position are skipped, as typing would.
  void FijeTexto(const QString& texto);

 private:
  QString mascara_;
  QChar vacio_ = QLatin1Char('_');
  std::vector<bool> editable_;  // per shown position: a position the user types into
};

}  // namespace plataforma
