#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "foundation/CEREPORT.h"
#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/instructions/CIINININ.h"
#include "platform/ui/Mensajes.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ImpresoraGuionada.h"
#include "testing/ServiciosGuionados.h"

namespace ciininin_test_cpp {

using Fila = std::vector<std::string>;

// The procedure's 39 columns of a purchase with three clients and of an exchange with notes.
Fila Compra() {
  Fila f(39);
  f[0] = "ALDEB"; f[1] = "ALDEBARAN VALORES"; f[2] = "ALDEB"; f[3] = "1"; f[4] = "CLEARSTREAM BANKING S.A.";
  f[5] = "5"; f[6] = "COMPR"; f[7] = "COMPRA CONTRA PAGO"; f[8] = "08/12/2026"; f[9] = "202600001950";
  f[10] = "71235"; f[11] = "CPT0012345"; f[12] = "BANCO DE INVERSION ATLANTICO"; f[13] = "USTESU016290";
  f[14] = "02"; f[15] = "DOLARES"; f[16] = "99.875"; f[17] = "07/12/2026"; f[18] = "17/12/2026"; f[19] = "A";
  f[20] = "37500.00"; f[21] = "37453.13"; f[22] = "CORREDOR"; f[23] = "FIRMANTE"; f[33] = "T41";
  f[34] = "TESUS"; f[35] = "TESORO, EE.UU."; f[36] = "tbill"; f[37] = "LETRA DEL TESORO";
  return f;
}
Fila Cambio(const std::string& notas) {
  Fila f(39);
  f[0] = "DEPAL"; f[1] = "DEPOSITARIA ALTIPLANO"; f[2] = "DEPAL"; f[3] = "2"; f[4] = "CUSTODIA GLOBAL NUEVA YORK";
  f[5] = "1234"; f[6] = "CAMBI"; f[7] = "CAMBIO DE DIVISAS"; f[8] = "13/12/2026"; f[10] = "NY55001";
  f[19] = "Q"; f[21] = "50000.00"; f[22] = "OPERADOR"; f[24] = "OPERADOR"; f[25] = "14/12/2026"; f[33] = "T9E";
  f[38] = notas;
  return f;
}
std::vector<std::string> Columnas() { return std::vector<std::string>(39, "c"); }

const QString kSeis(6, QLatin1Char(' '));

// Counts the batches sent before the document ended.
struct ImpresoraContada : pruebas::ImpresoraGuionada {
  bool Termine() override {
    lotesAlTerminar = conexion ? conexion->Lotes().size() : 0;
    return ImpresoraGuionada::Termine();
  }
  pruebas::ConexionGuionada* conexion = nullptr;
  std::size_t lotesAlTerminar = 0;
};

struct Impresion : ::testing::Test {
  Impresion() {
    gLineaComandos = QStringLiteral("-uOPERADOR -tKTL -eKTL -iBOLSA");
    gNombreEmpresa = QStringLiteral("EMPRESA");
    gTitulo = QStringLiteral("VORTA");
    conexion->EncoleFilas({"fecha"}, {{"14/12/2026"}});
    forma.pInstruccion = 5;
    forma.Cargue();
    lotesAntes = conexion->Lotes().size();
    modales.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
    impresora.conexion = conexion.conexion;
  }
  ~Impresion() override { CEREPORT::Descargue(); }
  // The server's date and time, then the instructions (and a purchase's clients).
  void Responda(std::vector<Fila> filas, bool conClientes = true) {
    conexion->EncoleFilas({"f", "h"}, {{"20261214", "093500AM"}});
    const bool compra = !filas.empty() && filas[0][33] == "T41";
    conexion->EncoleFilas(Columnas(), std::move(filas));
    if (compra && conClientes)
      conexion->EncoleFilas({"c", "n", "f"}, {{"000112", "JUAN PEREZ MORA ALDEBARAN", "12500.00"},
                                              {"000240", "MARIA SOLIS", "12500.00"},
                                              {"000301", "FONDO UNO", "12500"}});
  }
  std::vector<std::string> LotesNuevos() {
    const auto& l = conexion->Lotes();
    return std::vector<std::string>(l.begin() + static_cast<long>(lotesAntes), l.end());
  }
  void Genere(const char* destino) {
    gDestino = QString::fromLatin1(destino);
    forma.GenereImpresion();
  }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  pruebas::DocumentosGuionados documentos;
  ImpresoraContada impresora;
  QTemporaryDir dir;
  CIINININ forma;
  std::size_t lotesAntes = 0;
};

const std::string kSentencia =
    "execute custodia..sp_INT_InformeInstIndividual\r\n @criterio=0\r\n,@fecha_desde='20261214'\r\n"
    ",@fecha_hasta='20261214'\r\n,@instr_desde=5\r\n,@instr_hasta=5\r\n,@depositante=null\r\n,@sucursal=null\r\n"
    ",@custodio=%C\r\n,@reimpresion=0\r\n,@ignorar_nulas=1";

std::string Sentencia(const std::string& custodio) {
  std::string s = kSentencia;
  return s.replace(s.find("%C"), 2, custodio);
}

// The custodian goes as its whole number or null; nothing to print says so and prints nothing.
TEST_F(Impresion, SentenciaYNadaQueImprimir) {
  const struct {
    const char* tecleado;
    std::string enviado;
  } casos[] = {{"", "null"}, {"12", "12"}, {"0", "null"}, {"2'x", "null"}, {"-3", "null"}};
  for (const auto& k : casos) {
    forma.txCustodio->setText(QString::fromLatin1(k.tecleado));
    Responda({});
    Genere("IMPRESORA");
    const auto lotes = LotesNuevos();
    ASSERT_EQ(lotes.size(), 2u);
    EXPECT_EQ(lotes[1], Sentencia(k.enviado));
    lotesAntes = conexion->Lotes().size();
  }
  ASSERT_EQ(mensajes.Cajas().size(), std::size(casos));
  EXPECT_EQ(mensajes.Cajas()[0].texto, QStringLiteral("No hay datos para el informe solicitado"));
  EXPECT_EQ(mensajes.Cajas()[0].titulo, QStringLiteral("No se puede imprimir"));
  EXPECT_EQ(mensajes.Cajas()[0].estilo, plataforma::vbCritical);
  EXPECT_TRUE(impresora.lineas.isEmpty());
}

// Blocks of 35 lines behind six blanks, the footer on line 33; a new sheet after the second
// (and last); both marked only after the document ended.
TEST_F(Impresion, DosBloquesEnUnaHoja) {
  const std::string notas = std::string(60, 'a') + " " + std::string(70, 'b') + " " + std::string(68, 'c');
  Responda({Compra(), Cambio(notas)});
  Genere("IMPRESORA");
  ASSERT_EQ(impresora.lineas.size(), 70);
  EXPECT_TRUE(impresora.terminado);
  EXPECT_EQ(impresora.saltos, 1);
  for (const QString& l : impresora.lineas) EXPECT_TRUE(l.startsWith(kSeis)) << l.toStdString();
  const auto L = [&](int i) { return impresora.lineas[i].mid(6); };
  const QString igual(80, QLatin1Char('='));
  const std::pair<int, QString> compra[] = {
      {0, igual},
      {1, Funciones_Varias::ArmeLineaTresPartes("EMPRESA", "", "14/12/2026", 80)},
      {2, Funciones_Varias::ArmeLineaTresPartes("CIINININ", "VORTA", "09:35AM", 80)},
      {3, Funciones_Varias::ArmeLineaTresPartes("INSTRUCCIÓN MERCADO INTERNACIONAL", "", "PÁGINA: 1", 80)},
      {5, Funciones_Varias::ArmeLineaTresPartes("COMPRA CONTRA PAGO [COMPR]", "", "NÚMERO DE INSTRUCCIÓN: 5", 80)},
      {6, Funciones_Varias::ArmeLineaTresPartes("08 DE DICIEMBRE DE 2026", "",
                                                "NÚMERO DE REFERENCIA: 202600001950", 80)},
      {8, Funciones_Varias::ArmeLineaTresPartes("CUSTODIO INTERNACIONAL: [1] CLEARSTREAM BANKING S.A.", "",
                                                "CUENTA: 71235", 80)},
      {11, Funciones_Varias::ArmeLineaTresPartes("CONTRAPARTE: [CPT0012345] BANCO DE INVERSION ATLANTICO", "",
                                                 "NÚMERO DE ISIN: USTESU016290", 80)},
      {12, "         INSTRUMENTO: [tbill] LETRA DEL TESORO"},
      {13, "         ENTE EMISOR: [TESUS] TESORO, EE.UU."},
      {14, Funciones_Varias::ArmeLineaTresPartes("MONEDA: DOLARES", "PRECIO NEGOCIADO: 99.8750",
                                                 "ESTADO: AUTORIZADA", 80)},
      {16, Funciones_Varias::ArmeLineaTresPartes("VALOR NOMINAL: 37,500.00", "", "MONTO A CANCELAR: 37,453.13", 80)},
      {17, "--------------------DISTRIBUCIÓN DE LA COMPRA ENTRE CLIENTES--------------------"},
      {19, "             000112 * Acceso restringido *              12,500.00"},
      {22, QString(80, QLatin1Char('-'))},
      {23, ""},
      {32, Funciones_Varias::ArmeLineaTresPartes("INCLUÍDA: CORREDOR", "AUTORIZADA: FIRMANTE  ANULADA: ", "CIERRE: ",
                                                 80)},
      {33, ""},
      {34, igual},
      // The exchange: heading, notes cut at blanks, footer.
      {35, igual},
      {40, Funciones_Varias::ArmeLineaTresPartes("CAMBIO DE DIVISAS [CAMBI]", "", "NÚMERO DE INSTRUCCIÓN: 1,234", 80)},
      {41, Funciones_Varias::ArmeLineaTresPartes("13 DE DICIEMBRE DE 2026", "", "", 80)},
      {46, QStringLiteral("NOTAS: ") + QString(60, 'a')},
      {47, QString(70, 'b')},
      {48, QString(68, 'c')},
      {49, ""},
      {67, Funciones_Varias::ArmeLineaTresPartes("INCLUÍDA: OPERADOR", "AUTORIZADA:   ANULADA: OPERADOR",
                                                 "CIERRE: 14/12/2026", 80)},
      {69, igual},
  };
  for (const auto& [i, texto] : compra) EXPECT_EQ(L(i), texto) << i;
  const auto lotes = LotesNuevos();
  ASSERT_EQ(lotes.size(), 5u);
  EXPECT_EQ(lotes[2],
            "select d.cod_cta+d.cod_sub,c.des_cta+' '+des_suc,d.facial\r\nfrom custodia..INT_DETALLE_COMPRAS d, "
            "marbo..CECUENTA c\r\nwhere d.nem_dep=c.nem_dep\r\nand d.nem_suc=c.nem_suc\r\nand d.cod_cta=c.cod_cta\r\n"
            "and d.cod_sub=c.cod_sub\r\nand d.instruccion=5");
  EXPECT_EQ(impresora.lotesAlTerminar, lotesAntes + 3);  // marked only once the document ended
  EXPECT_EQ(lotes[3], "update INT_INSTRUCCION set impresa='S'\r\nwhere instruccion=5");
  EXPECT_EQ(lotes[4], "update INT_INSTRUCCION set impresa='S'\r\nwhere instruccion=1234");
  EXPECT_TRUE(mensajes.Cajas().empty());
}

// The client names only for a depositant; the state's name, an unknown letter starred.
TEST_F(Impresion, NombresDeClientesYEstados) {
  const struct {
    const char* linea;
    QString cliente;
  } casos[] = {
      {"-uOPERADOR -tKTL -eKTL -iBOLSA", "             000112 * Acceso restringido *              12,500.00"},
      {"-uSUPERVIS -tSUREG -eSUREG -iREGUL", "             000112 * Acceso restringido *              12,500.00"},
      {"-uCORREDOR -tALDEB -eALDEB -iDEPOS", "             000112 JUAN PEREZ MORA ALDEBARAN           12,500.00"},
  };
  for (const auto& k : casos) {
    gLineaComandos = QString::fromLatin1(k.linea);
    impresora.lineas.clear();
    Fila anulada = Compra();
    anulada[19] = "N";
    Responda({anulada});
    Genere("IMPRESORA");
    ASSERT_EQ(impresora.lineas.size(), 35);
    EXPECT_EQ(impresora.lineas[19].mid(6), k.cliente);
    EXPECT_TRUE(impresora.lineas[14].endsWith(QStringLiteral("ESTADO: ANULADA")));
  }
  EXPECT_EQ(CIINININ::DescribaEstado("Q"), QStringLiteral("*******"));
  EXPECT_EQ(impresora.saltos, 0);  // one instruction ends the document on its sheet
}

// A printer that goes off: the words of the failure and nothing marked.
TEST_F(Impresion, ImpresoraQueFallaNoMarca) {
  impresora.fallaTrasLineas = 40;
  Responda({Compra(), Cambio("")});
  Genere("IMPRESORA");
  EXPECT_FALSE(impresora.terminado);
  EXPECT_TRUE(impresora.descartado);
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"Error en la impresión, revise la impresora"}));
  EXPECT_EQ(mensajes.Cajas()[0].estilo, plataforma::vbQuestion);
  for (const std::string& lote : LotesNuevos()) EXPECT_NE(lote.rfind("update", 0), 0u) << lote;
  // A cancelled printer dialog.
  modales.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Rejected); });
  Responda({Cambio("")});
  Genere("IMPRESORA");
  EXPECT_EQ(mensajes.Textos().back(), QStringLiteral("La impresión fue cancelada"));
}

