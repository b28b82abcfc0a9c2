// Two programs on the same data at once, as two connections of one data folder, each in its own
// thread: a broker's repo contribution (custodia) and its ISIN transfer (marbo) race for the
// same 60,000.00 free of ALDEB's account 000-505 in KTMHAC078107 (100,000.00 held, 40,000.00 in
// repo); one of them takes it, the other gets the rule's message, never a busy database, and the
// face is never pledged twice. Loops of exits and transfers, contributions and reads at once
// answer as each would alone.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"

namespace prueba_concurrencia_cpp {

const char* const kCuenta = "021010000005052";

const std::string kAporte =
    "exec custodia..sp_TrasladoRecompraCuenta @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'REPORCTA', "
    "@empresa = 'ALDEB', @cuentaReporto = '023010000000006 - REPORTO EN CUENTA COLONES', @nem_dep = 'ALDEB', "
    "@cuenta = '021010000005052', @isin = 'KTMHAC078107', @moneda_valoracion = 'KTC', @origen = 'LOCAL', "
    "@montoTraspaso = ";

std::string PorIsin(const std::string& monto) {
  return "exec marbo..sp_CUST_tri_traspaso @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRAISI', "
         "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @dep_com = 'BOREA', @suc_com = 'BOREA', "
         "@cod_est = '300', @hilera1 = '20260120780520260115000000780501001000000000000" + monto +
         "', @cuantos = '001', @observa = 'POR ISIN', @IdMotivo = 01";
}

const std::string kBorreTraspaso =
    "exec marbo..sp_CUST_trd_borrar @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRADEP', "
    "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207805', @fec_ope = '20260115', "
    "@dep_com = 'BOREA', @suc_com = 'BOREA', @cod_est = '300'";

class Concurrencia : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; }); }
  void TearDown() override { servidor::FijeReloj({}); }

  // What a connection answers: the first row's values joined by "|", or "!" and its severe
  // messages; "BUSY" when a database stayed busy.
  static std::string Respuesta(const servidor::SalidaLote& out) {
    if (out.ocupado) return "BUSY";
    const std::string errores = Errores(out);
    if (!errores.empty()) return "!" + errores.substr(0, errores.find_last_not_of('\n') + 1);
    return TextoFilas(out.Resultado(), 1);
  }

  // A program's connection of `login`, opened here so that the threads only run batches.
  std::shared_ptr<servidor::Sesion> Conexion(const std::string& login, const std::string& base) {
    auto& srv = carpeta_->servidor();
    if (!srv.VerifiqueClave(login, "clave")) srv.CreeLogin(login, "clave", base);
    std::vector<servidor::MensajeSql> mensajes;
    auto sesion = srv.Conecte({login, "clave", "pruebas", "pruebas"}, mensajes);
    EXPECT_NE(sesion, nullptr) << login;
    if (sesion) {
      EXPECT_TRUE(sesion->UseBaseDatos(base, mensajes));
    }
    return sesion;
  }

  // Runs each function in a thread of its own, all released at once; returns once all ended.
  static void AlaVez(const std::vector<std::function<void()>>& tareas) {
    std::atomic<int> listos{0};
    std::vector<std::thread> hilos;
    for (const auto& t : tareas)
      hilos.emplace_back([&, t] {
        ++listos;
        while (listos.load() < static_cast<int>(tareas.size())) std::this_thread::yield();
        t();
      });
    for (auto& h : hilos) h.join();
  }

  // The account's custody and what of it is free, as the contribution screen reads them.
  std::string Libre() {
    return Fila("custodia", std::string("exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = 'ALDEB', @cuenta = '") +
                                kCuenta + "', @isin = 'KTMHAC078107'");
  }
};

