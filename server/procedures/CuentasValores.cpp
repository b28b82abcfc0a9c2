// The procedures of securities accounts (see CuentasValores.h). Every refusal comes before the
// first write, so a refused call leaves the tables as they were. A refusal is answered as the
// screens read it: one row, 1 and the text to show.
#include "server/procedures/CuentasValores.h"

#include <sodium.h>

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/ClavePbkdf2.h"
#include "foundation/DigitoVerificador.h"
#include "server/Servidor.h"
#include "server/procedures/Bitacora.h"
#include "server/procedures/Concesiones.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace cuentas_valores_cpp {

using servidor::ContextoProc;

// An identification as the tables compare it: without the mask's "-" and "_" and blanks.
std::string SinMascara(const std::string& t) {
  // Callers strip both sides before comparing, so "1-0234-0567" and "1 0234 0567" both become
  // "102340567". An identification made only of mask characters comes out empty, which
  // VerifiqueIdentificacion treats as nothing to look for.
  std::string r;
  for (char ch : t)
    if (ch != '-' && ch != '_' && ch != ' ') r += ch;
  return r;
}

// The type number a code stands for: "01" and "1" are type 1; a three-character code of
// GEN_TIPO_PERSONA ("010") by its first two characters. -1 when it is no number.
int NumeroTipo(const std::string& codigo, bool codigoDeTabla) {
  std::string t = SinBlancos(codigo);
  // With codigoDeTabla, "010" is cut to "01" and read as 1; without it the whole text counts, so
  // "010" would be 10. A one-character code passes uncut.
  if (codigoDeTabla) t = t.substr(0, 2);
  if (!SoloDigitos(t)) return -1;
  return std::atoi(t.c_str());
}

// Code "0" is success and "1" a refusal; ModifiqueCuenta adds "2". The second column is normally a
// text for the user, but ConsulteNombre puts the person's name there and MantengaCuenta a plain
// "1".
void Responda(ContextoProc& c, const std::string& codigo, const std::string& texto) {
  c.Devuelva({"resultado", "mensaje"}, {{codigo, texto}});
}

// `proceso` is the name of the parameter to read, not the text to log: callers pass "@forma" and
// its value is what gets recorded.
void Audite(ContextoProc& c, const char* proceso, const std::string& datos) {
  EscribaBitacora(c, {TextoArgumento(c, "@sistema"), TextoArgumento(c, proceso), TextoArgumento(c, "@empresa"), TextoArgumento(c, "@usuario"), datos});
}

// --- reading and listing accounts ---

const char* const kLlave = " where nem_dep = @nem_dep and nem_suc = @nem_suc and cod_cta = @cod_cta and cod_sub = @cod_sub";

// Answers one row for the account with this four-part key, or the same thirteen columns with no
// rows when it is not found or the query fails. Dates travel as dd/mm/yyyy text (style 103).
void LeaCuenta(ContextoProc& c) {
  auto r = c.Consulte(std::string(
      "select cuenta, tip_per, num_ced, des_cta, estado, cta_exe, residente, extranjero, num_ofi, "
      "convert(char(10), fec_ven_ofi, 103), email, convert(char(10), fec_mod, 103) from CECUENTA") + kLlave);
  std::vector<std::vector<std::string>> filas;
  if (r.ok && r.Filas() > 0) {
    const std::string cuenta = r.Valor(0, 0);
    const std::string des = r.Valor(0, 3);
    // The check digit is the 15th character of the account number. The description is sent in two
    // pieces, so one of 270 characters becomes 250 and 20; the size test is needed because substr
    // throws when it starts beyond the end of the text.
    filas.push_back({cuenta.size() >= 15 ? cuenta.substr(14, 1) : std::string(), r.Valor(0, 1), r.Valor(0, 2),
                     des.substr(0, 250), des.size() > 250 ? des.substr(250, 50) : std::string(), r.Valor(0, 4),
                     r.Valor(0, 5), r.Valor(0, 6), r.Valor(0, 7), r.Valor(0, 8), r.Valor(0, 9), r.Valor(0, 10),
                     r.Valor(0, 11)});
  }
  c.Devuelva({"digito", "tip_per", "num_ced", "des_cta1", "des_cta2", "estado", "cta_exe", "residente",
              "extranjero", "num_ofi", "fec_ven_ofi", "email", "fec_mod"},
             std::move(filas));
}

