#include <gtest/gtest.h>

#include "testing/SilencioQt.h"

#include "testing/ImpresionQt.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QWidget>

#include "foundation/ArchivoInforme.h"
#include "foundation/CEREPORT.h"
#include "foundation/Windows1252.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/claInforme.h"

#include "foundation/CERUTINA.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Impresora.h"
#include "foundation/tests/ConexionInstalada.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ImpresoraGuionada.h"
#include "testing/ServiciosGuionados.h"

namespace cla_informe_test_cpp {

// A small report: one query, its rows printed as "linea N" under the general heading, or as a
// data file.
class InformeMuestra : public QWidget, public FormaInforme {
 public:
  explicit InformeMuestra(const QString& nombre = QStringLiteral("CIINPRUE")) {
    setObjectName(nombre);
    setWindowTitle(QStringLiteral("Informe de prueba"));
    barra = new plataforma::BarraEstado(1, this);
    motor.forma = this;
    motor.BarraEstado = barra;
    motor.InformeTradicional = false;
    motor.InicioClase();
  }
  QWidget* Ventana() override { return this; }
  bool infObtieneDatosInforme() override {
    ModUtil::EjecuteSql(QStringLiteral("select * from marbo..PRUEBA"));
    return Funciones_Varias::HayFila();
  }
  void infGeneraInforme() override {
    if (motor.Destino == QLatin1String("ARCHIVO")) {
      motor.GenereArchivo(QStringLiteral("Archivo de datos"), QStringLiteral("datos.csv"),
                          hileraDatos, carpeta);
      return;
    }
    if (!motor.InicioInforme()) return;
    motor.ContadorPaginas = 0;
    motor.Titulo = QStringLiteral("TITULO");
    if (motor.InformeTradicional) {
      infLleneEncabezado();
      CERUTINA::ImprimaEncabezado(objectName(), gEncabezado1, "", "", "", "", "", "", "", "", "",
                                  motor.CantidadColumnas, motor.Destino, motor.ContadorPaginas,
                                  motor.ContadorLineas);
    } else {
      motor.EncabezadoGeneral();
    }
    for (int i = 1; i <= lineas; ++i) motor.ImprimaLinea(QStringLiteral("linea %1").arg(i));
    finOk = motor.FinInforme();
  }
  void infLleneEncabezado() override { gEncabezado1 = QStringLiteral("ENCABEZADO"); }

