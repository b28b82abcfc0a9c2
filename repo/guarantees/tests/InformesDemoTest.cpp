// The guarantee reports on the demo data of the embedded server, opened from the menu: the
// exchange's direction refreshes and exports each one; a broker is held to its own rows.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "apps/vorta/PantallasVorta.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "repo/guarantees/LIOPEPLA.h"
#include "repo/guarantees/REGARPUE.h"
#include "repo/guarantees/REOEXTR.h"
#include "repo/guarantees/REOPREP.h"
#include "repo/guarantees/RELISGAR.h"
#include "repo/guarantees/REPUERES.h"
#include "repo/guarantees/TBCONRET.h"
#include "server/Servidor.h"
#include "shell/tests/EntornoDemo.h"
#include "platform/ui/CajaMascara.h"
#include "testing/DocumentosGuionados.h"

namespace informes_demo_test_cpp {

// Opens each guarantee report from the menu of a logged-in user and compares its grid and exported
// file with the rows of the embedded demo server. Toolbar keys are triggered by name, the save
// dialog is answered in advance by the scripted documents, and the file is read back as lines.
// Where a report depends on server state, the test changes that state with an administrator
// statement before pressing the key. Expected row counts and operation numbers are tied to the
// demo data, so a change there must be carried into these tests.
class InformesDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    PantallasVorta::Registre();
  }
  // A statement run on the demo data as its administrator.
  void Administre(const std::string& sql) {
    // Opens the server on the same data path as the screens, so they see the change on their next
    // query.
    auto salida = servidor::Servidor::Abra(datos_->path().toStdString())->SesionAdministrador("bursatil")->EjecuteLote(sql);
    // A fatal assertion in a helper leaves only the helper: the test is marked as failed but goes
    // on with its next statement.
    ASSERT_TRUE(salida.Mensajes().empty()) << sql;
  }
  static QStringList Columna(const plataforma::Cuadricula* g, int columna) {
    QStringList r;
    // Trimmed because codes may come padded with blanks, which the expected lists leave out.
    for (int f = 0; f < g->CantidadFilas(); ++f) r << g->Texto(f, columna).trimmed();
    return r;
  }
  static void Pulse(InformeGarantias* p, const char* clave) { p->Tbar2->Boton(QString::fromLatin1(clave))->trigger(); }
  QStringList Lineas(const QString& nombre) const {
    QFile f(Carpeta() + "/" + nombre);
    // A file that cannot be opened gives an empty list, so the callers' size checks fail instead
    // of passing unnoticed.
    if (!f.open(QIODevice::ReadOnly)) return {};
    // The last CR LF would leave an empty piece at the end; skipping it makes the size equal the
    // header plus the rows.
    return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  pruebas::DocumentosGuionados documentos_;
};

TEST_F(InformesDemo, DirectorRefrescaYExportaCadaInforme) {
  IngreseAlMenu(QStringLiteral("director"));
  // The count serves twice: as grid rows and, plus one header line, as file lines; 16
  // contributions give 17 lines.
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
    // The path must be given before the export key, which asks for it while it runs.
    documentos_.Elija(Carpeta() + "/" + c.archivo);
    Pulse(p, "ascii");
    EXPECT_EQ(Lineas(QString::fromLatin1(c.archivo)).size(), c.filas + 1) << c.item;
  }
  // The broker's name carries no comma here, so the row keeps its nine fields without quotes.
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
  // Stops on an empty grid, because the loop below would pass without checking a single row.
  ASSERT_GT(p->tabla->CantidadFilas(), 0);
  for (int f = 0; f < p->tabla->CantidadFilas(); ++f) EXPECT_EQ(p->tabla->Texto(f, 7).trimmed(), "ALDEB");
}

// DIRECTOR opens on today's contributions and exports them; APROBADO widens the dates to every
// entity's rows, those without a custodian left out.
TEST_F(InformesDemo, AportesExtraordinarios) {
  IngreseAlMenu(QStringLiteral("director"));
  auto* p = AbraDelMenu<REOEXTR>(QStringLiteral("mnuREOEXTR"));
  ASSERT_NE(p, nullptr);
  // The screen queries as it opens; an opening without rows would have shown a no-data box.
  EXPECT_TRUE(mensajes_.Cajas().empty());
  EXPECT_EQ(p->MaskEdBox1->Texto(), QStringLiteral("14/12/2026"));
  EXPECT_EQ(Columna(p->tabla, 0), QStringList({"0002612000", "0002612021"}));
  documentos_.Elija(Carpeta() + "/APORTES_GARANTIA.CSV");
  Pulse(p, "ascii");
  const QStringList lineas = Lineas(QStringLiteral("APORTES_GARANTIA.CSV"));
  ASSERT_EQ(lineas.size(), 3);
  // The file writes the date month first, 12/14/2026, while the screen's box holds 14/12/2026.
  // Instrument and series share one field and keep their padding.
  EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("0002612000,1,12/14/2026,12/14/2026,ALDEB,100000.00,ACTIVO,MHAC ,TP   G280925   ,KTMHAC010746,"
                                   "023010000000006,000000300000,,")))
      << lineas[1].toStdString();
  EXPECT_TRUE(lineas[1].endsWith(QLatin1Char(',')));

  // A second login in the same test; from here p points to the screen opened for the new user.
  IngreseAlMenu(QStringLiteral("aprobado"));
  p = AbraDelMenu<REOEXTR>(QStringLiteral("mnuREOEXTR"));
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->todos->isChecked());
  // Empty boxes remove the date conditions, so rows of other days come in too.
  for (plataforma::CajaMascara* c : {p->MaskEdBox1, p->MaskEdBox2, p->MaskEdBox3, p->MaskEdBox4}) c->FijeTexto(QString());
  p->ConsulteAportes();
  // Rows come ordered by custodian, which puts the repeated codes together.
  EXPECT_EQ(Columna(p->tabla, 4), QStringList({"ALDEB", "ALDEB", "BOREA", "BOREA", "RUZAD", "RUZAD", "SUREG"}));
  p->OptEfectivo->setChecked(true);
  p->cboEstado1->setCurrentIndex(6);  // PENDIENTE
  // The dates are still empty, so the state and the cash option alone narrow the rows to one.
  p->ConsulteAportes();
  EXPECT_EQ(Columna(p->tabla, 0), QStringList{"0002612003"});
}

