// The ISIN queries on the scripted connection: the caller's fixed depositant on activation and
// after "Limpiar", the boxes' rules when left, the issue look-up and the locked issue fields, the
// statements of both variants with their filter tests, the rows and the messages.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "EntornoGarantias.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "repo/guarantees/CRCONOPE.h"

namespace crconope_test_cpp {

using Textos = std::vector<std::string>;
using Variante = CRCONOPE::Variante;

// Drives the screen without a server. A test queues the replies first, notes Posicion(), acts, and
// then compares Desde() with the exact statements sent since that point and Cajas() with the
// messages shown.
class ConsultaIsines : public pruebas::EntornoGarantias {
 protected:
  // The command line must be set before the screen is built and activated, since the caller's
  // company, branch and type come from it. pantalla_ owns the screen, so a second call in one test
  // destroys the first and its pointer must not be used again.
  CRCONOPE* Abra(const char* linea, Variante variante = Variante::Disponibles) {
    gLineaComandos = QString::fromLatin1(linea);
    auto* p = new CRCONOPE(variante);
    pantalla_.reset(p);
    p->Activese();
    return p;
  }
  static void Tecla(CRCONOPE* p, const char* clave) { p->Tbar2->Boton(QString::fromLatin1(clave))->trigger(); }
  // setText alone does not run the rules for leaving a box; Salga does. Tests that call setText
  // directly are putting in a value as it stands, without padding or look-up.
  static void Escriba(QLineEdit* caja, const char* texto) {
    caja->setText(QString::fromUtf8(texto));
    Salga(caja);
  }
  // Cells are parted by "|" and each row ends in ";", so an empty row of eleven columns reads as
  // ten bars and a semicolon, and missing rows show up as clearly as wrong text.
  static std::string Celdas(const plataforma::Cuadricula* g) {
    std::string r;
    for (int f = 0; f < g->CantidadFilas(); ++f) {
      for (int c = 0; c < g->CantidadColumnas(); ++c) r += (c ? "|" : "") + g->Texto(f, c).toStdString();
      r += ";";
    }
    return r;
  }
};

TEST_F(ConsultaIsines, LosParticipantesConsultanSoloLoSuyoTambienTrasLimpiar) {
  const struct {
    const char* linea;
    bool fijo;
  } casos[] = {{pruebas::kCorredorGarantias, true}, {"-uDEPOSITA -tDEPAL -eDEPAL -iDEPOS", true}, {pruebas::kBolsaGarantias, false}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    CRCONOPE* p = Abra(k.linea);
    // Takes what follows " -t" and keeps five characters: "DEPAL -eDEPAL -iDEPOS" gives "DEPAL".
    // It serves for the branch too because these command lines use one code for both.
    const QString propio = k.fijo ? QString::fromLatin1(k.linea).section(QStringLiteral(" -t"), 1).left(5) : QString();
    EXPECT_EQ(p->txDepositante->text(), propio);
    EXPECT_EQ(p->txSucursal->text(), propio);
    for (QWidget* w : std::initializer_list<QWidget*>{p->txDepositante, p->txSucursal, p->etNem_dep, p->etNem_suc})
      EXPECT_EQ(w->isEnabled(), !k.fijo) << w->objectName().toStdString();
    // Text can be set by code even in a disabled box, so "Limpiar" has a foreign value to put
    // right.
    p->txDepositante->setText(QStringLiteral("BOREA"));
    p->txNom_dep->setText(QStringLiteral("BOREAL"));
    p->Isin->setText(QStringLiteral("KTMHAC010373"));
    // Locks the issue fields first; otherwise finding them open after "Limpiar" would prove
    // nothing.
    p->inhabilitacampos();
    p->txNombreInstrumento->setText(QStringLiteral("TITULO"));
    Tecla(p, "Limpiar");
    EXPECT_EQ(p->txDepositante->text(), propio);
    // The name is kept for a fixed caller and emptied for the exchange, unlike the code, which is
    // put back.
    EXPECT_EQ(p->txNom_dep->text(), k.fijo ? "BOREAL" : "");
    EXPECT_EQ(p->Isin->text(), "");
    EXPECT_TRUE(p->CamposEmisionAbiertos());
    EXPECT_EQ(p->txNombreInstrumento->text(), "TITULO") << "the instrument's name stays";
  }
  // Checked after all the rounds: neither activation nor "Limpiar" sends a statement for any of
  // the three callers.
  EXPECT_EQ(Lotes(), Textos{});
}

TEST_F(ConsultaIsines, ElDepositanteTraeSuMenorSucursalOInterrogaciones) {
  CRCONOPE* p = Abra(pruebas::kBolsaGarantias);
  p->txSucursal->setText(QStringLiteral("NORTE"));
  const std::size_t m = Posicion();
  EncoleValor("ALDEB");
  Escriba(p->txDepositante, "ALDEB");
  const Textos enviados = Desde(m);
  // Stops the test here if nothing was sent, since the next line reads the first statement. Later
  // statements are allowed and not compared.
  ASSERT_FALSE(enviados.empty());
  EXPECT_EQ(enviados[0], "select min(nem_suc) from marbo..CEDEPOSI where nem_dep='ALDEB'");
  EXPECT_EQ(p->txSucursal->text(), "ALDEB") << "a branch typed before is replaced";

  EncoleVacio();
  Escriba(p->txDepositante, "NADIE");
  EXPECT_EQ(p->txSucursal->text(), "????");
  EXPECT_EQ(p->txNom_dep->text(), "");
  EXPECT_EQ(p->txNom_suc->text(), "");

  Escriba(p->txDepositante, "");
  EXPECT_EQ(p->txSucursal->text(), "");
}

TEST_F(ConsultaIsines, ClienteAseisYOperacionADoceOBlancos) {
  CRCONOPE* p = Abra(pruebas::kCorredorGarantias);
  Escriba(p->txCliente, "112");
  EXPECT_EQ(p->txCliente->text(), "000112");
  // "2612000" has seven digits and gets five zeros to reach twelve. Zero, letters and no text all
  // end as twelve blanks, the value that LasPruebasDeFiltroYSusMensajes later puts in the box.
  const struct {
    const char *escrito, *queda;
  } casos[] = {{"2612000", "000002612000"}, {"0", "            "}, {"ABC", "            "}, {"", "            "}};
  for (const auto& k : casos) {
    Escriba(p->txOperacion, k.escrito);
    EXPECT_EQ(p->txOperacion->text(), k.queda) << k.escrito;
  }
}

TEST_F(ConsultaIsines, ElIsinTraeSuEmisionYCierraLosCampos) {
  CRCONOPE* p = Abra(pruebas::kCorredorGarantias);
  std::size_t m = Posicion();
  // The reply is padded and the typed ISIN has blanks around it, so the checks below also prove
  // that both are trimmed.
  conexion_->EncoleFilas(Columnas(3), {{"MHAC ", "TP   ", "G270121"}});
  Escriba(p->Isin, " KTMHAC010373 ");
  EXPECT_EQ(Desde(m), Textos{"exec estandar..sp_ME_retorna_informacion_TEB 'KTMHAC010373','','V'"});
  EXPECT_EQ(p->txEmisor->text(), "MHAC");
  EXPECT_EQ(p->txInstrumento->text(), "TP");
  EXPECT_EQ(p->txSerie->text(), "G270121");
  for (QWidget* w : std::initializer_list<QWidget*>{p->Isin, p->txEmisor, p->txInstrumento, p->txSerie, p->etIsin,
                                                    p->etEmisor, p->etInstrumento, p->etSerie})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_EQ(Cajas(), Textos{});

  Tecla(p, "Limpiar");
  EXPECT_TRUE(p->CamposEmisionAbiertos());
  // Typed so that the failed look-up has something to spoil: the issuer must survive and the
  // fields stay open.
  p->txEmisor->setText(QStringLiteral("FENIX"));
  EncoleVacio();
  Escriba(p->Isin, "XX0000000000");
  EXPECT_EQ(Cajas(), Textos{"VORTA|0|El Número ISIN de la Emisión que desea realizar una Orden de Venta no se encuentra "
                            "registrado, favor revisar."});
  EXPECT_TRUE(p->CamposEmisionAbiertos());
  EXPECT_EQ(p->txEmisor->text(), "FENIX");

  m = Posicion();
  Escriba(p->Isin, "   ");
  EXPECT_EQ(Desde(m), Textos{}) << "no ISIN, no look-up";
}

TEST_F(ConsultaIsines, RefrescarEnviaLosArgumentosYMuestraLasFilasConUnaVacia) {
  CRCONOPE* p = Abra(pruebas::kCorredorGarantias);
  p->Isin->setText(QStringLiteral("KTMHAC010373"));
  p->txCliente->setText(QStringLiteral("000112"));
  // A series of blanks must travel as null, the same as a box never filled.
  p->txSerie->setText(QStringLiteral("   "));
  const std::size_t m = Posicion();
  conexion_->EncoleFilas(Columnas(11), {{"202612100373", "000001037301", "100000.00", "21/01/2027", "000112", "QVD", "QVD",
                                         "ALDEB", "KTMHAC010373", "MHAC", "TP"},
                                        {"202612100373", "000001037302", "50000.00", "21/01/2027", "000112", "QVD", "QVD",
                                         "ALDEB", "KTMHAC010373", "MHAC", "TP"}});
  Tecla(p, "Refrescar");
  EXPECT_EQ(Desde(m),
            Textos{"exec marbo..sp_CUST_extrae_oper_isin @num_isi = 'KTMHAC010373', @nem_emi = null, @nem_ins = null, "
                   "@serie = null, @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = null, @cliente = '000112', "
                   "@sistema = 'VORTA', @proceso = 'CRCONOPE', @empresa = 'ALDEB', @usuario = 'CORREDOR'"});
  // Two rows are returned and three are expected: the screen adds an empty one at the end.
  EXPECT_EQ(Celdas(p->Ofertas),
            "202612100373|000001037301|100000.00|21/01/2027|000112|QVD|QVD|ALDEB|KTMHAC010373|MHAC|TP;"
            "202612100373|000001037302|50000.00|21/01/2027|000112|QVD|QVD|ALDEB|KTMHAC010373|MHAC|TP;||||||||||;");
  EXPECT_EQ(p->Ofertas->FilaActual(), 0);
  EXPECT_EQ(Cajas(), Textos{});
}

TEST_F(ConsultaIsines, LaRecompraEnviaLaFechaDePactoYSusNueveColumnas) {
  CRCONOPE* p = Abra("-uDIRECTOR -tKTL -eKTL -iBOLSA", Variante::Recompra);
  EXPECT_EQ(p->objectName(), "CRISIREC");
  EXPECT_EQ(p->windowTitle(), "Consulta de Isines en Recompra");
  EXPECT_EQ(p->Ofertas->CantidadColumnas(), 9);
  // Only the depositant and the agreed date are filled, so the date is enough of a filter in this
  // variant. It leaves as '20261221', and the empty branch as null because the exchange has no
  // fixed one.
  p->txDepositante->setText(QStringLiteral("ALDEB"));
  p->txFecha->setText(QStringLiteral("21/12/2026"));
  const std::size_t m = Posicion();
  conexion_->EncoleFilas(Columnas(9), {{"202612120747", "000001074611", "500000.00", "21/12/2026", "000112", "BOREA",
                                        "KTMHAC010746", "MHAC", "TP"}});
  Tecla(p, "Refrescar");
  EXPECT_EQ(Desde(m),
            Textos{"exec marbo..sp_CUST_extrae_reco_isin @num_isi = null, @nem_emi = null, @nem_ins = null, "
                   "@serie = null, @nem_dep = 'ALDEB', @nem_suc = null, @num_ope = null, @fec_pla = '20261221', "
                   "@cliente = null, @sistema = 'VORTA', @proceso = 'CRISIREC', @empresa = 'KTL', @usuario = 'DIRECTOR'"});
  EXPECT_EQ(Celdas(p->Ofertas), "202612120747|000001074611|500000.00|21/12/2026|000112|BOREA|KTMHAC010746|MHAC|TP;||||||||;");
}

// The available titles count a box of blanks as a filter; the repurchases do not.
TEST_F(ConsultaIsines, LasPruebasDeFiltroYSusMensajes) {
  // The first case has an operation but no depositant, so the depositant is tested before the
  // other filters. The third and fourth differ only in the variant: twelve blanks are sent as null
  // in one and refused in the other. Where a query is sent no reply has been queued, which brings
  // the message of no operations.
  const struct {
    Variante variante;
    const char *depositante, *operacion;
    bool envia;
    const char* caja;
  } casos[] = {
      {Variante::Disponibles, "", "2612000", false, "VORTA|0|Debe digitar el Depositante a consultar"},
      {Variante::Disponibles, "ALDEB", "", false,
       "VORTA|0|Debe ingresar el Isin o el Instrumento o la Operación o el cliente a consultar"},
      {Variante::Disponibles, "ALDEB", "            ", true,
       "VORTA|64|No existen operaciones con las caracteristicas digitadas"},
      {Variante::Recompra, "ALDEB", "            ", false,
       "VORTA|0|Debe ingresar el Isin o el Instrumento o la Operación o la Fecha de Pacto o el cliente a consultar"},
      {Variante::Recompra, "ALDEB", "000002612000", true, "VORTA|64|No hay operacion con las caracteristicas digitadas"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.depositante) + "/" + k.operacion);
    CRCONOPE* p = Abra(pruebas::kBolsaGarantias, k.variante);
    p->txDepositante->setText(QString::fromLatin1(k.depositante));
    p->txOperacion->setText(QString::fromLatin1(k.operacion));
    const std::size_t m = Posicion();
    Tecla(p, "Refrescar");
    const Textos enviados = Desde(m);
    // The size is asserted first because the check below reads element 0.
    ASSERT_EQ(enviados.size(), k.envia ? 1u : 0u);
    if (k.envia)
      EXPECT_NE(enviados[0].find(std::string("@num_ope = ") + (k.operacion[0] == ' ' ? "null" : "'000002612000'")),
                std::string::npos);
    // Each round expects exactly one message, so Cajas() has to hand over only those shown since
    // it was last read.
    EXPECT_EQ(Cajas(), Textos{k.caja});
    // With no result the grid has no rows at all, not even the empty closing one.
    EXPECT_EQ(p->Ofertas->CantidadFilas(), 0);
  }
}

TEST_F(ConsultaIsines, LaFechaDePactoSeValidaAlSalir) {
  CRCONOPE* p = Abra(pruebas::kBolsaGarantias, Variante::Recompra);
  // The window is shown and the box given the focus because this test goes through a real change
  // of focus, which the date rule can refuse.
  p->show();
  p->txFecha->setFocus();
  // Right in form but not in the calendar, so a check of the pattern alone would let it pass.
  p->txFecha->setText(QStringLiteral("31/02/2026"));
  EXPECT_FALSE(plataforma::SalgaHacia(p->txFecha, p->Isin));
  EXPECT_EQ(Cajas(), Textos{"VORTA|0|Fecha incorrecta"});
  // Eight digits without slashes are accepted and rewritten as dd/mm/yyyy on the way out.
  p->txFecha->setText(QStringLiteral("21122026"));
  EXPECT_TRUE(plataforma::SalgaHacia(p->txFecha, p->Isin));
  EXPECT_EQ(p->txFecha->text(), "21/12/2026");
}

}  // namespace crconope_test_cpp
