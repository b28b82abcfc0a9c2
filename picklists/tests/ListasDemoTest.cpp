// Every list on the demo data of the embedded server, as three kinds of user open them: the
// exchange (BOLSA), the regulator (REGUL) and a depositant. Each list is opened through its
// opener, or directly where it has none; the user searches, chooses a row, and the caller's
// boxes hold it.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "foundation/Globales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Sistemas.h"
#include "picklists/CEHLPBAS.h"
#include "picklists/CEHLPDEVTID.h"
#include "picklists/CEHLPLUG.h"
#include "picklists/CEHLPTAS.h"
#include "picklists/CICDBANINT.h"
#include "picklists/CICDCUEBAC.h"
#include "picklists/CICDCUSTOD.h"
#include "picklists/CICDPAIS.h"
#include "picklists/CICDSUBCUS.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/FormaAyuda.h"
#include "picklists/FormaCodigos.h"
#include "picklists/GlobalesListas.h"
#include "picklists/cehlpcus.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "server/Servidor.h"
#include "shell/ServidorDemo.h"
#include "EntornoListasDemo.h"

namespace listas_demo_test_cpp {

// Opens picklists through their openers or directly, plays a scripted user inside each, and
// compares what lands in four line edits with a table. A script is registered with modales_ under
// the form's name before the opener runs, because the modal call does not wait for a real user.
// The script types, searches if told to, finds a row by the trimmed text of one cell and chooses
// it. The first test runs the whole case table for each user; the second follows only the accounts
// list, where the visible description depends on who is logged in. Some lists answer through
// globals, so these are cleared around each opening.
struct Cajas {
  QLineEdit caja[4];
};

// What the user does in the list: the boxes typed, a search when asked, the row whose cell in
// `columna` is `valor` chosen.
struct Eleccion {
  // Box name and UTF-8 text, typed in this order before the search.
  std::vector<std::pair<const char*, const char*>> escrito;
  bool busca;
  int columna;
  const char* valor;
  // Null skips the absence check.
  const char* nuncaListado = nullptr;  // a cell of no row, in the same column
};

// One row of the table. `forma` both registers the script and is compared with the name of the
// dialog actually shown, so it must match the form exactly.
struct CasoDemo {
  const char* forma;
  std::function<void(Cajas&)> abra;
  Eleccion eleccion;
  // Read by index 0 to 3, so it needs four entries; "" stands for a box that must stay empty.
  std::vector<const char*> esperado;  // the caller's four boxes afterwards
};

// Lists without an opener, opened as their callers will.
template <typename T, typename F>
std::function<void(Cajas&)> Directa(F fijar) {
  // `fijar` is copied because the returned function outlives this call. It runs before the list is
  // shown, so pointers and flags are in place when the form starts.
  return [fijar](Cajas& c) {
    T lista;
    fijar(lista, c);
    plataforma::MuestreModal(lista);
  };
}
template <typename T>
std::function<void(Cajas&)> Ayuda(QString& global) {
  // Held by reference, so the same global the list writes is read afterwards. Clearing it first
  // keeps an earlier user's choice from passing as this one's.
  return [&global](Cajas& c) {
    global.clear();
    {
      // The inner block destroys the list before the global is read, so a value written as late as
      // its closing still counts.
      T lista;
      plataforma::MuestreModal(lista);
    }
    if (!global.trimmed().isEmpty()) c.caja[0].setText(global);
  };
}

// Example: CICDDEPOSI types "aldeb" in txNem_dep, searches, picks the row with NORTE in column 2,
// and expects ALDEB, NORTE and two empty boxes.
const CasoDemo kCasos[] = {
    {"CICDDEPOSI", [](Cajas& c) { ConVal::EscojaDepositante(c.caja[0], c.caja[1], false); },
     {{{"txNem_dep", "aldeb"}}, true, 2, "NORTE"}, {"ALDEB", "NORTE", "", ""}},
    {"CICDMONEDA", [](Cajas& c) { ConVal::EscojaMoneda(c.caja[0], true); },
     {{}, false, 1, "DOLARES"}, {"02", "", "", ""}},
    {"CICDEMIEST",
     [](Cajas& c) { ConVal::EscojaEmision(c.caja[0], c.caja[1], c.caja[2], c.caja[3]); },
     {{{"txNem_emi", "MHAC"}, {"txFec_ven", "21/01/2027"}}, true, 0, "G270121"},
     {"KTMHAC010373", "MHAC", "TP", "G270121"}},
    {"CICDBANLOC", [](Cajas& c) { ConVal::EscojaBancoLocal(c.caja[0], true); },
     {{}, false, 0, "BPOPU"}, {"BPOPU", "", "", ""}},
    {"CICDACCI", [](Cajas& c) { ConVal::EscojaAccionista(c.caja[0], QStringLiteral("OBRIE")); },
     {{}, true, 1, "ALFARO QUESADA ANA", "ROJAS UGALDE JOSE"}, {"A000000002", "", "", ""}},
    {"CICDININ", [](Cajas& c) { ConVal::EscojaInstrumento(c.caja[0], c.caja[1]); },
     {{{"txNom_emi", "%o'brien%"}}, true, 0, "ACOM"}, {"OBRIE", "ACOM", "", ""}},
    {"CICDTASVAR", [](Cajas& c) { ConVal::EscojaTasaVariable(c.caja[0], true); },
     {{}, false, 0, "LIB6"}, {"LIB6", "", "", ""}},
    {"CEHLPEMI", [](Cajas& c) { ConVal::EscojaEmisorLocal(c.caja[0]); },
     {{{"txtnom_emi", "O'B"}}, false, 0, "OBRIE", "RETIR"}, {"OBRIE", "", "", ""}},
    {"CEHLPINS", [](Cajas& c) { ConVal::EscojaInstrumentoLocal(c.caja[0]); },
     {{{"txtnem_ins", "TP$"}}, false, 0, "TP$"}, {"TP$", "", "", ""}},
    {"CICDPAIS",
     Directa<CICDPAIS>([](CICDPAIS& l, Cajas& c) {
       l.pCod_Pais = &c.caja[0];
       // The case has `busca` false, so nobody presses search; the rows must already be there when
       // the script looks.
       l.fConsulta.InicieConBusqueda = true;
     }),
     {{}, false, 1, "ESPAÑA"}, {"ES", "", "", ""}},
    {"CICDCUSTOD",
     Directa<CICDCUSTOD>([](CICDCUSTOD& l, Cajas& c) {
       // A global set before the list is shown. It would carry over into later cases, so the test
       // loop clears it after each one.
       gLlamadorDenominaciones = QStringLiteral("CEDENOMI");
       l.pCustodia = &c.caja[0];
       l.pSubCustodia = &c.caja[1];
       l.fConsulta.InicieConBusqueda = true;
     }),
     {{}, false, 2, "EUROC", "QVD"}, {"EXTRA", "EUROC", "", ""}},
    {"CICDSUBCUS",
     Directa<CICDSUBCUS>([](CICDSUBCUS& l, Cajas& c) {
       // Preset before opening: the list must offer GARDE but not ADMIN, and QVD must still be in
       // the box afterwards.
       c.caja[0].setText("QVD");
       l.pCustodia = &c.caja[0];
       l.pSubCustodia = &c.caja[1];
       l.fConsulta.InicieConBusqueda = true;
     }),
     {{}, false, 0, "GARDE", "ADMIN"}, {"QVD", "GARDE", "", ""}},
    {"CICDBANINT",
     Directa<CICDBANINT>([](CICDBANINT& l, Cajas& c) {
       // No initial search here: the script types the country and presses search, and a single
       // choice fills all four boxes.
       l.pCod_pai = &c.caja[0];
       l.pCod_Banco = &c.caja[1];
       l.pLocalizacion = &c.caja[2];
       l.pBranch_code = &c.caja[3];
     }),
     {{{"txNom_pai", "luxemburgo"}}, true, 0, "LUXC", "ATLB"}, {"LU", "LUXC", "LL", "XXX"}},
    {"CICDCUEBAC",
     Directa<CICDCUEBAC>([](CICDCUEBAC& l, Cajas& c) {
       c.caja[0].setText("ALDEB");
       c.caja[1].setText("ALDEB");
       l.pDepositante = &c.caja[0];
       l.pSucursal = &c.caja[1];
       l.pBanco = &c.caja[2];
       l.pCuenta = &c.caja[3];
       l.fConsulta.InicieConBusqueda = true;
     }),
     {{}, false, 2, "BPOPU", "BCCEN"}, {"ALDEB", "ALDEB", "BPOPU", "200-02-001-007731"}},
    {"CEHLPTAS", Ayuda<CEHLPTAS>(gTasaAyuda), {{{"txtnom_tas", "BASICA"}}, false, 0, "TBP", "TED"},
     {"TBP", "", "", ""}},
    {"CEHLPLUG", Ayuda<CEHLPLUG>(gLugarAyuda), {{{"txtnem_ins", "OP"}}, false, 0, "PC", "DOREZ"},
     {"PC", "", "", ""}},
    {"cehlpcus",
     [](Cajas& c) {
       for (QString& g : gCustodiaAyuda) g.clear();
       {
         cehlpcus lista;
         plataforma::MuestreModal(lista);
       }
       // All four values are copied, empty ones included, so a missing part shows up as a mismatch
       // in its own box.
       for (int i = 0; i < 4; ++i) c.caja[i].setText(gCustodiaAyuda[static_cast<std::size_t>(i)]);
     },
     {{{"txtnem_cus", "QVD"}}, false, 2, "GARDE", "ANTIG"},
     {"QVD", "CUSTODIA QVD", "GARDE", "GARANTIAS DEPOSITANTES"}},
    {"CEHLPDEVTID", Ayuda<CEHLPDEVTID>(gMotivoAyuda), {{}, false, 0, "003", "010"}, {"003", "", "", ""}},
    {"CEHLPBAS", Ayuda<CEHLPBAS>(gBaseCalculoAyuda), {{}, false, 0, "04"}, {"04", "", "", ""}},
};

// The first three fields log the user in; the last three serve only the accounts test.
struct Usuario {
  const char* codigo;
  const char* compania;
  const char* tipo;
  const char* depositante;  // what the user's screens preset for an account
  const char* cuenta;       // the account chosen
  const char* descripcion;  // its description as this user sees it
};

const Usuario kUsuarios[] = {
    {"OPERADOR", "KTL", "BOLSA", "ALDEB", "000112", "* Acceso restringido*"},
    {"SUPERVIS", "SUREG", "REGUL", "ALDEB", "000112", "* Acceso restringido*"},
    {"DEPOSITA", "DEPAL", "DEPOS", "DEPAL", "000187", "MONGE VARGAS FERNANDO"},
};

// Fixed-width columns come padded with blanks, as from the real server, and the lists hand
// them on as they come.
int FilaCon(const plataforma::Cuadricula& g, int columna, const QString& valor) {
  // Only the cell is trimmed, so `valor` must come without outer blanks: a cell "BPOPU   " matches
  // "BPOPU". The first match wins and case matters.
  for (int f = 0; f < g.CantidadFilas(); ++f)
    if (g.Texto(f, columna).trimmed() == valor) return f;
  return -1;
}

class ListasDemo : public pruebas::EntornoListasDemo {
 protected:
  void TearDown() override {
    // Needed besides the clearing in the loop: a failed ASSERT leaves the test body before that
    // line, and the global outlives the fixture.
    gLlamadorDenominaciones.clear();
    EntornoListasDemo::TearDown();
  }

