// The sale of a repurchase position on the scripted connection: the exact statements, the
// proposal and the registered parts shown, the edits, and registration and deletion that keep
// the screen's data whenever success is not certain.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/assignment/CIPRVEPO.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "testing/ServiciosGuionados.h"

namespace ciprvepo_test_cpp {

const std::vector<std::string> kVenta = {"r", "dep", "suc", "facial", "estado", "vence", "valor", "x", "moneda",
                                         "ins", "emi"};
const std::vector<std::string> kRecompra = {"r", "plazo", "cliente", "facial", "transado"};
const std::vector<std::string> kRespuesta = {"mensaje"};

const char* kBusqueda = "sp_INT_BusqueVentaPosicion\r\n@nem_dep='ALDEB'\r\n,@nem_suc='01'\r\n,@venta='000260001158'";
const char* kValidacion =
    "execute custodia..sp_INT_ValideOpVentaPos\r\n@nem_dep='ALDEB'\r\n,@nem_suc='01'\r\n,@venta='000260001158'"
    "\r\n,@operacion='000260001159'";
const char* kRegistro =
    "execute custodia..sp_INT_RegistreVentaPosicion\r\n@llave=0\r\n,@nem_dep='ALDEB'\r\n,@nem_suc='01'"
    "\r\n,@venta_pos='000260001158'\r\n,@operacion='000260001159'\r\n,@facial=400000\r\n,@llamada='e'"
    "\r\n,@sistema='VORTA'\r\n,@proceso='CIPRVEPO'\r\n,@empresa='ALDEB'\r\n,@usuario='CORREDOR'";
const char* kEliminacion =
    "execute custodia..sp_INT_ElimineVentaPosicion\r\n@operacion='000260001159'\r\n,@nem_dep='ALDEB'"
    "\r\n,@nem_suc='01'\r\n,@venta_pos='000260001158'\r\n,@mensaje=null\r\n,@llamada='e'"
    "\r\n,@sistema='VORTA'\r\n,@proceso='CIPRVEPO'\r\n,@empresa='ALDEB'\r\n,@usuario='CORREDOR'";

QString Fila(const CIPRVEPO& p, int f) {
  QStringList s;
  for (int c = 0; c < 7; ++c) s << p.Detalle->Texto(f, c);
  return s.join('|');
}

QString Totales(const CIPRVEPO& p) {
  return QStringList{p.txFacial->text(),      p.txAsignado->text(),    p.txSaldo->text(),
                     p.txTransadoTot->text(), p.txTransadoAsi->text(), p.txTransadoSal->text()}
      .join(' ');
}

struct VentaPosicion_ : ::testing::Test {
  VentaPosicion_() { gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -e01 -iDEPOS"); }
  // The sale without relation, then the proposal for the repurchase.
  std::unique_ptr<CIPRVEPO> Proponga() {
    auto p = std::make_unique<CIPRVEPO>();
    conexion->EncoleFilas(kVenta, {{"0", "ALDEB", "01", "500000.00", "000", "20/01/2027", "14/12/2026", "", "USD",
                                    "TP", "MHAC"}});
    p->txVenta->setText("260001158");
    p->CargueVentaPosicion();
    conexion->EncoleFilas(kRecompra, {{"0", "1000000.00", "", "", "800000"},
                                      {"", "", "CLI001", "300000", "375000"},
                                      {"", "", "CLI002", "200000", "250000"},
                                      {"", "", "CLI003", "300000", "375000"}});
    p->txOperacion->setText("260001159");
    p->ValideRecompra();
    return p;
  }
  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
};

TEST_F(VentaPosicion_, ProposesTheFaceValueToDeliverFromTheClientsInOrder) {
  auto p = Proponga();
  const auto& l = conexion->Lotes();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0], kBusqueda);
  EXPECT_EQ(l[1], kValidacion);
  EXPECT_TRUE(mensajes.Cajas().empty());
  EXPECT_EQ(p->txEstado->text(), "Pendiente");
  EXPECT_EQ(p->txNem_emi->text() + p->txNem_ins->text() + p->txMoneda->text(), "MHACTPUSD");
  EXPECT_EQ(p->txPorcentaje->text(), "50.00%");
  EXPECT_EQ(p->txFacialVendido->text(), "500,000.00");
  EXPECT_EQ(Totales(*p), "400,000.00 400,000.00 0.00 500,000.00 500,000.00 0.00");
  ASSERT_EQ(p->Detalle->CantidadFilas(), 3);
  EXPECT_EQ(Fila(*p, 0), "CLI001|300000|375000|375000|300000|0|0");
  EXPECT_EQ(Fila(*p, 1), "CLI002|200000|250000|125000|100000|100000|125000");
  EXPECT_EQ(Fila(*p, 2), "CLI003|300000|375000|0|0|300000|375000");
  EXPECT_FALSE(p->txVenta->isEnabled());
  EXPECT_FALSE(p->txOperacion->isEnabled());
  // The same number again is not reloaded.
  p->CargueVentaPosicion();
  EXPECT_EQ(conexion->Lotes().size(), 2u);
}

