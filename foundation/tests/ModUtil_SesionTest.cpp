#include "foundation/ModUtil_Sesion.h"

#include "foundation/Funciones_Varias.h"
#include "testing/EntornoFundacion.h"

namespace mod_util_sesion_test_cpp {

using pruebas::ConexionGuionada;

class Sesion : public pruebas::EntornoFundacion {};

TEST_F(Sesion, TextoVacioConBufferVacioNoEnviaNada) {
  gResultado = 7;
  ModUtil::EjecuteSql(QString());
  EXPECT_TRUE(conexion_->Lotes().empty());
  EXPECT_EQ(gResultado, 7);
  EXPECT_EQ(gEjecuciones, 0);
}

TEST_F(Sesion, ComandoAgregadoSaleSoloConTextoVacio) {
  ModUtil::AgregueComando("use seguridad");
  ModUtil::EjecuteSql(QString());
  ASSERT_EQ(conexion_->Lotes().size(), 1u);
  EXPECT_EQ(conexion_->Lotes()[0], "use seguridad\r\n");
  EXPECT_EQ(gEjecuciones, 1);
  EXPECT_EQ(conexion_->LargoBuffer(), 0u);
}

TEST_F(Sesion, ComandoAgregadoVaDelanteDelTexto) {
  ModUtil::AgregueComando("update T set a = 1");
  ModUtil::AgregueComando(QString());  // nothing
  ModUtil::EjecuteSql("update T set b = 2");
  ASSERT_EQ(conexion_->Lotes().size(), 1u);
  EXPECT_EQ(conexion_->Lotes()[0], "update T set a = 1\r\nupdate T set b = 2");
}

TEST_F(Sesion, FilasSeLeenYLasNoLeidasSeDescartan) {
  conexion_->EncoleFilas({"a", "b"}, {{"1", "x"}, {"2", "y"}});
  conexion_->EncoleFilas({"c"}, {{"z"}});
  ModUtil::EjecuteSql("select a, b from T");
  EXPECT_EQ(gResultado, 1);
  ASSERT_TRUE(Funciones_Varias::HayFila());
  EXPECT_EQ(Funciones_Varias::DevuelvaColumna(2), "x");
  ModUtil::EjecuteSql("select c from U");
  ASSERT_TRUE(Funciones_Varias::HayFila());
  EXPECT_EQ(Funciones_Varias::DevuelvaColumna(1), "z");
  EXPECT_FALSE(Funciones_Varias::HayFila());
  EXPECT_EQ(Funciones_Varias::DevuelvaColumna(1), "");
  EXPECT_GE(conexion_->cancelaciones, 2);
}

TEST_F(Sesion, ErrorDelLoteDejaResultadoEnCero) {
  conexion_->EncoleMensaje(208, 16, "Invalid object name 'X'.");
  ModUtil::EjecuteSql("select * from X");
  EXPECT_EQ(gResultado, 0);
  EXPECT_EQ(gEjecuciones, 1);
}

TEST_F(Sesion, ConexionMuertaSinLoginNoEnvia) {
  conexion_->Muera();
  ModUtil::EjecuteSql("select 1");
  EXPECT_TRUE(conexion_->Lotes().empty());
  EXPECT_EQ(gResultado, 0);
  ModUtil::AgregueComando("select 2");
  EXPECT_EQ(conexion_->LargoBuffer(), 0u);
  EXPECT_EQ(gResultado, 0);
}

TEST_F(Sesion, ConexionMuertaMuestraLoginYSigueSiRevive) {
  conexion_->Muera();
  int logins = 0;
  ModUtil::FijeLoginReconexion([&] {
    ++logins;
    conexion_->Conecte();
  });
  ModUtil::EjecuteSql("select 1");
  EXPECT_EQ(logins, 1);
  ASSERT_EQ(conexion_->Lotes().size(), 1u);
  EXPECT_EQ(gResultado, 1);
}

TEST_F(Sesion, PunteroDelLlamadorSeRestaura) {
  plataforma::FijePuntero(plataforma::vbHourglass);
  ModUtil::EjecuteSql("select 1");
  EXPECT_EQ(plataforma::PunteroActual(), plataforma::vbHourglass);
  plataforma::FijePuntero(plataforma::vbDefault);
  ModUtil::EjecuteSql("select 1");
  EXPECT_EQ(plataforma::PunteroActual(), plataforma::vbDefault);
}

TEST_F(Sesion, VerSqlMuestraElLoteYLoEnviaAunqueDiganNo) {
  ModUtil::ActiveVerSql(true);
  mensajes_.Responda(plataforma::vbNo);
  ModUtil::EjecuteSql("select 1");
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  const auto& caja = mensajes_.Cajas()[0];
  EXPECT_EQ(caja.texto, "select 1");
  EXPECT_EQ(caja.titulo, "¿ Copiar ?");
  EXPECT_EQ(caja.estilo, plataforma::vbYesNo + plataforma::vbInformation +
                             plataforma::vbDefaultButton2);
  EXPECT_EQ(conexion_->Lotes().size(), 1u);
}

TEST_F(Sesion, DevuelvaValorDaLaPrimeraColumnaOVacio) {
  conexion_->EncoleFilas({""}, {{"20261214"}});
  EXPECT_EQ(ModUtil::DevuelvaValor("select convert(char(8),getdate(),112)"), "20261214");
  conexion_->EncoleFilas({"x"}, {});
  EXPECT_EQ(ModUtil::DevuelvaValor("select x from T where 1 = 2"), "");
}

TEST_F(Sesion, AbraSesionSinUsuarioNoTocaNada) {
  gServidor = "antes";
  EXPECT_FALSE(ModUtil::AbraSesion("SRV", "", "clave", "01VORTA", "marbo", "Empresa", "VORTA"));
  EXPECT_EQ(gServidor, "antes");
  EXPECT_EQ(conexion_->conexiones, 0);
}

TEST_F(Sesion, AbraSesionFijaPropiedadesYBase) {
  EscribaSistemasIni("[sistemas]\r\nLoginTime=7\r\ntimeout=30\r\n");
  EXPECT_TRUE(ModUtil::AbraSesion("SRV", "ANA", "XYZ", "01VORTA", "marbo", "Depósito",
                                  "UN TITULO DE APLICACION MAS LARGO QUE TREINTA"));
  EXPECT_EQ(conexion_->servidor, "SRV");
  EXPECT_EQ(conexion_->usuario, "ANA");
  EXPECT_EQ(conexion_->clave, "XYZ");
  EXPECT_EQ(conexion_->estacion, "01VORTA");
  EXPECT_EQ(conexion_->aplicacion, "UN TITULO DE APLICACION MAS LA");
  EXPECT_EQ(conexion_->tiempos, (std::vector<int>{7, 30}));
  EXPECT_EQ(conexion_->basesUsadas, (std::vector<std::string>{"marbo"}));
  EXPECT_EQ(gCompania, "Depósito");
  EXPECT_EQ(gResultado, 1);
}

TEST_F(Sesion, BaseRechazadaCierraLaConexion) {
  conexion_->basesRechazadas = {"nada"};
  EXPECT_FALSE(ModUtil::AbraSesion("SRV", "ANA", "XYZ", "01VORTA", "nada", "", "VORTA"));
  EXPECT_TRUE(conexion_->EstaMuerta());
  EXPECT_TRUE(mensajes_.Cajas().size() == 1u);  // the use-database message is not collected
}

TEST_F(Sesion, ConexionRechazadaSoloSeRegistra) {
  conexion_->conecteOk = false;
  conexion_->erroresAlConectar = {{plataforma::ErroresCliente::kNoConecta, 9, "refused"}};
  EXPECT_FALSE(ModUtil::AbraSesion("SRV", "ANA", "XYZ", "01VORTA", "", "", "VORTA"));
  EXPECT_TRUE(mensajes_.Cajas().empty());
  EXPECT_TRUE(LeaErrorLog().contains("SnapSQ: 10004 : (severity=9)refused"));
  EXPECT_FALSE(ModUtil::gColeccionando);
}

// Tells, when it is destroyed, how many times it had been closed.
struct ConexionObservada : ConexionGuionada {
  int* cierresAlDestruirse = nullptr;
  ~ConexionObservada() override { *cierresAlDestruirse = cierres; }
};

TEST_F(Sesion, CierreConexionCompartidaLaCierraYLaDestruye) {
  int cierres = -1;
  auto observada = std::make_unique<ConexionObservada>();
  observada->cierresAlDestruirse = &cierres;
  observada->Conecte();
  ModUtil::FijeConexionCompartida(std::move(observada));
  ModUtil::CierreConexionCompartida();
  EXPECT_EQ(cierres, 1);
  ModUtil::CierreConexionCompartida();  // none left: nothing to do
  EXPECT_EQ(cierres, 1);
}

TEST_F(Sesion, TermineAplicacionCierraYTermina) {
  EXPECT_THROW(ModUtil::TermineAplicacion(), pruebas::ProgramaTerminado);
  EXPECT_TRUE(conexion_->EstaMuerta());
  EXPECT_EQ(conexion_->cierres, 1);
}

}  // namespace mod_util_sesion_test_cpp
