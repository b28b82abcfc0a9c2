// The invariants of the books (server/reglas/Invariantes.h) on the demo data: each reproduction is
// refused after the request with the invariant's message naming the rows, the figures as they
// were, beside the rightful act accepted; a folder where each was broken past the checks is
// reported by the reconciliation of the whole books, naming the rows; server/README.md lists them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "CarpetaPrueba.h"
#include "server/reglas/ConciliacionLibros.h"
#include "server/reglas/Invariantes.h"

namespace prueba_invariantes_cpp {

using pruebas::EscrituraDePrueba;

class Invariantes : public pruebas::PruebaConCarpeta {
 protected:
  // The rows, or "!" and the server's message.
  std::string Llame(const std::string& login, const std::string& sql) {
    return FilasOMensaje(login, "custodia", sql);
  }
  // The annotations' movements and lines and what the annotated positions hold, summed.
  std::string Figuras() {
    return Fila("custodia", "select (select count(*) from INT_MOVIMIENTO_ANOTACION), (select max(tipo_movimiento + "
                            "convert(varchar, mov_anotacion)) from INT_MOVIMIENTO_ANOTACION where mov_anotacion = 2), "
                            "(select count(*) from INT_ANOTACION), (select sum(monto) from INT_MOV_ANOTACION_CUSTODIA), "
                            "(select sum(monto) from INT_MOV_ANOTACION_TITULO), (select sum(monto + agregado - devuelto) "
                            "from INT_ANOTACION_CUSTODIA), (select sum(monto) from INT_ANOTACION_TITULO)");
  }
};

std::string Auditoria(const std::string& login, const std::string& empresa) {
  return ", @sistema='VORTA', @cod_pro='CIMAMOAN', @nem_emp='" + empresa + "', @usuario='" + login +
         "', @datos_antes=null, @datos_despues='prueba'";
}

// ALDEB's movement 2 (a debit of 5,000.00 on annotation 3) as the movements screen changes it.
std::string CambioDelMovimiento2(const std::string& tipo) {
  return "exec custodia..sp_cambio_INT_MOVIMIENTO_ANOTA @mov_anotacion=2, @tipo_movimiento='" + tipo +
         "', @comentario='PRUEBA', @fecha='20261210', @timestamp=null" + Auditoria("CORREDOR", "ALDEB");
}

const char* const kLineasDeMovimiento =
    "!Las líneas de un movimiento de anotación están bajo un movimiento de débito o de crédito: no se elimina ni se "
    "renumera un movimiento con líneas: ";
const char* const kLineasDeAnotacion =
    "!Lo anotado y las líneas de sus movimientos están bajo una anotación que existe: no se elimina ni se renumera "
    "una anotación con líneas: ";

// Each reproduction refused, nothing of it written, beside the rightful act of the same kind. A
// movement's type changed and a movement deleted are no screen's (the generic procedures refuse them
// first): put to the invariants by a procedure of the test's.
TEST_F(Invariantes, CadaReproduccionSeRehusaYElActoDebidoPasa) {
  const std::string figuras = Figuras();
  ASSERT_EQ(figuras, "3|D2|7|5000.00|2000.00|5140000.00|18000.00");
  const struct {
    const char* caso;
    const char* login;
    std::string sql, respuesta;
  } rehusados[] = {
      {"a debit under its lines made a credit", "CORREDOR", EscrituraDePrueba("custodia", CambioDelMovimiento2("C")),
       "!Lo devuelto y lo agregado de una posición anotada son sus líneas de movimientos de débito y de crédito: un "
       "movimiento con líneas no cambia de tipo: anotación 3, operación 202600001201 (devuelto 5000.00, agregado "
       "0.00)."},
      {"a movement deleted under its line", "CORREDOR",
       EscrituraDePrueba("custodia", "exec custodia..sp_baja_INT_MOVIMIENTO_ANOTACI @mov_anotacion=2"),
       kLineasDeMovimiento + std::string("movimiento 2 (anotación 3, operación 202600001201).")},
      {"a movement renumbered under its line", "sa",
       "update custodia..INT_MOVIMIENTO_ANOTACION set mov_anotacion = 9 where mov_anotacion = 3",
       kLineasDeMovimiento + std::string("movimiento 3 (anotación 4, operación 202600001203, título AN0000000002).")},
      {"a movement given a type that takes no line", "sa",
       "update custodia..INT_MOVIMIENTO_ANOTACION set tipo_movimiento = 'X' where mov_anotacion = 3",
       kLineasDeMovimiento + std::string("movimiento 3 (anotación 4, operación 202600001203, título AN0000000002).")},
      {"a movement's line under an annotation that does not exist", "sa",
       "insert custodia..INT_MOV_ANOTACION_TITULO (mov_anotacion, anotacion, cod_cta, cod_sub, operacion, nem_dep, "
       "nem_suc, titulo, monto) values (3, 99, '000', '187', '202600001203', 'DEPAL', 'DEPAL', 'AN0000000002', 1)",
       kLineasDeAnotacion + std::string("anotación 99 (movimiento 3, anotación 99, operación 202600001203, título "
                                        "AN0000000002).")},
  };
  for (const auto& r : rehusados) {
    SCOPED_TRACE(r.caso);
    const std::string respuesta = std::string(r.login) == "sa" ? [&] {
      const std::string e = Errores(Ejecute("custodia", r.sql));
      return e.empty() ? std::string("-") : "!" + e.substr(0, e.find_last_not_of('\n') + 1);
    }()
                                                                : Llame(r.login, r.sql);
    EXPECT_EQ(respuesta, r.respuesta);
    EXPECT_EQ(Figuras(), figuras);
  }
  // The rightful acts: the debit's comment changed as a debit, a movement without lines deleted,
  // an annotation's comment changed.
  EXPECT_EQ(Llame("CORREDOR", CambioDelMovimiento2("D")), "0|Registro modificado");
  EXPECT_EQ(Llame("CORREDOR",
                  EscrituraDePrueba("custodia", "exec custodia..sp_baja_INT_MOVIMIENTO_ANOTACI @mov_anotacion=1")),
            "0|Registro eliminado");
  EXPECT_EQ(Errores(Ejecute("custodia", "update custodia..INT_ANOTACION set comentario = 'PRUEBA' where anotacion = 4")),
            "");
  EXPECT_EQ(Figuras(), "2|D2|7|5000.00|2000.00|5140000.00|18000.00");
}

// A folder where each invariant was broken past the checks (written beside the server): the
// reconciliation names the rows that break it, and finds nothing in the demo as loaded.
TEST(ConciliacionLibros, NombraLasFilasDeCadaInvarianteQuebrada) {
  {
    pruebas::CarpetaServidorPrueba demo;
    EXPECT_EQ(procedimientos::Descuadres(demo.Ruta().string()), "");
  }
  const struct {
    const char* base;
    const char* sqlite;
    const char* lineas;
  } casos[] = {
      {"marbo",
       "INSERT INTO CETRADIR (num_ope, fec_ope, nem_dep, nem_suc, dep_com, suc_com, cod_est, nue_ope) SELECT num_ope, "
       "fec_ope, 'ALDEB', 'ALDEB', 'BOREA', 'BOREA', '310', '202699999999' FROM CEMAENCA WHERE num_ope IN "
       "('202601207801', '202601207802')",
       "numero_operacion: operación 202699999999 (traspasos de 202601207801, 202601207802)\n"},
      {"custodia", "DELETE FROM INT_MOVIMIENTO_ANOTACION WHERE mov_anotacion = 3",
       "lineas_de_movimiento: movimiento 3 (anotación 4, operación 202600001203, título AN0000000002)\n"},
      {"custodia", "DELETE FROM INT_ANOTACION WHERE anotacion = 6",
       "lineas_de_anotacion: anotación 6 (posición de la operación 202600001203)\n"},
      {"custodia", "UPDATE INT_MOV_ANOTACION_CUSTODIA SET monto = 4000 WHERE mov_anotacion = 2",
       "anotado_por_movimientos: anotación 3, operación 202600001201 (devuelto 5000.00, agregado 0.00)\n"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.sqlite);
    pruebas::CarpetaServidorPrueba carpeta;
    ASSERT_TRUE(carpeta.EscribaAlLado(k.base, k.sqlite));
    EXPECT_EQ(procedimientos::Descuadres(carpeta.Ruta().string()), k.lineas);
  }
}

// server/README.md lists the invariants between its two marks, as the list gives them.
TEST(ConciliacionLibros, ElReadmeListaLasInvariantes) {
  std::string tabla = "| invariant | what holds |\n| --- | --- |\n";
  for (const auto& inv : procedimientos::Invariantes())
    tabla += "| `" + inv.nombre + "` | " + inv.descripcion + " |\n";
  std::ifstream archivo(README_SERVIDOR);
  std::stringstream texto;
  texto << archivo.rdbuf();
  const std::string readme = texto.str();
  const std::string inicio = "<!-- tabla de invariantes -->\n", fin = "<!-- fin de las invariantes -->";
  const auto desde = readme.find(inicio), hasta = readme.find(fin);
  ASSERT_NE(desde, std::string::npos);
  ASSERT_NE(hasta, std::string::npos);
  if (readme.substr(desde + inicio.size(), hasta - desde - inicio.size()) != tabla)
    ADD_FAILURE() << "server/README.md, between its two marks, must read:\n" << tabla;
}

}  // namespace prueba_invariantes_cpp
