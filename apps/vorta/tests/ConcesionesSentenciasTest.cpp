// The embedded server's grants of plain statements against the sources that send them: each table
// a screen writes by a statement of its own is granted to the menu item that opens that screen
// (none: the login form, the password change and every program write it before any menu), every
// grant names a menu item whose screen sends it, and no source file of the programs writes a table
// by statement unlisted here.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "apps/selka/PantallasSelka.h"
#include "apps/vorta/PantallasVorta.h"
#include "server/dialect/Lexico.h"
#include "server/dialect/Permisos.h"
#include "shell/AbridoresMenu.h"

namespace concesiones_sentencias_test_cpp {

using servidor::dialecto::ConcesionSentencia;
using servidor::dialecto::IgualesSinCaso;

// A statement a file sends on a table: `pieza` as the file writes it, `item` the menu item whose
// screen reaches the file (null: written before any menu, by every program).
struct Escritura {
  const char* item;
  const char* fuente;
  const char* base;
  const char* tabla;
  const char* pieza;
};

const std::vector<Escritura>& Escrituras() {
  static const std::vector<Escritura> t = {
      // withdrawing pending operations
      {"mnuCEBOROPE", "local/capture/CEBOROPE.cpp", "marbo", "CEOPENDI", "update marbo..CEOPENDI"},
      {"mnuCEBOROPE", "local/capture/CEBOROPE.cpp", "marbo", "CETITULO", "delete marbo..CETITULO"},
      {"mnuCEBOROPE", "local/capture/CEBOROPE.cpp", "marbo", "CEDETITU", "delete marbo..CEDETITU"},
      {"mnuCEBOROPE", "local/capture/CEBOROPE.cpp", "marbo", "CEOPEDEN", "update marbo..CEOPEDEN"},
      // deliveries moved between states and their returns, by both screens that move them; the
      // delivery letter of the exchange's screen
      {"mnuCEBOLPUE", "local/movements/ConsultaEntregas.cpp", "marbo", "CEOPENDI", "update marbo..CEOPENDI"},
      {"mnuCEREVERS", "local/movements/ConsultaEntregas.cpp", "marbo", "CEOPENDI", "update marbo..CEOPENDI"},
      {"mnuCEBOLPUE", "local/movements/ConsultaEntregas.cpp", "marbo", "CETITULO", "update marbo..CETITULO"},
      {"mnuCEREVERS", "local/movements/ConsultaEntregas.cpp", "marbo", "CETITULO", "update marbo..CETITULO"},
      {"mnuCEBOLPUE", "local/movements/CEOPDEV.cpp", "marbo", "CETITULO", "update marbo..CETITULO"},
      {"mnuCEREVERS", "local/movements/CEOPDEV.cpp", "marbo", "CETITULO", "update marbo..CETITULO"},
      {"mnuCEBOLPUE", "local/movements/CEOPDEV.cpp", "marbo", "CEDETITU", "update marbo..CEDETITU"},
      {"mnuCEREVERS", "local/movements/CEOPDEV.cpp", "marbo", "CEDETITU", "update marbo..CEDETITU"},
      {"mnuCEBOLPUE", "local/movements/CENTRECE.cpp", "marbo", "CETITULO", "update marbo..CETITULO"},
      // typed titles: erased, renumbered, printed
      {"mnuCETITULO", "local/capture/CETITULO_Celdas.cpp", "marbo", "CETITULO", "delete marbo..CETITULO"},
      {"mnuCETITULO", "local/capture/CETITULO_Borrar.cpp", "marbo", "CETITULO", "delete marbo..CETITULO"},
      {"mnuCETITULO", "local/capture/CETITULO_Borrar.cpp", "marbo", "CEOPEDEN", "update marbo..CEOPEDEN"},
      {"mnuCETITULO", "local/capture/CERETITU.cpp", "marbo", "CETITULO", "update marbo..CETITULO"},
      // a presented transfer's chosen accounts, by both direct-transfer screens
      {"mnuCETRADEP", "local/movements/TraspasoDirecto.cpp", "marbo", "CEDETTRA", "update marbo..CEDETTRA"},
      {"mnuCETRAISI", "local/movements/TraspasoDirecto.cpp", "marbo", "CEDETTRA", "update marbo..CEDETTRA"},
      // accounts
      {"mnuCIMACUEN", "registry/CIMACUEN_Cuenta.cpp", "marbo", "CECUENTA", "update marbo..CECUENTA set estado"},
      {"mnuCIMACUEN", "registry/CIMACUEN_Exenciones.cpp", "marbo", "CUENTAS_EMISORES_EXENTOS",
       "delete marbo..CUENTAS_EMISORES_EXENTOS"},
      {"mnuCIMODCTA", "registry/CIMODCTA_Carga.cpp", "marbo", "AJUSTES_CUENTAS", "delete marbo..AJUSTES_CUENTAS"},
      // printed notes
      {"mnuTBNOTAS", "lending/TBNOTAS_Impresion.cpp", "liquid", "LINOTAS", "update liquid..LINOTAS set ind_imp"},
      // international instructions: printed, imported, their work tables
      {"mnuCIMAINST", "intl/instructions/CIINININ_Impresion.cpp", "custodia", "INT_INSTRUCCION",
       "update INT_INSTRUCCION set impresa"},
      {"mnuCIMAINST", "intl/instructions/CIINSTRU.cpp", "custodia", "INT_INST_CLEARSTREAM",
       "delete INT_INST_CLEARSTREAM"},
      {"mnuCIMAINST", "intl/instructions/CIMAINSTRU_Ciclo.cpp", "custodia", "INT_INSTRUCCION_TMP",
       "delete INT_INSTRUCCION_TMP"},
      {"mnuCIMAINST", "intl/instructions/CIMAINSTRU_Grabar.cpp", "custodia", "INT_DETALLE_COMPRAS_TMP",
       "delete custodia..INT_DETALLE_COMPRAS_TMP"},
      {"mnuCIMAINST", "intl/instructions/CIPRASIIVE.cpp", "custodia", "INT_DETALLE_COMPRAS_TMP",
       "QStringLiteral(\"delete \") + ciprasiive_cpp::kTemporal"},
      // assigning clients to a purchase
      {"mnuCIPRASCO", "intl/assignment/CIPRASICOM_Confirmacion.cpp", "custodia", "INT_OFERTA_VENTA_TMP",
       "delete INT_OFERTA_VENTA_TMP"},
      {"mnuCIPRASCO", "intl/assignment/CIPRASICOM_Confirmacion.cpp", "custodia", "INT_DENOMINACIONES_TMP",
       "delete INT_DENOMINACIONES_TMP"},
      {"mnuCIPRASCO", "intl/assignment/CIPRASICOV.cpp", "custodia", "INT_OFERTA_VENTA_TMP",
       "insert into custodia..INT_OFERTA_VENTA_TMP"},
      // the holders' identification types (the module of the holders' screen)
      {"mnuCIMAACCI", "foundation/claTiposDePersona.cpp", "custodia", "GEN_TIPO_PERSONA",
       "insert into custodia..GEN_TIPO_PERSONA"},
      // the login form, the password change and the authorising user's dialog, the demo's users;
      // the log every program keeps
      {nullptr, "shell/FormaIngreso.cpp", "seguridad", "SEUSUARI", "update seguridad..SEUSUARI set ult_ing"},
      {nullptr, "shell/GeUsuMan.cpp", "seguridad", "SEUSUARI", "update seguridad..SEUSUARI set ult_ing"},
      {nullptr, "shell/SEPASSWO.cpp", "seguridad", "SEUSUARI", "update seguridad..SEUSUARI set fec_exp"},
      {nullptr, "shell/SEPASSWO.cpp", "seguridad", "SECLAHIS", "insert into seguridad..SECLAHIS"},
      {nullptr, "shell/ServidorDemo.cpp", "seguridad", "SEUSUARI", "update seguridad..SEUSUARI set cla_usu"},
      {nullptr, "shell/CEACCESS.cpp", "bursatil", "GEBITACO", "insert into bursatil..GEBITACO"},
  };
  return t;
}

QString LeaFuente(const QString& relativa) {
  QFile archivo(QStringLiteral(VORTA_FUENTES "/") + relativa);
  return archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll()) : QString();
}

