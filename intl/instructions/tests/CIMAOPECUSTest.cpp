#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/instructions/CIMAOPECUS.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "testing/Geometria.h"
#include "testing/ServiciosGuionados.h"

namespace cimaopecus_test_cpp {

struct Usuario {
  const char* linea;   // the command line
  const char* perfil;  // the profile the server answers
};

struct PantallaCustodia : ::testing::Test {
  // The screen as `u` opens it; the profile lookup is its first batch.
  std::unique_ptr<CIMAOPECUS> Abra(const Usuario& u) {
    gLineaComandos = QString::fromLatin1(u.linea);
    conexion->EncoleFilas({"nemo_per"}, {{u.perfil}});
    auto p = std::make_unique<CIMAOPECUS>();
    lotesAntes = conexion->Lotes().size();
    return p;
  }
  std::vector<std::string> LotesNuevos() const {
    const auto& l = conexion->Lotes();
    return {l.begin() + static_cast<long>(lotesAntes), l.end()};
  }
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  std::size_t lotesAntes = 0;
};

const Usuario kCorredor{"-uCORREDOR -tALDEB -eALDEB -iDEPOS", "CORRE"};
const Usuario kSupervisor{"-uSUPERVIS -tSUREG -eSUREG -iREGUL", "COSUG"};
const Usuario kOperador{"-uOPERADOR -tKTL -eKTL -iBOLSA", "OPERA"};

const std::string kBusqueda =
    "select c.nem_dep,c.nem_suc,c.cod_cta+c.cod_sub,c.cod_custodio,e.num_isi,c.operacion,"
    "c.facial-c.facial_liquidado-c.facial_proceso-c.facial_anotado, convert(char(10),e.fec_emi,103),"
    "convert(char(10),e.fec_ven,103),c.nem_emi,c.nem_ins,c.cod_emi,c.cod_cta,c.cod_sub,c.num_cuenta "
    "from custodia..INT_CUSTODIA c, marbo..CEMISION e, marbo..CEINSTRU i, marbo..CECUENTA u, "
    "custodia..INT_CUSTODIO o where c.cod_emi=e.cod_emi and c.nem_emi=e.nem_emi and c.nem_ins=e.nem_ins "
    "and c.nem_ins=i.nem_ins and c.nem_dep=u.nem_dep and c.nem_suc=u.nem_suc and c.cod_cta=u.cod_cta "
    "and c.cod_sub=u.cod_sub and c.cod_custodio=o.cod_custodio";
const std::string kOrden =
    "\r\norder by c.nem_dep, c.nem_suc, c.cod_cta, c.cod_sub, c.cod_custodio, c.num_cuenta, e.num_isi, "
    "c.operacion";

// An empty search of a user who is neither the exchange nor of the supervising profile is held
// to the own depositor and branch, which the user cannot change.
TEST_F(PantallaCustodia, SoloElPropioDepositanteSalvoBolsaOPerfilSupervisor) {
  const struct {
    Usuario u;
    bool restringido;
  } casos[] = {{kCorredor, true}, {kSupervisor, false}, {kOperador, false}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.u.linea);
    auto p = Abra(k.u);
    EXPECT_EQ(p->Restringido(), k.restringido);
    p->BarraMenu->Boton(QStringLiteral("buscar"))->trigger();
    EXPECT_EQ(p->txNem_dep->text(), k.restringido ? "ALDEB" : "");
    EXPECT_EQ(p->txNem_suc->text(), k.restringido ? "ALDEB" : "");
    EXPECT_EQ(p->txNem_dep->isEnabled(), !k.restringido);
    EXPECT_EQ(p->txNem_suc->isEnabled(), !k.restringido);
    p->BarraMenu->Boton(QStringLiteral("buscar"))->trigger();
    const std::string propio = k.restringido ? " and lower(c.nem_dep)='aldeb' and lower(c.nem_suc)='aldeb'" : "";
    EXPECT_EQ(LotesNuevos(), std::vector<std::string>{kBusqueda + propio + kOrden});
  }
}

const std::vector<std::string> kColumnasTabla = {
    "nem_dep", "nem_suc", "cod_cta", "cod_sub", "cod_custodio", "num_cuenta", "nem_emi", "nem_ins",
    "cod_emi", "asiento", "operacion", "fecha_ingreso", "facial", "costo", "facial_liquidado",
    "facial_proceso", "facial_anotado", "timestamp"};

const QStringList kFila = {"ALDEB", "ALDEB", "000240", "2", "USTESU016290", "202600000902", "500.00",
                           "07/03/2024", "18/03/2027", "TESUS", "TBILL", "T270318", "000", "240", "GNY4410"};
