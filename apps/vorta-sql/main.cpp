// vorta-sql: runs one batch of Transact-SQL through the database-access component and prints
// each result set and every server message. For the people who keep the demo data and for
// end-to-end tests.
//
//   vorta-sql -S '(local)' -U user [-P password] [-d database] -Q "select ..."
//
// The password may also come from VORTA_SQL_PASSWORD or, failing both, from a prompt that does
// not echo, so that it need not stand in the process list; a -P value is blanked there as soon
// as it is read, as the programs do. The server "(local)" (the default)
// is the stand-in server on the data folder of the programs. Exit status: 0 when the batch ran
// without errors, 1 when it failed, 2 when the command line was wrong.
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/db/Conexion.h"
#include "platform/db/FabricaConexiones.h"
#include "platform/db/embebida/ConexionEmbebida.h"
#include "platform/os/Carpetas.h"
#include "platform/os/LineaComandos.h"
#include "server/procedures/Registro.h"

namespace main_cpp {

constexpr int kBien = 0, kFallo = 1, kUso = 2;

const char* const kUsoTexto =
    "Uso: vorta-sql -S servidor -U usuario [-P clave] [-d base] -Q \"lote\"\n"
    "La clave también puede venir de la variable VORTA_SQL_PASSWORD; si no, se pide sin eco.\n";

struct Opciones {
  std::string servidor, usuario, base, lote;
  std::optional<std::string> clave;
};

// -X value pairs; false when a switch is unknown or lacks its value.
bool LeaOpciones(int argc, char** argv, Opciones& o) {
  std::map<std::string, std::string*> textos = {
      {"-S", &o.servidor}, {"-U", &o.usuario}, {"-d", &o.base}, {"-Q", &o.lote}};
  for (int i = 1; i < argc; i += 2) {
    const std::string sw = argv[i];
    if (i + 1 >= argc) return false;
    if (sw == "-P") {
      o.clave = argv[i + 1];
    } else if (auto it = textos.find(sw); it != textos.end()) {
      *it->second = argv[i + 1];
    } else {
      return false;
    }
  }
  return !o.usuario.empty() && !o.lote.empty();
}

// A line from the terminal with echo off; from standard input as it is when that is no terminal.
std::string PidaClave() {
  const bool terminal = isatty(STDIN_FILENO);
  termios antes{};
  if (terminal) {
    std::cerr << "Clave: " << std::flush;
    tcgetattr(STDIN_FILENO, &antes);
    termios sinEco = antes;
    sinEco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &sinEco);
  }
  std::string clave;
  std::getline(std::cin, clave);
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &antes);
    std::cerr << "\n";
  }
  return clave;
}

std::string Clave(const Opciones& o) {
  if (o.clave) return *o.clave;
  if (const char* v = std::getenv("VORTA_SQL_PASSWORD")) return v;
  return PidaClave();
}

// Prints what the server and the component report, and remembers whether anything failed.
class Informe : public plataforma::ControlErrores {
 public:
  void MensajeDelServidor(const plataforma::MensajeServidor& m) override {
    if (m.severidad > 10) {
      fallo_ = true;
      std::cerr << "Msg " << m.numero << ", Level " << m.severidad << ", State " << m.estado << ", Server "
                << m.servidor;
      if (!m.procedimiento.empty()) std::cerr << ", Procedure " << m.procedimiento;
      std::cerr << ", Line " << m.linea << "\n" << m.texto << "\n";
    } else {
      std::cout << m.texto << "\n";
    }
  }
  void ErrorDelCliente(long numero, int severidad, const std::string& texto, int& respuesta) override {
    fallo_ = true;
    std::cerr << "Error del cliente " << numero << " (severidad " << severidad << "): " << texto << "\n";
    respuesta = plataforma::kIgnorar;  // a time-out cancels the batch; nobody is there to retry
  }
  bool Fallo() const { return fallo_; }

 private:
  bool fallo_ = false;
};

void InstaleServidorLocal() {
  const std::string carpeta = plataforma::CarpetaDatos().toStdString();
  plataforma::InstaleServidorEmbebido(carpeta);
  procedimientos::RegistreProcedimientos(*servidor::Servidor::Abra(carpeta));
}

void ImprimaResultado(plataforma::Conexion& c) {
  const int columnas = c.CantidadColumnas();
  if (columnas == 0) {
    while (c.SiguienteFila() == -1) {
    }
    return;
  }
  for (int i = 1; i <= columnas; ++i) std::cout << (i > 1 ? "\t" : "") << c.NombreColumna(i);
  std::cout << "\n";
  long filas = 0;
  for (; c.SiguienteFila() == -1; ++filas) {
    for (int i = 1; i <= columnas; ++i) std::cout << (i > 1 ? "\t" : "") << c.ValorColumna(i);
    std::cout << "\n";
  }
  std::cout << "(" << filas << (filas == 1 ? " fila)" : " filas)") << "\n\n";
}

bool Conecte(plataforma::Conexion& c, const Opciones& o) {
  c.FijeNombreAplicacion("vorta-sql");
  c.FijeServidor(o.servidor.empty() ? plataforma::kServidorEmbebido : o.servidor);
  c.FijeUsuario(o.usuario);
  c.FijeClave(Clave(o));
  if (!c.Conecte()) return false;
  return o.base.empty() || c.UseBaseDatos(o.base) == 1;
}

// Every result and message of the batch, in order: a statement that fails does not hide the
// results of those after it, which ran.
bool EjecuteLote(plataforma::Conexion& c, const std::string& lote) {
  if (c.AgregueTexto(lote) != 1 || c.Envie() != 1) return false;
  bool ok = c.Espere() == 1;
  int r;
  while ((r = c.SiguienteResultado()) != 2) {
    if (r == 1) {
      ImprimaResultado(c);
      continue;
    }
    ok = false;
    if (c.EstaMuerta()) break;
  }
  return ok;
}

}  // namespace main_cpp

int main(int argc, char** argv) {
  main_cpp::Opciones o;
  if (!main_cpp::LeaOpciones(argc, argv, o)) {
    std::cerr << main_cpp::kUsoTexto;
    return main_cpp::kUso;
  }
  plataforma::CaptureLineaComandos(argc, argv);  // the options are read: blank the password
  if (o.servidor.empty() || plataforma::EsServidorEmbebido(o.servidor)) main_cpp::InstaleServidorLocal();
  main_cpp::Informe informe;
  auto conexion = plataforma::CreeConexion();
  conexion->FijeControlErrores(&informe);
  if (!main_cpp::Conecte(*conexion, o)) {
    std::cerr << "No se pudo abrir la conexión con el servidor.\n";
    return main_cpp::kFallo;
  }
  const bool ok = main_cpp::EjecuteLote(*conexion, o.lote);
  conexion->Cierre();
  return ok && !informe.Fallo() ? main_cpp::kBien : main_cpp::kFallo;
}
