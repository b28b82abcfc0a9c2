// The movements by operation number on the scripted connection: the callers, whose operation it
// is, the movements and the titles of the one picked, the page guard, the month's tables and
// the movements of a title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "local/movements/tests/EntornoOrdenes.h"
#include "local/queries/CECONMOV.h"
#include "local/queries/ConsultaTitulo.h"
#include "local/queries/PeriodoHistorico.h"
#include "platform/ui/Cuadricula.h"

namespace ceconmov_test_cpp {

using Textos = std::vector<std::string>;

// Activada compares the whole text with this constant to decide which answers to queue. The name
// after -u comes back as @usuario, and ALDEB serves as both company and branch in the expected
// statements.
const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iPUEST";
// The exchange. Activada queues no lookup answers for it, and its depositant and branch come later
// from the owner row of the operation.
const char* const kBolsa = "-uOPERADOR -tKTL -eKTL -iBOLSA";
// First statement of a search on today's data. The typed 1234 is filled with zeros to twelve
// digits, and the grouping gives one row per company and branch.
const std::string kPropietario =
    "select e.nem_dep, e.nem_suc from marbo..CEHISENC e where e.num_ope = '000000001234' and e.ind_esp = 'A' group "
    "by e.nem_dep, e.nem_suc";

// A movement row of today's procedure (19 columns).
std::vector<std::string> Movimiento(const char* con, const char* destino = "000000001234") {
  // Dates arrive as dd/mm/yyyy and leave in statements as yyyymmdd: 11/12/2026 becomes 20261211.
  // The last four columns are the operation after the move. A month's row is this one without its
  // two leading columns.
  return {"0", "0", con, "11/12/2026", "TRA", "A", "01/12/2026", "ALDEB", "ALDEB", "MHAC", "TP", "9.2000", "",
          "99.2500", "4", destino, "01/12/2026", "ALDEB", "NORTE"};
}
// Thirteen columns, the same count for today and for a month. The ninth and tenth, 000 and 240,
// are shown joined in one cell as 000240.
std::vector<std::string> Detalle(const char* titulo) {
  return {titulo, "000000000000", "000000000000", "001", "21/01/2027", "10000.00", "QVD", "QVD", "000", "240",
          "01/12/2026", "CORREDOR", "KTMHAC010373"};
}

// The scripted connection hands out its answers in the order they were queued, so each test queues
// them before the action that asks, in the order the screen asks. Posicion marks a place in the
// statements sent and Desde returns those after it.
class ConsultaMovimientos : public pruebas::EntornoOrdenes {
 protected:
  // Any caller but kCorredor is activated without queued answers, as the exchange and the refused
  // caller look up no depositant of their own here.
  CECONMOV* Activada(const char* linea = kCorredor) {
    auto* p = Abra<CECONMOV>(linea);
    // Going through std::string compares the contents; two const char* would be compared by
    // address.
    if (std::string(linea) == kCorredor) {
      // Activation asks for the company's name first and its branches second, so the two answers
      // must stay in this order.
      conexion_->EncoleFilas({"d", "n"}, {{"ALDEB", "ALDEBARAN VALORES"}});
      conexion_->EncoleFilas({"s", "n"}, {{"ALDEB", "PRINCIPAL"}});
    }
    p->Form_Activate();
    return p;
  }
  // The names are only fillers, c1 to cN, because the cells are told apart by position. N has to
  // match the width of the rows queued with them.
  static std::vector<std::string> Columnas(int n) {
    std::vector<std::string> c;
    for (int i = 1; i <= n; ++i) c.push_back("c" + std::to_string(i));
    return c;
  }
  // A page of titles and the row that tells more follow.
  static std::vector<std::vector<std::string>> PaginaLlena() {
    // 1001 rows answer @maxregistros = 1001: the list shows 1000 and the one left over reveals
    // that another page exists.
    std::vector<std::vector<std::string>> filas;
    // Titles run from 000000900000 to 000000901000. The pointer from constData stays valid to the
    // end of the statement, long enough for Detalle to copy it into its row.
    for (int i = 0; i < 1001; ++i)
      filas.push_back(Detalle(QString::number(900000 + i).rightJustified(12, '0').toLatin1().constData()));
    return filas;
  }
  // The search starts when the box is left, not when its text is set, so all its answers must be
  // queued before this call.
  void Digite(CECONMOV* p, const char* numero) {
    p->txtope_at->setText(QString::fromLatin1(numero));
    Salga(p->txtope_at);
  }
  // November 2026 typed as the month to query; its two tables answer, and the operation's
  // depositant row after them.
  void ElijaNoviembre(PeriodoHistorico& h) {
    // History must already be chosen. Year 2026 and month 11 give the suffix 2611 of both table
    // names.
    h.txtmes_corte->setText(QStringLiteral("11"));
    Salga(h.txtmes_corte);
    h.txtano_corte->setText(QStringLiteral("2026"));
    Salga(h.txtano_corte);
    // Queued after the year is left because this screen probes its tables only when the operation
    // number is left. The caller adds the movements and then calls Digite.
    EncoleValor("CMOE2611");
    EncoleValor("CMOD2611");
    conexion_->EncoleFilas({"d", "s"}, {{"ALDEB", "ALDEB"}});
  }
};

// Who owns the operation decides whether its movements show: a participant's own company and
// branch only; the exchange takes the owner into its panels and lists at once.
TEST_F(ConsultaMovimientos, PropietarioDeLaOperacion) {
  // Each case gives the caller, the owner row found, the expected message and whether the
  // movements are listed. No owner row at all means the operation is not in the current data.
  const struct {
    const char* linea;
    std::vector<std::vector<std::string>> propietario;
    QString caja;
    bool lista;
  } casos[] = {
      {kCorredor, {{"BOREA", "BOREA"}},
       "La operación: 1234, está en el histórico pero no pertenece a ALDEB, Favor verifique!", false},
      {kCorredor, {{"ALDEB", "NORTE"}},
       "La operación: 1234, pertenece a ALDEB, pero no pertenece a la sucursal ALDEB, Favor verifique!", false},
      {kCorredor, {},
       "No hay información para esa operación en el histórico del mes actual, consulte para meses anteriores, Favor "
       "verifique!", false},
      {kCorredor, {{"ALDEB", "ALDEB"}}, "", true},
      {kBolsa, {{"DEPAL", "DEPAL"}}, "", true},
  };
  for (const auto& c : casos) {
    CECONMOV* p = Activada(c.linea);
    // Statements and messages pile up over the cases, so both marks are taken after the activation
    // and before the search.
    const std::size_t marca = Posicion(), cajas = mensajes_.Cajas().size();
    conexion_->EncoleFilas({"d", "s"}, c.propietario);
    // Queued only where the screen will ask for movements. An unused answer would stay on the
    // shared connection and be given to the next case.
    if (c.lista) conexion_->EncoleFilas(Columnas(19), {Movimiento("0000000010"), Movimiento("0000000011")});
    Digite(p, "1234");
    // The exchange takes company and branch from the owner row, DEPAL, while the broker keeps its
    // own, ALDEB.
    const std::string dep = std::string(c.linea) == kBolsa ? "DEPAL" : "ALDEB";
    // A refused owner ends the search after this one statement; the movements procedure is
    // expected only when the list is shown.
    Textos esperados{kPropietario};
    if (c.lista)
      esperados.push_back("exec marbo..sp_CUST_movimiento_operacion @usuario = '" +
                          std::string(std::string(c.linea) == kBolsa ? "OPERADOR" : "CORREDOR") + "', @num_ope = "
                          "'000000001234', @depositante = '" + dep + "', @sucursal = '" + dep + "'");
    EXPECT_EQ(Desde(marca), esperados);
    // UltimaCaja alone could return the message of an earlier case, so it is read only when the
    // count has grown.
    EXPECT_EQ(mensajes_.Cajas().size() > cajas ? UltimaCaja() : QString(), c.caja);
    EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), c.lista ? 2 : 0);
    // A refusal empties the number so that another can be typed; a listed operation keeps it.
    EXPECT_EQ(p->txtope_at->text().isEmpty(), !c.lista);
    if (c.lista) {
      EXPECT_EQ(p->pandepositante->text().toStdString(), dep);
      // The 'A' in the sixth column of the row becomes this text; a row with 'P' reads "Desp. del
      // Mov.".
      EXPECT_EQ(p->TITCUPGRID->Texto(0, 4), "Antes del Mov.");
      // The branch after the move, last column of the row, and not the ALDEB that the operation
      // had before it.
      EXPECT_EQ(p->TITCUPGRID->Texto(0, 10), "NORTE");
    }
  }
}

