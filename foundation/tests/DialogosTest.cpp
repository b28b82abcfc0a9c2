#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include "foundation/CIUTARCH.h"
#include "foundation/CIUTESCO.h"
#include "foundation/CIUTVIAT.h"
#include "foundation/NumeroDeOperacion.h"
#include "foundation/ObjetoGeneral.h"
#include "testing/ServiciosGuionados.h"

namespace dialogos_test_cpp {

template <typename T>
T* Control(QDialog& forma, const char* nombre) {
  T* c = forma.findChild<T*>(QString::fromLatin1(nombre));
  EXPECT_NE(c, nullptr) << nombre;
  return c;
}

void Pulse(QDialog& forma, const char* boton) { Control<QPushButton>(forma, boton)->click(); }
void Dispare(QDialog& forma, const char* llave) { Control<QAction>(forma, llave)->trigger(); }

void EscribaArchivo(const QString& ruta, const QByteArray& contenido) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(contenido);
}

class Dialogos : public ::testing::Test {
 protected:
  pruebas::MensajesGuionados cajas;
  pruebas::EjecutorModalGuionado modales;
  ObjetoGeneral holder;
};

TEST_F(Dialogos, NumeroDeOperacionRellenaADoce) {
  const std::pair<const char*, const char*> casos[] = {
      {"4711", "000000004711"}, {"0", "            "}, {"", "            "},
      {"123456789012345", "123456789012"}};
  for (auto [tecleado, esperado] : casos) {
    NumeroDeOperacion forma;
    forma.pOperacion = &holder;
    modales.Guione("NumeroDeOperacion", [&](QDialog& f) {
      EXPECT_EQ(f.windowTitle(), "Solicitud de número de operación");
      Control<QLineEdit>(f, "txOperacion")->setText(tecleado);
      Pulse(f, "boAceptar");
      return f.result();
    });
    EXPECT_EQ(forma.Muestre(), QDialog::Accepted);
    EXPECT_EQ(holder.Text, esperado) << tecleado;
  }
}

TEST_F(Dialogos, NumeroDeOperacionCanceladoVaciaElHolder) {
  NumeroDeOperacion forma;
  holder.Text = "viejo";
  forma.pOperacion = &holder;
  modales.Guione("NumeroDeOperacion", [](QDialog& f) {
    Control<QLineEdit>(f, "txOperacion")->setText("55");
    Pulse(f, "boCancelar");
    return f.result();
  });
  EXPECT_EQ(forma.Muestre(), QDialog::Rejected);
  EXPECT_EQ(holder.Text, "");
}

TEST_F(Dialogos, NumeroDeOperacionAlSalirDeLaCajaRellenaYEnterAvanza) {
  NumeroDeOperacion forma;
  forma.show();
  QApplication::setActiveWindow(&forma);
  auto* caja = Control<QLineEdit>(forma, "txOperacion");
  caja->setFocus();
  QCoreApplication::processEvents();
  caja->setText("42");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QCoreApplication::sendEvent(caja, &enter);
  QCoreApplication::processEvents();
  EXPECT_NE(forma.focusWidget(), caja);
  EXPECT_EQ(forma.result(), 0);  // Enter chose no button
  EXPECT_TRUE(forma.isVisible());
  EXPECT_EQ(caja->text(), "000000000042");
}

TEST_F(Dialogos, OpcionesConPorOmision) {
  struct Caso {
    const char* opciones;
    int porOmision;
    int items;
    int escogida;
  } casos[] = {{"Comprar;Vender;", 2, 2, 2}, {"Comprar;Vender;", 0, 2, 0},
               {"A;B;C", 1, 2, 1},           {"", 1, 0, 0},
               {"Uno;", 3, 1, 0}};
  for (const Caso& k : casos) {
    CIUTESCO forma;
    forma.HileraOpciones = k.opciones;
    forma.PorOmision = k.porOmision;
    forma.Opcion = &holder;
    forma.setWindowTitle("Escoja la operación");
    modales.Guione("CIUTESCO", [&](QDialog& f) {
      EXPECT_EQ(f.windowTitle(), "Escoja la operación");
      EXPECT_EQ(Control<QComboBox>(f, "Opciones")->count(), k.items);
      Pulse(f, "boAceptar");
      return f.result();
    });
    EXPECT_EQ(forma.Muestre(), QDialog::Accepted);
    EXPECT_EQ(holder.Text, QString::number(k.escogida)) << k.opciones << " " << k.porOmision;
  }
}

