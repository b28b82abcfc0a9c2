// The guarantee reports on the demo data of the embedded server, opened from the menu: the
// exchange's direction refreshes and exports each one; a broker is held to its own rows.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>

#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "repo/guarantees/LIOPEPLA.h"
#include "repo/guarantees/REGARPUE.h"
#include "repo/guarantees/RELISGAR.h"
#include "repo/guarantees/REPUERES.h"
#include "shell/AbridoresMenu.h"
#include "shell/tests/EntornoDemo.h"
#include "testing/DocumentosGuionados.h"

namespace informes_demo_test_cpp {

class InformesDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    AbridoresMenu::Registre("mnuRELISGAR", AbridoresMenu::VentanaUnica<RELISGAR>());
    AbridoresMenu::Registre("mnuREGARPUE", AbridoresMenu::VentanaUnica<REGARPUE>());
    AbridoresMenu::Registre("mnuREPUERES", AbridoresMenu::VentanaUnica<REPUERES>());
    AbridoresMenu::Registre("mnuLIOPEPLA", AbridoresMenu::VentanaUnica<LIOPEPLA>());
  }
  static void Pulse(InformeGarantias* p, const char* clave) { p->Tbar2->Boton(QString::fromLatin1(clave))->trigger(); }
  QStringList Lineas(const QString& nombre) const {
    QFile f(Carpeta() + "/" + nombre);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  pruebas::DocumentosGuionados documentos_;
};

TEST_F(InformesDemo, DirectorRefrescaYExportaCadaInforme) {
  IngreseAlMenu(QStringLiteral("director"));
  const struct {
    const char *item, *archivo;
    int filas;
  } casos[] = {{"mnuRELISGAR", "GAR_INSUFIC.CSV", 3}, {"mnuREGARPUE", "DETALLEGAR.CSV", 3},
               {"mnuREPUERES", "RESUMENGAR.CSV", 2}, {"mnuLIOPEPLA", "APORTES.CSV", 16}};
  for (const auto& c : casos) {
    auto* p = AbraDelMenu<InformeGarantias>(QString::fromLatin1(c.item));
    ASSERT_NE(p, nullptr) << c.item;
    if (std::string(c.item) == "mnuREPUERES") p->opciones[0]->click();
    Pulse(p, "refrescar");
    EXPECT_EQ(p->tabla->CantidadFilas(), c.filas) << c.item;
    documentos_.Elija(Carpeta() + "/" + c.archivo);
    Pulse(p, "ascii");
    EXPECT_EQ(Lineas(QString::fromLatin1(c.archivo)).size(), c.filas + 1) << c.item;
  }
  EXPECT_TRUE(Lineas(QStringLiteral("GAR_INSUFIC.CSV")).contains(
      QStringLiteral("0002612030,125.00,800000.00,800000.00,ORION CASA DE VALORES S.A.,ORION,02,-15500.00,02")));
}

TEST_F(InformesDemo, CorredorVeSoloLoSuyo) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = AbraDelMenu<InformeGarantias>(QStringLiteral("mnuRELISGAR"));
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->todos->isEnabled());
  EXPECT_FALSE(p->Cbo_Puesto->isEnabled());
  EXPECT_EQ(p->CodigoPuesto(), "ALDEB");
  p->opciones[1]->click();
  Pulse(p, "refrescar");
  ASSERT_GT(p->tabla->CantidadFilas(), 0);
  for (int f = 0; f < p->tabla->CantidadFilas(); ++f) EXPECT_EQ(p->tabla->Texto(f, 7).trimmed(), "ALDEB");
}

}  // namespace informes_demo_test_cpp