// A refusal row of the movements empties the number; a picked movement shows what it moved,
// its page statement carrying the movement's fields.
TEST_F(ConsultaMovimientos, MovimientoElegidoYSuDetalle) {
  CECONMOV* p = Activada();
  conexion_->EncoleFilas({"d", "s"}, {{"ALDEB", "ALDEB"}});
  // A refusal is a row of two columns, 1 and a code. The owner was accepted just before, so this
  // answers the movements statement.
  conexion_->EncoleFilas({"e", "c"}, {{"1", "103"}});
  Digite(p, "1234");
  EXPECT_EQ(UltimaCaja(), "Con las características seleccionadas no se ha encontrado información ");
  EXPECT_TRUE(p->txtope_at->text().isEmpty());

  // The refusal emptied the number, so the second search starts again from the owner.
  conexion_->EncoleFilas({"d", "s"}, {{"ALDEB", "ALDEB"}});
  conexion_->EncoleFilas(Columnas(19), {Movimiento("0000000010")});
  Digite(p, "1234");
  const std::size_t marca = Posicion();
  conexion_->EncoleFilas(Columnas(13), {Detalle("000000900000"), Detalle("000000900001")});
  p->ElijaMovimiento(0);
  // The chosen row supplies movement, date, type and operation. A first page has no key yet, hence
  // the nulls, and it asks for one row more than the 1000 that fit a page.
  EXPECT_EQ(Desde(marca),
            (Textos{"exec marbo..sp_CUST_detalle_operacion @forma = 'CECONMOV', @usuario = 'CORREDOR', @central = "
                    "null, @con_mov = '0000000010', @fec_mov = '20261211', @tip_mov = 'TRA', @ind_esp = 'A', "
                    "@num_ope = '000000001234', @fec_ope = '20261201', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
                    "@condicion = null, @direccion = null, @maxregistros = 1001"}));
  ASSERT_EQ(p->DETALLE->CantidadFilas(), 2);
  EXPECT_EQ(p->DETALLE->Texto(1, 8), "000240");

  const std::size_t cajas = mensajes_.Cajas().size();
  // The same movement is asked for again when chosen a second time, and now it answers without
  // rows.
  EncoleVacio();
  p->ElijaMovimiento(0);
  ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
  EXPECT_EQ(UltimaCaja(), "No hay Detalles para el Encabezado Seleccionado ");

  // Paging the titles asks for the operation number first.
  p->txtope_at->clear();
  // click() needs the button enabled, not visible. No answer is queued, since the empty number is
  // told instead of a page being asked for.
  p->Pagedown->click();
  EXPECT_EQ(UltimaCaja(), "Por favor, digite número de operación");
}

