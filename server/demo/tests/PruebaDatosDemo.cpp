// The demo data against the schema and against the rules the screens rely on: valid ISINs and
// account check digits, rows that point at rows that exist, balances that add up, and the
// identities the screens branch on.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "LectorGuiones.h"
#include "foundation/DigitoVerificador.h"

namespace prueba_datos_demo_cpp {

using guiones::Columna;
using guiones::Fila;
using guiones::Guion;
using guiones::Tabla;

// Function-local static: the demo folder is parsed on the first call and kept, so every test
// shares one read-only copy and none pays for the parsing again. CARPETA_SERVIDOR has to be
// defined by the build as the server folder.
const std::vector<Guion>& Datos() {
  static const std::vector<Guion> datos = guiones::LeaCarpeta(std::string(CARPETA_SERVIDOR) + "/demo");
  return datos;
}

// Keyed by "base..table", the same text the row checks build to find a row's table. Built once,
// like the demo rows.
const std::map<std::string, Tabla>& Catalogo() {
  static const std::map<std::string, Tabla> catalogo =
      guiones::Catalogo(guiones::LeaCarpeta(std::string(CARPETA_SERVIDOR) + "/schema"));
  return catalogo;
}

// Narrows the shared demo rows to one table of one base. A misspelt name would give a loop nothing
// to go through, so tests that need rows check for emptiness themselves.
std::vector<Fila> Filas(const std::string& base, const std::string& tabla) {
  return guiones::Filas(Datos(), base, tabla);
}

// Copies every script's rows into one list, in script order, for the checks that apply to a row
// whatever its table.
std::vector<Fila> TodasLasFilas() {
  std::vector<Fila> filas;
  for (const Guion& guion : Datos()) filas.insert(filas.end(), guion.filas.begin(), guion.filas.end());
  return filas;
}

// Fixed-width codes compare without their trailing blanks, as the server compares them.
std::string Recorte(const std::string& texto) {
  // Only trailing blanks go: "AB  " gives "AB" and " AB" stays as it is. Text that is empty or all
  // blanks has no last non-blank character and gives "".
  const size_t fin = texto.find_last_not_of(' ');
  return fin == std::string::npos ? "" : texto.substr(0, fin + 1);
}

// Splits on runs of white space, so "nemo_emp nemo_suc" gives two names. It turns the column lists
// of kReferencias into keys for Clave.
std::vector<std::string> Palabras(const std::string& texto) {
  std::istringstream entrada(texto);
  std::vector<std::string> palabras;
  for (std::string p; entrada >> p;) palabras.push_back(p);
  return palabras;
}

// atof gives 0 for empty or non-numeric text, so an empty amount counts as zero in the sums
// instead of stopping the test. Amounts are doubles, which is why totals are compared with a
// tolerance of 0.005.
double Numero(const Fila& fila, const std::string& columna) { return std::atof(fila.Texto(columna).c_str()); }

// ISO 6166: letters become two digits (A=10 ... Z=35) and the Luhn digit is computed over the
// expansion of the first eleven characters.
bool IsinValido(const std::string& isin) {
  // The length is tested first, so the fixed positions 0, 1 and 11 exist when they are read. A
  // lower-case letter passes isalpha here but is refused in the expansion below, which takes only
  // A to Z.
  if (isin.size() != 12 || !std::isalpha(static_cast<unsigned char>(isin[0])) ||
      !std::isalpha(static_cast<unsigned char>(isin[1])) || !std::isdigit(static_cast<unsigned char>(isin[11])))
    return false;
  std::string digitos;
  // Stops before the twelfth character: that one is the check digit itself and is compared at the
  // end.
  for (size_t i = 0; i < 11; ++i) {
    const char c = isin[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digitos += c;
    } else if (c >= 'A' && c <= 'Z') {
      // Appends two digits: 'U' gives "30" and 'S' gives "28", so "US037833100" becomes
      // "3028037833100".
      digitos += std::to_string(c - 'A' + 10);
    } else {
      return false;
    }
  }
  int suma = 0;
  bool doble = true;
  // Goes from the right and doubles the first digit it meets, then every other one, because the
  // check digit would stand just to the right of it. The expansion's length varies with the number
  // of letters, so starting from the left would double the wrong digits.
  for (auto c = digitos.rbegin(); c != digitos.rend(); ++c, doble = !doble) {
    int n = *c - '0';
    // Taking 9 from a two-digit double is the same as adding its two digits: 7 gives 14, then 5.
    if (doble) n = n * 2 > 9 ? n * 2 - 9 : n * 2;
    suma += n;
  }
  // The digit that brings the sum to a multiple of ten. For US0378331005 the sum is 45, so 10 - 5
  // gives 5, its last character. The outer % 10 turns the 10 that comes from a sum such as 50 into
  // 0.
  return (10 - suma % 10) % 10 == isin[11] - '0';
}

// A 15-character account whose last character is the shared routine's digit of the first 14.
bool CuentaValida(const std::string& cuenta) {
  // The length test comes first, so the routine is called only with a full 14 characters. For
  // "021230000000454" it gets "02123000000045" and must give back the same text with a 4 at the
  // end.
  return cuenta.size() == 15 && cuenta == DigitoVerificador::CuentaCompleta(cuenta.substr(0, 14));
}

// A code and the answer its checker must give, used for both ISINs and accounts.
struct CasoCodigo {
  const char* codigo;
  bool valido;
};

// Tests the two checkers themselves, so that the data tests further down can't pass merely because
// a checker accepts everything.
TEST(ComprobadoresDeDigitos, AcceptKnownCodesAndRefuseAlteredOnes) {
  // The refused codes each fail in their own way: a wrong check digit, eleven characters, a digit
  // in the country letters, and the letter O in place of a zero. The last is a legal character
  // there, so only the sum refuses it: O expands to 24, the sum is 52 and the digit would be 8,
  // not 5.
  const CasoCodigo isines[] = {{"US0378331005", true},  {"AU0000XVGZA3", true},  {"GB0002634946", true},
                               {"US0378331004", false}, {"AU0000XVGZA4", false}, {"US037833100", false},
                               {"0S0378331005", false}, {"US03783310O5", false}};
  for (const CasoCodigo& caso : isines) EXPECT_EQ(IsinValido(caso.codigo), caso.valido) << caso.codigo;

  // The worked examples of the account rule, and two altered accounts.
  const CasoCodigo cuentas[] = {{"021230000000454", true},  {"022040000000161", true}, {"022040000000191", true},
                                {"020610005300270", true},  {"022500000000001", true}, {"029990009999995", true},
                                {"021230000000455", false}, {"02123000000045", false}};
  for (const CasoCodigo& caso : cuentas) EXPECT_EQ(CuentaValida(caso.codigo), caso.valido) << caso.codigo;
}

bool FechaValida(const std::string& texto) {
  // Eight characters, all digits: this has to hold before the conversions below, since stoi throws
  // on text that doesn't start with a number.
  if (texto.size() != 8 || texto.find_first_not_of("0123456789") != std::string::npos) return false;
  const int ano = std::stoi(texto.substr(0, 4)), mes = std::stoi(texto.substr(4, 2)), dia = std::stoi(texto.substr(6, 2));
  // Leap years follow the Gregorian rule: 2000 and 2024 have 29 days in February, 1900 has 28.
  const int dias[] = {31, (ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0)) ? 29 : 28, 31, 30, 31, 30,
                      31, 31, 30, 31, 30, 31};
  // The month is tested before it is used as an index, and && stops at the first failure, so
  // months 00 and 13 never read outside the array.
  return ano >= 1900 && mes >= 1 && mes <= 12 && dia >= 1 && dia <= dias[mes - 1];
}

