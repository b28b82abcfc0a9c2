// Whose movement of annotations a login writes: the movement is its maker's as stored when it was
// made, and a line joins it only for an annotation its maker annotates. Each way round it is
// refused, the victim's rows as they were, beside the rightful act of each side.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"

namespace prueba_movimientos_anotacion_cpp {

using pruebas::EscrituraDePrueba;

class MovimientosAnotacion : public pruebas::PruebaConCarpeta {
 protected:
  // The severe messages of a call, or its first row's first value when none came.
  std::string Llame(const std::string& login, const std::string& sql) {
    const auto r = EjecuteComo(login, "custodia", sql);
    const std::string errores = Errores(r);
    if (!errores.empty()) return errores;
    return r.Resultado() && r.Resultado()->Filas() > 0 ? TextoFilas(r.Resultado(), 1, {1}) : "-";
  }
  // A movement's header and its lines, and the holdings they move, as stored.
  std::string Movimiento(int numero) {
    const std::string n = std::to_string(numero);
    return Fila("custodia", "select tipo_movimiento + '|' + rtrim(dep_anota) from INT_MOVIMIENTO_ANOTACION where "
                            "mov_anotacion = " + n) +
           "/" + Filas("select anotacion, monto from INT_MOV_ANOTACION_CUSTODIA where mov_anotacion = " + n +
                       " order by anotacion") +
           "/" + Filas("select anotacion, monto + agregado - devuelto from INT_ANOTACION_CUSTODIA where anotacion in "
                       "(3, 7) order by anotacion");
  }
};

std::string Auditoria(const std::string& login, const std::string& empresa) {
  return ", @sistema='VORTA', @cod_pro='CIMAMOAN', @nem_emp='" + empresa + "', @usuario='" + login +
         "', @datos_antes=null, @datos_despues='prueba'";
}

// A custody line of ALDEB's annotation 3 or BOREA's annotation 7, as the assignment screen sends it.
std::string Linea(const std::string& proc, int movimiento, int anotacion, const std::string& monto) {
  const bool deAldeb = anotacion == 3;
  return "exec custodia.." + proc + " @anotacion=" + std::to_string(anotacion) +
         ", @mov_anotacion=" + std::to_string(movimiento) + ", @cod_cta='000', @cod_sub='" +
         (deAldeb ? "505" : "991") + "', @operacion='" + (deAldeb ? "202600001201" : "202600009201") +
         "', @nem_dep='" + (deAldeb ? "ALDEB" : "BOREA") + "', @nem_suc='" + (deAldeb ? "ALDEB" : "BOREA") +
         "', @cod_custodio=" + (deAldeb ? "2" : "1") + ", @num_cuenta='" + (deAldeb ? "NY55910" : "71236") +
         "', @cod_emi='" + (deAldeb ? "DBR340215" : "T270318") + "', @nem_emi='" + (deAldeb ? "GERMA" : "TESUS") +
         "', @nem_ins='" + (deAldeb ? "bund" : "tbill") + "', @monto=" + monto +
         Auditoria(deAldeb ? "CORREDOR" : "CORRBORE", deAldeb ? "ALDEB" : "BOREA");
}

// A movement's header as the movements screen sends it (a new one's number 0 and date empty).
std::string Cabecera(const std::string& proc, int movimiento, const std::string& tipo, const std::string& login,
                     const std::string& empresa, const std::string& extra = "") {
  return "exec custodia.." + proc + " @mov_anotacion=" + std::to_string(movimiento) + ", @tipo_movimiento='" + tipo +
         "', @comentario='PRUEBA', @fecha=" + (movimiento ? "'20261210'" : "null") + ", @timestamp=null" + extra +
         Auditoria(login, empresa);
}

const char* const kAjena = "no es de su empresa: no se grabó nada.";

// ALDEB's movement 2 and BOREA's own movement: a line of another's annotation, the other's header
// changed or deleted, one's own given away; then each owner's own acts. A header's type, maker or
// date changed and a movement deleted are no screen's: put to the rules by a procedure of the test's.
TEST_F(MovimientosAnotacion, SoloSuAutorLoEscribeYSoloConSusAnotaciones) {
  ASSERT_EQ(Llame("CORRBORE", Cabecera("sp_alta_INT_MOVIMIENTO_ANOTACI", 0, "D", "CORRBORE", "BOREA")), "0");
  const std::string deBorea = Fila("custodia", "select max(mov_anotacion) from INT_MOVIMIENTO_ANOTACION");
  const int borea = std::stoi(deBorea);
  ASSERT_EQ(Movimiento(borea), "D|BOREA//3|20000.00;7|15000.00");
  const std::string aldeb = Movimiento(2);
  ASSERT_EQ(aldeb, "D|ALDEB/3|5000.00/3|20000.00;7|15000.00");
  const struct {
    const char* caso;
    const char* login;
    std::string sql;
    int victima;  // the movement that must stay as it was
  } ataques[] = {
      {"its own annotation's line planted in another's movement", "CORRBORE",
       Linea("sp_alta_INT_MOV_ANOTACION_CUST", 2, 7, "100"), 2},
      {"another's debit turned into a credit", "CORRBORE",
       EscrituraDePrueba("custodia", Cabecera("sp_cambio_INT_MOVIMIENTO_ANOTA", 2, "C", "CORRBORE", "BOREA")), 2},
      {"another's movement deleted", "CORRBORE",
       EscrituraDePrueba("custodia", "exec custodia..sp_baja_INT_MOVIMIENTO_ANOTACI @mov_anotacion=2"), 2},
      {"its own movement given to another", "CORRBORE",
       EscrituraDePrueba("custodia", Cabecera("sp_cambio_INT_MOVIMIENTO_ANOTA", borea, "D", "CORRBORE", "BOREA",
                                              ", @dep_anota='ALDEB'")),
       borea},
      {"another's annotation moved in one's own movement", "CORREDOR",
       Linea("sp_alta_INT_MOV_ANOTACION_CUST", borea, 3, "100"), borea},
  };
  for (const auto& a : ataques) {
    SCOPED_TRACE(a.caso);
    const std::string antes = Movimiento(a.victima);
    const std::string respuesta = Llame(a.login, a.sql);
    EXPECT_NE(respuesta.find(kAjena), std::string::npos) << respuesta;
    EXPECT_EQ(Movimiento(a.victima), antes);
  }
  EXPECT_EQ(Movimiento(2), aldeb);

  // Each owner moves its own annotation in its own movement, and changes its own header.
  EXPECT_EQ(Llame("CORRBORE", Linea("sp_alta_INT_MOV_ANOTACION_CUST", borea, 7, "1000")), "0");
  EXPECT_EQ(Llame("CORREDOR", Linea("sp_cambio_INT_MOV_ANOTACION_CS", 2, 3, "6000")), "0");
  EXPECT_EQ(Llame("CORREDOR", Cabecera("sp_cambio_INT_MOVIMIENTO_ANOTA", 2, "D", "CORREDOR", "ALDEB")), "0");
  EXPECT_EQ(Movimiento(2), "D|ALDEB/3|6000.00/3|19000.00;7|14000.00");
  EXPECT_EQ(Llame("CORREDOR",
                  EscrituraDePrueba("custodia", "exec custodia..sp_baja_INT_MOVIMIENTO_ANOTACI @mov_anotacion=1")),
            "0");
  EXPECT_EQ(Fila("custodia", "select count(*) from INT_MOVIMIENTO_ANOTACION where mov_anotacion = 1"), "0");
}

}  // namespace prueba_movimientos_anotacion_cpp
