// See SqlColumnas.h. Amounts are summed, subtracted and compared as exact decimals (tsql_sum,
// tsql_darit, tsql_dcmp): a real keeps 15 digits, so past 10^13 it loses cents and past 10^16
// whole units, and a whole of 9999999999999999.99 would hold what exceeds it.
#include "server/reglas/SqlColumnas.h"

#include <string>

#include "server/dialect/Tipos.h"
#include "server/procedures/Parametros.h"

namespace procedimientos::sql_columnas {
namespace sql_columnas_cpp {

using procedimientos::PartesTexto;
using procedimientos::CodigoSql;
using procedimientos::SinBlancos;

const std::string kNumerico = std::to_string(static_cast<int>(servidor::Clase::Numeric));
// The scale the sums and differences keep: every amount has two decimals, a product of two four.
const std::string kEscala = "4";

// `a` `op` `b` (+, -, *), exactly, rounded to `escala` decimals (halves away from zero).
std::string Exacta(char op, const std::string& a, const std::string& b, const std::string& escala = kEscala) {
  return std::string("tsql_darit('") + op + "', " + a + ", " + b + ", " + escala + ", " + kNumerico + ", 38)";
}
// -1, 0 or 1 as `a` is below, equal to or above `b`, exactly.
std::string Compare(const std::string& a, const std::string& b) { return "tsql_dcmp(" + a + ", " + b + ")"; }
std::string Igual(const std::string& a, const std::string& b) { return Compare(a, b) + " = 0"; }
std::string AlMenos(const std::string& a, const std::string& b) { return Compare(a, b) + " >= 0"; }
std::string Hasta(const std::string& a, const std::string& b) { return Compare(a, b) + " <= 0"; }
std::string Suma(const std::string& expresion, const std::string& desde) {
  return "(select ifnull(tsql_sum(" + expresion + ", " + kEscala + ", " + kNumerico + "), 0) from " + desde + ")";
}
// What the movements of the balance f of the kinds `tipos` (a SQL list) add up to its day (of its
// day alone when `delDia`): credits less debits (signo 1) or debits less credits (-1).
std::string DeSusMovimientos(const char* tipos, int signo, bool delDia = false) {
  const std::string neto = signo > 0 ? Exacta('-', "m.Credito", "m.Debito") : Exacta('-', "m.Debito", "m.Credito");
  return Suma(neto, std::string("custodia.MOVSALDOREPORTOCUENTA m where m.IdSaldo = f.Id and substr(m.FechaMov, 1, 10) ") +
                        (delDia ? "=" : "<=") + " substr(f.FechaSaldo, 1, 10) and m.TipoSaldo in (" + tipos + ")");
}
const std::string kDisponibleSegunCifras = Exacta(
    '-',
    Exacta('-', Exacta('-', Exacta('-', Exacta('-', "f.SaldoValorado", "f.SaldoMargen"), "f.SaldoCumplimiento"),
                       "f.SaldoBloqueado"),
           "f.SaldoPignorado"),
    "f.SaldoPosicionesAbiertas");

// An account of the branch `nem_suc` of `nem_dep` (codes compared in capitals, as codes of another
// case name the same company), active unless `estados` widens it.
std::string CuentaActiva(const std::string& nem_dep, const std::string& nem_suc, const std::string& cod_cta,
                         const std::string& cod_sub, const std::string& estados = "'A'") {
  return "exists (select 1 from marbo.CECUENTA k where upper(rtrim(k.nem_dep)) = upper(rtrim(" + nem_dep +
         ")) and upper(rtrim(k.nem_suc)) = upper(rtrim(" + nem_suc + ")) and k.cod_cta = " + cod_cta +
         " and k.cod_sub = " + cod_sub + " and k.estado in (" + estados + "))";
}
// The lines in force of a position's annotations (an annulled one's hold nothing), and the rows
// of the position (one operation of one client at one custodian account).
const std::string kLineasDeLaPosicion =
    "custodia.INT_ANOTACION_CUSTODIA a where a.operacion = f.operacion and a.cod_cta = f.cod_cta and a.cod_sub = "
    "f.cod_sub and a.cod_custodio = f.cod_custodio and a.num_cuenta = f.num_cuenta and exists (select 1 from "
    "custodia.INT_ANOTACION h where h.anotacion = a.anotacion and h.estado <> 'N')";
const std::string kFilasDeLaPosicion =
    "custodia.INT_CUSTODIA p where p.operacion = f.operacion and p.cod_cta = f.cod_cta and p.cod_sub = f.cod_sub and "
    "p.cod_custodio = f.cod_custodio and p.num_cuenta = f.num_cuenta";
const std::string kDistribucion =
    "marbo.CEDISENT d where d.num_ope = f.num_ope and d.num_tit = f.num_tit and d.conse = f.conse";

// `comparacion` of every column of the list.
std::string CadaColumna(const std::string& columnas, const std::string& comparacion) {
  std::string r;
  for (const std::string& c : PartesTexto(columnas, ','))
    r += (r.empty() ? "" : " and ") + Compare("f." + SinBlancos(c), "0") + comparacion;
  return r;
}

// The holdings of the instruction carried out, each moved by one 'TRD' movement from the
// operation ('A') to the new one ('P') at its amount.
const std::string kTenenciasDelTraspaso =
    "marbo.CETRADET r where r.num_ope = f.num_ope and r.fec_ope = f.fec_ope and r.nue_ope = f.nue_ope";
const std::string kMovidaAlNuevo =
    "exists (select 1 from marbo.CEHISENC a join marbo.CEHISENC p on p.con_mov = a.con_mov and p.tip_mov = 'TRD' and "
    "p.ind_esp = 'P' and p.num_ope = f.nue_ope and p.fec_ope = a.fec_ope and p.num_tit = a.num_tit and p.conse = "
    "a.conse and p.num_cup = a.num_cup and p.num_amo = a.num_amo where a.tip_mov = 'TRD' and a.ind_esp = 'A' and "
    "a.num_ope = f.num_ope and a.fec_ope = f.fec_ope and a.num_tit = r.num_tit and a.conse = r.conse and a.num_cup = "
    "r.num_cup and a.num_amo = r.num_amo and " + Igual("p.val_fa", "r.monto") + ")";

}  // namespace sql_columnas_cpp

using namespace sql_columnas_cpp;

std::string MayorQueCero(const std::string& columnas) { return CadaColumna(columnas, " > 0"); }
std::string AlMenosCero(const std::string& columnas) { return CadaColumna(columnas, " >= 0"); }

const std::string kAsignadoDeLaVenta =
    AlMenos("f.asignado", "0") + " and " + Hasta("f.asignado", Exacta('+', "f.facial", "0.06")) + " and " +
    Igual("f.asignado",
          Exacta('+', Suma("a.conversion", "custodia.INT_ASIGNACION_VENTA a where a.venta = f.venta"),
                 Suma(Exacta('*', "l.titulos", "l.denominacion", "2"),
                      "custodia.INT_DISTRIBUCION_COMPRA l where l.venta = f.venta")));
const std::string kVentaDeLaAsignacion = "custodia.INT_OPERACION_VENTA v where v.venta = {fila}.venta";

const std::string kAnotadoDeLaPosicion =
    Igual(Suma("p.facial_anotado", kFilasDeLaPosicion),
          Suma(Exacta('-', Exacta('+', "a.monto", "a.agregado"), "a.devuelto"), kLineasDeLaPosicion));
const std::string kPosicionDeLaAnotacion =
    "custodia.INT_CUSTODIA v where v.operacion = {fila}.operacion and v.cod_cta = {fila}.cod_cta and v.cod_sub = "
    "{fila}.cod_sub and v.cod_custodio = {fila}.cod_custodio and v.num_cuenta = {fila}.num_cuenta";
const std::string kPosicionesDeLaAnotacion =
    "custodia.INT_CUSTODIA v where exists (select 1 from custodia.INT_ANOTACION_CUSTODIA a where a.anotacion = "
    "{fila}.anotacion and v.operacion = a.operacion and v.cod_cta = a.cod_cta and v.cod_sub = a.cod_sub and "
    "v.cod_custodio = a.cod_custodio and v.num_cuenta = a.num_cuenta)";
const std::string kLiquidadoDeLaPosicion = AlMenos("f.facial_liquidado", "0") + " and " + Hasta("f.facial_liquidado", "f.facial");
const std::string kProcesoDeLaPosicion = AlMenos("f.facial_proceso", "0") + " and " + Hasta("f.facial_proceso", "f.facial");

const std::string kAnotadoDelCupon =
    Compare("f.monto", "0") + " > 0 and " +
    Hasta("f.monto", Suma("p.facial", "custodia.INT_CUSTODIA p where p.operacion = f.operacion and p.cod_cta = "
                                      "f.cod_cta and p.cod_sub = f.cod_sub"));

const std::string kSaldoDelPendiente =
    AlMenos("f.sal_pen", "0") + " and " + Hasta("f.sal_pen", "f.val_fa") + " and " +
    Hasta(Suma("t.val_fa", "marbo.CETITULO t where t.num_ope = f.num_ope and t.num_cup = '000000000000' and "
                           "t.num_amo = '000000000000'"),
          "f.val_fa");
const std::string kDenominacionesDelPendiente =
    "ifnull((select " +
    Compare("o.val_fa", Suma(Exacta('*', "d.can_tit", "d.val_fa"), "marbo.CEOPEDEN d where d.num_ope = f.num_ope")) +
    " from marbo.CEOPENDI o where o.num_ope = f.num_ope), 0) >= 0";
const std::string kDenominacionesDeLaOperacion = "marbo.CEOPEDEN v where v.num_ope = {fila}.num_ope";
const std::string kPendienteDelTitulo = "marbo.CEOPENDI v where v.num_ope = {fila}.num_ope";

const std::string kTituloRecibido = "f.est_tit <> '002' or " + Igual("f.val_fa", Suma("d.monto", kDistribucion));
const std::string kTituloDeLaDistribucion =
    "marbo.CETITULO v where v.num_ope = {fila}.num_ope and v.num_tit = {fila}.num_tit and v.conse = {fila}.conse";
// A distribution's title, when the distribution is inserted or changed: its deletion is the
// depository's first step to delete a received operation (titles named by a distribution are not
// deleted), asked as the request commits (the invariant recibido_con_su_distribucion).
const std::string kTituloDeLaDistribucionEscrita = kTituloDeLaDistribucion + " and '{evento}' <> 'DELETE'";
const std::string kDistribucionDelTitulo =
    Compare("f.monto", "0") +
    " > 0 and exists (select 1 from marbo.CETITULO t where t.num_ope = f.num_ope and t.num_tit = "
    "f.num_tit and t.conse = f.conse and " +
    Hasta(Suma("d.monto", "marbo.CEDISENT d where d.num_ope = t.num_ope and d.num_tit = t.num_tit and d.conse = t.conse"),
          "t.val_fa") +
    ")";
// A distribution names a title of an operation that exists: deleting either leaves it naming nothing.
const std::string kTituloDistribuido =
    "exists (select 1 from marbo.CETITULO t where t.num_ope = f.num_ope and t.num_tit = "
    "f.num_tit and t.conse = f.conse) and exists (select 1 from marbo.CEOPENDI o where o.num_ope = f.num_ope)";
const std::string kDistribucionesDelTitulo =
    "marbo.CEDISENT v where v.num_ope = {fila}.num_ope and v.num_tit = {fila}.num_tit and v.conse = {fila}.conse";
const std::string kDistribucionesDelPendiente = "marbo.CEDISENT v where v.num_ope = {fila}.num_ope";

const std::string kValoradoDelSaldo = Igual("f.SaldoValorado", DeSusMovimientos("'AP', 'DV', 'RV'", 1));
const std::string kMargenDelSaldo = Igual("f.SaldoMargen", DeSusMovimientos("'MG'", -1));
const std::string kCumplimientoDelSaldo = Igual("f.SaldoCumplimiento", DeSusMovimientos("'CU'", -1));
const std::string kRetenidoDelSaldo =
    Igual(Exacta('+', Exacta('+', "f.SaldoBloqueado", "f.SaldoPignorado"), "f.SaldoPosicionesAbiertas"),
          DeSusMovimientos("'LQ'", -1));
const std::string kDevueltoDelSaldo = Igual("f.SaldoDevuelto", DeSusMovimientos("'DV'", -1, true));
// The currency `x` (two digits or international code) as its two digits.
std::string CodigoMoneda(const std::string& x) {
  return "(select m.cod_mon from marbo.CEMONEDA m where m.cod_mon = " + x + " or m.codigo_internacional = " + x + ")";
}
// The face `facial` of the entry r valued on the balance f's day: at its issue's latest price up to
// that day (the one it keeps when the issue has none) and the rate between its currencies (1 between
// equal ones, none without one), to the cent.
std::string ValoradoDelDia(const std::string& facial) {
  const std::string precio =
      "ifnull((select p.precio from estandar.VEPREMER p where p.nemo_emi = r.nem_emi and p.nemo_ins = r.nem_ins and "
      "p.serie = r.serie and substr(p.fec_vec, 1, 10) <= substr(f.FechaSaldo, 1, 10) order by p.fec_vec desc limit 1), "
      "r.PrecioSucio)";
  const std::string factor = "case when " + CodigoMoneda("r.MonedaIsin") + " = " + CodigoMoneda("r.MonedaValoracion") +
                             " then 1 else (select x.factor from bursatil.FACTMULT x where x.cod_mon = " +
                             CodigoMoneda("r.MonedaIsin") + " and x.cod_liq = " + CodigoMoneda("r.MonedaValoracion") +
                             ") end";
  return Exacta('/', Exacta('*', Exacta('*', facial, precio, "10"), factor, "16"), "100", "2");
}
// The sum over the balance f's entries of what `facial` (the entry r's, by face) values on its day.
std::string ValoradoDeSusEntradas(const std::string& facial) {
  return Suma(ValoradoDelDia(facial), "custodia.ISINSALDOREPORTOENCUENTA i join custodia.REPORTOSCUENTA r on "
                                      "r.IdReporto = i.IdReporto where i.IdSaldo = f.Id");
}
// What the entry r's details of `donde` (alias d) add up to in `monto`, by face.
std::string DeSusDetalles(const std::string& monto, const std::string& donde) {
  return "(select ifnull(tsql_sum(" + monto + ", 2, " + kNumerico + "), 0) from custodia.DETREPORTOSCUENTA d "
         "where d.IdReporto = r.IdReporto and " + donde + ")";
}
// A rejection's day: a contribution's is its confirmation's, a return's its return's.
const std::string kRechazadoDelSaldo =
    Igual("f.SaldoRechazado",
          ValoradoDeSusEntradas(DeSusDetalles("d.MontoRechazado", "rtrim(d.Estado) = 'RECH' and substr(ifnull("
                                                                "d.FechaDevolucion, d.FechaConfirmacion), 1, 10) = "
                                                                "substr(f.FechaSaldo, 1, 10)")));
// What waited at the end of its day: the contributions (no return date) registered by then and
// not yet decided ('INCL', or confirmed later), each by the amount it was registered for.
const std::string kPendienteDelSaldo = Igual(
    "f.SaldoPendienteValorado",
    ValoradoDeSusEntradas(DeSusDetalles(
        Exacta('+', Exacta('+', "d.MontoPendiente", "d.MontoTraspasado", "2"), "d.MontoRechazado", "2"),
        "d.FechaDevolucion is null and substr(d.FechaRegistro, 1, 10) <= substr(f.FechaSaldo, 1, 10) and "
        "(rtrim(d.Estado) = 'INCL' or substr(d.FechaConfirmacion, 1, 10) > substr(f.FechaSaldo, 1, 10))")));
// An entry's rejected amount: every rejection of its details, contributions and returns alike, as
// its balance's rejected total counts them.
const std::string kRechazadoDelReporto =
    Igual("f.MontoRechazado", Suma("d.MontoRechazado", "custodia.DETREPORTOSCUENTA d where d.IdReporto = f.IdReporto"));
const std::string kReportoDelDetalle = "custodia.REPORTOSCUENTA v where v.IdReporto = {fila}.IdReporto";
const std::string kSaldosDelDetalle =
    "custodia.SALDOREPORTOCUENTA v where v.Id in (select i.IdSaldo from custodia.ISINSALDOREPORTOENCUENTA i where "
    "i.IdReporto = {fila}.IdReporto) and v.FechaSaldo = (select max(t.FechaSaldo) from custodia.SALDOREPORTOCUENTA t "
    "where t.Id = v.Id)";
const std::string kDisponibleDelSaldo = Igual("f.SaldoDisponible", kDisponibleSegunCifras);
const std::string kSobregiroDelSaldo =
    Igual("f.SaldoSobreGiro", "case when " + Compare("f.SaldoDisponible", "0") + " < 0 then " +
                                  Exacta('-', "0", "f.SaldoDisponible") + " else 0 end");
const std::string kSaldosDelMovimiento = "custodia.SALDOREPORTOCUENTA v where v.Id = {fila}.IdSaldo";

const std::string kOperacionRecibida =
    "rtrim(f.est_ope) <> '002' or not exists (select 1 from marbo.CETITULO t where t.num_ope = f.num_ope and "
    "rtrim(t.est_tit) <> '002')";
const std::string kSinTitulosRecibidos =
    "not exists (select 1 from marbo.CETITULO t where t.num_ope = f.num_ope and rtrim(t.est_tit) in ('002', '003', "
    "'004', '005', '006'))";
const std::string kVentaSinDistribuir =
    "not exists (select 1 from custodia.INT_DISTRIBUCION_COMPRA d where d.venta = f.venta)";
const std::string kVentaSinAsignarNiDistribuir =
    kVentaSinDistribuir + " and not exists (select 1 from custodia.INT_ASIGNACION_VENTA a where a.venta = f.venta)";
const std::string kVendedorDelTitulo = "(select o.pue_ven from marbo.CEOPENDI o where o.num_ope = f.num_ope)";
const std::string kEmisorDelTituloPendiente = "(select o.nem_emi from marbo.CEOPENDI o where o.num_ope = f.num_ope)";
const std::string kCompradorDelTitulo = "(select o.pue_com from marbo.CEOPENDI o where o.num_ope = f.num_ope)";

const std::string kAjusteAplicado =
    "ifnull(rtrim(f.estadoLeg), '') <> 'OK' or exists (select 1 from marbo.CECUENTA k where k.nem_dep = f.nem_dep "
    "and k.nem_suc = f.nem_suc and k.cuenta = f.cuenta and ifnull(trim(k.tip_per), '') = ifnull(trim(f.tip_per), "
    "'') and ifnull(trim(k.num_ced), '') = ifnull(trim(f.num_ced), '') and trim(k.des_cta) = "
    "ifnull(trim(f.descripcion), '') and cast(k.residente as integer) = (ifnull(trim(f.residente), '') = '1') and "
    "cast(k.extranjero as integer) = (ifnull(trim(f.extranjero), '') = '1') and k.fec_mod >= f.fechaReg)";

// The registry's account as the processing registers it: the base number and its digit, with the
// adjustment's values, registered since the load.
const std::string kAjusteRegistrado =
    "ifnull(rtrim(f.estadoVQ), '') <> 'OK' or exists (select 1 from custodia.REGISTRO_CUENTAS r where r.cuenta = "
    "substr(f.cuenta, 1, 14) and r.digito = substr(f.cuenta, 15, 1) and ifnull(trim(r.tip_per), '') = "
    "ifnull(trim(f.tip_per), '') and ifnull(trim(r.cedula), '') = ifnull(trim(f.num_ced), '') and "
    "ifnull(trim(r.nombre), '') = ifnull(trim(f.descripcion), '') and ifnull(trim(r.extranjero), '') = "
    "ifnull(trim(f.extranjero), '') and ifnull(trim(r.domiciliado), '') = ifnull(trim(f.residente), '') and "
    "r.fec_mod >= f.fechaReg)";

const std::string kTraspasoRealizado =
    "case when rtrim(f.cod_est) = '310' then exists (select 1 from marbo.CEMAENCA e join marbo.CEMAENCA o on "
    "o.num_ope = f.num_ope and o.fec_ope = f.fec_ope where e.num_ope = f.nue_ope and e.fec_ope = f.fec_ope and "
    "upper(rtrim(e.nem_dep)) = upper(rtrim(f.dep_com)) and upper(rtrim(e.pue_com)) = upper(rtrim(f.nem_dep)) and "
    "ifnull(e.nem_emi, '') = ifnull(o.nem_emi, '') and ifnull(e.nem_ins, '') = ifnull(o.nem_ins, '') and "
    "ifnull(e.num_isi, '') = ifnull(o.num_isi, '')) and exists "
    "(select 1 from " + kTenenciasDelTraspaso + ") and not exists (select 1 from " + kTenenciasDelTraspaso +
    " and not " + kMovidaAlNuevo + ") else ifnull(rtrim(f.nue_ope), '') = '' end";

const std::string kEmisionDeLaPosicion =
    "exists (select 1 from marbo.CEMISION e where upper(rtrim(e.nem_emi)) = upper(rtrim(f.nem_emi)) and "
    "upper(rtrim(e.nem_ins)) = upper(rtrim(f.nem_ins)) and upper(rtrim(e.cod_emi)) = upper(rtrim(f.cod_emi)))";
const std::string kEmisionDeLaVenta =
    kEmisionDeLaPosicion +
    " and not exists (select 1 from custodia.INT_ASIGNACION_VENTA a where a.venta = f.venta and not (upper(rtrim("
    "a.nem_emi)) = upper(rtrim(f.nem_emi)) and upper(rtrim(a.nem_ins)) = upper(rtrim(f.nem_ins)) and "
    "upper(rtrim(a.cod_emi)) = upper(rtrim(f.cod_emi))))";
const std::string kCompradorDepositante =
    "exists (select 1 from marbo.CEDEPOSI d where upper(rtrim(d.nem_dep)) = upper(rtrim(f.pue_com)))";
// An approved outside contribution's SAC number: some letter or digit in it, so that no blank of any
// kind (tabs, line ends of every sort, no-break and other spaces, separators) passes for one (a
// contribution of the local centre needs none).
const std::string kNumeroSacDelAporte =
    "ifnull(rtrim(f.Estado), '') <> 'APROB' or f.UsuarioConfirma is null or (select r.cenac from "
    "custodia.REPORTOSCUENTA r where r.IdReporto = f.IdReporto) = (select d.DescriptorEnum from "
    "custodia.INTER_DESCRIPTORES d where d.Category = 10 and d.DescriptorId = '1') or ifnull(f.IdTraspaso, '') "
    "glob '*[0-9A-Za-z]*'";
const std::string kCompradorYSucursal =
    "exists (select 1 from marbo.CEDEPOSI d where upper(rtrim(d.nem_dep)) = upper(rtrim(f.pue_com)) and "
    "upper(rtrim(d.nem_suc)) = upper(rtrim(f.suc_com)))";
const std::string kEmisorExento =
    "exists (select 1 from marbo.CEMISORE e where upper(rtrim(e.nem_emi)) = upper(rtrim(f.nem_emi)))";
const std::string kInstrumentoDelEmisor =
    "exists (select 1 from marbo.CEINSVAL i where upper(rtrim(i.nem_emi)) = upper(rtrim(f.nem_emi)) and "
    "upper(rtrim(i.nem_ins)) = upper(rtrim(f.nem_ins)) and i.estado = 'A')";
const std::string kMonedaExenta = "exists (select 1 from marbo.CEMONEDA m where m.cod_mon = f.cod_mon)";
const std::string kCuentaActivaPropia = CuentaActiva("f.nem_dep", "f.nem_suc", "f.cod_cta", "f.cod_sub");
// A position keeps the account it entered by (an active one, its batch's): a suspended or pending
// account still holds it, and what is pledged on it is released there; a position enters an active
// one (kCuentaActivaPropia).
const std::string kCuentaDeLaPosicion =
    CuentaActiva("f.nem_dep", "f.nem_suc", "f.cod_cta", "f.cod_sub", "'A', 'S', 'P'");
// The account a title goes to: the receiver's branch's of a presented direct transfer, else its
// holder's; 000-000 while he has chosen none (his main account, in whatever state it stands).
std::string PartesDelTraspaso(const char* columnaTraspaso, const char* columnaOperacion) {
  return std::string("ifnull((select r.") + columnaTraspaso + " from marbo.CETRADIR r where r.num_ope = f.num_ope "
         "and r.fec_ope = f.fec_ope and r.cod_est = '300'), (select e." + columnaOperacion + " from marbo.CEMAENCA e "
         "where e.num_ope = f.num_ope and e.fec_ope = f.fec_ope))";
}
const std::string kCuentaDelTraspaso =
    "((f.cod_cta = '000' and f.cod_sub = '000') or " +
    CuentaActiva(PartesDelTraspaso("dep_com", "nem_dep"), PartesDelTraspaso("suc_com", "nem_suc"), "f.cod_cta",
                 "f.cod_sub") + ")";
const std::string kTipoDeLaCuenta =
    "ifnull(rtrim(f.tip_per), '') = '' or exists (select 1 from custodia.GEN_TIPO_PERSONA t where t.tipo = f.tip_per "
    "and t.usable = 1)";
// A number of a person type's form: within its lengths, and digits alone where the form is of digits.
const std::string kIdentificacionDelTenedor =
    "exists (select 1 from custodia.GEN_TIPO_PERSONA t where t.tipo = f.tip_per and t.usable = 1 and "
    "length(rtrim(f.num_ced)) between "
    "t.largo_minimo and t.largo_maximo and (t.formato not like '%#%' or rtrim(f.num_ced) not glob '*[^0-9]*'))";

// The beneficiary f's codes and its event's, compared as the codes of the register are: in
// capitals, trailing blanks aside.
const std::string kEmisorDelBeneficiario =
    "(select " + CodigoSql("a.emisor") + " from custodia.AES_ASAMBLEA_ACCIONISTA a where a.asamblea = f.asamblea)";
const std::string kSucesoDelBeneficiario =
    "custodia.AES_SUCESO_FINANCIERO s where s.asamblea = f.asamblea and s.suceso = f.suceso";
std::string MismaEmision(const std::string& instrumento, const std::string& emision) {
  return CodigoSql(instrumento) + " = " + CodigoSql("f.instrumento") + " and " + CodigoSql(emision) + " = " + CodigoSql("f.emision");
}
// A code naming another row as that row stores it (capitals, no blanks): the procedures find the
// rows by their codes as stored.
std::string ComoSeGuarda(const std::string& codigo, const std::string& nombrado) {
  return codigo + " = rtrim(" + nombrado + ")";
}
// ... and with its shares issued (ACC_EMISION), which bound its increases: without them the bound
// cannot be read.
const std::string kEmisionDelSuceso = "exists (select 1 from marbo.CEMISION m where " + CodigoSql("m.nem_emi") + " = " +
                                      kEmisorDelBeneficiario + " and " + ComoSeGuarda("f.instrumento", "m.nem_ins") +
                                      " and " + ComoSeGuarda("f.emision", "m.cod_emi") +
                                      ") and exists (select 1 from custodia.ACC_EMISION e where " +
                                      MismaEmision("e.nem_ins", "e.cod_emi") + ")";
const std::string kEmisorDeLaAsamblea =
    "exists (select 1 from marbo.CEMISORE e where " + ComoSeGuarda("f.emisor", "e.nem_emi") + ")";
const std::string kAsambleasDelEmisor =
    "custodia.AES_ASAMBLEA_ACCIONISTA v where " + CodigoSql("v.emisor") + " = " + CodigoSql("{fila}.nem_emi");
std::string UnaDe(const char* columna, const char* valores) {
  return std::string("ifnull(rtrim(f.") + columna + "), '') in ('', " + valores + ")";
}
// What the book holds of the issue and what its events bring into it stay within what it issued.
const std::string kAumentosDeLaEmision =
    "not exists (select 1 from custodia.ACC_EMISION e where " + MismaEmision("e.nem_ins", "e.cod_emi") + " and " +
    Compare(Exacta('+',
                   Suma(Exacta('+', "b.aumento_ceb", "b.aumento_cfb"),
                        "custodia.AES_SUCESO_BENEFICIARIO b where " + MismaEmision("b.instrumento", "b.emision")),
                   Suma("m.cantidad", "custodia.ACC_MOVIMIENTO m where " + MismaEmision("m.nem_ins", "m.cod_emi"))),
            "e.emitidas") +
    " > 0)";
// The holder's rows of f's event and issue (b), and its movements of the issue in the book up to the
// event's record date (m).
const std::string kFilasDelTenedor = "custodia.AES_SUCESO_BENEFICIARIO b where b.asamblea = f.asamblea and b.suceso = "
                                     "f.suceso and b.num_acc = f.num_acc and " +
                                     MismaEmision("b.instrumento", "b.emision");
const std::string kLibroAlCorte = "custodia.ACC_MOVIMIENTO m where m.num_acc = f.num_acc and " +
                                  MismaEmision("m.nem_ins", "m.cod_emi") +
                                  " and substr(m.fecha, 1, 10) <= (select substr(s.fecha_corte_suceso, 1, 10) from " +
                                  kSucesoDelBeneficiario + ")";
// Only an event that gives shares (a split, a capitalisation, a capital increase, a
// dematerialisation) gives an increase; a cash dividend, or an event that cannot be read, none.
const std::string kAumentoDelSuceso =
    "exists (select 1 from " + kSucesoDelBeneficiario + " and rtrim(s.tipo_suceso) in ('SP', 'CA', 'AU', 'DE')) or (" +
    Igual("ifnull(f.aumento_ceb, 0)", "0") + " and " + Igual("ifnull(f.aumento_cfb, 0)", "0") + ")";
const std::string kSaldoAlCorte =
    Igual(Suma(Exacta('+', "b.cantidad_ceb", "b.cantidad_cfb"), kFilasDelTenedor), Suma("m.cantidad", kLibroAlCorte));
// Of a cash dividend's shares, those bought on the exchange and still held: the net of the book's
// movements on the exchange, within none and the whole holding (as the import fills them); the rest
// were bought off it. The dividend of each part follows from it.
const std::string kEnBolsaAlCorte = [] {
  const std::string enBolsa = Suma("m.cantidad", kLibroAlCorte + " and m.bolsa = 'S'"),
                    total = Suma("m.cantidad", kLibroAlCorte);
  return "case when (select rtrim(s.tipo_suceso) from " + kSucesoDelBeneficiario + ") = 'DI' then " +
         Igual(Suma("b.cantidad_ceb", kFilasDelTenedor), "case when " + Compare(enBolsa, "0") + " < 0 then 0 when " +
                                                             Compare(enBolsa, total) + " > 0 then " + total +
                                                             " else " + enBolsa + " end") +
         " else 1 end";
}();
// The event's dividend per share: its value's for a cash dividend ('DI'), none for any other event.
const std::string kDividendoPorAccion =
    "ifnull((select v.factor from custodia.AES_SUCESO_VALOR v join " + kSucesoDelBeneficiario +
    " and s.asamblea = v.asamblea and s.suceso = v.suceso and rtrim(s.tipo_suceso) = 'DI'), 0)";
const std::string kDividendoCeb = Igual("f.monto_div_ceb", Exacta('*', "f.cantidad_ceb", kDividendoPorAccion, "2"));
const std::string kDividendoCfb = Igual("f.monto_div_cfb", Exacta('*', "f.cantidad_cfb", kDividendoPorAccion, "2"));
// What an event paid in securities (a dividend in shares, a split) leaves of each beneficiary's
// shares times its factor past the whole shares it gives, and that fraction at the event's market
// value; nothing for any other event. What is left is under one share: whole shares are given.
const std::string kEnTitulos =
    "custodia.AES_SUCESO_VALOR v join " + kSucesoDelBeneficiario +
    " and s.asamblea = v.asamblea and s.suceso = v.suceso and rtrim(s.tipo_suceso) in ('CA', 'SP')";
const std::string kFraccionDelSuceso =
    AlMenos("f.fraccion", "0") + " and " + Compare("f.fraccion", "1") + " < 0 and " +
    Igual("f.fraccion",
          "ifnull((select " +
              Exacta('-', Exacta('*', Exacta('+', "f.cantidad_ceb", "f.cantidad_cfb"), "v.factor", "6"),
                     Exacta('+', "f.aumento_ceb", "f.aumento_cfb"), "6") +
              " from " + kEnTitulos + "), 0)");
const std::string kMontoDeLaFraccion =
    Igual("f.monto_fraccion",
          "ifnull((select " + Exacta('*', "f.fraccion", "v.valor_mercado", "2") + " from " + kEnTitulos + "), 0)");
const std::string kImpuestoDelDividendo = AlMenos("f.monto_isr_ceb", "0") + " and " + AlMenos("f.monto_isr_cfb", "0") +
                                          " and " + Hasta("f.monto_isr_ceb", "f.monto_div_ceb") + " and " +
                                          Hasta("f.monto_isr_cfb", "f.monto_div_cfb");
const std::string kBeneficiariosDelSuceso =
    "custodia.AES_SUCESO_BENEFICIARIO v where v.asamblea = {fila}.asamblea and v.suceso = {fila}.suceso";
const std::string kBeneficiariosDeLaAsamblea = "custodia.AES_SUCESO_BENEFICIARIO v where v.asamblea = {fila}.asamblea";
const std::string kBeneficiariosDelTenedor = "custodia.AES_SUCESO_BENEFICIARIO v where v.num_acc = {fila}.num_acc";
const std::string kBeneficiariosDeLaEmision =
    "custodia.AES_SUCESO_BENEFICIARIO v where upper(rtrim(v.instrumento)) = upper(rtrim({fila}.nem_ins)) and "
    "upper(rtrim(v.emision)) = upper(rtrim({fila}.cod_emi))";

// A book movement f: of an issue its issuer registered, with its shares issued; the holder's
// balance of the issue, with its other movements, at no date below zero.
std::string MismaEmisionQue(const std::string& a, const std::string& b) {
  return CodigoSql(a + ".nem_ins") + " = " + CodigoSql(b + ".nem_ins") + " and " + CodigoSql(a + ".cod_emi") + " = " +
         CodigoSql(b + ".cod_emi");
}
const std::string kEmisionDelMovimiento =
    kEmisionDeLaPosicion + " and exists (select 1 from custodia.ACC_EMISION e where " + CodigoSql("e.nem_emi") + " = " +
    CodigoSql("f.nem_emi") + " and " + MismaEmisionQue("e", "f") + ")";
const std::string kSaldoDelTenedor =
    "not exists (select 1 from custodia.ACC_MOVIMIENTO d where d.num_acc = f.num_acc and " +
    MismaEmisionQue("d", "f") + " and " +
    Compare(Suma("m.cantidad", "custodia.ACC_MOVIMIENTO m where m.num_acc = f.num_acc and " +
                                   MismaEmisionQue("m", "f") + " and substr(m.fecha, 1, 10) <= substr(d.fecha, 1, 10)"),
            "0") +
    " < 0)";
const std::string kMovimientosDeLaEmision = "custodia.ACC_MOVIMIENTO v where " + MismaEmisionQue("v", "{fila}");
const std::string kMovimientosDelTenedor =
    "custodia.ACC_MOVIMIENTO v where '{fila}' = 'old' and v.num_acc = {fila}.num_acc and " +
    MismaEmisionQue("v", "{fila}");

std::string TenedorRegistrado(const char* columna, bool vacio) {
  const std::string c = std::string("f.") + columna;
  return (vacio ? "ifnull(rtrim(" + c + "), '') = '' or " : std::string()) +
         "exists (select 1 from marbo.CACCIONI t where t.num_acc = " + c + ")";
}
// Only the rows as they stood: a holder inserted leaves nothing naming nothing.
std::string FilasDelTenedor(const char* tabla, const char* columna) {
  return std::string(tabla) + " v where '{fila}' = 'old' and v." + columna + " = {fila}.num_acc";
}

}  // namespace procedimientos::sql_columnas
