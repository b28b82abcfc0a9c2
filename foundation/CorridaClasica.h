// The frame every classic report run repeats: the destination set-up (printer with its dialog
// and the report font, or the viewer), the page heading with the report globals, lines that
// count themselves, the page break, the end of the report, the comma and text files with their
// dialog and count box, and the error words of each family of report forms.
//
// A run is trapped as a whole (Ejecute): a printer line, a file write or a dialog that fails
// throws ErrorInforme; the trap drops the output (a file half written is not left behind, a
// printer document is not sent, the viewer is not shown), shows the family's words once and
// ends the run, never as a success. A runner may throw ErrorInforme itself for its own errors.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/ArchivoInforme.h"
#include "foundation/CERUTINA.h"

// The box that shows a failed run.
struct AvisoError {
  QString texto;
  int estilo = 0;
  QString titulo;  // empty: the program's title
  bool pita = false;
};

namespace PalabrasError {
// Runners that prepare the destination first (daily maturities, maturity projection).
AvisoError DestinoPrimero(const ErrorInforme& error);
// Runners that query first, and the letters and lists printed from a screen.
AvisoError ConsultaPrimero(const ErrorInforme& error);
// Statement, portfolio-structure and certificate runs (titled with the company name).
AvisoError Proceso(const ErrorInforme& error);
// The statement comma file.
AvisoError ArchivoProceso(const ErrorInforme& error);
// A file that was chosen and could not be written, named.
AvisoError EscrituraArchivo(const ErrorInforme& error, const QString& archivo);
}  // namespace PalabrasError

class CorridaClasica {
 public:
  using Palabras = AvisoError (*)(const ErrorInforme&);
  // The printer's font: the report font of the globals, or the fixed "Courier New" 7.
  enum class Letra { DelInforme, Fija };
  // Most runners set the printer's font and then show its dialog; some show the dialog first.
  enum class Orden { LetraPrimero, DialogoPrimero };

  static const QString kArchivoDestino;  // title of the destination-first file dialog
  static const QString kArchivoAscii;    // title of the query-first file dialog

  explicit CorridaClasica(DestinoInforme destino, Palabras palabras = PalabrasError::ConsultaPrimero);
  ~CorridaClasica();

  const DestinoInforme& Destino() const { return destino_; }

  // Runs the body with errors trapped; true when it ran to its end.
  bool Ejecute(const std::function<void()>& cuerpo);

  // Destination set-up: the printer (its dialog; a cancel throws 32755) or the viewer; a file
  // destination gets nothing here.
  void PrepareDestino(Letra letra = Letra::DelInforme);
  void PrepareImpresora(Letra letra = Letra::DelInforme, Orden orden = Orden::LetraPrimero);
  void PrepareVisor();
  // The pages to a text file instead (destination neither printer nor viewer): its save dialog,
  // then the file, kept aside until Termine.
  void AbraCopia(const QString& titulo, const QString& nombre);

  // The counters the lines and headings advance; the report globals unless a screen keeps its own.
  std::int16_t* ContadorPaginas = &gContadorPaginas;
  std::int16_t* ContadorLineas = &gContadorLineas;
  // The screen's heading routine, run before every page heading (fills gEncabezado1..10).
  std::function<void()> LleneEncabezado;
  // Empty lines the viewer gets at a page break (three in most runners, none in some).
  int LineasEnBlancoVisor = 3;
  // Asked when the printer fails: true tries the line again (the runs that offer to retry).
  std::function<bool()> PregunteReintento;
  // When set, the words of a failure after EscribaArchivo chose its file, given the file's name;
  // the family's words still tell what came before (a cancelled dialog).
  std::function<AvisoError(const ErrorInforme&, const QString& archivo)> PalabrasArchivo;
  // The encoding of the file EscribaArchivo writes.
  ArchivoInforme::Codificacion CodificacionArchivo = ArchivoInforme::Codificacion::Utf8;

  // One line to the destination, counted unless told otherwise; throws when it fails.
  void Escriba(const QString& linea, bool cuente = true);
  void Escriba(QStringView linea, bool cuente = true);
  // The screen's heading routine and the page heading with the report globals.
  void Encabece(const QString& nombreForma);
  // The page heading with a run's own ten texts and width (the globals untouched).
  void Encabece(const QString& nombreForma, const std::array<QString, 10>& textos, std::int16_t ancho);
  // A new printer page; the viewer's empty lines; a form feed in a text copy.
  void SaltePagina();
  // A page break and the heading again.
  void NuevaPagina(const QString& nombreForma);
  // Ends the printer document, shows the viewer modally or puts the text copy in place.
  void Termine();

  // A comma or text file of the rows: its save dialog in the report folder on `nombre`, the
  // header line when there is one, then `lineaDeFila` for the current row and every next one.
  // Returns the count of rows written; the file is in place only when all went well.
  int EscribaArchivo(const QString& titulo, const QString& nombre, const QString& encabezado,
                     const std::function<QString()>& lineaDeFila);

  // True when the statement just sent gave a row; else its results dropped and the no-data box
  // ("No hay datos para el informe solicitado", titled "No se puede imprimir").
  static bool HayDatos();
  // The count box: the count and " registros transferidos exitosamente".
  static void AviseTransferidos(int cantidad);
  // The default name of the query-first files: the company code and the report's suffix.
  static QString NombreConEmpresa(const QString& sufijo);
  // The printer question of the runs that offer to retry.
  static bool PregunteReintentoImpresora();
  // The same question in the other wording, titled with the company's name, Yes by default.
  static bool PregunteReintentoImpresoraEmpresa();
  // Shows a failed run's box.
  static void MuestreError(const AvisoError& aviso);

 private:
  template <typename Texto> void EscribaEnDestino(const Texto& linea);
  // Throws the failure of the last line, unless the user retries a printer that failed.
  void FalloDeSalida();
  void Descarte();

  DestinoInforme destino_;
  Palabras palabras_;
  std::unique_ptr<ArchivoInforme> copia_;
  QString archivo_;  // the file EscribaArchivo chose
};
