#include "platform/ui/DialogoArchivo.h"

#include <QDir>
#include <QFileDialog>

#include "platform/ui/EjecutorModal.h"

namespace plataforma {

QString PidaArchivoParaGrabar(const QString& titulo, const QString& carpeta,
                              const QString& nombrePropuesto, const QString& filtro) {
  QFileDialog dialogo(nullptr, titulo, carpeta, filtro);
  dialogo.setObjectName(QStringLiteral("DialogoArchivo"));
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.selectFile(QDir(carpeta).filePath(nombrePropuesto));
  if (MuestreModal(dialogo) != QDialog::Accepted) return {};
  const QStringList elegidos = dialogo.selectedFiles();
  return elegidos.isEmpty() ? QString() : elegidos.first();
}

}  // namespace plataforma
