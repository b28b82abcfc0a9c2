// The monthly statement on the demo data of the embedded server, opened from the main window's
// menu: a broker views and prints today's and November's statements with and without a page by
// account, writes the comma file and asks for a month without history; the director chooses
// another depositant; the regulator's screen closes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <map>

#include "apps/vorta/PantallasVorta.h"
#include "foundation/CEREPORT.h"
#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/queries/ArchivoEstadoMensual.h"
#include "local/queries/CEESTMES.h"
#include "local/queries/PeriodoHistorico.h"
#include "platform/ui/Impresora.h"
#include "shell/tests/EntornoDemo.h"
#include "testing/DocumentosGuionados.h"

namespace estado_mensual_demo_test_cpp {

// An amount as the statement prints it ("1,234.56") in cents.
qint64 Centimos(QString texto) {
  texto.remove(QLatin1Char(',')).remove(QLatin1Char('.'));
  return texto.trimmed().toLongLong();
}

class EstadoMensualDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    PantallasVorta::Registre();
    GuioneVisor([this](const QString& pagina) { vista_ += pagina.split(QStringLiteral("\r\n")); });
  }
  CEESTMES* Abra(const char* usuario) {
    IngreseAlMenu(QString::fromLatin1(usuario));
    principal_->show();
    auto* p = AbraDelMenu<CEESTMES>(QStringLiteral("mnuCEESTMES"));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    return p;
  }
  QStringList Vea(CEESTMES* p) {
    vista_.clear();
    p->Cmdvisualizar->click();
    return vista_;
  }
  static void Mes(CEESTMES* p, const char* mes, const char* ano) {
    p->Periodo().ophistorico->click();
    p->Periodo().txtmes_corte->setText(QString::fromLatin1(mes));
    p->Periodo().txtano_corte->setText(QString::fromLatin1(ano));
  }
  // Prints to a PDF in the test's folder; its size.
  qint64 Imprima(CEESTMES* p, const QString& nombre) {
    const QString pdf = QDir(Carpeta()).filePath(nombre);
    modales_.Guione(QStringLiteral("DialogoImpresora"), [pdf](QDialog&) {
      auto& impresora = plataforma::ImpresoraPrograma().Printer();
      impresora.setOutputFormat(QPrinter::PdfFormat);
      impresora.setOutputFileName(pdf);
      return int(QDialog::Accepted);
    });
    p->CmdImprimir->click();
    return QFileInfo(pdf).size();
  }
  std::string Cajas() const {
    std::string t;
    for (const auto& c : mensajes_.Cajas()) t += c.texto.toStdString() + "\n";
    return t;
  }

  QStringList vista_;
};

// The detail lines by kind (title, coupon, amortisation; a title numbered 0 is none) add up to
// the grand totals, and so do the places' totals. A detail line holds its numbers at fixed
// places (zero numbers blank) and its maturity at 64-75.
void CompruebeTotales(const QStringList& vista) {
  static const QRegularExpression fecha(QStringLiteral("^\\s*\\d\\d/\\d\\d/\\d{4}$"));
  std::map<QString, qint64> detalles, lugares, generales;
  for (const QString& l : vista) {
    if (l.size() >= 108 && fecha.match(l.mid(63, 12)).hasMatch()) {
      const bool titulo = l.mid(24, 13).trimmed().toLongLong() > 0, amo = !l.mid(37, 13).trimmed().isEmpty(),
                 cup = !l.mid(50, 13).trimmed().isEmpty();
      const char* clase = !titulo ? "ninguna" : (!amo && !cup ? "tit" : (cup && !amo ? "cup" : "amo"));
      detalles[QString::fromLatin1(clase)] += Centimos(l.mid(87, 21));
    }
    const QString ultima = l.trimmed().section(QLatin1Char(' '), -1);
    if (l.startsWith(QLatin1String("TITULOS        : "))) lugares["tit"] += Centimos(ultima);
    if (l.contains(QLatin1String("T O T A L  L U G A R"))) lugares["cup"] += Centimos(ultima);
    if (l.startsWith(QLatin1String("AMORTIZACIONES : "))) lugares["amo"] += Centimos(ultima);
    if (l.contains(QLatin1String(" TOTAL TITULOS : "))) generales["tit"] = Centimos(ultima);
    if (l.contains(QLatin1String(" TOTAL CUPONES : "))) generales["cup"] = Centimos(ultima);
    if (l.contains(QLatin1String(" TOTAL AMORTIZACIONES : "))) generales["amo"] = Centimos(ultima);
  }
  EXPECT_GT(detalles["ninguna"], 0);
  for (const char* clase : {"tit", "cup", "amo"}) {
    SCOPED_TRACE(clase);
    EXPECT_GT(detalles[clase], 0);
    EXPECT_EQ(detalles[clase], generales[clase]);
    EXPECT_EQ(lugares[clase], generales[clase]);
  }
}

