#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <functional>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/instructions/CIMAINSTRU.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Listas.h"
#include "platform/ui/Mensajes.h"
#include "testing/ServiciosGuionados.h"

namespace {

struct Usuario {
  const char* linea;
  const char* perfil;
};

const Usuario kCorredor{"-uCORREDOR -tALDEB -eALDEB -iDEPOS", "CORRE"};
const Usuario kSupervisor{"-uSUPERVIS -tSUREG -eSUREG -iREGUL", "COSUG"};
const Usuario kOperador{"-uOPERADOR -tKTL -eKTL -iBOLSA", "OPERA"};

struct PantallaInstrucciones : ::testing::Test {
  // The screen as `u` opens it: currencies, depositants, custodians, then the profile.
  std::unique_ptr<CIMAINSTRU> Abra(const Usuario& u) {
    gLineaComandos = QString::fromLatin1(u.linea);
    conexion->EncoleFilas({"m"}, {{"01 - COLONES"}, {"02 - DOLARES"}, {"03 - EUROS"}});
    conexion->EncoleFilas({"d"}, {{"ALDEB ALDEB - ALDEBARAN VALORES"}, {"BOREA BOREA - BOREALIS CORREDORES"}});
    conexion->EncoleFilas({"c"}, {{"1 - CLEARSTREAM BANKING S.A."}, {"2 - CUSTODIA GLOBAL NUEVA YORK"}});
    conexion->EncoleFilas({"nemo_per"}, {{u.perfil}});
    auto p = std::make_unique<CIMAINSTRU>();
    lotesAntes = conexion->Lotes().size();
    return p;
  }
  // A toolbar key; the settlement is not running; `respuestas` queues what the key reads next.
  void Tecla(CIMAINSTRU& p, const char* clave, const std::function<void()>& respuestas = {}) {
    conexion->EncoleFilas({"estado"}, {{"0"}});
    if (respuestas) respuestas();
    p.BarraMenu_ButtonClick(QString::fromLatin1(clave));
  }
  std::vector<std::string> LotesNuevos() {
    const auto& l = conexion->Lotes();
    std::vector<std::string> v(l.begin() + static_cast<long>(lotesAntes), l.end());
    lotesAntes = l.size();
    return v;
  }
  void Muestre(CIMAINSTRU& p) {
    p.show();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
  }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  std::size_t lotesAntes = 0;
};

QStringList Visibles(const CIMAINSTRU& p) {
  QStringList v;
  for (int i = 1; i <= p.BarraMenu->CantidadBotones(); ++i)
    if (p.BarraMenu->Boton(i)->isVisible()) v << p.BarraMenu->ClaveBoton(i);
  return v;
}

// The profile and the company type decide the keys; only the exchange may pick a depositant.
TEST_F(PantallaInstrucciones, DerechosAlCargar) {
  const QStringList todas = {"agregar", "grabar",    "buscar", "vernover", "modificar", "imprimir",
                             "anular",  "autorizar", "enviar", "cerrar",   "importar",  "salir"};
  const struct {
    Usuario u;
    QStringList sin;
    bool eligeDepositante;
  } casos[] = {
      {{"-uCONSULTA -tKTL -eKTL -iBOLSA", "GCONS"},
       {"agregar", "grabar", "modificar", "anular", "autorizar", "enviar", "cerrar", "importar"}, true},
      {kSupervisor, {"agregar", "grabar", "modificar", "anular", "autorizar", "enviar", "cerrar", "importar"}, false},
      {{"-uCONTADOR -tALDEB -eALDEB -iDEPOS", "CONTA"},
       {"agregar", "grabar", "modificar", "anular", "autorizar", "enviar", "cerrar", "importar"}, false},
      {{"-uDIRECTOR -tKTL -eKTL -iBOLSA", "CEDIR"}, {"agregar", "autorizar", "grabar"}, true},
      {{"-uINTERNAC -tKTL -eKTL -iBOLSA", "CEINT"}, {"enviar", "cerrar"}, true},
      {kOperador, {}, true},
      {kCorredor, {"enviar", "cerrar"}, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.u.linea);
    auto p = Abra(k.u);
    QStringList esperadas = todas;
    for (const QString& s : k.sin) esperadas.removeAll(s);
    EXPECT_EQ(Visibles(*p), esperadas);
    EXPECT_EQ(p->DepositanteFijo, !k.eligeDepositante && QString(k.u.linea).indexOf("BOLSA") < 0);
    Tecla(*p, "buscar");
    EXPECT_EQ(p->coDepositante->isEnabled(),
              k.eligeDepositante || (p->CAMPOS.modo == "B" && QString(k.u.linea).contains("REGUL")));
  }
}

const std::string kParte =
    "select i.instruccion,convert(char(10),i.fecha,103),i.cod_custodio,i.cod_instruccion,%M,i.estado,en.tiquete\r\n"
    " from %T\r\n where %C";

std::string Parte(const std::string& monto, const std::string& tablas, const std::string& condicion) {
  std::string s = kParte;
  s.replace(s.find("%M"), 2, monto);
  s.replace(s.find("%T"), 2, tablas);
  s.replace(s.find("%C"), 2, condicion);
  return s;
}

std::string Busqueda(const std::string& propias, const std::string& comunes, bool asteriscos) {
  const std::string en = asteriscos ? "i.cod_custodio*=en.cod_custodio and i.instr_custodio*=en.instr_custodio"
                                    : "i.cod_custodio=en.cod_custodio and i.instr_custodio=en.instr_custodio";
  const auto valores = [&](const char* l, const char* tabla) {
    std::string c = std::string(propias);
    for (std::size_t k; (k = c.find("X.")) != std::string::npos;) c.replace(k, 2, std::string(l) + ".");
    return Parte("v.facial",
                 std::string("custodia..INT_INSTRUCCION i, custodia..INT_TRANS_VALORES v, custodia..") + tabla + " " +
                     l + ", marbo..CEMISION e, custodia..INT_INSTRUCCION_ENVIADA en",
                 comunes + c + "i.instruccion=" + l + ".instruccion and i.instruccion=v.instruccion and " + l +
                     ".cod_emi=e.cod_emi and " + l + ".nem_emi=e.nem_emi and " + l + ".nem_ins=e.nem_ins and " + en);
  };
  std::string e = propias;
  for (std::size_t k; (k = e.find("X.")) != std::string::npos;) e.replace(k, 2, "e.");
  return Parte("i.valor_negociado",
               "custodia..INT_INSTRUCCION i, custodia..INT_TRANS_EFECTIVO e, custodia..INT_INSTRUCCION_ENVIADA en",
               comunes + e + "i.instruccion=e.instruccion and " + en) +
         "\r\n union all (\r\n" + valores("n", "INT_INTERNAS_VENTAS") + ")\r\n union all (\r\n" +
         valores("c", "INT_INTERNAS_COMPRAS") + ")\r\norder by 1";
}

// A broker's search holds to the own depositant and branch in every part; a ticket turns the
// sent-instruction joins into plain ones for that search only.
TEST_F(PantallaInstrucciones, BusquedaEnTresPartes) {
  auto p = Abra(kCorredor);
  const std::string propias = "lower(X.nem_dep)='aldeb' and lower(X.nem_suc)='aldeb' and ";
  Tecla(*p, "buscar");
  EXPECT_EQ(p->txNem_dep->text(), "ALDEB");
  LotesNuevos();
  const std::vector<std::string> columnas = {"instruccion", "fecha", "cod_custodio", "cod_instruccion", "monto",
                                             "estado", "tiquete"};
  Tecla(*p, "buscar", [&] { conexion->EncoleFilas(columnas, {{"9", "14/12/2026", "1", "41", "12500.00", "I", ""}}); });
  auto lotes = LotesNuevos();
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_EQ(lotes[1], Busqueda(propias, "", true));
  Tecla(*p, "buscar");
  p->txTiquete->setText("TK00045008");
  LotesNuevos();
  Tecla(*p, "buscar",
        [&] { conexion->EncoleFilas(columnas, {{"8", "01/12/2026", "1", "10", "2500.00", "C", "TK00045008"}}); });
  lotes = LotesNuevos();
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_EQ(lotes[1], Busqueda(propias + "lower(en.tiquete)='tk00045008' and ", "", false));
  // The next search has its outer joins again.
  Tecla(*p, "buscar");
  LotesNuevos();
  Tecla(*p, "buscar");
  EXPECT_EQ(LotesNuevos().back(), Busqueda(propias, "", true));
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"No hay registros que cumplan el criterio de búsqueda"});
}

}  // namespace
