// Ways round the fail-closed rules by keys, users and triggers in other forms: each refused or
// harmless, the victim's rows as they were, beside the rightful act.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "CarpetaPrueba.h"
#include "testing/FallaSqlite.h"

namespace prueba_ataques_cierre_cpp {

class AtaquesCierre : public pruebas::PruebaConCarpeta {};

const char* const kSinUbicar = "no es un usuario activo de ninguna empresa registrada: no puede modificar filas de ";
const char* const kAjena = "que no es de su empresa: no se grabó nada.";

// Another participant's instruction named in other forms (a padded text, a decimal, blanks), the
// procedure in other spellings (capitals, the owner's schema): each refused, the row as it was;
// its owner marks it.
TEST_F(AtaquesCierre, UnaLlaveEnOtraFormaNoAbreLaFilaDeOtro) {
  const std::string fila = "select comentario, impresa from custodia..INT_INSTRUCCION where instruccion = 7";
  const struct {
    const char* caso;
    const char* sql;
  } casos[] = {
      {"a padded text", "exec custodia..sp_cambio_INT_INSTRUCCION @instruccion = '07', @comentario = 'AJENO'"},
      {"a decimal, in capitals", "exec CUSTODIA..SP_CAMBIO_INT_INSTRUCCION @instruccion = 7.0, @comentario = 'AJENO'"},
      {"blanks around, by schema",
       "exec custodia.dbo.sp_cambio_INT_INSTRUCCION @instruccion = ' 7 ', @comentario = 'AJENO'"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const std::string antes = Fila("custodia", fila);
    EXPECT_NE(Errores(EjecuteComo("CORRBORE", "custodia", c.sql)).find("de otro participante"), std::string::npos);
    EXPECT_EQ(Fila("custodia", fila), antes);
  }
  const std::string antes = Fila("custodia", fila);
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia",
                                "update custodia..INT_INSTRUCCION set impresa = case impresa when 'S' then 'N' else "
                                "'S' end where instruccion = 7")),
            "");
  EXPECT_NE(Fila("custodia", fila), antes);
}

// Users the server cannot place in other forms: a state in lower case (only 'A' is active) and a
// branch its company does not have. Each writes nothing; a state with a trailing blank is active,
// and that user's own work row goes.
TEST_F(AtaquesCierre, UnEstadoOSucursalEnOtraFormaNoUbicaAlUsuario) {
  ASSERT_TRUE(AbraComo("CORRBORE"));  // its password is now the tests' own
  const std::string copia = "insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, fec_exp, ult_ing, "
                            "est_usu) select '{u}', nemo_emp, {s}, 'U', fec_exp, ult_ing, '{e}' from seguridad..SEUSUARI "
                            "where cod_usu = 'CORRBORE'\n";
  std::string alta;
  for (const auto& [u, s, e] : {std::tuple{"MINUSCUL", "nemo_suc", "a"}, std::tuple{"SINSUCUR", "'NADA'", "A"},
                                std::tuple{"CONBLANC", "nemo_suc", "A "}}) {
    std::string q = copia;
    q.replace(q.find("{u}"), 3, u);
    q.replace(q.find("{s}"), 3, s);
    q.replace(q.find("{e}"), 3, e);
    alta += q;
  }
  ASSERT_EQ(Errores(Ejecute("seguridad", alta +
                                             "insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) select "
                                             "u.cod_usu, s.nemo_sis, s.nemo_per from seguridad..SEUSSIPE s, "
                                             "seguridad..SEUSUARI u where s.cod_usu = 'CORRBORE' and u.cod_usu in "
                                             "('MINUSCUL', 'SINSUCUR', 'CONBLANC')")),
            "");
  const std::string propia = "insert custodia..INT_INSTRUCCION_TMP (llave, instruccion, usuario, accion) values ({k}, 3, "
                             "'CORRBORE', 'C')";
  const auto fila = [&](const char* k) {
    std::string q = propia;
    return q.replace(q.find("{k}"), 3, k);
  };
  for (const auto& [login, llave] : {std::pair{"MINUSCUL", "801"}, std::pair{"SINSUCUR", "802"}}) {
    SCOPED_TRACE(login);
    EXPECT_NE(Errores(EjecuteComo(login, "custodia", fila(llave))).find(std::string("El usuario ") + login + " " +
                                                                         kSinUbicar + "INT_INSTRUCCION_TMP"),
              std::string::npos);
    EXPECT_EQ(Fila("custodia", std::string("select count(*) from INT_INSTRUCCION_TMP where llave = ") + llave), "0");
  }
  EXPECT_EQ(Errores(EjecuteComo("CONBLANC", "custodia", fila("803"))), "");
  EXPECT_EQ(Fila("custodia", "select rtrim(usu_fila) from INT_INSTRUCCION_TMP where llave = 803"), "CONBLANC");
}

// A trigger of another name planted in the custody file, writing ALDEB's instruction whenever a
// work row is added, never runs inside the broker's write: the server drops it as his statement
// begins, so his own work row goes and ALDEB's instruction stays as it was.
TEST_F(AtaquesCierre, UnDisparadorPlantadoNoEscribeLaFilaDeOtro) {
  const std::string comentario = "select comentario from custodia..INT_INSTRUCCION where instruccion = 7";
  const std::string antes = Fila("custodia", comentario);
  pruebas::EjecuteEnArchivoSqlite(carpeta_->Ruta().string(), "custodia",
                                  "CREATE TRIGGER plantado AFTER INSERT ON INT_INSTRUCCION_TMP BEGIN UPDATE "
                                  "INT_INSTRUCCION SET comentario = 'PLANTADO' WHERE instruccion = 7; END;");
  const std::string propia = "insert custodia..INT_INSTRUCCION_TMP (llave, instruccion, usuario, accion) values (810, 3, "
                             "'CORRBORE', 'C')";
  EXPECT_EQ(Errores(EjecuteComo("CORRBORE", "custodia", propia)), "");
  EXPECT_EQ(Fila("custodia", "select count(*) from INT_INSTRUCCION_TMP where llave = 810"), "1");
  EXPECT_EQ(Fila("custodia", comentario), antes);
}

}  // namespace prueba_ataques_cierre_cpp
