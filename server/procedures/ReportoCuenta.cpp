// Every filter of these procedures is optional: a null argument narrows nothing. Amounts of the
// valuation are computed exactly (DecimalExacto), halves rounded away from zero.
#include "server/procedures/ReportoCuenta.h"

#include <optional>
#include <string>

#include "server/Servidor.h"
#include "server/procedures/DecimalExacto.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace reporto_cuenta_cpp {

using servidor::ContextoProc;

// 28 columns, as the transfers grid and the entry panel read them.
const char* const kReportos =
    "select r.IdReporto, convert(char(10), r.FechaRegistro, 103), r.nem_dep, r.nem_suc, r.cuenta, "
    "r.PuestoRepresentante, r.dep_destino, r.suc_destino, r.cuenta_destino, r.nem_emi, r.nem_ins, r.serie, r.isin, "
    "r.cenac, r.MonedaIsin, r.MonedaValoracion, r.MontoTraspasado, r.MontoPendiente, r.MontoRechazado, "
    "r.MontoLiquidado, r.MontoDevuelto, r.MontoVencido, r.VencimientoProx, convert(char(10), r.FechaVencimiento, 103), "
    "r.PrecioSucio, r.PorcMargen, r.PorcCumplimiento, r.TipoCartera from REPORTOSCUENTA r "
    "where (@nem_dep is null or r.nem_dep = @nem_dep) and (@nem_suc is null or r.nem_suc = @nem_suc) "
    "and (@isin is null or r.isin = @isin) and (@cuenta is null or r.cuenta = @cuenta) "
    "and (@cenac is null or r.cenac = @cenac) and (@tipoCartera is null or r.TipoCartera = @tipoCartera) "
    "and (@EsEfectivo is null or r.EsEfectivo = @EsEfectivo) "
    "and (isnull(@ReportosMostrar, 0) = 0 or @estadoRepCta is null or exists (select 1 from DETREPORTOSCUENTA d "
    "where d.IdReporto = r.IdReporto and d.Estado = @estadoRepCta)) order by r.IdReporto";

// 26 columns; the state answered as its description.
const char* const kDetalle =
    "select convert(char(10), d.FechaRegistro, 103), d.OperSalida, convert(char(10), d.FechaOperSalida, 103), "
    "d.OperEntrada, convert(char(10), d.FechaOperEntrada, 103), d.Depositaria, d.CuentaDepositaria, d.Titulo, "
    "d.Consecutivo, d.MontoTraspasado, d.MontoLiquidado, d.MontoDevuelto, d.MontoPendiente, d.MontoRechazado, "
    "d.MontoVencido, isnull((select e.Description from INTER_DESCRIPTORES e where e.Category = 21 "
    "and e.DescriptorEnum = d.Estado), d.Estado), d.UsuarioIncluye, d.UsuarioConfirma, d.UsuarioDevolucion, "
    "d.UsuarioConfDevolucion, convert(char(10), d.FechaConfirmacion, 103), convert(char(10), d.FechaDevolucion, 103), "
    "d.IdTraspaso, d.IdDevolucion, d.IdDetalle, d.IdReporto from DETREPORTOSCUENTA d where d.IdReporto = @IdReporto "
    "and (isnull(@ReportosMostrar, 0) = 0 or @estadoRepCta is null or d.Estado = @estadoRepCta) order by d.IdDetalle";

// 22 columns of a day's balances.
const char* const kSaldos =
    "select Id, nem_dep, isnull(nem_suc, nem_dep), cuenta, Moneda, TipoCartera, SaldoValorado, SaldoBloqueado, "
    "SaldoPignorado, SaldoPosicionesAbiertas, SaldoRechazado, SaldoPendienteValorado, SaldoMargen, SaldoDevuelto, "
    "SaldoVencido, SaldoDisponible, SaldoSobreGiro, SaldoCumplimiento, PorcDesmejora, PorcMargen, MontoDesmejora, "
    "PorcCumplimiento from SALDOREPORTOCUENTA where convert(char(8), FechaSaldo, 112) = @Fecha "
    "and (@nem_dep is null or nem_dep = @nem_dep) and (@nem_suc is null or isnull(nem_suc, nem_dep) = @nem_suc) "
    "and (@cuenta is null or cuenta = @cuenta) and (@cartera is null or TipoCartera = @cartera) order by Id";

// 11 columns: the balance's movements up to the day, of one type or all.
const char* const kMovimientos =
    "select convert(char(10), FechaMov, 103), IsinCartera, cuenta, TipoSaldo, Debito, Credito, Descripcion, Precio, "
    "PorcGarantia, NumeroContrato, Usuario from MOVSALDOREPORTOCUENTA where IdSaldo = @IdSaldo "
    "and convert(char(8), FechaMov, 112) <= @Fecha and (@TipoSaldo is null or TipoSaldo = @TipoSaldo) "
    "order by FechaMov, IdMovimiento";

