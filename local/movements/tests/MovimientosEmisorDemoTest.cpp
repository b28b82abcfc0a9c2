// The acceptance of issuers' deliveries and the split of macro-titles on the demo data of the
// embedded server: the real login, rights and main window, the screens opened from their menu.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/ModUtil_Sesion.h"
#include "local/movements/CEAPRENT.h"
#include "local/movements/CEBOLPUE.h"
#include "local/movements/CEFRAMAC.h"
#include "local/movements/CEOPDEV.h"
#include "local/movements/CEREVERS.h"
#include "local/movements/GrillaDistribucion.h"
#include "local/movements/PaginadorOperacion.h"
#include "local/movements/SeleccionEntregas.h"
#include "picklists/CEHLPDEVTID.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Impresora.h"
#include "platform/ui/Mensajes.h"
#include "shell/AbridoresMenu.h"
#include "shell/tests/EntornoDemo.h"
#include "testing/TecleoCuadricula.h"

namespace movimientos_emisor_demo_test_cpp {

// What an approval of operation 202601207603 would change: its state, its titles' and its
// distribution.
const QString kGuardado = QStringLiteral(
    "select o.est_ope + '/' + convert(varchar(10), (select count(*) from marbo..CEDISENT d where d.num_ope = "
    "o.num_ope)) + '/' + (select min(est_tit) from marbo..CETITULO t where t.num_ope = o.num_ope) from "
    "marbo..CEOPENDI o where o.num_ope = '202601207603'");

class MovimientosEmisorDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    // As the program registers them.
    AbridoresMenu::Registre("mnuCEAPRENT", AbridoresMenu::VentanaNueva(&CEAPRENT::Abra));
    AbridoresMenu::Registre("mnuCEFRAMAC", AbridoresMenu::VentanaNueva(&CEFRAMAC::Abra));
    AbridoresMenu::Registre("mnuCEBOLPUE", AbridoresMenu::VentanaNueva<CEBOLPUE>());
    AbridoresMenu::Registre("mnuCEREVERS", AbridoresMenu::VentanaNueva<CEREVERS>());
  }
  static QString Valor(const QString& sql) { return ModUtil::DevuelvaValor(sql).trimmed(); }
  QString UltimaCaja() const { return mensajes_.Cajas().empty() ? QString() : mensajes_.Cajas().back().texto; }
  // The accounts of title 760301 of the operation in row `operacion`, as double clicks load them.
  // DEPOSITA's issuer acceptance opened from its menu item, in front; null when it does not open.
  CEAPRENT* AbraComoDepositante() {
    IngreseAlMenu(QStringLiteral("deposita"));
    auto* p = AbraDelMenu<CEAPRENT>(QStringLiteral("mnuCEAPRENT"));
    if (p) pruebas::ActiveVentana(*p);
    return p;
  }
  static void AbraDistribucion(CEAPRENT& p, int operacion) {
    p.OPEGRID->FijeFilaActual(operacion, 0);
    emit p.OPEGRID->DobleClicEn(plataforma::kZonaCelda, operacion, 0);
    const int titulo = Fila(p.TITCUPGRID, "000000760301");
    p.TITCUPGRID->FijeFilaActual(titulo, 0);
    emit p.TITCUPGRID->DobleClicEn(plataforma::kZonaCelda, titulo, 0);
  }
  // The broker's approval of the title in row `titulo` of the operation `operacion`, of `esperan` titles
  // waiting, into the account the double click loads (000112), confirmed.
  void Apruebe(CEAPRENT& p, const QString& operacion, int titulo, int esperan = 2) {
    const int fila = Fila(p.OPEGRID, operacion);
    ASSERT_GE(fila, 0);
    p.OPEGRID->FijeFilaActual(fila, 0);
    emit p.OPEGRID->DobleClicEn(plataforma::kZonaCelda, fila, 0);
    ASSERT_EQ(p.TITCUPGRID->CantidadFilas(), esperan);
    p.TITCUPGRID->FijeFilaActual(titulo, 0);
    emit p.TITCUPGRID->DobleClicEn(plataforma::kZonaCelda, titulo, 0);
    ASSERT_EQ(p.OBSERVGRID->CantidadFilas(), 1);
    EXPECT_EQ(p.OBSERVGRID->Texto(0, 0), "000112");
    mensajes_.Responda(plataforma::vbYes);
    p.CmdAceptar->click();
    EXPECT_EQ(UltimaCaja(), " Proceso de Aprobacion de Entrega de Titulos terminado exitosamente");
  }
  // The broker's rejection of the operation `operacion` with the motive "002", confirmed.
  void Rechace(CEAPRENT& p, const QString& operacion) {
    p.OPEGRID->FijeFilaActual(Fila(p.OPEGRID, operacion), 0);
    modales_.Guione(QStringLiteral("CEHLPDEVTID"), [](QDialog& d) {
      auto& lista = static_cast<CEHLPDEVTID&>(d);
      lista.llena_grid();
      lista.tabla->FijeFilaActual(Fila(lista.tabla, "002"), 0);
      lista.AcepteFila();
      return 1;
    });
    mensajes_.Responda(plataforma::vbYes);
    p.CmdBorrar->click();
    EXPECT_EQ(UltimaCaja(), " Proceso de Rechazo de Entrega de Titulos terminado exitosamente");
  }
  // The issuer's delivery of the operation `operacion` alone from its menu item, confirmed; the
  // returned titles' report, when it comes, printed or closed unprinted.
  CEBOLPUE* EntregueComoEmisor(const QString& operacion, bool imprimaDevueltos = false) {
    IngreseAlMenu(QStringLiteral("emisor"));
    auto* mueve = AbraDelMenu<CEBOLPUE>(QStringLiteral("mnuCEBOLPUE"));
    if (!mueve) return nullptr;
    mueve->Seleccion->opSola->setChecked(true);
    mueve->Seleccion->txtNum_Operacion->setText(operacion);
    if (imprimaDevueltos) {  // to a PDF file, its dialog accepted
      QPrinter& printer = plataforma::ImpresoraPrograma().Printer();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(Carpeta() + "/devueltos.pdf");
      modales_.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
    }
    modales_.Guione(QStringLiteral("CEOPDEV"), [imprimaDevueltos](QDialog& d) {
      if (!imprimaDevueltos) return 0;
      auto& v = static_cast<CEOPDEV&>(d);
      v.cmdimprime_Click();
      return v.result();
    });
    mensajes_.Responda(plataforma::vbYes);
    mueve->CmdAceptar_Click();
    return mueve;
  }
  // The issuer's take-back of the operation `operacion` alone from its menu item, confirmed.
  void ReverseComoEmisor(const QString& operacion) {
    IngreseAlMenu(QStringLiteral("emisor"));
    auto* reversa = AbraDelMenu<CEREVERS>(QStringLiteral("mnuCEREVERS"));
    ASSERT_NE(reversa, nullptr);
    reversa->Seleccion->opSola->setChecked(true);
    reversa->Seleccion->txtNum_Operacion->setText(operacion);
    mensajes_.Responda(plataforma::vbYes);
    reversa->CmdAceptar_Click();
  }
  static int Fila(const plataforma::Cuadricula* g, const QString& texto, int columna = 0) {
    for (int f = 0; f < g->CantidadFilas(); ++f)
      if (g->Texto(f, columna).trimmed() == texto) return f;
    return -1;
  }
};