// The instruction's number goes bare into the detail and the mark: one that is not a whole
// number stops the run before anything is printed or sent.
TEST_F(Impresion, NumeroQueNoEsEnteroNoSeEnvia) {
  for (const char* numero : {"5 or 1=1", "", "5;delete INT_INSTRUCCION", "1e3"}) {
    SCOPED_TRACE(numero);
    Fila compra = Compra();
    compra[5] = numero;
    Responda({Cambio(""), compra});
    const auto cajas = mensajes.Cajas().size();
    Genere("IMPRESORA");
    const auto lotes = LotesNuevos();
    ASSERT_EQ(lotes.size(), 2u);
    EXPECT_EQ(lotes[1], Sentencia("null"));
    ASSERT_EQ(mensajes.Cajas().size(), cajas + 1);
    EXPECT_EQ(mensajes.Cajas().back().texto,
              QStringLiteral("La instrucción [") + QString::fromLatin1(numero).trimmed() +
                  QStringLiteral("] no tiene un número válido"));
    EXPECT_EQ(mensajes.Cajas().back().titulo, QStringLiteral("No se puede imprimir"));
    EXPECT_TRUE(impresora.lineas.isEmpty());
    lotesAntes = conexion->Lotes().size();
  }
}

// The viewer gets the lines as they are and marks what it was given.
TEST_F(Impresion, VisorMarcaLoMostrado) {
  QStringList paginas;
  modales.Guione(QStringLiteral("CEREPORT"), [&](QDialog& d) {
    auto& visor = static_cast<CEREPORT&>(d);
    for (int p = 0; p < visor.CantidadPaginas(); ++p) paginas << visor.TextoPagina(p);
    return int(QDialog::Accepted);
  });
  Responda({Cambio("")});
  Genere("PANTALLA");
  ASSERT_EQ(paginas.size(), 1);
  EXPECT_TRUE(paginas[0].startsWith(QString(80, QLatin1Char('=')) + QStringLiteral("\r\n")));
  EXPECT_EQ(paginas[0].count(QStringLiteral("\r\n")), 35);
  EXPECT_EQ(LotesNuevos().back(), "update INT_INSTRUCCION set impresa='S'\r\nwhere instruccion=1234");
}

