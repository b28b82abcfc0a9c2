#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QFile>
#include <QTemporaryDir>

#include "foundation/CEREPORT.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/tests/ConexionInstalada.h"
#include "platform/os/LineaComandos.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ImpresoraGuionada.h"
#include "testing/ServiciosGuionados.h"

namespace corrida_clasica_test_cpp {

const QString kMarca = QStringLiteral("update marbo..PRUEBA set ind_imp = '1' where ind_imp = '0'");

// A small classic report: the rows of one query as "code value" lines under the classic heading,
// a page every `largoPagina` lines; a printer run that ends whole marks its rows as printed. The
// comma-file destination writes the rows instead.
struct ReporteMuestra {
  explicit ReporteMuestra(DestinoInforme d) : destino(std::move(d)) {}
  DestinoInforme destino;
  int largoPagina = 10;
  CorridaClasica::Palabras palabras = PalabrasError::ConsultaPrimero;
  std::function<bool()> reintento;
  QString copia;  // a text file of the pages instead of printer or viewer

  bool Corra() {
    ModUtil::EjecuteSql(QStringLiteral("select cod, val from marbo..PRUEBA"));
    if (!Funciones_Varias::HayFila()) return false;
    CorridaClasica corrida(destino, palabras);
    corrida.PregunteReintento = reintento;
    corrida.LleneEncabezado = [] {
      gEncabezado1 = QStringLiteral("TITULOS");
      gEncabezado9 = QStringLiteral("CODIGO         VALOR");
    };
    return corrida.Ejecute([&] {
      if (destino == QLatin1String("ARCHIVO")) {
        CorridaClasica::AviseTransferidos(corrida.EscribaArchivo(
            CorridaClasica::kArchivoAscii, CorridaClasica::NombreConEmpresa(QStringLiteral("PRU.TXT")),
            QStringLiteral("cod,val"), [] {
              return Funciones_Varias::DevuelvaColumna(1) + QLatin1Char(',') +
                     Funciones_Varias::DevuelvaColumna(2);
            }));
        return;
      }
      if (copia.isEmpty())
        corrida.PrepareDestino();
      else
        corrida.AbraCopia(CorridaClasica::kArchivoDestino, copia);
      gAnchoInforme = 40;
      gContadorPaginas = 0;
      gContadorLineas = 0;
      corrida.Encabece(QStringLiteral("CEPRUEBA"));
      do {
        if (gContadorLineas >= largoPagina) corrida.NuevaPagina(QStringLiteral("CEPRUEBA"));
        const QString linea = CERUTINA::AjusteIzquierda(Funciones_Varias::DevuelvaColumna(1), 10) +
                              CERUTINA::AjusteDerecha(Funciones_Varias::DevuelvaColumna(2), 10);
        // Lines built in place reach every destination as the others do.
        if (gContadorLineas % 2 == 0)
          corrida.Escriba(linea);
        else
          corrida.Escriba(QStringView(linea));
      } while (Funciones_Varias::HayFila());
      corrida.Termine();
      if (destino == QLatin1String("IMPRESORA")) ModUtil::EjecuteSql(kMarca);
    });
  }
};

struct CorridaDePrueba : ::testing::Test {
  CorridaDePrueba() {
    gNombreEmpresa = QStringLiteral("EMPRESA");
    gFechaServidor = QStringLiteral("20230115");
    gHoraServidor = QStringLiteral("093500AM");
    for (QString* h : {&gEncabezado1, &gEncabezado2, &gEncabezado3, &gEncabezado4, &gEncabezado5,
                       &gEncabezado6, &gEncabezado7, &gEncabezado8, &gEncabezado9, &gEncabezado10})
      h->clear();
    modales.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
  }
  ~CorridaDePrueba() override { CEREPORT::Descargue(); }