// 8 columns; a contract number typed short is read with its leading zeros.
const char* const kContratos =
    "select Renovar, Contrato, isin, Moneda, cuenta, Monto, convert(char(10), FechaLiquidacion, 103), Estado "
    "from CONTRATOSREPORTOCUENTA where (@nem_dep is null or nem_dep = @nem_dep) "
    "and (@nem_suc is null or nem_suc = @nem_suc) "
    "and (@Contrato is null or Contrato = right('00000000000' + ltrim(rtrim(@Contrato)), 11)) "
    "and (@Isin is null or isin = @Isin) and (@Cuenta is null or cuenta = @Cuenta) "
    "and (@FechaLiquidacion is null or convert(char(8), FechaLiquidacion, 112) = @FechaLiquidacion) order by Contrato";

// Each filter a prefix.
const char* const kIsines =
    "select serie, nem_emi, nem_ins, isin, estado, cenac from ISINESREPORTOCUENTA "
    "where (@serie is null or serie like @serie + '%') and (@emisor is null or nem_emi like @emisor + '%') "
    "and (@instrumento is null or nem_ins like @instrumento + '%') and (@isin is null or isin like @isin + '%') "
    "and (@cenac is null or cenac like @cenac + '%') order by isin";

// 10 columns of an issue admitted for the kind of request ('TRA' or 'DEV').
const char* const kDatosIsin =
    "select i.serie, i.nem_emi, i.nem_ins, i.cenac, i.estado, i.moneda_val, i.origen, i.cod_mon, "
    "m.codigo_internacional, i.TipoCartera from ISINESREPORTOCUENTA i, marbo..CEMONEDA m "
    "where m.cod_mon = i.moneda_val and i.isin = @isin and i.estado = 'A' "
    "and ((@tipo = 'TRA' and i.admite_tra = 1) or (@tipo = 'DEV' and i.admite_dev = 1))";

std::string Primero(ContextoProc& c, const std::string& sql) {
  auto r = c.Consulte(sql);
  return r.Filas() ? r.Valor(0, 0) : std::string();
}

// A currency given as its two digits or as its international code; empty when unknown.
std::string CodigoMoneda(ContextoProc& c, const char* argumento) {
  return Primero(c, std::string("select cod_mon from marbo..CEMONEDA where cod_mon = ") + argumento +
                        " or codigo_internacional = " + argumento);
}

// The factor that takes an amount of the instrument's currency to the valuation currency.
std::optional<std::string> Factor(ContextoProc& c, const char* instrumento, const char* valoracion) {
  c.FijeVariable("@_monins", servidor::Valor::DeTexto(CodigoMoneda(c, instrumento)));
  c.FijeVariable("@_monval", servidor::Valor::DeTexto(CodigoMoneda(c, valoracion)));
  auto r = c.Consulte("select factor from bursatil..FACTMULT where cod_mon = @_monins and cod_liq = @_monval");
  if (!r.Filas()) return std::nullopt;
  return r.Valor(0, 0);
}

void FactorTipoCambio(ContextoProc& c) {
  const auto factor = Factor(c, "@monIns", "@monVal");
  c.Devuelva({"estado", "factor"}, {{factor ? "0" : "1", factor.value_or("")}});
}

// The custody balance of the account in the issue, less what waits in repo; no row when the
// account holds none of it.
void SaldosTraspasos(ContextoProc& c) {
  auto custodia = c.Consulte(
      "select count(*), isnull(sum(d.val_fa), 0) from marbo..CEMADETA d, marbo..CEMAENCA e, marbo..CECUENTA k "
      "where e.num_ope = d.num_ope and e.fec_ope = d.fec_ope and k.nem_dep = e.nem_dep and k.nem_suc = e.nem_suc "
      "and k.cod_cta = d.cod_cta and k.cod_sub = d.cod_sub and e.nem_dep = @nem_dep and k.cuenta = @cuenta "
      "and e.num_isi = @isin and d.num_cup = '000000000000' and d.num_amo = '000000000000'");
  if (!custodia.Filas() || custodia.Valor(0, 0) == "0") return c.Devuelva({"nem_dep", "cuenta", "isin", "custodia", "saldo"}, {});
  const auto total = DecimalExacto::Lea(custodia.Valor(0, 1));
  const auto pendiente = DecimalExacto::Lea(Primero(
      c, "select isnull(sum(MontoPendiente), 0) from REPORTOSCUENTA where nem_dep = @nem_dep and cuenta = @cuenta "
         "and isin = @isin"));
  const DecimalExacto saldo = total.value_or(DecimalExacto()) - pendiente.value_or(DecimalExacto());
  c.Devuelva({"nem_dep", "cuenta", "isin", "custodia", "saldo"},
             {{c.Arg("@nem_dep").Texto(), c.Arg("@cuenta").Texto(), c.Arg("@isin").Texto(),
               total.value_or(DecimalExacto()).Texto(2), saldo.Texto(2)}});
}

DecimalExacto Leido(const std::string& texto) { return DecimalExacto::Lea(texto).value_or(DecimalExacto()); }