// The grants of a table: a row a group of screens.
std::vector<const ConcesionSentencia*> Concesiones(const char* base, const char* tabla) {
  std::vector<const ConcesionSentencia*> t;
  for (const ConcesionSentencia& k : servidor::dialecto::ConcesionesSentencias())
    if (IgualesSinCaso(k.base, base) && IgualesSinCaso(k.tabla, tabla)) t.push_back(&k);
  return t;
}

bool Nombra(const ConcesionSentencia& k, const char* item) {
  for (const char* p : k.pantallas)
    if (IgualesSinCaso(std::string("mnu") + p, item)) return true;
  return false;
}

class ConcesionesSentencias : public ::testing::Test {
 protected:
  void SetUp() override {
    AbridoresMenu::OlvideTodos();
    PantallasVorta::Registre();
    PantallasSelka::Registre();
  }
  void TearDown() override { AbridoresMenu::OlvideTodos(); }
};

// Whatever a screen writes by statement is granted to the menu item that opens it; what is written
// before any menu, to every login.
TEST_F(ConcesionesSentencias, LoQueCadaPantallaEscribeSeLeConcede) {
  for (const Escritura& e : Escrituras()) {
    SCOPED_TRACE(std::string(e.fuente) + " " + e.tabla);
    EXPECT_TRUE(LeaFuente(QString::fromLatin1(e.fuente)).contains(QLatin1String(e.pieza)));
    const auto ks = Concesiones(e.base, e.tabla);
    if (ks.empty()) {
      ADD_FAILURE() << "granted to nobody";
      continue;
    }
    EXPECT_TRUE(std::any_of(ks.begin(), ks.end(), [&e](const ConcesionSentencia* k) {
      return e.item ? Nombra(*k, e.item) : k->pantallas.empty();
    })) << (e.item ? e.item : "every login");
  }
}

