#include "platform/ui/EnvioTeclas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

namespace plataforma {
namespace envio_teclas_cpp {

const std::map<QString, int>& TeclasConNombre() {
  static const std::map<QString, int> teclas = {
      {"TAB", Qt::Key_Tab},        {"ENTER", Qt::Key_Return},  {"ESC", Qt::Key_Escape},
      {"ESCAPE", Qt::Key_Escape},  {"BS", Qt::Key_Backspace},  {"BKSP", Qt::Key_Backspace},
      {"BACKSPACE", Qt::Key_Backspace}, {"DEL", Qt::Key_Delete}, {"DELETE", Qt::Key_Delete},
      {"UP", Qt::Key_Up},          {"DOWN", Qt::Key_Down},     {"LEFT", Qt::Key_Left},
      {"RIGHT", Qt::Key_Right},    {"HOME", Qt::Key_Home},     {"END", Qt::Key_End},
      {"PGUP", Qt::Key_PageUp},    {"PGDN", Qt::Key_PageDown}, {"INSERT", Qt::Key_Insert},
      {"INS", Qt::Key_Insert},
  };
  return teclas;
}

QString TextoDeTecla(int tecla, QChar caracter) {
  switch (tecla) {
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Backspace: return QString(QChar(8));
    default: return caracter.isNull() ? QString() : QString(caracter);
  }
}

int TeclaDeCaracter(QChar c) {
  return c.isLetter() ? QChar(c.toUpper()).unicode() : c.unicode();
}

TeclaEnviada Arme(int tecla, Qt::KeyboardModifiers mod, QChar caracter = QChar()) {
  if (tecla == Qt::Key_Tab && (mod & Qt::ShiftModifier)) tecla = Qt::Key_Backtab;
  QString texto = TextoDeTecla(tecla, (mod & Qt::ShiftModifier) ? caracter.toUpper() : caracter);
  if (mod & (Qt::ControlModifier | Qt::AltModifier)) texto.clear();
  if (tecla == Qt::Key_Backtab) texto.clear();
  return {tecla, mod, texto};
}

// The keys of one brace group: "{TAB}", "{+}", "{DOWN 3}", "{ }".
void AgregueGrupo(const QString& dentro, Qt::KeyboardModifiers mod, std::vector<TeclaEnviada>& teclas) {
  QString nombre = dentro;
  int veces = 1;
  if (const int blanco = dentro.lastIndexOf(QLatin1Char(' ')); blanco > 0) {
    bool ok = false;
    const int n = dentro.mid(blanco + 1).toInt(&ok);
    if (ok) {
      nombre = dentro.left(blanco);
      veces = n;
    }
  }
  TeclaEnviada tecla;
  if (nombre.size() == 1) {
    tecla = Arme(TeclaDeCaracter(nombre.at(0)), mod, nombre.at(0));
  } else if (const auto it = TeclasConNombre().find(nombre.toUpper()); it != TeclasConNombre().end()) {
    tecla = Arme(it->second, mod);
  } else if (nombre.startsWith(QLatin1Char('F'), Qt::CaseInsensitive) && nombre.mid(1).toInt() >= 1 &&
             nombre.mid(1).toInt() <= 16) {
    tecla = Arme(Qt::Key_F1 + nombre.mid(1).toInt() - 1, mod);
  } else {
    return;
  }
  for (int i = 0; i < veces; ++i) teclas.push_back(tecla);
}

// Delivers keys one event-loop turn at a time, each to the widget focused at that moment.
struct Entrega {
  std::vector<TeclaEnviada> teclas;
  std::size_t siguiente = 0;
  bool terminada = false;
};

void EntregueSiguiente(std::shared_ptr<Entrega> entrega) {
  if (entrega->siguiente >= entrega->teclas.size()) {
    entrega->terminada = true;
    return;
  }
  const TeclaEnviada& t = entrega->teclas[entrega->siguiente++];
  QWidget* destino = QApplication::focusWidget();
  if (!destino) destino = QApplication::activeWindow();
  if (destino) {
    QPointer<QWidget> vivo(destino);
    QKeyEvent presion(QEvent::KeyPress, t.tecla, t.modificadores, t.texto);
    QApplication::sendEvent(destino, &presion);
    if (vivo) {
      QKeyEvent suelta(QEvent::KeyRelease, t.tecla, t.modificadores, t.texto);
      QApplication::sendEvent(vivo, &suelta);
    }
  }
  QMetaObject::invokeMethod(qApp, [entrega] { EntregueSiguiente(entrega); }, Qt::QueuedConnection);
}

}  // namespace envio_teclas_cpp

std::vector<TeclaEnviada> InterpreteTeclas(const QString& texto) {
  std::vector<TeclaEnviada> teclas;
  Qt::KeyboardModifiers mod;
  Qt::KeyboardModifiers grupo;
  bool enGrupo = false;
  for (int i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    if (c == QLatin1Char('+')) { mod |= Qt::ShiftModifier; continue; }
    if (c == QLatin1Char('^')) { mod |= Qt::ControlModifier; continue; }
    if (c == QLatin1Char('%')) { mod |= Qt::AltModifier; continue; }
    if (c == QLatin1Char('(')) { grupo = mod; enGrupo = true; mod = {}; continue; }
    if (c == QLatin1Char(')')) { grupo = {}; enGrupo = false; mod = {}; continue; }
    const Qt::KeyboardModifiers efectivos = mod | (enGrupo ? grupo : Qt::KeyboardModifiers());
    if (c == QLatin1Char('{')) {
      // "{}}" names the closing brace itself.
      int fin = texto.indexOf(QLatin1Char('}'), i + 2);
      if (fin < 0) break;
      envio_teclas_cpp::AgregueGrupo(texto.mid(i + 1, fin - i - 1), efectivos, teclas);
      i = fin;
    } else if (c == QLatin1Char('~')) {
      teclas.push_back(envio_teclas_cpp::Arme(Qt::Key_Return, efectivos));
    } else {
      teclas.push_back(envio_teclas_cpp::Arme(envio_teclas_cpp::TeclaDeCaracter(c), efectivos, c));
    }
    mod = {};
  }
  return teclas;
}

void EnvieTeclas(const QString& teclas, bool espere) {
  auto entrega = std::make_shared<envio_teclas_cpp::Entrega>();
  entrega->teclas = InterpreteTeclas(teclas);
  QMetaObject::invokeMethod(qApp, [entrega] { envio_teclas_cpp::EntregueSiguiente(entrega); }, Qt::QueuedConnection);
  while (espere && !entrega->terminada) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace plataforma
