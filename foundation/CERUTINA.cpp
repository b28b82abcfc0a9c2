#include "foundation/CERUTINA.h"

#include <QDir>
#include <QFileInfo>
#include <QFileDevice>
#include <QIODevice>
#include <QLineEdit>
#include <QSaveFile>
#include <QStringBuilder>
#include <algorithm>
#include <array>
#include <vector>

#include "foundation/CEREPORT.h"
#include "foundation/ModUtil_Formatos.h"
#include "platform/os/Carpetas.h"
#include "platform/ui/Documentos.h"
#include "platform/ui/Impresora.h"

DestinoInforme gDestino;
QIODevice* gArchivoInforme = nullptr;
std::int16_t gAnchoInforme = 0;
QString gLinea;
std::int16_t gContadorLineas = 0;
std::int16_t gContadorPaginas = 0;
QString gEncabezado1, gEncabezado2, gEncabezado3, gEncabezado4, gEncabezado5, gEncabezado6,
    gEncabezado7, gEncabezado8, gEncabezado9, gEncabezado10;
QString gLetraInforme = QStringLiteral("Courier New");
std::int16_t gTamanoLetra = 7;
bool gNegrita = false, gCursiva = false, gTachada = false, gSubrayada = false;
QString gNombreEmpresa;
QString gTitulo;
QString gFechaServidor;
QString gHoraServidor;

