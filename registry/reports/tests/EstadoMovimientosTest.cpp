// The holders' movement statements against the scripted connection: the month range, the call of
// each form, their own messages and the printed statements, column for column.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "platform/ui/CajaMascara.h"
#include "registry/reports/CIINMOAC.h"
#include "registry/reports/CIINMOIN.h"
#include "registry/reports/tests/EntornoRegistro.h"
#include "testing/ImpresionQt.h"

namespace estado_movimientos_test_cpp {

using pruebas::registro::B;
using pruebas::registro::Campos;
using pruebas::registro::Columnas;
using pruebas::registro::D;
using pruebas::registro::I;
using pruebas::registro::LineaCon;
// A row of 26 columns with the given ones set (column number, value).
std::vector<std::string> Fila(std::initializer_list<std::pair<int, const char*>> valores) {
  // Columns not named stay as empty strings, so a row has the same 26 columns as the names from
  // Columnas(26).
  std::vector<std::string> fila(26);
  // Columns are counted from 1 as in the result set, so {9, "900"} lands at index 8. A column must
  // lie between 1 and 26, because the subscript is not checked.
  for (const auto& [columna, valor] : valores) fila[static_cast<std::size_t>(columna - 1)] = valor;
  return fila;
}

class Estados : public pruebas::EntornoRegistro {
 protected:
  // Forma is the form class itself, so a test keeps access to the members of its own form. It must
  // have a txEmisor box and a SalgaEmisor method, as both statement forms do.
  template <class Forma>
  std::unique_ptr<Forma> Nuevo(bool conEmisor) {
    // The answers are queued before the form exists, because its load reads them in this order:
    // server date, profile, person types. The book forms read the profile first, so the two orders
    // must not be mixed.
    EncoleValor("14/12/2026");
    EncolePerfil("CEDIR");
    EncoleTipos();
    auto f = std::make_unique<Forma>();
    if (conEmisor) {
      // The investor form works on funds and the holder form on shares, so the form's type decides
      // which issuer and which answers are used.
      const bool fondos = std::is_same_v<Forma, CIINMOIN>;
      f->txEmisor->setText(fondos ? QStringLiteral("HORIZ") : QStringLiteral("ALIMS"));
      EncoleEmisor(fondos);
      // The method is called directly in place of moving the focus. It consumes the three answers
      // queued just above: the issuer's name, its emissions and its ISINs.
      f->SalgaEmisor();
    }
    return f;
  }
};

// Pressing "Visualizar" sends two batches: the first asks the server for the last day of the
// month, the second asks for the movements. The month's end goes into the call, while the box
// shows the earlier of that day and today.
TEST_F(Estados, RangoDelMesYLlamadaDelAccionista) {
  // mes is the list position counted from 0, so 11 is December. ultimo is the server's answer for
  // the month's end and fin the date the box must then show: with today at 14/12/2026, 20261231
  // shows as 14/12/2026, but 20261130 shows as 30/11/2026.
  const struct {
    int mes;
    const char *anno, *ultimo, *fin, *llamada;
  } casos[] = {
      {11, "2026", "20261231", "14/12/2026",
       "execute sp_ACC_InformeMovAccionista \r\n @num_acc='L000000003'\r\n,@emisor='ALIMS'\r\n,@desde='20261201'\r\n"
       ",@hasta='20261231'\r\n,@tipo_informe='A'\r\n,@num_isi='KTALIM015552'\r\n,@serie=null\r\n,@instru=null"},
      {10, "2026", "20261130", "30/11/2026",
       "execute sp_ACC_InformeMovAccionista \r\n @num_acc='L000000003'\r\n,@emisor='ALIMS'\r\n,@desde='20261101'\r\n"
       ",@hasta='20261130'\r\n,@tipo_informe='A'\r\n,@num_isi='KTALIM015552'\r\n,@serie=null\r\n,@instru=null"},
      // A month after today: the period shown ends today, the call keeps the month's end.
      {0, "2027", "20270131", "14/12/2026",
       "execute sp_ACC_InformeMovAccionista \r\n @num_acc='L000000003'\r\n,@emisor='ALIMS'\r\n,@desde='20270101'\r\n"
       ",@hasta='20270131'\r\n,@tipo_informe='A'\r\n,@num_isi='KTALIM015552'\r\n,@serie=null\r\n,@instru=null"},
  };
  // A new form is built on each pass, but the connection and the message list are shared by the
  // whole test. That is why the checks look at the last batches and the last box and not at fixed
  // positions.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ultimo);
    auto f = Nuevo<CIINMOAC>(true);
    // State after loading: the year comes from the server's date, but the month stays at the first
    // entry even though that date is in December.
    EXPECT_EQ(f->anno->Texto(), QStringLiteral("2026"));
    EXPECT_EQ(f->mes->currentIndex(), 0);
    EXPECT_EQ(f->Isin->itemText(0), QStringLiteral("KTALIM015552"));
    f->mes->setCurrentIndex(c.mes);
    f->anno->FijeTexto(QString::fromLatin1(c.anno));
    f->txtNum_acc->setText(QStringLiteral("L000000003"));
    // First answer of the key: the last day of the month, as eight digits.
    EncoleValor(c.ultimo);
    // Second answer: the columns of the statement without a row, which leads to the message
    // checked below.
    conexion_->EncoleFilas(Columnas(26), {});
    f->Pulse(QStringLiteral("Visualizar"));
    // The batch before the last is the month-end query, and it is given the first day of the
    // chosen month, such as 20261201 for index 11. The nested choice covers just the three months
    // of the table.
    EXPECT_EQ(Lote(Enviados() - 2), std::string("exec custodia..sp_INT_ultimoDia @fecha = '") + c.anno +
                                        (c.mes == 11 ? "12" : c.mes == 10 ? "11" : "01") + "01'");
    EXPECT_EQ(conexion_->UltimoLote(), c.llamada);
    EXPECT_EQ(f->MskFecFin->Texto(), QString::fromLatin1(c.fin));
    // The period starts on the first of the month in the three cases, whatever was done to its
    // end.
    EXPECT_TRUE(f->mskfecIni->Texto().startsWith(QStringLiteral("01/")));
    // No rows for a holder: the form's own words.
    EXPECT_EQ(Cajas().back(), QStringLiteral("Este cliente no tiene acciones con las condiciones consultadas. \n"
                                             "                          Muchas Gracias.                          "));
  }
  // An emission chosen: its series and instrument, no ISIN; no holder, no words at all.
  auto f = Nuevo<CIINMOAC>(true);
  // Position 0 is not an emission, so 2 is the second one, ALIMS2. Setting the index from code
  // does not raise activated in Qt, so the signal is emitted by hand to run the form's handler.
  f->coEmisiones->setCurrentIndex(2);
  Q_EMIT f->coEmisiones->activated(2);
  // The month was left at its first entry and the year at 2026, so the month's end to answer is 31
  // January.
  EncoleValor("20260131");
  conexion_->EncoleFilas(Columnas(26), {});
  // The loop above has already left messages in the shared list, so silence is proved by an
  // unchanged count and not by an empty list.
  const std::size_t cajas = Cajas().size();
  f->Pulse(QStringLiteral("Visualizar"));
  // The server pads its codes with blanks ("ALIMS2    ", "ACOM ") and the call must carry them
  // trimmed. The ISIN gives way to null once an emission is chosen.
  EXPECT_EQ(conexion_->UltimoLote(),
            "execute sp_ACC_InformeMovAccionista \r\n @num_acc=null\r\n,@emisor='ALIMS'\r\n,@desde='20260101'\r\n"
            ",@hasta='20260131'\r\n,@tipo_informe='A'\r\n,@num_isi=null\r\n,@serie='ALIMS2'\r\n,@instru='ACOM'");
  EXPECT_EQ(Cajas().size(), cajas);
}