TEST_F(EstadoMensualDemo, ElCorredorVeImprimeYExportaSuEstado) {
  CEESTMES* p = Abra("corredor");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txtDepositante->text(), "ALDEB");
  EXPECT_FALSE(p->txtDepositante->isEnabled());
  EXPECT_EQ(p->txtSucursal->text(), "ALDEB");
  // The server's date and time as the stand-in writes them (style 9: blank-padded hour).
  EXPECT_EQ(gFechaServidor, pruebas::DiaServidor().toString(QStringLiteral("yyyyMMdd")));
  EXPECT_TRUE(gHoraServidor.startsWith(QLatin1String("10")) && gHoraServidor.endsWith(QLatin1String("AM")) &&
              gHoraServidor.size() == 8)
      << gHoraServidor.toStdString();

  // Today: the branch's positions without an issue record, over two places.
  QStringList vista = Vea(p);
  const QDate hoy = pruebas::DiaServidor();
  const QString fecha = QStringLiteral("AL %1 DE %2 DE %3")
                            .arg(hoy.toString(QStringLiteral("dd")),
                                 CERUTINA::DevuelvaNombreMes(hoy.month()).trimmed(), QString::number(hoy.year()));
  const QString texto = vista.join(QLatin1Char('\n'));
  EXPECT_TRUE(texto.contains(fecha)) << texto.left(2000).toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("555001")));
  EXPECT_TRUE(texto.contains(QStringLiteral("L U G A R  D E  C U S T O D I A: PV")));
  EXPECT_TRUE(texto.contains(QStringLiteral("000112       ROJAS UGALDE JOSE")));
  EXPECT_TRUE(texto.contains(QStringLiteral("01/01/1900")));
  EXPECT_FALSE(texto.contains(QStringLiteral("555020")));  // NORTE's
  EXPECT_FALSE(texto.contains(QStringLiteral("202612140015")));  // has an issue record
  EXPECT_TRUE(texto.contains(QStringLiteral("*** Fin del Reporte ***")));
  CompruebeTotales(vista);
  p->chkEmisionesNoSerializadas->setChecked(false);
  EXPECT_TRUE(Vea(p).join(QLatin1Char('\n')).contains(QStringLiteral("202612140015")));
  p->chkEmisionesNoSerializadas->setChecked(true);
  EXPECT_GT(Imprima(p, QStringLiteral("hoy.pdf")), 0);
  p->Optsi->setChecked(true);
  EXPECT_GT(Imprima(p, QStringLiteral("hoy-cuentas.pdf")), 0);

  // November, by account, on the place PV.
  Mes(p, "11", "2026");
  p->txtnem_lug->setText(QStringLiteral("PV"));
  vista = Vea(p);
  EXPECT_TRUE(vista.join(QLatin1Char('\n')).contains(QStringLiteral("A NOVIEMBRE DE 2026")));
  EXPECT_TRUE(vista.join(QLatin1Char('\n')).contains(QStringLiteral("565002")));
  EXPECT_FALSE(vista.join(QLatin1Char('\n')).contains(QStringLiteral("L U G A R  D E  C U S T O D I A: DOREZ")));
  EXPECT_TRUE(vista.contains(QString(130, QLatin1Char('_'))));
  p->txtnem_lug->clear();
  p->Optno->setChecked(true);
  vista = Vea(p);
  CompruebeTotales(vista);
  EXPECT_GT(Imprima(p, QStringLiteral("noviembre.pdf")), 0);

  // The comma file of November.
  pruebas::DocumentosGuionados documentos;
  const QString ruta = QDir(Carpeta()).filePath(QStringLiteral("ALDEBMEN.COL"));
  documentos.Elija(ruta);
  p->Cmdascii->click();
  ASSERT_EQ(documentos.Pedidos().size(), 1u);
  EXPECT_EQ(QFileInfo(documentos.Pedidos()[0].nombreInicial).fileName(), "ALDEBMEN.COL");
  EXPECT_EQ(QFileInfo(documentos.Pedidos()[0].nombreInicial).absolutePath(),
            QFileInfo(CERUTINA::CarpetaInformes() + QStringLiteral("/x")).absolutePath());
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  const QStringList lineas = QString::fromLatin1(archivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  EXPECT_GT(lineas.size(), 1500);
  EXPECT_TRUE(lineas.contains(QStringLiteral("DEPOS,DEPOS,000,344,202510155501,20251015,000000565002,000000000000,"
                                             "000000000000,BEM,BCCEN,8.500,4,1000.01,,20251015,N,N,PV,KTBCCE012969,"
                                             "001,")))
      << lineas.mid(0, 3).join('\n').toStdString();
  EXPECT_EQ(mensajes_.Cajas().back().texto, ArchivoEstadoMensual::MensajeTransferidos(lineas.size()));

  // A month without history goes back to today's cut-off.
  const auto cajas = mensajes_.Cajas().size();
  Mes(p, "01", "2020");
  Vea(p);
  ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
  EXPECT_EQ(mensajes_.Cajas().back().texto, "Faltan históricos para la fecha correspondiente ");
  EXPECT_TRUE(p->Periodo().opmaest->isChecked());
  EXPECT_TRUE(vista_.isEmpty());
  EXPECT_EQ(mensajes_.Cajas().size(), cajas + 1) << Cajas();
}

