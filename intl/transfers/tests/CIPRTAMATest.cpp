#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>

#include "foundation/Globales.h"
#include "intl/transfers/tests/PantallaGuionada.h"
#include "intl/transfers/CIPRDEMA.h"
#include "intl/transfers/CIPRTAMA.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

namespace ciprtama_test_cpp {

using Accion = CIPRTAMA::Accion;
using ModUtil::NumeroDecimal;

const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iDEPOS";
const char* const kOperador = "-uOPERADOR -tKTL -eKTL -iBOLSA";

const std::vector<std::string> kColumnas(15, "");
// A custody line, a title line and a coupon line of operation 202600001201.
const std::vector<std::string> kCustodia = {"3", "ALDEB", "ALDEB", "000505", "", "", "1000.00", "0.00", "1000.00",
                                            "2", "NY55910", "DBR340215", "GERMA", "bund", "0.00"};
const std::vector<std::string> kTitulo = {"3", "ALDEB", "ALDEB", "000505", "AN0000000001", "", "10000.00", "500.00",
                                          "9500.00", "", "", "", "", "", "500.00"};
const std::vector<std::string> kCupon = {"3",   "ALDEB", "ALDEB", "000505", "AN0000000001", "AN0000000011", "500.00",
                                         "0.00", "500.00", "",     "",      "",             "",             "",
                                         "0.00"};

const std::string kCuentaTerceros =
    "execute custodia..sp_INT_extrae_cuentasAnot @nem_dep='ALDEB',@nem_suc='ALDEB',@cliente='000505',@ind_cta_pro=0";

struct PantallaAsignacion : PantallaGuionada {
  PantallaAsignacion() { gSiglaEmpresa = QStringLiteral("KTL"); }
  // The assignment screen of movement 4, of type `tipo` (no row when null).
  std::unique_ptr<CIPRTAMA> Abra(const char* tipo, const char* linea = kCorredor) {
    gLineaComandos = QString::fromLatin1(linea);
    auto p = std::make_unique<CIPRTAMA>();
    p->pMov_anotacion = 4;
    if (tipo) conexion->EncoleFilas({"", ""}, {{tipo, "20261214"}});
    else conexion->EncoleFilas({"", ""}, {});
    p->Cargue();
    return p;
  }
  void Cargue(CIPRTAMA& p, std::vector<std::vector<std::string>> filas) {
    conexion->EncoleFilas(kColumnas, std::move(filas));
    p.txOperacion->setText(QStringLiteral("202600001201"));
    Salga(p.txOperacion);
  }
  // Types `texto` into the "Movimiento" cell of `fila`; true when the grid kept it.
  bool Escriba(CIPRTAMA& p, int fila, const QString& texto) {
    auto& m = p.Titulos->Modelo();
    return m.setData(m.index(fila, CIPRTAMA::kMovimiento), texto, Qt::EditRole);
  }
};

// Delete when the amount was emptied, change when it moved, insert when new; a line already in
// the movement and left as it was needs nothing.
TEST(AsignacionDecision, PorMontoActualYOriginal) {
  const struct {
    int m, o;
    Accion accion;
  } casos[] = {{0, 500, Accion::Baja},    {600, 500, Accion::Cambio}, {400, 500, Accion::Cambio},
               {500, 500, Accion::Ninguna}, {400, 0, Accion::Alta},    {0, 0, Accion::Ninguna}};
  for (const auto& k : casos)
    EXPECT_EQ(CIPRTAMA::DecidaAccion(NumeroDecimal(k.m), NumeroDecimal(k.o)), k.accion) << k.m << " " << k.o;
}

// The movement is read first; without it nothing can be loaded.
TEST_F(PantallaAsignacion, MovimientoYOperacion) {
  auto p = Abra("D");
  EXPECT_EQ(conexion->Lotes(), std::vector<std::string>{"select tipo_movimiento, convert(char(8),fecha,112) from "
                                                        "custodia..INT_MOVIMIENTO_ANOTACION\r\nwhere mov_anotacion=4"});
  EXPECT_EQ(p->windowTitle(), "Asignación de valores al movimiento a anotación número 4");
  OlvideLotes();
  for (const char* vacio : {"", "0"}) {
    p->txOperacion->setText(vacio);
    Salga(p->txOperacion);
    EXPECT_TRUE(LotesNuevos().empty());
  }
  p->txOperacion->setText(QStringLiteral("999"));
  Salga(p->txOperacion);
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{"execute custodia..sp_INT_ValoresMovAnotaOpe\r\n"
                                                    " @mov_anotacion=4\r\n,@operacion='000000000999'"});
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"Operación no está registrada"});
  EXPECT_TRUE(p->txOperacion->isEnabled());
  EXPECT_FALSE(p->Menu->Boton(QStringLiteral("confirmar"))->isVisible());

  Cargue(*p, {kCustodia, kTitulo});
  EXPECT_FALSE(p->txOperacion->isEnabled());
  EXPECT_TRUE(p->Menu->Boton(QStringLiteral("confirmar"))->isVisible());
  EXPECT_EQ(p->Titulos->CantidadFilas(), 2);
  EXPECT_EQ(p->Titulos->Texto(1, CIPRTAMA::kOriginal), "500.00");

  auto sin = Abra(nullptr);
  EXPECT_EQ(mensajes.Textos().back(), "Movimiento 4 no está registrado");
  EXPECT_FALSE(sin->txOperacion->isEnabled());
}

