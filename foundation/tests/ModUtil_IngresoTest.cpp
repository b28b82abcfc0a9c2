#include "foundation/ModUtil_Ingreso.h"

#include <QWidget>
#include <cmath>

#include "foundation/ModUtil_Parametros.h"
#include "platform/fin/Financiera.h"
#include "testing/EntornoFundacion.h"

namespace mod_util_ingreso_test_cpp {

using pruebas::ProgramaTerminado;

const char* const kLineaAutomatica = "-autologin -sSRV -uANA -pXYZ -wEST -cCOMPA -bcustodia";
const std::string kUsuarioEmpresa =
    "select u.nemo_emp,u.nemo_suc,e.ter_aut from seguridad..SEUSUARI u,seguridad..SEMPRESA e where "
    "u.nemo_emp=e.nemo_emp and u.nemo_suc=e.nemo_suc and u.cod_usu='ANA'";

std::string Existe(const char* base) {
  return std::string("select name from master..sysdatabases where name = '") + base + "'";
}

class Automatico : public pruebas::EntornoFundacion {
 protected:
  void SetUp() override {
    EntornoFundacion::SetUp();
    conexion_->Muera();
    ModUtil::FijeTituloAplicacionPrograma("VORTA");
    principal_.setWindowTitle("Principal");
    plataforma::RegistreVentana(&principal_);
  }
  void TearDown() override {
    plataforma::InstaleBibliotecaFinanciera(nullptr);
    ModUtil::FijeIdentidadDelIngreso(false);
    EntornoFundacion::TearDown();
  }
  void EncoleVacio() { conexion_->EncoleFilas({}, {}); }
  void EncoleValor(const std::string& v) { conexion_->EncoleFilas({"c"}, {{v}}); }
  void EncoleTerminales(std::vector<int> numeros) {
    std::vector<std::vector<std::string>> filas;
    for (int n : numeros) filas.push_back({std::to_string(n)});
    conexion_->EncoleFilas({"terminal"}, filas);
  }
  QWidget principal_;
};

TEST_F(Automatico, SinElInterruptorNoHaceNada) {
  plataforma::FijeLineaComandosReal("-uANA -tDEP1 -eSUC1 -pXYZ -wESTACION1234");
  ModUtil::IntenteIngresoAutomatico(&principal_);
  EXPECT_EQ(conexion_->conexiones, 0);
  EXPECT_EQ(principal_.windowTitle(), "Principal");
}

TEST_F(Automatico, GlobalesDelaLineaYTerminalSinUsuarioConocido) {
  plataforma::FijeLineaComandosReal(kLineaAutomatica);
  EncoleVacio();  // no user row: no allocation
  ModUtil::IntenteIngresoAutomatico(&principal_);
  EXPECT_EQ(gServidor, "SRV");
  EXPECT_EQ(gUsuario, "ANA");
  EXPECT_EQ(gClave, "XYZ");
  EXPECT_EQ(gCompania, "COMPA");
  EXPECT_EQ(gBaseDatos, "custodia");
  EXPECT_EQ(conexion_->servidor, "SRV");
  EXPECT_EQ(conexion_->estacion, "00VORTA");
  EXPECT_EQ(conexion_->basesUsadas, std::vector<std::string>{"custodia"});
  EXPECT_EQ(conexion_->Lotes(), std::vector<std::string>{kUsuarioEmpresa});
  EXPECT_EQ(gTerminal, "00VORTA");
  EXPECT_EQ(principal_.windowTitle(), "Principal KTL00");
}

TEST_F(Automatico, UltimoIngresoDaServidorYBase) {
  EscribaSistemasIni("[vorta.Defaults]\nLastLogin=OTRO.marbo\n");
  plataforma::FijeLineaComandosReal("-autologin -sSRV -uANA -pXYZ -wESTACION1234");
  EncoleVacio();
  ModUtil::IntenteIngresoAutomatico(&principal_);
  EXPECT_EQ(conexion_->servidor, "OTRO");
  EXPECT_EQ(gBaseDatos, "marbo");
}

TEST_F(Automatico, CompaniaYBaseDeLosAjustes) {
  EscribaSistemasIni(
      "[sistemas]\nserver=AJUSTE\nuser=ANA\npword=XYZ\nworkstation=W\nBasedatos1=custodia\nCompañía1=Uno\n"
      "BaseDatos2=marbo\nCompañía2=Dos\n");
  plataforma::FijeLineaComandosReal("-autologin -bmarbo -xxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
  EncoleVacio();
  ModUtil::IntenteIngresoAutomatico(&principal_);
  EXPECT_EQ(gServidor, "AJUSTE");
  EXPECT_EQ(gCompania, "Dos");
  EXPECT_EQ(gEstacion, "00VORTA");

  ReinicieGlobales();
  plataforma::FijeLineaComandosReal("-autologin -xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
  conexion_->Muera();
  EncoleVacio();
  ModUtil::IntenteIngresoAutomatico(&principal_);
  EXPECT_EQ(gBaseDatos, "custodia");
  EXPECT_EQ(gCompania, "Uno");
}

struct CasoAsignacion {
  const char* nombre;
  bool productos, marbo, estadis;
  std::vector<std::pair<std::string, std::vector<int>>> listas;  // linked-server prefix, numbers
  int limite;
  const char* terminal;  // null: refused
};

TEST_F(Automatico, AsignacionDeTerminalBajoElLimite) {
  const CasoAsignacion casos[] = {
      {"lista de bolsa y local, cabe", false, true, false, {{"SRVB.", {1, 2}}, {"", {2, 5}}}, 4, "06"},
      {"lista de bolsa y local, llena", false, true, false, {{"SRVB.", {1, 2}}, {"", {2, 5}}}, 3, nullptr},
      {"las tres bases", true, true, true, {{"", {3}}}, 9, "04"},
      {"solo productos", true, false, false, {{"", {}}}, 9, "01"},
      {"local y depositaria", false, false, true, {{"", {7}}, {"SRVD.", {2}}}, 9, "08"},
      {"ceros no cuentan", true, true, true, {{"", {0, 0, 1}}}, 2, "02"},
  };
  for (const CasoAsignacion& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    ReinicieGlobales();
    EscribaSistemasIni("[sistemas]\nServidorBolsa=SRVB\nServidorDeposito=SRVD\n");
    plataforma::FijeLineaComandosReal(kLineaAutomatica);
    principal_.setWindowTitle("Principal");
    conexion_->Muera();
    const auto antes = conexion_->Lotes().size();
    const int cierres = conexion_->cierres;
    conexion_->EncoleFilas({"e", "s", "t"}, {{"DEP1 ", "SUC1 ", std::to_string(caso.limite)}});
    for (bool existe : {caso.productos, caso.marbo, caso.estadis}) existe ? EncoleValor("x") : EncoleVacio();
    for (const auto& [prefijo, numeros] : caso.listas) EncoleTerminales(numeros);
    const int cajas = static_cast<int>(mensajes_.Cajas().size());

    if (!caso.terminal) {
      EXPECT_THROW(ModUtil::IntenteIngresoAutomatico(&principal_), ProgramaTerminado);
      ASSERT_EQ(static_cast<int>(mensajes_.Cajas().size()), cajas + 1);
      EXPECT_EQ(mensajes_.Cajas().back().texto,
                QString("La empresa alcanzó el límite de %1 terminales autorizadas; no es posible abrir otra.")
                    .arg(caso.limite));
      EXPECT_EQ(mensajes_.Cajas().back().Icono(), plataforma::vbCritical);
      continue;
    }
    ModUtil::IntenteIngresoAutomatico(&principal_);
    std::vector<std::string> esperados = {kUsuarioEmpresa, Existe("productos"), Existe("marbo"), Existe("estadis")};
    for (const auto& [prefijo, numeros] : caso.listas)
      esperados.push_back("exec " + prefijo + "seguridad..sp_cuales_terminales 'DEP1','SUC1'");
    const std::vector<std::string> enviados(conexion_->Lotes().begin() + static_cast<long>(antes),
                                            conexion_->Lotes().end());
    EXPECT_EQ(enviados, esperados);
    EXPECT_EQ(gTerminal, QString(caso.terminal) + "VORTA");
    EXPECT_EQ(conexion_->estacion, std::string(caso.terminal) + "VORTA");
    EXPECT_EQ(conexion_->cierres, cierres + 1);
    EXPECT_EQ(principal_.windowTitle(), QString("Principal KTL") + caso.terminal);
    EXPECT_EQ(static_cast<int>(mensajes_.Cajas().size()), cajas);
  }
}

TEST_F(Automatico, ServidoresEnlazadosPorDefectoSonElMismo) {
  plataforma::FijeLineaComandosReal(kLineaAutomatica);
  conexion_->EncoleFilas({"e", "s", "t"}, {{"DEP1", "SUC1", "9"}});
  EncoleVacio();
  EncoleVacio();
  EncoleVacio();
  ModUtil::IntenteIngresoAutomatico(&principal_);
  EXPECT_EQ(conexion_->Lotes()[4], "exec SRV.seguridad..sp_cuales_terminales 'DEP1','SUC1'");
  EXPECT_EQ(conexion_->Lotes()[5], "exec SRV.seguridad..sp_cuales_terminales 'DEP1','SUC1'");
}

TEST_F(Automatico, LaSegundaInstanciaTomaElNumeroDeLaPrimera) {
  QWidget oculta, sinMarca, primera;
  oculta.setWindowTitle("Oculta KTL03");
  sinMarca.setWindowTitle("Otra ventana");
  primera.setWindowTitle("Sistema de Custodia (Depositantes) 3.31 06/febrero/2023 KTL07");
  for (QWidget* w : {&oculta, &sinMarca, &primera}) plataforma::RegistreVentana(w);
  sinMarca.show();
  primera.show();
  plataforma::FijeLineaComandosReal(kLineaAutomatica);
  ModUtil::IntenteIngresoAutomatico(&principal_);
  EXPECT_EQ(gTerminal, "07VORTA");
  EXPECT_TRUE(conexion_->Lotes().empty());
  EXPECT_EQ(principal_.windowTitle(), "Principal KTL07");
}

TEST_F(Automatico, LaBusquedaSaltaLaVentanaDesdeLaQueCorre) {
  principal_.setWindowTitle("Principal KTL05");
  principal_.show();
  EXPECT_EQ(ModUtil::BusqueNumeroTerminal(&principal_), "00");
  QWidget otra;
  plataforma::RegistreVentana(&otra);
  EXPECT_EQ(ModUtil::BusqueNumeroTerminal(&otra), "05");
  EXPECT_EQ(gTerminal, "05");
}

// The form login that follows a refused one marks the window; marking it here too gave two.
TEST_F(Automatico, ConexionRechazadaNoMarcaLaVentana) {
  conexion_->conecteOk = false;
  plataforma::FijeLineaComandosReal(kLineaAutomatica);
  ModUtil::IntenteIngresoAutomatico(&principal_);
  EXPECT_TRUE(conexion_->EstaMuerta());
  EXPECT_TRUE(conexion_->Lotes().empty());
  EXPECT_TRUE(mensajes_.Cajas().empty());
  EXPECT_EQ(principal_.windowTitle(), "Principal");
}

TEST_F(Automatico, EstiloVisibleYConBorde) {
  using plataforma::kEstiloConBorde;
  using plataforma::kEstiloVisible;
  EXPECT_TRUE(ModUtil::EsVentanaVisible({"a", kEstiloVisible | kEstiloConBorde, ""}));
  EXPECT_FALSE(ModUtil::EsVentanaVisible({"a", kEstiloVisible, ""}));
  EXPECT_FALSE(ModUtil::EsVentanaVisible({"a", kEstiloConBorde, ""}));
}

TEST_F(Automatico, AmbienteSinBibliotecaFinancieraTermina) {
  struct Rota : plataforma::BibliotecaFinanciera {
    double ValorPresente(double, double, double) const override { return std::nan(""); }
  } rota;
  plataforma::InstaleBibliotecaFinanciera(&rota);
  EXPECT_THROW(ModUtil::VerifiqueAmbiente(), ProgramaTerminado);
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, "Debe instalar el MSAFINX.DLL en el directorio SYSTEM");
  EXPECT_EQ(mensajes_.Cajas()[0].Icono(), plataforma::vbCritical);
}

TEST_F(Automatico, AmbienteLeeErroresDetallados) {
  ModUtil::VerifiqueAmbiente();
  EXPECT_FALSE(gErroresDetallados);
  EscribaSistemasIni("[sistemas]\nErrorInfo=1\n");
  ModUtil::VerifiqueAmbiente();
  EXPECT_TRUE(gErroresDetallados);
}

TEST_F(Automatico, BaseDatosActualSigueLosUse) {
  ModUtil::AbraSesion("SRV", "ANA", "X", "E", "custodia", "C", "VORTA");
  EXPECT_EQ(ModUtil::BaseDatosActual(), "custodia");
  ModUtil::EjecuteSql(" use  marbo ");
  EXPECT_EQ(ModUtil::BaseDatosActual(), "marbo");
  conexion_->EncoleMensaje(911, 16, "no existe");
  ModUtil::EjecuteSql("use nada");
  EXPECT_EQ(ModUtil::BaseDatosActual(), "marbo");
  ModUtil::EjecuteSql("select 'use x'");
  EXPECT_EQ(ModUtil::BaseDatosActual(), "marbo");
}

TEST_F(Automatico, IdentidadDelIngresoManda) {
  plataforma::FijeLineaComandosReal("-autologin -uOTRO -tX -eY -pZZZ -wESTACION -iBOLSA");
  gLineaComandos = "-uANA -tDEP1 -eSUC1 -g -pXYZ -iPUEST";
  EXPECT_EQ(ModUtil::DevuelvaParametro("u"), "OTRO");
  ModUtil::FijeIdentidadDelIngreso(true);
  for (const auto& [letra, valor] : {std::pair{"u", "ANA"}, std::pair{"t", "DEP1"}, std::pair{"e", "SUC1"},
                                     std::pair{"g", ""}, std::pair{"i", "PUEST"}, std::pair{"p", "XYZ"},
                                     std::pair{"w", "ESTACION"}})
    EXPECT_EQ(ModUtil::DevuelvaParametro(letra), valor) << letra;
}

}  // namespace mod_util_ingreso_test_cpp