  // This overload hides the three-argument one of the base class, hence the qualified call.
  void Ingrese(const Usuario& u) { EntornoListasDemo::Ingrese(u.codigo, u.compania, u.tipo); }

  // The user in the list, whichever family it belongs to.
  void Guione(const char* forma, const Eleccion& e) {
    // The choice is captured by copy, since the script runs later, when the list is opened.
    modales_.Guione(forma, [e](QDialog& d) {
      // Shown first, so whatever the form does on being shown is done before its rows are
      // examined.
      d.show();
      if (auto* l = dynamic_cast<FormaCodigos*>(&d)) return EnCodigos(*l, e);
      // A dialog of neither family throws std::bad_cast here instead of being passed over.
      return EnAyuda(dynamic_cast<FormaAyuda&>(d), e);
    });
  }
  static int Escoja(plataforma::Cuadricula& g, const Eleccion& e) {
    // An empty grid would satisfy the absence check below without proving anything. EXPECT is used
    // because ASSERT cannot return from a function with a result.
    EXPECT_GT(g.CantidadFilas(), 0);
    if (e.nuncaListado) {
      EXPECT_EQ(FilaCon(g, e.columna, QString::fromUtf8(e.nuncaListado)), -1);
    }
    const int fila = FilaCon(g, e.columna, QString::fromUtf8(e.valor));
    EXPECT_GE(fila, 0) << e.valor;
    g.FijeFilaActual(fila, 0);
    return fila;
  }
  static int EnCodigos(FormaCodigos& l, const Eleccion& e) {
    for (const auto& [caja, texto] : e.escrito) l.Caja(caja)->setText(QString::fromUtf8(texto));
    if (e.busca) l.BarraMenu()->Boton(QStringLiteral("buscar"))->trigger();
    // With no matching row, -1 comes back and the script rejects the dialog without pressing the
    // choose button.
    if (Escoja(*l.Cuadricula(), e) < 0) return QDialog::Rejected;
    l.BarraMenu()->Boton(QStringLiteral("escoger"))->trigger();
    return l.result();
  }
  static int EnAyuda(FormaAyuda& l, const Eleccion& e) {
    for (const auto& [caja, texto] : e.escrito) {
      QLineEdit* filtro = l.Filtro(caja);
      filtro->setText(QString::fromUtf8(texto));
      // Setting the text does not move the focus, so the event of leaving the box is sent by hand
      // after each filter; sendEvent delivers it at once, so a local event is enough.
      QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(filtro, &sale);
    }
    if (Escoja(*l.tabla, e) < 0) return QDialog::Rejected;
    l.Tbar2->Boton(QStringLiteral("Aceptar"))->trigger();
    return l.result();
  }
};

TEST_F(ListasDemo, CadaUsuarioAbreCadaListaBuscaYEscoge) {
  for (const Usuario& u : kUsuarios) {
    SCOPED_TRACE(u.codigo);
    Ingrese(u);
    for (const CasoDemo& k : kCasos) {
      SCOPED_TRACE(k.forma);
      Cajas c;
      Guione(k.forma, k.eleccion);
      // Counted before opening, so that exactly one more dialog, and no second one, is accepted.
      const std::size_t mostradas = modales_.Mostradas().size();
      k.abra(c);
      ASSERT_EQ(modales_.Mostradas().size(), mostradas + 1);
      EXPECT_EQ(modales_.Mostradas().back(), QString::fromLatin1(k.forma));
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c.caja[i].text().trimmed(), QString::fromUtf8(k.esperado[i])) << i;
      gLlamadorDenominaciones.clear();
    }
    // Checked once per user, after all the lists: none of them may have raised a message box.
    EXPECT_TRUE(mensajes_.Cajas().empty());
  }
}