// Rounds of the race, the two started in either order; after each, the winner is undone (the
// transfer deleted, the contribution returned and approved) so that the next round races again.
TEST_F(Concurrencia, DosProgramasPorLaMismaCaraUnoGanaElOtroRecibeLaRegla) {
  const auto gerentes = AbraGerentes();  // each presentation and acceptance authorised
  ASSERT_EQ(carpeta_->Fallas(), "");
  ASSERT_EQ(Libre(), "ALDEB|021010000005052|KTMHAC078107|100000.00|60000.00");
  const std::string kExcedeIsin =
      "!El facial del Isin KTMHAC078107 en la cuenta 021010000005052 respalda reportos en cuenta o garantías: "
      "solo 0.00 está libre para salir de la cuenta.";
  auto custodia = Conexion("CORREDOR", "custodia"), marbo = Conexion("CORREDOR", "marbo");
  ASSERT_TRUE(custodia && marbo);
  for (int ronda = 0; ronda < 6; ++ronda) {
    SCOPED_TRACE(ronda);
    std::string aporte, traspaso;
    const std::function<void()> aporta = [&] { aporte = Respuesta(custodia->EjecuteLote(kAporte + "60000.00")); };
    const std::function<void()> traspasa = [&] { traspaso = Respuesta(marbo->EjecuteLote(PorIsin("060000.00"))); };
    AlaVez(ronda % 2 ? std::vector<std::function<void()>>{aporta, traspasa}
                     : std::vector<std::function<void()>>{traspasa, aporta});
    EXPECT_EQ(Libre(), "ALDEB|021010000005052|KTMHAC078107|100000.00|0.00");
    const bool ganoAporte = aporte.rfind("0|", 0) == 0;
    if (ganoAporte) {
      EXPECT_EQ(traspaso, kExcedeIsin);
    } else {
      EXPECT_EQ(traspaso, "0");
      EXPECT_EQ(aporte, "!El monto a trasladar excede el saldo en custodia.");
    }
    if (ganoAporte) {
      const std::string entrada = aporte.substr(2);
      ASSERT_EQ(FilasOMensaje("CORREDOR", "custodia",
                              "exec custodia..sp_DevolucionRecompraCuenta @usuario = 'CORREDOR', @sistema = 'VORTA', "
                              "@forma = 'REPORCTA', @empresa = 'ALDEB', @cuentaReporto = '023010000000006', "
                              "@nem_dep = 'ALDEB', @cuenta = '021010000005052', @isin = 'KTMHAC078107', "
                              "@moneda_valoracion = 'KTC', @origen = 'LOCAL', @montoDevolucion = 60000.00, "
                              "@IdReporto = " + entrada),
                "0");
      const std::string detalle =
          Fila("custodia", "select max(IdDetalle) from DETREPORTOSCUENTA where IdReporto = " + entrada);
      ASSERT_EQ(FilasOMensaje("APROBADO", "custodia",
                              "exec custodia..sp_AprobarDevolRecCtaInterfaz @usuario = 'APROBADO', @sistema = 'VORTA', "
                              "@forma = 'REPORCTA', @empresa = 'RUZAD', @IdReporto = " + entrada +
                                  ", @IdDetalle = " + detalle + ", @montoDevueltoAct = 0.00, "
                                  "@CentroAnotacionTraspaso = 'DOREZ', @CentroAnotacionLocal = 'DOREZ', "
                                  "@IdTraspasoSAC = null"),
                "0");
    } else {
      ASSERT_EQ(Respuesta(marbo->EjecuteLote(kBorreTraspaso)), "0");
    }
    ASSERT_EQ(Libre(), "ALDEB|021010000005052|KTMHAC078107|100000.00|60000.00");
  }
}

