// The SQL of a choice of typed titles: the returned-titles query, the selection of operations
// the move and the reversal run their updates on, and the audit text. One place, so that the
// two screens and the returned-titles screen (which cuts its updates from the query's text)
// agree on every condition.
#pragma once

#include <QString>

struct CriteriosEntrega {
  bool porEmisor = false;
  QString depositante, sucursal, emisor;
  QString mercado;    // "P", "S" or empty for both
  QString operacion;  // 12 digits or empty
  QString titulo;     // 12 digits or empty
};

namespace ConsultaEntregas {

// The operations still holding titles TRUSK returned; starts "select distinct a.num_ope,
// e.des_dev, d.observa" and its first "from" opens the table list.
QString Devueltos(const CriteriosEntrega& c);
// The operations with titles in `estado`, as a sub-query.
QString Seleccion(const CriteriosEntrega& c, const QString& estado);
// The two updates of a move or a reversal, one batch.
QString Traslado(const CriteriosEntrega& c, const QString& estadoActual, const QString& estadoNuevo,
                 bool desmarqueImpresion);
// "pue_ven='…',suc_ven='…'" or "nem_emi='…'", then the market, operation and title when given.
QString Bitacora(const CriteriosEntrega& c);

}  // namespace ConsultaEntregas
