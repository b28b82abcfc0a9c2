#include "server/procedures/ValoracionReporto.h"

#include "server/dialect/Errores.h"

namespace procedimientos {

Valoracion Valore(const NumeroExacto& facial, const NumeroExacto& precio, const NumeroExacto& factor,
                  const NumeroExacto& porcMargen, const NumeroExacto& porcCumplimiento) {
  const NumeroExacto valorado = (facial * precio.EntreDiezALa(2) * factor).AEscala(2);
  return {valorado, (valorado * porcMargen.EntreDiezALa(2)).AEscala(2),
          (valorado * porcCumplimiento.EntreDiezALa(2)).AEscala(2)};
}

std::string TextoMonto(const std::optional<Valoracion>& v, NumeroExacto Valoracion::*monto) {
  return v ? ((*v).*monto).Texto(2) : std::string();
}

NumeroExacto Leido(const std::string& texto) { return NumeroExacto::Lea(texto).value_or(NumeroExacto()); }

bool CabeValorado(const NumeroExacto& valorado) {
  return servidor::DecimalCabe(servidor::Tipo::De(servidor::Clase::Numeric, 0, 18, 2), valorado);
}

std::string CodigoMoneda(servidor::ContextoProc& c, const std::string& moneda) {
  c.FijeVariable("@_vr_moneda", servidor::Valor::DeTexto(moneda));
  auto r = c.Consulte("select cod_mon from marbo..CEMONEDA where cod_mon = @_vr_moneda "
                      "or codigo_internacional = @_vr_moneda");
  return r.Filas() ? r.Valor(0, 0) : std::string();
}

std::optional<std::string> FactorCambio(servidor::ContextoProc& c, const std::string& monedaInstrumento,
                                        const std::string& monedaValoracion) {
  const std::string instrumento = CodigoMoneda(c, monedaInstrumento), valoracion = CodigoMoneda(c, monedaValoracion);
  if (!instrumento.empty() && instrumento == valoracion) return "1.000000";
  c.FijeVariable("@_vr_monins", servidor::Valor::DeTexto(instrumento));
  c.FijeVariable("@_vr_monval", servidor::Valor::DeTexto(valoracion));
  auto r = c.Consulte("select factor from bursatil..FACTMULT where cod_mon = @_vr_monins and cod_liq = @_vr_monval");
  if (!r.Filas()) return std::nullopt;
  return r.Valor(0, 0);
}

std::optional<std::string> PrecioVigente(servidor::ContextoProc& c, const std::string& emisor,
                                         const std::string& instrumento, const std::string& serie,
                                         const std::string& dia) {
  c.FijeVariable("@_vr_emi", servidor::Valor::DeTexto(emisor));
  c.FijeVariable("@_vr_ins", servidor::Valor::DeTexto(instrumento));
  c.FijeVariable("@_vr_serie", servidor::Valor::DeTexto(serie));
  c.FijeVariable("@_vr_dia", dia.empty() ? servidor::Valor::Nulo() : servidor::Valor::DeTexto(dia));
  auto r = c.Consulte("select top 1 precio from estandar..VEPREMER where nemo_emi = @_vr_emi and nemo_ins = @_vr_ins "
                      "and serie = @_vr_serie and convert(char(8), fec_vec, 112) <= "
                      "isnull(@_vr_dia, convert(char(8), getdate(), 112)) order by fec_vec desc");
  if (!r.Filas()) return std::nullopt;
  return r.Valor(0, 0);
}

PrecioEntrada AlDia(servidor::ContextoProc& c, PrecioEntrada e, const std::string& dia) {
  if (auto precio = PrecioVigente(c, e.emisor, e.instrumento, e.serie, dia)) e.precio = Leido(*precio).Texto(8);
  return e;
}

std::optional<Valoracion> ValoreEntrada(servidor::ContextoProc& c, const PrecioEntrada& e, const NumeroExacto& facial) {
  const auto factor = FactorCambio(c, e.monedaIsin, e.monedaValoracion);
  if (!factor) return std::nullopt;
  return Valore(facial, Leido(e.precio), Leido(*factor), Leido(e.porcMargen), Leido(e.porcCumplimiento));
}

}  // namespace procedimientos