// Three programs in loops at once, each call on a connection of its own (as a program started
// for it): ISIN transfers of 1,000.00 deleted again, contributions of 1.00 to repo and the
// portfolio's reads. Every call answers as it would alone: no busy database, no table missing,
// no refusal of the broker's own account.
TEST_F(Concurrencia, TresProgramasEnBuclesRespondenComoSolos) {
  const auto gerentes = AbraGerentes();  // each presentation and acceptance authorised
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string antes = Fila("custodia", "select MontoTraspasado from REPORTOSCUENTA where IdReporto = 100");
  const auto llame = [this](const std::string& base, const std::string& sql) {
    auto conexion = Conexion("CORREDOR", base);
    return conexion ? Respuesta(conexion->EjecuteLote(sql)) : std::string("sin conexión");
  };
  constexpr int kVueltas = 12;
  std::vector<std::string> traspasos, aportes, lecturas;
  AlaVez({[&] {
            for (int i = 0; i < kVueltas; ++i) {
              traspasos.push_back(llame("marbo", PorIsin("001000.00")));
              traspasos.push_back(llame("marbo", kBorreTraspaso));
            }
          },
          [&] {
            for (int i = 0; i < kVueltas; ++i) aportes.push_back(llame("custodia", kAporte + "1.00").substr(0, 2));
          },
          [&] {
            for (int i = 0; i < kVueltas; ++i)
              lecturas.push_back(llame("custodia",
                                       "exec custodia..sp_DetalleCarteraRepCta @Fecha = '20261214', @nem_dep = 'ALDEB' "
                                       "select count(*) from marbo..CECUENTA where nem_dep = 'ALDEB'")
                                     .substr(0, 1));
          }});
  EXPECT_EQ(traspasos, std::vector<std::string>(2 * kVueltas, "0"));
  EXPECT_EQ(aportes, std::vector<std::string>(kVueltas, "0|"));
  EXPECT_EQ(lecturas, std::vector<std::string>(kVueltas, "1"));
  EXPECT_EQ(Fila("custodia", "select MontoTraspasado - " + antes + " from REPORTOSCUENTA where IdReporto = 100"),
            "12.00");
}

// The participant check reads who owns the account; when that read fails, its error is the
// answer, never a refusal of the broker's own account: with the accounts' table out of the
// file's reach the contribution fails on the server's error alone.
TEST_F(Concurrencia, UnaLecturaFallidaNoEsUnaCuentaAjena) {
  const auto renombre = [](const char* de, const char* a) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((carpeta_->Ruta() / "marbo.db").string().c_str(), &db), SQLITE_OK);
    // the columns' collation, as the server registers it; the views that read the table are left as they are
    sqlite3_create_collation(db, "TSQL", SQLITE_UTF8, nullptr, [](void*, int n1, const void* a1, int n2, const void* a2) {
      const int c = std::memcmp(a1, a2, static_cast<std::size_t>(std::min(n1, n2)));
      return c != 0 ? c : n1 - n2;
    });
    EXPECT_EQ(sqlite3_exec(db, (std::string("PRAGMA legacy_alter_table = ON; ALTER TABLE ") + de + " RENAME TO " + a)
                                   .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
  };
  renombre("CECUENTA", "CECUENTA_FUERA");
  const std::string respuesta = FilasOMensaje("CORREDOR", "custodia", kAporte + "1.00");
  renombre("CECUENTA_FUERA", "CECUENTA");
  EXPECT_EQ(respuesta.rfind("!", 0), 0u) << respuesta;
  EXPECT_NE(respuesta.find("CECUENTA"), std::string::npos) << respuesta;
  EXPECT_EQ(respuesta.find("no puede actuar"), std::string::npos) << respuesta;
  EXPECT_EQ(FilasOMensaje("CORREDOR", "custodia", kAporte + "1.00").substr(0, 2), "0|");
}

