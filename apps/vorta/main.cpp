#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel ventana(QStringLiteral("VORTA"));
  ventana.setWindowTitle(QStringLiteral("VORTA"));
  ventana.show();
  return app.exec();
}
