/*
 * Checks a typed or picked event against the database and shows its note. Escoja fills the boxes
 * from the pick list and then runs the same Valide as typed numbers, so both ways end in the same
 * state. Bloquee and Escoja work together through the enabled state of the assembly box.
 */
#include "registry/SucesoFinanciero.h"

#include <QLineEdit>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/ConVal_Escoja.h"
#include "platform/ui/Mensajes.h"

namespace suceso_financiero_cpp {

// toLongLong answers 0 for empty or non-numeric text, which Valide then rejects with its "<= 0"
// test; the query therefore receives parsed integers, not the typed text.
qint64 Numero(const QLineEdit& caja) { return caja.text().trimmed().toLongLong(); }

}  // namespace suceso_financiero_cpp

QString SucesoFinanciero::Nombre(const QLineEdit& asamblea, const QLineEdit& suceso) {
  return QStringLiteral("Suceso ") + asamblea.text().trimmed() + QLatin1Char('.') + suceso.text().trimmed();
}

QString SucesoFinanciero::EmisorPropio() {
  return ModUtil::DevuelvaParametro("i") == QLatin1String("EMISO") ? ModUtil::DevuelvaParametro("t") : QString();
}

bool SucesoFinanciero::Valide(QLineEdit& asamblea, QLineEdit& suceso, QLineEdit& descripcion,
                              const QString& emisorPropio) {
  namespace k = suceso_financiero_cpp;
  // Emptied before any check, so each early return leaves no note of a previous event behind.
  descripcion.clear();
  if (k::Numero(asamblea) <= 0 || k::Numero(suceso) <= 0) return false;
  ModUtil::EjecuteSql(QStringLiteral("select a.emisor, b.nota\r\n"
                                     "from custodia..AES_ASAMBLEA_ACCIONISTA a, custodia..AES_SUCESO_FINANCIERO b\r\n"
                                     "where a.asamblea=b.asamblea\r\nand b.asamblea=") +
                      QString::number(k::Numero(asamblea)) + QStringLiteral("\r\nand b.suceso=") +
                      QString::number(k::Numero(suceso)));
  const bool hay = Funciones_Varias::HayFila();
  // Both columns are copied before CanceleResultados ends the result set, and that happens before
  // any message opens.
  const QString emisor = hay ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  const QString nota = hay ? Funciones_Varias::DevuelvaColumna(2) : QString();
  ModUtil::CanceleResultados();
  if (!hay) {
    plataforma::MsgBox(Nombre(asamblea, suceso) + QStringLiteral(" no existe"));
    asamblea.setFocus();
    return false;
  }
  if (!emisorPropio.isEmpty() && emisor != emisorPropio) {
    plataforma::MsgBox(Nombre(asamblea, suceso) + QStringLiteral(" no pertenece al emisor ") + emisorPropio);
    asamblea.clear();
    suceso.clear();
    asamblea.setFocus();
    return false;
  }
  descripcion.setText(nota);
  return true;
}

void SucesoFinanciero::Bloquee(const Cajas& cajas) {
  for (QWidget* w : {static_cast<QWidget*>(cajas.asamblea), static_cast<QWidget*>(cajas.suceso), cajas.etAsamblea,
                     cajas.etSuceso})
    w->setEnabled(false);
}

bool SucesoFinanciero::Valide(const Cajas& cajas) {
  return Valide(*cajas.asamblea, *cajas.suceso, *cajas.descripcion, cajas.emisorPropio);
}

void SucesoFinanciero::Escoja(const Cajas& cajas) {
  // Bloquee disables this box, so an event fixed by the caller can be neither replaced nor checked
  // again from here.
  if (!cajas.asamblea->isEnabled()) return;
  ConVal::EscojaSuceso(*cajas.asamblea, *cajas.suceso, cajas.emisorPropio);
  Valide(cajas);
}
