#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include "foundation/Globales.h"
#include "intl/transfers/tests/PantallaGuionada.h"
#include "intl/transfers/CIMAMOAN.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace cimamoan_test_cpp {

const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iDEPOS";
const char* const kOperador = "-uOPERADOR -tKTL -eKTL -iBOLSA";

const std::vector<std::string> kColumnas = {"mov_anotacion", "tipo_movimiento", "comentario", "fecha", "timestamp"};

struct PantallaMovimientos : PantallaGuionada {
  std::unique_ptr<CIMAMOAN> Abra(const char* linea) {
    gLineaComandos = QString::fromLatin1(linea);
    auto p = std::make_unique<CIMAMOAN>();
    OlvideLotes();
    return p;
  }
  void Pulse(CIMAMOAN& p, const char* clave) { p.BarraMenu->Boton(QString::fromLatin1(clave))->trigger(); }
};

// "buscar" lists through the procedure, positionally: null, null for the exchange, the own
// company and branch for a depositant; the mode stays, no message when nothing comes.
TEST_F(PantallaMovimientos, BuscarConElProcedimiento) {
  const struct {
    const char* linea;
    const char* sql;
  } casos[] = {{kOperador, "custodia..sp_INT_extrae_movimientosAnot null, null"},
               {kCorredor, "custodia..sp_INT_extrae_movimientosAnot 'ALDEB', 'ALDEB'"}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    auto p = Abra(k.linea);
    EXPECT_EQ(p->Movimientos->CantidadFilas(), 0);
    conexion->EncoleFilas({"", "", "", ""}, {{"1", "04/11/2026", "C", "x"}, {"2", "10/12/2026", "D", "x"}});
    Pulse(*p, "buscar");
    EXPECT_EQ(LotesNuevos(), std::vector<std::string>{k.sql});
    EXPECT_EQ(p->Movimientos->CantidadFilas(), 2);
    EXPECT_EQ(p->Movimientos->Texto(1, 2), "D");
    EXPECT_EQ(p->Pantalla.modo, "X");
    Pulse(*p, "buscar");
    EXPECT_EQ(p->Movimientos->CantidadFilas(), 0);
    EXPECT_TRUE(mensajes.Cajas().empty());
  }
}

std::string Cambio(const char* tipo, const char* antes) {
  return std::string("execute custodia..sp_cambio_INT_MOVIMIENTO_ANOTA \r\n@mov_anotacion=3,\r\n@tipo_movimiento='") +
         tipo + "',\r\n@comentario='AUMENTO',\r\n@fecha='20261211',\r\n@timestamp=0x00000000000000AB \r\n"
         ", @sistema='VORTA'\r\n, @cod_pro='CIMAMOAN'\r\n, @usuario='CORREDOR'\r\n, @nem_emp='ALDEB'\r\n"
         ", @datos_antes=\"MA,INT_MOVIMIENTO_ANOTACION,3," + antes + ",AUMENTO,11/12/2026,00000000000000AB\"\r\n"
         ", @datos_despues=\"INT_MOVIMIENTO_ANOTACION,M,3," + tipo + ",AUMENTO,11/12/2026\"";
}

// A depositant's new movement is a debit it cannot change; a movement it changes keeps its
// type, shown and locked, so a credit stays a credit.
TEST_F(PantallaMovimientos, DepositanteDebitoSoloAlIncluir) {
  auto p = Abra(kCorredor);
  EXPECT_EQ(p->coTipo_movimiento->currentText(), "Débito (-)");
  EXPECT_FALSE(p->coTipo_movimiento->isEnabled());
  Pulse(*p, "agregar");
  EXPECT_EQ(p->Pantalla.modo, "I");
  EXPECT_EQ(p->coTipo_movimiento->currentText(), "Débito (-)");
  EXPECT_FALSE(p->coTipo_movimiento->isEnabled());
  p->txComentario->setText(QStringLiteral("RETIRO"));
  conexion->EncoleFilas({"", ""}, {{"0", "Registro incluido"}});
  Pulse(*p, "grabar");
  ASSERT_FALSE(LotesNuevos().empty());
  EXPECT_NE(conexion->UltimoLote().find("@tipo_movimiento='D'"), std::string::npos);

  p->Movimientos->AgregueFila({"3", "11/12/2026", "C"});
  p->Movimientos->FijeFilaActual(0, 0);
  conexion->EncoleFilas(kColumnas, {{"3", "C", "AUMENTO", "11/12/2026", "00000000000000AB"}});
  Pulse(*p, "modificar");
  EXPECT_EQ(p->coTipo_movimiento->currentText(), "Crédito (+)");
  EXPECT_FALSE(p->coTipo_movimiento->isEnabled());
  EXPECT_TRUE(p->txComentario->isEnabled());
  OlvideLotes();
  conexion->EncoleFilas({"", ""}, {{"0", "Registro modificado"}});
  Pulse(*p, "grabar");
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{Cambio("C", "C")});
  EXPECT_EQ(p->coTipo_movimiento->currentText(), "Débito (-)");

  // The exchange chooses.
  auto bolsa = Abra(kOperador);
  Pulse(*bolsa, "agregar");
  EXPECT_TRUE(bolsa->coTipo_movimiento->isEnabled());
}

// "detalle" needs a current row, then opens the movement's securities modally.
TEST_F(PantallaMovimientos, DetalleDelMovimiento) {
  auto p = Abra(kOperador);
  Pulse(*p, "detalle");
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"Debe escojer un movimiento en la cuadrícula para ver el detalle"});
  QString titulo;
  modales.Guione(QStringLiteral("CIPRDEMA"), [&](QDialog& d) {
    titulo = d.windowTitle();
    return 0;
  });
  p->Movimientos->AgregueFila({"2", "10/12/2026", "D"});
  p->Movimientos->FijeFilaActual(0, 0);
  conexion->EncoleFilas(kColumnas, {{"2", "D", "RETIRO", "10/12/2026", "00000000000000AB"}});
  Pulse(*p, "detalle");
  EXPECT_EQ(titulo, "Valores asociados al movimiento a anotación número 2");
  EXPECT_EQ(conexion->UltimoLote(), "execute custodia..sp_INT_ValoresMovAnotacion @mov_anotacion=2");
}

}  // namespace cimamoan_test_cpp
