// The OC window on the scripted connection: the depositant box, the pending list and the four
// registrations as one table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "repo/account/REPOROC.h"
#include "repo/account/tests/EntornoReporto.h"

namespace reporoc_test_cpp {

// Fixture for the window tests; it adds to the shared environment only a way to make a text box
// lose focus.
class OC : public pruebas::EntornoReporto {
 protected:
  // sendEvent delivers both events synchronously, so whatever the box does on leaving has finished
  // when this returns, and the window need not be shown or active.
  static void Salga(QLineEdit* caja) {
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason), sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &entra);
    QApplication::sendEvent(caja, &sale);
  }
};

// The two radio choices select the procedure and the reply selects the box: "1" for devoluciones
// de valores gives icon 16 and the error text, while "0" gives icon 64 and the success text.
TEST_F(OC, CadaClaseYTipoLlamaASuCarga) {
  const struct {
    bool valores, aporte;
    const char* respuesta;
    std::string lote, caja;
  } casos[] = {
      {true, true, "0", "exec custodia..sp_CargaAportesValores @Entidad = 'ALDEB'",
       "VORTA|64|OC de aportes de valores se registró correctamente."},
      {true, false, "1", "exec custodia..sp_CargaDevolucionesValores @Entidad = 'ALDEB'",
       "VORTA|16|Se presentó un error al registrar OC de devoluciones de valores."},
      {false, true, "0", "exec custodia..sp_CargaAportesEfectivo @Entidad = 'ALDEB'",
       "VORTA|64|OC de aporte de efectivo se registró correctamente."},
      {false, false, "0", "exec custodia..sp_CargaDevolucionesEfectivo @Entidad = 'ALDEB'",
       "VORTA|64|OC de devoluciones de efectivo se registró correctamente."},
  };
  REPOROC oc;
  EXPECT_EQ(oc.windowTitle(), QStringLiteral("Ingreso OC"));
  // With the depositant still empty, accepting must stop at the message and send nothing to the
  // connection.
  oc.Tbar2->Boton(QStringLiteral("aceptar"))->trigger();
  EXPECT_EQ(Cajas(), std::vector<std::string>{"VORTA|16|Se debe indicar un depositante"});
  EXPECT_TRUE(Nuevos().empty());
  // Set once for all four cases, so the window must keep the depositant after each registration,
  // including the one that fails.
  oc.txtDepositante->setText(QStringLiteral("ALDEB"));
  for (const auto& k : casos) {
    SCOPED_TRACE(k.lote);
    (k.valores ? oc.optValores : oc.optEfectivo)->setChecked(true);
    (k.aporte ? oc.optAporte : oc.optDevolucion)->setChecked(true);
    // The reply has to be queued before the trigger, because the batch runs inside it.
    EncoleValor(k.respuesta);
    oc.Tbar2->Boton(QStringLiteral("aceptar"))->trigger();
    EXPECT_EQ(Nuevos(), std::vector<std::string>{k.lote});  // no question, no refresh
    EXPECT_EQ(Cajas(), std::vector<std::string>{k.caja});
  }
}

TEST_F(OC, ElDepositanteSeEscribeEnMayusculasYDebeExistir) {
  REPOROC oc;
  oc.show();
  oc.txtDepositante->setFocus();
  // Real key events exercise the conversion while typing: "al b" becomes "AL_B", upper case with
  // the space turned into an underscore.
  QTest::keyClicks(oc.txtDepositante, "al b");
  EXPECT_EQ(oc.txtDepositante->text(), QStringLiteral("AL_B"));
  // Columns without rows stand for a depositant that is not found; the box must then be cleared as
  // well as the message shown.
  conexion_->EncoleFilas({"nem_dep", "nom_dep"}, {});
  oc.SalgaDepositante();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{"select nem_dep, nom_dep from marbo..CEDEPOSI where nem_dep = 'AL_B'"});
  EXPECT_EQ(Cajas(), std::vector<std::string>{"VORTA|16|Depositante digitado no existe"});
  EXPECT_TRUE(oc.txtDepositante->text().isEmpty());
  oc.txtDepositante->setText(QStringLiteral("BOREA"));
  conexion_->EncoleFilas({"nem_dep", "nom_dep"}, {{"BOREA", "BOREALIS CORREDORES DE BOLSA S.A."}});
  // Goes through the focus events instead of calling SalgaDepositante directly, so the connection
  // between box and lookup is tested too.
  Salga(oc.txtDepositante);
  EXPECT_EQ(oc.txtNomDepositante->text(), QStringLiteral("BOREALIS CORREDORES DE BOLSA S.A."));
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(OC, LasPendientesSeListanConSusColumnas) {
  REPOROC oc;
  // Grid order differs from recordset order: QVD is field 10 of the row, counting from 0, but
  // appears in column 1, and OC-1 moves from field 1 to column 2.
  conexion_->EncoleFilas(pruebas::Nombres(13), {{"APORTE", "OC-1", "APORTE VALORES", "023010000000006", "KTMHAC078107",
                                                 "DOREZ", "1000.00", "14/12/2026", "16/12/2026", "00000000101", "QVD",
                                                 "KTC", "USD"}});
  oc.Tbar2->Boton(QStringLiteral("refrescar"))->trigger();
  // The comparison is exact, so the trailing space after the procedure name counts.
  EXPECT_EQ(Nuevos(), std::vector<std::string>{"exec custodia..sp_ExtraeAportesPendientes "});
  ASSERT_EQ(oc.tablaDetalle->CantidadFilas(), 1);
  EXPECT_EQ(oc.tablaDetalle->Texto(0, 1), QStringLiteral("QVD"));
  EXPECT_EQ(oc.tablaDetalle->Texto(0, 2), QStringLiteral("OC-1"));
  EXPECT_EQ(oc.tablaDetalle->Texto(0, 12), QStringLiteral("USD"));
  // Reads the model's display value, where 1000.00 gains its thousands separator.
  EXPECT_EQ(oc.tablaDetalle->model()->data(oc.tablaDetalle->model()->index(0, 7)).toString(), QStringLiteral("1,000.00"));
}

}  // namespace reporoc_test_cpp