namespace CERUTINA {

bool EscribaLinea(const QString& linea, const DestinoInforme& destino) {
  if (destino == QLatin1String("IMPRESORA")) {
    if (linea == QString(kSaltoPagina)) {
      plataforma::ImpresoraPrograma().NuevaPagina();
      return true;
    }
    return plataforma::ImpresoraPrograma().ImprimaLinea(linea);
  }
  if (destino == QLatin1String("PANTALLA")) {
    CEREPORT::Cargue().AgregueLinea(linea);
    return true;
  }
  if (!gArchivoInforme) return false;
  const QByteArray bytes = linea.toUtf8();
  return gArchivoInforme->write(bytes) == bytes.size() && gArchivoInforme->write("\r\n", 2) == 2;
}

bool EscribaLinea(QStringView linea, const DestinoInforme& destino) {
  if (destino == QLatin1String("PANTALLA")) {
    CEREPORT::Cargue().AgregueLinea(linea);
    return true;
  }
  return EscribaLinea(linea.toString(), destino);
}

bool ImprimaLineaVacia(QString& linea, const DestinoInforme& destino) {
  linea.clear();
  return EscribaLinea(linea, destino);
}

QFont LetraReporte(const QString& nombre, int tamano, bool negrita, bool cursiva, bool tachada,
                   bool subrayada) {
  QFont letra(nombre, tamano);
  letra.setStyleHint(QFont::TypeWriter);
  letra.setBold(negrita);
  letra.setItalic(cursiva);
  letra.setStrikeOut(tachada);
  letra.setUnderline(subrayada);
  return letra;
}

QFont LetraReporteGlobal() {
  return LetraReporte(gLetraInforme, gTamanoLetra, gNegrita, gCursiva, gTachada, gSubrayada);
}

QString CarpetaInformes() { return plataforma::CarpetaDocumentos(); }

QString EscojaArchivoInforme(const QString& titulo, const QString& carpeta, const QString& nombre,
                             const QString& filtro) {
  plataforma::PedidoArchivo pedido;
  pedido.guardar = true;
  pedido.titulo = titulo;
  pedido.nombreInicial = QDir(carpeta).filePath(nombre);
  pedido.filtro = filtro;
  pedido.confirmeSobreescribir = true;
  return plataforma::Documentos().EscojaArchivo(pedido);
}

ErrorInforme ErrorDeArchivo(const QFileDevice& archivo) {
  return ErrorDeArchivo(archivo.fileName(), {archivo.error(), archivo.errorString()});
}

ErrorInforme ErrorDeArchivo(const QString& ruta, const plataforma::FallaArchivo& falla) {
  int numero = ErrorInforme::kAccesoArchivo;
  if (!QFileInfo::exists(QFileInfo(ruta).absolutePath()))
    numero = ErrorInforme::kRutaNoEncontrada;
  else if (falla.error == QFileDevice::PermissionsError)
    numero = ErrorInforme::kAccesoDenegado;
  else if (falla.error == QFileDevice::ResourceError)
    numero = ErrorInforme::kDiscoLleno;
  else if (falla.error == QFileDevice::WriteError)
    numero = ErrorInforme::kDispositivo;
  return {numero, falla.descripcion};
}

void EscribaArchivo(QSaveFile& archivo, QByteArrayView bytes) {
  const plataforma::FallaArchivo falla = plataforma::Escriba(archivo, bytes);
  if (falla.Hay()) throw ErrorDeArchivo(archivo.fileName(), falla);
}

void ConfirmeArchivo(QSaveFile& archivo) {
  const plataforma::FallaArchivo falla = plataforma::ConfirmeArchivo(archivo);
  if (falla.Hay()) throw ErrorDeArchivo(archivo.fileName(), falla);
}

QString AjusteIzquierda(const QString& texto, std::int16_t ancho) {
  return ModUtil::AlineeTexto(texto, std::max<int>(0, ancho), 0);
}

QString AjusteDerecha(const QString& texto, std::int16_t ancho) {
  return ModUtil::AlineeTexto(texto, std::max<int>(0, ancho), -1);
}

QString Centre(const QString& texto, std::int16_t ancho) {
  return ModUtil::AlineeTexto(texto, std::max<int>(0, ancho), 2);
}

QString CentreParejo(const QString& texto, int ancho) {
  const int resto = std::max(0, ancho - static_cast<int>(texto.size()));
  // An odd rest leaves half a blank: it goes to the even neighbour.
  int blancos = resto / 2;
  if (resto % 2 == 1 && blancos % 2 == 1) ++blancos;
  return QString(blancos, QLatin1Char(' ')) + texto;
}

QString HoraEstilo109(const QString& texto) { return texto.mid(12, 8) + QLatin1Char(' ') + texto.mid(24, 2); }

// Both go on every page heading: built in one piece.
QString FechaServidorPantalla() {
  const QStringView f(gFechaServidor);
  return f.mid(6, 2) % QLatin1Char('/') % f.mid(4, 2) % QLatin1Char('/') % f.left(4);
}

QString HoraServidorEncabezado() {
  const QStringView h(gHoraServidor);
  return h.mid(0, 2) % QLatin1Char(':') % h.mid(2, 2) % h.mid(6, 2);
}

namespace cerutina_cpp {

// Three characters; a page beyond 999 is written whole rather than cut.
QString NumeroPagina(std::int16_t pagina) {
  const QString n = QString::number(pagina);
  return n.size() > 3 ? n : AjusteDerecha(n, 3);
}

// What a page heading is built from: the form, its ten heading texts, the company, the title
// and the server's date and time.
using Fuentes = std::array<QString, 15>;

// A report's page headings differ only in their page number: the lines are built once for the
// texts they come from, the page line (the third) without its number.
struct Encabezado {
  Fuentes fuentes;
  int ancho = -1;
  std::vector<QString> lineas;
};

std::vector<QString> Lineas(const Fuentes& f, std::int16_t ancho) {
  const int w = ancho;
  const QString &nombreForma = f[0], &h1 = f[1], &h2 = f[2], &h9 = f[9], &h10 = f[10];
  std::vector<QString> lineas;
  lineas.push_back(AjusteIzquierda(gNombreEmpresa, static_cast<std::int16_t>(w - 10)) + FechaServidorPantalla());
  QString linea2 = Centre(gTitulo, ancho);
  const QString forma = nombreForma.trimmed();
  linea2.replace(0, std::min<int>(forma.size(), linea2.size()), forma.left(linea2.size()));
  lineas.push_back(linea2.left(std::max(0, w - 7)) + HoraServidorEncabezado());
  lineas.push_back(Centre(h1, ancho).left(std::max(0, w - 8)) + QStringLiteral("PAG: "));
  if (!h2.isEmpty()) lineas.push_back(Centre(h2, ancho));
  lineas.emplace_back();
  for (int i = 3; i <= 8; ++i)
    if (!f[i].isEmpty()) lineas.push_back(f[i]);
  const QString regla(std::max(0, w), QLatin1Char('_'));
  if (!h9.isEmpty()) {
    lineas.push_back(regla);
    lineas.push_back(h9);
  }
  if (!h10.isEmpty()) {
    lineas.push_back(h10);
    lineas.push_back(regla);
  }
  return lineas;
}

const std::vector<QString>& LineasDe(const Fuentes& fuentes, std::int16_t ancho) {
  thread_local Encabezado ultimo;
  if (ultimo.ancho != ancho || ultimo.fuentes != fuentes) ultimo = {fuentes, ancho, Lineas(fuentes, ancho)};
  return ultimo.lineas;
}

}  // namespace cerutina_cpp

bool ImprimaEncabezado(const QString& nombreForma, const QString& h1, const QString& h2,
                       const QString& h3, const QString& h4, const QString& h5,
                       const QString& h6, const QString& h7, const QString& h8,
                       const QString& h9, const QString& h10, std::int16_t ancho,
                       const DestinoInforme& destino, std::int16_t& contadorPaginas,
                       std::int16_t& contadorLineas) {
  const std::vector<QString>& lineas = cerutina_cpp::LineasDe(
      {nombreForma, h1, h2, h3, h4, h5, h6, h7, h8, h9, h10, gNombreEmpresa, gTitulo, gFechaServidor, gHoraServidor}, ancho);
  ++contadorPaginas;
  contadorLineas = 0;
  bool bien = true;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    bien = EscribaLinea(i == 2 ? lineas[i] + cerutina_cpp::NumeroPagina(contadorPaginas) : lineas[i], destino) && bien;
    ++contadorLineas;
  }
  return bien;
}

}  // namespace CERUTINA