// The call is built from the boxes' present state, so Llamada is checked without pressing a key
// and no report answer is queued.
TEST_F(Estados, LlamadaDelInversionista) {
  // emision and isin are list positions, with 0 meaning no choice. The last case chooses both: the
  // emission goes into the call and the ISIN is sent as null.
  const struct {
    int emision, isin;
    const char* final;
  } casos[] = {
      {0, 0, ",@serie=null\r\n,@instru=null\r\n,@num_isi=null"},
      {0, 2, ",@serie=null\r\n,@instru=null\r\n,@num_isi='KTHORI020003'"},
      {1, 2, ",@serie='HORIZ1'\r\n,@instru='PART'\r\n,@num_isi=null"},
  };
  for (const auto& c : casos) {
    auto f = Nuevo<CIINMOIN>(true);
    EXPECT_EQ(f->Isin->itemText(0), QStringLiteral("- Todos -"));
    // The end of the period starts as the server's date and is not touched here, which gives
    // @hasta='20261214'.
    EXPECT_EQ(f->MskFecFin->Texto(), QStringLiteral("14/12/2026"));
    f->mskfecIni->FijeTexto(QStringLiteral("01/11/2026"));
    // The two indexes are set without raising activated, so no handler clears one list when the
    // other changes and the third case really holds both choices.
    f->Isin->setCurrentIndex(c.isin);
    f->coEmisiones->setCurrentIndex(c.emision);
    EXPECT_EQ(f->Llamada(), QStringLiteral("execute sp_ACC_InformeMovAccionista \r\n @num_acc=null\r\n,@emisor='HORIZ'\r\n"
                                           ",@desde='20261101'\r\n,@hasta='20261214'\r\n,@tipo_informe='I'\r\n") +
                                QString::fromLatin1(c.final));
  }
}

