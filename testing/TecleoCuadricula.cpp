#include "testing/TecleoCuadricula.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/ui/Cuadricula.h"

namespace pruebas {
namespace tecleo_cuadricula_cpp {

QWidget* Foco() {
  QWidget* foco = QApplication::focusWidget();
  return foco ? foco : QApplication::activeWindow();
}

// Input reaches the program from its running event loop, as the desktop's does: what the program
// leaves to the loop (a deferred deletion, a queued call) runs where it runs for the user.
void DesdeElBucle(const std::function<void()>& entrada) {
  QEventLoop bucle;
  QTimer::singleShot(0, &bucle, [&] {
    entrada();
    bucle.quit();
  });
  bucle.exec();
}

AvisosQt* avisos = nullptr;
QtMessageHandler previoAvisos = nullptr;

void Registre(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (avisos && tipo == QtWarningMsg) avisos->textos << texto;
  if (previoAvisos) previoAvisos(tipo, contexto, texto);
}

}  // namespace tecleo_cuadricula_cpp

void ActiveVentana(QWidget& control) {
  QWidget* ventana = control.window();
  ventana->show();
  ventana->activateWindow();
  QTest::qWaitForWindowActive(ventana);
}

void ClicEnCelda(plataforma::Cuadricula& grilla, int fila, int columna) {
  grilla.MuestreCelda(fila, columna);
  const QRect celda = grilla.visualRect(grilla.Modelo().index(fila, columna));
  tecleo_cuadricula_cpp::DesdeElBucle(
      [&] { QTest::mouseClick(grilla.viewport(), Qt::LeftButton, {}, celda.center()); });
}

void Teclee(const QString& texto) {
  for (const QChar c : texto)
    tecleo_cuadricula_cpp::DesdeElBucle([c] { QTest::keyClick(tecleo_cuadricula_cpp::Foco(), c.toLatin1()); });
}

void Clic(QWidget& control) {
  QPointer<QWidget> vivo = &control;
  const QPoint centro = control.rect().center();
  QTimer::singleShot(0, &control, [vivo, centro] {
    if (vivo) QTest::mouseRelease(vivo, Qt::LeftButton, {}, centro);
  });
  tecleo_cuadricula_cpp::DesdeElBucle([&control, centro] { QTest::mousePress(&control, Qt::LeftButton, {}, centro); });
  QApplication::processEvents();
}

void Pulse(Qt::Key tecla) {
  tecleo_cuadricula_cpp::DesdeElBucle([tecla] { QTest::keyClick(tecleo_cuadricula_cpp::Foco(), tecla); });
}

AvisosQt::AvisosQt() {
  tecleo_cuadricula_cpp::avisos = this;
  previo_ = qInstallMessageHandler(&tecleo_cuadricula_cpp::Registre);
  tecleo_cuadricula_cpp::previoAvisos = previo_;
}

AvisosQt::~AvisosQt() {
  qInstallMessageHandler(previo_);
  tecleo_cuadricula_cpp::avisos = nullptr;
}

}  // namespace pruebas
