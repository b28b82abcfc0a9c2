// The client distribution of purchase and sale instructions, against the scripted connection.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include "foundation/CIUTARCH.h"
#include "foundation/Globales.h"
#include "foundation/ObjetoGeneral.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/instructions/CIPRASIICO.h"
#include "intl/instructions/CIPRASIIVE.h"
#include "intl/instructions/MontosDistribucion.h"
#include "picklists/CICDCUENTA.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "testing/ServiciosGuionados.h"

namespace distribucion_test_cpp {

using Numero = ModUtil::NumeroDecimal;
Numero N(const char* t) { return ModUtil::LeaNumero(QString::fromLatin1(t)).value(); }

struct Distribucion : ::testing::Test {
  void SetUp() override { gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -eALDEB -iDEPOS"); }
  std::vector<std::string> LotesNuevos() {
    const auto& l = conexion->Lotes();
    std::vector<std::string> v(l.begin() + static_cast<long>(antes), l.end());
    antes = l.size();
    return v;
  }
  std::vector<QString> CajasNuevas() {
    const auto t = mensajes.Textos();
    std::vector<QString> v(t.begin() + static_cast<long>(cajas), t.end());
    cajas = t.size();
    return v;
  }
  static bool Edite(plataforma::Cuadricula& g, int linea, int columna, const QString& texto) {
    return g.Modelo().setData(g.Modelo().index(linea, columna), texto, Qt::EditRole);
  }
  static std::string Lineas(const plataforma::Cuadricula& g) {
    std::string s;
    for (int f = 0; f < g.CantidadFilas(); ++f) {
      for (int c = 0; c < g.CantidadColumnas(); ++c) s += g.Texto(f, c).toStdString() + (c + 1 < g.CantidadColumnas() ? "|" : "");
      s += ";";
    }
    return s;
  }
  static std::string Montos(const MontosDistribucion& m) {
    return m.Facial().Texto().toStdString() + "/" + m.Asignado().Texto().toStdString() + "/" +
           m.PorAsignar().Texto().toStdString();
  }
  static std::string Coleccion(const std::vector<claCliente>& v) {
    std::string s;
    for (const auto& c : v) s += c.operacion.toStdString() + ":" + c.Cliente.toStdString() + "=" + c.Monto.Texto().toStdString() + " ";
    return s;
  }
  static std::string Nombre(const char* cuenta) {
    return std::string("select des_cta+des_suc from marbo..CECUENTA where nem_dep='ALDEB' and nem_suc='ALDEB' and "
                       "cod_cta+cod_sub='") + cuenta + "' and estado in('A','S')";
  }
  void Cuenta(bool existe) {
    if (existe)
      conexion->EncoleFilas({"n"}, {{"ROJAS UGALDE JOSE"}});
    else
      conexion->EncoleFilas({"n"}, {});
  }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  std::size_t antes = 0, cajas = 0;
};

// --- purchase ---------------------------------------------------------------------------------

struct DistribucionCompra : Distribucion {
  std::unique_ptr<CIPRASIICO> Abra(std::vector<claCliente>& detalle, const char* facial = "1000", bool puede = true) {
    auto d = std::make_unique<CIPRASIICO>();
    d->pFacial = N(facial);
    d->pDepositante = "ALDEB";
    d->pSucursal = "ALDEB";
    d->pPuedeModificar = puede;
    d->DetalleClientes = &detalle;
    for (const claCliente& c : detalle)
      if (!c.Cliente.isEmpty()) Cuenta(true);  // an empty code is not looked up
    d->Cargue();
    LotesNuevos();
    return d;
  }
};

TEST_F(DistribucionCompra, CargaConNombresYMontos) {
  gLineaComandos = QStringLiteral("-uOPERADOR -tKTL -eKTL -iBOLSA");
  std::vector<claCliente> detalle = {{"000112", N("600"), {}}, {"000240", N("400.5"), {}}};
  conexion->EncoleFilas({"n"}, {{"ROJAS UGALDE JOSE"}});
  conexion->EncoleFilas({"n"}, {});
  auto d = std::make_unique<CIPRASIICO>();
  d->pFacial = N("1000.50");
  d->pDepositante = "ALDEB";
  d->pSucursal = "ALDEB";
  d->DetalleClientes = &detalle;
  d->Cargue();
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{Nombre("000112"), Nombre("000240")}));
  // The exchange sees no name; a missing account is named so, without a beep at the load.
  EXPECT_EQ(Lineas(*d->Clientes), "000112|ACCESO RESTRINGIDO|600;000240|* Código de cliente incorrecto *|400.5;");
  EXPECT_EQ(Montos(*d->Montos), "1000.5/1000.5/0");
  EXPECT_EQ(mensajes.Beeps(), 0);
  QStringList visibles;
  for (int i = 1; i <= d->Toolbar1->CantidadBotones(); ++i)
    if (d->Toolbar1->Boton(i)->isVisible()) visibles << d->Toolbar1->ClaveBoton(i);
  EXPECT_EQ(visibles, (QStringList{"importar", "salir"}));  // the dialog may not change it
  bool impedir = false;
  emit d->Clientes->AntesDeEditar(0, CIPRASIICO::kMonto, impedir);
  EXPECT_TRUE(impedir);
  // Nothing yet: one empty line.
  std::vector<claCliente> vacio;
  auto e = Abra(vacio);
  EXPECT_EQ(Lineas(*e->Clientes), "||0;");
  EXPECT_EQ(e->Toolbar1->Boton("confirmar")->isVisible(), true);
}

