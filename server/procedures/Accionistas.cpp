// The register's procedures (see Accionistas.h). An identification is stored without its mask
// characters, as the screens read it back. Every refusal comes before the first write.
#include "server/procedures/Accionistas.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "server/Servidor.h"
#include "server/dialect/Tipos.h"
#include "server/procedures/Bitacora.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/VersionVencida.h"

namespace procedimientos {
namespace accionistas_cpp {

using servidor::ContextoProc;
using servidor::Valor;

// Drives both the SQL and the parameters: RegistreAccionistas turns each name into an optional "@"
// parameter, and ListaColumnas and AltaAccionista build their column and value lists from it. A
// name added here must therefore be a real column of CACCIONI, and it is written on insert and
// change unless both loops skip it.
const char* const kColumnas[] = {"tip_per",  "num_ced",   "representante", "num_acc",         "nom_acc",
                                 "dir_acc",  "apa_pos",   "tel_hab",       "tel_ofi1",        "tel_ofi2",
                                 "num_fax1", "num_fax2",  "dir_int",       "cod_pai",         "apellido1",
                                 "apellido2", "nombres",  "estado",        "fecha_ingreso",   "exento",
                                 "oficio_exento", "fecha_ven_oficio", "fecha_nacimiento"};

// Sends the message but does not stop the procedure, so the caller has to return right after it.
void Rechace(ContextoProc& c, const std::string& texto) { c.Mensaje(50000, 16, texto); }


// The one-row answer of the holder and issuer-link procedures: code "0" goes with success, "1"
// with a link refused by EnlaceValido.
void Responda(ContextoProc& c, const std::string& codigo, const std::string& mensaje) {
  c.Devuelva({"resultado", "mensaje"}, {{codigo, mensaje}});
}

// The identification as stored: the mask's dashes and blanks left out.
std::string SinMascara(const std::string& numero) {
  std::string r;
  // Drops these two characters wherever they stand, so "1-0234-0567" becomes "102340567"; letters
  // and other signs stay.
  for (char ch : numero)
    if (ch != '-' && ch != ' ') r += ch;
  return r;
}

// The next holder number: "A" and nine digits.
std::string NuevoNumero(ContextoProc& c) {
  // The maximum is taken over text, which agrees with numeric order because the digits are padded
  // with zeros to the same width.
  const std::string ultimo = PrimerValor(c, "select max(num_acc) from CACCIONI where num_acc like 'A%'");
  // Skips the "A" before reading the digits; with no number yet the count starts from 0. So
  // "A000000041" gives 41 and then "A000000042", and an empty register gives "A000000001".
  const long long n = ultimo.size() > 1 ? std::atoll(ultimo.c_str() + 1) : 0;
  char texto[32];
  std::snprintf(texto, sizeof texto, "A%09lld", n + 1);
  return texto;
}

// Needs @num_ced_limpio set beforehand. It sends the refusal itself, quoting the number as the
// user typed it, so a caller that gets false just returns.
bool IdentificacionLibre(ContextoProc& c, const std::string& excepto) {
  std::string sql = "CACCIONI where tip_per = @tip_per and num_ced = @num_ced_limpio";
  // On a change the holder's own row carries the same identification and would be taken for a
  // duplicate. The text of excepto merely switches this condition on; the number compared is the
  // @num_acc argument.
  if (!excepto.empty()) sql += " and num_acc <> @num_acc";
  if (!ExisteFila(c, sql)) return true;
  Rechace(c, "Ya existe un accionista con la identificación " + TextoArgumento(c, "@tip_per") + " " +
                 TextoArgumento(c, "@num_ced") + ".");
  return false;
}

// A physical person's name as the register keeps it: first surname, second surname and given
// names without their outer blanks, the empty ones left out, joined by single blanks, cut to
// nom_acc's 100 (the parts may fill 102: the column refuses what it cannot hold).
std::string NombrePersona(const std::string& apellido1, const std::string& apellido2, const std::string& nombres) {
  std::string r;
  // Blanks are trimmed before the test for empty, so a part made of blanks adds no separator:
  // "Mora ", "  " and " Ana" give "Mora Ana".
  for (const std::string& parte : {SinBlancos(apellido1), SinBlancos(apellido2), SinBlancos(nombres)})
    if (!parte.empty()) r += (r.empty() ? "" : " ") + parte;
  return servidor::CorteVarchar(r, 100);
}

// The screen sends a physical person's nom_acc empty, its name being in the parts: nom_acc
// follows the parts as stored. A company's stays as sent, and so does that of a person without
// any part.
bool NombreDeLasPartes(ContextoProc& c, const std::string& variableNumero) {
  // variableNumero is the name of an SQL variable, such as "@nuevo", spliced into the statement;
  // it is not the holder number itself. The variable must already be set and the row already
  // written, since the parts are read back from the table. The join on tipo_persona 'F' yields no
  // row for a company, which counts as success with nothing to do.
  auto r = c.Consulte("select a.apellido1, a.apellido2, a.nombres from CACCIONI a, custodia..GEN_TIPO_PERSONA t "
                      "where a.num_acc = " + variableNumero + " and t.tipo = a.tip_per and t.tipo_persona = 'F'");
  // False means a statement failed, and callers then leave without auditing or answering.
  if (!r.ok) return false;
  if (r.Filas() == 0) return true;
  // A null part becomes empty text, which NombrePersona leaves out.
  const auto parte = [&r](int col) { return r.EsNulo(0, col) ? std::string() : r.Valor(0, col); };
  const std::string nombre = NombrePersona(parte(0), parte(1), parte(2));
  if (nombre.empty()) return true;
  c.FijeVariable("@nombre_partes", Valor::DeTexto(nombre));
  return c.Ejecute("update CACCIONI set nom_acc = @nombre_partes where num_acc = " + variableNumero);
}

// With conValores false it gives the insert's column list, "tip_per, representante, ..."; with
// true the update's assignments, "tip_per = @tip_per, representante = @representante, ...".
std::string ListaColumnas(bool conValores) {
  std::string r;
  for (const char* col : kColumnas) {
    const std::string n = col;
    // These four are not copied from the parameters of the same name: num_acc is the key, num_ced
    // is written from @num_ced_limpio, and estado and fecha_ingreso are decided by the procedures.
    if (n == "num_acc" || n == "estado" || n == "fecha_ingreso" || n == "num_ced") continue;
    r += (r.empty() ? "" : ", ") + (conValores ? n + " = @" + n : n);
  }
  return r;
}

void AltaAccionista(ContextoProc& c) {
  // Must come before IdentificacionLibre, whose query uses this variable, and the insert stores it
  // too.
  c.FijeVariable("@num_ced_limpio", Valor::DeTexto(SinMascara(TextoArgumento(c, "@num_ced"))));
  if (!IdentificacionLibre(c, {})) return;
  c.FijeVariable("@nuevo", Valor::DeTexto(NuevoNumero(c)));
  std::string columnas = ListaColumnas(false), valores;
  for (const char* col : kColumnas) {
    const std::string n = col;
    // Skips the same four names as ListaColumnas and walks the same array, so that values and
    // columns pair up by position. A difference between the two loops would shift values into
    // neighbouring columns.
    if (n == "num_acc" || n == "estado" || n == "fecha_ingreso" || n == "num_ced") continue;
    // For these three columns a null argument is stored as empty text; the others take the null as
    // it comes.
    valores += (valores.empty() ? "" : ", ") + std::string(n == "dir_acc" || n == "cod_pai" || n == "nom_acc"
                                                                ? "isnull(@" + n + ", '')"
                                                                : "@" + n);
  }
  // The new holder starts in 'IA', which ConfirmeAccionista later turns into 'A'. Style 112 writes
  // just YYYYMMDD, so converting to char(8) and back drops the time: 14:30 on a day becomes 00:00
  // of that day. The name is settled after the insert because NombreDeLasPartes reads the stored
  // row.
  if (!c.Ejecute("insert into CACCIONI (" + columnas + ", num_ced, num_acc, estado, fecha_ingreso) values (" +
                 valores + ", @num_ced_limpio, @nuevo, 'IA', convert(datetime, convert(char(8), getdate(), 112)))") ||
      !NombreDeLasPartes(c, "@nuevo"))
    return;
  if (AuditeDatos(c)) Responda(c, "0", "Registro incluido");
}

// A confirmed holder goes back to awaiting confirmation; any other state stays.
void CambioAccionista(ContextoProc& c) {
  c.FijeVariable("@num_ced_limpio", Valor::DeTexto(SinMascara(TextoArgumento(c, "@num_ced"))));
  // Read before the update, which needs the present state to choose the next one.
  const std::string estado = SinBlancos(PrimerValor(c, "select estado from CACCIONI where num_acc = @num_acc"));
  // An empty state alone does not prove the holder missing, since a stored state may be blank; the
  // second query tells the two apart.
  if (estado.empty() && !ExisteFila(c, "CACCIONI where num_acc = @num_acc"))
    return Rechace(c, "El accionista " + TextoArgumento(c, "@num_acc") + " no existe.");
  // A caller that sends no timestamp, or 0, skips the version check. Otherwise the row must still
  // carry the timestamp the caller read, or somebody has changed it since.
  if (c.Arg("@timestamp").Timestamp().value_or(0) != 0 &&
      !ExisteFila(c, "CACCIONI where num_acc = @num_acc and timestamp = @timestamp"))
    return RechaceVersionVencida(c);
  if (!IdentificacionLibre(c, TextoArgumento(c, "@num_acc"))) return;
  // The state was trimmed above, so a blank-padded 'A' compares equal. 'IA', 'MA' and 'IR' go back
  // as they were.
  c.FijeVariable("@estado_nuevo", Valor::DeTexto(estado == "A" ? "MA" : estado));
  if (!c.Ejecute("update CACCIONI set " + ListaColumnas(true) +
                 ", num_ced = @num_ced_limpio, estado = @estado_nuevo where num_acc = @num_acc") ||
      !NombreDeLasPartes(c, "@num_acc"))
    return;
  if (AuditeDatos(c)) Responda(c, "0", "Registro modificado");
}

// A holder whose book still holds shares (or any movement) of an issue is never deleted: the
// issuer's shareholder book would lose them.
bool SinAcciones(ContextoProc& c) {
  // One row per issuer, ordered by its code, so the refusal names the first issuer in that order
  // that has a total other than zero.
  auto r = c.Consulte("select nem_emi, sum(cantidad), sum(anotada), sum(recompra) from custodia..ACC_MOVIMIENTO "
                      "where num_acc = @num_acc group by nem_emi order by nem_emi");
  // A failed query answers false, like a refusal, so the deletion does not go ahead on unknown
  // holdings.
  if (!r.ok) return false;
  for (std::size_t f = 0; f < r.Filas(); ++f)
    if (r.Valor(f, 1) != "0" || r.Valor(f, 2) != "0" || r.Valor(f, 3) != "0") {
      Rechace(c, "El accionista " + TextoArgumento(c, "@num_acc") + " tiene " + r.Valor(f, 1) + " acciones de " +
                     SinBlancos(r.Valor(f, 0)) + " en el libro de accionistas, no puede eliminarse.");
      return false;
    }
  // Rows that reach this point all add up to zero. A holder who got 100 shares and gave up 100 has
  // totals of 0 but still has movements in the book, and is refused under the first issuer's code.
  if (r.Filas() == 0) return true;
  Rechace(c, "El accionista " + TextoArgumento(c, "@num_acc") + " tiene movimientos en el libro de accionistas de " +
                 SinBlancos(r.Valor(0, 0)) + ", no puede eliminarse.");
  return false;
}

// The checks run from existence to version, representation and holdings, and each one returns
// before the delete.
void BajaAccionista(ContextoProc& c) {
  if (!ExisteFila(c, "CACCIONI where num_acc = @num_acc"))
    return Rechace(c, "El accionista " + TextoArgumento(c, "@num_acc") + " no existe.");
  if (c.Arg("@timestamp").Timestamp().value_or(0) != 0 &&
      !ExisteFila(c, "CACCIONI where num_acc = @num_acc and timestamp = @timestamp"))
    return RechaceVersionVencida(c);
  // One name is enough for the message, hence min. A holder recorded as its own representative is
  // left out, as that link does not stand in the way.
  const std::string representado =
      SinBlancos(PrimerValor(c, "select min(nom_acc) from CACCIONI where representante = @num_acc and num_acc <> @num_acc"));
  if (!representado.empty())
    return Rechace(c, "El accionista " + TextoArgumento(c, "@num_acc") + " es el representante legal de " + representado +
                          ", no puede eliminarse.");
  if (!SinAcciones(c)) return;
  // nor one that an event's beneficiaries, an issuer's link or an account names: the rule of the
  // books keeps them their holder
  if (c.Ejecute("delete CACCIONI where num_acc = @num_acc") && AuditeDatos(c)) Responda(c, "0", "Registro eliminado");
}

// IA/MA become A, with the representative still awaiting confirmation; an empty first column
// is success.
void ConfirmeAccionista(ContextoProc& c) {
  // Both refusal and success come back as a row with the single column mensaje, not through
  // Rechace. A holder that does not exist has no pending state and gets the same refusal as one
  // already confirmed.
  const std::string estado = SinBlancos(PrimerValor(c, "select estado from CACCIONI where num_acc = @accionista"));
  if (estado != "IA" && estado != "MA") {
    c.Devuelva({"mensaje"}, {{"El accionista " + TextoArgumento(c, "@accionista") + " no está pendiente de confirmación"}});
    return;
  }
  // Only a representative in 'IR' or 'MR' is confirmed along with the holder; one in 'IA' or 'MA'
  // waits for its own confirmation. The rtrim is there because the state may be stored with
  // trailing blanks.
  if (!c.Ejecute("update CACCIONI set estado = 'A' where num_acc = (select representante from CACCIONI "
                 "where num_acc = @accionista) and rtrim(estado) in ('IR', 'MR')") ||
      !c.Ejecute("update CACCIONI set estado = 'A' where num_acc = @accionista"))
    return;
  if (AuditeDatos(c)) c.Devuelva({"mensaje"}, {{""}});
}

// Answers the representative's holder number; 0 for a type that is no physical person.
void ProceseRepresentante(ContextoProc& c) {
  // Finds the representative by type and identification, or creates it, and answers its number
  // either way. Types not marked 'F' leave before anything is written.
  if (!ExisteFila(c, "custodia..GEN_TIPO_PERSONA where tipo = @tip_per and tipo_persona = 'F'")) {
    c.Devuelva({"num_acc"}, {{"0"}});
    return;
  }
  c.FijeVariable("@num_ced_limpio", Valor::DeTexto(SinMascara(TextoArgumento(c, "@num_ced"))));
  std::string numero = PrimerValor(c, "select num_acc from CACCIONI where tip_per = @tip_per and num_ced = @num_ced_limpio");
  const std::string nombre =
      NombrePersona(TextoArgumento(c, "@apellido1"), TextoArgumento(c, "@apellido2"), TextoArgumento(c, "@nombres"));
  c.FijeVariable("@nombre", Valor::DeTexto(nombre));
  if (numero.empty()) {
    // The state 'IR' sets this holder apart from one entered by AltaAccionista: ConfirmeAccionista
    // refuses it directly and confirms it through a holder it represents.
    numero = NuevoNumero(c);
    c.FijeVariable("@nuevo", Valor::DeTexto(numero));
    if (!c.Ejecute("insert into CACCIONI (tip_per, num_ced, num_acc, nom_acc, dir_acc, cod_pai, apellido1, "
                   "apellido2, nombres, estado, fecha_ingreso, exento) values (@tip_per, @num_ced_limpio, @nuevo, "
                   "@nombre, '', isnull(@cod_pai, ''), @apellido1, @apellido2, @nombres, 'IR', "
                   "convert(datetime, convert(char(8), getdate(), 112)), 0)"))
      return;
  } else {
    c.FijeVariable("@numero", Valor::DeTexto(numero));
    // Each statement fills its part just where the stored one is null or blank. With "Mora" stored
    // and no second surname, sending "Mata" and "Solano" keeps "Mora" and adds "Solano".
    const char* const llenos[] = {
        "update CACCIONI set apellido1 = @apellido1 where num_acc = @numero and isnull(rtrim(apellido1), '') = ''",
        "update CACCIONI set apellido2 = @apellido2 where num_acc = @numero and isnull(rtrim(apellido2), '') = ''",
        "update CACCIONI set nombres = @nombres where num_acc = @numero and isnull(rtrim(nombres), '') = ''"};
    // Once completed, its name follows its parts as any holder's does on insert or change.
    if (SinBlancos(PrimerValor(c, "select estado from CACCIONI where num_acc = @numero")).rfind('I', 0) == 0) {
      // Reached when the state begins with 'I', as 'IA' and 'IR' do; a holder in 'A' or 'MA' keeps
      // its data and just has its number returned.
      for (const char* sql : llenos)
        if (!c.Ejecute(sql)) return;
      if (!NombreDeLasPartes(c, "@numero")) return;
    }
  }
  if (AuditeDatos(c)) c.Devuelva({"num_acc"}, {{numero}});
}

// --- issuer links ---

enum class Accion { Alta, Cambio, Baja };

// The refusal of a link as a row, the way the screen reads it.
bool EnlaceValido(ContextoProc& c, Accion a) {
  // The first condition that fails gives the message, so the order decides what the user sees. A
  // deletion checks the issuer and the link, not the payment data. The length of forma is tested
  // before its first character is read, which keeps an empty argument out of the range test.
  std::string error;
  const std::string forma = SinBlancos(TextoArgumento(c, "@pago_dividendos"));
  if (!ExisteFila(c, "CEMISORE where nem_emi = @nem_emi"))
    error = "El emisor " + TextoArgumento(c, "@nem_emi") + " no existe";
  else if (a != Accion::Baja && (forma.size() != 1 || forma[0] < '1' || forma[0] > '4'))
    error = "Forma de pago de dividendos " + forma + " incorrecta";
  else if (a != Accion::Baja && forma == "3" && SinBlancos(TextoArgumento(c, "@cuenta")).empty())
    error = "Debe indicar la cuenta para la transferencia";
  else if (a != Accion::Baja && forma == "3" && !ExisteFila(c, "CEBANCAN where nem_ban = @banco"))
    error = "El banco " + TextoArgumento(c, "@banco") + " no existe";
  else if (a == Accion::Alta && ExisteFila(c, "CACCIEMI where num_acc = @num_acc and nem_emi = @nem_emi"))
    error = "La relación con el emisor " + TextoArgumento(c, "@nem_emi") + " ya existe";
  else if (a != Accion::Alta && !ExisteFila(c, "CACCIEMI where num_acc = @num_acc and nem_emi = @nem_emi"))
    error = "La relación con el emisor " + TextoArgumento(c, "@nem_emi") + " no existe";
  else if (a == Accion::Alta && !ExisteFila(c, "CACCIONI where num_acc = @num_acc"))
    error = "El accionista " + TextoArgumento(c, "@num_acc") + " no existe";
  if (error.empty()) return true;
  Responda(c, "1", error);
  return false;
}

void EnlaceEmisor(ContextoProc& c, Accion a) {
  if (!EnlaceValido(c, a)) return;
  // Form "3" is the transfer, the one form that keeps an account and a bank. For the others both
  // are stored as null whatever was sent, so changing a link from "3" to "1" clears its old
  // account.
  const bool transferencia = SinBlancos(TextoArgumento(c, "@pago_dividendos")) == "3";
  c.FijeVariable("@cuenta_ok", transferencia ? c.Arg("@cuenta") : Valor::Nulo());
  c.FijeVariable("@banco_ok", transferencia ? c.Arg("@banco") : Valor::Nulo());
  const char* sql =
      a == Accion::Alta ? "insert into CACCIEMI (num_acc, nem_emi, pago_dividendos, cuenta, banco) values "
                          "(@num_acc, @nem_emi, @pago_dividendos, @cuenta_ok, @banco_ok)"
      : a == Accion::Cambio ? "update CACCIEMI set pago_dividendos = @pago_dividendos, cuenta = @cuenta_ok, "
                              "banco = @banco_ok where num_acc = @num_acc and nem_emi = @nem_emi"
                            : "delete CACCIEMI where num_acc = @num_acc and nem_emi = @nem_emi";
  if (c.Ejecute(sql) && AuditeDatos(c)) Responda(c, "0", "");
}

// --- account links ---

const char* const kCuenta =
    "CECUENTA where nem_dep = @nem_dep and nem_suc = @nem_suc and cod_cta = @cod_cta and cod_sub = @cod_sub";

// No row when the account does not exist; an empty text when it belongs to the identification.
void CompareAccionistaCuenta(ContextoProc& c) {
  // Nulls are read as empty text, so an account without an identification is reported as a
  // difference unless the arguments are empty too.
  auto r = c.Consulte(std::string("select isnull(tip_per, ''), isnull(num_ced, '') from ") + kCuenta);
  if (!r.ok) return;
  if (r.Filas() == 0) {
    c.Devuelva({"diferencia"}, {});
    return;
  }
  const std::string tipo = SinBlancos(r.Valor(0, 0)), numero = SinBlancos(r.Valor(0, 1));
  // The mask is taken off the sent number so that "1-0234-0567" can match an account holding
  // "102340567".
  const std::string tipoAcc = SinBlancos(TextoArgumento(c, "@tip_per")), numeroAcc = SinMascara(TextoArgumento(c, "@num_ced"));
  std::string diferencia;
  if (tipo != tipoAcc || numero != numeroAcc)
    diferencia = "la cuenta está registrada con la identificación " + tipo + " " + numero + " y el accionista con " +
                 tipoAcc + " " + numeroAcc;
  c.Devuelva({"diferencia"}, {{diferencia}});
}

// The action is "I" to link, "M" to change the comment and "E" to unlink. Every answer is a row
// with mensaje, where empty text means success.
void RelacionAccionistaCta(ContextoProc& c) {
  const std::string cuenta = TextoArgumento(c, "@nem_dep") + "-" + TextoArgumento(c, "@nem_suc") + "-" + TextoArgumento(c, "@cod_cta") +
                             TextoArgumento(c, "@cod_sub");
  const auto respuesta = [&c](const std::string& texto) { c.Devuelva({"mensaje"}, {{texto}}); };
  if (!ExisteFila(c, kCuenta)) return respuesta("La cuenta " + cuenta + " no existe");
  c.FijeVariable("@num_ced_limpio", Valor::DeTexto(SinMascara(TextoArgumento(c, "@num_ced"))));
  // Looked up for all three actions, but a missing holder stops just "I"; "M" and "E" work on the
  // account alone.
  const std::string accionista =
      PrimerValor(c, "select num_acc from CACCIONI where tip_per = @tip_per and num_ced = @num_ced_limpio");
  c.FijeVariable("@accionista", Valor::DeTexto(accionista));
  const std::string accion = SinBlancos(TextoArgumento(c, "@accion"));
  const std::string donde = std::string(" where nem_dep = @nem_dep and nem_suc = @nem_suc and cod_cta = @cod_cta "
                                        "and cod_sub = @cod_sub");
  std::string sql;
  if (accion == "I") {
    if (accionista.empty()) return respuesta("El accionista no existe");
    // An account already linked to another holder is refused. Linking it again to the same holder
    // passes and rewrites the comment.
    const std::string otro = SinBlancos(PrimerValor(c, std::string("select num_acc from ") + kCuenta));
    if (!otro.empty() && otro != accionista)
      return respuesta("La cuenta " + cuenta + " ya está relacionada con el accionista " + otro);
    sql = "update CECUENTA set num_acc = @accionista, des_suc = @comentario" + donde;
  } else if (accion == "M") {
    sql = "update CECUENTA set des_suc = @comentario" + donde;
  } else if (accion == "E") {
    // Clears the holder and leaves the comment in des_suc as it was.
    sql = "update CECUENTA set num_acc = null" + donde;
  } else {
    return respuesta("Acción " + accion + " desconocida");
  }
  if (c.Ejecute(sql) && AuditeDatos(c)) respuesta("");
}

}  // namespace accionistas_cpp

void RegistreAccionistas() {
  // The flag makes later calls do nothing, so the procedures are registered once even if several
  // threads call this.
  static std::once_flag una;
  std::call_once(una, [] {
    using servidor::RegistreProcedimiento;
    namespace a = accionistas_cpp;
    std::vector<servidor::ParametroProc> registro;
    for (const char* col : a::kColumnas) registro.push_back(servidor::ParametroProc::Opcional(std::string("@") + col));
    // Added apart from kColumnas because it is compared with the row's version and not written as
    // a column.
    registro.push_back(servidor::ParametroProc::Opcional("@timestamp"));
    registro = ConAuditoria(registro);
    // Insert, change and delete take the same parameters, all the columns included, although the
    // delete reads just the number and the timestamp.
    RegistreProcedimiento("marbo", "sp_Alta_CACCIONI", registro, a::AltaAccionista);
    RegistreProcedimiento("marbo", "sp_Cambio_CACCIONI", registro, a::CambioAccionista);
    RegistreProcedimiento("marbo", "sp_Baja_CACCIONI", registro, a::BajaAccionista);
    RegistreProcedimiento("marbo", "sp_ACC_ConfirmeAccionista", ConAuditoria(Opcionales({"@accionista"})),
                          a::ConfirmeAccionista);
    RegistreProcedimiento("marbo", "sp_ACC_ProceseRepresentante",
                          ConAuditoria(Opcionales({"@apellido1", "@apellido2", "@nombres", "@tip_per", "@num_ced",
                                                      "@cod_pai"})),
                          a::ProceseRepresentante);
    const auto enlace = ConAuditoria(Opcionales({"@num_acc", "@nem_emi", "@pago_dividendos", "@cuenta", "@banco"}));
    RegistreProcedimiento("marbo", "sp_Alta_CACCIEMI", enlace, ConCodigos({"@nem_emi"}, [](servidor::ContextoProc& c) {
                            a::EnlaceEmisor(c, a::Accion::Alta);
                          }));
    RegistreProcedimiento("marbo", "sp_Cambio_CACCIEMI", enlace, ConCodigos({"@nem_emi"}, [](servidor::ContextoProc& c) {
                            a::EnlaceEmisor(c, a::Accion::Cambio);
                          }));
    RegistreProcedimiento("marbo", "sp_Baja_CACCIEMI", enlace, ConCodigos({"@nem_emi"}, [](servidor::ContextoProc& c) {
                            a::EnlaceEmisor(c, a::Accion::Baja);
                          }));
    const std::initializer_list<const char*> siete = {"@tip_per", "@num_ced", "@num_acc", "@nem_dep",
                                                       "@nem_suc", "@cod_cta", "@cod_sub"};
    // codes compared as the register's are: in capitals, trailing blanks aside
    const auto cuenta = [](servidor::FuncionProc f) { return ConCodigos({"@nem_dep", "@nem_suc"}, std::move(f)); };
    // Registered without ConAuditoria, as this procedure only reads and does not call AuditeDatos.
    RegistreProcedimiento("marbo", "sp_ACC_CompareAccionistaCuenta", Opcionales(siete), cuenta(a::CompareAccionistaCuenta));
    // A fresh list, so the two parameters added next belong to this procedure and not to the
    // comparison above.
    auto relacion = Opcionales(siete);
    for (const char* n : {"@comentario", "@accion"}) relacion.push_back(servidor::ParametroProc::Opcional(n));
    RegistreProcedimiento("marbo", "sp_ACC_RelacionAccionistaCta", ConAuditoria(relacion),
                          cuenta(a::RelacionAccionistaCta));
  });
}

}  // namespace procedimientos