// Only "Movimiento" takes typing; a typed amount is checked in exact decimals against what is
// annotated, then against the account rule; "Saldo" follows an accepted amount.
TEST_F(PantallaAsignacion, MontoTecleadoContraLoAnotado) {
  const struct {
    const char* tipo;
    const char* escrito;
    bool cuenta;
    bool acepta;
    const char* saldo;
    const char* mensaje;
    const char* titulo;
  } casos[] = {
      {"D", "400", true, true, "600.00", "", ""},
      {"D", "1,000.00", true, true, "0.00", "", ""},
      {"D", "1200", true, false, "1000.00", "Monto anotado no puede quedar negativo", "No se acepta"},
      {"D", "1000.01", true, false, "1000.00", "Monto anotado no puede quedar negativo", "No se acepta"},
      {"", "400", true, true, "600.00", "", ""},
      {"C", "250000.50", true, true, "251000.50", "", ""},
      {"C", "0", true, false, "1000.00", "El monto del movimiento debe ser positivo o mayor a cero", ""},
      {"C", "-5", true, false, "1000.00", "El monto del movimiento debe ser positivo o mayor a cero", ""},
      {"C", "abc", true, false, "1000.00", "El monto del movimiento debe ser positivo o mayor a cero", ""},
      {"X", "400", true, false, "1000.00", "Tipo de movimiento incorrecto", "No se acepta"},
      {"D", "400", false, false, "1000.00",
       "Cuenta seleccionada no es cuenta de terceros, no se permite realizar el movimiento a la anotación", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.tipo) + " " + k.escrito);
    auto p = Abra(k.tipo);
    Cargue(*p, {kCustodia});
    OlvideLotes();
    const std::size_t cajas = mensajes.Cajas().size();
    // The account is looked up only once the amount passed.
    const bool llegaACuenta = k.acepta || !k.cuenta;
    if (llegaACuenta)
      conexion->EncoleFilas({"", ""}, k.cuenta ? std::vector<std::vector<std::string>>{{"000505", "X"}}
                                               : std::vector<std::vector<std::string>>{});
    EXPECT_EQ(Escriba(*p, 0, k.escrito), k.acepta);
    EXPECT_EQ(p->Titulos->Texto(0, CIPRTAMA::kSaldo), k.saldo);
    EXPECT_EQ(p->Titulos->Texto(0, CIPRTAMA::kMovimiento), k.acepta ? k.escrito : "0.00");
    EXPECT_EQ(LotesNuevos(), llegaACuenta ? std::vector<std::string>{kCuentaTerceros} : std::vector<std::string>{});
    if (*k.mensaje) {
      ASSERT_EQ(mensajes.Cajas().size(), cajas + 1);
      EXPECT_EQ(mensajes.Cajas().back().texto, k.mensaje);
      EXPECT_EQ(mensajes.Cajas().back().titulo, k.titulo);
    } else {
      EXPECT_EQ(mensajes.Cajas().size(), cajas);
    }
  }
  // Every other column refuses editing.
  auto p = Abra("D");
  Cargue(*p, {kCustodia});
  bool impedir = false;
  emit p->Titulos->AntesDeEditar(0, CIPRTAMA::kSaldo, impedir);
  EXPECT_TRUE(impedir);
  impedir = false;
  emit p->Titulos->AntesDeEditar(0, CIPRTAMA::kMovimiento, impedir);
  EXPECT_FALSE(impedir);
}

