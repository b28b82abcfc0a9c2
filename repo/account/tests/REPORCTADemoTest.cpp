// Repo in account on the demo data of the embedded server, the screen opened from the menu: a
// broker sees only its own entries and values a contribution picked from the issue list; the
// approving entity sees its controls; the exchange types any depositant; an issuer has no item.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>

#include "apps/vorta/PantallasVorta.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "repo/account/CEHLPLEM.h"
#include "repo/account/REPORCTA.h"
#include "repo/account/REPOROC.h"
#include "server/Funciones.h"
#include "server/Servidor.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Mensajes.h"
#include "shell/GeUsuMan.h"
#include "shell/ServidorDemo.h"
#include "repo/account/tests/PasosReportoDemo.h"
#include "shell/tests/EntornoDemo.h"
#include "testing/DocumentosGuionados.h"

namespace reporcta_demo_test_cpp {

using pruebas::Columna;

class ReportoDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    PantallasVorta::Registre();
  }
  REPORCTA* Abra(const char* usuario) {
    IngreseAlMenu(QString::fromLatin1(usuario));
    return AbraDelMenu<REPORCTA>(QStringLiteral("mnuREPORCTA"));
  }
  // The second user who authorises, typing his password.
  void Autorice(const char* usuario) { pruebas::GuioneAutorizante(modales_, usuario); }
  // APROBADO approves ALDEB's waiting return of 10,000.00 (detail 1004), FIDUCIA authorising; the
  // screen, or null when it does not open or lists no 111.
  REPORCTA* ApruebeLaDevolucionDe111() {
    REPORCTA* p = Abra("aprobado");
    if (!p || !pruebas::EscojaUltimoDetalle(*p, QStringLiteral("111"))) return nullptr;
    Autorice("FIDUCIA");
    mensajes_.Responda(plataforma::vbYes);
    p->cmdAprobar->click();
    return p;
  }
  // The return panel filled with account 505 and the ISIN, as the user types them.
  static void PidaDevolucion(REPORCTA& p, const char* isin) {
    p.optDevolucion->click();
    p.txtCuentaCustodia->setText(QStringLiteral("505"));
    p.SalgaCuenta();
    p.txtISINTraspaso->setText(QString::fromLatin1(isin));
    p.SalgaIsin();
  }
};

TEST_F(ReportoDemo, ElCorredorValoraUnAporteEscogidoDeLaLista) {
  REPORCTA* p = Abra("corredor");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(mensajes_.Cajas().empty());
  EXPECT_EQ(p->txtDepositante->text(), QStringLiteral("ALDEB"));
  EXPECT_FALSE(p->txtDepositante->isEnabled());
  EXPECT_EQ(Columna(p->tablaTraspasos, 1), QStringList({"ALDEB", "ALDEB", "ALDEB"}));
  EXPECT_EQ(Columna(p->tablaTraspasos, REPORCTA::kTraIdReporto), QStringList({"100", "110", "111"}));
  EXPECT_EQ(p->tablaTraspasos->FilaActual(), 2);  // its issue needs attention
  EXPECT_EQ(Columna(p->tablaSaldos, REPORCTA::kSalIdSaldo), QStringList({"1", "4"}));
  EXPECT_EQ(p->tablaContratos->CantidadFilas(), 6);
  EXPECT_FALSE(p->frReportos->isVisibleTo(p));
  EXPECT_TRUE(p->Tbar2->Boton(QStringLiteral("aceptar"))->isVisible());

  p->SSTab1->setCurrentIndex(0);
  p->txtCuentaCustodia->setText(QStringLiteral("505"));
  p->SalgaCuenta();
  EXPECT_EQ(p->txtCuentaLarga->text(), QStringLiteral("021010000005052"));
  modales_.Guione(QStringLiteral("CEHLPLEM"), [](QDialog& d) {
    auto& lista = static_cast<CEHLPLEM&>(d);
    lista.show();
    const int fila = static_cast<int>(
        Columna(lista.tabla, CEHLPLEM::kIsin).indexOf(QStringLiteral("KTMHAC078107")));
    EXPECT_GE(fila, 0);
    lista.tabla->FijeFilaActual(fila, 0);
    emit lista.tabla->DobleClicEn(plataforma::kZonaCelda, fila, 0);
    return lista.result();
  });
  p->lblIsin->alClic();
  EXPECT_EQ(p->txtISINTraspaso->text(), QStringLiteral("KTMHAC078107"));
  EXPECT_EQ(p->txtMontoCustodia->text(), QStringLiteral("60,000.00"));
  EXPECT_EQ(p->cboMoneda->currentText(), QStringLiteral("KTC - COLONES"));
  p->txtMontoTraspaso->setText(QStringLiteral("50000"));
  p->SalgaMonto();
  EXPECT_TRUE(mensajes_.Cajas().empty());
  EXPECT_EQ(p->txtMontoTraspaso->text(), QStringLiteral("50,000.00"));
  EXPECT_EQ(p->txtValoradoMargen->text(), QStringLiteral("49,625.00"));
  EXPECT_EQ(p->txtPrecioVec->text(), QStringLiteral("99.25000000"));
  EXPECT_EQ(p->txtMontoMargen->text(), QStringLiteral("2,481.25"));
  EXPECT_EQ(p->txtMontoCumplimiento->text(), QStringLiteral("992.50"));
  EXPECT_EQ(p->txtMontoValorado->text(), QStringLiteral("46,151.25"));
  EXPECT_EQ(p->txtPrecio->text(), QStringLiteral("92.30250000"));
}