// The settlement report stops until today's revaluation has marked its end; then the operations
// with an impairment, or every priced one.
TEST_F(InformesDemo, LiquidacionTrasLaRevaluacion) {
  // Takes away today's log rows of that system, so the report finds no end mark whatever the demo
  // data brought.
  Administre("delete bursatil..GEBITACO where sistema = 'ZUB' and convert(char(8),fecha,112) = convert(char(8),getdate(),112)");
  IngreseAlMenu(QStringLiteral("director"));
  auto* p = AbraDelMenu<REOPREP>(QStringLiteral("mnuREOPREP"));
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->txtHora->toPlainText().startsWith(QStringLiteral("Fecha: \n Dec 14 2026"))) << p->txtHora->toPlainText().toStdString();
  Pulse(p, "refrescar");
  // This list accumulates over the test; the same size of 1 after the second refresh below means
  // that no new box appeared.
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, QStringLiteral("La información consultada no está disponible.") + QString(48, ' ') +
                                            QStringLiteral("Favor consultar posteriormente."));
  EXPECT_EQ(p->tabla->CantidadFilas(), 0);

  // The process code, today's date and the exact text in datos are what the report's count looks
  // for; a different text would leave the report stopped.
  Administre("insert into bursatil..GEBITACO (sistema, cod_pro, fecha, hora, nemo_emp, usuario, datos) values ('ZUB', "
             "'REVALGAR', getdate(), '063000', 'KTL', 'PROCESO', '[Fin][Valoracion Recompras]')");
  Pulse(p, "refrescar");
  EXPECT_EQ(mensajes_.Cajas().size(), 1u);
  // Ordered by broker and not by operation number, so 0002612003 comes last.
  EXPECT_EQ(Columna(p->tabla, 0), QStringList({"0002612000", "0002612006", "0002612003"}));
  p->opTodasRecompras->click();
  EXPECT_EQ(p->tabla->CantidadFilas(), 3) << "the option leaves the grid";
  Pulse(p, "refrescar");
  // Every priced operation but the one without a price today; 0 where the day has no amounts.
  EXPECT_EQ(Columna(p->tabla, 0), QStringList({"0002612000", "0002612006", "0002612012", "0002612018", "0002612024",
                                                "0002612003", "0002612009", "0002612015", "0002612021"}));
  // Lines up with the numbers above: 3000.00 belongs to 0002612006 and 1500.00 to 0002612003.
  EXPECT_EQ(Columna(p->tabla, 3).join(','), "0.00,3000.00,0.00,0.00,0.00,1500.00,0.00,0.00,0.00");
  documentos_.Elija(Carpeta() + "/LIQUID_GAR.CSV");
  Pulse(p, "ascii");
  const QStringList lineas = Lineas(QStringLiteral("LIQUID_GAR.CSV"));
  ASSERT_EQ(lineas.size(), p->tabla->CantidadFilas() + 1);
  EXPECT_TRUE(lineas[1].endsWith(QLatin1Char(',')));
}

// The retention of one settlement day from both tables, with each type word, and its file.
TEST_F(InformesDemo, RetencionesDeUnDia) {
  IngreseAlMenu(QStringLiteral("director"));
  auto* p = AbraDelMenu<TBCONRET>(QStringLiteral("mnuTBCONRET"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->tabla2->CantidadFilas(), 0);
  // Both ends of the range are included, so the same date in the two boxes asks for that single
  // day.
  p->mskfec_vec->FijeTexto(QStringLiteral("14/12/2026"));
  p->mskfec_vec2->FijeTexto(QStringLiteral("14/12/2026"));
  p->LleneRetenciones();
  EXPECT_EQ(Columna(p->tabla2, 2), QStringList({"0000012345", "0002600103", "0002600104", "0002600153"}));
  EXPECT_EQ(Columna(p->tabla2, 11), QStringList({"Préstamo", "Reporto", "Recompra", "Otro"}));
  documentos_.Elija(Carpeta() + "/RETENCION.TXT");
  p->Tbar2->Boton(QStringLiteral("Archivar"))->trigger();
  // This file has no header: four rows give four lines.
  EXPECT_EQ(Lineas(QStringLiteral("RETENCION.TXT")).size(), 4);
  EXPECT_TRUE(mensajes_.Cajas().empty());

}

}  // namespace informes_demo_test_cpp