// The code is padded to six and named again; an amount must be a positive number.
TEST_F(DistribucionCompra, EdicionDeLineas) {
  std::vector<claCliente> detalle = {{"000112", N("600"), {}}};
  auto d = Abra(detalle);
  Cuenta(false);
  EXPECT_TRUE(Edite(*d->Clientes, 0, CIPRASIICO::kCliente, " 12 "));
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{Nombre("000012")});
  EXPECT_EQ(Lineas(*d->Clientes), "000012|* Código de cliente incorrecto *|600;");
  EXPECT_EQ(mensajes.Beeps(), 1);
  for (const char* malo : {"-5", "0", "abc"}) {
    SCOPED_TRACE(malo);
    EXPECT_FALSE(Edite(*d->Clientes, 0, CIPRASIICO::kMonto, malo));
    ASSERT_EQ(mensajes.Cajas().size(), cajas + 1);
    EXPECT_EQ(mensajes.Cajas().back().texto, "Monto incorrecto");
    EXPECT_EQ(mensajes.Cajas().back().titulo, "No se acepta el dato");
    CajasNuevas();
  }
  EXPECT_TRUE(Edite(*d->Clientes, 0, CIPRASIICO::kMonto, "1,250.25"));
  EXPECT_EQ(d->Clientes->Texto(0, CIPRASIICO::kMonto), "1250.25");
  EXPECT_EQ(Montos(*d->Montos), "1000/1250.25/-250.25");
  bool impedir = false;
  emit d->Clientes->AntesDeEditar(0, CIPRASIICO::kNombre, impedir);
  EXPECT_TRUE(impedir);
  // Adding from the first line goes to the end; from another, in its place.
  d->Clientes->FijeFilaActual(0, 0);
  d->Toolbar1_ButtonClick("agregar");
  d->Clientes->FijeFilaActual(1, 0);
  d->Clientes->FijeTexto(1, 0, "000999");
  d->Toolbar1_ButtonClick("agregar");
  EXPECT_EQ(Lineas(*d->Clientes), "000012|* Código de cliente incorrecto *|1250.25;||0;000999||0;");
  // The account list starts from the line's code and its pick is named; a cancelled list leaves it.
  QString desde;
  modales.Guione("CICDCUENTA", [&desde](QDialog& dlg) {
    auto& l = static_cast<CICDCUENTA&>(dlg);
    desde = l.pDepositante.Texto() + "/" + l.pSucursal.Texto() + "/" + l.pCuenta.Texto();
    l.pCuenta.FijeTexto("000344");
    return 1;
  });
  d->Clientes->FijeFilaActual(2, CIPRASIICO::kCliente);
  LotesNuevos();
  Cuenta(true);
  d->Toolbar1_ButtonClick("buscar");
  EXPECT_EQ(desde, "ALDEB/ALDEB/000999");
  EXPECT_EQ(LotesNuevos().back(), Nombre("000344"));
  EXPECT_EQ(d->Clientes->Texto(2, CIPRASIICO::kNombre), "ROJAS UGALDE JOSE");
  d->Clientes->FijeFilaActual(2, CIPRASIICO::kMonto);  // only from the code's column
  d->Toolbar1_ButtonClick("buscar");
  EXPECT_EQ(desde, "ALDEB/ALDEB/000999");
  // Deleting takes the selected lines and their amounts away, else the current one.
  d->Clientes->SeleccioneFilas(0, 1);
  d->Toolbar1_ButtonClick("borrar");
  EXPECT_EQ(Lineas(*d->Clientes), "000344|ROJAS UGALDE JOSE|0;");
  EXPECT_EQ(Montos(*d->Montos), "1000/0/1000");
  d->Clientes->DeseleccioneTodo();
  d->Clientes->FijeFilaActual(0, 0);
  d->Toolbar1_ButtonClick("borrar");
  EXPECT_EQ(d->Clientes->CantidadFilas(), 0);
}

