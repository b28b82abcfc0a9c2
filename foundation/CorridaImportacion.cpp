#include "foundation/CorridaImportacion.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QSaveFile>
#include <QShortcut>
#include <QWidget>
#include <utility>

#include "foundation/ArchivoTexto.h"
#include "foundation/CamposArchivo.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Dialogos.h"
#include "foundation/ModUtil_Formatos.h"
#include "platform/os/ConfirmacionArchivo.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Mensajes.h"

namespace corrida_importacion_cpp {

const QString kOrilla = QStringLiteral("--") + QString(50, QLatin1Char(' ')) + QStringLiteral("--");

QString Porcentaje(int parte, int total) {
  return ModUtil::FormateeConMascara(QString::number(total > 0 ? static_cast<double>(parte) / total : 0.0, 'f', 6),
                                     QStringLiteral("##0.00%"));
}

void Aviso(const QString& texto) { plataforma::MsgBox(texto, plataforma::vbExclamation); }

}  // namespace corrida_importacion_cpp

CorridaImportacion::CorridaImportacion(QWidget* ventana, plataforma::BarraHerramientas* barra, QProgressBar* avance,
                                       std::function<void(const QString&)> anuncie, const QString& materia,
                                       const QString& teclaDetener)
    : ventana_(ventana),
      barra_(barra),
      avance_(avance),
      anuncie_(std::move(anuncie)),
      materia_(materia),
      teclaDetener_(teclaDetener) {}

CorridaImportacion::~CorridaImportacion() = default;

QString CorridaImportacion::NombreErrores(const QString& archivo) {
  const bool conExtension = archivo.size() > 4 && archivo.at(archivo.size() - 4) == QLatin1Char('.') &&
                            !archivo.right(3).contains(QLatin1Char('/'));
  return conExtension ? archivo.left(archivo.size() - 3) + QStringLiteral("ERR") : archivo + QStringLiteral(".ERR");
}

bool CorridaImportacion::LeaLineas(const QByteArray& contenido, QStringList& lineas) {
  ArchivoTexto::Lectura lectura = ArchivoTexto::LineasDe(contenido, QString());
  lineas = std::move(lectura.lineas);
  return lectura.ok;
}

bool CorridaImportacion::Prepare(const QString& archivo, int campos) {
  campos_ = campos;
  QFile entrada(archivo);
  if (!entrada.open(QIODevice::ReadOnly)) {
    corrida_importacion_cpp::Aviso(QStringLiteral("No se puede leer el archivo ") + archivo);
    return false;
  }
  if (!LeaLineas(entrada.readAll(), lineas_)) {
    corrida_importacion_cpp::Aviso(QStringLiteral("El archivo ") + archivo +
                                  QStringLiteral(" no es un archivo de texto, no se importará"));
    return false;
  }
  nombreErrores_ = NombreErrores(archivo);
  archivoErrores_ = std::make_unique<QSaveFile>(nombreErrores_);
  if (!archivoErrores_->open(QIODevice::WriteOnly)) {
    corrida_importacion_cpp::Aviso(QStringLiteral("No se puede crear el archivo de errores ") + nombreErrores_);
    archivoErrores_.reset();
    return false;
  }
  errores_ = 0;
  return true;
}

QString CorridaImportacion::Avance(int numero) const {
  const int total = static_cast<int>(lineas_.size());
  return QStringLiteral("Procesando registro número ") + QString::number(numero) + QStringLiteral(" de ") +
         QString::number(total) + QStringLiteral(" (") + corrida_importacion_cpp::Porcentaje(numero, total) +
         QStringLiteral("), Cantidad de errores: ") + QString::number(errores_) + QStringLiteral(" (") +
         corrida_importacion_cpp::Porcentaje(errores_, total) + QStringLiteral(")");
}

void CorridaImportacion::Inicie() {
  ocultos_.clear();
  for (QAction* boton : barra_->actions())
    if (boton->isVisible() && boton->objectName() != teclaDetener_) {
      ocultos_ << boton->objectName();
      boton->setVisible(false);
    }
  if (QAction* cancelar = barra_->Boton(teclaDetener_)) {
    cancelar->setVisible(true);
    cancelar->setEnabled(true);
  }
  avance_->setValue(0);
  avance_->show();
  activa_ = true;
}

void CorridaImportacion::Corra(const std::function<void(int, const QString&)>& procese) {
  Inicie();
  QShortcut escape(QKeySequence(Qt::Key_Escape), ventana_);
  QObject::connect(&escape, &QShortcut::activated, [this] { Cancele(); });
  const int total = static_cast<int>(lineas_.size());
  for (int k = 1; k <= total && activa_; ++k) {
    QApplication::processEvents();
    if (!activa_) break;
    avance_->setValue(k * 100 / total);
    anuncie_(Avance(k));
    const QString motivo = campos_ > 0 ? CamposArchivo::Lea(lineas_.at(k - 1), {campos_}).motivo : QString();
    if (motivo.isEmpty())
      procese(k, lineas_.at(k - 1));
    else
      Error(k, QStringLiteral("- Registro rechazado, ") + motivo);
    anuncie_(Avance(k));
  }
  Termine();
}

void CorridaImportacion::Error(int numero, const QString& final) {
  if (!archivoErrores_) return;
  const QByteArray salto = QByteArrayLiteral("\r\n");
  if (errores_ == 0) {
    const QString medio = QStringLiteral("-- Informe de errores en importación de ") + materia_ + QStringLiteral(" --");
    for (const QString& l : {corrida_importacion_cpp::kOrilla, medio, corrida_importacion_cpp::kOrilla})
      archivoErrores_->write(l.toUtf8() + salto);
  }
  archivoErrores_->write((QStringLiteral("Registro número ") + QString::number(numero) + final).toUtf8() + salto);
  ++errores_;
}

void CorridaImportacion::Cancele() {
  anuncie_(QStringLiteral("Cancelando proceso de importación ..."));
  activa_ = false;
}

void CorridaImportacion::Termine() {
  activa_ = false;
  if (errores_ == 0) {
    archivoErrores_->cancelWriting();  // an older error file stays as it was
  } else if (plataforma::ConfirmeArchivo(*archivoErrores_).Hay()) {
    corrida_importacion_cpp::Aviso(QStringLiteral("No se pudo escribir el archivo de errores ") + nombreErrores_);
  } else if (Funciones_Varias::Pregunte(
                 QStringLiteral("Se produj") +
                     (errores_ == 1 ? QStringLiteral("o un error")
                                    : QStringLiteral("eron ") + QString::number(errores_) + QStringLiteral(" errores")) +
                     QStringLiteral(" durante la importación de ") + materia_,
                 QStringLiteral("Desea visualizar el detalle"), QStringLiteral("Errores en importación"))) {
    Funciones_Varias::MuestreArchivo(nombreErrores_, QStringLiteral("Errores en importación de ") + materia_);
  }
  archivoErrores_.reset();
  avance_->hide();
  avance_->setValue(0);
  anuncie_(QString());
  if (QAction* cancelar = barra_->Boton(teclaDetener_)) {
    cancelar->setEnabled(false);
    cancelar->setVisible(false);
  }
  for (const QString& clave : ocultos_)
    if (QAction* boton = barra_->Boton(clave)) boton->setVisible(true);
}
