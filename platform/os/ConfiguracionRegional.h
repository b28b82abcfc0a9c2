// The regional settings the login checks, as an administrator sets them in the section "intl"
// of win.ini in the configuration folder. Without that file (or key) the values of a correctly
// configured workstation apply. The programs format numbers and dates themselves: nothing here
// reads the machine's locale.
#pragma once

#include <QString>

namespace plataforma {

// The value of `clave` (found without regard to case) in section intl of win.ini.
QString LeaConfiguracionRegional(const QString& clave);

}  // namespace plataforma
