#include "local/movements/ConsultaEntregas.h"

#include "foundation/ModUtil_Literales.h"

using ModUtil::EncierreEnComillas;

namespace consulta_entregas_cpp {

// The conditions after the seller or issuer, common to every query of the choice.
QString Filtros(const CriteriosEntrega& c) {
  QString f;
  if (!c.mercado.isEmpty()) f += QStringLiteral(" and c.ind_mer = ") + EncierreEnComillas(c.mercado);
  if (!c.operacion.isEmpty()) f += QStringLiteral(" and b.num_ope = ") + EncierreEnComillas(c.operacion);
  if (!c.titulo.isEmpty()) f += QStringLiteral(" and b.num_tit = ") + EncierreEnComillas(c.titulo);
  return f;
}

QString Vendedor(const CriteriosEntrega& c) {
  if (c.porEmisor) return QStringLiteral(" and c.nem_emi = ") + EncierreEnComillas(c.emisor);
  return QStringLiteral(" and c.pue_ven = ") + EncierreEnComillas(c.depositante) + QStringLiteral(" and c.suc_ven = ") +
         EncierreEnComillas(c.sucursal);
}

}  // namespace consulta_entregas_cpp

namespace ConsultaEntregas {

QString Devueltos(const CriteriosEntrega& c) {
  return QStringLiteral(
             "select distinct a.num_ope, e.des_dev, d.observa from marbo..CEDETITU a, marbo..CETITULO b, "
             "marbo..CEOPENDI c, marbo..CEOBSEDE d, marbo..CEMOTIDE e where a.num_ope = c.num_ope") +
         consulta_entregas_cpp::Vendedor(c) +
         QStringLiteral(" and d.num_ope = a.num_ope and e.nem_dev = d.nem_dev and a.ind_dev = 'S'"
                        " and b.num_ope = a.num_ope and b.est_tit = '000' and c.ind_fue = '3'") +
         consulta_entregas_cpp::Filtros(c);
}

QString Seleccion(const CriteriosEntrega& c, const QString& estado) {
  return QStringLiteral(
             "select distinct a.num_ope from marbo..CEDETITU a, marbo..CETITULO b, marbo..CEOPENDI c "
             "where a.num_ope = c.num_ope") +
         consulta_entregas_cpp::Vendedor(c) + QStringLiteral(" and b.num_ope = a.num_ope and b.est_tit = ") + EncierreEnComillas(estado) +
         QStringLiteral(" and c.ind_fue = '3'") + consulta_entregas_cpp::Filtros(c);
}

QString Traslado(const CriteriosEntrega& c, const QString& estadoActual, const QString& estadoNuevo,
                 bool desmarqueImpresion) {
  const QString seleccion = Seleccion(c, estadoActual);
  const QString nuevo = EncierreEnComillas(estadoNuevo);
  return QStringLiteral("update marbo..CEOPENDI set est_ope = ") + nuevo + QStringLiteral(" where num_ope in (") +
         seleccion + QStringLiteral(")\r\nupdate marbo..CETITULO set est_tit = ") + nuevo +
         (desmarqueImpresion ? QStringLiteral(", ind_imp = '0'") : QString()) + QStringLiteral(" where num_ope in (") +
         seleccion + QStringLiteral(")");
}

QString Bitacora(const CriteriosEntrega& c) {
  auto literal = [](const QString& v) { return QLatin1Char('\'') + v + QLatin1Char('\''); };
  QString t = c.porEmisor ? QStringLiteral("nem_emi=") + literal(c.emisor)
                          : QStringLiteral("pue_ven=") + literal(c.depositante) + QStringLiteral(",suc_ven=") +
                                literal(c.sucursal);
  if (!c.mercado.isEmpty()) t += QStringLiteral(",ind_mer=") + c.mercado;
  if (!c.operacion.isEmpty()) t += QStringLiteral(",num_ope=") + literal(c.operacion);
  if (!c.titulo.isEmpty()) t += QStringLiteral(",num_tit=") + literal(c.titulo);
  return t;
}

}  // namespace ConsultaEntregas