  claInforme motor;
  plataforma::BarraEstado* barra;
  int lineas = 0;
  bool finOk = false;
  QString hileraDatos;
  QString carpeta;
};

struct MotorInforme : ::testing::Test {
  MotorInforme() { gNombreEmpresa = QStringLiteral("EMPRESA"); }
  ~MotorInforme() override { CEREPORT::Descargue(); }
  void UnaFila() { conexion->EncoleFilas({"a"}, {{"1"}}); }
  void EligeArchivo(const QString& ruta) { documentos.Elija(ruta); }
  QString Leido(const QString& ruta) {
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
  }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  pruebas::DocumentosGuionados documentos;
  QTemporaryDir dir;
};

TEST_F(MotorInforme, RangoDePaginasCuentaTodoYEscribeSoloSuRango) {
  InformeMuestra f;
  f.motor.LineasPorPagina = 10;  // 4 heading lines + 7 body lines a page
  f.motor.PaginaDesde = 2;
  f.motor.PaginaHasta = 3;
  f.lineas = 35;
  const QString ruta = dir.filePath(QStringLiteral("copia.txt"));
  EligeArchivo(ruta);
  UnaFila();
  f.motor.OpcionMenu(QStringLiteral("Copia"));
  EXPECT_TRUE(f.finOk);
  EXPECT_EQ(f.motor.ContadorPaginas, 5);
  const QString texto = Leido(ruta);
  EXPECT_FALSE(texto.contains(QStringLiteral("linea 7\r\n")));
  EXPECT_TRUE(texto.contains(QStringLiteral("linea 8\r\n")));
  EXPECT_TRUE(texto.contains(QStringLiteral("linea 21\r\n")));
  EXPECT_FALSE(texto.contains(QStringLiteral("linea 22\r\n")));
  EXPECT_EQ(texto.count(QLatin1Char('\f')), 2);
  EXPECT_TRUE(texto.contains(QStringLiteral("PÁGINA: 2")));
  EXPECT_EQ(f.motor.NombreArchivo, ruta);
  ASSERT_EQ(documentos.Pedidos().size(), 1u);
  EXPECT_EQ(documentos.Pedidos()[0].titulo, QStringLiteral("Escriba el nombre del archivo texto"));
  EXPECT_EQ(documentos.Pedidos()[0].nombreInicial, QDir(CERUTINA::CarpetaInformes()).filePath(QStringLiteral("Informe.txt")));
  EXPECT_TRUE(documentos.Pedidos()[0].guardar);
  EXPECT_TRUE(mensajes.Cajas().empty());
  EXPECT_EQ(f.barra->TextoPanel(1), QString());
  EXPECT_EQ(f.barra->TextoPanel(2), QStringLiteral("ciinprue"));
}

TEST_F(MotorInforme, SaltoDePaginaDespuesDeLineasPorPaginaMasUna) {
  InformeMuestra f;
  f.motor.Destino = QStringLiteral("ARCHIVO");
  f.motor.EncabezadoGeneral();
  EXPECT_EQ(f.motor.ContadorLineas, 4);
  f.motor.ImprimaLinea(QStringLiteral("x"), 82);
  EXPECT_EQ(f.motor.ContadorLineas, 86);
  EXPECT_EQ(f.motor.ContadorPaginas, 1);
  f.motor.ImprimaLinea(QStringLiteral("x"));
  EXPECT_EQ(f.motor.ContadorPaginas, 2);
  f.motor.ImprimaLinea(QStringLiteral("x"), 0);
  f.motor.ImprimaLinea(QStringLiteral("x"), -3);
  EXPECT_EQ(f.motor.ContadorLineas, 5);
}

TEST_F(MotorInforme, OrientacionYRegla) {
  claInforme m;
  EXPECT_EQ(m.Orientación(), 1);
  m.FijeOrientación(2);
  EXPECT_EQ(m.Orientación(), 2);
  m.FijeOrientación(3);
  EXPECT_EQ(m.Orientación(), 1);
  EXPECT_EQ(claInforme::Regla(21), QStringLiteral(".........10........20"));
  EXPECT_EQ(claInforme::Regla(25), QStringLiteral(".........10........20...."));
  EXPECT_EQ(claInforme::Regla(10), QStringLiteral(".........1"));
}

TEST_F(MotorInforme, ArchivoDeDatosConColumnasElegidasYValoresCitados) {
  InformeMuestra f;
  f.hileraDatos = QStringLiteral("1,3-9");
  f.carpeta = dir.path();
  const QString ruta = dir.filePath(QStringLiteral("datos.csv"));
  EligeArchivo(ruta);
  std::vector<std::string> columnas;
  std::vector<std::string> fila1, fila2;
  for (int c = 1; c <= 10; ++c) {
    columnas.push_back("c" + std::to_string(c));
    fila1.push_back("a" + std::to_string(c));
    fila2.push_back("b" + std::to_string(c));
  }
  fila2[2] = "x,\"y\"";
  conexion->EncoleFilas(columnas, {fila1, fila2});
  f.motor.OpcionMenu(QStringLiteral("ascii"));
  EXPECT_EQ(Leido(ruta), QStringLiteral("a1,a3,a4,a5,a6,a7,a8,a9,\r\n"
                                        "b1,\"x,\"\"y\"\"\",b4,b5,b6,b7,b8,b9,\r\n"));
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{QStringLiteral("2 registros transferidos exitosamente")});
  EXPECT_EQ(f.motor.Destino, QStringLiteral("ARCHIVO"));
  EXPECT_EQ(documentos.Pedidos()[0].titulo, QStringLiteral("Archivo de datos"));
  EXPECT_EQ(documentos.Pedidos()[0].nombreInicial, dir.filePath(QStringLiteral("datos.csv")));
}

TEST_F(MotorInforme, ArchivoQueNoSePuedeEscribirMuestraErrorYNoExito) {
  InformeMuestra f;
  EligeArchivo(dir.filePath(QStringLiteral("no/existe/datos.csv")));
  UnaFila();
  f.motor.OpcionMenu(QStringLiteral("ascii"));
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  // A folder that does not exist is the path-not-found error.
  EXPECT_TRUE(mensajes.Cajas()[0].texto.startsWith(QStringLiteral("Error [76 ")));
  EXPECT_TRUE(mensajes.Cajas()[0].texto.endsWith(
      QStringLiteral("] durante la impresión del informe, favor notifique a MARBO/KTL")));
  EXPECT_EQ(mensajes.Cajas()[0].titulo, QStringLiteral("Error en impresión"));
  EXPECT_EQ(mensajes.Cajas()[0].estilo, plataforma::vbQuestion);
}

