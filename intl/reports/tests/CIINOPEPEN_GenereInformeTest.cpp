// The pending operations run on the scripted connection: its two statements, the days read before
// anything is sent, the report by currency with its criterion and notes, the comma file and the
// words of a failure.
#include "intl/reports/tests/PruebaInforme.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "foundation/CEREPORT.h"
#include "intl/reports/CIINOPEPEN.h"
#include "testing/LectorComas.h"

namespace ciinopepen_genere_informe_test_cpp {

using namespace pruebas_informe;
using Fila = std::vector<std::string>;

const std::vector<std::string> kColumnas = {"mon", "des", "venta", "fv", "fc", "rec", "ins", "emi",
                                            "ori", "facial", "saldo", "pc", "sc", "dep", "suc", "dias"};

Fila Operacion(const char* moneda, const char* venta, const char* dias, const char* facial = "15000.00",
               const char* saldo = "2500.50") {
  const std::string nombre = std::string(moneda) == "02" ? "DOLARES   " : "EUROS";
  return {moneda, nombre, venta, "30/11/2026", "02/12/2026", "H", "tbill ", " TESUS", "INT", facial, saldo,
          "DEPAL", "DEPAL", "ALDEB", "NORTE", dias};
}

struct CorridaPendientes : PruebaInforme {
  QTemporaryDir carpeta;
  std::unique_ptr<CIINOPEPEN> Abra(const char* linea = kBolsa, const char* perfil = "CEDIR") {
    EncoleCarga(linea, perfil, false);
    conexion->EncoleFilas({"fecha"}, {{"14/12/2026"}});
    auto p = std::make_unique<CIINOPEPEN>();
    p->Cargue();
    return p;
  }
  // Pressing a key: the server's time and the rows; answers the statements sent.
  std::vector<std::string> Pulse(CIINOPEPEN& p, const char* clave, std::vector<Fila> filas) {
    conexion->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
    conexion->EncoleFilas(kColumnas, std::move(filas));
    const auto desde = conexion->Lotes().size();
    p.ProceseBoton(QString::fromLatin1(clave));
    return LotesDesde(desde);
  }
  static std::unique_ptr<CIINOPEPEN> ConCriterio() {
    return std::unique_ptr<CIINOPEPEN>(CIINOPEPEN::ConCriterio(
        QStringLiteral("v.nem_emi='TESUS' and v.nem_ins='O''X'"), QStringLiteral("Emisor IGUAL A 'TESUS'")));
  }
};

const std::string kSelect =
    "select i.mon_ins, m.des_mon, v.venta, convert(char(10),v.fecha_venta,103),\r\n"
    "   convert(char(10),v.fecha_cumplimiento,103), v.recompra, v.nem_ins, v.nem_emi,\r\n"
    "   v.origen, v.facial, v.facial-v.asignado, v.pue_com, v.suc_com, v.nem_dep,\r\n"
    "   v.nem_suc , DateDiff(Day, v.fecha_cumplimiento, getdate())\r\n"
    "   from custodia..INT_OPERACION_VENTA v, marbo..CEDEPOSI dc, marbo..CEDEPOSI dv,\r\n"
    "        marbo..CEINSTRU i, marbo..CEMISORE e, marbo..CEMONEDA m\r\n"
    "   where v.nem_dep=dv.nem_dep and v.nem_suc=dv.nem_suc\r\n"
    "   and v.pue_com=dc.nem_dep and v.suc_com=dc.nem_suc\r\n"
    "   and v.nem_ins=i.nem_ins and v.nem_emi=e.nem_emi\r\n"
    "   and i.mon_ins=m.cod_mon\r\n"
    "   and v.nem_emi='TESUS' and v.nem_ins='O''X'\r\n"
    "   order by i.mon_ins, v.fecha_cumplimiento\r\n";

// The menu's procedure with the boxes' values, the days read as a number; days that are no whole
// number of one or more stop the run before anything is sent; the search's select with its
// condition as the search built it.
TEST_F(CorridaPendientes, LasSentenciasYLosDias) {
  auto p = Abra();
  std::vector<std::string> lotes = Pulse(*p, "Visualizar", {});
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_EQ(lotes[1],
            "execute custodia..sp_INT_InfOperacionesPend\r\n @depositante=null\r\n,@sucursal=null\r\n,@dias=1\r\n"
            ",@incluir_completas=0\r\n");
  p->txNem_dep->setText(QStringLiteral("ALDEB"));
  p->txNem_suc->setText(QStringLiteral("NORTE"));
  p->txDias->setText(QStringLiteral("05"));
  p->veIncluir_completas->setChecked(true);
  lotes = Pulse(*p, "Imprimir", {});
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_EQ(lotes[1],
            "execute custodia..sp_INT_InfOperacionesPend\r\n @depositante='ALDEB'\r\n,@sucursal='NORTE'\r\n,@dias=5\r\n"
            ",@incluir_completas=1\r\n");
  EXPECT_EQ(Cajas(), std::vector<std::string>(2, "No hay datos para el informe solicitado|16|No se puede imprimir"));

  for (const char* dias : {"0", "", "2;1"}) {
    p->txDias->setText(QString::fromLatin1(dias));
    const auto desde = conexion->Lotes().size();
    p->ProceseBoton(QStringLiteral("Ascii"));
    EXPECT_TRUE(LotesDesde(desde).empty()) << dias;
    EXPECT_EQ(Cajas().back(), "Debe indicar al menos UN día|0|") << dias;
  }
  EXPECT_TRUE(documentos.Pedidos().empty());

  auto c = ConCriterio();
  lotes = Pulse(*c, "Visualizar", {});
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_EQ(lotes[1], kSelect);
}

// Two currencies, each opened by its title and closed by its totals; days late and days left in
// their own fields; then the criterion between rules and the notes.
TEST_F(CorridaPendientes, ElInformePorMonedaConCriterioYNotas) {
  auto c = ConCriterio();
  Pulse(*c, "Imprimir",
        {Operacion("02", "000260000208", "12"), Operacion("02", "000260000000", "0", "10000", "5000"),
         Operacion("03", "000260000052", "-3", "1234567.5", "0")});
  EXPECT_TRUE(mensajes.Cajas().empty());
  const QStringList& l = impresora.lineas;
  const QString margen(54, ' ');
  const int titulo = l.indexOf("MONEDA: DOLARES");
  ASSERT_GT(titulo, 0);
  EXPECT_EQ(l.mid(titulo, 12),
            (QStringList{
                "MONEDA: DOLARES", "",
                "000260000208 02/12/2026 30/11/2026  H tbill,TESUS INT        15,000.00         2,500.50 DEPAL DEPAL ALDEB "
                "NORTE      12",
                "000260000000 02/12/2026 30/11/2026  H tbill,TESUS INT        10,000.00         5,000.00 DEPAL DEPAL ALDEB "
                "NORTE                0",
                margen + "---------------- ----------------",
                CERUTINA::AjusteDerecha(QStringLiteral("TOTAL DOLARES "), 54) + "       25,000.00         7,500.50",
                margen + "================ ================", margen + "Número de registros :           2",
                "MONEDA: EUROS", "",
                "000260000052 02/12/2026 30/11/2026  H tbill,TESUS INT     1,234,567.50             0.00 DEPAL DEPAL ALDEB "
                "NORTE                3",
                margen + "---------------- ----------------"}));
  EXPECT_EQ(l[titulo + 2].size(), 119);
  EXPECT_EQ(l[titulo + 3].size(), 128);
  EXPECT_EQ(l.mid(titulo + 13, 2).last(), margen + "Número de registros :           1");
  EXPECT_EQ(l.mid(l.size() - 8),
            (QStringList{QString(128, '-'),
                         "Este reporte está delimitado por el siguiente criterio: Emisor IGUAL A 'TESUS'",
                         QString(128, '-'), "------", "Notas: ",
                         "      TO : Tipo de operación (H=Recompra, P=Recompra a plazo, V=Venta de posición de "
                         "recompra, en otro caso es operación normal)",
                         "      CO : Código de origen de los valores (INT=Custodia internacional, REG=Custodia "
                         "regional, AES=Acciones estandarizadas)",
                         "      Los días (naturales) de retraso y por cumplir corresponden a la diferencia entre la "
                         "fecha de corte y la fecha valor de la operación"}));
  EXPECT_TRUE(impresora.terminado);
}

// The notes never split: five lines that would pass the page's end start a new page first. The
// heading takes 9 lines and the currency's title 2, its total 4.
TEST_F(CorridaPendientes, LasNotasNoSeParten) {
  auto p = Abra();
  for (const auto& [filas, saltos] : {std::pair{70, 0}, std::pair{71, 1}}) {
    impresora.lineas.clear();
    impresora.saltos = 0;
    Pulse(*p, "Imprimir", std::vector<Fila>(filas, Operacion("02", "000260000208", "1")));
    EXPECT_EQ(impresora.saltos, saltos) << filas;
    EXPECT_EQ(p->ContadorLineas, saltos ? 9 + 5 : 90) << filas;
    EXPECT_EQ(impresora.lineas.last().left(10), "      Los ");
    EXPECT_FALSE(impresora.lineas.contains(QString(128, '-')));  // no criterion from the menu
  }
}

// Columns 2 to 16 as they come, the criterion's line, then the count; from the menu no criterion
// line. A cancelled chooser keeps an older file; a failure is told without its number.
TEST_F(CorridaPendientes, ElArchivoYLasFallas) {
  auto c = ConCriterio();
  const QString ruta = QDir(carpeta.path()).filePath("PENDIENTES.TXT");
  documentos.Elija(ruta);
  Pulse(*c, "Ascii", {Operacion("02", "000260000208", "12"), Operacion("03", "000260000052", "-3")});
  EXPECT_TRUE(documentos.Pedidos().back().nombreInicial.endsWith("/PENDIENTES.TXT"));
  EXPECT_EQ(documentos.Pedidos().back().titulo, "Destino y nombre del archivo ASCII a generar");
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(archivo.readAll()),
            "DOLARES   ,000260000208,30/11/2026,02/12/2026,H,tbill , TESUS,INT,15000.00,2500.50,DEPAL,DEPAL,ALDEB,"
            "NORTE,12\r\n"
            "EUROS,000260000052,30/11/2026,02/12/2026,H,tbill , TESUS,INT,15000.00,2500.50,DEPAL,DEPAL,ALDEB,NORTE,-3\r\n"
            "Informe delimitado por el siguiente criterio: Emisor IGUAL A 'TESUS'\r\n");
  archivo.close();
  EXPECT_EQ(Cajas(), std::vector<std::string>{"2 registros transferidos|0|"});

