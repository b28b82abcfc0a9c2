// The three schedule dialogs, shown on the scripted connection and driven by keys and focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "local/capture/CEAMOCON.h"
#include "local/capture/CECUPCON.h"
#include "local/capture/CETITCON.h"
#include "testing/EntornoFundacion.h"
#include "testing/ImpresionQt.h"

namespace dialogos_calendario_test_cpp {

const std::string kFechaServidor = "SELECT convert(char(10),getdate(),103)";

class Dialogos : public pruebas::EntornoFundacion {
 protected:
  template <typename D>
  void Muestre(D& d) {
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  }
  std::unique_ptr<CEAMOCON> Amortizaciones(const char* instrumento) {
    conexion_->EncoleFilas({"c"}, {{"14/12/2026"}});
    return std::make_unique<CEAMOCON>(instrumento);
  }
  // Each box shown since the last call: text, icon and title.
  std::vector<QString> Cajas() {
    std::vector<QString> t;
    for (std::size_t i = vistas_; i < mensajes_.Cajas().size(); ++i) {
      const auto& c = mensajes_.Cajas()[i];
      t.push_back(c.texto + "|" + QString::number(c.Icono()) + "|" + c.titulo);
    }
    vistas_ = mensajes_.Cajas().size();
    return t;
  }
  static QString Pregunta(const char* texto) { return QString::fromUtf8(texto) + "|32|Sentoria"; }
  std::size_t vistas_ = 0;
};

TEST_F(Dialogos, AmortizacionesSinMontoParaLosBDE) {
  const struct {
    const char* instrumento;
    bool monto;
  } casos[] = {{"BDEIB", false}, {"BDEPA", false}, {"BCUP", true}, {"BDE", true}};
  for (const auto& c : casos) {
    auto d = Amortizaciones(c.instrumento);
    EXPECT_EQ(conexion_->UltimoLote(), kFechaServidor);
    EXPECT_EQ(d->windowTitle(), "Inclusión de Amortizaciones");
    EXPECT_EQ(d->Tag, "0");
    EXPECT_EQ(d->primero->text(), "1");
    EXPECT_TRUE(d->Fecha->text().isEmpty());
    EXPECT_TRUE(d->Monto->text().isEmpty());
    EXPECT_EQ(d->Frame3D2->isHidden(), !c.monto) << c.instrumento;
    EXPECT_EQ(d->Monto->isEnabled(), c.monto) << c.instrumento;
  }
}

// Accept checks in order, each sending the cursor back to its box; the answer stays "0" until
// one accept passes them all.
TEST_F(Dialogos, AmortizacionesAceptarRevisaEnOrden) {
  const struct {
    const char *instrumento, *primero, *fecha, *monto;
    std::optional<const char*> mensaje;
    const char* foco;
  } casos[] = {
      {"BCUP", "", "15/01/2027", "100.00", " Debe de digitar el número de la primera amortización ", "primero"},
      {"BCUP", "000000000001", "", "100.00", " Debe de digitar la fecha de la primera amortización ", "Fecha"},
      {"BCUP", "000000000001", "15/01/2027", "0.00", " Debe de digitar el monto de la amortización ", "Monto"},
      {"BCUP", "000000000001", "15/01/2027", "", " Debe de digitar el monto de la amortización ", "Monto"},
      {"BDEPA", "000000000001", "15/01/2027", "", std::nullopt, ""},
      {"BCUP", "000000000003", "15/01/2027", "1,250.00", std::nullopt, ""},
  };
  for (const auto& c : casos) {
    auto d = Amortizaciones(c.instrumento);
    Muestre(*d);
    d->primero->setText(c.primero);
    d->Fecha->setText(c.fecha);
    d->Monto->setText(c.monto);
    const int beeps = mensajes_.Beeps();
    d->Command3D1->click();
    if (c.mensaje) {
      EXPECT_EQ(Cajas(), std::vector<QString>{Pregunta(*c.mensaje)});
      EXPECT_EQ(mensajes_.Beeps(), beeps + 1);
      EXPECT_EQ(d->Tag, "0");
      EXPECT_TRUE(d->isVisible());
      EXPECT_EQ(QApplication::focusWidget()->objectName(), c.foco);
    } else {
      EXPECT_EQ(Cajas(), std::vector<QString>{});
      EXPECT_EQ(d->Tag, "1");
      EXPECT_FALSE(d->isVisible());
      EXPECT_EQ(d->result(), QDialog::Accepted);
      EXPECT_EQ(d->primero->text(), c.primero);  // readable after the display ended
    }
  }
  auto d = Amortizaciones("BCUP");
  Muestre(*d);
  d->Command3D2->click();
  EXPECT_EQ(d->Tag, "2");
  EXPECT_FALSE(d->isVisible());
}

// Keys: digits only in the number, rewritten as 12 digits by Enter, which moves on; the date
// completed with the server's year or century, or refused keeping the cursor.
TEST_F(Dialogos, AmortizacionesTeclasYFecha) {
  auto d = Amortizaciones("BCUP");
  Muestre(*d);
  d->primero->setFocus();
  d->primero->clear();
  QTest::keyClicks(d->primero, "1a2.");
  EXPECT_EQ(d->primero->text(), "12");
  QTest::keyClick(d->primero, Qt::Key_Return);
  EXPECT_EQ(d->primero->text(), "000000000012");
  EXPECT_EQ(QApplication::focusWidget(), d->Fecha);
  EXPECT_EQ(d->Tag, "0");

  const struct {
    const char *tecleado, *queda;
    bool aceptada;
  } casos[] = {
      {"1503", "15/03/2026", true}, {"15/03/27", "15/03/2027", true}, {"15032028", "15/03/2028", true},
      {"1503202", "1503202", false}, {"3102", "3102", false},           {"", "", true},
  };
  for (const auto& c : casos) {
    d->Fecha->setFocus();
    d->Fecha->setText(c.tecleado);
    d->Monto->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(d->Fecha->text(), c.queda) << c.tecleado;
    EXPECT_EQ(QApplication::focusWidget(), c.aceptada ? static_cast<QWidget*>(d->Monto) : d->Fecha) << c.tecleado;
    EXPECT_EQ(Cajas(), c.aceptada ? std::vector<QString>{}
                                  : std::vector<QString>{Pregunta(" Fecha de vencimiento incorrecta ")});
  }
  d->Monto->setFocus();
  d->Monto->clear();
  QTest::keyClicks(d->Monto, "1250.505");
  EXPECT_EQ(d->Monto->text(), "1250.50");
  QTest::keyClick(d->Monto, Qt::Key_Return);
  EXPECT_EQ(d->Monto->text(), "1,250.50");
  EXPECT_EQ(QApplication::focusWidget(), d->Command3D1);
  EXPECT_EQ(d->Tag, "0");  // Enter accepts nothing by itself
}

TEST_F(Dialogos, CuponesConsecutivos) {
  CECUPCON d;
  EXPECT_EQ(d.windowTitle(), "Cupones Consecutivos");
  EXPECT_EQ(d.Tag, "0");
  EXPECT_TRUE(d.Si->isChecked());
  EXPECT_FALSE(d.No->isChecked());
  Muestre(d);
  d.Command3D1->click();
  EXPECT_EQ(Cajas(), std::vector<QString>{Pregunta(" Debe de digitar el número del primer cupón ")});
  EXPECT_EQ(QApplication::focusWidget(), d.primero);
  EXPECT_EQ(d.Tag, "0");
  QTest::keyClicks(d.primero, "x7");
  QTest::keyClick(d.primero, Qt::Key_Return);
  EXPECT_EQ(d.primero->text(), "000000000007");
  EXPECT_EQ(QApplication::focusWidget(), d.Si);
  d.No->setChecked(true);
  d.No->setFocus();
  QTest::keyClick(d.No, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), d.Command3D1);
  EXPECT_EQ(d.Tag, "0");
  d.Command3D1->click();
  EXPECT_EQ(d.Tag, "1");
  EXPECT_FALSE(d.isVisible());
  EXPECT_TRUE(d.No->isChecked());
  EXPECT_EQ(Cajas(), std::vector<QString>{});
}

