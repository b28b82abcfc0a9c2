// The entry batches on the demo data of the embedded server: the real login form, rights and
// main window; the batches screen opened from its menu item, the detail screens as its keys
// open them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <memory>
#include <set>

#include "foundation/ModUtil_Sesion.h"
#include "intl/transfers/CIMADETVAL.h"
#include "intl/transfers/CIMAVALORE.h"
#include "intl/transfers/CIPRCONLOT.h"
#include "intl/transfers/CIUTINGVAL.h"
#include "intl/transfers/CIUTVERVAL.h"
#include "platform/ui/Cuadricula.h"
#include "server/Servidor.h"
#include "shell/AbridoresMenu.h"
#include "shell/MNUCUSTO.h"
#include "shell/tests/EntornoDemo.h"
#include "testing/FallaSqlite.h"

namespace lotes_demo_test_cpp {

class LotesDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    // As the program registers it.
    AbridoresMenu::Registre("mnuCIMAVALO", AbridoresMenu::VentanaNueva<CIMAVALORE>());
  }
  static void Salga(QWidget* control) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &sale);
  }
  static void Escriba(QLineEdit* caja, const char* texto) {
    caja->setText(QString::fromUtf8(texto));
    Salga(caja);
  }
  static void Busque(CIMAVALORE& p) {
    p.Menu("buscar");
    p.Menu("buscar");
  }
  // An issue of TESUS bonds in dollars, active, maturing on `vence`: the server's catalogue and its
  // standardised twin, written by the administrator.
  static void RegistreEmision(const QString& serie, const QDate& vence) {
    const std::string s = serie.toStdString(), dia = vence.toString("yyyyMMdd").toStdString();
    const auto salida = servidor::Servidor::Abra(datos_->path().toStdString())->SesionAdministrador("marbo")->EjecuteLote(
        "insert into marbo..CEMISION (cod_emi, nem_emi, nem_ins, num_isi, fec_emi, fec_ven, est_emi, tip_est, num_tit, "
        "tas_nom, negociable, mon_con) values ('" + s + "', 'TESUS', 'bono$', 'USTESU" + s.substr(3) + "', '20260101', '" +
        dia + "', 'I', 'A', 0, 6.0000, 'S', 5000000.00) insert into estandar..MEMISION (nemo_emi, nemo_ins, serie, "
        "num_isi, est_emi, ind_pre, tasa, fec_ven, moneda) values ('TESUS', 'bono$', '" + s + "', 'USTESU" + s.substr(3) +
        "', 'A', 'N', 6.0000, '" + dia + "', '02')");
    ASSERT_TRUE(salida.Mensajes().empty()) << salida.Mensajes().front().texto;
  }
  static int FilaDelLote(const plataforma::Cuadricula& g, const QString& lote) {
    for (int f = 0; f < g.CantidadFilas(); ++f)
      if (g.Texto(f, 3).trimmed() == lote) return f;
    return -1;
  }
};

// All the pending batches, the second one's titles refused by the server: no batch is confirmed,
// not even the first, and the server's message names the batch and the step.
TEST_F(LotesDemo, TodosLosPendientesConUnLoteFallidoNoConfirmaNinguno) {
  IngreseAlMenu("director");
  CIMAVALORE* p = AbraDelMenu<CIMAVALORE>("mnuCIMAVALO");
  ASSERT_NE(p, nullptr);
  modales_.Guione("CIPRCONLOT", [](QDialog& d) {
    auto& c = static_cast<CIPRCONLOT&>(d);
    EXPECT_TRUE(c.opPendientes->isChecked());
    c.boProcesar->click();
    return d.result();
  });
  const QString titulos = "select count(*) from custodia..INT_TITULO";
  const QString antes = ModUtil::DevuelvaValor(titulos);
  const std::string carpeta = datos_->path().toStdString();
  pruebas::InstaleFallaSqlite(carpeta, "custodia", "INT_TITULO", "insert", "NEW.lote = 4");
  const auto cajas = mensajes_.Cajas().size();
  p->Menu("aplicar");
  pruebas::QuiteFallaSqlite(carpeta, "custodia");
  std::vector<QString> textos;
  for (auto i = cajas; i < mensajes_.Cajas().size(); ++i) textos.push_back(mensajes_.Cajas()[i].texto);
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_EQ(textos[0], kLlaveDuplicada);
  EXPECT_TRUE(textos[1].endsWith("No se pudo confirmar el lote 4 al incluir sus títulos en la custodia (error 2601 "
                                 "del servidor); ningún lote fue confirmado."))
      << textos[1].toStdString();
  EXPECT_EQ(ModUtil::DevuelvaValor("select count(*) from custodia..INT_LOTE where lote in (2, 4) and estado_lot = 'I'"),
            "2");
  EXPECT_EQ(ModUtil::DevuelvaValor(titulos), antes);
}

