// Which server a login goes to: the "-S" switch of the real command line may name one of the
// configured server aliases (settings), which then wins over the login's server.
#pragma once

#include <QString>
#include <QStringList>

namespace ServidorIngreso {

// The text after the first "-S" (any case) of the real command line, up to the next " -".
QString ValorInterruptorS();
// The alias that the "-S" value begins with (any case), else `servidor`.
QString ServidorElegido(const QStringList& alias, const QString& servidor);
// Settings: the server aliases of the login forms, and the development server's alias.
QStringList AliasServidores();
QString AliasDesarrollo();
// The server a login would go to when nothing set it yet: the switch s, the setting server,
// DSQUERY, the setting ServidorDefecto, else the embedded server "(local)".
QString ServidorDeInicio();
// gServidor, when empty, from the switch s, the setting server, DSQUERY, the setting
// ServidorDefecto, else the embedded server "(local)"; gEstacion, when empty, from the switch w,
// else the setting workstation.
void CompleteServidorYEstacion();

}  // namespace ServidorIngreso
