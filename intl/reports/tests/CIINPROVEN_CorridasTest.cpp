// The maturity projection runs on the scripted connection: the statements of the four origins,
// the checks before them, the report lines and the files.
#include "intl/reports/tests/PruebaInforme.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "intl/reports/CIINPROVEN.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"
#include "testing/LectorComas.h"

namespace ciinproven_corridas_test_cpp {

using namespace pruebas_informe;
using Fila = std::vector<std::string>;

// Runs the maturity projection from button to output: the form is loaded, an origin chosen, the
// server's answers queued, a key pressed, and the result read from the printer, the message boxes
// or the written file. Row builders give each origin's result in the column order the report reads
// by position. Pulse queues the hour before the report's rows, since the run asks for them in that
// order, and returns the batches sent. Statements are also compared as whole texts, without
// opening a form.
const std::string kHora = " exec marbo..sp_CUST_fecha_hora 112 ";

// Justifies to the right as the amount columns do; the last argument also cuts a longer text to
// the width, so an expected cell cannot push its neighbours.
QString Der(const QString& texto, int ancho) { return texto.rightJustified(ancho, QLatin1Char(' '), true); }
QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }

// An international payment: depositant and branch, currency, maturity YYYYMMDD, client and its
// name, interest, amortisation and charge.
Fila Pago(const char* dep, const char* moneda, const char* fecha, const char* cliente, const char* interes,
          const char* amortizacion, const char* cargo) {
  // Seventeen fields. The currency's name is DOLARES for code 02 and EUROS for any other, and the
  // depositant also serves as its branch. The client's name is at index 11, the one the file test
  // empties or keeps by user.
  return {moneda, std::string(moneda) == "02" ? "DOLARES" : "EUROS", dep, dep, "202600000001", "USTESU016290",
          "TESUS", "tbill", "12", fecha, cliente, "ROJAS UGALDE JOSE", "T270318", "4.5", interes, amortizacion, cargo};
}

// A local maturity between dates: issuer, instrument, day, title, coupon, amortisation, face,
// custody and account; place PC.
Fila Rango(const char* dia, const char* titulo, const char* cupon, const char* amortizacion, const char* facial,
           const char* cuenta) {
  // Twenty-three fields, as many as the names heading the file of ranges. Title, coupon and
  // amortisation come in this order, while the weekly row has the amortisation before the coupon.
  return {"MHAC", "TP", dia, "202600000700", titulo, cupon, amortizacion, "9.2", facial, "0", "01", "QVD", "QVD",
          "000", cuenta, "S", "PC", "PUESTO COMPRADOR", "ROJAS", "UGALDE", "x", "x", "x"};
}

// A weekly row: day, title, amortisation and coupon numbers, issuer, instrument, face, exemption
// mark, retention data and percentage.
Fila Semana(const char* titulo, const char* amortizacion, const char* cupon, const char* instrumento, const char* facial,
            const char* marca, const char* dato, const char* porcentaje) {
  // Mind the order of the arguments: the amortisation comes before the coupon here, unlike in
  // Rango and Resumen. Swapping them turns a coupon row into an amortisation.
  return {"15/12/2026", "202600000700", titulo, amortizacion, cupon, "MHAC", instrumento, "ALDEB", "ALDEB", facial,
          "QVD", "QVD", "TITULO DE PROPIEDAD", "MINISTERIO DE HACIENDA", "KTMHAC010373", marca, dato, porcentaje,
          "DOREZ", "CENTRAL DE ANOTACION LOCAL", "1.5"};
}

// A summary row: date, issuer, instrument, face, title, coupon and amortisation numbers.
Fila Resumen(const char* fecha, const char* emisor, const char* instrumento, const char* facial, const char* titulo,
             const char* cupon, const char* amortizacion) {
  // The place of custody is at index 9; in the summary's file it moves to the last of eight
  // fields.
  return {fecha, emisor, instrumento, facial, titulo, cupon, amortizacion, "", "", "DOREZ", "CENTRAL DE ANOTACION LOCAL"};
}

// Opens the form with a fixed range of dates, presses its keys and reads back what was written.
// The temporary folder lives as long as the test, and its files go with it.
struct CorridasProyeccion : PruebaInforme {
  QTemporaryDir carpeta;
  std::unique_ptr<CIINPROVEN> Abra(const char* linea, const char* perfil) {
    EncoleCarga(linea, perfil, false);
    conexion->EncoleFilas({"fecha"}, {{"14/12/2026"}});
    auto p = std::make_unique<CIINPROVEN>();
    p->Cargue();
    // The dates are set after the load, because loading fills both boxes with the server's date
    // and would overwrite them.
    p->txDesde->setText(QStringLiteral("05/01/2027"));
    p->txHasta->setText(QStringLiteral("31/01/2027"));
    return p;
  }
  // The key pressed with the server's hour and the rows (none: no result is queued after the
  // hour); answers the batches it sent.
  std::vector<std::string> Pulse(CIINPROVEN& p, const char* clave, std::vector<Fila> filas = {}) {
    // The run asks for the hour before its own statement, so this answer is queued first; the
    // other way round the report would read the hour as its data.
    conexion->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
    if (!filas.empty()) {
      // All the columns get the same name, which works because the reports read these results by
      // position.
      std::vector<std::string> columnas(filas[0].size(), "c");
      conexion->EncoleFilas(std::move(columnas), std::move(filas));
    }
    // The mark leaves out the load's batches. A run that gets as far as its statement gives two,
    // the hour and the statement; one stopped by a check gives just the hour.
    const auto desde = conexion->Lotes().size();
    // Cleared so that a test's indexes count from the first line of this run.
    impresora.lineas.clear();
    p.ProceseBoton(QString::fromLatin1(clave));
    return LotesDesde(desde);
  }
  QString Archivo(const char* nombre) {
    const QString ruta = QDir(carpeta.path()).filePath(QString::fromLatin1(nombre));
    // Sets the path the save dialog will answer, so it must be called before the key is pressed.
    documentos.Elija(ruta);
    return ruta;
  }
  static QString Lea(const QString& ruta) {
    QFile archivo(ruta);
    // A file that cannot be opened gives a text of its own, so a failed comparison tells a missing
    // file from an empty one.
    return archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll()) : QStringLiteral("(sin archivo)");
  }
};

