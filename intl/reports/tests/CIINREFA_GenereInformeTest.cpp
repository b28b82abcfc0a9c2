// The billing detail runs on the scripted connection: the three statements, the depositant the two
// lists need, the invoice detail's blocks and exact sums, the comma files and the words of a
// failure.
#include "intl/reports/tests/PruebaInforme.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "foundation/CEREPORT.h"
#include "intl/reports/CIINREFA.h"
#include "testing/LectorComas.h"

namespace ciinrefa_genere_informe_test_cpp {

using namespace pruebas_informe;
using Fila = std::vector<std::string>;

// Rows of the invoice procedure by type, sixteen columns.
Fila Factura(const char* dep, const char* numero, const char* monto) {
  // The second column is the row type, and "0" opens an invoice. The blanks after the name and
  // after USD are deliberate: both the printed box and the comma file must drop them.
  return {dep, "0", std::string(dep) + " VALORES  ", monto, "ND-000123", numero, "", "30/11/2026", "", "USD ",
          "", "", "", "", "", ""};
}
// Type 1, a balance charge. The parameters are not in column order: the rate goes before the fixed
// 1500000.00 and the two limits, and the amount is in the sixteenth column, while the other charge
// types carry it in the fourteenth.
Fila Saldo(const char* saldo, const char* desde, const char* hasta, const char* tasa, const char* monto) {
  return {"ALDEB", "1", "", "", "", "", "", "1", "", "DOLARES", saldo, tasa, "1500000.00", desde, hasta, monto};
}
// Type 2, an instruction charge: quantity, rate and amount. The description is the same for
// whatever code is passed, so the printed rows differ in code and figures alone.
Fila Instruccion(const char* codigo, const char* cantidad, const char* tarifa, const char* monto) {
  return {"ALDEB", "2", "", "", "", "", "", "1", codigo, "TRASPASO LIBRE DE PAGO", cantidad, tarifa, "", monto, "", ""};
}
// Type 3, another charge. The indicator decides whether the amount is printed as a debit or as a
// credit.
Fila Cargo(const char* indicador, const char* descripcion, const char* monto) {
  return {"ALDEB", "3", "", "", "", "", "", "1", indicador, descripcion, "", "", "", monto, "", ""};
}
// Type 4, a movement charge, with two quantities and a rate for each. Its description is in the
// third column, where types 2 and 3 have theirs in the tenth.
Fila Movimiento(const char* fisicos, const char* macro, const char* tarifa, const char* tarifaMacro, const char* monto) {
  return {"ALDEB", "4", "ENTREGA DE TITULOS", "", "", "", "", "1", "ENT", fisicos, macro, tarifa, tarifaMacro, monto,
          "", ""};
}

// Whole division leaves the odd blank on the right, and no blanks are added after the text. Lines
// of 102, 84 and 117 therefore start after 14, 23 and 6 blanks.
QString Centrada(const QString& linea) { return QString((130 - linea.size()) / 2, ' ') + linea; }

struct CorridaFacturacion : PruebaInforme {
  QTemporaryDir carpeta;
  // Loads the screen with November 2026 as its one period, so the dates in the expected statements
  // come from here. The depositant's two answers are queued only when the command line lacks
  // BOLSA.
  std::unique_ptr<CIINREFA> Abra(const char* linea = kBolsa) {
    gLineaComandos = QString::fromLatin1(linea);
    conexion->EncoleFilas({"desde", "hasta"}, {{"01/11/2026", "30/11/2026"}});
    if (!QByteArray(linea).contains("BOLSA")) {
      conexion->EncoleFilas({"menor"}, {{"ALDEB"}});
      conexion->EncoleFilas({"nom_dep", "nom_suc"}, {{"ALDEBARAN VALORES", "CASA MATRIZ"}});
    }
    auto p = std::make_unique<CIINREFA>();
    p->Cargue();
    return p;
  }
  // Presses a button and returns the statements sent by that press alone. A run asks for the
  // server's time first and for its rows second, so the answers are queued in that order. The
  // count of statements is taken just before the press, which keeps those of Cargue and of earlier
  // presses out of the result.
  std::vector<std::string> Pulse(CIINREFA& p, const char* clave, std::vector<Fila> filas, int columnas = 16) {
    conexion->EncoleFilas({"f", "h"}, {{"20261130", "101500AM"}});
    conexion->EncoleFilas(Columnas(columnas), std::move(filas));
    const auto desde = conexion->Lotes().size();
    p.ProceseBoton(QString::fromLatin1(clave));
    return LotesDesde(desde);
  }
};

TEST_F(CorridaFacturacion, LasSentenciasYElDepositanteDeLasListas) {
  auto p = Abra();
  // The tail shared by the statements of the two lists, starting at the value of @fecha_ini. The
  // invoice procedure names its dates otherwise and is written out in full.
  const std::string periodo = "'20261101'\r\n,@fecha_fin='20261130'\r\n";
  auto lotes = Pulse(*p, "visualizar", {});
  ASSERT_EQ(lotes.size(), 2u);
  // An empty depositant is allowed for the invoice detail and goes out as null, without quotes.
  EXPECT_EQ(lotes[1], "execute custodia..sp_INT_InformeFactura\r\n@depositante=null\r\n,@fecha_desde='20261101'\r\n"
                      ",@fecha_hasta='20261130'\r\n");
  p->optMovimiento->setChecked(true);
  // Blanks alone must count as no depositant.
  p->txDepositante->setText(QStringLiteral("   "));
  lotes = Pulse(*p, "imprimir", {});
  EXPECT_EQ(lotes.size(), 1u);  // the server's time only
  p->optPrevias->setChecked(true);
  Pulse(*p, "ascii", {});
  // The messages pile up over the three presses: an invoice detail with no rows, then the two
  // lists refused for want of a depositant.
  EXPECT_EQ(Cajas(), (std::vector<std::string>{
                         "No hay datos para el informe solicitado|16|No se puede imprimir",
                         "Debe indicar el depositante para el que se quiere generar el detalle de movimientos|64|",
                         "Debe indicar el depositante para el que se quiere generar el detalle de entregas previas|64|"}));
  p->txDepositante->setText(QStringLiteral("BOREA"));
  lotes = Pulse(*p, "ascii", {});
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_EQ(lotes[1], "execute custodia..sp_INT_previas_factura\r\n @nem_dep='BOREA'\r\n,@fecha_ini=" + periodo);
  p->optMovimiento->setChecked(true);
  lotes = Pulse(*p, "ascii", {});
  ASSERT_EQ(lotes.size(), 2u);
  // The movements procedure takes the one code typed on the screen twice, as @nem_dep and as
  // @nem_suc.
  EXPECT_EQ(lotes[1], "execute custodia..sp_INT_movimientos_factura\r\n @nem_dep='BOREA'\r\n,@nem_suc='BOREA'\r\n"
                      ",@fecha_ini=" + periodo);
  p->optDetalle->setChecked(true);
  lotes = Pulse(*p, "ascii", {});
  EXPECT_EQ(lotes[1], "execute custodia..sp_INT_InformeFactura\r\n@depositante='BOREA'\r\n,@fecha_desde='20261101'\r\n"
                      ",@fecha_hasta='20261130'\r\n");
  EXPECT_TRUE(documentos.Pedidos().empty());  // no rows: no chooser
}

// Two invoices: the first with its four kinds of charges, a debit and two credits ("d" is one), the
// second with one block of its own; sums restart at each invoice and products are exact.
TEST_F(CorridaFacturacion, LasFacturasConSusBloquesYSumas) {
  auto p = Abra();
  // Set before the run and compared after it: printing must leave the global title as it found it.
  gTitulo = QStringLiteral("VORTA");
  Pulse(*p, "imprimir",
        {Factura("ALDEB", "1021", "247.5"), Saldo("1000000.00", "0.00", "1000000.00", "0.01000", "100.00"),
         Saldo("500000.00", "1000000.01", "5000000.00", "0.005", "25.00"), Instruccion("TRS", "3", "15.00", "45.00"),
         Instruccion("ENT", "2", "25.00", "50.00"), Cargo("D", "CARGO POR MENSAJERIA", "12.50"),
         Cargo("d", "CREDITO POR COBRO DUPLICADO", "5.00"), Cargo("C", "OTRO CREDITO", "0.10"),
         Movimiento("4", "1", "2.50", "10.00", "20.00"), Movimiento("3", "2", "0.10", "0.20", "0.70"),
         Fila{"ALDEB", "9", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
         Factura("BOREA", "1022", "15"), Instruccion("TRS", "1", "15.00", "15.00")});
  EXPECT_TRUE(mensajes.Cajas().empty());
  EXPECT_EQ(gTitulo, "VORTA");
  const QStringList& l = impresora.lineas;
  EXPECT_TRUE(l.mid(0, 3).join('\n').contains(QStringLiteral("SISTEMA DE ADMINISTRACIÓN Y CUSTODIA DE VALORES")));
  const QString regla(130, '-');
  const int primera = l.indexOf(regla);
  ASSERT_GT(primera, 0);
  // The raw values are dressed for the box: 1021 gets its thousands comma, 247.5 its second
  // decimal, and 30/11/2026 has its month spelled out.
  EXPECT_EQ(l.mid(primera, 3),
            (QStringList{regla,
                         "| Depositante: [ALDEB] ALDEB VALORES                 Número de factura: 1,021          "
                         "Fecha de factura: 30 DE NOVIEMBRE DE 2026 |",
                         "| Monto a cobrar: 247.50 (USD)                                        Número de nota de débito "
                         "en hoja de liquidación: ND-000123 |"}));
  // Each kind of line at its width: 129 from the margin; 102, 84 and 117 centred.
  const QString saldo = "  1      DOLARES                1,000,000.00                  0.00          1,000,000.00        "
                        "0.01000%                   100.00";
  const QString instruccion = "    1       TRS     TRASPASO LIBRE DE PAGO                               3    15.00       "
                              "       45.00";
  const QString cargo = "              1   CARGO POR MENSAJERIA                      12.50               0.00";
  const QString movimiento = "   1      ENT  ENTREGA DE TITULOS                    4           2.50              1     "
                             "     10.00             20.00";
  EXPECT_EQ(saldo.size(), 129);
  EXPECT_EQ(instruccion.size(), 102);
  EXPECT_EQ(cargo.size(), 84);
  EXPECT_EQ(movimiento.size(), 117);
  // Finds a line by its whole text, blanks included, and returns it with those that follow, so an
  // expectation covers the order of the lines as well as their words.
  const auto desde = [&](const QString& linea, int n) {
    const int i = l.indexOf(linea);
    EXPECT_GE(i, 0) << linea.toStdString();
    return l.mid(i, n);
  };
  // The balance line is 129 wide, which leaves no blank to centre it, so it is sought as it
  // stands. 100.00 + 25.00 gives the 125.00. The subtotal line is 128 wide and gets one blank, so
  // its figure ends in the same column as the dashes, which are 129 wide. The rate 0.005 is
  // printed with five decimals.
  EXPECT_EQ(desde(saldo, 5),
            (QStringList{saldo,
                         "  1      DOLARES                  500,000.00          1,000,000.01          5,000,000.00        "
                         "0.00500%                    25.00",
                         Centrada(QString(111, ' ') + QString(18, '-')),
                         Centrada(QString("SUBTOTAL: ").rightJustified(110) + "            125.00"),
                         Centrada(QString(111, ' ') + QString(18, '-'))}));
  // The first line was already matched by the search, so mid(1) drops it.
  EXPECT_EQ(desde(Centrada(instruccion), 3).mid(1),
            (QStringList{Centrada("    1       ENT     TRASPASO LIBRE DE PAGO                               2    25.00     "
                                  "         50.00"),
                         Centrada(QString(69, ' ') + "-----" + QString(12, ' ') + QString(16, '-'))}));
  // The quantities add up to 3 + 2 = 5 and the amounts to 45.00 + 50.00 = 95.00.
  EXPECT_TRUE(l.contains(Centrada(QString("SUBTOTALES: ").rightJustified(69) + "    5" + QString(12, ' ') +
                                  "           95.00")));
  // Only "D" is a debit.
  EXPECT_EQ(desde(Centrada(cargo), 5).mid(1),
            (QStringList{Centrada("              1   CREDITO POR COBRO DUPLICADO                0.00               5.00"),
                         Centrada("              1   OTRO CREDITO                               0.00               0.10"),
                         Centrada(QString(47, ' ') + QString(18, '-') + " " + QString(18, '-')),
                         Centrada(QString("SUBTOTALES: ").rightJustified(47) + "             12.50               5.10")}));
  // 4 x 2.50 + 3 x 0.10 and 1 x 10.00 + 2 x 0.20, exactly.
  EXPECT_EQ(desde(Centrada(movimiento), 4).mid(2),
            (QStringList{regla, Centrada(QString("TOTALES: ").rightJustified(40) + QString("10.30").rightJustified(28) +
                                         QString("10.40").rightJustified(30) + QString("20.70").rightJustified(18))}));
  // The unknown type prints nothing; the second invoice's block sums its own row only.
  const int segunda = l.indexOf(QRegularExpression(QStringLiteral("^\\| Depositante: \\[BOREA\\].*")));
  ASSERT_GT(segunda, 0);
  // The row of type 9 lies between the last movement and the second invoice, so a line printed for
  // it would break this run of three. The second rule is the top of the new box.
  EXPECT_EQ(l.mid(segunda - 3, 3), (QStringList{Centrada(QString("TOTALES: ").rightJustified(40) +
                                                         QString("10.30").rightJustified(28) +
                                                         QString("10.40").rightJustified(30) +
                                                         QString("20.70").rightJustified(18)),
                                                regla, regla}));
  // This picks the last line but one of the whole listing. If the sums were not restarted it would
  // show 6 and 110.00 instead of 1 and 15.00.
  EXPECT_EQ(l.mid(l.size() - 3, 2).last(),
            Centrada(QString("SUBTOTALES: ").rightJustified(69) + "    1" + QString(12, ' ') + "           15.00"));
  EXPECT_TRUE(impresora.terminado);
}

// The invoice file: columns 1 to 14 trimmed, no header; the movement file with its header; a
// figure that is no number names its error.
TEST_F(CorridaFacturacion, LosArchivosYLasFallas) {
  auto p = Abra();
  const QString ruta = QDir(carpeta.path()).filePath("FacturasInternacional.txt");
  // The file chooser is scripted, so its answer must be given before the press that opens it.
  documentos.Elija(ruta);
  Pulse(*p, "ascii", {Factura("ALDEB", "1021", "247.5"), Saldo("1000000.00", "0.00", "1000000.00", "0.01", "100.00")});
  EXPECT_TRUE(documentos.Pedidos().back().nombreInicial.endsWith("/FacturasInternacional.txt"));
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  // The figures are copied as they came, 247.5 and not 247.50. Columns 15 and 16 are left out, so
  // the balance row ends at its lower limit, 0.00, and loses its upper limit and its amount.
  EXPECT_EQ(QString::fromUtf8(archivo.readAll()),
            "ALDEB,0,ALDEB VALORES,247.5,ND-000123,1021,,30/11/2026,,USD,,,,\r\n"
            "ALDEB,1,,,,,,1,,DOLARES,1000000.00,0.01,1500000.00,0.00\r\n");
  archivo.close();
  // The count takes in the invoice row as well as the charge row.
  EXPECT_EQ(Cajas(), std::vector<std::string>{"2 registros transferidos exitosamente|0|"});

  p->optMovimiento->setChecked(true);
  p->txDepositante->setText(QStringLiteral("ALDEB"));
  const QString movimientos = QDir(carpeta.path()).filePath("DetalleMovFacturas.txt");
  documentos.Elija(movimientos);
  // Twelve of the sixteen columns reach the file: one of the two equal ALDEB values goes, and so
  // do three of the four blank ones. INT, the sixteenth, closes the line.
  Pulse(*p, "ascii",
        {{"202611000101", "05/11/2026", "ENT", "ALDEB", "ALDEB", "TESUS", "tbill", "T270318", "10000.00", "000112",
          "T00000001", "", "", "", "", "INT"}});
  QFile otro(movimientos);
  ASSERT_TRUE(otro.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(otro.readAll()),
            "Operacion,Fecha,Tipo Mov,Dep,Emisor,Instr,Serie,Monto,Cuenta,Titulo,Cupon,Origen\r\n"
            "202611000101,05/11/2026,ENT,ALDEB,TESUS,tbill,T270318,10000.00,000112,T00000001,,INT\r\n");

  p->optDetalle->setChecked(true);
  // The "x" stands where the instruction's quantity should be, so the run fails on its second row,
  // after the invoice row has been read.
  Pulse(*p, "visualizar", {Factura("ALDEB", "1021", "247.5"), Instruccion("TRS", "x", "15.00", "45.00")});
  EXPECT_EQ(Cajas().back(), "Se produjo el error 13 [No coinciden los tipos] durante la impresión, favor reportarlo|32|");
  // A preview that fails must not leave the report form loaded.
  EXPECT_FALSE(CEREPORT::Cargado());
  // There is a row to write this time, so the message comes from the cancelled chooser and not
  // from an empty answer.
  documentos.Cancele();
  Pulse(*p, "ascii", {Factura("ALDEB", "1021", "247.5")});
  EXPECT_EQ(Cajas().back(), "La impresión fue cancelada|32|");
}

// A value holding a comma is quoted and reads back as one field.
TEST_F(CorridaFacturacion, UnValorConComaEsUnSoloCampo) {
  auto p = Abra();
  const QString ruta = QDir(carpeta.path()).filePath("FacturasInternacional.txt");
  documentos.Elija(ruta);
  Fila factura = Factura("ALDEB", "1021", "247.5");
  factura[2] = "ALDEB VALORES, S.A.";
  Pulse(*p, "ascii", {factura});
  const QStringList campos = pruebas::CamposDeArchivo(ruta, 0);
  ASSERT_EQ(campos.size(), 14);
  EXPECT_EQ(campos[2], "ALDEB VALORES, S.A.");
}

}  // namespace ciinrefa_genere_informe_test_cpp