TEST_F(ReportoDemo, ElAprobadorVeSusControlesYLosReportosDeTodos) {
  REPORCTA* p = Abra("aprobado");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(mensajes_.Cajas().empty());
  EXPECT_TRUE(p->Aprobador());
  EXPECT_TRUE(p->frReportos->isVisibleTo(p));
  EXPECT_TRUE(p->cmdAprobar->isVisibleTo(p));
  EXPECT_FALSE(p->Tbar2->Boton(QStringLiteral("aceptar"))->isVisible());
  EXPECT_TRUE(p->Tbar2->Boton(QStringLiteral("ingresaOC"))->isVisible());
  EXPECT_EQ(p->tablaTraspasos->CantidadFilas(), 9);
  p->optPendAprobacion->click();
  EXPECT_EQ(Columna(p->tablaTraspasos, REPORCTA::kTraIdReporto), QStringList({"110", "120", "130"}));
  p->tablaTraspasos->FijeFilaActual(0, 0);
  emit p->tablaTraspasos->DobleClicEn(plataforma::kZonaCelda, 0, 0);
  EXPECT_EQ(p->EstadoEncontrado(), QStringLiteral("INCLUIDO"));
  EXPECT_TRUE(p->cmdAprobar->isEnabled());
  EXPECT_TRUE(p->txtTraspasoSAC->isEnabled());  // an issue annotated abroad
}

TEST_F(ReportoDemo, LaBolsaDigitaCualquierDepositanteYUnEmisorNoTieneElItem) {
  REPORCTA* p = Abra("director");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->txtDepositante->isEnabled());
  EXPECT_EQ(p->tablaTraspasos->CantidadFilas(), 9);
  p->txtDepositante->setText(QStringLiteral("BOREA"));
  p->txtSucursal->setText(QStringLiteral("BOREA"));
  p->txtCuentaCustodia->setText(QStringLiteral("174"));
  p->SalgaCuenta();
  EXPECT_EQ(p->txtCuentaLarga->text(), QStringLiteral("021020000001741"));
  EXPECT_TRUE(mensajes_.Cajas().empty());

  IngreseAlMenu(QStringLiteral("emisor"));
  QAction* item = principal_->findChild<QAction*>(QStringLiteral("mnuREPORCTA"));
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isEnabled());
}

// CORREDOR registers a contribution of an issue annotated abroad to the dollar repo account: he
// may not authorise himself, GERENTEP does; it waits in ALDEB's entry of that issue and account,
// and ALDEB's notice is queued.
TEST_F(ReportoDemo, ElCorredorRegistraUnAporteQueEsperaAprobacion) {
  REPORCTA* p = Abra("corredor");
  ASSERT_NE(p, nullptr);
  p->cboCtaReporto->setCurrentIndex(
      p->cboCtaReporto->findText(QStringLiteral("023020000000006 - REPORTO EN CUENTA DOLARES")));
  ASSERT_GT(p->cboCtaReporto->currentIndex(), 0);
  p->txtCuentaCustodia->setText(QStringLiteral("505"));
  p->SalgaCuenta();
  p->txtISINTraspaso->setText(QStringLiteral("XSBMUN017407"));
  p->SalgaIsin();
  p->txtMontoTraspaso->setText(QStringLiteral("1500"));
  p->SalgaMonto();
  EXPECT_EQ(p->txtValoradoMargen->text(), QStringLiteral("1,481.25"));
  const std::size_t cajas = mensajes_.Cajas().size();
  int intentos = 0;
  modales_.Guione(QStringLiteral("GeUsuMan"), [&intentos](QDialog& d) {
    auto& g = static_cast<GeUsuMan&>(d);
    g.Cargue();
    for (const char* usuario : {"CORREDOR", "GERENTEP"}) {
      ++intentos;
      g.txtusuario->setText(QString::fromLatin1(usuario));
      g.txtpassword->setText(QStringLiteral("clave1"));
      g.ProceseBoton(QStringLiteral("aceptar"));
      if (!g.Autorizado->hilera.isEmpty()) break;
    }
    return g.result();
  });
  mensajes_.Responda(plataforma::vbYes);
  p->Registre();
  EXPECT_EQ(intentos, 2);
  QStringList textos;
  for (std::size_t i = cajas; i < mensajes_.Cajas().size(); ++i) textos << mensajes_.Cajas()[i].texto;
  EXPECT_TRUE(textos.contains(QStringLiteral("Datos guardados satisfactoriamente."))) << textos.join('\n').toStdString();
  EXPECT_EQ(ModUtil::DevuelvaValor(QStringLiteral("select count(*) from custodia..DETREPORTOSCUENTA d, "
                                                  "custodia..REPORTOSCUENTA r where r.IdReporto = d.IdReporto and "
                                                  "r.isin = 'XSBMUN017407' and r.nem_dep = 'ALDEB' and d.Estado = 'INCL' "
                                                  "and d.MontoPendiente = 1500")).trimmed(),
            QStringLiteral("1"));
  EXPECT_EQ(ModUtil::DevuelvaValor(QStringLiteral("select CorreoPara + '|' + TemaCorreo from custodia..CORREOSPENDIENTES"))
                .trimmed(),
            QStringLiteral("reportos@aldeb.example|Traslado de valores reporto en cuenta"));
  EXPECT_EQ(Columna(p->tablaTraspasos, REPORCTA::kTraIdReporto), QStringList({"100", "110", "111"}));
}

