// SELKA: the trust-administration program.
#include <QLabel>

#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/os/LineaComandos.h"
#include "platform/ui/AplicacionProtegida.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Traduccion.h"

int main(int argc, char** argv) {
  plataforma::CaptureLineaComandos(argc, argv);  // before Qt takes its own options
  plataforma::AplicacionProtegida app(argc, argv);
  plataforma::InstaleTraduccionQt();
  return plataforma::EjecuteProtegido([&app] {
    ModUtil::FijeTituloAplicacionPrograma(QStringLiteral("SELKA"));
    plataforma::FijeTituloProgramaMensajes(QStringLiteral("SELKA"));
    QLabel ventana(QStringLiteral("SELKA"));
    ventana.setWindowTitle(QStringLiteral("SELKA"));
    ventana.resize(640, 400);
    ventana.show();
    const int codigo = app.exec();
    ModUtil::CierreConexionCompartida();  // before the statics the connection's backend relies on
    return codigo;
  });
}
