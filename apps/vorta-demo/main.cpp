// vorta-demo: builds a fresh demo data folder for the stand-in server in one command. The
// current folder is moved aside (kept, never deleted) and a new one takes its place, dated for
// today. While a program still uses the folder it is refused, and the message names the programs.
//
//   vorta-demo [-c carpeta]
//
// Without -c the folder is the programs' own ($VORTA_DATA_DIR, else $XDG_DATA_HOME/vorta).
// The demo logins and password hashes come from the programs' own hook (ServidorDemo), registered
// here with servidor::FijeIdentidadesDemo (see server/demo/ConstructorDemo.h).
// Exit status: 0 built, 1 failed, 2 wrong command line.
#include <iostream>
#include <string>

#include "platform/os/Carpetas.h"
#include "server/demo/ConstructorDemo.h"
#include "shell/ServidorDemo.h"

namespace main_cpp {

constexpr int kBien = 0, kFallo = 1, kUso = 2;

const char* const kUsoTexto =
    "Uso: vorta-demo [-c carpeta]\n"
    "Construye de nuevo los datos de demostración; la carpeta actual se aparta sin borrarla.\n";

}  // namespace main_cpp

int main(int argc, char** argv) {
  std::string carpeta;
  if (argc == 3 && std::string(argv[1]) == "-c" && argv[2][0] != '\0') {
    carpeta = argv[2];
  } else if (argc != 1) {
    std::cerr << main_cpp::kUsoTexto;
    return main_cpp::kUso;
  }
  if (carpeta.empty()) carpeta = plataforma::CarpetaDatos().toStdString();
  servidor::FijeIdentidadesDemo(&ServidorDemo::CreeIdentidades);
  const auto r = servidor::ReconstruyaCarpetaDatos(carpeta);
  if (!r.apartada.empty()) std::cout << "Carpeta anterior apartada en " << r.apartada << "\n";
  if (!r.Ok()) {
    std::cerr << r.mensaje << "\n";
    return main_cpp::kFallo;
  }
  std::cout << "Datos de demostración construidos en " << carpeta << "\n";
  return main_cpp::kBien;
}