TEST_F(CorridasProyeccion, LasSentenciasDeCadaOrigen) {
  // Empty filters must travel as null and not as empty quotes, and the dates as yyyymmdd:
  // 05/01/2027 becomes 20270105.
  CIINPROVEN_Parametros vacio;
  vacio.txDesde = QStringLiteral("05/01/2027");
  vacio.txHasta = QStringLiteral("31/01/2027");
  CIINPROVEN_Parametros lleno = vacio;
  lleno.txDepositante = lleno.txSucursal = QStringLiteral("ALDEB");
  // Six digits are cut into the two parts the local statements take: '012' and '003'. The
  // international one gets the client whole.
  lleno.txCliente = QStringLiteral("012003");
  lleno.txEmisor = QStringLiteral("TESUS");
  lleno.txInstrumento = QStringLiteral("tbill");
  lleno.txSerie = QStringLiteral("T270318");
  lleno.txOperacion = QStringLiteral("202600000001");
  // The single digit goes as '1' to the international procedure and padded to '01' in the local
  // ones.
  lleno.txMoneda = QStringLiteral("1");
  lleno.txCustodio = QStringLiteral("12");
  lleno.Custodia = lleno.Subcustodia = QStringLiteral("QVD");
  // Switches the grouping from maturity to client, seen in the statement as @grupodep changing
  // from 'F' to 'C'.
  lleno.opVencimiento = false;
  // The user at the end of the ranges statements comes from the -u of this command line, so it
  // must be set before those texts are built.
  gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -eALDEB -iDEPOS");
  // The same filters with a file as destination call another procedure, where the currency is no
  // longer after the branch but next to last, before the user.
  CIINPROVEN_Parametros archivo = lleno;
  archivo.destino = QStringLiteral("ARCHIVO");
  CIINPROVEN_Parametros corto = vacio;
  // A client too short to hold the second part: '12' goes as the first and null as the second.
  corto.txCliente = QStringLiteral("12");
  corto.destino = QStringLiteral("ARCHIVO");
  const struct {
    QString sentencia;
    // Compared as whole texts, blanks and commas included, because the arguments of the local
    // procedures go by position and one out of place would filter by the wrong field.
    const char* esperada;
  } casos[] = {
      {CIINPROVEN::SentenciaProyeccion(vacio),
       "execute custodia..sp_INT_InformeProyeccionVencim  @agrupado='D',@grupodep='F',@fecha_inicio='20270105',"
       "@fecha_final='20270131',@depositante=null,@sucursal=null,@cliente=null,@emisor=null,@instrumento=null,"
       "@serie=null,@xoperacion=null,@moneda=null,@cod_custodioP=null"},
      {CIINPROVEN::SentenciaProyeccion(lleno),
       "execute custodia..sp_INT_InformeProyeccionVencim  @agrupado='D',@grupodep='C',@fecha_inicio='20270105',"
       "@fecha_final='20270131',@depositante='ALDEB',@sucursal='ALDEB',@cliente='012003',@emisor='TESUS',"
       "@instrumento='tbill',@serie='T270318',@xoperacion='202600000001',@moneda='1',@cod_custodioP='12'"},
      {CIINPROVEN::SentenciaRangos(vacio),
       "exec marbo..sp_CUST_reporte_venci_rangos  '20270105','20270131',null,null, null, null, null, null, null,  null, "
       "'CORREDOR'"},
      {CIINPROVEN::SentenciaRangos(lleno),
       "exec marbo..sp_CUST_reporte_venci_rangos  '20270105','20270131','ALDEB','ALDEB','01',null, null, '012','003', "
       "null, 'CORREDOR'"},
      {CIINPROVEN::SentenciaRangos(archivo),
       "exec marbo..sp_CUST_RepVenciRangosASCII  '20270105','20270131','ALDEB','ALDEB',null, null, '012','003', null, "
       "'01','CORREDOR'"},
      {CIINPROVEN::SentenciaRangos(corto),
       "exec marbo..sp_CUST_RepVenciRangosASCII  '20270105','20270131',null,null,null, null, '12',null, null, "
       "null,'CORREDOR'"},
      {CIINPROVEN::SentenciaSemanal(vacio, "sp_CUST_vencimiento_semanal"),
       "exec marbo..sp_CUST_vencimiento_semanal null, null, null, null,'20270105','20270131',null, null, 'si','si'"},
      {CIINPROVEN::SentenciaSemanal(lleno, "sp_CUST_resumen_venc_semanal"),
       "exec marbo..sp_CUST_resumen_venc_semanal 'tbill','TESUS','QVD','QVD','20270105','20270131','01', null, "
       "'si','si'"},
  };
  for (const auto& k : casos) EXPECT_EQ(k.sentencia.toStdString(), k.esperada);
}