// What is in repo is not offered again: of ALDEB's 100,000.00 of KTMHAC078107 in account 000-505
// 40,000.00 are in repo; a cent more than the rest is refused by the panel, the rest is
// contributed, and then nothing is offered and the procedure refuses what the panel would let
// through. The dollar issue held locally is offered to the colones account as well.
TEST_F(ReportoDemo, ElCorredorNoAportaDosVecesLoMismo) {
  REPORCTA* p = Abra("corredor");
  ASSERT_NE(p, nullptr);
  const auto prepare = [p](const char* isin) {
    p->cboCtaReporto->setCurrentIndex(
        p->cboCtaReporto->findText(QStringLiteral("023010000000006 - REPORTO EN CUENTA COLONES")));
    p->txtCuentaCustodia->setText(QStringLiteral("505"));
    p->SalgaCuenta();
    p->txtISINTraspaso->setText(QString::fromLatin1(isin));
    p->SalgaIsin();
  };
  const auto textosDesde = [this](std::size_t desde) {
    QStringList textos;
    for (std::size_t i = desde; i < mensajes_.Cajas().size(); ++i) textos << mensajes_.Cajas()[i].texto;
    return textos;
  };
  const auto enReporto = [] {
    return ModUtil::DevuelvaValor(QStringLiteral("select MontoTraspasado from custodia..REPORTOSCUENTA "
                                                 "where IdReporto = 100")).trimmed();
  };
  prepare("KTMHAC078107");
  EXPECT_EQ(p->txtMontoCustodia->text(), QStringLiteral("60,000.00"));
  std::size_t cajas = mensajes_.Cajas().size();
  p->txtMontoTraspaso->setText(QStringLiteral("60000.01"));
  p->SalgaMonto();
  ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
  EXPECT_EQ(mensajes_.Cajas().back().texto, QStringLiteral("Monto por aportar debe ser menor que monto en custodia"));
  EXPECT_EQ(p->txtMontoTraspaso->text(), QStringLiteral("60,000.00"));
  Autorice("GERENTEP");
  mensajes_.Responda(plataforma::vbYes);
  cajas = mensajes_.Cajas().size();
  p->Registre();
  EXPECT_TRUE(textosDesde(cajas).contains(QStringLiteral("Datos guardados satisfactoriamente.")));
  EXPECT_EQ(enReporto(), QStringLiteral("100000.00"));

  prepare("KTMHAC078107");
  EXPECT_EQ(p->txtMontoCustodia->text(), QStringLiteral("0.00"));
  p->txtMontoTraspaso->setText(QStringLiteral("1000"));
  Autorice("GERENTEP");
  mensajes_.Responda(plataforma::vbYes);
  cajas = mensajes_.Cajas().size();
  p->Registre();
  const QStringList textos = textosDesde(cajas);  // the question, the server's refusal, the failure
  ASSERT_EQ(textos.size(), 3) << textos.join('\n').toStdString();
  EXPECT_TRUE(textos[1].endsWith(QStringLiteral(": El monto a trasladar excede el saldo en custodia."))) << textos[1].toStdString();
  EXPECT_EQ(textos[2], QStringLiteral("Los datos no se guardaron. Favor informe a Informatica."));
  EXPECT_EQ(enReporto(), QStringLiteral("100000.00"));

  p->IniciePantalla();
  prepare("KTMHAC011488");
  EXPECT_EQ(p->txtMontoCustodia->text(), QStringLiteral("20,000.00"));
}