// The broker approves one title of a FENIX delivery into its own account and rejects the other
// delivery with a motive; the issuer then cannot move that operation again: it came back.
TEST_F(MovimientosEmisorDemo, CorredorApruebaYRechazaEntregas) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = AbraDelMenu<CEAPRENT>(QStringLiteral("mnuCEAPRENT"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->pandepositante->text(), "ALDEB");
  p->CmdRefrescar->click();
  ASSERT_GE(Fila(p->OPEGRID, "202601207602"), 0);
  Apruebe(*p, QStringLiteral("202601207601"), 1);
  EXPECT_EQ(Valor("select est_tit from marbo..CETITULO where num_tit = '000000760102'"), "002");
  EXPECT_EQ(Valor("select cod_cta + cod_sub + ' ' + convert(varchar(20), monto) from marbo..CEDISENT where num_ope = "
                  "'202601207601'"),
            "000112 5000.00");
  EXPECT_EQ(Valor("select est_ope from marbo..CEOPENDI where num_ope = '202601207601'"), "011");

  Rechace(*p, QStringLiteral("202601207602"));
  EXPECT_EQ(Fila(p->OPEGRID, "202601207602"), -1);
  EXPECT_EQ(Valor("select nem_dev from marbo..CEOBSEDE where num_ope = '202601207602'"), "002");

  ASSERT_NE(EntregueComoEmisor(QStringLiteral("202601207602")), nullptr);
  EXPECT_EQ(UltimaCaja(), " No se puede realizar la transferencia si existen operaciones con títulos devueltos ");
  EXPECT_EQ(Valor("select est_ope from marbo..CEOPENDI where num_ope = '202601207602'"), "000");
}

