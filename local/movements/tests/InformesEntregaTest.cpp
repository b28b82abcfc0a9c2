// The returned-titles report and the delivery letter on the scripted connection and printer:
// their layouts line for line on small fixtures, the statements that clear or mark after a good
// end of the document, and the boxes of the runs that stop.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/CEREPORT.h"
#include "local/movements/CENTRECE.h"
#include "local/movements/CEOPDEV.h"
#include "local/movements/EntidadInforme.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/tests/EntornoConsola.h"
#include "testing/ImpresoraGuionada.h"

namespace informes_entrega_test_cpp {

using Textos = std::vector<std::string>;
using Filas = std::vector<std::vector<std::string>>;

const char* const kBolsa = "-uOPERADOR -tKTL -eKTL -iBOLSA";
const std::string kFechaHora = "select convert(char(10),getdate(),103),convert(char(27),getdate(),109)";
const std::string kInicio = "begin transaction";
const std::string kConfirme = "commit transaction";
const std::string kConsulta =
    "select distinct a.num_ope, e.des_dev, d.observa from marbo..CEDETITU a, marbo..CETITULO b where a.ind_dev = 'S'";

class Informes : public pruebas::EntornoConsola {
 protected:
  void SetUp() override {
    EntornoConsola::SetUp();
    gDescriptorLiquidacion = QStringLiteral("DOREZ");
    gLineaComandos = QString::fromLatin1(kBolsa);
    modales_.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
  }
  void TearDown() override {
    CEREPORT::Descargue();
    EntornoConsola::TearDown();
  }
  void EncoleFechaHora() { conexion_->EncoleFilas({"f", "h"}, {{"14/12/2026", "Dec 14 2026  6:41:35:123PM"}}); }
  std::vector<QString> Cajas() const {
    std::vector<QString> t;
    for (const auto& c : mensajes_.Cajas()) t.push_back(c.titulo + "|" + c.texto);
    return t;
  }
  pruebas::ImpresoraGuionada impresora_;
};

// A returned-titles list of `n` operations.
void EncoleDevueltos(pruebas::ConexionGuionada& c, int n) {
  Filas filas;
  for (int i = 1; i <= n; ++i)
    filas.push_back({QString::number(202601200000LL + i).toStdString(), "FALTA DE CUPONES", "obs"});
  c.EncoleFilas({"num_ope", "des_dev", "observa"}, filas);
}

TEST_F(Informes, DevueltosNoCierraSinImprimir) {
  EncoleDevueltos(*conexion_, 1);
  CEOPDEV p(QString::fromStdString(kConsulta));
  p.show();
  p.close();
  p.reject();
  EXPECT_TRUE(p.isVisible());
  EXPECT_EQ(mensajes_.Beeps(), 4);
  EXPECT_EQ(Cajas(), (std::vector<QString>(
                         2, "Sistema de Entrega de Títulos Valores ( DORUN ) | Para poder modificar los títulos devueltos, "
                            "debe imprimir el reporte de devoluciones ! ")));
  // An empty list has nothing to print and may be left.
  EncoleDevueltos(*conexion_, 0);
  CEOPDEV vacia(QString::fromStdString(kConsulta));
  vacia.show();
  vacia.close();
  EXPECT_FALSE(vacia.isVisible());
}

// 50 rows: 49 details under the seven heading lines, then the form feed and one more page.
TEST_F(Informes, DevueltosImprimeYLimpiaDespues) {
  EncoleDevueltos(*conexion_, 50);
  CEOPDEV p(QString::fromStdString(kConsulta));
  EncoleFechaHora();
  p.cmdimprime_Click();
  const QString raya(130, QLatin1Char('_'));
  auto rellene = [](const QString& l) { return l.leftJustified(130, QLatin1Char(' ')); };
  const QStringList encabezado = {
      rellene(QString(54, ' ') + "Sistema de Custodia"),
      rellene("Quadris Sentoria S.A.             OPERACIONES   CON   TITULOS   DEVUELTOS                        Fecha  :  "
              "14/12/2026"),
      rellene(QString(110, ' ') + "Hora   :  6:41:35 PM"),
      rellene(QString(110, ' ') + "Página : 1"),
      raya,
      rellene("  Número Operación                          M O T I V O   D E   D E V O L U C I O N"),
      raya};
  ASSERT_EQ(impresora_.lineas.size(), 7 + 49 + 7 + 1);
  EXPECT_EQ(impresora_.lineas.mid(0, 7), encabezado);
  EXPECT_EQ(impresora_.lineas[7], rellene("202601200001" + QString(32, ' ') + "FALTA DE CUPONES"));
  QStringList segunda = encabezado;
  segunda[3] = rellene(QString(110, ' ') + "Página : 2");
  EXPECT_EQ(impresora_.lineas.mid(56, 7), segunda);
  EXPECT_EQ(impresora_.lineas[63], rellene("202601200050" + QString(32, ' ') + "FALTA DE CUPONES"));
  EXPECT_EQ(impresora_.saltos, 1);
  EXPECT_TRUE(impresora_.terminado);
  const std::string desde = kConsulta.substr(kConsulta.find("from"));
  const Textos l = Lotes();
  EXPECT_EQ(Textos(l.end() - 5, l.end()),
            (Textos{kFechaHora, kInicio,
                    "update marbo..CETITULO set num_lot = '0000000000',num_ent='0000000000',con_dev = '000' " + desde,
                    "update marbo..CEDETITU set ind_dev = 'N' " + desde, kConfirme}));
  EXPECT_TRUE(p.Impreso());
  EXPECT_EQ(p.result(), QDialog::Accepted);
}

TEST_F(Informes, DevueltosCanceladoOFallidoQuedaAbierto) {
  EncoleDevueltos(*conexion_, 2);
  CEOPDEV p(QString::fromStdString(kConsulta));
  modales_.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Rejected); });
  EncoleFechaHora();
  const auto antes = Lotes().size();
  p.cmdimprime_Click();
  EXPECT_EQ(Lotes().size(), antes + 1);  // the server's time only
  EXPECT_EQ(Cajas(), std::vector<QString>{"VORTA|La impresión fue cancelada"});
  EXPECT_FALSE(p.Impreso());
  // The document ends but the clearing is refused: nothing stays half done and the screen stays.
  modales_.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
  EncoleFechaHora();
  EncoleVacio();
  EncoleFallo();
  p.cmdimprime_Click();
  EXPECT_EQ(Lotes().back(), "if @@trancount > 0 rollback transaction");
  EXPECT_FALSE(p.Impreso());
}

