// One run of an import from a text file into a screen, line by line through the screen's own
// save: the file read whole first (UTF-8 when valid, else Latin-1; CR LF, LF or CR; a last line
// without its end; blank lines counted, so numbers match the file; a file holding NUL bytes
// refused), the progress bar and status text of each line, the stop key ("cancelar" unless the
// screen names another) and Esc, the
// screen's other keys hidden meanwhile and restored, the error file with its banner (written
// to a temporary file and put in place at the end, only when an error came), and the closing
// question that offers to view it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QProgressBar;
class QSaveFile;
class QWidget;
namespace plataforma {
class BarraHerramientas;
}

class CorridaImportacion {
 public:
  // `materia` names what is imported in the texts ("accionistas"); `anuncie` writes the status;
  // `teclaDetener` is the key of `barra` shown, alone, while the run lasts.
  CorridaImportacion(QWidget* ventana, plataforma::BarraHerramientas* barra, QProgressBar* avance,
                     std::function<void(const QString&)> anuncie, const QString& materia,
                     const QString& teclaDetener = QStringLiteral("cancelar"));
  ~CorridaImportacion();

  // The error file of an import file: its last three characters "ERR" when it ends in a dot and
  // three characters, else ".ERR" appended.
  static QString NombreErrores(const QString& archivo);
  // The lines of a file's bytes, as ArchivoTexto reads them; false for a file holding NUL bytes.
  static bool LeaLineas(const QByteArray& contenido, QStringList& lineas);

  // Reads the file and prepares its error file; false, after telling the user, when the file
  // cannot be read or holds NUL bytes, or the error file cannot be created. With `campos` (the
  // fields of the file's layout) a line holding more is an error of its own and is not processed.
  bool Prepare(const QString& archivo, int campos = 0);
  // Each line in turn (number from 1) while the run is active; then the closing steps.
  void Corra(const std::function<void(int numero, const QString& linea)>& procese);
  // An error of line `numero`: "Registro número " + numero + `final`.
  void Error(int numero, const QString& final);
  void Cancele();
  bool Activa() const { return activa_; }
  int Errores() const { return errores_; }
  const QString& ArchivoErrores() const { return nombreErrores_; }
  // The status text of line `numero`.
  QString Avance(int numero) const;

 private:
  void Inicie();
  void Termine();

  QWidget* ventana_;
  plataforma::BarraHerramientas* barra_;
  QProgressBar* avance_;
  std::function<void(const QString&)> anuncie_;
  QString materia_, teclaDetener_, nombreErrores_;
  QStringList lineas_, ocultos_;
  std::unique_ptr<QSaveFile> archivoErrores_;
  int errores_ = 0, campos_ = 0;
  bool activa_ = false;
};
