// The embedded demo server of a first run: builds the eight databases in the data folder from
// the schema and demo scripts, gives every demo user a server login whose password is the
// server form of the demo password and a stored form (salted hash) in seguridad, registers the
// stand-in's procedures and installs the server for the name "(local)".
#pragma once

#include <QString>

namespace ServidorDemo {

// The typed password of every demo user.
QString ClaveDemo();

// Builds the folder when it holds no security database yet; answers false when a script failed.
bool Prepare(const QString& carpetaDatos);
// Prepare, then the embedded server answers "(local)" and the demo's linked-server names.
bool Instale(const QString& carpetaDatos);

}  // namespace ServidorDemo
