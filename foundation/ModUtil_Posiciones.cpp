#include "foundation/ModUtil_Posiciones.h"

#include <QMdiSubWindow>
#include <QStringList>
#include <QWidget>

#include "foundation/COMUNES.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Parametros.h"
#include "platform/os/LineaComandos.h"

namespace ModUtil {
namespace mod_util_posiciones_cpp {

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

}  // namespace mod_util_posiciones_cpp

void GuardePosicionForma(QWidget* forma, const QString& nombre, int modo) {
  QWidget* ventana = mod_util_posiciones_cpp::Ventana(forma);
  if (mod_util_posiciones_cpp::EsHijaDeLaPrincipal(forma)) ventana->showNormal();
  const bool normal = !(ventana->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
  QString posicion, estado;
  const QString izquierda = mod_util_posiciones_cpp::Twips(ventana->x()), arriba = mod_util_posiciones_cpp::Twips(ventana->y());
  if (modo == 5 || modo == 7 || modo == 8 || modo == 10)
    posicion = QStringList{izquierda, arriba, mod_util_posiciones_cpp::Twips(ventana->width()), mod_util_posiciones_cpp::Twips(ventana->height())}.join(QLatin1Char(','));
  else if (modo == 6 || modo == 9)
    posicion = izquierda + QLatin1Char(',') + arriba;
  if (modo == 5 || modo == 9 || modo == 10)
    estado = QString::number(ventana->isMaximized() && !ventana->isMinimized() ? mod_util_posiciones_cpp::kMaximizada : mod_util_posiciones_cpp::kNormal);
  else if (modo == 6 || modo == 7 || modo == 8)
    estado = QString::number(mod_util_posiciones_cpp::kNormal);
  if (normal) EscribaIni(QString(), mod_util_posiciones_cpp::Seccion(), QStringLiteral("Pos@") + nombre, posicion);
  EscribaIni(QString(), mod_util_posiciones_cpp::Seccion(), QStringLiteral("Wst@") + nombre, estado);
}

void RestaurePosicionForma(QWidget* forma, const QString& nombre) {
  QWidget* ventana = mod_util_posiciones_cpp::Ventana(forma);
  const QStringList posicion =
      LeaIni(QString(), mod_util_posiciones_cpp::Seccion(), QStringLiteral("Pos@") + nombre, QString()).split(QLatin1Char(','));
  const QString estado = LeaIni(QString(), mod_util_posiciones_cpp::Seccion(), QStringLiteral("WSt@") + nombre, QString());
  ventana->showNormal();
  QRect g = ventana->geometry();
  if (posicion.size() >= 1 && !posicion[0].trimmed().isEmpty()) g.moveLeft(mod_util_posiciones_cpp::Pixeles(posicion[0]));
  if (posicion.size() >= 2) g.moveTop(mod_util_posiciones_cpp::Pixeles(posicion[1]));
  if (posicion.size() >= 3) g.setWidth(mod_util_posiciones_cpp::Pixeles(posicion[2]));
  if (posicion.size() >= 4) g.setHeight(mod_util_posiciones_cpp::Pixeles(posicion[3]));
  ventana->move(g.topLeft());
  ventana->resize(g.size());
  if (!mod_util_posiciones_cpp::EsHijaDeLaPrincipal(forma) && estado.trimmed().toInt() == mod_util_posiciones_cpp::kMaximizada) ventana->showMaximized();
}

}  // namespace ModUtil