// The movement painted as chosen shows its titles: the first one, made current as the focus
// comes to the list after the search, and the current one clicked again.
TEST_F(ConsultaMovimientos, MovimientoActualMuestraSusTitulos) {
  CECONMOV* p = Activada();
  p->show();
  // The click further down aims at the rectangle of a cell, which needs a window that is shown and
  // laid out.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
  conexion_->EncoleFilas({"d", "s"}, {{"ALDEB", "ALDEB"}});
  // Two movements, so that the expected statement, with 0000000010, proves it was the first one
  // that became current.
  conexion_->EncoleFilas(Columnas(19), {Movimiento("0000000010"), Movimiento("0000000011")});
  Digite(p, "1234");
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 2);
  const std::string detalle =
      "exec marbo..sp_CUST_detalle_operacion @forma = 'CECONMOV', @usuario = 'CORREDOR', @central = "
      "null, @con_mov = '0000000010', @fec_mov = '20261211', @tip_mov = 'TRA', @ind_esp = 'A', "
      "@num_ope = '000000001234', @fec_ope = '20261201', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
      "@condicion = null, @direccion = null, @maxregistros = 1001";
  // The order matters: the focus makes row 0 current, and the click then falls on a row that is
  // already current, where no change of current row could trigger the query.
  const std::function<void()> elecciones[] = {
      [p] {
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(p->TITCUPGRID, &entra);
      },
      [p] {
        // Item views receive the mouse on their viewport, and visualRect gives the cell in the
        // viewport's coordinates.
        QTest::mouseClick(p->TITCUPGRID->viewport(), Qt::LeftButton, Qt::NoModifier,
                          p->TITCUPGRID->visualRect(p->TITCUPGRID->Modelo().index(0, 2)).center());
      },
  };
  for (const auto& elija : elecciones) {
    const std::size_t marca = Posicion();
    conexion_->EncoleFilas(Columnas(13), {Detalle("000000900000")});
    elija();
    EXPECT_EQ(p->TITCUPGRID->FilaActual(), 0);
    // Comparing the whole list also proves that one choice asks once, not once for the focus and
    // again for the current row.
    EXPECT_EQ(Desde(marca), Textos{detalle});
    ASSERT_EQ(p->DETALLE->CantidadFilas(), 1);
    // Emptied so that the row counted on the next pass cannot be the one left by this pass.
    p->DETALLE->Limpie();
  }
}

