#include "testing/FallasTransaccion.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pruebas {

namespace fallas_transaccion_cpp {
const std::string kDeshaga = "if @@trancount > 0 rollback transaction";
}  // namespace fallas_transaccion_cpp

void FallasTransaccion::EncoleFalla(ConexionGuionada& conexion, bool tardia) {
  const char* texto = "Cannot insert duplicate key row in object 'dbo.T' with unique index 'T_pk'.";
  if (tardia) conexion.EncoleFalloTardio({"c"}, {}, 2601, 14, texto);
  else conexion.EncoleMensaje(2601, 14, texto);
}

void FallasTransaccion::Pruebe(const std::vector<std::string>& antes, const std::vector<std::string>& transaccion,
                               const std::function<void()>& prepare, const std::function<void()>& grabe,
                               const std::function<void(const std::vector<QString>& cajas)>& revise,
                               const std::function<void(std::size_t)>& bien) {
  for (std::size_t n = 0; n < transaccion.size(); ++n)
    for (bool tardia : {false, true}) {
      SCOPED_TRACE(transaccion[n] + (tardia ? " (tardía)" : " (inmediata)"));
      PruebeUna(n, tardia, antes, transaccion, prepare, grabe, revise, bien);
    }
}

void FallasTransaccion::PruebeUna(std::size_t n, bool tardia, const std::vector<std::string>& antes,
                                  const std::vector<std::string>& transaccion, const std::function<void()>& prepare,
                                  const std::function<void()>& grabe,
                                  const std::function<void(const std::vector<QString>& cajas)>& revise,
                                  const std::function<void(std::size_t)>& bien) {
  prepare();
  const std::size_t lotes = conexion_.Lotes().size(), cajas = mensajes_.Cajas().size();
  for (std::size_t i = 0; i < n; ++i)
    if (bien) bien(i);
    else conexion_.EncoleFilas({}, {});
  EncoleFalla(conexion_, tardia);
  std::vector<std::string> alMostrar;
  mensajes_.alMostrar = [&](const plataforma::CajaMensaje&) { alMostrar.push_back(conexion_.UltimoLote()); };
  grabe();
  mensajes_.alMostrar = nullptr;

  std::vector<std::string> esperados = antes;
  const auto hasta = transaccion.begin() + static_cast<long>(n) + 1;
  esperados.insert(esperados.end(), transaccion.begin(), hasta);
  esperados.push_back(fallas_transaccion_cpp::kDeshaga);
  const std::vector<std::string>& enviados = conexion_.Lotes();
  EXPECT_EQ(std::vector<std::string>(enviados.begin() + static_cast<long>(lotes), enviados.end()), esperados);
  std::vector<QString> textos;
  for (std::size_t i = cajas; i < mensajes_.Cajas().size(); ++i) textos.push_back(mensajes_.Cajas()[i].texto);
  revise(textos);
  for (const std::string& ultimo : alMostrar)
    EXPECT_EQ(std::find(transaccion.begin(), hasta, ultimo), hasta) << "a box inside the transaction, after " << ultimo;
  EXPECT_EQ(conexion_.RespuestasPendientes(), 0u);
}

}  // namespace pruebas
