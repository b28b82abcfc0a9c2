// A report's text file (a text copy of the pages, a comma data file): written under a temporary
// name and put in place only when it is complete, so a run that fails half-way leaves nothing
// behind and an older file of the same name stays as it was. Every failure is thrown as the
// ErrorInforme that the report's error words are keyed by.
#pragma once

#include <QSaveFile>
#include <QString>
#include <functional>

#include "foundation/CERUTINA.h"

class ArchivoInforme {
 public:
  // How the lines become bytes: UTF-8, or the single-byte page of the users' office programs.
  enum class Codificacion { Utf8, Windows1252 };

  // Creates the file; throws ErrorInforme when it cannot be created there.
  explicit ArchivoInforme(const QString& ruta, Codificacion codificacion = Codificacion::Utf8);
  // Not confirmed: the partial file is dropped.
  ~ArchivoInforme();
  ArchivoInforme(const ArchivoInforme&) = delete;
  ArchivoInforme& operator=(const ArchivoInforme&) = delete;

  // One line ended by CR LF, after `sangria` blanks; throws when the file does not take it.
  void Escriba(QStringView linea, qsizetype sangria = 0);
  void EscribaBytes(const QByteArray& bytes);
  // The device the classic line routines write to (gArchivoInforme).
  QIODevice* Dispositivo() { return &archivo_; }
  // The file's last failure, as the report's error words know it.
  ErrorInforme Falla() const { return CERUTINA::ErrorDeArchivo(archivo_); }
  // Puts the complete file in place; throws when that fails.
  void Confirme();

 private:
  QSaveFile archivo_;
  Codificacion codificacion_;
  QByteArray linea_;  // the line's bytes, room kept from line to line
};

// A document written by `escriba`, which throws ErrorInforme when it cannot: the failure is told
// as "Imposible escribir el documento " + the name and nothing opens; a written document opens
// with its program when `abra`. Answers whether it was written.
bool EscribaDocumento(const QString& ruta, bool abra, const std::function<void()>& escriba);
