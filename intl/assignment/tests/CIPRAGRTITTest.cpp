// The titles of an original operation given to a sale, on the scripted connection: the load,
// ticking and typing on the screen, and the confirmation that stops at the first failed line.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/assignment/CIPRAGRTIT.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "intl/assignment/tests/RespuestasVenta.h"
#include "testing/ImpresionQt.h"
#include "testing/ServiciosGuionados.h"

namespace cipragrtit_test_cpp {

using Filas = std::vector<std::vector<std::string>>;
using C = CIPRAGRTIT;

const std::vector<std::string> kTitulos = {"titulo", "cliente", "monto", "escogido", "tc",
                                           "conversion", "con_ope", "tit", "total"};
// Two titles of 2,000.00, one already given, and a pending line of five titles of 1,000.00.
const Filas kLineas = {{"RG0000000001", "000112", "2000.00", "2000.00", "1.2500", "1600.00", "1", "1", "1"},
                       {"RG0000000002", "000112", "2000.00", "0", "1.2500", "0", "2", "0", "1"},
                       {"PENDIENTE", "000240", "5000.00", "0", "1.2500", "0", "4", "0", "5"}};

const char* kTolerancia = "select maximo_regional\r\nfrom custodia..INT_PARAMETRO\r\nwhere llave=0";
const char* kValidacion =
    "execute custodia..sp_INT_ValidaCompraVenta\r\n@operacion='202600001750'\r\n,@depositante='ALDEB'"
    "\r\n,@sucursal='ALDEB'\r\n,@venta='000260001152'\r\n,@llamada='e'\r\n,@avisar=1";
const char* kOrigen =
    "select cod_ori, charindex(lower(i.nem_ins),i.nem_ins), \r\n"
    "charindex(i.nem_ins,'ACOMACOM$APREAPRE$ACCI1ACCI2ACCI3ACCI$ACC2$ACC3$') \r\n"
    " from marbo..CEINSVAL i, marbo..CEOPENDI p\r\n where i.nem_emi = p.nem_emi\r\n and i.nem_ins = p.nem_ins\r\n"
    " and p.num_ope ='000260001152'";
const char* kSaldo =
    "execute sp_EST_obtienesaldoventa\r\n@venta='000260001152'\r\n,@depositante='ALDEB'\r\n,@sucursal='ALDEB'";
const char* kInicio =
    "\r\n@venta='000260001152'\r\n,@operacion='202600001750'\r\n,@depositante='ALDEB'\r\n,@sucursal='ALDEB'";
const char* kTraza = "\r\n,@usuario='CORREDOR'\r\n,@proceso='CIPRASVE'\r\n,@sistema='VORTA'\r\n,@empresa='ALDEB'";

std::string Titulos(const char* cuenta) {
  return std::string("execute sp_INT_TitulosVendidos") + kInicio + "\r\n,@cuenta=" + cuenta + "\r\n,@subcuenta=" +
         (std::string(cuenta) == "null" ? "null" : "'112'");
}

struct TitulosAVenta_ : ::testing::Test {
  TitulosAVenta_() { gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -eALDEB -iDEPOS"); }
  std::unique_ptr<C> Abra(const char* instrumento = "TP", const char* estado = "P", const Filas& lineas = kLineas) {
    auto d = std::make_unique<C>();
    d->pDepositante = "ALDEB";
    d->pSucursal = "ALDEB";
    d->pVenta = "000260001152";
    d->pInstrumento = instrumento;
    conexion->EncoleFilas({"maximo_regional"}, {{"0.01"}});
    d->Cargue();
    conexion->EncoleFilas({"r", "m"}, {{"0", ""}});
    conexion->EncoleFilas({"cod_ori", "minusculas", "acciones"}, {{"REG", "0", "0"}});
    conexion->EncoleFilas(kTitulos, lineas);
    conexion->EncoleFilas({"saldo", "estado"}, {{"2400.00", estado}});
    d->txOperacion->setText("202600001750");
    d->CargueTitulos(true);
    return d;
  }
  static QString Fila(const C& d, int f) {
    QStringList s;
    for (int c : {C::kMarca, C::kEscogido, C::kConversion, C::kTitulos, C::kOriginal}) s << d.Titulos->Texto(f, c);
    return s.join('|');
  }
  static bool Marque(C& d, int fila, bool marca) {
    auto& m = d.Titulos->Modelo();
    return m.setData(m.index(fila, C::kMarca), marca ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
  }
  static bool Digite(C& d, int fila, int columna, const char* texto) {
    auto& m = d.Titulos->Modelo();
    return m.setData(m.index(fila, columna), QString::fromLatin1(texto), Qt::EditRole);
  }
  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
};

TEST_F(TitulosAVenta_, LoadsTheOperationsLinesAndTheSalesBalance) {
  auto d = Abra();
  EXPECT_EQ(d->windowTitle(), "Asignación de operación a la venta [000260001152]");
  EXPECT_EQ(conexion->Lotes(), (std::vector<std::string>{kTolerancia, kValidacion, kOrigen, Titulos("null"), kSaldo}));
  EXPECT_EQ(d->txSaldo->Texto(), "2400");
  EXPECT_FALSE(d->txOperacion->isEnabled());
  ASSERT_EQ(d->Titulos->CantidadFilas(), 3);
  EXPECT_EQ(Fila(*d, 0), "1|2000|1600|1|2000");
  EXPECT_EQ(Fila(*d, 2), "0|0|0|0|0");
  EXPECT_EQ(d->Titulos->Texto(2, C::kDenominacion), "1000");
  EXPECT_TRUE(d->Titulos->isColumnHidden(C::kOriginal));
  EXPECT_TRUE(d->Titulos->isColumnHidden(C::kConOpe));
  EXPECT_TRUE(d->Condiciones().regional);
  EXPECT_FALSE(d->Condiciones().tituloEntero);
  EXPECT_FALSE(d->Condiciones().flexible);
  EXPECT_TRUE(mensajes.Cajas().empty());
}

TEST_F(TitulosAVenta_, TheSalesInstrumentAndTheOriginDecideTheRules) {
  struct {
    const char* instrumento;
    std::vector<std::string> origen;
    bool flexible, entero, regional;
  } casos[] = {
      {"TP", {"REG", "0", "0"}, false, false, true},
      {"tbill", {"INT", "1", "0"}, true, true, false},
      {"ACOM", {"LOC", "0", "1"}, true, true, false},
      {"APRE2", {"", "0", "0"}, true, false, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.instrumento);
    auto d = std::make_unique<C>();
    d->pDepositante = d->pSucursal = "ALDEB";
    d->pVenta = "000260001152";
    d->pInstrumento = k.instrumento;
    conexion->EncoleFilas({"maximo_regional"}, {});
    d->Cargue();
    conexion->EncoleFilas({"r", "m"}, {{"0", ""}});
    conexion->EncoleFilas({"cod_ori", "minusculas", "acciones"}, {k.origen});
    conexion->EncoleFilas(kTitulos, {});
    conexion->EncoleFilas({"saldo", "estado"}, {{"0", "P"}});
    d->txOperacion->setText("202600001750");
    d->CargueTitulos(false);
    EXPECT_EQ(d->Condiciones().flexible, k.flexible);
    EXPECT_EQ(d->Condiciones().tituloEntero, k.entero);
    EXPECT_EQ(d->Condiciones().regional, k.regional);
    // Without the parameter row the tolerance is one cent.
    EXPECT_EQ(d->Condiciones().tolerancia.Texto(), "0.01");
  }
}

TEST_F(TitulosAVenta_, TickingAndTypingMoveTheBalance) {
  auto d = Abra();
  // The pending line: 2,400.00 at 1.25 is 3,000.00 of it, three titles.
  ASSERT_TRUE(Marque(*d, 2, true));
  EXPECT_EQ(Fila(*d, 2), "1|3000|2400|3|0");
  EXPECT_EQ(d->txSaldo->Texto(), "0");
  // A whole title no longer fits.
  ASSERT_TRUE(Marque(*d, 1, true));
  EXPECT_EQ(mensajes.Textos(),
            (std::vector<QString>{"Imposible escoger título [RG0000000002], el saldo de la venta no lo permite"}));
  EXPECT_EQ(Fila(*d, 1), "0|0|0|0|0");
  ASSERT_TRUE(Marque(*d, 2, false));
  EXPECT_EQ(d->txSaldo->Texto(), "2400");
  // Typed: off the denomination is refused with its title; a whole number of titles is taken.
  EXPECT_FALSE(Digite(*d, 2, C::kEscogido, "1500"));
  ASSERT_EQ(mensajes.Cajas().size(), 2u);
  EXPECT_EQ(mensajes.Cajas()[1].texto, "Monto escogido no coincide con las denominaciones de 1,000.00");
  EXPECT_EQ(mensajes.Cajas()[1].titulo, "No se acepta");
  EXPECT_EQ(Fila(*d, 2), "0|0|0|0|0");
  EXPECT_TRUE(Digite(*d, 2, C::kEscogido, "2000"));
  EXPECT_EQ(Fila(*d, 2), "0|2000|1600|2|0");
  EXPECT_EQ(d->txSaldo->Texto(), "800");
  // A ticked line's amounts cannot be typed; a closed sale's nothing at all.
  bool impedir = false;
  emit d->Titulos->AntesDeEditar(0, C::kEscogido, impedir);
  EXPECT_TRUE(impedir);
  impedir = false;
  emit d->Titulos->AntesDeEditar(2, C::kEscogido, impedir);
  EXPECT_FALSE(impedir);
  auto cerrada = Abra("TP", "L");
  emit cerrada->Titulos->AntesDeEditar(2, C::kMarca, impedir);
  EXPECT_TRUE(impedir);
}

TEST_F(TitulosAVenta_, MarkAllTicksWhileTheBalanceLastsAndNoneGivesAllBack) {
  const Filas lineas = {{"RG0000000001", "000112", "1000.00", "0", "1", "0", "1", "0", "1"},
                        {"PENDIENTE", "000240", "5000.00", "0", "1", "0", "4", "0", "5"},
                        {"RG0000000003", "000112", "1000.00", "0", "1", "0", "3", "0", "1"}};
  auto d = Abra("TP", "P", lineas);
  d->Menu_ButtonClick("todos");
  // 1,400.00 left for the pending line takes one title; the last title no longer fits, silently.
  EXPECT_EQ(Fila(*d, 0), "1|1000|1000|1|0");
  EXPECT_EQ(Fila(*d, 1), "1|1000|1000|1|0");
  EXPECT_EQ(Fila(*d, 2), "0|0|0|0|0");
  EXPECT_EQ(d->txSaldo->Texto(), "400");
  d->Menu_ButtonClick("ninguno");
  for (int f = 0; f < 3; ++f) EXPECT_EQ(Fila(*d, f), "0|0|0|0|0") << f;
  EXPECT_EQ(d->txSaldo->Texto(), "2400");
  EXPECT_TRUE(mensajes.Cajas().empty());
}

// Each changed line goes in order; the first failure stops the rest and stays selected, and
// what was applied is not sent again.
TEST_F(TitulosAVenta_, ConfirmationStopsAtTheFirstFailedLine) {
  auto d = Abra();
  ASSERT_TRUE(Marque(*d, 0, false));
  ASSERT_TRUE(Digite(*d, 2, C::kEscogido, "2000"));
  const std::string quita = std::string("execute custodia..sp_INT_EliminaTituloDeVenta") + kInicio +
                            "\r\n,@cuenta='000'\r\n,@subcuenta='112'\r\n,@titulo='RG0000000001'\r\n,@conse=1" +
                            kTraza + "\r\n,@llamada='v'";
  const std::string pendiente = std::string("execute custodia..sp_INT_AsignaOperacionAVenta") + kInicio +
                                "\r\n,@cuenta='000'\r\n,@subcuenta='240'\r\n,@con_ope=4\r\n,@can_tit=2\r\n,@monto=2000"
                                "\r\n,@cod_custodio=null\r\n,@num_cuenta=null\r\n,@instrumento=null\r\n,@emisor=null"
                                "\r\n,@serie=null" + kTraza;
  const pruebas::RespuestaGuionada error = respuestas_venta::SinProcedimiento();
  const std::size_t antes = conexion->Lotes().size();
  conexion->Encole(respuestas_venta::SinFilas());
  conexion->Encole(error);
  d->show();
  d->Menu_ButtonClick("confirmar");
  EXPECT_EQ(std::vector<std::string>(conexion->Lotes().begin() + static_cast<long>(antes), conexion->Lotes().end()),
            (std::vector<std::string>{quita, pendiente}));
  EXPECT_EQ(d->BarraEstado->TextoPanel(1), "Se produjo un error al aplicar estos títulos");
  EXPECT_EQ(d->Titulos->FilasSeleccionadas(), std::vector<int>{2});
  EXPECT_TRUE(d->isVisible());
  // Again: only the failed line goes, then the sale is checked and the dialog closes.
  conexion->Encole(respuestas_venta::SinFilas());
  d->Menu_ButtonClick("confirmar");
  EXPECT_EQ(conexion->Lotes().size(), antes + 4);
  EXPECT_EQ(conexion->Lotes()[antes + 2], pendiente);
  EXPECT_EQ(conexion->UltimoLote(),
            "execute sp_EST_verificaofertacompleta\r\n@venta='000260001152'\r\n,@depositante='ALDEB'"
            "\r\n,@sucursal='ALDEB'");
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(TitulosAVenta_, TitlesAndPendingLinesGoToTheirOwnProcedures) {
  const Filas lineas = {{"RG0000000001", "000112", "2000.00", "0", "1.2500", "0", "1", "0", "1"},
                        {"PENDIENTE", "000240", "1000.00", "1000.00", "1.2500", "800", "4", "1", "1"}};
  auto d = Abra("TP", "P", lineas);
  ASSERT_TRUE(Marque(*d, 0, true));
  ASSERT_TRUE(Marque(*d, 1, false));
  const std::size_t antes = conexion->Lotes().size();
  conexion->Encole(respuestas_venta::SinFilas());
  pruebas::RespuestaGuionada rechazo;
  rechazo.resultados.push_back({{"resultado", "mensaje"}, {{"1", "La operación no está asignada"}}});
  conexion->Encole(rechazo);
  d->Menu_ButtonClick("confirmar");
  ASSERT_EQ(conexion->Lotes().size(), antes + 2);
  EXPECT_EQ(conexion->Lotes()[antes], std::string("execute sp_INT_AsignaTituloAVenta") + kInicio +
                                          "\r\n,@cuenta='000'\r\n,@subcuenta='112'\r\n,@titulo='RG0000000001'"
                                          "\r\n,@conse='1'\r\n,@monto=2000" + kTraza);
  EXPECT_EQ(conexion->Lotes()[antes + 1], std::string("execute custodia..sp_INT_EliminaOperacionDeVenta") + kInicio +
                                              "\r\n,@cuenta='000'\r\n,@subcuenta='240'\r\n,@con_ope=4"
                                              "\r\n,@cod_custodio=null\r\n,@num_cuenta=null\r\n,@instrumento=null"
                                              "\r\n,@emisor=null\r\n,@serie=null" + kTraza);
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"La operación no está asignada"});
  EXPECT_EQ(d->BarraEstado->TextoPanel(1), "Se produjo un error al aplicar estos títulos");
}

TEST_F(TitulosAVenta_, ChangeModeCarriesTheClientAndClosesWhenRefused) {
  auto d = std::make_unique<C>();
  d->pDepositante = d->pSucursal = "ALDEB";
  d->pVenta = "000260001152";
  d->pOperacion = QStringLiteral("202600001750");
  d->pCliente = QStringLiteral("000112");
  conexion->EncoleFilas({"r", "m"}, {{"0", ""}});
  conexion->EncoleFilas({"cod_ori", "minusculas", "acciones"}, {});
  conexion->EncoleFilas(kTitulos, kLineas);
  conexion->EncoleFilas({"saldo", "estado"}, {{"2400.00", "P"}});
  d->Cargue();
  EXPECT_EQ(d->windowTitle(), "Modificación de relación de [202600001750] con la venta [000260001152]");
  EXPECT_EQ(conexion->Lotes()[2], Titulos("'000'"));
  EXPECT_FALSE(d->Cerrada());
  EXPECT_FALSE(d->txOperacion->isEnabled());

  C refusada;
  refusada.pDepositante = refusada.pSucursal = "ALDEB";
  refusada.pVenta = "000260001152";
  refusada.pOperacion = QStringLiteral("202600001750");
  refusada.pCliente = QStringLiteral("000112");
  conexion->EncoleFilas({"r", "m"}, {{"1", "La venta [000260001152] ya está cerrada"}});
  refusada.Cargue();
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"La venta [000260001152] ya está cerrada"});
  EXPECT_TRUE(refusada.Cerrada());
}

TEST_F(TitulosAVenta_, UnknownOperationsAndSalesSayWhy) {
  C d;
  d.pDepositante = d.pSucursal = "ALDEB";
  d.pVenta = "000260001152";
  d.Cargue();
  d.txOperacion->setText("1750");
  d.CargueTitulos(true);
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"Operación 000000001750 no está registrada"});
  EXPECT_TRUE(d.txOperacion->isEnabled());
  conexion->EncoleFilas({"r", "m"}, {{"0", ""}});
  conexion->EncoleFilas({"cod_ori", "minusculas", "acciones"}, {});
  conexion->EncoleFilas(kTitulos, {});
  conexion->EncoleFilas({"saldo", "estado"}, {});
  d.CargueTitulos(true);
  ASSERT_EQ(mensajes.Cajas().size(), 2u);
  EXPECT_EQ(mensajes.Cajas()[1].texto, "Operación de venta [000260001152] no existe");
  EXPECT_EQ(mensajes.Cajas()[1].titulo, "Imposible continuar");
  EXPECT_TRUE(d.Cerrada());
}

}  // namespace cipragrtit_test_cpp
