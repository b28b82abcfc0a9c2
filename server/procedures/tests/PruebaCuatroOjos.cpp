// Four eyes and recorded users: a step a second user authorises is refused to its includer and
// to a user without an authorising profile; a request records the login, or the second user
// whose own connection the program holds open for that act; generic maintenance logs the login
// and its company, whatever the call names.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"

namespace prueba_cuatro_ojos_cpp {

class CuatroOjos : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; }); }
  void TearDown() override { servidor::FijeReloj({}); }

  static std::string Autorice(const std::string& paso, int instruccion, const std::string& usuario) {
    return "exec custodia..sp_INT_" + paso + "Instruccion @llamada='e', @instruccion=" + std::to_string(instruccion) +
           ", @usuario='" + usuario + "', @sistema='VORTA', @proceso='CIMAINST', @empresa='ALDEB'";
  }
  std::string Instruccion(int n) {
    return Fila("custodia", "select estado + '|' + rtrim(isnull(autorizado, '')) + '|' + rtrim(isnull(anulado, '')) "
                            "from custodia..INT_INSTRUCCION where instruccion = " + std::to_string(n));
  }
};

// Each refusal leaves the instruction as it was; the rightful authoriser's same step goes.
TEST_F(CuatroOjos, ElQueIncluyeOSinPerfilNoAutoriza) {
  const struct {
    const char* caso;
    const char* login;
    const char* paso;
    int instruccion;
    const char* usuario;
    const char* abierto;  // the second user whose connection the program holds, if any
    const char* mensaje;
  } rehusados[] = {
      {"the includer authorises his own", "CORREDOR", "Autoriza", 9, "CORREDOR", nullptr,
       "Instrucción 9: El usuario CORREDOR incluyó el registro: otro usuario debe autorizarlo."},
      {"the exchange's includer authorises his own", "OPERADOR", "Autoriza", 6, "OPERADOR", nullptr,
       "Instrucción 6: El usuario OPERADOR incluyó el registro: otro usuario debe autorizarlo."},
      {"a broker without an authorising profile", "CORRNORT", "Autoriza", 9, "CORRNORT", nullptr,
       "Instrucción 9: El usuario CORRNORT no tiene un perfil que autorice."},
      {"an annulment by a broker without an authorising profile", "CORRNORT", "Anula", 9, "CORRNORT", nullptr,
       "Instrucción 9: El usuario CORRNORT no tiene un perfil que autorice."},
      {"a manager whose password the program does not hold", "CORREDOR", "Autoriza", 9, "GERENTEP", nullptr,
       "El usuario CORREDOR no puede actuar a nombre del usuario GERENTEP."},
      {"a verified colleague without an authorising profile", "CORREDOR", "Autoriza", 9, "CORRNORT", "CORRNORT",
       "El usuario CORREDOR no puede actuar a nombre del usuario CORRNORT."},
  };
  for (const auto& r : rehusados) {
    SCOPED_TRACE(r.caso);
    const std::string antes = Instruccion(r.instruccion);
    const auto abierto = r.abierto ? AbraComo(r.abierto) : nullptr;
    const std::string errores = Errores(EjecuteComo(r.login, "custodia", Autorice(r.paso, r.instruccion, r.usuario)));
    EXPECT_NE(errores.find(r.mensaje), std::string::npos) << errores;
    EXPECT_EQ(Instruccion(r.instruccion), antes);
  }
  EXPECT_EQ(Errores(EjecuteComo("GERENTEP", "custodia", Autorice("Autoriza", 9, "GERENTEP"))), "");
  EXPECT_EQ(Instruccion(9), "A|GERENTEP|");
  EXPECT_EQ(Errores(EjecuteComo("DIRECTOR", "custodia", Autorice("Autoriza", 6, "DIRECTOR"))), "");
  EXPECT_EQ(Instruccion(6), "A|DIRECTOR|");
}

