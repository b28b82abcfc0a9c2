#include "shell/CEACCESS.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "EntornoConsola.h"
#include "shell/AbridoresMenu.h"

namespace ceaccess_test_cpp {

using plataforma::vbCritical;

class Accesos : public pruebas::EntornoConsola {
 protected:
  void SetUp() override {
    EntornoConsola::SetUp();
    gLineaComandos = QStringLiteral("-uana -tDEP1 -eSUC1");
    QMenu* menu = ventana_.menuBar()->addMenu(QStringLiteral("&Procesos"));
    for (const char* nombre : {"mnuCIMACUEN", "mnuCETRASPA", "mnuREPORCTA", "mnuCIINREFA", "mnuRECONGAR"}) {
      QAction* a = menu->addAction(QString::fromLatin1(nombre));
      a->setObjectName(QString::fromLatin1(nombre));
      a->setEnabled(false);
    }
    // mnuREPORCTA has no opener; mnuRECONGAR opens nothing by design.
    for (const char* nombre : {"mnuCIMACUEN", "mnuCETRASPA", "mnuCIINREFA"})
      AbridoresMenu::Registre(QString::fromLatin1(nombre), AbridoresMenu::Accion([] {}));
    Item("mnuRECONGAR")->setProperty(AbridoresMenu::kSinAccion, true);
  }
  void TearDown() override {
    AbridoresMenu::OlvideTodos();
    EntornoConsola::TearDown();
  }
  QAction* Item(const char* nombre) { return ventana_.findChild<QAction*>(QString::fromLatin1(nombre)); }
  QMainWindow ventana_;
};

TEST_F(Accesos, HabilitaExactamenteLoConcedidoSinImportarMayusculas) {
  EncoleVacio();  // use seguridad
  conexion_->EncoleFilas({"u", "s", "cod"}, {{"ANA", "VORTA", "cimacuen"},
                                             {"ANA", "VORTA", "CETRASPA  "},
                                             {"ANA", "VORTA", "NOEXISTE"},
                                             {"ANA", "VORTA", "REPORCTA"},
                                             {"ANA", "VORTA", "RECONGAR"}});
  CEACCESS::HabiliteMenus(ventana_, "VORTA");
  EXPECT_EQ(Lotes(), (std::vector<std::string>{"use seguridad", "execute sp_acceso 'ANA','VORTA'",
                                               "use custodia"}));
  EXPECT_TRUE(Item("mnuCIMACUEN")->isEnabled());
  EXPECT_TRUE(Item("mnuCETRASPA")->isEnabled());
  EXPECT_FALSE(Item("mnuREPORCTA")->isEnabled()) << "granted, but nothing opens its screen";
  EXPECT_TRUE(Item("mnuRECONGAR")->isEnabled());
  EXPECT_FALSE(Item("mnuCIINREFA")->isEnabled()) << "an opener without the right";
  EXPECT_EQ(gPuertoImpresora, "LPT1");
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

TEST_F(Accesos, FalloDelProcedimientoAvisaYNoCambiaDeBase) {
  EncoleVacio();
  EncoleFallo();
  CEACCESS::HabiliteMenus(ventana_, "VORTA");
  EXPECT_EQ(Lotes().size(), 2u);
  ASSERT_FALSE(mensajes_.Cajas().empty());
  EXPECT_EQ(mensajes_.Cajas().back().texto, "No se pudo conectar...");
  EXPECT_EQ(mensajes_.Cajas().back().Icono(), vbCritical);
  EXPECT_FALSE(Item("mnuCIMACUEN")->isEnabled());
}

struct CasoVersion {
  const char* registrada;
  int respuesta;
  const char* primerMensaje;
};

TEST_F(Accesos, CompuertaDeVersion) {
  const CasoVersion casos[] = {
      {"3.31", 0, nullptr},
      {"3.310", 0, nullptr},
      {"3.3", 1, "La versión del Sistema de Custodia es  3.3"},
      {"", 1, "La versión del Sistema de Custodia es  0"},
      {"abc", 1, "La versión del Sistema de Custodia es  0"},
  };
  for (const CasoVersion& caso : casos) {
    SCOPED_TRACE(caso.registrada);
    const auto antes = mensajes_.Cajas().size();
    const int beeps = mensajes_.Beeps();
    conexion_->EncoleFilas({"num_ver", "fec_mod", "bytes", "nom_exe"}, {{caso.registrada, "", "", ""}});
    EXPECT_EQ(CEACCESS::VerifiqueVersion("VORTA", "3.31"), caso.respuesta);
    EXPECT_EQ(conexion_->UltimoLote(),
              "select num_ver,fec_mod,bytes,nom_exe from seguridad..SESISTEM where nemo_sis='VORTA'");
    if (!caso.primerMensaje) {
      EXPECT_EQ(mensajes_.Cajas().size(), antes);
      continue;
    }
    ASSERT_EQ(mensajes_.Cajas().size(), antes + 2);
    EXPECT_EQ(mensajes_.Cajas()[antes].texto, caso.primerMensaje);
    EXPECT_EQ(mensajes_.Cajas()[antes + 1].texto, "Versión del sistema Sistema de Custodia no Actualizada ");
    EXPECT_EQ(mensajes_.Beeps(), beeps + 1);
  }
}

TEST_F(Accesos, SistemaSinFilaNoPasaYNoAvisa) {
  EncoleVacio();
  EXPECT_EQ(CEACCESS::VerifiqueVersion("VORTA", "3.31"), 1);
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

TEST_F(Accesos, HorarioDeProcesos) {
  struct Caso {
    const char* proceso;
    const char* respuesta;  // null: no row
    int esperado;
    const char* mensaje;
  } casos[] = {
      {"TBPENDI", "0", -1, nullptr},
      {"TBPENDI", "1", 0, "No hay horario establecido para el proceso pendientes"},
      {"TBMACRO", "2", 0, "Proceso macrotítulos fuera de horario."},
      {"REMANGAR", "2", 0, "Proceso  fuera de horario."},
      {"TBDELDIA", nullptr, 0, nullptr},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.proceso);
    const auto antes = mensajes_.Cajas().size();
    if (caso.respuesta) EncoleValor(caso.respuesta);
    else EncoleVacio();
    EXPECT_EQ(CEACCESS::VerifiqueHorario(caso.proceso, "DEP1", "SUC1"), caso.esperado);
    EXPECT_EQ(conexion_->UltimoLote(), "exec marbo..sp_CUST_horario_app @proceso='" +
                                           std::string(caso.proceso) +
                                           "', @nem_dep='DEP1', @nem_suc='SUC1'");
    if (!caso.mensaje) {
      EXPECT_EQ(mensajes_.Cajas().size(), antes);
      continue;
    }
    ASSERT_EQ(mensajes_.Cajas().size(), antes + 1);
    EXPECT_EQ(mensajes_.Cajas().back().texto, QString::fromUtf8(caso.mensaje));
    EXPECT_EQ(mensajes_.Cajas().back().titulo, "Ramik");
    EXPECT_EQ(mensajes_.Cajas().back().Icono(), vbCritical);
  }
}

TEST_F(Accesos, LaBolsaSiemprePuedeSinPreguntar) {
  EXPECT_EQ(CEACCESS::VerifiqueHorario("TBPENDI", "KTL", "X"), -1);
  EXPECT_TRUE(Lotes().empty());
}

TEST_F(Accesos, BitacoraConFechaYHoraDelServidor) {
  CEACCESS::RegistreBitacora("VORTA", "CETRASPA", "ANA", "dato con 'comilla'");
  EXPECT_EQ(conexion_->UltimoLote(),
            "insert into bursatil..GEBITACO (sistema,cod_pro,fecha,hora,nemo_emp,usuario,datos) values "
            "('VORTA','CETRASPA',getdate(),substring(convert(char(8),getdate(),108),1,2)+"
            "substring(convert(char(8),getdate(),108),4,2)+substring(convert(char(8),getdate(),108),7,2),"
            "'DEP1','ANA','dato con ''comilla''')");
}

TEST(AccesosSinConexion, Ajustes) {
  EXPECT_EQ(CEACCESS::AjusteDerecha("ABC", 5), "  ABC");
  EXPECT_EQ(CEACCESS::AjusteDerecha("ABCDEFG", 5), "ABCDE");
  EXPECT_EQ(CEACCESS::AjusteIzquierda("ABC", 5), "ABC  ");
  EXPECT_EQ(CEACCESS::AjusteIzquierda("ABCDEFG", 5), "ABCDE");
  EXPECT_EQ(CEACCESS::AjusteIzquierda("ABC", 0), "");
  EXPECT_EQ(CEACCESS::AjusteDerecha("ABC", 0), "");
}

TEST(AccesosSinConexion, FiltroDeDigitos) {
  for (int tecla : {8, 9, 48, 53, 57}) EXPECT_EQ(CEACCESS::FiltreDigito(tecla), tecla);
  for (int tecla : {0, 13, 47, 58, 65, 97}) EXPECT_EQ(CEACCESS::FiltreDigito(tecla), 0);
}

TEST(AccesosSinConexion, LaMascaraDeMontosSeDeshace) {
  for (double monto : {0.0, 0.01, 0.99, 1.0, 12.34, 99.99, 100.0, 2649.5, 999999.99, -45.67,
                       123456789.12, -0.05}) {
    const double mascara = CEACCESS::EnmascareMonto(monto, 1);
    EXPECT_DOUBLE_EQ(CEACCESS::EnmascareMonto(mascara, 2), monto) << monto;
    if (monto != 0) {
      EXPECT_NE(mascara, monto);
    }
  }
  EXPECT_EQ(CEACCESS::EnmascareMonto(12.0, 3), 0);
}

}  // namespace ceaccess_test_cpp