// The local runs ask for the currency (report destinations only), then the dates; the run by
// ranges then checks the caller's class, on the file too, and a branch without its depositant.
TEST_F(CorridasProyeccion, LasRevisionesAntesDeLaSentencia) {
  // A case names the user's line, the key, the boxes filled, the origin (1 ranges, 2 weekly
  // maturities, 3 weekly summary), the messages expected and whether the report's statement is
  // sent. The issuer's line expects neither message nor statement: that run ends in silence. The
  // sixth passes every check and then finds no rows.
  const struct {
    const char *linea, *clave, *moneda, *desde, *depositante;
    int origen;
    std::vector<std::string> cajas;
    bool consulta;
  } casos[] = {
      {kCorredor, "Imprimir", "", "05/01/2027", "ALDEB", 1, {"Debe indicar una moneda|0|"}, false},
      {kCorredor, "Ascii", "", "", "ALDEB", 1, {"Debe indicar una fecha inicial|0|"}, false},
      {kCorredor, "Visualizar", "02", "", "ALDEB", 1, {"Debe indicar una fecha inicial|0|"}, false},
      {"-uCORREDOR -tALDEB -eALDEB -iEMISO", "Ascii", "", "05/01/2027", "ALDEB", 1, {}, false},
      {kCorredor, "Ascii", "", "05/01/2027", "", 1,
       {" En un depositante los campos Depositante y Sucursal debe permanecer llenos|48|KTL KASTELIA"}, false},
      {kCorredor, "Ascii", "", "05/01/2027", "ALDEB", 1, {"No hay datos para el informe|16|VORTA"}, true},
      {kBolsa, "Visualizar", "", "05/01/2027", "", 2, {"Debe indicar una moneda|0|"}, false},
      {kBolsa, "Ascii", "", "", "", 3, {"Debe indicar una fecha inicial|0|"}, false},
  };
  for (const auto& k : casos) {
    auto p = Abra(k.linea, "CORRE");
    gSiglaEmpresa = QStringLiteral("KTL");
    (k.origen == 1 ? p->optVencLoc : k.origen == 2 ? p->OptVencLocSem : p->OptResumLocSem)->click();
    // The boxes are filled after the origin is clicked, since a weekly origin empties the
    // depositant and other filters.
    p->txDepositante->setText(QString::fromLatin1(k.depositante));
    p->txMoneda->setText(QString::fromLatin1(k.moneda));
    p->txDesde->setText(QString::fromLatin1(k.desde));
    const auto antes = Cajas().size();
    const auto lotes = Pulse(*p, k.clave);
    const auto cajas = Cajas();
    // The boxes of earlier cases are still in the list, so just those added by this key are
    // compared.
    EXPECT_EQ(std::vector<std::string>(cajas.begin() + static_cast<long>(antes), cajas.end()), k.cajas)
        << k.clave << k.origen;
    // The hour is asked for before the checks, so even a stopped run sends one batch; the second
    // is the report's statement.
    EXPECT_EQ(lotes.size(), k.consulta ? 2u : 1u) << k.clave << k.origen;
  }
}