  auto p = Abra();
  documentos.Elija(ruta);
  Pulse(*p, "Ascii", {Operacion("02", "000260000208", "12")});
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  EXPECT_EQ(archivo.readAll().count('\n'), 1);
  archivo.close();

  documentos.Cancele();
  Pulse(*p, "Ascii", {Operacion("02", "000260000208", "12")});
  EXPECT_EQ(Cajas().back(), "La impresión fue cancelada|32|");
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  EXPECT_EQ(archivo.readAll().count('\n'), 1);

  Pulse(*p, "Visualizar", {Operacion("02", "000260000208", "12", "N/D")});
  EXPECT_EQ(Cajas().back(), "Ha ocurrido un error en la impresión|32|");
  EXPECT_FALSE(CEREPORT::Cargado());
  impresora.fallaTrasLineas = 3;
  Pulse(*p, "Imprimir", {Operacion("02", "000260000208", "12")});
  EXPECT_EQ(Cajas().back(), "Error en la impresión, revise la impresora|32|");
}

// A value holding a comma is quoted and reads back as one field.
TEST_F(CorridaPendientes, UnValorConComaEsUnSoloCampo) {
  auto p = Abra();
  const QString ruta = QDir(carpeta.path()).filePath("PENDIENTES.TXT");
  documentos.Elija(ruta);
  Fila fila = Operacion("02", "000260000208", "12");
  fila[14] = "NORTE, SUR";
  Pulse(*p, "Ascii", {fila});
  const QStringList campos = pruebas::CamposDeArchivo(ruta, 0);
  ASSERT_EQ(campos.size(), 15);
  EXPECT_EQ(campos[13], "NORTE, SUR");
}

}  // namespace ciinopepen_genere_informe_test_cpp
