// The international-custody lookups on the demo data of the embedded server, as a broker
// (CORREDOR of ALDEB), the exchange (OPERADOR) and the regulator's supervisor (SUPERVIS) open
// them through their openers: the user searches, chooses a row, and the screen's boxes hold it.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>

#include "foundation/ModUtil_Sesion.h"
#include "foundation/Sistemas.h"
#include "picklists/CICDBENE.h"
#include "picklists/CICDCONTRA.h"
#include "picklists/CICDCUEBAN.h"
#include "picklists/CICDOPECUS.h"
#include "picklists/CICDTIPINS.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/FormaCodigos.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "server/Servidor.h"
#include "shell/ServidorDemo.h"
#include "picklists/tests/EntornoListasDemo.h"

namespace listas_custodia_demo_test_cpp {

constexpr int kCajas = 11;

struct Cajas {
  QLineEdit caja[kCajas];
};

// What the user does: the boxes typed, a search when asked, the row whose cell in `columna` is
// `valor` chosen; `nuncaListado` is a cell no row may show in that column.
struct Eleccion {
  std::vector<std::pair<const char*, const char*>> escrito;
  bool busca;
  int columna;
  const char* valor;
  const char* nuncaListado = nullptr;
};

struct CasoDemo {
  const char* forma;
  std::function<void(Cajas&)> abra;
  Eleccion eleccion;
  std::vector<const char*> esperado;  // the screen's boxes afterwards, as far as given
};

struct Usuario {
  const char* codigo;
  const char* compania;
  const char* tipo;
  bool restringido;  // holds the annotation types to its own depositant
};

const Usuario kUsuarios[] = {{"CORREDOR", "ALDEB", "PUEST", true},
                             {"OPERADOR", "KTL", "BOLSA", false},
                             {"SUPERVIS", "SUREG", "REGUL", false}};

// Lists a screen of another kind opens, opened as it does.
template <typename T, typename F>
std::function<void(Cajas&)> Directa(F fijar) {
  return [fijar](Cajas& c) {
    T lista;
    fijar(lista, c);
    plataforma::MuestreModal(lista);
  };
}

// The same for every user.
const CasoDemo kCasos[] = {
    {"CICDCUSTODI", [](Cajas& c) { ConVal::EscojaCustodio(c.caja[0], true); },
     {{}, false, 1, "CUSTODIA GLOBAL NUEVA YORK"},
     {"2"}},
    {"CICDCUECUS",
     [](Cajas& c) {
       c.caja[0].setText("1");
       ConVal::EscojaCuentaCustodio(c.caja[0], c.caja[1], false);
     },
     {{}, false, 2, "CLIENTES BOREALIS", "CLIENTES BANCO NACIONAL"},
     {"1", "71236"}},
    {"CICDTIAN", [](Cajas& c) { ConVal::EscojaTipoAnotacion(c.caja[0]); },
     {{{"txDescripcion", "%judicial%"}}, true, 0, "EMB", "GAR"},
     {"EMB"}},
    {"CICDSUFI",
     [](Cajas& c) { ConVal::EscojaSuceso(c.caja[0], c.caja[1], QStringLiteral("HORIZ")); },
     {{}, true, 0, "3.2", "1.1"},
     {"3", "2"}},
    {"CICDCONTRA",
     Directa<CICDCONTRA>([](CICDCONTRA& l, Cajas& c) {
       l.pContraparte = &c.caja[0];
       l.fConsulta.InicieConBusqueda = true;
     }),
     {{}, false, 1, "BANCO EUROPEO DE CUSTODIA"},
     {"CPT0004455"}},
    {"CICDTIPINS",
     Directa<CICDTIPINS>([](CICDTIPINS& l, Cajas& c) {
       c.caja[0].setText("1");
       l.pCod_custodio = &c.caja[0];
       l.pCod_instruccion = &c.caja[1];
       l.fConsulta.InicieConBusqueda = true;
     }),
     {{}, false, 1, "VENLP"},
     {"1", "VENLP"}},
    {"CICDCUEBAN",
     Directa<CICDCUEBAN>([](CICDCUEBAN& l, Cajas& c) {
       Portador* p[] = {&l.pCod_pai, &l.pCod_Banco, &l.pLocalizacion, &l.pBranch_code,
                        &l.pNum_cuenta};
       for (int i = 0; i < 5; ++i) *p[i] = &c.caja[i];
       c.caja[5].setText("9");  // the screen's beneficiary stays
     }),
     {{{"txNombrePais", "alemania"}}, true, 1, "3600122267", "3600120045"},
     {"DE", "FRNK", "FF", "100", "3600122267", "9"}},
    {"CICDBENE",
     Directa<CICDBENE>([](CICDBENE& l, Cajas& c) {
       Portador* p[] = {&l.pCod_pai, &l.pCod_Banco, &l.pLocalizacion, &l.pBranch_code,
                        &l.pNum_cuenta, &l.pCod_beneficiario};
       for (int i = 0; i < 6; ++i) *p[i] = &c.caja[i];
     }),
     {{{"txNom_banco", "%luxemburgo%"}}, true, 7, "2"},
     {"LU", "LUXC", "LL", "XXX", "3600121156", "2"}},
    // The screen presets its depositant, branch and client; a regional custodian's operation
    // may be chosen by every branch.
    {"CICDOPECUS",
     [](Cajas& c) {
       c.caja[0].setText("ALDEB");
       c.caja[1].setText("ALDEB");
       c.caja[2].setText("000112");
       CICDOPECUS lista;
       Portador* p[] = {&lista.pDepositante, &lista.pSucursal,  &lista.pCuenta,
                        &lista.pCustodio,    &lista.pCtaCustodio, &lista.pIsin,
                        &lista.pOperacion,   &lista.pEmisor,    &lista.pInstrumento,
                        &lista.pSerie,       &lista.pSaldo};
       for (int i = 0; i < kCajas; ++i) *p[i] = &c.caja[i];
       plataforma::MuestreModal(lista);
     },
     {{}, true, 3, "202600000077"},
     {"ALDEB", "ALDEB", "000112", "3", "REG0001", "DEGERM017770", "202600000077", "GERMA", "bund",
      "DBR340215", "12000.00"}},
};

int FilaCon(const plataforma::Cuadricula& g, int columna, const QString& valor) {
  for (int f = 0; f < g.CantidadFilas(); ++f)
    if (g.Texto(f, columna).trimmed() == valor) return f;
  return -1;
}

class ListasCustodiaDemo : public pruebas::EntornoListasDemo {
 protected:
  void Ingrese(const Usuario& u) { EntornoListasDemo::Ingrese(u.codigo, u.compania, u.tipo); }

