// The maturity projection screen on the scripted connection: its origins for each kind of user,
// the dates and the custody checks, and the international projection's pieces.
#include "intl/reports/tests/PruebaInforme.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <memory>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/reports/CIINPROVEN.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"

namespace ciinproven_test_cpp {

using namespace pruebas_informe;

// Drives the CIINPROVEN form with queued query results and a printer that keeps the lines written
// to it. Rows are queued before the call that reads them, since the form takes results in the
// order they were queued. The first tests load the form through Abra and work its controls; the
// later ones skip the buttons and call the report's printing pieces inside EnImpresora, after
// setting the state those pieces share: keys, totals and the line counter. Expected lines are
// compared with their exact padding, so a change of one column's width breaks them.
struct ProyeccionVencimientos : PruebaInforme {
  // The load's own results go in first and the one-row date after them, both before Cargue runs.
  // That queued date is the one found later in txDesde and txHasta.
  std::unique_ptr<CIINPROVEN> Abra(const char* linea, const char* perfil) {
    EncoleCarga(linea, perfil, false);
    conexion->EncoleFilas({"fecha"}, {{"14/12/2026"}});
    auto p = std::make_unique<CIINPROVEN>();
    p->Cargue();
    return p;
  }
};

TEST_F(ProyeccionVencimientos, LosOrigenesDeCadaUsuario) {
  // One body covers both kinds of user: the flag picks the command line and profile, and then
  // serves as the expected value of the enabled states that depend on the user.
  for (const bool restringido : {true, false}) {
    auto p = restringido ? Abra(kCorredor, "CORRE") : Abra(kBolsa, "CEDIR");
    EXPECT_EQ(p->UsuarioRestringido, restringido);
    EXPECT_TRUE(p->optVencInt->isChecked() && p->optVencInt->isEnabled());
    // The range origin is open to the restricted user and closed to the other; the two weekly
    // origins are the reverse. The international one starts checked for both.
    EXPECT_EQ(p->optVencLoc->isEnabled(), restringido);
    EXPECT_EQ(p->OptVencLocSem->isEnabled(), !restringido);
    EXPECT_EQ(p->OptResumLocSem->isEnabled(), !restringido);
    EXPECT_EQ(p->txDesde->text(), "14/12/2026");
    EXPECT_EQ(p->txHasta->text(), "14/12/2026");
    // A restricted user cannot type another depositant, so the box is closed for him.
    EXPECT_EQ(p->txDepositante->isEnabled(), !restringido);
    // Custody stays hidden while the international origin is chosen; the next test shows it
    // appearing with a weekly one.
    EXPECT_FALSE(p->Custodia->isVisibleTo(p.get()));
    for (const char* clave : {"Imprimir", "Visualizar", "Ascii"})
      EXPECT_TRUE(p->Tbar2->Boton(QString::fromLatin1(clave))->isEnabled());
  }
}

TEST_F(ProyeccionVencimientos, TrasUnOrigenSemanalElDepositanteQuedaVacioYCerrado) {
  auto p = Abra(kBolsa, "CEDIR");
  // The filters stand in their frame.
  EXPECT_EQ(p->Frame1->title(), "Filtrar para ");
  for (QWidget* w : std::initializer_list<QWidget*>{p->txDepositante, p->txCliente, p->txEmisor, p->txSerie,
                                                    p->txOperacion, p->txCustodio, p->txMoneda})
    EXPECT_TRUE(p->Frame1->isAncestorOf(w)) << w->objectName().toStdString();
  // The boxes are filled before the origin changes, so that finding them empty afterwards proves
  // the click cleared them.
  p->txDepositante->setText(QStringLiteral("ALDEB"));
  p->txSucursal->setText(QStringLiteral("ALDEB"));
  p->txEmisor->setText(QStringLiteral("FENIX"));
  p->OptVencLocSem->click();
  EXPECT_TRUE(p->txDepositante->text().isEmpty() && p->txSucursal->text().isEmpty());
  EXPECT_FALSE(p->txDepositante->isEnabled() || p->etDepositante->isEnabled() || p->txCliente->isEnabled());
  // The issuer is treated differently from the depositant: its text is cleared too, but the box
  // stays open, because the weekly statements still filter by issuer.
  EXPECT_TRUE(p->txEmisor->isEnabled() && p->txEmisor->text().isEmpty());
  EXPECT_TRUE(p->Custodia->isVisibleTo(p.get()) && p->lblCustodia->isVisibleTo(p.get()));
  EXPECT_FALSE(p->FrameAgrupado->isVisibleTo(p.get()));
  // Going back to the international origin reopens the operation and client boxes and shows the
  // grouping frame again, but the depositant stays closed. The way back is not a full undo of the
  // weekly click.
  p->optVencInt->click();
  EXPECT_FALSE(p->txDepositante->isEnabled());
  EXPECT_TRUE(p->txOperacion->isEnabled() && p->txCliente->isEnabled());
  EXPECT_TRUE(p->FrameAgrupado->isVisibleTo(p.get()));

  p->OptResumLocSem->click();
  p->Custodia->setText(QStringLiteral("cusli"));
  // A result with a column and no rows stands for a custody that does not exist.
  conexion->EncoleFilas({"nem_cus"}, {});
  // The mark is taken after the earlier traffic, so the comparison below sees just the batch sent
  // on leaving the box.
  const auto desde = conexion->Lotes().size();
  Salga(p->Custodia);
  // The typed "cusli" reaches the statement as 'CUSLI'. The text is compared whole, including the
  // two blanks before the equals sign.
  EXPECT_EQ(LotesDesde(desde), std::vector<std::string>{
                                   "select nem_cus from marbo..CECUSTOD where estado = 'A' and nem_cus  = 'CUSLI'"});
  EXPECT_EQ(Cajas(), std::vector<std::string>{" Custodia no Existe !|32|Sentoria"});
  // An unknown custody is wiped from the box after the message, so it cannot go on to the report's
  // parameters.
  EXPECT_TRUE(p->Custodia->text().isEmpty());
  p->Custodia->setText(QStringLiteral("CUSLI"));
  conexion->EncoleFilas({"nem_cus"}, {{"CUSLI"}});
  Salga(p->Custodia);
  // A custody that exists is copied into the sub-custody box.
  EXPECT_EQ(p->Subcustodia->text(), "CUSLI");
  // Pressing the button makes the form gather its boxes into the parameters that UltimosParametros
  // returns; without it the checks below would have no run to read.
  p->ProceseBoton(QStringLiteral("Ascii"));
  EXPECT_EQ(p->UltimosParametros().origen, CIINPROVEN_Parametros::Origen::ResumenSemanalLocal);
  EXPECT_EQ(p->UltimosParametros().Custodia, "CUSLI");
  EXPECT_EQ(p->UltimosParametros().Subcustodia, "CUSLI");
  EXPECT_FALSE(p->UltimosParametros().UsuarioRestringido);
}

TEST_F(ProyeccionVencimientos, LasFechasPidenAmbasYEnOrden) {
  auto p = Abra(kBolsa, "CEDIR");
  // Each case gives both dates and the expected message, with a null message meaning that no box
  // may appear. An equal pair such as 14/12/2026 twice is a valid range of one day; 15/12 to 14/12
  // is not.
  const struct {
    const char *desde, *hasta, *mensaje;
  } casos[] = {{"", "14/12/2026", "Debe especificar ambas fechas"},
               {"15/12/2026", "14/12/2026", "Rango de fechas incorrecto"},
               {"14/12/2026", "14/12/2026", nullptr},
               {"01/12/2026", "31/12/2026", nullptr}};
  for (const auto& k : casos) {
    // Boxes pile up over the loop, so each case compares the growth from this count: one more when
    // a message is due, none otherwise.
    const auto cajas = mensajes.Cajas().size();
    p->txDesde->setText(QString::fromLatin1(k.desde));
    p->txHasta->setText(QString::fromLatin1(k.hasta));
    Salga(p->txHasta);
    // This one stops the test on failure, because the next check reads the last box and there
    // might be none.
    ASSERT_EQ(mensajes.Cajas().size() - cajas, k.mensaje ? 1u : 0u) << k.desde;
    if (k.mensaje) {
      EXPECT_EQ(mensajes.Cajas().back().texto, k.mensaje);
    }
  }
}

TEST_F(ProyeccionVencimientos, LasPiezasDeLaProyeccionInternacional) {
  auto p = Abra(kBolsa, "CEDIR");
  const struct {
    int lineas;
    bool deposito;
    // The counter before the call, which piece prints, and the page jumps and counter expected.
    // The depositant heading at 86 stays on the page and ends at 86 + 3 = 89; at 87 it jumps, and
    // ends at nine heading lines plus its own three. The currency title still fits at 88, ending
    // at 91, and jumps at 90.
    int saltos, despues;
  } casos[] = {{88, true, 1, 9 + 3}, {87, true, 1, 9 + 3}, {86, true, 0, 89}, {88, false, 0, 91}, {90, false, 1, 12}};
  for (const auto& k : casos) {
    impresora.saltos = 0;
    EnImpresora(*p, 0, [&](CorridaClasica& c) {
      // The depositant key is two halves of five characters, padded with blanks. The padding must
      // be kept, since the heading cuts the key by position: "AB   " and "01   " print as [AB    /
      // 01   ].
      p->estado.ClaveDepositante = QStringLiteral("AB   01   ");
      p->estado.ClaveMoneda = QStringLiteral("[01] DOLARES");
      p->estado.ContadorLineasProyeccion = static_cast<std::int16_t>(k.lineas);
      k.deposito ? p->EncabezadoDepositante(c) : p->ImprimaTituloMoneda(c);
    });
    EXPECT_EQ(impresora.saltos, k.saltos) << k.lineas << k.deposito;
    EXPECT_EQ(p->estado.ContadorLineasProyeccion, k.despues) << k.lineas << k.deposito;
  }

  // The loop above left its lines in the printer; they are dropped before this run, whose lines
  // are checked by index.
  impresora.lineas.clear();
  const QStringList l = EnImpresora(*p, 0, [&](CorridaClasica& c) {
    p->estado.ClaveDepositante = QStringLiteral("AB   01   ");
    p->estado.ClaveFecha = QStringLiteral("14/12/2026");
    p->estado.ClaveMoneda = QStringLiteral("[01] DOLARES DE LOS ESTADOS UNIDOS DE AMERICA DEL NORTE Y MAS");
    p->EncabezadoDepositante(c);
    auto& t = p->estado.TotalesVencimiento;
    // The second index is the level: 0 for the date and 1 for the currency. Both are filled alike
    // so the test can tell which level a subtotal clears.
    for (int n : {0, 1}) {
      t[0][n] += 100;
      t[1][n] += 50;
      t[2][n] += 10;
    }
    p->ImprimaSubtotalFecha(c);
    // The date subtotal leaves the currency level alone: its 100 must still be there for the
    // currency subtotal, which then clears it.
    EXPECT_EQ(t[0][1], ModUtil::NumeroDecimal(100));
    p->ImprimaSubtotalMoneda(c);
    EXPECT_TRUE(t[2][1].EsCero());
  });
  EXPECT_TRUE(l[2].contains(QStringLiteral("PROYECCIÓN DE VENCIMIENTOS ENTRE EL 14/12/2026 Y EL 14/12/2026")));
  EXPECT_EQ(l[6], QString(20, QLatin1Char(' ')) + "   Número de    Código de                                    "
                                                    "               Cargo por               ");
  EXPECT_EQ(l[6].size(), 120);
  const QString titulo = QStringLiteral("DEPOSITANTE [AB    / 01   ]");
  // The indent centres the title in 130 columns, a half rounding to the even number. The title has
  // 27 characters: 103 / 2 gives 51, and as 103 % 4 is 3 the exact 51.5 goes up to 52. A remainder
  // of 1 would stay at the lower number.
  const QString sangria((130 - titulo.size()) / 2 + ((130 - titulo.size()) % 4 == 3 ? 1 : 0), QLatin1Char(' '));
  // The page heading takes indexes 0 to 8, so the depositant's three lines begin at 9, in step
  // with the 9 + 3 of the cases above.
  EXPECT_EQ(l.mid(9, 3), (QStringList{sangria + QString(titulo.size(), QLatin1Char('-')), sangria + titulo,
                                      sangria + QString(titulo.size(), QLatin1Char('-'))}));
  const QString regla = QString(66, QLatin1Char(' ')) + "------------- -------------- ---------- --------------";
  // The last amount is the first two less the charge: 100 + 50 - 10 = 140.
  const QString montos = QStringLiteral("       100.00          50.00      10.00         140.00 ");
  EXPECT_EQ(l.mid(12, 3), (QStringList{regla, QString(41, QLatin1Char(' ')) + "SUBTOTAL FECHA 14/12/2026" + montos, ""}));
  const QString total = QStringLiteral("TOTAL [01] DOLARES DE LOS ESTADOS UNIDOS DE AMERICA DEL NORTE Y MAS");
  // The label's field is 66 wide and keeps its right end. This text has 67 characters, so the line
  // begins with "OTAL [01]" and the amounts stay in their columns.
  EXPECT_EQ(l[16], total.right(66) + montos);
}

// A row of the local maturities by date range: day, title, coupon and amortisation numbers,
// face value, custody, sub-custody, the account's two parts and the custody place.
std::vector<std::string> FilaRangos(const char* dia, const char* titulo, const char* cupon, const char* amortizacion,
                                    const char* facial, const char* custodia, const char* cuenta) {
  // Fields not set below stay empty. These indexes count from 0 while DevuelvaColumna counts from
  // 1: the place in f[16] is its column 17, and the day in f[2] its column 3.
  std::vector<std::string> f(20, "");
  f[2] = dia;
  f[4] = titulo;
  f[5] = cupon;
  f[6] = amortizacion;
  f[8] = facial;
  // One argument fills custody and sub-custody, so in these rows both change together.
  f[11] = custodia;
  f[12] = custodia;
  f[13] = "000";
  f[14] = cuenta;
  f[16] = "PC";
  f[18] = "CTA ";
  f[19] = "A";
  return f;
}

TEST_F(ProyeccionVencimientos, LosBloquesDeRangosSiguenLosCambiosDeCuentaCustodiaYDia) {
  auto p = Abra(kBolsa, "CEDIR");
  std::vector<std::string> columnas;
  for (int i = 1; i <= 20; ++i) columnas.push_back("c" + std::to_string(i));
  // The numbers decide the kind of row: a coupon number makes a coupon, an amortisation number an
  // amortisation, a title number alone a title, and all zeros none of them. The first four rows
  // change account and then custody, the fifth changes the day, and the sixth has no kind, so its
  // 999 must appear in no total.
  conexion->EncoleFilas(columnas, {FilaRangos("15/12/2026", "1", "0", "0", "100", "QVD", "111"),
                                   FilaRangos("15/12/2026", "1", "1", "0", "10", "QVD", "111"),
                                   FilaRangos("15/12/2026", "1", "0", "0", "50", "QVD", "222"),
                                   FilaRangos("15/12/2026", "1", "0", "1", "5", "DEPOS", "333"),
                                   FilaRangos("16/12/2026", "1", "0", "0", "20", "DEPOS", "333"),
                                   FilaRangos("16/12/2026", "0", "0", "0", "999", "DEPOS", "333")});
  ModUtil::EjecuteSql(QStringLiteral("execute rangos"));
  // This call brings the first row, which is why the loop below tests for another at its end and
  // not at its start.
  ASSERT_TRUE(Funciones_Varias::HayFila());
  const QStringList l = EnImpresora(*p, 130, [&](CorridaClasica& c) {
    // The keys are taken from the first row before the loop; otherwise that row would look like a
    // change and close a group with nothing in it.
    p->TomeClavesRangos();
    p->estado.EncabezadosProyeccion[0] = QStringLiteral("VENCIMIENTOS LOCALES");
    c.Encabece(p->NombreForma());
    p->EncabezadoLoc(c);
    int n = 0;
    do {
      p->InicieBloqueRangos();
      // The breaks are tried from the widest to the narrowest: place, day, then custody and
      // account. Closing a wide one also prints the blocks inside it, so one branch is enough for
      // each row.
      if (Funciones_Varias::DevuelvaColumna(17).trimmed() != p->rangos.LugarRangos)
        p->CierreLugarRangos(c);
      else if (Funciones_Varias::DevuelvaColumna(3).trimmed() != p->rangos.DiaRangos)
        p->CierreDia(c);
      else
        p->VerifiqueCustodiaRangos(c);
      // The amounts are added after the break check, so the row that opens a group is not counted
      // in the one it closes. Account 222's 50 stays out of account 111's total of 100.
      p->AcumuleRangos();
      p->AvancePaginaRangos(c);
      c.Escriba(QStringLiteral("DETALLE ") + QString::number(++n));
    } while (Funciones_Varias::HayFila());
    // No further row comes to trigger the last breaks, so the closing call prints the last block,
    // its day and its place.
    p->FinReporteRangos(c);
  }, [&](CorridaClasica& c) { p->InicieReporteRangos(c); });
  const QString regla(130, QLatin1Char('_'));
  const auto monto = [](const char* m) { return CERUTINA::AjusteDerecha(QString::fromLatin1(m), 20); };
  // The column heading stands right before the first detail and begins three lines above it with a
  // rule.
  const int encabezado = static_cast<int>(l.indexOf(QStringLiteral("DETALLE 1"))) - 3;
  ASSERT_GE(encabezado, 0);
  EXPECT_EQ(l.mid(encabezado, 3).at(0), regla);
  EXPECT_EQ(l[encabezado + 1].size(), 130);
  EXPECT_TRUE(l[encabezado + 1].startsWith(QStringLiteral("EMISOR  INSTR  TASA No.OPERACION")));
  // An account change: a block with the account column alone.
  const QString cuenta = QStringLiteral("CUENTA: 000111 ") + CERUTINA::AjusteIzquierda(QStringLiteral("CTAA A"), 60) +
                         QString(5, QLatin1Char(' '));
  const int primero = static_cast<int>(l.indexOf(QStringLiteral("DETALLE 2"))) + 1;
  // Account 111 closes with its title of 100 and its coupon of 10; the amortisation line prints
  // 0.00 and is not left out.
  EXPECT_EQ(l.mid(primero, 7), (QStringList{"", cuenta, "", "Tot Tit:" + monto("100.00") + QString(8, QLatin1Char(' ')),
                                            "Tot Cup:" + monto("10.00") + QString(8, QLatin1Char(' ')),
                                            "Tot Amo:" + monto("0.00") + QString(8, QLatin1Char(' ')), regla}));
  EXPECT_EQ(l[primero + 7], "DETALLE 3");
  // A custody change: account, sub-custody and custody side by side.
  const int segundo = static_cast<int>(l.indexOf(QStringLiteral("DETALLE 3"))) + 1;
  EXPECT_EQ(l[segundo + 1], QStringLiteral("CUENTA: 000222 ") + CERUTINA::AjusteIzquierda(QStringLiteral("CTAA A"), 60) +
                                QString(5, QLatin1Char(' ')) + "Sub Custodia : QVD  " + QString(4, QLatin1Char(' ')) +
                                "Custodia : QVD  ");
  // The account column shows its own 50, while sub-custody and custody show 100 + 50 = 150, as
  // account 111 belonged to the same custody.
  EXPECT_EQ(l[segundo + 3], "Tot Tit:" + monto("50.00") + QString(8, QLatin1Char(' ')) + monto("150.00") +
                                QString(8, QLatin1Char(' ')) + monto("150.00"));
  // A day change: the block, the old day's subtotal and one rule.
  const int tercero = static_cast<int>(l.indexOf(QStringLiteral("DETALLE 4"))) + 1;
  // The day adds up both custodies: titles 100 + 50, the coupon of 10 and the amortisation of 5.
  // The 20 of the 16th is not in it yet.
  const QString dia = QStringLiteral("SUBTOTAL PARA EL DIA --> 15/12/2026") + QString(7, QLatin1Char(' ')) + "Tit: " +
                      CERUTINA::AjusteDerecha(QStringLiteral("150.00"), 21) + "     Cup: " +
                      CERUTINA::AjusteDerecha(QStringLiteral("10.00"), 21) + "     Amo: " +
                      CERUTINA::AjusteDerecha(QStringLiteral("5.00"), 21);
  EXPECT_EQ(l.mid(tercero + 7, 3), (QStringList{dia, regla, "DETALLE 5"}));
  // The end: the last block, the day and the place, the row of no kind in no total.
  EXPECT_EQ(l.back(), regla);
  // The titles of the place are 100 + 50 + 20 = 170 over both days.
  EXPECT_EQ(l[l.size() - 4], QString(89, QLatin1Char(' ')) + "TITULOS        : " +
                                 CERUTINA::AjusteDerecha(QStringLiteral("170.00"), 24) + "  ");
  EXPECT_EQ(l[l.size() - 3].left(57), QString(20, QLatin1Char(' ')) + "TOTAL PARA EL LUGAR DE CUSTODIA PC   ");
  // Several groups may close together, and two of them must not leave two rules in a row anywhere
  // in the report.
  for (int i = 1; i < l.size(); ++i) EXPECT_FALSE(l[i] == regla && l[i - 1] == regla) << i;
}

TEST_F(ProyeccionVencimientos, ElResumenSemanalMuestraFechaYEmisorUnaVezYSusMacrotitulos) {
  auto p = Abra(kBolsa, "CEDIR");
  int encabezados = 0;
  const QStringList l = EnImpresora(*p, 130, [&](CorridaClasica& c) {
    auto& r = p->resumen;
    r.FechaResumen = QStringLiteral("15/12/2026");
    r.EmisorResumen = QStringLiteral("FENIX");
    // The two spellings are different instruments, which gives two lines under the same date and
    // issuer.
    for (const char* instrumento : {"BONO", "bono"}) {
      r.InstrumentoResumen = QString::fromLatin1(instrumento);
      r.TitulosResumen = 100;
      r.CuponesResumen = 10;
      r.AmortizacionesResumen = 0;
      r.TotalResumen = 110;
      // The issuer's total grows by hand here, 110 for each of the two lines, and comes out as 220
      // at the end.
      r.TotalEmisor += 110;
      p->ImprimaLineaResumen(c);
      // Clearing after the print blanks the date and the issuer, so the second line starts with 19
      // blanks: the date's 10, two, the issuer's 5 and two more.
      p->LimpieLineaResumen();
    }
    // More macro-titles than the old table of 200 held.
    for (int i = 1; i <= 201; ++i) {
      r.MacroActual = QString::number(i);
      r.MontoMacroTitulo = 1;
      r.MontoMacroCupon = 0;
      p->AgregueMacro(c);
    }
    EXPECT_EQ(r.TotalMacros, 201);
    // Nothing may be left waiting, or a macro-title would be counted and not printed.
    EXPECT_TRUE(r.MacrosPendientes.empty());
    p->estado.ContadorLineasProyeccion = 53;  // three lines would end past 55: a new page first
    p->ImprimaTotalEmisor(c);
  }, [&](CorridaClasica& c) {
    p->InicieResumenSemanal(c);
    // The report calls this hook to fill the heading of a new page, so counting the calls counts
    // the pages begun.
    p->resumen.LleneEncabezado = [&] {
      ++encabezados;
      p->estado.EncabezadosProyeccion[0] = QStringLiteral("RESUMEN SEMANAL");
    };
    p->estado.EncabezadosProyeccion[0] = QStringLiteral("RESUMEN SEMANAL");
  });
  const int primera = static_cast<int>(l.indexOf(QRegularExpression(QStringLiteral("^15/12/2026.*"))));
  ASSERT_GE(primera, 0);
  const QString montos = QStringLiteral("       100.00         10.00          0.00 ") + CERUTINA::AjusteDerecha("110.00", 20) + " ";
  EXPECT_EQ(l[primera], QStringLiteral("15/12/2026  FENIX  BONO   ") + montos);
  EXPECT_EQ(l[primera + 1], QString(19, QLatin1Char(' ')) + "bono   " + montos);
  EXPECT_EQ(l[primera + 2], QString(88, QLatin1Char(' ')) + CERUTINA::AjusteDerecha("1", 12) + " " +
                                CERUTINA::AjusteDerecha("1.00", 14) + " " + CERUTINA::AjusteDerecha("0.00", 14));
  EXPECT_TRUE(l.contains(QString(88, QLatin1Char(' ')) + CERUTINA::AjusteDerecha("201", 12) + " " +
                         CERUTINA::AjusteDerecha("1.00", 14) + " " + CERUTINA::AjusteDerecha("0.00", 14)));
  EXPECT_GE(encabezados, 4);  // the macro lines ran over pages, and the issuer total took a new one
  EXPECT_EQ(l.mid(l.size() - 3), (QStringList{"", QString(36, QLatin1Char(' ')) + "TOTAL PARA EL EMISOR : FENIX   " +
                                                       CERUTINA::AjusteDerecha("220.00", 22),
                                              QString(36, QLatin1Char(' ')) + QString(53, QLatin1Char('_'))}));
  EXPECT_EQ(p->estado.ContadorLineasProyeccion, 4 + 3);  // a heading of four lines, then the total
}

TEST_F(ProyeccionVencimientos, CadaEmisorEInstrumentoSemanalEmpiezaPagina) {
  auto p = Abra(kBolsa, "CEDIR");
  std::vector<std::string> columnas;
  for (int i = 1; i <= 19; ++i) columnas.push_back("c" + std::to_string(i));
  // The weekly break looks at issuer and instrument, so the other fields can stay empty.
  const auto fila = [](const char* emisor, const char* instrumento) {
    std::vector<std::string> f(19, "");
    f[5] = emisor;
    f[6] = instrumento;
    return f;
  };
  conexion->EncoleFilas(columnas, {fila("FENIX", "BONO"), fila("FENIX", "BONO"), fila("FENIX", "CDP"), fila("ALIMS", "CDP")});
  ModUtil::EjecuteSql(QStringLiteral("execute semanal"));
  ASSERT_TRUE(Funciones_Varias::HayFila());
  QStringList totales;
  impresora.saltos = 0;
  EnImpresora(*p, 130, [&](CorridaClasica& c) {
    do {
      // The check comes before the sum, so that a new pair's first amount falls into its own
      // total. FENIX BONO has two rows and closes with 5 + 5 = 10.
      p->VerifiqueEmisorSemanal(c);
      p->semanal.TotalesSemanal[1] += 5;
    } while (Funciones_Varias::HayFila());
    // The last pair is still open when the rows end; this loop does not close it, so it is missing
    // from the totals below.
    EXPECT_EQ(p->semanal.ClaveEmisorInstrumento, "ALIMSCDP");
  }, [&](CorridaClasica& c) {
    p->InicieReporteSemanal(c);
    // The hook runs while the key and the sums still belong to the pair being closed.
    p->semanal.ImprimaTotales = [&] { totales << p->semanal.ClaveEmisorInstrumento + " " + p->semanal.TotalesSemanal[1].Texto(); };
  });
  EXPECT_EQ(impresora.saltos, 3);
  // The first row already differs from the empty key, hence an entry with no name and a zero. With
  // FENIXBONO and FENIXCDP that makes three changes and three page jumps.
  EXPECT_EQ(totales, (QStringList{" 0", "FENIXBONO 10", "FENIXCDP 5"}));
}

}  // namespace ciinproven_test_cpp
