// The beneficiaries' procedures (see BeneficiariosSuceso.h). The maintenance keeps the generic
// procedures' arguments and row-version check and adds the event's, account's and issue's
// checks in front; every refusal comes before the first write.
#include "server/procedures/BeneficiariosSuceso.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/procedures/Bitacora.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Mantenimiento.h"
#include "server/procedures/MontosPositivos.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace beneficiarios_suceso_cpp {

using servidor::ContextoProc;
using servidor::Valor;

const char* const kColumnas[] = {"asamblea",      "suceso",        "num_acc",       "nem_dep",       "nem_suc",
                                 "cod_cta",       "cod_sub",       "cod_custodio",  "num_cuenta",    "instrumento",
                                 "emision",       "cantidad_ceb",  "cantidad_cfb",  "aumento_ceb",   "aumento_cfb",
                                 "monto_div_ceb", "monto_div_cfb", "monto_isr_ceb", "monto_isr_cfb", "fraccion",
                                 "monto_fraccion", "pago_dividendos"};

// The row as the beneficiaries screen's grid lists it.
const char* const kFilaCuadricula =
    "select convert(varchar(10),a.asamblea)+'.'+convert(varchar(10),a.suceso), d.emisor, b.tipo_suceso, b.estado, "
    "c.tip_per, c.num_ced, a.cantidad_ceb+a.cantidad_cfb, "
    "a.monto_div_ceb+a.monto_div_cfb-a.monto_isr_ceb-a.monto_isr_cfb, a.asamblea, a.suceso, a.num_acc, a.nem_dep, "
    "a.nem_suc, a.cod_cta, a.cod_sub, a.emision, a.instrumento, a.num_cuenta, a.cod_custodio "
    "from custodia..AES_SUCESO_BENEFICIARIO a, custodia..AES_SUCESO_FINANCIERO b, marbo..CACCIONI c, "
    "custodia..AES_ASAMBLEA_ACCIONISTA d "
    "where a.asamblea=b.asamblea and a.suceso=b.suceso and a.num_acc=c.num_acc and a.asamblea=d.asamblea "
    "and a.asamblea=@asamblea and a.suceso=@suceso and a.num_acc=@num_acc and a.nem_dep=@nem_dep "
    "and a.nem_suc=@nem_suc and a.cod_cta=@cod_cta and a.cod_sub=@cod_sub and a.cod_custodio=@cod_custodio "
    "and a.num_cuenta=@num_cuenta and a.instrumento=@instrumento and a.emision=@emision";

// An argument the caller left out reads as the generic procedures' marker.
bool Enviado(const Valor& v) { return !v.EsNulo() && (v.Texto().empty() || v.Texto()[0] != '\x1f'); }

std::string Texto(const ContextoProc& c, const char* nombre) {
  const Valor& v = c.Arg(nombre);
  return Enviado(v) ? v.Texto() : std::string();
}

bool Rechace(ContextoProc& c, const std::string& texto) {
  c.Mensaje(50000, 16, texto);
  return false;
}

bool SucesoDesmaterializacion(ContextoProc& c) {
  const std::string tipo = PrimerValor(c, "select tipo_suceso from AES_SUCESO_FINANCIERO where asamblea = @asamblea and suceso = @suceso");
  if (tipo.empty()) return Rechace(c, "Suceso financiero no existe");
  if (tipo != "DE")
    return Rechace(c, "Solo los sucesos de desmaterialización admiten cambios en sus beneficiarios.");
  return true;
}

// The amounts and shares of a beneficiary (its decimals are its parameters' types).
const char* const kMontos[] = {"@cantidad_ceb", "@cantidad_cfb", "@aumento_ceb", "@aumento_cfb", "@monto_div_ceb",
                               "@monto_div_cfb", "@monto_isr_ceb", "@monto_isr_cfb", "@fraccion", "@monto_fraccion"};

bool SinNegativos(ContextoProc& c) {
  for (const char* m : kMontos) {
    const Valor& v = c.Arg(m);
    if (!Enviado(v)) continue;
    if (const auto x = v.Exacto(); x && x->Negativo() && !x->EsCero())
      return Rechace(c, "El monto " + x->Texto(2) + " no es válido: no puede ser menor que cero.");
  }
  return true;
}