TEST_F(VentaPosicion_, RefusedSalesAndRepurchasesSayWhy) {
  struct {
    const char* nombre;
    std::vector<std::vector<std::string>> venta, recompra;
    QString caja;
  } casos[] = {
      {"venta_sin_respuesta", {}, {}, "Imposible obtener información acerca de operación 000260001158"},
      {"venta_rechazada", {{"-1", "Venta no es de posición"}}, {}, "Venta no es de posición"},
      {"recompra_sin_respuesta",
       {{"0", "ALDEB", "01", "500000", "000", "", "", "", "USD", "TP", "MHAC"}},
       {},
       "Imposible obtener información acerca de la operación"},
      {"recompra_rechazada",
       {{"0", "ALDEB", "01", "500000", "000", "", "", "", "USD", "TP", "MHAC"}},
       {{"-2", "Operación no es a hoy"}},
       "Operación no es a hoy"},
      // A zero forward amount has no share to propose.
      {"plazo_cero",
       {{"0", "ALDEB", "01", "500000", "000", "", "", "", "USD", "TP", "MHAC"}},
       {{"0", "0", "", "", "800000"}},
       "Imposible obtener información acerca de la operación"},
  };
  for (auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    CIPRVEPO p;
    const std::size_t cajas = mensajes.Cajas().size();
    conexion->EncoleFilas(kVenta, k.venta);
    p.txVenta->setText("260001158");
    p.CargueVentaPosicion();
    if (p.txOperacion->isEnabled()) {
      conexion->EncoleFilas(kRecompra, k.recompra);
      p.txOperacion->setText("260001159");
      p.ValideRecompra();
    }
    ASSERT_EQ(mensajes.Cajas().size(), cajas + 1);
    EXPECT_EQ(mensajes.Cajas().back().texto, k.caja);
    EXPECT_EQ(p.Detalle->CantidadFilas(), 0);
    EXPECT_EQ(p.txFacial->text(), "0");
  }
}

TEST_F(VentaPosicion_, ShowsARegisteredRelationWithTheServersParts) {
  CIPRVEPO p;
  std::vector<std::string> columnas;
  for (int c = 1; c <= 19; ++c) columnas.push_back("c" + std::to_string(c));
  std::vector<std::string> primera = {"1",          "ALDEB",      "01",         "TP",        "000260001159",
                                      "MHAC",       "500000.00",  "1000000.00", "400000",    "005",
                                      "20/01/2027", "14/12/2026", "",           "USD",       "",
                                      "",           "",           "",           ""};
  auto cliente = [](const char* codigo, const char* facial, const char* vendido) {
    std::vector<std::string> f(19);
    f[14] = codigo;
    f[16] = facial;
    f[18] = vendido;
    return f;
  };
  conexion->EncoleFilas(columnas, {primera, cliente("CLI001", "300000", "250000"), cliente("CLI002", "200000", "150000")});
  p.txVenta->setText("260001158");
  p.CargueVentaPosicion();
  EXPECT_EQ(conexion->UltimoLote(), kBusqueda);
  EXPECT_EQ(p.txOperacion->text(), "000260001159");
  EXPECT_EQ(p.txEstado->text(), "Pendiente, asignada");
  EXPECT_EQ(p.txPorcentaje->text(), "50.00%");
  EXPECT_EQ(Totales(p), "400,000.00 400,000.00 0.00 500,000.00 500,000.00 0.00");
  EXPECT_EQ(Fila(p, 0), "CLI001|300000|375000|312500|250000|50000|62500");
  EXPECT_EQ(Fila(p, 1), "CLI002|200000|250000|187500|150000|50000|62500");
  EXPECT_FALSE(p.txOperacion->isEnabled());
}