// What the buyer received stays done while the rest goes on: it approves one title of a delivery
// and rejects the rest; the issuer's delivery screen moves the operation and every title of it to
// '011', and the received title stays received with its distribution; the buyer then approves the
// rest and the operation is received whole.
TEST_F(MovimientosEmisorDemo, ElEmisorEntregaElRestoTrasUnRechazo) {
  const QString estado = QStringLiteral(
      "select o.est_ope + '/' + (select min(t.est_tit) + max(t.est_tit) from marbo..CETITULO t where t.num_ope = "
      "o.num_ope) + '/' + (select est_tit from marbo..CETITULO t where t.num_ope = o.num_ope and t.num_tit = "
      "'000000760102') + '/' + (select convert(varchar(20), isnull(sum(d.monto), 0)) from marbo..CEDISENT d where "
      "d.num_ope = o.num_ope) from marbo..CEOPENDI o where o.num_ope = '202601207601'");
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = AbraDelMenu<CEAPRENT>(QStringLiteral("mnuCEAPRENT"));
  ASSERT_NE(p, nullptr);
  p->CmdRefrescar->click();
  Apruebe(*p, QStringLiteral("202601207601"), 1);
  Rechace(*p, QStringLiteral("202601207601"));
  ASSERT_EQ(Valor(estado), "000/000002/002/5000.00");

  // its returns printed first, as the screen asks
  auto* mueve = EntregueComoEmisor(QStringLiteral("202601207601"), true);
  ASSERT_NE(mueve, nullptr);
  EXPECT_EQ(UltimaCaja(), " No se puede realizar la transferencia si existen operaciones con títulos devueltos ");
  EXPECT_EQ(Valor("select ind_dev from marbo..CEDETITU where num_ope = '202601207601'"), "N");
  mensajes_.Responda(plataforma::vbYes);
  mueve->CmdAceptar_Click();
  EXPECT_EQ(UltimaCaja(), " Transferencia de Títulos Finalizada ");
  EXPECT_EQ(Valor(estado), "011/002011/002/5000.00");

  IngreseAlMenu(QStringLiteral("corredor"));
  p = AbraDelMenu<CEAPRENT>(QStringLiteral("mnuCEAPRENT"));
  ASSERT_NE(p, nullptr);
  p->CmdRefrescar->click();
  Apruebe(*p, QStringLiteral("202601207601"), 0, 1);
  EXPECT_EQ(Valor(estado), "002/002002/002/10000.00");
}