// The list of a depositant and branch (null: all); without @muestraDesc the holders' names
// stay hidden.
void ListeCuentas(ContextoProc& c) {
  auto r = c.Consulte(
      "select nem_dep, nem_suc, cuenta, tip_per, num_ced, des_cta, estado, extranjero, residente, email "
      "from CECUENTA where (@nem_dep is null or nem_dep = @nem_dep) and (@nem_suc is null or nem_suc = @nem_suc) "
      "order by nem_dep, nem_suc, cuenta");
  // Without the parameter this is 0, so a caller must ask for the names explicitly to see them.
  const bool muestre = c.Arg("@muestraDesc").Entero(0) != 0;
  std::vector<std::vector<std::string>> filas;
  for (std::size_t f = 0; r.ok && f < r.Filas(); ++f) {
    std::vector<std::string> fila;
    for (int k = 0; k < 10; ++k) fila.push_back(SinBlancos(r.Valor(f, k)));
    // Position 5 is des_cta in the select above. Reordering those columns means changing this
    // index too, as well as the column names returned below.
    if (!muestre) fila[5] = "* Acceso restringido *";
    filas.push_back(std::move(fila));
  }
  c.Devuelva({"nem_dep", "nem_suc", "cuenta", "tip_per", "num_ced", "des_cta", "estado", "extranjero", "residente",
              "email"},
             std::move(filas));
}

// Only an explicit `@fuente` of 0 asks for the list; when it is missing, the default of 1 reads a
// single account.
void ObtieneCuenta(ContextoProc& c) {
  if (c.Arg("@fuente").Entero(1) == 0) return ListeCuentas(c);
  LeaCuenta(c);
}

// --- saving accounts ---

// The refusal of a save, or empty when the account may be written.
std::string MotivoRechazo(ContextoProc& c) {
  // The checks shared by inclusion and modification, answered with the first that fails: active
  // depositant, account number, description, state. The entity read here is needed to rebuild the
  // number below.
  auto r = c.Consulte("select entidad from CEDEPOSI where nem_dep = @nem_dep and nem_suc = @nem_suc and estado = 'A'");
  if (!r.ok || r.Filas() == 0)
    return "El depositante " + SinBlancos(TextoArgumento(c, "@nem_dep")) + "-" + SinBlancos(TextoArgumento(c, "@nem_suc")) +
           " no existe o no está activo";
  const std::string entidad = SinBlancos(r.Valor(0, 0));
  const std::string numero = TextoArgumento(c, "@cod_cta") + TextoArgumento(c, "@cod_sub");
  const std::string cuenta = TextoArgumento(c, "@cuenta");
  // Two digits, the entity, three zeros and six digits must add up to 14, so only a three-digit
  // entity passes. Entity "123" with account and sub-account forming "000145" gives
  // "02123000000145".
  const std::string base = "02" + entidad + "000" + numero;
  // The order matters: the lengths and digits are tested first, so CuentaCompleta is only called
  // with a base of exactly 14 digits. `@cuenta` must then equal its result in full, check digit
  // included.
  if (numero.size() != 6 || !SoloDigitos(numero) || base.size() != 14 || !SoloDigitos(base) ||
      cuenta != DigitoVerificador::CuentaCompleta(base))
    return "El número de cuenta " + cuenta + " no corresponde al depositante o su dígito verificador es incorrecto";
  if (SinBlancos(TextoArgumento(c, "@des_cta")).empty()) return "Debe indicar una descripción";
  const std::string estado = TextoArgumento(c, "@estado");
  // An empty state is let through because both writes have their own answer for a null one: the
  // insert stores 'P' and the update keeps what the account has.
  if (!estado.empty() && estado != "A" && estado != "N" && estado != "S" && estado != "P")
    return "El estado " + estado + " no es válido";
  return {};
}

bool ExisteCuenta(ContextoProc& c) {
  // count(*) gives one row even when nothing matches, so a successful query has a value to read. A
  // failed query is reported as no account.
  auto r = c.Consulte(std::string("select count(*) from CECUENTA") + kLlave);
  return r.ok && r.Valor(0, 0) != "0";
}

