#include <gtest/gtest.h>
#include <sybdb.h>
#include <syberror.h>

#include "platform/db/Conexion.h"
#include "platform/db/ErroresFreeTDS.h"

namespace plataforma {
namespace prueba_errores_free_tds_cpp {

struct Traduccion {
  int freetds;
  int severidadFreetds;
  long numero;
  int severidad;
};

TEST(TraduccionDeErrores, LlevaCadaNumeroDeFreeTDSAlDelComponente) {
  const Traduccion casos[] = {
      {SYBECONN, EXCOMM, ErroresCliente::kNoConecta, 9},
      {SYBEINTF, EXUSER, ErroresCliente::kNoConecta, 9},
      {SYBEFCON, EXCOMM, ErroresCliente::kNoConecta, 9},
      {SYBEPWD, EXUSER, ErroresCliente::kNoConecta, 9},
      {SYBEUHST, EXUSER, ErroresCliente::kNoConecta, 9},
      {SYBETIME, EXTIME, ErroresCliente::kTiempoAgotado, 6},
      {SYBEREAD, EXCOMM, ErroresCliente::kLecturaFallida, 9},
      {SYBEWRIT, EXCOMM, ErroresCliente::kEscrituraFallida, 9},
      {SYBESEOF, EXCOMM, ErroresCliente::kCerradaPorServidor, 9},
      {SYBEDDNE, EXPROGRAM, ErroresCliente::kProcesoMuerto, 7},
      {SYBEMEM, EXRESOURCE, ErroresCliente::kSinMemoria, 8},
      // A duplicate key (severity 14) seen again as an error must not look fatal.
      {SYBESMSG, 14, ErroresCliente::kMensajeServidor, 1},
      // Anything else keeps FreeTDS's number and severity.
      {SYBECNOR, EXPROGRAM, SYBECNOR, EXPROGRAM},
      {SYBECOFL, EXCONVERSION, SYBECOFL, EXCONVERSION},
  };
  for (const Traduccion& caso : casos) {
    const auto error =
        ErroresFreeTDS::Traduzca(caso.freetds, caso.severidadFreetds, "texto", nullptr);
    EXPECT_EQ(error.numero, caso.numero) << caso.freetds;
    EXPECT_EQ(error.severidad, caso.severidad) << caso.freetds;
    EXPECT_EQ(error.texto, "texto") << caso.freetds;
  }
}

TEST(TraduccionDeErrores, AgregaElTextoDelSistema) {
  EXPECT_EQ(
      ErroresFreeTDS::Traduzca(SYBECONN, EXCOMM, "Unable to connect", "Connection refused").texto,
      "Unable to connect (Connection refused)");
  EXPECT_EQ(ErroresFreeTDS::Traduzca(SYBECONN, EXCOMM, nullptr, "").texto, "");
}

TEST(RespuestaDbLibrary, SoloElTiempoAgotadoAtiendeLaRespuesta) {
  EXPECT_EQ(ErroresFreeTDS::RespuestaDbLibrary(SYBETIME, kAbortar), INT_CANCEL);
  EXPECT_EQ(ErroresFreeTDS::RespuestaDbLibrary(SYBETIME, kReintentar), INT_CONTINUE);
  EXPECT_EQ(ErroresFreeTDS::RespuestaDbLibrary(SYBETIME, kIgnorar), INT_TIMEOUT);
  EXPECT_EQ(ErroresFreeTDS::RespuestaDbLibrary(SYBETIME, 7), INT_CANCEL);
  for (int respuesta : {kAbortar, kReintentar, kIgnorar}) {
    EXPECT_EQ(ErroresFreeTDS::RespuestaDbLibrary(SYBECONN, respuesta), INT_CANCEL);
    EXPECT_EQ(ErroresFreeTDS::RespuestaDbLibrary(SYBESMSG, respuesta), INT_CANCEL);
  }
}

}  // namespace prueba_errores_free_tds_cpp
}  // namespace plataforma