// An amount of more decimals than its column shows is refused as it is typed, whatever its form,
// so the sum checked against the face is the sum the server keeps; with its cents it is taken.
TEST_F(DistribucionCompra, UnMontoDeMasDeDosDecimalesNoEntra) {
  std::vector<claCliente> detalle = {{"000112", N("1"), {}}, {"000240", N("1"), {}}};
  auto d = Abra(detalle, "25000");
  const struct {
    int linea;
    const char* monto;
    const char* caja;  // "" when taken
    const char* montos;
  } casos[] = {
      {0, "15000.005", "El monto 15000.005 no es válido: tiene más de dos decimales.", "25000/2/24998"},
      {1, "9999.995", "El monto 9999.995 no es válido: tiene más de dos decimales.", "25000/2/24998"},
      {1, "0.0050", "El monto 0.0050 no es válido: tiene más de dos decimales.", "25000/2/24998"},
      {0, "15,000.001", "El monto 15,000.001 no es válido: tiene más de dos decimales.", "25000/2/24998"},
      {0, "15000.00", "", "25000/15001/9999"},
      {1, "9,999.990", "", "25000/24999.99/0.01"},
      {1, "10000.00", "", "25000/25000/0"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.monto);
    EXPECT_EQ(Edite(*d->Clientes, k.linea, CIPRASIICO::kMonto, QString::fromUtf8(k.monto)), !*k.caja);
    const auto textos = CajasNuevas();
    EXPECT_EQ(textos, *k.caja ? std::vector<QString>{QString::fromUtf8(k.caja)} : std::vector<QString>{});
    if (*k.caja) {
      EXPECT_EQ(mensajes.Cajas().back().titulo, "No se acepta el dato");
    }
    EXPECT_EQ(Montos(*d->Montos), k.montos);
  }
  EXPECT_EQ(Lineas(*d->Clientes), "000112|ROJAS UGALDE JOSE|15000;000240|ROJAS UGALDE JOSE|10000;");
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{});  // amounts are checked on the screen, sending nothing
  Cuenta(true);
  Cuenta(true);
  d->Toolbar1_ButtonClick("confirmar");
  EXPECT_EQ(CajasNuevas(), std::vector<QString>{});
  EXPECT_EQ(Coleccion(detalle), ":000112=15000 :000240=10000 ");
}

