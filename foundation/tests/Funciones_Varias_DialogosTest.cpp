#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "foundation/Funciones_Varias_Dialogos.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "testing/EntornoFundacion.h"

namespace funciones_varias_dialogos_test_cpp {

using namespace Funciones_Varias;

TEST(EscribaFechaLarga, EnPalabras) {
  struct Caso {
    const char* fecha;
    bool vacia;
    const char* esperado;
  };
  const Caso casos[] = {
      {"15/09/2024", false, "15 DE SETIEMBRE DE 2024"},
      {"1/1/24", false, "01 DE ENERO DE 2024"},
      {"31122023", false, "31 DE DICIEMBRE DE 2023"},
      {"31/02/2024", false, "*FECHA INCORRECTA*"},
      {"", true, ""},
      {"__/__/____", false, "*FECHA INCORRECTA*"},
  };
  for (const Caso& c : casos) EXPECT_EQ(EscribaFechaLarga(c.fecha, c.vacia), c.esperado) << c.fecha;
}

class DialogosTest : public pruebas::EntornoFundacion {};

TEST_F(DialogosTest, PidaNumeroOperacionDevuelveLoTecleadoONulo) {
  modales_.Guione("NumeroDeOperacion", [](QDialog& d) {
    d.findChild<QLineEdit*>("txOperacion")->setText("4521");
    d.findChild<QPushButton*>("boAceptar")->click();
    return d.result();
  });
  EXPECT_EQ(PidaNumeroOperacion().toString(), "000000004521");
  modales_.Guione("NumeroDeOperacion", [](QDialog& d) {
    d.findChild<QPushButton*>("boCancelar")->click();
    return d.result();
  });
  EXPECT_TRUE(PidaNumeroOperacion().isNull());
}

TEST_F(DialogosTest, EscojaOpcionDevuelveElNumero) {
  QString titulo;
  int porOmision = -1;
  modales_.Guione("CIUTESCO", [&](QDialog& d) {
    titulo = d.windowTitle();
    auto* opciones = d.findChild<QComboBox*>("Opciones");
    porOmision = opciones->currentIndex();
    opciones->setCurrentIndex(2);
    d.findChild<QPushButton*>("boAceptar")->click();
    return d.result();
  });
  EXPECT_EQ(EscojaOpcion("Impresora;Pantalla;Archivo;", "Destino", 2), 3);
  EXPECT_EQ(titulo, "Destino");
  EXPECT_EQ(porOmision, 1);
  modales_.Guione("CIUTESCO", [](QDialog& d) {
    d.findChild<QPushButton*>("boCancelar")->click();
    return d.result();
  });
  EXPECT_EQ(EscojaOpcion("A;B;", "X", 1), 0);
}

TEST_F(DialogosTest, MuestreArchivoEnElVisor) {
  const QString nombre = Carpeta() + "/informe.txt";
  QFile f(nombre);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("linea uno\nlinea dos\n");
  f.close();
  QString titulo, texto;
  modales_.Guione("CIUTVIAT", [&](QDialog& d) {
    titulo = d.windowTitle();
    texto = d.findChild<QTextEdit*>("Texto")->toPlainText();
    return int(QDialog::Accepted);
  });
  MuestreArchivo(nombre, "Informe de saldos");
  EXPECT_EQ(titulo, "Informe de saldos");
  EXPECT_EQ(texto, "linea uno\nlinea dos\n");
}

}  // namespace funciones_varias_dialogos_test_cpp
