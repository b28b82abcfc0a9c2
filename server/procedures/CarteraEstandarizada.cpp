#include "server/procedures/CarteraEstandarizada.h"

#include <string>

#include "server/Servidor.h"
#include "server/procedures/DisponibleInternacional.h"
#include "server/procedures/InformesInternacionales.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace cartera_estandarizada_cpp {

// Custody at ISIN level: per currency, custodian and ISIN, the face held and what of it is
// annotated or pledged.
const char* const kResumenIsin =
    "select m.moneda, o.des_mon, convert(varchar(6), c.cod_custodio), u.nom_custodio, m.num_isi, c.nem_emi, c.nem_ins,"
    " isnull(convert(char(10), m.fec_int, 103), ''), isnull(convert(char(10), m.fec_ven, 103), ''), sum(c.facial),"
    " sum(c.facial_anotado)"
    " from custodia..INT_CUSTODIA c"
    " join estandar..MEMISION m on m.nemo_emi = c.nem_emi and m.nemo_ins = c.nem_ins and m.serie = c.cod_emi"
    " join marbo..CEMONEDA o on o.cod_mon = m.moneda"
    " join custodia..INT_CUSTODIO u on u.cod_custodio = c.cod_custodio"
    " where c.fecha_ingreso < dateadd(day, 1, @fecha)"
    " and (@nem_dep is null or c.nem_dep = @nem_dep) and (@nem_suc is null or c.nem_suc = @nem_suc)"
    " and (@cliente is null or c.cod_cta + c.cod_sub = @cliente) and (@instrumento is null or c.nem_ins = @instrumento)"
    " and (@emisor is null or c.nem_emi = @emisor) and (@serie is null or c.cod_emi = @serie)"
    " and (@operacion is null or c.operacion = @operacion) and (@moneda is null or m.moneda = @moneda)"
    " and (@custodio is null or c.cod_custodio = @custodio)"
    " group by m.moneda, o.des_mon, c.cod_custodio, u.nom_custodio, m.num_isi, c.nem_emi, c.nem_ins, m.fec_int, m.fec_ven"
    " order by m.moneda, c.cod_custodio, m.num_isi";

// The titles of each operation: first and last number, how many, their face, and the exchange
// rate of the lot's value group they came in.
const char* const kTitulos =
    " left join (select t.nem_dep, t.nem_suc, t.cod_cta, t.cod_sub, t.operacion, min(t.num_titulo) primero,"
    " max(t.num_titulo) ultimo, count(*) cantidad, sum(t.monto) monto, max(isnull(v.tipo_cambio, 1)) tipo_cambio"
    " from custodia..INT_TITULO t"
    " left join custodia..INT_LOTE_VALOR v on v.lote = t.lote and v.consecutivo = t.consecutivo"
    " group by t.nem_dep, t.nem_suc, t.cod_cta, t.cod_sub, t.operacion) t"
    " on t.nem_dep = c.nem_dep and t.nem_suc = c.nem_suc and t.cod_cta = c.cod_cta and t.cod_sub = c.cod_sub"
    " and t.operacion = c.operacion";

// One branch of custody rows: `seccion` with its nominal amount and what of it is pending transfer.
std::string Custodia(const char* seccion, const char* nominal, const char* pendiente) {
  return std::string("select '") + seccion + "' seccion, c.operacion operacion, m.num_isi isin, c.nem_ins instrumento,"
         " convert(varchar(3), c.cod_custodio) custodio, c.cod_cta + c.cod_sub cliente,"
         " isnull(convert(char(10), m.fec_int, 103), '') fecha_int, isnull(convert(char(10), m.fec_ven, 103), '') fecha_ven,"
         " m.moneda moneda, " + nominal + " nominal, isnull(t.tipo_cambio, 1) tipo_cambio, isnull(t.monto, 0) monto_titulos,"
         " isnull(t.cantidad, 0) titulos, '' recompra, o.des_mon nom_mon, c.nem_suc nem_suc, c.nem_dep nem_dep,"
         " d.nom_dep nom_dep, c.num_cuenta cuenta, isnull(a.des_cta, '') nom_cliente, isnull(t.primero, '') primero,"
         " isnull(t.ultimo, '') ultimo, " + pendiente + " pendiente, c.cod_emi serie"
         " from custodia..INT_CUSTODIA c"
         " join estandar..MEMISION m on m.nemo_emi = c.nem_emi and m.nemo_ins = c.nem_ins and m.serie = c.cod_emi"
         " join marbo..CEDEPOSI d on d.nem_dep = c.nem_dep and d.nem_suc = c.nem_suc"
         " join marbo..CEMONEDA o on o.cod_mon = m.moneda"
         " left join marbo..CECUENTA a on a.nem_dep = c.nem_dep and a.nem_suc = c.nem_suc and a.cod_cta = c.cod_cta"
         " and a.cod_sub = c.cod_sub" + kTitulos +
         " where c.fecha_ingreso < dateadd(day, 1, @fecha) and @tipo like '%" + seccion + "%' and " + nominal + " <> 0"
         " and (@nem_dep is null or c.nem_dep = @nem_dep) and (@nem_suc is null or c.nem_suc = @nem_suc)"
         " and (@moneda is null or m.moneda = @moneda) and (@custodio is null or c.cod_custodio = @custodio)"
         " and (@cuenta is null or c.num_cuenta = @cuenta) and (@cliente is null or c.cod_cta + c.cod_sub = @cliente)"
         " and (@instrumento is null or c.nem_ins = @instrumento) and (@emisor is null or c.nem_emi = @emisor)"
         " and (@serie is null or c.cod_emi = @serie) and (@operacion is null or c.operacion = @operacion)";
}