TEST_F(CorridasProyeccion, LaProyeccionPorFechaAgrupaDepositanteMonedaYFecha) {
  auto p = Abra(kBolsa, "CEDIR");
  gLetraInforme = QStringLiteral("Lucida Console");
  // The printer starts with a font other than the report's, so that the two checks below can tell
  // before from after.
  impresora.FijeLetra(QFont(QStringLiteral("Otra")));
  QString letraEnDialogo;
  // The font is read while the dialog is open, the one moment that shows whether the report had
  // already changed it. Answering Accepted lets the run go on.
  modales.Guione(QStringLiteral("DialogoImpresora"), [&](QDialog&) {
    letraEnDialogo = impresora.Letra().family();
    return int(QDialog::Accepted);
  });
  const auto lotes = Pulse(*p, "Imprimir",
                           {Pago("ALDEB", "02", "20270115", "000112", "1000.50", "0", "10.25"),
                            Pago("ALDEB", "02", "20270120", "000112", "200", "5000", "0"),
                            Pago("BOREA", "02", "20270120", "000240", "1", "0", "0")});
  EXPECT_EQ(lotes.size(), 2u);
  EXPECT_EQ(letraEnDialogo, "Otra") << "the printer's dialog comes before the report's font";
  EXPECT_EQ(impresora.Letra().family(), "Lucida Console");
  const QStringList& l = impresora.lineas;
  // The dates and the depositant are in the headings and not in the line. The last amount is the
  // interest plus the amortisation less the charge: 1,000.50 + 0 - 10.25 = 990.25.
  const QString detalle = Blancos(20) + "202600000001 USTESU016290  000112  12  4.5000      1,000.50           0.00 " +
                          "     10.25         990.25 ";
  EXPECT_EQ(detalle.size(), 121);
  const int primero = static_cast<int>(l.indexOf(detalle));
  // Stops here if the line is missing or too near the top, since the checks below step back up to
  // eight lines from it.
  ASSERT_GT(primero, 9);
  // The three headings take three lines each with the text in the middle, which puts the
  // depositant 8 lines above the first detail, the currency 5 and the date 2.
  EXPECT_TRUE(l[primero - 8].contains("DEPOSITANTE [ALDEB / ALDEB]"));
  EXPECT_TRUE(l[primero - 5].contains("MONEDA: [02] DOLARES"));
  EXPECT_TRUE(l[primero - 2].contains("FECHA DE VENCIMIENTO: [15/01/2027]"));
  // A new date: its subtotal and heading; a new depositant: date subtotal, currency total, then
  // the depositant, currency and date headings.
  EXPECT_TRUE(l[primero + 2].endsWith("SUBTOTAL FECHA 15/01/2027     1,000.50           0.00      10.25         990.25 "));
  EXPECT_TRUE(l[primero + 5].contains("FECHA DE VENCIMIENTO: [20/01/2027]"));
  const QStringList orden = {"SUBTOTAL FECHA 20/01/2027", "TOTAL [02] DOLARES", "DEPOSITANTE [BOREA / BOREA]",
                             "MONEDA: [02] DOLARES", "FECHA DE VENCIMIENTO: [20/01/2027]", "000240"};
  // The search goes on from the line after the last match, so the texts must appear in this order
  // and an earlier copy, like the first currency heading, does not count.
  int desde = primero + 7;
  for (const QString& texto : orden) {
    const int i = static_cast<int>(l.indexOf(QRegularExpression(".*" + QRegularExpression::escape(texto) + ".*"), desde));
    EXPECT_GT(i, desde - 1) << texto.toStdString();
    desde = i + 1;
  }
  // BOREA's totals show just its own 1.00, which proves that ALDEB's date and currency levels were
  // cleared on the change of depositant.
  EXPECT_TRUE(l[l.size() - 5].endsWith("SUBTOTAL FECHA 20/01/2027         1.00           0.00       0.00           1.00 "));
  EXPECT_TRUE(l[l.size() - 2].endsWith("TOTAL [02] DOLARES         1.00           0.00       0.00           1.00 "));
  // A run that ends well clears its progress words from the panel; the next test shows that a
  // failed one does not.
  EXPECT_TRUE(p->Anuncio->TextoPanel(1).isEmpty());
}

// A printer that goes off mid-run: the words once, and the panel keeps what it said.
TEST_F(CorridasProyeccion, UnErrorDejaElAnuncioComoEstaba) {
  auto p = Abra(kBolsa, "CEDIR");
  // Twelve lines let the run begin before the printer fails, so the error comes in the middle of
  // printing and not on opening.
  impresora.fallaTrasLineas = 12;
  Pulse(*p, "Imprimir", {Pago("ALDEB", "02", "20270115", "000112", "1", "0", "0")});
  EXPECT_EQ(Cajas().back(), "Error en la impresión, revise la impresora|32|");
  EXPECT_EQ(p->Anuncio->TextoPanel(1), "Imprimiendo el informe");
  // The half-printed document is thrown away and not sent as a finished one.
  EXPECT_TRUE(impresora.descartado);
}

// The client's name shows only to a user held to its company; 112 and 000112 are one client.
TEST_F(CorridasProyeccion, LaProyeccionPorClienteComparaNumeros) {
  for (const bool restringido : {true, false}) {
    auto p = restringido ? Abra(kCorredor, "CORRE") : Abra(kBolsa, "CEDIR");
    // Groups by client in place of maturity; set before the key, as the run reads the choice when
    // it starts.
    p->opCliente->setChecked(true);
    Pulse(*p, "Imprimir",
          {Pago("ALDEB", "02", "20270115", "000112", "100", "0", "0"), Pago("ALDEB", "02", "20270116", "112", "50", "0", "0")});
    const QStringList& l = impresora.lineas;
    const QString cliente = restringido ? "Cliente: [000112] ROJAS UGALDE JOSE" : "Cliente: [000112]";
    // One heading for two rows: "000112" and "112" are equal as numbers, though a comparison of
    // texts would open a second group.
    EXPECT_EQ(l.filter(QRegularExpression(".*Cliente: \\[.*")).size(), 1) << restringido;
    EXPECT_EQ(l.filter(cliente).size(), 1) << restringido;
    // Grouped by client, the line gives the maturity where the other grouping gives the client,
    // and is four characters longer: 16/01/2027 takes 10 places and 000112 takes 6.
    const QString detalle = Blancos(20) + "202600000001 USTESU016290  12  16/01/2027  4.5000 " + Der("50.00", 13) + " " +
                            Der("0.00", 14) + " " + Der("0.00", 10) + " " + Der("50.00", 14) + " ";
    EXPECT_EQ(detalle.size(), 125);
    EXPECT_TRUE(l.contains(detalle));
    // A single subtotal confirms that both rows fell into the same client's group.
    EXPECT_EQ(l.filter("SUBTOTAL Cliente").size(), 1);
  }
}