TEST_F(VentaPosicion_, EditsRefuseMoreThanTheClientHoldsAndWarnBeyondTheTolerance) {
  auto p = Proponga();
  EXPECT_FALSE(p->AcepteCelda(0, 4, "300000.01"));
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, "Facial vendido no puede ser superior a 300,000.00");
  EXPECT_FALSE(p->AcepteCelda(1, 3, "250000.01"));
  EXPECT_EQ(mensajes.Cajas().back().texto, "Valor transado vendido no puede ser superior a 250,000.00");
  EXPECT_FALSE(p->Cambiado());
  // 0.05 over the sale: no warning; 0.20 over: warned, the edit stays.
  EXPECT_TRUE(p->AcepteCelda(2, 3, "0.05"));
  EXPECT_EQ(mensajes.Cajas().size(), 2u);
  EXPECT_TRUE(p->Cambiado());
  EXPECT_TRUE(p->AcepteCelda(2, 3, "0.20"));
  ASSERT_EQ(mensajes.Cajas().size(), 3u);
  EXPECT_EQ(mensajes.Cajas()[2].texto, "* ADVERTENCIA *: ha escogido para la venta de posición más del saldo vendido");
  EXPECT_EQ(p->txTransadoSal->text(), "-0.20");
  EXPECT_EQ(Fila(*p, 2), "CLI003|300000|375000|0.2|0.16|299999.84|374999.8");
  // otra asks first; No keeps everything.
  mensajes.Responda(plataforma::vbNo);
  p->Menu_ButtonClick("Otra");
  ASSERT_EQ(mensajes.Cajas().size(), 4u);
  EXPECT_EQ(mensajes.Cajas()[3].texto, "Perderá los cambios realizados a esta asignación, ¿desea continuar?");
  EXPECT_EQ(mensajes.Cajas()[3].titulo, "Cambio de operación");
  EXPECT_EQ(p->Detalle->CantidadFilas(), 3);
  mensajes.Responda(plataforma::vbYes);
  p->Menu_ButtonClick("otra");
  EXPECT_EQ(p->Detalle->CantidadFilas(), 0);
  EXPECT_EQ(p->txVenta->text(), "");
  EXPECT_TRUE(p->txVenta->isEnabled());
  EXPECT_EQ(p->txNem_dep->text(), "ALDEB");
  EXPECT_FALSE(p->txNem_dep->isEnabled());
}

