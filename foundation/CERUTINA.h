// The output channel of fixed-width reports: one line at a time to the printer, the report
// viewer or an open text file; the padding routines every report builds its columns with; and
// the classic page heading. Report forms set the report globals below before they print.
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>

#include "platform/os/ConfirmacionArchivo.h"

class QFileDevice;
class QSaveFile;
class QIODevice;

using DestinoInforme = QString;  // "IMPRESORA", "PANTALLA", or any other value: the open file

extern DestinoInforme gDestino;
// The open report text file, written when gDestino is neither of the two words (the original
// kept a file number here).
extern QIODevice* gArchivoInforme;
extern std::int16_t gAnchoInforme;
extern QString gLinea;
extern std::int16_t gContadorLineas;
extern std::int16_t gContadorPaginas;
extern QString gEncabezado1, gEncabezado2, gEncabezado3, gEncabezado4, gEncabezado5,
    gEncabezado6, gEncabezado7, gEncabezado8, gEncabezado9, gEncabezado10;
extern QString gLetraInforme;
extern std::int16_t gTamanoLetra;
extern bool gNegrita, gCursiva, gTachada, gSubrayada;
extern QString gNombreEmpresa;
extern QString gTitulo;
extern QString gFechaServidor;  // YYYYMMDD
extern QString gHoraServidor;   // HHMMSS + AM/PM mark

// An error of printing or writing a report file, with the classic error number the report
// forms' error words are keyed by.
struct ErrorInforme {
  static constexpr int kDispositivo = 57;      // printer off or a device that failed
  static constexpr int kCancelado = 32755;     // a printer or file dialog cancelled
  static constexpr int kAccesoArchivo = 75;    // the file cannot be created there
  static constexpr int kAccesoDenegado = 70;
  static constexpr int kRutaNoEncontrada = 76;  // the file's folder does not exist
  static constexpr int kDiscoLleno = 61;
  int numero = 0;
  QString descripcion;
};

namespace CERUTINA {

// False when the line did not reach its destination (printer that failed, no open file or a
// file that would not take it).
bool EscribaLinea(const QString& linea, const DestinoInforme& destino);
// The same for a line built in place: the viewer takes it without a copy.
bool EscribaLinea(QStringView linea, const DestinoInforme& destino);
bool ImprimaLineaVacia(QString& linea, const DestinoInforme& destino);
QString AjusteIzquierda(const QString& texto, std::int16_t ancho);
QString AjusteDerecha(const QString& texto, std::int16_t ancho);
QString Centre(const QString& texto, std::int16_t ancho);
// The text after half of (ancho - its length) blanks, the half rounded to even; nothing cut.
QString CentreParejo(const QString& texto, int ancho);
// "hh:mm:ss AM" out of a server time converted with style 109 (characters 13-20, 25-26).
QString HoraEstilo109(const QString& texto);
// A line holding only this character starts a new page on the printer.
inline constexpr QChar kSaltoPagina = QChar(12);
// False when a heading line could not be written.
bool ImprimaEncabezado(const QString& nombreForma, const QString& h1, const QString& h2,
                       const QString& h3, const QString& h4, const QString& h5,
                       const QString& h6, const QString& h7, const QString& h8,
                       const QString& h9, const QString& h10, std::int16_t ancho,
                       const DestinoInforme& destino, std::int16_t& contadorPaginas,
                       std::int16_t& contadorLineas);

// The server date of the report globals as DD/MM/YYYY, and its time as headings show it.
QString FechaServidorPantalla();
QString HoraServidorEncabezado();

// The report font: a fixed-pitch face of the given name and size with its styles.
QFont LetraReporte(const QString& nombre, int tamano, bool negrita, bool cursiva, bool tachada,
                   bool subrayada);
// The report font of the report globals.
QFont LetraReporteGlobal();
// The folder a report or workbook is first proposed in: the user's documents folder, created
// when missing (the program's folder is not the user's to write in).
QString CarpetaInformes();
// The save chooser of a report file, opened in `carpeta` on `nombre`; asks before replacing a
// file. Empty when the user cancels.
QString EscojaArchivoInforme(const QString& titulo, const QString& carpeta, const QString& nombre,
                             const QString& filtro = QString());
// The error a file gave, under the classic number its kind has.
ErrorInforme ErrorDeArchivo(const QFileDevice& archivo);
// The same for a file that was not put in place at `ruta`.
ErrorInforme ErrorDeArchivo(const QString& ruta, const plataforma::FallaArchivo& falla);
// Writes every byte to a report's file (plataforma::Escriba); throws its error when not.
void EscribaArchivo(QSaveFile& archivo, QByteArrayView bytes);
// Puts a report's file in place when whole (plataforma::ConfirmeArchivo); throws its error when not.
void ConfirmeArchivo(QSaveFile& archivo);

}  // namespace CERUTINA