// Every column as it came, column 12 empty for the exchange and the regulator; the panel counts.
TEST_F(CorridasProyeccion, ElArchivoDeLaProyeccion) {
  for (const bool bolsa : {true, false}) {
    auto p = bolsa ? Abra(kBolsa, "CEDIR") : Abra(kCorredor, "CORRE");
    const QString ruta = Archivo("CIINPROVEN.TXT");
    QStringList panel;
    // The count is on the panel just while the box is shown and is wiped afterwards, so it has to
    // be read from inside the message's hook.
    mensajes.alMostrar = [&](const plataforma::CajaMensaje&) { panel << p->Anuncio->TextoPanel(1); };
    Pulse(*p, "Ascii", {Pago("ALDEB", "02", "20270115", "000112", "1000.50", "0", "10.25"),
                        Pago("ALDEB", "03", "20270116", "000112", "2", "0", "0")});
    // The field stays in its place with nothing in it for the exchange, so the columns after it do
    // not move.
    const QString nombre = bolsa ? "" : "ROJAS UGALDE JOSE";
    // The file has no header line. Dates and amounts go as the server gave them, 20270115 and
    // 1000.50, without the report's masks, and lines end in CR LF.
    EXPECT_EQ(Lea(ruta), "02,DOLARES,ALDEB,ALDEB,202600000001,USTESU016290,TESUS,tbill,12,20270115,000112," + nombre +
                             ",T270318,4.5,1000.50,0,10.25\r\n03,EUROS,ALDEB,ALDEB,202600000001,USTESU016290,TESUS,tbill,"
                             "12,20270116,000112," + nombre + ",T270318,4.5,2,0,0\r\n");
    EXPECT_EQ(panel, QStringList{"2 registros transferidos exitosamente"});
    EXPECT_EQ(Cajas().back(), "2 registros transferidos exitosamente|0|");
    EXPECT_TRUE(p->Anuncio->TextoPanel(1).isEmpty());
  }
}

TEST_F(CorridasProyeccion, LosVencimientosEntreRangos) {
  auto p = Abra(kCorredor, "CORRE");
  p->optVencLoc->click();
  p->txMoneda->setText(QStringLiteral("1"));
  p->txNombreMoneda->setText(QStringLiteral("COLONES"));
  // One title and two coupons of the same account and day. The faces 85.5 and 10.005 are chosen to
  // show the rounding to two decimals, both in the line and in the totals.
  Pulse(*p, "Imprimir", {Rango("15/01/2027", "000000000101", "000000000000", "000000000000", "85.5", "112"),
                         Rango("15/01/2027", "000000000101", "000000000003", "000000000000", "10.005", "112"),
                         Rango("15/01/2027", "000000000101", "000000000004", "000000000000", "10.005", "112")});
  const QStringList& l = impresora.lineas;
  // The first date is written "5  ENERO", with no leading zero and two blanks, while the second
  // reads "31 DE ENERO"; the weekly reports write both in the longer form.
  EXPECT_TRUE(l[2].contains(" REPORTE DE VENCIMIENTO ENTRE RANGOS DEL 5  ENERO DE 2027 AL 31 DE ENERO DE 2027 "));
  EXPECT_TRUE(l[2].contains("PAG:"));
  EXPECT_EQ(l[3].trimmed(), "PARA EL DEPOSITANTE: ALDEB - ALDEBARAN VALORES");
  EXPECT_EQ(l[5].trimmed(), "PARA LA MONEDA: 1 - COLONES");
  EXPECT_EQ(l[6].trimmed(), "LUGAR DE CUSTODIA: PC - PUESTO COMPRADOR");
  // Leading zeros are dropped, so 000000000101 prints as 101, and a zero coupon or amortisation
  // leaves its place blank: 27 characters between the title number and the face value.
  const QString titulo = "MHAC    TP     9.20 202600000700 " + Der("101", 12) + Blancos(27) + Der("85.50", 20) +
                         " 15/01/2027   S   " + Der("0.00", 20) + " ";
  EXPECT_EQ(titulo.size(), 131);
  const int i = static_cast<int>(l.indexOf(titulo));
  ASSERT_GT(i, 0);
  // These 25 characters hold the amortisation, blank as it is zero, and then the coupon,
  // right-justified in 12.
  EXPECT_EQ(l[i + 1].mid(46, 25), Blancos(13) + Der("3", 12));
  EXPECT_EQ(l[i + 1].mid(72, 20), Der("10.01", 20));
  // Each 10.005 is rounded to 10.01 before it is added, so the sum is 20.02; adding first would
  // give 20.01. There is one account in one custody, so the three columns agree.
  EXPECT_TRUE(l.contains("Tot Cup:" + Der("20.02", 20) + Blancos(8) + Der("20.02", 20) + Blancos(8) + Der("20.02", 20)))
      << "the face value as its mask rounds it, in every level";
  EXPECT_EQ(l.back(), CERUTINA::Centre(QStringLiteral("*** Fin del Reporte ***"), 130));
  // The coupons stay out of the titles' total, which is the 85.50 of the first row alone.
  EXPECT_EQ(l[l.size() - 5], Blancos(89) + "TITULOS        : " + Der("85.50", 24) + "  ");
  EXPECT_EQ(p->estado.ContadorLineasProyeccion, l.size() - 2) << "nor the column heading nor the closing line count";
}