TEST_F(Dialogos, OpcionesElegidaOCancelada) {
  CIUTESCO forma;
  forma.HileraOpciones = "Comprar;Vender;Prestar;";
  forma.PorOmision = 1;
  forma.Opcion = &holder;
  modales.Guione("CIUTESCO", [](QDialog& f) {
    auto* opciones = Control<QComboBox>(f, "Opciones");
    EXPECT_EQ(opciones->itemText(2), "Prestar");
    opciones->setCurrentIndex(2);
    Pulse(f, "boAceptar");
    return f.result();
  });
  forma.Muestre();
  EXPECT_EQ(holder.Text, "3");
  modales.Guione("CIUTESCO", [](QDialog& f) {
    Pulse(f, "boCancelar");
    return f.result();
  });
  EXPECT_EQ(forma.Muestre(), QDialog::Rejected);
  EXPECT_EQ(holder.Text, "0");
}

TEST_F(Dialogos, VisorDeArchivoTexto) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("errores.txt");
  EscribaArchivo(ruta, "Línea 1 con error\r\nLínea 2\r\n");
  CIUTVIAT forma;
  EXPECT_EQ(forma.windowTitle(), "Visualización de archivo texto");
  forma.pNombreArchivo = ruta;
  forma.pTitulo = "Errores en importación de accionistas";
  modales.Guione("CIUTVIAT", [](QDialog& f) {
    EXPECT_EQ(f.windowTitle(), "Errores en importación de accionistas");
    auto* texto = Control<QTextEdit>(f, "Texto");
    EXPECT_TRUE(texto->isReadOnly());
    EXPECT_TRUE(texto->toPlainText().startsWith("Línea 1 con error"));
    EXPECT_TRUE(texto->toPlainText().contains("Línea 2"));
    Dispare(f, "salir");
    return f.result();
  });
  EXPECT_EQ(forma.Muestre(), QDialog::Accepted);
  EXPECT_TRUE(cajas.Cajas().empty());
}

class SelectorArchivo : public Dialogos {
 protected:
  void SetUp() override {
    forma.pNombreArchivo = &holder;
    forma.pPatron = "*.txt";
    forma.pNombreInicial = "accionistas.txt";
    forma.pTitulo = "Importación de clientes";
  }
  CIUTARCH forma;
};

TEST_F(SelectorArchivo, CargaEnLaCarpetaDelPrograma) {
  const QString programa = QCoreApplication::applicationDirPath();
  modales.Guione("CIUTARCH", [&](QDialog& f) {
    EXPECT_EQ(f.windowTitle(), "Importación de clientes");
    EXPECT_EQ(Control<QLineEdit>(f, "txPatron")->text(), "*.txt");
    EXPECT_EQ(Control<QLineEdit>(f, "txNombreArchivo")->text(), programa + "/accionistas.txt");
    EXPECT_EQ(forma.CarpetaActual(), programa);
    auto* discos = Control<QComboBox>(f, "Discos");
    EXPECT_EQ(discos->itemText(discos->count() - 1), QDir::homePath());
    EXPECT_EQ(discos->itemText(0), "/");
    Dispare(f, "salir");
    return f.result();
  });
  EXPECT_EQ(forma.Muestre(), QDialog::Rejected);
  EXPECT_EQ(holder.Text, "");
}

TEST_F(SelectorArchivo, ArchivoInexistenteDejaElDialogoAbierto) {
  holder.Text = "viejo";
  modales.Guione("CIUTARCH", [](QDialog& f) {
    Dispare(f, "procesar");
    EXPECT_EQ(f.result(), 0);  // still open
    return QDialog::Rejected;
  });
  forma.Muestre();
  EXPECT_EQ(cajas.Textos(), std::vector<QString>{"Archivo no existe"});
  EXPECT_EQ(holder.Text, "");
}