// Sections 2 and 3: the trust's open repo positions, buying and selling at term, with what is
// to be paid at term; they are held at no foreign custodian.
const std::string kPosiciones =
    std::string(" union all select case p.lado when 'C' then '2' else '3' end, p.contrato, p.num_isi, m.nemo_ins, '',"
                " p.cod_cta + p.cod_sub, isnull(convert(char(10), m.fec_int, 103), ''),"
                " isnull(convert(char(10), m.fec_ven, 103), ''), m.moneda, p.facial, 1, 0, 0,"
                " convert(varchar(20), p.transado_plazo), o.des_mon, p.nem_suc, p.nem_dep, d.nom_dep, '',"
                " isnull(a.des_cta, ''), '', '', 0, m.serie") +
    kDesdePosicionesAbiertas +
    " and ((p.lado = 'C' and @tipo like '%2%') or (p.lado = 'V' and @tipo like '%3%'))"
    " and @custodio is null and @cuenta is null"
    " and (@instrumento is null or m.nemo_ins = @instrumento) and (@emisor is null or m.nemo_emi = @emisor)"
    " and (@serie is null or m.serie = @serie) and (@operacion is null or p.contrato = @operacion)";

// Section 1 what the position has available with what of it is pending transfer, section 4 what
// is annotated or pledged.
std::string Posiciones() {
  return Custodia("1", SqlDisponiblePosicion("c").c_str(), "c.facial_proceso") + " union all " +
         Custodia("4", "c.facial_anotado", "0") + kPosiciones;
}

// The report's 23 columns; the comma file takes the first 22.
const char* const kColumnasInforme =
    "seccion, operacion, isin, instrumento, custodio, cliente, fecha_int, fecha_ven, moneda, nominal, tipo_cambio,"
    " monto_titulos, titulos, recompra, nom_mon, nem_suc, nem_dep, nom_dep, cuenta, nom_cliente, primero, ultimo";

// The certification's eleven: depositant, branch, currency, account, instrument, issue, maturity,
// operation, interest date, amount and custodian.
const char* const kColumnasCertificacion =
    "nem_dep, nem_suc, moneda, cliente, instrumento, serie, fecha_ven, operacion, fecha_int, nominal, custodio";

void Cartera(servidor::ContextoProc& c) {
  if (c.Arg("@resumen_isin").Entero() == 1) {
    c.DevuelvaConsulta(kResumenIsin);
    return;
  }
  std::string columnas = kColumnasInforme;
  if (c.Arg("@certificacion").Entero() == 1)
    columnas = kColumnasCertificacion;
  else if (c.Arg("@genera_archivo").Entero() != 1)
    columnas += ", pendiente";
  const std::string cliente = c.Arg("@ordenar_cliente").Entero() == 1 ? "cliente, " : "";
  c.DevuelvaConsulta("select " + columnas + " from (" + Posiciones() + ") x order by nem_dep, nem_suc, " + cliente +
                     "moneda, seccion, cliente, operacion");
}

}  // namespace cartera_estandarizada_cpp

void RegistreCarteraEstandarizada() {
  servidor::RegistreProcedimiento(
      "custodia", "sp_INT_InformeCarteraDep",
      Opcionales({"@fecha", "@nem_dep", "@nem_suc", "@moneda", "@custodio", "@cuenta", "@cliente", "@instrumento",
                  "@emisor", "@serie", "@operacion", "@tipo", "@ordenar_cliente", "@sistema", "@proceso", "@empresa",
                  "@usuario", "@certificacion", "@genera_archivo", "@resumen_isin"}),
      cartera_estandarizada_cpp::Cartera);
}

}  // namespace procedimientos
