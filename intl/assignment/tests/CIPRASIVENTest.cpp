// The sale-assignment screen on the scripted connection: the header laid out by source, what
// may be changed, the dialogs it opens and the deletion that keeps to the server's answer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/assignment/CIPRAGROPE.h"
#include "intl/assignment/CIPRAGRTIT.h"
#include "intl/assignment/CIPRASIVEN.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "intl/assignment/tests/RespuestasVenta.h"
#include "testing/ImpresionQt.h"
#include "testing/ServiciosGuionados.h"

namespace ciprasiven_test_cpp {

using Filas = std::vector<std::vector<std::string>>;

std::vector<std::string> Columnas() {
  std::vector<std::string> c;
  for (int i = 1; i <= 26; ++i) c.push_back("c" + std::to_string(i));
  return c;
}

struct Venta {
  const char* fuente = "0";
  const char* estado = "P";
  const char* tipo = " ";
  const char* fuera = "N";
  const char* facial = "10000.00";
  const char* asignado = "3000.00";
  const char* pago = "01/01/1900";
};

// The header row; the regional one moves face value and maturity one column on.
std::vector<std::string> Cabecera(const Venta& v) {
  const bool regional = std::string(v.fuente) == "-1";
  std::vector<std::string> f(26);
  f[0] = v.fuente;
  f[3] = "MHAC";
  f[4] = "TP";
  f[5] = v.estado;
  f[6] = regional ? "1.2500" : v.facial;
  f[7] = regional ? v.facial : "18/03/2027";
  f[8] = regional ? "18/03/2027" : "";
  f[9] = v.asignado;
  f[15] = v.tipo;
  f[16] = "ALDEB";
  f[17] = "ALDEB";
  f[18] = "16/12/2026";
  f[21] = "4.3";
  f[22] = "2";
  f[23] = v.pago;
  f[24] = "12.5";
  f[25] = v.fuera;
  return f;
}

// An assignment row: operation, client, face value (or rate, face value and conversion).
std::vector<std::string> Asignacion(const Venta& v, const char* op, const char* cliente, const char* facial,
                                    const char* conversion, const char* custodio) {
  const bool regional = std::string(v.fuente) == "-1";
  std::vector<std::string> f(26);
  f[1] = op;
  f[2] = cliente;
  f[6] = regional ? "1.2500" : facial;
  f[7] = regional ? facial : "";
  f[9] = conversion;
  f[10] = "MHAC";
  f[11] = "TP";
  f[12] = "G270121";
  f[13] = custodio;
  f[14] = "";
  return f;
}

const char* kCarga =
    "execute custodia..sp_INT_OperacionesVendidas\r\n@venta='000260001152'\r\n,@nem_dep='ALDEB'\r\n,@nem_suc='ALDEB'";

struct AsignacionVentas_ : ::testing::Test {
  std::unique_ptr<CIPRASIVEN> Abra(const Venta& v, Filas asignaciones = {}, const char* perfil = "CORRE",
                                   const char* linea = "-uCORREDOR -tALDEB -eALDEB -iDEPOS") {
    gLineaComandos = QString::fromLatin1(linea);
    conexion->EncoleFilas({"nemo_per"}, {{perfil}});
    Filas filas{Cabecera(v)};
    for (auto& a : asignaciones) filas.push_back(a);
    conexion->EncoleFilas(Columnas(), filas);
    auto p = std::make_unique<CIPRASIVEN>();
    p->pOperacion = "260001152";
    p->Cargue();
    return p;
  }
  static bool Visible(const CIPRASIVEN& p, const char* clave) { return p.Menu->Boton(clave)->isVisible(); }
  static QString Botones(const CIPRASIVEN& p) {
    QString s;
    for (const char* k : {"otra", "agregar", "borrar", "modificar", "salir"})
      if (Visible(p, k)) s += QString::fromLatin1(k) + " ";
    return s.trimmed();
  }
  static QString Montos(const CIPRASIVEN& p) {
    return p.txFacial->Texto() + " " + p.txAsignado->Texto() + " " + p.txSaldo->Texto();
  }
  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
};

TEST_F(AsignacionVentas_, TheHeaderIsReadBySource) {
  struct {
    const char* fuente;
    int item;
    bool combo, conversion;
    QString montos, vence, botones;
  } casos[] = {
      {"0", 0, true, false, "10000 3000 7000", "18/03/2027", "otra agregar borrar salir"},
      {"-2", 0, false, false, "10000 3000 7000", "18/03/2027", "otra agregar borrar salir"},
      // The local sale's assigned amount is the sum of its rows.
      {"-3", 2, false, false, "10000 2500 7500", "18/03/2027", "otra agregar borrar salir"},
      {"-1", 1, false, true, "10000 3000 7000", "18/03/2027", "otra agregar borrar modificar salir"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.fuente);
    Venta v;
    v.fuente = k.fuente;
    auto p = Abra(v, {Asignacion(v, "202600001750", "000112", "1000", "800", "3"),
                      Asignacion(v, "202600001751", "000240", "1500", "1200", "")});
    EXPECT_EQ(conexion->UltimoLote(), kCarga);
    EXPECT_EQ(p->coFuente->currentIndex(), k.item);
    EXPECT_EQ(p->coFuente->isEnabled(), k.combo);
    EXPECT_EQ(Montos(*p), k.montos);
    EXPECT_EQ(p->txFec_ven->text(), k.vence);
    EXPECT_EQ(p->Operaciones->isColumnHidden(CIPRASIVEN::kTipoCambio), !k.conversion);
    EXPECT_EQ(p->Operaciones->isColumnHidden(CIPRASIVEN::kConversion), !k.conversion);
    EXPECT_EQ(Botones(*p), k.botones);
    ASSERT_EQ(p->Operaciones->CantidadFilas(), 2);
    EXPECT_EQ(p->Operaciones->Texto(0, 0) + "|" + p->Operaciones->Texto(0, 1) + "|" + p->Operaciones->Texto(0, 2) +
                  "|" + p->Operaciones->Texto(0, 4) + "|" + p->Operaciones->Texto(0, 5),
              k.conversion ? "202600001750|000112|1000|800|3" : "202600001750|000112|1000||3");
    EXPECT_EQ(p->txEstado->text() + "/" + p->txTipo->text(), "Pendiente/Normal");
    EXPECT_EQ(p->txFec_pag->text(), "");
    EXPECT_EQ(p->txNem_emi->text() + p->txNem_ins->text() + p->txFecha->text(), "MHACTP16/12/2026");
    EXPECT_FALSE(p->txVenta->isEnabled());
    EXPECT_TRUE(mensajes.Cajas().empty());
  }
}

TEST_F(AsignacionVentas_, ClosedRepurchasesOutOfScheduleAndViewOnlyProfilesOnlyLook) {
  struct {
    const char* nombre;
    Venta v;
    const char* perfil;
    QString estado;
    std::vector<QString> cajas;
  } casos[] = {
      {"cerrada", {.estado = "L"}, "CORRE", "Cerrada/Normal", {}},
      {"a_plazo", {.tipo = "P"}, "CORRE", "Pendiente/Recompra a plazo", {}},
      {"posicion", {.tipo = "V"}, "CORRE", "Pendiente/Venta de posición", {}},
      {"a_hoy", {.tipo = "H", .fuera = "S"}, "CORRE", "Pendiente/Recompra 'a hoy'",
       {"Operación fuera de horario de asignación, solo podrá visualizar datos"}},
      {"consulta", {}, "GCONS", "Pendiente/Normal", {}},
      {"supervision", {}, "COSUG", "Pendiente/Normal", {}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    const std::size_t antes = mensajes.Cajas().size();
    auto p = Abra(k.v, {}, k.perfil);
    EXPECT_EQ(p->txEstado->text() + "/" + p->txTipo->text(), k.estado);
    EXPECT_EQ(Botones(*p), "otra salir");
    const auto textos = mensajes.Textos();
    EXPECT_EQ(std::vector<QString>(textos.begin() + static_cast<long>(antes), textos.end()), k.cajas);
  }
  // Even if reached, the actions say why.
  auto p = Abra({.estado = "L"});
  p->Menu_ButtonClick("agregar");
  p->Menu_ButtonClick("borrar");
  p->Menu_ButtonClick("modificar");
  auto q = Abra({.tipo = "P"});
  q->Menu_ButtonClick("Agregar");
  const auto t = mensajes.Textos();
  EXPECT_EQ(std::vector<QString>(t.end() - 4, t.end()),
            (std::vector<QString>{"Operación ya está cerrada, no puede agregar operaciones",
                                  "Operación ya está cerrada, no puede eliminar operaciones",
                                  "Operación ya está cerrada, no puede modificar operaciones",
                                  "No puede cambiar o definir los clientes vendedores en una recompra A PLAZO"}));
  EXPECT_TRUE(modales.Mostradas().empty());
}

TEST_F(AsignacionVentas_, TheNumberIsPaddedAndTheExchangeSendsOnlyTheSale) {
  gLineaComandos = "-uOPERADOR -tBOLSA -eBOLSA -iBOLSA";
  CIPRASIVEN p;
  p.Cargue();
  EXPECT_TRUE(p.txNem_dep->isEnabled());
  EXPECT_EQ(p.txNem_dep->text(), "");
  EXPECT_EQ(Montos(p), "0 0 0");
  const std::size_t lotes = conexion->Lotes().size();
  for (const char* nada : {"0", "abc", "   "}) {
    p.txVenta->setText(nada);
    p.CargueVenta();
  }
  EXPECT_EQ(conexion->Lotes().size(), lotes);
  p.txVenta->setText("123");
  p.CargueVenta();
  EXPECT_EQ(conexion->UltimoLote(), "execute custodia..sp_INT_OperacionesVendidas\r\n@venta='000000000123'");
  // No row: the screen stays as it was, without a message.
  EXPECT_TRUE(p.txVenta->isEnabled());
  EXPECT_EQ(p.Operaciones->CantidadFilas(), 0);
  EXPECT_TRUE(mensajes.Cajas().empty());
}

TEST_F(AsignacionVentas_, AddingNeedsMoreThanSixCentsAndOpensTheSourcesDialog) {
  struct {
    const char* fuente;
    const char* asignado;
    int item;
    QString dialogo;
  } casos[] = {
      {"0", "9999.95", 0, ""},
      {"0", "10000.05", 0, ""},
      {"0", "9999.93", 0, "CIPRAGROPE"},
      {"0", "9999.93", 1, "CIPRAGRTIT"},
      {"-1", "9999.93", 1, "CIPRAGRTIT"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.fuente) + " " + k.asignado + " " + std::to_string(k.item));
    Venta v;
    v.fuente = k.fuente;
    v.asignado = k.asignado;
    auto p = Abra(v);
    p->coFuente->setCurrentIndex(k.item);
    const std::size_t mostradas = modales.Mostradas().size(), cajas = mensajes.Cajas().size();
    QString miembros;
    modales.Guione("CIPRAGROPE", [&](QDialog& d) {
      auto& g = static_cast<CIPRAGROPE&>(d);
      miembros = g.pDepositante + "/" + g.pSucursal + "/" + g.pVenta + "/" + (g.pOperacion.isNull() ? "null" : "?");
      return 0;
    });
    modales.Guione("CIPRAGRTIT", [&](QDialog& d) {
      auto& g = static_cast<CIPRAGRTIT&>(d);
      miembros = g.pDepositante + "/" + g.pSucursal + "/" + g.pVenta + "/" +
                 (g.pOperacion.isNull() && g.pCliente.isNull() ? "null" : "?") + "/" + g.pInstrumento;
      return 0;
    });
    if (!k.dialogo.isEmpty()) conexion->EncoleFilas(Columnas(), {Cabecera(v)});
    p->Menu_ButtonClick("agregar");
    if (k.dialogo.isEmpty()) {
      EXPECT_EQ(modales.Mostradas().size(), mostradas);
      ASSERT_EQ(mensajes.Cajas().size(), cajas + 1);
      EXPECT_EQ(mensajes.Cajas().back().texto, "La operación ya está completamente asignada");
      continue;
    }
    ASSERT_EQ(modales.Mostradas().size(), mostradas + 1);
    EXPECT_EQ(modales.Mostradas().back(), k.dialogo);
    EXPECT_EQ(miembros, k.dialogo == "CIPRAGROPE" ? "ALDEB/ALDEB/000260001152/null"
                                                  : "ALDEB/ALDEB/000260001152/null/TP");
    // The sale is reloaded when the dialog closes.
    EXPECT_EQ(conexion->UltimoLote(), kCarga);
  }
}

TEST_F(AsignacionVentas_, ChangingARegionalAssignmentOpensItsTitles) {
  Venta v;
  v.fuente = "-1";
  auto p = Abra(v, {Asignacion(v, "202600001750", "000112", "1000", "800", "3")});
  p->Menu_ButtonClick("modificar");
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"Debe escoger un registro a modificar"}));
  QString miembros;
  modales.Guione("CIPRAGRTIT", [&](QDialog& d) {
    auto& g = static_cast<CIPRAGRTIT&>(d);
    miembros = g.pOperacion.toString() + "/" + g.pCliente.toString();
    return 0;
  });
  p->Operaciones->FijeFilaActual(0);
  // The dialog validates the operation first; refused, it closes without showing.
  conexion->EncoleFilas({"r", "m"}, {{"0", ""}});
  conexion->EncoleFilas({"o"}, {});
  conexion->EncoleFilas({"t"}, {});
  conexion->EncoleFilas({"s", "e"}, {{"3000", "P"}});
  conexion->EncoleFilas({"maximo_regional"}, {{"0.05"}});
  conexion->EncoleFilas(Columnas(), {Cabecera(v)});
  p->Menu_ButtonClick("modificar");
  EXPECT_EQ(miembros, "202600001750/000112");
  EXPECT_EQ(conexion->UltimoLote(), kCarga);
}