const std::string kAltaCupon =
    "execute custodia..sp_alta_INT_MOV_ANOTACION_CUPO\r\n @anotacion=3\r\n,@mov_anotacion=4\r\n,@cod_cta='000'\r\n"
    ",@cod_sub='505'\r\n,@operacion='202600001201'\r\n,@nem_dep='ALDEB'\r\n,@nem_suc='ALDEB'\r\n"
    ",@titulo='AN0000000001'\r\n,@cupon='AN0000000011'\r\n,@monto=100\r\n,@sistema='VORTA'\r\n"
    ",@cod_pro='CIMAMOAN'\r\n,@nem_emp='KTL'\r\n,@usuario='CORREDOR'\r\n,@datos_antes=null\r\n"
    ",@datos_despues='I,INT_MOV_ANOTACION_CUPON,3,4,000,505,202600001201,ALDEB,ALDEB,AN0000000001,AN0000000011,100'";
const std::string kCambioCustodia =
    "execute custodia..sp_cambio_INT_MOV_ANOTACION_CS\r\n @anotacion=3\r\n,@mov_anotacion=4\r\n,@cod_cta='000'\r\n"
    ",@cod_sub='505'\r\n,@operacion='202600001201'\r\n,@nem_dep='ALDEB'\r\n,@nem_suc='ALDEB'\r\n"
    ",@cod_custodio=2\r\n,@num_cuenta='NY55910'\r\n,@cod_emi='DBR340215'\r\n,@nem_emi='GERMA'\r\n"
    ",@nem_ins='bund'\r\n,@monto=300\r\n,@sistema='VORTA'\r\n,@cod_pro='CIMAMOAN'\r\n,@nem_emp='KTL'\r\n"
    ",@usuario='CORREDOR'\r\n,@datos_antes='MA,INT_MOV_ANOTACION_CUSTODIA,3,4,000,505,202600001201,ALDEB,ALDEB,2,"
    "NY55910,DBR340215,GERMA,bund,200'\r\n,@datos_despues='M,INT_MOV_ANOTACION_CUSTODIA,3,4,000,505,202600001201,"
    "ALDEB,ALDEB,2,NY55910,DBR340215,GERMA,bund,300'";
const std::string kBajaTitulo =
    "execute custodia..sp_baja_INT_MOV_ANOTACION_TITU\r\n @anotacion=3\r\n,@mov_anotacion=4\r\n,@cod_cta='000'\r\n"
    ",@cod_sub='505'\r\n,@operacion='202600001201'\r\n,@nem_dep='ALDEB'\r\n,@nem_suc='ALDEB'\r\n"
    ",@titulo='AN0000000001'\r\n,@monto=0\r\n,@sistema='VORTA'\r\n,@cod_pro='CIMAMOAN'\r\n,@nem_emp='KTL'\r\n"
    ",@usuario='CORREDOR'\r\n,@datos_antes=null\r\n,@datos_despues='E,INT_MOV_ANOTACION_TITULO,3,4,000,505,"
    "202600001201,ALDEB,ALDEB,AN0000000001,500'";