// The presses stop at a missing parameter, so no answers are queued for them. The expected list
// follows the order of the presses: the holder form gives one message each time, while the
// investor form adds "No existe información" after its own.
TEST_F(Estados, ParametrosQueFaltan) {
  auto moac = Nuevo<CIINMOAC>(false);
  moac->anno->FijeTexto(QStringLiteral("20"));
  moac->Pulse(QStringLiteral("Visualizar"));
  // With a four-digit year the first check passes and the next one, for the issuer, is reached.
  moac->anno->FijeTexto(QStringLiteral("2026"));
  moac->Pulse(QStringLiteral("Visualizar"));
  auto moin = Nuevo<CIINMOIN>(false);
  moin->Pulse(QStringLiteral("Visualizar"));
  // The start date is filled in, so the second press gets past the period check and stops at the
  // issuer.
  moin->mskfecIni->FijeTexto(QStringLiteral("01/11/2026"));
  moin->Pulse(QStringLiteral("Visualizar"));
  EXPECT_EQ(Cajas(), (std::vector<QString>{QStringLiteral("Por favor especificar el año con cuatro dígitos."),
                                           QStringLiteral("Por favor especificar el Emisor"),
                                           QStringLiteral("Debe específicar el período de tiempo del informe"),
                                           QStringLiteral("No existe información para mostrar en el informe."),
                                           QStringLiteral("Debe especificar el ente emisor"),
                                           QStringLiteral("No existe información para mostrar en el informe.")}));
  // Empty holder and issuer codes read as everyone in the name boxes.
  EXPECT_EQ(moin->txtnom_acc->text(), QStringLiteral("Todos"));
  EXPECT_EQ(moin->txNombreEmisor->text(), QStringLiteral("Todas"));
}