// Every grant names menu items that open a screen writing its table; a grant to every login is
// written before any menu.
TEST_F(ConcesionesSentencias, CadaConcesionNombraUnaPantallaQueLaEscribe) {
  for (const ConcesionSentencia& k : servidor::dialecto::ConcesionesSentencias()) {
    SCOPED_TRACE(std::string(k.base) + ".." + k.tabla);
    std::set<std::string> items;
    bool escrita = false;
    for (const Escritura& e : Escrituras())
      if (IgualesSinCaso(e.base, k.base) && IgualesSinCaso(e.tabla, k.tabla)) {
        escrita = true;
        items.insert(e.item ? servidor::dialecto::Minusculas(e.item) : std::string());
      }
    EXPECT_TRUE(escrita) << "written by no screen";
    if (k.pantallas.empty()) EXPECT_EQ(items, std::set<std::string>{std::string()});
    for (const char* p : k.pantallas) {
      const QString item = QStringLiteral("mnu") + QString::fromLatin1(p);
      EXPECT_NE(AbridoresMenu::Busque(item), nullptr) << p;
      EXPECT_EQ(items.count(servidor::dialecto::Minusculas(item.toStdString())), 1u) << p << " does not write it";
    }
  }
}

// No file of the programs inserts, updates or deletes a table by statement unlisted above for that
// file.
TEST_F(ConcesionesSentencias, NingunaFuenteEscribeSinEstarEnLaTabla) {
  std::set<std::pair<QString, std::string>> listadas;
  for (const Escritura& e : Escrituras()) listadas.insert({QString::fromLatin1(e.fuente), e.tabla});
  // a table's name is in capitals, which tells it from C++'s delete and the words of comments
  static const QRegularExpression escritura(
      QStringLiteral(R"(\b(?:insert(?:\s+into)?|update|delete(?:\s+from)?|truncate\s+table)\s+(?:[a-z]+\.\.)?(\w+)\b)"),
      QRegularExpression::CaseInsensitiveOption);
  const QString raiz = QStringLiteral(VORTA_FUENTES);
  const QStringList carpetas = {"foundation", "shell", "picklists", "intl", "local", "registry", "repo",
                                "lending", "trust", "apps", "platform"};
  int vistas = 0;
  for (const QString& carpeta : carpetas) {
    QDirIterator it(raiz + QLatin1Char('/') + carpeta, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString relativa = it.next().mid(raiz.size() + 1);
      if (relativa.contains(QLatin1String("/tests/"))) continue;
      const QString texto = LeaFuente(relativa);
      for (auto m = escritura.globalMatch(texto); m.hasNext();) {
        const QString tabla = m.next().captured(1);
        if (tabla != tabla.toUpper() || !tabla.at(0).isLetter()) continue;
        ++vistas;
        EXPECT_EQ(listadas.count({relativa, tabla.toStdString()}), 1u)
            << tabla.toStdString() << " in " << relativa.toStdString();
      }
    }
  }
  EXPECT_GT(vistas, 0);
}

}  // namespace concesiones_sentencias_test_cpp
