/*
 * Builds, as text, the two SQL requests that feed the monthly statement, and runs neither. Both
 * take the same Filtros and share the quoting, the custody test and the account split, but treat
 * an unused filter differently: the procedure gets Null in that position, while the select drops
 * the condition. An empty result means there is nothing to run, so the caller has to check for it.
 */
#include "local/queries/FilasEstadoMensual.h"

#include <QStringList>

#include "foundation/ModUtil_Literales.h"

namespace filas_estado_mensual_cpp {

QString Comillas(const QString& v) { return ModUtil::EncierreEnComillas(v); }
// Null goes out unquoted, as the SQL keyword. A text of blanks counts as missing; otherwise the
// value is quoted untrimmed.
QString ComillasONull(const QString& v) {
  return v.trimmed().isEmpty() ? QStringLiteral("Null") : ModUtil::EncierreEnComillas(v);
}
// The custody filter applies only when both boxes are filled.
bool ConCustodia(const FilasEstadoMensual::Filtros& f) {
  return !f.custodia.isEmpty() && !f.subcustodia.isEmpty();
}
// The account box holds two fixed fields of three characters: "001002" gives "001" here and "002"
// in Subcuenta.
QString Cuenta(const FilasEstadoMensual::Filtros& f) { return f.cuenta.mid(0, 3).trimmed(); }
QString Subcuenta(const FilasEstadoMensual::Filtros& f) { return f.cuenta.mid(3, 3).trimmed(); }

}  // namespace filas_estado_mensual_cpp

