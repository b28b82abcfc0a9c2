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

struct Caso {
  const char* nombre;
  const char* login;
  const char* base;
  const char* sentencia;
  std::string rechazo;
  const char* duenio;  // holds the screen, and the rows
  const char* estado;  // a select the refusal must not move, the holder's statement must
  // the screen's own statement its holder sends instead, which need not move the state; null: the same
  const char* propia = nullptr;
};

class ConcesionesSentencias : public pruebas::PruebaConCarpeta {
 protected:
  void Revise(const std::vector<Caso>& casos) {
    for (const Caso& k : casos) {
      SCOPED_TRACE(k.nombre);
      const std::string antes = Fila(k.base, k.estado);
      EXPECT_EQ(Errores(EjecuteComo(k.login, k.base, k.sentencia)), k.rechazo);
      EXPECT_EQ(Fila(k.base, k.estado), antes);
      EXPECT_EQ(Errores(EjecuteComo(k.duenio, k.base, k.propia ? k.propia : k.sentencia)), "");
      if (!k.propia) EXPECT_NE(Fila(k.base, k.estado), antes);
    }
  }
};

TEST_F(ConcesionesSentencias, CadaLoginEscribeSoloLoQueEscribenSusPantallas) {
  Revise({
      {"a participant's pending operation's title line deleted by the depository's query login", "CONSULTA", "marbo",
       "delete marbo..CEDETITU where num_ope = '202601200100'", Negado("DELETE", "CEDETITU", "marbo"), "CORREDOR",
       "select count(*) from marbo..CEDETITU where num_ope = '202601200100'"},
      {"a pending operation withdrawn by the depository's query login", "CONSULTA", "marbo",
       "update marbo..CEOPENDI set sal_pen = val_fa where num_ope = '202601200500'", Negado("UPDATE", "CEOPENDI", "marbo"),
       "DIRECTOR", "select sal_pen from marbo..CEOPENDI where num_ope = '202601200500'"},
      {"its own sale's title line deleted by a depositant's operator, who has no screen of pending operations",
       "DEPOSITA", "marbo", "delete marbo..CEDETITU where num_ope = '202601201700'",
       Negado("DELETE", "CEDETITU", "marbo"),
       "OPERADOR", "select count(*) from marbo..CEDETITU where num_ope = '202601201700'"},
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
  });
}

