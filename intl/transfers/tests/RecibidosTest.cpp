// The receiver's screens of a direct transfer on the scripted connection.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include "PantallaGuionada.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Globales.h"
#include "intl/transfers/CIMACLRE.h"
#include "intl/transfers/CIMACLTR.h"
#include "intl/transfers/CIMADETT.h"
#include "intl/transfers/CIMADTRR.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

namespace recibidos_test_cpp {

using Lotes = std::vector<std::string>;

struct Recibidos : PantallaGuionada {
  void SetUp() override {
    gLineaComandos = QStringLiteral("-uCORRBORE -tBOREA -eBOREA -iPUEST");
    gSiglaEmpresa = QStringLiteral("KTL");
  }
  void EncoleEncabezado(const char* estado = "C") {
    conexion->EncoleFilas({"dep_ent", "suc_ent", "dep_rec", "suc_rec", "fecha", "estado"},
                          {{"ALDEB", "ALDEB", "BOREA", "BOREA", "11/12/2026", estado}});
  }
  // The load of a client screen: the received row, its amounts and the client rows.
  void EncoleCargaClientes(std::vector<std::string> columnas, std::vector<std::string> fila) {
    conexion->EncoleFilas(std::move(columnas), {std::move(fila)});
    conexion->EncoleFilas({"facial", "asignado"}, {{"25000.00", "10000.00"}});
    conexion->Encole({});
  }
  static void Pulse(DetalleTraspaso& p, const char* clave) { p.BarraMenu->Boton(QString::fromLatin1(clave))->trigger(); }
  // Insert mode, the received amounts read again, then the client and the value typed.
  void Asigne(ClientesRecibidos& p, const char* asignado, const char* cliente, const char* monto) {
    conexion->EncoleFilas({"facial", "asignado"}, {{"25000.00", asignado}});
    Pulse(p, "agregar");
    p.txCliente->setText(cliente);
    p.txFacialAsignado->setText(monto);
    OlvideLotes();
  }
};

const std::string kEncabezado20 =
    "select dep_ent, suc_ent, dep_rec, suc_rec, convert(char(10),fecha_inclusion,103), estado\r\n"
    "from custodia..INT_TRASPASO_DIRECTO\r\nwhere traspaso=20";
const std::string kFiltroTraspaso20 =
    "t.traspaso=20 and convert(char(8),t.fecha_inclusion,112)='20261211' and lower(t.dep_ent)='aldeb' and "
    "lower(t.suc_ent)='aldeb' and lower(t.dep_rec)='borea' and lower(t.suc_rec)='borea' and lower(t.estado)='c'";

const std::vector<std::string> kCargaOperacion = {"dep_ent", "suc_ent", "dep_rec", "suc_rec", "fecha", "estado",
                                                  "operacion", "cod_custodio", "num_cuenta", "nem_emi", "nem_ins",
                                                  "cod_emi"};
const std::vector<std::string> kFilaOperacion = {"ALDEB", "ALDEB", "BOREA", "BOREA", "11/12/2026", "C",
                                                 "202600000070", "1", "71235", "TESUS", "bono$", "UST301115"};

const std::vector<std::string> kCargaTitulo = {"dep_ent", "suc_ent", "dep_rec", "suc_rec", "fecha", "estado",
                                              "operacion", "titulo"};
const std::vector<std::string> kFilaTitulo = {"ALDEB", "ALDEB", "BOREA", "BOREA", "11/12/2026", "C",
                                             "202600001150", "TD0000000003"};

// Bound to its transfer, the operations screen lists them at once; `detalle` reads the chosen
// row again, shows its balance and opens its clients with the transfer and operation.
TEST_F(Recibidos, OperacionesARecibirYSusClientes) {
  EncoleEncabezado();
  conexion->EncoleFilas({"traspaso", "fecha", "operacion", "cst", "cuenta", "isin", "facial"},
                        {{"20", "11/12/26", "202600000070", "1", "71235", "UST301115", "8000.00"}});
  CIMADETT p(20);
  EXPECT_EQ(LotesNuevos(),
            (Lotes{kEncabezado20,
                   "select t.traspaso,convert(char(10),t.fecha_inclusion,3),d.operacion,\r\n"
                   "d.cod_custodio,num_cuenta,cod_emi,facial from custodia..INT_TRASPASO_DIRECTO t,"
                   "custodia..INT_DETALLE_RECIBO_INT d,\r\ncustodia..INT_CUSTODIO u where t.traspaso=d.traspaso and "
                   "d.cod_custodio=u.cod_custodio and " +
                       kFiltroTraspaso20 + "\r\norder by t.traspaso,d.operacion"}));
  EXPECT_EQ(p.windowTitle(), "Operaciones a recibir");
  EXPECT_EQ(p.coEstado->currentIndex(), 3);
  EXPECT_EQ(p.BarraMenu->Boton(QStringLiteral("agregar")), nullptr);

  conexion->EncoleFilas({"traspaso", "operacion", "cod_custodio", "num_cuenta", "nem_emi", "nem_ins", "cod_emi",
                         "facial", "asignado", "timestamp"},
                        {{"20", "202600000070", "1", "71235", "TESUS", "bono$", "UST301115", "8000.00", "3000.00",
                          "0x01"}});
  p.Cuadricula->FijeFilaActual(0);
  QString abierta;
  conexion->EncoleFilas({"nom_custodio"}, {{"CUSTODIO UNO"}});
  conexion->EncoleFilas({"nom_cuenta"}, {{"CUENTA UNO"}});
  EncoleCargaClientes(kCargaOperacion, kFilaOperacion);
  modales.Guione("CIMACLTR", [&abierta](QDialog& d) {
    auto& c = static_cast<CIMACLTR&>(d);
    abierta = QString::number(c.pTraspaso) + "/" + c.pOperacion;
    return 0;
  });
  Pulse(p, "detalle");
  const Lotes lotes = LotesNuevos();
  ASSERT_GE(lotes.size(), 2u);
  EXPECT_EQ(lotes[0],
            "select traspaso,operacion,cod_custodio,num_cuenta,nem_emi,nem_ins,cod_emi,facial,asignado,timestamp from "
            "custodia..INT_DETALLE_RECIBO_INT holdlock  where traspaso=20 and operacion='202600000070'");
  EXPECT_EQ(lotes[1], "select nom_custodio from custodia..INT_CUSTODIO where cod_custodio=1");
  EXPECT_EQ(Funciones_Varias::TextoControl(p.txSaldo), "5000.00");
  EXPECT_EQ(p.txNom_cuenta->text(), "CUENTA UNO");
  EXPECT_EQ(p.Pantalla.modo, "X");
  EXPECT_EQ(abierta, "20/202600000070");
  EXPECT_TRUE(mensajes.Textos().empty());
}

// Face value minus assigned, exactly, an empty box counting 0.
TEST_F(Recibidos, SaldoExacto) {
  const struct {
    const char* facial;
    const char* asignado;
    const char* saldo;
  } casos[] = {{"8000.00", "3000.00", "5000.00"},
               {"4000.00", "4000.00", "0.00"},
               {"", "", "0.00"},
               {"1500.5", "", "1500.50"},
               {"123456789012345.67", "0.01", "123456789012345.66"}};
  QLineEdit facial, asignado, saldo;
  for (const auto& k : casos) {
    facial.setText(k.facial);
    asignado.setText(k.asignado);
    EscribaSaldo(facial, asignado, saldo);
    EXPECT_EQ(saldo.text(), k.saldo) << k.facial << " - " << k.asignado;
  }
}

// The titles screen reads its operation's data unqualified; `detalle` opens the clients only
// of a closed transfer, else names the sender; without a row it asks for one.
TEST_F(Recibidos, TitulosARecibirSoloCerrados) {
  const struct {
    const char* estado;
    std::vector<QString> mensajes;
    const char* abierta;
  } casos[] = {
      {"C", {}, "21/202600001150/TD0000000003"},
      {"A", {"Solo puede asociar detalle a un traspaso que haya sido CERRADO por [ALDEB]"}, ""},
      {"I", {"Solo puede asociar detalle a un traspaso que haya sido CERRADO por [ALDEB]"}, ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.estado);
    const std::size_t cajas = mensajes.Textos().size();
    EncoleEncabezado(k.estado);
    conexion->EncoleFilas({"traspaso", "fecha", "operacion", "cst", "titulo", "facial"},
                          {{"21", "11/12/26", "202600001150", "3", "TD0000000003", "25000.00"}});
    CIMADTRR p(21);
    OlvideLotes();
    conexion->EncoleFilas({"traspaso", "operacion", "titulo", "facial", "asignado", "timestamp"},
                          {{"21", "202600001150", "TD0000000003", "25000.00", "10000.00", "0x01"}});
    conexion->EncoleFilas({"tasa", "nem_tas", "periodicidad", "fv", "fp", "nem_emi", "nem_ins", "cod_custodio"},
                          {{"5.5000", "", "2", "15/07/2028", "15/07/2026", "TESUS", "tbill", "3"}});
    p.Cuadricula->FijeFilaActual(0);
    QString abierta;
    if (std::string(k.estado) == "C") EncoleCargaClientes(kCargaTitulo, kFilaTitulo);
    modales.Guione("CIMACLRE", [&abierta](QDialog& d) {
      auto& c = static_cast<CIMACLRE&>(d);
      abierta = QString::number(c.pTraspaso) + "/" + c.pOperacion + "/" + c.pTitulo;
      return 0;
    });
    Pulse(p, "detalle");
    const Lotes lotes = LotesNuevos();
    ASSERT_GE(lotes.size(), 2u);
    EXPECT_EQ(lotes[1],
              "select tasa, nem_tas, periodicidad, convert(char(10),fecha_vencim,103), "
              "convert(char(10),fecha_pago,103), nem_emi, nem_ins, cod_custodio\r\nfrom INT_DETALLE_RECIBO_REG\r\n"
              "where traspaso=21 and operacion='202600001150'");
    EXPECT_EQ(p.txFecha_vencim->text(), "15/07/2028");
    EXPECT_EQ(p.txCod_custodio->text(), "3");
    EXPECT_EQ(Funciones_Varias::TextoControl(p.txSaldo), "15000.00");
    const std::vector<QString> todos = mensajes.Textos();
    const std::vector<QString> nuevos(todos.begin() + static_cast<long>(cajas), todos.end());
    EXPECT_EQ(nuevos, k.mensajes);
    EXPECT_EQ(abierta, k.abierta);
  }
  EncoleEncabezado();
  conexion->Encole({});
  CIMADTRR vacia(21);
  const std::size_t cajas = mensajes.Cajas().size();
  Pulse(vacia, "detalle");
  ASSERT_EQ(mensajes.Cajas().size(), cajas + 1);
  EXPECT_EQ(mensajes.Cajas().back().texto, "Debe escoger un registro");
}

// The operation's client screen reads the transfer and operation in one statement, then the
// received amounts, then lists the clients; the exchange sees no client names.
TEST_F(Recibidos, ClientesDeOperacionCarga) {
  const struct {
    const char* linea;
    bool nombreOculto;
  } casos[] = {{"-uCORRBORE -tBOREA -eBOREA -iPUEST", false}, {"-uDIRECTOR -tBOLSA -eBOLSA -iBOLSA", true}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    gLineaComandos = QString::fromLatin1(k.linea);
    OlvideLotes();
    EncoleCargaClientes(kCargaOperacion, kFilaOperacion);
    CIMACLTR p(20, "202600000070");
    const Lotes lotes = LotesNuevos();
    ASSERT_EQ(lotes.size(), 3u);
    EXPECT_EQ(lotes[0],
              "select t.dep_ent, t.suc_ent, t.dep_rec, t.suc_rec, convert(char(10),t.fecha_inclusion,103), t.estado, "
              "d.operacion, d.cod_custodio, d.num_cuenta, d.nem_emi, d.nem_ins, d.cod_emi\r\n"
              "from custodia..INT_TRASPASO_DIRECTO t, custodia..INT_DETALLE_RECIBO_INT d, custodia..INT_CUSTODIO u\r\n"
              "where t.traspaso=d.traspaso and d.cod_custodio=u.cod_custodio\r\n"
              "and d.traspaso=20 and d.operacion='202600000070'");
    EXPECT_EQ(lotes[1], "select facial, asignado from custodia..INT_DETALLE_RECIBO_INT where traspaso=20 and "
                        "operacion='202600000070'");
    EXPECT_EQ(lotes[2].rfind("select d.cuenta+d.subcuenta,c.des_cta+c.des_suc,d.facial,d.traspaso,d.operacion,"
                             "d.cuenta,d.subcuenta from custodia..INT_TRASPASO_DIRECTO t,custodia..INT_CLIENTE_RECIBO_INT "
                             "d,\r\ncustodia..INT_CUSTODIO u, custodia..INT_DETALLE_RECIBO_INT dt,\r\nmarbo..CECUENTA c "
                             "where t.traspaso=dt.traspaso and dt.cod_custodio=u.cod_custodio\r\n",
                             0),
              0u);
    EXPECT_EQ(p.Campo("txCod_custodio")->text(), "1");
    EXPECT_EQ(Funciones_Varias::TextoControl(p.txSaldo), "15000.00");
    EXPECT_EQ(p.Cuadricula->isColumnHidden(1), k.nombreOculto);
  }
  OlvideLotes();
  conexion->Encole({});
  CIMACLTR suelta(20, "");
  EXPECT_EQ(LotesNuevos(), Lotes{});
  EXPECT_EQ(suelta.pTraspaso, 0);
  EXPECT_EQ(Funciones_Varias::TextoControl(suelta.txSaldo), "");
}

// Shares go to one client, compared by the padded code ("12" is "000012"); other origins reach
// the procedure straight, the number sent as typed.
TEST_F(Recibidos, AccionesDeUnSoloCliente) {
  const struct {
    const char* origen;
    bool otroCliente;
    std::vector<QString> mensajes;
    bool graba;
  } casos[] = {
      {"AES", true, {"Para acciones solo es permitido realizar traslados de un cliente a la vez"}, false},
      {"AES", false, {}, true},
      {"FCE", true, {}, true},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.origen) + (k.otroCliente ? " otro" : " mismo"));
    EncoleCargaClientes(kCargaOperacion, kFilaOperacion);
    CIMACLTR p(20, "202600000070");
    conexion->EncoleFilas({"facial", "asignado"}, {{"25000.00", "10000.00"}});
    Pulse(p, "agregar");
    p.txCliente->setText("12");
    p.txFacialAsignado->setText("1500.50");
    const std::size_t cajas = mensajes.Textos().size();
    OlvideLotes();
    conexion->EncoleFilas({"origen"}, {{k.origen}});
    if (std::string(k.origen) == "AES") {
      if (k.otroCliente)
        conexion->EncoleFilas({"operacion"}, {{"202600000077"}});
      else
        conexion->Encole({});
    }
    if (k.graba) conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Registro incluido"}});
    Pulse(p, "grabar");
    const Lotes lotes = LotesNuevos();
    ASSERT_FALSE(lotes.empty());
    EXPECT_EQ(lotes[0], "select origen from custodia..INT_TRASPASO_DIRECTO where traspaso=20");
    if (std::string(k.origen) == "AES") {
      EXPECT_EQ(lotes[1], "select operacion from custodia..INT_CLIENTE_RECIBO_INT where traspaso=20 and "
                          "cuenta+subcuenta!='000012'");
    }
    const std::vector<QString> todos = mensajes.Textos();
    const std::vector<QString> nuevos(todos.begin() + static_cast<long>(cajas), todos.end());
    EXPECT_EQ(nuevos, k.mensajes);
    EXPECT_EQ(lotes.back().rfind("execute custodia..sp_alta_INT_CLIENTE_RECIBO_INT \r\n@traspaso=20,\r\n"
                                 "@operacion='202600000070',\r\n@cuenta='000',\r\n@subcuenta='012',\r\n"
                                 "@facial=1500.5,\r\n@timestamp=NULL",
                                 0) == 0,
              k.graba);
    EXPECT_EQ(p.Pantalla.modo, k.graba ? "X" : "I");
  }
}

