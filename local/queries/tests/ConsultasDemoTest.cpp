// The query by operation number on the demo data of the embedded server: the real login, rights
// and main window, the screen opened from its menu item and the stand-in's procedures and
// monthly history tables answering.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "apps/vorta/PantallasVorta.h"
#include "local/queries/CECONMOV.h"
#include "local/queries/CECONOPE.h"
#include "local/queries/CECONTAS.h"
#include "local/queries/ConsultaTitulo.h"
#include "local/queries/FilasEstadoMensual.h"
#include "local/queries/PeriodoHistorico.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/Cuadricula.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "shell/AbridoresMenu.h"
#include "shell/tests/EntornoDemo.h"

namespace consultas_demo_test_cpp {

class ConsultasDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    PantallasVorta::Registre();
  }
  static void Salga(QWidget* control) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &sale);
  }
  template <class Pantalla = CECONOPE>
  Pantalla* Abra(const char* usuario, const char* item = "mnuCECONOPE") {
    IngreseAlMenu(QString::fromLatin1(usuario));
    principal_->show();  // a child window is activated only in a shown desktop
    auto* p = AbraDelMenu<Pantalla>(QString::fromLatin1(item));
    QCoreApplication::processEvents();
    return p;
  }
  static void Digite(CECONOPE* p, const char* numero) {
    p->txtope_at->setText(QString::fromLatin1(numero));
    Salga(p->txtope_at);
    Salga(p->cboFec_Ope);
  }
  template <class Pantalla>
  static void Historico(Pantalla* p, const char* mes, const char* ano) {
    PeriodoHistorico& h = p->Periodo();
    h.ophistorico->click();
    h.txtmes_corte->setText(QString::fromLatin1(mes));
    Salga(h.txtmes_corte);
    h.txtano_corte->setText(QString::fromLatin1(ano));
    Salga(h.txtano_corte);
  }
  // A click on the row, as the user picks it.
  static void Elija(plataforma::Cuadricula* grilla, int fila) {
    QTest::mouseClick(grilla->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grilla->visualRect(grilla->Modelo().index(fila, 1)).center());
  }
  QString UltimaCaja() const { return mensajes_.Cajas().empty() ? QString() : mensajes_.Cajas().back().texto; }
};

// A broker finds its operation of 1,500 titles today and pages it, then the same one at the
// close of November from the month's tables.
TEST_F(ConsultasDemo, CorredorConsultaYPaginaSuOperacionHoyYEnElHistorico) {
  CECONOPE* p = Abra("corredor");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->pandepositante->text(), "ALDEB");
  Digite(p, "202612140015");
  EXPECT_TRUE(mensajes_.Cajas().empty()) << UltimaCaja().toStdString();
  EXPECT_EQ(p->pnlemisor->text(), "MHAC");
  EXPECT_EQ(p->pnltasa->text(), "9.200");
  EXPECT_EQ(p->pnlprecio->text(), "99.25");
  EXPECT_EQ(p->pnltotal->text(), "15,000,000.00");
  EXPECT_TRUE(p->imgcolones->isVisibleTo(p));
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 1000);
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 0), "900000");
  EXPECT_FALSE(p->Pagedown->isHidden());
  p->Pagedown->click();
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 500);
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 0), "901000");
  EXPECT_TRUE(p->Pagedown->isHidden());
  p->Pageup->click();
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 1000);
  EXPECT_EQ(p->TITCUPGRID->Texto(999, 0), "900999");
  p->Pagedown->click();
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 500);

  p->CmdReiniciar->click();
  Historico(p, "11", "2026");
  EXPECT_TRUE(p->Periodo().EsHistorico());
  Digite(p, "202611020015");
  EXPECT_TRUE(mensajes_.Cajas().empty()) << UltimaCaja().toStdString();
  EXPECT_EQ(p->pnltotal->text(), "15,000,000.00");
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 1000);
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 0), "910000");
  p->Pagedown->click();
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 500);
  EXPECT_EQ(p->TITCUPGRID->Texto(499, 0), "911499");
  p->Pageup->click();
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 0), "910000");

  // A month whose detail was never loaded sends the screen back to today's data.
  p->CmdReiniciar->click();
  Historico(p, "8", "2026");
  EXPECT_EQ(UltimaCaja(), "Faltan históricos para la fecha correspondiente ");
  EXPECT_FALSE(p->Periodo().EsHistorico());
}