const std::vector<std::string> kRegistro = {"ALDEB", "ALDEB", "000", "240", "2", "GNY4410", "TESUS", "TBILL",
                                            "T270318", "100902", "202600000902", "02/12/2026", "1000.00",
                                            "950.00", "400.00", "100.00", "0.00", "00000000000000AB"};

const std::string kLecturaPosicion =
    "select nem_dep,nem_suc,cod_cta,cod_sub,cod_custodio,num_cuenta,nem_emi,nem_ins,cod_emi,asiento,"
    "operacion,convert(char(10),fecha_ingreso,103),facial,costo,facial_liquidado,facial_proceso,"
    "facial_anotado,timestamp from custodia..INT_CUSTODIA holdlock  where nem_dep='ALDEB' and "
    "nem_suc='ALDEB' and cod_cta='000' and cod_sub='240' and cod_custodio=2 and num_cuenta='GNY4410' "
    "and nem_emi='TESUS' and nem_ins='TBILL' and cod_emi='T270318' and operacion='202600000902'";

const std::string kLecturaEmision =
    "select i.mon_ins,m.des_mon,e.num_isi,convert(char(10),e.fec_emi,103),\r\n"
    " convert(char(10),e.fec_ven,103),u.nom_custodio\r\n"
    " from custodia..INT_CUSTODIA c, marbo..CEINSTRU i, marbo..CEMISION e, marbo..CEMONEDA m, "
    "custodia..INT_CUSTODIO u\r\n"
    " where c.nem_dep='ALDEB'\r\n and c.nem_suc='ALDEB'\r\n and c.cod_cta='000'\r\n and c.cod_sub='240'\r\n"
    " and c.cod_custodio=2\r\n and c.num_cuenta='GNY4410'\r\n and c.operacion='202600000902'\r\n"
    " and c.nem_emi='TESUS'\r\n and c.nem_ins='TBILL'\r\n and c.cod_emi='T270318'\r\n"
    " and c.nem_ins=i.nem_ins\r\n and i.mon_ins=m.cod_mon\r\n and c.nem_emi=e.nem_emi\r\n"
    " and c.nem_ins=e.nem_ins\r\n and c.cod_emi=e.cod_emi\r\n and c.cod_custodio=u.cod_custodio";

// Browsing with "vernover": the row's position is read, then its names, issue and custodian.
TEST_F(PantallaCustodia, PosicionMostradaConNombresEmisionYMontos) {
  const struct {
    Usuario u;
    bool cuentaExiste;
    bool emisionExiste;
    const char* nombreCliente;
  } casos[] = {
      {kSupervisor, true, true, "ACCESO RESTRINGIDO"},
      {kOperador, true, false, "ACCESO RESTRINGIDO"},
      {kCorredor, true, true, "ALFARO QUESADA ANA"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.u.linea);
    auto p = Abra(k.u);
    p->Operaciones->AgregueFila(kFila);
    p->txIsin->setText(QStringLiteral("anterior"));
    conexion->EncoleFilas(kColumnasTabla, {kRegistro});
    conexion->EncoleFilas({"nombre"}, {{"ALFARO QUESADA ANA"}});
    conexion->EncoleFilas({"nom_dep", "nom_suc"}, {{"ALDEBARAN VALORES", "OFICINAS CENTRALES"}});
    if (k.emisionExiste)
      conexion->EncoleFilas({"mon_ins", "des_mon", "num_isi", "fec_emi", "fec_ven", "nom_custodio"},
                            {{"02", "DOLARES", "USTESU016290", "07/03/2024", "18/03/2027", "CUSTODIA GLOBAL NUEVA YORK"}});
    p->BarraMenu->Boton(QStringLiteral("vernover"))->trigger();
    p->Operaciones->FijeFilaActual(0, 0);
    const auto lotes = LotesNuevos();
    ASSERT_EQ(lotes.size(), 4u);
    EXPECT_EQ(lotes[0], kLecturaPosicion);
    EXPECT_EQ(lotes[3], kLecturaEmision);
    EXPECT_EQ(p->txCod_cuenta->text(), "000240");
    EXPECT_EQ(p->txNom_cuenta->text(), k.nombreCliente);
    EXPECT_EQ(p->txNom_dep->text(), "ALDEBARAN VALORES");
    EXPECT_EQ(p->txIsin->text(), k.emisionExiste ? "USTESU016290" : "anterior");
    EXPECT_EQ(p->txNom_custodio->text(), k.emisionExiste ? "CUSTODIA GLOBAL NUEVA YORK" : "");
    EXPECT_EQ(p->txNombreMoneda->text(), k.emisionExiste ? "DOLARES" : "");
    EXPECT_EQ(p->txCosto_liquidado->text(), "380.00");
    EXPECT_EQ(p->txSaldo_costo->text(), "475.00");
    EXPECT_TRUE(mensajes.Cajas().empty());
  }
}