// The assigned face value is a masked box: typed with thousands separators it is sent as typed,
// without them and unrounded, and shown with them; the operation's amounts show them too.
TEST_F(Recibidos, ValorFacialConSeparadores) {
  EncoleCargaClientes(kCargaOperacion, kFilaOperacion);
  CIMACLTR p(20, "202600000070");
  for (QLineEdit* monto : {p.txFacial, p.txAsignado, p.txSaldo, p.txFacialAsignado})
    EXPECT_NE(qobject_cast<plataforma::CajaMascara*>(monto), nullptr) << monto->objectName().toStdString();
  EXPECT_EQ(p.txFacial->text(), "25,000.00");
  Asigne(p, "10000.00", "12", "1,234.567");
  conexion->EncoleFilas({"origen"}, {{"FCE"}});
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Registro incluido"}});
  Pulse(p, "grabar");
  const Lotes lotes = LotesNuevos();
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_EQ(lotes[1].rfind("execute custodia..sp_alta_INT_CLIENTE_RECIBO_INT \r\n@traspaso=20,\r\n"
                           "@operacion='202600000070',\r\n@cuenta='000',\r\n@subcuenta='012',\r\n"
                           "@facial=1234.567,\r\n@timestamp=NULL",
                           0),
            0u);
  EXPECT_TRUE(mensajes.Textos().empty());
}