// The exchange: a pending operation is told as such, another depositant's operation shows with
// its holder, and a coupon of title 1 is found by title.
TEST_F(ConsultasDemo, DirectorPendienteOtroDepositanteYCuponPorTitulo) {
  CECONOPE* p = Abra("director");
  ASSERT_NE(p, nullptr);
  p->txtope_at->setText(QStringLiteral("202601200100"));
  Salga(p->txtope_at);
  EXPECT_EQ(UltimaCaja(), "Operación : 202601200100 no se ha cumplido aún, favor verifique ");
  const std::size_t cajas = mensajes_.Cajas().size();
  Digite(p, "202509000300");
  EXPECT_EQ(mensajes_.Cajas().size(), cajas) << UltimaCaja().toStdString();
  EXPECT_EQ(p->pandepositante->text(), "DEPAL");
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 3);

  p->optTitulo->click();
  ConsultaTitulo& t = p->Titulo();
  t.txttitulo->setText(QStringLiteral("1"));
  t.txtcupon->setText(QStringLiteral("3"));
  p->CmdRefrescar->click();
  EXPECT_EQ(mensajes_.Cajas().size(), cajas) << UltimaCaja().toStdString();
  ASSERT_EQ(t.TITCUPAMOGRID->CantidadFilas(), 1);
  EXPECT_EQ(t.TITCUPAMOGRID->Texto(0, 0), "202612140016");
  EXPECT_EQ(t.TITCUPAMOGRID->Texto(0, 3), "NORTE");
  EXPECT_EQ(t.TITCUPAMOGRID->Texto(0, 7), "000000000003");
}

// A broker's movements of this month with what each moved, then a month's movement with its
// after-record; the exchange finds the movements of title 1's coupon.
TEST_F(ConsultasDemo, MovimientosConSuDetalleYPorTitulo) {
  auto* p = Abra<CECONMOV>("corredor", "mnuCECONMOV");
  ASSERT_NE(p, nullptr);
  p->txtope_at->setText(QStringLiteral("202612140015"));
  Salga(p->txtope_at);
  EXPECT_TRUE(mensajes_.Cajas().empty()) << UltimaCaja().toStdString();
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 2);
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 1), "0000000010");
  EXPECT_EQ(p->TITCUPGRID->Texto(1, 3), "SAL");
  // The user picks the movement with the mouse, then the next one with the arrow key.
  EXPECT_EQ(p->DETALLE->CantidadFilas(), 0);
  Elija(p->TITCUPGRID, 0);
  EXPECT_TRUE(mensajes_.Cajas().empty()) << UltimaCaja().toStdString();
  ASSERT_EQ(p->DETALLE->CantidadFilas(), 3);
  EXPECT_EQ(p->DETALLE->Texto(0, 0), "000000900000");
  EXPECT_EQ(p->DETALLE->Texto(0, 8), "000240");
  QTest::keyClick(p->TITCUPGRID, Qt::Key_Down);
  EXPECT_EQ(p->DETALLE->CantidadFilas(), 1);

  p->CmdReiniciar->click();
  Historico(p, "11", "2026");
  p->txtope_at->setText(QStringLiteral("202509000000"));
  Salga(p->txtope_at);
  EXPECT_TRUE(mensajes_.Cajas().empty()) << UltimaCaja().toStdString();
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 1);
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 8), "202609301000");
  EXPECT_EQ(p->TITCUPGRID->Texto(0, 10), "NORTE");
  Elija(p->TITCUPGRID, 0);
  ASSERT_EQ(p->DETALLE->CantidadFilas(), 1);
  EXPECT_EQ(p->DETALLE->Texto(0, 0), "000000800000");

  auto* b = Abra<CECONMOV>("director", "mnuCECONMOV");
  ASSERT_NE(b, nullptr);
  b->optTitulo->click();
  b->Titulo().txttitulo->setText(QStringLiteral("000000000001"));
  b->Titulo().txtcupon->setText(QStringLiteral("3"));
  b->CmdRefrescar->click();
  EXPECT_TRUE(mensajes_.Cajas().empty()) << UltimaCaja().toStdString();
  ASSERT_EQ(b->Titulo().TITCUPAMOGRID->CantidadFilas(), 2);
  EXPECT_EQ(b->Titulo().TITCUPAMOGRID->Texto(0, 9), "000000000003");
}

// The regulator's supervisor holds the right but is neither the exchange nor a participant.
TEST_F(ConsultasDemo, SupervisorRechazado) {
  auto* m = Abra<CECONMOV>("supervis", "mnuCECONMOV");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(UltimaCaja(), "Problemas obteniendo parámetro nemotécnico depositante");
  EXPECT_FALSE(m->CmdRefrescar->isEnabled());
  Abra("supervis");
  QCoreApplication::processEvents();
  EXPECT_EQ(UltimaCaja(), "Problemas obteniendo parámetro nemotécnico depositante");
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(principal_->Escritorio->subWindowList().isEmpty());
}