TEST_F(SelectorArchivo, CarpetasPatronYEleccionDeArchivo) {
  QTemporaryDir dir(QCoreApplication::applicationDirPath() + "/ciutarch-XXXXXX");
  EscribaArchivo(dir.filePath("b.txt"), "b");
  EscribaArchivo(dir.filePath("a.txt"), "a");
  EscribaArchivo(dir.filePath("c.csv"), "c");
  const QString nombreCarpeta = QFileInfo(dir.path()).fileName();
  modales.Guione("CIUTARCH", [&](QDialog& f) {
    auto* carpetas = Control<QListWidget>(f, "Directorios");
    EXPECT_EQ(carpetas->item(0)->text(), "..");
    const auto encontrados = carpetas->findItems(nombreCarpeta, Qt::MatchExactly);
    EXPECT_EQ(encontrados.size(), 1);
    emit carpetas->itemActivated(encontrados.value(0));
    auto* archivos = Control<QListWidget>(f, "Archivos");
    EXPECT_EQ(archivos->count(), 2);
    EXPECT_EQ(archivos->item(0)->text(), "a.txt");
    Control<QLineEdit>(f, "txPatron")->setText("*.csv;*.txt");
    EXPECT_EQ(archivos->count(), 3);
    archivos->setCurrentRow(2);
    EXPECT_EQ(Control<QLineEdit>(f, "txNombreArchivo")->text(), dir.filePath("c.csv"));
    Dispare(f, "procesar");
    return f.result();
  });
  EXPECT_EQ(forma.Muestre(), QDialog::Accepted);
  EXPECT_EQ(holder.Text, dir.filePath("c.csv"));
  EXPECT_TRUE(cajas.Cajas().empty());
}

TEST_F(SelectorArchivo, SubirUnaCarpeta) {
  const QString programa = QCoreApplication::applicationDirPath();
  modales.Guione("CIUTARCH", [&](QDialog& f) {
    auto* carpetas = Control<QListWidget>(f, "Directorios");
    emit carpetas->itemActivated(carpetas->item(0));
    EXPECT_EQ(forma.CarpetaActual(), QFileInfo(programa).dir().absolutePath());
    return QDialog::Rejected;
  });
  forma.Muestre();
}

TEST_F(SelectorArchivo, EnterEnLaUnidadAvanzaComoTab) {
  modales.Guione("CIUTARCH", [](QDialog& f) {
    f.show();
    QApplication::setActiveWindow(&f);
    auto* discos = Control<QComboBox>(f, "Discos");
    discos->setFocus();
    QCoreApplication::processEvents();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(discos, &enter);
    QCoreApplication::processEvents();
    EXPECT_NE(f.focusWidget(), discos);
    EXPECT_TRUE(f.isVisible());
    return QDialog::Rejected;
  });
  forma.Muestre();
}

TEST_F(SelectorArchivo, UnidadIlegible) {
  const QByteArray casa = qgetenv("HOME");
  qputenv("HOME", "/no/existe/esta/casa");
  modales.Guione("CIUTARCH", [](QDialog& f) {
    auto* discos = Control<QComboBox>(f, "Discos");
    emit discos->activated(discos->count() - 1);
    EXPECT_EQ(discos->currentIndex(), -1);
    return QDialog::Rejected;
  });
  forma.Muestre();
  qputenv("HOME", casa);
  EXPECT_EQ(cajas.Textos(),
            std::vector<QString>{"Unidad de disco no disponible, favor probar con otra"});
}

TEST_F(SelectorArchivo, OtroErrorSeReportaYCierra) {
  QTemporaryDir dir;
  modales.Guione("CIUTARCH", [&](QDialog& f) {
    Control<QLineEdit>(f, "txNombreArchivo")->setText(dir.path());  // a folder, not a file
    Dispare(f, "procesar");
    return f.result();
  });
  EXPECT_EQ(forma.Muestre(), QDialog::Rejected);
  EXPECT_EQ(cajas.Textos(), std::vector<QString>{"Reporte error número 75 (Error de acceso a la "
                                                 "ruta o al archivo) a la MARBO/KTL"});
  EXPECT_EQ(holder.Text, "");
}

}  // namespace dialogos_test_cpp