// A return is checked against today's balance of its entry, read from the unqualified view; the
// panel offers what can still be returned: entry 111's 30,000.00 less the 10,000.00 asked back.
TEST_F(ReportoDemo, ElCorredorPideUnaDevolucion) {
  REPORCTA* p = Abra("corredor");
  ASSERT_NE(p, nullptr);
  PidaDevolucion(*p, "KTMHAC011488");
  EXPECT_EQ(p->IdReporto(), QStringLiteral("111"));
  EXPECT_EQ(p->txtMontoCustodia->text(), QStringLiteral("20,000.00"));
  p->txtMontoTraspaso->setText(QStringLiteral("100"));
  p->SalgaMonto();
  Autorice("GERENTEP");
  mensajes_.Responda(plataforma::vbYes);
  const std::size_t cajas = mensajes_.Cajas().size();
  p->Registre();
  QStringList textos;
  for (std::size_t i = cajas; i < mensajes_.Cajas().size(); ++i) textos << mensajes_.Cajas()[i].texto;
  EXPECT_TRUE(textos.contains(QStringLiteral("Datos guardados satisfactoriamente."))) << textos.join('\n').toStdString();
  EXPECT_EQ(ModUtil::DevuelvaValor(QStringLiteral("select count(*) from custodia..DETREPORTOSCUENTA where IdReporto = 111 "
                                                  "and Estado = 'PENDDEV'")).trimmed(),
            QStringLiteral("2"));
}

// ALDEB's dollar entry 110, besides its 25,000.00 contribution waiting: 10,000.00 moved, 5,000.00
// of it returned, 2,000.00 asked back. The return panel offers the 3,000.00 left, and the screen
// refuses 4,000.00 before asking the authorising user; the approving entity's grid shows the
// 2,000.00 under the returns waiting, the 25,000.00 under the contributions waiting and both
// under every entry.
TEST_F(ReportoDemo, LaDevolucionOfreceLoQueAunSePuedeDevolver) {
  const auto como = [this](const char* usuario, const QString& sql) {
    IngreseAlMenu(QString::fromLatin1(usuario));
    return ModUtil::DevuelvaValor(sql).trimmed();
  };
  const QString registro = QStringLiteral(
      "@usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'REPORCTA', @empresa = 'ALDEB', "
      "@cuentaReporto = '023020000000006 - REPORTO', @nem_dep = 'ALDEB', @cuenta = '021010000005052', "
      "@isin = 'XSBMUN017407', @moneda_valoracion = 'USD', @origen = 'EXTERNO', ");
  const auto devolucion = [&](const char* monto) {
    return QStringLiteral("exec custodia..sp_DevolucionRecompraCuenta ") + registro +
           QStringLiteral("@montoDevolucion = %1, @IdReporto = 110").arg(QLatin1String(monto));
  };
  const auto decision = [](const char* proc, const char* monto) {
    return QStringLiteral("exec custodia..%1 @usuario = 'APROBADO', @sistema = 'VORTA', @forma = 'REPORCTA', "
                          "@empresa = 'RUZAD', @IdReporto = 110, @IdDetalle = %2, %3 = 0.00, "
                          "@CentroAnotacionTraspaso = 'EUROC', @CentroAnotacionLocal = 'DOREZ', "
                          "@IdTraspasoSAC = 'SAC-42'")
        .arg(QLatin1String(proc),
             ModUtil::DevuelvaValor(QStringLiteral("select max(IdDetalle) from custodia..DETREPORTOSCUENTA")).trimmed(),
             QLatin1String(monto));
  };
  ASSERT_EQ(como("corredor", QStringLiteral("exec custodia..sp_TrasladoRecompraCuenta ") + registro +
                                 QStringLiteral("@montoTraspaso = 10000.00")),
            QStringLiteral("0"));
  ASSERT_EQ(como("aprobado", decision("sp_AprobarRecCtaInterfaz", "@montoTraspasoAct")), QStringLiteral("0"));
  ASSERT_EQ(como("corredor", devolucion("5000.00")), QStringLiteral("0"));
  ASSERT_EQ(como("aprobado", decision("sp_AprobarDevolRecCtaInterfaz", "@montoDevueltoAct")), QStringLiteral("0"));
  ASSERT_EQ(como("corredor", devolucion("2000.00")), QStringLiteral("0"));

  // CORREDOR, still logged in, opens the return panel.
  REPORCTA* p = AbraDelMenu<REPORCTA>(QStringLiteral("mnuREPORCTA"));
  ASSERT_NE(p, nullptr);
  PidaDevolucion(*p, "XSBMUN017407");
  EXPECT_EQ(p->IdReporto(), QStringLiteral("110"));
  EXPECT_EQ(p->txtMontoCustodia->text(), QStringLiteral("3,000.00"));
  EXPECT_EQ(p->txtMontoTraspaso->text(), QStringLiteral("3,000.00"));
  p->txtMontoTraspaso->setText(QStringLiteral("4000"));
  p->SalgaMonto();
  const std::size_t cajas = mensajes_.Cajas().size();
  p->Registre();
  const auto& mostradas = modales_.Mostradas();
  EXPECT_EQ(std::count(mostradas.begin(), mostradas.end(), QStringLiteral("GeUsuMan")), 0);
  ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
  EXPECT_EQ(mensajes_.Cajas().back().texto,
            QStringLiteral("Saldo en custodia es menor al Facial de devolución, no se permite realizar devolución "
                           "por ese facial"));
  const QString esperan = QStringLiteral("select count(*) from custodia..DETREPORTOSCUENTA where IdReporto = 110 "
                                         "and Estado = 'PENDDEV'");
  EXPECT_EQ(ModUtil::DevuelvaValor(esperan).trimmed(), QStringLiteral("1"));

  IngreseAlMenu(QStringLiteral("aprobado"));
  p = AbraDelMenu<REPORCTA>(QStringLiteral("mnuREPORCTA"));
  ASSERT_NE(p, nullptr);
  const struct {
    QRadioButton* opcion;
    const char* pendiente;
  } filtros[] = {
      {p->optPendDevolucion, "2000.00"}, {p->optPendAprobacion, "25000.00"}, {p->optTodosReportos, "27000.00"}};
  for (const auto& k : filtros) {
    k.opcion->click();
    const int fila =
        static_cast<int>(Columna(p->tablaTraspasos, REPORCTA::kTraIdReporto).indexOf(QStringLiteral("110")));
    ASSERT_GE(fila, 0) << k.pendiente;
    EXPECT_EQ(p->tablaTraspasos->Texto(fila, 0).trimmed(), QLatin1String(k.pendiente));
  }
}