// The screen lets the exemption mark be typed only by the logins it offers the exemptions' steps
// to: any other saves an account, or reports it to the central registry, with the mark as it stands
// (none on a new one). The mark sent (`marca`) is read as the column takes it, whatever its form;
// one the server cannot read refuses. `llave` finds the account in CECUENTA, `numero` names it.
std::string MarcaSinPantalla(ContextoProc& c, const char* marca, const std::string& llave, const std::string& numero) {
  // A null mark needs no check, since both saves turn it into the stored value or 0. A login
  // granted the step sp_CUST_incluye_exentos may send whatever mark it likes.
  if (c.Arg(marca).EsNulo() || TienePaso(c, "marbo", "sp_CUST_incluye_exentos")) return {};
  // The server does the conversion, so a 5 counts as 1, just as a bit column would store it. When
  // no account is found the subquery is null and becomes 0, so a new account may only carry 0.
  // `marca` is spliced in as a parameter name and `llave` as SQL text: callers must pass fixed
  // names and quoted values. The marbo prefix is needed because MantengaCuenta is registered under
  // custodia.
  const auto r = c.Consulte(std::string("select case when convert(bit, ") + marca +
                            ") = isnull((select cta_exe from marbo..CECUENTA" + llave + "), 0) then 1 else 0 end");
  if (r.ok && r.Valor(0, 0) == "1") return {};
  return "El usuario " + c.sesion().Identidad().login + " no tiene la pantalla que marca la cuenta " + numero +
         " como exenta: no se grabó nada.";
}
std::string MarcaSinPantalla(ContextoProc& c) {
  // For the two saves the account is found by its four-part key and named in the message by
  // `@cuenta`.
  return MarcaSinPantalla(c, "@cta_exe", kLlave, TextoArgumento(c, "@cuenta"));
}

// A new account without a state waits for the central registry.
void IncluyaCuenta(ContextoProc& c) {
  // Each later check runs only while `motivo` is still empty, so the caller gets the first reason
  // found, and a single answer.
  std::string motivo = MotivoRechazo(c);
  if (motivo.empty() && ExisteCuenta(c)) motivo = "La cuenta " + TextoArgumento(c, "@cuenta") + " ya existe";
  if (motivo.empty()) motivo = MarcaSinPantalla(c);
  if (!motivo.empty()) return Responda(c, "1", motivo);
  // Values left null take the defaults of a new account: state 'P', not exempt, resident, not
  // foreign. A failed insert returns before the audit line, so the log holds only inclusions that
  // were written.
  if (!c.Ejecute("insert into CECUENTA (nem_dep, nem_suc, cod_cta, cod_sub, cuenta, tip_per, num_ced, des_cta, "
                 "des_suc, estado, cta_exe, residente, extranjero, email, fec_mod) values (@nem_dep, @nem_suc, "
                 "@cod_cta, @cod_sub, @cuenta, @tip_per, @num_ced, @des_cta, isnull(@des_suc, ''), "
                 "isnull(@estado, 'P'), isnull(@cta_exe, 0), isnull(@residente, 1), isnull(@extranjero, 0), @email, "
                 "getdate())"))
    return;
  Audite(c, "@forma", "Inclusión de la cuenta valores " + TextoArgumento(c, "@cuenta"));
  Responda(c, "0", "Cuenta incluida");
}

// Answers 2 when nothing but the e-mail changed.
void ModifiqueCuenta(ContextoProc& c) {
  std::string motivo = MotivoRechazo(c);
  if (motivo.empty() && !ExisteCuenta(c)) motivo = "La cuenta " + TextoArgumento(c, "@cuenta") + " no existe";
  if (motivo.empty()) motivo = MarcaSinPantalla(c);
  if (!motivo.empty()) return Responda(c, "1", motivo);
  // Counts the account only if what was sent matches what is stored. A null state, mark, residence
  // or foreign flag means "leave as it is" and counts as equal; for type and identification, null
  // and empty are the same.
  auto igual = c.Consulte(std::string(
      "select count(*) from CECUENTA") + kLlave +
      " and isnull(tip_per, '') = isnull(@tip_per, '') and isnull(num_ced, '') = isnull(@num_ced, '') and "
      "des_cta = @des_cta and estado = isnull(@estado, estado) and cta_exe = isnull(@cta_exe, cta_exe) and "
      "residente = isnull(@residente, residente) and extranjero = isnull(@extranjero, extranjero)");
  // This is also true when the e-mail itself is unchanged, so sending the same data again answers
  // 2.
  const bool soloCorreo = igual.ok && igual.Valor(0, 0) != "0";
  // The e-mail-only update leaves fec_mod alone, so the date LeaCuenta shows is not moved by a
  // change of e-mail. The full update writes type, identification and description as sent, even
  // when null, but keeps the stored flags and state for nulls.
  const std::string cambio = soloCorreo
      ? std::string("update CECUENTA set email = @email") + kLlave
      : std::string("update CECUENTA set tip_per = @tip_per, num_ced = @num_ced, des_cta = @des_cta, "
                    "estado = isnull(@estado, estado), cta_exe = isnull(@cta_exe, cta_exe), "
                    "residente = isnull(@residente, residente), extranjero = isnull(@extranjero, extranjero), "
                    "email = @email, fec_mod = getdate()") + kLlave;
  if (!c.Ejecute(cambio)) return;
  Audite(c, "@forma", "Modificación de la cuenta valores " + TextoArgumento(c, "@cuenta"));
  Responda(c, soloCorreo ? "2" : "0", "Cuenta modificada");
}