// Today's positions from the stand-in's procedure: the filters, the issue records and the
// descriptions withheld from the exchange.
TEST_F(EstadoMensualDemo, ElProcedimientoDelCorteDeHoy) {
  IngreseAlMenu(QStringLiteral("corredor"));
  const auto titulos = [](const QString& argumentos, int columna = 2) {
    ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_corte_fecha_maestro ") + argumentos);
    QStringList r;
    while (Funciones_Varias::HayFila())
      r << Funciones_Varias::DevuelvaColumna(2).right(6) + QLatin1Char('|') +
               Funciones_Varias::DevuelvaColumna(columna).trimmed();
    return r.join(QLatin1Char(';')).toStdString();
  };
  const struct {
    const char* argumentos;
    int columna;
    const char* esperado;
  } casos[] = {
      // place, custody, sub-custody, account, maturity and title order; the title numbered 0
      {"'ALDEB','ALDEB',Null,Null,Null,Null,'BCCEN','BEM','01','12','2026',Null,1,'CORREDOR'", 19,
       "900010|DOREZ;900010|DOREZ;000000|DOREZ;555001|DOREZ;555001|DOREZ;555001|DOREZ;555003|PV;555002|PV"},
      {"'ALDEB','ALDEB','QVD',Null,Null,Null,'BCCEN',Null,'01','12','2026',Null,1,'CORREDOR'", 11,
       "900010|DEPOS;900010|DEPOS;000000|GARBO;555001|QVD;555001|QVD;555001|QVD;555003|DEPOS;555002|DEPOS"},
      {"'ALDEB','ALDEB','QVD','GARBO',Null,Null,'BCCEN',Null,'01','12','2026',Null,1,'CORREDOR'", 24,
       "000000|ALFARO QUESADA ANA"},
      {"'ALDEB','ALDEB',Null,Null,'000','344',Null,Null,'01','12','2026','PV',1,'CORREDOR'", 7, "555002|01/01/1900"},
      {"'ALDEB','NORTE',Null,Null,Null,Null,'BCNAL','CDP','01','12','2026',Null,1,'CORRNORT'", 19,
       "555020|DOREZ;555020|DOREZ;555021|PV"},
      {"'ALDEB','NORTE',Null,Null,'050','104','BCCEN',Null,'01','12','2026',Null,0,'CORRNORT'", 26,
       "555010|KTBCCE012597"},
      {"'ALDEB','NORTE',Null,Null,'050','104','BCCEN',Null,'01','12','2026',Null,1,'CORRNORT'", 26, ""},
      {"'DEPAL','DEPAL',Null,Null,'000','187',Null,Null,'01','12','2026',Null,1,'DIRECTOR'", 24,
       "555030|;555030|"},
      {"'DEPAL','DEPAL',Null,Null,Null,Null,'MHAC','TP','02','12','2026',Null,1,'DEPOSITA'", 2, ""},
  };
  // Each case runs as the user it names, as the screen sends the login's own depositant: a
  // participant reads only its own, the exchange every one.
  QString ingresado = QStringLiteral("corredor");
  for (const auto& c : casos) {
    const QString argumentos = QString::fromLatin1(c.argumentos);
    const QString usuario = argumentos.section(QLatin1Char(','), -1).remove(QLatin1Char('\'')).toLower();
    if (usuario != ingresado) IngreseAlMenu(ingresado = usuario);
    EXPECT_EQ(titulos(argumentos, c.columna), c.esperado) << c.argumentos;
  }
  EXPECT_TRUE(mensajes_.Cajas().empty()) << Cajas();
}