// Both grids of the transfers title what was moved "Monto Traspasado", what waits (of both kinds
// under every entry) "Monto Pendiente" and what came back "Monto Devuelto": ALDEB's 110 with a
// contribution waiting, BOREA's 121 with a return waiting, ALDEB's 111 once its return is approved.
TEST_F(ReportoDemo, LasGrillasMuestranLoTraspasadoLoPendienteYLoDevuelto) {
  REPORCTA* p = ApruebeLaDevolucionDe111();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(pruebas::EstadoDetalle(1004), QStringLiteral("APROB"));
  const struct {
    const char* id;
    const char *traspasado, *pendiente, *devuelto;
  } casos[] = {{"110", "0.00", "25000.00", "0.00"},
               {"121", "30000.00", "10000.00", "0.00"},
               {"111", "30000.00", "0.00", "10000.00"}};
  // Where each grid has its id, moved, pending and returned amounts.
  const struct {
    const char *usuario, *menu;
    int id, traspasado, pendiente, devuelto;
  } pantallas[] = {{"aprobado", "mnuREPORCTA", REPORCTA::kTraIdReporto, 12, 0, 16},
                   {"supervis", "mnuREPCTACD", REPORCTA::kConsIdReporto, 9, 11, 14}};
  for (const auto& v : pantallas) {
    SCOPED_TRACE(v.menu);
    IngreseAlMenu(QString::fromLatin1(v.usuario));
    p = AbraDelMenu<REPORCTA>(QString::fromLatin1(v.menu));
    ASSERT_NE(p, nullptr);
    const plataforma::Cuadricula* g = p->tablaTraspasos;
    ASSERT_EQ(g->Modelo().headerData(v.traspasado, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Monto Traspasado"));
    ASSERT_EQ(g->Modelo().headerData(v.pendiente, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Monto Pendiente"));
    ASSERT_EQ(g->Modelo().headerData(v.devuelto, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Monto Devuelto"));
    for (const auto& k : casos) {
      const int fila = static_cast<int>(Columna(g, v.id).indexOf(QLatin1String(k.id)));
      ASSERT_GE(fila, 0) << k.id;
      EXPECT_EQ(g->Texto(fila, v.traspasado).trimmed(), QLatin1String(k.traspasado)) << k.id;
      EXPECT_EQ(g->Texto(fila, v.pendiente).trimmed(), QLatin1String(k.pendiente)) << k.id;
      EXPECT_EQ(g->Texto(fila, v.devuelto).trimmed(), QLatin1String(k.devuelto)) << k.id;
    }
  }
}

// ALDEB's 111, its waiting return approved, holds 20,000.00 in repo; the return panel offers it.
// The price of the other issue of the account falls before the return is saved: the screen's own
// check sees the balance at the new price and refuses in its own words, before asking anybody.
TEST_F(ReportoDemo, UnaDevolucionTrasUnaCaidaDelPrecioLaNiegaLaPantalla) {
  REPORCTA* p = ApruebeLaDevolucionDe111();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(pruebas::EstadoDetalle(1004), QStringLiteral("APROB"));

  p = Abra("corredor");
  ASSERT_NE(p, nullptr);
  PidaDevolucion(*p, "KTMHAC011488");
  ASSERT_EQ(p->txtMontoTraspaso->text(), QStringLiteral("20,000.00"));
  const QString valoradoAntes = p->txtMontoValorado->text();
  // the price vector is the depository's: the day's price falls through its maintenance, which
  // revalues the balances, written as the administrator rather than by the broker
  const auto caida = servidor::Servidor::Abra(datos_->path().toStdString())
                         ->SesionAdministrador("estandar")
                         ->EjecuteLote("declare @dia datetime select @dia = max(fec_vec) from estandar..VEPREMER where "
                                       "serie = 'T780781' exec estandar..sp_cambio_VEPREMER @nemo_emi = 'MHAC', "
                                       "@nemo_ins = 'TP', @serie = 'T780781', @fec_vec = @dia, @precio = 50");
  for (const auto& m : caida.Mensajes()) ASSERT_LE(m.severidad, 10) << m.texto;
  const std::size_t cajas = mensajes_.Cajas().size(), ventanas = modales_.Mostradas().size();
  p->Registre();
  EXPECT_EQ(modales_.Mostradas().size(), ventanas);
  ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
  EXPECT_EQ(mensajes_.Cajas().back().texto,
            QStringLiteral("Saldo Disponible es menor al Monto Valorado, no se permite realizar devolución por ese "
                           "monto"));
  EXPECT_EQ(p->txtMontoValorado->text(), valoradoAntes);  // the issue returned kept its price
  EXPECT_EQ(ModUtil::DevuelvaValor(QStringLiteral("select count(*) from custodia..DETREPORTOSCUENTA where IdReporto = 111 "
                                                  "and Estado = 'PENDDEV'")).trimmed(),
            QStringLiteral("0"));
}

// APROBADO approves ALDEB's waiting contribution with its SAC number and no second user, then
// rejects a waiting return under FIDUCIA; each notice is queued for ALDEB.
TEST_F(ReportoDemo, ElAprobadorApruebaYRechaza) {
  REPORCTA* p = Abra("aprobado");
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(pruebas::EscojaUltimoDetalle(*p, QStringLiteral("110")));
  p->txtTraspasoSAC->setText(QStringLiteral("SAC-9001"));
  mensajes_.Responda(plataforma::vbYes);
  std::size_t cajas = mensajes_.Cajas().size();
  p->cmdAprobar->click();
  const auto& mostradas = modales_.Mostradas();
  EXPECT_EQ(std::count(mostradas.begin(), mostradas.end(), QStringLiteral("GeUsuMan")), 0);
  EXPECT_EQ(mensajes_.Cajas().back().texto, QStringLiteral("Aporte aprobado satisfactoriamente."));
  EXPECT_EQ(mensajes_.Cajas().size(), cajas + 2);
  EXPECT_EQ(ModUtil::DevuelvaValor(QStringLiteral("select Estado + '|' + IdTraspaso from custodia..DETREPORTOSCUENTA "
                                                  "where IdDetalle = 1002")).trimmed(),
            QStringLiteral("APROB|SAC-9001"));

  ASSERT_TRUE(pruebas::EscojaUltimoDetalle(*p, QStringLiteral("111")));
  Autorice("FIDUCIA");
  mensajes_.Responda(plataforma::vbYes);
  cajas = mensajes_.Cajas().size();
  p->CmdRechazar->click();
  EXPECT_EQ(mensajes_.Cajas().size(), cajas + 2);
  EXPECT_EQ(mensajes_.Cajas().back().texto, QStringLiteral("Devolución rechazada satisfactoriamente."));
  EXPECT_EQ(pruebas::EstadoDetalle(1004), QStringLiteral("RECH"));
  EXPECT_EQ(pruebas::AvisosParaAldeb(), QStringLiteral("2"));
}

// CORREDOR marks two open contracts; with the two already flagged, four are renewed.
TEST_F(ReportoDemo, ElCorredorRenuevaDosContratos) {
  REPORCTA* p = Abra("corredor");
  ASSERT_NE(p, nullptr);
  auto& m = p->tablaContratos->Modelo();
  const QStringList contratos = Columna(p->tablaContratos, REPORCTA::kConContrato);
  for (const char* contrato : {"00000000101", "00000000105", "00000000104"}) {
    const int fila = static_cast<int>(contratos.indexOf(QLatin1String(contrato)));
    ASSERT_GE(fila, 0);
    m.setData(m.index(fila, REPORCTA::kConMarca), Qt::Checked, Qt::CheckStateRole);
  }
  EXPECT_EQ(Columna(p->tablaContratos, REPORCTA::kConMarca).join(""), QStringLiteral("111010"));  // 104 is not open
  mensajes_.Responda(plataforma::vbYes);
  p->Tbar2->Boton(QStringLiteral("renovar"))->trigger();
  EXPECT_EQ(mensajes_.Cajas().back().texto,
            QStringLiteral("Renovación de contratos se aplico correctamente a contratos seleccionados."));
  EXPECT_EQ(ModUtil::DevuelvaValor(QStringLiteral("select count(*) from custodia..CONTRATOSREPORTOCUENTA where "
                                                  "nem_dep = 'ALDEB' and Renovar = 1")).trimmed(),
            QStringLiteral("4"));
  EXPECT_EQ(Columna(p->tablaContratos, REPORCTA::kConMarca).join(""), QStringLiteral("111010"));
}

// SUPERVIS consults every depositant's transfers and narrows them by a typed entity.
TEST_F(ReportoDemo, ElSupervisorConsulta) {
  IngreseAlMenu(QStringLiteral("supervis"));
  REPORCTA* p = AbraDelMenu<REPORCTA>(QStringLiteral("mnuREPCTACD"));
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(mensajes_.Cajas().empty());
  EXPECT_TRUE(p->SoloConsulta());
  EXPECT_EQ(p->tablaTraspasos->CantidadFilas(), 9);
  EXPECT_EQ(p->tablaSaldos->CantidadFilas(), 6);
  p->txHlpDep->setText(QStringLiteral("ALDEB"));
  p->LleneTraspasos();
  EXPECT_EQ(Columna(p->tablaTraspasos, REPORCTA::kConsIdReporto), QStringList({"100", "110", "111"}));
  emit p->tablaTraspasos->DobleClicEn(plataforma::kZonaCelda, 0, 0);
  EXPECT_GT(p->tablaDetalle->CantidadFilas(), 0);
}

// DIRECTOR writes the day's balances and the portfolio behind them, every depositant's.
TEST_F(ReportoDemo, LaDireccionEscribeLosDosArchivos) {
  REPORCTA* p = Abra("director");
  ASSERT_NE(p, nullptr);
  pruebas::DocumentosGuionados documentos;
  QTemporaryDir dir;
  const struct {
    QRadioButton* opcion;
    const char* nombre;
    int lineas;
    const char *encabezado, *primera;
  } casos[] = {
      {p->optSaldosDiarios, "SALDOREPCTAKTL.TXT", 7, "IdSaldo, FechaSaldo, Entidad,",
       "1,14/12/2026,ALDEB,023010000000006,KTC,GOB,15106255.00,0.00,0.00,30000.00,14887.50,0.00,755312.75,302125.10,"
       "0.00,0.00,0.00,14018817.15,0.0000,7.0000,0.00"},
      {p->optCartera, "CARTERAREPCTAKTL.TXT", 7, "IdSaldoAfectado, Fecha, nemdepOrigen,",
       "1,14/12/2026,ALDEB,KTMHAC078107,GOB,KTC,023010000000006,40000.00,39700.00,1985.00,5.0000,794.00,2.0000,"
       "99.25000000,ALTA,ALTA,1128,13,15/01/2030,N"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    const QString ruta = dir.filePath(QString::fromLatin1(k.nombre));
    documentos.Elija(ruta);
    k.opcion->setChecked(true);
    p->Tbar2->Boton(QStringLiteral("ascii"))->trigger();
    EXPECT_EQ(QFileInfo(documentos.Pedidos().back().nombreInicial).fileName(), QString::fromLatin1(k.nombre));
    ASSERT_FALSE(mensajes_.Cajas().empty());
    EXPECT_EQ(mensajes_.Cajas().back().texto,
              QString::number(k.lineas - 1) + QStringLiteral(" registros transferidos exitosamente"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = f.readAll().split('\n');
    ASSERT_EQ(lineas.size(), k.lineas + 1);  // the last line ends too
    EXPECT_TRUE(lineas[0].startsWith(k.encabezado));
    EXPECT_EQ(lineas[1], QByteArray(k.primera) + "\r");
  }
}

// An ISIN has one state for every depositant: on the query screen KTMHAC011488 is red ("needs
// attention") and XSBMUN017407 blue ("maturing soon") in every row, KTMHAC078107 (maturing in
// 2030) neither; the portfolio file gives the first MEDIA and an exception in every line.
TEST_F(ReportoDemo, UnIsinTieneUnEstadoParaTodos) {
  const struct {
    const char *isin, *vence;
    QColor letra;
    const char* archivo;  // BursatilidadDia and Excepcion
  } isines[] = {{"KTMHAC078107", "0", QColor(), "ALTA|N"},
                {"KTMHAC011488", "2", QColor(0xFF, 0x00, 0x00), "MEDIA|S"},
                {"XSBMUN017407", "1", QColor(0x00, 0x00, 0xFF), ""}};
  const auto estado = [&](const QString& isin) {
    return std::find_if(std::begin(isines), std::end(isines), [&](const auto& k) { return isin == QLatin1String(k.isin); });
  };
  IngreseAlMenu(QStringLiteral("supervis"));
  REPORCTA* p = AbraDelMenu<REPORCTA>(QStringLiteral("mnuREPCTACD"));
  ASSERT_NE(p, nullptr);
  const plataforma::Cuadricula* g = p->tablaTraspasos;
  const int kIsin = 7, kVence = 21, kDepositante = 22;
  QStringList depositantes;
  for (int fila = 0; fila < g->CantidadFilas(); ++fila) {
    const auto k = estado(g->Texto(fila, kIsin).trimmed());
    ASSERT_NE(k, std::end(isines)) << fila;
    depositantes << g->Texto(fila, kDepositante).trimmed();
    EXPECT_EQ(g->Texto(fila, kVence).trimmed(), QLatin1String(k->vence)) << k->isin << " " << fila;
    const QVariant letra = g->Modelo().data(g->Modelo().index(fila, 0), Qt::ForegroundRole);
    EXPECT_EQ(letra.isValid() ? letra.value<QColor>() : QColor(), k->letra) << k->isin << " " << fila;
  }
  depositantes.removeDuplicates();
  EXPECT_EQ(depositantes.size(), 3);

  p = Abra("director");
  ASSERT_NE(p, nullptr);
  pruebas::DocumentosGuionados documentos;
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("CARTERAREPCTAKTL.TXT"));
  documentos.Elija(ruta);
  p->optCartera->setChecked(true);
  p->Tbar2->Boton(QStringLiteral("ascii"))->trigger();
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList lineas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lineas.size(), 7);
  for (const QString& linea : lineas.mid(1)) {
    const QStringList campos = linea.split(QLatin1Char(','));
    ASSERT_EQ(campos.size(), 20) << linea.toStdString();
    const auto k = estado(campos[3]);
    ASSERT_NE(k, std::end(isines)) << linea.toStdString();
    EXPECT_EQ(campos[15] + QLatin1Char('|') + campos[19], QLatin1String(k->archivo)) << linea.toStdString();
  }
}

// APROBADO opens the OC window and registers ALDEB's cash returns.
TEST_F(ReportoDemo, ElAprobadorRegistraUnaOC) {
  REPORCTA* p = Abra("aprobado");
  ASSERT_NE(p, nullptr);
  QAction* boton = p->Tbar2->Boton(QStringLiteral("ingresaOC"));
  ASSERT_NE(boton, nullptr);
  ASSERT_TRUE(boton->isVisible());
  boton->trigger();
  // The window has no meta-object of its own: found by its name.
  auto* oc = static_cast<REPOROC*>(p->findChild<QWidget*>(QStringLiteral("REPOROC")));
  ASSERT_NE(oc, nullptr);
  oc->Tbar2->Boton(QStringLiteral("refrescar"))->trigger();
  EXPECT_EQ(oc->tablaDetalle->CantidadFilas(), 8);
  oc->txtDepositante->setText(QStringLiteral("ALDEB"));
  oc->SalgaDepositante();
  EXPECT_EQ(oc->txtNomDepositante->text(), QStringLiteral("ALDEBARAN VALORES PUESTO DE BOLSA S.A."));
  oc->optEfectivo->setChecked(true);
  oc->optDevolucion->setChecked(true);
  oc->Tbar2->Boton(QStringLiteral("aceptar"))->trigger();
  EXPECT_EQ(mensajes_.Cajas().back().texto, QStringLiteral("OC de devoluciones de efectivo se registró correctamente."));
  EXPECT_EQ(ModUtil::DevuelvaValor(QStringLiteral("select count(*) from custodia..OCREPORTOCUENTA where Registrado = 1"))
                .trimmed(),
            QStringLiteral("1"));
  oc->close();
}

// A folder built a week after the demo's day carries its repo rows at that day: the day's
// balances are there and an entry is still valued at the latest price.
TEST(ReportoOtroDia, UnaCarpetaHechaOtroDiaSigueValorando) {
  struct Reloj {
    Reloj() { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 21, 10, 0, 0, 0}; }); }
    ~Reloj() { servidor::FijeReloj({}); }
  } unaSemanaDespues;
  QTemporaryDir carpeta;
  servidor::Servidor::Abra(carpeta.path().toStdString())->FijeCostoClaves(true);
  ASSERT_EQ(ServidorDemo::Prepare(carpeta.path()), QString());
  auto sesion = servidor::Servidor::Abra(carpeta.path().toStdString())->SesionAdministrador("custodia");
  auto valor = sesion->EjecuteLote(
      "exec custodia..sp_ValorizaReportoCuenta @Emisor = 'MHAC', @Instrumento = 'TP', @Serie = 'T780781', "
      "@Moneda = '01', @MonedaVal = 'KTC', @Monto = 50000.00");
  ASSERT_NE(valor.Resultado(), nullptr);
  ASSERT_EQ(valor.Resultado()->Filas(), 1u);
  EXPECT_EQ(valor.Resultado()->Valor(0, 0), "49625.00");
  auto saldos = sesion->EjecuteLote(
      "exec custodia..sp_ExtraeSaldoReportoCuenta @Fecha = '20261221', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
      "@cuenta = null, @cartera = null, @EsAprobador = 0 ");
  ASSERT_NE(saldos.Resultado(), nullptr);
  EXPECT_EQ(saldos.Resultado()->Filas(), 2u);
}

}  // namespace reporcta_demo_test_cpp