// A page move of the titles that brings nothing is told; the page buttons stay as they were.
TEST_F(ConsultaMovimientos, PaginaDeDetalleSinFilas) {
  CECONMOV* p = Activada();
  conexion_->EncoleFilas({"d", "s"}, {{"ALDEB", "ALDEB"}});
  conexion_->EncoleFilas(Columnas(19), {Movimiento("0000000010")});
  Digite(p, "1234");
  // 1001 rows make the list keep 1000 and show the button for the next page, without which there
  // would be no move to try.
  conexion_->EncoleFilas(Columnas(13), PaginaLlena());
  p->ElijaMovimiento(0);
  ASSERT_EQ(p->DETALLE->CantidadFilas(), 1000);
  // isHidden reads the button's own state, whether or not its window is on the screen.
  ASSERT_FALSE(p->Pagedown->isHidden());
  const std::size_t cajas = mensajes_.Cajas().size();
  EncoleVacio();
  p->Pagedown->click();
  ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
  EXPECT_EQ(UltimaCaja(), "No hay registros con estos parámetros");
  // The list did not move, so the way down stays offered and the way up stays hidden as on the
  // first page.
  EXPECT_FALSE(p->Pagedown->isHidden());
  EXPECT_TRUE(p->Pageup->isHidden());
}

// After a month's movements and "Limpiar", a refusal row of today's titles is told, not shown.
TEST_F(ConsultaMovimientos, RechazoDeDetalleTrasUnHistorico) {
  CECONMOV* p = Activada();
  PeriodoHistorico& h = p->Periodo();
  h.ophistorico->click();
  // Leaves queued the two probes and the owner row; with the movements added next, the search
  // finds its four answers in order.
  ElijaNoviembre(h);
  conexion_->EncoleFilas(Columnas(17), {{"0000000001", "20/11/2026", "TRA", "A", "10/03/2025", "ALDEB", "ALDEB",
                                         "MHAC", "TP", "9.2000", "", "99.25", "4", "000000001234", "10/03/2025",
                                         "ALDEB", "ALDEB"}});
  Digite(p, "1234");
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 1);
  // Whatever the month's query set for reading its rows must be undone here, or the refusal row
  // below would be taken for a title.
  p->CmdReiniciar->click();
  ASSERT_FALSE(h.EsHistorico());

  // Today's search has no tables to probe, so the owner row is again the first answer.
  conexion_->EncoleFilas({"d", "s"}, {{"ALDEB", "ALDEB"}});
  conexion_->EncoleFilas(Columnas(19), {Movimiento("0000000010")});
  Digite(p, "1234");
  conexion_->EncoleFilas(Columnas(13), PaginaLlena());
  p->ElijaMovimiento(0);
  ASSERT_EQ(p->DETALLE->CantidadFilas(), 1000);
  const std::size_t cajas = mensajes_.Cajas().size();
  // Two columns against the thirteen of a title row. It answers the page move, not the first page,
  // so the check for refusals has to hold there too.
  conexion_->EncoleFilas({"e", "c"}, {{"1", "104"}});
  p->Pagedown->click();
  ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
  EXPECT_EQ(UltimaCaja(), "No existe horario establecido para el proceso y depositante");
  // Neither the refusal row nor the 1000 titles of the page before remain in the list.
  EXPECT_EQ(p->DETALLE->CantidadFilas(), 0);
}

