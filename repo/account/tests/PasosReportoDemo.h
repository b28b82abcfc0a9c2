// Steps of the repo-in-account screen that the demo tests of VORTA and SELKA share: choosing a
// transfer's last detail and what a decision leaves behind.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Cuadricula.h"
#include "repo/account/REPORCTA.h"
#include "shell/tests/EntornoDemo.h"

namespace pruebas {

// The transfer `idReporto` double-clicked and its last detail clicked; false when not listed.
inline bool EscojaUltimoDetalle(REPORCTA& p, const QString& idReporto) {
  for (int fila = 0; fila < p.tablaTraspasos->CantidadFilas(); ++fila) {
    if (p.tablaTraspasos->Texto(fila, REPORCTA::kTraIdReporto).trimmed() != idReporto) continue;
    p.tablaTraspasos->FijeFilaActual(fila, 0);
    emit p.tablaTraspasos->DobleClicEn(plataforma::kZonaCelda, fila, 0);
    const int detalle = p.tablaDetalle->CantidadFilas() - 1;
    p.tablaDetalle->FijeFilaActual(detalle, 0);
    emit p.tablaDetalle->ClicEn(plataforma::kZonaCelda, detalle, 0);
    return true;
  }
  return false;
}

// The trimmed texts of one column of a grid, row by row.
inline QStringList Columna(const plataforma::Cuadricula* g, int columna) {
  QStringList r;
  for (int f = 0; f < g->CantidadFilas(); ++f) r << g->Texto(f, columna).trimmed();
  return r;
}

inline QString EstadoDetalle(int idDetalle) {
  return ModUtil::DevuelvaValor(QStringLiteral("select Estado from custodia..DETREPORTOSCUENTA where IdDetalle = ") +
                                QString::number(idDetalle))
      .trimmed();
}

// Notices queued for ALDEB's address.
inline QString AvisosParaAldeb() {
  return ModUtil::DevuelvaValor(QStringLiteral("select count(*) from custodia..CORREOSPENDIENTES where CorreoPara = "
                                               "'reportos@aldeb.example'"))
      .trimmed();
}

}  // namespace pruebas