// A table several screens write by statement takes from each only the columns its statements set
// (a row a group of screens): any other column, or an insert or delete no screen sends, is refused
// to the screens' own holders too, nothing written; beside each, the screen's own statement passes.
TEST_F(ConcesionesSentencias, CadaPantallaFijaPorSentenciaSoloSusColumnas) {
  Revise({
      {"a pending operation's face raised tenfold by its seller", "CORREDOR", "marbo",
       "update marbo..CEOPENDI set val_fa = val_fa * 10 where num_ope = '202601200100'",
       Negado("UPDATE", "CEOPENDI", "marbo"), "CORREDOR",
       "select val_fa from marbo..CEOPENDI where num_ope = '202601200100'",
       "update marbo..CEOPENDI set sal_pen = val_fa where num_ope = '202601200100'"},
      {"a pending operation deleted by its seller", "CORREDOR", "marbo",
       "delete marbo..CEOPENDI where num_ope = '202601200100'", Negado("DELETE", "CEOPENDI", "marbo"), "CORREDOR",
       "select count(*) from marbo..CEOPENDI where num_ope = '202601200100'",
       "update marbo..CEOPENDI set est_ope = est_ope where num_ope = '202601200100'"},
      {"a typed title's face", "CORREDOR", "marbo",
       "update marbo..CETITULO set val_fa = val_fa * 10 where num_ope = '202601200100'",
       Negado("UPDATE", "CETITULO", "marbo"), "CORREDOR",
       "select sum(val_fa) from marbo..CETITULO where num_ope = '202601200100'",
       "update marbo..CETITULO set conse = conse where num_ope = '202601200100'"},
      {"a denomination's count of titles", "CORREDOR", "marbo",
       "update marbo..CEOPEDEN set can_tit = 9 where num_ope = '202601200100'", Negado("UPDATE", "CEOPEDEN", "marbo"),
       "CORREDOR", "select can_tit from marbo..CEOPEDEN where num_ope = '202601200100'",
       "update marbo..CEOPEDEN set tit_dig = tit_dig where num_ope = '202601200100'"},
      {"a transfer's chosen title's custody", "CORREDOR", "marbo",
       "update marbo..CEDETTRA set cus_sal = 'ZZZ' where num_ope = '202601200100'",
       Negado("UPDATE", "CEDETTRA", "marbo"), "CORREDOR", "select count(*) from marbo..CEDETTRA where cus_sal = 'ZZZ'",
       "update marbo..CEDETTRA set cod_cta = cod_cta where num_ope = '202601200100'"},
      {"a delivery's buyer changed by the returns' holder", "OPERADOR", "marbo",
       "update marbo..CEDETITU set pue_com = 'DEPAL' where num_ope = '202601200100'",
       Negado("UPDATE", "CEDETITU", "marbo"), "OPERADOR",
       "select pue_com from marbo..CEDETITU where num_ope = '202601200100'",
       "update marbo..CEDETITU set ind_dev = ind_dev where num_ope = '202601200100'"},
      {"an account adjustment marked processed by its participant", "CORREDOR", "marbo",
       "update marbo..AJUSTES_CUENTAS set estadoLeg = 'OK' where nem_dep = 'ALDEB'",
       Negado("UPDATE", "AJUSTES_CUENTAS", "marbo"), "CORREDOR",
       "select min(estadoLeg) from marbo..AJUSTES_CUENTAS where nem_dep = 'ALDEB'",
       "update marbo..AJUSTES_CUENTAS set ultima = ultima where nem_dep = 'ALDEB'"},
      {"an account's exemption moved to another issuer", "CORREDOR", "marbo",
       "update marbo..CUENTAS_EMISORES_EXENTOS set nem_emi = 'FENIX' where nem_dep = 'ALDEB'",
       // the exemptions are shown, so removed, by the exchange's screen alone
       Negado("UPDATE", "CUENTAS_EMISORES_EXENTOS", "marbo"), "OPERADOR",
       "select count(*) from marbo..CUENTAS_EMISORES_EXENTOS where nem_emi = 'FENIX'",
       "delete marbo..CUENTAS_EMISORES_EXENTOS where nem_dep = 'ALDEB' and nem_emi = 'ZZZZZ'"},
      {"an identification type's format by the holders' screen", "DIRECTOR", "custodia",
       "update custodia..GEN_TIPO_PERSONA set formato = '#' where tipo = '010'",
       Negado("UPDATE", "GEN_TIPO_PERSONA", "custodia"), "DIRECTOR",
       "select formato from custodia..GEN_TIPO_PERSONA where tipo = '010'",
       "insert into custodia..GEN_TIPO_PERSONA (tipo, descripcion, formato, tipo_persona, nacionalidad, "
       "largo_minimo, largo_maximo, usable) values ('096', 'Prueba', '#', 'F', 'L', 1, 1, 1)"},
      // the notes' printed mark: only its printing sets it, and nothing else of the notes
      {"a note's remark by the notes' printer", "CORREDOR", "liquid",
       "update liquid..LINOTAS set observa = 'PAGADA' where consec_nota = 3", Negado("UPDATE", "LINOTAS", "liquid"),
       "CORREDOR", "select observa from liquid..LINOTAS where consec_nota = 3",
       "update liquid..LINOTAS set ind_imp = 'S' where consec_nota in (3)"},
      {"a note deleted by the notes' printer", "CORREDOR", "liquid", "delete liquid..LINOTAS where consec_nota = 3",
       Negado("DELETE", "LINOTAS", "liquid"), "CORREDOR", "select count(*) from liquid..LINOTAS where consec_nota = 3",
       "update liquid..LINOTAS set ind_imp = 'S' where consec_nota in (3)"},
      {"a note marked printed by a login without the notes' screen", "FIRMANTE", "liquid",
       "update liquid..LINOTAS set ind_imp = 'S' where consec_nota = 2", Negado("UPDATE", "LINOTAS", "liquid"),
       "CORRBORE", "select ind_imp from liquid..LINOTAS where consec_nota = 2",
       "update liquid..LINOTAS set ind_imp = 'S' where consec_nota in (2)"},
  });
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