// --- exemptions ---

struct Par {
  // Both codes are held without their padding, which lets the duplicate check compare them
  // directly.
  std::string emisor, moneda;
};

// The pairs packed 8 characters each (issuer 5, currency 2, "0") over the texts in order.
std::vector<Par> Desempaque(const ContextoProc& c) {
  // The texts are joined before being cut, so a pair may begin in one `@hilera` and end in the
  // next.
  std::string todo;
  for (int i = 1; i <= 17; ++i) todo += TextoArgumento(c, ("@hilera" + std::to_string(i)).c_str());
  std::vector<Par> pares;
  // "ABC  010DEFGH020" gives ABC-01 and DEFGH-02. The eighth character is skipped without being
  // looked at, and the last group may lack it, so 15 characters still give two pairs. A tail
  // shorter than seven is dropped, which the comparison with `@cuantos` then reveals.
  for (std::size_t p = 0; p + 7 <= todo.size(); p += 8) pares.push_back({SinBlancos(todo.substr(p, 5)), SinBlancos(todo.substr(p + 5, 2))});
  return pares;
}

// `sql` is everything that follows "from", joined in as it stands; values in it must be parameters
// or go through LiteralSql. A failed query reads as "does not exist".
bool Existe(ContextoProc& c, const std::string& sql) {
  auto r = c.Consulte("select count(*) from " + sql);
  return r.ok && r.Valor(0, 0) != "0";
}

// The e-mail of an account of the depositant and branch, by its 15-digit number.
void AjusteCorreo(ContextoProc& c) {
  const std::string cuenta = TextoArgumento(c, "@cuenta");
  // The number must belong to the depositant and branch sent; the update repeats the same three
  // conditions. As with the e-mail-only modification, fec_mod is not touched.
  if (!Existe(c, "CECUENTA where nem_dep = @nem_dep and nem_suc = @nem_suc and cuenta = @cuenta"))
    return Responda(c, "1", "La cuenta " + cuenta + " no pertenece a " + SinBlancos(TextoArgumento(c, "@nem_dep")) + "-" +
                                SinBlancos(TextoArgumento(c, "@nem_suc")));
  if (TextoArgumento(c, "@email").find('@') == std::string::npos)
    return Responda(c, "1", "El correo " + TextoArgumento(c, "@email") + " de la cuenta " + cuenta + " no es válido");
  if (!c.Ejecute("update CECUENTA set email = @email where nem_dep = @nem_dep and nem_suc = @nem_suc and cuenta = @cuenta"))
    return;
  EscribaBitacora(c, {TextoArgumento(c, "@sistema"), TextoArgumento(c, "@forma"), TextoArgumento(c, "@empresa"), TextoArgumento(c, "@usuario"),
                      "Correo de la cuenta " + cuenta + ": " + TextoArgumento(c, "@email")});
  Responda(c, "0", "Correo actualizado");
}

