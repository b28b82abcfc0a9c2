#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <list>
#include <memory>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Archivos.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Formatos.h"
#include "platform/os/LineaComandos.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Listas.h"
#include "testing/DocumentosGuionados.h"
#include "testing/EntornoFundacion.h"

namespace funciones_varias_test_cpp {

using namespace Funciones_Varias;

TEST(Textos, ReemplaceRepiteHastaQueNoQuede) {
  EXPECT_EQ(Reemplace("a    b", "  ", " "), "a b");
  EXPECT_EQ(Reemplace("a b", "a", "ab"), "a b");
  EXPECT_EQ(Reemplace("a b", "", "x"), "a b");
  EXPECT_EQ(Reemplace("x,,y", ",", "."), "x..y");
}

TEST(Textos, ContieneSoloYAlguno) {
  EXPECT_TRUE(ContieneAlguno("10~20", "><~,"));
  EXPECT_FALSE(ContieneAlguno("1020", "><~,"));
  EXPECT_FALSE(ContieneAlguno("", "a"));
  EXPECT_TRUE(ContieneSolo("", "0123"));
  EXPECT_TRUE(ContieneSolo("3021", "0123"));
  EXPECT_FALSE(ContieneSolo("abc", "ABC"));
}

TEST(Textos, Rellene) {
  struct Caso {
    const char* texto;
    int ancho;
    const char* relleno;
    bool derecha, ceroBlancos;
    const char* esperado;
  };
  const Caso casos[] = {
      {"123", 6, "0", false, false, "000123"},
      {" 123 ", 6, "*x", true, false, "123***"},
      {"0", 12, "0", false, true, "            "},
      {"abc", 4, "0", false, true, "    "},  // no number counts as 0
      {"5", 3, "0", false, true, "005"},
      {"1234567", 4, "0", false, false, "1234"},
      {"7", 3, "", false, false, "  7"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Rellene(c.texto, c.ancho, c.relleno, c.derecha, c.ceroBlancos), c.esperado) << c.texto;
    QLineEdit caja(QString::fromLatin1(c.texto));
    RelleneCampo(&caja, c.ancho, c.relleno, c.derecha, c.ceroBlancos);
    EXPECT_EQ(caja.text(), c.esperado) << c.texto;
  }
}

TEST(Textos, CerosNombresYCampos) {
  EXPECT_EQ(QuiteCerosIzquierda("00120"), "  120");
  EXPECT_EQ(QuiteCerosIzquierda("000"), "   ");
  EXPECT_EQ(CapitaliceNombre("  jUAN   pÉREZ  mora "), "Juan Pérez Mora");
  EXPECT_EQ(CapitaliceNombre(""), "");
  EXPECT_EQ(ExtraigaCampo("a, b,c", 2), "b");
  EXPECT_EQ(ExtraigaCampo("a, b,c", 4), "");
  EXPECT_EQ(ExtraigaCampo("a, b,c", 0), "");
  EXPECT_EQ(ExtraigaCampo("\"x,y\",z", 2), "y\"");
}

TEST(Textos, NumerosDentroDeCodigos) {
  QString relleno = "0";
  int prefijo = -1, sufijo = -1;
  EXPECT_EQ(SepareNumero("LOTE0009", 8, relleno, prefijo, sufijo), "LOTE0009");
  EXPECT_EQ(prefijo, 4);
  EXPECT_EQ(sufijo, 0);
  relleno = "ab";
  EXPECT_EQ(SepareNumero("AB12CD", 8, relleno, prefijo, sufijo), "AB  12CD");
  EXPECT_EQ(relleno, " ");
  EXPECT_EQ(sufijo, 2);
  EXPECT_EQ(ExtraigaNumero("LOTE0009", 8), 9);
  EXPECT_EQ(ExtraigaNumero("X", 8), 0);
  EXPECT_EQ(IncrementeNumero("LOTE0009", 8, "0", 1), "LOTE0010");
  EXPECT_EQ(IncrementeNumero("LOTE9999", 8, "0", 1), "LOTE10000");  // grows past the width
  EXPECT_EQ(IncrementeNumero("R-007-A", 7, "0", 5), "R-012-A");
}

TEST(Textos, IdentificacionHexadecimalYComparaciones) {
  EXPECT_EQ(FormateeIdentificacion("112345678", "9-9999-9999"), "1-1234-5678");
  EXPECT_EQ(FormateeIdentificacion("1123", "9-9999-9999"), "1-123      ");
  EXPECT_EQ(FormateeIdentificacion("1123456789012", "9-9999"), "1-1234");
  // In a width: as the mask padded with blanks or cut to it.
  const struct {
    const char *digitos, *mascara;
    int ancho;
  } casos[] = {{"112345678", "9-9999-9999", 23}, {"1123", "9-9999-9999", 23}, {"11234567890123456789012345", "0-000-000000", 23},
               {"112345678", "9-9999-9999", 4},  {"", "9-9", 5},           {"12345", "", 3}};
  QString enSitio;  // the in-place form, one text kept across the cases
  for (const auto& c : casos) {
    const QString esperado =
        FormateeIdentificacion(QString::fromLatin1(c.digitos), ModUtil::AlineeTexto(QString::fromLatin1(c.mascara), c.ancho, 0));
    EXPECT_EQ(FormateeIdentificacion(QString::fromLatin1(c.digitos), QString::fromLatin1(c.mascara), c.ancho), esperado)
        << c.digitos << " " << c.mascara << " " << c.ancho;
    FormateeIdentificacion(QString::fromLatin1(c.digitos), QString::fromLatin1(c.mascara), c.ancho, enSitio);
    EXPECT_EQ(enSitio, esperado) << c.digitos << " " << c.mascara << " " << c.ancho;
  }
  EXPECT_EQ(ConviertaHexadecimal("1A"), 26);
  EXPECT_EQ(ConviertaHexadecimal("FF"), 255);
  EXPECT_EQ(Minimo(2, 1), 1);
  EXPECT_EQ(Minimo(1, 1), 1);
  EXPECT_TRUE(EstaEntre(5, 5, 6));
  EXPECT_TRUE(EstaEntre(6, 5, 6));
  EXPECT_FALSE(EstaEntre(7, 5, 6));
}

TEST(Textos, EsBolsaORegulador) {
  const std::pair<const char*, bool> casos[] = {{"BOLSA", true}, {"REGUL", true}, {"PUEST", false}, {"bolsa", false}};
  for (auto [tipo, esperado] : casos) {
    gLineaComandos = QStringLiteral("-uJUAN -i%1 -tB01").arg(tipo);
    plataforma::FijeLineaComandosReal(QString());
    EXPECT_EQ(EsBolsaORegulador(), esperado) << tipo;
  }
  gLineaComandos.clear();
}

TEST(Fechas, ConviertaFechaPantalla) {
  EXPECT_EQ(ConviertaFechaPantalla("20240315"), "15/03/2024");
  EXPECT_EQ(ConviertaFechaPantalla("20240315", false), "15032024");
}

TEST(Archivos, ExtensionDelNombre) {
  int posicion = -1;
  EXPECT_EQ(DevuelvaExtension("datos.v1.txt ", posicion), "TXT");
  EXPECT_EQ(posicion, 9);
  EXPECT_EQ(DevuelvaExtension("datos", posicion), "");
  EXPECT_EQ(posicion, 0);
  EXPECT_EQ(CambieExtension("datos.txt", "csv"), "datos.csv");
  EXPECT_EQ(CambieExtension("datos", "csv"), "");
}

// A path that is not there cannot be reached; a document that is there stays saved even when no
// program opens it.
TEST(Archivos, AbraArchivoAvisaCuandoNoPuede) {
  QTemporaryDir carpeta;
  const QString escrito = carpeta.filePath("certificado.xlsx");
  QFile archivo(escrito);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.close();
  const struct {
    QString ruta;
    bool abre;
    QString aviso;
  } casos[] = {
      {"/tmp/informe.html", true, ""},
      {"/no/existe.xlsx", false, "Imposible acceder a la ruta /no/existe.xlsx"},
      {escrito, false,
       "El documento quedó guardado en " + escrito + ", pero no se pudo abrir con el programa asociado a su tipo"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.ruta.toStdString());
    pruebas::MensajesGuionados mensajes;
    pruebas::DocumentosGuionados documentos;
    documentos.abreBien = k.abre;
    AbraArchivo(k.ruta);
    EXPECT_EQ(documentos.Abiertos(), QStringList{k.ruta});
    EXPECT_EQ(mensajes.Textos(), k.aviso.isEmpty() ? std::vector<QString>{} : std::vector<QString>{k.aviso});
  }
}

TEST(Archivos, EscojaArchivoDejaElNombreInicialAlCancelar) {
  pruebas::DocumentosGuionados documentos;
  documentos.Elija("/home/u/salida.txt");
  documentos.Cancele();
  QLineEdit caja;
  EscojaArchivo(&caja, true, "txt", "Guardar como", "informe.txt", "Archivos texto (*.txt)|*.txt", 2);
  EXPECT_EQ(caja.text(), "/home/u/salida.txt");
  QString nombre;
  EscojaArchivo(nombre, false, "", "Abrir", "inicial.csv", "", 0);
  EXPECT_EQ(nombre, "inicial.csv");
  ASSERT_EQ(documentos.Pedidos().size(), 2u);
  const plataforma::PedidoArchivo& p = documentos.Pedidos()[0];
  EXPECT_TRUE(p.guardar);
  EXPECT_TRUE(p.confirmeSobreescribir);
  EXPECT_EQ(p.titulo, "Guardar como");
  EXPECT_EQ(p.extensionDefecto, "txt");
  EXPECT_EQ(p.filtro, "Archivos texto (*.txt)|*.txt");
  EXPECT_FALSE(documentos.Pedidos()[1].guardar);
  EXPECT_FALSE(documentos.Pedidos()[1].confirmeSobreescribir);
  EXPECT_EQ(plataforma::FiltroQt("Archivos texto (*.txt)|*.txt|Todos|*.*"),
            "Archivos texto (*.txt);;Todos (*.*)");
}

std::unique_ptr<QComboBox> Combo(std::initializer_list<const char*> items, int estilo = plataforma::vbComboDropdown) {
  std::unique_ptr<QComboBox> combo(plataforma::CreeCombo(estilo));
  for (const char* i : items) plataforma::AgregueItem(combo.get(), i);
  return combo;
}

TEST(Combos, UbiqueEnComboPorCodigoYPorNumero) {
  auto combo = Combo({"USD Dólar", "US Otro", "CRC Colón", "010 Diez"});
  struct Caso {
    const char* texto;
    int largo;
    const char* modo;
    const char* separador;
    int esperado;
  };
  const Caso casos[] = {
      {"us", 0, "c", " ", 1},   // "us " against the first three characters
      {"usd", 3, "c", " ", 0},
      {"crc", 0, "c", " ", 2},
      {"XXX", 0, "c", " ", -1},
      {"", 0, "c", " ", -1},
      {"10", 0, "n", " ", 3},
      {"11", 0, "n", " ", -1},
      {"usd", 3, "z", " ", -1},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(UbiqueEnCombo(combo.get(), c.texto, c.largo, c.modo, c.separador), c.esperado) << c.texto;
}

TEST(Combos, BusqueSincronizeYCopieCodigo) {
  auto combo = Combo({"USD Dólar", "CRC Colón"});
  combo->setEditText("  crc ");
  BusqueEnCombo(combo.get(), 0, "c", " ");
  EXPECT_EQ(combo->currentIndex(), 1);
  // A code the list completed as it was typed is the item it completed to.
  combo->setCurrentIndex(-1);
  combo->setEditText("usd dólar");
  BusqueEnCombo(combo.get(), 3, "c", QString());
  EXPECT_EQ(combo->currentIndex(), 0);

  QLineEdit caja("USD");
  SincronizeCombo(&caja, combo.get(), 0, "c");
  EXPECT_EQ(combo->currentIndex(), 0);
  caja.setText("EUR");
  SincronizeCombo(&caja, combo.get(), 0, "c");
  EXPECT_EQ(combo->currentIndex(), -1);

  combo->setCurrentIndex(1);
  CopieCodigoCombo(&caja, combo.get(), " ");
  EXPECT_EQ(caja.text(), "CRC");
  plataforma::ElijaIndice(combo.get(), -1);
  combo->setEditText(" libre ");
  CopieCodigoCombo(&caja, combo.get(), " ");
  EXPECT_EQ(caja.text(), "libre");
  auto sinSeparador = Combo({"UNO"}, plataforma::vbComboDropdownList);
  sinSeparador->setCurrentIndex(0);
  CopieCodigoCombo(&caja, sinSeparador.get(), "-");
  EXPECT_EQ(caja.text(), "UNO");
}

TEST(Combos, VacieColeccion) {
  std::list<int> lista{1, 2};
  VacieColeccion(lista);
  EXPECT_TRUE(lista.empty());
}

class LleneComboTest : public pruebas::EntornoFundacion {};

TEST_F(LleneComboTest, AgregaLaPrimeraColumnaDeCadaFila) {
  auto combo = Combo({"viejo"});
  conexion_->EncoleFilas({"codigo", "nombre"}, {{"USD", "Dólar"}, {"CRC", "Colón"}});
  LleneCombo(combo.get(), "select codigo, nombre from custodia..INT_MONEDA");
  ASSERT_EQ(conexion_->Lotes().size(), 1u);
  EXPECT_EQ(conexion_->Lotes()[0], "select codigo, nombre from custodia..INT_MONEDA");
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(0), "USD");
  EXPECT_EQ(combo->itemText(1), "CRC");
  EXPECT_EQ(combo->currentIndex(), -1);
}

TEST(Botones, IndiceMuestreYAyudaPorClave) {
  plataforma::ListaImagenes imagenes;
  imagenes.Agregue("Buscar", QIcon());
  imagenes.Agregue("grabar", QIcon());
  plataforma::BarraHerramientas barra;
  barra.AgregueBoton("buscar", "Buscar");
  barra.AgregueSeparador();
  barra.AgregueBoton("Grabar ", "Grabar");
  EXPECT_EQ(IndiceBoton(&barra, " GRABAR"), 3);
  EXPECT_EQ(IndiceBoton(&barra, "buscar"), 1);
  EXPECT_EQ(IndiceBoton(&barra, "borrar"), -1);
  EXPECT_EQ(IndiceBoton(nullptr, "buscar"), 0);
  EXPECT_EQ(IndiceImagen(&imagenes, "buscar "), 1);
  EXPECT_EQ(IndiceImagen(&imagenes, "ver"), -1);
  EXPECT_EQ(IndiceImagen(nullptr, "ver"), -1);
  MuestreBoton(&barra, "grabar", false);
  EXPECT_FALSE(barra.Boton(3)->isVisible());
  MuestreBoton(&barra, "grabar", true);
  EXPECT_TRUE(barra.Boton(3)->isVisible());
  CambieAyudaBoton(&barra, "buscar", "Buscar registros");
  EXPECT_EQ(barra.Boton(1)->toolTip(), "Buscar registros");
  CambieAyudaBoton(&barra, "nada", "x");
  MuestreBoton(&barra, "nada", false);
  MuestreBoton(nullptr, "nada", false);
}

TEST(Teclas, FiltreTecla) {
  struct Caso {
    int tecla;
    int esperada;
  };
  const Caso casos[] = {{',', 0}, {';', 0}, {'\t', 0}, {'_', ' '}, {'a', 'A'}, {'B', 'B'}, {'1', '1'}};
  for (const Caso& c : casos) {
    int k = c.tecla;
    FiltreTecla(nullptr, k, ",;\t", "_", "M");
    EXPECT_EQ(k, c.esperada) << c.tecla;
  }
  int k = 'Q';
  FiltreTecla(nullptr, k, "", "", "m");
  EXPECT_EQ(k, 'q');
}

TEST(Teclas, EnterAvanzaComoTabYSeleccion) {
  QDialog forma;
  auto* a = new QLineEdit(&forma);
  auto* b = new QLineEdit(&forma);
  auto* l = new QVBoxLayout(&forma);
  l->addWidget(a);
  l->addWidget(b);
  plataforma::InstaleFiltroTeclas(a, [a](int& k) { FiltreTecla(a, k, "", "", "M"); });
  forma.show();
  QApplication::setActiveWindow(&forma);
  a->setFocus();
  QApplication::processEvents();
  QTest::keyClicks(a, "xy");
  QTest::keyClick(a, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(a->text(), "XY");
  EXPECT_EQ(QApplication::focusWidget(), b);

  b->setText("abcdef");
  b->setCursorPosition(2);
  SeleccioneTexto(b);
  EXPECT_EQ(b->selectedText(), "cdef");
  b->setEnabled(false);
  EnfoqueSiPuede(b);
  EnfoqueSiPuede(a);
  EXPECT_EQ(QApplication::focusWidget(), a);
}

TEST(Pite, PasaPorElServicio) {
  pruebas::MensajesGuionados mensajes;
  Funciones_Varias::Pite();
  EXPECT_EQ(mensajes.Beeps(), 1);
}

}  // namespace funciones_varias_test_cpp