// The file of the ranges: its header of 23 names; the account's description only for participants.
TEST_F(CorridasProyeccion, ElArchivoDeRangos) {
  for (const char* linea : {kCorredor, "-uCORREDOR -tALDEB -eALDEB -iPUEST", "-uCORREDOR -tKTL -eKTL -iEMISO"}) {
    auto p = Abra(linea, "CORRE");
    gSiglaEmpresa = QStringLiteral("KTL");
    p->optVencLoc->click();
    const QString ruta = Archivo("VENRANGO.TXT");
    Fila fila;
    // Fields that carry their own number show in the comparison that none is moved or lost.
    for (int n = 1; n <= 23; ++n) fila.push_back("c" + std::to_string(n));
    Pulse(*p, "Ascii", {fila});
    // The expected value follows from the -i of the line: an issuer gets a single blank in the
    // seventeenth field, where the others get the account's description.
    const bool participante = !QByteArray(linea).contains("EMISO");
    EXPECT_EQ(Lea(ruta), "Numero de Operacion,Fecha de Operacion,Numero de Titulo,Numero de Cupon,Numero de Amortizacion,"
                         "Consecutivo,Fecha de Vencimiento,Depositante,Sucursal,Emisor,Instrumento,Serie,Custodia,"
                         "SubCustodia,Cuenta,SubCuenta,Descripcion Cuenta,Valor Facial,Moneda,Descripcion Moneda,"
                         "Lugar de Custodia,Tasa Facial,Periodicidad\r\nc1,c2,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12,c13,c14,"
                         "c15,c16," + QString(participante ? "c17" : " ") + ",c18,c19,c20,c21,c22,c23\r\n")
        << linea;
  }
}

TEST_F(CorridasProyeccion, ElVencimientoSemanalCalculaBrutoYRetencion) {
  auto p = Abra(kBolsa, "CEDIR");
  p->OptVencLocSem->click();
  p->txMoneda->setText(QStringLiteral("01"));
  p->txNombreMoneda->setText(QStringLiteral("COLONES"));
  // Titles, coupons and an amortisation of one pair, and then "tp" in lower case, which counts as
  // another instrument. Of the three coupons, one is retained at 15 per cent, one is marked exempt
  // and one is retained at 7.
  Pulse(*p, "Imprimir",
        {Semana("101", "0", "0", "TP", "500", "N", "", ""), Semana("101", "0", "1", "TP", "85.00", "N", "R", "15"),
         Semana("101", "0", "2", "TP", "85.00", "S", "R", "15"), Semana("102", "0", "1", "TP", "1000.00", "N", "R", "7"),
         Semana("101", "1", "0", "TP", "300", "", "", ""), Semana("103", "0", "0", "tp", "7", "", "", "")});
  const QStringList& l = impresora.lineas;
  EXPECT_TRUE(l[2].contains(" VENCIMIENTO SEMANAL DEL 05 DE ENERO DE 2027 AL 31 DE ENERO DE 2027 "));
  EXPECT_EQ(l[3].trimmed(), "LUGAR DE CUSTODIA: DOREZ - CENTRAL DE ANOTACION LOCAL");
  EXPECT_EQ(l[5].trimmed(), "MINISTERIO DE HACIENDA  :  TITULO DE PROPIEDAD");
  EXPECT_EQ(l[6].trimmed(), "PARA TODAS LAS CUSTODIAS Y SUBCUSTODIAS");
  EXPECT_EQ(l[7].trimmed(), "EN COLONES");
  // The start shared by the lines of title 101, whose amortisation prints as 0; the lambda adds
  // the coupon, the face value and the rest.
  const QString inicio = "15/12/2026 202600000700          101            0 ";
  const auto fila = [&](const char* cupon, const char* facial, const QString& resto) {
    return inicio + Der(cupon, 12) + " ALDEB ALDEB " + Der(facial, 18) + " " + resto;
  };
  // A title has neither gross amount nor retention, and 30 blanks keep the place of both columns.
  const int i = static_cast<int>(l.indexOf(fila("0", "500.00", Blancos(30) + " 1.5000  N")));
  ASSERT_GT(i, 0);
  EXPECT_EQ(l[i].size(), 134);
  // The face is what remains after the retention, so the gross is 85 / (1 - 0.15) = 100 and the
  // retention 15.
  EXPECT_EQ(l[i + 1], fila("1", "85.00", Der("100.00", 16) + " " + Der("15.00", 12) + "  1.5000  N"));
  // The mark S makes the coupon exempt: the gross printed is the face itself and the retention
  // 0.00, even though the row brings a 15.
  EXPECT_EQ(l[i + 2], fila("2", "85.00", Der("85.00", 16) + " " + Der("0.00", 12) + "  1.5000  S"));
  // The same rule at 7 per cent: 1,000 / 0.93 = 1,075.27, of which 75.27 is retained.
  EXPECT_TRUE(l[i + 3].contains(Der("1,075.27", 16) + " " + Der("75.27", 12)));
  // The pair's totals: amortisations outside the pair's total; the gross amount of every coupon.
  const QString monto = "##,###,###,###,##0.00";
  // Coupons add to 85 + 85 + 1,000 = 1,170, and with the title's 500 the pair gives 1,670; the 300
  // amortised is left out. The gross total is 100 + 100 + 1,075.27, counting the exempt coupon at
  // 100 though its line shows 85. The numbers in brackets are the rows of each kind.
  EXPECT_EQ(l.mid(i + 5, 5),
            (QStringList{QString(132, '_'), "  TOTAL DE TITULOS          --> " + Der("500.00", 20) + " (1)",
                         "  TOTAL DE AMORTIZACIONES   --> " + Der("300.00", 20) + " (1)     TOTAL DEL EMISOR-INSTRUMENTO :"
                         " MHAC - TP  --> " + Der("1,670.00", 20),
                         "  TOTAL DE CUPONES          --> " + Der("1,170.00", 20) + " (3)   MONTO BRUTO DE LOS CUPONES   : " +
                             Blancos(15) + Der("1,275.27", 20),
                         QString(132, '_')}));
  EXPECT_EQ(impresora.saltos, 1) << "the next instrument starts a page";
  // The second pair has one title and no coupons, so its zeros show that the sums and counts began
  // again.
  EXPECT_TRUE(l.contains("  TOTAL DE CUPONES          --> " + Der("0.00", 20) + " (0)"));
  EXPECT_EQ(l.back(), CERUTINA::Centre(QStringLiteral("*** Fin del Reporte ***"), 130));
}

