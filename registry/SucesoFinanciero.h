// The financial event that the beneficiaries' import and detail document ask for: an assembly
// number and an event number, checked against the assembly's issuer and described by the
// event's note.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace SucesoFinanciero {

// "Suceso " + assembly + "." + event, as the messages name it.
QString Nombre(const QLineEdit& asamblea, const QLineEdit& suceso);

// Both numbers above 0, an existing event and, for an issuer's user (`emisorPropio` not empty),
// an event of its own issuer; the note then goes to `descripcion`. Otherwise the description is
// emptied and false comes back, with a message unless a number was missing; an event of another
// issuer also empties both boxes.
bool Valide(QLineEdit& asamblea, QLineEdit& suceso, QLineEdit& descripcion, const QString& emisorPropio);

// The event boxes of a dialog: the two numbers with their clickable labels and the note.
struct Cajas {
  QLineEdit *asamblea, *suceso, *descripcion;
  QWidget *etAsamblea, *etSuceso;
  QString emisorPropio;
};
// Locks the boxes and labels on an event the caller fixed.
void Bloquee(const Cajas& cajas);
bool Valide(const Cajas& cajas);
// The event pick list (of the own issuer, when there is one) into the boxes, then the check;
// nothing while the boxes are locked.
void Escoja(const Cajas& cajas);

// The own issuer of the session's user: the company code for an issuer's user, else empty.
QString EmisorPropio();

}  // namespace SucesoFinanciero
