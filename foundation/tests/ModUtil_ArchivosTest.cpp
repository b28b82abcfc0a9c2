#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>

#include "foundation/ModUtil_Archivos.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Posiciones.h"
#include "foundation/ModUtil_Reportes.h"
#include "platform/os/LineaComandos.h"
#include "testing/EntornoFundacion.h"

namespace mod_util_archivos_test_cpp {

using namespace ModUtil;

class ArchivosTest : public pruebas::EntornoFundacion {};

TEST_F(ArchivosTest, TemporalSinMoldeEnLaCarpetaDelUsuario) {
  const QString nombre = ArchivoTemporal();
  const QFileInfo info(nombre);
  EXPECT_EQ(info.absolutePath(), CarpetaTemporalUsuario());
  EXPECT_TRUE(info.absolutePath().startsWith(Carpeta() + "/vorta-"));
  EXPECT_TRUE(QRegularExpression("^[A-Z0-9]{8}\\.tmp$").match(info.fileName()).hasMatch()) << nombre.toStdString();
  EXPECT_TRUE(info.isFile());
  EXPECT_EQ(info.size(), 0);
  EXPECT_EQ(QFile::permissions(nombre) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());
  EXPECT_EQ(QFile::permissions(info.absolutePath()) & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup),
            QFile::Permissions());
  EXPECT_NE(ArchivoTemporal(), nombre);
}

TEST_F(ArchivosTest, MoldeConRellenoYNuncaReemplazaUnoExistente) {
  const QString nombre = NombreArchivoTemporal("REP?????.txt", "AB");
  EXPECT_EQ(nombre, CarpetaTemporalUsuario() + "/REPAB.txt");
  {
    QFile f(nombre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("datos");
  }
  EXPECT_EQ(NombreArchivoTemporal("REP?????.txt", "AB"), "");
  QFile f(nombre);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "datos");
  // A random part is drawn again instead.
  const QString otro = NombreArchivoTemporal("REP?????.t??", "AB");
  EXPECT_TRUE(otro.startsWith(CarpetaTemporalUsuario() + "/REPAB.t"));
}

TEST_F(ArchivosTest, MoldeConCarpetaYSinPunto) {
  const QString carpeta = Carpeta() + "/informes";
  QDir().mkpath(carpeta);
  const QString nombre = ArchivoTemporalConMolde(carpeta + "/lista??");
  EXPECT_TRUE(QRegularExpression("/informes/lista[A-Z0-9]{2}\\.tmp$").match(nombre).hasMatch()) << nombre.toStdString();
}

TEST(FormaCorta, OchoYTres) {
  struct Caso {
    const char* ruta;
    const char* esperada;
  };
  const Caso casos[] = {
      {"REP*.txt", "REP?????.txt"},
      {"????????.tmp", "????????.tmp"},
      {"/tmp/carpetalarga/archivolargo.html", "/tmp/carpetal/archivol.htm"},
      {"datos.*", "datos.???"},
      {"*", "????????"},
      {"../a.b", "../a.b"},
  };
  for (const Caso& c : casos) EXPECT_EQ(FormaCorta(c.ruta), c.esperada) << c.ruta;
}

TEST(Rutas, NombreCarpetaYExistencia) {
  EXPECT_EQ(NombreDeArchivo("/tmp/a/b.txt"), "b.txt");
  EXPECT_EQ(NombreDeArchivo("b.txt"), "b.txt");
  EXPECT_EQ(CarpetaDeArchivo("/tmp/a/b.txt"), "/tmp/a");
  EXPECT_EQ(CarpetaDeArchivo("b.txt"), "");
  EXPECT_FALSE(ExisteArchivo(""));
  EXPECT_FALSE(ExisteArchivo("/tmp"));
  EXPECT_FALSE(ExisteArchivo("/no/existe"));
}

class ReportesTest : public pruebas::EntornoFundacion {
 protected:
  void SetUp() override {
    EntornoFundacion::SetUp();
    gUsuario = "JUAN";
    gServidor = "SRV";
    gBaseDatos = "custodia";
    gEstacion = "PC01";
    gClave = "secreta";
    FijeArrancador([this](const Arranque& a) {
      arranques_.push_back(a);
      return respuesta_;
    });
    FijeConsultaTarea([this](std::int64_t) { return --vueltas_ > 0; });
  }
  void TearDown() override {
    FijeArrancador(nullptr);
    FijeConsultaTarea(nullptr);
    EntornoFundacion::TearDown();
  }
  std::vector<Arranque> arranques_;
  std::int64_t respuesta_ = 4321;
  int vueltas_ = 0;
};

