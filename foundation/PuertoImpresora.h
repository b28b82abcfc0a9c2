// The printer port the debit and credit notes print to. The ports keep their classic names;
// on this platform a setting of sistemas.ini maps each to a device or a printer queue:
// key "Puerto" + the name (PuertoLPT1=/dev/usb/lp0, PuertoCOM1=contabilidad ...). A value
// that starts with "/" is a device or file written directly; any other value names a printer
// queue that receives the text through the system's print command.
#pragma once

#include <QString>
#include <memory>

class QIODevice;

extern QString gPuertoImpresora;  // "LPT1", "LPT2", "COM1" or "COM2"

namespace ModUtil {

// Where the port's text goes; the port's usual device when nothing is set.
QString DestinoPuertoImpresora(const QString& puerto);
// Opens the port for writing; null when it cannot be opened.
std::unique_ptr<QIODevice> AbraPuertoImpresora(const QString& puerto);

}  // namespace ModUtil
