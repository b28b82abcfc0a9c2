// Whose rows a login writes: every row a participant's login inserts, changes or deletes, by any
// path (a plain statement, a generic maintenance procedure, a procedure in text or in C++), is its
// company's before and after the write, by the table's own company column or its header's. The
// table of owners (Duenios.cpp, one group a database) names for each watched table its owner and
// the counterpart steps that let another company write it, with the state of the stored row that
// allows each, the kinds of write the step makes and the only columns a change of it changes. Otherwise the whole statement is undone with a message that the row is not the
// login's company's, never naming whose it is. The depository's logins and the administrator
// write every company's row; the regulator none but its login's own; the guarantee trust writes the repo and guarantee
// rows it decides on; an issuer its own register, book and meetings. Checked where every client's
// statement ends (servidor::RegistreRegla).
//
// Every table of every database is declared once: owned (as above), the depository's alone (its
// settings, code tables, rights), the login's own work rows (stamped with the writing login by
// the server, passed over by every other login's statements), a log (rows stamped with the
// login, its company and the time, never changed but by the administrator) or read-only. A write
// to a table no declaration names is refused to every login but the administrator.
#pragma once

#include <string>
#include <vector>

namespace procedimientos {

struct TablaDeclarada {
  std::string base, tabla;
  std::string clase;  // "dueño", "depósito", "trabajo", "bitácora", "lectura"
};
// Every declaration, in the order of the tables of owners and then of the other kinds.
std::vector<TablaDeclarada> DeclaracionesTablas();

// The companies that write the stored rows of base.TABLA whose `columna` is ?1, by the table of
// owners, as a change of them would be judged: a SQLite select, a row a stored row, of the table's
// name and three columns (owner, counterparts), each a company, a list "A,B", "*" anybody or ""
// nobody. Empty when the table has no owner.
std::string DueniosDeFilas(const std::string& base, const std::string& tabla, const std::string& columna);
// Whether one such column names `empresa`.
bool NombraEmpresa(const std::string& quienes, const std::string& empresa);

void RegistreReglaPropiedad();

}  // namespace procedimientos
