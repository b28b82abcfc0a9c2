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
  double tamano = 0;
  QString fuente, color, fondo;
};

void Aplique(const std::vector<Estilo>& estilos, std::size_t estilo, CeldaLeida& celda) {
  if (estilo >= estilos.size()) return;
  const Estilo& e = estilos[estilo];
  celda.negrita = e.negrita;
  celda.formato = e.formato;
  celda.tamano = e.tamano;
  celda.fuente = e.fuente;
  celda.color = e.color;
  celda.fondo = e.fondo;
}

// Built-in date formats of the spreadsheet format (ids 14 to 22).
bool FormatoDeFecha(int id, const QString& codigo) {
  return (id >= 14 && id <= 22) || codigo.contains(QLatin1String("yy"));
}

std::vector<Estilo> Estilos(const QByteArray& xml, std::vector<bool>& fechas) {
  std::map<int, QString> formatos;
  std::vector<Estilo> fuentes;  // the letter's part of each font
  std::vector<QString> fondos;
  std::vector<Estilo> estilos;
  QXmlStreamReader r(xml);
  QString seccion;
  while (!r.atEnd()) {
    r.readNext();
    if (!r.isStartElement()) continue;
    const auto n = r.name();
    const auto a = r.attributes();
    const bool enFuente = seccion == QLatin1String("fonts") && !fuentes.empty();
    if (n == QLatin1String("fonts") || n == QLatin1String("fills") || n == QLatin1String("cellXfs") ||
        n == QLatin1String("cellStyleXfs"))
      seccion = n.toString();
    else if (n == QLatin1String("numFmt"))
      formatos[a.value(QLatin1String("numFmtId")).toInt()] = a.value(QLatin1String("formatCode")).toString();
    else if (n == QLatin1String("font") && seccion == QLatin1String("fonts"))
      fuentes.emplace_back();
    else if (n == QLatin1String("b") && enFuente)
      fuentes.back().negrita = true;
    else if (n == QLatin1String("sz") && enFuente)
      fuentes.back().tamano = a.value(QLatin1String("val")).toDouble();
    else if (n == QLatin1String("name") && enFuente)
      fuentes.back().fuente = a.value(QLatin1String("val")).toString();
    else if (n == QLatin1String("color") && enFuente)
      fuentes.back().color = a.value(QLatin1String("rgb")).toString();
    else if (n == QLatin1String("fill") && seccion == QLatin1String("fills"))
      fondos.emplace_back();
    else if (n == QLatin1String("fgColor") && seccion == QLatin1String("fills") && !fondos.empty())
      fondos.back() = a.value(QLatin1String("rgb")).toString();
    else if (n == QLatin1String("xf") && seccion == QLatin1String("cellXfs")) {
      const int id = a.value(QLatin1String("numFmtId")).toInt();
      const std::size_t fuente = a.value(QLatin1String("fontId")).toUInt();
      const std::size_t fondo = a.value(QLatin1String("fillId")).toUInt();
      Estilo estilo = fuente < fuentes.size() ? fuentes[fuente] : Estilo();
      estilo.formato = formatos[id];
      estilo.fondo = fondo < fondos.size() ? fondos[fondo] : QString();
      estilos.push_back(estilo);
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
      lector_libro_cpp::Aplique(estilos, estilo, celda);
      celda.tipo = CeldaLeida::Texto;
      celda.texto = r.readElementText();
      celdas_[referencia] = celda;
    } else if (r.name() == QLatin1String("v")) {
      CeldaLeida celda;
      const QString valor = r.readElementText();
      lector_libro_cpp::Aplique(estilos, estilo, celda);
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
