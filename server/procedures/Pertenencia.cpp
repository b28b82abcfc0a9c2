// Who acts for whom (see Pertenencia.h): the arguments' meaning by name and by procedure, the
// login's company and role, and the check of each argument against them.
#include "server/procedures/Pertenencia.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/dialect/Lexico.h"
#include "server/procedures/Concesiones.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/EscriturasConcedidas.h"
#include "server/procedures/Mantenimiento.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/SegundoUsuario.h"
#include "server/reglas/ReglaPropiedad.h"

namespace procedimientos {
namespace pertenencia_cpp {

using servidor::ContextoProc;
using servidor::Valor;

// What an argument names when its procedure's rule does not say otherwise.
const std::map<std::string, Pertenece>& PorNombre() {
  static const std::map<std::string, Pertenece> m = {
      {"@nem_dep", Pertenece::Depositante},   {"@depositante", Pertenece::Depositante},
      {"@empresa", Pertenece::Empresa},       {"@nem_emp", Pertenece::Empresa},
      {"@empresa_usu", Pertenece::Depositante},
      {"@nem_suc", Pertenece::Sucursal},      {"@sucursal", Pertenece::Sucursal},
      {"@usuario", Pertenece::Usuario},
      {"@autoriza", Pertenece::Usuario},      {"@incluido", Pertenece::Usuario},
      {"@autorizado", Pertenece::Usuario},    {"@sucursal_usu", Pertenece::Sucursal},
      {"@num_ope", Pertenece::Operacion},
      {"@numope_maes", Pertenece::Operacion}, {"@instruccion", Pertenece::Instruccion},
      {"@lote", Pertenece::Lote},             {"@idreporto", Pertenece::Reporto},
      {"@idsaldo", Pertenece::SaldoReporto},  {"@asamblea", Pertenece::Asamblea},
      {"@anotacion", Pertenece::Anotacion},
  };
  return m;
}

using P = Pertenece;

// The procedures whose arguments mean something else than their names say, or that other roles
// run on every participant's rows. Keys are "base..procedure" in lower case.
const std::map<std::string, ReglaPertenencia>& Reglas() {
  static const std::map<std::string, ReglaPertenencia> m = {
      // a process's schedule, asked for any participant
      {"marbo..sp_cust_horario_app", {{{"@nem_dep", P::Nada}, {"@nem_suc", P::Nada}}}},
      // the profiles of the user who logs in and of a second user of its company: another
      // company's user answers as a user nobody has
      {"custodia..sp_util_perfil", {{{"@usuario", P::Nada}}, kLectura}},
      // the central account registry's own user and password, not a login
      {"custodia..sp_consulta_nombrepersonas", {{{"@usuario", P::Nada}}}},
      {"custodia..sp_mantenimientocuentas", {{{"@usuario", P::Nada}}}},
      // the company that tells the exchange from a participant: the login's own, never the exchange
      {"marbo..sp_cust_maccert_fecha", {{{"@empresa", P::Depositante}, {"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_cust_traspaso_cta_todo", {{{"@empresa", P::Depositante}}}},
      {"marbo..sp_cust_traspaso_cta_cus", {{{"@empresa", P::Depositante}}}},
      // the guarantees by broker: a participant reads its own, the exchange every broker ('TODOS')
      {"bursatil..sp_repo_gar", {{{"@puesto", P::Depositante}}, kFideicomiso | kLectura | kTodos}},
      {"bursatil..sp_repo_detgar", {{{"@puesto", P::Depositante}}, kFideicomiso | kLectura | kTodos}},
      {"bursatil..sp_repo_garxpla", {{{"@puesto", P::Depositante}}, kFideicomiso | kLectura | kTodos}},
      // the notes, pending sales and portfolio structures: a participant's own (none named: all its own)
      {"liquid..sp_imprimenotas", {{{"@puesto", P::Depositante}}, kLectura}},
      // the sales pending assignment: narrowed by the procedure to those the company sells or buys
      {"custodia..sp_int_informevenpen", {{{"@pue_ven", P::Nada}, {"@suc_ven", P::Nada}}}},
      {"marbo..sp_cust_estruct_cartera_todo", {{{"@p1", P::Depositante}, {"@p2", P::Sucursal}}, kLectura}},
      {"marbo..sp_cust_estruct_cartera_custod", {{{"@p1", P::Depositante}, {"@p2", P::Sucursal}}, kLectura}},
      {"marbo..sp_cust_estruct_cartera_cuenta", {{{"@p1", P::Depositante}, {"@p2", P::Sucursal}}, kLectura}},
      {"marbo..sp_cust_estruct_cartera_emisor", {{{"@p1", P::Depositante}, {"@p2", P::Sucursal}}, kLectura}},
      {"marbo..sp_cust_estruct_cartera_dias", {{{"@p1", P::Depositante}, {"@p2", P::Sucursal}}, kLectura}},
      {"marbo..sp_cust_estruct_cartera_instru", {{{"@p1", P::Depositante}, {"@p2", P::Sucursal}}, kLectura}},
      {"marbo..sp_cust_estruct_cartera_lugar", {{{"@p1", P::Depositante}, {"@p2", P::Sucursal}}, kLectura}},
      // reads narrowed in the procedure to the rows the login's company holds, sells, buys, issues
      // or receives: another's key answers as a key nobody has, result sets and all
      {"custodia..sp_int_titulostraspasados", {{{"@traspaso", P::Nada}}, kLectura}},
      {"marbo..sp_cust_operaciones_pendientes", {{{"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_cust_denomin_op_pendientes", {{{"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_cust_generaisintitulo", {{{"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_cust_trd_operacion", {{{"@num_ope", P::Nada}}, kLectura}},
      // an operation's holdings paged, verified, split, certified or offered; a pending delivery's
      // titles; a batch's value group; the titles free to contribute; an account's free face
      {"marbo..sp_cust_obtiene_operacion", {{{"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_cust_trc_obtiene_operacion", {{{"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_cust_trd_obtiene_operacion", {{{"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_cust_trd_verifica_oper", {{{"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_cust_valfa_macro", {{{"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_cust_extrae_oper_fraccionar", {{{"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_cust_datos_de_la_operac_pr", {{{"@num_ope", P::Nada}}, kLectura}},
      {"master..sp_cust_dato_operacion_individ", {{{"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_cust_certificados", {{{"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_cust_extrae_oper_isin", {{{"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_cust_extrae_reco_isin", {{{"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_cust_cargatitulo_tid", {{{"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_cust_cargactatitulo_tid", {{{"@num_ope", P::Nada}}, kLectura}},
      {"marbo..sp_entregas_tid", {{{"@num_ope", P::Nada}}, kLectura}},
      {"custodia..sp_int_cantamortizaciones", {{{"@lote", P::Nada}}, kLectura}},
      {"custodia..sp_int_cantidaddiferente", {{{"@lote", P::Nada}}, kLectura}},
      {"custodia..sp_int_montocupon", {{{"@lote", P::Nada}}, kLectura}},
      {"custodia..sp_int_operacionesdisponibles", {{{"@instruccion", P::Nada}}, kLectura}},
      {"estandar..sp_me_dispoinble_aportes", {{{"@num_ope", P::Nada}}, kLectura}},
      // a movement's annotated lines, an operation's annotated positions; the weekly maturities
      {"custodia..sp_int_valoresmovanotacion", {{}, kLectura}},
      {"custodia..sp_int_valoresmovanotaope", {{}, kLectura}},
      {"marbo..sp_cust_vencimiento_semanal", {{}, kLectura}},
      {"marbo..sp_cust_resumen_venc_semanal", {{}, kLectura}},
      // the buyer's purchase, and the titles an issuer delivers to the buyer
      {"custodia..sp_int_alta_int_denominaciones", {{{"@pue_com", P::Depositante}}}},
      {"custodia..sp_int_actualicedenominaciones", {{{"@pue_com", P::Depositante}}}},
      {"marbo..sp_cust_operaciones_tid", {{{"@pue_com", P::Depositante}}}},
      {"marbo..sp_cust_aprobarentrega_tid", {{{"@pue_com", P::Depositante}}}},
      {"marbo..sp_cust_rechazarentrega_tid", {{{"@pue_com", P::Depositante}}}},
      // the exit's authorisation is the exchange's
      {"marbo..sp_cust_salida_volu_todo", {{}, kSoloBolsa}},
      {"marbo..sp_cust_salida_voluntaria", {{}, kSoloBolsa}},
      // the shareholders' register: the exchange alone deletes a holder
      {"marbo..sp_baja_caccioni", {{}, kSoloBolsa}},
      // a position annotated
      {"custodia..sp_alta_int_anotacion_custodia", {{{"@operacion", P::OperacionInternacional}}}},
      {"custodia..sp_cambio_int_anotacion_custod", {{{"@operacion", P::OperacionInternacional}}}},
      {"custodia..sp_baja_int_anotacion_custodia", {{{"@operacion", P::OperacionInternacional}}}},
      // an issuer's events: the beneficiaries are other participants' holders
      {"custodia..sp_alta_aes_suceso_beneficiari", {{{"@nem_dep", P::Nada}, {"@nem_suc", P::Nada}}}},
      {"custodia..sp_cambio_aes_suceso_beneficia", {{{"@nem_dep", P::Nada}, {"@nem_suc", P::Nada}}}},
      {"custodia..sp_baja_aes_suceso_beneficiari", {{{"@nem_dep", P::Nada}, {"@nem_suc", P::Nada}}}},
      // and their holder is made from the participant's account, linked to the issuer that names itself
      {"marbo..sp_creaaccionista", {{{"@nem_emi", P::Emisor}}, kDelEmisor}},
      // an issuer's books and events are its own
      {"custodia..sp_acc_resumenlibroaccio", {{{"@emisor", P::Emisor}}}},
      {"custodia..sp_acc_informelibroaccionistas", {{{"@emisor", P::Emisor}}}},
      {"custodia..sp_acc_informemovaccionista", {{{"@emisor", P::Emisor}}}},
      {"custodia..sp_acc_informemovemisor", {{{"@emisor", P::Emisor}, {"@puesto", P::Nada}}}},
      // (another issuer's event answers as an event nobody has)
      {"custodia..sp_aes_informeaccdividendo", {{{"@emisor", P::Emisor}, {"@asamblea", P::Nada}}}},
      {"custodia..sp_aes_informeaccasamblea", {{{"@emisor", P::Emisor}, {"@asamblea", P::Nada}}}},
      // repurchase guarantees: the account the contribution leaves; the trust sends any participant's
      {"bursatil..sp_alta_instrucciones", {{{"@cuenta_larga", P::Cuenta}, {"@cuenta_custodia", P::Cuenta}}, kFideicomiso}},
      // repo in account: the entry's own account; the trust reads and decides every entry
      {"custodia..sp_trasladorecompracuenta", {{{"@cuenta", P::Cuenta}}}},
      {"custodia..sp_devolucionrecompracuenta", {{{"@cuenta", P::Cuenta}}}},
      {"custodia..sp_extraesaldostraspasos", {{{"@cuenta", P::Nada}}, kFideicomiso | kLectura}},
      {"custodia..sp_extraereportoscuenta", {{}, kFideicomiso}},
      {"custodia..sp_extraedetreportoscuenta", {{{"@idreporto", P::Nada}}, kFideicomiso}},
      {"custodia..sp_extraesaldoreportocuenta", {{}, kFideicomiso}},
      {"custodia..sp_extraedetsaldoreportocta", {{{"@idsaldo", P::Nada}}, kFideicomiso}},
      {"custodia..sp_detallesaldodiariorepcta", {{}, kFideicomiso}},
      {"custodia..sp_detallecarterarepcta", {{}, kFideicomiso}},
      {"custodia..sp_extraecontratosrenovacion", {{}, kFideicomiso}},
      {"custodia..sp_aprobarrecctainterfaz", {{}, kFideicomiso}},
      {"custodia..sp_rechazarrecctainterfaz", {{}, kFideicomiso}},
      {"custodia..sp_aprobardevolrecctainterfaz", {{}, kFideicomiso}},
      {"custodia..sp_rechazadevolrepctainterfaz", {{}, kFideicomiso}},
      // an instruction, a dematerialisation's beneficiaries, an operation's header and holdings:
      // another participant's answers as a key nobody has
      {"custodia..sp_int_obtencion_instruccion", {{{"@instruccion", P::Nada}}}},
      {"custodia..sp_int_informedetsucfin", {{{"@asamblea", P::Nada}}}},
      {"marbo..sp_cust_consulta_operacion", {{{"@num_ope", P::Nada}}}},
      {"marbo..sp_cust_datos_de_la_operacion", {{{"@num_ope", P::Nada}}}},
      {"marbo..sp_cust_movimiento_operacion", {{{"@num_ope", P::Nada}}}},
      {"marbo..sp_cust_detalle_operacion", {{{"@num_ope", P::Nada}}}},
      {"marbo..sp_cust_verifica_operacion", {{{"@num_ope", P::Nada}}}},
      {"marbo..sp_cust_verifica_oper_salida", {{{"@num_ope", P::Nada}}}},
  };
  return m;
}

const ReglaPertenencia* ReglaDe(const std::string& base, const std::string& procedimiento) {
  const auto& r = Reglas();
  const auto it = r.find(servidor::dialecto::Minusculas(base) + ".." + servidor::dialecto::Minusculas(procedimiento));
  return it == r.end() ? nullptr : &it->second;
}

// Where the rows a key names are stored: the table of owners (ReglaPropiedad.h) says whose they are.
struct Filas {
  const char* base;
  const char* tabla;
  const char* columna;
};
std::vector<Filas> FilasDe(Pertenece p) {
  switch (p) {
    case P::Cuenta: return {{"marbo", "CECUENTA", "cuenta"}};
    case P::Operacion: return {{"marbo", "CEMAENCA", "num_ope"}, {"marbo", "CETRADIR", "num_ope"}};
    case P::Instruccion: return {{"custodia", "INT_INSTRUCCION", "instruccion"}};
    case P::Anotacion: return {{"custodia", "INT_ANOTACION", "anotacion"}};
    case P::OperacionInternacional: return {{"custodia", "INT_CUSTODIA", "operacion"}};
    case P::Lote: return {{"custodia", "INT_LOTE", "lote"}};
    case P::Asamblea: return {{"custodia", "AES_ASAMBLEA_ACCIONISTA", "asamblea"}};
    case P::Reporto: return {{"custodia", "REPORTOSCUENTA", "IdReporto"}};
    case P::SaldoReporto: return {{"custodia", "SALDOREPORTOCUENTA", "Id"}};
    default: return {};
  }
}

const char* Termino(Pertenece p) {
  switch (p) {
    case P::Depositante: return "depositant";
    case P::Empresa: return "company";
    case P::Sucursal: return "branch";
    case P::Cuenta: return "account";
    case P::Operacion: return "operation";
    case P::Instruccion: return "instruction";
    case P::Lote: return "batch";
    case P::Anotacion: return "annotation";
    case P::OperacionInternacional: return "international operation";
    case P::Emisor: return "issuer";
    case P::Asamblea: return "meeting";
    case P::Reporto: return "repo entry";
    case P::SaldoReporto: return "repo balance";
    case P::Usuario: return "user";
    default: return "";
  }
}

const char* Nombre(Pertenece p) {
  switch (p) {
    case P::Depositante:
    case P::Empresa: return "el depositante";
    case P::Sucursal: return "la sucursal";
    case P::Cuenta: return "la cuenta";
    case P::Operacion: return "la operación";
    case P::Instruccion: return "la instrucción";
    case P::Lote: return "el lote";
    case P::Anotacion: return "la anotación";
    case P::OperacionInternacional: return "la operación";
    case P::Emisor: return "el emisor";
    case P::Asamblea: return "la asamblea";
    case P::Reporto: return "el reporto";
    case P::SaldoReporto: return "el saldo de reporto";
    default: return "";
  }
}

// The login's company and what it is to the depository.
struct Sesion : EmpresaLogin {
  bool lectura = false;  // a read: another's row is answered as none, without a word
};

Sesion LeaSesion(ContextoProc& c) { return {LeaEmpresaLogin(c)}; }

// Whether an argument holds its declared default (a maintenance procedure's mark of a column left
// out): the procedure then does what it does when it is not sent. Only the whole default is: no
// character of a value makes it count as not sent.
bool NoEnviado(const ContextoProc& c, const std::string& nombre) {
  const Valor& v = c.Arg(nombre);
  if (v.EsNulo()) return false;
  for (const auto& par : c.parametros_)
    if (servidor::dialecto::IgualesSinCaso(par.nombre, nombre))
      return par.defecto && servidor::dialecto::Minusculas(*par.defecto) != "null" && v.Texto() == *par.defecto;
  return false;
}

// An argument's value in capitals; empty when null or not sent.
std::string Enviado(const ContextoProc& c, const std::string& nombre) {
  const Valor& v = c.Arg(nombre);
  if (v.EsNulo() || NoEnviado(c, nombre)) return {};
  return Mayusculas(SinBlancos(v.Texto()));
}

bool Rehuse(ContextoProc& c, const std::string& texto) {
  c.Mensaje(50000, 16, texto);
  return false;
}
bool Rehuse(ContextoProc& c, const Sesion& s, const std::string& texto) {
  return !s.lectura && Rehuse(c, texto);
}

// A user recorded by the call: the login, or another user of its company whose password this
// program verified for the act in course (the second user of a four-eyes step); the name sent
// compared as it is (NombreDeUsuario).
bool UsuarioValido(ContextoProc& c, const Sesion& s, const std::string& usuario) {
  if (usuario == s.login) return true;
  if (!AutorizanteDelActo(c, usuario)) return false;
  return s.EsBolsa() || c.sesion().IdentidadDe(usuario).empresa == s.empresa;
}

// The depository's own mnemonic, which the exchange's programs name as the system's company.
bool EsBolsa(ContextoProc& c, const std::string& empresa) { return c.sesion().IdentidadDeEmpresa(empresa).EsBolsa(); }

bool EsSucursalDe(ContextoProc& c, const std::string& empresa, const std::string& sucursal) {
  c.FijeVariable("@_pt_empresa", Valor::DeTexto(empresa));
  c.FijeVariable("@_pt_valor", Valor::DeTexto(sucursal));
  return ExisteFila(c, "marbo..CEDEPOSI where nem_dep = @_pt_empresa and nem_suc = @_pt_valor") ||
         ExisteFila(c, "seguridad..SEMPRESA where nemo_emp = @_pt_empresa and nemo_suc = @_pt_valor");
}

// Whether the rows a key names are none, or one of them the company may write by the table of
// owners; none when the look-up failed: its error is the answer, never a refusal of a row it could
// not read. The key is the argument as bound, compared with the stored column as the procedure
// compares it ('09', 9.0 and 9 name the same instruction), never as the text it was written in.
std::optional<bool> FilaPropia(ContextoProc& c, Pertenece p, const std::string& empresa, const std::string& nombre) {
  bool alguna = false;
  for (const Filas& t : FilasDe(p)) {
    const auto filas = c.ConsulteAlmacenadas(DueniosDeFilas(t.base, t.tabla, t.columna), c.Arg(nombre));
    if (!filas) return std::nullopt;
    for (const auto& f : *filas)
      for (std::size_t i = 1; i < f.size(); ++i)
        if (NombraEmpresa(f[i], empresa)) return true;
    alguna = alguna || !filas->empty();
  }
  return !alguna;
}

// One argument. A call that names no depositant at all is the participant's own: its "all" is all
// of its own (`propio` then fills an empty depositant with the company).
bool VerifiqueArgumento(ContextoProc& c, const Sesion& s, const std::string& nombre, Pertenece p, bool lector,
                        bool propio) {
  const std::string valor = Enviado(c, nombre);
  if (p == P::Usuario) {
    const std::string usuario = valor.empty() ? valor : NombreDeUsuario(TextoArgumento(c, nombre.c_str()));
    return usuario.empty() || UsuarioValido(c, s, usuario) ||
           Rehuse(c, s, "El usuario " + s.login + " no puede actuar a nombre del usuario " + usuario + ".");
  }
  if (s.rol == Rol::Bolsa || lector || p == P::Nada || (valor.empty() && s.rol == Rol::Ninguno)) return true;
  if (s.rol == Rol::Ninguno) return Rehuse(c, s, "El usuario " + s.login + " no pertenece a ninguna empresa registrada.");
  const std::string texto = "El usuario " + s.login + " no puede actuar sobre " + Nombre(p) + " " + valor;
  switch (p) {
    case P::Depositante:
      if (valor.empty()) {
        // a maintenance procedure's column left out keeps what the row holds
        if (propio && s.rol != Rol::Regulador && !NoEnviado(c, nombre)) c.FijeVariable(nombre, Valor::DeTexto(s.empresa));
        return true;
      }
      return valor == s.empresa || Rehuse(c, s, texto + ".");
    case P::Emisor: return valor.empty() || valor == s.empresa || Rehuse(c, s, texto + ".");
    case P::Empresa: return valor.empty() || valor == s.empresa || EsBolsa(c, valor) || Rehuse(c, s, texto + ".");
    case P::Sucursal: return valor.empty() || EsSucursalDe(c, s.empresa, valor) || Rehuse(c, s, texto + ".");
    default:
      if (valor.empty()) return true;
      if (const auto propia = FilaPropia(c, p, s.empresa, nombre); !propia || *propia) return propia.value_or(false);
      return Rehuse(c, s, texto + (p == P::Asamblea ? " de otro emisor." : " de otro participante."));
  }
}

bool Declara(const std::vector<servidor::ParametroProc>& parametros, const char* nombre) {
  for (const auto& par : parametros)
    if (servidor::dialecto::IgualesSinCaso(par.nombre, nombre)) return true;
  return false;
}

// A direct transfer names its holder (@nem_dep) and its receiver (@dep_com): the receiver's call
// is checked on the receiver; which rows either may write, by the state stored, is the row rule's
// (ReglaPropiedad.h), never the state the call sends.
bool TraspasoDirecto(const std::vector<servidor::ParametroProc>& parametros) {
  return Declara(parametros, "@dep_com") && Declara(parametros, "@cod_est");
}
void VeaElReceptor(ContextoProc& c, const Sesion& s, std::vector<std::pair<std::string, Pertenece>>& checados) {
  if (!TraspasoDirecto(c.parametros_) || Enviado(c, "@dep_com") != s.empresa) return;
  std::vector<std::pair<std::string, Pertenece>> otros;
  for (const auto& [nombre, p] : checados)
    if (p != P::Depositante && p != P::Sucursal) otros.emplace_back(nombre, p);
  otros.emplace_back("@dep_com", P::Depositante);
  if (Declara(c.parametros_, "@suc_com")) otros.emplace_back("@suc_com", P::Sucursal);
  checados = std::move(otros);
}

// An issuer's login naming its own company as the issuer: the account's depositant and branch are
// another participant's, its rows the table of owners' to judge.
void VeaElEmisor(ContextoProc& c, const Sesion& s, std::vector<std::pair<std::string, Pertenece>>& checados) {
  if (s.rol != Rol::Participante || Enviado(c, "@nem_emi") != s.empresa) return;
  c.FijeVariable("@_pt_valor", Valor::DeTexto(s.empresa));
  if (!ExisteFila(c, "marbo..CEMISORE where nem_emi = @_pt_valor")) return;
  std::vector<std::pair<std::string, Pertenece>> otros;
  for (const auto& [nombre, p] : checados)
    if (p != P::Depositante && p != P::Sucursal) otros.emplace_back(nombre, p);
  checados = std::move(otros);
}

}  // namespace pertenencia_cpp

Pertenece ClaseDeArgumento(const std::string& base, const std::string& procedimiento, const std::string& nombre) {
  const std::string n = servidor::dialecto::Minusculas(nombre);
  if (const auto* regla = pertenencia_cpp::ReglaDe(base, procedimiento))
    for (const auto& [argumento, clase] : regla->argumentos)
      if (argumento == n) return clase;
  const auto& m = pertenencia_cpp::PorNombre();
  const auto it = m.find(n);
  return it == m.end() ? Pertenece::Nada : it->second;
}

unsigned AlcanceDe(const std::string& base, const std::string& procedimiento) {
  const auto* regla = pertenencia_cpp::ReglaDe(base, procedimiento);
  return regla ? regla->alcance : kSoloPropio;
}

std::string DescribaPertenencia(const std::string& base, const std::string& procedimiento,
                                const std::vector<servidor::ParametroProc>& parametros) {
  std::string texto;
  const auto agregue = [&texto](const std::string& t) { texto += (texto.empty() ? "" : "; ") + t; };
  for (const auto& par : parametros)
    if (const Pertenece p = ClaseDeArgumento(base, procedimiento, par.nombre); p != Pertenece::Nada)
      agregue(std::string(pertenencia_cpp::Termino(p)) + " `" + par.nombre + "`");
  if (pertenencia_cpp::TraspasoDirecto(parametros)) agregue("or the receiver `@dep_com`, the row rule deciding by the stored state");
  const unsigned alcance = AlcanceDe(base, procedimiento);
  if (alcance & kSoloBolsa) agregue("the depository's logins only");
  if (alcance & kFideicomiso) agregue("the trust reads and decides all");
  if (alcance & kLectura) agregue("another's row answers as none");
  if (alcance & kTodos) agregue("a reader's own company reads every broker");
  if (alcance & kDelEmisor) agregue("an issuer naming itself `@nem_emi` acts on any depositant's account");
  return texto.empty() ? "—" : texto;
}

bool VerifiquePertenencia(servidor::ContextoProc& c) {
  namespace pc = pertenencia_cpp;
  if (c.sesion().EsAdministrador()) return true;
  std::vector<std::pair<std::string, Pertenece>> checados;
  for (const auto& par : c.parametros_) {
    const Pertenece p = ClaseDeArgumento(c.Base(), c.Nombre(), par.nombre);
    if (p != Pertenece::Nada) checados.emplace_back(par.nombre, p);
  }
  const unsigned alcance = AlcanceDe(c.Base(), c.Nombre());
  if (checados.empty() && !(alcance & kSoloBolsa)) return true;
  pc::Sesion s = pc::LeaSesion(c);
  s.lectura = (alcance & kLectura) != 0;
  pc::VeaElReceptor(c, s, checados);
  if (alcance & kDelEmisor) pc::VeaElEmisor(c, s, checados);
  if ((alcance & kSoloBolsa) && s.rol != Rol::Bolsa)
    return pc::Rehuse(c, "El usuario " + s.login + " no puede ejecutar " + c.Nombre() +
                             ": solo los usuarios de la bolsa dan este paso.");
  // the regulator reads every participant's rows; it writes none (the grants and the row rule)
  const bool lector = s.rol == Rol::Regulador ||
                      (s.rol == Rol::Fideicomiso && (alcance & kFideicomiso));
  bool nombraDepositante = false;
  for (const auto& [nombre, p] : checados)
    nombraDepositante = nombraDepositante || (p == Pertenece::Depositante && !pc::Enviado(c, nombre).empty());
  for (const auto& [nombre, p] : checados) {
    if (lector && (alcance & kTodos) && p == Pertenece::Depositante && pc::Enviado(c, nombre) == s.empresa)
      c.FijeVariable(nombre, servidor::Valor::DeTexto("TODOS"));
    if (!pc::VerifiqueArgumento(c, s, nombre, p, lector, !nombraDepositante)) return false;
  }
  return true;
}

void RegistrePertenencia() {
  static std::once_flag una;
  std::call_once(una, [] {
    servidor::FijeConcesionProcedimientos([](servidor::ContextoProc& c) {
      return c.sesion().EsAdministrador() || VerifiqueConcesion(c);
    });
    servidor::FijeVerificacionProcedimientos(
        [](servidor::ContextoProc& c) {
          LeaLlaveGuardada(c);
          return VerifiquePertenencia(c) && VerifiqueEscrituraConcedida(c);
        });
  });
}

}  // namespace procedimientos