// The title's client screen reads its title's amounts, and saves and deletes with the title
// among the keys.
TEST_F(Recibidos, ClientesDeTituloConElTitulo) {
  EncoleCargaClientes(kCargaTitulo, kFilaTitulo);
  CIMACLRE p(21, "202600001150", "TD0000000003");
  EXPECT_EQ(LotesNuevos()[1], "select facial, asignado from custodia..INT_TITULO_RECIBO_REG where traspaso=21 and "
                              "operacion='202600001150' and titulo='TD0000000003'");
  EXPECT_EQ(p.Campo("txTitulo")->text(), "TD0000000003");
  EXPECT_EQ(p.Campo("txCod_custodio"), nullptr);
  Asigne(p, "12000.00", "205", "1000");
  EXPECT_EQ(Funciones_Varias::TextoControl(p.txSaldo), "13000.00");
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Registro incluido"}});
  Pulse(p, "grabar");
  const Lotes alta = LotesNuevos();
  ASSERT_EQ(alta.size(), 1u);
  EXPECT_EQ(alta[0].rfind("execute custodia..sp_alta_INT_CLIENTE_REC_REG \r\n@traspaso=21,\r\n"
                          "@operacion='202600001150',\r\n@titulo='TD0000000003',\r\n@cuenta='000',\r\n"
                          "@subcuenta='205',\r\n@facial=1000,\r\n@timestamp=NULL",
                          0),
            0u);

  p.Cuadricula->AgregueFila({"000174", "ZAMORA ARAYA LUIS", "10000.00", "21", "202600001150", "TD0000000003",
                             "000", "174"});
  p.Cuadricula->FijeFilaActual(0);
  conexion->EncoleFilas({"traspaso", "operacion", "titulo", "cuenta", "subcuenta", "facial", "timestamp"},
                        {{"21", "202600001150", "TD0000000003", "000", "174", "10000.00", "0000000000000ABC"}});
  mensajes.Responda(plataforma::vbYes);
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Registro eliminado"}});
  Pulse(p, "borrar");
  const Lotes baja = LotesNuevos();
  ASSERT_EQ(baja.size(), 2u);
  EXPECT_EQ(baja[1].rfind("execute custodia..sp_baja_INT_CLIENTE_REC_REG \r\n@traspaso=21,\r\n"
                          "@operacion='202600001150',\r\n@titulo='TD0000000003',\r\n@cuenta='000',\r\n"
                          "@subcuenta='174',\r\n@timestamp=0x0000000000000ABC",
                          0),
            0u);
}

}  // namespace recibidos_test_cpp
