#include "platform/os/LineaComandos.h"

#include <QFileInfo>
#include <cstring>
#include <vector>

namespace plataforma {
namespace linea_comandos_cpp {
QString& Linea() {
  static QString linea;
  return linea;
}
QString& Programa() {
  static QString programa = QStringLiteral("vorta");
  return programa;
}

// Where each byte of the joined line came from, so the password can be blanked in argv.
struct Origen {
  int argumento;
  std::size_t posicion;
};

// The value of each "-p" switch runs from after the letter to the next " -"; blank it in argv.
void BorreClave(const std::string& unida, const std::vector<Origen>& origen, char** argv) {
  for (std::size_t i = 0; i + 1 < unida.size(); ++i) {
    if (unida[i] != '-' || (unida[i + 1] != 'p' && unida[i + 1] != 'P')) continue;
    if (i > 0 && unida[i - 1] != ' ') continue;
    std::size_t fin = unida.find(" -", i + 2);
    if (fin == std::string::npos) fin = unida.size();
    for (std::size_t j = i + 2; j < fin; ++j)
      if (origen[j].argumento > 0) argv[origen[j].argumento][origen[j].posicion] = ' ';
    i = fin;
  }
}
}  // namespace linea_comandos_cpp

void CaptureLineaComandos(int argc, char** argv) {
  if (argc > 0 && argv[0]) linea_comandos_cpp::Programa() = QFileInfo(QString::fromLocal8Bit(argv[0])).baseName();
  std::string unida;
  std::vector<linea_comandos_cpp::Origen> origen;
  for (int a = 1; a < argc; ++a) {
    if (a > 1) {
      unida += ' ';
      origen.push_back({0, 0});
    }
    const std::size_t largo = std::strlen(argv[a]);
    for (std::size_t p = 0; p < largo; ++p) {
      unida += argv[a][p];
      origen.push_back({a, p});
    }
  }
  linea_comandos_cpp::Linea() = QString::fromLocal8Bit(unida.c_str());
  linea_comandos_cpp::BorreClave(unida, origen, argv);
}

QString LineaComandosReal() { return linea_comandos_cpp::Linea(); }
QString NombreArchivoPrograma() { return linea_comandos_cpp::Programa(); }
void FijeNombreArchivoPrograma(const QString& nombre) { linea_comandos_cpp::Programa() = nombre; }
void FijeLineaComandosReal(const QString& linea) { linea_comandos_cpp::Linea() = linea; }

}  // namespace plataforma