TEST_F(EstadoMensualDemo, ElDirectorEligeOtroDepositante) {
  CEESTMES* p = Abra("director");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->txtDepositante->isEnabled());
  p->txtDepositante->setFocus();
  p->txtDepositante->setText(QStringLiteral("DEPAL"));
  p->txCliente->setFocus();
  EXPECT_EQ(p->txtSucursal->text(), "DEPAL");
  p->txCliente->setText(QStringLiteral("000187"));
  p->txtnem_emi->setFocus();
  EXPECT_EQ(p->txNombreCliente->text(), "* Acceso restringido *");
  p->txCliente->clear();
  const QString texto = Vea(p).join(QLatin1Char('\n'));
  EXPECT_TRUE(texto.contains(QStringLiteral("555030"))) << Cajas();
  EXPECT_FALSE(texto.contains(QStringLiteral("MONGE VARGAS")));  // no account names for the exchange
  EXPECT_TRUE(mensajes_.Cajas().empty()) << Cajas();

  // ALDEB comes with its highest branch; the director chooses its head office from the list.
  p->txtDepositante->setFocus();
  p->txtDepositante->setText(QStringLiteral("ALDEB"));
  p->txCliente->setFocus();
  EXPECT_EQ(p->txtSucursal->text(), "NORTE");
  p->cmbSucursal->setFocus();
  QTest::keyClick(p->cmbSucursal, Qt::Key_Up);
  EXPECT_EQ(p->txtSucursal->text(), "ALDEB");
  const QString aldeb = Vea(p).join(QLatin1Char('\n'));
  EXPECT_TRUE(aldeb.contains(QStringLiteral("555001"))) << Cajas();
  EXPECT_FALSE(aldeb.contains(QStringLiteral("555020")));  // NORTE's
  EXPECT_TRUE(mensajes_.Cajas().empty()) << Cajas();
}

TEST_F(EstadoMensualDemo, ElSupervisorNoLaUsa) {
  Abra("supervis");
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(principal_->Escritorio->subWindowList().isEmpty());
}

}  // namespace estado_mensual_demo_test_cpp
