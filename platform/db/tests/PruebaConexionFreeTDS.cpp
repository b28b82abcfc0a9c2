#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/db/ConexionFreeTDS.h"
#include "platform/db/FabricaConexiones.h"
#include "platform/db/tests/ControlGrabador.h"

namespace plataforma {
namespace prueba_conexion_free_tds_cpp {

using pruebas::ControlGrabador;
using pruebas::ErrorRecibido;

// A port nobody listens on: bound to learn a free number, then closed.
std::string ServidorSinEscucha() {
  const int enchufe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in direccion{};
  direccion.sin_family = AF_INET;
  direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(enchufe, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion);
  socklen_t largo = sizeof direccion;
  getsockname(enchufe, reinterpret_cast<sockaddr*>(&direccion), &largo);
  close(enchufe);
  return "127.0.0.1:" + std::to_string(ntohs(direccion.sin_port));
}

void Prepare(Conexion& conexion, ControlErrores& control) {
  conexion.FijeControlErrores(&control);
  conexion.FijeTiempoEspera(2);
  conexion.FijeServidor(ServidorSinEscucha());
  conexion.FijeUsuario("operador");
  conexion.FijeClave("secreta");
  conexion.FijeNombreAplicacion("Pruebas");
  conexion.FijeEstacion("T001");
}

TEST(ConexionFreeTDS, ServidorQueRechazaLaConexionReportaQueNoConecta) {
  ConexionFreeTDS conexion;
  ControlGrabador control;
  Prepare(conexion, control);

  EXPECT_FALSE(conexion.Conecte());
  EXPECT_TRUE(conexion.EstaMuerta());
  ASSERT_TRUE(control.Recibio(ErroresCliente::kNoConecta));
  for (const ErrorRecibido& error : control.errores) {
    if (error.numero == ErroresCliente::kNoConecta) {
      EXPECT_EQ(error.severidad, 9) << error.texto;
    }
  }
}

TEST(ConexionFreeTDS, ElErrorDelLoginLlegaSoloALaConexionQueConecta) {
  ConexionFreeTDS conectando, otra;
  ControlGrabador control, controlOtra;
  Prepare(conectando, control);
  otra.FijeControlErrores(&controlOtra);

  EXPECT_FALSE(conectando.Conecte());
  EXPECT_TRUE(control.Recibio(ErroresCliente::kNoConecta));
  EXPECT_TRUE(controlOtra.errores.empty());
}

TEST(ConexionFreeTDS, CerrarDesdeElManejadorDuranteElLoginNoRompeNada) {
  ConexionFreeTDS conexion;
  ControlGrabador control;
  Prepare(conexion, control);
  control.alRecibirError = [&](int&) { conexion.Cierre(); };

  EXPECT_FALSE(conexion.Conecte());
  EXPECT_TRUE(conexion.EstaMuerta());

  // The close asked for inside the handler does not stick to the next login.
  control.errores.clear();
  control.alRecibirError = nullptr;
  EXPECT_FALSE(conexion.Conecte());
  EXPECT_TRUE(control.Recibio(ErroresCliente::kNoConecta));
}

TEST(ConexionFreeTDS, SinConexionCadaOperacionFallaSinLlamarAlServidor) {
  ConexionFreeTDS conexion;
  ControlGrabador control;
  conexion.FijeControlErrores(&control);

  EXPECT_TRUE(conexion.EstaMuerta());
  EXPECT_EQ(conexion.AgregueTexto("select 1"), 0);
  EXPECT_EQ(conexion.LargoBuffer(), 0u);
  EXPECT_EQ(conexion.TextoBuffer(), "");
  EXPECT_EQ(conexion.Envie(), 0);
  EXPECT_EQ(conexion.Espere(), 0);
  EXPECT_EQ(conexion.SiguienteResultado(), 0);
  EXPECT_EQ(conexion.SiguienteFila(), -2);
  EXPECT_EQ(conexion.ValorColumna(1), "");
  EXPECT_EQ(conexion.CantidadColumnas(), 0);
  EXPECT_EQ(conexion.NombreColumna(1), "");
  EXPECT_EQ(conexion.CanceleResultados(), 0);
  EXPECT_EQ(conexion.CanceleConsulta(), 0);
  EXPECT_EQ(conexion.UseBaseDatos("seguridad"), 0);
  conexion.LimpieBuffer();
  conexion.Cierre();
  EXPECT_TRUE(control.errores.empty());
}

TEST(ConexionFreeTDS, UnServidorConNombreVaPorFreeTDS) {
  auto conexion = CreeConexion();
  ControlGrabador control;
  Prepare(*conexion, control);

  EXPECT_FALSE(conexion->Conecte());
  EXPECT_TRUE(conexion->EstaMuerta());
  EXPECT_TRUE(control.Recibio(ErroresCliente::kNoConecta));
  EXPECT_NE(dynamic_cast<ConexionFreeTDS*>(CreeConexionFreeTDS().get()), nullptr);
}

}  // namespace prueba_conexion_free_tds_cpp
}  // namespace plataforma
