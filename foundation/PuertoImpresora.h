// The printer port the debit and credit notes print to. The ports keep their classic names;
// on this platform a setting of sistemas.ini maps each to a device or a printer queue:
// key "Puerto" + the name (PuertoLPT1=/dev/usb/lp0, PuertoCOM1=contabilidad ...). A value
// that starts with "/" is a device or file written directly; any other value names a printer
// queue that receives the text through the system's print command. A port with no setting, or
// set to a device that is not there, takes nothing: no plain file is ever made in its place.
#pragma once

#include <QString>
#include <memory>

class QIODevice;

extern QString gPuertoImpresora;  // "LPT1", "LPT2", "COM1" or "COM2"

namespace ModUtil {

// Where the port's text goes; empty when the port has no setting.
QString DestinoPuertoImpresora(const QString& puerto);
// Why the port cannot be opened, told before anything is written; empty when it can be tried.
QString FallaPuertoImpresora(const QString& puerto);
// Opens the port for writing; null when it cannot be opened.
std::unique_ptr<QIODevice> AbraPuertoImpresora(const QString& puerto);

}  // namespace ModUtil