// The row painted as chosen shows its position: with "vernover" turned on after the search, a
// click on the current row reads it, as a move to another row would.
TEST_F(PantallaCustodia, ClicEnLaFilaActualMuestraSuPosicion) {
  auto p = Abra(kCorredor);
  p->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
  p->Operaciones->AgregueFila(kFila);
  p->Operaciones->AgregueFila(kFila);
  p->Operaciones->FijeFilaActual(0, 0);
  p->BarraMenu->Boton(QStringLiteral("vernover"))->trigger();
  ASSERT_TRUE(LotesNuevos().empty());
  conexion->EncoleFilas(kColumnasTabla, {kRegistro});
  QTest::mouseClick(p->Operaciones->viewport(), Qt::LeftButton, Qt::NoModifier,
                    p->Operaciones->visualRect(p->Operaciones->Modelo().index(0, 5)).center());
  const auto lotes = LotesNuevos();
  ASSERT_EQ(lotes.size(), 4u);  // the position, the client's and the depositor's names, the issue
  EXPECT_EQ(lotes[0], kLecturaPosicion);
  EXPECT_EQ(lotes[3], kLecturaEmision);
  EXPECT_EQ(p->txOperacion->text(), "202600000902");
  EXPECT_EQ(p->txSaldo_costo->text(), "475.00");
  EXPECT_TRUE(mensajes.Cajas().empty());
}

// Each part of the face value carries its share of the cost, computed exactly and rounded once
// to cents, halves away from zero; the cost balance subtracts the shares as shown.
TEST_F(PantallaCustodia, MontosDerivados) {
  const struct {
    const char *facial, *costo, *liquidado, *proceso, *anotado;
    const char *costoLiquidado, *costoProceso, *costoAnotado, *saldo, *saldoCosto;
  } casos[] = {
      {"1000.00", "950.00", "400.00", "100.00", "0.00", "380.00", "95.00", "0.00", "500.00", "475.00"},
      // Without face value there is nothing to share the cost by.
      {"0.00", "950.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "950.00"},
      {"200.00", "1.00", "1.00", "0.00", "0.00", "0.01", "0.00", "0.00", "199.00", "0.99"},
      {"3.00", "100.00", "1.00", "1.00", "1.00", "33.33", "33.33", "33.33", "0.00", "0.01"},
      {"123456789012345.67", "98765432109876.54", "0.01", "0.00", "0.00", "0.01", "0.00", "0.00",
       "123456789012345.66", "98765432109876.53"},
  };
  auto p = Abra(kCorredor);
  for (const auto& k : casos) {
    SCOPED_TRACE(k.facial);
    p->txFacial->setText(k.facial);
    p->txCosto->setText(k.costo);
    p->txFacial_liquidado->setText(k.liquidado);
    p->txFacial_proceso->setText(k.proceso);
    p->txFacial_anotado->setText(k.anotado);
    p->manCalculeOtrosValores();
    EXPECT_EQ(p->txCosto_liquidado->text(), k.costoLiquidado);
    EXPECT_EQ(p->txCosto_proceso->text(), k.costoProceso);
    EXPECT_EQ(p->txCosto_anotado->text(), k.costoAnotado);
    EXPECT_EQ(p->txSaldo_facial->text(), k.saldo);
    EXPECT_EQ(p->txSaldo_costo->text(), k.saldoCosto);
  }
}

// Nothing can be added; a shown position is deleted by its ten key fields and its row version,
// after the engine's question.
TEST_F(PantallaCustodia, SinAgregarYBorradoPorLlaveYMarca) {
  auto p = Abra(kSupervisor);
  QStringList claves;
  for (int i = 1; i <= p->BarraMenu->CantidadBotones(); ++i) claves << p->BarraMenu->ClaveBoton(i);
  EXPECT_EQ(claves, (QStringList{"grabar", "buscar", "modificar", "vernover", "borrar", "imprimir", "salir"}));
  p->Operaciones->AgregueFila(kFila);
  p->Operaciones->FijeFilaActual(0, 0);
  conexion->EncoleFilas(kColumnasTabla, {kRegistro});
  mensajes.Responda(plataforma::vbYes);
  p->BarraMenu->Boton(QStringLiteral("borrar"))->trigger();
  const auto lotes = LotesNuevos();
  ASSERT_EQ(lotes.size(), 5u);  // the position read, its names and issue, then the delete
  EXPECT_EQ(lotes[4],
            "execute custodia..sp_baja_INT_CUSTODIA \r\n@nem_dep='ALDEB',\r\n@nem_suc='ALDEB',\r\n"
            "@cod_cta='000',\r\n@cod_sub='240',\r\n@cod_custodio=2,\r\n@num_cuenta='GNY4410',\r\n"
            "@nem_emi='TESUS',\r\n@nem_ins='TBILL',\r\n@cod_emi='T270318',\r\n@operacion='202600000902',"
            "\r\n@timestamp=0x00000000000000AB \r\n, @sistema='VORTA'\r\n, @cod_pro='CIMAOPCU'\r\n"
            ", @usuario='SUPERVIS'\r\n, @nem_emp='SUREG'\r\n, @datos_antes=null\r\n, @datos_despues=\""
            "INT_CUSTODIA,E,ALDEB,ALDEB,000,240,2,GNY4410,TESUS,TBILL,T270318,202600000902,100902,02/12/2026,"
            "1000.00,950.00,400.00,100.00,0.00\"");
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"Eliminará este registro de su tabla, ¿desea proceder?"});
  // Answered No, nothing is sent.
  conexion->EncoleFilas(kColumnasTabla, {kRegistro});
  mensajes.Responda(plataforma::vbNo);
  p->BarraMenu->Boton(QStringLiteral("borrar"))->trigger();
  EXPECT_EQ(LotesNuevos().size(), 9u);
  EXPECT_EQ(LotesNuevos().back().rfind("select i.mon_ins", 0), 0u);
}

