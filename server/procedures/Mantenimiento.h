// The generic maintenance procedures: for every table with a primary key, sp_alta_<TABLE>,
// sp_cambio_<TABLE> and sp_baja_<TABLE> in the table's database (names cut to 30 characters),
// plus the few names the screens spell otherwise. Each takes one argument per column and the
// audit arguments (@sistema, @cod_pro, @usuario, @nem_emp, @datos_antes, @datos_despues), all
// optional; it answers a row "0", message, or raises a server message and writes nothing.
//
// A screen's own procedure of the same name wins: names already registered are skipped here,
// and a registration made afterwards replaces the generic one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/Servidor.h"
#include "server/procedures/CatalogoTablas.h"

namespace procedimientos {

// The name a maintenance procedure of `tabla` takes: prefijo "sp_alta_" + tabla, cut to 30.
std::string NombreMantenimiento(const std::string& prefijo, const std::string& tabla);

// A table's own business rules around one of its maintenance procedures: the rule checks what
// it must, calls `grabe` (the generic action, true when the row was written and its success
// row sent) and does what follows from the write. Set before RegistreMantenimientoGenerico.
using GrabeGenerico = std::function<bool()>;
using ReglaMantenimiento = std::function<void(servidor::ContextoProc&, const GrabeGenerico& grabe)>;
void FijeReglaMantenimiento(const std::string& base, const std::string& nombre, ReglaMantenimiento regla);

// Whether the caller of a maintenance procedure sent the argument (null included).
bool ArgumentoEnviado(const servidor::ContextoProc& c, const std::string& nombre);

// Registers the three procedures of every keyed table of the server's databases.
void RegistreMantenimientoGenerico(servidor::Servidor& srv);

// The keyed table of `base` whose maintenance procedure `nombre` is (by the 30-character rule or
// an alias, without regard to case), whether a screen's own procedure or the generic one stands
// under that name; empty when it is none.
std::string TablaDeMantenimiento(const std::string& base, const std::string& nombre);

// The keyed table `tabla` of `base` as the maintenance procedures know it; null when none.
std::shared_ptr<const TablaMantenimiento> TablaConLlave(const std::string& base, const std::string& tabla);

// A change or a deletion of a generic procedure names its row by the stored key: a text key sent in
// another case or with blanks ('aldeb', 'ALDEB ') is read as the row keeps it, so that the
// procedure, the ownership check and the hold judge that row. Run before them, once the
// arguments are bound; a key that names no single row stays as sent.
void LeaLlaveGuardada(servidor::ContextoProc& c);

// Whether a parameter tells an argument not sent from one sent as null (those of the generic procedures).
bool DistingueNoEnviado(const servidor::ParametroProc& p);

}  // namespace procedimientos