  void Filas(int n) {
    std::vector<std::vector<std::string>> filas;
    for (int i = 1; i <= n; ++i) filas.push_back({"C" + std::to_string(i), std::to_string(i * 10)});
    conexion->EncoleFilas({"cod", "val"}, std::move(filas));
  }
  int Marcas() const {
    int n = 0;
    for (const std::string& lote : conexion->Lotes()) n += QString::fromStdString(lote) == kMarca;
    return n;
  }
  bool Marco() const { return Marcas() > 0; }
  static void Cree(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
  }
  static QString Leido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  pruebas::DocumentosGuionados documentos;
  pruebas::ImpresoraGuionada impresora;
  QTemporaryDir dir;
};

TEST_F(CorridaDePrueba, ImpresoraCompletaMarcaLoImpreso) {
  ReporteMuestra r{QStringLiteral("IMPRESORA")};
  Filas(25);
  EXPECT_TRUE(r.Corra());
  EXPECT_TRUE(impresora.terminado);
  EXPECT_TRUE(Marco());
  EXPECT_TRUE(mensajes.Cajas().empty());
  EXPECT_EQ(impresora.saltos, 6);  // 6 heading lines + 4 rows fill each page of 10
  EXPECT_EQ(impresora.lineas.size(), 7 * 6 + 25);
  EXPECT_TRUE(impresora.lineas[2].endsWith(QStringLiteral("PAG:   1")));
  EXPECT_EQ(impresora.lineas[6], QStringLiteral("C1                10"));
  EXPECT_EQ(gContadorPaginas, 7);
}

TEST_F(CorridaDePrueba, ImpresoraQueSeApagaAMitadTerminaConElErrorYNoMarca) {
  impresora.fallaTrasLineas = 12;
  ReporteMuestra r{QStringLiteral("IMPRESORA")};
  Filas(25);
  EXPECT_FALSE(r.Corra());
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, QStringLiteral("Error en la impresión, revise la impresora"));
  EXPECT_EQ(mensajes.Cajas()[0].estilo, plataforma::vbQuestion);
  EXPECT_EQ(mensajes.Cajas()[0].titulo, QString());
  EXPECT_FALSE(Marco());
  EXPECT_FALSE(impresora.terminado);
  EXPECT_TRUE(impresora.descartado);
  EXPECT_EQ(impresora.lineas.size(), 12);  // the run stopped at the failed line
}

TEST_F(CorridaDePrueba, ReintentoDeLaImpresora) {
  const QString pregunta = QStringLiteral("La impresora no está lista, favor revisar. Desea Reintentar..?");
  const struct {
    int respuesta;
    bool termina;
    int lineas;
  } casos[] = {{plataforma::vbYes, true, 6 + 4 + 6 + 1}, {plataforma::vbNo, false, 8}};
  for (const auto& c : casos) {
    const std::size_t antes = mensajes.Cajas().size();
    impresora.lineas.clear();
    impresora.fallaTrasLineas = 8;  // goes off at the third row
    mensajes.Responda(c.respuesta);
    ReporteMuestra r{QStringLiteral("IMPRESORA")};
    r.palabras = PalabrasError::Proceso;
    r.reintento = CorridaClasica::PregunteReintentoImpresora;
    Filas(5);
    EXPECT_EQ(r.Corra(), c.termina) << c.respuesta;
    ASSERT_EQ(mensajes.Cajas().size(), antes + 1) << c.respuesta;  // declining ends quietly
    const plataforma::CajaMensaje& caja = mensajes.Cajas().back();
    EXPECT_EQ(caja.texto, pregunta);
    EXPECT_EQ(caja.estilo, plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2);
    EXPECT_EQ(caja.titulo, QStringLiteral("Impresión"));
    EXPECT_EQ(impresora.lineas.size(), c.lineas) << c.respuesta;  // no line lost on a retry
  }
  EXPECT_EQ(Marcas(), 1);  // the run that was retried, not the one declined
}

// The other wording: titled with the company's name and Yes by default; No ends the run.
TEST_F(CorridaDePrueba, ReintentoDeLaImpresoraConElNombreDeLaEmpresa) {
  gNombreEmpresa = QStringLiteral("CENTRAL DE VALORES");
  impresora.fallaTrasLineas = 8;
  mensajes.Responda(plataforma::vbNo);
  ReporteMuestra r{QStringLiteral("IMPRESORA")};
  r.palabras = PalabrasError::Proceso;
  r.reintento = CorridaClasica::PregunteReintentoImpresoraEmpresa;
  Filas(5);
  EXPECT_FALSE(r.Corra());
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  const plataforma::CajaMensaje& caja = mensajes.Cajas().back();
  EXPECT_EQ(caja.texto, QStringLiteral(" La impresora no está lista, favor revisar. Desea Reintentar.."));
  EXPECT_EQ(caja.estilo, plataforma::vbYesNo + plataforma::vbCritical);
  EXPECT_EQ(caja.titulo, QStringLiteral("CENTRAL DE VALORES"));
  EXPECT_EQ(Marcas(), 0);
}

