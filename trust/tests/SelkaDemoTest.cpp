// SELKA on the demo data: its users log in through its own login form and see the items their
// SELKA profile grants; a user without a SELKA profile is refused.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "trust/tests/EntornoSelka.h"

namespace selka_demo_test_cpp {

const char* const kItems[] = {"mnuREPORCTA", "mnuREMANGAR", "mnuREOPREP",  "mnuRELISGAR", "mnuREGARPUE",
                              "mnuLIOPEPLA", "mnuREOEXTR",  "mnuREPCTACD", "mnuCIINREPO"};

class SelkaDemo : public pruebas::EntornoSelka {
 protected:
  void SetUp() override {
    EntornoSelka::SetUp();
    // Every item with a window of its own, so the rights alone decide what is enabled.
    for (const char* item : kItems)
      AbridoresMenu::Registre(QString::fromLatin1(item), AbridoresMenu::VentanaUnica([item] {
                                auto* ventana = new QWidget;
                                ventana->setObjectName(QString::fromLatin1(item));
                                return ventana;
                              }));
  }
  QStringList Habilitados() const {
    QStringList activos;
    for (const char* item : kItems)
      if (selka_->Item(QString::fromLatin1(item))->isEnabled()) activos << QString::fromLatin1(item);
    return activos;
  }
};

TEST_F(SelkaDemo, CadaUsuarioVeLosItemsDeSuPerfil) {
  const QStringList todos = {"mnuREPORCTA", "mnuREMANGAR", "mnuREOPREP",  "mnuRELISGAR", "mnuREGARPUE",
                             "mnuLIOPEPLA", "mnuREOEXTR",  "mnuREPCTACD", "mnuCIINREPO"};
  const QStringList consultas = {"mnuREOPREP", "mnuRELISGAR", "mnuREGARPUE", "mnuLIOPEPLA",
                                 "mnuREOEXTR", "mnuREPCTACD", "mnuCIINREPO"};
  const std::pair<const char*, QStringList> casos[] = {
      {"APROBADO", todos},  {"OPERADOR", todos},     {"FIRMANTE", todos},
      {"FIDUCIA", consultas}, {"SUPERVIS", consultas}, {"CONSULTA", consultas},
  };
  for (const auto& [usuario, esperados] : casos) {
    SCOPED_TRACE(usuario);
    MNUREPOR& selka = IngreseASelka(QString::fromLatin1(usuario).toLower());
    EXPECT_EQ(Habilitados(), esperados);
    EXPECT_EQ(selka.Panel(2)->text(), QString::fromLatin1(usuario));
    EXPECT_EQ(selka.Panel(3)->text(), "14/12/2026");
    EXPECT_TRUE(mensajes_.Cajas().empty());
  }
}

TEST_F(SelkaDemo, UnSegundoClicTraeAlFrenteLaVentanaAbierta) {
  MNUREPOR& selka = IngreseASelka(QStringLiteral("aprobado"));
  selka.Item("mnuCIINREPO")->trigger();
  selka.Item("mnuREPORCTA")->trigger();
  selka.Item("mnuCIINREPO")->trigger();
  ASSERT_EQ(selka.Escritorio->subWindowList().size(), 2);
  EXPECT_EQ(selka.Escritorio->activeSubWindow()->widget()->objectName(), "mnuCIINREPO");
}

// SELKA's login form refuses a user without a SELKA profile before the main window asks.
TEST_F(SelkaDemo, SinPerfilDeSelkaNoEntra) {
  EXPECT_THROW(IngreseASelka(QStringLiteral("corredor")), pruebas::ProgramaTerminado);
  EXPECT_EQ(avisos_, QStringList{"No tiene asignado un Perfil en SELKA"});
}

}  // namespace selka_demo_test_cpp
