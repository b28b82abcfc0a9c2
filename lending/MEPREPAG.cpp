/*
 * Lists the payments tied to one loan. llena_grid clears the grid and runs the select of
 * Sentencia; Fila gives the type its words through TipoEnPalabras and the amount its mask. The
 * five columns of the select, the values of Fila and the headings share one order, so a change to
 * one needs the other two.
 */
#include "lending/MEPREPAG.h"

#include <QVBoxLayout>

#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "platform/ui/Cuadricula.h"

namespace meprepag_cpp {

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }

QStringList Fila() {
  return {MEPREPAG::TipoEnPalabras(Columna(1)), Columna(2),
          ModUtil::FormateeConMascara(Columna(3).trimmed(), QStringLiteral("###,###,##0.00")), Columna(4), Columna(5)};
}

}  // namespace meprepag_cpp

MEPREPAG::MEPREPAG(QWidget* padre)
    : DetallePrestamo("MEPREPAG", "Derechos Económicos por el Préstamo de Valores", 3690, 10635, padre) {
  tabla = CreeCuadricula(this, "tabla", {"Tipo", "Documento", "Monto", "Fec. Pago", "Descripción"});
  tabla->FijeAlineacionColumna(2, Qt::AlignRight | Qt::AlignVCenter);
  columna_->addWidget(tabla, 1);
}

QString MEPREPAG::Sentencia() {
  // The text stops after "where", so the loan condition has to follow it directly.
  return QStringLiteral("select tip_pag, num_doc, monto, convert(char(10), fec_pag, 103), descripcion "
                        "from estandar..MEPREPAG where ") +
         CondicionPrestamo(QString());
}

QString MEPREPAG::TipoEnPalabras(const QString& tipo) {
  // Trimmed first, so a padded "C " still finds its words; an "X" would come back as "X".
  const QString t = tipo.trimmed();
  if (t == QLatin1String("C")) return QStringLiteral("Vencimiento de Cupón");
  if (t == QLatin1String("E")) return QStringLiteral("Dividendo en Efectivo");
  if (t == QLatin1String("D")) return QStringLiteral("Dividendo en Acciones");
  if (t == QLatin1String("A")) return QStringLiteral("Vencimiento de Amortización");
  return t;
}

void MEPREPAG::llena_grid() {
  tabla->Limpie();
  LleneConsulta(*tabla, Sentencia(), meprepag_cpp::Fila);
}
