#include "platform/ui/AplicacionProtegida.h"

#include <exception>

#include "platform/ui/FinPrograma.h"
#include "platform/ui/Mensajes.h"

namespace plataforma {
namespace aplicacion_protegida_cpp {

[[noreturn]] void TermineConFalla(const QString& detalle) {
  MsgBox(QStringLiteral("El programa no puede continuar por un error inesperado:\n") + detalle, vbCritical);
  TermineProceso(1);
}

}  // namespace aplicacion_protegida_cpp

AplicacionProtegida::AplicacionProtegida(int& argc, char** argv) : QApplication(argc, argv) {}

bool AplicacionProtegida::notify(QObject* receptor, QEvent* evento) {
  bool atendido = false;
  EjecuteProtegido([&] {
    atendido = QApplication::notify(receptor, evento);
    return 0;
  });
  return atendido;
}

int EjecuteProtegido(const std::function<int()>& paso) {
  try {
    return paso();
  } catch (const std::exception& e) {
    aplicacion_protegida_cpp::TermineConFalla(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    aplicacion_protegida_cpp::TermineConFalla(QStringLiteral("error desconocido"));
  }
}

}  // namespace plataforma