// Only a row with an empty message clears the screen; a refusal, a silence or a server error
// keeps the data for another try.
TEST_F(VentaPosicion_, RegistrationAndDeletionClearOnlyOnCertainSuccess) {
  const auto filas = [](std::vector<std::vector<std::string>> f) {
    pruebas::RespuestaGuionada r;
    r.resultados.push_back({kRespuesta, std::move(f)});
    return r;
  };
  pruebas::RespuestaGuionada error;
  error.mensajes.push_back({2812, 16, 1, "Stored procedure not found.", "", "", 1});
  struct {
    const char* nombre;
    const char* clave;
    const char* lote;
    pruebas::RespuestaGuionada respuesta;
    QString caja, titulo;
    bool limpia;
    std::size_t delServidor = 0;  // boxes of the server's own messages
  } casos[] = {
      {"registro", "confirmar", kRegistro, filas({{""}}), "", "", true},
      {"registro_rechazado", "confirmar", kRegistro, filas({{"Venta ya registrada"}}), "Venta ya registrada",
       "Error al procesar venta de posición", false},
      {"registro_sin_respuesta", "confirmar", kRegistro, filas({}),
       "Imposible verificar éxito o fracaso en registro de venta de posición", "", false},
      {"registro_con_error", "confirmar", kRegistro, error,
       "Imposible verificar éxito o fracaso en registro de venta de posición", "", false, 1},
      {"eliminacion", "eliminar", kEliminacion, filas({{""}}), "", "", true},
      {"eliminacion_rechazada", "eliminar", kEliminacion, filas({{"Venta cumplida"}}), "Venta cumplida",
       "Error al eliminar venta de posición", false},
      {"eliminacion_sin_respuesta", "eliminar", kEliminacion, filas({}),
       "Imposible determinar éxito o fracaso de eliminación de venta de posición", "", false},
  };
  for (auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    auto p = Proponga();
    const bool elimina = std::string(k.clave) == "eliminar";
    if (elimina) mensajes.Responda(plataforma::vbYes);
    const std::size_t cajas = mensajes.Cajas().size();
    conexion->Encole(k.respuesta);
    p->Menu_ButtonClick(k.clave);
    EXPECT_EQ(conexion->UltimoLote(), k.lote);
    const std::size_t pregunta = elimina ? 1 : 0;
    if (k.caja.isEmpty()) {
      EXPECT_EQ(mensajes.Cajas().size(), cajas + pregunta);
    } else {
      ASSERT_EQ(mensajes.Cajas().size(), cajas + pregunta + k.delServidor + 1);
      EXPECT_EQ(mensajes.Cajas().back().texto, k.caja);
      if (!k.titulo.isEmpty()) {
        EXPECT_EQ(mensajes.Cajas().back().titulo, k.titulo);
      }
    }
    EXPECT_EQ(p->Detalle->CantidadFilas(), k.limpia ? 0 : 3);
    EXPECT_EQ(p->txVenta->text(), k.limpia ? "" : "000260001158");
  }
}

TEST_F(VentaPosicion_, DeletionAsksFirstAndNoSendsNothing) {
  auto p = Proponga();
  mensajes.Responda(plataforma::vbNo);
  p->Menu_ButtonClick("eliminar");
  EXPECT_EQ(conexion->Lotes().size(), 2u);
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, "Eliminará el registro de esta venta de posición, ¿desea continuar?");
  EXPECT_EQ(mensajes.Cajas()[0].titulo, "Venta de posición");
  EXPECT_EQ(p->Detalle->CantidadFilas(), 3);
}

// The boxes select on focus and move on with Enter; entering the depositant empties the branch,
// which leaving it looks up again; the label picks a depositant only where one may be chosen.
TEST_F(VentaPosicion_, KeysAndTheDepositantsLabel) {
  pruebas::EjecutorModalGuionado modales;
  gLineaComandos = QStringLiteral("-uOPERADOR -tBOLSA -eBOLSA -iBOLSA");
  CIPRVEPO p;
  p.show();
  p.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
  p.txVenta->setFocus();
  p.txNem_dep->setText("ALDEB");
  p.txNem_suc->setText("01");
  p.txNem_dep->setCursorPosition(0);
  p.txNem_dep->setFocus();
  EXPECT_EQ(p.txNem_suc->text(), "");
  EXPECT_EQ(p.txNem_dep->selectedText(), "ALDEB");
  conexion->EncoleFilas({"nem_suc"}, {{"ALDEB"}});
  QTest::keyClick(p.txNem_dep, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), p.txNem_suc);
  EXPECT_EQ(conexion->UltimoLote(), "select nem_suc from marbo..CEDEPOSI \r\n where nem_dep='ALDEB'");
  EXPECT_EQ(p.txNem_suc->text(), "ALDEB");
  p.etNem_dep->alClic();
  EXPECT_EQ(modales.Mostradas(), std::vector<QString>{"CICDDEPOSI"});
  EXPECT_TRUE(mensajes.Cajas().empty());

  gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -e01 -iDEPOS");
  CIPRVEPO fija;
  fija.etNem_dep->alClic();
  EXPECT_EQ(modales.Mostradas().size(), 1u);
}

}  // namespace ciprvepo_test_cpp
