// The lookup openers: each sets exactly its list's members to the screen's boxes, shows the list
// modally and gives the focus back as its row says.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "picklists/CEHLPEMI.h"
#include "picklists/CEHLPINS.h"
#include "picklists/CICDACCI.h"
#include "picklists/CICDBANLOC.h"
#include "picklists/CICDCUENTA.h"
#include "picklists/CICDDEPOSI.h"
#include "picklists/CICDEMIEST.h"
#include "picklists/CICDININ.h"
#include "picklists/CICDMONEDA.h"
#include "picklists/CICDTASVAR.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/GlobalesListas.h"
#include "testing/EntornoFundacion.h"

namespace con_val_escoja_test_cpp {

// A screen with four code boxes; the last one holds the focus before an opener runs.
struct Pantalla {
  QWidget ventana;
  QLineEdit caja[4];
  Pantalla() {
    auto* columna = new QVBoxLayout(&ventana);
    for (QLineEdit& c : caja) {
      c.setParent(&ventana);
      columna->addWidget(&c);
    }
  }
  ~Pantalla() {
    for (QLineEdit& c : caja) c.setParent(nullptr);
  }
};

struct CasoAbridor {
  const char* forma;
  std::function<void(Pantalla&)> abra;
  // The members the opener set, as the list sees them when it is shown.
  std::function<void(QDialog&, Pantalla&)> miembros;
  int foco;  // the box that has the focus afterwards
};

template <typename T>
T& Como(QDialog& d) {
  return dynamic_cast<T&>(d);
}

const CasoAbridor kCasos[] = {
    {"CICDDEPOSI", [](Pantalla& p) { ConVal::EscojaDepositante(p.caja[0], p.caja[1], true); },
     [](QDialog& d, Pantalla& p) {
       auto& l = Como<CICDDEPOSI>(d);
       EXPECT_EQ(l.pDepositante.Control(), &p.caja[0]);
       EXPECT_EQ(l.pSucursal.Control(), &p.caja[1]);
       EXPECT_TRUE(l.fConsulta.InicieConBusqueda);
       EXPECT_TRUE(l.pCondicionFija.isEmpty());
     },
     0},
    {"CICDCUENTA", [](Pantalla& p) { ConVal::EscojaCuentaCliente(p.caja[0], p.caja[1], p.caja[2]); },
     [](QDialog& d, Pantalla& p) {
       auto& l = Como<CICDCUENTA>(d);
       EXPECT_EQ(l.pDepositante.Control(), &p.caja[0]);
       EXPECT_EQ(l.pSucursal.Control(), &p.caja[1]);
       EXPECT_EQ(l.pCuenta.Control(), &p.caja[2]);
       EXPECT_FALSE(l.fConsulta.InicieConBusqueda);
       EXPECT_TRUE(l.pAcepteDblClick);
     },
     2},
    {"CICDCUENTA",
     [](Pantalla& p) { ConVal::EscojaCuentaDepositante(p.caja[0], p.caja[1], p.caja[2], true, false); },
     [](QDialog& d, Pantalla& p) {
       auto& l = Como<CICDCUENTA>(d);
       EXPECT_EQ(l.pDepositante.Control(), &p.caja[0]);
       EXPECT_EQ(l.pSucursal.Control(), &p.caja[1]);
       EXPECT_EQ(l.pCuenta.Control(), &p.caja[2]);
       EXPECT_TRUE(l.fConsulta.InicieConBusqueda);
       EXPECT_FALSE(l.pAcepteDblClick);
     },
     2},
    {"CICDMONEDA", [](Pantalla& p) { ConVal::EscojaMoneda(p.caja[1], true); },
     [](QDialog& d, Pantalla& p) {
       auto& l = Como<CICDMONEDA>(d);
       EXPECT_EQ(l.pCod_Moneda.Control(), &p.caja[1]);
       EXPECT_TRUE(l.fConsulta.InicieConBusqueda);
     },
     1},
    {"CICDEMIEST", [](Pantalla& p) { ConVal::EscojaEmision(p.caja[0], p.caja[1], p.caja[2], p.caja[3]); },
     [](QDialog& d, Pantalla& p) {
       auto& l = Como<CICDEMIEST>(d);
       EXPECT_EQ(l.pIsin.Control(), &p.caja[0]);
       EXPECT_EQ(l.pEmisor.Control(), &p.caja[1]);
       EXPECT_EQ(l.pInstrumento.Control(), &p.caja[2]);
       EXPECT_EQ(l.pSerie.Control(), &p.caja[3]);
     },
     0},
    {"CICDBANLOC", [](Pantalla& p) { ConVal::EscojaBancoLocal(p.caja[2], false); },
     [](QDialog& d, Pantalla& p) {
       auto& l = Como<CICDBANLOC>(d);
       EXPECT_EQ(l.pNem_Ban.Control(), &p.caja[2]);
       EXPECT_FALSE(l.fConsulta.InicieConBusqueda);
     },
     2},
    {"CICDACCI", [](Pantalla& p) { ConVal::EscojaAccionista(p.caja[0], QStringLiteral("FENIX")); },
     [](QDialog& d, Pantalla& p) {
       auto& l = Como<CICDACCI>(d);
       EXPECT_EQ(l.pNum_acc.Control(), &p.caja[0]);
       EXPECT_EQ(l.pEmisor, QStringLiteral("FENIX"));
     },
     3},
    {"CICDACCI", [](Pantalla& p) { ConVal::EscojaAccionista(p.caja[0], QString()); },
     [](QDialog& d, Pantalla&) { EXPECT_TRUE(Como<CICDACCI>(d).pEmisor.isNull()); }, 3},
    {"CICDININ", [](Pantalla& p) { ConVal::EscojaInstrumento(p.caja[0], p.caja[1]); },
     [](QDialog& d, Pantalla& p) {
       auto& l = Como<CICDININ>(d);
       EXPECT_EQ(l.pEmisor.Control(), &p.caja[0]);
       EXPECT_EQ(l.pInstrumento.Control(), &p.caja[1]);
     },
     3},
    {"CICDTASVAR", [](Pantalla& p) { ConVal::EscojaTasaVariable(p.caja[1], true); },
     [](QDialog& d, Pantalla& p) {
       auto& l = Como<CICDTASVAR>(d);
       EXPECT_EQ(l.Parametro.Control(), &p.caja[1]);
       EXPECT_TRUE(l.fConsulta.InicieConBusqueda);
     },
     1},
};

class Abridores : public pruebas::EntornoFundacion {
 protected:
  void TearDown() override {
    gEmisorAyuda.clear();
    gInstrumentoAyuda.clear();
    EntornoFundacion::TearDown();
  }
  static void Active(Pantalla& p) {
    p.ventana.show();
    p.ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.ventana));
    p.caja[3].setFocus();
  }
};