// The issue exists, its codes compared as the register's are (in capitals, trailing blanks aside):
// the row takes them as the issue has them. Whether it is the event's issuer's is the rule of the
// books' to say.
bool EmisionDelRegistro(ContextoProc& c) {
  auto r = c.Consulte("select min(nemo_ins), min(serie) from estandar..MEMISION where upper(rtrim(nemo_ins)) = "
                      "upper(ltrim(rtrim(@instrumento))) and upper(rtrim(serie)) = upper(ltrim(rtrim(@emision)))");
  if (!r.ok) return false;
  if (r.Filas() == 0 || r.EsNulo(0, 0))
    return Rechace(c, "La emisión " + Texto(c, "@instrumento") + " " + Texto(c, "@emision") + " no existe.");
  c.FijeVariable("@instrumento", Valor::DeTexto(r.Valor(0, 0)));
  c.FijeVariable("@emision", Valor::DeTexto(r.Valor(0, 1)));
  return true;
}

// The event takes beneficiaries, the holder owns the account, the custodian account and the
// issue exist; no amount or share below zero.
bool Valide(ContextoProc& c) {
  if (!SucesoDesmaterializacion(c) || !SinNegativos(c)) return false;
  if (!ExisteFila(c, "marbo..CECUENTA where nem_dep = @nem_dep and nem_suc = @nem_suc and cod_cta = @cod_cta "
                 "and cod_sub = @cod_sub and num_acc = @num_acc"))
    return Rechace(c, "El accionista " + Texto(c, "@num_acc") + " no es titular de la cuenta " + Texto(c, "@nem_dep") +
                          "-" + Texto(c, "@nem_suc") + "-" + Texto(c, "@cod_cta") + Texto(c, "@cod_sub") + ".");
  if (!ExisteFila(c, "INT_CUENTA_CUSTODIO where cod_custodio = @cod_custodio and num_cuenta = @num_cuenta"))
    return Rechace(c, "La cuenta " + Texto(c, "@num_cuenta") + " del custodio " + Texto(c, "@cod_custodio") +
                          " no existe.");
  return EmisionDelRegistro(c);
}

bool Audite(ContextoProc& c, const std::string& datos) {
  return EscribaBitacora(c, {Texto(c, "@sistema"), Texto(c, "@cod_pro"), Texto(c, "@nem_emp"), Texto(c, "@usuario"), datos});
}

// The balances the screen leaves out (it types only the increase) are what the book gives the
// holder of the issue at the event's record date, less what its other rows of the event hold:
// bought on the exchange and still held, and the rest.
bool SaldosDelLibro(ContextoProc& c) {
  if (Enviado(c.Arg("@cantidad_ceb")) || Enviado(c.Arg("@cantidad_cfb"))) return true;
  auto r = c.Consulte(
      "select isnull(sum(case when m.bolsa = 'S' then m.cantidad else 0 end), 0), isnull(sum(m.cantidad), 0) "
      "from ACC_MOVIMIENTO m, AES_SUCESO_FINANCIERO s where s.asamblea = @asamblea and s.suceso = @suceso and "
      "m.num_acc = @num_acc and m.nem_ins = @instrumento and m.cod_emi = @emision and convert(char(8), m.fecha, 112) "
      "<= convert(char(8), s.fecha_corte_suceso, 112)");
  auto otras = c.Consulte(
      "select isnull(sum(cantidad_ceb), 0), isnull(sum(cantidad_cfb), 0) from AES_SUCESO_BENEFICIARIO where "
      "asamblea = @asamblea and suceso = @suceso and num_acc = @num_acc and instrumento = @instrumento and "
      "emision = @emision");
  if (!r.ok || !otras.ok || r.Filas() == 0 || otras.Filas() == 0) return false;
  const NumeroExacto cero, total = MontoGuardado(r.Valor(0, 1));
  const NumeroExacto enBolsa = std::max(cero, std::min(MontoGuardado(r.Valor(0, 0)), total));
  const NumeroExacto ceb = std::max(cero, enBolsa - MontoGuardado(otras.Valor(0, 0)));
  const NumeroExacto cfb = std::max(cero, total - enBolsa - MontoGuardado(otras.Valor(0, 1)));
  c.FijeVariable("@cantidad_ceb", Valor::DeTexto(ceb.Texto(2)));
  c.FijeVariable("@cantidad_cfb", Valor::DeTexto(cfb.Texto(2)));
  return true;
}

