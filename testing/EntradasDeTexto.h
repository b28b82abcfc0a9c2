// The ways a user puts a text into a multi-line box, for the tests that a box takes no more than
// its limit however the text comes: each way driven as the user drives it, and what a box of a
// given limit keeps of each.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace pruebas {

enum class ViaDeEntrada { Tecleada, PegadaEnVacia, PegadaSobreSeleccion, Soltada, Deshecha, Rehecha };
inline constexpr ViaDeEntrada kViasDeEntrada[] = {ViaDeEntrada::Tecleada,  ViaDeEntrada::PegadaEnVacia,
                                                  ViaDeEntrada::PegadaSobreSeleccion, ViaDeEntrada::Soltada,
                                                  ViaDeEntrada::Deshecha,  ViaDeEntrada::Rehecha};
const char* NombreVia(ViaDeEntrada via);

// Writes `previo` into the box as the program does, then puts `texto` in by `via`: typed at the end;
// pasted with Ctrl+V into the emptied box, or over the whole of `previo` selected; dropped at the
// start; pasted over the middle third of `previo` and undone, or undone and redone. A box that is
// its own window is shown for the drop; the clipboard's text is given back after. Answers the box's
// text.
QString Ingrese(QPlainTextEdit& caja, ViaDeEntrada via, const QString& previo, const QString& texto);

// What a box of `largo` characters holding `previo` keeps after `Ingrese`: what fits of `texto`, from
// its start, where it goes in; the text before the paste after its undo.
QString LoQueCabe(ViaDeEntrada via, const QString& previo, const QString& texto, int largo);
// The characters of `texto` that `Ingrese` leaves out of such a box.
int Sobrantes(ViaDeEntrada via, const QString& previo, const QString& texto, int largo);

}  // namespace pruebas
