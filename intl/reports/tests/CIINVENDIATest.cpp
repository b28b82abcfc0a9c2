// The daily maturities screen on the scripted connection: its load, the origin switch, the
// keys, the client's hidden name and the international pieces with their page rule.
#include "intl/reports/tests/PruebaInforme.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/reports/CIINVENDIA.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"

namespace ciinvendia_test_cpp {

using namespace pruebas_informe;

// The text is compared exactly, double blank included. Style 112 returns the date as yyyymmdd, so
// the answer 20261213 reaches the screen as 13/12/2026.
const std::string kGeneracion =
    "select max(convert(char(10),fec_par,112)) from marbo..CECONPRO where  nem_pro = 'CEGENVEN'";

// Opens a loaded screen for each test. On top of the usual load, this one asks for the date of the
// last generation, so that answer is queued after the others and before Cargue.
struct VencimientosDiarios : PruebaInforme {
  std::unique_ptr<CIINVENDIA> Abra(const char* linea, const char* perfil) {
    EncoleCarga(linea, perfil);
    conexion->EncoleFilas({"fecha"}, {{"20261213"}});
    auto p = std::make_unique<CIINVENDIA>();
    EXPECT_TRUE(p->Cargue());
    return p;
  }
  // Builds an exact positive amount from its digits. Leaving out the fraction gives a whole
  // number, so Monto("100") can be compared with a sum.
  static ModUtil::NumeroDecimal Monto(const char* enteros, const char* fraccion = "") {
    return ModUtil::NumeroDecimal::Desde(false, QString::fromLatin1(enteros), QString::fromLatin1(fraccion));
  }
};

TEST_F(VencimientosDiarios, LaCargaYSinServidorNoAbre) {
  auto p = Abra(kCorredor, "CORRE");
  // The generation date is the last thing the load asks for, which is why its answer goes at the
  // end of the queue.
  EXPECT_EQ(LotesDesde(0).back(), kGeneracion);
  EXPECT_EQ(p->FechaUltimaGeneracion, "13/12/2026");
  EXPECT_EQ(p->txDesde->text(), "14/12/2026");
  EXPECT_EQ(p->txHasta->text(), "14/12/2026");
  // Three options are marked at once, so they belong to three separate groups: origin, grouping
  // and state.
  EXPECT_TRUE(p->optVencInt->isChecked() && p->opVencimiento->isChecked() && p->opPorConfirmar->isChecked());
  EXPECT_FALSE(p->txDepositante->isEnabled() || p->etNem_dep->isEnabled() || p->etNem_suc->isEnabled());
  for (const char* clave : {"Imprimir", "Visualizar", "Ascii"})
    EXPECT_TRUE(p->Tbar2->Boton(QString::fromLatin1(clave))->isEnabled());
  // An answer without rows stands for a server that does not reply. The static Abra then returns
  // null after a single message, so a caller has to check the pointer.
  conexion->EncoleFilas({"fecha"}, {});
  EXPECT_EQ(CIINVENDIA::Abra(), nullptr);
  EXPECT_EQ(Cajas(), std::vector<std::string>{"No hay comunicación con el servidor|0|"});
}

// Choosing an origin empties the filters, resets the date from the server and decides which fields
// stay open. A bound user's depositant is the exception: it keeps its value and its lock.
TEST_F(VencimientosDiarios, CadaOrigenLimpiaYHabilitaSusFiltros) {
  auto p = Abra(kCorredor, "CORRE");
  // The filters stand in their frame.
  EXPECT_EQ(p->Frame1->title(), "Filtrar para ");
  for (QWidget* w : std::initializer_list<QWidget*>{p->txEmisor, p->txInstrumento, p->txIsin, p->txOperacion,
                                                    p->txCustodio, p->txDepositante, p->txMoneda, p->txCliente})
    EXPECT_TRUE(p->Frame1->isAncestorOf(w)) << w->objectName().toStdString();
  const struct {
    // A pointer to member lets one loop click a different radio button for each row of the table.
    QRadioButton* CIINVENDIA::*opcion;
    // The expected state after the click. The label and the field of the ISIN have separate flags
    // because they part ways for optRecInt, where the label is enabled and the field is not.
    bool agrupado, custodio, operacion, emisor, etiquetaIsin, isin, fechas;
    CIINVENDIA_Parametros::Origen origen;
  } casos[] = {
      {&CIINVENDIA::optVencLoc, false, false, false, false, false, false, false,
       CIINVENDIA_Parametros::Origen::VencimientoLocal},
      {&CIINVENDIA::OptVencLocIsin, false, false, false, false, false, false, false,
       CIINVENDIA_Parametros::Origen::VencimientoLocalIsin},
      {&CIINVENDIA::optRecInt, false, true, false, true, true, false, true,
       CIINVENDIA_Parametros::Origen::RecompraInternacional},
      {&CIINVENDIA::optRecLoc, false, false, false, false, false, false, false,
       CIINVENDIA_Parametros::Origen::RecompraLocal},
      {&CIINVENDIA::optVencInt, true, true, true, true, true, true, true,
       CIINVENDIA_Parametros::Origen::VencimientoInternacional},
  };
  for (const auto& k : casos) {
    // The fields are filled before the click, since empty ones would prove nothing about the
    // clearing.
    for (QLineEdit* t : {p->txMoneda, p->txCliente, p->txCustodio, p->txOperacion, p->txEmisor, p->txIsin})
      t->setText(QStringLiteral("X"));
    p->txDesde->setText(QStringLiteral("01/01/2026"));
    // The click makes the screen ask for the date again, so the answer must be waiting. It
    // replaces the 01/01/2026 typed just before.
    conexion->EncoleFilas({"fecha"}, {{"14/12/2026"}});
    (p.get()->*k.opcion)->click();
    for (QLineEdit* t : {p->txMoneda, p->txCliente, p->txCustodio, p->txOperacion, p->txEmisor, p->txIsin})
      EXPECT_TRUE(t->text().isEmpty()) << t->objectName().toStdString();
    EXPECT_EQ(p->txDesde->text(), "14/12/2026");
    EXPECT_EQ(p->txDepositante->text(), "ALDEB");  // kept, and still locked
    EXPECT_FALSE(p->txDepositante->isEnabled());
    // The window is never shown in this test, so isVisible would be false for any frame;
    // isVisibleTo asks whether the frame would appear if its window did.
    EXPECT_EQ(p->FrameAgrupado->isVisibleTo(p.get()), k.agrupado);
    EXPECT_EQ(p->FrameTipo->isVisibleTo(p.get()), k.agrupado);
    EXPECT_EQ(p->txCustodio->isEnabled(), k.custodio);
    EXPECT_EQ(p->etCustodio->isEnabled(), k.custodio);
    EXPECT_EQ(p->txOperacion->isEnabled(), k.operacion);
    EXPECT_EQ(p->txEmisor->isEnabled() && p->txInstrumento->isEnabled() && p->etEmisor->isEnabled(), k.emisor);
    EXPECT_EQ(p->etSerie->isEnabled(), k.etiquetaIsin);
    EXPECT_EQ(p->txIsin->isEnabled(), k.isin);
    EXPECT_EQ(p->txDesde->isEnabled() && p->txHasta->isEnabled(), k.fechas);
    // Currency and client stay open for the five origins, so they need no column in the table.
    EXPECT_TRUE(p->txMoneda->isEnabled() && p->txCliente->isEnabled());
    // Pressing a key gathers the parameters, which lets the test read the origin as the report
    // would receive it.
    p->ProceseBoton(QStringLiteral("Visualizar"));
    EXPECT_EQ(p->UltimosParametros().origen, k.origen);
    EXPECT_TRUE(p->UltimosParametros().UsuarioRestringido);
  }
  // The loop ended on optVencInt, the one origin that leaves the operation open. Leaving the field
  // empty fills it with twelve blanks, and 123 is padded with zeros to 000000000123.
  p->txOperacion->clear();
  Salga(p->txOperacion);
  EXPECT_EQ(p->txOperacion->text(), QString(12, QLatin1Char(' ')));
  p->txOperacion->setText(QStringLiteral("123"));
  Salga(p->txOperacion);
  EXPECT_EQ(p->txOperacion->text(), "000000000123");
  // Marking opConfirmados and opCliente also unmarks their rivals, since radio buttons of a group
  // exclude each other. That is why opVencimiento is later gathered as false.
  p->opConfirmados->setChecked(true);
  p->opCliente->setChecked(true);
  p->ProceseBoton(QStringLiteral("Ascii"));
  EXPECT_EQ(gDestino, "ARCHIVO");
  EXPECT_TRUE(p->UltimosParametros().opConfirmados);
  EXPECT_FALSE(p->UltimosParametros().opVencimiento);
  EXPECT_EQ(p->UltimosParametros().txOperacion, "000000000123");
  EXPECT_EQ(p->UltimosParametros().FechaUltimaGeneracion, "13/12/2026");
  gDestino.clear();
  // This screen's keys begin with a capital, unlike the lower-case imprimir of the net balances,
  // so the lower-case name matches nothing and gathers nothing.
  p->ProceseBoton(QStringLiteral("imprimir"));  // keys compared with their case
  EXPECT_TRUE(gDestino.isEmpty());
}

// When the client's field is left, the name is looked up. An exchange user learns whether the code
// exists but not whose it is.
TEST_F(VencimientosDiarios, LaBolsaNoVeElNombreDelCliente) {
  auto p = Abra(kBolsa, "CEDIR");
  // The lookup needs depositant and branch as well as the client; with the branch cleared, further
  // down, the name is left empty.
  p->txDepositante->setText(QStringLiteral("ALDEB"));
  p->txSucursal->setText(QStringLiteral("ALDEB"));
  const struct {
    std::vector<std::vector<std::string>> filas;
    const char* nombre;
  } casos[] = {{{{"PEDRO PEREZ"}}, "* Acceso restringido *"}, {{}, "*Código incorrecto*"}};
  // A row found gives the restricted notice in place of PEDRO PEREZ, and an answer without rows
  // gives the wrong-code notice.
  for (const auto& k : casos) {
    p->txCliente->setText(QStringLiteral("123"));
    conexion->EncoleFilas({"nombre"}, k.filas);
    Salga(p->txCliente);
    EXPECT_EQ(p->txNombreCliente->text(), k.nombre);
  }
  p->txSucursal->clear();
  Salga(p->txCliente);
  EXPECT_TRUE(p->txNombreCliente->text().isEmpty());
}

TEST_F(VencimientosDiarios, LosTitulosYSubtotalesNoSeParten) {
  auto p = Abra(kBolsa, "CEDIR");
  const struct {
    // Counter before the title, page breaks and counter after it. The title counts as three lines:
    // from 89 it still goes on the page and ends at 92, from 90 it breaks first and ends at the
    // nine heading lines plus three.
    int lineas, saltos, despues;
  } casos[] = {{89, 0, 92}, {90, 1, 9 + 3}, {10, 0, 13}};
  for (const auto& k : casos) {
    impresora.saltos = 0;
    EnImpresora(*p, 130, [&](CorridaClasica& c) {
      // The line counter is a global shared by the printing pieces of this report, so it is set
      // inside the run, just before the piece.
      gContadorLineas = static_cast<std::int16_t>(k.lineas);
      p->estado.ClaveMoneda = QStringLiteral("[01] DOLARES");
      p->ImprimaTituloMoneda(c);
    });
    EXPECT_EQ(impresora.saltos, k.saltos) << k.lineas;
    EXPECT_EQ(gContadorLineas, k.despues) << k.lineas;
  }
}

// Prints the pieces twice, by date and by client, because the grouping changes the report's width,
// the label zone and the headings.
TEST_F(VencimientosDiarios, LasPiezasPorFechaYPorCliente) {
  auto p = Abra(kBolsa, "CEDIR");
  QStringList l = EnImpresora(*p, 0, [&](CorridaClasica& c) {
    // The width passed to EnImpresora is 0, so the 130 read here was set by InicieCorrida from the
    // options marked on the screen.
    EXPECT_EQ(gAnchoInforme, 130);
    EXPECT_EQ(p->estado.AnchoEtiqueta, 46);
    // The first five characters are the depositant's code. The title drops them and prints the
    // rest, with a row of hyphens of the same length above and below.
    p->estado.ClaveDepositante = QStringLiteral("ALDEBALDEBARAN VALORES / ALDEB");
    p->estado.ClaveFecha = QStringLiteral(" 14/12/2026 ");
    p->estado.ClaveMoneda = QStringLiteral("[01] DOLARES");
    p->ImprimaTituloDepositante(c);
    p->ImprimaTituloFecha(c);
    // The first index is the amount's column and the second the level: 0 for the date, 1 for the
    // currency. An amount is added to both levels, so each subtotal can be printed and emptied
    // without touching the other.
    auto& t = p->estado.TotalesVencimiento;
    for (int n : {0, 1}) {
      t[0][n] += Monto("100");
      t[1][n] += Monto("50");
      t[2][n] += Monto("10");
      t[3][n] += Monto("140");
    }
    // The narrower level goes first. Printing it empties level 0 alone, and the currency's
    // subtotal after it still shows 100.00.
    p->ImprimaSubtotalFecha(c);
    EXPECT_TRUE(t[0][0].EsCero());
    EXPECT_EQ(t[0][1], Monto("100"));  // the currency's sums stay
    p->ImprimaSubtotalMoneda(c);
    EXPECT_TRUE(t[1][1].EsCero());
  }, [&](CorridaClasica& c) { p->InicieCorrida(c); });
  EXPECT_TRUE(l[2].contains(QStringLiteral("INFORME DE VENCIMIENTOS POR PAGAR")));
  EXPECT_TRUE(l[3].contains(QStringLiteral("AGRUPADO POR FECHA DE VENCIMIENTO")));
  EXPECT_EQ(l[6].size(), 129);
  EXPECT_EQ(l[7].size(), 129);
  const QString titulo = QStringLiteral("ALDEBARAN VALORES / ALDEB");
  EXPECT_EQ(l.mid(9, 3), (QStringList{CERUTINA::Centre(QString(titulo.size(), QLatin1Char('-')), 130),
                                      CERUTINA::Centre(titulo, 130),
                                      CERUTINA::Centre(QString(titulo.size(), QLatin1Char('-')), 130)}));
  EXPECT_EQ(l[13], CERUTINA::Centre(QStringLiteral("FECHA DE VENCIMIENTO: [14/12/2026]"), 130));
  // The rule starts after the label zone of 46, the same width in which the subtotal labels are
  // centred.
  const QString regla = QString(46, QLatin1Char(' ')) +
                        "------------- -------------- ---------- --------------                 ------------";
  // Columns 0 to 3 print in order, and the 140.00 of the last one is repeated in the final column.
  const QString montos = QStringLiteral("       100.00          50.00      10.00         140.00") +
                         QString(13, QLatin1Char(' ')) + "          140.00";
  EXPECT_EQ(l.mid(15, 6), (QStringList{regla, CERUTINA::Centre(QStringLiteral("SUBTOTAL FECHA  14/12/2026 "), 46) + montos, "",
                                       regla, CERUTINA::Centre(QStringLiteral("SUBTOTAL [01] DOLARES"), 46) + montos, ""}));

  // By client: the wider label zone and its own rule; a longer label is cut to the zone.
  impresora.lineas.clear();
  // These options are read by InicieCorrida, so they must be marked before the second run begins.
  // They switch both the grouping and the title, from due to paid.
  p->opCliente->setChecked(true);
  p->opConfirmados->setChecked(true);
  l = EnImpresora(*p, 0, [&](CorridaClasica& c) {
    // The by-client layout is three wider than the other, 133 against 130, and its label zone
    // grows by the same three, from 46 to 49.
    EXPECT_EQ(gAnchoInforme, 133);
    p->estado.ClaveCliente = QStringLiteral("[   123] PEDRO PEREZ MORA DE LA TORRE Y ASOCIADOS");
    p->ImprimaSubtotalCliente(c);
  }, [&](CorridaClasica& c) { p->InicieCorrida(c); });
  EXPECT_TRUE(l[2].contains(QStringLiteral("INFORME DE VENCIMIENTOS PAGADOS")));
  EXPECT_EQ(l[7], QStringLiteral("   Operación      I S I N Cst Vencimiento    Tasa       Interés   Amortización   "
                                 "servicio   Neto pagado  Local Cambio     pagado  "));
  EXPECT_EQ(l[9], QString(49, QLatin1Char(' ')) +
                      "------------- -------------- ---------- --------------                -------------");
  // The label is cut, not wrapped: 17 characters of fixed text, 9 for the code and its brackets
  // and 23 of the name fill the 49.
  EXPECT_EQ(l[10].left(49), QStringLiteral("SUBTOTAL Cliente [   123] PEDRO PEREZ MORA DE LA "));
}

// A row of the local maturities: depositant, branch, custody and sub-custody, amount, type,
// currency and custody place.
std::vector<std::string> FilaLocal(const char* depositante, const char* sucursal, const char* custodia,
                                   const char* subcustodia, const char* monto, const char* tipo,
                                   const char* moneda = "01", const char* lugar = "PC") {
  // Positions here count from 0 while DevuelvaColumna counts from 1, so f[18] is read as column
  // 19, f[20] as 21 and f[23] as 24. Fields a test does not set stay empty.
  std::vector<std::string> f(25, "");
  f[5] = "NOMBRE DEP";
  f[6] = depositante;
  f[7] = sucursal;
  f[10] = "DESC CUST";
  f[11] = custodia;
  f[12] = subcustodia;
  f[17] = monto;
  f[18] = tipo;
  f[20] = moneda;
  f[21] = "DOLARES";
  f[23] = lugar;
  f[24] = "PLAZA CENTRAL";
  return f;
}

// Plays the run's loop by hand over five rows that break, in turn, on type, branch, depositant and
// custody. By the time a break is noticed the new row is already current, so the closing lines
// must print the names kept from before.
TEST_F(VencimientosDiarios, LosCortesLocalesCierranSusNivelesConLosNombresViejos) {
  auto p = Abra(kBolsa, "CEDIR");
  std::vector<std::string> columnas;
  for (int i = 1; i <= 25; ++i) columnas.push_back("c" + std::to_string(i));
  conexion->EncoleFilas(columnas, {FilaLocal("ALDEB", "ALDEB", "QVD", "QVD", "100", "1"),
                                   FilaLocal("ALDEB", "ALDEB", "QVD", "QVD", "40", "2"),
                                   FilaLocal("ALDEB", "NORTE", "QVD", "QVD", "5", "2"),
                                   FilaLocal("BOREA", "BOREA", "QVD", "QVD", "7", "1"),
                                   FilaLocal("BOREA", "BOREA", "DEPOS", "DEPOS", "3", "3")});
  // The text of the statement is a placeholder, since the scripted connection answers with the
  // queued rows. HayFila then brings in the first of them, which the loop below relies on.
  ModUtil::EjecuteSql(QStringLiteral("execute locales"));
  ASSERT_TRUE(Funciones_Varias::HayFila());
  int n = 0;
  const QStringList l = EnImpresora(*p, 130, [&](CorridaClasica& c) {
    // The keys of the first row are taken before anything is printed, so that row opens the groups
    // instead of looking like a change.
    p->TomeClavesLocal();
    c.Encabece(p->NombreForma());
    p->ImprimaColumnasLocal(c);
    EXPECT_EQ(gContadorLineas, 8 + 5);  // the column titles count as five
    // The condition stands at the end because the first row is already loaded; calling HayFila on
    // entry would skip it.
    do {
      const QString tipo = Funciones_Varias::DevuelvaColumna(19).trimmed();
      if (tipo != p->local.TipoActual) {
        p->local.TipoActual = tipo;
        p->ImprimaSubtotalTipo(c);
      }
      // A fresh block of totals is started before the closes, which then place the levels they
      // close side by side in it.
      p->InicieBloqueTotales();
      // The levels are tried from the widest to the narrowest: place, currency, then custody with
      // its depositants and branches. A row takes one of the three paths.
      if (Funciones_Varias::DevuelvaColumna(24).trimmed() != p->local.LugarActual) {
        p->CierreLugar(c);
        p->NuevaPaginaLocal(c);
      } else if (Funciones_Varias::DevuelvaColumna(21).trimmed() != p->local.MonedaActual) {
        p->CierreMoneda(c);
      } else {
        p->VerifiqueCustodia(c);
      }
      // The amount is added after the closes. Done earlier, the new row's amount would end up in
      // the totals of the group being closed.
      p->AcumuleLocal();
      p->AvancePaginaLocal(c);
      c.Escriba(QStringLiteral("DETALLE ") + QString::number(++n));
    } while (Funciones_Varias::HayFila());
    // No later row exists to trigger the last closes, so the end of the report prints them.
    p->FinReporteLocal(c);
  }, [&](CorridaClasica& c) { p->InicieReporteLocal(c); });
  const QString regla(130, QLatin1Char('_'));
  EXPECT_TRUE(l[2].startsWith(CERUTINA::Centre(QStringLiteral("VENCIMIENTO DIARIO DEL 13 DE DICIEMBRE DE 2026"), 130)
                                  .left(100)));
  // An amount takes 24 characters and a gap of 3, so blocks of several levels line up when these
  // are joined.
  const auto monto = [](const char* m) { return CERUTINA::AjusteDerecha(QString::fromLatin1(m), 24) + "   "; };
  // A new type: the old type's subtotal.
  const int uno = static_cast<int>(l.indexOf(QStringLiteral("DETALLE 1")));
  // Row 2 brings type 2, so the 100.00 of type 1 is printed before its detail.
  EXPECT_EQ(l.mid(uno + 1, 3), (QStringList{QString(98, QLatin1Char(' ')) + "SUBTOTAL --> " +
                                                CERUTINA::AjusteDerecha(QStringLiteral("100.00"), 18) + "   ",
                                            regla, "DETALLE 2"}));
  // A branch change: its type subtotal, then the block of the branch alone, under the old name.
  const int dos = static_cast<int>(l.indexOf(QStringLiteral("DETALLE 2")));
  // Rows 2 and 3 share type 2, so the loop's own type test stays quiet and this subtotal comes
  // from the branch's close. In the block, the type 1 row gives the 100.00 to pay and the type 2
  // row the 40.00 to deliver.
  EXPECT_EQ(l.mid(dos + 3, 8),
            (QStringList{QString(23, QLatin1Char(' ')) + "Sucur: ALDEB" + QString(12, QLatin1Char(' ')), "",
                         "TOT.PAGAR      :" + monto("100.00"), "TOT.ENTREGAR   :" + monto("40.00"),
                         "TOT.COBRAR     :" + monto("0.00"), "TOT.REVISAR    :" + monto("0.00"),
                         "TOT.INFORMAR   :" + monto("0.00"), regla}));
  // A depositant change: branch and depositant side by side.
  const int tres = static_cast<int>(l.indexOf(QStringLiteral("DETALLE 3")));
  EXPECT_EQ(l[tres + 3], QString(23, QLatin1Char(' ')) + "Sucur: NORTE" + QString(12, QLatin1Char(' ')) +
                             "   Depos: ALDEB");
  // The first amount is the branch NORTE, 5.00. The second is the depositant ALDEB, which adds the
  // 40.00 of its earlier branch to make 45.00.
  EXPECT_EQ(l[tres + 6], "TOT.ENTREGAR   :" + monto("5.00") + monto("45.00"));
  // A custody change: a totals page headed by the groups just closed.
  EXPECT_TRUE(l.contains(CERUTINA::Centre(QStringLiteral("CUSTODIA: QVD - QVD"), 130)));
  EXPECT_TRUE(l.contains(QString(24, QLatin1Char(' ')) + "Sub Cust: QVD  " + QString(12, QLatin1Char(' ')) +
                         "Custodia: QVD    "));
  // The end of the place.
  EXPECT_EQ(l.back(), CERUTINA::Centre(QStringLiteral("F I N    P A R A    E L    L U G A R    D E    C U S T O D I A:     PC   "), 130));
  EXPECT_TRUE(l.contains(QString(15, QLatin1Char(' ')) + "MONEDA: 01 - DOLARES"));
  const int columnas5 = static_cast<int>(l.indexOf(regla));
  EXPECT_EQ(l[columnas5 + 1].size(), 130);
}

// A row of the maturities by ISIN: depositant, date, ISIN, account and amount at the positions the
// pieces read, the rest empty.
std::vector<std::string> FilaIsin(const char* depositante, const char* isin, const char* cuenta, const char* monto) {
  std::vector<std::string> f(16, "");
  f[0] = depositante;
  f[2] = "14/12/2026";
  f[6] = isin;
  f[9] = cuenta;
  f[15] = monto;
  return f;
}

// Four rows make the three breaks: a new account, a new ISIN and a new depositant. An outer break
// closes the inner groups first, so the account's subtotal comes before the ISIN's total.
TEST_F(VencimientosDiarios, LosGruposPorIsinCierranCuentaIsinYDepositante) {
  auto p = Abra(kBolsa, "CEDIR");
  std::vector<std::string> columnas;
  for (int i = 1; i <= 16; ++i) columnas.push_back("c" + std::to_string(i));
  // The 10.005 tests the rounding of half a cent, and the empty ISIN of row 3 tests a group
  // without a name.
  conexion->EncoleFilas(columnas, {FilaIsin("ALDEB", "US1", "000001", "10.005"), FilaIsin("ALDEB", "US1", "000002", "5"),
                                   FilaIsin("ALDEB", "", "000002", "1"), FilaIsin("BOREA", "US2", "000003", "2")});
  ModUtil::EjecuteSql(QStringLiteral("execute porisin"));
  ASSERT_TRUE(Funciones_Varias::HayFila());
  impresora.saltos = 0;
  int n = 0;
  const QStringList l = EnImpresora(*p, 130, [&](CorridaClasica& c) {
    // As in the local report, the first row's keys are taken ahead of the first page, whose group
    // line needs them.
    p->TomeClavesIsin();
    p->PrimeraPaginaIsin(c);
    do {
      // The group check precedes the detail, so closing lines land above the row that caused them.
      // The page check comes between the two, as those lines may have filled the page.
      p->VerifiqueGrupoIsin(c);
      p->AvancePaginaIsin(c);
      c.Escriba(QStringLiteral("DETALLE ") + QString::number(++n));
    } while (Funciones_Varias::HayFila());
    p->FinReporteIsin(c);
  }, [&](CorridaClasica& c) { p->InicieReporteLocal(c); });
  const QString sub(30, QLatin1Char(' '));
  const QString reglaSub = sub + QString(100, QLatin1Char('_'));
  const QString reglaTotal = QString(20, QLatin1Char(' ')) + QString(110, QLatin1Char('_'));
  const auto monto = [](const char* m) { return CERUTINA::AjusteDerecha(QString::fromLatin1(m), 24); };
  const int grupo = static_cast<int>(l.indexOf(CERUTINA::Centre(QStringLiteral("ALDEB 14/12/2026"), 130)));
  // Stops the test if the group line is missing or too high, because the heading is read two lines
  // above it.
  ASSERT_GE(grupo, 4);
  EXPECT_TRUE(l[grupo - 2].contains(QStringLiteral("VENCIMIENTO DIARIO DEL 13 DE DICIEMBRE DE 2026")));
  EXPECT_EQ(l[grupo + 2].size(), 130);
  // A new account: its subtotal only.
  const int uno = static_cast<int>(l.indexOf(QStringLiteral("DETALLE 1")));
  // The amount 10.005 prints as 10.01, with the half cent going up. The ISIN US1 goes on, so no
  // total is printed for it yet.
  EXPECT_EQ(l.mid(uno + 1, 4), (QStringList{reglaSub,
                                            sub + "SUBTOTAL CUENTA-ISIN: 000001-US1         " + QString(30, QLatin1Char(' ')) +
                                                monto("10.01"),
                                            reglaSub, "DETALLE 2"}));
  // A new ISIN: the account's subtotal, the ISIN's total, the group line and titles again.
  const int dos = static_cast<int>(l.indexOf(QStringLiteral("DETALLE 2")));
  // The total for US1 is 10.005 + 5 = 15.005, printed as 15.01. The three lines skipped before it
  // are the subtotal of account 000002.
  EXPECT_EQ(l.mid(dos + 4, 4), (QStringList{reglaTotal,
                                            QString(20, QLatin1Char(' ')) + "TOTAL ISIN: US1         " +
                                                QString(57, QLatin1Char(' ')) + monto("15.01"),
                                            reglaTotal, QString(130, QLatin1Char(' '))}));
  EXPECT_EQ(l[dos + 8], CERUTINA::Centre(QStringLiteral("ALDEB 14/12/2026"), 130));
  // A new depositant after an empty ISIN: no "-" part and no ISIN total, then a new page.
  const int tres = static_cast<int>(l.indexOf(QStringLiteral("DETALLE 3")));
  // Account 000002 appears again but under another ISIN, so its sum started over and shows 1.00,
  // not 6.00.
  EXPECT_EQ(l[tres + 2], sub + "SUBTOTAL CUENTA-ISIN: 000002" + monto("1.00"));
  // Of the breaks in the run, just the change of depositant starts a page; a new account or ISIN
  // goes on in the same one.
  EXPECT_EQ(impresora.saltos, 1);
  EXPECT_TRUE(l[tres + 6].contains(QStringLiteral("VENCIMIENTO DIARIO DEL")));  // the new page's heading,
  EXPECT_EQ(l[tres + 8], QString(130, QLatin1Char(' ')));                        // a blank line
  EXPECT_EQ(l[tres + 9], CERUTINA::Centre(QStringLiteral("BOREA 14/12/2026"), 130));  // and the new group
  EXPECT_EQ(l[l.size() - 3], QString(20, QLatin1Char(' ')) + "TOTAL ISIN: US2         " + QString(57, QLatin1Char(' ')) +
                                 monto("2.00"));
  // After the closing pieces both sums are empty, so nothing is left to leak into another run.
  EXPECT_TRUE(p->isin.TotalIsin.EsCero() && p->isin.SubtotalCuentaIsin.EsCero());
}

}  // namespace ciinvendia_test_cpp