// Confirmation: the sum first, then lines without amount or code dropped, unknown and repeated
// accounts stop on their line; the collection changes only when all is well.
TEST_F(DistribucionCompra, Confirmacion) {
  const struct {
    std::vector<claCliente> lineas;
    std::vector<bool> existen;  // the lookups of the walk, in order
    const char* caja;
    const char* coleccion;
    int actual;
  } casos[] = {
      {{{"000112", N("600"), {}}, {"000240", N("400"), {}}}, {true, true}, "", ":000112=600 :000240=400 ", -1},
      {{{"000112", N("600"), {}}, {"000240", N("300"), {}}}, {},
       "Suma de Clientes no coincide con valor facial de la instrucción", "antes ", -1},
      {{{"000123", N("0"), {}}, {"000112", N("600"), {}}, {"", N("0"), {}}, {"000240", N("400"), {}}}, {true, true},
       "", ":000112=600 :000240=400 ", -1},
      {{{"000112", N("600"), {}}, {"000999", N("400"), {}}}, {true, false}, "El cliente [000999] no existe", "antes ", 1},
      {{{"000112", N("600"), {}}, {"000240", N("100"), {}}, {"000112", N("300"), {}}}, {true},
       "El cliente [000112] ha sido nombrados dos veces, esto no espermitido, asigne un solo monto por cliente",
       "antes ", 0},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caja);
    std::vector<claCliente> detalle = k.lineas;
    auto d = Abra(detalle);
    detalle = {{"antes", {}, {}}};
    for (bool e : k.existen) Cuenta(e);
    d->Toolbar1_ButtonClick("confirmar");
    const auto textos = CajasNuevas();
    EXPECT_EQ(textos, *k.caja ? std::vector<QString>{QString::fromUtf8(k.caja)} : std::vector<QString>{});
    if (*k.caja) {
      EXPECT_EQ(mensajes.Cajas().back().titulo, k.actual < 0 ? QString("Imposible procesar Clientes") : QString());
    }
    EXPECT_EQ(Coleccion(detalle), std::string(k.coleccion) == "antes " ? ":antes=0 " : k.coleccion);
    EXPECT_EQ(d->result(), *k.caja ? 0 : static_cast<int>(QDialog::Accepted));
    if (k.actual >= 0) {
      EXPECT_EQ(d->Clientes->FilaActual(), k.actual);
      EXPECT_EQ(d->Clientes->FilasSeleccionadas(), std::vector<int>{k.actual});
    }
    LotesNuevos();
  }
}

// The file replaces the lines and makes Asignado its total; a line without a number as amount is
// left out and counted.
TEST_F(DistribucionCompra, ImportaUnArchivo) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("INSTALDEB.CSV");
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("12,600.00\r\n240 , 300,x\r\n000344,abc\r\n\r\n000345,100");
  f.close();
  std::vector<claCliente> detalle = {{"000777", N("5"), {}}};
  auto d = Abra(detalle, "1000", false);  // importing is allowed even so
  QString inicial, titulo;
  modales.Guione("CIUTARCH", [&](QDialog& dlg) {
    auto& a = static_cast<CIUTARCH&>(dlg);
    inicial = a.pNombreInicial;
    titulo = a.pTitulo + "|" + a.pPatron;
    a.pNombreArchivo->Text = ruta;
    return 1;
  });
  for (int i = 0; i < 3; ++i) Cuenta(true);
  d->Toolbar1_ButtonClick("importar");
  EXPECT_EQ(inicial, "INSTALDEB.CSV");
  EXPECT_EQ(titulo, "Archivo para importación de distribución de clientes|*.CSV");
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{Nombre("000012"), Nombre("000240"), Nombre("000345")}));
  EXPECT_EQ(Lineas(*d->Clientes), "000012|ROJAS UGALDE JOSE|600;000240|ROJAS UGALDE JOSE|300;000345|ROJAS UGALDE JOSE|100;");
  EXPECT_EQ(Montos(*d->Montos), "1000/1000/0");
  EXPECT_EQ(CajasNuevas(), std::vector<QString>{"2 línea(s) del archivo sin un monto válido no se importaron"});
  EXPECT_FALSE(d->Avance->isVisible());
  // Nothing chosen: nothing changes.
  modales.Guione("CIUTARCH", [](QDialog&) { return 0; });
  d->Toolbar1_ButtonClick("importar");
  EXPECT_EQ(d->Clientes->CantidadFilas(), 3);
}

// --- sale -------------------------------------------------------------------------------------

const char* const kOperacion = "202600000049";

std::string Agregue(const char* cuenta, const char* sub, const char* monto, const char* operacion, const char* llave) {
  return std::string("execute sp_INT_AgregaDetalleCompra\r\n @cuenta    = '") + cuenta + "'\r\n,@subcuenta = '" + sub +
         "'\r\n,@monto     = " + monto + "\r\n,@operacion = '" + operacion + "'\r\n,@llave     = " + llave +
         "\r\n,@llamada   ='e'";
}