// One row of the letter's procedure: the 32 columns with the fixture's values.
std::vector<std::string> Fila(const std::string& tit, const std::string& amo, const std::string& cup,
                              const std::string& val, const std::string& lote, const std::string& ext = "",
                              const std::string& mon = "01", const std::string& marca = "T",
                              const std::string& prima = "0.0000") {
  std::vector<std::string> c(32);
  auto col = [&c](int n, const std::string& v) { c[n - 1] = v; };
  col(1, "MHAC"), col(2, "TP"), col(3, "9.2000"), col(4, "15/03/2029"), col(5, "202601207403"), col(6, tit);
  col(7, amo), col(8, cup), col(9, val), col(12, "DEPAL"), col(13, "DEPAL"), col(14, "02"), col(15, mon);
  col(17, lote), col(18, "DEPOSITARIA DEL ALTIPLANO S.A."), col(19, ext), col(21, "CUSLI"), col(23, marca);
  col(25, "P"), col(26, "DOREZ"), col(27, prima), col(28, "4"), col(30, "15/11/2026"), col(31, "01/01/1900");
  col(32, "000112");
  return c;
}

const std::string Z = "000000000000";

// Two lots: a title with its coupon and amortisation; a lost title with a premium and a "C" line
// with a coupon in dollars under a stop-payment.
Filas Carta() {
  return {Fila("000000740301", Z, Z, "100000.00", "1"), Fila("000000740301", Z, "000000000001", "2300.00", "1"),
          Fila("000000740301", "000000000001", Z, "50000.00", "1"),
          Fila("000000740302", Z, Z, "100000.00", "2", "E", "01", "T", "1.5000"),
          Fila("000000740303", Z, "000000000002", "1500.00", "2", "O", "02", "C")};
}