// Only the server's certain "0" removes the row here; a silence or a failed call shows the sale
// as the server holds it.
TEST_F(AsignacionVentas_, DeletionFollowsTheServersAnswer) {
  const char* kBorrado =
      "execute custodia..sp_INT_EliminaOperacionDeVenta\r\n@venta='000260001152'\r\n,@operacion='202600001750'"
      "\r\n,@depositante='ALDEB'\r\n,@sucursal='ALDEB'\r\n,@cuenta='000'\r\n,@subcuenta='112'\r\n,@cod_custodio=null"
      "\r\n,@num_cuenta=null\r\n,@emisor='MHAC'\r\n,@instrumento='TP'\r\n,@serie='G270121'\r\n,@usuario='CORREDOR'"
      "\r\n,@proceso='CIPRASVE'\r\n,@sistema='VORTA'\r\n,@empresa='ALDEB'";
  const pruebas::RespuestaGuionada error = respuestas_venta::SinProcedimiento();
  const auto filas = [](Filas f) {
    pruebas::RespuestaGuionada r;
    r.resultados.push_back({{"resultado", "mensaje"}, std::move(f)});
    return r;
  };
  struct {
    const char* nombre;
    const char* fuente;
    pruebas::RespuestaGuionada respuesta;
    bool recarga;
    int filas;
    QString montos, caja;
  } casos[] = {
      {"facial", "0", filas({{"0", ""}}), false, 1, "10000 2000 8000", ""},
      {"conversion", "-1", filas({{"0", ""}}), false, 1, "10000 2200 7800", ""},
      {"rechazo", "0", filas({{"1", "La venta ya está cerrada"}}), false, 2, "10000 3000 7000",
       "La venta ya está cerrada"},
      {"silencio", "0", filas({}), true, 2, "10000 3000 7000", ""},
      {"error", "0", error, true, 2, "10000 3000 7000", ""},
  };
  for (auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    Venta v;
    v.fuente = k.fuente;
    const Filas dos = {Asignacion(v, "202600001750", "000112", "1000", "800", ""),
                       Asignacion(v, "202600001751", "000240", "1500", "1200", "3")};
    auto p = Abra(v, dos);
    p->Operaciones->FijeFilaActual(0);
    conexion->Encole(k.respuesta);
    if (k.recarga) conexion->EncoleFilas(Columnas(), {Cabecera(v), dos[0], dos[1]});
    const std::size_t lotes = conexion->Lotes().size(), cajas = mensajes.Textos().size();
    p->Menu_ButtonClick("borrar");
    ASSERT_EQ(conexion->Lotes().size(), lotes + (k.recarga ? 2 : 1));
    EXPECT_EQ(conexion->Lotes()[lotes], kBorrado);
    if (k.recarga) {
      EXPECT_EQ(conexion->UltimoLote(), kCarga);
    }
    EXPECT_EQ(p->Operaciones->CantidadFilas(), k.filas);
    EXPECT_EQ(Montos(*p), k.montos);
    if (!k.caja.isEmpty()) {
      EXPECT_EQ(mensajes.Textos().back(), k.caja);
    } else {
      EXPECT_EQ(mensajes.Textos().size(), cajas + (std::string(k.nombre) == "error" ? 1 : 0));
    }
  }
}