TEST_F(ReportesTest, CompletaElLoginYLaClaveVaPorLaEntrada) {
  QString interruptores = "-Rventas";
  EXPECT_EQ(EjecuteGenerador(interruptores), 4321);
  EXPECT_EQ(interruptores, "-Rventas -autologin -UJUAN -SSRV -Bcustodia -WPC01");
  ASSERT_EQ(arranques_.size(), 1u);
  EXPECT_EQ(arranques_[0].argumentos,
            (QStringList{"-Rventas", "-autologin", "-UJUAN", "-SSRV", "-Bcustodia", "-WPC01"}));
  EXPECT_FALSE(arranques_[0].argumentos.join(" ").contains("secreta"));
  EXPECT_EQ(arranques_[0].entrada, "secreta\n");
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

TEST_F(ReportesTest, NoRepiteLosInterruptoresQueYaVienen) {
  QString interruptores = "-uPEDRO -s(local) -AUTOLOGIN";
  EjecuteGenerador(interruptores);
  EXPECT_EQ(interruptores, "-uPEDRO -s(local) -AUTOLOGIN -Bcustodia -WPC01");
}

TEST_F(ReportesTest, ElProgramaSaleDeLaConfiguracion) {
  EscribaSistemasIni("[sistemas]\nProgramaReportes=/opt/rendix/bin/rendix\n");
  ImprimaReporte("mayor");
  ASSERT_EQ(arranques_.size(), 1u);
  EXPECT_EQ(arranques_[0].programa, "/opt/rendix/bin/rendix");
  EXPECT_EQ(arranques_[0].argumentos.first(), "-Rmayor");
}

TEST_F(ReportesTest, FallaConPitidoYMensaje) {
  respuesta_ = 0;
  QString interruptores;
  EXPECT_EQ(EjecuteGenerador(interruptores), 0);
  EXPECT_EQ(mensajes_.Beeps(), 1);
  EXPECT_EQ(mensajes_.Textos(), (std::vector<QString>{"No pude ejecutar el programa rendix.exe"}));
}

TEST_F(ReportesTest, FiltradoEscribeElFiltroYEspera) {
  vueltas_ = 3;
  ImprimaReporteYEspere("saldos", "cuenta=5");
  EXPECT_EQ(LeaSistemasIni("FiltroRPT"), "***cuenta=5***");
  EXPECT_EQ(arranques_.back().argumentos.mid(0, 2), (QStringList{"-Rsaldos", "-Xx"}));
  EXPECT_EQ(vueltas_, 0);
  MuestreReporteYEspere("saldos", "x");
  EXPECT_EQ(arranques_.back().argumentos.mid(0, 3), (QStringList{"-Rsaldos", "-Ver", "-Xx"}));
  ImprimaReporteFiltrado("otro", "y");
  EXPECT_EQ(LeaSistemasIni("FiltroRPT"), "***y***");
  EXPECT_EQ(arranques_.size(), 3u);
}

TEST_F(ReportesTest, DirectorioColaSeCreaYSeGuarda) {
  const QString cola = DirectorioCola();
  EXPECT_EQ(cola, Carpeta() + "/spool");
  EXPECT_TRUE(QFileInfo(cola).isDir());
  EXPECT_EQ(LeaSistemasIni("SpoolDir"), cola);
  EscribaSistemasIni("[sistemas]\nSpoolDir=/var/spool/vorta\n");
  EXPECT_EQ(DirectorioCola(), "/var/spool/vorta");
}

class PosicionesTest : public pruebas::EntornoFundacion {
 protected:
  void SetUp() override {
    EntornoFundacion::SetUp();
    plataforma::FijeNombreArchivoPrograma("vorta");
  }
  QString Lea(const QString& clave) { return LeaIni(QString(), "vorta.Formas", clave, QString()); }
};

TEST_F(PosicionesTest, ModosGuardanLugarTamanoYEstado) {
  QWidget forma;
  forma.move(100, 50);
  forma.resize(300, 200);
  forma.show();
  struct Caso {
    int modo;
    const char* pos;
    const char* estado;
  };
  const Caso casos[] = {{5, "1500,750,4500,3000", "0"}, {6, "1500,750", "0"},  {7, "1500,750,4500,3000", "0"},
                        {9, "1500,750", "0"},           {10, "1500,750,4500,3000", "0"}, {3, "", ""}};
  for (const Caso& c : casos) {
    GuardePosicionForma(&forma, "CIMAIN", c.modo);
    EXPECT_EQ(Lea("Pos@CIMAIN"), c.pos) << c.modo;
    EXPECT_EQ(Lea("Wst@CIMAIN"), c.estado) << c.modo;
  }
}

TEST_F(PosicionesTest, MaximizadaConservaElUltimoLugarYVuelveMaximizada) {
  QWidget forma;
  forma.move(100, 50);
  forma.resize(300, 200);
  forma.show();
  GuardePosicionForma(&forma, "F", 5);
  forma.showMaximized();
  GuardePosicionForma(&forma, "F", 5);
  EXPECT_EQ(Lea("Pos@F"), "1500,750,4500,3000");
  EXPECT_EQ(Lea("Wst@F"), "2");

  QWidget otra;
  otra.show();
  RestaurePosicionForma(&otra, "F");
  EXPECT_TRUE(otra.isMaximized());
  otra.showNormal();
  EXPECT_EQ(otra.pos(), QPoint(100, 50));
  EXPECT_EQ(otra.size(), QSize(300, 200));
}

TEST_F(PosicionesTest, HijaDeLaPrincipalQuedaNormal) {
  EscribaSistemasIni("[vorta.Formas]\nPos@H=300,450\nWST@H=2\n");
  QMdiArea area;
  area.resize(800, 600);
  auto* hija = new QWidget;
  QMdiSubWindow* marco = area.addSubWindow(hija);
  area.show();
  marco->resize(200, 100);
  RestaurePosicionForma(hija, "H");
  EXPECT_FALSE(marco->isMaximized());
  EXPECT_EQ(marco->pos(), QPoint(20, 30));
  EXPECT_EQ(marco->size(), QSize(200, 100));
}

}  // namespace mod_util_archivos_test_cpp