// The clearing after a good document, each statement failing at once or after its first result:
// nothing cleared, only the server's box, and the screen stays open.
TEST_F(Informes, DevueltosLimpiezaFallidaDeshaceTodo) {
  std::unique_ptr<CEOPDEV> p;
  const std::string desde = kConsulta.substr(kConsulta.find("from"));
  PruebeCadaFalla(
      {kFechaHora},
      {kInicio, "update marbo..CETITULO set num_lot = '0000000000',num_ent='0000000000',con_dev = '000' " + desde,
       "update marbo..CEDETITU set ind_dev = 'N' " + desde, kConfirme},
      [&] {
        EncoleDevueltos(*conexion_, 2);
        p = std::make_unique<CEOPDEV>(QString::fromStdString(kConsulta));
        EncoleFechaHora();
      },
      [&] { p->cmdimprime_Click(); },
      [&](const std::vector<QString>& cajas) {
        EXPECT_EQ(cajas, std::vector<QString>{kLlaveDuplicada});
        EXPECT_FALSE(p->Impreso());
        EXPECT_NE(p->result(), QDialog::Accepted);
      });
}

const QStringList kCartaEsperada = {
    "                                                      Sistema de Custodia                                                         ",
    "Quadris Sentoria S.A.           E N T R E G A   D E   D E P O S I T A N T E S   A  L A  DOREZ                                     ",
    "                                  Depositante : DEPOSITARIA DEL ALTIPLANO S.A., Sucursal : DEPAL              Fecha  : 14/12/2026 ",
    "                                        Hemos entregado a la DOREZ, los siguientes titulos:                   Hora   :  6:41:35 PM",
    "                              Los cuales seran entregados a : CUSLI, en el Lugar de Custodia: DOREZ           Pagina : 1          ",
    "Mercado Primario                       Lote: 1                            Moneda: Colones                                         ",
    "__________________________________________________________________________________________________________________________________",
    "  DESCRIP   PER TASA   FECHA DE    NUMERO       NUMERO      NUMERO   PORC                            FECHA       FECHA     CUENTA ",
    " DE TITULO      INTE  VENCIMIENTO OPERACION   DEL TITULO   DEL CUPON PREM           VALOR FACIAL    INTERES     EMISION           ",
    "__________________________________________________________________________________________________________________________________",
    "MHAC TP     04  9.2000 15/03/2029 202601207403      740301                             100,000.00  15/11/2026    /  /      000112",
    "                       15/03/2029                                  1                     2,300.00                          ",
    "                       15/03/2029                                                       50,000.00                          ",
    "                                                                                                                                  ",
    "__________________________________________________________________________________________________________________________________",
    "TOTAL PRINCIPALES DOLARES:                                   0.00               TOTAL PRINCIPALES COLONES:             100,000.00",
    "TOTAL CUPONES DOLARES:                                       0.00                   TOTAL CUPONES COLONES:               2,300.00",
    "TOTAL GENERAL DOLARES:                                       0.00                   TOTAL GENERAL COLONES:             102,300.00",
    "                                                                                                                                  ",
    "TOTAL TITULOS:                       1",
    "TOTAL CUPONES:                       1",
    "                                                                                                                                  ",
    "*  = Titulo Reportado como Extraviado.",
    "** = Orden de No pago.",
    "<salto>",
    "                                                      Sistema de Custodia                                                         ",
    "Quadris Sentoria S.A.           E N T R E G A   D E   D E P O S I T A N T E S   A  L A  DOREZ                                     ",
    "                                  Depositante : DEPOSITARIA DEL ALTIPLANO S.A., Sucursal : DEPAL              Fecha  : 14/12/2026 ",
    "                                        Hemos entregado a la DOREZ, los siguientes titulos:                   Hora   :  6:41:35 PM",
    "                              Los cuales seran entregados a : CUSLI, en el Lugar de Custodia: DOREZ           Pagina : 2          ",
    "Mercado Primario                       Lote: 2                            Moneda: Colones                                         ",
    "__________________________________________________________________________________________________________________________________",
    "  DESCRIP   PER TASA   FECHA DE    NUMERO       NUMERO      NUMERO   PORC                            FECHA       FECHA     CUENTA ",
    " DE TITULO      INTE  VENCIMIENTO OPERACION   DEL TITULO   DEL CUPON PREM           VALOR FACIAL    INTERES     EMISION           ",
    "__________________________________________________________________________________________________________________________________",
    "MHAC TP     04  9.2000 15/03/2029 202601207403      740302           1.50              100,000.00  15/11/2026    /  /      000112*",
    "                       15/03/2029                 740303            2                     1,500.00 **                      ",
    "                                                                                                                                  ",
    "__________________________________________________________________________________________________________________________________",
    "TOTAL PRINCIPALES DOLARES:                                   0.00               TOTAL PRINCIPALES COLONES:             100,000.00",
    "TOTAL CUPONES DOLARES:                                   1,500.00                   TOTAL CUPONES COLONES:                   0.00",
    "TOTAL GENERAL DOLARES:                                   1,500.00                   TOTAL GENERAL COLONES:             100,000.00",
    "                                                                                                                                  ",
    "TOTAL TITULOS:                       2",
    "TOTAL CUPONES:                       1",
    "                                                                                                                                  ",
    "*  = Título Reportado como Extraviado.",
    "** = Orden de No pago.",
};

