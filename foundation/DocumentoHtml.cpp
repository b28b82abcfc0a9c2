#include "foundation/DocumentoHtml.h"

#include <algorithm>

namespace documento_html_cpp {

constexpr qsizetype kPieza = 1 << 18;

bool SeEscapa(char16_t c) { return c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\''; }

// Copies the plain run byte by byte; from the first character that needs more, the general form.
template <bool kEscapa>
void Agregue(QByteArray& destino, QStringView texto) {
  const qsizetype inicio = destino.size();
  destino.resize(inicio + texto.size());
  char* p = destino.data() + inicio;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const char16_t c = texto[i].unicode();
    if (c >= 0x100 || (kEscapa && SeEscapa(c))) {
      destino.truncate(inicio + i);
      const QString resto = texto.mid(i).toString();
      destino += DocumentoHtml::Latin1(kEscapa ? DocumentoHtml::Escape(resto) : resto);
      return;
    }
    p[i] = static_cast<char>(c);
  }
}

}  // namespace documento_html_cpp

void DocumentoHtml::Linea(const QString& marcado) {
  AgregueLatin1(pendiente_, marcado);
  pendiente_ += "\r\n";
  if (pendiente_.size() >= documento_html_cpp::kPieza) Vacie();
}

void DocumentoHtml::Linea(const QString& antes, const QString& valor, const QString& despues) {
  AgregueLatin1(pendiente_, antes);
  AgregueEscapado(pendiente_, valor);
  AgregueLatin1(pendiente_, despues);
  pendiente_ += "\r\n";
  if (pendiente_.size() >= documento_html_cpp::kPieza) Vacie();
}

void DocumentoHtml::Marcado(QByteArrayView lineas) {
  pendiente_.append(lineas);
  if (pendiente_.size() >= documento_html_cpp::kPieza) Vacie();
}

void DocumentoHtml::Cierre() {
  Vacie();
  archivo_.Confirme();
}

void DocumentoHtml::Vacie() {
  if (pendiente_.isEmpty()) return;
  archivo_.EscribaBytes(pendiente_);
  pendiente_.resize(0);  // keeps its capacity for the next piece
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

void DocumentoHtml::AgregueLatin1(QByteArray& destino, QStringView texto) { documento_html_cpp::Agregue<false>(destino, texto); }

void DocumentoHtml::AgregueEscapado(QByteArray& destino, QStringView valor) { documento_html_cpp::Agregue<true>(destino, valor); }
