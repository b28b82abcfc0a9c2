// Who a login is, in one place (server/IdentidadLogin.h): each demo user's company, branch, kind
// and screens; the identity a connection keeps, read again when its tables change by another
// program or by its own transaction; and the procedures that decide by it, a branch of the
// exchange's kind telling its own users from the company's others.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CarpetaPrueba.h"
#include "server/dialect/Lexico.h"

namespace prueba_identidad_login_cpp {

using servidor::Rol;

const char* NombreRol(Rol r) {
  switch (r) {
    case Rol::Bolsa: return "bolsa";
    case Rol::Regulador: return "regulador";
    case Rol::Fideicomiso: return "fideicomiso";
    case Rol::Participante: return "participante";
    case Rol::Administrador: return "administrador";
    case Rol::Ninguno: return "ninguno";
  }
  return "";
}

// "company|branch|kind|exchange|active".
std::string Texto(const servidor::IdentidadLogin& s) {
  return s.empresa + "|" + s.sucursal + "|" + NombreRol(s.rol) + "|" + (s.EsBolsa() ? "1" : "0") + "|" +
         (s.activo ? "1" : "0");
}

class IdentidadDelLogin : public pruebas::PruebaConCarpeta {
 protected:
  std::unique_ptr<servidor::Sesion> Administrador() { return carpeta_->servidor().SesionAdministrador("seguridad"); }
  // A write of the administrator's that must pass.
  void Escriba(servidor::Sesion& s, const std::string& sql) { ASSERT_EQ(Errores(s.EjecuteLote(sql)), "") << sql; }
};

TEST_F(IdentidadDelLogin, CadaUsuarioEsSuEmpresaSucursalYClase) {
  const struct {
    const char *login, *identidad;
  } casos[] = {
      {"OPERADOR", "KTL|KTL|bolsa|1|1"},          {"SUPERVIS", "SUREG|SUREG|regulador|0|1"},
      {"APROBADO", "RUZAD|RUZAD|fideicomiso|0|1"}, {"CORREDOR", "ALDEB|ALDEB|participante|0|1"},
      {"CORRNORT", "ALDEB|NORTE|participante|0|1"}, {"EMIALIM", "ALIMS|ALIMS|participante|0|1"},
      {"NADIE", "||ninguno|0|0"},  // a login the security tables do not know
  };
  for (const auto& k : casos) EXPECT_EQ(Texto(AbraComo(k.login)->Identidad()), k.identidad) << k.login;
  EXPECT_EQ(Texto(Administrador()->Identidad()), "||administrador|0|0");
  // the screens of the user's profiles, in capitals
  const auto corredor = AbraComo("CORREDOR")->Identidad();
  EXPECT_TRUE(corredor.TienePantalla("CIMAINST"));
  EXPECT_FALSE(corredor.TienePantalla("CEMANEMP"));
  EXPECT_TRUE(corredor.DeLosProgramas());
  EXPECT_FALSE(AbraComo("NADIE")->Identidad().DeLosProgramas());
}

TEST_F(IdentidadDelLogin, OtroUsuarioYUnaEmpresaSeLeenIgual) {
  const auto s = AbraComo("CORREDOR");
  EXPECT_EQ(Texto(s->IdentidadDe("corrnort ")), "ALDEB|NORTE|participante|0|1");
  EXPECT_EQ(Texto(s->IdentidadDe("DIRECTOR")), "KTL|KTL|bolsa|1|1");
  EXPECT_EQ(Texto(s->IdentidadDeEmpresa("ktl")), "KTL|KTL|bolsa|1|0");
  EXPECT_EQ(Texto(s->IdentidadDeEmpresa("ALDEB", "NORTE")), "ALDEB|NORTE|participante|0|0");
  EXPECT_EQ(Texto(s->IdentidadDeEmpresa("NINGUNA")), "||ninguno|0|0");
}

// The identity a connection keeps tells at once what another program committed, and what its own
// open transaction wrote (the security tables, the trust's descriptor) until that is undone.
TEST_F(IdentidadDelLogin, LaQueGuardaLaConexionCambiaConSusTablas) {
  const auto corredor = AbraComo("CORREDOR");
  const auto admin = Administrador();
  EXPECT_FALSE(corredor->Identidad().EsBolsa());
  Escriba(*admin, "update seguridad..SEMPRESA set tip_emp = 'BOLSA' where nemo_emp = 'ALDEB' and nemo_suc = 'ALDEB'");
  EXPECT_TRUE(corredor->Identidad().EsBolsa());
  Escriba(*admin, "update seguridad..SEMPRESA set tip_emp = 'PUEST' where nemo_emp = 'ALDEB' and nemo_suc = 'ALDEB'");
  EXPECT_FALSE(corredor->Identidad().EsBolsa());

  const struct {
    const char *nombre, *cambio, *dentro;
  } propios[] = {
      {"the user's row", "update seguridad..SEUSUARI set nemo_suc = 'NORTE' where cod_usu = 'CORREDOR'",
       "ALDEB|NORTE|participante|0|1"},
      {"the trust's descriptor",
       "update custodia..INTER_DESCRIPTORES set DescriptorEnum = 'ALDEB' where Category = 34 and DescriptorId = '1'",
       "ALDEB|ALDEB|fideicomiso|0|1"},
  };
  for (const auto& k : propios) {
    SCOPED_TRACE(k.nombre);
    EXPECT_EQ(Texto(admin->IdentidadDe("CORREDOR")), "ALDEB|ALDEB|participante|0|1");
    Escriba(*admin, std::string("begin tran ") + k.cambio);
    EXPECT_EQ(Texto(admin->IdentidadDe("CORREDOR")), k.dentro);
    Escriba(*admin, "rollback tran");
    EXPECT_EQ(Texto(admin->IdentidadDe("CORREDOR")), "ALDEB|ALDEB|participante|0|1");
  }
}

// A statement keeps the login's identity while it runs, but not past its own write of the tables
// it is read from: a trigger of the test, on the broker's change of his own last login, asks his
// company, changes his user row or his company's, asks again and stops the statement telling
// which company it saw.
TEST_F(IdentidadDelLogin, UnaSentenciaQueCambiaSusTablasLaLeeDeNuevo) {
  const struct {
    const char *tabla, *cambio;
  } casos[] = {
      {"SEUSUARI", "UPDATE SEUSUARI SET nemo_emp = 'DEPAL', nemo_suc = 'DEPAL' WHERE cod_usu = new.cod_usu;"},
      {"SEMPRESA", "UPDATE SEMPRESA SET nemo_emp = 'ALDEX' WHERE nemo_emp = 'ALDEB';"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.tabla);
    // declared as the test's own, so that the server leaves it standing
    const std::string disparador =
        std::string("CREATE TRIGGER prueba_cambio AFTER UPDATE OF ult_ing ON SEUSUARI BEGIN SELECT "
                    "tsql_sesion('empresa'); ") +
        k.cambio +
        " SELECT CASE WHEN tsql_sesion('empresa') IS 'ALDEB' THEN RAISE(ABORT, 'la empresa de antes') "
        "ELSE RAISE(ABORT, 'la empresa nueva') END; END";
    servidor::ConsientaDisparadorDePrueba(disparador);
    ASSERT_TRUE(carpeta_->EscribaAlLado("seguridad", disparador + ";"));
    const auto corredor = AbraComo("CORREDOR", "seguridad");
    const std::string errores =
        Errores(corredor->EjecuteLote("update seguridad..SEUSUARI set ult_ing = getdate() where cod_usu = 'CORREDOR'"));
    EXPECT_NE(errores.find("la empresa nueva"), std::string::npos) << errores;
    ASSERT_TRUE(carpeta_->EscribaAlLado("seguridad", "DROP TRIGGER prueba_cambio;"));
    EXPECT_EQ(Texto(corredor->Identidad()), "ALDEB|ALDEB|participante|0|1");  // nothing written
  }
}

// A branch of the exchange's kind: the procedures that asked whether the company an argument
// names is the exchange, joining on the company alone, took every user of that company for the
// exchange; the login's identity joins company and branch.
class IdentidadEnProcedimientos : public IdentidadDelLogin {
 protected:
  void SetUp() override {
    Escriba(*Administrador(), "update seguridad..SEMPRESA set tip_emp = 'BOLSA' where nemo_emp = 'ALDEB' and nemo_suc = 'NORTE'");
  }
  void TearDown() override {
    Escriba(*Administrador(), "update seguridad..SEMPRESA set tip_emp = 'PUEST' where nemo_emp = 'ALDEB' and nemo_suc = 'NORTE'");
  }
  std::string Columna(const std::string& login, const std::string& base, const std::string& sql, int columna) {
    const auto r = EjecuteComo(login, base, sql);
    const std::string errores = Errores(r);
    return errores.empty() ? TextoFilas(r.Resultado(), 100, {columna}) : "!" + errores;
  }
};

TEST_F(IdentidadEnProcedimientos, UnaSucursalDeLaBolsaNoHaceBolsaASuEmpresa) {
  const std::string prestamos =
      "exec estandar..sp_PRE_info_prestamos null,null,null,null,null,'A',null,null,null,null,'A','ALDEB','{s}'";
  const std::string fechas = "exec marbo..sp_CUST_maccert_fecha '202601208802','ALDEB','{s}'";
  const auto con = [](const std::string& sql, const char* sucursal) {
    return servidor::dialecto::Reemplace(sql, "{s}", sucursal);
  };
  const struct {
    const char *nombre, *login, *base;
    std::string sql;
    int columna;
    const char* esperado;
  } casos[] = {
      // the head office's broker reads its own loans; the branch's user, now the exchange, all
      {"loans, the head office", "CORREDOR", "estandar", con(prestamos, "ALDEB"), 18,
       "0000012348;0000012347;0000012346;0000012345;0000012349"},
      {"loans, the branch", "CORRNORT", "estandar", con(prestamos, "NORTE"), 18,
       "0000012348;0000012347;0000012346;0000012345;0000012349;0000012350"},
      // BOREA's operation in custody: none for ALDEB's head office, found by the branch
      {"dates, the head office", "CORREDOR", "marbo", con(fechas, "ALDEB"), 2, ""},
      {"dates, the branch", "CORRNORT", "marbo", con(fechas, "NORTE"), 2, "BOREA"},
  };
  for (const auto& k : casos) EXPECT_EQ(Columna(k.login, k.base, k.sql, k.columna), k.esperado) << k.nombre;
}

// The monthly statement leaves the account descriptions out for the exchange and the regulator:
// the user the call names, else the login, by the server's identity.
TEST_F(IdentidadDelLogin, ElCorteSinUsuarioEsDeQuienIngreso) {
  const std::string corte = "exec marbo..sp_CUST_corte_fecha_maestro 'DEPAL','DEPAL',Null,Null,'000','187',Null,Null,"
                            "'01','12','2026',Null,1,";
  const auto descripciones = [&](const char* login, const char* usuario) {
    const auto r = EjecuteComo(login, "marbo", corte + usuario);
    return Errores(r) + TextoFilas(r.Resultado(), 100, {24});
  };
  const std::string deLaBolsa = descripciones("DIRECTOR", "'DIRECTOR'");
  EXPECT_EQ(descripciones("DIRECTOR", "Null"), deLaBolsa);
  EXPECT_NE(descripciones("DEPOSITA", "Null"), deLaBolsa);
  EXPECT_EQ(descripciones("DEPOSITA", "Null"), descripciones("DEPOSITA", "'DEPOSITA'"));
}

// A work row a user of the programs inserts is written with its stamp, which the rule's trigger
// then finds in place: no second write of each row. The administrator's stay unstamped.
TEST_F(IdentidadDelLogin, UnaFilaDeTrabajoSeInsertaYaSellada) {
  const std::string fila =
      "insert into custodia..INT_INSTRUCCION_TMP (llave, instruccion, usuario, accion) values (1, 1, 'CORREDOR', 'A')";
  EXPECT_NE(AbraComo("CORREDOR", "custodia")->SqlDe(fila).find("\"usu_fila\""), std::string::npos);
  EXPECT_EQ(Administrador()->SqlDe(fila).find("usu_fila"), std::string::npos);
  EXPECT_EQ(FilasOMensaje("CORREDOR", "custodia", fila + " select usu_fila from custodia..INT_INSTRUCCION_TMP"), "CORREDOR");
  EXPECT_EQ(Errores(Ejecute("custodia", "delete custodia..INT_INSTRUCCION_TMP")), "");
}

}  // namespace prueba_identidad_login_cpp