TEST_F(Dialogos, TitulosConsecutivosSegunLaReglaDeFechas) {
  const struct {
    const char* indFec;
    bool cupones;
  } casos[] = {{"S", true}, {"T", true}, {"V", false}, {"N", false}, {"", false}};
  for (const auto& c : casos) {
    CETITCON d(c.indFec);
    EXPECT_EQ(d.windowTitle(), "Consecutivo de Títulos y Cupones");
    EXPECT_EQ(d.cupon1->isEnabled(), c.cupones) << c.indFec;
    EXPECT_EQ(d.Si->isEnabled(), c.cupones);
    EXPECT_EQ(d.No->isEnabled(), c.cupones);
    EXPECT_EQ(d.Si->isChecked(), c.cupones);
    EXPECT_FALSE(d.No->isChecked());
    Muestre(d);
    d.Command3D1->click();
    EXPECT_EQ(Cajas(), std::vector<QString>{Pregunta(" Debe de digitar el número del primer título ")});
    EXPECT_EQ(QApplication::focusWidget(), d.Titulo1);
    QTest::keyClicks(d.Titulo1, "100");
    QTest::keyClick(d.Titulo1, Qt::Key_Return);
    EXPECT_EQ(d.Titulo1->text(), "000000000100");
    EXPECT_EQ(QApplication::focusWidget(), c.cupones ? static_cast<QWidget*>(d.cupon1) : d.Command3D1);
    d.Command3D1->click();
    if (c.cupones) {
      EXPECT_EQ(Cajas(), std::vector<QString>{Pregunta(" Debe de digitar el número del primer cupon  ")});
      EXPECT_EQ(QApplication::focusWidget(), d.cupon1);
      QTest::keyClicks(d.cupon1, "1");
      d.Titulo1->setFocus();  // leaving the box writes its 12 digits too
      EXPECT_EQ(d.cupon1->text(), "000000000001");
      d.Command3D1->click();
    }
    EXPECT_EQ(d.Tag, "1");
    EXPECT_FALSE(d.isVisible());
  }
  CETITCON d("S");
  Muestre(d);
  d.Command3D2->click();
  EXPECT_EQ(d.Tag, "2");
}

}  // namespace dialogos_calendario_test_cpp
