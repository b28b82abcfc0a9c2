// The monthly statement's printed lines: the heading date, exact totals by kind
// at each level, the detail and group layout, account pages under "Requiere"
// and the heading repeated in the flow when a page overflows.
#include <gtest/gtest.h>

#include "local/queries/InformeEstadoMensual.h"

namespace informe_estado_mensual_test_cpp {

// Keeps every line; a heading is one marker line with its place line and line
// 6, and leaves the counter at 8 as the shared heading does with this
// statement's lines.
struct PapelGrabado : InformeEstadoMensual::Papel {
  QStringList lineas;
  int paginas = 0;
  void Linea(const QString &l) override { lineas << l; }
  int Encabezado(const InformeEstadoMensual::Encabezados &e) override {
    lineas << QStringLiteral("[ENCABEZADO ") + e[4].trimmed() + (e[5].isEmpty() ? "" : " +REGLA") + "]";
    return 8;
  }
  void NuevaPagina() override {
    lineas << QStringLiteral("[PAGINA]");
    ++paginas;
  }
  qsizetype Cuente(const QString &l) const { return lineas.count(l); }
  bool Tiene(const QString &parte) const {
    for (const QString &l : lineas)
      if (l.contains(parte)) return true;
    return false;
  }
};

// A row of 25 columns: place, custody, sub-custody, account, sub-account,
// title, amortisation, coupon numbers and facial value.
QStringList Fila(const QString &lugar, const QString &custodia, const QString &sub, const QString &cuenta,
                 const QString &titulo, const QString &amortizacion, const QString &cupon, const QString &valor) {
  return {"202611020015", titulo,         amortizacion, cupon,        "TP   ", "MHAC ",
          "21/01/2027",   "7.25",         valor,        custodia,     sub,     cuenta,
          "001",          "02/11/2026",   "6",          "03/11/2026", "N",     "S",
          lugar,          "KTMHAC010373", "001",        "",           "0",     "ROJAS UGALDE JOSE",
          " PRINCIPAL"};
}

InformeEstadoMensual::Datos DatosBase(bool porCuenta = false) {
  InformeEstadoMensual::Datos d;
  d.depositante = "ALDEB";
  d.sucursal = "ALDEB";
  d.nombreDepositante = "ALDESA";
  d.monedaItem = "01  COLONES        ";
  d.fechaServidor = "20261214";
  d.cortePorCuenta = porCuenta;
  return d;
}

PapelGrabado Corra(const QList<QStringList> &filas, bool porCuenta = false) {
  PapelGrabado papel;
  InformeEstadoMensual informe(DatosBase(porCuenta), papel);
  informe.Inicie(filas.first());
  for (const QStringList &f : filas) informe.Agregue(f);
  informe.Termine();
  return papel;
}

QString Regla() { return QString(130, QLatin1Char('_')); }

TEST(InformeEstadoMensual, FechaDelEncabezado) {
  InformeEstadoMensual::Datos d;
  d.fechaServidor = "20220315";
  EXPECT_EQ(InformeEstadoMensual::LineaFecha(d), "AL 15 DE MARZO DE 2022");
  d.corteHoy = false;
  d.mes = "09";
  d.ano = "2021";
  EXPECT_EQ(InformeEstadoMensual::LineaFecha(d), "A SETIEMBRE DE 2021");
}

TEST(InformeEstadoMensual, DetalleYEncabezadoDeGrupo) {
  const PapelGrabado p = Corra({Fila("DOREZ", "QVD", "QVD2", "000", "910000", "0", "3", "50000.125")});
  const auto der = [](const QString &t, int ancho) { return QString(ancho - t.size(), ' ') + t; };
  const QString detalle = "TP    MHAC  " + der("202611020015", 12) + der("910000", 13) + der("", 13) + der("3", 13) +
                          der("21/01/2027", 12) + der("6", 4) + der("7.25", 8) + der("50,000.13", 21) + der("0.00", 21);
  EXPECT_EQ(detalle.size(), 129);
  const qsizetype i = p.lineas.indexOf(detalle);
  ASSERT_GE(i, 6) << p.lineas.join('\n').toStdString();
  EXPECT_EQ(p.lineas.mid(i - 6, 6).join('\n').toStdString(),
            QStringList({" ", "CUSTODIA  SUB-CUSTODIA  CUENTA       DESCRIPCION",
                         "QVD       QVD2          000001       ROJAS UGALDE JOSE PRINCIPAL" + QString(33, ' '), " ",
                         "T I T U L O No.OPERACION    No.TITULO  No.AMORTIZ.     No.CUPON  "
                         "VENCIMIENT PERIO  TASA  "
                         "       VALOR FACIAL       VALOR AJUSTADO",
                         Regla()})
                .join('\n')
                .toStdString());
  EXPECT_EQ(p.lineas.first(), "[ENCABEZADO L U G A R  D E  C U S T O D I A: DOREZ]");
  EXPECT_EQ(p.lineas.last(), "[PAGINA]");
  EXPECT_EQ(p.lineas.at(p.lineas.size() - 2), QString(53, ' ') + "*** Fin del Reporte ***" + QString(54, ' '));
}

// A coupon of 50000.125 counts 50,000.13; two titles of 400 trillion and a cent
// keep their cents; a title number 0 prints and counts nowhere.
TEST(InformeEstadoMensual, TotalesExactosPorClase) {
  const PapelGrabado p = Corra({Fila("DOREZ", "QVD", "QVD2", "000", "1", "0", "0", "400000000000000.01"),
                                Fila("DOREZ", "QVD", "QVD2", "000", "2", "0", "0", "400000000000000.01"),
                                Fila("DOREZ", "QVD", "QVD2", "000", "3", "0", "1", "50000.125"),
                                Fila("DOREZ", "QVD", "QVD2", "000", "4", "2", "0", "10.10"),
                                Fila("DOREZ", "QVD", "QVD2", "000", "0", "0", "0", "99.99")});
  EXPECT_EQ(p.Cuente("TITULOS        : " + QString(89, ' ') + "  800,000,000,000,000.02  "), 1)
      << p.lineas.join('\n').toStdString();
  EXPECT_EQ(p.Cuente(QString(8, ' ') + "T O T A L  L U G A R  D E  C U S T O D I A :     DOREZ" + QString(27, ' ') +
                     "CUPONES        : " + "               50,000.13  "),
            1);
  EXPECT_EQ(p.Cuente("AMORTIZACIONES : " + QString(89, ' ') + "                   10.10  "), 1);
  EXPECT_EQ(p.Cuente(QString(81, ' ') + " TOTAL AMORTIZACIONES : " + QString(5, ' ') + "               10.10"), 1);
  // The closing block: account, sub-custody and custody side by side, without a
  // rule of its own.
  const QString etiquetas = QString(12, ' ') + "Cuenta : 000001" + QString(8, ' ') + "Sub Custodia : QVD2 " +
                            QString(12, ' ') + "Custodia : QVD  ";
  const qsizetype i = p.lineas.indexOf(etiquetas);
  ASSERT_GE(i, 0) << p.lineas.join('\n').toStdString();
  EXPECT_EQ(p.lineas.at(i + 1), "");
  EXPECT_EQ(p.lineas.at(i + 3), "Tot Cup:" + QString(11, ' ') + "50,000.13" + QString(8, ' ') + QString(11, ' ') +
                                    "50,000.13" + QString(8, ' ') + QString(11, ' ') + "50,000.13");
  EXPECT_EQ(p.lineas.at(i + 5), Regla());
  // The grand totals stand under a heading without the place line.
  EXPECT_TRUE(p.lineas.contains("[ENCABEZADO ]"));
}

// Under "No Requiere" two accounts of a sub-custody share the page; under
// "Requiere" the second starts a page with a rule in heading line 6, unless it
// comes with a higher change.
TEST(InformeEstadoMensual, CortesPorCuenta) {
  const QList<QStringList> filas = {Fila("DOREZ", "QVD", "QVD2", "000", "1", "0", "0", "1.00"),
                                    Fila("DOREZ", "QVD", "QVD2", "005", "2", "0", "0", "2.00"),
                                    Fila("DOREZ", "QVD", "QVD3", "006", "3", "0", "0", "3.00"),
                                    Fila("SAFIN", "QVD", "QVD3", "006", "4", "0", "0", "4.00")};
  const struct {
    bool porCuenta;
    int paginas;
    qsizetype reglasEnCabezado;
  } casos[] = {{false, 2, 0}, {true, 3, 1}};
  for (const auto &c : casos) {
    const PapelGrabado p = Corra(filas, c.porCuenta);
    SCOPED_TRACE(c.porCuenta);
    EXPECT_EQ(p.paginas, c.paginas) << p.lineas.join('\n').toStdString();
    EXPECT_EQ(p.Cuente("[ENCABEZADO L U G A R  D E  C U S T O D I A: DOREZ +REGLA]"), c.reglasEnCabezado);
    EXPECT_EQ(p.Cuente("[ENCABEZADO L U G A R  D E  C U S T O D I A: SAFIN]"), 1);
    EXPECT_EQ(p.Cuente(QString(12, ' ') + "Cuenta : 000001" + QString(8, ' ')), 1);
  }
}

// Past line 55 the heading comes again in the flow of lines, after the place
// line, with the column titles; no printer page.
TEST(InformeEstadoMensual, DesbordeRepiteElEncabezadoSinPagina) {
  QList<QStringList> filas;
  for (int i = 1; i <= 60; ++i) filas << Fila("DOREZ", "QVD", "QVD2", "000", QString::number(i), "0", "0", "1.00");
  const PapelGrabado p = Corra(filas);
  EXPECT_EQ(p.paginas, 1);
  EXPECT_EQ(p.Cuente("[ENCABEZADO L U G A R  D E  C U S T O D I A: DOREZ]"), 2);
  const qsizetype i = p.lineas.indexOf("[ENCABEZADO L U G A R  D E  C U S T O D I A: DOREZ]", 1);
  ASSERT_GT(i, 0);
  EXPECT_EQ(p.lineas.at(i - 1).trimmed(), "L U G A R  D E  C U S T O D I A: DOREZ");
  EXPECT_EQ(p.lineas.at(i + 1), " ");
  EXPECT_TRUE(p.lineas.at(i + 2).startsWith("T I T U L O"));
  EXPECT_EQ(p.lineas.at(i + 3), Regla());
  EXPECT_TRUE(p.Tiene("                   60.00"));
}

}  // namespace informe_estado_mensual_test_cpp