// Leaving the operation box pads a value to twelve characters in insert or modify mode; a
// search condition stays as typed.
TEST_F(PantallaCustodia, OperacionRellenaConCeros) {
  auto p = Abra(kSupervisor);
  const struct {
    const char* modo;
    const char* escrito;
    const char* queda;
  } casos[] = {{"M", "902", "000000000902"}, {"M", "0", "            "}, {"I", "12", "000000000012"},
               {"B", ">12", ">12"},          {"B", "%12", "%12"},          {"X", "5", "5"}};
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.modo) + k.escrito);
    p->Pantalla.modo = QString::fromLatin1(k.modo);
    p->txOperacion->setText(k.escrito);
    Salga(p->txOperacion);
    EXPECT_EQ(p->txOperacion->text(), k.queda);
  }
}

// Leaving the client's account in insert or modify mode names the client, as the user may see it.
TEST_F(PantallaCustodia, CuentaDelClienteAlSalir) {
  const struct {
    Usuario u;
    const char* modo;
    const char* cuenta;
    const char* nombre;
  } casos[] = {
      {kSupervisor, "M", "000240", "* Acceso restringido *"},
      {kCorredor, "M", "000240", "ALFARO QUESADA ANA"},
      {kCorredor, "M", "", ""},
      {kCorredor, "B", "000240", "anterior"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.u.linea) + k.modo + k.cuenta);
    auto p = Abra(k.u);
    p->Pantalla.modo = QString::fromLatin1(k.modo);
    p->txNem_dep->setText(QStringLiteral("ALDEB"));
    p->txNem_suc->setText(QStringLiteral("ALDEB"));
    p->txCod_cuenta->setText(k.cuenta);
    p->txNom_cuenta->setText(QStringLiteral("anterior"));
    const bool busca = std::string(k.nombre) != "anterior" && *k.cuenta;
    if (busca) conexion->EncoleFilas({"nombre"}, {{"ALFARO QUESADA ANA"}});
    Salga(p->txCod_cuenta);
    EXPECT_EQ(p->txNom_cuenta->text(), k.nombre);
    EXPECT_EQ(LotesNuevos(), busca ? std::vector<std::string>{"select des_cta+des_suc from marbo..CECUENTA where "
                                                              "nem_dep='ALDEB' and nem_suc='ALDEB' and "
                                                              "cod_cta+cod_sub='000240' and estado in('A','S')"}
                                   : std::vector<std::string>{});
  }
}

// The four derived amounts carry labels that name them, each beside its box.
TEST_F(PantallaCustodia, MontosDerivadosRotulados) {
  auto p = Abra(kOperador);
  pruebas::Disponga(*p);
  const std::pair<QLineEdit*, const char*> cajas[] = {{p->txCosto_liquidado, "Costo liquidado"},
                                                      {p->txCosto_proceso, "Costo proceso"},
                                                      {p->txCosto_anotado, "Costo anotado o pignorado"},
                                                      {p->txSaldo_facial, "Saldo de la operación"}};
  for (const auto& [caja, texto] : cajas) {
    SCOPED_TRACE(texto);
    const QLabel* rotulo = pruebas::Rotulo(*p, caja);
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), QString::fromUtf8(texto));
    EXPECT_TRUE(pruebas::AlLado(rotulo, caja));
  }
}

}  // namespace cimaopecus_test_cpp