// Answers 0, the message and the new row as the screen's grid lists it.
void Alta(ContextoProc& c, const GrabeGenerico&) {
  if (!Valide(c) || !SaldosDelLibro(c)) return;
  std::string columnas, valores;
  for (const char* col : kColumnas) {
    // left out: the column's default (a balance left out beside one sent, zero; both, the book's)
    if (!Enviado(c.Arg("@" + std::string(col)))) continue;
    columnas += (columnas.empty() ? "" : ", ") + std::string(col);
    valores += (valores.empty() ? "@" : ", @") + std::string(col);
  }
  if (!c.Ejecute("insert into AES_SUCESO_BENEFICIARIO (" + columnas + ") values (" + valores + ")") ||
      !Audite(c, "AES_SUCESO_BENEFICIARIO,I"))
    return;
  auto fila = c.Consulte(kFilaCuadricula);
  if (!fila.ok) return;
  std::vector<std::string> nombres{"resultado", "mensaje"}, valoresFila{"0", "Registro incluido"};
  for (int i = 0; fila.resultado && i < static_cast<int>(fila.resultado->Columnas()); ++i) {
    nombres.push_back("c" + std::to_string(i + 1));
    valoresFila.push_back(fila.Valor(0, i));
  }
  c.Devuelva(nombres, {valoresFila});
}

void Cambio(ContextoProc& c, const GrabeGenerico& grabe) {
  if (Valide(c)) grabe();
}

void Baja(ContextoProc& c, const GrabeGenerico& grabe) {
  if (SucesoDesmaterializacion(c)) grabe();
}

// The next holder number: "A" and nine digits.
std::string NuevoNumero(ContextoProc& c) {
  const std::string ultimo = PrimerValor(c, "select max(num_acc) from CACCIONI where num_acc like 'A%'");
  const long long n = ultimo.size() > 1 ? std::atoll(ultimo.c_str() + 1) : 0;
  char texto[32];
  std::snprintf(texto, sizeof texto, "A%09lld", n + 1);
  return texto;
}

// The account's holder by its identification, created awaiting confirmation when there is none;
// then the account's holder number (when it has none) and the link to the issuer. Twice changes
// nothing.
void CreaAccionista(ContextoProc& c) {
  const char* const kCuenta =
      "CECUENTA where nem_dep = @nem_dep and nem_suc = @nem_suc and cod_cta = @cod_cta and cod_sub = @cod_sub";
  auto cuenta = c.Consulte(std::string("select tip_per, num_ced, des_cta from ") + kCuenta);
  if (!cuenta.ok) return;
  if (cuenta.Filas() == 0 || cuenta.EsNulo(0, 0) || cuenta.EsNulo(0, 1) || cuenta.Valor(0, 1).empty()) {
    c.Devuelva({"resultado", "mensaje"}, {{"1", "La cuenta no existe o no tiene identificación"}});
    return;
  }
  c.FijeVariable("@tip_per", Valor::DeTexto(cuenta.Valor(0, 0)));
  c.FijeVariable("@num_ced", Valor::DeTexto(cuenta.Valor(0, 1)));
  c.FijeVariable("@des_cta", Valor::DeTexto(cuenta.Valor(0, 2)));
  std::string numero = PrimerValor(c, "select min(num_acc) from CACCIONI where tip_per = @tip_per and num_ced = @num_ced");
  if (numero.empty()) {
    numero = NuevoNumero(c);
    c.FijeVariable("@num_acc", Valor::DeTexto(numero));
    if (!c.Ejecute("insert into CACCIONI (tip_per, num_ced, num_acc, nom_acc, dir_acc, cod_pai, estado, fecha_ingreso) "
                   "values (@tip_per, @num_ced, @num_acc, @des_cta, '', 'KT', 'IA', "
                   "convert(datetime, convert(char(8), getdate(), 112)))"))
      return;
  }
  c.FijeVariable("@num_acc", Valor::DeTexto(numero));
  // The link first: an issuer gives an account the number of a holder it has linked.
  if (!Texto(c, "@nem_emi").empty() && !ExisteFila(c, "CACCIEMI where num_acc = @num_acc and nem_emi = @nem_emi") &&
      !c.Ejecute("insert into CACCIEMI (num_acc, nem_emi, pago_dividendos) values (@num_acc, @nem_emi, '1')"))
    return;
  // An account already tied to another holder keeps it: the registry's link is not moved here.
  if (!c.Ejecute(std::string("update CECUENTA set num_acc = @num_acc where nem_dep = @nem_dep and nem_suc = @nem_suc "
                             "and cod_cta = @cod_cta and cod_sub = @cod_sub and isnull(num_acc, '') = ''")))
    return;
  c.Devuelva({"resultado", "mensaje"}, {{"0", ""}});
}

