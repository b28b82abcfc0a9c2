// The standardised custody screen on the scripted connection: load, keys, boxes and pieces.
#include "intl/reports/tests/PruebaInforme.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <memory>

#include "intl/reports/CIINCARTER.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"

namespace ciincarter_test_cpp {

using namespace pruebas_informe;

// Drives the custody screen without a server: each test queues the answers the connection will
// give, acts on the boxes or keys, then compares what the screen sent, told or printed. Abra
// queues the answers of the load before Cargue asks for them, so no test may call Cargue on an
// empty queue. The batch log and the message list grow through a test, which is why a check on one
// key press starts from the log's length just before it.
struct CustodiaEstandarizada : PruebaInforme {
  std::unique_ptr<CIINCARTER> Abra(const char* linea, const char* perfil) {
    EncoleCarga(linea, perfil);
    auto p = std::make_unique<CIINCARTER>();
    p->Cargue();
    return p;
  }
};

TEST_F(CustodiaEstandarizada, ElDepositanteNoVeCertificadoNiDocumento) {
  for (const bool restringido : {false, true}) {
    auto p = restringido ? Abra(kCorredor, "CORRE") : Abra(kBolsa, "CEDIR");
    EXPECT_EQ(p->Tbar2->Boton(QStringLiteral("certificacion"))->isVisible(), !restringido);
    // isVisibleTo tells whether the frame would appear if the screen were shown, so the check
    // needs no window on display.
    EXPECT_EQ(p->frDocumento->isVisibleTo(p.get()), !restringido);
    EXPECT_EQ(p->txDepositante->text(), restringido ? "ALDEB" : "");
    EXPECT_EQ(p->txDepositante->isEnabled(), !restringido);
    EXPECT_EQ(p->etNem_suc->isEnabled(), !restringido);
    EXPECT_TRUE(p->opNo->isChecked() && p->seTodas->isChecked() && p->veAbrir->isChecked());
    EXPECT_TRUE(p->txNombreArchivo->text().endsWith(QStringLiteral("/CERTIFICA.xlsx")));
  }
  // Checked after both passes: naming the restricted user's own depositant during the load must
  // raise no box either.
  EXPECT_TRUE(mensajes.Cajas().empty());
}

TEST_F(CustodiaEstandarizada, SinFechaDelServidorSoloQuedaSalir) {
  gLineaComandos = QString::fromLatin1(kBolsa);
  // A column and no rows: the server's date comes back empty. The screen is built by hand because
  // Abra would queue a load that succeeds.
  conexion->EncoleFilas({"fecha"}, {});
  CIINCARTER p;
  p.Cargue();
  EXPECT_EQ(Cajas(), std::vector<std::string>{"No hay conexión con su base de datos|0|"});
  EXPECT_FALSE(p.txFecha->isEnabled());
  for (const char* clave : {"imprimir", "visualizar", "ascii", "certificacion"})
    EXPECT_FALSE(p.Tbar2->Boton(QString::fromLatin1(clave))->isVisible());
  EXPECT_TRUE(p.Tbar2->Boton(QStringLiteral("salir"))->isVisible());
}

TEST_F(CustodiaEstandarizada, LasTeclasPasanLaLiquidacionYLaFecha) {
  auto p = Abra(kBolsa, "CEDIR");
  p->txOperacion->setText(QStringLiteral("45"));
  // Leaving the box applies its rule: "45" is padded with zeros to twelve, and a zero becomes
  // twelve blanks. The last value set is the one the statement below carries.
  Salga(p->txOperacion);
  EXPECT_EQ(p->txOperacion->text(), "000000000045");
  p->txOperacion->setText(QStringLiteral("0"));
  Salga(p->txOperacion);
  EXPECT_EQ(p->txOperacion->text(), "            ");
  p->txOperacion->setText(QStringLiteral("45"));
  Salga(p->txOperacion);
  // setText bypasses the validator, so the bad text stays in the box; the statement below still
  // gets @custodio=12, the digits before the x.
  p->txCustodio->setText(QStringLiteral("12x"));
  EXPECT_FALSE(p->txCustodio->hasAcceptableInput());
  p->se02->setEnabled(true);
  // Todas goes first: unmarking it frees the section boxes with their marks kept, so clearing 03
  // leaves 1, 2 and 4, sent as @tipo='124'.
  p->seTodas->setChecked(false);
  p->se03->setChecked(false);

  // Each case gives the key, whether the settlement is running, the cut-off date and the
  // destination expected, null when gDestino must stay empty. 31/02/2026 is no calendar date, and
  // "Imprimir" fails because keys are compared with their case.
  const struct {
    const char* clave;
    bool enCurso;
    const char* fecha;
    const char* destino;
  } casos[] = {{"certificacion", false, "14/12/2026", "CERTIFICACION"}, {"ascii", true, "14/12/2026", nullptr},
               {"imprimir", false, "31/02/2026", nullptr},              {"otra", false, "14/12/2026", nullptr},
               {"Imprimir", false, "14/12/2026", nullptr}};
  for (const auto& k : casos) {
    // gDestino is global: without this the first case's CERTIFICACION would still be there in the
    // next ones.
    gDestino.clear();
    p->txFecha->setText(QString::fromLatin1(k.fecha));
    // Queued for unknown keys too, since the settlement is asked about before the key is looked
    // at.
    EncoleLiquidacion(k.enCurso);
    const auto desde = conexion->Lotes().size();
    p->ProceseBoton(QString::fromLatin1(k.clave));
    std::vector<std::string> lotes{kLiquidacion};
    // The certificate's key runs the report: the server's hour, then the statement (no rows here).
    if (k.destino)
      lotes.insert(lotes.end(),
                   {" exec marbo..sp_CUST_fecha_hora 112 ",
                    "execute custodia..sp_INT_InformeCarteraDep\r\n @fecha='20261214'\r\n,@nem_dep=null\r\n"
                    ",@nem_suc=null\r\n,@moneda=null\r\n,@custodio=12\r\n,@cuenta=null\r\n,@cliente=null\r\n"
                    ",@instrumento=null\r\n,@emisor=null\r\n,@serie=null\r\n,@operacion='000000000045'\r\n"
                    ",@tipo='124'\r\n,@ordenar_cliente=0\r\n,@sistema='VORTA'\r\n,@proceso='CIINCUST'\r\n"
                    ",@empresa='KTL'\r\n,@usuario='DIRECTOR'\r\n,@certificacion=1\r\n,@genera_archivo=0"});
    EXPECT_EQ(LotesDesde(desde), lotes) << k.clave;
    EXPECT_EQ(gDestino, k.destino ? QString::fromLatin1(k.destino) : QString()) << k.clave;
  }
  // Five presses, three boxes, in the order of the cases: the two unknown keys end without a word.
  EXPECT_EQ(mensajes.Textos(),
            (std::vector<QString>{QStringLiteral("No hay datos para el informe solicitado"),
                                  QStringLiteral("Se está ejecutando el bloqueo de valores o la liquidación. Por favor espere."),
                                  QStringLiteral("Fecha incorrecta")}));
  // These are still the values of the first press: the four refused ones after it did not replace
  // them.
  const CIINCARTER_Parametros& q = p->UltimosParametros();
  EXPECT_EQ(q.destino, "CERTIFICACION");
  EXPECT_EQ(q.txOperacion, "000000000045");
  EXPECT_EQ(q.fechaDelDia, "14/12/2026");
  EXPECT_EQ(q.Secciones(), "124");
  EXPECT_FALSE(q.restringido);
}

TEST_F(CustodiaEstandarizada, SinCerosIzquierdaConservaElAncho) {
  // Leading zeros become blanks up to the first other character, a letter included, so "0a0" gives
  // " a0"; inner zeros stay and a text of zeros ends all blank.
  const std::pair<const char*, const char*> casos[] = {
      {"000123", "   123"}, {"000000", "      "}, {"102030", "102030"}, {"", ""}, {"0a0", " a0"}};
  for (const auto& [texto, esperado] : casos)
    EXPECT_EQ(CIINCARTER::SinCerosIzquierda(QString::fromLatin1(texto)), esperado) << texto;
}

TEST_F(CustodiaEstandarizada, LasPiezasDeDosMonedasLlevanSoloSusMontos) {
  auto p = Abra(kBolsa, "CEDIR");
  p->txCuenta->setText(QStringLiteral("CTA-77"));
  const auto monto = [](const char* enteros, const char* fraccion) {
    return ModUtil::NumeroDecimal::Desde(false, QString::fromLatin1(enteros), QString::fromLatin1(fraccion));
  };
  const QStringList l = EnImpresora(*p, 130, [&](CorridaClasica& c) {
    // Six characters of code and then the name; the title prints the code alone.
    p->estado.cliente = QStringLiteral("000123acceso restringido");
    for (const char* moneda : {"[01] DOLARES", "[02] EUROS"}) {
      p->estado.moneda = QString::fromLatin1(moneda);
      p->estado.seccion = 1;
      p->ImprimaTituloCliente(c);
      p->ImprimaTituloMoneda(c);
      p->ImprimaTituloSeccion(c);
      // Character 2 of "[01] DOLARES" is the 1, so dollars get 1000.5 and euros 20.25.
      const auto nominal = moneda[2] == '1' ? monto("1000", "5") : monto("20", "25");
      // Section and currency add up separately, and the pieces must clear both: left over, the
      // dollars would turn the euros' 20.25 into 1,020.75.
      p->estado.nominalSeccion += nominal;
      p->estado.nominalMoneda += nominal;
      p->estado.pendienteSeccion += monto("1", "");
      p->estado.pendienteMoneda += monto("1", "");
      p->ImprimaSubtotalTipo(c);
      p->ImprimaTotalMoneda(c);
    }
    p->txCuenta->clear();
    p->ImprimaTituloMoneda(c);
  }, [&](CorridaClasica& c) {
    p->InicieCorrida(c);
    // After the first five characters come the code ALDEB and the name, which the heading turns
    // into "ALDEBARAN VALORES [ALDEB]".
    p->estado.depositante = QStringLiteral("00000ALDEBALDEBARAN VALORES");
  });
  // Nine heading lines, twelve for each currency and two for the last currency title; an ASSERT
  // because the checks below index into the list.
  ASSERT_EQ(l.size(), 9 + 2 * 12 + 2);
  EXPECT_TRUE(l[2].contains(QStringLiteral("INFORME DE CUSTODIA AL 14/12/2026")));
  EXPECT_TRUE(l[3].contains(QStringLiteral("DEPOSITANTE: ALDEBARAN VALORES [ALDEB]")));
  EXPECT_EQ(l[6].size(), 123);
  EXPECT_EQ(l[7].size(), 123);
  // 77 blanks, 16 dashes, a blank and 16 dashes make 110 columns, the width of the subtotal line
  // checked below.
  const QString regla = QString(77, QLatin1Char(' ')) + QStringLiteral("---------------- ----------------");
  const QStringList segunda = l.mid(9 + 12, 12);
  EXPECT_EQ(segunda,
            (QStringList{"CLIENTE: 000123", "", "MONEDA: EUROS     CUENTA: CTA-77", "", "* CUSTODIA DISPONIBLE *", "", regla,
                         CERUTINA::AjusteDerecha(QStringLiteral("SUBTOTALES TIPO OPERACIÓN "), 77) +
                             "           20.25             1.00",
                         "", regla,
                         CERUTINA::AjusteDerecha(QStringLiteral("TOTALES EUROS "), 77) + "           20.25             1.00",
                         ""}));
  EXPECT_EQ(l[9 + 12 + 7].size(), 110);
  // With the account box empty the title ends at the currency, with no CUENTA and no trailing
  // blanks.
  EXPECT_EQ(l.mid(9 + 24), (QStringList{"MONEDA: EUROS", ""}));
}

}  // namespace ciincarter_test_cpp
