// The maturity projection screen on the scripted connection: its origins for each kind of user,
// the dates and the custody checks, and the international projection's pieces.
#include "intl/reports/tests/PruebaInforme.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "intl/reports/CIINPROVEN.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"

namespace ciinproven_test_cpp {

using namespace pruebas_informe;

struct ProyeccionVencimientos : PruebaInforme {
  std::unique_ptr<CIINPROVEN> Abra(const char* linea, const char* perfil) {
    EncoleCarga(linea, perfil, false);
    conexion->EncoleFilas({"fecha"}, {{"14/12/2026"}});
    auto p = std::make_unique<CIINPROVEN>();
    p->Cargue();
    return p;
  }
};

TEST_F(ProyeccionVencimientos, LosOrigenesDeCadaUsuario) {
  for (const bool restringido : {true, false}) {
    auto p = restringido ? Abra(kCorredor, "CORRE") : Abra(kBolsa, "CEDIR");
    EXPECT_EQ(p->UsuarioRestringido, restringido);
    EXPECT_TRUE(p->optVencInt->isChecked() && p->optVencInt->isEnabled());
    EXPECT_EQ(p->optVencLoc->isEnabled(), restringido);
    EXPECT_EQ(p->OptVencLocSem->isEnabled(), !restringido);
    EXPECT_EQ(p->OptResumLocSem->isEnabled(), !restringido);
    EXPECT_EQ(p->txDesde->text(), "14/12/2026");
    EXPECT_EQ(p->txHasta->text(), "14/12/2026");
    EXPECT_EQ(p->txDepositante->isEnabled(), !restringido);
    EXPECT_FALSE(p->Custodia->isVisibleTo(p.get()));
    for (const char* clave : {"Imprimir", "Visualizar", "Ascii"})
      EXPECT_FALSE(p->Tbar2->Boton(QString::fromLatin1(clave))->isEnabled());
  }
}

TEST_F(ProyeccionVencimientos, TrasUnOrigenSemanalElDepositanteQuedaVacioYCerrado) {
  auto p = Abra(kBolsa, "CEDIR");
  p->txDepositante->setText(QStringLiteral("ALDEB"));
  p->txSucursal->setText(QStringLiteral("ALDEB"));
  p->txEmisor->setText(QStringLiteral("FENIX"));
  p->OptVencLocSem->click();
  EXPECT_TRUE(p->txDepositante->text().isEmpty() && p->txSucursal->text().isEmpty());
  EXPECT_FALSE(p->txDepositante->isEnabled() || p->etDepositante->isEnabled() || p->txCliente->isEnabled());
  EXPECT_TRUE(p->txEmisor->isEnabled() && p->txEmisor->text().isEmpty());
  EXPECT_TRUE(p->Custodia->isVisibleTo(p.get()) && p->lblCustodia->isVisibleTo(p.get()));
  EXPECT_FALSE(p->FrameAgrupado->isVisibleTo(p.get()));
  p->optVencInt->click();
  EXPECT_FALSE(p->txDepositante->isEnabled());
  EXPECT_TRUE(p->txOperacion->isEnabled() && p->txCliente->isEnabled());
  EXPECT_TRUE(p->FrameAgrupado->isVisibleTo(p.get()));

  p->OptResumLocSem->click();
  p->Custodia->setText(QStringLiteral("cusli"));
  conexion->EncoleFilas({"nem_cus"}, {});
  const auto desde = conexion->Lotes().size();
  Salga(p->Custodia);
  EXPECT_EQ(LotesDesde(desde), std::vector<std::string>{
                                   "select nem_cus from marbo..CECUSTOD where estado = 'A' and nem_cus  = 'CUSLI'"});
  EXPECT_EQ(Cajas(), std::vector<std::string>{" Custodia no Existe !|32|Sentoria"});
  EXPECT_TRUE(p->Custodia->text().isEmpty());
  p->Custodia->setText(QStringLiteral("CUSLI"));
  conexion->EncoleFilas({"nem_cus"}, {{"CUSLI"}});
  Salga(p->Custodia);
  EXPECT_EQ(p->Subcustodia->text(), "CUSLI");
  p->ProceseBoton(QStringLiteral("Ascii"));
  EXPECT_EQ(p->UltimosParametros().origen, CIINPROVEN_Parametros::Origen::ResumenSemanalLocal);
  EXPECT_EQ(p->UltimosParametros().Custodia, "CUSLI");
  EXPECT_EQ(p->UltimosParametros().Subcustodia, "CUSLI");
  EXPECT_FALSE(p->UltimosParametros().UsuarioRestringido);
}

TEST_F(ProyeccionVencimientos, LasFechasPidenAmbasYEnOrden) {
  auto p = Abra(kBolsa, "CEDIR");
  const struct {
    const char *desde, *hasta, *mensaje;
  } casos[] = {{"", "14/12/2026", "Debe especificar ambas fechas"},
               {"15/12/2026", "14/12/2026", "Rango de fechas incorrecto"},
               {"14/12/2026", "14/12/2026", nullptr},
               {"01/12/2026", "31/12/2026", nullptr}};
  for (const auto& k : casos) {
    const auto cajas = mensajes.Cajas().size();
    p->txDesde->setText(QString::fromLatin1(k.desde));
    p->txHasta->setText(QString::fromLatin1(k.hasta));
    Salga(p->txHasta);
    ASSERT_EQ(mensajes.Cajas().size() - cajas, k.mensaje ? 1u : 0u) << k.desde;
    if (k.mensaje) EXPECT_EQ(mensajes.Cajas().back().texto, k.mensaje);
  }
}

TEST_F(ProyeccionVencimientos, LasPiezasDeLaProyeccionInternacional) {
  auto p = Abra(kBolsa, "CEDIR");
  const struct {
    int lineas;
    bool deposito;
    int saltos, despues;
  } casos[] = {{88, true, 1, 9 + 3}, {87, true, 1, 9 + 3}, {86, true, 0, 89}, {88, false, 0, 91}, {90, false, 1, 12}};
  for (const auto& k : casos) {
    impresora.saltos = 0;
    EnImpresora(*p, 0, [&](CorridaClasica& c) {
      p->estado.ClaveDepositante = QStringLiteral("AB   01   ");
      p->estado.ClaveMoneda = QStringLiteral("[01] DOLARES");
      p->estado.ContadorLineasProyeccion = static_cast<std::int16_t>(k.lineas);
      k.deposito ? p->EncabezadoDepositante(c) : p->ImprimaTituloMoneda(c);
    });
    EXPECT_EQ(impresora.saltos, k.saltos) << k.lineas << k.deposito;
    EXPECT_EQ(p->estado.ContadorLineasProyeccion, k.despues) << k.lineas << k.deposito;
  }

  impresora.lineas.clear();
  const QStringList l = EnImpresora(*p, 0, [&](CorridaClasica& c) {
    p->estado.ClaveDepositante = QStringLiteral("AB   01   ");
    p->estado.ClaveFecha = QStringLiteral("14/12/2026");
    p->estado.ClaveMoneda = QStringLiteral("[01] DOLARES DE LOS ESTADOS UNIDOS DE AMERICA DEL NORTE Y MAS");
    p->EncabezadoDepositante(c);
    auto& t = p->estado.TotalesVencimiento;
    for (int n : {0, 1}) {
      t[0][n] += 100;
      t[1][n] += 50;
      t[2][n] += 10;
    }
    p->ImprimaSubtotalFecha(c);
    EXPECT_EQ(t[0][1], ModUtil::NumeroDecimal(100));
    p->ImprimaSubtotalMoneda(c);
    EXPECT_TRUE(t[2][1].EsCero());
  });
  EXPECT_TRUE(l[2].contains(QStringLiteral("PROYECCIÓN DE VENCIMIENTOS ENTRE EL 14/12/2026 Y EL 14/12/2026")));
  EXPECT_EQ(l[6], QString(20, QLatin1Char(' ')) + "   Número de    Código de                                    "
                                                    "               Cargo por               ");
  EXPECT_EQ(l[6].size(), 120);
  const QString titulo = QStringLiteral("DEPOSITANTE [AB    / 01   ]");
  const QString sangria((130 - titulo.size()) / 2 + ((130 - titulo.size()) % 4 == 3 ? 1 : 0), QLatin1Char(' '));
  EXPECT_EQ(l.mid(9, 3), (QStringList{sangria + QString(titulo.size(), QLatin1Char('-')), sangria + titulo,
                                      sangria + QString(titulo.size(), QLatin1Char('-'))}));
  const QString regla = QString(66, QLatin1Char(' ')) + "------------- -------------- ---------- --------------";
  const QString montos = QStringLiteral("       100.00          50.00      10.00         140.00 ");
  EXPECT_EQ(l.mid(12, 3), (QStringList{regla, QString(41, QLatin1Char(' ')) + "SUBTOTAL FECHA 14/12/2026" + montos, ""}));
  const QString total = QStringLiteral("TOTAL [01] DOLARES DE LOS ESTADOS UNIDOS DE AMERICA DEL NORTE Y MAS");
  EXPECT_EQ(l[16], total.right(66) + montos);
}

}  // namespace ciinproven_test_cpp