// Two holders are printed in one run: L1 with four movements and L2 with none. Each figure on the
// page is traced from the rows queued below.
TEST_F(Estados, EstadosDeAccionistasColumnaPorColumna) {
  auto f = Nuevo<CIINMOAC>(true);
  f->mes->setCurrentIndex(11);
  // The month's end is the first answer of the key, so it has to be queued before the statement's
  // rows.
  EncoleValor("20261231");
  // The row that opens a holder has no date in column 2. It brings the opening figures in columns
  // 9 to 11 and the heading data after them, and the movements that follow repeat just the
  // holder's number.
  const auto apertura = [](const char* numero, const char* nombre, const char* saldo) {
    return Fila({{1, numero}, {9, saldo}, {10, "100"}, {11, "0"}, {12, "CALLE 1"}, {13, "3001"}, {14, "200011111"}, {15, "010"},
                 {16, "2100-0001"}, {17, "2200-0001"}, {20, "8800-0001"}, {21, "uno@correo.kt"}, {24, nombre}, {25, "ACOM"}});
  };
  // The quantity in column 9 is signed: a positive one is printed as an entry and a negative one
  // as an exit. Column 10 changes the annotated shares without changing the total.
  const auto movimiento = [](const char* fecha, const char* tipo, const char* cantidad, const char* anotada) {
    return Fila({{1, "L1"}, {2, fecha}, {3, "10:15"}, {4, tipo}, {5, "ALDEB"}, {6, "BOREA"}, {7, "000000001234"},
                 {8, "ALIMS"}, {9, cantidad}, {10, anotada}, {11, "0"}, {25, "ACOM"}});
  };
  // L1 opens with 900 free plus 100 annotated, 1,000 in all; 500 come in and 200 go out, leaving
  // 1,300, and the annotated 50 raise 100 to 150. Type 1 appears twice so that the explanation can
  // be seen to list it once. L2 has a single further row with just the date of its last movement
  // in column 26.
  conexion_->EncoleFilas(Columnas(26), {apertura("L1", "PEREIRA SOTO HUGO", "900"), movimiento("03/12/2026", "1", "500", "0"),
                                      movimiento("04/12/2026", "2", "-200", "0"),
                                      // A type outside 1 to 14 prints its number.
                                      movimiento("05/12/2026", "15", "0", "50"), movimiento("06/12/2026", "1", "0", "0"),
                                      apertura("L2", "VINDAS MATA ROSA", "1000"), Fila({{1, "L2"}, {26, "30/11/2026"}})});
  const QString texto = Copia(*f);
  // Kept to compare at the end: if it is still the last batch, printing asked the server for
  // nothing more.
  const std::string llamada = conexion_->UltimoLote();
  EXPECT_EQ(llamada.rfind("execute sp_ACC_InformeMovAccionista", 0), 0u);
  EXPECT_TRUE(Cajas().empty());
  const QStringList l = Lineas(texto, 3);
  // The widths add up to 137, the full width of this report. Separators are fields of their own,
  // so a value that overruns its place is noticed.
  const std::initializer_list<int> anchos{10, 1, 5, 1, 2, 1, 5, 3, 5, 1, 12, 1, 5, 1, 8, 1, 14, 15, 1, 14, 1, 15, 15};
  // The balance after the first movement is 900 + 100 + 500 = 1,500. The operation number loses
  // its leading zeros, and type 1 is printed by its short name EN.
  EXPECT_EQ(Campos(LineaCon(l, QStringLiteral("03/12/2026 10:15")), anchos),
            (QStringList{"03/12/2026", " ", "10:15", " ", "EN", " ", "ALDEB", "   ", "BOREA", " ", D("1234", 12), " ", " ACOM", " ",
                         "   ALIMS", " ", D("500", 14), D("0", 15), " ", D("1,500", 14), " ", D("0 ", 15), D("0 ", 15)}));
  // Fields 16 to 19 are entry, exit, separator and balance. The -200 is printed without its sign
  // in the exit column, and 1,500 - 200 = 1,300.
  EXPECT_EQ(Campos(LineaCon(l, QStringLiteral("04/12/2026 10:15")), anchos).mid(16, 4),
            (QStringList{D("0", 14), D("200", 15), " ", D("1,300", 14)}));
  EXPECT_EQ(Campos(LineaCon(l, QStringLiteral("05/12/2026 10:15")), anchos).mid(4, 1), QStringList{"15"});
  // The opening balance is dated the day before the period, 30/11/2026 for a period that starts on
  // 01/12/2026. It adds the free and annotated shares: 900 + 100.
  EXPECT_EQ(LineaCon(l, QStringLiteral("Total de Acciones al")),
            D("Total de Acciones al 30/11/2026", 90) + ": " + D("1,000", 14) + D("100", 15) + D("0", 15));
  const int totales = l.indexOf(LineaCon(l, QStringLiteral("Totales:")));
  // The block is read from the rule above the totals. Entries are 500 and exits 200, the total is
  // 1,300, the annotated shares are 100 + 50 = 150, and what is available is 1,300 - 150 = 1,150.
  EXPECT_EQ(l.mid(totales - 1, 8),
            (QStringList{B(63) + "_____________  _____________  _____________  _____________  _____________",
                         D("Totales:  ", 63) + D("500", 13) + B(2) + D("200", 13) + " " + D("1,300 ", 15) + D("150 ", 15) +
                             D("0 ", 15),
                         B(63) + QString(73, '_'), "", B(72) + "Total de Acciones: " + D("1,300", 15),
                         B(52) + "Total Acciones Anotadas + Recompradas: " + D("150", 15),
                         B(46) + "Total de Acciones disponibles al 14/12/2026:" + D("1,150", 16), ""}));
  // The explanation, cut at blanks into lines of the report's width: each type once, in order.
  const int explicacion = l.indexOf(LineaCon(l, QStringLiteral("Explicación de los tipos")));
  // An assertion that stops the test, because the lines below index the list with this position
  // and a text not found can give -1.
  ASSERT_GT(explicacion, 0);
  EXPECT_LE(l[explicacion].size(), 137);
  // The text breaks at a blank, so joining the two lines with one blank must restore the whole
  // sentence.
  EXPECT_EQ(l[explicacion] + " " + l[explicacion + 1],
            QStringLiteral("Explicación de los tipos de movimientos (TM): EN (ENTRADA): Entrada de acciones o participaciones a la "
                           "custodia. VE (VENTA EN BOLSA): Venta de acciones o participaciones por medio de operación bursátil. 15 "
                           "(No hay nombre disponible): No hay descripción disponible."));
  // The holder's heading box.
  EXPECT_EQ(LineaCon(l, QStringLiteral("Período del informe")).trimmed(),
            QStringLiteral("Período del informe: 01/12/2026 al 14/12/2026"));
  // The name part takes 30 places, the gap 81 and the telephone part 26, which closes the box at
  // 137. The telephone is cut to the eight characters that fit.
  EXPECT_EQ(LineaCon(l, QStringLiteral("|Accionista: PEREIRA")),
            QStringLiteral("|Accionista: PEREIRA SOTO HUGO") + B(81) + QStringLiteral("/Tel. Residenc.: 2100-000|"));
  // The holder without movement in the month: its own line, no explanation.
  EXPECT_TRUE(texto.contains(QStringLiteral("\r") + B(35) +
                             QStringLiteral("Para ésta fecha no hay movimientos, el último se registró el: 30/11/2026.\r\r\n")));
  // L2 has no types to explain, so the heading is there once for the two holders.
  EXPECT_EQ(texto.count(QStringLiteral("Explicación de los tipos")), 1);
  // Page numbers start again at 1 for each holder.
  EXPECT_EQ(texto.count(QStringLiteral("PÁGINA: 1\r\n")), 2);
  EXPECT_TRUE(texto.contains(QStringLiteral("|Accionista: VINDAS MATA ROSA")));
  // The holder boxes are emptied at the end; nothing was sent while printing.
  EXPECT_EQ(f->txtNum_acc->text(), QString());
  // The run fills the boxes with each holder it prints, so they have to be emptied for the next
  // query.
  EXPECT_EQ(f->txtnom_acc->text(), QString());
  EXPECT_EQ(conexion_->UltimoLote(), llamada);
}