// The issuer takes back an operation of which the buyer received one title, delivered (the buyer
// accepted it alone) or delivered again after the buyer rejected the rest: the rest goes back to
// '000', what was received stays received with its distribution, and the rest goes on from there
// (delivered again, then accepted) until the operation is received whole.
TEST_F(MovimientosEmisorDemo, ElEmisorReversaElRestoTrasUnaAceptacionParcial) {
  const QString estado = QStringLiteral(
      "select o.est_ope + '/' + (select min(t.est_tit) + max(t.est_tit) from marbo..CETITULO t where t.num_ope = "
      "o.num_ope) + '/' + (select est_tit from marbo..CETITULO t where t.num_ope = o.num_ope and t.num_tit = "
      "'000000760102') + '/' + (select convert(varchar(20), isnull(sum(d.monto), 0)) from marbo..CEDISENT d where "
      "d.num_ope = o.num_ope) from marbo..CEOPENDI o where o.num_ope = '202601207601'");
  const QString operacion = QStringLiteral("202601207601");
  auto comprador = [this] {
    IngreseAlMenu(QStringLiteral("corredor"));
    auto* p = AbraDelMenu<CEAPRENT>(QStringLiteral("mnuCEAPRENT"));
    if (p) p->CmdRefrescar->click();
    return p;
  };
  struct Paso {
    const char* que;
    std::function<void()> haga;
    const char* caja;
    const char* estado;
  };
  const std::vector<Paso> pasos = {
      {"el comprador acepta un título", [&] { Apruebe(*comprador(), operacion, 1); },
       " Proceso de Aprobacion de Entrega de Titulos terminado exitosamente", "011/002011/002/5000.00"},
      {"el emisor reversa el resto", [&] { ReverseComoEmisor(operacion); }, " Reversión  de Títulos Finalizada ",
       "000/000002/002/5000.00"},
      {"el emisor entrega el resto", [&] { EntregueComoEmisor(operacion); }, " Transferencia de Títulos Finalizada ",
       "011/002011/002/5000.00"},
      {"el comprador rechaza el resto", [&] { Rechace(*comprador(), operacion); },
       " Proceso de Rechazo de Entrega de Titulos terminado exitosamente", "000/000002/002/5000.00"},
      {"el emisor entrega el resto tras el rechazo", [&] { EntregueComoEmisor(operacion, true); },
       " No se puede realizar la transferencia si existen operaciones con títulos devueltos ",
       "000/000002/002/5000.00"},
      {"el emisor lo entrega con los devueltos impresos", [&] { EntregueComoEmisor(operacion); },
       " Transferencia de Títulos Finalizada ", "011/002011/002/5000.00"},
      {"el emisor reversa el resto otra vez", [&] { ReverseComoEmisor(operacion); },
       " Reversión  de Títulos Finalizada ", "000/000002/002/5000.00"},
      {"el emisor entrega el resto otra vez", [&] { EntregueComoEmisor(operacion); },
       " Transferencia de Títulos Finalizada ", "011/002011/002/5000.00"},
      {"el comprador acepta el resto", [&] { Apruebe(*comprador(), operacion, 0, 1); },
       " Proceso de Aprobacion de Entrega de Titulos terminado exitosamente", "002/002002/002/10000.00"},
  };
  for (const Paso& paso : pasos) {
    SCOPED_TRACE(paso.que);
    paso.haga();
    EXPECT_EQ(UltimaCaja().toStdString(), paso.caja);
    ASSERT_EQ(Valor(estado).toStdString(), paso.estado);
  }
}