TEST_F(CorridaDePrueba, VisorModalConLineasEnBlancoEnCadaSalto) {
  QStringList vistas;
  modales.Guione(QStringLiteral("CEREPORT"), [&](QDialog& d) {
    auto& visor = static_cast<CEREPORT&>(d);
    for (int p = 0; p < visor.CantidadPaginas(); ++p)
      vistas += visor.TextoPagina(p).split(QStringLiteral("\r\n"));
    return int(QDialog::Accepted);
  });
  ReporteMuestra r{QStringLiteral("PANTALLA")};
  Filas(5);
  EXPECT_TRUE(r.Corra());
  EXPECT_EQ(modales.Mostradas(), std::vector<QString>{QStringLiteral("CEREPORT")});
  ASSERT_GE(vistas.size(), 19);
  EXPECT_EQ(vistas.mid(10, 3), QStringList({"", "", ""}));  // the viewer's page break
  EXPECT_TRUE(vistas[13].startsWith(QStringLiteral("EMPRESA")));
  EXPECT_TRUE(vistas[15].endsWith(QStringLiteral("PAG:   2")));
  EXPECT_EQ(vistas[19], QStringLiteral("C5                50"));
  EXPECT_EQ(CEREPORT::Cargado(), nullptr);
  EXPECT_FALSE(Marco());
}

TEST_F(CorridaDePrueba, CopiaDeTextoConSaltoDeHoja) {
  const QString ruta = dir.filePath(QStringLiteral("copia.txt"));
  documentos.Elija(ruta);
  ReporteMuestra r{QStringLiteral("COPIA")};
  r.copia = QStringLiteral("CEPRUEBA.TXT");
  Filas(5);
  EXPECT_TRUE(r.Corra());
  const QString texto = Leido(ruta);
  EXPECT_EQ(texto.count(QLatin1Char('\f')), 1);
  EXPECT_TRUE(texto.endsWith(QStringLiteral("C5                50\r\n")));
  EXPECT_EQ(documentos.Pedidos()[0].titulo, QStringLiteral("Archivo destino"));
  EXPECT_TRUE(documentos.Pedidos()[0].nombreInicial.endsWith(QStringLiteral("/CEPRUEBA.TXT")));
  EXPECT_EQ(gArchivoInforme, nullptr);
}

TEST_F(CorridaDePrueba, CopiaEnCarpetaQueNoSePuedeEscribirNoDejaNadaYLoDice) {
  // A path under a regular file cannot be created, whoever runs the test.
  const QString archivo = dir.filePath(QStringLiteral("archivo"));
  Cree(archivo, "x");
  const QString ruta = archivo + QStringLiteral("/copia.txt");
  documentos.Elija(ruta);
  ReporteMuestra r{QStringLiteral("COPIA")};
  r.copia = QStringLiteral("CEPRUEBA.TXT");
  Filas(3);
  EXPECT_FALSE(r.Corra());
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_TRUE(mensajes.Cajas()[0].texto.startsWith(QStringLiteral("Ha ocurrido un error en la impresión 75 ")));
  EXPECT_FALSE(QFile::exists(ruta));
  EXPECT_EQ(Leido(archivo), QStringLiteral("x"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("archivo")});
  EXPECT_EQ(gArchivoInforme, nullptr);
}

TEST_F(CorridaDePrueba, ArchivoDeComasConEncabezadoYCuenta) {
  gLineaComandos = QStringLiteral("-uANA -tEMP");
  const QString ruta = dir.filePath(QStringLiteral("pru.txt"));
  documentos.Elija(ruta);
  ReporteMuestra r{QStringLiteral("ARCHIVO")};
  Filas(3);
  EXPECT_TRUE(r.Corra());
  EXPECT_EQ(Leido(ruta), QStringLiteral("cod,val\r\nC1,10\r\nC2,20\r\nC3,30\r\n"));
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{QStringLiteral("3 registros transferidos exitosamente")});
  EXPECT_EQ(mensajes.Cajas()[0].estilo, plataforma::vbOKOnly);
  EXPECT_EQ(documentos.Pedidos()[0].titulo, QStringLiteral("Destino y nombre del archivo ASCII a generar"));
  EXPECT_TRUE(documentos.Pedidos()[0].nombreInicial.endsWith(QStringLiteral("/EMPPRU.TXT")));
  EXPECT_TRUE(impresora.lineas.isEmpty());
  gLineaComandos.clear();
}

