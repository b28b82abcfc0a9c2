#include "foundation/ModUtil_Transacciones.h"

#include "foundation/Funciones_Varias.h"
#include "testing/EntornoFundacion.h"

namespace mod_util_transacciones_test_cpp {

using pruebas::RespuestaGuionada;

class Transacciones : public pruebas::EntornoFundacion {
 protected:
  void SetUp() override {
    EntornoFundacion::SetUp();
    ModUtil::FijeLoginReconexion([this] { conexion_->Conecte(); });
    // Every box must come after the transaction ended: the batch last sent then.
    mensajes_.alMostrar = [this](const plataforma::CajaMensaje&) {
      lotesAlMostrar_.push_back(conexion_->UltimoLote());
    };
  }
  // A fresh run on these answers; the count of boxes before it.
  std::size_t Guione(const std::vector<RespuestaGuionada>& respuestas) {
    SetUp();
    lotesAlMostrar_.clear();
    for (const auto& r : respuestas) conexion_->Encole(r);
    return mensajes_.Cajas().size();
  }
  std::vector<std::string> lotesAlMostrar_;
};

// A statement done: one result set without rows, as the server answers one.
RespuestaGuionada Bien() {
  RespuestaGuionada r;
  r.resultados.push_back({});
  return r;
}
RespuestaGuionada Fila(const std::string& codigo) {
  RespuestaGuionada r;
  r.resultados.push_back({{"codigo"}, {{codigo}}});
  return r;
}
RespuestaGuionada Mensaje(long numero, int severidad) {
  RespuestaGuionada r = Bien();
  r.mensajes.push_back({numero, severidad, 1, "texto del servidor", "SRV", "sp_x", 3});
  return r;
}
RespuestaGuionada ErrorCliente() {
  RespuestaGuionada r = Bien();
  r.errores.push_back({10040, 5, "falla del cliente"});
  return r;
}
// A batch of several statements or a call of several results whose later one fails (or warns):
// its message comes only when the reading reaches that result.
RespuestaGuionada Tardio(long numero, int severidad, bool falla = true) {
  RespuestaGuionada r = Bien();
  pruebas::ResultadoGuionado despues;
  despues.mensajes.push_back({numero, severidad, 1, "texto del servidor", "SRV", "sp_x", 9});
  despues.falla = falla;
  r.resultados.push_back(despues);
  r.resultados.push_back({});
  return r;
}
RespuestaGuionada Muere() {
  RespuestaGuionada r = Bien();
  r.muereAlEnviar = true;
  return r;
}
RespuestaGuionada EsperaFallida() {
  RespuestaGuionada r;
  r.estadoEspera = 0;
  return r;
}

const std::string kInicio = "begin transaction";
const std::string kConfirme = "commit transaction";
const std::string kDeshaga = "if @@trancount > 0 rollback transaction";

// Three statements; a row answered refuses its statement. The answers scripted are those of
// the begin and of the statements in order; the batches sent and the boxes are checked.
TEST_F(Transacciones, TodoONada) {
  const struct {
    const char* caso;
    std::vector<RespuestaGuionada> respuestas;
    std::vector<std::string> lotes;
    bool confirmado;
    int indice;
    bool rechazado;
    std::size_t cajas;
  } casos[] = {
      {"todo bien", {Bien(), Bien(), Bien(), Bien()}, {kInicio, "s1", "s2", "s3", kConfirme}, true, -1, false, 0},
      {"rechazo del segundo", {Bien(), Bien(), Fila("3")}, {kInicio, "s1", "s2", kDeshaga}, false, 1, true, 0},
      {"error del servidor", {Bien(), Mensaje(2601, 14)}, {kInicio, "s1", kDeshaga}, false, 0, false, 1},
      {"rechazo con mensaje", {Bien(), Bien(), Bien(), [] { auto r = Fila("0"); r.mensajes.push_back({50000, 16, 1, "no", "", "", 0}); return r; }()},
       {kInicio, "s1", "s2", "s3", kDeshaga}, false, 2, false, 1},
      {"error del cliente", {Bien(), Bien(), ErrorCliente()}, {kInicio, "s1", "s2", kDeshaga}, false, 1, false, 1},
      {"espera fallida", {Bien(), Bien(), EsperaFallida()}, {kInicio, "s1", "s2", kDeshaga}, false, 1, false, 0},
      {"reconexion a medio camino", {Bien(), Bien(), Muere()}, {kInicio, "s1", "s2", kDeshaga}, false, 1, false, 0},
      {"inicio fallido", {Mensaje(3902, 16)}, {kInicio, kDeshaga}, false, -1, false, 1},
      {"aviso informativo", {Bien(), Mensaje(5701, 10), Bien(), Bien()}, {kInicio, "s1", "s2", "s3", kConfirme}, true, -1, false, 0},
      {"confirmacion fallida", {Bien(), Bien(), Bien(), Bien(), Mensaje(3902, 16)},
       {kInicio, "s1", "s2", "s3", kConfirme, kDeshaga}, false, -1, false, 1},
      {"error tras el primer resultado", {Bien(), Bien(), Tardio(50000, 16)}, {kInicio, "s1", "s2", kDeshaga}, false, 1,
       false, 1},
      {"segunda sentencia del lote", {Bien(), Tardio(2601, 14, false)}, {kInicio, "s1", kDeshaga}, false, 0, false, 1},
      {"aviso tras el primer resultado", {Bien(), Bien(), Tardio(5701, 10, false), Bien()},
       {kInicio, "s1", "s2", "s3", kConfirme}, true, -1, false, 0},
      {"inicio con error tardio", {Tardio(3902, 16)}, {kInicio, kDeshaga}, false, -1, false, 1},
      {"confirmacion con error tardio", {Bien(), Bien(), Bien(), Bien(), Tardio(3902, 16)},
       {kInicio, "s1", "s2", "s3", kConfirme, kDeshaga}, false, -1, false, 1},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    const std::size_t cajasAntes = Guione(k.respuestas);
    const auto r = ModUtil::EjecuteTodoONada({"s1", "s2", "s3"}, [](int) {
      return !Funciones_Varias::HayFila();
    });
    EXPECT_EQ(conexion_->Lotes(), k.lotes);
    EXPECT_EQ(r.confirmado, k.confirmado);
    EXPECT_EQ(r.indice, k.indice);
    EXPECT_EQ(r.rechazado, k.rechazado);
    EXPECT_EQ(mensajes_.Cajas().size() - cajasAntes, k.cajas);
    for (const auto& ultimo : lotesAlMostrar_) EXPECT_EQ(ultimo, k.lotes.back());
    EXPECT_FALSE(ModUtil::gColeccionando);
  }
}

// Every statement is sent while the transaction stays open, so that every refusal is listed
// with its reason; any refusal rolls all back. Reasons are not shown; other failures are, at the end.
TEST_F(Transacciones, TodasONinguna) {
  const std::string kCuenta = "select @@trancount";
  const struct {
    const char* caso;
    std::vector<RespuestaGuionada> respuestas;
    std::vector<std::string> lotes;
    bool confirmado;
    std::vector<std::pair<int, std::string>> rechazos;
    std::size_t cajas;
  } casos[] = {
      {"todo bien", {Bien(), Bien(), Bien(), Bien()}, {kInicio, "s1", "s2", "s3", kConfirme}, true, {}, 0},
      {"dos rechazos", {Bien(), Fila("1"), Fila("1"), Bien(), Mensaje(50000, 16), Fila("1")},
       {kInicio, "s1", kCuenta, "s2", "s3", kCuenta, kDeshaga}, false,
       {{0, "rechazada 0"}, {2, "texto del servidor"}}, 0},
      {"el procedimiento deshizo", {Bien(), Mensaje(266, 16), Fila("0")}, {kInicio, "s1", kCuenta, kDeshaga}, false,
       {{0, "texto del servidor"}}, 0},
      {"error del cliente", {Bien(), Bien(), ErrorCliente(), Fila("1")}, {kInicio, "s1", "s2", kCuenta, "s3", kDeshaga},
       false, {{1, "falla del cliente"}}, 0},
      {"aviso informativo", {Bien(), Mensaje(5701, 10), Bien(), Bien()}, {kInicio, "s1", "s2", "s3", kConfirme}, true,
       {}, 0},
      {"inicio fallido", {Mensaje(3902, 16)}, {kInicio, kDeshaga}, false, {}, 1},
      {"reconexion a medio camino", {Bien(), Muere()}, {kInicio, "s1", kDeshaga}, false, {{0, ""}}, 0},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    const std::size_t cajasAntes = Guione(k.respuestas);
    const auto r = ModUtil::EjecuteTodasONinguna({"s1", "s2", "s3"}, [](int i) {
      return Funciones_Varias::HayFila() ? QStringLiteral("rechazada ") + QString::number(i) : QString();
    });
    EXPECT_EQ(conexion_->Lotes(), k.lotes);
    EXPECT_EQ(r.confirmado, k.confirmado);
    std::vector<std::pair<int, std::string>> rechazos;
    for (const auto& x : r.rechazos) rechazos.emplace_back(x.indice, x.motivo.toStdString());
    EXPECT_EQ(rechazos, k.rechazos);
    EXPECT_EQ(mensajes_.Cajas().size() - cajasAntes, k.cajas);
    for (const auto& ultimo : lotesAlMostrar_) EXPECT_EQ(ultimo, k.lotes.back());
    EXPECT_FALSE(ModUtil::gColeccionando);
  }
}

// The same failure test for a single statement: a warning passes, anything worse fails.
TEST_F(Transacciones, SentenciaVerificada) {
  const struct {
    const char* caso;
    RespuestaGuionada respuesta;
    bool bien;
  } casos[] = {
      {"bien", Bien(), true},
      {"aviso", Mensaje(5701, 10), true},
      {"rechazo", Mensaje(50000, 16), false},
      {"cliente", ErrorCliente(), false},
      {"espera", EsperaFallida(), false},
      {"muere", Muere(), false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    conexion_->Encole(k.respuesta);
    EXPECT_EQ(ModUtil::EjecuteSqlVerificado("exec sp_x"), k.bien);
    if (conexion_->EstaMuerta()) conexion_->Conecte();
  }
}

}  // namespace mod_util_transacciones_test_cpp