// The comma file: columns 1 to 20, a value with a comma or a quote quoted, the count; nothing
// marked. Cancelled, the words and no file.
TEST_F(Impresion, ArchivoDeComas) {
  Fila compra = Compra();
  compra[1] = "ALDEBARAN, \"VALORES\"";
  const QString ruta = dir.filePath(QStringLiteral("KTLMEN.TXT"));
  documentos.Elija(ruta);
  Responda({compra, Cambio("")}, false);
  Genere("ARCHIVO");
  ASSERT_EQ(documentos.Pedidos().size(), 1u);
  EXPECT_EQ(documentos.Pedidos()[0].titulo, QStringLiteral("Destino y nombre del archivo ASCII a generar"));
  EXPECT_TRUE(documentos.Pedidos()[0].nombreInicial.endsWith(QStringLiteral("KTLMEN.TXT")));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()),
            QStringLiteral("ALDEB,\"ALDEBARAN, \"\"VALORES\"\"\",ALDEB,1,CLEARSTREAM BANKING S.A.,5,COMPR,"
                           "COMPRA CONTRA PAGO,08/12/2026,202600001950,71235,CPT0012345,BANCO DE INVERSION "
                           "ATLANTICO,USTESU016290,02,DOLARES,99.875,07/12/2026,17/12/2026,A\r\n"
                           "DEPAL,DEPOSITARIA ALTIPLANO,DEPAL,2,CUSTODIA GLOBAL NUEVA YORK,1234,CAMBI,CAMBIO DE "
                           "DIVISAS,13/12/2026,,NY55001,,,,,,,,,Q\r\n"));
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"2 registros transferidos exitosamente"}));
  for (const std::string& lote : LotesNuevos()) EXPECT_NE(lote.rfind("update", 0), 0u) << lote;
  documentos.Cancele();
  Responda({Cambio("")});
  Genere("ARCHIVO");
  EXPECT_EQ(mensajes.Textos().back(), QStringLiteral("La impresión fue cancelada"));
}

