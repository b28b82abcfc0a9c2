/*
 * Drives a text box through each way of entry with key, clipboard and drop events, and separately
 * computes what a box with a limit should hold afterwards. Ingrese acts on the widget; LoQueCabe
 * and Sobrantes work on strings alone, through Destino and Libre. The ranges in Destino must
 * therefore match where Ingrese puts the text, and a change to one needs the same change in the
 * other.
 */
#include "testing/EntradasDeTexto.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>

namespace pruebas {
namespace entradas_de_texto_cpp {

// The middle third of the text, where a paste over a selection goes.
struct Tercio {
  // Half open: the character at hasta is kept.
  qsizetype desde, hasta;
};
// Ten characters give 3 and 6, so characters 3, 4 and 5 are replaced; with none or one the range
// is empty and the paste only inserts.
Tercio TercioMedio(const QString& previo) { return {previo.size() / 3, 2 * previo.size() / 3}; }

void Pegue(QPlainTextEdit& caja) { QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier); }

void PegueSobreTercioMedio(QPlainTextEdit& caja, const QString& previo) {
  const Tercio t = TercioMedio(previo);
  QTextCursor cursor = caja.textCursor();
  cursor.setPosition(static_cast<int>(t.desde));
  cursor.setPosition(static_cast<int>(t.hasta), QTextCursor::KeepAnchor);
  caja.setTextCursor(cursor);
  Pegue(caja);
}

// Dragged from elsewhere and let go over the text's first character.
void SuelteAlInicio(QPlainTextEdit& caja, const QString& texto) {
  if (caja.isWindow()) caja.show();
  // Lets the showing and the layout happen before cursorRect is asked for the drop point.
  QApplication::processEvents();
  QTextCursor inicio(caja.document());
  const QPoint punto = caja.cursorRect(inicio).center();
  QMimeData datos;
  datos.setText(texto);
  // The viewport gets enter, move and drop in the order of a real drag. sendEvent delivers at
  // once, so datos and the events can live on the stack.
  QDragEnterEvent entra(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(caja.viewport(), &entra);
  QDragMoveEvent mueve(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(caja.viewport(), &mueve);
  QDropEvent suelta(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(caja.viewport(), &suelta);
}

// Where the way puts the text in, and how much of `previo` it replaces.
Tercio Destino(ViaDeEntrada via, const QString& previo) {
  switch (via) {
    case ViaDeEntrada::Tecleada: return {previo.size(), previo.size()};
    case ViaDeEntrada::PegadaEnVacia:
    case ViaDeEntrada::PegadaSobreSeleccion: return {0, previo.size()};
    case ViaDeEntrada::Soltada: return {0, 0};
    default: return TercioMedio(previo);
  }
}

// The characters the box still takes where the way puts the text in.
qsizetype Libre(const Tercio& destino, const QString& previo, int largo) {
  // With largo 10 and 8 characters, replacing 2 to 5 keeps 5 and leaves room for 5. The floor of 0
  // covers a previo already over the limit.
  return std::max<qsizetype>(largo - (previo.size() - (destino.hasta - destino.desde)), 0);
}

}  // namespace entradas_de_texto_cpp

const char* NombreVia(ViaDeEntrada via) {
  switch (via) {
    case ViaDeEntrada::Tecleada: return "tecleado";
    case ViaDeEntrada::PegadaEnVacia: return "pegado en la caja vacía";
    case ViaDeEntrada::PegadaSobreSeleccion: return "pegado sobre todo el texto seleccionado";
    case ViaDeEntrada::Soltada: return "soltado";
    case ViaDeEntrada::Deshecha: return "pegado sobre una parte y deshecho";
    case ViaDeEntrada::Rehecha: return "pegado sobre una parte, deshecho y rehecho";
  }
  return "";
}

QString Ingrese(QPlainTextEdit& caja, ViaDeEntrada via, const QString& previo, const QString& texto) {
  using namespace entradas_de_texto_cpp;
  QClipboard* portapapeles = QGuiApplication::clipboard();
  const QString guardado = portapapeles->text();
  portapapeles->setText(texto);
  // setPlainText also resets the undo history, so the undo below can take back the paste but not
  // this text.
  caja.setPlainText(previo);
  switch (via) {
    case ViaDeEntrada::Tecleada:
      caja.moveCursor(QTextCursor::End);
      QTest::keyClicks(&caja, texto);
      break;
    case ViaDeEntrada::PegadaEnVacia:
      caja.clear();
      Pegue(caja);
      break;
    case ViaDeEntrada::PegadaSobreSeleccion:
      caja.selectAll();
      Pegue(caja);
      break;
    case ViaDeEntrada::Soltada: SuelteAlInicio(caja, texto); break;
    case ViaDeEntrada::Deshecha:
    case ViaDeEntrada::Rehecha:
      PegueSobreTercioMedio(caja, previo);
      caja.undo();
      if (via == ViaDeEntrada::Rehecha) caja.redo();
      break;
  }
  // Only after the way has run, as the pastes read texto from the clipboard.
  portapapeles->setText(guardado);
  return caja.toPlainText();
}

QString LoQueCabe(ViaDeEntrada via, const QString& previo, const QString& texto, int largo) {
  if (via == ViaDeEntrada::Deshecha) return previo;
  const entradas_de_texto_cpp::Tercio d = entradas_de_texto_cpp::Destino(via, previo);
  // "abcdef" with "XYZW" redone and largo 6: the range is 2 to 4, two characters fit, and the
  // result is "abXYef"; Sobrantes then gives 2.
  return previo.left(d.desde) + texto.left(entradas_de_texto_cpp::Libre(d, previo, largo)) + previo.mid(d.hasta);
}

int Sobrantes(ViaDeEntrada via, const QString& previo, const QString& texto, int largo) {
  // For Deshecha this counts what the paste left out, although its undo brings previo back.
  const qsizetype libre = entradas_de_texto_cpp::Libre(entradas_de_texto_cpp::Destino(via, previo), previo, largo);
  return static_cast<int>(std::max<qsizetype>(texto.size() - libre, 0));
}

}  // namespace pruebas