TEST_F(MotorInforme, DialogoCanceladoEsImpresionCancelada) {
  for (const char* boton : {"imprimir", "copia", "ascii"}) {
    const std::size_t antes = mensajes.Cajas().size();
    InformeMuestra f;
    UnaFila();
    f.motor.OpcionMenu(QString::fromLatin1(boton));
    ASSERT_EQ(mensajes.Cajas().size(), antes + 1) << boton;
    EXPECT_EQ(mensajes.Cajas().back().texto, QStringLiteral("Impresión fue cancelada")) << boton;
  }
}

TEST_F(MotorInforme, SinDatos) {
  const struct {
    const char* forma;
    const char* accionista;
    std::vector<QString> cajas;
  } casos[] = {
      {"CIINPRUE", "", {QStringLiteral("No existe información para mostrar en el informe.")}},
      {"CIINMOAC", "", {}},
      {"CIINMOAC", "0001",
       {QStringLiteral("Este cliente no tiene acciones con las condiciones consultadas. \n"
                       "                          Muchas Gracias.                          ")}},
  };
  for (const auto& c : casos) {
    const std::size_t antes = mensajes.Cajas().size();
    InformeMuestra f(QString::fromLatin1(c.forma));
    auto* num = new QLineEdit(&f);
    num->setObjectName(QStringLiteral("txtNum_acc"));
    num->setText(QString::fromLatin1(c.accionista));
    f.motor.OpcionMenu(QStringLiteral("visualizar"));
    const std::vector<QString> textos = mensajes.Textos();
    EXPECT_EQ(std::vector<QString>(textos.begin() + antes, textos.end()), c.cajas) << c.forma << c.accionista;
  }
}

TEST_F(MotorInforme, VisorMuestraLasPaginasOAvisaQueNoHay) {
  InformeMuestra f;
  f.lineas = 100;
  int paginas = 0;
  modales.Guione(QStringLiteral("CEREPORT"), [&](QDialog& d) {
    d.show();
    paginas = static_cast<CEREPORT&>(d).CantidadPaginas();
    return int(QDialog::Accepted);
  });
  UnaFila();
  f.motor.OpcionMenu(QStringLiteral("visualizar"));
  EXPECT_EQ(paginas, 2);  // 104 lines + 3 blank + rule + footer, 60 to a page
  EXPECT_EQ(CEREPORT::Cargado(), nullptr);

  f.motor.PaginaDesde = 4;
  UnaFila();
  f.motor.ImprimioAlgo = false;
  f.motor.OpcionMenu(QStringLiteral("visualizar"));
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{QStringLiteral("No hay páginas para presentar")});
}

TEST_F(MotorInforme, ImpresoraAPdf) {
  InformeMuestra f;
  f.lineas = 200;
  f.motor.FijeOrientación(2);
  const QString ruta = dir.filePath(QStringLiteral("informe.pdf"));
  modales.Guione(QStringLiteral("DialogoImpresora"), [&](QDialog&) {
    auto& p = plataforma::ImpresoraPrograma().Printer();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(ruta);
    return int(QDialog::Accepted);
  });
  UnaFila();
  f.motor.OpcionMenu(QStringLiteral("imprimir"));
  EXPECT_TRUE(f.finOk);
  EXPECT_TRUE(mensajes.Cajas().empty());
  EXPECT_EQ(f.motor.ContadorPaginas, 3);
  EXPECT_GE(plataforma::ImpresoraPrograma().PaginasImpresas(), 3);
  EXPECT_GT(QFile(ruta).size(), 0);
}

TEST_F(MotorInforme, InformeTradicionalUsaElEncabezadoClasico) {
  InformeMuestra f;
  f.motor.InformeTradicional = true;
  f.motor.CantidadColumnas = 40;
  f.lineas = 3;
  const QString ruta = dir.filePath(QStringLiteral("t.txt"));
  EligeArchivo(ruta);
  UnaFila();
  f.motor.OpcionMenu(QStringLiteral("copia"));
  const QStringList l = Leido(ruta).split(QStringLiteral("\r\n"));
  EXPECT_TRUE(l[0].startsWith(QStringLiteral("EMPRESA")));
  EXPECT_TRUE(l[2].contains(QStringLiteral("ENCABEZADO")));
  EXPECT_TRUE(l[2].endsWith(QStringLiteral("PAG:   1")));
  EXPECT_EQ(l[4], QStringLiteral("linea 1"));
}