TEST_F(CorridasProyeccion, LosArchivosSemanales) {
  auto p = Abra(kBolsa, "CEDIR");
  p->OptVencLocSem->click();
  QString ruta = Archivo("VENCSEMANAL.TXT");
  Pulse(*p, "Ascii", {Semana("101", "0", "1", "TP", "85.00", "N", "R", "15")});
  // Fourteen of the row's 21 fields are written. The face goes as it came, with no gross amount or
  // retention, and the names of issuer and instrument are left out.
  EXPECT_EQ(Lea(ruta), "Fecha Vencimiento,Numero Operacion,Numero Titulo,Amortizacion,Cupon,Emisor,Instrumento,Depositante,"
                       "Sucursal,Valor Facial,Custodia,SubCustodia,Lugar de Custodia,Premio\r\n15/12/2026,202600000700,"
                       "101,0,1,MHAC,TP,ALDEB,ALDEB,85.00,QVD,QVD,DOREZ,1.5\r\n");
  // The same form goes on with the other origin, so the second file must take its header and
  // columns from the new choice. It writes eight of the row's eleven fields.
  p->OptResumLocSem->click();
  ruta = Archivo("RESUMSEMANAL.TXT");
  Pulse(*p, "Ascii", {Resumen("15/12/2026", "MHAC", "TP", "85.00", "101", "1", "0")});
  EXPECT_EQ(Lea(ruta), "Fecha Vencimiento,Emisor,Instrumento,Valor Facial,Numero Titulo,Cupon,Amortizacion,Lugar de "
                       "Custodia\r\n15/12/2026,MHAC,TP,85.00,101,1,0,DOREZ\r\n");
}