std::string MotivoRechazoPares(ContextoProc& c, const std::vector<Par>& pares) {
  // A missing `@cuantos` becomes -1, which no list size equals, so it is refused. An empty list
  // with `@cuantos` 0 passes, and the account is then marked exempt with no pairs.
  if (static_cast<long long>(pares.size()) != c.Arg("@cuantos").Entero(-1))
    return "La cantidad de emisores-moneda no corresponde a la lista enviada";
  for (std::size_t i = 0; i < pares.size(); ++i) {
    const Par& p = pares[i];
    if (!Existe(c, "CEMISORE where nem_emi = " + LiteralSql(p.emisor))) return "Emisor " + p.emisor + " no existe";
    if (!Existe(c, "CEMONEDA where cod_mon = " + LiteralSql(p.moneda))) return "Moneda " + p.moneda + " no existe";
    // Each pair is compared only with those before it, so a repeat is reported at its second
    // appearance.
    for (std::size_t j = 0; j < i; ++j)
      if (pares[j].emisor == p.emisor && pares[j].moneda == p.moneda)
        return "Emisor-moneda " + p.emisor + "-" + p.moneda + " repetido";
  }
  return {};
}

// Replaces the account's pairs by those sent and marks it exempt under the letter given.
void IncluyaExentos(ContextoProc& c) {
  if (!ExisteCuenta(c)) return Responda(c, "1", "La cuenta no existe");
  // The list is unpacked and checked in full before the delete below, because that delete removes
  // the account's previous pairs.
  const std::vector<Par> pares = Desempaque(c);
  const std::string motivo = MotivoRechazoPares(c, pares);
  if (!motivo.empty()) return Responda(c, "1", motivo);
  if (!c.Ejecute(std::string("delete CUENTAS_EMISORES_EXENTOS") + kLlave)) return;
  for (const Par& p : pares)
    if (!c.Ejecute("insert into CUENTAS_EMISORES_EXENTOS (nem_dep, nem_suc, cod_cta, cod_sub, nem_emi, cod_mon) "
                   "values (@nem_dep, @nem_suc, @cod_cta, @cod_sub, " + LiteralSql(p.emisor) + ", " + LiteralSql(p.moneda) + ")"))
      return;
  // The mark is set to 1 whatever `@cta_exe` says. The letter's number and expiry date replace
  // those stored.
  if (!c.Ejecute(std::string("update CECUENTA set cta_exe = 1, num_ofi = @num_ofi, fec_ven_ofi = @fec_ven") + kLlave))
    return;
  // The account is named by its two short codes because this procedure does not declare `@cuenta`.
  Audite(c, "@forma", "Cuenta exenta " + TextoArgumento(c, "@cod_cta") + TextoArgumento(c, "@cod_sub") + ": " + TextoArgumento(c, "@motivo"));
  Responda(c, "0", "Cuenta exenta incluida");
}

// The reverse of IncluyaExentos: it removes all the account's pairs and clears the mark together
// with the letter's number and date. The update runs only if the delete succeeded.
void ElimineExentos(ContextoProc& c) {
  if (!ExisteCuenta(c)) return Responda(c, "1", "La cuenta no existe");
  if (!c.Ejecute(std::string("delete CUENTAS_EMISORES_EXENTOS") + kLlave) ||
      !c.Ejecute(std::string("update CECUENTA set cta_exe = 0, num_ofi = null, fec_ven_ofi = null") + kLlave))
    return;
  Audite(c, "@forma", "Cuenta no exenta " + TextoArgumento(c, "@cod_cta") + TextoArgumento(c, "@cod_sub") + ": " + TextoArgumento(c, "@motivo"));
  Responda(c, "0", "Cuenta exenta eliminada");
}

// --- identification ---

// An account of the depositant with this identification and type: its name and marks.
void VerifiqueIdentificacion(ContextoProc& c) {
  // All the depositant's accounts are read and compared here, not in the query, because stored
  // identifications may carry the mask. When several match, the order makes the lowest branch and
  // account win.
  auto r = c.Consulte("select des_cta, extranjero, residente, tip_per, num_ced from CECUENTA where nem_dep = @nem_dep "
                      "order by nem_suc, cod_cta, cod_sub");
  const std::string cedula = SinMascara(TextoArgumento(c, "@num_ced"));
  const int tipo = NumeroTipo(TextoArgumento(c, "@tip_per"), false);
  // An empty identification matches nothing; otherwise it would find accounts stored without one.
  // The stored type is read as a three-character table code and the one sent as a plain number, so
  // "010" matches "1".
  for (std::size_t f = 0; r.ok && f < r.Filas(); ++f)
    if (!cedula.empty() && SinMascara(r.Valor(f, 4)) == cedula && NumeroTipo(r.Valor(f, 3), true) == tipo)
      return c.Devuelva({"des_cta", "extranjero", "residente"}, {{r.Valor(f, 0), r.Valor(f, 1), r.Valor(f, 2)}});
  c.Devuelva({"des_cta", "extranjero", "residente"}, {});
}