// The beneficiaries of dematerialisation events, grouped by assembly and event; a null
// assembly and event list every such event (of the issuer when one is given).
void InformeDetalle(ContextoProc& c) {
  DevuelvaLecturaPropia(c, 
      "select a.asamblea, a.suceso, d.emisor, isnull(e.nom_emi, ''), convert(char(10), b.fecha_registro, 103), "
      "isnull(convert(char(10), b.fecha_ejecucion, 103), ''), isnull(b.nota, ''), "
      "(select sum(t.aumento_ceb + t.aumento_cfb) from AES_SUCESO_BENEFICIARIO t "
      "where t.asamblea = a.asamblea and t.suceso = a.suceso), "
      "c.tip_per, c.num_ced, c.nom_acc, a.nem_dep, a.cod_cta + a.cod_sub, a.cod_custodio, a.num_cuenta, "
      "a.instrumento, a.emision, a.aumento_ceb, a.aumento_cfb "
      "from AES_SUCESO_BENEFICIARIO a join AES_SUCESO_FINANCIERO b on a.asamblea = b.asamblea and a.suceso = b.suceso "
      "join marbo..CACCIONI c on a.num_acc = c.num_acc join AES_ASAMBLEA_ACCIONISTA d on a.asamblea = d.asamblea "
      "left join marbo..CEMISORE e on e.nem_emi = d.emisor "
      "where b.tipo_suceso = 'DE' and (@nem_emi is null or d.emisor = @nem_emi) and (@_lee is null or d.emisor = @_lee) "
      "and (@asamblea is null or a.asamblea = @asamblea) and (@suceso is null or a.suceso = @suceso) "
      "order by a.asamblea, a.suceso, c.tip_per, c.num_ced, a.nem_dep, a.cod_cta, a.cod_sub");
}

}  // namespace beneficiarios_suceso_cpp

void RegistreBeneficiariosSuceso() {
  namespace b = beneficiarios_suceso_cpp;
  FijeReglaMantenimiento("custodia", "sp_alta_AES_SUCESO_BENEFICIARI", b::Alta);
  FijeReglaMantenimiento("custodia", "sp_cambio_AES_SUCESO_BENEFICIA", b::Cambio);
  FijeReglaMantenimiento("custodia", "sp_baja_AES_SUCESO_BENEFICIARI", b::Baja);
  servidor::RegistreProcedimiento(
      "marbo", "sp_CreaAccionista",
      Opcionales({"@nem_dep", "@nem_suc", "@cod_cta", "@cod_sub", "@nem_emi", "@sistema", "@cod_pro", "@nem_emp", "@usuario"}),
      ConCodigos({"@nem_dep", "@nem_suc", "@nem_emi"}, b::CreaAccionista));
  servidor::RegistreProcedimiento("custodia", "sp_INT_InformeDetSucFin",
                                  Opcionales({"@nem_emi", "@asamblea", "@suceso", "@tipo_suceso"}),
                                  ConCodigos({"@nem_emi"}, b::InformeDetalle));
}

}  // namespace procedimientos
