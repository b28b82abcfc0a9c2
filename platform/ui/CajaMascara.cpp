#include "platform/ui/CajaMascara.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include "platform/ui/Controles.h"

namespace plataforma {
namespace caja_mascara_cpp {

// Qt's own letters for each classic one; all optional so a partial value stays readable.
// Qt's "#" would also take a sign, so every digit position is Qt's "0": digits only.
QChar LetraQt(QChar c) {
  switch (c.unicode()) {
    case '#':
    case '9':
    case '0': return QLatin1Char('0');
    case '?': return QLatin1Char('a');
    case 'A':
    case 'a': return QLatin1Char('n');
    case '&':
    case 'C': return QLatin1Char('x');
    default: return QChar();
  }
}

bool EsEspecialQt(QChar c) {
  return QStringLiteral("AaNnXx90Dd#HhBb><!;\\[]{}").contains(c);
}

}  // namespace caja_mascara_cpp

CajaMascara::CajaMascara(QWidget* padre) : QLineEdit(padre) {
  connect(this, &QLineEdit::textChanged, this, [this](const QString& texto) {
    if (!mostrando_) valor_ = texto;
  });
}

void CajaMascara::FijeFormato(FormatoVisual formato) {
  const QString valor = Texto();
  formato_ = std::move(formato);
  valor_ = valor;
  if (formato_.numerico) {
    FijeAnchoPara(this, formato_.MontoMayor());
    LimiteDecimales(this, formato_);
  }
  if (Formatea() && !hasFocus()) Muestre(formato_.Muestre(valor_));
}

void CajaMascara::Muestre(const QString& texto) {
  const QSignalBlocker bloqueo(this);
  mostrando_ = true;
  setText(texto);
  mostrando_ = false;
  MuestreInicio(this);  // no change is raised, so the box is not told otherwise
}

void CajaMascara::focusInEvent(QFocusEvent* evento) {
  if (Formatea()) Muestre(valor_);
  QLineEdit::focusInEvent(evento);
}

void CajaMascara::focusOutEvent(QFocusEvent* evento) {
  QLineEdit::focusOutEvent(evento);
  if (Formatea()) Muestre(formato_.Muestre(valor_));
}

// Typing into an empty masked box starts at its first position, wherever the click left the
// cursor: a date typed after a click in the middle would otherwise lose its first digits.
void CajaMascara::keyPressEvent(QKeyEvent* evento) {
  const QString texto = evento->text();
  if (!mascara_.isEmpty() && !texto.isEmpty() && texto.at(0).isPrint() && TextoSinMascara().isEmpty() &&
      !hasSelectedText())
    setCursorPosition(0);
  QLineEdit::keyPressEvent(evento);
}

void CajaMascara::FijeMascara(const QString& mascara) {
  mascara_ = mascara;
  editable_.clear();
  // A mask sets the box's length; taking it off gives back the length the box had without one.
  const bool conMascara = !inputMask().isEmpty();
  if (mascara.isEmpty()) {
    setInputMask(QString());
    if (conMascara) setMaxLength(largoSinMascara_);
    return;
  }
  if (!conMascara) largoSinMascara_ = maxLength();
  QString qt;
  for (int i = 0; i < mascara.size(); ++i) {
    const QChar c = mascara.at(i);
    if (c == QLatin1Char('>') || c == QLatin1Char('<')) {
      qt += c;
      continue;
    }
    QChar literal = c;
    if (c == QLatin1Char('\\') && i + 1 < mascara.size()) {
      literal = mascara.at(++i);
    } else if (const QChar letra = caja_mascara_cpp::LetraQt(c); !letra.isNull()) {
      qt += letra;
      editable_.push_back(true);
      continue;
    }
    if (caja_mascara_cpp::EsEspecialQt(literal)) qt += QLatin1Char('\\');
    qt += literal;
    editable_.push_back(false);
  }
  setInputMask(qt + QLatin1Char(';') + vacio_);
}

QString CajaMascara::Texto() const {
  if (Formatea()) return valor_;
  return mascara_.isEmpty() ? text() : displayText();
}

QString CajaMascara::TextoSinMascara() const {
  if (mascara_.isEmpty()) return Texto();
  const QString mostrado = displayText();
  QString tecleado;
  for (int i = 0; i < mostrado.size() && i < static_cast<int>(editable_.size()); ++i)
    if (editable_[static_cast<std::size_t>(i)] && mostrado.at(i) != vacio_) tecleado += mostrado.at(i);
  return tecleado;
}

// A change event sees the value, not its formatted look.
void CajaMascara::FijeTexto(const QString& texto) {
  if (!Formatea() || hasFocus()) {
    setText(texto);
    return;
  }
  valor_ = texto;
  mostrando_ = true;
  setText(formato_.Muestre(texto));
  mostrando_ = false;
}

}  // namespace plataforma
