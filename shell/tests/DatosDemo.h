// The demo data folder of the embedded server, built once and copied afresh for each test, under
// whichever fixture the suite needs (the shell's or the foundation's). The folder copied is the
// one the fixture test PlantillaDemo built for this ctest run ($VORTA_PRUEBAS_DEMO), else one this
// program builds on first use. The stand-in's clock reads the demo's day, whatever the date.
// After each test, every value of a datetime column of its copy must still be a stored date, and
// its whole books must reconcile (server/reglas/ConciliacionLibros.h).
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "foundation/Sistemas_Resguardo.h"
#include "server/Funciones.h"
#include "server/Servidor.h"
#include "server/demo/ConstructorDemo.h"
#include "server/demo/FechasDemo.h"
#include "server/reglas/ConciliacionLibros.h"
#include "shell/ServidorDemo.h"
#include "testing/FechasAlmacenadas.h"

namespace pruebas {

// The work factor of the passwords stored in the tests' demo folders: far below the programs'.
inline constexpr int kIteracionesPrueba = 1000;

// The stand-in's clock at the demo's today, 10:00, running on from there.
inline void FijeDiaDemo() {
  servidor::FechaHora hoy = servidor::kHoyDemo;
  hoy.hora = 10;
  servidor::FijeRelojDesde(hoy);
}

// The stand-in's day: what tests compare with the dates the screens show.
inline QDate DiaServidor() {
  const servidor::FechaHora f = servidor::Ahora();
  return QDate(f.anio, f.mes, f.dia);
}

// Builds the demo data at `carpeta` on the demo's day with cheap password hashes: "" when done,
// else what went wrong. The builder loads the data through a server of its own, beside the
// folder, so the cheap cost of the logins' hashes is set in its identity hook: every login of a
// demo test verifies one of them. Prepare then finds the folder complete and does the rest.
inline QString ConstruyaDatosDemo(const QString& carpeta) {
  FijeDiaDemo();
  Sistemas::FijeIteracionesVigentes(kIteracionesPrueba);
  const auto r = servidor::PrepareCarpetaDatos(carpeta.toStdString(), [](servidor::Servidor& srv) {
    srv.FijeCostoClaves(true);
    return ServidorDemo::CreeIdentidades(srv);
  });
  if (!r.Ok()) return QString::fromStdString(r.mensaje);
  return ServidorDemo::Prepare(carpeta);
}

// The folder every test copies; empty when it could not be built.
inline QString PlantillaDemo() {
  static const QString ruta = [] {
    const QByteArray delCorrida = qgetenv("VORTA_PRUEBAS_DEMO");
    if (!delCorrida.isEmpty()) return QString::fromLocal8Bit(delCorrida);
    static QTemporaryDir propia;
    const QString error = ConstruyaDatosDemo(propia.path());
    EXPECT_EQ(error, QString());
    return error.isEmpty() ? propia.path() : QString();
  }();
  return ruta;
}

// Copies the files of `origen` into `destino` (a folder of files only).
inline bool CopieCarpetaDatos(const QString& origen, const QString& destino) {
  const QDir de(origen);
  const QStringList archivos = de.entryList(QDir::Files | QDir::Hidden);
  if (archivos.isEmpty()) return false;
  for (const QString& archivo : archivos)
    if (!QFile::copy(de.filePath(archivo), destino + QLatin1Char('/') + archivo)) return false;
  return true;
}

template <class Base>
class ConDatosDemo : public Base {
 protected:
  // A fresh copy of the demo data for the test, installed as the server "(local)".
  void SetUp() override {
    Base::SetUp();
    FijeDiaDemo();
    datos_ = new QTemporaryDir;
    ASSERT_TRUE(CopieCarpetaDatos(PlantillaDemo(), datos_->path())) << PlantillaDemo().toStdString();
    Sistemas::FijeIteracionesVigentes(kIteracionesPrueba);
    ASSERT_EQ(ServidorDemo::Instale(datos_->path()), QString());
    // once installed the server stays open, and with it the cheap cost of the logins a test makes
    servidor::Servidor::Abra(datos_->path().toStdString())->FijeCostoClaves(true);
  }
  void TearDown() override {
    Base::TearDown();
    // whatever the test stored through the screens, every date is stored as a date
    if (datos_) {
      EXPECT_EQ(FechasNoAlmacenadas(datos_->path().toStdString()), "");
      EXPECT_EQ(procedimientos::Descuadres(datos_->path().toStdString()), "");
    }
    delete datos_;
    datos_ = nullptr;
    servidor::FijeReloj({});
  }

  static inline QTemporaryDir* datos_ = nullptr;
};

}  // namespace pruebas
