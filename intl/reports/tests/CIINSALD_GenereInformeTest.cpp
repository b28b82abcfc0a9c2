// The net balances run on the scripted connection: its statements, the report's group lines for
// each grouping, the comma file, the balance file and the failures that end a run.
#include "intl/reports/tests/PruebaInforme.h"

#include <QCheckBox>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QXmlStreamReader>
#include <memory>

#include "foundation/CEREPORT.h"
#include "intl/reports/CIINSALD.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Mensajes.h"
#include "testing/DiscoLleno.h"

namespace ciinsald_genere_informe_test_cpp {

using namespace pruebas_informe;
using Fila = std::vector<std::string>;

// Batches are compared character by character, so the blanks at both ends count.
const std::string kHora = " exec marbo..sp_CUST_fecha_hora 112 ";
// Saldo fills its row in this same order. The comma file writes the first ten columns and leaves
// out the names of the currency and the client.
const std::vector<std::string> kColumnas = {"sec", "isin", "cli", "saldo", "dep", "nom_dep", "emi", "ins",
                                            "serie", "mon", "nom_mon", "nom_cli"};

// Builds one row of the answer from the values a test varies and fixes the rest. Currency 02 is
// named DOLARES and any other code EUROS, so a test that changes currency needs just the code.
Fila Saldo(const char* seccion, const char* isin, const char* cliente, const char* saldo, const char* dep,
           const char* moneda) {
  const std::string nombreMoneda = std::string(moneda) == "02" ? "DOLARES" : "EUROS";
  return {seccion, isin, cliente, saldo, dep, std::string(dep) + " VALORES", "TESUS", "tbill", "T270318", moneda,
          nombreMoneda, "CLIENTE " + std::string(cliente)};
}

// A detail line: ISIN, client and the balance as printed, in the report's columns.
QString Detalle(const char* isin, const char* cliente, const char* saldo) {
  // The widths add up to 80: 5 blanks, 12 for the ISIN, 35 of fixed text, a client of 6, 4 blanks
  // and 18 for the balance. A client code of another length would shift the amount.
  return QString(5, ' ') + QString(isin).leftJustified(12) + "   TESUS    tbill   T270318        " + cliente + "    " +
         QString(saldo).rightJustified(18);
}
QString Subtotal(const char* monto) { return "SUBTOTALES TIPO OPERACIÓN " + QString(36, ' ') + QString(monto).rightJustified(18); }
// A total ends at column 80 like a detail line, by way of a label of 59, a gap of 5 and an amount
// of 16, two narrower than the subtotal's 18.
QString Total(const char* moneda, const char* monto) {
  return QString("TOTALES %1 ").arg(moneda).rightJustified(59) + QString(5, ' ') + QString(monto).rightJustified(16);
}

// The fixture opens a loaded screen and presses its keys with the answers of a full run. The
// temporary folder receives the files written and is removed with the fixture.
struct CorridaSaldos : PruebaInforme {
  QTemporaryDir carpeta;
  std::unique_ptr<CIINSALD> Abra(const char* linea = kBolsa, const char* perfil = "CEDIR") {
    EncoleCarga(linea, perfil);
    auto p = std::make_unique<CIINSALD>();
    p->Cargue();
    return p;
  }
  // Pressing a key: the settlement gate, the server's time and the rows.
  std::vector<std::string> Pulse(CIINSALD& p, const char* clave, std::vector<Fila> filas) {
    // The answers are queued in the order the run asks for them. A test whose rows have other
    // columns than kColumnas queues the three by hand instead.
    EncoleLiquidacion(false);
    conexion->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
    conexion->EncoleFilas(kColumnas, std::move(filas));
    const auto desde = conexion->Lotes().size();
    p.ProceseBoton(QString::fromLatin1(clave));
    return LotesDesde(desde);
  }
};

// The same filters go to two procedures, and the marks tell them apart: with se01 unmarked the
// report asks for sections 4 and 5, while the balance file asks for 145 regardless.
TEST_F(CorridaSaldos, LaSentenciaDeCadaDestino) {
  auto p = Abra(kCorredor, "CORRE");
  p->txCliente->setText(QStringLiteral("000112"));
  p->seTodas->setChecked(false);
  p->se01->setChecked(false);
  // Both statements share this stretch. An empty currency travels as null without quotes, and the
  // date on the screen, 14/12/2026, becomes 20261214.
  const std::string filtros =
      "\r\n @fecha='20261214'\r\n,@nem_dep='ALDEB'\r\n,@nem_suc='ALDEB'\r\n,@moneda=null\r\n,@cliente='000112'";
  const std::string cierre = "\r\n,@sistema='VORTA'\r\n,@proceso='CIINSALD'\r\n,@empresa='ALDEB'\r\n,@usuario='CORREDOR'";
  EXPECT_EQ(Pulse(*p, "visualizar", {}),
            (std::vector<std::string>{kLiquidacion, kHora,
                                      "execute custodia..sp_INT_InformeSaldosNetos" + filtros +
                                          "\r\n,@isin=null\r\n,@tipo='45'" + cierre}));
  // Besides the procedure, the balance file's statement names the ISIN parameter differently and
  // puts the sections last, after the user.
  EXPECT_EQ(Pulse(*p, "xmlSaldos", {}),
            (std::vector<std::string>{kLiquidacion, kHora,
                                      "execute custodia..sp_INT_InformeCarteraXML" + filtros + "\r\n,@num_isi=null" +
                                          cierre + "\r\n,@tipo='145'"}));
  // Neither press has rows, so each leaves the same message and no file is asked for here.
  EXPECT_EQ(Cajas(), (std::vector<std::string>(2, "No hay datos para el informe solicitado|16|No se puede imprimir")));
  // The status bar's text must not outlast a run that ended without data.
  EXPECT_TRUE(p->Tablero->TextoPanel(1).isEmpty());
}

// Two depositants, a change of section and of currency within the first, then the totals.
TEST_F(CorridaSaldos, ElInformeSinCortePorCliente) {
  auto p = Abra();
  // The row order makes the breaks. Row 3 changes section within dollars, row 4 changes currency
  // although it returns to section 1, and row 5 changes depositant.
  Pulse(*p, "imprimir",
        {Saldo("1", "USTESU016290", "000112", "1000.50", "ALDEB", "02"),
         Saldo("1", "USTESU016291", "000240", "2000.25", "ALDEB", "02"),
         Saldo("4", "USTESU016290", "000112", "300", "ALDEB", "02"),
         Saldo("1", "DEGERM017770", "000112", "10", "ALDEB", "03"),
         Saldo("1", "USTESU016290", "000991", "5", "BOREA", "02")});
  EXPECT_TRUE(mensajes.Cajas().empty());
  const QStringList& l = impresora.lineas;
  const QString regla = QString(64, ' ') + QString(16, '-');
  auto desde = [&](const QString& primera) { return l.mid(l.indexOf(primera)); };
  // The section's subtotal is 1,000.50 + 2,000.25 = 3,000.75. It comes without a currency total
  // because the next row is still in dollars.
  EXPECT_EQ(l.mid(l.indexOf("MONEDA: DOLARES"), 8),
            (QStringList{"MONEDA: DOLARES", "", "* CUSTODIA DISPONIBLE *", "",
                         Detalle("USTESU016290", "000112", "1,000.50"),
                         Detalle("USTESU016291", "000240", "2,000.25"), regla,
                         Subtotal("3,000.75")}));
  // The subtotal restarts at 300.00 for the new section while the currency's sum goes on: 3,000.75
  // + 300.00 = 3,300.75. The change to euros then prints both, the narrower group first.
  EXPECT_EQ(desde("* OPERACIONES ANOTADAS O PIGNORADAS *").mid(0, 10),
            (QStringList{"* OPERACIONES ANOTADAS O PIGNORADAS *", "",
                         Detalle("USTESU016290", "000112", "300.00"), regla,
                         Subtotal("300.00"), "", regla,
                         Total("DOLARES", "3,300.75"), "", "MONEDA: EUROS"}));
  // The second depositant starts a page whose heading names it.
  EXPECT_EQ(impresora.saltos, 1);
  const int borea = l.indexOf(QRegularExpression("^ *DEPOSITANTE: BOREA VALORES \\[BOREA\\] *$"));
  ASSERT_GT(borea, 0);
  // The heading of the new page must follow the last total of ALDEB, so the old groups are closed
  // before the page breaks.
  EXPECT_GT(borea, l.indexOf(Total("EUROS", "10.00")));
  // BOREA's dollars show 5.00, with nothing carried over from the dollars of ALDEB.
  EXPECT_EQ(l.mid(l.size() - 7),
            (QStringList{Detalle("USTESU016290", "000991", "5.00"), regla,
                         Subtotal("5.00"), "", regla,
                         Total("DOLARES", "5.00"), ""}));
  EXPECT_TRUE(impresora.terminado);
}

// With client breaks a new client closes section and currency and names itself: by its code
// for the exchange, by its name for a depositant's own user.
TEST_F(CorridaSaldos, ConCortePorClienteElClienteAbreSuGrupo) {
  for (const bool restringido : {false, true}) {
    impresora.lineas.clear();
    auto p = restringido ? Abra(kCorredor, "CORRE") : Abra();
    p->opSi->setChecked(true);
    Pulse(*p, "imprimir",
          {Saldo("1", "USTESU016290", "000112", "1", "ALDEB", "02"),
           Saldo("1", "USTESU016290", "000240", "2", "ALDEB", "02")});
    const QStringList& l = impresora.lineas;
    const QString primero = restringido ? "CLIENTE: CLIENTE 000112" : "CLIENTE: 000112";
    const QString segundo = restringido ? "CLIENTE: CLIENTE 000240" : "CLIENTE: 000240";
    // indexOf gives -1 for a missing line, so the position is asserted before it is used to slice
    // the list.
    ASSERT_GE(l.indexOf(primero), 0) << restringido;
    EXPECT_EQ(l.mid(l.indexOf(primero), 2), (QStringList{primero, ""}));
    const int i = l.indexOf(segundo);
    ASSERT_GT(i, 0);
    // The slice starts six lines before the second client: subtotal and total, each with its rule
    // and blank line. The currency and section titles are printed again although neither value
    // changed, because the client opened a new group.
    EXPECT_EQ(l.mid(i - 6, 12),
              (QStringList{QString(64, ' ') + QString(16, '-'),
                           Subtotal("1.00"), "",
                           QString(64, ' ') + QString(16, '-'),
                           Total("DOLARES", "1.00"), "", segundo, "",
                           "MONEDA: DOLARES", "", "* CUSTODIA DISPONIBLE *", ""}));
  }
}

TEST_F(CorridaSaldos, ElArchivoDeComasYUnSaldoQueNoEsNumero) {
  auto p = Abra();
  const QString ruta = QDir(carpeta.path()).filePath("KTLMEN.TXT");
  documentos.Elija(ruta);
  Fila conComa = Saldo("1", "USTESU016290", "000112", "1000.50", "ALDEB", "02");
  // Field 5 is the depositant's name. Its comma forces quotes around that field in the file, while
  // the second row's name goes without them.
  conComa[5] = "ALDEB, VALORES";
  Pulse(*p, "ascii", {conComa, Saldo("5", "USTESU016291", "000240", "7", "BOREA", "03")});
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  // Balances go out as the server sent them, 1000.50 and 7, without the thousands separators and
  // fixed cents of the printed report. Lines end in a carriage return and a line feed.
  EXPECT_EQ(QString::fromUtf8(archivo.readAll()),
            "1,USTESU016290,000112,1000.50,ALDEB,\"ALDEB, VALORES\",TESUS,tbill,T270318,02\r\n"
            "5,USTESU016291,000240,7,BOREA,BOREA VALORES,TESUS,tbill,T270318,03\r\n");
  EXPECT_TRUE(documentos.Pedidos().back().nombreInicial.endsWith("/KTLMEN.TXT"));
  EXPECT_EQ(Cajas(), std::vector<std::string>{"2 registros transferidos exitosamente|0|"});

  Pulse(*p, "visualizar", {Saldo("1", "USTESU016290", "000112", "N/D", "ALDEB", "02")});
  EXPECT_EQ(Cajas().back(), "Ha ocurrido un error en la impresión 13 No coinciden los tipos|32|");
  // A run that fails on a bad balance must not leave the preview loaded.
  EXPECT_FALSE(CEREPORT::Cargado());
}

// The balance file: the account with its check digit, the sections' states, exact control totals.
TEST_F(CorridaSaldos, ElArchivoDeSaldos) {
  auto p = Abra();
  // The depositant's code becomes part of the proposed file name, checked after the run.
  p->txDepositante->setText(QStringLiteral("BOREA"));
  const QString ruta = QDir(carpeta.path()).filePath("SaldosBOREA.xml");
  documentos.Elija(ruta);
  EncoleLiquidacion(false);
  conexion->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
  conexion->EncoleFilas({"sec", "isin", "cta", "facial", "nominal", "entidad"},
                        {{"1", "USTESU016290", "5", "1000", "1000", "", }, {"4", "USTESU016290", "7", "500.5", "500.5", ""},
                         {"5", "DEGERM017770", "000991", "2", "2", "102"}});
  p->ProceseBoton(QStringLiteral("xmlSaldos"));
  EXPECT_TRUE(documentos.Pedidos().back().nombreInicial.endsWith("/SaldosBOREA.xml"));
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&archivo);
  QStringList elementos;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    // Flattens the document into name=text pieces. Text goes to the element opened last, so
    // indentation between elements would show up in the comparison too.
    if (token == QXmlStreamReader::StartElement) elementos << xml.name().toString() + "=";
    else if (token == QXmlStreamReader::Characters && !elementos.isEmpty()) elementos.last() += xml.text();
  }
  EXPECT_FALSE(xml.hasError());
  // The first two control totals are 1000 + 500.5 + 2 = 1502.5 and the third matches the three
  // rows. Sections 1, 4 and 5 become states 01, 03 and 02. An account is 02, three digits of the
  // entity, nine of the client and the check digit: entity 102 with client 000991 gives 02 102
  // 000000991 4, and an empty entity gives 000.
  EXPECT_EQ(elementos.join('|').toStdString(),
            "balanceFile=|crc1=1502.5|crc2=1502.5|crc3=3|entity=501|module=04|"
            "accountSet=|account=020000000000054|isin=USTESU016290|nominalQuantity=1000|totalFacialValue=1000|stateAccountId=01|"
            "accountSet=|account=020000000000071|isin=USTESU016290|nominalQuantity=500.5|totalFacialValue=500.5|stateAccountId=03|"
            "accountSet=|account=021020000009914|isin=DEGERM017770|nominalQuantity=2|totalFacialValue=2|stateAccountId=02");
  EXPECT_EQ(Cajas(), std::vector<std::string>{"3 registros transferidos exitosamente|64|"});
}