TEST_F(MotorInforme, MemoCortadoEnBlancos) {
  InformeMuestra f;
  f.motor.CantidadColumnas = 10;
  f.motor.Sangria = 2;
  const QString ruta = dir.filePath(QStringLiteral("m.txt"));
  EligeArchivo(ruta);
  f.motor.Destino = QStringLiteral("COPIA");
  ASSERT_TRUE(f.motor.InicioInforme());
  f.motor.ImprimaMemo(QStringLiteral("uno dos tres cuatro"));
  f.motor.LineasPorPagina = 0;
  ASSERT_TRUE(f.motor.FinInforme());
  EXPECT_TRUE(Leido(ruta).startsWith(QStringLiteral("  uno dos\r\n  tres\r\n  cuatro\r\n")));
}

TEST_F(MotorInforme, InformeLargoAlVisor) {
  InformeMuestra f;
  f.lineas = 10000;
  f.motor.CantidadColumnas = 90;
  int paginas = 0;
  QString mostrada;
  modales.Guione(QStringLiteral("CEREPORT"), [&](QDialog& d) {
    d.show();
    auto& visor = static_cast<CEREPORT&>(d);
    paginas = visor.CantidadPaginas();
    mostrada = visor.Texto->toPlainText();
    return int(QDialog::Accepted);
  });
  UnaFila();
  f.motor.OpcionMenu(QStringLiteral("visualizar"));
  EXPECT_GT(paginas, 160);
  EXPECT_LE(mostrada.count(QLatin1Char('\n')), 90);  // only the page shown is on screen
  EXPECT_TRUE(f.finOk);
}

TEST_F(MotorInforme, ImpresoraQueNoAbreSeInformaComoApagada) {
  pruebas::SilencioQt silencio(QStringLiteral("QPainter::begin(): Returned false"));
  InformeMuestra f;
  f.lineas = 5;
  modales.Guione(QStringLiteral("DialogoImpresora"), [&](QDialog&) {
    auto& p = plataforma::ImpresoraPrograma().Printer();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(dir.filePath(QStringLiteral("no/existe/informe.pdf")));
    return int(QDialog::Accepted);
  });
  UnaFila();
  f.motor.OpcionMenu(QStringLiteral("imprimir"));
  EXPECT_FALSE(f.finOk);
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, QStringLiteral("Impresora aparentemente apagada, revísela"));
  EXPECT_EQ(mensajes.Cajas()[0].titulo, QStringLiteral("Error en impresión"));
}

TEST_F(MotorInforme, ImpresoraQueSeApagaAMitadTerminaLaCorridaConElError) {
  pruebas::ImpresoraGuionada impresora;
  impresora.fallaTrasLineas = 50;
  modales.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
  InformeMuestra f;
  f.lineas = 200;
  UnaFila();
  f.motor.OpcionMenu(QStringLiteral("imprimir"));
  EXPECT_FALSE(f.finOk);  // the form's run never reached its end
  EXPECT_EQ(impresora.lineas.size(), 50);
  EXPECT_TRUE(impresora.descartado);
  EXPECT_FALSE(impresora.terminado);
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, QStringLiteral("Impresora aparentemente apagada, revísela"));
  EXPECT_EQ(mensajes.Cajas()[0].titulo, QStringLiteral("Error en impresión"));
  EXPECT_EQ(f.barra->TextoPanel(1), QString());
}

TEST_F(MotorInforme, CopiaEnCarpetaQueNoSePuedeEscribirNoDejaNadaYLoDice) {
  // A path under a regular file cannot be created, whoever runs the test.
  const QString archivo = dir.filePath(QStringLiteral("archivo"));
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EligeArchivo(archivo + QStringLiteral("/copia.txt"));
  InformeMuestra forma;
  forma.lineas = 5;
  UnaFila();
  forma.motor.OpcionMenu(QStringLiteral("copia"));
  EXPECT_FALSE(forma.finOk);
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_TRUE(mensajes.Cajas()[0].texto.startsWith(QStringLiteral("Error [75 ")));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("archivo")});
  EXPECT_EQ(gArchivoInforme, nullptr);
}