std::string Disponibles(const char* cuenta, const char* sub, const char* llave, const char* incluir) {
  return std::string("execute sp_INT_OperacionesDisponibles\r\n @depositante='ALDEB'\r\n,@sucursal='ALDEB'\r\n,@cuenta=") +
         cuenta + "\r\n,@subcuenta=" + sub + "\r\n,@emisor='TESUS'\r\n,@instrumento='tbill'\r\n,@serie='T270617'\r\n"
         ",@custodio=1\r\n,@cta_custodio='71235'\r\n,@fecha_referencia='20261221'\r\n,@instruccion=101\r\n,@llave=" +
         llave + "\r\n,@incluir_disponibles=" + incluir;
}

struct DistribucionVenta : Distribucion {
  std::unique_ptr<CIPRASIIVE> Nuevo(std::vector<claCliente>& detalle, bool puede = true) {
    auto d = std::make_unique<CIPRASIIVE>();
    d->pFacial = N("1000");
    d->pDepositante = "ALDEB";
    d->pSucursal = "ALDEB";
    d->pPuedeModificar = puede;
    d->DetalleOperaciones = &detalle;
    d->pEmisor = "TESUS";
    d->pInstrumento = "tbill";
    d->pSerie = "T270617";
    d->pCustodio = 1;
    d->pCtaCustodio = "71235";
    d->pFecha = "21/12/2026";
    d->pInstruccion = 101;
    LotesNuevos();
    return d;
  }
  void Busqueda(std::vector<std::vector<std::string>> disponibles) {
    conexion->EncoleFilas({"operacion", "cliente", "saldo"}, std::move(disponibles));
  }
};

// The sold list goes under a key, the search leaves it out and gives each sold line its balance;
// the key's rows are removed at the end.
TEST_F(DistribucionVenta, CargaYMovimientos) {
  std::vector<claCliente> detalle = {{"000112", N("700"), kOperacion}};
  auto d = Nuevo(detalle);
  conexion->EncoleFilas({"llave"}, {{"31"}});
  Busqueda({{"202600000084", "000240", "1000.00"}, {"202600000119", "000344", "34000.00"}});
  conexion->EncoleFilas({"operacion", "c", "saldo", "monto"}, {{kOperacion, "000112", "54000.00", "700.00"}});
  ASSERT_TRUE(d->Cargue());
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{
                               Agregue("000", "112", "700", kOperacion, "null"), Disponibles("null", "null", "31", "1"),
                               "select operacion,cuenta+subcuenta,saldo,monto\r\nfrom custodia..INT_DETALLE_COMPRAS_TMP\r\n"
                               "where llave=31\r\norder by operacion,cuenta,subcuenta",
                               "delete custodia..INT_DETALLE_COMPRAS_TMP where llave=31"}));
  EXPECT_EQ(Lineas(*d->Clientes), "202600000049|000112|54000|700;");
  EXPECT_EQ(Lineas(*d->Disponibles), "202600000084|000240|1000;202600000119|000344|34000;");
  EXPECT_EQ(Montos(*d->Montos), "1000/700/300");
  EXPECT_EQ(d->StatusBar1->TextoPanel(1), "");

  d->UseOperacion();
  EXPECT_EQ(Lineas(*d->Clientes), "202600000049|000112|54000|700;202600000084|000240|1000|300;");
  EXPECT_EQ(d->Clientes->FilaActual(), 1);
  EXPECT_EQ(Lineas(*d->Disponibles), "202600000119|000344|34000;");
  EXPECT_EQ(Montos(*d->Montos), "1000/1000/0");
  d->UseOperacion();
  EXPECT_EQ(CajasNuevas(), std::vector<QString>{"La instrucción está totalmente asignada"});
  EXPECT_EQ(d->Disponibles->CantidadFilas(), 1);

  d->DevuelvaOperacion();
  EXPECT_EQ(Lineas(*d->Disponibles), "202600000119|000344|34000;202600000084|000240|1000;");
  EXPECT_EQ(Montos(*d->Montos), "1000/700/300");
  d->Toolbar1_ButtonClick("confirmar");
  EXPECT_EQ(CajasNuevas(), std::vector<QString>{"Suma de Clientes no coincide con valor facial de la instrucción"});
  EXPECT_EQ(mensajes.Cajas().back().titulo, "Imposible procesar Clientes");
  EXPECT_EQ(Coleccion(detalle), "202600000049:000112=700 ");

  // A new search writes the sold list again under a fresh key and keeps the grid as it is.
  d->txCliente->setText("12");
  conexion->EncoleFilas({"llave"}, {{"32"}});
  Busqueda({{"202600000084", "000012", "1000.00"}});
  d->Toolbar1_ButtonClick("buscar");
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{Agregue("000", "112", "700", kOperacion, "null"),
                                                     Disponibles("'000'", "'012'", "32", "1"),
                                                     "delete custodia..INT_DETALLE_COMPRAS_TMP where llave=32"}));
  EXPECT_EQ(d->txCliente->text(), "000012");
  EXPECT_EQ(Lineas(*d->Clientes), "202600000049|000112|54000|700;");
  d->Disponibles->FijeFilaActual(0, 0);
  d->UseOperacion();
  d->Toolbar1_ButtonClick("confirmar");
  EXPECT_EQ(d->result(), static_cast<int>(QDialog::Accepted));
  EXPECT_EQ(Coleccion(detalle), "202600000049:000112=700 202600000084:000012=300 ");
}

