#include "shell/loginQD32.h"

#include "shell/Programa.h"

loginQD32::loginQD32(QWidget* ventanaPrincipal)
    : FormaIngreso(Variante::QD32, ventanaPrincipal, Programa::Sistema(), Programa::Version()) {
  setObjectName(QStringLiteral("loginQD32"));
}