// Digits only (the mask's characters aside), within the type's lengths.
void ValideIdentificacion(ContextoProc& c) {
  auto r = c.Consulte("select tipo, largo_minimo, largo_maximo from custodia..GEN_TIPO_PERSONA order by tipo");
  const int tipo = NumeroTipo(TextoArgumento(c, "@tip_per"), false);
  const std::string cedula = SinMascara(TextoArgumento(c, "@num_ced"));
  for (std::size_t f = 0; r.ok && f < r.Filas(); ++f) {
    // The first row with this type number decides the answer, so if "010" and "011" both exist,
    // type 1 takes the lengths of "010".
    if (NumeroTipo(r.Valor(f, 0), true) != tipo) continue;
    const std::size_t minimo = std::strtoul(r.Valor(f, 1).c_str(), nullptr, 10);
    const std::size_t maximo = std::strtoul(r.Valor(f, 2).c_str(), nullptr, 10);
    if (!SoloDigitos(cedula)) return Responda(c, "1", "La identificación solo puede contener dígitos");
    if (cedula.size() < minimo || cedula.size() > maximo)
      return Responda(c, "1", "La identificación debe tener entre " + std::to_string(minimo) + " y " +
                                  std::to_string(maximo) + " dígitos");
    return Responda(c, "0", "Identificación válida");
  }
  // Reached when no row has this type number, and also when the type table could not be read.
  Responda(c, "1", "El tipo de identificación " + TextoArgumento(c, "@tip_per") + " no existe");
}

// --- the central registry ---

std::string Hex(const unsigned char* datos, std::size_t largo) {
  static const char kDigitos[] = "0123456789abcdef";
  std::string r;
  // Each byte gives two characters, high half first: 0xAF becomes "af". Lower case matters, since
  // ClaveCorresponde compares the result with the stored text character by character.
  for (std::size_t i = 0; i < largo; ++i) r += {kDigitos[datos[i] >> 4], kDigitos[datos[i] & 15]};
  return r;
}

std::string DeHex(const std::string& t) {
  std::string r;
  // Two characters make one byte, undoing Hex; an odd character at the end is ignored.
  for (std::size_t i = 0; i + 1 < t.size(); i += 2) r += static_cast<char>(std::strtoul(t.substr(i, 2).c_str(), nullptr, 16));
  return r;
}