TEST_F(Informes, CartaPorDepositanteLineaPorLinea) {
  conexion_->EncoleFilas({"f", "h"}, {{"14/12/2026", "18:41:35"}});
  CENTRECE p;
  p.Entidad->dep_emi->setText("DEPAL");
  p.Entidad->Sucursal->setText("DEPAL");
  EncoleFechaHora();
  conexion_->EncoleFilas(std::vector<std::string>(32, "c"), Carta());
  p.GenereCarta(QStringLiteral("IMPRESORA"));
  QStringList esperadas = kCartaEsperada;
  esperadas.removeAll(QStringLiteral("<salto>"));
  EXPECT_EQ(impresora_.lineas, esperadas);
  EXPECT_EQ(impresora_.saltos, 1);
  EXPECT_TRUE(impresora_.terminado);
  EXPECT_EQ(gFechaServidor + gHoraServidor, "20261214184135");
  const Textos l = Lotes();
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[2], "execute marbo..sp_Entregas_TRUSK null,'DEPAL','DEPAL'");
  EXPECT_EQ(l[3], kInicio);
  EXPECT_EQ(l[4], "update marbo..CETITULO set ind_imp = '2' where num_ope = '202601207403' and num_tit = "
                  "'000000740301' and num_amo = '000000000000' and num_cup = '000000000000' and "
                  "charindex(ind_imp, '01') > 0");
  EXPECT_EQ(l[8], "update marbo..CETITULO set ind_imp = '2' where num_ope = '202601207403' and num_tit = "
                  "'000000740303' and num_amo = '000000000000' and num_cup = '000000000002' and "
                  "charindex(ind_imp, '01') > 0");
  EXPECT_EQ(l[9], kConfirme);
}

// The marks of a printed letter, each statement failing at once or after its first result:
// nothing marked and only the server's box.
TEST_F(Informes, CartaMarcaFallidaDeshaceTodo) {
  std::unique_ptr<CENTRECE> p;
  Textos marcas = {kInicio};
  for (const char* t : {"000000740301' and num_amo = '000000000000' and num_cup = '000000000000",
                        "000000740301' and num_amo = '000000000000' and num_cup = '000000000001",
                        "000000740301' and num_amo = '000000000001' and num_cup = '000000000000",
                        "000000740302' and num_amo = '000000000000' and num_cup = '000000000000",
                        "000000740303' and num_amo = '000000000000' and num_cup = '000000000002"})
    marcas.push_back("update marbo..CETITULO set ind_imp = '2' where num_ope = '202601207403' and num_tit = '" +
                     std::string(t) + "' and charindex(ind_imp, '01') > 0");
  marcas.push_back(kConfirme);
  PruebeCadaFalla(
      {kFechaHora, "execute marbo..sp_Entregas_TRUSK null,'DEPAL','DEPAL'"},
      marcas,
      [&] {
        conexion_->EncoleFilas({"f", "h"}, {{"14/12/2026", "18:41:35"}});
        p = std::make_unique<CENTRECE>();
        p->Entidad->dep_emi->setText("DEPAL");
        p->Entidad->Sucursal->setText("DEPAL");
        EncoleFechaHora();
        conexion_->EncoleFilas(std::vector<std::string>(32, "c"), Carta());
      },
      [&] { p->GenereCarta(QStringLiteral("IMPRESORA")); },
      [&](const std::vector<QString>& cajas) { EXPECT_EQ(cajas, std::vector<QString>{kLlaveDuplicada}); });
}

