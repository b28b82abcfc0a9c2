// The grants of plain statements on the demo data: a login of a company writes a table by a
// statement of its own only when its active user holds a screen that writes it that way (229
// otherwise, nothing written), while the holder of that screen does the same on its rows; every
// login keeps its own user row and the programs' log; the screens are read from the profiles.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/dialect/Permisos.h"

namespace prueba_concesiones_sentencias_cpp {

std::string Negado(const std::string& verbo, const std::string& tabla, const std::string& base) {
  return verbo + " permission denied on object '" + tabla + "', database '" + base + "', owner 'dbo'.\n";
}

class ConcesionesSentencias : public pruebas::PruebaConCarpeta {};

TEST_F(ConcesionesSentencias, CadaLoginEscribeSoloLoQueEscribenSusPantallas) {
  const struct {
    const char* nombre;
    const char* login;
    const char* base;
    const char* sentencia;
    std::string rechazo;
    const char* duenio;  // holds the screen, and the rows
    const char* estado;  // a select the refusal must not move, the holder's statement must
  } casos[] = {
      {"a participant's pending operation deleted by the depository's query login", "CONSULTA", "marbo",
       "delete marbo..CEOPENDI where num_ope = '202601200100'", Negado("DELETE", "CEOPENDI", "marbo"), "CORREDOR",
       "select count(*) from marbo..CEOPENDI where num_ope = '202601200100'"},
      {"a pending operation withdrawn by the depository's query login", "CONSULTA", "marbo",
       "update marbo..CEOPENDI set sal_pen = val_fa where num_ope = '202601200500'", Negado("UPDATE", "CEOPENDI", "marbo"),
       "DIRECTOR", "select sal_pen from marbo..CEOPENDI where num_ope = '202601200500'"},
      {"its own sale deleted by a depositant's operator, who has no screen of pending operations", "DEPOSITA",
       "marbo", "delete marbo..CEOPENDI where num_ope = '202601200300'", Negado("DELETE", "CEOPENDI", "marbo"),
       "OPERADOR", "select count(*) from marbo..CEOPENDI where num_ope = '202601200300'"},
      {"an account closed by an issuer's login, who has not the accounts' screen", "EMISOR", "marbo",
       "update marbo..CECUENTA set estado = 'P' where nem_dep = 'ALDEB' and cod_sub = '112'",
       Negado("UPDATE", "CECUENTA", "marbo"), "CORREDOR",
       "select estado from marbo..CECUENTA where nem_dep = 'ALDEB' and cod_sub = '112'"},
      {"a code type added by the depository's signer, who has not the holders' screen", "FIRMANTE", "custodia",
       "insert into custodia..GEN_TIPO_PERSONA (tipo, descripcion, formato, tipo_persona, nacionalidad, "
       "largo_minimo, largo_maximo, usable) values ('097', 'Prueba', '#', 'F', 'L', 1, 1, 1)",
       Negado("INSERT", "GEN_TIPO_PERSONA", "custodia"), "DIRECTOR",
       "select count(*) from custodia..GEN_TIPO_PERSONA where tipo = '097'"},
      {"a code type added by a broker, who holds the holders' screen", "CORREDOR", "custodia",
       "insert into custodia..GEN_TIPO_PERSONA (tipo, descripcion, formato, tipo_persona, nacionalidad, "
       "largo_minimo, largo_maximo, usable) values ('098', 'Prueba', '#', 'F', 'L', 1, 1, 1)",
       Negado("INSERT", "GEN_TIPO_PERSONA", "custodia"), "OPERADOR",
       "select count(*) from custodia..GEN_TIPO_PERSONA where tipo = '098'"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    const std::string antes = Fila(k.base, k.estado);
    EXPECT_EQ(Errores(EjecuteComo(k.login, k.base, k.sentencia)), k.rechazo);
    EXPECT_EQ(Fila(k.base, k.estado), antes);
    EXPECT_EQ(Errores(EjecuteComo(k.duenio, k.base, k.sentencia)), "");
    EXPECT_NE(Fila(k.base, k.estado), antes);
  }
}

// The login form and every program write the login's own user row and the log before any menu:
// a login of any profile, of the depository or not, keeps them.
TEST_F(ConcesionesSentencias, LaEntradaYLaBitacoraSonDeTodos) {
  for (const char* login : {"CONSULTA", "FIRMANTE", "DEPOSITA", "EMISOR", "SUPERVIS", "APROBADO"}) {
    SCOPED_TRACE(login);
    const std::string ingreso =
        std::string("update seguridad..SEUSUARI set ult_ing=getdate() where cod_usu='") + login + "'";
    EXPECT_EQ(Errores(EjecuteComo(login, "seguridad", ingreso)), "");
    const std::string bitacora =
        std::string("insert into bursatil..GEBITACO (sistema,cod_pro,fecha,hora,nemo_emp,usuario,datos) values "
                    "('VORTA','CEACCESS',getdate(),'100000','T001','") + login + "','ingreso')";
    const std::string cuantas = std::string("select count(*) from bursatil..GEBITACO where usuario = '") + login + "'";
    const std::string antes = Fila("bursatil", cuantas);
    EXPECT_EQ(Errores(EjecuteComo(login, "bursatil", bitacora)), "");
    EXPECT_NE(Fila("bursatil", cuantas), antes);
  }
}

// The query login's profile holds the accounts' screen, which sets an account's state by
// statement: it sets it while its profile holds the screen, and a connection opened after the
// screen is taken out of the profile, or while its user is inactive, no longer does.
TEST_F(ConcesionesSentencias, LaConcesionSigueAlPerfil) {
  const std::string marca =
      "begin tran update marbo..CECUENTA set estado='I' where nem_dep='ALDEB' and cod_sub='112' rollback";
  EXPECT_EQ(Errores(EjecuteComo("CONSULTA", "marbo", marca)), "");
  const std::string perfil = "seguridad..SEPERPRO where nemo_per = 'GCONS' and nom_pro = 'CIMACUEN'";
  ASSERT_EQ(Errores(Ejecute("seguridad", "delete " + perfil)), "");
  EXPECT_EQ(Errores(EjecuteComo("CONSULTA", "marbo", marca)), Negado("UPDATE", "CECUENTA", "marbo"));
  ASSERT_EQ(Errores(Ejecute("seguridad", "insert into seguridad..SEPERPRO (nemo_sis, nemo_per, nom_pro) values "
                                         "('VORTA', 'GCONS', 'CIMACUEN')")),
            "");
  // an inactive user holds no screen: the server cannot place him, and he writes nothing
  ASSERT_EQ(Errores(Ejecute("seguridad", "update seguridad..SEUSUARI set est_usu = 'I' where cod_usu = 'CONSULTA'")), "");
  EXPECT_EQ(Errores(EjecuteComo("CONSULTA", "marbo", marca)),
            "El usuario CONSULTA no es un usuario activo de ninguna empresa registrada: no puede modificar filas de "
            "CECUENTA; no se grabó nada.\n");
  ASSERT_EQ(Errores(Ejecute("seguridad", "update seguridad..SEUSUARI set est_usu = 'A' where cod_usu = 'CONSULTA'")), "");
  EXPECT_EQ(Errores(EjecuteComo("CONSULTA", "marbo", marca)), "");
}

// Every screen a statement grant names is a menu code some profile of the demo holds; a table of
// the depository's alone is still tied to a screen.
TEST_F(ConcesionesSentencias, LaTablaNombraPantallasQueExisten) {
  for (const servidor::dialecto::ConcesionSentencia& k : servidor::dialecto::ConcesionesSentencias()) {
    SCOPED_TRACE(k.tabla);
    EXPECT_TRUE(!k.soloBolsa || !k.pantallas.empty());
    for (const char* p : k.pantallas)
      EXPECT_NE(Fila("seguridad", std::string("select count(*) from seguridad..SEPERPRO where nom_pro = '") + p + "'"),
                "0")
          << p;
  }
}

}  // namespace prueba_concesiones_sentencias_cpp