// DEPOSITA splits its macro-title: 60000 to its account, Enter adds a line, and an account it
// does not hold is typed there and left with Enter. Its message is the program's real box in its
// own event loop, closed each way a user closes it: the program lives, the new line's account is
// empty and holds the cursor, the amount typed first is kept, and nothing is written.
TEST_F(MovimientosEmisorDemo, CuentaRehusadaAlSalirConEnter) {
  using Cierre = pruebas::MensajesGuionados::Cierre;
  auto* p = AbraComoDepositante();
  ASSERT_NE(p, nullptr);
  p->CmdRefrescar->click();
  const int operacion = Fila(p->OPEGRID, "202601207603");
  ASSERT_GE(operacion, 0);
  const QString guardado = Valor(kGuardado);
  ASSERT_EQ(guardado, "011/0/011");
  for (Cierre cierre : {Cierre::Enter, Cierre::Escape, Cierre::Tab, Cierre::Clic}) {
    SCOPED_TRACE(static_cast<int>(cierre));
    AbraDistribucion(*p, operacion);
    ASSERT_EQ(p->OBSERVGRID->CantidadFilas(), 1);
    pruebas::ClicEnCelda(*p->OBSERVGRID, 0, GrillaDistribucion::kMonto);
    pruebas::Teclee(QStringLiteral("60000"));
    pruebas::Pulse(Qt::Key_Return);
    ASSERT_EQ(p->OBSERVGRID->CantidadFilas(), 2);
    EXPECT_EQ(p->OBSERVGRID->FilaActual(), 1);
    mensajes_.cierre = cierre;
    const pruebas::AvisosQt avisos;
    pruebas::Teclee(QStringLiteral("999"));
    pruebas::Pulse(Qt::Key_Return);
    QApplication::processEvents();
    pruebas::ActiveVentana(*p);
    mensajes_.cierre = Cierre::Guion;
    EXPECT_EQ(UltimaCaja(), "Cuenta digitada no existe o se encuentra inactiva");
    EXPECT_FALSE(avisos.textos.join('\n').contains("does not belong to this view")) << avisos.textos.join('\n').toStdString();
    EXPECT_EQ(p->OBSERVGRID->FilaActual(), 1);
    EXPECT_EQ(p->OBSERVGRID->ColumnaActual(), GrillaDistribucion::kCuenta);
    EXPECT_EQ(p->OBSERVGRID->Texto(1, GrillaDistribucion::kCuenta), "");
    EXPECT_EQ(p->OBSERVGRID->Texto(0, GrillaDistribucion::kCuenta), "000187");
    EXPECT_EQ(p->OBSERVGRID->Texto(0, GrillaDistribucion::kMonto), "60000");
  }
  EXPECT_EQ(Valor(kGuardado), guardado);  // nothing was written
}

// An amount above the title's face value, left with Enter: its message once, however the real
// box is closed, and no editor handed on once closed; the amount becomes 0 and the cursor is
// back on it.
TEST_F(MovimientosEmisorDemo, SumaMayorAlTituloSeAvisaUnaVez) {
  using Cierre = pruebas::MensajesGuionados::Cierre;
  auto* p = AbraComoDepositante();
  ASSERT_NE(p, nullptr);
  p->CmdRefrescar->click();
  for (Cierre cierre : {Cierre::Enter, Cierre::Escape, Cierre::Tab, Cierre::Clic}) {
    SCOPED_TRACE(static_cast<int>(cierre));
    AbraDistribucion(*p, Fila(p->OPEGRID, "202601207603"));
    ASSERT_EQ(p->OBSERVGRID->CantidadFilas(), 1);
    const std::size_t antes = mensajes_.Cajas().size();
    mensajes_.cierre = cierre;
    const pruebas::AvisosQt avisos;
    pruebas::ClicEnCelda(*p->OBSERVGRID, 0, GrillaDistribucion::kMonto);
    pruebas::Teclee(QStringLiteral("150000"));
    pruebas::Pulse(Qt::Key_Return);
    QApplication::processEvents();
    pruebas::ActiveVentana(*p);
    mensajes_.cierre = Cierre::Guion;
    ASSERT_EQ(mensajes_.Cajas().size(), antes + 1);
    EXPECT_EQ(UltimaCaja(), "Suma de montos de Cuentas, es mayor a monto total del titulo");
    EXPECT_FALSE(avisos.textos.join('\n').contains("does not belong to this view"));
    EXPECT_EQ(p->OBSERVGRID->Texto(0, GrillaDistribucion::kMonto), "0");
    EXPECT_EQ(p->OBSERVGRID->FilaActual(), 0);
    EXPECT_EQ(p->OBSERVGRID->ColumnaActual(), GrillaDistribucion::kMonto);
  }
}