// The viewer never marks, nor does the printer with "Impresos"; in issuer mode only the lot
// splits letters; "M.S." heads every page with the secondary market.
TEST_F(Informes, CartaSinMarcasYPorEmisor) {
  EncoleVacio();
  CENTRECE p;
  p.Entidad->ElijaEmisor();
  p.Entidad->dep_emi->setText("MHAC");
  p.MS->setChecked(true);
  p.Impresos->setChecked(true);
  EncoleFechaHora();
  Filas filas = Carta();
  filas[1][11] = "OTRO";  // another depositant within the lot
  conexion_->EncoleFilas(std::vector<std::string>(32, "c"), filas);
  p.GenereCarta(QStringLiteral("IMPRESORA"));
  EXPECT_EQ(Lotes().back(), "execute marbo..sp_Entregas_TRUSK null,'MHAC',null");
  EXPECT_EQ(impresora_.saltos, 1);
  // 91 blanks to share: half is 45.5, which goes to the even 46.
  EXPECT_EQ(impresora_.lineas[2], (QString(46, ' ') + "Emisor : DEPOSITARIA DEL ALTIPLANO S.A." + QString(25, ' ') +
                                   "Fecha  : 14/12/2026")
                                      .leftJustified(130, ' '));
  EXPECT_TRUE(impresora_.lineas[5].startsWith("Mercado Secundario"));
  QStringList vistas;
  modales_.Guione(QStringLiteral("CEREPORT"), [&](QDialog& d) {
    auto& visor = static_cast<CEREPORT&>(d);
    for (int i = 0; i < visor.CantidadPaginas(); ++i) vistas += visor.TextoPagina(i).split("\r\n");
    return int(QDialog::Accepted);
  });
  p.AMBAS->setChecked(true);
  p.Colones->setChecked(true);
  EncoleFechaHora();
  conexion_->EncoleFilas(std::vector<std::string>(32, "c"), Carta());
  const auto antes = Lotes().size();
  p.GenereCarta(QStringLiteral("PANTALLA"));
  EXPECT_EQ(Lotes().size(), antes + 2);
  EXPECT_EQ(Lotes().back(), "execute marbo..sp_Entregas_TRUSK '01','MHAC',null");
  EXPECT_TRUE(vistas.contains(kCartaEsperada[10]));
}

TEST_F(Informes, CartaSinFilasOSinCodigo) {
  EncoleVacio();
  CENTRECE p;
  p.GenereCarta(QStringLiteral("PANTALLA"));
  EXPECT_EQ(Cajas().back(), "Quadris Sentoria| Debe de Digitar el Depositante");
  p.Entidad->dep_emi->setText("BOREA");
  p.dolares->setChecked(true);
  EncoleFechaHora();
  EncoleVacio();
  p.GenereCarta(QStringLiteral("IMPRESORA"));
  EXPECT_EQ(Lotes().back(), "execute marbo..sp_Entregas_TRUSK '02','BOREA',null");
  EXPECT_EQ(Cajas().back(), "VORTA|No existen titulos pendientes de Entrega, favor verifique");
  EXPECT_EQ(mensajes_.Cajas().back().estilo, plataforma::vbCritical);
  EXPECT_FALSE(impresora_.terminado);
}

// The 82nd detail line of a page goes after a new heading: 81 lines a page.
TEST_F(Informes, CartaOchentaYUnDetallesPorPagina) {
  EncoleVacio();
  CENTRECE p;
  p.Entidad->dep_emi->setText("DEPAL");
  p.Impresos->setChecked(true);
  EncoleFechaHora();
  Filas filas(82, Fila("000000740301", Z, "000000000001", "1.00", "1"));
  conexion_->EncoleFilas(std::vector<std::string>(32, "c"), filas);
  p.GenereCarta(QStringLiteral("IMPRESORA"));
  EXPECT_EQ(impresora_.saltos, 1);
  EXPECT_TRUE(impresora_.lineas[91].startsWith(QString(54, ' ') + "Sistema de Custodia"));
  EXPECT_EQ(impresora_.lineas[101].trimmed(), impresora_.lineas[90].trimmed());
  EXPECT_TRUE(impresora_.lineas.contains("TOTAL CUPONES:                      82"));
}

}  // namespace informes_entrega_test_cpp
