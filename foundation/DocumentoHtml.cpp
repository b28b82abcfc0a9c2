#include "foundation/DocumentoHtml.h"

#include <algorithm>

void DocumentoHtml::Linea(const QString& marcado) { archivo_.EscribaBytes(Latin1(marcado) + "\r\n"); }

void DocumentoHtml::Linea(const QString& antes, const QString& valor, const QString& despues) {
  Linea(antes + Escape(valor) + despues);
}

QString DocumentoHtml::Escape(const QString& valor) {
  QString escapado;
  escapado.reserve(valor.size());
  for (const QChar c : valor) {
    switch (c.unicode()) {
      case '&': escapado += QStringLiteral("&amp;"); break;
      case '<': escapado += QStringLiteral("&lt;"); break;
      case '>': escapado += QStringLiteral("&gt;"); break;
      case '"': escapado += QStringLiteral("&quot;"); break;
      case '\'': escapado += QStringLiteral("&#39;"); break;
      default: escapado += c;
    }
  }
  return escapado;
}

QByteArray DocumentoHtml::Latin1(const QString& texto) {
  // Most lines are Latin-1 already: converted at once.
  if (std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 0x100; })) return texto.toLatin1();
  QByteArray bytes;
  bytes.reserve(texto.size());
  for (const char32_t punto : texto.toUcs4()) {
    if (punto < 0x100)
      bytes += static_cast<char>(punto);
    else
      bytes += "&#" + QByteArray::number(static_cast<quint32>(punto)) + ';';
  }
  return bytes;
}
