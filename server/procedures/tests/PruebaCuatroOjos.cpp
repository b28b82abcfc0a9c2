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
  EXPECT_EQ(Errores(EjecuteComo("INTERNAC", "custodia", Autorice("Autoriza", 6, "INTERNAC"))), "");
  EXPECT_EQ(Instruccion(6), "A|INTERNAC|");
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

// A direct transfer's presentation and acceptance, by operation (ALDEB's 202601207803) and by
// ISIN (its 202601207806), with `{u}` the login and `{e}` its company.
const char* const kPorOperacion =
    "exec marbo..sp_CUST_trd_traspaso @usuario = '{u}', @sistema = 'VORTA', @forma = 'CETRADEP', @empresa = '{e}', "
    "@nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207803', @fec_ope = '20260115', @dep_com = 'BOREA', "
    "@suc_com = 'BOREA', @macro_marbo = 0, @monto_macro_sale = 0.0, @cupon = 0, @nem_ins = 'TP', @cod_est = '{s}', "
    "@ope_bol = null, @fec_bol = null, @observa = 'CESION', @IdMotivo = 02";
const char* const kPorIsin =
    "exec marbo..{p} @usuario = '{u}', @sistema = 'VORTA', @forma = 'CETRAISI', @empresa = '{e}', @nem_dep = '{e}', "
    "@nem_suc = '{e}', @dep_com = 'BOREA', @suc_com = 'BOREA', @cod_est = '{s}', "
    "@hilera1 = '20260120780620260115000000780601001000000000000100000.00', @cuantos = '001', @observa = 'ISIN'";

std::string Llamada(std::string sql, const std::string& login, const std::string& estado,
                    const std::string& isin = "") {
  const std::string empresa = login == "CORRBORE" || login == "GERENBOR" ? "BOREA" : "ALDEB";
  for (const auto& [marca, valor] : {std::pair<std::string, std::string>{"{u}", login}, {"{e}", empresa},
                                     {"{s}", estado}, {"{p}", isin}})
    for (auto p = sql.find(marca); p != std::string::npos; p = sql.find(marca)) sql.replace(p, marca.size(), valor);
  return sql;
}

// Each presentation and acceptance, by operation and by ISIN, is refused to a participant's login
// alone, with a colleague who cannot authorise, or with another company's manager, nothing
// presented or carried out; with its company's manager verified for the act it goes.
TEST_F(CuatroOjos, UnTraspasoDirectoPideElSegundoUsuarioDeLaEmpresa) {
  const char* const kSinSegundo = "El traspaso directo requiere la autorización de otro usuario.\n";
  const std::string estados =
      "select num_ope + ':' + cod_est from marbo..CETRADIR where num_ope in ('202601207803', '202601207806') "
      "order by num_ope";
  ASSERT_EQ(Errores(EjecuteComo("CORREDOR", "marbo",
                                "exec marbo..sp_CUST_marca_todo @num_ope = '202601207803', @fec_ope = '20260115', "
                                "@nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @usuario = 'CORREDOR'")),
            "");
  const struct Paso {
    const char* caso;
    const char* login;
    const char* abierto;  // the other user whose connection the program holds, if any
    std::string sql;
  } presentaciones[] = {
      {"a broker alone", "CORREDOR", nullptr, Llamada(kPorOperacion, "CORREDOR", "300")},
      {"a colleague who cannot authorise", "CORREDOR", "CORRNORT", Llamada(kPorOperacion, "CORREDOR", "300")},
      {"another company's manager", "CORREDOR", "GERENBOR", Llamada(kPorOperacion, "CORREDOR", "300")},
      {"the manager, nobody to authorise him", "GERENTEP", nullptr, Llamada(kPorOperacion, "GERENTEP", "300")},
      {"a broker alone, by ISIN", "CORREDOR", nullptr, Llamada(kPorIsin, "CORREDOR", "300", "sp_CUST_tri_traspaso")},
  },
    aceptaciones[] = {
        {"the receiver alone", "CORRBORE", nullptr, Llamada(kPorOperacion, "CORRBORE", "305")},
        {"the receiver with the holder's manager", "CORRBORE", "GERENTEP", Llamada(kPorOperacion, "CORRBORE", "305")},
        {"the receiver alone, by ISIN", "CORRBORE", nullptr,
         Llamada(kPorIsin, "CORRBORE", "305", "sp_CUST_tri_efectuar_traspaso")},
    };
  const auto rehusados = [&](const std::vector<Paso>& pasos) {
    for (const Paso& p : pasos) {
      SCOPED_TRACE(p.caso);
      const std::string antes = Filas(estados);
      const auto abierto = p.abierto ? AbraComo(p.abierto) : nullptr;
      EXPECT_EQ(Errores(EjecuteComo(p.login, "marbo", p.sql)), kSinSegundo);
      EXPECT_EQ(Filas(estados), antes);
    }
  };
  rehusados({std::begin(presentaciones), std::end(presentaciones)});
  EXPECT_EQ(Filas(estados), "");
  {
    const auto gerente = AbraComo("GERENTEP");
    EXPECT_EQ(FilasOMensaje("CORREDOR", "marbo", Llamada(kPorOperacion, "CORREDOR", "300")), "0");
    EXPECT_EQ(FilasOMensaje("CORREDOR", "marbo", Llamada(kPorIsin, "CORREDOR", "300", "sp_CUST_tri_traspaso")), "0");
  }
  EXPECT_EQ(Filas(estados), "202601207803:300;202601207806:300");
  rehusados({std::begin(aceptaciones), std::end(aceptaciones)});
  const auto gerente = AbraComo("GERENBOR");
  EXPECT_EQ(FilasOMensaje("CORRBORE", "marbo", Llamada(kPorOperacion, "CORRBORE", "305")), "0");
  EXPECT_EQ(FilasOMensaje("CORRBORE", "marbo", Llamada(kPorIsin, "CORRBORE", "305", "sp_CUST_tri_efectuar_traspaso")),
            "0");
  EXPECT_EQ(Filas(estados), "202601207803:310;202601207806:310");
}

}  // namespace prueba_cuatro_ojos_cpp