TEST_F(Abridores, CadaAbridorFijaLosMiembrosDeSuFilaYDevuelveElFoco) {
  for (const CasoAbridor& k : kCasos) {
    SCOPED_TRACE(k.forma);
    Pantalla p;
    Active(p);
    int mostradas = 0;
    modales_.Guione(k.forma, [&](QDialog& d) {
      ++mostradas;
      k.miembros(d, p);
      return static_cast<int>(QDialog::Rejected);
    });
    k.abra(p);
    EXPECT_EQ(mostradas, 1);
    EXPECT_TRUE(p.caja[k.foco].hasFocus()) << k.foco;
  }
}

TEST_F(Abridores, LosDeAyudaTomanSoloUnCodigoNoVacioDelGlobalVaciadoAntes) {
  const struct {
    const char* forma;
    QString* global;
    std::function<void(QLineEdit&)> abra;
    const char* escogido;  // what the list leaves in its global
    const char* caja;      // the box afterwards
  } casos[] = {
      {"CEHLPEMI", &gEmisorAyuda, ConVal::EscojaEmisorLocal, "BCCEN", "BCCEN"},
      {"CEHLPEMI", &gEmisorAyuda, ConVal::EscojaEmisorLocal, "", "antes"},
      {"CEHLPEMI", &gEmisorAyuda, ConVal::EscojaEmisorLocal, "   ", "antes"},
      {"CEHLPINS", &gInstrumentoAyuda, ConVal::EscojaInstrumentoLocal, "TP$", "TP$"},
      {"CEHLPINS", &gInstrumentoAyuda, ConVal::EscojaInstrumentoLocal, "", "antes"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.forma) + " [" + k.escogido + "]");
    Pantalla p;
    Active(p);
    p.caja[1].setText("antes");
    *k.global = QStringLiteral("de una vez anterior");
    modales_.Guione(k.forma, [&](QDialog&) {
      EXPECT_TRUE(k.global->isEmpty());
      *k.global = QString::fromUtf8(k.escogido);
      return static_cast<int>(QDialog::Accepted);
    });
    k.abra(p.caja[1]);
    EXPECT_EQ(p.caja[1].text(), QString::fromUtf8(k.caja));
    EXPECT_TRUE(p.caja[1].hasFocus());
  }
}

}  // namespace con_val_escoja_test_cpp
