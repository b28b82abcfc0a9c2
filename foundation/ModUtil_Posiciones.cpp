#include "foundation/ModUtil_Posiciones.h"

#include <QMdiSubWindow>
#include <QStringList>
#include <QWidget>

#include "foundation/COMUNES.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Parametros.h"
#include "platform/os/LineaComandos.h"

namespace ModUtil {
namespace {

constexpr int kNormal = 0, kMaximizada = 2;

QString Seccion() { return plataforma::NombreArchivoPrograma() + QStringLiteral(".Formas"); }

// The window that moves: a child of the main window moves inside its frame.
QWidget* Ventana(QWidget* forma) {
  auto* marco = qobject_cast<QMdiSubWindow*>(forma->parentWidget());
  return marco ? static_cast<QWidget*>(marco) : forma;
}

bool EsHijaDeLaPrincipal(QWidget* forma) { return qobject_cast<QMdiSubWindow*>(forma->parentWidget()); }

QString Twips(int pixeles) {
  const int t = pixeles * COMUNES::kTwipsPorPixel;
  return Redondee(t, COMUNES::kTwipsPorPixel).Texto();
}

int Pixeles(const QString& twips) { return twips.trimmed().toInt() / COMUNES::kTwipsPorPixel; }

}  // namespace

void GuardePosicionForma(QWidget* forma, const QString& nombre, int modo) {
  QWidget* ventana = Ventana(forma);
  if (EsHijaDeLaPrincipal(forma)) ventana->showNormal();
  const bool normal = !(ventana->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
  QString posicion, estado;
  const QString izquierda = Twips(ventana->x()), arriba = Twips(ventana->y());
  if (modo == 5 || modo == 7 || modo == 8 || modo == 10)
    posicion = QStringList{izquierda, arriba, Twips(ventana->width()), Twips(ventana->height())}.join(QLatin1Char(','));
  else if (modo == 6 || modo == 9)
    posicion = izquierda + QLatin1Char(',') + arriba;
  if (modo == 5 || modo == 9 || modo == 10)
    estado = QString::number(ventana->isMaximized() && !ventana->isMinimized() ? kMaximizada : kNormal);
  else if (modo == 6 || modo == 7 || modo == 8)
    estado = QString::number(kNormal);
  if (normal) EscribaIni(QString(), Seccion(), QStringLiteral("Pos@") + nombre, posicion);
  EscribaIni(QString(), Seccion(), QStringLiteral("Wst@") + nombre, estado);
}

void RestaurePosicionForma(QWidget* forma, const QString& nombre) {
  QWidget* ventana = Ventana(forma);
  const QStringList posicion =
      LeaIni(QString(), Seccion(), QStringLiteral("Pos@") + nombre, QString()).split(QLatin1Char(','));
  const QString estado = LeaIni(QString(), Seccion(), QStringLiteral("WSt@") + nombre, QString());
  ventana->showNormal();
  QRect g = ventana->geometry();
  if (posicion.size() >= 1 && !posicion[0].trimmed().isEmpty()) g.moveLeft(Pixeles(posicion[0]));
  if (posicion.size() >= 2) g.moveTop(Pixeles(posicion[1]));
  if (posicion.size() >= 3) g.setWidth(Pixeles(posicion[2]));
  if (posicion.size() >= 4) g.setHeight(Pixeles(posicion[3]));
  ventana->move(g.topLeft());
  ventana->resize(g.size());
  if (!EsHijaDeLaPrincipal(forma) && estado.trimmed().toInt() == kMaximizada) ventana->showMaximized();
}

}  // namespace ModUtil
