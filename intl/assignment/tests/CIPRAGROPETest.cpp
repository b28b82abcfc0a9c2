// One client's operation given to a sale, on the scripted connection: the validation and the
// clients as the combo shows them, and a booking that counts only when the call went through.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/assignment/CIPRAGROPE.h"
#include "picklists/CICDDISEST.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/CajaMascara.h"
#include "intl/assignment/tests/RespuestasVenta.h"
#include "testing/ImpresionQt.h"
#include "testing/ServiciosGuionados.h"

namespace cipragrope_test_cpp {

using Filas = std::vector<std::vector<std::string>>;

const std::vector<std::string> kClientes = {"cliente", "nombre", "cst", "cuenta", "disponible", "emi", "ins", "serie"};
const Filas kDos = {{"000000", "Fondo de pensiones del norte", "1", "71235", "5000.00", "TESUS", "tbill", "T270318"},
                    {"000112", "Inversiones Oriente", "", "", "2500.50", "TESUS", "tbill", ""}};

const char* kValidacion =
    "execute custodia..sp_INT_ValidaCompraVenta\r\n@operacion='000000000045'\r\n,@depositante='ALDEB'"
    "\r\n,@sucursal='ALDEB'\r\n,@venta='000260001150'\r\n,@llamada='e'\r\n,@avisar=1";
const char* kTraiga =
    "execute custodia..sp_INT_TraigaClientes\r\n@operacion='000000000045'\r\n,@depositante='ALDEB'"
    "\r\n,@sucursal='ALDEB'\r\n,@fuente=0";

struct OperacionAVenta_ : ::testing::Test {
  OperacionAVenta_() { gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -eALDEB -iDEPOS"); }
  std::unique_ptr<CIPRAGROPE> Abra() {
    auto d = std::make_unique<CIPRAGROPE>();
    d->pDepositante = "ALDEB";
    d->pSucursal = "ALDEB";
    d->pVenta = "000260001150";
    d->Cargue();
    return d;
  }
  // The operation typed and loaded with the given clients.
  std::unique_ptr<CIPRAGROPE> Cargada(const Filas& clientes = kDos) {
    auto d = Abra();
    conexion->EncoleFilas({"r", "m"}, {{"0", ""}});
    conexion->EncoleFilas(kClientes, clientes);
    d->txOperacion_GotFocus();
    d->txOperacion->setText("45");
    d->CargueClientes();
    return d;
  }
  static QStringList Items(const CIPRAGROPE& d) {
    QStringList s;
    for (int i = 0; i < d.coCliente->count(); ++i) s << d.coCliente->itemText(i);
    return s;
  }
  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
};

TEST_F(OperacionAVenta_, LoadsTheClientsOfATypedOperationOnce) {
  auto d = Cargada();
  EXPECT_EQ(d->windowTitle(), "Asignación de operación a la venta [000260001150]");
  ASSERT_EQ(conexion->Lotes().size(), 2u);
  EXPECT_EQ(conexion->Lotes()[0], kValidacion);
  EXPECT_EQ(conexion->Lotes()[1], kTraiga);
  EXPECT_EQ(d->txOperacion->text(), "000000000045");
  EXPECT_EQ(Items(*d), (QStringList{"Fondo de pensiones del norte       " "  [000000]",
                                    "Inversiones Oriente                " "  [000112]"}));
  EXPECT_EQ(d->coCliente->currentIndex(), 0);
  EXPECT_EQ(d->txFacial->Texto(), "5000");
  // Back in the box and out again without a change: nothing is sent.
  d->txOperacion_GotFocus();
  d->CargueClientes();
  EXPECT_EQ(conexion->Lotes().size(), 2u);
  // A face value cleared to zero comes back from the chosen client on leaving the combo.
  d->coCliente->setCurrentIndex(1);
  d->txFacial->FijeTexto("0");
  d->coCliente_LostFocus();
  EXPECT_EQ(d->txFacial->Texto(), "2500.5");
  d->txFacial->FijeTexto("100");
  d->coCliente_LostFocus();
  EXPECT_EQ(d->txFacial->Texto(), "100");
}

TEST_F(OperacionAVenta_, TheExchangeAndTheRegulatorSeeNoNames) {
  for (const char* tipo : {"BOLSA", "REGUL"}) {
    SCOPED_TRACE(tipo);
    gLineaComandos = QStringLiteral("-uOPERADOR -tBOLSA -eBOLSA -i") + tipo;
    auto d = Cargada();
    EXPECT_EQ(Items(*d), (QStringList{"ACCESO RESTRINGIDO                   [000000]",
                                      "ACCESO RESTRINGIDO                   [000112]"}));
  }
}

TEST_F(OperacionAVenta_, RefusalsAndSilencesLeaveNoClient) {
  struct {
    const char* nombre;
    Filas validacion, clientes;
    QString caja, titulo, operacion;
  } casos[] = {
      {"sin_respuesta", {}, {}, "Imposible verificar compatibilidad entre operaciones",
       "No hubo respuesta del servidor de base de datos", "000000000045"},
      {"rechazada", {{"1", "La operación [000000000045] no es del vendedor"}}, {},
       "La operación [000000000045] no es del vendedor", "", ""},
      {"sin_clientes", {{"0", ""}}, {}, "Número de operación no existe", "", "000000000045"},
  };
  for (auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    auto d = Abra();
    conexion->EncoleFilas({"r", "m"}, k.validacion);
    if (!k.validacion.empty() && k.validacion[0][0] == "0") conexion->EncoleFilas(kClientes, k.clientes);
    d->txOperacion->setText("45");
    d->CargueClientes();
    ASSERT_FALSE(mensajes.Cajas().empty());
    EXPECT_EQ(mensajes.Cajas().back().texto, k.caja);
    if (!k.titulo.isEmpty()) {
      EXPECT_EQ(mensajes.Cajas().back().titulo, k.titulo);
    }
    EXPECT_EQ(d->coCliente->count(), 0);
    EXPECT_EQ(d->txFacial->Texto(), "0");
    EXPECT_EQ(d->txOperacion->text(), k.operacion);
  }
}

// Booked only when the call went through with no row back; a refusal or a failed call keeps
// everything for another try.
TEST_F(OperacionAVenta_, ABookingCountsOnlyWhenTheCallWentThrough) {
  const char* kAsigna =
      "execute custodia..sp_INT_AsignaOperacionAVenta\r\n@venta='000260001150'\r\n,@operacion='000000000045'"
      "\r\n,@depositante='ALDEB'\r\n,@sucursal='ALDEB'\r\n,@cuenta='000'\r\n,@subcuenta='112'\r\n,@monto=1250.25"
      "\r\n,@cod_custodio=null\r\n,@num_cuenta=''\r\n,@instrumento='tbill'\r\n,@emisor='TESUS'\r\n,@serie=''"
      "\r\n,@usuario='CORREDOR'\r\n,@proceso='CIPRASVE'\r\n,@sistema='VORTA'\r\n,@empresa='ALDEB'";
  const pruebas::RespuestaGuionada error = respuestas_venta::SinProcedimiento();
  pruebas::RespuestaGuionada rechazo;
  rechazo.mensajes.push_back({50000, 16, 1, "El monto escogido excede lo disponible", "", "", 1});
  rechazo.resultados.push_back({{"resultado", "mensaje"}, {{"-1", "El monto escogido excede lo disponible"}}});
  struct {
    const char* nombre;
    pruebas::RespuestaGuionada respuesta;
    bool booked;
    std::size_t cajas;
  } casos[] = {{"asignada", respuestas_venta::SinFilas(), true, 0},
               {"rechazada", rechazo, false, 1},
               {"fallida", error, false, 1}};
  for (auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    auto d = Cargada();
    int recargas = 0;
    d->alAsignar = [&recargas] { ++recargas; };  // the sale behind shows it at once
    d->coCliente->setCurrentIndex(1);
    d->txFacial->FijeTexto("1250.25");
    const std::size_t cajas = mensajes.Cajas().size();
    conexion->Encole(k.respuesta);
    d->Menu_ButtonClick("Confirmar");
    EXPECT_EQ(recargas, k.booked ? 1 : 0);
    EXPECT_EQ(d->BarraAvisos->TextoPanel(1),
              k.booked ? "Operación 000000000045 asignada a la venta 000260001150 por 1250.25" : "");
    EXPECT_EQ(conexion->UltimoLote(), kAsigna);
    EXPECT_EQ(mensajes.Cajas().size(), cajas + k.cajas);
    EXPECT_EQ(d->txOperacion->text(), k.booked ? "" : "000000000045");
    EXPECT_EQ(d->coCliente->count(), k.booked ? 0 : 2);
    EXPECT_EQ(d->txFacial->Texto(), k.booked ? "0" : "1250.25");
  }
  // Opened for one operation, a booking closes the dialog.
  auto d = Cargada();
  d->pOperacion = QStringLiteral("000000000045");
  d->show();
  conexion->Encole(respuestas_venta::SinFilas());
  d->Menu_ButtonClick("confirmar");
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(OperacionAVenta_, ThePickedClientIsPreselected) {
  auto d = Abra();
  modales.Guione("CICDDISEST", [&](QDialog& d) {
    // As the list hands back its choice.
    auto& lista = static_cast<CICDDISEST&>(d);
    lista.pOperacion.FijeTexto("45");
    lista.pCliente.FijeTexto("000112");
    return 1;
  });
  const std::size_t lotes = conexion->Lotes().size();
  conexion->EncoleFilas({"r", "m"}, {{"0", ""}});
  conexion->EncoleFilas(kClientes, kDos);
  d->etNumeroOperacion->alClic();
  EXPECT_EQ(conexion->Lotes().size(), lotes + 2);
  EXPECT_EQ(conexion->Lotes()[lotes], kValidacion);
  EXPECT_EQ(d->coCliente->currentIndex(), 1);
  EXPECT_EQ(d->txFacial->Texto(), "2500.5");
}

}  // namespace cipragrope_test_cpp