// Counts characters rather than bytes, because column widths are in characters. Continuation bytes
// of UTF-8 have the form 10xxxxxx and are left out: "emisión" takes 8 bytes and counts as 7.
size_t Caracteres(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

// Why the value does not fit the column, or "" when it does.
std::string NoCabe(const Columna& columna, const std::string& valor) {
  // Each type the function knows returns in its own branch. The text returned is shown in the
  // failure message, and the caller takes "" as a fit.
  const std::string& tipo = columna.tipo;
  if (tipo == "char" || tipo == "varchar")
    return Caracteres(valor) <= static_cast<size_t>(columna.largo) ? "" : "text longer than the column";
  if (tipo == "datetime") return FechaValida(valor) ? "" : "not a YYYYMMDD date";
  if (tipo == "bit") return valor == "0" || valor == "1" ? "" : "not a bit";
  if (tipo == "int" || tipo == "smallint" || tipo == "tinyint") {
    if (valor.empty() || valor.find_first_not_of("-0123456789") != std::string::npos) return "not a whole number";
    const long n = std::stol(valor);
    // The limits are -2147483648 to 2147483647 for int, -32768 to 32767 for smallint and 0 to 255
    // for tinyint. The lower limit is written -maximo - 1 so that the lowest int is reached
    // without overflowing even where long has 32 bits.
    const long maximo = tipo == "int" ? 2147483647L : tipo == "smallint" ? 32767L : 255L;
    return n <= maximo && n >= (tipo == "tinyint" ? 0 : -maximo - 1) ? "" : "out of range";
  }
  if (tipo == "numeric") {
    // The minus sign is taken off first so that it doesn't count as a digit against the column's
    // precision.
    const std::string sinSigno = valor.rfind('-', 0) == 0 ? valor.substr(1) : valor;
    const size_t punto = sinSigno.find('.');
    const std::string entera = sinSigno.substr(0, punto);
    const std::string decimales = punto == std::string::npos ? "" : sinSigno.substr(punto + 1);
    // Joining both parts catches a second point: "1.2.3" splits into "1" and "2.3", and the point
    // left in the second part is no digit. ".5" is refused for its empty whole part.
    if (entera.empty() || (entera + decimales).find_first_not_of("0123456789") != std::string::npos)
      return "not a number";
    if (decimales.size() > static_cast<size_t>(columna.escala)) return "too many decimals";
    // The whole part may use only the digits the scale leaves over. With largo 10 and escala 2,
    // "12345678.90" fits and "123456789" does not. Leading zeros count too.
    return entera.size() <= static_cast<size_t>(columna.largo - columna.escala) ? "" : "too many digits";
  }
  // A type with no branch above is accepted unchecked, so a schema that brings in a new type needs
  // a branch here for its values to be tested.
  return "";
}

// Does in memory what loading the scripts would demand: a real table, known columns, values that
// fit and no required column left out. The ASSERT checks guard what the next lines use and end the
// test; the EXPECT checks let the rest of the rows be reported.
TEST(DatosDemo, EveryRowFitsTheTableItIsInsertedInto) {
  for (const Fila& fila : TodasLasFilas()) {
    const std::string tabla = fila.base + ".." + fila.tabla;
    SCOPED_TRACE(fila.archivo + ": " + tabla);
    const auto definida = Catalogo().find(tabla);
    ASSERT_NE(definida, Catalogo().end()) << "no such table";
    ASSERT_FALSE(definida->second.esVista) << "rows go into tables, not views";
    // Names and values are paired by position in the loop below, so the two lists must be equally
    // long before either is indexed.
    ASSERT_EQ(fila.columnas.size(), fila.valores.size());
    std::set<std::string> dadas;
    for (size_t i = 0; i < fila.columnas.size(); ++i) {
      const Columna* columna = definida->second.Busque(fila.columnas[i]);
      ASSERT_NE(columna, nullptr) << "no column " << fila.columnas[i];
      // Stores the catalogue's own name for the column, not the script's spelling, because the
      // loop over required columns looks for that name.
      EXPECT_TRUE(dadas.insert(columna->nombre).second) << columna->nombre << " given twice";
      // An explicit null has no text to measure, so the row moves on to its next column. The
      // column already counts as given, so a null where none is allowed is reported here and not
      // again as a missing value.
      if (!fila.valores[i]) {
        EXPECT_TRUE(columna->nula) << columna->nombre << " does not accept null";
        continue;
      }
      const std::string motivo = NoCabe(*columna, *fila.valores[i]);
      EXPECT_EQ(motivo, "") << columna->nombre << " = '" << *fila.valores[i] << "'";
    }
    for (const Columna& columna : definida->second.columnas) {
      // A column left out of the insert is acceptable only when it takes null or has a default.
      if (!columna.nula && !columna.conDefecto) {
        EXPECT_TRUE(dadas.count(columna.nombre)) << columna.nombre << " needs a value";
      }
    }
  }
}

TEST(DatosDemo, PrimaryKeysAreUnique) {
  for (const auto& [nombre, tabla] : Catalogo()) {
    // Tables without a declared key have nothing to compare. A table with no demo rows passes,
    // since its set stays empty.
    if (tabla.llave.empty()) continue;
    std::set<std::vector<std::string>> vistas;
    for (const Fila& fila : Filas(tabla.base, tabla.nombre)) {
      std::vector<std::string> llave;
      // Trimmed, because the server would treat "AB" and "AB " in a fixed-width column as the same
      // key. The parts stay separate in a vector, so ("A", "BC") and ("AB", "C") remain different
      // keys.
      for (const std::string& columna : tabla.llave) llave.push_back(Recorte(fila.Texto(columna)));
      EXPECT_TRUE(vistas.insert(llave).second) << nombre << ": key repeated";
    }
  }
}

TEST(DatosDemo, EveryIsinCarriesAValidCheckDigit) {
  size_t comprobados = 0;
  for (const Fila& fila : TodasLasFilas())
    for (size_t i = 0; i < fila.columnas.size(); ++i) {
      // Finds ISINs by column name in whatever table they appear. The name is lowered first
      // because scripts and schema also write it in capitals, as "ISIN" in INT_INST_CLEARSTREAM.
      std::string columna = fila.columnas[i];
      for (char& c : columna) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if ((columna != "num_isi" && columna != "isin") || !fila.valores[i] || fila.valores[i]->empty()) continue;
      EXPECT_TRUE(IsinValido(*fila.valores[i])) << fila.base << ".." << fila.tabla << ": " << *fila.valores[i];
      ++comprobados;
    }
  // Guards the test itself: if the columns were renamed, the loop would check nothing and pass. At
  // least 21 codes must have been tested.
  EXPECT_GT(comprobados, 20u);
}

TEST(DatosDemo, AccountNumbersCarryTheEntityAndAValidCheckDigit) {
  // Entity code by depositant and branch. A pair not found reads as "" below, so an account of an
  // unknown depositant fails the comparison with its three entity digits.
  std::map<std::pair<std::string, std::string>, std::string> entidades;
  for (const Fila& d : Filas("marbo", "CEDEPOSI")) entidades[{d.Texto("nem_dep"), d.Texto("nem_suc")}] = d.Texto("entidad");
  const auto cuentas = Filas("marbo", "CECUENTA");
  ASSERT_FALSE(cuentas.empty());
  for (const Fila& c : cuentas) {
    const std::string cuenta = c.Texto("cuenta");
    SCOPED_TRACE(cuenta);
    EXPECT_TRUE(CuentaValida(cuenta));
    // An account is "02", three digits of entity, "000", six of cod_cta and cod_sub joined, and
    // the check digit: 021230000000454 reads as 02, 123, 000, 000045 and 4. The checks below go
    // through these pieces in that order.
    EXPECT_EQ(cuenta.substr(0, 2), "02");
    const std::string entidad = entidades[{c.Texto("nem_dep"), c.Texto("nem_suc")}];
    EXPECT_EQ(cuenta.substr(2, 3), entidad);
    EXPECT_EQ(cuenta.substr(5, 3), "000");
    EXPECT_EQ(cuenta.substr(8, 6), c.Texto("cod_cta") + c.Texto("cod_sub"));
  }
}

// Rows of one table must point at rows of another: (base, table, columns) -> (base, table, columns).
struct Referencia {
  const char* base;
  const char* tabla;
  // Column names separated by blanks. They pair by position with columnasDestino, so both lists
  // need the same number of names in matching order, though the names may differ, as "pue_com
  // suc_com" and "nem_dep nem_suc" do.
  const char* columnas;
  const char* baseDestino;
  const char* tablaDestino;
  const char* columnasDestino;
};

// A link of several columns is matched as a whole: emitter and instrument must occur together in
// one target row, not each in a different one. A table appears once for each link it has, and
// links may cross bases. A table added on the left needs demo rows, or its case fails.
const Referencia kReferencias[] = {
    {"seguridad", "SEUSUARI", "nemo_emp nemo_suc", "seguridad", "SEMPRESA", "nemo_emp nemo_suc"},
    {"seguridad", "SEUSSIPE", "cod_usu", "seguridad", "SEUSUARI", "cod_usu"},
    {"seguridad", "SEUSSIPE", "nemo_sis", "seguridad", "SESISTEM", "nemo_sis"},
    {"seguridad", "SEUSSIPE", "nemo_per", "seguridad", "SEPERFIL", "nemo_per"},
    {"seguridad", "SEUSUAGE", "cod_usu", "seguridad", "SEUSUARI", "cod_usu"},
    {"seguridad", "SEPERPRO", "nemo_per", "seguridad", "SEPERFIL", "nemo_per"},
    {"marbo", "CEINSTRU", "mon_ins", "marbo", "CEMONEDA", "cod_mon"},
    {"marbo", "CEINSVAL", "nem_emi", "marbo", "CEMISORE", "nem_emi"},
    {"marbo", "CEINSVAL", "nem_ins", "marbo", "CEINSTRU", "nem_ins"},
    {"marbo", "CEMISION", "nem_emi nem_ins", "marbo", "CEINSVAL", "nem_emi nem_ins"},
    {"marbo", "CECUENTA", "nem_dep nem_suc", "marbo", "CEDEPOSI", "nem_dep nem_suc"},
    {"marbo", "CECUENTA", "num_acc", "marbo", "CACCIONI", "num_acc"},
    {"marbo", "CUENTAS_EMISORES_EXENTOS", "nem_dep nem_suc cod_cta cod_sub", "marbo", "CECUENTA",
     "nem_dep nem_suc cod_cta cod_sub"},
    {"marbo", "CUENTAS_EMISORES_EXENTOS", "nem_emi", "marbo", "CEMISORE", "nem_emi"},
    {"marbo", "CACCIONI", "tip_per", "custodia", "GEN_TIPO_PERSONA", "tipo"},
    {"marbo", "CACCIONI", "cod_pai", "marbo", "CEPAISES", "cod_pai"},
    {"marbo", "CACCIEMI", "num_acc", "marbo", "CACCIONI", "num_acc"},
    {"marbo", "CACCIEMI", "nem_emi", "marbo", "CEMISORE", "nem_emi"},
    {"marbo", "CEOPENDI", "nem_emi nem_ins", "marbo", "CEINSVAL", "nem_emi nem_ins"},
    {"marbo", "CEOPENDI", "pue_com suc_com", "marbo", "CEDEPOSI", "nem_dep nem_suc"},
    {"marbo", "CEOPENDI", "pue_ven suc_ven", "marbo", "CEDEPOSI", "nem_dep nem_suc"},
    {"marbo", "CEOPENDI", "nem_lug", "marbo", "CELUCUST", "nem_lug"},
    {"marbo", "CEOPEDEN", "num_ope", "marbo", "CEOPENDI", "num_ope"},
    {"marbo", "CEOPEDEN", "cus_ent sub_ent", "marbo", "CECUSTOD", "nem_cus sub_cus"},
    {"marbo", "CETITULO", "num_ope con_ope", "marbo", "CEOPEDEN", "num_ope con_ope"},
    {"marbo", "CEDETITU", "num_ope", "marbo", "CEOPENDI", "num_ope"},
    {"marbo", "CEMAENCA", "nem_dep nem_suc", "marbo", "CEDEPOSI", "nem_dep nem_suc"},
    {"marbo", "CEMADETA", "num_ope fec_ope", "marbo", "CEMAENCA", "num_ope fec_ope"},
    {"custodia", "INT_CUENTA_CUSTODIO", "cod_custodio", "custodia", "INT_CUSTODIO", "cod_custodio"},
    {"custodia", "INT_CUSTODIA", "nem_emi nem_ins cod_emi", "marbo", "CEMISION", "nem_emi nem_ins cod_emi"},
    {"custodia", "INT_CUSTODIA", "nem_dep nem_suc cod_cta cod_sub", "marbo", "CECUENTA",
     "nem_dep nem_suc cod_cta cod_sub"},
    {"custodia", "INT_CUSTODIA", "cod_custodio num_cuenta", "custodia", "INT_CUENTA_CUSTODIO",
     "cod_custodio num_cuenta"},
    {"custodia", "INT_ANOTACION_CUSTODIA", "operacion cod_custodio num_cuenta nem_emi nem_ins cod_emi cod_cta cod_sub",
     "custodia", "INT_CUSTODIA", "operacion cod_custodio num_cuenta nem_emi nem_ins cod_emi cod_cta cod_sub"},
    {"custodia", "INT_ANOTACION_CUSTODIA", "anotacion", "custodia", "INT_ANOTACION", "anotacion"},
    {"custodia", "INT_INSTRUCCION", "cod_custodio cod_instruccion", "custodia", "INT_TIPO_INSTRUCCION",
     "cod_custodio cod_instruccion"},
    {"custodia", "INT_INSTRUCCION", "cod_custodio num_cuenta", "custodia", "INT_CUENTA_CUSTODIO",
     "cod_custodio num_cuenta"},
    {"custodia", "INT_INTERNAS_COMPRAS", "nem_emi nem_ins cod_emi", "marbo", "CEMISION", "nem_emi nem_ins cod_emi"},
    {"custodia", "INT_DETALLE_COMPRAS", "nem_dep nem_suc cod_cta cod_sub", "marbo", "CECUENTA",
     "nem_dep nem_suc cod_cta cod_sub"},
    {"custodia", "INT_INTERNAS_VENTAS", "nem_emi nem_ins cod_emi", "marbo", "CEMISION", "nem_emi nem_ins cod_emi"},
    {"custodia", "INT_INST_CLEARSTREAM", "ISIN", "marbo", "CEMISION", "num_isi"},
    {"custodia", "INT_LOTE_VALOR", "lote", "custodia", "INT_LOTE", "lote"},
    {"custodia", "INT_TITULO", "lote consecutivo", "custodia", "INT_LOTE_VALOR", "lote consecutivo"},
    {"custodia", "INT_ANOTACION_TITULO", "operacion titulo nem_dep nem_suc cod_cta cod_sub", "custodia", "INT_TITULO",
     "operacion num_titulo nem_dep nem_suc cod_cta cod_sub"},
    {"custodia", "INT_TMP_TITULO", "lote consecutivo", "custodia", "INT_LOTE_VALOR", "lote consecutivo"},
    {"custodia", "INT_DETALLE_TRASPASO_INT", "traspaso", "custodia", "INT_TRASPASO_DIRECTO", "traspaso"},
    {"custodia", "INT_DETALLE_TRASPASO_INT", "operacion cod_custodio num_cuenta nem_emi nem_ins cod_emi cod_cta cod_sub",
     "custodia", "INT_CUSTODIA", "operacion cod_custodio num_cuenta nem_emi nem_ins cod_emi cod_cta cod_sub"},
    {"custodia", "INT_OPERACION_VENTA", "nem_emi nem_ins cod_emi", "marbo", "CEMISION", "nem_emi nem_ins cod_emi"},
    {"custodia", "INT_OPERACION_VENTA", "nem_dep nem_suc", "marbo", "CEDEPOSI", "nem_dep nem_suc"},
    {"custodia", "INT_OPERACION_VENTA", "pue_com suc_com", "marbo", "CEDEPOSI", "nem_dep nem_suc"},
    {"custodia", "AES_SUCESO_FINANCIERO", "asamblea", "custodia", "AES_ASAMBLEA_ACCIONISTA", "asamblea"},
    {"custodia", "AES_ASAMBLEA_ACCIONISTA", "emisor", "marbo", "CEMISORE", "nem_emi"},
    {"custodia", "AES_SUCESO_BENEFICIARIO", "asamblea suceso", "custodia", "AES_SUCESO_FINANCIERO", "asamblea suceso"},
    {"custodia", "AES_SUCESO_BENEFICIARIO", "num_acc", "marbo", "CACCIONI", "num_acc"},
    {"bursatil", "MSGAROPE", "num_isi", "estandar", "MEMISION", "num_isi"},
    {"bursatil", "MSGAROPE", "num_ope", "custodia", "INFORMATION_WARRANTY", "NumeroContratoHoy"},
    {"bursatil", "MSGAROPE", "cod_mone mone_liq", "bursatil", "FACTMULT", "cod_mon cod_liq"},
    {"estandar", "MEMISION", "nemo_emi nemo_ins serie num_isi", "marbo", "CEMISION", "nem_emi nem_ins cod_emi num_isi"},
    {"estandar", "MEPRECLI", "num_ope fec_ope", "estandar", "MEPREOPE", "num_ope fec_ope"},
    {"liquid", "LIDENOTA", "consec_nota", "liquid", "LINOTAS", "consec_nota"},
    {"liquid", "LIDENOTA", "cod_mot", "liquid", "LIMOTINO", "cod_mot"},
    {"historico", "CEMD2611", "num_ope fec_ope", "historico", "CEME2611", "num_ope fec_ope"},
    {"historico", "CMOD2611", "con_mov fec_mov tip_mov ind_esp", "historico", "CMOE2611",
     "con_mov fec_mov tip_mov ind_esp"},
};

// Values come in the order of the names given, trimmed, so keys read from two tables with
// different column names or widths can be compared directly. The repo tests below build their keys
// with it too.
std::vector<std::string> Clave(const Fila& fila, const std::vector<std::string>& columnas) {
  std::vector<std::string> clave;
  for (const std::string& columna : columnas) clave.push_back(Recorte(fila.Texto(columna)));
  return clave;
}

TEST(DatosDemo, RowsPointAtRowsThatExist) {
  for (const Referencia& r : kReferencias) {
    const std::string caso = std::string(r.base) + ".." + r.tabla + " (" + r.columnas + ") -> " + r.baseDestino +
                             ".." + r.tablaDestino;
    SCOPED_TRACE(caso);
    std::set<std::vector<std::string>> destinos;
    // All the target keys are gathered before the rows are checked, so each row then costs one
    // lookup. Duplicate keys collapse in the set, and a target doesn't have to be a primary key.
    for (const Fila& fila : Filas(r.baseDestino, r.tablaDestino)) destinos.insert(Clave(fila, Palabras(r.columnasDestino)));
    const auto origen = Filas(r.base, r.tabla);
    // Without this, a misspelt table or one with no rows would pass with nothing compared.
    EXPECT_FALSE(origen.empty()) << "no demo rows to check";
    for (const Fila& fila : origen) {
      const auto clave = Clave(fila, Palabras(r.columnas));
      bool nula = false;
      // One empty part is enough to skip the whole link, even when the other columns have values.
      for (const std::string& parte : clave) nula = nula || parte.empty();
      if (nula) continue;  // an optional link left empty
      std::string texto;
      for (const std::string& parte : clave) texto += parte + " ";
      EXPECT_TRUE(destinos.count(clave)) << "nothing for " << texto;
    }
  }
}

// The code tables the pick lists and lookups read: each needs rows to choose from.
TEST(DatosDemo, EveryCodeTableOfTheLookupsHasRows) {
  const char* const tablas[] = {
      "marbo..CEMONEDA", "marbo..CEPAISES", "marbo..CEBANCAN", "marbo..CETASTIP", "marbo..CETASAS",
      "marbo..CEDEPOSI", "marbo..CECUENTA", "marbo..CECUSTOD", "marbo..CEMISORE", "marbo..CEINSTRU",
      "marbo..CEINSVAL", "marbo..CEMISION", "marbo..CACCIONI", "marbo..CELUCUST", "marbo..CEMOTIDE",
      "marbo..CEBASCAL", "custodia..GEN_TIPO_PERSONA", "custodia..INTER_DESCRIPTORES", "custodia..INT_PARAMETRO",
      "custodia..INT_CUSTODIO", "custodia..INT_CUENTA_CUSTODIO", "custodia..INT_CONTRAPARTE",
      "custodia..INT_BANCO_INTERNACIONAL", "custodia..INT_CUENTA_CORR_INT", "custodia..INT_BENEFICIARIO",
      "custodia..INT_CUENTA_CORR_LOC", "custodia..INT_TIPO_INSTRUCCION", "custodia..INT_TIPO_ANOTACION",
      "custodia..INT_RELACION_TIPO_DEPOSITANTE", "bursatil..GEMONEDA", "bursatil..GEEMISOR", "bursatil..GEINSTRU",
      "bursatil..GEPUESTO", "estandar..MEMISION", "estandar..MEPUESTO", "liquid..LIMOTINO"};
  for (const std::string tabla : tablas) {
    // "marbo..CEMONEDA" has its dots at 5, so the base is the first five characters and the table
    // starts at 7.
    const size_t puntos = tabla.find("..");
    EXPECT_FALSE(Filas(tabla.substr(0, puntos), tabla.substr(puntos + 2)).empty()) << tabla;
  }
}

// Dates of a row that must come in order (YYYYMMDD texts compare as dates); "HOY" is the
// demo's today, 14 December 2026.
struct Orden {
  const char* base;
  const char* tabla;
  // This and the next field each name a column of the row, or hold "HOY" for the fixed date.
  const char* antes;
  const char* despues;
};

// The side "HOY" stands on sets the meaning: second, the column may not be later than today;
// first, it may not be earlier. Equal dates pass either way.
const Orden kOrdenes[] = {
    {"marbo", "CEMISION", "fec_emi", "fec_ven"},          {"marbo", "CEMISION", "fec_emi", "HOY"},
    {"marbo", "CEOPENDI", "fec_ope", "HOY"},              {"marbo", "CEOPENDI", "HOY", "fec_ven"},
    {"custodia", "INT_CUSTODIA", "fecha_ingreso", "HOY"}, {"custodia", "INT_INSTRUCCION", "fecha", "HOY"},
    {"custodia", "INT_LOTE_VALOR", "fecha_pago", "fecha_vencim"},
    {"custodia", "INT_TRASPASO_DIRECTO", "fecha_inclusion", "HOY"},
    {"bursatil", "MSGAROPE", "fec_ope", "fec_pla"},       {"estandar", "MEPREOPE", "fec_ope", "fec_pla"},
    {"seguridad", "SEUSUARI", "HOY", "fec_exp"},
};

TEST(DatosDemo, DatesComeInOrder) {
  for (const Orden& orden : kOrdenes) {
    SCOPED_TRACE(std::string(orden.base) + ".." + orden.tabla + ": " + orden.antes + " before " + orden.despues);
    const auto filas = Filas(orden.base, orden.tabla);
    EXPECT_FALSE(filas.empty());
    for (const Fila& fila : filas) {
      // Gives no value for a null column, so the comparison below can tell an absent date from a
      // real one.
      const auto fecha = [&fila](const std::string& columna) {
        return columna == "HOY" ? std::optional<std::string>("20261214") : fila.Valor(columna);
      };
      const auto antes = fecha(orden.antes), despues = fecha(orden.despues);
      // A pair with either date missing is not compared; a date that may be null puts no order on
      // the row.
      if (antes && despues) {
        EXPECT_LE(*antes, *despues);
      }
    }
  }
}

// Positions, pending operations and sales are of issues that have not matured.
TEST(DatosDemo, HeldIssuesHaveNotMatured) {
  // Maturity by issuer, instrument and issue code, the three columns by which positions and sales
  // name their issue.
  std::map<std::vector<std::string>, std::string> vencimientos;
  for (const Fila& e : Filas("marbo", "CEMISION"))
    vencimientos[{e.Texto("nem_emi"), e.Texto("nem_ins"), e.Texto("cod_emi")}] = e.Texto("fec_ven");
  // Pending operations are covered by kOrdenes instead, which sets today against fec_ven in
  // CEOPENDI and lets a maturity of today pass. Here it does not.
  for (const char* tabla : {"INT_CUSTODIA", "INT_OPERACION_VENTA"}) {
    for (const Fila& p : Filas("custodia", tabla)) {
      const std::string vence = vencimientos[{p.Texto("nem_emi"), p.Texto("nem_ins"), p.Texto("cod_emi")}];
      // Empty both for an issue without a maturity and for one that isn't found. The missing issue
      // is reported by RowsPointAtRowsThatExist, which checks the same link for these two tables.
      if (!vence.empty()) {
        EXPECT_GT(vence, "20261214") << tabla << " " << p.Texto("cod_emi");
      }
    }
  }
}

TEST(DatosDemo, PendingOperationsAddUpTheirDenominations) {
  std::map<std::string, double> denominado;
  // Adds number of titles times face for each line of an operation: 3 titles of 1000 and 2 of 500
  // make 4000, which must be the operation's own val_fa.
  for (const Fila& d : Filas("marbo", "CEOPEDEN")) denominado[d.Texto("num_ope")] += Numero(d, "can_tit") * Numero(d, "val_fa");
  const auto operaciones = Filas("marbo", "CEOPENDI");
  EXPECT_GE(operaciones.size(), 20u);
  std::set<std::string> tipeadas;
  for (const Fila& t : Filas("marbo", "CETITULO")) tipeadas.insert(t.Texto("num_ope"));
  // An operation is looked up with count before its total is read, because reading a missing one
  // with [] would create it with a total of zero and it would then look split.
  for (const Fila& o : operaciones) {
    SCOPED_TRACE(o.Texto("num_ope"));
    // One not yet split into denominations has no typed titles either.
    if (!denominado.count(o.Texto("num_ope"))) EXPECT_FALSE(tipeadas.count(o.Texto("num_ope")));
    else EXPECT_NEAR(denominado[o.Texto("num_ope")], Numero(o, "val_fa"), 0.005);
    // What is still pending can't be more than the operation's face; equal means nothing has been
    // taken from it yet.
    EXPECT_LE(Numero(o, "sal_pen"), Numero(o, "val_fa"));
    EXPECT_EQ(o.Texto("num_ope").size(), 12u);
  }
}

TEST(DatosDemo, TypedTitlesMatchTheirDenominations) {
  // A title's coupons and amortisations carry its conse: one conse per typed title or line.
  std::map<std::pair<std::string, std::string>, std::set<std::string>> titulos;
  for (const Fila& t : Filas("marbo", "CETITULO"))
    titulos[{t.Texto("num_ope"), t.Texto("con_ope")}].insert(t.Texto("conse"));
  for (const Fila& d : Filas("marbo", "CEOPEDEN")) {
    SCOPED_TRACE(d.Texto("num_ope"));
    // A line with no typed titles gets an empty set here, so its tit_dig must be 0. The set holds
    // distinct conse values, so several rows that share one count as a single title.
    const auto& digitados = titulos[{d.Texto("num_ope"), d.Texto("con_ope")}];
    EXPECT_EQ(static_cast<int>(digitados.size()), std::stoi(d.Texto("tit_dig")));
  }
}

// Every title in local custody holds a face above zero, the one the last month-end record keeps
// of it when it was already held then.
TEST(DatosDemo, LocalTitlesHoldTheFaceTheirMonthEndRecordKeeps) {
  // A blank number reads as twelve zeros, so a title written with an empty num_cup in one table
  // and with zeros in the other still gets the same key.
  const auto parte = [](const Fila& f, const char* columna) {
    const std::string t = Recorte(f.Texto(columna));
    return t.empty() ? std::string(12, '0') : t;
  };
  // Names a title the same way in both tables. conse goes through a number to drop leading zeros,
  // so "001" and "1" agree, and the slash keeps it apart from the digits before it.
  const auto llave = [&](const Fila& f) {
    return f.Texto("num_ope") + parte(f, "num_tit") + parte(f, "num_cup") + parte(f, "num_amo") + "/" +
           std::to_string(std::stoi(f.Texto("conse")));
  };
  std::map<std::string, double> cierre;
  for (const Fila& h : Filas("historico", "CEMD2611")) cierre[llave(h)] = Numero(h, "val_fa");
  const auto titulos = Filas("marbo", "CEMADETA");
  ASSERT_FALSE(titulos.empty());
  int comparados = 0;
  for (const Fila& t : titulos) {
    SCOPED_TRACE(llave(t));
    EXPECT_GT(Numero(t, "val_fa"), 0.0);
    const auto h = cierre.find(llave(t));
    // A title with no month-end record came in later, so there is no earlier face to compare with.
    // It has already had to show a face above zero.
    if (h == cierre.end()) continue;
    EXPECT_NEAR(Numero(t, "val_fa"), h->second, 0.005);
    ++comparados;
  }
  // At least one title must have met its record; otherwise keys that no longer match would let the
  // comparison pass unseen.
  EXPECT_GT(comparados, 0);
}

TEST(DatosDemo, CustodyPositionsKeepANonNegativeBalanceAndTheirAnnotations) {
  std::map<std::string, double> anotado;
  // What remains annotated for each operation: the original amounts plus what was added, less what
  // was returned.
  for (const Fila& a : Filas("custodia", "INT_ANOTACION_CUSTODIA"))
    anotado[a.Texto("operacion")] += Numero(a, "monto") + Numero(a, "agregado") - Numero(a, "devuelto");
  const auto posiciones = Filas("custodia", "INT_CUSTODIA");
  EXPECT_GE(posiciones.size(), 200u);
  for (const Fila& p : posiciones) {
    SCOPED_TRACE(p.Texto("operacion"));
    // The free balance: the face less what is settled, in process and annotated. A face of 1000
    // with 200 settled and 300 annotated leaves 500. Zero is allowed, but there is no tolerance
    // below it.
    const double saldo =
        Numero(p, "facial") - Numero(p, "facial_liquidado") - Numero(p, "facial_proceso") - Numero(p, "facial_anotado");
    EXPECT_GE(saldo, 0.0);
    // An operation without annotation lines reads as 0 here, so its facial_anotado must be zero as
    // well.
    EXPECT_NEAR(Numero(p, "facial_anotado"), anotado[p.Texto("operacion")], 0.005);
  }
}

// The details screen edits an included transfer's operation lines only when they are all of one
// issue ("Solo es permitido realizar traspasos para una misma emisión"): the demo's included
// transfers keep to it, transfer 1 with two lines.
TEST(DatosDemo, IncludedTransfersHoldLinesOfOneIssue) {
  std::set<std::string> incluidos;
  for (const Fila& t : Filas("custodia", "INT_TRASPASO_DIRECTO"))
    if (Recorte(t.Texto("estado")) == "I") incluidos.insert(t.Texto("traspaso"));
  // Transfer 1 must be there and included before its lines are counted below.
  ASSERT_TRUE(incluidos.count("1"));
  std::map<std::string, std::set<std::string>> emisiones;
  std::map<std::string, int> lineas;
  for (const Fila& d : Filas("custodia", "INT_DETALLE_TRASPASO_INT")) {
    if (!incluidos.count(d.Texto("traspaso"))) continue;
    // The bar keeps the parts from running together: without it "AB" with "C" and "A" with "BC"
    // would look like one issue.
    emisiones[d.Texto("traspaso")].insert(Recorte(d.Texto("nem_emi")) + "|" + Recorte(d.Texto("nem_ins")) + "|" +
                                          Recorte(d.Texto("cod_emi")));
    ++lineas[d.Texto("traspaso")];
  }
  EXPECT_EQ(lineas["1"], 2);
  // Walks only transfers that have lines, so an included transfer with none is not reported here.
  for (const auto& [traspaso, distintas] : emisiones) EXPECT_EQ(distintas.size(), 1u) << "transfer " << traspaso;
}

// A title's annotated amount is what its annotation lines hold, within the title.
TEST(DatosDemo, RegionalTitlesKeepANonNegativeBalanceAndTheirAnnotations) {
  std::map<std::string, double> anotado;
  // The annotation's titulo stands for the title's num_titulo, so both keys are joined from the
  // same five values in the same order. A change to one key has to be made in the other too.
  for (const Fila& a : Filas("custodia", "INT_ANOTACION_TITULO"))
    anotado[a.Texto("operacion") + a.Texto("titulo") + a.Texto("nem_dep") + a.Texto("cod_cta") + a.Texto("cod_sub")] +=
        Numero(a, "monto");
  EXPECT_FALSE(anotado.empty());
  std::set<std::string> titulos;
  for (const Fila& t : Filas("custodia", "INT_TITULO")) {
    SCOPED_TRACE(t.Texto("num_titulo"));
    const std::string llave =
        t.Texto("operacion") + t.Texto("num_titulo") + t.Texto("nem_dep") + t.Texto("cod_cta") + t.Texto("cod_sub");
    titulos.insert(llave);
    EXPECT_GE(Numero(t, "monto") - Numero(t, "monto_liquidado") - Numero(t, "monto_proceso") - Numero(t, "monto_anotado"),
              0.0);
    // Reading a title that has no annotations adds a zero entry to the map. The loop at the end
    // isn't misled by it, because the title's key is already in titulos.
    EXPECT_NEAR(Numero(t, "monto_anotado"), anotado[llave], 0.005);
  }
  // The opposite direction: an annotation that belongs to no title would never be reached by the
  // loop over titles.
  for (const auto& [llave, monto] : anotado) EXPECT_TRUE(titulos.count(llave)) << "no title for " << llave;
}

TEST(DatosDemo, SystemsCarryTheVersionsAndFileNamesOfThePrograms) {
  std::map<std::string, std::pair<std::string, std::string>> sistemas;
  for (const Fila& s : Filas("seguridad", "SESISTEM")) {
    sistemas[s.Texto("nemo_sis")] = {s.Texto("num_ver"), s.Texto("nom_exe")};
    EXPECT_EQ(s.Texto("est_sis"), "A");
  }
  // A missing system reads as two empty strings and fails here. The literals are wrapped in
  // std::string so that both pairs have the same type and can be compared.
  EXPECT_EQ(sistemas["VORTA"], std::make_pair(std::string("3.31"), std::string("vorta")));
  EXPECT_EQ(sistemas["SELKA"], std::make_pair(std::string("1.00"), std::string("selka")));
}

TEST(DatosDemo, UsersAreActiveNeverLoggedInWithoutPasswordsAndTheirAgencies) {
  std::set<std::string> conAgencia;
  for (const Fila& a : Filas("seguridad", "SEUSUAGE")) conAgencia.insert(a.Texto("cod_usu"));
  const auto usuarios = Filas("seguridad", "SEUSUARI");
  for (const Fila& u : usuarios) {
    SCOPED_TRACE(u.Texto("cod_usu"));
    EXPECT_EQ(u.Texto("est_usu"), "A");
    // The fixed date that stands for a user who has never logged in, as the test's name has it.
    EXPECT_EQ(u.Texto("ult_ing"), "19670407");
    EXPECT_EQ(u.Texto("cla_usu"), "");
    // Strictly after today, so stricter than the same pair in kOrdenes, which would let a user
    // expire today.
    EXPECT_GT(u.Texto("fec_exp"), "20261214");
    // Compares two truths, so it fails both ways: a user marked "S" without an agency row, and one
    // with an agency row who isn't marked.
    EXPECT_EQ(u.Texto("ind_age") == "S", conAgencia.count(u.Texto("cod_usu")) == 1);
    // The authorising dialog takes user codes of at most eight characters.
    EXPECT_LE(u.Texto("cod_usu").size(), 8u);
  }
  EXPECT_FALSE(conAgencia.empty());
}

TEST(DatosDemo, HoldTheIdentitiesTheScreensBranchOn) {
  std::map<std::string, std::string> tipoEmpresa;
  // A company with several branch rows keeps the type of the last one read.
  for (const Fila& e : Filas("seguridad", "SEMPRESA")) tipoEmpresa[e.Texto("nemo_emp")] = e.Texto("tip_emp");
  EXPECT_EQ(tipoEmpresa["KTL"], "BOLSA");
  std::set<std::string> tipos;
  for (const auto& [empresa, tipo] : tipoEmpresa) tipos.insert(tipo);
  for (const char* tipo : {"BOLSA", "REGUL", "PUEST", "DEPOS", "EMISO"}) EXPECT_TRUE(tipos.count(tipo)) << tipo;

  // An issuer's user works under its issuer code.
  std::set<std::string> emisores;
  for (const Fila& e : Filas("marbo", "CEMISORE")) emisores.insert(e.Texto("nem_emi"));
  for (const auto& [empresa, tipo] : tipoEmpresa) {
    if (tipo == "EMISO") {
      EXPECT_TRUE(emisores.count(empresa)) << empresa;
    }
  }

  std::map<std::string, std::pair<std::string, std::string>> lugar;
  for (const Fila& u : Filas("seguridad", "SEUSUARI")) lugar[u.Texto("cod_usu")] = {u.Texto("nemo_emp"), u.Texto("nemo_suc")};
  std::set<std::string> perfiles;
  std::set<std::pair<std::string, std::string>> conAutorizador, conOperador;
  // The profiles that count as authorising. Any other profile a user has in VORTA puts that user
  // among the operators.
  const std::set<std::string> autorizan = {"FIRMA", "QVDGE", "QVDDI"};
  for (const Fila& p : Filas("seguridad", "SEUSSIPE")) {
    if (p.Texto("nemo_sis") != "VORTA") continue;
    perfiles.insert(p.Texto("nemo_per"));
    (autorizan.count(p.Texto("nemo_per")) ? conAutorizador : conOperador).insert(lugar[p.Texto("cod_usu")]);
  }
  for (const char* perfil : {"FIRMA", "COSUG", "GCONS"}) EXPECT_TRUE(perfiles.count(perfil)) << perfil;
  bool parejaCompleta = false;
  // Looks for one company and branch present in both sets, which gives the demo an operator and
  // someone able to authorise in the same place. One such place is enough.
  for (const auto& sitio : conAutorizador) parejaCompleta = parejaCompleta || conOperador.count(sitio);
  EXPECT_TRUE(parejaCompleta) << "no authorising user shares company and branch with an operator";

}

// The descriptors the screens read before they open: the local annotation centre, the approving
// entity (a depositant), the two detail states of repo in account and the repo accounts.
TEST(DatosDemo, HoldTheDescriptorsTheScreensNeed) {
  std::set<std::string> depositantes;
  for (const Fila& d : Filas("marbo", "CEDEPOSI")) depositantes.insert(d.Texto("nem_dep"));
  // The same rows indexed twice: by category and id to get the code, and by category and code to
  // get the description.
  std::map<std::pair<std::string, std::string>, std::string> porId, porEnum;
  for (const Fila& d : Filas("custodia", "INTER_DESCRIPTORES")) {
    porId[{d.Texto("Category"), d.Texto("DescriptorId")}] = d.Texto("DescriptorEnum");
    porEnum[{d.Texto("Category"), d.Texto("DescriptorEnum")}] = d.Texto("Description");
  }
  // An unknown pair gives "", which the checks below treat as missing. The lookup also adds that
  // pair to the map.
  const auto enumerado = [&porId](const char* categoria, const char* id) { return porId[{categoria, id}]; };
  const auto descripcion = [&porEnum](const char* categoria, const char* valor) {
    return porEnum[{categoria, valor}];
  };
  EXPECT_NE(enumerado("10", "1"), "") << "local annotation centre";
  EXPECT_TRUE(depositantes.count(enumerado("34", "1"))) << "approving entity";
  EXPECT_NE(descripcion("21", "INCL"), "");
  EXPECT_NE(descripcion("21", "PENDDEV"), "");
  bool cuentasReporto = false;
  // Searches the keys for category 22. The lookups above ask only for categories 10 and 34; one
  // for 22 made before this loop would add the key itself and make the check pass without data.
  for (const auto& [clave, valor] : porId) cuentasReporto = cuentasReporto || clave.first == "22";
  EXPECT_TRUE(cuentasReporto) << "repo accounts";
}

// Every repo entry counts in one balance, and a balance of its own: the depositant's, in the repo
// account it was sent to, of its portfolio type and valuation currency. The portfolio file lists
// an entry under its balance, and an approval moves that balance.
TEST(DatosDemo, RepoEntriesCountInABalanceOfTheirOwnAccountAndType) {
  std::map<std::string, std::vector<std::string>> saldos;  // Id -> its days' depositant, account, type, currency
  for (const Fila& s : Filas("custodia", "SALDOREPORTOCUENTA")) {
    const std::vector<std::string> clave = Clave(s, {"nem_dep", "cuenta", "TipoCartera", "Moneda"});
    // emplace leaves an existing Id untouched and returns its entry, so the first day sets the
    // owner and every later day is compared with it.
    const auto dia = saldos.emplace(s.Texto("Id"), clave).first;
    EXPECT_EQ(dia->second, clave) << "balance " << s.Texto("Id") << " changes owner from day to day";
  }
  std::map<std::string, std::string> saldoDe;
  for (const Fila& l : Filas("custodia", "ISINSALDOREPORTOENCUENTA")) saldoDe[l.Texto("IdReporto")] = l.Texto("IdSaldo");
  const auto entradas = Filas("custodia", "REPORTOSCUENTA");
  EXPECT_FALSE(entradas.empty());
  for (const Fila& r : entradas) {
    SCOPED_TRACE("entry " + r.Texto("IdReporto") + " of " + r.Texto("nem_dep") + ", " + r.Texto("isin"));
    // Checked before the map is read with [], which would otherwise create an empty balance Id and
    // hide which of the two links is missing.
    ASSERT_TRUE(saldoDe.count(r.Texto("IdReporto"))) << "counts in no balance";
    const auto saldo = saldos.find(saldoDe[r.Texto("IdReporto")]);
    ASSERT_NE(saldo, saldos.end()) << "its balance has no day";
    // The two tables name the account and the currency differently, so the keys match by position:
    // cuenta_destino with cuenta, MonedaValoracion with Moneda.
    EXPECT_EQ(saldo->second, Clave(r, {"nem_dep", "cuenta_destino", "TipoCartera", "MonedaValoracion"}))
        << "balance " << saldo->first;
  }
}

// What an account has in repo in account from its local-custody holding, over every entry and
// repo account (moved less returned, settled and expired, plus contributions waiting), is backed
// by titles of its own in custody, with some left free. Issues held abroad are not in local
// custody.
TEST(DatosDemo, RepoEntriesAreBackedByTheAccountsCustody) {
  // The code of the local annotation centre, read from the same descriptor that
  // HoldTheDescriptorsTheScreensNeed requires. If it were empty, entries with a blank cenac would
  // be taken as local, so the test stops there.
  std::string local;
  for (const Fila& d : Filas("custodia", "INTER_DESCRIPTORES"))
    if (d.Texto("Category") == "10" && d.Texto("DescriptorId") == "1") local = Recorte(d.Texto("DescriptorEnum"));
  ASSERT_FALSE(local.empty());
  std::map<std::string, double> esperando;  // IdReporto -> contributions waiting
  // Only lines in state "INCL" still wait to be counted. They are added up by entry first, because
  // the sum below takes them entry by entry.
  for (const Fila& d : Filas("custodia", "DETREPORTOSCUENTA"))
    if (d.Texto("Estado") == "INCL") esperando[d.Texto("IdReporto")] += Numero(d, "MontoPendiente");
  std::map<std::vector<std::string>, double> enReporto;  // depositant, account, ISIN
  // Moved 1000, returned 200, settled 100, nothing expired and 50 waiting come to 750. The key
  // takes the account of origin and not the repo account, so entries sent to different repo
  // accounts draw on the same holding.
  for (const Fila& r : Filas("custodia", "REPORTOSCUENTA"))
    if (Recorte(r.Texto("cenac")) == local)
      enReporto[Clave(r, {"nem_dep", "cuenta", "isin"})] += Numero(r, "MontoTraspasado") - Numero(r, "MontoDevuelto") -
                                                            Numero(r, "MontoLiquidado") - Numero(r, "MontoVencido") +
                                                            esperando[r.Texto("IdReporto")];
  ASSERT_FALSE(enReporto.empty());
  std::map<std::vector<std::string>, std::string> cuentaDe;  // depositant, branch, cod_cta, cod_sub
  // Title rows carry cod_cta and cod_sub while repo entries carry the full account number; this
  // map leads from the first to the second.
  for (const Fila& k : Filas("marbo", "CECUENTA"))
    cuentaDe[Clave(k, {"nem_dep", "nem_suc", "cod_cta", "cod_sub"})] = Recorte(k.Texto("cuenta"));
  std::map<std::vector<std::string>, std::vector<std::string>> operacion;  // number, date -> holder, branch, ISIN
  // The header of an operation holds the depositant, branch and ISIN that its detail rows lack;
  // the detail rows reach it by number and date.
  for (const Fila& e : Filas("marbo", "CEMAENCA"))
    operacion[Clave(e, {"num_ope", "fec_ope"})] = Clave(e, {"nem_dep", "nem_suc", "num_isi"});
  std::map<std::vector<std::string>, double> libre;
  for (const Fila& d : Filas("marbo", "CEMADETA")) {
    const auto e = operacion.find(Clave(d, {"num_ope", "fec_ope"}));
    // Leaves out rows whose header isn't found, rows with a coupon or amortisation number other
    // than twelve zeros, and rows marked "S" in ind_blo or ind_gar. What remains are the titles
    // themselves, able to back an entry.
    if (e == operacion.end() || d.Texto("num_cup") != "000000000000" || d.Texto("num_amo") != "000000000000" ||
        d.Texto("ind_blo") == "S" || d.Texto("ind_gar") == "S")
      continue;
    // An unknown account reads as "", so its titles are added under a key that no entry naming its
    // account will look for.
    const std::string cuenta = cuentaDe[{e->second[0], e->second[1], Recorte(d.Texto("cod_cta")),
                                         Recorte(d.Texto("cod_sub"))}];
    libre[{e->second[0], cuenta, e->second[2]}] += Numero(d, "val_fa");
  }
  // Strictly greater, so some face stays free after the repo amount. An account with no usable
  // titles reads as 0 and fails, even when its entries net to zero.
  for (const auto& [clave, monto] : enReporto)
    EXPECT_GT(libre[clave], monto) << clave[0] << ", account " << clave[1] << ", " << clave[2];
}

// The operations whose schedules the title-typing screen generates: interest began less than a
// period before the demo's today and the maturity is years ahead, so that every generated
// coupon falls after today; the BDE one has exactly 60 monthly dates from the month after the
// start of interest to its maturity.
TEST(DatosDemo, ScheduleOperationsStartWithinAPeriodOfToday) {
  using namespace std::chrono;
  // Takes YYYYMMDD text apart without checking it; the fit of the dates to their columns is tested
  // in EveryRowFitsTheTableItIsInsertedInto.
  auto Fecha = [](const std::string& t) {
    return year_month_day{year{std::stoi(t.substr(0, 4))}, month{static_cast<unsigned>(std::stoi(t.substr(4, 2)))},
                          day{static_cast<unsigned>(std::stoi(t.substr(6, 2)))}};
  };
  const year_month_day hoy = Fecha("20261214");
  std::map<std::string, std::string> instrumentos;
  // The two indicators are joined so that a single comparison with "TN" below checks both.
  for (const Fila& i : Filas("marbo", "CEINSTRU")) instrumentos[i.Texto("nem_ins")] = i.Texto("ind_tit") + i.Texto("ind_cap");
  std::map<std::string, std::pair<int, std::string>> denominaciones;
  // Keeps one line for each operation, the last one read, so these operations are expected to have
  // a single line for the variants below to be seen.
  for (const Fila& d : Filas("marbo", "CEOPEDEN")) denominaciones[d.Texto("num_ope")] = {std::stoi(d.Texto("can_tit")), d.Texto("ind_exe")};
  std::set<std::string> casos;
  for (const Fila& o : Filas("marbo", "CEOPENDI")) {
    const std::string num = o.Texto("num_ope"), instrumento = o.Texto("nem_ins");
    // Only operations whose number starts with this prefix belong to the test; rfind from position
    // 0 works as "starts with".
    if (num.rfind("2026012073", 0) != 0) continue;
    SCOPED_TRACE(num);
    const int perio = std::stoi(o.Texto("perio"));
    const year_month_day inicio = Fecha(o.Texto("fec_int")), vencimiento = Fecha(o.Texto("fec_ven"));
    EXPECT_EQ(o.Texto("est_ope") + o.Texto("ind_fue"), "0003");
    EXPECT_EQ(instrumentos[instrumento], "TN");  // titles mode, coupons not capitalised
    // Up to 12, perio is the number of payments a year: 4 gives 3 months and 12 gives 1. Above 12
    // it is a length in days, as with 84. It must not be zero, since it divides. A month sum that
    // lands on a day that doesn't exist runs over into the next month.
    const sys_days finPrimerPeriodo =
        perio <= 12 ? sys_days{inicio + months{12 / perio}} : sys_days{inicio} + days{perio};
    EXPECT_LT(sys_days{inicio}, sys_days{hoy});
    // With the start before today and the first period ending after it, the first coupon and all
    // those that follow fall in the future.
    EXPECT_GT(finPrimerPeriodo, sys_days{hoy});
    EXPECT_GE(sys_days{vencimiento}, sys_days{hoy + years{1}});
    if (instrumento == "BDEIB") {
      // Sixty months to the day, which gives the 60 monthly dates from the month after the start
      // to the maturity.
      EXPECT_EQ(sys_days{inicio + months{60}}, sys_days{vencimiento});
    }
    const auto [titulos, exento] = denominaciones[num];
    const bool bde = instrumento.rfind("BDE", 0) == 0;
    if (bde) casos.insert("BDE " + instrumento);
    // A BDE operation that amortises doesn't count, so an ordinary instrument must supply this
    // variant.
    if (o.Texto("ind_amo") == "S" && !bde) casos.insert("amortiza");
    if (o.Texto("ind_paq") == "S") casos.insert("paquete");
    if (perio == 84) casos.insert("dias");
    if (exento == "S") casos.insert("exento");
    if (titulos == 3) casos.insert("tres");
  }
  // Compared as a whole set: every variant must occur in at least one operation, and a BDE
  // instrument other than these two fails as well. An empty selection can't pass, because the loop
  // would leave the set empty.
  EXPECT_EQ(casos, (std::set<std::string>{"BDE BDEIB", "BDE BDEPA", "amortiza", "paquete", "dias", "exento", "tres"}));
}

}  // namespace prueba_datos_demo_cpp