TEST_F(LotesDemo, ElDepositanteIncluyeGeneraYConfirmaUnLote) {
  IngreseAlMenu("deposita");
  CIMAVALORE* p = AbraDelMenu<CIMAVALORE>("mnuCIMAVALO");
  ASSERT_NE(p, nullptr);
  Busque(*p);
  std::set<QString> depositantes, lotes;
  for (int f = 0; f < p->Lotes->CantidadFilas(); ++f) {
    depositantes.insert(p->Lotes->Texto(f, 0).trimmed() + "/" + p->Lotes->Texto(f, 1).trimmed());
    lotes.insert(p->Lotes->Texto(f, 3).trimmed());
  }
  EXPECT_EQ(depositantes, (std::set<QString>{"DEPAL/DEPAL"}));
  EXPECT_EQ(lotes, (std::set<QString>{"3", "4", "5", "6"}));

  // A new batch: its depositant is the user's own.
  p->Menu("agregar");
  EXPECT_EQ(p->txNem_dep->text(), "DEPAL");
  Escriba(p->txCod_custodio, "2");
  Escriba(p->txCod_mon_ori, "2");
  Escriba(p->txCod_mon_con, "2");
  EXPECT_EQ(p->txNombreMonedaOri->text().trimmed(), "DOLARES");
  p->Menu("grabar");
  ASSERT_TRUE(mensajes_.Textos().empty()) << mensajes_.Textos().front().toStdString();
  Busque(*p);
  const int fila = FilaDelLote(*p->Lotes, "7");
  ASSERT_GE(fila, 0);
  EXPECT_EQ(p->Lotes->Texto(fila, 5).trimmed(), "I");
  p->Lotes->FijeFilaActual(fila, 0);

  // Its value group, the schedule completed by the server; three titles, one removed. It
  // matures on the first of a month two years on, so it pays four coupons on any day.
  const QDate primero(pruebas::DiaServidor().year(), pruebas::DiaServidor().month(), 1);
  const QDate vence = primero.addMonths(24);
  QString pago, proximo, pagos;
  int titulos = -1, quedan = -1;
  modales_.Guione("CIUTINGVAL", [&](QDialog& d) {
    auto& g = static_cast<CIUTINGVAL&>(d);
    Escriba(g.txMontoValor, "1000");
    Escriba(g.txCantValores, "3");
    g.boProcesar->click();
    return 0;
  });
  modales_.Guione("CIUTVERVAL", [&](QDialog& d) {
    auto& t = static_cast<CIUTVERVAL&>(d);
    t.Menu("agregar");
    titulos = t.dtTitulos->CantidadFilas();
    t.dtTitulos->SeleccioneFilas(2, 2);
    mensajes_.Responda(plataforma::vbYes);
    t.Menu("borrar");
    quedan = t.dtTitulos->CantidadFilas();
    return 0;
  });
  modales_.Guione("CIMADETVAL", [&](QDialog& d) {
    auto& g = static_cast<CIMADETVAL&>(d);
    g.Menu("agregar");
    Escriba(g.txCod_cuenta, "187");
    Escriba(g.txNem_emi, "TESUS");
    Escriba(g.txNem_ins, "bono$");
    g.coTip_cal->setCurrentIndex(1);
    Escriba(g.txTasa, "6");
    g.txFecha_vencim->setText(vence.toString("dd/MM/yyyy"));
    Salga(g.txFecha_vencim);
    g.coPeriodicidad->setEditText("2");
    Salga(g.coPeriodicidad);
    pago = g.txFecha_pago->text();
    proximo = g.txProximo_pago->text();
    pagos = g.txNum_pagos->text();
    for (QLineEdit* c : {g.txDenominacion, g.txMinimo, g.txTipo_cambio}) c->setText("1000");
    g.txTipo_cambio->setText("1");
    g.Menu("grabar");
    g.Menu("buscar");
    g.Menu("buscar");
    g.LoteValor->FijeFilaActual(0, 0);
    g.Menu("detalle");
    return 0;
  });
  p->Menu("detalle");
  EXPECT_TRUE(mensajes_.Textos().size() == 1) << mensajes_.Textos().front().toStdString();
  EXPECT_EQ(pago, primero.toString("dd/MM/yyyy"));
  EXPECT_EQ(proximo, primero.addMonths(6).toString("dd/MM/yyyy"));
  EXPECT_EQ(pagos, "004");
  EXPECT_EQ(titulos, 3);
  EXPECT_EQ(quedan, 2);

  // The grid holds its last search: search again, choose the batch and confirm it.
  Busque(*p);
  const int nueva = FilaDelLote(*p->Lotes, "7");
  ASSERT_GE(nueva, 0);
  EXPECT_EQ(p->Lotes->Texto(nueva, 6).trimmed(), "2000.00");
  p->Lotes->SeleccioneFilas(nueva, nueva);
  modales_.Guione("CIPRCONLOT", [](QDialog& d) {
    static_cast<CIPRCONLOT&>(d).boProcesar->click();
    return d.result();
  });
  // No issue of TESUS bonds matures on the group's day: the batch is refused, saying why, and stays.
  p->Menu("aplicar");
  const QString porque = "No se pudo confirmar el lote 7 porque su grupo de valores 1 (TESUS bono$) no tiene una "
                         "emisión activa y sin vencer que venza el " + vence.toString("dd/MM/yyyy") +
                         " en la moneda 02; ningún lote fue confirmado.";
  const auto textos = mensajes_.Textos();
  EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [&](const QString& t) { return t.endsWith(porque); }))
      << textos.back().toStdString();
  EXPECT_EQ(textos.back(), "El proceso de confirmación de lotes NO fue completado con éxito");
  EXPECT_GE(FilaDelLote(*p->Lotes, "7"), 0);
  EXPECT_EQ(ModUtil::DevuelvaValor("select count(*) from custodia..INT_TITULO where lote = 7").trimmed(), "0");

  // With the issue of its maturity it enters custody under that issue.
  RegistreEmision(QStringLiteral("UST") + vence.toString("yyMMdd"), vence);
  p->Lotes->SeleccioneFilas(FilaDelLote(*p->Lotes, "7"), FilaDelLote(*p->Lotes, "7"));
  p->Menu("aplicar");
  EXPECT_EQ(mensajes_.Textos().back(), "1 lotes confirmados, 1 operaciones creadas, 2 títulos y 8 cupones incluídos");
  EXPECT_EQ(FilaDelLote(*p->Lotes, "7"), -1);  // the search after it lists the open ones only
  EXPECT_GE(FilaDelLote(*p->Lotes, "4"), 0);
  EXPECT_EQ(ModUtil::DevuelvaValor("select min(rtrim(c.cod_emi)) from custodia..INT_CUSTODIA c, custodia..INT_TITULO t "
                                   "where t.lote = 7 and c.operacion = t.operacion").trimmed(),
            "UST" + vence.toString("yyMMdd"));
}