TEST_F(AsignacionVentas_, AnotherSaleClosesAGivenSaleOrStartsOver) {
  auto p = Abra({});
  p->show();
  p->Menu_ButtonClick("otra");
  EXPECT_FALSE(p->isVisible());

  gLineaComandos = "-uCORREDOR -tALDEB -eALDEB -iDEPOS";
  conexion->EncoleFilas({"nemo_per"}, {{"CORRE"}});
  CIPRASIVEN q;
  q.Cargue();
  EXPECT_FALSE(q.txNem_dep->isEnabled());
  conexion->EncoleFilas(Columnas(), {Cabecera({}), Asignacion({}, "202600001750", "000112", "1000", "", "")});
  q.txVenta->setText("260001152");
  q.CargueVenta();
  EXPECT_EQ(Botones(q), "otra agregar borrar salir");
  q.Menu_ButtonClick("otra");
  EXPECT_EQ(Botones(q), "salir");
  EXPECT_TRUE(q.txVenta->isEnabled());
  EXPECT_EQ(q.txVenta->text() + q.txNem_ins->text() + q.txEstado->text(), "");
  EXPECT_EQ(Montos(q), "0 0 0");
  EXPECT_EQ(q.Operaciones->CantidadFilas(), 0);
  EXPECT_EQ(q.txNem_dep->text(), "ALDEB");
  EXPECT_FALSE(q.txNem_dep->isEnabled());
}

}  // namespace ciprasiven_test_cpp