// A sale: its own detail, title, column line and operation column; the price to two places.
TEST_F(Impresion, VentaConSusOperaciones) {
  Fila venta = Compra();
  venta[33] = "T51";
  venta[6] = "VENTA";
  conexion->EncoleFilas({"f", "h"}, {{"20261214", "093500AM"}});
  conexion->EncoleFilas(Columnas(), {venta});
  conexion->EncoleFilas({"o", "c", "n", "f"}, {{"202600001950", "000112", "JUAN PEREZ", "1000.5"}});
  Genere("IMPRESORA");
  ASSERT_EQ(impresora.lineas.size(), 35);
  const auto L = [&](int i) { return impresora.lineas[i].mid(6); };
  EXPECT_EQ(L(14), Funciones_Varias::ArmeLineaTresPartes("MONEDA: DOLARES", "PRECIO NEGOCIADO: 99.88",
                                                         "ESTADO: AUTORIZADA", 80));
  EXPECT_EQ(L(17), "--------------------DISTRIBUCIÓN DE LA VENTA ENTRE CLIENTES---------------------");
  EXPECT_EQ(L(18), "     OPERACIÓN    CÓDIGO Y NOMBRE DEL CLIENTE                VALOR NOMINAL           ");
  EXPECT_EQ(L(19), "     202600001950 000112 * Acceso restringido *              1,000.50");
  EXPECT_EQ(L(20), QString(80, QLatin1Char('-')));
  EXPECT_EQ(LotesNuevos()[2],
            "select d.operacion, d.cod_cta+d.cod_sub,c.des_cta+' '+des_suc,d.facial\r\nfrom "
            "custodia..INT_DETALLE_VENTAS d, marbo..CECUENTA c\r\nwhere d.nem_dep=c.nem_dep\r\nand "
            "d.nem_suc=c.nem_suc\r\nand d.cod_cta=c.cod_cta\r\nand d.cod_sub=c.cod_sub\r\nand d.instruccion=5");
}

}  // namespace ciininin_test_cpp