// Lower case builds macro-title lists (a title and its coupon one entry), upper case counts
// physical rows, mixed case neither; an instrument change under one issuer and date prints its
// line and list but no issuer total, and the next line shows neither date nor issuer.
TEST_F(CorridasProyeccion, ElResumenSemanalCuentaMacrosYFisicos) {
  auto p = Abra(kBolsa, "CEDIR");
  p->OptResumLocSem->click();
  p->txMoneda->setText(QStringLiteral("02"));
  p->txNombreMoneda->setText(QStringLiteral("DOLARES"));
  std::vector<Fila> filas = {Resumen("15/12/2026", "MHAC", "bemac", "100", "7", "0", "0"),
                             Resumen("15/12/2026", "MHAC", "bemac", "15", "7", "1", "0"),
                             Resumen("15/12/2026", "MHAC", "bemac", "200", "8", "0", "0"),
                             Resumen("15/12/2026", "MHAC", "TP", "50", "9", "0", "0"),
                             Resumen("15/12/2026", "MHAC", "Cdp", "5", "10", "0", "0"),
                             Resumen("16/12/2026", "BCCEN", "bemac", "30", "11", "0", "0")};
  // Nine rows with the same title number in upper case count as nine, because physical titles are
  // counted by row and not by number.
  for (int n = 0; n < 9; ++n) filas.push_back(Resumen("16/12/2026", "BCCEN", "BEM", "1", "12", "0", "1"));
  Pulse(*p, "Imprimir", filas);
  const QStringList& l = impresora.lineas;
  EXPECT_TRUE(l[2].contains(" R E S U M E N  D E L  V E N C I M I E N T O  S E M A N A L "));
  EXPECT_EQ(l[3].trimmed(), "DEL 05 DE ENERO DE 2027 AL 31 DE ENERO DE 2027");
  EXPECT_EQ(l[5].trimmed(), "EN LA MONEDA DE: DOLARES");
  // The 88 blanks put the list to the right of the instrument's line, under its own columns of
  // number, title and coupon.
  const auto macro = [](const char* numero, const char* titulo, const char* cupon) {
    return Blancos(88) + Der(numero, 12) + " " + Der(titulo, 14) + " " + Der(cupon, 14);
  };
  const int i = static_cast<int>(l.indexOf(QRegularExpression("^15/12/2026  MHAC   bemac.*")));
  ASSERT_GT(i, 0);
  // The three rows of bemac make one line: titles 100 + 200, the coupon of 15, and 315 in all.
  EXPECT_EQ(l[i], "15/12/2026  MHAC   bemac  " + Der("300.00", 13) + " " + Der("15.00", 13) + " " + Der("0.00", 13) + " " +
                      Der("315.00", 20) + " ");
  // Title 7 and its coupon share one entry, 100.00 and 15.00, though they came in two rows. TP and
  // Cdp follow with no list of their own and with date and issuer blank.
  EXPECT_EQ(l.mid(i + 1, 4), (QStringList{macro("7", "100.00", "15.00"), macro("8", "200.00", "0.00"),
                                          Blancos(19) + "TP     " + Der("50.00", 13) + " " + Der("0.00", 13) + " " +
                                              Der("0.00", 13) + " " + Der("50.00", 20) + " ",
                                          Blancos(19) + "Cdp    " + Der("5.00", 13) + " " + Der("0.00", 13) + " " +
                                              Der("0.00", 13) + " " + Der("5.00", 20) + " "}));
  // The issuer's total covers its three instruments: 315 + 50 + 5 = 370.
  EXPECT_EQ(l[i + 6], Blancos(36) + "TOTAL PARA EL EMISOR : MHAC   " + Der("370.00", 22));
  EXPECT_EQ(l.filter("TOTAL PARA EL EMISOR").size(), 2);
  EXPECT_TRUE(l.contains(macro("11", "30.00", "0.00")));
  // The macro-titles are 7, 8 and 11; the physical ones are the TP row and the nine of BEM. The
  // row of Cdp is in neither count, so the total is 3 + 10 = 13.
  EXPECT_EQ(l[l.size() - 2], CERUTINA::Centre(QStringLiteral(" RESUMEN: Macros:(3) Físicos:(10) Total:(13) "), 130));
  EXPECT_EQ(l.back(), CERUTINA::Centre(QStringLiteral(" *** Fin del Reporte *** "), 130));
}

// Each comma file of the projections: a value holding a comma is quoted and reads back as one
// field, the line keeping its number of fields.
TEST_F(CorridasProyeccion, UnValorConComaEsUnSoloCampoEnCadaArchivo) {
  Fila rango;
  for (int n = 1; n <= 23; ++n) rango.push_back("c" + std::to_string(n));
  rango[0] = "c1, x";
  Fila pago = Pago("ALDEB", "02", "20270115", "000112", "1000.50", "0", "10.25");
  pago[11] = "ROJAS UGALDE, JOSE";
  Fila resumen = Resumen("15/12/2026", "MHAC", "TP", "85.00", "101", "1", "0");
  resumen[9] = "DOREZ, S.A.";
  // Each case gives the file, the user, the origin's button, the row, and then the line to read,
  // its number of fields and the field with the comma. The line is 0 for the projection, which
  // writes no header, and 1 for the others.
  const struct {
    const char *archivo, *usuario, *perfil;
    // A pointer to the member and not to a button, since each case opens a form of its own; null
    // leaves the international origin chosen by the load.
    QRadioButton* CIINPROVEN::*opcion;
    Fila fila;
    int linea, campos, campo;
    const char* valor;
  } casos[] = {
      {"CIINPROVEN.TXT", kCorredor, "CORRE", nullptr, pago, 0, 17, 11, "ROJAS UGALDE, JOSE"},
      {"VENRANGO.TXT", kCorredor, "CORRE", &CIINPROVEN::optVencLoc, rango, 1, 23, 0, "c1, x"},
      {"RESUMSEMANAL.TXT", kBolsa, "CEDIR", &CIINPROVEN::OptResumLocSem, resumen, 1, 8, 7, "DOREZ, S.A."},
  };
  for (const auto& k : casos) {
    auto p = Abra(k.usuario, k.perfil);
    gSiglaEmpresa = QStringLiteral("KTL");
    if (k.opcion) ((*p).*(k.opcion))->click();
    const QString ruta = Archivo(k.archivo);
    Pulse(*p, "Ascii", {k.fila});
    const QStringList campos = pruebas::CamposDeArchivo(ruta, k.linea);
    // Stops on a wrong count: an unquoted comma would give one field more and shift the index read
    // next.
    ASSERT_EQ(campos.size(), k.campos) << k.archivo;
    EXPECT_EQ(campos[k.campo], k.valor) << k.archivo;
  }
}

}  // namespace ciinproven_corridas_test_cpp
