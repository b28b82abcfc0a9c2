// A screen's empty search timed against a plain read of its table through the component, the
// two taking turns at going first; counters in milliseconds and their ratio ("relacion").
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <chrono>
#include <functional>
#include <stdexcept>

#include "bench/Principal.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Sistemas.h"
#include "server/Servidor.h"
#include "shell/ServidorDemo.h"

namespace bench {

// Every value of every row of the statement, as a screen reads them; `filas` must come.
inline std::size_t LecturaSimple(const QString& sql, int filas) {
  std::size_t bytes = 0;
  plataforma::Conexion& c = ModUtil::ConexionCompartida();
  ModUtil::EjecuteSql(sql);
  const int columnas = c.CantidadColumnas();
  int leidas = 0;
  while (c.SiguienteFila() == -1) {
    ++leidas;
    for (int i = 1; i <= columnas; ++i) bytes += c.ValorColumna(i).size();
  }
  if (leidas != filas) throw std::runtime_error("plain read: wrong row count");
  return bytes;
}

// Seconds `f` takes.
inline double Mida(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// `pantalla` and `simple` timed taking turns at going first, `entre` untimed after each turn;
// the counters in milliseconds and their ratio.
inline void Alterne(benchmark::State& estado, const std::function<void()>& pantalla,
                    const std::function<void()>& simple, const std::function<void()>& entre = {}) {
  double pantallaSeg = 0, simpleSeg = 0;
  bool primeroPantalla = true;
  for (auto _ : estado) {
    if (primeroPantalla) {
      pantallaSeg += Mida(pantalla);
      simpleSeg += Mida(simple);
    } else {
      simpleSeg += Mida(simple);
      pantallaSeg += Mida(pantalla);
    }
    primeroPantalla = !primeroPantalla;
    if (entre) entre();
  }
  const auto n = static_cast<double>(estado.iterations());
  estado.counters["ms_pantalla"] = pantallaSeg * 1000 / n;
  estado.counters["ms_lectura_simple"] = simpleSeg * 1000 / n;
  estado.counters["relacion"] = pantallaSeg / simpleSeg;
}

inline void Compare(benchmark::State& estado, const std::function<int()>& pantalla,
                    const std::function<std::size_t()>& simple) {
  Alterne(
      estado, [&] { benchmark::DoNotOptimize(pantalla()); }, [&] { benchmark::DoNotOptimize(simple()); });
}

// A demo login and what the program's command line gives for it.
struct Ingreso {
  const char* usuario;
  const char* empresa;
  const char* tipo;
};
// The depository's operator and its international desk, the regulator's supervisor and ALIMS's
// register keeper.
constexpr Ingreso kOperador{"OPERADOR", "KTL", "BOLSA"};
constexpr Ingreso kInternacional{"INTERNAC", "KTL", "BOLSA"};
constexpr Ingreso kSupervisor{"SUPERVIS", "SUREG", "REGUL"};
constexpr Ingreso kEmisorAlims{"EMIALIM", "ALIMS", "EMISO"};

// `quien` logged in on the demo server, as the program's command line gives it.
inline void Ingrese(const Ingreso& quien) {
  const QString usuario = QLatin1String(quien.usuario), empresa = QLatin1String(quien.empresa);
  if (!ModUtil::AbraSesion(QStringLiteral("(local)"), usuario, Sistemas::ClaveServidor(ServidorDemo::ClaveDemo()),
                           QStringLiteral("PC1"), QStringLiteral("custodia"), empresa, QStringLiteral("VORTA")))
    throw std::runtime_error("bench login failed");
  gLineaComandos = QStringLiteral("-u") + usuario + QStringLiteral(" -t") + empresa + QStringLiteral(" -e") + empresa +
                   QStringLiteral(" -i") + QLatin1String(quien.tipo);
}

// The demo data installed in `carpeta`, `guion` run over it ("bench <que> failed" when it is
// refused), and `quien`, a login that holds the job measured, logged in.
inline void PrepareDemo(const QTemporaryDir& carpeta, const std::string& guion, const char* que, const Ingreso& quien) {
  if (!ServidorDemo::Instale(carpeta.path()).isEmpty()) throw std::runtime_error("demo data failed");
  auto srv = servidor::Servidor::Abra(carpeta.path().toStdString());
  auto r = srv->EjecuteTextoGuion(guion);
  if (!r.Ok()) throw std::runtime_error(std::string("bench ") + que + " failed: " + r.mensajes.at(0).texto);
  Ingrese(quien);
}

}  // namespace bench