// A file for the office programs gets its accents and typographic marks in their single bytes;
// what the page lacks becomes "?".
TEST_F(CorridaDePrueba, ArchivoEnLaPaginaDeLasOficinas) {
  const QString ruta = dir.filePath(QStringLiteral("pru.txt"));
  documentos.Elija(ruta);
  conexion->EncoleFilas({"cod"}, {{"Excepci\xC3\xB3n \xE2\x82\xAC \xE2\x80\x9C\xE2\x80\x9D \xE4\xB8\xAD"}});
  ModUtil::EjecuteSql(QStringLiteral("select cod from marbo..PRUEBA"));
  ASSERT_TRUE(Funciones_Varias::HayFila());
  CorridaClasica corrida(QStringLiteral("ARCHIVO"));
  corrida.CodificacionArchivo = ArchivoInforme::Codificacion::Windows1252;
  EXPECT_TRUE(corrida.Ejecute([&] {
    corrida.EscribaArchivo(CorridaClasica::kArchivoAscii, QStringLiteral("PRU.TXT"), QStringLiteral("D\u00EDa,A\u00F1o"),
                           [] { return Funciones_Varias::DevuelvaColumna(1); });
  }));
  ModUtil::CanceleResultados();
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("D\xED" "a,A\xF1o\r\nExcepci\xF3n \x80 \x93\x94 ?\r\n"));
}

// With the naming words set, a file that cannot be written is named, no count is shown and the
// older file stays; a cancelled dialog keeps the family's words.
TEST_F(CorridaDePrueba, ArchivoQueNoSePuedeEscribirSeNombra) {
  const QString archivo = dir.filePath(QStringLiteral("archivo"));
  Cree(archivo, "x");
  for (const QString& ruta : {archivo + QStringLiteral("/pru.txt"), QString()}) {
    if (ruta.isEmpty())
      documentos.Cancele();
    else
      documentos.Elija(ruta);
    Filas(2);
    ModUtil::EjecuteSql(QStringLiteral("select cod, val from marbo..PRUEBA"));
    ASSERT_TRUE(Funciones_Varias::HayFila());
    CorridaClasica corrida(QStringLiteral("ARCHIVO"));
    corrida.PalabrasArchivo = PalabrasError::EscrituraArchivo;
    EXPECT_FALSE(corrida.Ejecute([&] {
      CorridaClasica::AviseTransferidos(corrida.EscribaArchivo(CorridaClasica::kArchivoAscii, QStringLiteral("PRU.TXT"),
                                                               QString(), [] { return Funciones_Varias::DevuelvaColumna(1); }));
    }));
    ModUtil::CanceleResultados();
  }
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{QStringLiteral("Imposible escribir el archivo ") + archivo +
                                                         QStringLiteral("/pru.txt"),
                                                     QStringLiteral("La impresión fue cancelada")}));
  EXPECT_EQ(mensajes.Cajas()[0].Icono(), plataforma::vbCritical);
  EXPECT_EQ(Leido(archivo), QStringLiteral("x"));
}

TEST_F(CorridaDePrueba, DialogoCanceladoDejaElArchivoAnterior) {
  const QString ruta = dir.filePath(QStringLiteral("pru.txt"));
  Cree(ruta, "anterior");
  modales.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Rejected); });
  documentos.Cancele();
  for (const char* destino : {"ARCHIVO", "IMPRESORA"}) {
    ReporteMuestra r{QString::fromLatin1(destino)};
    Filas(2);
    EXPECT_FALSE(r.Corra()) << destino;
  }
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>(2, QStringLiteral("La impresión fue cancelada")));
  EXPECT_TRUE(impresora.lineas.isEmpty());
  EXPECT_EQ(Leido(ruta), QStringLiteral("anterior"));
  EXPECT_FALSE(Marco());
}

// The report's font goes to the printer after its dialog or before it, as the run asks; a
// cancelled dialog shown first leaves the printer's font as it was.
TEST_F(CorridaDePrueba, LaLetraAntesODespuesDelDialogo) {
  gLetraInforme = QStringLiteral("Lucida Console");
  for (const auto orden : {CorridaClasica::Orden::LetraPrimero, CorridaClasica::Orden::DialogoPrimero}) {
    for (const int respuesta : {int(QDialog::Accepted), int(QDialog::Rejected)}) {
      impresora.FijeLetra(QFont(QStringLiteral("Otra")));
      QString enDialogo;
      modales.Guione(QStringLiteral("DialogoImpresora"), [&](QDialog&) {
        enDialogo = impresora.Letra().family();
        return respuesta;
      });
      CorridaClasica corrida(QStringLiteral("IMPRESORA"));
      const bool bien = corrida.Ejecute([&] { corrida.PrepareImpresora(CorridaClasica::Letra::DelInforme, orden); });
      const bool primero = orden == CorridaClasica::Orden::DialogoPrimero;
      EXPECT_EQ(bien, respuesta == int(QDialog::Accepted));
      EXPECT_EQ(enDialogo, primero ? "Otra" : "Lucida Console");
      EXPECT_EQ(impresora.Letra().family(), primero && !bien ? "Otra" : "Lucida Console");
    }
  }
}