// Accounts: the user's screen presets its depositant, the list is held to that branch, and the
// exchange and the regulator see no client's name.
TEST_F(ListasDemo, CuentasComoLasVeCadaUsuario) {
  for (const Usuario& u : kUsuarios) {
    SCOPED_TRACE(u.codigo);
    Ingrese(u);
    Cajas c;
    c.caja[0].setText(u.depositante);
    c.caja[1].setText(u.depositante);
    QString descripcion;
    // Capturing by reference is fine here: the script runs inside EscojaCuentaCliente below, while
    // these locals are alive.
    modales_.Guione("CICDCUENTA", [&](QDialog& d) {
      auto& l = dynamic_cast<FormaCodigos&>(d);
      d.show();
      // The depositant and branch came preset from the caller, so the user must not be able to
      // change them.
      EXPECT_FALSE(l.Caja("txNem_dep")->isEnabled());
      EXPECT_FALSE(l.Caja("txNem_suc")->isEnabled());
      l.BarraMenu()->Boton(QStringLiteral("buscar"))->trigger();
      auto& g = *l.Cuadricula();
      EXPECT_EQ(FilaCon(g, 2, QStringLiteral("000777")), -1);  // the inactive account
      for (int f = 0; f < g.CantidadFilas(); ++f)
        EXPECT_EQ(g.Texto(f, 0).trimmed(), QString(u.depositante));
      const int fila = FilaCon(g, 2, QString::fromLatin1(u.cuenta));
      EXPECT_GE(fila, 0);
      descripcion = g.Texto(fila, 3);
      g.FijeFilaActual(fila, 0);
      // Chooses by double click, where the other test uses the toolbar button.
      emit g.DobleClic(fila);
      return l.result();
    });
    ConVal::EscojaCuentaCliente(c.caja[0], c.caja[1], c.caja[2]);
    EXPECT_EQ(c.caja[2].text().trimmed(), QString::fromLatin1(u.cuenta));
    EXPECT_EQ(descripcion, QString::fromUtf8(u.descripcion));
  }
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

}  // namespace listas_demo_test_cpp
