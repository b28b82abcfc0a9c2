// The monthly statement's report run on the scripted connection: the server
// date first, the exact statement, the lines in the viewer and on the printer's
// pages, and each way it ends early with its own box.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/CEREPORT.h"
#include "foundation/CERUTINA.h"
#include "foundation/tests/ConexionInstalada.h"
#include "local/queries/CorridaEstadoMensual.h"
#include "testing/ImpresionQt.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ImpresoraGuionada.h"
#include "testing/ServiciosGuionados.h"

namespace corrida_estado_mensual_test_cpp {

// Builds one answer row of 25 values in the order the statement's procedure returns them. Only the
// place, the account, the title number and the amount vary, since those are what the tests group,
// count and add up; the order must stay, because the column names given to the connection carry no
// meaning.
std::vector<std::string> Fila(const std::string &lugar, const std::string &cuenta, const std::string &titulo,
                              const std::string &valor) {
  return {"202611020015", titulo, "0",   "0",          "TP", "MHAC",       "21/01/2027", "7.25", valor, "QVD",
          "QVD2",         cuenta, "001", "02/11/2026", "6",  "03/11/2026", "N",          "S",    lugar, "KTMHAC010373",
          "001",          "",     "0",   "",           ""};
}

struct CorridaEstado : ::testing::Test {
  CorridaEstado() {
    gNombreEmpresa = QStringLiteral("EMPRESA");
    // The printer dialog is accepted by default. A test that needs a refusal scripts the same
    // dialog name again, and that later handler takes over for the rest of the test.
    modales.Guione(QStringLiteral("DialogoImpresora"), [](QDialog &) { return int(QDialog::Accepted); });
    // The handler runs in place of the viewer's modal loop, the moment when its pages are loaded,
    // so the text is copied into visor_ here and the assertions work on that copy after the run
    // has returned.
    modales.Guione(QStringLiteral("CEREPORT"), [this](QDialog &) {
      // The loop condition tests the pointer, so a run that opens the dialog without a loaded
      // viewer leaves visor_ empty instead of crashing.
      const CEREPORT *visor = CEREPORT::Cargado();
      for (int n = 0; visor && n < visor->CantidadPaginas(); ++n)
        visor_ += visor->TextoPagina(n).split(QStringLiteral("\r\n"));
      return int(QDialog::Accepted);
    });
    // The same values go into both filtros and datos. The cut is left at its default, which is
    // today's; only the test for a past month changes corteHoy.
    p.filtros.depositante = p.datos.depositante = "ALDEB";
    p.filtros.nombreDepositante = p.datos.nombreDepositante = "ALDESA";
    p.filtros.sucursal = p.datos.sucursal = "ALDEB";
    p.filtros.moneda = p.datos.monedaItem = "01  COLONES        ";
    p.filtros.usuario = "CORREDOR";
  }
  // The viewer is reached through a static accessor and would outlive the test, so it is unloaded
  // here before the scripted services are destroyed.
  ~CorridaEstado() override { CEREPORT::Descargue(); }
  // The server date the run asks for first, then the statement's answer.
  void Responda(std::vector<std::vector<std::string>> filas) {
    // Answers are handed out in the order they are queued, so the date has to come before the
    // rows. The same order makes Lote(0) the date request and Lote(1) the statement.
    conexion->EncoleFilas({"fecha", "hora"}, {{"20261214", "100000AM"}});
    std::vector<std::string> columnas;
    for (int n = 1; n <= 25; ++n) columnas.push_back("c" + std::to_string(n));
    conexion->EncoleFilas(columnas, std::move(filas));
  }
  // A batch that was not sent gives an empty string, so a run that stops too early fails its
  // comparison instead of reading past the end.
  QString Lote(std::size_t n) const {
    return n < conexion->Lotes().size() ? QString::fromStdString(conexion->Lotes()[n]) : QString();
  }
  // Gives the run a history lookup that notes each table name asked for and answers with an empty
  // name, which stands for a table that does not exist. It captures the fixture, so it must not be
  // kept beyond the test.
  FilasEstadoMensual::BusqueHistorico SinHistoricos() {
    return [this](const QString &tabla) {
      buscadas_ << tabla;
      return QString();
    };
  }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  pruebas::ImpresoraGuionada impresora;
  CorridaEstadoMensual::Parametros p;
  QStringList visor_, buscadas_;
};

TEST_F(CorridaEstado, HoyEnElVisorConLaLlamadaExacta) {
  p.destino = "PANTALLA";
  // Both rows share place and account, so they fall under one total: 100.50 + 0.25 = 100.75, the
  // figure looked for below.
  Responda({Fila("DOREZ", "000", "1", "100.50"), Fila("DOREZ", "000", "2", "0.25")});
  EXPECT_TRUE(CorridaEstadoMensual::Imprima(p, SinHistoricos()));
  EXPECT_EQ(Lote(0).trimmed(), "exec marbo..sp_CUST_fecha_hora 112");
  // The expected statement is built from a copy of the filters with the scripted server date
  // added, which proves that the run took its date from the first answer.
  FilasEstadoMensual::Filtros f = p.filtros;
  f.fechaServidor = "20261214";
  EXPECT_EQ(Lote(1), FilasEstadoMensual::LlamadaCorteFecha(f));
  EXPECT_TRUE(mensajes.Cajas().empty());
  // The server date 20261214 has to appear written out in Spanish and centred on the 130-column
  // line.
  EXPECT_TRUE(visor_.contains(CERUTINA::Centre("AL 14 DE DICIEMBRE DE 2026", 130))) << visor_.join('\n').toStdString();
  EXPECT_TRUE(visor_.contains(QString(88, ' ') + " TOTAL TITULOS : " + QString(5, ' ') + "              100.75"));
  EXPECT_TRUE(visor_.contains(CERUTINA::Centre("*** Fin del Reporte ***", 130)));
  // A cut at today's date must not look for any history table.
  EXPECT_TRUE(buscadas_.isEmpty());
}

// Two places: a new printer page for the second and one before the end of the
// document.
TEST_F(CorridaEstado, ImpresoraConPaginaPorLugar) {
  p.destino = "IMPRESORA";
  Responda({Fila("DOREZ", "000", "1", "1.00"), Fila("SAFIN", "000", "2", "2.00")});
  EXPECT_TRUE(CorridaEstadoMensual::Imprima(p, SinHistoricos()));
  EXPECT_EQ(impresora.saltos, 2);
  EXPECT_TRUE(impresora.terminado);
  EXPECT_TRUE(impresora.lineas.contains(CERUTINA::Centre("*** Fin del Reporte ***", 130)));
}

TEST_F(CorridaEstado, TerminaAntesConSuCaja) {
  // Each case leaves by a different exit: an answer with no rows, and a printer dialog that is
  // refused although there is a row to print.
  const struct {
    const char *destino;
    bool aceptaImpresora;
    bool conFilas;
    const char *texto;
    int estilo;
  } casos[] = {
      {"PANTALLA", true, false,
       "No hay información para ese Depositante, con las caracteristicas "
       "especificadas!!!",
       plataforma::vbExclamation},
      {"IMPRESORA", false, true, "El proceso no será ejecutado, error: 32755", plataforma::vbQuestion},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.texto);
    // A fresh message script for each case keeps the counts of boxes and beeps from adding up
    // across the loop.
    pruebas::MensajesGuionados cajas;
    // This replaces the fixture's handler and is not undone, so a case that accepts the printer
    // must come before the one that refuses it.
    if (!c.aceptaImpresora) modales.Guione(QStringLiteral("DialogoImpresora"), [](QDialog &) { return 0; });
    p.destino = c.destino;
    Responda(c.conFilas ? std::vector<std::vector<std::string>>{Fila("DOREZ", "000", "1", "1.00")}
                        : std::vector<std::vector<std::string>>{});
    EXPECT_FALSE(CorridaEstadoMensual::Imprima(p, SinHistoricos()));
    ASSERT_EQ(cajas.Cajas().size(), 1u);
    EXPECT_EQ(cajas.Cajas()[0].texto, QString::fromUtf8(c.texto));
    EXPECT_EQ(cajas.Cajas()[0].estilo, c.estilo);
    EXPECT_EQ(cajas.Cajas()[0].titulo, "EMPRESA");
    EXPECT_EQ(cajas.Beeps(), 1);
    // Neither exit may leave partial output, in the viewer or on the printer.
    EXPECT_TRUE(visor_.isEmpty());
    EXPECT_TRUE(impresora.lineas.isEmpty());
  }
}