// A broker's new batch, numbered by the server, is shown at once with its number and state, the
// grid lists it and the detail key opens it, not the first batch of the grid before.
TEST_F(LotesDemo, UnLoteNuevoSeMuestraConSuNumeroYSuEstado) {
  IngreseAlMenu("corredor");
  CIMAVALORE* p = AbraDelMenu<CIMAVALORE>("mnuCIMAVALO");
  ASSERT_NE(p, nullptr);
  Busque(*p);
  p->Menu("agregar");
  Escriba(p->txCod_custodio, "2");
  Escriba(p->txCod_mon_ori, "2");
  Escriba(p->txCod_mon_con, "2");
  p->Menu("grabar");
  ASSERT_TRUE(mensajes_.Textos().empty()) << mensajes_.Textos().front().toStdString();
  const QString nuevo = ModUtil::DevuelvaValor("select max(lote) from custodia..INT_LOTE").trimmed();
  EXPECT_EQ(nuevo, "7");
  EXPECT_EQ(p->txLote->text().trimmed(), nuevo);
  EXPECT_EQ(p->coEstado->currentText(), "Incluído");
  const int fila = FilaDelLote(*p->Lotes, nuevo);
  ASSERT_GE(fila, 0);
  EXPECT_EQ(p->Lotes->FilaActual(), fila);
  EXPECT_EQ(p->Lotes->Texto(fila, kEstadoLote).trimmed(), "I");
  std::int32_t abierto = -1;
  modales_.Guione("CIMADETVAL", [&](QDialog& d) {
    abierto = static_cast<CIMADETVAL&>(d).pLote;
    return 0;
  });
  p->Menu("detalle");
  EXPECT_EQ(abierto, nuevo.toInt());
}

TEST_F(LotesDemo, ElEmisorNoTieneElDerecho) {
  IngreseAlMenu("emisor");
  QAction* item = principal_->findChild<QAction*>(QStringLiteral("mnuCIMAVALO"));
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isEnabled());
}

}  // namespace lotes_demo_test_cpp