// P the latest price up to today, F the currency factor, M and C the portfolio's
// percentages: valued = face x P/100 x F; margin and compliance are its M and C per cent; the
// contribution's value what is left; the valuation price P less both percentages.
void Valorice(ContextoProc& c) {
  const auto facial = DecimalExacto::Lea(c.Arg("@Monto").Texto());
  auto precio = c.Consulte(
      "select top 1 precio from estandar..VEPREMER where nemo_emi = @Emisor and nemo_ins = @Instrumento "
      "and serie = @Serie and fec_vec <= getdate() order by fec_vec desc");
  const auto factor = Factor(c, "@Moneda", "@MonedaVal");
  const std::vector<std::string> columnas = {"valorado", "precio", "margen", "porcMargen", "valorAporte",
                                             "precioValoracion", "cumplimiento", "porcCumplimiento"};
  if (!facial || !precio.Filas() || !factor) return c.Devuelva(columnas, {});
  auto cartera = c.Consulte(
      "select k.PorcMargen, k.PorcCumplimiento from ISINESREPORTOCUENTA i, CARTERASREPORTOCUENTA k "
      "where k.TipoCartera = i.TipoCartera and i.nem_emi = @Emisor and i.nem_ins = @Instrumento and i.serie = @Serie");
  const DecimalExacto p = Leido(precio.Valor(0, 0)), f = Leido(*factor);
  const DecimalExacto m = Leido(cartera.Valor(0, 0)), k = Leido(cartera.Valor(0, 1));
  const DecimalExacto valorado = (*facial * p.EntreDiezALa(2) * f).Redondeado(2);
  const DecimalExacto margen = (valorado * m.EntreDiezALa(2)).Redondeado(2);
  const DecimalExacto cumplimiento = (valorado * k.EntreDiezALa(2)).Redondeado(2);
  const DecimalExacto aporte = valorado - margen - cumplimiento;
  const DecimalExacto precioValoracion = p * (DecimalExacto::Entero(1) - (m + k).EntreDiezALa(2));
  c.Devuelva(columnas, {{valorado.Texto(2), p.Texto(8), margen.Texto(2), m.Texto(8), aporte.Texto(2),
                         precioValoracion.Texto(8), cumplimiento.Texto(2), k.Texto(8)}});
}

}  // namespace reporto_cuenta_cpp

void RegistreReportoCuenta() {
  using servidor::RegistreProcedimiento;
  using servidor::RegistreProcedimientoSql;
  namespace rc = reporto_cuenta_cpp;
  RegistreProcedimientoSql("custodia", "sp_Extrae_TiposSaldos", {},
                           "select Codigo + ' - ' + Descripcion from TIPOSSALDOREPORTOCUENTA order by Codigo");
  RegistreProcedimientoSql("custodia", "sp_DatosIsinReportoCta", Opcionales({"@isin", "@tipo"}), rc::kDatosIsin);
  RegistreProcedimiento("custodia", "sp_ExtraeFactorTipoCambio", Opcionales({"@monIns", "@monVal"}),
                        rc::FactorTipoCambio);
  RegistreProcedimiento("custodia", "sp_ExtraeSaldosTraspasos", Opcionales({"@nem_dep", "@cuenta", "@isin"}),
                        rc::SaldosTraspasos);
  RegistreProcedimientoSql("custodia", "sp_ExtraeReportosCuenta",
                           Opcionales({"@nem_dep", "@nem_suc", "@isin", "@cuenta", "@cenac", "@tipoCartera",
                                       "@EsAprobador", "@ReportosMostrar", "@estadoRepCta", "@EsEfectivo"}),
                           rc::kReportos);
  RegistreProcedimientoSql("custodia", "sp_ExtraeDetReportosCuenta",
                           Opcionales({"@IdReporto", "@ReportosMostrar", "@estadoRepCta"}), rc::kDetalle);
  RegistreProcedimientoSql("custodia", "sp_ExtraeSaldoReportoCuenta",
                           Opcionales({"@Fecha", "@nem_dep", "@nem_suc", "@cuenta", "@cartera", "@EsAprobador"}),
                           rc::kSaldos);
  RegistreProcedimientoSql("custodia", "sp_ExtraeDetSaldoReportoCta", Opcionales({"@IdSaldo", "@Fecha", "@TipoSaldo"}),
                           rc::kMovimientos);
  RegistreProcedimientoSql("custodia", "sp_ExtraeContratosRenovacion",
                           Opcionales({"@nem_dep", "@nem_suc", "@Contrato", "@Isin", "@Cuenta", "@FechaLiquidacion"}),
                           rc::kContratos);
  RegistreProcedimientoSql("custodia", "sp_ExtraeIsinesRepCta",
                           Opcionales({"@serie", "@emisor", "@instrumento", "@isin", "@cenac"}), rc::kIsines);
  RegistreProcedimiento("custodia", "sp_ValorizaReportoCuenta",
                        Opcionales({"@Emisor", "@Instrumento", "@Serie", "@Moneda", "@MonedaVal", "@Monto"}),
                        rc::Valorice);
}

}  // namespace procedimientos
