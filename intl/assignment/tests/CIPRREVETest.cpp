// The reversal of distributed maturities on the scripted connection: the list all selected, the
// walk over the first selected row, refusals and silences left in the list unselected.
#include <gtest/gtest.h>

#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/assignment/CIPRREVE.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "testing/ServiciosGuionados.h"

namespace ciprreve_test_cpp {

const std::vector<std::string> kColumnas = {"isin", "interes", "amortizacion", "cargo", "neto", "vence", "emi",
                                            "ins", "pago"};
const std::vector<std::vector<std::string>> kTres = {
    {"USTESU016290", "1250.00", "0.00", "12.50", "1237.50", "10/12/2026", "TESUS", "tbill", "20261211"},
    {"KTMHAC010373", "4600.00", "0.00", "46.00", "4554.00", "11/12/2026", "MHAC", "TP", "20261214"},
    {"KTMHAC011488", "2760.00", "10000.00", "27.60", "12732.40", "12/12/2026", "MHAC", "TP$", "20261214"}};
const std::vector<std::string> kRespuesta = {"resultado", "mensaje"};
const QString kPregunta = "Reversará los vencimientos seleccionados en la cuadrícula, ¿desea proceder?";

std::string Reversion(const char* emisor, const char* instrumento, const char* isin, const char* vence,
                      const char* pago) {
  return std::string("execute custodia..sp_INT_ReversaVencimientos\r\n@emisor='") + emisor +
         "'\r\n,@instrumento='" + instrumento + "'\r\n,@serie='" + isin + "'\r\n,@fecha_vencimiento='" + vence +
         "'\r\n,@nueva_fecha_pago='" + pago +
         "'\r\n,@proceso='CIMAREVE'\r\n,@sistema='VORTA'\r\n,@empresa='KTL'\r\n,@usuario='DIRECTOR'";
}

struct Reversion_ : ::testing::Test {
  Reversion_() { gLineaComandos = QStringLiteral("-uDIRECTOR -tKTL -eKTL -iBOLSA"); }
  std::unique_ptr<CIPRREVE> Abra(const std::vector<std::vector<std::string>>& filas) {
    conexion->EncoleFilas(kColumnas, filas);
    auto p = std::make_unique<CIPRREVE>();
    p->CargueVencimientos();
    return p;
  }
  static QString Isines(const CIPRREVE& p) {
    QString s;
    for (int f = 0; f < p.Vencimientos->CantidadFilas(); ++f) s += p.Vencimientos->Texto(f, 0) + ";";
    return s;
  }
  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
};

TEST_F(Reversion_, LoadsEveryRowSelectedOrSaysThereIsNone) {
  auto p = Abra(kTres);
  EXPECT_EQ(conexion->UltimoLote(), "execute custodia..sp_INT_VencimPorReversar");
  EXPECT_EQ(p->Vencimientos->CantidadSeleccionadas(), 3);
  EXPECT_EQ(p->Vencimientos->Texto(2, 8), "20261214");
  EXPECT_TRUE(mensajes.Cajas().empty());
  // buscar reloads: now nothing is left.
  conexion->EncoleFilas(kColumnas, {});
  p->BarraMenu_ButtonClick("Buscar");
  EXPECT_EQ(p->Vencimientos->CantidadFilas(), 0);
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, "No hay vencimientos disponibles para reversar");
}

TEST_F(Reversion_, NoToTheQuestionSendsNothing) {
  auto p = Abra(kTres);
  mensajes.Responda(plataforma::vbNo);
  p->BarraMenu_ButtonClick("eliminar");
  EXPECT_EQ(conexion->Lotes().size(), 1u);
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, kPregunta);
  EXPECT_EQ(mensajes.Cajas()[0].titulo, "Reversión de vencimientos");
  EXPECT_EQ(Isines(*p), "USTESU016290;KTMHAC010373;KTMHAC011488;");
}

// Of three selected, the second refused: two go, the refused one stays unselected with its
// message shown once; the date goes as YYYYMMDD, the payment date as listed.
TEST_F(Reversion_, ReversedRowsLeaveRefusedAndUnansweredOnesStayUnselected) {
  const auto filas = [](std::vector<std::vector<std::string>> f) {
    pruebas::RespuestaGuionada r;
    r.resultados.push_back({kRespuesta, std::move(f)});
    return r;
  };
  pruebas::RespuestaGuionada error;
  error.mensajes.push_back({2812, 16, 1, "Stored procedure not found.", "", "", 1});
  struct {
    const char* nombre;
    pruebas::RespuestaGuionada segunda;
    QString caja;
  } casos[] = {
      {"rechazo", filas({{"-1", "Vencimiento ya pagado"}}), "Vencimiento ya pagado"},
      {"sin_respuesta", filas({}),
       "Favor reportar a MARBO/KTL: hubo problemas al tratar de reversar vencimientos de la emisión KTMHAC010373"},
      // A server error during the call: no row comes, the row stays.
      {"error_del_servidor", error, ""},
  };
  for (auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    auto p = Abra(kTres);
    const std::size_t antes = conexion->Lotes().size();
    mensajes.Responda(plataforma::vbYes);
    conexion->EncoleFilas(kRespuesta, {{"0", ""}});
    conexion->Encole(k.segunda);
    conexion->EncoleFilas(kRespuesta, {{"0", ""}});
    const std::size_t cajas = mensajes.Cajas().size();
    p->BarraMenu_ButtonClick("eliminar");
    const auto& l = conexion->Lotes();
    ASSERT_EQ(l.size(), antes + 3);
    EXPECT_EQ(l[antes], Reversion("TESUS", "tbill", "USTESU016290", "20261210", "20261211"));
    EXPECT_EQ(l[antes + 1], Reversion("MHAC", "TP", "KTMHAC010373", "20261211", "20261214"));
    EXPECT_EQ(l[antes + 2], Reversion("MHAC", "TP$", "KTMHAC011488", "20261212", "20261214"));
    EXPECT_EQ(Isines(*p), "KTMHAC010373;");
    EXPECT_EQ(p->Vencimientos->CantidadSeleccionadas(), 0);
    EXPECT_EQ(p->Mensajes->TextoPanel(1), "");
    if (!k.caja.isEmpty()) {
      ASSERT_EQ(mensajes.Cajas().size(), cajas + 2);
      EXPECT_EQ(mensajes.Cajas().back().texto, k.caja);
    }
  }
}

}  // namespace ciprreve_test_cpp
