// VORTA's start on a demo data folder the user may not write: a Spanish box that names the
// folder and says what is wrong, nothing thrown, the folder left as it was; the program ends
// when the embedded server is the one it would log in to, and goes on to a real server.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>

#include "EntornoConsola.h"
#include "server/Servidor.h"
#include "shell/ServidorDemo.h"
#include "shell/tests/DatosDemo.h"
#include "testing/SinPermisos.h"

namespace arranque_demo_test_cpp {

namespace fs = std::filesystem;

void Escritura(const QString& carpeta, bool abierta) {
  const auto w = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const auto op = abierta ? fs::perm_options::add : fs::perm_options::remove;
  fs::permissions(carpeta.toStdString(), w, op);
  for (const auto& e : fs::directory_iterator(carpeta.toStdString())) fs::permissions(e.path(), w, op);
}

QStringList Contenido(const QString& carpeta) {
  QStringList nombres;
  for (const QFileInfo& f : QDir(carpeta).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
    nombres << f.fileName() + QLatin1Char(':') + QString::number(f.size());
  return nombres;
}

class ArranqueDemo : public pruebas::EntornoConsola {
 protected:
  // The good folder, a copy of the demo data made once for the suite.
  static QString Buena() {
    if (!buena_) {
      buena_ = new QTemporaryDir;
      EXPECT_TRUE(pruebas::CopieCarpetaDatos(pruebas::PlantillaDemo(), buena_->path()));
      servidor::Servidor::Abra(buena_->path().toStdString())->FijeCostoClaves(true);
      Sistemas::FijeIteracionesVigentes(pruebas::kIteracionesPrueba);
      EXPECT_EQ(ServidorDemo::Prepare(buena_->path()), QString());
    }
    return buena_->path();
  }
  static void TearDownTestSuite() {
    delete buena_;
    buena_ = nullptr;
  }
  static inline QTemporaryDir* buena_ = nullptr;
  QTemporaryDir raiz_;
};

TEST_F(ArranqueDemo, UnaCarpetaSinEscrituraSeNombraYElProgramaTermina) {
  const QString vacia = raiz_.path() + QStringLiteral("/vacia");
  QDir().mkpath(vacia);
  const struct {
    const char* caso;
    QString carpeta;
    QString mensaje;
  } casos[] = {
      {"empty folder", vacia,
       "No se pudo preparar la carpeta de datos " + vacia + ":\nno hay permiso de escritura en la carpeta."},
      {"good demo folder", Buena(),
       "No se pudo abrir la carpeta de datos " + Buena() + ":\nno hay permiso de escritura en la carpeta."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const std::size_t cajas = mensajes_.Cajas().size();
    EscribaSistemasIni("[sistemas]\nserver=(local)\n");
    Escritura(c.carpeta, false);
    const QStringList antes = Contenido(c.carpeta);
    bool sigue = true;
    {
      pruebas::SinPermisosDeAdministrador sinPermisos;
      EXPECT_NO_THROW(sigue = ServidorDemo::InstaleAlArrancar(c.carpeta));
    }
    EXPECT_EQ(Contenido(c.carpeta), antes);
    Escritura(c.carpeta, true);
    EXPECT_FALSE(sigue);
    ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
    EXPECT_EQ(mensajes_.Cajas().back().texto, c.mensaje);
    EXPECT_EQ(mensajes_.Cajas().back().Icono(), plataforma::vbCritical);
  }
}

TEST_F(ArranqueDemo, ConUnServidorRealElProgramaAvisaYSigue) {
  EscribaSistemasIni("[sistemas]\nserver=BOLSA_REAL\n");
  Escritura(Buena(), false);
  bool sigue = false;
  {
    pruebas::SinPermisosDeAdministrador sinPermisos;
    sigue = ServidorDemo::InstaleAlArrancar(Buena());
  }
  Escritura(Buena(), true);
  EXPECT_TRUE(sigue);
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].Icono(), plataforma::vbExclamation);
}

TEST_F(ArranqueDemo, UnaCarpetaBuenaNoMuestraNada) {
  EXPECT_TRUE(ServidorDemo::InstaleAlArrancar(Buena()));
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

}  // namespace arranque_demo_test_cpp
