// A screen offers its writes to whom it decides, by the login's company and profile: a step or a
// generic maintenance its bar hides from the login is refused as if the login lacked the screen,
// with nothing written; beside each, the login the screen offers it to takes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "CasoDeAtaque.h"

namespace prueba_ataques_pantallas_cpp {

using Caso = pruebas::CasoDeAtaque;

class AtaquesPantallas : public pruebas::PruebaConCarpeta {
 protected:
  // Each attack refused with the rows as they were, the rightful act beside it accepted, moving them.
  void Compruebe(const std::vector<Caso>& casos) {
    for (const Caso& k : casos) {
      SCOPED_TRACE(k.nombre);
      const std::string antes = Fila(k.base, k.estado);
      const std::string errores = Errores(EjecuteComo(k.ataque.login, k.base, k.ataque.sql));
      EXPECT_NE(errores.find(k.rechazo), std::string::npos) << errores;
      EXPECT_EQ(Fila(k.base, k.estado), antes);
      EXPECT_EQ(Errores(EjecuteComo(k.suyo.login, k.base, k.suyo.sql)), "");
      EXPECT_NE(Fila(k.base, k.estado), antes);
    }
  }
};

std::string BajaVenta(const char* venta) {
  return std::string("exec custodia..sp_baja_INT_OPERACION_VENTA @venta = '") + venta + "'";
}
std::string Venta(const char* venta) {
  return std::string("select count(*) from custodia..INT_OPERACION_VENTA where venta = '") + venta + "'";
}
// ALDEB's line of annotation 1 on its position 202600000028, as the annotation's detail deletes it.
const char* const kBajaLinea =
    "exec custodia..sp_baja_INT_ANOTACION_CUSTODIA @anotacion = 1, @operacion = '202600000028', @cod_custodio = 1, "
    "@num_cuenta = '71235', @nem_emi = 'BMUND', @nem_ins = 'bono$', @cod_emi = 'IBRD290710', @cod_cta = '000', "
    "@cod_sub = '000'";
std::string Anula(const char* login) {
  return std::string("exec custodia..sp_INT_AnulaInstruccion @llamada = 'e', @instruccion = 1, @usuario = '") +
         login + "', @sistema = 'VORTA', @proceso = 'CIMAINST', @empresa = 'KTL'";
}

// The sales screen deletes only for the depository's logins that are not its query profiles; the
// annotation's detail deletes a line only for the depository; the instructions' screen lets the
// query profiles only search and print.
TEST_F(AtaquesPantallas, LoQueLaBarraNoOfreceAlLoginSeRehusa) {
  const std::vector<Caso> casos = {
      {"a broker's sale deleted by the broker", "custodia", {"CORREDOR", BajaVenta("000260000104")},
       "Ninguna pantalla del usuario CORREDOR elimina filas de la tabla INT_OPERACION_VENTA.", Venta("000260000104"),
       {"OPERADOR", BajaVenta("000260000104")}},
      {"a sale deleted by the depository's query login", "custodia", {"CONSULTA", BajaVenta("000260001156")},
       "Ninguna pantalla del usuario CONSULTA elimina filas de la tabla INT_OPERACION_VENTA.", Venta("000260001156"),
       {"DIRECTOR", BajaVenta("000260001156")}},
      {"an annotation's line deleted by its holder", "custodia", {"CORREDOR", kBajaLinea},
       "Ninguna pantalla del usuario CORREDOR elimina filas de la tabla INT_ANOTACION_CUSTODIA.",
       "select count(*) from custodia..INT_ANOTACION_CUSTODIA where anotacion = 1", {"OPERADOR", kBajaLinea}},
      {"a participant's instruction annulled by the depository's query login", "custodia",
       {"CONSULTA", Anula("CONSULTA")}, "El usuario CONSULTA no tiene la pantalla que hace este paso.",
       "select estado from custodia..INT_INSTRUCCION where instruccion = 1", {"OPERADOR", Anula("OPERADOR")}},
  };
  Compruebe(casos);
}

// A batch of the instructions' screen sending ('E') or closing ('C') one instruction, by `login`.
std::string Lote(const char* login, int llave, int instruccion, const char* accion) {
  const std::string k = std::to_string(llave), usuario = std::string("'") + login + "'";
  return "exec custodia..sp_alta_INT_INSTRUCCION_TMP @instruccion = " + std::to_string(instruccion) +
         ", @usuario = " + usuario + ", @accion = '" + accion + "', @llave = " + k + ", @tiquete = 'TQ" + k +
         "'\nexec custodia..sp_INT_AplicaAccionInstru @llave = " + k + ", @usuario = " + usuario +
         ", @sistema = 'VORTA', @proceso = 'CIMAINST'";
}
std::string Instruccion(int instruccion) {
  return "select estado + '|' + isnull(convert(varchar, instr_custodio), '') from custodia..INT_INSTRUCCION where "
         "instruccion = " + std::to_string(instruccion);
}

// Only the depository sends an instruction to its custodian and closes it, and not its international
// desk: the instructions' screen shows neither button to anyone else.
TEST_F(AtaquesPantallas, SoloElDepositoEnviaYCierraLasInstrucciones) {
  const std::vector<Caso> casos = {
      {"a broker's authorised instruction sent by the broker", "custodia", {"CORRBORE", Lote("CORRBORE", 9101, 2, "E")},
       "El usuario CORRBORE no tiene la pantalla que hace este paso.", Instruccion(2),
       {"OPERADOR", Lote("OPERADOR", 9102, 2, "E")}},
      {"a sent instruction closed by its broker", "custodia", {"CORREDOR", Lote("CORREDOR", 9103, 3, "C")},
       "El usuario CORREDOR no tiene la pantalla que hace este paso.", Instruccion(3),
       {"OPERADOR", Lote("OPERADOR", 9104, 3, "C")}},
      {"an instruction sent by the depository's international desk", "custodia",
       {"INTERNAC", Lote("INTERNAC", 9105, 7, "E")}, "El usuario INTERNAC no tiene la pantalla que hace este paso.",
       Instruccion(7), {"DIRECTOR", Lote("DIRECTOR", 9106, 7, "E")}},
  };
  Compruebe(casos);
}

// A participant annuls its instruction while included or authorised; once sent to the custodian
// only the depository annuls it, whatever path writes its state.
TEST_F(AtaquesPantallas, UnaInstruccionEnviadaSoloLaAnulaElDeposito) {
  CarpetaNueva();
  const auto gerente = AbraComo("GERENTEP");  // the broker's authorising user, as the screen asks him
  const std::string anula = "exec custodia..sp_INT_AnulaInstruccion @llamada = 'e', @instruccion = 3, "
                            "@usuario = 'GERENTEP', @sistema = 'VORTA', @proceso = 'CIMAINST', @empresa = 'ALDEB'";
  const std::vector<Caso> casos = {
      {"a sent instruction annulled by its broker", "custodia", {"CORREDOR", anula}, "no pasa de 'E' a 'N'",
       Instruccion(3), {"OPERADOR", Anula("OPERADOR").replace(Anula("OPERADOR").find("= 1,"), 4, "= 3,")}},
  };
  Compruebe(casos);
}

}  // namespace prueba_ataques_pantallas_cpp
