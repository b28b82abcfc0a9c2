#include "platform/ui/CajaMascara.h"

namespace plataforma {
namespace {

// Qt's own letters for each classic one; all optional so a partial value stays readable.
QChar LetraQt(QChar c) {
  switch (c.unicode()) {
    case '#': return QLatin1Char('#');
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

}  // namespace

CajaMascara::CajaMascara(QWidget* padre) : QLineEdit(padre) {}

void CajaMascara::FijeMascara(const QString& mascara) {
  mascara_ = mascara;
  editable_.clear();
  if (mascara.isEmpty()) {
    setInputMask(QString());
    return;
  }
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
    } else if (const QChar letra = LetraQt(c); !letra.isNull()) {
      qt += letra;
      editable_.push_back(true);
      continue;
    }
    if (EsEspecialQt(literal)) qt += QLatin1Char('\\');
    qt += literal;
    editable_.push_back(false);
  }
  setInputMask(qt + QLatin1Char(';') + vacio_);
}

QString CajaMascara::Texto() const {
  return mascara_.isEmpty() ? text() : displayText();
}

QString CajaMascara::TextoSinMascara() const {
  if (mascara_.isEmpty()) return text();
  const QString mostrado = displayText();
  QString tecleado;
  for (int i = 0; i < mostrado.size() && i < static_cast<int>(editable_.size()); ++i)
    if (editable_[static_cast<std::size_t>(i)] && mostrado.at(i) != vacio_) tecleado += mostrado.at(i);
  return tecleado;
}

void CajaMascara::FijeTexto(const QString& texto) { setText(texto); }

}  // namespace plataforma