// A click on "Limpiar" leaves the issuer filter first: the list loads and says that nothing
// waits, in the real box that takes the user's release; the click still clears the screen.
TEST_F(MovimientosEmisorDemo, LimpiarTrasElAvisoDelFiltro) {
  auto* p = AbraComoDepositante();
  ASSERT_NE(p, nullptr);
  p->txtEmisor_hlp->setFocus();
  p->txtEmisor_hlp->setText(QStringLiteral("ZZZZZ"));
  const std::size_t antes = mensajes_.Cajas().size();
  mensajes_.cierre = pruebas::MensajesGuionados::Cierre::Enter;
  pruebas::Clic(*p->CmdReiniciar);
  mensajes_.cierre = pruebas::MensajesGuionados::Cierre::Guion;
  ASSERT_EQ(mensajes_.Cajas().size(), antes + 1);
  EXPECT_EQ(UltimaCaja(), " No existen operaciones por confirmar para la entidad DEPAL");
  EXPECT_EQ(p->txtEmisor_hlp->text(), "");
}

// The exchange's operator pages ALDEB's operation of 105 titles and splits DEPAL's macro-title
// over two of DEPAL's accounts.
TEST_F(MovimientosEmisorDemo, OperadorPaginaYFracciona) {
  IngreseAlMenu(QStringLiteral("operador"));
  auto* p = AbraDelMenu<CEFRAMAC>(QStringLiteral("mnuCEFRAMAC"));
  ASSERT_NE(p, nullptr);
  p->txtope_at->setText("202601207610");
  p->SalgaNumero();
  EXPECT_EQ(p->cboFec_Ope->currentText(), "01/12/2026");
  EXPECT_EQ(p->pandepositante->text(), "ALDEB");
  p->SalgaFecha();
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 100);
  EXPECT_EQ(p->pnlemisor->text(), "FENIX");
  ASSERT_FALSE(p->Pagedown->isHidden());
  p->Pagedown->click();
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 5);
  EXPECT_EQ(p->TITCUPGRID->Texto(0, CEFRAMAC::kTitulo), "000000761101");
  EXPECT_TRUE(p->Pagedown->isHidden());
  p->Pageup->click();
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 100);
  EXPECT_EQ(p->TITCUPGRID->Texto(0, CEFRAMAC::kTitulo), "000000761001");

  p->txtope_at->setText("202601207613");
  p->SalgaNumero();
  p->SalgaFecha();
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 1);
  auto& m = p->TITCUPGRID->Modelo();
  m.setData(m.index(0, 0), Qt::Checked, Qt::CheckStateRole);
  ASSERT_EQ(p->OBSERVGRID->CantidadFilas(), 1);
  const auto escriba = [p](int fila, int columna, const char* texto) {
    p->OBSERVGRID->FijeTexto(fila, columna, QString::fromLatin1(texto));
    p->Distribucion->CeldaCambio(fila, columna);
  };
  escriba(0, 0, "187");
  escriba(0, 1, "60000");
  int enter = 13;
  p->Distribucion->Tecla(0, 1, enter);
  ASSERT_EQ(p->OBSERVGRID->CantidadFilas(), 2);
  escriba(1, 0, "267");
  escriba(1, 1, "40000.00");
  p->CmdAceptar->click();
  EXPECT_EQ(UltimaCaja(), " Proceso de Fraccionamiento de macrotítulos terminado exitosamente");
  EXPECT_TRUE(p->txtope_at->text().isEmpty());
  EXPECT_EQ(Valor("select count(*) from marbo..CEMADETA where num_ope = '202601207613'"), "2");
  EXPECT_EQ(Valor("select sum(val_fa) from marbo..CEMADETA where num_ope = '202601207613' and cod_sub = '267'"),
            "40000.00");
}

}  // namespace movimientos_emisor_demo_test_cpp
