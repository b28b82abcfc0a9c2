#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/transfers/CIPRASUC.h"
#include "platform/ui/Mensajes.h"
#include "testing/ServiciosGuionados.h"

namespace ciprasuc_test_cpp {

struct UnCliente : ::testing::Test {
  void SetUp() override { gLineaComandos = QStringLiteral("-uCORRBORE -tBOREA -eBOREA -iPUEST"); }
  void Cargue(CIPRASUC& d) {
    d.pTraspaso = 7;
    conexion->EncoleFilas({"dep_rec", "suc_rec"}, {{"DEPAL", "DEPAL"}});
    d.Cargue();
  }
  void SalgaCliente(CIPRASUC& d, const char* codigo, bool existe) {
    d.txCliente->setText(QString::fromLatin1(codigo));
    if (existe) conexion->EncoleFilas({"nombre"}, {{"MONGE VARGAS FERNANDO"}});
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(d.txCliente, &sale);
  }
  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
};

// "Aceptar" follows whether the client left in the box was found; typing disables it again.
TEST_F(UnCliente, AceptarSoloConClienteEncontrado) {
  CIPRASUC d;
  Cargue(d);
  EXPECT_EQ(conexion->Lotes().back(), "select dep_rec,suc_rec from custodia..INT_TRASPASO_DIRECTO where traspaso=7");
  EXPECT_FALSE(d.boAceptar->isEnabled());
  SalgaCliente(d, "187", true);
  EXPECT_EQ(d.txCliente->text(), "000187");
  EXPECT_EQ(d.txNombreCliente->text(), "MONGE VARGAS FERNANDO");
  EXPECT_TRUE(d.boAceptar->isEnabled());
  d.txCliente->textEdited("0001");
  EXPECT_FALSE(d.boAceptar->isEnabled());
  SalgaCliente(d, "999", false);
  EXPECT_FALSE(d.boAceptar->isEnabled());
  EXPECT_EQ(d.txNombreCliente->text(), "*Código incorrecto*");
}

// No keeps the dialog open; yes calls the assignment, and no row from it is reported.
TEST_F(UnCliente, AsignacionPreguntadaYSinFilaAvisada) {
  const struct {
    int respuesta;
    bool conFila;
    std::vector<QString> mensajes;
  } casos[] = {
      {plataforma::vbNo, true, {}},
      {plataforma::vbYes, true, {}},
      {plataforma::vbYes, false, {"Imposible asociación de saldos"}},
  };
  for (const auto& k : casos) {
    CIPRASUC d;
    Cargue(d);
    SalgaCliente(d, "187", true);
    const std::size_t lotes = conexion->Lotes().size(), cajas = mensajes.Cajas().size();
    mensajes.Responda(k.respuesta);
    if (k.conFila && k.respuesta == plataforma::vbYes) conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Saldos asignados"}});
    d.open();
    d.boAceptar->click();
    EXPECT_EQ(mensajes.Cajas()[cajas].texto,
              "Asignará todas los saldos de operaciones/títulos al cliente [000187], ¿desea proceder?");
    EXPECT_EQ(mensajes.Cajas()[cajas].titulo, "Advertencia");
    const auto textos = mensajes.Textos();
    EXPECT_EQ(std::vector<QString>(textos.begin() + static_cast<long>(cajas) + 1, textos.end()), k.mensajes);
    const bool asigna = k.respuesta == plataforma::vbYes;
    EXPECT_EQ(conexion->Lotes().size() - lotes, asigna ? 1u : 0u);
    if (asigna) {
      EXPECT_EQ(conexion->Lotes().back(),
                "execute custodia..sp_INT_AsigneClienteTraspaso\r\n @traspaso=7\r\n,@cliente='000187'\r\n"
                ",@llamada='e'");
    }
    EXPECT_EQ(d.isVisible(), !asigna);
  }
}

}  // namespace ciprasuc_test_cpp
