// A purchase's distribution confirmed, shown and rejected on the demo data of the embedded
// server, each screen opened from its menu item by the user who works with it.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "foundation/ModUtil_Sesion.h"
#include "intl/assignment/CIINFASI.h"
#include "intl/assignment/CIPRASICOM.h"
#include "intl/assignment/CIPRASICOV.h"
#include "intl/assignment/CIPRASIDEP.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "shell/AbridoresMenu.h"
#include "shell/tests/EntornoDemo.h"
#include "testing/DocumentosGuionados.h"

namespace confirmacion_demo_test_cpp {

class ConfirmacionDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    AbridoresMenu::Registre("mnuCIPRASCO", AbridoresMenu::VentanaUnica([] {
                              auto* p = new CIPRASICOM;
                              p->Cargue();
                              return static_cast<QWidget*>(p);
                            }));
  }
  // Logs in and opens the purchase assignment screen on an operation.
  CIPRASICOM* Abra(const QString& usuario, const char* operacion) {
    IngreseAlMenu(usuario);
    auto* a = AbraDelMenu<CIPRASICOM>(QStringLiteral("mnuCIPRASCO"));
    if (!a) return nullptr;
    a->txOperacion->setText(QString::fromLatin1(operacion));
    a->ValideOperacion(true);
    EXPECT_TRUE(a->OperacionCargada());
    return a;
  }
  static std::string Valor(const char* sql) { return ModUtil::DevuelvaValor(QString::fromLatin1(sql)).trimmed().toStdString(); }
  static std::string Totales(const CIPRASICOM& a) {
    return a.txAsignado->Texto().toStdString() + "/" + a.txFacialtercero->Texto().toStdString() + "/" +
           a.txSaldo->Texto().toStdString();
  }

  pruebas::DocumentosGuionados documentos_;
  QTemporaryDir dir_;
};

TEST_F(ConfirmacionDemo, ElCorredorConfirmaUnaCompraConUnaLineaComprometida) {
  auto* a = Abra(QStringLiteral("corredor"), "260001000");
  ASSERT_NE(a, nullptr);
  // The linking dialog: the proposal dropped, then the line associated again with the offer.
  std::vector<std::string> relaciones;
  modales_.Guione(QStringLiteral("CIPRASICOV"), [&](QDialog& forma) {
    auto& d = static_cast<CIPRASICOV&>(forma);
    for (int f = 0; f < d.Relaciones->CantidadFilas(); ++f)
      relaciones.push_back(d.Relaciones->Texto(f, 0).toStdString() + "|" + d.Relaciones->Texto(f, 1).toStdString() +
                           "|" + d.Relaciones->Texto(f, 4).toStdString());
    EXPECT_TRUE(d.Relaciones->BorreLinea(0));
    d.Distribucion->DeseleccioneTodo();
    for (int f = 0; f < d.Distribucion->CantidadFilas(); ++f)
      if (d.Distribucion->Texto(f, 0) == QLatin1String("000112")) d.Distribucion->SeleccioneFilas(f, f);
    d.Ventas->SeleccioneFilas(0, 0);
    d.Asocie();
    d.Menu->Boton("confirmar")->trigger();
    EXPECT_EQ(d.pCancela, QStringLiteral("NO"));
    return QDialog::Accepted;
  });
  a->Menu->Boton("confirmar")->trigger();
  EXPECT_TRUE(mensajes_.Textos().empty());
  EXPECT_EQ(relaciones, std::vector<std::string>{"000112|2|000260001120"});
  EXPECT_FALSE(a->OperacionCargada());
  EXPECT_EQ(Valor("select count(*) from custodia..INT_DISTRIBUCION_COMPRA where venta='000260001000' and vendido=2000"),
            "1");
  EXPECT_EQ(Valor("select count(*) from custodia..INT_RELACION_OFERTA where operacion='000260001000'"), "1");
  EXPECT_EQ(Valor("select count(*) from marbohis..CEOPEDENHIS where num_ope='000260001000' and est_asi='A'"), "2");
  EXPECT_EQ(Valor("select count(*) from custodia..INT_DENOMINACIONES_TMP"), "0");

  // The report beside the emptied screen writes the assignment just stored.
  a->Menu->Boton("imprime_asignacion")->trigger();
  auto* informe = dynamic_cast<CIINFASI*>(a->findChild<QWidget*>(QStringLiteral("CIINFASI")));
  ASSERT_NE(informe, nullptr);
  ASSERT_TRUE(informe->isVisible());
  EXPECT_EQ(informe->txDepositante->text(), "ALDEB");
  EXPECT_FALSE(informe->txDepositante->isEnabled());
  informe->txOperacion->setText(QStringLiteral("260001000"));
  const QString ruta = dir_.filePath(QStringLiteral("asignaciones.txt"));
  documentos_.Elija(ruta);
  informe->Tbar2->Boton("Ascii")->trigger();
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{QStringLiteral("El archivo ASCII fue generado correctamente")});
  EXPECT_TRUE(documentos_.Pedidos().at(0).nombreInicial.endsWith(QStringLiteral("/ALDEBASI.TXT")));
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  QStringList lineas = QString::fromUtf8(archivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  lineas.sort();
  const QString fechas = QString::fromStdString(
      Valor("select convert(char(10),fecha_venta,103) + ',' + convert(char(10),getdate(),103) "
            "from custodia..INT_OPERACION_VENTA where venta='000260001000'"));
  ASSERT_EQ(lineas.size(), 2) << lineas.join(QLatin1Char('|')).toStdString();
  const QStringList propias = {QStringLiteral("A,1,ALDEB-ALDEB,ALDEB-ALDEB,5,5000.00,000112,CUSLI-CUSLI"),
                               QStringLiteral("A,2,ALDEB-ALDEB,ALDEB-ALDEB,1,5000.00,000240,CUSLI-CUSLI")};
  for (int i = 0; i < 2; ++i) {
    const QStringList v = lineas[i].split(QLatin1Char(','));
    ASSERT_EQ(v.size(), 12) << lineas[i].toStdString();
    EXPECT_EQ(v.mid(0, 3).join(QLatin1Char(',')), QStringLiteral("000260001000,") + fechas);
    EXPECT_EQ(v.mid(4).join(QLatin1Char(',')), propias[i]);
  }
}

