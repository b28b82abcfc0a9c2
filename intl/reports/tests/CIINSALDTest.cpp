// The net balances screen on the scripted connection: its load for each kind of user, its keys
// with the settlement gate and the section check, and its pieces printed in a run's order.
#include "intl/reports/tests/PruebaInforme.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "foundation/DigitoVerificador.h"
#include "intl/reports/CIINSALD.h"
#include "intl/reports/LineasInforme.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Mensajes.h"

namespace ciinsald_test_cpp {

using namespace pruebas_informe;

// Abra hands over a screen that has already loaded. The server's answers are queued first and
// Cargue then runs against them, since the load's statements need their scripted answers waiting.
// The caller owns the returned screen.
struct SaldosNetos : PruebaInforme {
  std::unique_ptr<CIINSALD> Abra(const char* linea, const char* perfil) {
    EncoleCarga(linea, perfil);
    auto p = std::make_unique<CIINSALD>();
    p->Cargue();
    return p;
  }
};

// The flag libre drives the expectations. A bound user gets ALDEB in both filters, with their
// fields and labels locked; a free one gets them empty and open.
TEST_F(SaldosNetos, LaCargaSujetaALosDepositantesASuDepositoYSucursal) {
  const struct {
    const char *linea, *perfil;
    bool libre;
  } casos[] = {{kBolsa, "CEDIR", true}, {"-uSUPERVIS -tSUREG -eSUREG -iREGUL", "COSUG", true},
               {kCorredor, "CORRE", false}};
  for (const auto& k : casos) {
    // The connection keeps the batches of earlier cases, so this count lets LotesDesde return just
    // those of the current load.
    const auto desde = conexion->Lotes().size();
    auto p = Abra(k.linea, k.perfil);
    std::vector<std::string> lotes = {kFecha};
    // The expected list grows with the user: a line with BOLSA stops at the date, SUPERVIS adds
    // the profile lookup, and the bound user adds the depositant's names after that, giving one,
    // two and three batches.
    if (!QByteArray(k.linea).contains("BOLSA")) lotes.push_back(Perfil(k.libre ? "SUPERVIS" : "CORREDOR", k.libre ? "REGUL" : "DEPOS"));
    if (!k.libre)
      lotes.push_back("select nom_dep, nom_suc from marbo..CEDEPOSI where nem_dep='ALDEB' and nem_suc='ALDEB'");
    EXPECT_EQ(LotesDesde(desde), lotes) << k.perfil;
    EXPECT_EQ(p->Restringido(), !k.libre);
    EXPECT_EQ(p->txFecha->text(), "14/12/2026");
    EXPECT_EQ(p->txDepositante->text(), k.libre ? "" : "ALDEB");
    EXPECT_EQ(p->txSucursal->text(), k.libre ? "" : "ALDEB");
    EXPECT_EQ(p->txNom_dep->text(), k.libre ? "" : "ALDEBARAN VALORES");
    for (QWidget* w : std::initializer_list<QWidget*>{p->txDepositante, p->txSucursal, p->etNem_dep, p->etNem_suc})
      EXPECT_EQ(w->isEnabled(), k.libre) << k.perfil;
    EXPECT_TRUE(p->seTodas->isChecked());
    for (QCheckBox* s : {p->se01, p->se04, p->se05}) EXPECT_TRUE(s->isChecked() && !s->isEnabled());
    EXPECT_TRUE(p->opNo->isChecked());
    // Every output key runs its report.
    for (const char* clave : {"imprimir", "visualizar", "ascii", "xmlSaldos"})
      EXPECT_TRUE(p->Tbar2->Boton(QString::fromLatin1(clave))->isEnabled());
  }
  EXPECT_TRUE(mensajes.Cajas().empty());
}

// One screen takes the keys in turn, so each case starts with gDestino emptied and its own
// settlement answer queued. The batch and message counts tell how far a key got.
TEST_F(SaldosNetos, LasTeclasPasanLaLiquidacionYLasSeccionesAntesDeFijarElDestino) {
  auto p = Abra(kCorredor, "CORRE");
  p->txMoneda->setText(QStringLiteral("01"));
  p->opSi->setChecked(true);
  const struct {
    const char* clave;
    bool enCurso;
    const char* destino;  // null: nothing gathered
    bool sinRespuesta = false;  // the settlement check answers nothing: told, and the run goes on
  } casos[] = {{"imprimir", false, "IMPRESORA"}, {"visualizar", false, "PANTALLA"}, {"ascii", false, "ARCHIVO"},
               {"imprimir", true, nullptr},      {"xmlRecompras", false, nullptr}, {"xmlAportes", false, nullptr},
               {"Imprimir", false, nullptr},     {"visualizar", false, "PANTALLA", true}};
  for (const auto& k : casos) {
    gDestino.clear();
    if (k.sinRespuesta)
      conexion->EncoleFilas({"estado"}, {});
    else
      EncoleLiquidacion(k.enCurso);
    const auto desde = conexion->Lotes().size();
    const auto cajas = mensajes.Cajas().size();
    p->ProceseBoton(QString::fromLatin1(k.clave));
    // A key that got past the checks runs the report, here to no rows.
    const std::vector<std::string> lotes = LotesDesde(desde);
    ASSERT_FALSE(lotes.empty());
    EXPECT_EQ(lotes.front(), kLiquidacion) << k.clave;
    // Three batches are the settlement check, the server's time and the report's statement. A key
    // stopped after the check has sent one.
    EXPECT_EQ(lotes.size(), k.destino ? 3u : 1u) << k.clave;
    // One message is expected for a settlement in course or a report without rows, and one more
    // when the check goes unanswered. The last case gives 1 + 1 = 2, xmlRecompras gives 0.
    EXPECT_EQ(mensajes.Cajas().size() - cajas, (k.enCurso || k.destino ? 1u : 0u) + (k.sinRespuesta ? 1u : 0u))
        << k.clave;
    if (k.sinRespuesta) EXPECT_EQ(mensajes.Cajas()[cajas].texto, "No hay comunicación con el servidor");
    EXPECT_EQ(gDestino, k.destino ? QString::fromLatin1(k.destino) : QString()) << k.clave;
    if (k.destino) {
      EXPECT_EQ(p->UltimosParametros().destino, k.destino);
      EXPECT_EQ(p->UltimosParametros().txDepositante, "ALDEB");
      EXPECT_EQ(p->UltimosParametros().txMoneda, "01");
      EXPECT_TRUE(p->UltimosParametros().opSi);
      EXPECT_TRUE(p->UltimosParametros().restringido);
      EXPECT_EQ(p->UltimosParametros().Secciones(), "145");
    }
  }
  const std::vector<std::string> todas = Cajas();
  // The count covers the whole test: a single case has a settlement in course, so its warning
  // appears exactly once.
  EXPECT_EQ(std::count(todas.begin(), todas.end(),
                       "Se está ejecutando el bloqueo de valores o la liquidación. Por favor espere.|48|CLEARING"),
            1);
  const auto desde = conexion->Lotes().size();
  // The screen must be visible first, or the isVisible check after the key would pass without the
  // key doing anything.
  p->show();
  p->ProceseBoton(QStringLiteral("salir"));
  EXPECT_FALSE(p->isVisible());
  EXPECT_TRUE(LotesDesde(desde).empty());
}

TEST_F(SaldosNetos, SinSeccionesNadaCorreYXmlSaldosFuerzaLasTres) {
  auto p = Abra(kBolsa, "CEDIR");
  p->seTodas->setChecked(false);
  for (QCheckBox* s : {p->se01, p->se04, p->se05}) EXPECT_TRUE(s->isChecked() && s->isEnabled());
  for (QCheckBox* s : {p->se01, p->se04, p->se05}) s->setChecked(false);
  // The settlement check comes ahead of the section check, so it needs an answer even for a press
  // that is then refused.
  EncoleLiquidacion(false);
  gDestino.clear();
  p->ProceseBoton(QStringLiteral("xmlSaldos"));
  EXPECT_EQ(Cajas(), std::vector<std::string>{"Debe indicar qué tipo de información desea.|16|Imposible obtener información"});
  EXPECT_TRUE(gDestino.isEmpty());

  // Only the blocked section marked: the balance file still takes the three.
  p->se05->setChecked(true);
  EncoleLiquidacion(false);
  p->ProceseBoton(QStringLiteral("xmlSaldos"));
  EXPECT_EQ(gDestino, "XMLSALDOS");
  for (QCheckBox* s : {p->se01, p->se04, p->se05}) EXPECT_TRUE(s->isChecked());
  // Secciones joins the digits of the marked boxes. Just se05 was marked before the key, so 145
  // shows the boxes were marked before the parameters were gathered.
  EXPECT_EQ(p->UltimosParametros().Secciones(), "145");
  // With "Todas" marked it is unmarked, leaving the three marked and free.
  p->seTodas->setChecked(true);
  EncoleLiquidacion(false);
  p->ProceseBoton(QStringLiteral("xmlSaldos"));
  EXPECT_FALSE(p->seTodas->isChecked());
  for (QCheckBox* s : {p->se01, p->se04, p->se05}) EXPECT_TRUE(s->isChecked() && s->isEnabled());
  EXPECT_EQ(p->UltimosParametros().Secciones(), "145");
}

// The two passes differ in the client's line: from 000123PEDRO PEREZ MORA a bound user gets the
// name and a free one the six-digit code.
TEST_F(SaldosNetos, LasPiezasImprimenTitulosSubtotalesYTotalesExactos) {
  for (const bool restringido : {false, true}) {
    impresora.lineas.clear();
    auto p = restringido ? Abra(kCorredor, "CORRE") : Abra(kBolsa, "CEDIR");
    const QStringList l = EnImpresora(*p, 130, [&](CorridaClasica& c) {
      p->estado.cliente = QStringLiteral("000123PEDRO PEREZ MORA");
      p->estado.moneda = QStringLiteral("[01] DOLARES");
      p->estado.seccion = 4;
      p->ImprimaTituloCliente(c);
      p->ImprimaTituloMoneda(c);
      p->ImprimaTituloSeccion(c);
      // Sums that binary doubles would not keep to the cent.
      for (int i = 0; i < 10; ++i) {
        // Ten times 12,345,678,901.11 gives 123,456,789,011.10, and ten times the 0.1 of the next
        // line gives 1.00. Desde takes the digits on both sides of the point as text.
        p->estado.subtotal += ModUtil::NumeroDecimal::Desde(false, QStringLiteral("12345678901"), QStringLiteral("11"));
        p->estado.totalMoneda += ModUtil::NumeroDecimal::Desde(false, QStringLiteral("0"), QStringLiteral("1"));
      }
      p->ImprimaSubtotalTipo(c);
      p->ImprimaTotalMoneda(c);
      // Printing a total also empties it, so the next group starts from zero.
      EXPECT_TRUE(p->estado.subtotal.EsCero());
      EXPECT_TRUE(p->estado.totalMoneda.EsCero());
      // Section 9 has no title of its own and prints a single hyphen, the last text among the
      // expected lines.
      p->estado.seccion = 9;
      p->ImprimaTituloSeccion(c);
    }, [&](CorridaClasica& c) {
      // The depositant is set after InicieCorrida and still reaches the heading, which turns code,
      // hyphen and name into the name followed by the code in brackets.
      p->InicieCorrida(c);
      p->estado.depositante = QStringLiteral("ALDEB-ALDEBARAN VALORES  ");
    });
    // Ten heading lines, three titles of two lines, two totals of three and two lines for section
    // 9 make 24, the figure the line counter must also show. Stopping here keeps the indexes below
    // in range.
    ASSERT_EQ(l.size(), 10 + 6 + 6 + 2) << restringido;
    EXPECT_EQ(l[2].left(130).trimmed().left(25), "INFORME DE SALDOS DIARIOS");
    EXPECT_TRUE(l[3].contains(QStringLiteral("DEPOSITANTE: ALDEBARAN VALORES [ALDEB]")));
    EXPECT_EQ(l[5], "FECHA DE CORTE: 14/12/2026");
    EXPECT_EQ(l[7], "      Código de     Emisor   Instr   Serie          Cliente                Saldo");
    EXPECT_EQ(l[8], QStringLiteral("         ISIN") + QString(67, QLatin1Char(' ')));
    EXPECT_EQ(l.mid(10, 6), (QStringList{restringido ? "CLIENTE: PEDRO PEREZ MORA" : "CLIENTE: 000123", "",
                                         "MONEDA: DOLARES", "", "* OPERACIONES ANOTADAS O PIGNORADAS *", ""}));
    // The amounts share a right edge at column 80: the rule is 64 + 16, the subtotal 26 + 36 + 18
    // and the total 59 + 5 + 16.
    const QString regla = QString(64, QLatin1Char(' ')) + QString(16, QLatin1Char('-'));
    EXPECT_EQ(l.mid(16, 8),
              (QStringList{regla,
                           QStringLiteral("SUBTOTALES TIPO OPERACIÓN ") + QString(36, QLatin1Char(' ')) +
                               "123,456,789,011.10",
                           "", regla,
                           CERUTINA::AjusteDerecha(QStringLiteral("TOTALES DOLARES "), 59) + "     " +
                               "            1.00",
                           "", "-", ""}));
    EXPECT_EQ(p->ContadorLineas, 24);
  }
}

// The room check of every piece: a piece of n lines breaks only when the page is full, so a
// page may run past its length; a change of depositant breaks at once.
TEST_F(SaldosNetos, LaReglaDePaginaSoloSaltaConLaPaginaLlena) {
  auto p = Abra(kBolsa, "CEDIR");
  const struct {
    // The counter before the piece. A subtotal at 88 adds three lines and ends at 91 without a
    // break; a currency title at 90 breaks first, and ten heading lines plus its own two give 12.
    int lineas;
    std::function<void(CIINSALD&, CorridaClasica&)> pieza;
    int saltos, despues;
  } casos[] = {
      {88, [](CIINSALD& s, CorridaClasica& c) { s.ImprimaSubtotalTipo(c); }, 0, 91},
      {87, [](CIINSALD& s, CorridaClasica& c) { s.ImprimaTotalMoneda(c); }, 0, 90},
      {90, [](CIINSALD& s, CorridaClasica& c) { s.ImprimaTituloMoneda(c); }, 1, 12},
      {89, [](CIINSALD& s, CorridaClasica& c) { s.ImprimaTituloSeccion(c); }, 0, 91},
      {10, [](CIINSALD& s, CorridaClasica& c) { s.SaltePagina(c, true); }, 1, 10},
      {89, [](CIINSALD& s, CorridaClasica& c) { s.SaltePagina(c, false); }, 0, 89},
  };
  for (const auto& k : casos) {
    impresora.saltos = 0;
    EnImpresora(*p, 130, [&](CorridaClasica& c) {
      p->ContadorLineas = static_cast<std::int16_t>(k.lineas);
      k.pieza(*p, c);
    });
    EXPECT_EQ(impresora.saltos, k.saltos) << k.lineas;
    EXPECT_EQ(p->ContadorLineas, k.despues) << k.lineas;
  }
}

TEST_F(SaldosNetos, ElDigitoVerificadorEsElDeLasCuentas) {
  // Two routines must agree on one account: the screen's takes the fourteen digits with a 0
  // appended, the shared one takes the fourteen alone.
  EXPECT_EQ(CIINSALD::CalculeDigitoVerificador(3, QStringLiteral("020010000001230"), QStringLiteral("1234567891234567")),
            DigitoVerificador::DigitoDeCuenta("02001000000123"));
}

// A balance read into the number kept from row to row is the one read afresh, whatever the
// row before left in it; a text that is no number still stops the report.
TEST(SaldoDeLaFila, ElNumeroReusadoEsElLeido) {
  // It lives outside the loop so that each text is read over what the previous one left: a
  // negative before a zero, a long amount before a 7.
  ModUtil::NumeroDecimal reusado;
  for (const char* texto : {"1234.50", "-0012.500", "0.00", "-0", ".25", "98765432109876543210.123",
                            " 7 ", "1,234.5", "12e2", "5"}) {
    LineasInforme::Numero(QString::fromLatin1(texto), reusado);
    const ModUtil::NumeroDecimal leido = LineasInforme::Numero(QString::fromLatin1(texto));
    EXPECT_EQ(reusado, leido) << texto;
    // The text is compared too, since equal numbers can still be written differently, as 0.00 and
    // 0 are.
    EXPECT_EQ(reusado.Texto(), leido.Texto()) << texto;
  }
  // The 5 left by the row before must not pass for the value of a bad text.
  EXPECT_THROW(LineasInforme::Numero(QStringLiteral("abc"), reusado), ErrorInforme);
}

}  // namespace ciinsald_test_cpp
