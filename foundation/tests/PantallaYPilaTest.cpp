#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include "foundation/CETBAR.h"
#include "foundation/COMUNES.h"
#include "foundation/Pila.h"
#include "foundation/PuertoImpresora.h"
#include "foundation/TQCONFIG.h"
#include "testing/EntornoFundacion.h"

namespace pantalla_y_pila_test_cpp {

TEST(AplaneBarra, EsIdempotenteYConservaLasAyudas) {
  QToolBar barra;
  QAction* buscar = barra.addAction("Buscar");
  buscar->setToolTip("Buscar registros");
  CETBAR::AplaneBarra(&barra);
  CETBAR::AplaneBarra(&barra);
  EXPECT_TRUE(CETBAR::EsBarraPlana(&barra));
  EXPECT_FALSE(barra.isMovable());
  EXPECT_EQ(buscar->toolTip(), "Buscar registros");
  for (QToolButton* b : barra.findChildren<QToolButton*>()) EXPECT_TRUE(b->autoRaise());
  CETBAR::AplaneBarra(nullptr);
}

class PilaTest : public ::testing::Test {
 protected:
  void SetUp() override { Pila::Vacie(); }
  void TearDown() override { Pila::Vacie(); }
  pruebas::MensajesGuionados mensajes_;
};

TEST_F(PilaTest, UltimoEnEntrarPrimeroEnSalir) {
  Pila::Empuje(1);
  Pila::Empuje(QStringLiteral("dos"));
  EXPECT_EQ(Pila::Saque().toString(), "dos");
  EXPECT_EQ(Pila::Saque().toInt(), 1);
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

TEST_F(PilaTest, LlenaYVaciaCuentanErroresSeguidos) {
  for (int i = 0; i < Pila::kCeldas; ++i) Pila::Empuje(i);
  Pila::Empuje(501);
  Pila::Empuje(502);
  EXPECT_EQ(Pila::Altura(), 500);
  EXPECT_EQ(Pila::Saque().toInt(), 499);  // a success clears the count
  Pila::Empuje(1);
  Pila::Empuje(2);
  Pila::Vacie();
  EXPECT_EQ(Pila::Saque().toInt(), Pila::kValorPilaVacia);
  EXPECT_EQ(Pila::Saque().toInt(), 100);
  EXPECT_EQ(mensajes_.Textos(),
            (std::vector<QString>{"Pila llena (1 errores)", "Pila llena (2 errores)", "Pila llena (1 errores)",
                                  "Pila vacía (1 errores)", "Pila vacía (2 errores)"}));
}

TEST_F(PilaTest, ArreglosVuelvenEnElOrdenEmpujado) {
  std::vector<QVariant> arreglo{1, 2, 3};
  Pila::EmpujeArreglo(arreglo);
  std::vector<QVariant> vuelta(3);
  Pila::SaqueArreglo(vuelta);
  EXPECT_EQ(vuelta, arreglo);
  EXPECT_EQ(Pila::Altura(), 0);
}

TEST(Comunes, PantallaDelDisenoMuestraSinEscalar) {
  COMUNES::FijeTamanoPantalla(QSize(800, 600));  // 12000 by 9000 twips
  QWidget forma;
  forma.resize(300, 200);
  COMUNES::AjustePantalla(&forma);
  EXPECT_TRUE(COMUNES::gSinEscala);
  EXPECT_EQ(COMUNES::gFactorX, 1);
  EXPECT_TRUE(forma.isVisible());
  EXPECT_EQ(forma.size(), QSize(300, 200));
  COMUNES::CierreForma();
  EXPECT_FALSE(forma.isVisible());
  COMUNES::CierreForma();
  COMUNES::FijeTamanoPantalla(QSize());
}

TEST(Comunes, OtraPantallaEscalaLaFormaYSusControles) {
  COMUNES::FijeTamanoPantalla(QSize(1600, 900));  // factors 2 and 1.5
  QWidget forma;
  forma.resize(300, 200);
  QLineEdit caja(&forma);
  caja.setGeometry(10, 20, 100, 20);
  COMUNES::AjustePantalla(&forma);
  EXPECT_FALSE(COMUNES::gSinEscala);
  EXPECT_EQ(forma.geometry().size(), QSize(1600, 900));
  EXPECT_EQ(caja.geometry(), QRect(20, 30, 200, 30));
  EXPECT_TRUE(forma.isVisible());
  COMUNES::FijeTamanoPantalla(QSize());
  COMUNES::CierreForma();
}

TEST(Comunes, CadaClaseDeControlSeEscalaASuManera) {
  COMUNES::gFactorX = 2;
  COMUNES::gFactorY = 1.5;
  QWidget forma;
  forma.resize(400, 400);
  QLineEdit caja(&forma);
  caja.setGeometry(10, 20, 100, 20);
  QFont letra = caja.font();
  letra.setPointSizeF(10);
  caja.setFont(letra);
  QComboBox combo(&forma);
  combo.setGeometry(10, 20, 100, 22);
  QPushButton boton(&forma);
  boton.setGeometry(10, 20, 100, 30);
  boton.setFont(letra);
  QToolBar barra(&forma);
  barra.setGeometry(0, 0, 100, 30);
  QFrame marco(&forma);
  marco.setGeometry(10, 20, 100, 40);

  for (QWidget* w : std::initializer_list<QWidget*>{&caja, &combo, &boton, &barra, &marco}) COMUNES::AjusteControl(w);
  EXPECT_EQ(caja.geometry(), QRect(20, 30, 200, 30));
  EXPECT_DOUBLE_EQ(caja.font().pointSizeF(), 15);
  EXPECT_EQ(combo.geometry(), QRect(20, 30, 200, 22));
  EXPECT_EQ(boton.geometry(), QRect(20, 30, 200, 45));
  EXPECT_DOUBLE_EQ(boton.font().pointSizeF(), 20);
  EXPECT_EQ(barra.geometry(), QRect(0, 0, 100, 30));
  EXPECT_EQ(marco.geometry(), QRect(20, 30, 200, 60));

  QLabel estilo3(&forma);
  estilo3.setGeometry(10, 10, 20, 20);  // centre 20,20 scaled to 40,30
  COMUNES::AjusteControlSegunEstilo(&estilo3, 3);
  EXPECT_EQ(estilo3.geometry(), QRect(30, 20, 20, 20));
  QLabel estilo1(&forma);
  estilo1.setGeometry(10, 10, 20, 20);
  COMUNES::AjusteControlSegunEstilo(&estilo1, 1);
  EXPECT_EQ(estilo1.geometry(), QRect(20, 15, 20, 30));
  COMUNES::CalculeFactores();
}

TEST(Comunes, CentreYMuestreDevuelveElPuntero) {
  plataforma::FijePuntero(plataforma::vbArrow);
  QWidget forma;
  forma.resize(200, 100);
  COMUNES::CentreYMuestre(&forma);
  EXPECT_TRUE(forma.isVisible());
  EXPECT_EQ(plataforma::PunteroActual(), plataforma::vbArrow);
  EXPECT_EQ(COMUNES::gForma, &forma);
  COMUNES::CierreForma();
  EXPECT_EQ(COMUNES::gForma, nullptr);
  plataforma::FijePuntero(plataforma::vbDefault);
}

class TQCONFIGTest : public pruebas::EntornoFundacion {
 protected:
  void TearDown() override {
    gPuertoImpresora = "LPT1";
    EntornoFundacion::TearDown();
  }
};

TEST_F(TQCONFIGTest, MarcaElPuertoActualYLoCambia) {
  const std::pair<const char*, const char*> casos[] = {
      {"LPT1", "Option3D1"}, {"LPT2", "Option3D2"}, {"COM1", "Option3D3"}, {"COM2", "Option3D4"}, {"", "Option3D4"}};
  for (auto [puerto, opcion] : casos) {
    gPuertoImpresora = puerto;
    TQCONFIG forma;
    EXPECT_TRUE(forma.findChild<QRadioButton*>(opcion)->isChecked()) << puerto;
  }
  TQCONFIG forma;
  EXPECT_EQ(forma.windowTitle(), "Configuración de la Impresora");
  forma.Option3D2->click();
  EXPECT_EQ(gPuertoImpresora, "LPT2");
  const std::tuple<QPushButton*, const char*, QRadioButton*> botones[] = {
      {forma.Command3D1, "COM2", forma.Option3D4},
      {forma.Command3D2, "COM1", forma.Option3D3},
      {forma.Command3D3, "LPT2", forma.Option3D2},
      {forma.Command3D4, "LPT1", forma.Option3D1}};
  for (auto [boton, puerto, opcion] : botones) {
    boton->click();
    EXPECT_EQ(gPuertoImpresora, puerto);
    EXPECT_TRUE(opcion->isChecked());
  }
  modales_.Guione("TQCONFIG", [](QDialog& d) {
    d.findChild<QPushButton*>("cmdsalir")->click();
    return d.result();
  });
  EXPECT_EQ(plataforma::MuestreModal(forma), QDialog::Accepted);
}

TEST_F(TQCONFIGTest, ElPuertoSeLlevaAUnDispositivoConfigurado) {
  EXPECT_EQ(ModUtil::DestinoPuertoImpresora("LPT1"), "");
  EXPECT_EQ(ModUtil::FallaPuertoImpresora("LPT1"), "No se ha configurado el puerto de la impresora");
  EXPECT_FALSE(ModUtil::AbraPuertoImpresora("LPT1"));
  const QString archivo = Carpeta() + "/puerto.txt";
  EscribaSistemasIni(QStringLiteral("[sistemas]\nPuertoLPT2=%1\nPuertoCOM1=contabilidad\n").arg(archivo).toUtf8());
  EXPECT_EQ(ModUtil::DestinoPuertoImpresora("lpt2"), archivo);
  EXPECT_EQ(ModUtil::DestinoPuertoImpresora("COM1"), "contabilidad");
  {
    auto puerto = ModUtil::AbraPuertoImpresora("LPT2");
    ASSERT_TRUE(puerto);
    puerto->write("\x1bP\r\n");
  }
  QFile escrito(archivo);
  ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
  EXPECT_EQ(escrito.readAll(), QByteArray("\x1bP\r\n"));
}

}  // namespace pantalla_y_pila_test_cpp
