/*
 * Shows the notes of one loan in a grid. llena_grid empties the grid, runs the select that
 * Sentencia builds and hands over Fila to turn the row being read into cells. The eight columns of
 * the select, the values of Fila and the headings in the constructor must keep one order. The sort
 * helper works on that same grid, so the constructor creates the grid first.
 */
#include "lending/MEPRENOT.h"

#include <QVBoxLayout>

#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "picklists/ListaConOrden.h"
#include "platform/ui/Cuadricula.h"

namespace meprenot_cpp {

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }

QStringList Fila() {
  return {ModUtil::FormateeConMascara(Columna(1).trimmed(), QStringLiteral("#########0")),
          Columna(2),
          Columna(3),
          Columna(4),
          ModUtil::FormateeConMascara(Columna(5).trimmed(), QStringLiteral("###,###,##0.00")),
          Columna(6),
          Columna(7),
          Columna(8)};
}

}  // namespace meprenot_cpp

MEPRENOT::MEPRENOT(QWidget* padre)
    : DetallePrestamo("MEPRENOT", "Notas por Préstamo de Valores", 4305, 10635, padre) {
  tabla = CreeCuadricula(this, "tabla",
                         {"Nota", "Fec. Digitación", "Fec. Aplicación", "Puesto", "Monto", "Moneda", "Cred/Deb",
                          "Observación"});
  // Monto is column 4 here, counted from 0, while Fila reads it as column 5.
  tabla->FijeAlineacionColumna(4, Qt::AlignRight | Qt::AlignVCenter);
  orden = new ListaConOrden(tabla);
  columna_->addWidget(tabla, 1);
}

// The text ends in an open "and", which the loan condition must complete. A note whose currency
// code is not in GEMONEDA drops out of the join.
QString MEPRENOT::Sentencia() {
  return QStringLiteral(
             "select n.num_not, convert(char(10), n.fec_not, 103), convert(char(10), n.fec_apl, 103), n.nemo_pue, "
             "n.monto, m.des_mone, n.ind_cred_deb, n.observacion from estandar..MEPRENOT n, bursatil..GEMONEDA m "
             "where n.cod_mone = m.cod_mone and ") +
         CondicionPrestamo(QString());
}

void MEPRENOT::llena_grid() {
  tabla->Limpie();
  LleneConsulta(*tabla, Sentencia(), meprenot_cpp::Fila);
  orden->MarquePrimeraFila();
}

void MEPRENOT::TrasCargar() { orden->MarqueColumnaInicial(); }
