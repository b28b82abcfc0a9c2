// Balances at a cut-off date come from the custody rows entered up to it: section 1 what is
// available (DisponibleInternacional), section 4 the annotated or pledged part,
// section 5 the part in process, which stays blocked. Each section is one branch of a union,
// so a section not asked for in @tipo costs nothing.
#include "server/procedures/InformesInternacionales.h"

#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/procedures/DisponibleInternacional.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/ValoracionReporto.h"

namespace procedimientos {

const char* const kDesdePosicionesAbiertas =
    " from custodia..INT_POSICION_ABIERTA p"
    " join estandar..MEMISION m on m.num_isi = p.num_isi"
    " join marbo..CEDEPOSI d on d.nem_dep = p.nem_dep and d.nem_suc = p.nem_suc"
    " join marbo..CEMONEDA o on o.cod_mon = m.moneda"
    " left join marbo..CECUENTA a on a.nem_dep = p.nem_dep and a.nem_suc = p.nem_suc and a.cod_cta = p.cod_cta"
    " and a.cod_sub = p.cod_sub"
    " where p.fecha_inicio < dateadd(day, 1, @fecha) and p.fecha_liquidacion > @fecha"
    " and (@nem_dep is null or p.nem_dep = @nem_dep) and (@nem_suc is null or p.nem_suc = @nem_suc)"
    " and (@moneda is null or m.moneda = @moneda) and (@cliente is null or p.cod_cta + p.cod_sub = @cliente)";

namespace informes_internacionales_cpp {

struct Seccion {
  const char* codigo;
  std::string monto;
};
// Section 1 counts what the position has available, as every procedure counts it.
std::vector<Seccion> Secciones() {
  return {{"1", SqlDisponiblePosicion("c")}, {"4", "c.facial_anotado"}, {"5", "c.facial_proceso"}};
}

const char* const kOrigen =
    " from custodia..INT_CUSTODIA c"
    " join estandar..MEMISION m on m.nemo_emi = c.nem_emi and m.nemo_ins = c.nem_ins and m.serie = c.cod_emi"
    " join marbo..CEDEPOSI d on d.nem_dep = c.nem_dep and d.nem_suc = c.nem_suc"
    " join marbo..CEMONEDA o on o.cod_mon = m.moneda"
    " left join marbo..CECUENTA a on a.nem_dep = c.nem_dep and a.nem_suc = c.nem_suc and a.cod_cta = c.cod_cta"
    " and a.cod_sub = c.cod_sub"
    " where c.fecha_ingreso < dateadd(day, 1, @fecha)"
    " and (@nem_dep is null or c.nem_dep = @nem_dep) and (@nem_suc is null or c.nem_suc = @nem_suc)"
    " and (@moneda is null or m.moneda = @moneda) and (@cliente is null or c.cod_cta + c.cod_sub = @cliente)";

// One union branch a section: `columnas` names the section's amount as `saldo`.
std::string Union(const std::string& columnas, const std::string& isin, const std::string& grupo) {
  std::string sql;
  for (const Seccion& s : Secciones()) {
    if (!sql.empty()) sql += " union all ";
    std::string lista = columnas;
    for (std::size_t p; (p = lista.find("@seccion")) != std::string::npos;) lista.replace(p, 8, s.codigo);
    for (std::size_t p; (p = lista.find("saldo")) != std::string::npos;)
      lista.replace(p, 5, std::string("sum(") + s.monto + ")");
    sql += "select " + lista + kOrigen + " and (" + isin + " is null or m.num_isi = " + isin + ") and @tipo like '%" +
           s.codigo + "%' group by " + grupo + " having sum(" + s.monto + ") <> 0";
  }
  return sql;
}

// Sections 2 and 3: the trust's open repo positions, buying and selling at term.
const std::string kPosiciones =
    std::string(" union all select case p.lado when 'C' then '2' else '3' end, p.num_isi, p.cod_cta + p.cod_sub,"
                " p.facial, p.nem_dep, d.nom_dep, m.nemo_emi, m.nemo_ins, m.serie, m.moneda, o.des_mon,"
                " isnull(a.des_cta, '')") +
    kDesdePosicionesAbiertas + " and (@isin is null or p.num_isi = @isin)"
    " and ((p.lado = 'C' and @tipo like '%2%') or (p.lado = 'V' and @tipo like '%3%'))";

// Section, ISIN, client, balance, depositant and its name, issuer, instrument, series, currency
// and its name, client name; by depositant, currency, section, client and ISIN.
std::string SaldosNetos() {
  return Union("'@seccion', m.num_isi, c.cod_cta + c.cod_sub, saldo, c.nem_dep, d.nom_dep, c.nem_emi, c.nem_ins, "
               "c.cod_emi, m.moneda, o.des_mon, isnull(a.des_cta, '')",
               "@isin",
               "m.num_isi, c.cod_cta, c.cod_sub, c.nem_dep, d.nom_dep, c.nem_emi, c.nem_ins, c.cod_emi, m.moneda, "
               "o.des_mon, a.des_cta") +
         kPosiciones + " order by 5, 10, 1, 3, 2";
}

// Section, ISIN, client account, face value, nominal quantity and the depositant's entity, so the
// file's account is the one marbo..CECUENTA keeps.
std::string CarteraXml() {
  return Union("'@seccion', m.num_isi, c.cod_cta + c.cod_sub, saldo, saldo, d.entidad", "@num_isi",
               "m.num_isi, c.cod_cta, c.cod_sub, c.nem_dep, d.entidad") +
         " order by 6, 3, 1, 2";
}

// Per annotated issue: the date, ISIN, currency and its name, authorised, placed (what custody
// holds), available (what its positions have available), pledged and amortised; by currency and
// ISIN. An issuer reads its issues whole; another participant (@_lee) its own holdings, in the
// issues it holds.
std::string SaldosEmisionSql() {
  return "select convert(char(10), convert(datetime, @fecha), 103), e.num_isi, e.moneda, o.des_mon, e.monto_autorizado,"
    " sum(isnull(c.facial, 0)), sum(isnull(" + SqlDisponiblePosicion("c") + ", 0)),"
    " sum(isnull(c.facial_anotado, 0)), e.monto_amortizado"
    " from custodia..INT_EMISION_ANOTADA e join marbo..CEMONEDA o on o.cod_mon = e.moneda"
    " left join estandar..MEMISION m on m.num_isi = e.num_isi"
    " left join custodia..INT_CUSTODIA c on c.nem_emi = m.nemo_emi and c.nem_ins = m.nemo_ins and c.cod_emi = m.serie"
    " and c.fecha_ingreso < dateadd(day, 1, @fecha)"
    " and (@_lee is null or e.nem_emi = @_lee or c.nem_dep = @_lee)"
    " where (@nem_emi is null or e.nem_emi = @nem_emi) and (@moneda is null or e.moneda = @moneda)"
    " and (@isin is null or e.num_isi = @isin) and (@estado = 'T' or e.estado = @estado)"
    " group by e.num_isi, e.nem_emi, e.moneda, o.des_mon, e.monto_autorizado, e.monto_amortizado"
    " having @_lee is null or e.nem_emi = @_lee or count(c.nem_dep) > 0"
    " order by e.moneda, e.num_isi";
}

// The movements of a period in international custody: an undated movement belongs to every
// period until it is dated.
const char* const kOrigenMovimientos =
    " from custodia..INT_MOVIMIENTO_CUSTODIA v"
    " join estandar..MEMISION m on m.nemo_emi = v.nem_emi and m.nemo_ins = v.nem_ins and m.serie = v.cod_emi"
    " join marbo..CEDEPOSI d on d.nem_dep = v.nem_dep and d.nem_suc = v.nem_suc"
    " join marbo..CEMONEDA o on o.cod_mon = m.moneda"
    " where (v.fecha is null or (v.fecha >= @fecha_desde and v.fecha < dateadd(day, 1, @fecha_hasta)))"
    " and (@nem_dep is null or v.nem_dep = @nem_dep) and (@nem_suc is null or v.nem_suc = @nem_suc)"
    " and (@moneda is null or m.moneda = @moneda) and (@custodio is null or v.cod_custodio = @custodio)"
    " and (@cliente is null or v.cod_cta + v.cod_sub = @cliente) and (@operacion is null or v.operacion = @operacion)"
    " and (@venta is null or v.venta = @venta) and (@emisor is null or v.nem_emi = @emisor)"
    " and (@instrumento is null or v.nem_ins = @instrumento) and (@serie is null or v.cod_emi = @serie)";

// Currency, type (3), date, operation, series, issuer and instrument, custodian, client, face,
// currency name, exit document, type name, branch and depositant with its name; for the comma
// file the ISIN, the operation, the sale, the date as YYYYMMDD, the place and the state.
const std::string kMovimientos =
    std::string("select m.moneda, v.tip_mov + ' ', isnull(convert(char(10), v.fecha, 103), ''), v.operacion, v.cod_emi,"
                " v.nem_emi, v.nem_ins, convert(varchar(3), v.cod_custodio), v.cod_cta + v.cod_sub, v.facial, o.des_mon,"
                " isnull(v.doc_salida, ''), case v.tip_mov when '01' then 'ENTRADA A CUSTODIA' when '02' then"
                " 'SALIDA DE CUSTODIA' else 'TRASPASO ENTRE CUENTAS' end, v.nem_suc, v.nem_dep, d.nom_dep, m.num_isi,"
                " v.operacion, isnull(v.venta, ''), isnull(convert(char(8), v.fecha, 112), ''), v.lugar, v.estado, '', ''") +
    kOrigenMovimientos + " order by v.nem_dep, v.nem_suc, m.moneda, v.tip_mov, v.fecha, v.id";

// For the receiver's file: the date and time, the operation, the account, the face, the entity,
// the state, the type, the place, the part, the ISIN, the operation code and its identifier.
const std::string kMovimientosXml =
    std::string("select m.moneda, case when v.fecha is null then '' else convert(char(10), v.fecha, 103) + ' ' +"
                " convert(char(8), v.fecha, 108) + case when datepart(hour, v.fecha) < 12 then ' AM' else ' PM' end end,"
                " v.operacion, '', '', '',"
                " v.cod_cta + v.cod_sub, v.facial, '', '', d.entidad, v.estado, v.tip_mov, v.lugar,"
                " convert(varchar(5), v.parte), m.num_isi, convert(varchar(10), v.cod_operacion),"
                " isnull(v.id_operacion, '')") +
    kOrigenMovimientos + " order by d.entidad, v.cod_cta, v.cod_sub, m.num_isi, v.estado, v.fecha, v.id";

// The same columns for local custody, from the history of its holdings' movements.
const char* const kMovimientosLocales =
    "select e.cod_mon, h.tip_mov, convert(char(10), h.fec_mov, 103), h.num_ope, isnull(e.num_isi, ''), e.nem_emi,"
    " e.nem_ins, isnull(h.nem_cus, ''), isnull(h.cod_cta, '') + isnull(h.cod_sub, ''), sum(isnull(h.val_fa, 0)),"
    " o.des_mon, '', case h.tip_mov when 'TRA' then 'TRASPASO' when 'SAL' then 'SALIDA' else h.tip_mov end,"
    " h.nem_suc, h.nem_dep, d.nom_dep, isnull(e.num_isi, ''), h.num_ope, '', convert(char(8), h.fec_mov, 112),"
    " isnull(h.nem_cus, ''), '', '', ''"
    " from marbo..CEHISENC h join marbo..CEMAENCA e on e.num_ope = h.num_ope and e.fec_ope = h.fec_ope"
    " join marbo..CEDEPOSI d on d.nem_dep = h.nem_dep and d.nem_suc = h.nem_suc"
    " join marbo..CEMONEDA o on o.cod_mon = e.cod_mon"
    " where h.ind_esp = 'P' and h.fec_mov >= @fecha_desde and h.fec_mov < dateadd(day, 1, @fecha_hasta)"
    " and (@nem_dep is null or h.nem_dep = @nem_dep) and (@nem_suc is null or h.nem_suc = @nem_suc)"
    " and (@moneda is null or e.cod_mon = @moneda) and (@cliente is null or h.cod_cta + h.cod_sub = @cliente)"
    " and (@operacion is null or h.num_ope = @operacion) and (@emisor is null or e.nem_emi = @emisor)"
    " and (@instrumento is null or e.nem_ins = @instrumento)"
    " group by e.cod_mon, h.tip_mov, h.fec_mov, h.num_ope, e.num_isi, e.nem_emi, e.nem_ins, h.nem_cus, h.cod_cta,"
    " h.cod_sub, o.des_mon, h.nem_suc, h.nem_dep, d.nom_dep"
    " order by h.nem_dep, h.nem_suc, e.cod_mon, h.tip_mov, h.fec_mov";

// The trust's open tripartite positions: client, face, settlement date, contract, ISIN, nominal,
// the depositant's entity, the traded value (today with 'H', at term with 'P') and 2 when the
// depositant buys at term.
const char* const kRecompras =
    "select p.cod_cta + p.cod_sub, p.facial, convert(char(10), p.fecha_liquidacion, 103), p.contrato, p.num_isi,"
    " p.nominal, d.entidad, case when @extraeTransado = 'P' then p.transado_plazo else p.transado_hoy end,"
    " case p.lado when 'C' then 2 else 1 end"
    " from custodia..INT_POSICION_ABIERTA p"
    " join estandar..MEMISION m on m.num_isi = p.num_isi"
    " join marbo..CEDEPOSI d on d.nem_dep = p.nem_dep and d.nem_suc = p.nem_suc"
    " where p.fecha_inicio < dateadd(day, 1, @fecha) and p.fecha_liquidacion > @fecha"
    " and (@nem_dep is null or p.nem_dep = @nem_dep) and (@nem_suc is null or p.nem_suc = @nem_suc)"
    " and (@moneda is null or m.moneda = @moneda) and (@cliente is null or p.cod_cta + p.cod_sub = @cliente)"
    " and (@num_isi is null or p.num_isi = @num_isi)"
    " and ((p.lado = 'C' and @tipo like '%2%') or (p.lado = 'V' and @tipo like '%3%'))"
    " order by p.nem_dep, p.contrato";

// Contributions to repo-in-account operations, in the order of the receiver's file: the entries
// the repo-in-account screen registers, with what of them is approved and not returned, valued
// as the portfolio file values them (ValoracionReporto, at the latest price up to today);
// the guarantee currency is the valuation currency's two digits. The approving entity (the trust)
// sees every contribution to its repo accounts. Columns 12 to 15 only value the entry.
const char* const kAportes =
    "select r.nem_dep, 'A', r.cuenta, r.isin, r.MonedaIsin, isnull(g.cod_mon, r.MonedaValoracion),"
    " r.MontoTraspasado - r.MontoDevuelto, r.PrecioSucio, r.TipoCartera, r.PorcMargen, r.PorcCumplimiento,"
    " r.MonedaValoracion, r.nem_emi, r.nem_ins, r.serie"
    " from custodia..REPORTOSCUENTA r left join marbo..CEMONEDA g on g.codigo_internacional = r.MonedaValoracion"
    " where r.EsEfectivo = 0 and r.MontoTraspasado > r.MontoDevuelto"
    " and (@nem_dep is null or r.nem_dep = @nem_dep or r.dep_destino = @nem_dep)"
    " and (@moneda is null or g.cod_mon = @moneda)"
    " and (@cliente is null or substring(r.cuenta, 9, 6) = @cliente) and (@num_isi is null or r.isin = @num_isi)"
    " order by r.nem_dep, r.IdReporto";

// The file's 15 columns: valued amount, rate, margin and compliance of each contribution (the
// amounts empty when its currencies have no rate today).
void Aportes(servidor::ContextoProc& c) {
  const auto r = c.Consulte(kAportes);
  std::vector<std::vector<std::string>> filas;
  for (std::size_t f = 0; f < r.Filas(); ++f) {
    const auto col = [&](int i) { return r.Valor(f, i); };
    const PrecioEntrada entrada = AlDia(c, {col(7), col(4), col(11), col(9), col(10), col(12), col(13), col(14)});
    const auto factor = FactorCambio(c, entrada.monedaIsin, entrada.monedaValoracion);
    const auto v = ValoreEntrada(c, entrada, Leido(col(6)));
    filas.push_back({col(0), col(1), col(2), col(3), col(4), col(5), col(6), entrada.precio,
                     TextoMonto(v, &Valoracion::valorado), col(8), factor.value_or(""),
                     TextoMonto(v, &Valoracion::margen), col(9), TextoMonto(v, &Valoracion::cumplimiento), col(10)});
  }
  c.Devuelva({"PuestoVendedor", "TipoAporte", "Cuenta", "Isin", "MonedaInstrumento", "MonedaGarantia", "TotalFacial",
              "PrecioValoracion", "MontoValorado", "PortafolioGarantia", "TipoCambio", "MontoMargen",
              "PorcentajeMargen", "MontoCumplimiento", "PorcentajeCumplimiento"},
             std::move(filas));
}

// International payments due in a period: currency and its name, date, operation, ISIN, client,
// custodian, rate, interest, amortisation, charge, text, client name, depositant, branch and
// name, two unused, payment type, exchange rate and total; by depositant, currency and date or
// client. The repurchases answer the first 16. Projected payments are the projection's.
const char* const kVencimientosColumnas =
    "select v.moneda, o.des_mon, convert(char(10), v.fecha_pago, 103), v.operacion, v.num_isi, v.cod_cta + v.cod_sub,"
    " convert(varchar(3), v.cod_custodio), v.tasa, v.interes, v.amortizacion, v.cargo_servicio, v.texto,"
    " isnull(a.des_cta, ''), v.nem_dep, v.nem_suc, d.nom_dep";
const char* const kVencimientosOrigen =
    " from custodia..INT_VENCIMIENTO_PAGO v"
    " join marbo..CEDEPOSI d on d.nem_dep = v.nem_dep and d.nem_suc = v.nem_suc"
    " join marbo..CEMONEDA o on o.cod_mon = v.moneda"
    " left join marbo..CECUENTA a on a.nem_dep = v.nem_dep and a.nem_suc = v.nem_suc and a.cod_cta = v.cod_cta"
    " and a.cod_sub = v.cod_sub"
    " where v.proyectado = 'N' and (@fecha_desde is null or v.fecha_pago >= @fecha_desde)"
    " and (@fecha_hasta is null or v.fecha_pago < dateadd(day, 1, @fecha_hasta))"
    " and (@nem_dep is null or v.nem_dep = @nem_dep) and (@nem_suc is null or v.nem_suc = @nem_suc)"
    " and (@moneda is null or v.moneda = @moneda) and (@cliente is null or v.cod_cta + v.cod_sub = @cliente)"
    " and (@custodio is null or v.cod_custodio = @custodio) and (@emisor is null or v.nem_emi = @emisor)"
    " and (@instrumento is null or v.nem_ins = @instrumento) and (@isin is null or v.num_isi = @isin)";
const std::string kVencimientos =
    std::string(kVencimientosColumnas) + ", '', '', v.tipo_pago, v.tipo_cambio, v.monto_total" + kVencimientosOrigen +
    " and (@operacion is null or v.operacion = @operacion) and v.recompra = 'N'"
    " and v.confirmado = case when @confirmados = 1 then 'S' else 'N' end"
    " order by v.nem_dep, v.moneda, case when @agrupado = 'CL' then v.cod_cta + v.cod_sub else '' end, v.fecha_pago,"
    " v.operacion";
const std::string kVencimientosRecompra = std::string(kVencimientosColumnas) + kVencimientosOrigen +
                                          " and v.recompra = 'S' order by v.nem_dep, v.moneda, v.fecha_pago, v.operacion";

void SaldosEmision(servidor::ContextoProc& c) { DevuelvaLecturaPropia(c, SaldosEmisionSql()); }

}  // namespace informes_internacionales_cpp

void RegistreInformesInternacionales() {
  servidor::RegistreProcedimientoSql(
      "custodia", "sp_INT_InformeSaldosNetos",
      Opcionales({"@fecha", "@nem_dep", "@nem_suc", "@moneda", "@cliente", "@isin", "@tipo", "@sistema",
                  "@proceso", "@empresa", "@usuario"}),
      informes_internacionales_cpp::SaldosNetos());
  servidor::RegistreProcedimientoSql(
      "custodia", "sp_INT_InformeCarteraXML",
      Opcionales({"@fecha", "@nem_dep", "@nem_suc", "@moneda", "@cliente", "@num_isi", "@sistema", "@proceso",
                  "@empresa", "@usuario", "@tipo"}),
      informes_internacionales_cpp::CarteraXml());
  servidor::RegistreProcedimiento("custodia", "pa_INTER_InformeSaldosEmision",
                                  Opcionales({"@fecha", "@nem_emi", "@moneda", "@isin", "@estado", "@sistema",
                                              "@proceso", "@empresa", "@usuario"}),
                                  informes_internacionales_cpp::SaldosEmision);
  const auto movimientos = {"@nem_dep", "@nem_suc", "@fecha_desde", "@fecha_hasta", "@moneda", "@custodio", "@cliente",
                            "@operacion", "@venta", "@emisor", "@instrumento", "@serie", "@sistema", "@proceso",
                            "@empresa", "@usuario"};
  servidor::RegistreProcedimientoSql("custodia", "sp_INT_InformeMovCustodia", Opcionales(movimientos),
                                     informes_internacionales_cpp::kMovimientos);
  servidor::RegistreProcedimientoSql("custodia", "sp_INT_InformeMovCustodiaXML", Opcionales(movimientos),
                                     informes_internacionales_cpp::kMovimientosXml);
  servidor::RegistreProcedimientoSql(
      "custodia", "sp_INT_consultaRecompras",
      Opcionales({"@fecha", "@nem_dep", "@nem_suc", "@moneda", "@cliente", "@num_isi", "@sistema", "@proceso",
                  "@empresa", "@usuario", "@tipo", "@extraeTransado"}),
      informes_internacionales_cpp::kRecompras);
  servidor::RegistreProcedimiento(
      "custodia", "sp_INT_AporteReportoCtaXML",
      Opcionales({"@nem_dep", "@moneda", "@cliente", "@num_isi", "@sistema", "@proceso", "@empresa", "@usuario"}),
      informes_internacionales_cpp::Aportes);
  servidor::RegistreProcedimientoSql("marbo", "sp_CUST_InformeMovCustodia", Opcionales(movimientos),
                                     informes_internacionales_cpp::kMovimientosLocales);
  servidor::RegistreProcedimientoSql(
      "custodia", "sp_INT_ExtraeVencimientos",
      Opcionales({"@fecha_desde", "@fecha_hasta", "@nem_dep", "@nem_suc", "@moneda", "@cliente", "@custodio",
                  "@operacion", "@emisor", "@instrumento", "@isin", "@confirmados", "@agrupado"}),
      informes_internacionales_cpp::kVencimientos);
  servidor::RegistreProcedimientoSql("custodia", "sp_INT_ExtraeVencRecompras",
                                     Opcionales({"@fecha_desde", "@fecha_hasta", "@nem_dep", "@nem_suc", "@moneda",
                                                 "@cliente", "@custodio", "@emisor", "@instrumento", "@isin"}),
                                     informes_internacionales_cpp::kVencimientosRecompra);
}

}  // namespace procedimientos
