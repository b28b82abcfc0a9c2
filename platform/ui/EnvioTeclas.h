// Keystrokes sent inside the program, written in the classic key-sending syntax: "+" Shift,
// "^" Ctrl, "%" Alt (for the next key or a group in parentheses), "~" Enter, "{TAB}",
// "{ENTER}", "{ESC}", "{BS}", "{DEL}", "{UP}", "{DOWN}", "{LEFT}", "{RIGHT}", "{HOME}",
// "{END}", "{PGUP}", "{PGDN}", "{INSERT}", "{F1}".."{F16}", "{+}" and alike for a literal sign,
// "{key n}" for a key repeated n times.
//
// Each key reaches the widget that has the focus when the key is delivered, through the same
// road as a typed key (filters, focus moves, the dialog's default button). Keys are never
// delivered inside the caller: they run after the current event handler has returned, so a
// sent Tab from a key filter moves the focus, and runs the lost-focus check, only afterwards.
#pragma once

#include <QString>
#include <Qt>
#include <vector>

namespace plataforma {

struct TeclaEnviada {
  int tecla = 0;  // Qt::Key
  Qt::KeyboardModifiers modificadores;
  QString texto;
  bool operator==(const TeclaEnviada&) const = default;
};

// The keys a text stands for; an unknown name in braces stands for no key.
std::vector<TeclaEnviada> InterpreteTeclas(const QString& teclas);

// Sends the keys. Without waiting they are queued and the call returns at once; waiting, the
// call handles events until every key has been delivered.
void EnvieTeclas(const QString& teclas, bool espere = false);

}  // namespace plataforma