// The second user counts while the program holds his connection for the act, only while he is
// active, unexpired and authorising; once the act ends, his name is no longer the caller's.
TEST_F(CuatroOjos, LaVerificacionValeParaSuActo) {
  const auto rehusado = [this](int instruccion) {
    const std::string antes = Instruccion(instruccion);
    const std::string errores =
        Errores(EjecuteComo("CORREDOR", "custodia", Autorice("Autoriza", instruccion, "GERENTEP")));
    EXPECT_NE(errores.find("no puede actuar a nombre del usuario GERENTEP"), std::string::npos) << errores;
    EXPECT_EQ(Instruccion(instruccion), antes);
  };
  const struct {
    const char* caso;
    const char* cambio;
    const char* vuelta;
  } estados[] = {
      {"his password expired", "update seguridad..SEUSUARI set fec_exp = '20261213' where cod_usu = 'GERENTEP'",
       "update seguridad..SEUSUARI set fec_exp = '20270630' where cod_usu = 'GERENTEP'"},
      {"inactive", "update seguridad..SEUSUARI set est_usu = 'I' where cod_usu = 'GERENTEP'",
       "update seguridad..SEUSUARI set est_usu = 'A' where cod_usu = 'GERENTEP'"},
      {"his profile withdrawn", "update seguridad..SEUSSIPE set nemo_per = 'CORRE' where cod_usu = 'GERENTEP'",
       "update seguridad..SEUSSIPE set nemo_per = 'QVDGE' where cod_usu = 'GERENTEP'"},
  };
  {
    const auto gerente = AbraComo("GERENTEP");
    for (const auto& e : estados) {
      SCOPED_TRACE(e.caso);
      ASSERT_EQ(Errores(Ejecute("seguridad", e.cambio)), "");
      rehusado(100);
      ASSERT_EQ(Errores(Ejecute("seguridad", e.vuelta)), "");
    }
    EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia", Autorice("Autoriza", 100, "GERENTEP"))), "");
    EXPECT_EQ(Instruccion(100), "A|GERENTEP|");
  }
  rehusado(101);  // the act is over: his connection closed
}

// A user column the call fills is the login's, or the act's verified second user of the login's
// company; the maintenance log names the login and its company, whatever the call sends. The
// repo returns' generic maintenance is no broker's (no screen maintains it): shown on ALDEB's
// direct transfer 1, whose screen the broker holds.
TEST_F(CuatroOjos, LosUsuariosRegistradosSonElLoginOElVerificado) {
  const std::string decidido =
      "select rtrim(isnull(UsuarioConfDevolucion, '')) from custodia..DETREPORTOSCUENTA where IdDetalle = 1004";
  const std::string anulador =
      "select rtrim(isnull(usuario_anula, '')) from custodia..INT_TRASPASO_DIRECTO where traspaso = 1";
  const struct {
    const char* caso;
    const char* abierto;
    const char* escrito;
    const char* registrado;
  } casos[] = {
      {"the trust's user named by a broker", nullptr, "APROBADO", "CORREDOR"},
      {"the trust's user, his connection held by the broker's program", "APROBADO", "APROBADO", "CORREDOR"},
      {"the act's verified manager", "GERENTEP", "GERENTEP", "GERENTEP"},
      {"the login itself", nullptr, "CORREDOR", "CORREDOR"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    ASSERT_EQ(Errores(Ejecute("custodia", "update DETREPORTOSCUENTA set UsuarioConfDevolucion = null where "
                                          "IdDetalle = 1004")), "");
    ASSERT_EQ(Errores(Ejecute("custodia", "update INT_TRASPASO_DIRECTO set usuario_anula = null where traspaso = 1")),
              "");
    const auto abierto = k.abierto ? AbraComo(k.abierto) : nullptr;
    EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia",
                                  std::string("exec custodia..sp_cambio_DETREPORTOSCUENTA @IdDetalle=1004, "
                                              "@UsuarioConfDevolucion='") + k.escrito + "'")),
              "Could not find stored procedure 'custodia..sp_cambio_DETREPORTOSCUENTA'.\n");
    EXPECT_EQ(Fila("custodia", decidido), "");
    EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia",
                                  std::string("exec custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso=1, "
                                              "@usuario_anula='") + k.escrito + "'")),
              "");
    EXPECT_EQ(Fila("custodia", anulador), k.registrado);
  }
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia",
                                "exec custodia..sp_cambio_CORREOSREPORTOCUENTA @Entidad='ALDEB', "
                                "@Correo='reportos@aldeb.example', @sistema='VORTA', @cod_pro='REPORCTA'")),
            "Could not find stored procedure 'custodia..sp_cambio_CORREOSREPORTOCUENTA'.\n");
  EXPECT_EQ(Fila("bursatil", "select count(*) from bursatil..GEBITACO where datos = 'CORREOSREPORTOCUENTA,M'"), "0");
  const std::string bitacora = "select count(*) from bursatil..GEBITACO where datos = 'INT_TRASPASO_DIRECTO,M' and ";
  const int antes = std::stoi(Fila("bursatil", bitacora + "usuario = 'CORREDOR' and nemo_emp = 'ALDEB'"));
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia",
                                "exec custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso=1, "
                                "@comentario='TRASPASO POR CAMBIO DE CUSTODIO', @sistema='VORTA', @cod_pro='CIMATRDI'")),
            "");
  EXPECT_EQ(Fila("bursatil", bitacora + "usuario = 'CORREDOR' and nemo_emp = 'ALDEB'"), std::to_string(antes + 1));
  EXPECT_EQ(Fila("bursatil", bitacora + "(usuario is null or usuario = '')"), "0");
}

}  // namespace prueba_cuatro_ojos_cpp