// The investor layout has one column less before the address than the holder one, so the name is
// in column 23 and not 24. This form takes its dates as typed, so no month-end answer is queued.
TEST_F(Estados, EstadoDeInversionistaColumnaPorColumna) {
  auto f = Nuevo<CIINMOIN>(true);
  f->mskfecIni->FijeTexto(QStringLiteral("01/11/2026"));
  // Builds a row from the investor's fixed data and then writes the given columns over it, so a
  // value passed in wins over the fixed one. The f inside is the row and not the form.
  auto fila = [](std::initializer_list<std::pair<int, const char*>> propias) {
    auto f = Fila({{1, "L13"}, {11, "CALLE 13"}, {12, "3013"}, {13, "200088888"}, {14, "010"}, {15, "2100-0013"},
                   {16, "2200-0013"}, {19, "8800-0013"}, {23, "ARIAS MORA TERESA"}, {24, "HORIZ1"}, {25, "PART"}});
    for (const auto& [c, v] : propias) f[static_cast<std::size_t>(c - 1)] = v;
    return f;
  };
  // The opening row adds up to 19,000 + 1,000 = 20,000. The sale takes 1,000 and the last row
  // annotates 2,000 more, which leaves 19,000 in all and 3,000 annotated.
  conexion_->EncoleFilas(Columnas(26),
                         {fila({{9, "19000"}, {10, "1000"}}),
                          fila({{2, "05/11/2026"}, {3, "10:00"}, {4, "2"}, {5, "ALDEB"}, {6, "BOREA"}, {7, "000000001234"},
                                {9, "-1000"}, {10, "0"}, {26, "1.025"}}),
                          fila({{2, "12/11/2026"}, {3, "11:00"}, {4, "3"}, {7, "000000001235"}, {9, "0"}, {10, "2000"}, {26, "0"}})});
  const QString texto = Copia(*f);
  EXPECT_TRUE(Cajas().empty());
  // This report is indented by seven blanks, against three in the holder's statement.
  const QStringList l = Lineas(texto, 7);
  // The widths add up to 122, the same length that is checked for the summary lines further down.
  const std::initializer_list<int> anchos{10, 1, 5, 1, 3, 1, 5, 2, 5, 2, 12, 1, 16, 1, 13, 1, 13, 1, 15, 1, 13};
  // A zero entry prints as blanks in a movement line. The balance after the sale is 20,000 - 1,000
  // = 19,000.
  EXPECT_EQ(Campos(LineaCon(l, QStringLiteral("05/11/2026 10:00")), anchos),
            (QStringList{"05/11/2026", " ", "10:00", " ", " VE", " ", "ALDEB", "  ", "BOREA", "  ", I("        1234", 12), " ",
                         FormaRegistro::Cifra(FormaRegistro::Numero(QStringLiteral("1.025")), "#,###,###.#####0", 16), " ",
                         B(13), " ", D("1,000", 13), " ", B(15), " ", D("19,000", 13)}));
  // A price of 0 and a quantity of 0 leave their fields blank, and annotating shares does not move
  // the balance.
  EXPECT_EQ(Campos(LineaCon(l, QStringLiteral("12/11/2026 11:00")), anchos).mid(12),
            (QStringList{B(16), " ", B(13), " ", B(13), " ", D("2,000 ", 15), " ", D("19,000", 13)}));
  // The opening balance carries the day before the typed start: 31/10/2026 for 01/11/2026.
  EXPECT_EQ(LineaCon(l, QStringLiteral("Saldo al")), B(87) + "Saldo al 31/10/2026:  " + D("20,000", 13));
  const int totales = l.indexOf(LineaCon(l, QStringLiteral("Totales:")));
  // Unlike the movement lines, the totals print a zero as "0".
  EXPECT_EQ(l[totales], D("Totales:  ", 65) + D("0", 13) + " " + D("1,000", 13) + " " + D("2,000 ", 15));
  EXPECT_EQ(l[totales - 1], B(65) + "------------- ------------- ---------------");
  EXPECT_EQ(l[totales + 1], B(65) + "============= ============= ===============");
  // The three summary lines are 19,000 in total, 1,000 + 2,000 = 3,000 annotated and the
  // difference, 16,000.
  EXPECT_EQ(l[totales + 3].trimmed(), "Saldo total participaciones          :          19,000");
  EXPECT_EQ(l[totales + 4].trimmed(), "Participaciones anotadas o pignoradas:           3,000");
  EXPECT_EQ(l[totales + 5].trimmed(), "Saldo disponible al 14/12/2026       :          16,000");
  EXPECT_EQ(l[totales + 3].size(), 122);
  const QString uno = LineaCon(l, QStringLiteral("Inversionista: ARIAS"));
  EXPECT_TRUE(uno.startsWith(QStringLiteral("Inversionista: ARIAS MORA TERESA")));
  EXPECT_TRUE(uno.contains(QStringLiteral("Fondo: HORIZ1-PART")));
  EXPECT_TRUE(uno.endsWith(QStringLiteral("Período: 01/11/2026 al 14/12/2026")));
  // The identification is laid out with the format of its person type: 200088888 under 0-0000-0000
  // becomes 2-0008-8888.
  EXPECT_TRUE(LineaCon(l, QStringLiteral("|Tipo de persona: CEDULA DE IDENTIDAD NACIONAL"))
                  .endsWith(QStringLiteral("Documento de identificación: 2-0008-8888|")));
  EXPECT_TRUE(texto.contains(QStringLiteral("INFORME DE MOVIMIENTOS POR INVERSIONISTA")));
  EXPECT_EQ(f->txtnom_acc->text(), QStringLiteral("Todos"));
}

}  // namespace estado_movimientos_test_cpp