// The amount sold: a positive number, within the operation's balance and the sale's remainder.
TEST_F(DistribucionVenta, EdicionDelVendido) {
  std::vector<claCliente> detalle = {{"000112", N("700"), kOperacion}};
  auto d = Nuevo(detalle);
  conexion->EncoleFilas({"llave"}, {{"31"}});
  Busqueda({});
  conexion->EncoleFilas({"operacion", "c", "saldo", "monto"}, {{kOperacion, "000112", "800.00", "700.00"}});
  ASSERT_TRUE(d->Cargue());
  const struct {
    const char* texto;
    const char* caja;
  } casos[] = {
      {"900", "No puede tomar un monto superior al saldo de la operación"},
      {"abc", "Monto incorrecto"},
      {"-1", "Monto incorrecto"},
      {"800", ""},
      {"750", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.texto);
    EXPECT_EQ(Edite(*d->Clientes, 0, CIPRASIIVE::kVendido, k.texto), !*k.caja);
    EXPECT_EQ(CajasNuevas(), *k.caja ? std::vector<QString>{QString::fromUtf8(k.caja)} : std::vector<QString>{});
  }
  EXPECT_EQ(Montos(*d->Montos), "1000/750/250");
  d->Clientes->AgregueFila({"202600000084", "000240", "5000", "250"});
  d->Montos->Sume(N("250"));
  EXPECT_FALSE(Edite(*d->Clientes, 1, CIPRASIIVE::kVendido, "251"));
  EXPECT_EQ(CajasNuevas(), std::vector<QString>{"No puede tomar un monto de forma que supere el saldo de la venta"});
  bool impedir = false;
  emit d->Clientes->AntesDeEditar(0, CIPRASIIVE::kFacial, impedir);
  EXPECT_TRUE(impedir);
}

// A sold line the database does not take closes the dialog before it shows; read only, only the
// sold list is left, and no available operation is asked for.
TEST_F(DistribucionVenta, FallaYSoloLectura) {
  std::vector<claCliente> detalle = {{"000112", N("700"), kOperacion}};
  auto d = Nuevo(detalle);
  conexion->EncoleFilas({"llave"}, {});
  EXPECT_EQ(d->Muestre(), static_cast<int>(QDialog::Rejected));
  EXPECT_EQ(CajasNuevas(), std::vector<QString>{"Imposible agregar detalle de ventas a tabla temporal"});
  EXPECT_TRUE(modales.Mostradas().empty());
  EXPECT_EQ(LotesNuevos().size(), 1u);

  auto s = Nuevo(detalle, false);
  conexion->EncoleFilas({"llave"}, {{"40"}});
  Busqueda({});
  conexion->EncoleFilas({"operacion", "c", "saldo", "monto"}, {{kOperacion, "000112", "54000.00", "700.00"}});
  ASSERT_TRUE(s->Cargue());
  EXPECT_EQ(LotesNuevos()[1], Disponibles("null", "null", "40", "0"));
  for (QWidget* w : std::initializer_list<QWidget*>{s->frCliente, s->Disponibles, s->boUsar, s->boDevolver})
    EXPECT_TRUE(w->isHidden());
  EXPECT_FALSE(s->Toolbar1->Boton("confirmar")->isVisible());
  s->DevuelvaOperacion();
  EXPECT_EQ(s->Clientes->CantidadFilas(), 1);
}

}  // namespace distribucion_test_cpp