// The title boxes are guarded with the same text and title as on the query by operation.
TEST_F(ConsultaMovimientos, GuardiaDeLasCajasDeTitulo) {
  CECONMOV* p = Activada(kBolsa);
  p->optTitulo->click();
  // Month and year are still empty, which is the condition that makes the title box refuse the
  // focus.
  p->Periodo().ophistorico->click();
  QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(p->Titulo().txttitulo, &entra);
  // back() on an empty list is undefined, so the test must stop here when nothing was said.
  ASSERT_FALSE(Cajas().empty());
  EXPECT_EQ(Cajas().back(), "KTL|Debe digitar el mes-ano para realizar un corte en el historico");
}

// A month's movements: the tables are probed when the number is left, the history select
// joins the after-record, and a movement shown after its move sends 'P'.
TEST_F(ConsultaMovimientos, HistoricoDelMes) {
  CECONMOV* p = Activada(kBolsa);
  PeriodoHistorico& h = p->Periodo();
  h.ophistorico->click();
  // A month above 12 is refused and the box emptied; the query by operation in CECONOPETest leaves
  // the 13 standing.
  h.txtmes_corte->setText(QStringLiteral("13"));
  Salga(h.txtmes_corte);
  EXPECT_EQ(UltimaCaja(), "El número digitado no es valido para hacer mención a un mes, favor corrija");
  EXPECT_TRUE(h.txtmes_corte->text().isEmpty());
  ElijaNoviembre(h);
  // Four statements follow from leaving the number: the probes of CMOE2611 and CMOD2611, the owner
  // and the movements.
  const std::size_t marca = Posicion();
  // 'P' and an operation other than the typed one stand for a movement seen after its move.
  conexion_->EncoleFilas(Columnas(17), {{"0000000001", "20/11/2026", "TRA", "P", "10/03/2025", "ALDEB", "ALDEB",
                                         "MHAC", "TP", "9.2000", "", "99.25", "4", "202609301000", "20/11/2026",
                                         "ALDEB", "NORTE"}});
  Digite(p, "1234");
  const Textos lotes = Desde(marca);
  ASSERT_EQ(lotes.size(), 4u);
  EXPECT_EQ(lotes[2], "select e.nem_dep, e.nem_suc from historico..CMOE2611 e where e.num_ope = '000000001234' and "
                      "e.ind_esp = 'A' group by e.nem_dep, e.nem_suc");
  // The *= is the outer join of Transact-SQL: a movement without an after-record still gives its
  // row, and each isnull then falls back to the value of A. Company and branch come from the owner
  // row.
  EXPECT_EQ(lotes[3],
            "select A.con_mov, convert(char(10), A.fec_mov, 103), A.tip_mov, A.ind_esp, convert(char(10), "
            "A.fec_ope,103), A.nem_dep, A.nem_suc, A.nem_emi, A.nem_ins, A.tas_fac, A.nem_ava, A.precio, A.perio, "
            "isnull(B.num_ope,A.num_ope), convert(char(10), isnull(B.fec_ope,A.fec_ope), 103), "
            "isnull(B.nem_dep,A.nem_dep), isnull(B.nem_suc,A.nem_suc) from historico..CMOE2611 A, historico..CMOE2611 "
            "B where A.con_mov *= B.con_mov and A.fec_mov *= B.fec_mov and A.tip_mov *= B.tip_mov and A.ind_esp = 'A' "
            "and B.ind_esp = 'P' and A.nem_dep = 'ALDEB' and A.nem_suc = 'ALDEB' and A.num_ope = '000000001234'");
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 1);
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 4), "Desp. del Mov.");
  // The cell shows the operation after the move, while the titles below are still asked for with
  // the typed 000000001234.
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 8), "202609301000");
  const std::size_t detalle = Posicion();
  conexion_->EncoleFilas(Columnas(13), {Detalle("000000800000")});
  p->ElijaMovimiento(0);
  ASSERT_EQ(Desde(detalle).size(), 1u);
  // Only the conditions that come from the chosen row are compared: 20/11/2026 turned into
  // 20261120, the 'P' and the typed number.
  EXPECT_NE(Desde(detalle)[0].find("and m.con_mov = '0000000001' and convert(char(8), m.fec_mov, 112) = '20261120' "
                                   "and m.tip_mov = 'TRA' and m.ind_esp = 'P' and m.num_ope = '000000001234'"),
            std::string::npos);
  EXPECT_NE(Desde(detalle)[0].find("order by d.con_mov + convert(char(8), d.fec_mov, 112) + d.tip_mov + d.ind_esp + "
                                   "d.num_tit + d.num_amo + d.num_cup + d.conse"),
            std::string::npos);

  // A month without its movement tables.
  p->CmdReiniciar->click();
  h.ophistorico->click();
  // The boxes are filled but not left. Leaving the number is enough to probe the tables for suffix
  // 2608.
  h.txtmes_corte->setText(QStringLiteral("08"));
  h.txtano_corte->setText(QStringLiteral("2026"));
  const std::size_t cajas = mensajes_.Cajas().size();
  // One empty answer is enough: when the master is not found its detail is not looked for, and a
  // single message follows.
  EncoleVacio();
  Digite(p, "1234");
  ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
  EXPECT_EQ(UltimaCaja(), "Faltan históricos para la fecha correspondiente ");
  EXPECT_FALSE(h.EsHistorico());
}