// A balance file larger than the room left: the disk takes part of it and refuses the rest. The
// older file stays and the failure names the full disk.
TEST_F(CorridaSaldos, ElArchivoDeSaldosEnUnDiscoLlenoDiceLaCausa) {
  pruebas::DiscoLleno disco;
  // Where the small disk cannot be mounted the test is skipped with the reason, not failed.
  if (!disco.Montado()) GTEST_SKIP() << disco.Motivo().constData();
  const QByteArray viejo = "<balanceFile>de ayer</balanceFile>";
  disco.Escriba(QStringLiteral("SaldosBOREA.xml"), viejo);
  auto p = Abra();
  documentos.Elija(disco.Ruta(QStringLiteral("SaldosBOREA.xml")));
  // The file already exists, so the run asks before replacing it. Without a yes it would not get
  // as far as writing.
  mensajes.Responda(plataforma::vbYes);
  EncoleLiquidacion(false);
  conexion->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
  // Two thousand equal rows make the file outgrow the disk while it is being written.
  conexion->EncoleFilas({"sec", "isin", "cta", "facial", "nominal", "entidad"},
                        std::vector<Fila>(2000, {"1", "USTESU016290", "5", "1000", "1000", ""}));
  p->ProceseBoton(QStringLiteral("xmlSaldos"));
  EXPECT_EQ(Cajas(), (std::vector<std::string>{"El archivo ya existe. ¿Desea sobreescribirlo?|36|Saldos Diarios",
                                               "Ha ocurrido un error en la impresión 61 No space left on device|32|"}));
  EXPECT_EQ(disco.Lea(QStringLiteral("SaldosBOREA.xml")), viejo);
  // The listing finds just the old name, so no partly written file stays beside it.
  EXPECT_EQ(QDir(disco.Ruta(QStringLiteral("."))).entryList(QDir::Files), QStringList{"SaldosBOREA.xml"});
}

}  // namespace ciinsald_genere_informe_test_cpp