// A past month whose history table is missing sends nothing after the server
// date.
TEST_F(CorridaEstado, MesSinHistoricoNoEnviaNada) {
  p.destino = "PANTALLA";
  // Turning off today's cut makes the run depend on the history table of the month in mesAno.
  p.datos.corteHoy = false;
  p.filtros.mesAno = "112026";
  // Only the date is queued, because no statement should follow it.
  conexion->EncoleFilas({"fecha", "hora"}, {{"20261214", "100000AM"}});
  EXPECT_FALSE(CorridaEstadoMensual::Imprima(p, SinHistoricos()));
  EXPECT_EQ(conexion->Lotes().size(), 1u);
  // The table name carries the year's last two digits and then the month: 112026 gives CEME2611.
  EXPECT_EQ(buscadas_, QStringList{"CEME2611"});
  // The run returns false without a box of its own here.
  EXPECT_TRUE(mensajes.Cajas().empty());
}

// The comma file: a fresh server date, the procedure's 26 columns as lines ended by CR LF, the
// suggested name and the count; no row shows its box before any dialog; a cancelled dialog
// writes nothing.
TEST_F(CorridaEstado, ArchivoDeComas) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("ALDEBMEN.COL");
  pruebas::DocumentosGuionados documentos;
  documentos.Elija(ruta);
  gFechaServidor = "20261031";  // stale: the run asks again
  conexion->EncoleFilas({"fecha", "hora"}, {{"20261214", "100000AM"}});
  std::vector<std::string> columnas;
  for (int n = 1; n <= 26; ++n) columnas.push_back("c" + std::to_string(n));
  std::vector<std::string> fila = Fila("DOREZ", "000", "1", "1234567.5");
  // The file's procedure returns one column more than the report's, so the shared row is extended
  // to 26 values to match the names above.
  fila.push_back("KTMHAC010373");
  // The same row twice gives two identical lines in the file and a count of 2 in the closing box.
  conexion->EncoleFilas(columnas, {fila, fila});
  EXPECT_TRUE(CorridaEstadoMensual::GenereArchivo(p, SinHistoricos()));
  FilasEstadoMensual::Filtros f = p.filtros;
  f.fechaServidor = "20261214";
  EXPECT_EQ(Lote(1), FilasEstadoMensual::LlamadaCorteFecha(f));
  ASSERT_EQ(documentos.Pedidos().size(), 1u);
  EXPECT_EQ(documentos.Pedidos()[0].titulo, "Archivo destino");
  EXPECT_TRUE(documentos.Pedidos()[0].nombreInicial.endsWith("ALDEBMEN.COL"));
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  // The file has its own field order and formats: 02/11/2026 becomes 20261102, 7.25 becomes 7.250
  // and 1234567.5 becomes 1234567.50 without thousands separators. The four columns between the
  // last 001 and the final code, which hold an empty text, 0 and two empty texts, leave no field.
  const QString linea =
      "QVD,QVD2,000,001,202611020015,20261102,1,0,0,TP,MHAC,7.250,6,1234567.50,20270121,"
      "20261103,N,S,DOREZ,KTMHAC010373,001,KTMHAC010373\r\n";
  EXPECT_EQ(QString::fromUtf8(archivo.readAll()), linea + linea);
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, "Transferidos satisfactoriamente 2 registros.");
  EXPECT_EQ(mensajes.Cajas()[0].estilo, plataforma::vbQuestion);
  EXPECT_EQ(mensajes.Cajas()[0].titulo, "EMPRESA");
}

