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
  // The device the classic line routines write to (gArchivoInforme): its bytes join the
  // lines' in their order.
  QIODevice* Dispositivo() { return &salida_; }
  // The file's last failure, as the report's error words know it.
  ErrorInforme Falla() const { return CERUTINA::ErrorDeArchivo(archivo_); }
  // Puts the complete file in place; throws when that fails.
  void Confirme();

 private:
  // The classic routines' writes, into the pending bytes; -1 when the file does not take them.
  class Salida : public QIODevice {
   public:
    explicit Salida(ArchivoInforme& archivo) : archivo_(archivo) {}

   protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* datos, qint64 largo) override;

   private:
    ArchivoInforme& archivo_;
  };

  // The pending bytes go to the file a block at a time, not a line at a time: a line costs a
  // copy into them, not a pass through the file's layers. Both throw when the file fails.
  void DescargueSiLleno();
  void Descargue();

  QSaveFile archivo_;
  Codificacion codificacion_;
  QByteArray pendiente_;
  Salida salida_{*this};
};

// A document written by `escriba`, which throws ErrorInforme when it cannot: the failure is told
// as "Imposible escribir el documento " + the name and nothing opens; a written document opens
// with its program when `abra`. Answers whether it was written.
bool EscribaDocumento(const QString& ruta, bool abra, const std::function<void()>& escriba);