TEST_F(ConfirmacionDemo, ElCorredorVeLaParteDeDepalYDepositaLaRechaza) {
  auto* c = Abra(QStringLiteral("corredor"), "260001007");
  ASSERT_NE(c, nullptr);
  // Only its own line is the broker's to distribute; DEPAL's part is passed on.
  EXPECT_EQ(c->Denominaciones->CantidadFilas(), 1);
  EXPECT_EQ(Totales(*c), "4000/3000/0");
  std::vector<std::string> partes;
  modales_.Guione(QStringLiteral("CIPRASIDEP"), [&](QDialog& forma) {
    auto& d = static_cast<CIPRASIDEP&>(forma);
    for (int f = 0; f < d.Terceros->CantidadFilas(); ++f) {
      std::string fila;
      for (int col = 0; col < 6; ++col) fila += (col ? "|" : "") + d.Terceros->Texto(f, col).toStdString();
      partes.push_back(fila);
    }
    return int(QDialog::Rejected);
  });
  c->Menu->Boton("asigna_tercero")->trigger();
  EXPECT_TRUE(mensajes_.Textos().empty());
  EXPECT_EQ(partes, std::vector<std::string>{"DEPAL|DEPAL|DEPOSITARIA DEL ALTIPLANO S.A.|3|3000.00|2"});

  auto* d = Abra(QStringLiteral("deposita"), "260001007");
  ASSERT_NE(d, nullptr);

  ASSERT_TRUE(d->Menu->Boton("tercero_rechaza")->isVisible());
  mensajes_.Responda(plataforma::vbYes);
  d->Menu->Boton("tercero_rechaza")->trigger();
  EXPECT_EQ(mensajes_.Textos().back(), "La asignación ha sido rechazada");
  EXPECT_FALSE(d->OperacionCargada());
  EXPECT_EQ(Valor("select count(*) from custodia..INT_DISTRIBUCION_COMPRA where venta='000260001007' and dep_rec='DEPAL'"),
            "0");
  EXPECT_EQ(Valor("select count(*) from marbohis..CEOPEDENHIS where num_ope='000260001007' and est_asi='R'"), "1");

  // Back with the broker, on its own account: nothing is passed on any more.
  c = Abra(QStringLiteral("corredor"), "260001007");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Denominaciones->CantidadFilas(), 2);
  EXPECT_EQ(Totales(*c), "7000/0/0");
  c->Menu->Boton("asigna_tercero")->trigger();
  EXPECT_EQ(mensajes_.Textos().back(), "La operación no tiene asignación a terceros");
}

}  // namespace confirmacion_demo_test_cpp