// The director lists every rate but the one of 0, newest first, then one rate's value of a day
// chosen from the rate list; the supervisor is refused.
TEST_F(ConsultasDemo, DirectorConsultaLasTasasYElSupervisorNo) {
  auto* p = Abra<CECONTAS>("director", "mnuCECONTAS");
  ASSERT_NE(p, nullptr);
  p->CmdRefrescar->click();
  EXPECT_TRUE(mensajes_.Cajas().empty()) << UltimaCaja().toStdString();
  ASSERT_EQ(p->TIPOGRID->CantidadFilas(), 12);
  EXPECT_EQ(p->TIPOGRID->Texto(0, 1), "24/11/2026");
  EXPECT_EQ(p->TIPOGRID->Texto(11, 1), "01/09/2026");
  for (int f = 0; f < 12; ++f) EXPECT_NE(p->TIPOGRID->Texto(f, 2).toDouble(), 0.0);
  p->txtfec_inc->setText(QStringLiteral("27/10/2026"));
  modales_.Guione(QStringLiteral("CEHLPTAS"), [](QDialog&) {
    gTasaAyuda = QStringLiteral("TBP");
    return 0;
  });
  p->Label1->alClic();
  ASSERT_EQ(p->TIPOGRID->CantidadFilas(), 1);
  EXPECT_EQ(p->TIPOGRID->Texto(0, 0).trimmed(), "TBP");
  EXPECT_EQ(p->TIPOGRID->Texto(0, 2), "4.3500");
  p->txtfec_inc->setText(QStringLiteral("08/12/2026"));
  p->txtnem_tas->setText(QStringLiteral("LIB6"));
  p->CmdRefrescar->click();
  EXPECT_EQ(UltimaCaja(), "No existen tasas variables con estos parámetros");
  EXPECT_EQ(p->TIPOGRID->CantidadFilas(), 0);

  Abra<CECONTAS>("supervis", "mnuCECONTAS");
  QCoreApplication::processEvents();
  EXPECT_EQ(UltimaCaja(), "Problemas obteniendo parámetro nemotécnico depositante");
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(principal_->Escritorio->subWindowList().isEmpty());
}

// The statement's past-month select runs on the stand-in's October tables: the participant's
// branch only (NORTE's rows left out), colones only, in place, custody, sub-custody, account,
// maturity and title order, with the account's description; the outer join to the issue records
// keeps every row (no demo title's ISIN is an issue code, so the file's last column stays empty).
TEST_F(ConsultasDemo, EstadoMensualDeOctubreEnElHistorico) {
  IngreseAlMenu(QStringLiteral("corredor"));
  const auto filas = [](bool archivo, bool noSerializadas) {
    FilasEstadoMensual::Filtros f;
    f.depositante = f.sucursal = QStringLiteral("ALDEB");
    f.nombreDepositante = QStringLiteral("ALDEBARAN VALORES");
    f.moneda = QStringLiteral("01  COLONES        ");
    f.mesAno = QStringLiteral("102026");
    f.noSerializadas = noSerializadas;
    const QString sql = FilasEstadoMensual::ConsultaMensual(f, archivo, [](const QString& tabla) {
      ModUtil::EjecuteSql(PeriodoHistorico::SentenciaSondeo(tabla));
      const bool hay = Funciones_Varias::HayFila();
      ModUtil::CanceleResultados();
      return hay ? QStringLiteral("historico..") + tabla : QString();
    });
    EXPECT_FALSE(sql.isEmpty());
    ModUtil::EjecuteSql(sql);
    QStringList r;
    while (Funciones_Varias::HayFila()) {
      QStringList fila;
      for (int c : {2, 9, 10, 12, 13, 19, 24}) fila << Funciones_Varias::DevuelvaColumna(c).trimmed();
      if (archivo) fila << Funciones_Varias::DevuelvaColumna(26).trimmed();
      r << fila.join(QLatin1Char('|'));
    }
    return r.join(QLatin1Char(';')).toStdString();
  };
  const std::vector<std::string> filasInforme = {
      "000000000000|7500.05|QVD|000|240|DOREZ|ALFARO QUESADA ANA",
      "000000800000|1000000.00|QVD|000|112|DOREZ|ROJAS UGALDE JOSE",
      "000000565001|125000.35|QVD|000|112|DOREZ|ROJAS UGALDE JOSE",
      "000000565001|10000.10|QVD|000|112|DOREZ|ROJAS UGALDE JOSE",
      "000000565001|3125.33|QVD|000|112|DOREZ|ROJAS UGALDE JOSE",
      "000000800001|1000000.00|QVD|000|240|DOREZ|ALFARO QUESADA ANA",
      "000000800002|1000000.00|QVD|000|344|DOREZ|ZAMORA ARAYA LUIS",
      "000000840000|75000.35|DEPOS|000|112|PV|ROJAS UGALDE JOSE",
      "000000565002|1000.01|DEPOS|000|344|PV|ZAMORA ARAYA LUIS",
  };
  std::string informe, esperadas;
  for (const std::string& f : filasInforme) {
    informe += (informe.empty() ? "" : ";") + f;
    esperadas += (esperadas.empty() ? "" : ";") + f + "|";
  }
  EXPECT_EQ(filas(true, false), esperadas);
  EXPECT_EQ(filas(true, true), esperadas);
  EXPECT_EQ(filas(false, true), informe);
  EXPECT_TRUE(mensajes_.Cajas().empty()) << UltimaCaja().toStdString();
}
}  // namespace consultas_demo_test_cpp