  void Guione(const char* forma, const Eleccion& e) {
    modales_.Guione(forma, [e](QDialog& d) {
      d.show();
      auto& l = dynamic_cast<FormaCodigos&>(d);
      for (const auto& [caja, texto] : e.escrito) l.Caja(caja)->setText(QString::fromUtf8(texto));
      if (e.busca) l.BarraMenu()->Boton(QStringLiteral("buscar"))->trigger();
      auto& g = *l.Cuadricula();
      EXPECT_GT(g.CantidadFilas(), 0);
      if (e.nuncaListado) {
        EXPECT_EQ(FilaCon(g, e.columna, QString::fromUtf8(e.nuncaListado)), -1);
      }
      const int fila = FilaCon(g, e.columna, QString::fromUtf8(e.valor));
      EXPECT_GE(fila, 0) << e.valor;
      if (fila < 0) return static_cast<int>(QDialog::Rejected);
      g.FijeFilaActual(fila, 0);
      l.BarraMenu()->Boton(QStringLiteral("escoger"))->trigger();
      return l.result();
    });
  }

  void Compruebe(const CasoDemo& k) {
    Cajas c;
    Guione(k.forma, k.eleccion);
    const std::size_t mostradas = modales_.Mostradas().size();
    k.abra(c);
    ASSERT_EQ(modales_.Mostradas().size(), mostradas + 1);
    EXPECT_EQ(modales_.Mostradas().back(), QString::fromLatin1(k.forma));
    for (std::size_t i = 0; i < k.esperado.size(); ++i)
      EXPECT_EQ(c.caja[i].text().trimmed(), QString::fromUtf8(k.esperado[i])) << i;
  }
};

TEST_F(ListasCustodiaDemo, CadaUsuarioAbreCadaListaBuscaYEscoge) {
  for (const Usuario& u : kUsuarios) {
    SCOPED_TRACE(u.codigo);
    Ingrese(u);
    for (const CasoDemo& k : kCasos) {
      SCOPED_TRACE(k.forma);
      Compruebe(k);
    }
    EXPECT_TRUE(mensajes_.Cajas().empty());
  }
}

// A broker sees only its own depositant's annotation types; the exchange and the system's
// supervisor see every depositant's.
TEST_F(ListasCustodiaDemo, AnotacionesUtilizablesComoLasVeCadaUsuario) {
  const auto abra = [](Cajas& c) { ConVal::EscojaRelacionCuenta(c.caja[0], c.caja[1], c.caja[2]); };
  for (const Usuario& u : kUsuarios) {
    SCOPED_TRACE(u.codigo);
    Ingrese(u);
    if (u.restringido)
      Compruebe({"CICDRTAC", abra, {{}, true, 0, "PIG", "DEPAL"}, {"PIG", "ALDEB", "ALDEB"}});
    else
      Compruebe({"CICDRTAC", abra, {{{"txDepositante", "BOREA"}, {"txTipo_anotacion", "PIG"}}, true, 2,
                                    "BOREA"},
                 {"PIG", "BOREA", "BOREA"}});
    EXPECT_TRUE(mensajes_.Cajas().empty());
  }
}

}  // namespace listas_custodia_demo_test_cpp