// The movements of a title: its checks, then today's statement.
TEST_F(ConsultaMovimientos, MovimientosDeUnTitulo) {
  CECONMOV* p = Activada();
  ConsultaTitulo& t = p->Titulo();
  p->optTitulo->click();
  // Amortization 2 and coupon 3 are both different from zero, which is refused before any
  // statement is sent. The title stays in its box for the second try.
  t.txttitulo->setText(QStringLiteral("15"));
  t.txtamortizacion->setText(QStringLiteral("2"));
  t.txtcupon->setText(QStringLiteral("3"));
  p->CmdRefrescar->click();
  EXPECT_EQ(UltimaCaja(), "La amortización y el cupón no pueden tener un valor diferente de cero al mismo tiempo");
  EXPECT_TRUE(t.txtamortizacion->text().isEmpty());
  EXPECT_TRUE(t.txtcupon->text().isEmpty());
  const std::size_t marca = Posicion();
  // 21 columns, the first a 0 where a refusal would carry a 1. The 'P' in the fifth is what the
  // last check reads as text.
  conexion_->EncoleFilas(Columnas(21), {{"0", "0000000012", "12/12/2026", "TRA", "P", "202612140016", "02/12/2026",
                                         "000000000015", "000000000000", "000000000000", "001", "", "5.00", "QVD",
                                         "QVD", "050", "104", "", "CORREDOR", "", "ALDEB"}});
  p->CmdRefrescar->click();
  // The title goes out as set, 15, while the two boxes emptied by the refusal go out as twelve
  // zeros.
  EXPECT_EQ(Desde(marca),
            (Textos{"exec marbo..sp_CUST_consulta_detalle @forma = 'CETITMOV', @usuario = 'CORREDOR', @central = "
                    "null, @num_tit = '15', @num_amo = '000000000000', @num_cup = '000000000000', @nem_dep = 'ALDEB', "
                    "@nem_suc = 'ALDEB', @condicion = null, @direccion = null, @maxregistros = 1001"}));
  ASSERT_EQ(t.TITCUPAMOGRID->CantidadFilas(), 1);
  EXPECT_EQ(t.TITCUPAMOGRID->Texto(0, 4), "Después del Mov.");
}

// Anyone but a participant or the exchange keeps a screen whose query is disabled.
TEST_F(ConsultaMovimientos, LlamadorRechazadoSeQuedaSinConsulta) {
  CECONMOV* p = Activada("-uSUPERVIS -tSUREG -eSUREG -iREGUL");
  EXPECT_EQ(UltimaCaja(), "Problemas obteniendo parámetro nemotécnico depositante");
  EXPECT_FALSE(p->CmdRefrescar->isEnabled());
  EXPECT_FALSE(p->txtope_at->isEnabled());
  // The way out has to stay usable, or the refused caller could not close the screen.
  EXPECT_TRUE(p->CmdSalir->isEnabled());
}

}  // namespace ceconmov_test_cpp