// Each changed line goes to its procedure after its account check; the first failure stops the
// run with its message, the lines before it stay applied and are not sent again.
TEST_F(PantallaAsignacion, ConfirmarEnviaCadaLineaCambiada) {
  auto p = Abra("D");
  auto custodia = kCustodia;
  custodia[7] = custodia[14] = "200.00";
  auto titulo = kTitulo;  // in the movement, emptied: deleted
  titulo[7] = "0";
  auto cupon = kCupon;
  cupon[7] = "100";  // new
  auto igual = kTitulo;  // in the movement and unchanged: nothing
  Cargue(*p, {cupon, custodia, igual, titulo});
  p->Titulos->FijeTexto(0, CIPRTAMA::kMovimiento, QStringLiteral("100"));
  p->Titulos->FijeTexto(1, CIPRTAMA::kMovimiento, QStringLiteral("300"));
  p->Titulos->FijeTexto(3, CIPRTAMA::kMovimiento, QStringLiteral("0"));
  OlvideLotes();
  const std::vector<std::vector<std::string>> cuenta = {{"000505", "X"}};
  conexion->EncoleFilas({"", ""}, cuenta);
  conexion->EncoleFilas({"resultado"}, {{"0"}});
  conexion->EncoleFilas({"", ""}, cuenta);
  conexion->EncoleFilas({"resultado"}, {{"Monto anotado no puede quedar negativo"}});
  p->Menu->Boton(QStringLiteral("confirmar"))->trigger();
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{kCuentaTerceros, kAltaCupon, kCuentaTerceros, kCambioCustodia}));
  const QString fallo = QStringLiteral("No se pudo modificar anotación 3 del cliente 000505");
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{fallo});
  EXPECT_EQ(p->BarraEstado->TextoPanel(1), fallo);
  EXPECT_EQ(p->Titulos->CantidadFilas(), 4);
  EXPECT_FALSE(p->txOperacion->isEnabled());

  // Again: the coupon already applied is not sent; the change and the delete are.
  conexion->EncoleFilas({"", ""}, cuenta);
  conexion->EncoleFilas({"resultado"}, {{"0"}});
  conexion->EncoleFilas({"", ""}, cuenta);
  conexion->EncoleFilas({"resultado"}, {{"0"}});
  p->Menu->Boton(QStringLiteral("confirmar"))->trigger();
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{kCuentaTerceros, kCambioCustodia, kCuentaTerceros, kBajaTitulo}));
  EXPECT_EQ(p->BarraEstado->TextoPanel(1), "Procesando título AN0000000001, anotación 3 del cliente 000505");
  EXPECT_EQ(p->Titulos->CantidadFilas(), 0);
  EXPECT_TRUE(p->txOperacion->isEnabled());
  EXPECT_EQ(p->txOperacion->text(), "");
  EXPECT_FALSE(p->Menu->Boton(QStringLiteral("confirmar"))->isVisible());
}

// A line whose account is no longer of the user's kind ends the key with the edit's message.
TEST_F(PantallaAsignacion, ConfirmarSinCuentaTermina) {
  auto p = Abra("C", kOperador);
  auto cupon = kCupon;
  cupon[7] = "100";
  Cargue(*p, {cupon, cupon});
  OlvideLotes();
  conexion->EncoleFilas({"", ""}, {});
  p->Menu->Boton(QStringLiteral("confirmar"))->trigger();
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{"execute custodia..sp_INT_extrae_cuentasAnot @nem_dep='ALDEB',"
                                                    "@nem_suc='ALDEB',@cliente='000505',@ind_cta_pro=1"});
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"Cuenta seleccionada no es cuenta propia, no se permite realizar "
                                                    "el movimiento a la anotación"});
  EXPECT_EQ(mensajes.Cajas().back().Icono(), plataforma::vbCritical);
  EXPECT_EQ(p->Titulos->CantidadFilas(), 2);
}

// The movement's securities are listed read-only; after the assignment closes they are read again.
TEST_F(PantallaAsignacion, ValoresDelMovimiento) {
  gLineaComandos = QString::fromLatin1(kCorredor);
  CIPRDEMA d;
  d.pMov_anotacion = 40000;
  conexion->EncoleFilas(std::vector<std::string>(11, ""),
                        {{"3", "ALDEB", "ALDEB", "202600001201", "000505", "", "", "5000.00", "CUSTODIA", "2", "NY55910"}});
  d.Cargue();
  EXPECT_EQ(d.windowTitle(), "Valores asociados al movimiento a anotación número 40000");
  EXPECT_EQ(d.Valores->CantidadFilas(), 1);
  EXPECT_EQ(d.Valores->Texto(0, 8), "CUSTODIA");
  EXPECT_FALSE(d.Valores->Modelo().flags(d.Valores->Modelo().index(0, 7)).testFlag(Qt::ItemIsEditable));
  int pMov = 0;
  modales.Guione(QStringLiteral("CIPRTAMA"), [&](QDialog& f) {
    pMov = static_cast<CIPRTAMA&>(f).windowTitle().endsWith(QStringLiteral("40000")) ? 40000 : -1;
    return 0;
  });
  conexion->EncoleFilas({"", ""}, {{"D", "20261214"}});
  d.Menu->Boton(QStringLiteral("agregar"))->trigger();
  EXPECT_EQ(pMov, 40000);
  EXPECT_EQ(conexion->UltimoLote(), "execute custodia..sp_INT_ValoresMovAnotacion @mov_anotacion=40000");
  EXPECT_EQ(d.Valores->CantidadFilas(), 0);
}

}  // namespace ciprtama_test_cpp