TEST_F(CorridaEstado, ArchivoQueNoSeEscribe) {
  // Both exits show an exclamation box, but only the lack of rows beeps; cancelling the file
  // dialog is silent.
  const struct {
    bool conFilas;
    const char* texto;
    int beeps;
  } casos[] = {{false, " No hay información para esa fecha, favor verifique", 1},
               {true, "El proceso no será ejecutado", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    pruebas::MensajesGuionados cajas;
    pruebas::DocumentosGuionados documentos;
    // The dialog is set to cancel in both cases, though the case without rows must never reach it.
    documentos.Cancele();
    Responda(c.conFilas ? std::vector<std::vector<std::string>>{Fila("DOREZ", "000", "1", "1.00")}
                        : std::vector<std::vector<std::string>>{});
    EXPECT_FALSE(CorridaEstadoMensual::GenereArchivo(p, SinHistoricos()));
    // The number of dialogs asked for shows the order: the rows are checked first, and the
    // destination is requested only when there is something to write.
    EXPECT_EQ(documentos.Pedidos().size(), c.conFilas ? 1u : 0u);
    ASSERT_EQ(cajas.Cajas().size(), 1u);
    EXPECT_EQ(cajas.Cajas()[0].texto, QString::fromUtf8(c.texto));
    EXPECT_EQ(cajas.Cajas()[0].estilo, plataforma::vbExclamation);
    EXPECT_EQ(cajas.Cajas()[0].titulo, "EMPRESA");
    EXPECT_EQ(cajas.Beeps(), c.beeps);
  }
}

}  // namespace corrida_estado_mensual_test_cpp