TEST_F(MotorInforme, FinDePaginaConLaSangriaDelEncabezado) {
  InformeMuestra f;
  f.motor.CantidadColumnas = 30;
  f.motor.Sangria = 3;
  f.motor.LineasPorPagina = 8;
  f.lineas = 1;
  const QString ruta = dir.filePath(QStringLiteral("s.txt"));
  EligeArchivo(ruta);
  UnaFila();
  f.motor.OpcionMenu(QStringLiteral("copia"));
  ASSERT_TRUE(f.finOk);
  const QStringList l = Leido(ruta).split(QStringLiteral("\r\n"));
  ASSERT_GE(l.size(), 10);
  EXPECT_TRUE(l[2].startsWith(QStringLiteral("   EMPRESA")));        // heading
  EXPECT_EQ(l[4], QStringLiteral("   linea 1"));
  EXPECT_EQ(l[7], QStringLiteral("   ") + QString(30, QLatin1Char('-')));  // page-end rule
  EXPECT_TRUE(l[8].startsWith(QStringLiteral("   ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
  EXPECT_TRUE(l[8].endsWith(QStringLiteral("PÁGINA: 1")));
  EXPECT_EQ(l[8].size(), 33);
}

// The copy's lines are UTF-8 whether or not they hold other characters than ASCII, and each
// footer carries the local date and time of its page.
TEST_F(MotorInforme, CopiaEnUtf8ConLaHoraLocalAlPie) {
  gNombreEmpresa = QStringLiteral("EMPRESA ÑANDÚ");
  InformeMuestra f;
  f.motor.CantidadColumnas = 30;
  f.motor.LineasPorPagina = 8;
  f.lineas = 2;
  const QString ruta = dir.filePath(QStringLiteral("u.txt"));
  EligeArchivo(ruta);
  UnaFila();
  const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
  f.motor.OpcionMenu(QStringLiteral("copia"));
  const QDateTime despues = QDateTime::currentDateTime().addSecs(1);
  ASSERT_TRUE(f.finOk);
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  const QList<QByteArray> l = archivo.readAll().split('\n');
  ASSERT_GE(l.size(), 10);
  EXPECT_EQ(l[2], QStringLiteral("EMPRESA ÑANDÚ         CIINPRUE\r").toUtf8());
  EXPECT_EQ(l[4], QByteArray("linea 1\r"));
  EXPECT_EQ(l[5], QByteArray("linea 2\r"));
  const QDateTime pie = QDateTime::fromString(QString::fromUtf8(l[8].left(19)), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  EXPECT_TRUE(pie.isValid()) << l[8].toStdString();
  EXPECT_LE(antes, pie);
  EXPECT_LE(pie, despues);
}

// The file's lines after their margin: ASCII, copied byte for byte eight and four characters at
// a time, and lines with another character anywhere (in the first eight, the middle, the last
// ones), which go through the encoder, each after its blanks and ended by CR LF. The classic
// routines' writes to the file's device keep their place among the lines, over many blocks.
TEST(ArchivoDeInforme, LineasConSuSangriaEnCadaCodificacion) {
  QTemporaryDir carpeta;
  const QString lineas[] = {QString(), QStringLiteral("a"), QStringLiteral("abc"), QStringLiteral("linea de prueba ascii 1234567"),
                            QStringLiteral("Ñandú"), QStringLiteral("PÁGINA: 1"), QStringLiteral("0123456789abcdefghiÓ"),
                            QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz €"), QStringLiteral("0123456789abcdefghijklmnop\u0100q")};
  for (const auto codificacion : {ArchivoInforme::Codificacion::Utf8, ArchivoInforme::Codificacion::Windows1252}) {
    const QString ruta = carpeta.filePath(QStringLiteral("a.txt"));
    QByteArray esperado;
    {
      ArchivoInforme archivo(ruta, codificacion);
      for (const qsizetype sangria : {0, 3})
        for (const QString& linea : lineas) {
          archivo.Escriba(linea, sangria);
          esperado += QByteArray(sangria, ' ') +
                      (codificacion == ArchivoInforme::Codificacion::Utf8 ? linea.toUtf8() : Windows1252::Codifique(linea)) + "\r\n";
        }
      for (int i = 0; i < 8000; ++i) {
        const QByteArray numero = QByteArray::number(i);
        archivo.Escriba(QString::fromLatin1("linea " + numero), 2);
        esperado += "  linea " + numero + "\r\n";
        if (i % 7 == 0) {
          ASSERT_EQ(archivo.Dispositivo()->write("clasica " + numero + "\r\n"), 10 + numero.size());
          esperado += "clasica " + numero + "\r\n";
        }
      }
      archivo.Confirme();
    }
    QFile leido(ruta);
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    EXPECT_EQ(leido.readAll(), esperado);
  }
}

}  // namespace cla_informe_test_cpp