namespace FilasEstadoMensual {

QString LlamadaCorteFecha(const Filtros& f) {
  namespace l = filas_estado_mensual_cpp;
  if (f.nombreDepositante.isEmpty() || f.sucursal.isEmpty()) return {};
  const bool custodia = l::ConCustodia(f);
  const bool cuenta = !f.cuenta.isEmpty();
  const QString nulo = QStringLiteral("Null");
  // The procedure reads its arguments by position, so their order must stay and an unused filter
  // still fills its place. Month and year come from the server date as plain numbers: "20220315"
  // gives '3', without a leading zero, and '2022'.
  const QStringList argumentos{
      l::Comillas(f.depositante),
      l::Comillas(f.sucursal.trimmed()),
      custodia ? l::Comillas(f.custodia.left(5).trimmed()) : nulo,
      custodia ? l::Comillas(f.subcustodia.left(5).trimmed()) : nulo,
      cuenta ? l::Comillas(l::Cuenta(f)) : nulo,
      cuenta ? l::Comillas(l::Subcuenta(f)) : nulo,
      f.emisor.isEmpty() ? nulo : l::Comillas(f.emisor),
      f.instrumento.isEmpty() ? nulo : l::Comillas(f.instrumento),
      l::Comillas(f.moneda.left(2).trimmed()),
      l::Comillas(QString::number(f.fechaServidor.mid(4, 2).toInt())),
      l::Comillas(QString::number(f.fechaServidor.left(4).toInt()).rightJustified(2, QLatin1Char('0'))),
      l::ComillasONull(f.lugar),
      f.noSerializadas ? QStringLiteral("1") : QStringLiteral("0"),
      l::Comillas(f.usuario)};
  return QStringLiteral("exec marbo..sp_CUST_corte_fecha_maestro ") + argumentos.join(QLatin1Char(','));
}

QString TablaHistorica(const QString& mesAno, QChar letra) {
  return QStringLiteral("CEM") + letra + mesAno.mid(4, 2) + mesAno.left(2);
}

QString ConsultaMensual(const Filtros& f, bool archivo, const BusqueHistorico& busque) {
  namespace l = filas_estado_mensual_cpp;
  // Leaving as soon as E is missing keeps the user from being told twice about the same month.
  const QString e = busque(TablaHistorica(f.mesAno, QLatin1Char('E')));
  if (e.isEmpty()) return {};
  const QString d = busque(TablaHistorica(f.mesAno, QLatin1Char('D')));
  if (d.isEmpty()) return {};

  const QString blanco = archivo ? QStringLiteral("' '") : QStringLiteral("'  '");
  QString s = QStringLiteral(
      "select E.num_ope, D.num_tit, D.num_amo, D.num_cup, E.nem_ins, E.nem_emi, convert(char(10),D.fec_ven,103), "
      "E.tas_fac, D.val_fa, D.nem_cus, D.sub_cus, D.cod_cta, D.cod_sub, convert(char(10),E.fec_ope,103), E.perio, "
      "convert(char(10),D.fec_inc,103), D.ind_exi, D.ind_exe, D.nem_lug, D.num_isi, D.est_tit, null, 0, ");
  // Constants keep the column numbers steady for readers that go by position: 22 and 23 are null
  // and 0, and the exchange gets blanks in 24 and 25.
  s += f.bolsa ? blanco + QStringLiteral(", ") + blanco : QStringLiteral("C.des_cta, C.des_suc");
  // Column 26 may name S only when that table is in the from clause, which depends on the same
  // flag below.
  if (archivo) s += f.noSerializadas ? QStringLiteral(", ''") : QStringLiteral(", S.num_isi");
  s += QStringLiteral(" from ") + e + QStringLiteral(" E, ") + d +
       QStringLiteral(" D, marbo..CEINSTRU I, marbo..CECUENTA C");
  if (!f.noSerializadas) s += QStringLiteral(", marbo..CEMISION S");
  s += QStringLiteral(
      " where E.num_ope = D.num_ope and E.fec_ope = D.fec_ope and E.nem_ins = I.nem_ins and E.nem_dep = C.nem_dep "
      "and E.nem_suc = C.nem_suc and D.cod_cta = C.cod_cta and D.cod_sub = C.cod_sub");
  // With noSerializadas, only rows without an issue in CEMISION remain. Otherwise *= is the old
  // outer join: a row without an issue stays, with a null S.num_isi.
  if (f.noSerializadas)
    s += QStringLiteral(
        " and not exists (select * from marbo..CEMISION where cod_emi = D.num_isi and nem_emi = E.nem_emi and "
        "nem_ins = E.nem_ins)");
  else
    s += QStringLiteral(" and E.nem_emi *= S.nem_emi and E.nem_ins *= S.nem_ins and D.num_isi *= S.cod_emi");
  s += QStringLiteral(" and E.nem_dep = ") + l::Comillas(f.depositante) + QStringLiteral(" and E.nem_suc = ") +
       l::Comillas(f.sucursal.trimmed());
  if (l::ConCustodia(f))
    s += QStringLiteral(" and D.nem_cus = ") + l::Comillas(f.custodia.left(5).trimmed()) +
         QStringLiteral(" and D.sub_cus = ") + l::Comillas(f.subcustodia.left(5).trimmed());
  if (!f.cuenta.isEmpty())
    s += QStringLiteral(" and D.cod_cta = ") + l::Comillas(l::Cuenta(f)) + QStringLiteral(" and D.cod_sub = ") +
         l::Comillas(l::Subcuenta(f));
  if (!f.emisor.isEmpty()) s += QStringLiteral(" and E.nem_emi = ") + l::Comillas(f.emisor);
  if (!f.instrumento.isEmpty()) s += QStringLiteral(" and E.nem_ins = ") + l::Comillas(f.instrumento);
  if (!f.lugar.trimmed().isEmpty()) s += QStringLiteral(" and D.nem_lug = ") + l::Comillas(f.lugar);
  s += QStringLiteral(" and I.mon_ins = ") + l::Comillas(f.moneda.left(3).trimmed());
  // The report finds its groups by comparing neighbouring rows, so without this order one custody
  // would be closed and totalled several times.
  s += QStringLiteral(" order by D.nem_lug, D.nem_cus, D.sub_cus, D.cod_cta, D.cod_sub, D.fec_ven, D.num_tit");
  return s;
}

}  // namespace FilasEstadoMensual
