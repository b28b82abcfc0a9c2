#include "testing/LectorLibro.h"

#include <zip.h>

#include <QFile>
#include <QXmlStreamReader>
#include <vector>

namespace pruebas {

namespace lector_libro_cpp {

QByteArray LeaEntrada(zip_t* zip, const char* nombre) {
  zip_stat_t estado;
  if (zip_stat(zip, nombre, 0, &estado) != 0) return {};
  zip_file_t* archivo = zip_fopen(zip, nombre, 0);
  if (!archivo) return {};
  QByteArray datos(static_cast<qsizetype>(estado.size), '\0');
  const zip_int64_t leidos = zip_fread(archivo, datos.data(), estado.size);
  zip_fclose(archivo);
  return leidos == static_cast<zip_int64_t>(estado.size) ? datos : QByteArray();
}

std::vector<QString> CadenasCompartidas(const QByteArray& xml) {
  std::vector<QString> cadenas;
  QXmlStreamReader r(xml);
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement() && r.name() == QLatin1String("si")) cadenas.emplace_back();
    if (r.isStartElement() && r.name() == QLatin1String("t") && !cadenas.empty())
      cadenas.back() += r.readElementText();
  }
  return cadenas;
}

struct Estilo {
  bool negrita = false;
  QString formato;
};

// Built-in date formats of the spreadsheet format (ids 14 to 22).
bool FormatoDeFecha(int id, const QString& codigo) {
  return (id >= 14 && id <= 22) || codigo.contains(QLatin1String("yy"));
}

std::vector<Estilo> Estilos(const QByteArray& xml, std::vector<bool>& fechas) {
  std::map<int, QString> formatos;
  std::vector<bool> fuentesNegritas;
  std::vector<Estilo> estilos;
  QXmlStreamReader r(xml);
  QString seccion;
  while (!r.atEnd()) {
    r.readNext();
    if (!r.isStartElement()) continue;
    const auto n = r.name();
    const auto a = r.attributes();
    if (n == QLatin1String("fonts") || n == QLatin1String("cellXfs") || n == QLatin1String("cellStyleXfs"))
      seccion = n.toString();
    else if (n == QLatin1String("numFmt"))
      formatos[a.value(QLatin1String("numFmtId")).toInt()] = a.value(QLatin1String("formatCode")).toString();
    else if (n == QLatin1String("font") && seccion == QLatin1String("fonts"))
      fuentesNegritas.push_back(false);
    else if (n == QLatin1String("b") && seccion == QLatin1String("fonts") && !fuentesNegritas.empty())
      fuentesNegritas.back() = true;
    else if (n == QLatin1String("xf") && seccion == QLatin1String("cellXfs")) {
      const int id = a.value(QLatin1String("numFmtId")).toInt();
      const std::size_t fuente = a.value(QLatin1String("fontId")).toUInt();
      estilos.push_back({fuente < fuentesNegritas.size() && fuentesNegritas[fuente], formatos[id]});
      fechas.push_back(FormatoDeFecha(id, formatos[id]));
    }
  }
  return estilos;
}

}  // namespace lector_libro_cpp

bool LectorLibro::Abra(const QString& ruta) {
  int error = 0;
  zip_t* zip = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &error);
  if (!zip) return false;
  const QByteArray hoja = lector_libro_cpp::LeaEntrada(zip, "xl/worksheets/sheet1.xml");
  const std::vector<QString> cadenas = lector_libro_cpp::CadenasCompartidas(lector_libro_cpp::LeaEntrada(zip, "xl/sharedStrings.xml"));
  std::vector<bool> fechas;
  const std::vector<lector_libro_cpp::Estilo> estilos = lector_libro_cpp::Estilos(lector_libro_cpp::LeaEntrada(zip, "xl/styles.xml"), fechas);
  zip_close(zip);
  if (hoja.isEmpty()) return false;

  QXmlStreamReader r(hoja);
  QString referencia, tipo;
  std::size_t estilo = 0;
  while (!r.atEnd()) {
    r.readNext();
    if (!r.isStartElement()) continue;
    const auto a = r.attributes();
    if (r.name() == QLatin1String("col")) {
      for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
        anchos_[c] = a.value(QLatin1String("width")).toDouble();
    } else if (r.name() == QLatin1String("c")) {
      referencia = a.value(QLatin1String("r")).toString();
      tipo = a.value(QLatin1String("t")).toString();
      estilo = a.value(QLatin1String("s")).toUInt();
    } else if (r.name() == QLatin1String("t") && tipo == QLatin1String("inlineStr")) {
      // A text written in the row itself, as a constant-memory workbook writes them.
      CeldaLeida celda;
      if (estilo < estilos.size()) {
        celda.negrita = estilos[estilo].negrita;
        celda.formato = estilos[estilo].formato;
      }
      celda.tipo = CeldaLeida::Texto;
      celda.texto = r.readElementText();
      celdas_[referencia] = celda;
    } else if (r.name() == QLatin1String("v")) {
      CeldaLeida celda;
      const QString valor = r.readElementText();
      if (estilo < estilos.size()) {
        celda.negrita = estilos[estilo].negrita;
        celda.formato = estilos[estilo].formato;
      }
      if (tipo == QLatin1String("s")) {
        celda.tipo = CeldaLeida::Texto;
        celda.texto = cadenas.at(valor.toUInt());
      } else if (tipo.isEmpty() || tipo == QLatin1String("n")) {
        celda.tipo = estilo < fechas.size() && fechas[estilo] ? CeldaLeida::Fecha : CeldaLeida::Numero;
        celda.texto = valor;
        celda.numero = valor.toDouble();
      } else {
        celda.tipo = CeldaLeida::Texto;
        celda.texto = valor;
      }
      celdas_[referencia] = celda;
    }
  }
  return true;
}

CeldaLeida LectorLibro::Celda(const QString& referencia) const {
  const auto it = celdas_.find(referencia);
  return it == celdas_.end() ? CeldaLeida{} : it->second;
}

double LectorLibro::AnchoColumna(int columna) const {
  const auto it = anchos_.find(columna);
  return it == anchos_.end() ? 0 : it->second;
}

}  // namespace pruebas
