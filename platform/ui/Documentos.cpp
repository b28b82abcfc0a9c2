#include "platform/ui/Documentos.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace plataforma {
namespace documentos_cpp {

class DocumentosQt : public ServicioDocumentos {
 public:
  QString EscojaArchivo(const PedidoArchivo& pedido) override {
    QFileDialog dialogo(QApplication::activeWindow(), pedido.titulo, QString(),
                        FiltroQt(pedido.filtro));
    dialogo.setAcceptMode(pedido.guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(pedido.guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(pedido.extensionDefecto);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, !pedido.confirmeSobreescribir);
    if (!pedido.nombreInicial.isEmpty()) dialogo.selectFile(pedido.nombreInicial);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return QString();
    return dialogo.selectedFiles().constFirst();
  }

  bool AbraDocumento(const QString& ruta) override {
    const bool esDireccion = ruta.contains(QStringLiteral("://")) ||
                             ruta.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive);
    const QUrl url = esDireccion ? QUrl(ruta) : QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath());
    if (!esDireccion && !QFileInfo::exists(ruta)) return false;
    return QDesktopServices::openUrl(url);
  }
};

ServicioDocumentos*& Instalado() {
  static ServicioDocumentos* servicio = nullptr;
  return servicio;
}

}  // namespace documentos_cpp

void InstaleServicioDocumentos(ServicioDocumentos* servicio) { documentos_cpp::Instalado() = servicio; }

ServicioDocumentos& Documentos() {
  static documentos_cpp::DocumentosQt real;
  return documentos_cpp::Instalado() ? *documentos_cpp::Instalado() : real;
}

QString FiltroQt(const QString& filtroClasico) {
  const QStringList partes = filtroClasico.split(QLatin1Char('|'));
  QStringList filtros;
  for (int i = 0; i + 1 < partes.size(); i += 2) {
    const QString patrones = QString(partes[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
    const QString nombre = partes[i].contains(QLatin1Char('('))
                               ? partes[i].left(partes[i].indexOf(QLatin1Char('('))).trimmed()
                               : partes[i].trimmed();
    filtros << QStringLiteral("%1 (%2)").arg(nombre, patrones);
  }
  return filtros.join(QStringLiteral(";;"));
}

}  // namespace plataforma
