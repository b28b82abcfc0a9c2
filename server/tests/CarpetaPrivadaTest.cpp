// The data folder and every database file in it, journals included, are the user's alone,
// whatever the process's umask lets through.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "server/Servidor.h"

namespace carpeta_privada_test_cpp {

using namespace servidor;

unsigned Modo(const std::string& ruta) {
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0) return 0;
  return st.st_mode & 0777;
}

class CarpetaPrivada : public ::testing::Test {
 protected:
  void SetUp() override {
    umaskAnterior_ = ::umask(022);
    raiz_ = ::testing::TempDir() + "/carpeta_privada_" + std::to_string(::getpid());
    std::filesystem::remove_all(raiz_);
  }
  void TearDown() override {
    std::filesystem::remove_all(raiz_);
    ::umask(umaskAnterior_);
  }
  std::string raiz_;
  mode_t umaskAnterior_ = 0;
};

TEST_F(CarpetaPrivada, LaCarpetaSusBasesYSusDiariosSoloDelUsuario) {
  const std::string carpeta = raiz_ + "/datos";
  auto srv = Servidor::Abra(carpeta);
  EXPECT_EQ(Modo(carpeta), 0700u);
  EXPECT_EQ(Modo(carpeta + "/master.db"), 0600u);
  const ResultadoGuion r = srv->EjecuteTextoGuion("use nueva\ngo\ncreate table T (a int not null)\ngo\n");
  EXPECT_EQ(r.errores, 0);
  EXPECT_EQ(Modo(carpeta + "/nueva.db"), 0600u);
  // A transaction left open keeps its rollback journal beside the file.
  auto sesion = srv->SesionAdministrador("nueva");
  sesion->EjecuteLote("begin tran\ninsert into T values (1)");
  ASSERT_TRUE(std::filesystem::exists(carpeta + "/nueva.db-journal"));
  EXPECT_EQ(Modo(carpeta + "/nueva.db-journal"), 0600u);
  sesion->EjecuteLote("rollback tran");
}

// A folder the user made beforehand keeps its own mode: only what the server makes is private.
TEST_F(CarpetaPrivada, UnaCarpetaExistenteConservaSuModo) {
  const std::string carpeta = raiz_ + "/propia";
  std::filesystem::create_directories(carpeta);
  std::filesystem::permissions(carpeta, std::filesystem::perms(0750));
  Servidor::Abra(carpeta);
  EXPECT_EQ(Modo(carpeta), 0750u);
  EXPECT_EQ(Modo(carpeta + "/master.db"), 0600u);
}

}  // namespace carpeta_privada_test_cpp