std::string Mayusculas(std::string t) {
  t = SinBlancos(t);
  // toupper is undefined for negative values, which a plain char can hold for accented letters,
  // hence the cast to unsigned char.
  for (char& ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return t;
}

// The login's stored form: PBKDF2 of the password in capitals, hexadecimal.
std::string Pbkdf2(const std::string& clave, const std::string& sal, int iteraciones) {
  // ResguardoClave and ClaveCorresponde both derive through here, so blanks at the ends and letter
  // case do not count in a password. Changing this normalisation would make stored passwords stop
  // matching.
  const std::string r = ClavePbkdf2::Derive(Mayusculas(clave), sal, iteraciones);
  return Hex(reinterpret_cast<const unsigned char*>(r.data()), r.size());
}

bool ClaveCorresponde(const std::string& guardada, const std::string& clave) {
  // Starts with one empty part and opens another at each '$'. The stored text must give exactly
  // four: the scheme, the iterations, the salt in hexadecimal and the derived key in hexadecimal.
  std::vector<std::string> partes(1);
  for (char ch : SinBlancos(guardada)) {
    if (ch == '$') partes.emplace_back();
    else partes.back() += ch;
  }
  if (partes.size() != 4 || partes[0] != "pbkdf2-sha256" || clave.empty()) return false;
  // The count comes from the stored text, so passwords saved with different counts can coexist.
  // atoi gives 0 for text that is no number, and that is refused.
  const int iteraciones = std::atoi(partes[1].c_str());
  if (iteraciones <= 0) return false;
  const std::string calculada = Pbkdf2(clave, DeHex(partes[2]), iteraciones);
  // The sizes are compared first because sodium_memcmp reads the same length from both sides; it
  // takes the same time wherever they differ.
  return calculada.size() == partes[3].size() &&
         sodium_memcmp(calculada.data(), partes[3].data(), calculada.size()) == 0;
}

// False, with the refusal answered, when the caller's credentials fail or the registry is closed.
bool RegistroAtiende(ContextoProc& c, const char* usuario, const char* clave) {
  // `usuario` and `clave` are parameter names, passed in because the two registry procedures spell
  // them differently. The first goes into the query; the password is only read and compared here.
  // An unknown login, an inactive one and a wrong password get the same answer.
  auto r = c.Consulte(std::string("select cla_usu from seguridad..SEUSUARI where cod_usu = ") + usuario +
                      " and est_usu = 'A'");
  if (!r.ok || r.Filas() == 0 || !ClaveCorresponde(r.Valor(0, 0), TextoArgumento(c, clave))) {
    Responda(c, "1", "Usuario o clave incorrectos para consultar el registro central");
    return false;
  }
  // Tested after the credentials, so only a caller who has identified itself learns that the
  // registry is closed.
  if (Existe(c, "REGISTRO_ESTADO where cerrado = 1")) {
    Responda(c, "1", "sistema cerrado");
    return false;
  }
  return true;
}

void ConsulteNombre(ContextoProc& c) {
  if (!RegistroAtiende(c, "@usuario", "@clave")) return;
  // The identification is searched exactly as sent, mask included. One may appear under several
  // types, so the loop picks the row whose type number matches `@tipPer`.
  auto r = c.Consulte("select tip_per, nombre from REGISTRO_PERSONAS where cedula = @cedula");
  const int tipo = NumeroTipo(TextoArgumento(c, "@tipPer"), false);
  for (std::size_t f = 0; r.ok && f < r.Filas(); ++f)
    if (NumeroTipo(r.Valor(f, 0), false) == tipo) return Responda(c, "0", SinBlancos(r.Valor(f, 1)));
  Responda(c, "1", "Persona no registrada");
}

void MantengaCuenta(ContextoProc& c) {
  if (!RegistroAtiende(c, "@Usuario", "@Clave")) return;
  const std::string base = TextoArgumento(c, "@Cuenta");
  const std::string digito = TextoArgumento(c, "@Digito");
  // The length is tested before substr, which would throw on a base shorter than two characters.
  // The custodian must be the three digits after the first two: "123" in "02123000000145".
  if (base.size() != 14 || !SoloDigitos(base) || base.substr(2, 3) != TextoArgumento(c, "@Custodio") ||
      digito != std::to_string(DigitoVerificador::DigitoDeCuenta(base)))
    return Responda(c, "1", "Cuenta " + base + digito + " o su dígito verificador no son válidos");
  const std::string accion = TextoArgumento(c, "@Accion");
  if (!accion.empty() && accion != "A" && accion != "B") return Responda(c, "1", "Acción " + accion + " no válida");
  // The registry keeps the 14 digits and the check digit in separate columns, while CECUENTA holds
  // them together, so the account is looked up there by base plus digit.
  const std::string marca = MarcaSinPantalla(c, "@Exento", " where cuenta = " + LiteralSql(base + digito), base + digito);
  if (!marca.empty()) return Responda(c, "1", marca);
  // Deleting before inserting leaves one row per account, so reporting the same account again
  // replaces its data.
  if (!c.Ejecute("delete REGISTRO_CUENTAS where cuenta = @Cuenta") ||
      !c.Ejecute("insert into REGISTRO_CUENTAS (cuenta, digito, tip_per, cedula, nombre, custodio, accion, exento, "
                 "extranjero, domiciliado, usuario, fec_mod) values (@Cuenta, @Digito, @TipoPer, @Cedula, @Nombre, "
                 "@Custodio, @Accion, @Exento, @Extranjero, @Domiciliado, @Usuario, getdate())"))
    return;
  Responda(c, "0", "1");
}

}  // namespace cuentas_valores_cpp

