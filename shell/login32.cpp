#include "shell/login32.h"

#include "shell/Programa.h"

login32::login32(QWidget* ventanaPrincipal)
    : FormaIngreso(Variante::L32, ventanaPrincipal, Programa::Sistema(), Programa::Version()) {
  setObjectName(QStringLiteral("login32"));
}