// A run that keeps its own heading texts and width passes them; the report globals stay as they are.
TEST_F(CorridaDePrueba, EncabezadoConTextosYAnchoPropios) {
  gAnchoInforme = 40;
  gEncabezado1 = QStringLiteral("GLOBAL");
  std::int16_t paginas = 0, lineas = 0;
  CorridaClasica corrida(QStringLiteral("IMPRESORA"));
  corrida.ContadorPaginas = &paginas;
  corrida.ContadorLineas = &lineas;
  EXPECT_TRUE(corrida.Ejecute([&] {
    corrida.Encabece(QStringLiteral("CEPRUEBA"), {QStringLiteral("PROPIO"), QStringLiteral("FECHA"),
                                                  QStringLiteral("TRES")},
                     60);
  }));
  ASSERT_EQ(impresora.lineas.size(), 6);
  EXPECT_EQ(impresora.lineas[2].size(), 60);
  EXPECT_TRUE(impresora.lineas[2].contains("PROPIO"));
  EXPECT_TRUE(impresora.lineas[2].endsWith(QStringLiteral("PAG:   1")));
  EXPECT_EQ(impresora.lineas[5], "TRES");
  EXPECT_EQ(paginas, 1);
  EXPECT_EQ(lineas, 6);
  EXPECT_EQ(gEncabezado1, "GLOBAL");
  EXPECT_EQ(gAnchoInforme, 40);
}

TEST(PalabrasDeError, CadaFamiliaConSusPalabras) {
  gNombreEmpresa = QStringLiteral("EMPRESA");
  const struct {
    CorridaClasica::Palabras palabras;
    int numero;
    const char* texto;
    int estilo;
    const char* titulo;
    bool pita;
  } casos[] = {
      {PalabrasError::DestinoPrimero, 70, "Archivo en uso por otro usuario, imposible crearlo", 32, "", false},
      {PalabrasError::DestinoPrimero, 57, "Error en la impresión, revise la impresora", 32, "", false},
      {PalabrasError::DestinoPrimero, 32755, "La impresión fue cancelada", 32, "", false},
      {PalabrasError::DestinoPrimero, 75, "Ha ocurrido un error en la impresión", 32, "", false},
      {PalabrasError::ConsultaPrimero, 70, "Ha ocurrido un error en la impresión 70 sin permiso", 32, "", false},
      {PalabrasError::ConsultaPrimero, 57, "Error en la impresión, revise la impresora", 32, "", false},
      {PalabrasError::ConsultaPrimero, 32755, "La impresión fue cancelada", 32, "", false},
      {PalabrasError::Proceso, 76, "Nombre inválido de archivo", 32, "EMPRESA", true},
      {PalabrasError::Proceso, 61, "Disco lleno", 32, "EMPRESA", true},
      {PalabrasError::Proceso, 32755, "El proceso no será ejecutado, error: 32755", 32, "EMPRESA", true},
      {PalabrasError::Proceso, 57, "", 0, "", false},
      {PalabrasError::ArchivoProceso, 57, "Error de entrada/salida en el dispositivo", 48, "EMPRESA", false},
      {PalabrasError::ArchivoProceso, 61, "Disco/diskette lleno", 48, "EMPRESA", false},
      {PalabrasError::ArchivoProceso, 70, "Acceso denegado", 48, "EMPRESA", false},
      {PalabrasError::ArchivoProceso, 32755, "El proceso no será ejecutado", 48, "EMPRESA", false},
  };
  for (const auto& c : casos) {
    const AvisoError a = c.palabras({c.numero, QStringLiteral("sin permiso")});
    EXPECT_EQ(a.texto, QString::fromUtf8(c.texto)) << c.numero;
    EXPECT_EQ(a.estilo, c.estilo) << c.texto;
    EXPECT_EQ(a.titulo, QString::fromUtf8(c.titulo)) << c.texto;
    EXPECT_EQ(a.pita, c.pita) << c.texto;
  }
}

}  // namespace corrida_clasica_test_cpp
