// The state checks both login roads make before the main window opens: an active user and an
// active, not suspended system. Each answers the message to show, or empty when all is well.
#pragma once

#include <QString>

namespace EstadosIngreso {

QString MensajeEstadoUsuario(const QString& estado);
// Reads est_sis of the program's file name in seguridad..SESISTEM.
QString VerifiqueEstadoSistema();

}  // namespace EstadosIngreso

namespace EstadosIngreso {

// The query of a user who is active, with an active profile in an active system; the password
// change and the authorising user read different columns of it.
QString ConsultaUsuarioActivo(const QString& columnas, const QString& usuario,
                              const QString& sistema);

}  // namespace EstadosIngreso