// A program that starts while another holds a database for its commit waits for it, then finds
// its tables: a database it could not attach is attached again before its next batch, never read
// as missing.
TEST_F(Concurrencia, UnaBaseOcupadaAlConectarSeAdjuntaDespues) {
  const servidor::EsperaMaxima espera(50);  // the busy wait is not sat out for real
  const std::string cuentas = "select count(*) from marbo..CECUENTA where nem_dep = 'ALDEB'";
  const std::string total = Fila("marbo", cuentas);
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open((carpeta_->Ruta() / "marbo.db").string().c_str(), &otro), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(otro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  auto conexion = Conexion("CORREDOR", "custodia");
  const std::string mientras = conexion ? Respuesta(conexion->EjecuteLote(cuentas)) : "sin conexión";
  sqlite3_exec(otro, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(otro);
  EXPECT_EQ(mientras, "BUSY");
  ASSERT_TRUE(conexion);
  EXPECT_EQ(Respuesta(conexion->EjecuteLote(cuentas)), total);
}

// The buyer's acceptance of a delivery's first title and its rejection of the delivery, sent at
// once from two programs: whichever runs first, the delivery ends as that order alone leaves it
// (the title received with its distribution and the rest given back, or all given back and the
// acceptance refused), never a title received without its distribution.
TEST_F(Concurrencia, AceptarYRechazarUnaEntregaALaVezTerminaComoEnOrden) {
  const std::string operacion = "num_ope = '202601207601'";
  const std::string acepta =
      " exec marbo..sp_CUST_AprobarEntrega_TID @nem_pro = 'CEAPRENT', @usuario = 'CORREDOR', @sistema = 'VORTA', "
      "@empresa = 'KTL', @num_ope = '202601207601', @pue_com = 'ALDEB', @suc_com = 'ALDEB', @cod_cta = '000', "
      "@cod_sub = '112', @num_tit = '000000760101', @conse = '001', @monto = 000000000000005000.00, @cuantos = 002, "
      "@hilera1 = '000240000000000003000.00001039000000000002000.00', @hilera2 = null, @hilera3 = null, "
      "@hilera4 = null, @hilera5 = null";
  const std::string rechaza =
      " exec marbo..sp_CUST_RechazarEntrega_TID @nem_pro = 'CEAPRENT', @usuario = 'CORREDOR', @sistema = 'VORTA', "
      "@empresa = 'KTL', @num_ope = '202601207601', @pue_com = 'ALDEB', @suc_com = 'ALDEB', @motivo = '002'";
  // titles received without a distribution, the operation's state, its titles' and their distributions' sum
  const std::string entrega =
      "select (select count(*) from CETITULO t where t." + operacion + " and t.est_tit = '002' and not exists (select 1 "
      "from CEDISENT d where d.num_ope = t.num_ope and d.num_tit = t.num_tit and d.conse = t.conse)), o.est_ope, "
      "(select min(est_tit) + max(est_tit) from CETITULO t where t." + operacion + "), (select isnull(sum(monto), 0) "
      "from CEDISENT d where d." + operacion + ") from CEOPENDI o where o." + operacion;
  const std::string entregaOtraVez =
      "update CETITULO set est_tit = '011' where " + operacion + " update CEOPENDI set est_ope = '011' where " +
      operacion + " update CEDETITU set ind_dev = 'N' where " + operacion + " delete CEDISENT where " + operacion +
      " delete CEOBSEDE where " + operacion;
  auto uno = Conexion("CORREDOR", "marbo"), otro = Conexion("CORREDOR", "marbo");
  ASSERT_TRUE(uno && otro);
  for (int ronda = 0; ronda < 6; ++ronda) {
    SCOPED_TRACE(ronda);
    std::string aceptacion, rechazo;
    const std::function<void()> aceptar = [&] { aceptacion = Respuesta(uno->EjecuteLote(acepta)); };
    const std::function<void()> rechazar = [&] { rechazo = Respuesta(otro->EjecuteLote(rechaza)); };
    AlaVez(ronda % 2 ? std::vector<std::function<void()>>{aceptar, rechazar}
                     : std::vector<std::function<void()>>{rechazar, aceptar});
    EXPECT_EQ(rechazo, "0|");
    if (aceptacion == "0|") {
      EXPECT_EQ(Fila("marbo", entrega), "0|000|000002|5000.00");
    } else {
      EXPECT_EQ(aceptacion, "1|La operación no espera la aceptación de este comprador");
      EXPECT_EQ(Fila("marbo", entrega), "0|000|000000|0.00");
    }
    ASSERT_EQ(Errores(Ejecute("marbo", entregaOtraVez)), "");
  }
}

}  // namespace prueba_concurrencia_cpp
