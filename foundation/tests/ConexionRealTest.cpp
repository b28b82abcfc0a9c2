// The error road against the real FreeTDS backend: no server is needed to see a refused
// connection reach the handler, the log and AbraSesion's answer.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/db/FabricaConexiones.h"
#include "testing/EntornoFundacion.h"

namespace conexion_real_test_cpp {

// A loopback port nobody listens on: bound, read back, then released.
int PuertoCerrado() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in dir{};
  dir.sin_family = AF_INET;
  dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&dir), sizeof dir);
  socklen_t largo = sizeof dir;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&dir), &largo);
  ::close(s);
  return ntohs(dir.sin_port);
}

class ConexionReal : public pruebas::EntornoFundacion {};

TEST_F(ConexionReal, PuertoCerradoLlegaAlManejadorYAlLog) {
  auto real = plataforma::CreeConexionFreeTDS();
  ASSERT_NE(real, nullptr);
  ModUtil::FijeConexionCompartida(std::move(real));
  EscribaSistemasIni("[sistemas]\r\nLoginTime=2\r\n");
  const QString servidor = QStringLiteral("127.0.0.1:%1").arg(PuertoCerrado());
  EXPECT_FALSE(ModUtil::AbraSesion(servidor, "ana", "x", "01VORTA", "marbo", "", "VORTA"));
  EXPECT_TRUE(ModUtil::ConexionCompartida().EstaMuerta());
  EXPECT_TRUE(mensajes_.Cajas().empty());  // collected while connecting, not shown
  EXPECT_TRUE(LeaErrorLog().contains("SnapSQ: 10004 : (severity=")) << LeaErrorLog().toStdString();
}

// A program that ends while the shared connection is still a real-server one: the connection
// is destroyed with the statics, and must not touch what its backend has already let go.
TEST_F(ConexionReal, TerminarConLaConexionCompartidaVivaSaleLimpio) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ModUtil::FijeConexionCompartida(plataforma::CreeConexionFreeTDS());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace conexion_real_test_cpp