std::string ResguardoClave(const std::string& clave, const std::string& sal, int iteraciones) {
  using namespace cuentas_valores_cpp;
  // Builds the text that ClaveCorresponde takes apart; the two must change together. The salt is
  // written in hexadecimal so that a '$' byte in it cannot be taken for a separator: salt "ab"
  // with 1000 iterations starts "pbkdf2-sha256$1000$6162$".
  return "pbkdf2-sha256$" + std::to_string(iteraciones) + "$" +
         Hex(reinterpret_cast<const unsigned char*>(sal.data()), sal.size()) + "$" + Pbkdf2(clave, sal, iteraciones);
}

void RegistreCuentasValores() {
  static std::once_flag una;
  // The registrations run once per process, however many times or from however many threads this
  // is called.
  std::call_once(una, [] {
    namespace k = cuentas_valores_cpp;
    using servidor::RegistreProcedimiento;
    // Both saves share this list, so a parameter added for one is also declared for the other.
    const auto guardar = Opcionales({"@nem_dep", "@nem_suc", "@cod_cta", "@cod_sub", "@tip_per", "@num_ced", "@des_cta",
                                     "@des_suc", "@estado", "@cta_exe", "@cuenta", "@residente", "@extranjero", "@email",
                                     "@usuario", "@sistema", "@forma", "@empresa"});
    RegistreProcedimiento("marbo", "sp_CUST_ObtieneCuenta",
                          Opcionales({"@nem_dep", "@nem_suc", "@cod_cta", "@cod_sub", "@muestraDesc", "@fuente"}),
                          k::ObtieneCuenta);
    RegistreProcedimiento("marbo", "sp_Incluye_Datos_CECUENTA", guardar, k::IncluyaCuenta);
    RegistreProcedimiento("marbo", "sp_Modifica_Datos_CECUENTA", guardar, k::ModifiqueCuenta);
    const std::initializer_list<const char*> exentos = {"@forma", "@usuario", "@sistema", "@empresa", "@nem_dep",
                                                         "@nem_suc", "@cod_cta", "@cod_sub"};
    // Copies the common parameters so that each exemption procedure can add its own without
    // affecting the other.
    auto incluye = Opcionales(exentos);
    for (const char* n : {"@cta_exe", "@num_ofi", "@fec_ven", "@motivo", "@borrado", "@cuantos"})
      incluye.push_back(servidor::ParametroProc::Opcional(n));
    // The limit of 17 must match the loop in Desempaque, which reads these same names.
    for (int i = 1; i <= 17; ++i) incluye.push_back(servidor::ParametroProc::Opcional("@hilera" + std::to_string(i)));
    RegistreProcedimiento("marbo", "sp_CUST_incluye_exentos", incluye, k::IncluyaExentos);
    auto elimina = Opcionales(exentos);
    elimina.push_back(servidor::ParametroProc::Opcional("@motivo"));
    RegistreProcedimiento("marbo", "sp_CUST_elimina_exentos", elimina, k::ElimineExentos);
    RegistreProcedimiento("marbo", "sp_AjustaCorreoCuenta",
                          Opcionales({"@nem_dep", "@nem_suc", "@cuenta", "@email", "@usuario", "@sistema", "@forma",
                                      "@empresa"}),
                          k::AjusteCorreo);
    RegistreProcedimiento("marbo", "sp_CUST_VerificaIdentificacion", Opcionales({"@num_ced", "@tip_per", "@nem_dep"}),
                          k::VerifiqueIdentificacion);
    RegistreProcedimiento("marbo", "sp_CUST_valida_identificacion",
                          Opcionales({"@tip_per", "@num_ced", "@sistema", "@proceso", "@empresa", "@usuario"}),
                          k::ValideIdentificacion);
    RegistreProcedimiento("custodia", "sp_Consulta_NombrePersonas",
                          Opcionales({"@tipPer", "@cedula", "@usuario", "@clave", "@sistema", "@proceso", "@empresa"}),
                          k::ConsulteNombre);
    // The capitalised names are the ones MantengaCuenta reads and hands to RegistroAtiende, unlike
    // the lower-case `@usuario` and `@clave` of the name query.
    RegistreProcedimiento("custodia", "sp_MantenimientoCuentas",
                          Opcionales({"@TipoPer", "@Nombre", "@Cedula", "@Accion", "@Custodio", "@Exento",
                                      "@Extranjero", "@Domiciliado", "@Cuenta", "@Digito", "@Usuario", "@Clave",
                                      "@Sistema", "@Proceso", "@Empresa"}),
                          k::MantengaCuenta);
  });
}

}  // namespace procedimientos
