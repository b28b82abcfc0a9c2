// The movement lists of an issuer's and a fund company's book against the scripted connection:
// the call in each order and filter, the operation box, the messages and the printed lists.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "platform/ui/CajaMascara.h"
#include "registry/reports/CIINMOEM.h"
#include "registry/reports/CIINMOSA.h"
#include "registry/reports/tests/EntornoRegistro.h"
#include "testing/ImpresionQt.h"

namespace movimientos_emisor_test_cpp {

using pruebas::registro::B;
using pruebas::registro::Campos;
using pruebas::registro::Columnas;
using pruebas::registro::D;
using pruebas::registro::I;
using pruebas::registro::LineaCon;

// A movement row: date, code, document, brokers, name, amounts, fund, identification, description.
std::vector<std::string> Fila(const char* fecha, const char* tipo, const char* documento, const char* nombre, const char* normal,
                              const char* anotacion, const char* fondo, const char* descripcion) {
  // Gives the sixteen columns that the callers announce with Columnas(16). The time, both brokers,
  // the instrument and the identification 010 / 200011111 are the same in every row, so the
  // expected lines can spell them out.
  return {fecha, "09:00", tipo, documento, "ALDEB", "BOREA", nombre, normal, anotacion, fondo, "PART", "010", "200011111",
          "",    "",      descripcion};
}

class MovimientosEmisores : public pruebas::EntornoRegistro {
 protected:
  // Replies are served in the order they are queued, so the date and the profile have to be
  // waiting before the form is constructed. The date reappears as the form's closing date. With no
  // issuer asked for, it stops once the opening date is typed, and nothing stays queued.
  template <class Forma>
  std::unique_ptr<Forma> Nuevo(bool conEmisor) {
    EncoleValor("14/12/2026");
    EncolePerfil("CEDIR");
    auto f = std::make_unique<Forma>();
    f->mskfecIni->FijeTexto(QStringLiteral("01/12/2026"));
    if (!conEmisor) return f;
    const bool fondos = std::is_same_v<Forma, CIINMOSA>;
    f->txtnem_emi->setText(fondos ? QStringLiteral("HORIZ") : QStringLiteral("ALIMS"));
    if (fondos) {
      EncoleValor("HORIZONTE FONDOS");
      // Two funds that differ in every column the box text uses. HORIZ2 is not negotiable and
      // carries PARTC, so a test that picks index 2 can tell it from HORIZ1; index 0 is the entry
      // for all of them.
      conexion_->EncoleFilas({"cod_emi", "fec", "negociable", "mon_con", "nem_ins"},
                             {{"HORIZ1", "20/05/2019", "S", "0", "PART"}, {"HORIZ2", "01/10/2026", "N", "0", "PARTC"}});
    } else {
      EncoleEmisor(false);
    }
    // Setting the text does not leave the box, so the leave step is called by hand. It takes the
    // replies queued just above, and the emission and ISIN boxes can be picked from afterwards.
    f->SalgaEmisor();
    return f;
  }
  // The head shared by the expected calls: issuer ALIMS and the two dates turned from 01/12/2026
  // and 14/12/2026 into 20261201 and 20261214. A case passes just the parameters that follow.
  static QString Llamada(const char* final) {
    return QStringLiteral("execute custodia..sp_ACC_InformeMovEmisor\r\n @emisor='ALIMS'\r\n,@desde='20261201'\r\n"
                          ",@hasta='20261214'\r\n") +
           QString::fromUtf8(final);
  }
};

TEST_F(MovimientosEmisores, LlamadaEnCadaOrdenYFiltro) {
  auto f = Nuevo<CIINMOEM>(true);
  // A form with nothing else touched: filters left empty travel as null, not as empty strings, and
  // the order by date and document is number 1.
  EXPECT_FALSE(f->veMostrar->isChecked());
  EXPECT_TRUE(f->opFechaDoc->isChecked());
  EXPECT_EQ(f->MskFecFin->Texto(), QStringLiteral("14/12/2026"));
  EXPECT_EQ(f->Llamada(), Llamada(",@puesto=null\r\n,@accionista=null\r\n,@operacion=null\r\n,@origen='AES'\r\n,@orden=1"));
  // An ISIN picked: the emissions back on "- Todas -", the ISIN sent.
  f->opDocFecha->setChecked(true);
  // Changing the index from code does not emit activated, which Qt keeps for the user's own
  // choice, so the test emits it to run the form's reaction.
  f->Isin->setCurrentIndex(2);
  Q_EMIT f->Isin->activated(2);
  EXPECT_EQ(f->Llamada(), Llamada(",@puesto=null\r\n,@accionista=null\r\n,@operacion=null\r\n,@origen='AES'\r\n,@orden=2"
                                  "\r\n,@num_isi='KTALIM020008'"));
  // An emission picked: its ISIN shown, its series and instrument sent instead.
  f->opAcFechaDoc->setChecked(true);
  f->coEmisiones->setCurrentIndex(1);
  Q_EMIT f->coEmisiones->activated(1);
  EXPECT_EQ(f->Isin->currentText(), QStringLiteral("KTALIM015552"));
  f->txDepositante->setText(QStringLiteral("ALDEB"));
  f->txtNum_acc->setText(QStringLiteral("L000000003"));
  // The typed 123 is widened to twelve digits by the leave step, and the call below must carry
  // 000000000123. Without that step the raw text would still be in the box.
  f->txOperacion->setText(QStringLiteral("123"));
  f->SalgaOperacion();
  EXPECT_EQ(f->Llamada(), Llamada(",@puesto='ALDEB'\r\n,@accionista='L000000003'\r\n,@operacion='000000000123'\r\n"
                                  ",@origen='AES'\r\n,@orden=3\r\n,@emision='ALIMS'\r\n,@instrumento='ACOM'"));
  auto fondos = Nuevo<CIINMOSA>(true);
  EXPECT_EQ(fondos->coEmisiones->itemText(0), QStringLiteral("Todos"));
  EXPECT_EQ(fondos->coEmisiones->itemText(2),
            QStringLiteral("Fondo  [HORIZ2]  Emitido [01/10/2026]  Instru. [PARTC] NO Negociable"));
  // The last batch sent is still the one that filled the fund box, since reading item texts sends
  // nothing. It is compared whole, line ends included, and shows the fund form restricting the
  // emissions to origin FCE.
  EXPECT_EQ(conexion_->UltimoLote(),
            "select e.cod_emi,convert(char(10),e.fec_emi,103),e.negociable,e.mon_con,e.nem_ins\r\n"
            "  from marbo..CEMISION e, marbo..CEINSVAL i\r\n where e.nem_emi = i.nem_emi\r\n   and e.nem_ins = i.nem_ins\r\n"
            "   and i.cod_ori='FCE'\r\n   and e.nem_emi = 'HORIZ'");
  // Here the index alone is enough: the call already names the second fund and its instrument
  // without activated being emitted.
  fondos->coEmisiones->setCurrentIndex(2);
  EXPECT_TRUE(fondos->Llamada().endsWith(QStringLiteral(",@origen='FCE'\r\n,@orden=1\r\n,@emision='HORIZ2'\r\n,@instrumento='PARTC'")));
}

TEST_F(MovimientosEmisores, CajaDeOperacionRellenaADoce) {
  // Digits are padded with zeros to twelve places, and a full number stays as it is. Zero and text
  // that is no number both become twelve blanks, so the box keeps its width while standing for no
  // operation.
  const struct {
    const char *tecleado, *queda;
  } casos[] = {{"123", "000000000123"}, {"0", "            "}, {"ABC", "            "}, {"000000000777", "000000000777"}};
  auto f = Nuevo<CIINMOEM>(false);
  for (const auto& c : casos) {
    f->txOperacion->setText(QString::fromLatin1(c.tecleado));
    f->SalgaOperacion();
    EXPECT_EQ(f->txOperacion->text(), QString::fromLatin1(c.queda)) << c.tecleado;
  }
  // Twelve blanks must count as no filter: the call sends null, not a quoted run of blanks.
  f->txOperacion->setText(QStringLiteral("0"));
  f->SalgaOperacion();
  EXPECT_TRUE(f->Llamada().contains(QStringLiteral(",@operacion=null\r\n")));
}

TEST_F(MovimientosEmisores, ParametrosQueFaltan) {
  auto emisor = Nuevo<CIINMOEM>(false);
  emisor->Pulse(QStringLiteral("Visualizar"));
  auto fondos = Nuevo<CIINMOSA>(false);
  fondos->Pulse(QStringLiteral("Visualizar"));
  // With the date emptied as well, the fund company is still missing, yet the date message is the
  // one expected. The date range is therefore checked first, and the first failure ends the
  // checks.
  fondos->mskfecIni->FijeTexto(QString());
  fondos->Pulse(QStringLiteral("Visualizar"));
  const QString sinDatos = QStringLiteral("No existe información para mostrar en el informe.");
  // Each refused key leaves two boxes, the missing parameter and then the notice that there is
  // nothing to show. The list runs on across both forms, in the order of the presses.
  EXPECT_EQ(Cajas(), (std::vector<QString>{QStringLiteral("Debe indicar el emisor del cual desea el informe"), sinDatos,
                                           QStringLiteral("Debe indicar la sociedad de fondos de la cual desea el informe"),
                                           sinDatos, QStringLiteral("Debe indicar el rango de fechas"), sinDatos}));
}

TEST_F(MovimientosEmisores, ListaDelEmisorColumnaPorColumna) {
  auto f = Nuevo<CIINMOEM>(true);
  f->veMostrar->setChecked(true);
  // These filters do not narrow the scripted rows, which come back whatever is asked. They are
  // here for the closing summary, which quotes the holder's name and the operation, not the code
  // L1.
  f->txtNum_acc->setText(QStringLiteral("L1"));
  f->txtnom_acc->setText(QStringLiteral("PEREIRA SOTO HUGO "));
  f->txOperacion->setText(QStringLiteral("000000001234"));
  conexion_->EncoleFilas(
      Columnas(16),
      {Fila("01/12/2026", "EN", "000000001234", "PEREIRA SOTO HUGO", "2000", "0", "ALIMS", "Tipo uno  VE"),
       // Its code stands in the first piece's description: no piece of its own here.
       Fila("02/12/2026", "VE", "000000001235", "COMERCIALIZADORA AGROINDUSTRIAL DEL VALLE S.A", "-200", "0", "ALIMS", "Venta"),
       Fila("03/12/2026", "EN", "000000001236", "UNO", "0", "-50", "ALIMS", "Entrada")});
  const QString texto = Copia(*f);
  EXPECT_TRUE(Cajas().empty());
  const QStringList l = Lineas(texto, 3);
  // The period text is 45 characters long, so 131 - 45 blanks push it against the right edge of
  // the 131-column list.
  EXPECT_EQ(LineaCon(l, QStringLiteral("Período del informe")),
            B(131 - 45) + QStringLiteral("Período del informe: 01/12/2026 al 14/12/2026"));
  const int primera = l.indexOf(LineaCon(l, QStringLiteral("01/12/2026 09:00")));
  EXPECT_EQ(l[primera - 1], B(49) + "010 - 200011111");
  // Widths of the printed fields and of the gaps between them, in turn. Index 12 is the
  // 50-character name, which is why the second row is compared from there on.
  const std::initializer_list<int> anchos{10, 1, 5, 1, 2, 1, 13, 1, 5, 2, 5, 2, 50, 1, 15, 1, 15};
  // The document loses its leading zeros, and a zero amount prints as blanks. A positive amount
  // ends in a blank, which keeps its digits in line with negative ones closed by a parenthesis.
  EXPECT_EQ(Campos(l[primera], anchos),
            (QStringList{"01/12/2026", " ", "09:00", " ", "EN", " ", D("1234", 13), " ", "ALDEB", B(2), "BOREA", B(2),
                         I("PEREIRA SOTO HUGO [010-200011111]", 50), " ", D("2,000 ", 15), " ", B(15)}));
  const int segunda = l.indexOf(LineaCon(l, QStringLiteral("02/12/2026 09:00")));
  // The name and its identification go over 50 characters: the cut falls right after "[010", and
  // the rest goes on the next line under the name.
  EXPECT_EQ(Campos(l[segunda], anchos).mid(12),
            (QStringList{"COMERCIALIZADORA AGROINDUSTRIAL DEL VALLE S.A [010", " ", D("(200)", 15), " ", B(15)}));
  EXPECT_EQ(l[segunda + 1], B(49) + I("-200011111]", 50));
  const int totales = l.indexOf(LineaCon(l, QStringLiteral("Totales:")));
  // 2000 - 200 gives 1,800 in the first amount column, and the lone -50 gives (50) in the second.
  EXPECT_EQ(l.mid(totales - 1, 3), (QStringList{QString(131, '_'), D("Totales:   ", 100) + D("1,800 ", 15) + " " + D("(50)", 15),
                                                QString(131, '_')}));
  EXPECT_EQ(l[totales + 2], QStringLiteral("Explicación de los tipos de movimientos (TM):  EN - [Tipo uno  VE]."));
  // The summary wraps over two printed lines, so they are joined with a blank before comparing.
  // The name has lost its trailing blank and the operation its leading zeros.
  EXPECT_EQ(l[totales + 3] + " " + l[totales + 4],
            QStringLiteral("El informe ha sido filtrado con el(los) siguiente(s) criterio(s): Accionista: PEREIRA SOTO HUGO; "
                           "Operación: 1234.  El informe ha sido impreso por el usuario DIRECTOR."));
  EXPECT_EQ(f->TiposUsados, QStringLiteral(" EN") + D("Tipo uno  VE", 30));
}

TEST_F(MovimientosEmisores, ListaDeLaSociedadPorFondos) {
  auto f = Nuevo<CIINMOSA>(true);
  // The rows arrive already grouped by fund, and the change from HORIZ1 to HORIZ2 closes one block
  // and opens the next. Two dates fall before the period typed in the form; the scripted rows are
  // printed all the same.
  conexion_->EncoleFilas(Columnas(16), {Fila("05/11/2026", "EN", "000000000001", "ARIAS", "1000", "0", "HORIZ1", "Tipo uno  VE"),
                                      Fila("06/11/2026", "VE", "000000000002", "MORA", "-300", "100", "HORIZ1", "Venta"),
                                      Fila("07/12/2026", "TD", "000000000003", "ARIAS", "500", "0", "HORIZ2", "Traspaso")});
  const QString texto = Copia(*f);
  const QStringList l = Lineas(texto, 3);
  const int uno = l.indexOf(QStringLiteral("* Fondo de inversión: HORIZ1"));
  // The lines below are indexed from this position, so a missing heading must stop the test here.
  ASSERT_GT(uno, 0);
  EXPECT_EQ(l[uno + 1], QString(28, '-'));
  EXPECT_EQ(Campos(l[uno + 2], {10, 1, 5, 1, 3, 1, 13, 1, 5, 2, 5, 2, 50, 1, 15, 1, 15}).mid(4, 9),
            (QStringList{" EN", " ", D("1", 13), " ", "ALDEB", B(2), "BOREA", B(2), I("ARIAS", 50)}));
  const QString rayas = B(100) + QString(15, '-') + " " + QString(15, '-');
  // Sub-totals of the first fund: 1000 - 300 = 700 and 0 + 100 = 100. The next fund's heading
  // follows straight after the closing rule.
  EXPECT_EQ(l.mid(uno + 4, 4), (QStringList{rayas, D("Sub-totales:", 100) + D("700 ", 15) + " " + D("100 ", 15), rayas,
                                            "* Fondo de inversión: HORIZ2"}));
  const QString iguales = B(100) + QString(15, '=') + " " + QString(15, '=');
  const int totales = l.indexOf(LineaCon(l, QStringLiteral("Totales:")));
  // The grand totals run over both funds: 700 + 500 = 1,200, and 100 + 0 = 100. They stand between
  // rules of equals signs, where the sub-totals have dashes.
  EXPECT_EQ(l.mid(totales - 2, 4), (QStringList{"", iguales, D("Totales:   ", 100) + D("1,200 ", 15) + " " + D("100 ", 15), iguales}));
  // The fund list adds a code that stands nowhere at a piece's start; no filter, no summary.
  EXPECT_EQ(l[totales + 2], QStringLiteral("Explicación de los tipos de movimientos (TM):  EN - [Tipo uno  VE];  VE - [Venta]; "
                                           " TD - [Traspaso]."));
  EXPECT_EQ(l[totales + 3], QStringLiteral("El informe ha sido impreso por el usuario DIRECTOR."));
  EXPECT_TRUE(texto.contains(QStringLiteral("SOCIEDAD DE FONDOS DE INVERSIÓN: HORIZONTE FONDOS")));
  EXPECT_EQ(texto.count(QStringLiteral("PÁGINA: ")), 1);
}

}  // namespace movimientos_emisor_test_cpp
