#include "foundation/Funciones_Varias_Archivos.h"

#include <QFileInfo>
#include <QLineEdit>

#include "platform/ui/Documentos.h"
#include "platform/ui/Mensajes.h"

namespace Funciones_Varias {
namespace funciones_varias_archivos_cpp {

// The chooser's flag that asks before overwriting a file.
constexpr int kConfirmeSobreescribir = 2;

}  // namespace funciones_varias_archivos_cpp

QString DevuelvaExtension(const QString& nombre, int& posicion) {
  const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
  posicion = static_cast<int>(punto + 1);
  return punto < 0 ? QString() : nombre.mid(punto + 1).trimmed().toUpper();
}

QString CambieExtension(const QString& nombre, const QString& extension) {
  const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
  return punto < 0 ? QString() : nombre.left(punto + 1) + extension;
}

// A document that is there was written whole: only its program is missing, and the user must
// not be led to write it again.
void AbraArchivo(const QString& nombre) {
  if (plataforma::Documentos().AbraDocumento(nombre)) return;
  if (QFileInfo::exists(nombre))
    plataforma::MsgBox(QStringLiteral("El documento quedó guardado en ") + nombre +
                           QStringLiteral(", pero no se pudo abrir con el programa asociado a su tipo"),
                       plataforma::vbInformation);
  else
    plataforma::MsgBox(QStringLiteral("Imposible acceder a la ruta ") + nombre);
}

void EscojaArchivo(QString& destino, bool guardar, const QString& extensionDefecto,
                   const QString& titulo, const QString& nombreInicial, const QString& filtro,
                   int banderas) {
  plataforma::PedidoArchivo pedido;
  pedido.guardar = guardar;
  pedido.extensionDefecto = extensionDefecto;
  pedido.titulo = titulo;
  pedido.nombreInicial = nombreInicial;
  pedido.filtro = filtro;
  pedido.confirmeSobreescribir = (banderas & funciones_varias_archivos_cpp::kConfirmeSobreescribir) != 0;
  const QString elegido = plataforma::Documentos().EscojaArchivo(pedido);
  destino = elegido.isEmpty() ? nombreInicial : elegido;
}

void EscojaArchivo(QLineEdit* destino, bool guardar, const QString& extensionDefecto,
                   const QString& titulo, const QString& nombreInicial, const QString& filtro,
                   int banderas) {
  QString nombre;
  EscojaArchivo(nombre, guardar, extensionDefecto, titulo, nombreInicial, filtro, banderas);
  destino->setText(nombre);
}

}  // namespace Funciones_Varias
